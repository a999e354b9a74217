#include "online/firebase_dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "firebase_fixture.h"
#include "infinite/popup_home_ranking.h"
#include "map/menu_map_result.h"
#include "online/app_firebase.h"
#include "online/store_manager.h"
#include "save/json_read.h"

namespace {

using testing_support::FirebaseFixture;
using testing_support::runPosted;

class FirebaseDispatchTest : public FirebaseFixture {
protected:
    // The handlers' logged calls and the sync warnings since the last clear.
    static Calls reached() {
        Calls out;
        for (const auto& line : platform::logLines()) {
            const bool handler = line.level == platform::LogLevel::Debug &&
                                 (line.tag == "FirebaseManager" || line.tag == "StoreManager" ||
                                  line.tag == "MenuMapResult" || line.tag == "PopupHomeRanking");
            const bool sync = line.level == platform::LogLevel::Warn && line.tag == "SyncManager";
            if (handler || sync) out.push_back(line.tag + "." + line.text);
        }
        return out;
    }
};

constexpr const char* kValue = "{\"v\":1}";  // 7 bytes

std::string unreadable(const char* section) {
    return std::string("SyncManager.cloud ") + section + " section unreadable; nothing changed";
}

// Every read id with an answer and with a failure: the handler reached with
// the value's length and the extra, or the box; ids outside the table do nothing.
TEST_F(FirebaseDispatchTest, ReadIdsReachTheirHandlers) {
    struct Row {
        int id;
        bool fail;
        std::int64_t extra;
        const char* value;
        Calls calls;
        std::vector<int> boxes;
    };
    const char* sections[] = {"score", "stroke", "achieve", "operate", "item", "mail", "option", "plane", "struct"};
    std::vector<Row> rows = {
        // Ids 1 and 2 reach the mailbox readers and the version check (their rows: mailbox_test.cpp).
        {1, true, 2, kValue, {}, {}},
        {101, false, 0, "[1]", {"SyncManager.cloud counters unreadable; compared as they were"}, {}},
        {101, true, 0, "[1]", {}, {}},
        // The transfer's reads (a loaded copy applied: cloud_save_test.cpp).
        {132, true, 0, kValue, {}, {kBoxNoSaveData}},
        {133, false, 0, kValue, {}, {kBoxNoSaveData}},
        {133, true, 0, kValue, {}, {kBoxNoSaveData}},
        {134, false, 0, kValue, {}, {}},  // no copy waits; signed out, so nothing is written
        {134, true, 0, kValue, {}, {kBoxNoNetwork}},
        {142, false, 3, kValue, {"FirebaseManager.resultAreasScore 7 3"}, {}},
        {142, true, 3, kValue, {"FirebaseManager.resultAreasScore 0 3"}, {}},
        // The coupon answers of no open attempt are dropped (their rows: coupons_test.cpp).
        {151, false, 20, kValue, {}, {}},
        {152, true, 20, kValue, {}, {}},
        {156, true, 7, kValue, {}, {}},
        // The answers' own next steps follow (no user id here: the own entry's read answers empty at once).
        {161, false, 0, kValue, {"FirebaseManager.resultReadEndlessTopRanking 7", "StoreManager.clearCurrTopRanking",
                                 "FirebaseManager.resultReadEndlessOwnerScore 0"}, {}},
        {162, false, 0, kValue, {"FirebaseManager.resultReadEndlessMyRanking 7", "StoreManager.clearCurrMyRanking"}, {}},
        {163, false, 0, kValue, {"FirebaseManager.resultReadEndlessOwnerScore 7"}, {}},
        {164, false, 0, kValue, {"FirebaseManager.resultReadEndlessLastRanking 7", "StoreManager.clearPrevTopRanking",
                                 "FirebaseManager.resultReadEndlessLastScore 0"}, {}},
        {165, false, 0, kValue, {"FirebaseManager.resultReadEndlessLastScore 7"}, {}},
        {166, false, 0, kValue, {"FirebaseManager.resultReadEndlessHallOfFame 7"}, {}},
        {167, false, 0, kValue, {"FirebaseManager.resultReadEndlessUserRecord 7"}, {}},
        {168, false, 0, kValue, {"FirebaseManager.resultCheckEndlessSubmit 7", "FirebaseManager.readEndlessTopRanking",
                                 "FirebaseManager.resultReadEndlessTopRanking 0"}, {}},
        {169, true, 0, kValue, {"FirebaseManager.resultRunEndlessNameNumbering 0"}, {24870}},
        {3, false, 0, kValue, {}, {}},
        {111, false, 0, kValue, {}, {}},
        {111, true, 0, kValue, {}, {}},
        {5003, false, 0, kValue, {}, {}},
        {1132, false, 0, kValue, {}, {}},
#ifndef QV_OPERATOR_TOOLS
        {5001, false, 0, kValue, {}, {}},
        {5021, true, 0, kValue, {}, {}},
#endif
    };
    for (int k = 0; k < 9; ++k) rows.push_back({102 + k, false, 0, "[1]", {unreadable(sections[k])}, {}});
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "id " << r.id << (r.fail ? " failed" : " answered"));
        MenuLayer::clearPopup(false);
        step();
        db->put("t", *parseJson(r.value, std::strlen(r.value)));
        if (r.fail) db->failRead(r.id);
        platform::clearLog();
        FirebaseManager::In()->readValue("t", r.id, r.extra);
        db->settle();
        EXPECT_EQ(reached(), r.calls);
        EXPECT_EQ(boxes(), r.boxes);
    }
}

// Every write id with success, a refusal (-3) and another failure (-2).
TEST_F(FirebaseDispatchTest, WriteIdsReachTheirHandlers) {
    struct Row {
        int id;
        int code;  // 0 success
        Calls calls;
        std::vector<int> boxes;
    };
    const Row rows[] = {
        {1132, -2, {}, {kBoxNoNetwork}},
        {1133, 0, {}, {24842}},
        {1133, -3, {}, {24842}},  // through its retry 1134
        {1134, 0, {}, {24842}},
        {1134, -2, {}, {24842}},
        {1142, 0, {}, {}},
        {1142, -3, {}, {}},
        {1142, -2, {}, {kBoxNoNetwork}},
        {1143, 0, {"FirebaseManager.resultAreasPopup", "FirebaseManager.readAreasScore -1 1"}, {}},
        {1143, -3, {"FirebaseManager.resultAreasPopup", "FirebaseManager.readAreasScore -1 1"}, {}},
        {1143, -2, {}, {kBoxNoNetwork}},
        {1161, 0, {"FirebaseManager.resultWriteEndlessSubmit 1", "FirebaseManager.resultCheckEndlessSubmit 0"}, {}},
        {1161, -3, {"FirebaseManager.resultWriteEndlessSubmit 0"}, {}},
        {1101, 0, {}, {}},
        {1105, -2, {}, {}},
        {2, 0, {}, {}},
#ifndef QV_OPERATOR_TOOLS
        {5003, 0, {}, {}},
        {5011, -3, {}, {}},
#endif
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "id " << r.id << " code " << r.code);
        MenuLayer::clearPopup(false);
        step();
        if (r.code != 0) db->failWrite(r.id, r.code);
        platform::clearLog();
        FirebaseManager::In()->updateValue("w", "{\"a\":1}", r.id);
        db->settle();
        EXPECT_EQ(reached(), r.calls);
        EXPECT_EQ(boxes(), r.boxes);
        EXPECT_EQ(db->node("w/a").isNull(), r.code != 0) << "a failed write changes nothing";
        db->put("w", Json::Value());
    }
}

// The refused flag is exactly code -3.
TEST_F(FirebaseDispatchTest, RefusedIsExactlyPermissionDenied) {
    for (int code : {-3, -2, -1, 3, 0}) {
        SCOPED_TRACE(code);
        MenuLayer::clearPopup(false);
        step();
        platform::clearLog();
        AppFirebase::nativeFirebaseWriteFailed(1142, code);
        runPosted();
        EXPECT_EQ(boxes().size(), code == -3 ? 0u : 1u);
    }
}

// 1131 clears every push bit on success and none on failure.
TEST_F(FirebaseDispatchTest, PushMaskClearsOnlyOnSuccess) {
    SyncManager* sync = SyncManager::In();
    sync->pushMask = 0x1ff;
    db->failWrite(1131, -2);
    FirebaseManager::In()->updateValue("users/u", "{}", 1131);
    db->settle();
    EXPECT_EQ(sync->pushMask, 0x1ffu);
    FirebaseManager::In()->updateValue("users/u", "{}", 1131);
    db->settle();
    EXPECT_EQ(sync->pushMask, 0u);
}

// Failed section reads show one box per round of reads.
TEST_F(FirebaseDispatchTest, FailedSectionReadsShowOneBoxPerRound) {
    db->failRead(102);
    db->failRead(103);
    FirebaseManager::In()->readValue("users/u/scoreList", 102, 0);
    FirebaseManager::In()->readValue("users/u/strokeList", 103, 0);
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{kBoxNoSaveData});
    MenuLayer::clearPopup(false);
    step();
    SyncManager::In()->failureShown = false;
    db->failRead(110);
    FirebaseManager::In()->readValue("users/u/structList", 110, 0);
    db->settle();
    EXPECT_EQ(boxes(), std::vector<int>{kBoxNoSaveData});
}

// A friend's score answer, read or failed, reaches the friend store, which
// counts each answer off the reads it waits for.
TEST_F(FirebaseDispatchTest, FriendScoreAnswersReachTheFriendStore) {
    db->put("t", *parseJson(kValue, std::strlen(kValue)));
    StoreManager::In()->friendCount = 2;
    FirebaseManager::In()->readValue("t", 141, 1234567890123);
    db->settle();
    EXPECT_EQ(StoreManager::In()->friendCount, 1);
    db->failRead(141);
    FirebaseManager::In()->readValue("t", 141, 5);
    db->settle();
    EXPECT_EQ(StoreManager::In()->friendCount, 0);
}

// The ranking popup's read, answered or failed, takes the wait down and
// opens the board with the "ranking" option, else offers nothing off the map.
TEST_F(FirebaseDispatchTest, AreaScoresForThePopupOpenTheBoardOrNot) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        MenuLayer::clearPopup(false);
        step();
        MenuMapResult::updateSignal = false;
        optionInfo.ranking = 1;
        if (fail) db->failRead(143);
        platform::clearLog();
        FirebaseManager::In()->readScore("areas/score/2", 143, 2);
        db->settle();
        EXPECT_EQ(reached(), (Calls{"FirebaseManager.resultAreasScore 0 2",
                                    "PopupHomeRanking.init 0"}));
        ASSERT_FALSE(MenuLayer::popupArray.empty());
        EXPECT_NE(dynamic_cast<PopupHomeRanking*>(MenuLayer::popupArray.back().get()), nullptr);
        EXPECT_TRUE(MenuMapResult::updateSignal);
    }
    MenuLayer::clearPopup(false);
    step();
    MenuMapResult::updateSignal = false;
    optionInfo.ranking = 0;
    platform::clearLog();
    FirebaseManager::In()->readScore("areas/score/2", 143, 2);
    db->settle();
    EXPECT_EQ(reached(), Calls{"FirebaseManager.resultAreasScore 0 2"});
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_FALSE(MenuMapResult::updateSignal);
}

// Answers from another thread change nothing until the next frame.
TEST_F(FirebaseDispatchTest, EntriesFromAnotherThreadWaitForTheNextFrame) {
    SyncManager::In()->pushMask = 3;
    std::thread([] {
        AppFirebase::nativeFirebaseWriteSuccess(1131);
        AppFirebase::nativeFirebaseWriteFailed(1132, -2);
        AppFirebase::nativeFirebaseReadValue("x", 2, 0);
        AppFirebase::nativeFirebaseReadFailed(102, 0);
        AppFirebase::nativeFirebaseCreateUser();
        AppFirebase::nativeFirebaseAfterSignError();
    }).join();
    EXPECT_EQ(SyncManager::In()->pushMask, 3u);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(reached().empty());
    EXPECT_EQ(optionInfo.createAuth, 0);
    runPosted();
    EXPECT_EQ(SyncManager::In()->pushMask, 0u);
    EXPECT_EQ(boxes(), (std::vector<int>{kBoxNoNetwork, kBoxNoSaveData}));
    EXPECT_EQ(optionInfo.createAuth, 1);
}

}  // namespace
