/*
 * Checks the endless mode: which step a run stage loads, what happens on entering with and without
 * server time, which operator and plane are registered, and how country codes map to indexes.
 * Entering always clears the current rankings first. It then either asks for the time and shows a
 * box, or sets the day numbers, reads the rankings and closes the doors towards the hub. Much of
 * this state is static or held by singletons, so the fixture resets it around each test.
 */
#include "app/rules/endless.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "app/rules_fixture.h"
#include "infinite/menu_infinite.h"
#include "online/store_manager.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/base/system.h"
#include "platform/engine/director.h"
#include "ui/menu_door.h"
#include "ui/popup_box.h"

namespace {

class EndlessTest : public testing_support::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        MenuLayer::popupArray.clear();
        platform::setEngineThread(std::this_thread::get_id());
        std::fill(std::begin(endlessGame), std::end(endlessGame), 0);
        // Marker values: they show whether entering has set the day numbers or left them alone.
        MenuInfinite::endlessCurrTimes = 7;
        MenuInfinite::endlessPrevTimes = 6;
        SaveManager::In()->operatorList.clear();
        SaveManager::In()->planeList.clear();
        // Gives the clearing something to remove; on empty rankings the later check would prove
        // nothing.
        fillRankings();
    }
    void TearDown() override {
        MenuLayer::popupArray.clear();
        SaveManager::In()->operatorList.clear();
        SaveManager::In()->planeList.clear();
        RulesFixture::TearDown();
    }
    static void fillRankings() {
        StoreManager* store = StoreManager::In();
        store->currTopRanking.push_back(std::make_unique<InfiniteRanking>());
        store->currMyRanking.push_back(std::make_unique<InfiniteRanking>());
        store->currOwnerRanking = std::make_unique<InfiniteRanking>();
    }
    static void expectRankingsCleared() {
        StoreManager* store = StoreManager::In();
        EXPECT_TRUE(store->currTopRanking.empty());
        EXPECT_TRUE(store->currMyRanking.empty());
        EXPECT_EQ(store->currOwnerRanking, nullptr);
    }
    // Puts a menu layer into a running scene and steps one frame so that the scene is active
    // before the test goes on.
    static MenuLayer* runMenuScene() {
        eng::Scene* scene = eng::Scene::create();
        auto* layer = eng::createAutoreleased<MenuLayer>();
        scene->addChild(layer, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        platform::FrameLoop::instance().step();
        return layer;
    }
    // The scene id of the closing doors over the running scene, -1 without them.
    static int doorTo() {
        MenuLayer* running = MenuLayer::getLayer();
        if (!running || !running->getParent()) return -1;
        for (eng::Node* child : running->getParent()->getChildren())
            if (auto* door = dynamic_cast<PopupDoorClose*>(child)) return door->sceneId();
        return -1;
    }
    // The step loaded last, or 0 when nothing has been loaded.
    static int loaded() {
        const auto& loads = SaveManager::In()->realStepLoads;
        return loads.empty() ? 0 : loads.back();
    }
};

TEST_F(EndlessTest, RunStagesMapToSlotsAndRows) {
    // Fills the slots with 2, 3, 4 in turn, so neighbouring slots lead to different steps and an
    // index that is off by one shows up.
    for (int i = 0; i < kEndlessSlots; ++i) endlessGame[i] = static_cast<std::int8_t>(2 + i % 3);
    struct Case {
        int n, slot, row;
    };
    // Stages 1 to 16 use slot and row n - 1. From 17 on, eight slots and rows repeat: for 1000,
    // (1000 - 17) % 8 = 7, which gives slot 16 + 7 = 23 and row 8 + 7 = 15.
    const Case cases[] = {{1, 0, 0},   {2, 1, 1},   {16, 15, 15}, {17, 16, 8},  {24, 23, 15},
                          {25, 16, 8}, {32, 23, 15}, {33, 16, 8}, {1000, 23, 15}};
    for (const Case& c : cases) {
        fEndlessStage(c.n);
        EXPECT_EQ(loaded(), kEndlessStepBase + 3 * c.row + endlessGame[c.slot]) << c.n;
    }

    endlessGame[0] = 3;
    fEndlessStage(1);
    // Row 0 with value 3 loads 90002, so the base is 89999. Stage 25 below uses row 8 with value
    // 4: 89999 + 24 + 4 = 90027.
    EXPECT_EQ(loaded(), 90002);
    endlessGame[16] = 4;
    fEndlessStage(25);
    EXPECT_EQ(loaded(), 90027);
}

TEST_F(EndlessTest, RunStagesBelowOneLoadNothing) {
    platform::clearLog();
    for (int n : {0, -1, -100}) fEndlessStage(n);
    EXPECT_TRUE(SaveManager::In()->realStepLoads.empty());
    // The rejected stage number appears in the log.
    EXPECT_TRUE(platform::logContains("run stage -100 is not a run stage"));
}

TEST_F(EndlessTest, EnteringWithoutServerTimeAsksForItAndOpensNothing) {
    MenuLayer* running = runMenuScene();
    platform::clearLog();
    fEndlessInit();
    expectRankingsCleared();
    ASSERT_EQ(MenuLayer::popupArray.size(), 1u);
    auto* box = dynamic_cast<PopupBox*>(MenuLayer::popupArray.back().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->code(), 24870);
    EXPECT_EQ(box->message(), 38);
    EXPECT_EQ(box->buttonSet(), PopupBox::kOk);
    EXPECT_FALSE(box->closable());
    EXPECT_TRUE(box->networkOffOnShow());
    EXPECT_EQ(box->getParent(), running);
    EXPECT_EQ(box->getLocalZOrder(), 10000);
    // The time is requested once, while the doors stay away, no ranking is read and the day
    // numbers keep their markers.
    EXPECT_EQ(java().callsTo("JniFirebaseReadTime").size(), 1u);
    EXPECT_EQ(doorTo(), -1);
    EXPECT_FALSE(platform::logContains("readEndlessTopRanking"));
    EXPECT_EQ(MenuInfinite::endlessCurrTimes, 7);
    EXPECT_EQ(MenuInfinite::endlessPrevTimes, 6);
}

TEST_F(EndlessTest, EnteringWithServerTimeSetsTheDaysAndGoesToTheHub) {
    // Pins the uptime before the server time is set, so real time passing during the test cannot
    // shift the result.
    platform::sys::pinUptimeMillis(123'456);
    GameManager::In()->setServerTime(1'700'000'000'000);
    runMenuScene();
    platform::clearLog();
    fEndlessInit();
    expectRankingsCleared();
    // Whole days since the epoch: 1,700,000,000,000 ms / 86,400,000 ms is about 19675.9, rounded
    // down. The previous value is one day less.
    EXPECT_EQ(MenuInfinite::endlessCurrTimes, 19675);
    EXPECT_EQ(MenuInfinite::endlessPrevTimes, 19674);
    EXPECT_EQ(sent("JniAdbrixRetention1"), std::vector<std::string>{"InfinitePopup"});
    EXPECT_TRUE(platform::logContains("readEndlessTopRanking"));
    EXPECT_EQ(doorTo(), 6);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    EXPECT_TRUE(java().callsTo("JniFirebaseReadTime").empty());
}

TEST_F(EndlessTest, RegistersTheOperatorAndPlaneInUse) {
    auto& ops = SaveManager::In()->operatorList;
    // Only a use value of exactly 1 marks the one in use, so the 34 at index 1 is passed over and
    // index 2 is registered.
    for (int use : {0, 34, 1}) {
        ops.push_back(std::make_unique<OperatorInfo>());
        ops.back()->use = static_cast<std::int8_t>(use);
    }
    SaveManager::In()->planeList.push_back(std::make_unique<PlaneInfo>());
    hInfiniteSetOperaotrNPlane();
    EXPECT_EQ(scoreInfo[kScoreEndlessOperator], 2);
    // No plane is marked as in use, which is stored as -1.
    EXPECT_EQ(scoreInfo[kScoreEndlessPlane], -1);
    // Operator and plane are written with a single save.
    EXPECT_EQ(SaveManager::In()->scoreSaves, 1);
    EXPECT_EQ(SaveManager::In()->scoreChanges, 1);
}

TEST(EndlessCountryTest, CodesByTheirIndex) {
    // Puts the first letter in the low byte: "kr" becomes 107 + 256 * 114 = 29291. The casts to
    // unsigned char keep a byte above 127 from turning negative.
    auto code = [](const char* two) {
        return static_cast<std::int32_t>(static_cast<unsigned char>(two[0]) |
                                         (static_cast<unsigned char>(two[1]) << 8));
    };
    struct Case {
        std::int32_t code;
        int index;
    };
    // Codes that are not in the table give 155, the index of "zz". Upper case is not folded, so
    // "US" is unknown, and the whole value is compared, so an extra third byte spoils a match.
    const Case cases[] = {
        {code("ae"), 0}, {code("kr"), 73}, {code("us"), 145}, {code("zw"), 154}, {code("zz"), 155},
        {code("xx"), 155}, {code("US"), 155}, {0, 155}, {code("k\0"), 155},
        {code("kr") | (0x41 << 16), 155},  // "krA" is no code
    };
    for (const Case& c : cases) EXPECT_EQ(hFindCountryNumber(c.code), c.index) << std::hex << c.code;
    EXPECT_STREQ(g_aCountryCode[kUnknownCountry], "zz");
    EXPECT_EQ(hInfiniteShopVisibleCount(), 9);
}

}  // namespace
