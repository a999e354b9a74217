#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/rules/mail.h"
#include "firebase_fixture.h"
#include "online/firebase_dispatch.h"
#include "save/cloud_fixture.h"

namespace {

using testing_support::FirebaseFixture;

class CloudSaveTest : public FirebaseFixture {
protected:
    void SetUp() override {
        FirebaseFixture::SetUp();
        db->signedIn = true;
        db->uid = "uid-1";
        db->email = "dev@x";
    }
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(writable())) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            out[e.path().string()] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        return out;
    }
    std::size_t writesTo(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : db->requests())
            if (r.kind == testing_support::FakeCloudDb::Kind::Update && r.path == path) ++n;
        return n;
    }
};

// No copy yet: one flag read, the upload, then the device emptied, signed out and told.
TEST_F(CloudSaveTest, UploadWithoutACopyWritesAndEmptiesTheDevice) {
    SyncManager::In()->local(SyncSection::Item) = 7;
    optionInfo.country = 3;
    FirebaseManager::In()->confirmSyncSave();
    db->settle();
    EXPECT_EQ(db->requests()[0].path, "saved/uid-1/flag");
    EXPECT_EQ(writesTo("saved/uid-1"), 1u);
    EXPECT_EQ(db->node("saved/uid-1/flag/value").asInt(), 1);
    EXPECT_TRUE(db->node("saved/uid-1/itemList").isObject());
    EXPECT_EQ(db->node("saved/uid-1/cocList/item").asInt(), 7);
    EXPECT_EQ(boxes(), std::vector<int>{24841});
    for (int i = 0; i < kSyncSections; ++i) {
        // The language set again after the reset saves the options once more.
        const auto s = SyncSection(i);
        EXPECT_EQ(SyncManager::In()->local(s), s == SyncSection::Option ? 1 : 0) << syncSection(s).name;
    }
    EXPECT_EQ(SyncManager::In()->pushMask, 0u);
    EXPECT_EQ(SaveManager::In()->operatorList.size(), 1u);
    EXPECT_EQ(SaveManager::In()->planeList.size(), 1u);
    EXPECT_GE(optionInfo.country, 0) << "the language is set again after the reset";
    EXPECT_EQ(java().callCount("JniFirebaseSignOut"), 1u);
}

// A waiting copy asks first and writes nothing; an unread flag writes nothing either.
TEST_F(CloudSaveTest, AWaitingCopyOrAnUnreadFlagStopsTheUpload) {
    db->put("saved/uid-1/flag", json(R"({"value": 1})"));
    FirebaseManager::In()->confirmSyncSave();
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{8716});
    EXPECT_EQ(writesTo("saved/uid-1"), 0u);

    MenuLayer::clearPopup(false);
    step();
    db->put("saved", Json::Value());
    db->failRead(firebase_id::kConfirmSave);
    FirebaseManager::In()->confirmSyncSave();
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{8449});
    EXPECT_EQ(writesTo("saved/uid-1"), 0u);
}

// A copy loads over the device and is locked; a failed lock is retried once.
TEST_F(CloudSaveTest, LoadAppliesTheCopyAndLocksIt) {
    Json::Value copy = json(R"({"flag": {"value": 1}, "cocList": {"item": 9}, "itemList": {"items": []}})");
    db->put("saved/uid-1", copy);
    mailInfo.clear();
    hMailInsert(1, 1, 5, 0, 1, "", 0);
    db->failWrite(firebase_id::kLockLoad, -2);
    FirebaseManager::In()->confirmSyncLoad();
    db->settle();
    EXPECT_EQ(writesTo("saved/uid-1/flag"), 2u) << "the lock and its one retry";
    EXPECT_EQ(db->node("saved/uid-1/flag/value").asInt(), 0);
    EXPECT_EQ(boxes(), std::vector<int>{24842});
    EXPECT_TRUE(mailInfo.empty()) << "a copy without a mailbox leaves it empty";
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Item), 9);
}

// A copy whose root is no object, or no copy waiting, touches nothing.
TEST_F(CloudSaveTest, ALoadedRecordThatIsNotAnObjectTouchesNothing) {
    SaveManager::In()->saveMailInfo(1);
    SaveManager::In()->saveOptionInfo(1);
    const auto before = files();
    for (const char* text : {"5", "null", "[1]"}) {
        SCOPED_TRACE(text);
        MenuLayer::clearPopup(false);
        step();
        FirebaseManager::In()->resultReadSyncLoaded(text);
        step();
        EXPECT_EQ(boxes(), std::vector<int>{8459});
        EXPECT_EQ(files(), before);
    }
    MenuLayer::clearPopup(false);
    step();
    db->put("saved/uid-1/flag", json(R"({"value": 0})"));
    FirebaseManager::In()->confirmSyncLoad();
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{8459});
    EXPECT_EQ(db->requests().size(), 1u) << "only the flag read";
}

}  // namespace

namespace {

// The backup's writes: one section with its counter, the pushed sections,
// nothing when signed out; the reads of a round in section order.
TEST_F(CloudSaveTest, TheListBackupWritesAndReadsItsSections) {
    SyncManager* sync = SyncManager::In();
    sync->local(SyncSection::Item) = 4;
    FirebaseManager::In()->writeSyncItem();
    ASSERT_EQ(db->pending().size(), 1u);
    EXPECT_EQ(db->pending()[0].id, 1106);
    db->settle();
    EXPECT_TRUE(db->node("users/uid-1/itemList").isObject());
    EXPECT_EQ(db->node("users/uid-1/cocList/item").asInt(), 4);

    sync->pushMask = 0;
    FirebaseManager::In()->writeSyncUsers(1131);
    ASSERT_EQ(db->pending().size(), 1u);
    EXPECT_EQ(json(db->pending()[0].json.c_str()), Json::Value(Json::objectValue)) << "an empty object";
    db->settle();

    sync->pushMask = 0x1 | 0x80;  // score and plane
    db->failWrite(1131, -2);
    FirebaseManager::In()->writeSyncUsers(1131);
    db->settle();
    EXPECT_EQ(sync->pushMask, 0x81u) << "a failed push keeps its sections marked";
    FirebaseManager::In()->writeSyncUsers(1131);
    const Json::Value pushed = json(db->pending()[0].json.c_str());
    EXPECT_EQ(pushed.getMemberNames(),
              (std::vector<std::string>{"cocList/plane", "cocList/score", "planeList", "scoreList"}));
    db->settle();
    EXPECT_EQ(sync->pushMask, 0u);

    FirebaseManager::In()->writeSyncCoc();
    ASSERT_EQ(db->pending().size(), 1u);
    EXPECT_EQ(db->pending()[0].id, 1101);
    db->settle();
    EXPECT_EQ(db->node("users/uid-1/cocList/item").asInt(), 4);

    db->signedIn = false;
    const std::size_t before = db->requests().size();
    FirebaseManager::In()->writeSyncCoc();
    FirebaseManager::In()->writeSyncStruct();
    FirebaseManager::In()->writeSyncUsers(1131);
    EXPECT_EQ(db->requests().size(), before) << "writes need the sign-in";

    sync->pullMask = 0x10 | 0x2 | 0x100;  // item, stroke, struct
    sync->failureShown = true;
    FirebaseManager::In()->readSyncUsers();
    EXPECT_FALSE(sync->failureShown);
    std::vector<std::string> paths;
    for (const auto& r : db->pending()) paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"users/uid-1/strokeList", "users/uid-1/itemList",
                                               "users/uid-1/structList"}));
}

// The last pulled section ends the round with box 24842.
TEST_F(CloudSaveTest, TheEndOfAPullTellsThePlayer) {
    FirebaseManager::In()->resultReadSyncUsers();
    step();
    EXPECT_EQ(boxes(), std::vector<int>{24842});
}

}  // namespace

namespace {

// End to end on one account: device A uploads and is emptied; device B
// loads the copy and holds A's mail and options, and the copy is locked.
TEST_F(CloudSaveTest, AnUploadOnOneDeviceLoadsOnAnother) {
    mailInfo.clear();
    hMailInsert(1, 1, 777, 3, 1234, "A", 0);
    SaveManager::In()->saveMailInfo(1);
    optionInfo.sound = 0;
    SaveManager::In()->saveOptionInfo(1);
    FirebaseManager::In()->confirmSyncSave();
    db->settle();
    ASSERT_EQ(boxes(), std::vector<int>{24841});
    EXPECT_TRUE(mailInfo.empty()) << "device A is emptied";

    // Device B: a fresh store on another device, the same account.
    MenuLayer::clearPopup(false);
    step();
    SaveManager::resetForTests();
    SaveManager::In()->load("device-B");
    mailInfo.clear();
    FirebaseManager::In()->confirmSyncLoad();
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{24842});
    ASSERT_EQ(mailInfo.size(), 1u);
    EXPECT_EQ(mailInfo[0]->cnt, 777);
    EXPECT_EQ(mailInfo[0]->sender, "A");
    EXPECT_EQ(optionInfo.sound, 0);
    EXPECT_EQ(db->node("saved/uid-1/flag/value").asInt(), 0) << "the copy is taken";

    // What B applied is in its files: the next start reads it back.
    SaveManager::resetForTests();
    mailInfo.clear();
    SaveManager::In()->load("device-B");
    ASSERT_EQ(mailInfo.size(), 1u);
    EXPECT_EQ(mailInfo[0]->cnt, 777);

    // A second load finds no copy waiting.
    MenuLayer::clearPopup(false);
    step();
    FirebaseManager::In()->confirmSyncLoad();
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{8459});
}

// The cloud fixture's filled player and section texts, for a test on the
// database's own fixture.
struct CloudSections : testing_support::CloudFixture {
    using CloudFixture::fillSections;
    using CloudFixture::sectionText;
};

// Every section of a filled player crosses from device A to device B as it
// was, and B's files hold it at its next start.
TEST_F(CloudSaveTest, EverySectionCrossesToTheOtherDevice) {
    for (int i = 0; i < strokeCount; ++i) {
        strokeData[i].group = std::uint8_t(i / 10 + 1);
        strokeData[i].step = std::uint8_t(i % 10 + 1);
    }
    CloudSections::fillSections();
    std::vector<std::string> before;
    for (int i = 0; i < kSyncSections; ++i) before.push_back(CloudSections::sectionText(SyncSection(i)));
    FirebaseManager::In()->confirmSyncSave();
    db->settle();
    ASSERT_EQ(boxes(), std::vector<int>{24841});

    MenuLayer::clearPopup(false);
    step();
    SaveManager::resetForTests();
    SaveManager::In()->load("device-B");
    FirebaseManager::In()->confirmSyncLoad();
    db->settle();
    ASSERT_EQ(boxes(), std::vector<int>{24842});
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "applied" : "read back at the next start");
        for (int i = 0; i < kSyncSections; ++i)
            EXPECT_EQ(CloudSections::sectionText(SyncSection(i)), before[std::size_t(i)])
                << syncSection(SyncSection(i)).name;
        SaveManager::resetForTests();
        mailInfo.clear();
        SaveManager::In()->load("device-B");
    }
}

}  // namespace
