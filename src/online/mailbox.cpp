// The mailboxes, the version check, the account record and the refused
// sign-in's report.
#include <limits>

#include "online/fb_manager.h"
#include "online/firebase_dispatch.h"
#include "online/firebase_manager.h"
#include "online/json_object.h"
#include "online/host.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#ifdef QV_OPERATOR_TOOLS
#include "platform/base/system.h"
#endif

namespace {

constexpr std::int64_t kBroadcastKind = 4;

void post(std::function<void()> step) { platform::HandoverQueue::instance().post(std::move(step)); }

// The goods kinds the mail popup can hand out.
bool goodsKind(std::int32_t kind) {
    return (kind >= 0 && kind <= 4) || (kind >= 10 && kind <= 33) || kind == 43 || kind == 99 || kind == 100;
}

struct Mail {
    std::int32_t kind = 0, value = 0, msg = 0, option = 0;
    std::int64_t sendTime = 0;
    std::string sender;
};

// A mailbox child as a mail; nullopt for a child that is not one, or whose
// kind or text number the mail list cannot hold (other players may write
// into a personal mailbox).
std::optional<Mail> mailOf(const Json::Value& child) {
    if (!child.isObject()) return std::nullopt;
    const auto kind = answerInt32(child, "type");
    if (!kind) return std::nullopt;
    Mail m;
    m.kind = *kind;
    m.value = answerInt32(child, "value").value_or(0);
    m.msg = answerInt32(child, "msg").value_or(0);
    m.option = answerInt32(child, "option").value_or(0);
    m.sendTime = answerInt64(child, "sendtime").value_or(0);
    m.sender = answerText(child, "sender").value_or(std::string());
    if (!goodsKind(m.kind) || m.msg < 0 || m.msg > 0xFFFF) {
        platform::log(platform::LogLevel::Warn, "FirebaseManager", "mail of kind %d, text %d skipped", m.kind, m.msg);
        return std::nullopt;
    }
    return m;
}

std::string written(const Json::Value& v) { return oneLineJson(v); }

void readPersonal(const std::string& value, std::int64_t kind) {
    std::lock_guard<std::mutex> lock(FirebaseManager::Mutex);
    if (auto root = parseAnswer(value); root && root->isObject()) {
        for (const std::string& name : root->getMemberNames()) {
            if (auto m = mailOf((*root)[name])) {
                insertMail(int(kind), m->kind, m->value, m->msg, m->sendTime, m->sender, m->option);
            }
        }
    }
    mailboxRead(false);
}

void readBroadcast(const std::string& value) {
    std::lock_guard<std::mutex> lock(FirebaseManager::Mutex);
    auto root = parseAnswer(value);
    if (!root || !root->isObject()) return;
    int inserted = 0;
    bool recorded = false;
    for (const std::string& name : root->getMemberNames()) {
        const Json::Value& child = (*root)[name];
        if (!child.isObject() || !answerInt32(child, "type")) continue;
        if (broadcastMailReceived(name)) continue;
        const std::int64_t now = gameUtcMillis();
        const std::int64_t start = answerInt64(child, "t_start").value_or(0);
        const std::int64_t end = answerInt64(child, "t_end").value_or(std::numeric_limits<std::int64_t>::max());
        if (now < start || now > end) continue;  // may still arrive within its window
        if (auto m = mailOf(child)) {
            insertMail(int(kBroadcastKind), m->kind, m->value, m->msg, now, m->sender, m->option);
            ++inserted;
        }
        // A mail the list cannot hold is recorded too, so it is not read again.
        recordBroadcastMail(name);
        recorded = true;
    }
    if (inserted > 0) {
        mailboxRead(true);
    } else if (recorded) {
        saveReceivedBroadcasts();
    }
}

}  // namespace

void FirebaseManager::readMailboxSnapshot(const std::string& value, std::int64_t kind) {
    if (kind == kBroadcastKind) {
        readMailboxWhole(value);
        return;
    }
    post([value, kind] { readPersonal(value, kind); });
}

void FirebaseManager::readMailboxWhole(const std::string& value) {
    post([value] { readBroadcast(value); });
}

void FirebaseManager::readVersion() { readValue("__options/android/version", firebase_id::kVersion, 0); }

void FirebaseManager::resultReadVersion(const std::string& value) {
    int force = -1, recommend = -1;
    if (auto root = parseAnswer(value); root && root->isObject()) {
        force = answerInt32(*root, "force").value_or(-1);
        recommend = answerInt32(*root, "recommend").value_or(-1);
    }
    checkAppVersion(force, recommend);
}

void FirebaseManager::writeInfo() {
    if (!isSignedIn()) return;
    Json::Value info(Json::objectValue);
    FBManager* fb = FBManager::In();
    if (fb->isSignedIn()) {
        info["anonymous"] = false;
        info["facebookId"] = fb->userId();
    } else {
        const std::string email = userEmail();
        if (email.empty()) {
            // Signing out makes the after-sign-out step sign in again, which
            // comes back here: once per process, else the two never end.
            if (!m_infoSignedOut) {
                m_infoSignedOut = true;
                signOut();
            }
            return;
        }
        info["anonymous"] = true;
        info["email"] = email;
    }
    updateValue("infos/" + userId(), written(info), 0);
}

void FirebaseManager::writeErrorCodeWrongPassword(const std::string& email) {
    post([email] {
        FirebaseManager* fm = FirebaseManager::In();
        const std::string path = "__options/password_failed";
        const std::string key = fm->generateKey(path);
        if (key.empty()) return;
        Json::Value report(Json::objectValue);
        report["email"] = email;
        fm->updateValue(path + "/" + key, written(report), 0);
    });
}

#ifdef QV_OPERATOR_TOOLS
namespace {

// The sender shown on the test mails of the social mailbox.
constexpr char kTestMailSender[] = "QA Tester";

// A draw from 0 to n - 1.
std::int32_t draw(std::int32_t n) { return std::int32_t(platform::sys::osRandom32() % std::uint32_t(n)); }

// The largest amount of a test mail of that kind: wings, gold, rubies, then
// the kinds 10 to 16.
std::int32_t testMailMax(std::int32_t kind) {
    switch (kind) {
        case 1: return 10'000;
        case 10: return 3;
        default: return 10;
    }
}

}  // namespace

void FirebaseManager::__writeMailbox() {
    if (!isSignedIn()) return;
    Json::Value own(Json::objectValue);
    own["type"] = 10;
    own["value"] = 1 + draw(3);
    own["sendtime"] = serverTimeStamp();
    own["msg"] = 146;
    const std::string& uid = userId();
    if (uid.empty()) return;
    const std::string ownPath = "mails/firebase/" + uid;
    if (const std::string key = generateKey(ownPath); !key.empty()) setValue(ownPath + "/" + key, written(own), 0);

    FBManager* fb = FBManager::In();
    if (!fb->isSignedIn()) return;
    Json::Value social(Json::objectValue);
    if (draw(10) == 0) {
        social["type"] = 99;
        social["value"] = 3016;
    } else {
        std::int32_t kind = draw(17);
        while (kind >= 3 && kind <= 9) kind = draw(17);
        social["type"] = kind;
        social["value"] = 1 + draw(testMailMax(kind));
    }
    social["sendtime"] = serverTimeStamp();
    social["msg"] = 145;
    social["sender"] = kTestMailSender;
    const std::string socialId = fb->userId();
    if (socialId.empty()) return;
    const std::string socialPath = "mails/facebook/" + socialId;
    if (const std::string key = generateKey(socialPath); !key.empty()) setValue(socialPath + "/" + key, written(social), 0);
}
#endif
