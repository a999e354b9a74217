/*
 * Lets a test treat the nine save sections alike: a table maps each section to its combine, apply,
 * pull, reset and save operations and its file, and the fixture runs them through that table. A
 * typical test fills the sections in memory, takes each one's cloud text as a snapshot, applies or
 * pulls something, and compares the text or the file again. The sections live in global tables and
 * in the SaveManager and SyncManager singletons, so the row numbering and the restart in SetUp
 * must come before anything else. Uploads are counted from recorded Java calls, and finished pulls
 * from log lines.
 */
#pragma once
// A started store with the mission rows numbered, the nine sections' cloud
// operations side by side, a player whose every section differs from a new
// player's, and the cloud calls read back from the log.
#include <json/json.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/mail.h"
#include "app/rules/purse.h"
#include "platform/jni/bridge.h"
#include "save/json_read.h"
#include "save/option_info.h"
#include "save/score_info.h"
#include "save/section_objects.h"
#include "save/sync_manager.h"
#include "section_fixture.h"

namespace testing_support {

// The member pointers need a manager to be called on, as in (sync()->*ops.apply)(object). combine
// adds to the caller's object, apply takes the section's own object, and pull takes the raw answer
// text.
struct CloudSectionOps {
    SyncSection section;
    void (SyncManager::*combine)(Json::Value&);
    bool (SyncManager::*apply)(const Json::Value&);
    void (SyncManager::*pull)(const std::string&);
    std::function<void()> reset;
    std::function<bool(int)> save;  // the profile ignores the increment
    const char* file;
    // Tells fileJson how to read the file: 1 goes through written(), 0 means that the bytes are
    // the JSON text itself.
    int mode;
};

// The lookup is by enum value alone and does not consult the section member, so the rows must
// stand in enum order. A section's mask bit is a separate matter: plane is the fifth row, yet its
// bit is 0x080. Take bits from syncSection(s).bit.
inline const CloudSectionOps& cloudOps(SyncSection s) {
    // Built once, on the first call. The lambdas ask for SaveManager::In() each time they run, so
    // the table holds no pointer to a store.
    static const CloudSectionOps ops[kSyncSections] = {
        {SyncSection::Score, &SyncManager::combineScore, &SyncManager::analyzeScoreCore, &SyncManager::analyzeScore,
         [] { SaveManager::In()->initScoreInfo(); }, [](int inc) { return SaveManager::In()->saveScoreInfo(inc); },
         "score.bin", 1},
        {SyncSection::Stroke, &SyncManager::combineStroke, &SyncManager::analyzeStrokeCore,
         &SyncManager::analyzeStroke, [] { SaveManager::In()->initStrokeInfo(); },
         [](int inc) { return SaveManager::In()->saveStrokeInfo(inc); }, "stroke.bin", 1},
        {SyncSection::Achieve, &SyncManager::combineAchieve, &SyncManager::analyzeAchieveCore,
         &SyncManager::analyzeAchieve, [] { SaveManager::In()->initAchievementsInfo(); },
         [](int inc) { return SaveManager::In()->saveAchievementsInfo(inc); }, "achievements.bin", 1},
        {SyncSection::Operate, &SyncManager::combineOperate, &SyncManager::analyzeOperateCore,
         &SyncManager::analyzeOperate, [] { SaveManager::In()->initOperatorInfo(); },
         [](int inc) { return SaveManager::In()->saveOperatorInfo(inc); }, "operator.bin", 1},
        {SyncSection::Plane, &SyncManager::combinePlane, &SyncManager::analyzePlaneCore, &SyncManager::analyzePlane,
         [] { SaveManager::In()->initPlaneInfo(); }, [](int inc) { return SaveManager::In()->savePlaneInfo(inc); },
         "plane.bin", 1},
        {SyncSection::Item, &SyncManager::combineItem, &SyncManager::analyzeItemCore, &SyncManager::analyzeItem,
         [] { SaveManager::In()->initItemInfo(); }, [](int inc) { return SaveManager::In()->saveItemInfo(inc); },
         "item.bin", 1},
        {SyncSection::Mail, &SyncManager::combineMail, &SyncManager::analyzeMailCore, &SyncManager::analyzeMail,
         [] { SaveManager::In()->initMailInfo(); }, [](int inc) { return SaveManager::In()->saveMailInfo(inc); },
         "mail.bin", 1},
        {SyncSection::Option, &SyncManager::combineOption, &SyncManager::analyzeOptionCore,
         &SyncManager::analyzeOption, [] { SaveManager::In()->initOptionInfo(); },
         [](int inc) { return SaveManager::In()->saveOptionInfo(inc); }, "option.bin", 0},
        {SyncSection::Struct, &SyncManager::combineStruct, &SyncManager::analyzeStructCore,
         &SyncManager::analyzeStruct, [] { SaveManager::In()->initDataStruct(); },
         [](int) { return SaveManager::In()->saveDataStruct(); }, "data3.bin", 1},
    };
    return ops[std::size_t(s)];
}

class CloudFixture : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        // Groups of ten steps: row i is group i / 10 + 1, step i % 10 + 1.
        for (int i = 0; i < strokeCount; ++i) {
            // The numbers must be there before the restart below, because loading finds a taken
            // reward's row by its group and step.
            strokeData[i].group = std::uint8_t(i / 10 + 1);
            strokeData[i].step = std::uint8_t(i % 10 + 1);
        }
        restart();
        // The database's writes reach a signed-in Java side, so the uploads can be counted.
        auto& java = platform::jni::Bridge::instance();
        java.define(platform::jni::kActivityClass, "JniFirebaseUpdateValue", "(Ljava/lang/String;Ljava/lang/String;I)V");
        java.answer(platform::jni::kActivityClass, "JniFirebaseIsSignedIn", "()Z", true);
        // Clears the log only. The recorded Java calls are cleared separately, with clearCalls().
        platform::clearLog();
    }

    static SyncManager* sync() { return SyncManager::In(); }
    static Json::Value parsed(const std::string& text) {
        // Text that does not parse becomes a null value, not an error.
        return parseJson(text.c_str(), text.size()).value_or(Json::Value());
    }
    // The section as its cloud object's compact text; the push mask is kept.
    static std::string sectionText(SyncSection s) {
        // combine clears the section's bit in pushMask, so the mask is put back to keep this a
        // pure look at the section.
        const std::uint32_t push = sync()->pushMask;
        Json::Value out(Json::objectValue);
        (sync()->*cloudOps(s).combine)(out);
        sync()->pushMask = push;
        // combine also writes the section's counter beside this object. Leaving it out lets two
        // texts be equal while the counters differ.
        return compactJson(out[syncSection(s).cloudKey]);
    }
    // A section's file as JSON, in its storage mode.
    Json::Value fileJson(SyncSection s) const {
        const CloudSectionOps& o = cloudOps(s);
        if (o.mode == 1) return written(o.file);
        const auto b = bytesOf(o.file);
        return parsed(std::string(b.begin(), b.end()));
    }
    // Debug lines of the cloud manager that are exactly text.
    // The database steps the sections start: "writeSyncCoc" and "writeSyncUsers 1131"
    // as the updates sent with their ids, "resultReadSyncUsers" as the pull's end.
    static int cloudCalls(const std::string& text) {
        int n = 0;
        if (text == "resultReadSyncUsers") {
            for (const auto& l : platform::logLines())
                n += l.tag == "FirebaseManager" && l.text == "the pulled sections are applied";
            return n;
        }
        // The id is the third argument of the Java call. An unknown text becomes -1, so a misspelt
        // name counts as no upload instead of failing.
        const std::int64_t id = text == "writeSyncCoc" ? 1101 : text == "writeSyncUsers 1131" ? 1131 : -1;
        for (const auto& c : platform::jni::Bridge::instance().callsTo("JniFirebaseUpdateValue")) n += c.intArg(2) == id;
        return n;
    }

    // A player whose every section differs from a new player's, in memory only.
    static void fillSections() {
        using namespace score_info;
        // Every section must end up different from its reset state, or the round-trip test stops
        // at its check that the reset changed something.
        SaveManager* s = SaveManager::In();
        s->loadScoreString("3004,1c05");
        // kNickByte is an offset in bytes, hence the cast before the addition. The six bytes are
        // the five letters and the closing zero.
        std::memcpy(reinterpret_cast<char*>(scoreInfo) + kNickByte, "Pilot", 6);
        scoreInfo[kCountry] = 82;
        scoreInfo[kArea + 2] = 1234;
        scoreInfo[kOperators + 1] = 2003;

        strokeData[3].state = 9;
        strokeData[25].state = 9;
        achievements[0] = 11;
        achievements[23] = 77;

        s->operatorList.clear();
        auto card = std::make_unique<OperatorInfo>();
        card->id = 2005;
        // The row is the record's distance from the start of operatorData, so the id must be one
        // that the table holds.
        card->row = std::uint8_t(fOperatorInfoToData(2005) - operatorData.data());
        card->level = 4;
        card->use = 1;
        card->lock = 1;
        // -1 marks an empty skill place. One list is full and the other has its only skill in the
        // middle, which shows what the cloud form does with gaps and with an empty end.
        card->askill = {5, -1, 30, 40};
        card->mskill = {-1, 2, -1};
        s->operatorList.push_back(std::move(card));

        s->planeList.clear();
        for (int id : {12, 3}) {
            auto plane = std::make_unique<PlaneInfo>();
            plane->id = std::int16_t(id);
            plane->level = std::int8_t(id % 10);
            // Taken before the push, so the planes get 0 and 1. These match their list positions,
            // and the renumbering by the plane file's loader leaves them unchanged.
            plane->index = std::int32_t(s->planeList.size());
            plane->use = std::int8_t(s->planeList.empty() ? 1 : 37);
            s->planeList.push_back(std::move(plane));
        }
        s->slotOpen = {1, 1, 0, 1, 0, 1, 1, 1, 1};

        setNMS(itemInfo[kItemGold], 4321);
        setNMS(itemInfo[20], 6);
        // Needs the 64-bit setter: the value is far above the 32-bit limit of about 2.1 billion.
        setNMS64(itemInfo[36], 1'700'000'000'000LL);
        s->broadcastMailList = {"w1", "w2"};
        s->couponList = {"C-9"};

        for (int k = 0; k < 2; ++k) {
            eng::RefPtr<MailInfo> mail(new MailInfo());
            // The RefPtr holds a reference of its own, so this gives back the one from new and
            // leaves the pointer, and later the list, as the owner.
            mail->release();
            mail->type = std::int8_t(k + 1);
            mail->id = 99;
            mail->msg = std::int16_t(300 + k);
            mail->cnt = 2005;
            mail->flag = 3;
            mail->time = 1'600'000'000'000LL + k;
            mail->sender = "ops";
            mailInfo.push_back(mail);
        }

        optionInfo.sound = 0;
        optionInfo.button = 3;
        optionInfo.country = 2;
        optionInfo.mailLast = 5'000'000'000LL;
        optionInfo.countApp = 9;

        takeProfileObject(parsed(R"({"fbreq":true,"totalpt":50,"lastday":20260101,"difficult":1,)"
                                 R"("alo":4,"tutorial":[1,1,1],"tutorialArrow":[0,1]})"),
                          false);
    }
};

}  // namespace testing_support
