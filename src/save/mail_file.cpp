// The mail file "mail.bin": the mailbox in list order.
#include <json/json.h>

#include <utility>

#include "app/rules/mail.h"
#include "save/json_read.h"
#include "save/mail_object.h"
#include "save/save_manager.h"
#include "save/section_file.h"

Json::Value mailObject(const MailInfo& mail) {
    Json::Value o(Json::objectValue);
    o[kMailKeyType] = int(mail.type);
    o[kMailKeyId] = int(mail.id);
    o[kMailKeyMsg] = int(mail.msg);
    o[kMailKeyCnt] = Json::Int(mail.cnt);
    o[kMailKeyOpt] = Json::Int(mail.flag);
    o[kMailKeyTime] = Json::Int64(mail.time);
    o[kMailKeySender] = mail.sender;
    return o;
}

void readMailObject(const Json::Value& o, MailInfo& mail) {
    // Cut to the widths modulo 2^n: a value the older unsigned fields wrote
    // (a "type" of 200) keeps its bits and is written back as the signed one.
    if (auto v = jsonInt64(o, kMailKeyType)) mail.type = std::int8_t(*v);
    if (auto v = jsonInt64(o, kMailKeyId)) mail.id = std::int8_t(*v);
    if (auto v = jsonInt64(o, kMailKeyMsg)) mail.msg = std::int16_t(*v);
    if (auto v = jsonInt64(o, kMailKeyCnt)) mail.cnt = std::int32_t(*v);
    if (auto v = jsonInt64(o, kMailKeyOpt)) mail.flag = std::int32_t(*v);
    if (auto v = jsonInt64(o, kMailKeyTime)) mail.time = *v;
    if (auto v = jsonText(o, kMailKeySender)) mail.sender = *v;
}

eng::RefPtr<MailInfo> newMailFromObject(const Json::Value& o) {
    eng::RefPtr<MailInfo> mail(new MailInfo());
    mail->release();  // the creator's reference passes to the pointer
    readMailObject(o, *mail);
    return mail;
}

void SaveManager::initMailInfo() {
    traceStep("initMailInfo");
    mailInfo.clear();  // releases each mail's reference
}

void SaveManager::loadMailInfo() {
    traceStep("loadMailInfo");
    initMailInfo();
    auto root = readSectionFile(*this, SaveFile::Mail, SyncSection::Mail);
    if (!root) return;
    const Json::Value* list = jsonArray(*root, "mailList");
    if (!list) return;
    for (const Json::Value& o : *list) {
        if (o.isObject()) mailInfo.push_back(newMailFromObject(o));
    }
}

bool SaveManager::saveMailInfo(int inc) {
    traceStep("saveMailInfo");
    Json::Value list(Json::arrayValue);
    for (const auto& mail : mailInfo) list.append(mailObject(*mail));
    Json::Value root(Json::objectValue);
    root["mailList"] = listOrNull(std::move(list));
    return writeSectionFile(*this, SaveFile::Mail, SyncSection::Mail, inc, root);
}
