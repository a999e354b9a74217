/*
 * Calls the functions through which the game rules reach the app, and checks what they leave
 * behind. GameEnd counts stars and bonuses into gameInfo, saves a better result, and leaves the
 * scene change and the score submission to the engine's next step. The other calls open screens or
 * pass item events to the HUD of a running play. Inputs and results are mostly global arrays and
 * flags, so each test starts and ends by clearing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/areas.h"
#include "app/rules/endless.h"
#include "app/rules/leaderboard.h"
#include "app/rules/skill_value.h"
#include "arcade/game/machine.h"
#include "arcade/game_state.h"
#include "arcade/star_val.h"
#include "infinite/popup_infinite_result.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/jni/bridge.h"
#include "play/bridge.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/main_relay.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "support/recorded_calls.h"
#include "support/ui_fixture.h"
#include "ui/menu_door.h"

namespace {

using testing_support::recordedCalls;

constexpr int kStage = 3;
constexpr int kMissionMet = 0;    // a kind with no condition
constexpr int kMissionUnmet = 3;  // no miss, while starVal[0] is 1

// Sets up the end of a run on stage 3, with one map played and all missions met. A test changes
// only the values it is about.
class BridgeEndTest : public testing_support::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameManager::reset();
        InitUserInfo();
        // The bridge finds only methods that have been defined, with exactly these signatures.
        for (const char* name : {"JniFirstTimeExperience", "JniAdbrixRetention1", "JniGameServicesUnlockAchievement"})
            java().define(platform::jni::kActivityClass, name, "(Ljava/lang/String;)V");
        java().define(platform::jni::kActivityClass, "JniAdbrixRetention2", "(Ljava/lang/String;Ljava/lang/String;)V");
        java().define(platform::jni::kActivityClass, "JniAdbrixCohort", "(Ljava/lang/String;I)V");
        clear();
        setStep16(step_at::kStage, kStage);
        // With stage 3 this stores 1, so the first GameEnd counts as reaching the stage for the
        // first time.
        scoreInfo[0] = kStage - 2;  // the stage before reached
        // One map played, no map after it.
        mapCnt = 1;
        // The cell belongs to the map after mapCnt = 1, and -1 there means that no map follows.
        // Tests put a map number there to end a run early.
        setStep8(step_at::kMapNow + 1, -1);
        Missions(kMissionMet, kMissionMet, kMissionMet);
    }
    void TearDown() override {
        clear();
        resetLeaderboard();
        GameManager::reset();
        UiFixture::TearDown();
    }
    // Runs before and after each test, so values left by an earlier test neither change a result
    // here nor leak into the next.
    static void clear() {
        std::fill(std::begin(achievements), std::end(achievements), 0);
        std::fill(std::begin(skillValue), std::end(skillValue), std::int16_t(0));
        StarValClear();
        stepDataClear();
        endlessMode = 0;
        GameBreak = 0;
        mapCnt = 0;
        SaveManager::In()->scoreSaves = 0;
    }
    static platform::jni::Bridge& java() { return platform::jni::Bridge::instance(); }
    static void Missions(int a, int b, int c) {
        setStep8(step_at::kStar, a);
        setStep8(step_at::kStar + 1, b);
        setStep8(step_at::kStar + 2, c);
        starVal[0] = 1;
    }
    static std::int32_t Slot(int cell) { return getNMS(gameInfo[cell]); }
    static std::vector<std::string> Calls() { return recordedCalls({"NativeUtils", "FirebaseManager"}); }
    static bool Has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The scene the doors close toward, 0 while no doors are closing.
    int DoorScene() const {
        for (eng::Node* child : scene->getChildren())
            if (auto* door = dynamic_cast<PopupDoorClose*>(child)) return door->sceneId();
        return 0;
    }
};

// Three met missions give 3. The count turns negative if the first mission is unmet (-2 for two
// met) or if another map was still to come (-3). On the difficult setting two met missions give 8,
// and none gives 0.
TEST_F(BridgeEndTest, StarsCountTheMissionsAndAreNegativeWithoutTheFirstOrTheLastMap) {
    struct Row {
        int a, b, c;
        bool difficult, lastMap;
        std::int32_t stars;
    } rows[] = {
        {kMissionMet, kMissionMet, kMissionMet, false, true, 3},
        {kMissionUnmet, kMissionMet, kMissionMet, false, true, -2},
        {kMissionMet, kMissionUnmet, kMissionMet, true, true, 8},
        {kMissionMet, kMissionMet, kMissionMet, false, false, -3},
        {kMissionUnmet, kMissionUnmet, kMissionUnmet, true, true, 0},
    };
    // All rows share one fixture, so a result saved by an earlier row must not change the stars of
    // a later one.
    for (const Row& r : rows) {
        Missions(r.a, r.b, r.c);
        userInfo[17] = r.difficult ? 1 : 0;
        setStep8(step_at::kMapNow + 1, r.lastMap ? -1 : 2);
        GameEnd();
        EXPECT_EQ(Slot(kGameStars), r.stars) << r.a << r.b << r.c << " difficult " << r.difficult;
    }
    // Past the fourth map there is no map to come.
    mapCnt = 4;
    // The first mission is met and the third is not, so the count of 2 stays positive.
    Missions(kMissionMet, kMissionMet, kMissionUnmet);
    userInfo[17] = 0;
    GameEnd();
    EXPECT_EQ(Slot(kGameStars), 2);
}

// The skill bonus is a percentage of the score and the upgrade bonus a tenth of it. For 30,000,000
// at 100 percent the product before dividing is 3,000,000,000, which does not fit in 32 bits.
// Results too large for the slot are held at 0x7FFFFFFF: 2,000,000,000 at 150 percent would be
// 3,000,000,000.
TEST_F(BridgeEndTest, BonusesAreCountedInSixtyFourBitsAndHeld) {
    struct Row {
        std::int32_t score;
        int skill;
        bool upgrade;
        std::int32_t upgradeBonus, skillBonus, total;
    } rows[] = {
        {30'000'000, 100, false, 0, 30'000'000, 60'000'000},
        {30'000'000, 0, true, 3'000'000, 0, 33'000'000},
        {2'000'000'000, 100, false, 0, 2'000'000'000, 0x7FFFFFFF},
        {2'000'000'000, 150, true, 200'000'000, 0x7FFFFFFF, 0x7FFFFFFF},
        {1000, 7, false, 0, 70, 1070},
    };
    for (const Row& r : rows) {
        setNMS(gameInfo[kGameScore], r.score);
        skillValue[1] = std::int16_t(r.skill);
        // Bit 15 of itemOpus switches the upgrade bonus on.
        setNMS(itemOpus, r.upgrade ? 1 << 15 : 0);
        GameEnd();
        EXPECT_EQ(Slot(kGameUpgradeBonus), r.upgradeBonus) << r.score << " skill " << r.skill;
        EXPECT_EQ(Slot(kGameSkillBonus), r.skillBonus) << r.score << " skill " << r.skill;
        EXPECT_EQ(Slot(kGameTotal), r.total) << r.score << " skill " << r.skill;
    }
}

// GameEnd runs twice with the same score. The first run is an improvement and is saved and sent;
// the second finds its own result stored and must do neither.
TEST_F(BridgeEndTest, ANewResultIsSavedAndSentOnce) {
    setNMS(gameInfo[kGameScore], 5000);
    setNMS(gameInfo[kGameChestBits], 0x5);
    platform::clearLog();
    GameEnd();
    EXPECT_EQ(Slot(kGameSubmitted), -1) << "a stage reached for the first time";
    EXPECT_EQ(Slot(kGameFirstThree), 1);
    EXPECT_EQ(SaveManager::In()->scoreSaves, 1);
    EXPECT_TRUE(Has(Calls(), "FirebaseManager.writeFacebookScore"));
    // Stage 3 has its cell at 76 + 3 - 1 = 78, and the four chest bits lie in bits 24 to 27. The
    // cast to unsigned keeps the shift from copying a sign bit down.
    EXPECT_EQ((std::uint32_t(scoreInfo[76 + kStage - 1]) >> 24) & 0xF, 0x5u) << "the chest bits are stored";

    // Emptied again, so the check below cannot find the call made by the first run.
    platform::clearLog();
    GameEnd();
    EXPECT_EQ(Slot(kGameSubmitted), 0) << "nothing better";
    EXPECT_EQ(Slot(kGameFirstThree), 0) << "three stars already";
    EXPECT_EQ(SaveManager::In()->scoreSaves, 1);
    EXPECT_FALSE(Has(Calls(), "FirebaseManager.writeFacebookScore"));
}

// An ordinary end goes to scene 14 and a quit run to 13, while an endless run goes to 6 whether it
// was quit or not. Only the ordinary end submits the score.
TEST_F(BridgeEndTest, TheSceneChangesOnTheEngineThreadsNextTurn) {
    struct Row {
        int endless, quit;
        int scene;
        bool submitted;
    } rows[] = {{0, 0, 14, true}, {0, 1, 13, false}, {1, 0, 6, false}, {1, 1, 6, false}};
    for (const Row& r : rows) {
        // Each row gets a new layer, or the doors of the row before would still be found.
        runLayer();
        endlessMode = r.endless;
        GameBreak = std::int16_t(r.quit);
        setNMS(gameInfo[kGameScore], 100);
        // A mark that no count of stars would give. Finding 77 afterwards shows that an endless
        // run skipped the counting.
        setNMS(gameInfo[kGameStars], 77);
        SaveManager::In()->scoreSaves = 0;
        platform::clearLog();
        GameEnd();
        // GameEnd only asks for the change. Doors found already here would mean that the scene was
        // being changed in the middle of the caller's step.
        EXPECT_EQ(DoorScene(), 0) << "not inside the engine step";
        step();
        EXPECT_EQ(DoorScene(), r.scene) << "endless " << r.endless << " quit " << r.quit;
        const auto calls = Calls();
        const std::string submit = "NativeUtils.submitScore QV_LEADERBOARD_TOTAL " + std::to_string(fScoreSubmitTotal());
        EXPECT_EQ(Has(calls, submit), r.submitted)
            << "endless " << r.endless << " quit " << r.quit;
        if (r.endless) {
            EXPECT_EQ(Slot(kGameStars), 77) << "no result counted";
            EXPECT_EQ(SaveManager::In()->scoreSaves, 0);
            EXPECT_FALSE(Has(calls, "FirebaseManager.writeFacebookScore"));
        }
    }
}

// The id comes from a JSON asset. A value of the wrong type or text that is not JSON gives the
// default id, so a damaged setting does not stop the submission.
TEST_F(BridgeEndTest, TheLeaderboardIdIsAPackagedSetting) {
    const auto asset = [](const std::string& text) {
        platform::Files::instance().registerAsset(kLeaderboardAsset, platform::Bytes(text.begin(), text.end()));
        // The id is kept after it is read, so the reset is needed for the new text to be seen.
        resetLeaderboard();
    };
    asset(R"({"total": "board-7"})");
    EXPECT_EQ(leaderboardTotal(), "board-7");
    asset(R"({"total": 7})");
    EXPECT_EQ(leaderboardTotal(), kDefaultLeaderboardTotal);
    EXPECT_TRUE(platform::logContains(kLeaderboardAsset));
    asset("not json");
    EXPECT_EQ(leaderboardTotal(), kDefaultLeaderboardTotal);

    asset(R"({"total": "board-7"})");
    runLayer();
    GameEnd();
    // Cleared between GameEnd and the step, so the submission found below was made in the step.
    platform::clearLog();
    step();
    EXPECT_TRUE(Has(Calls(), "NativeUtils.submitScore board-7 " + std::to_string(fScoreSubmitTotal())));
}

// Everything checked is first given a value other than zero, so a counter or flag that GameAwake
// left alone would show.
TEST_F(BridgeEndTest, AwakeClearsTheStageCountersAndFlags) {
    patternCnt = 4;
    mapCnt = 2;
    starVal[5] = 9;
    GameOver = GameBreak = GameExit = StageClear = 1;
    GameAwake();
    EXPECT_EQ(patternCnt, 0);
    EXPECT_EQ(mapCnt, 0);
    EXPECT_EQ(starVal[5], 0);
    EXPECT_EQ(GameOver + GameBreak + GameExit + StageClear, 0);
}

// Adds a running play to the fixture, for calls that need a HUD or a place to open popups.
class BridgePlayTest : public BridgeEndTest {
  protected:
    // The in-play root running, with its HUD and popup host.
    MainLayer* RunPlay() {
        auto* play = eng::createAutoreleased<MainLayer>();
        scene = eng::Scene::create();
        scene->addChild(play, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        return play;
    }
    // Null when no popup is open, which the casts in the tests turn into a failed assertion.
    static MenuLayer* Top() { return MenuLayer::popupArray.empty() ? nullptr : MenuLayer::popupArray.back().get(); }
};

// Input under way must be dropped when the continue screen opens, or a held direction or key would
// still count once play resumes. So touchMove goes from 3 to -1 and the key's wait from 5 to 0.
TEST_F(BridgePlayTest, AContinueOpensTheContinueScreenOverTheHud) {
    MainLayer* play = RunPlay();
    auto* hud = dynamic_cast<MainInplay*>(play->getChildByTag(MainInplay::kTag));
    ASSERT_NE(hud, nullptr);
    // Switched on first, so that finding it off later is the work of GameRelay.
    hud->enableTouch();
    MainLayer::touchMove = 3;
    MainLayer::touchKey1wait = 5;
    GameRelay();
    EXPECT_FALSE(hud->isTouchEnabled());
    EXPECT_EQ(MainLayer::touchMove, -1);
    EXPECT_EQ(MainLayer::touchKey1wait, 0);
    MenuLayer* top = Top();
    ASSERT_NE(dynamic_cast<MainRelay*>(top), nullptr);
    EXPECT_EQ(top->getTag(), 20300);
    EXPECT_EQ(top->getLocalZOrder(), 20300);
}

TEST_F(BridgePlayTest, AnEndlessRunOpensItsResult) {
    RunPlay();
    platform::clearLog();
    GameEndlessResult();
    MenuLayer* top = Top();
    ASSERT_NE(dynamic_cast<PopupInfiniteResult*>(top), nullptr);
    EXPECT_EQ(top->getTag(), 31994);
    EXPECT_TRUE(Has(recordedCalls({"PopupInfiniteResult"}), "PopupInfiniteResult.init 1"));
}

// Without a play the calls do nothing, and AddEquipItem returns null. With one, values are cut to
// 16 bits before the HUD gets them: 70000 - 65536 = 4464 and 70005 - 65536 = 4469.
TEST_F(BridgePlayTest, ItemEventsReachTheHudOfARunningPlayOnly) {
    runLayer();
    platform::clearLog();
    EXPECT_EQ(AddEquipItem(3, 2), nullptr);
    AddImageEffect(0, 10, 20);
    EXPECT_TRUE(recordedCalls({"MainInplay"}).empty()) << "no in-play scene";

    RunPlay();
    platform::clearLog();
    eng::Sprite* chest = AddEquipItem(3, 70000);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getTag(), 3) << "the item's index";
    RemoveEquipItem(nullptr);
    // A first argument of 1 is a partner's pick-up and leaves no entry, while the 0 in the next
    // call does.
    AddImageEffect(1, 10, 20);
    AddImageEffect(0, 100, 70005);
    const std::vector<std::string> want = {"MainInplay.addEquipItem 3 4464", "MainInplay.addGotItem 100 4469"};
    EXPECT_EQ(recordedCalls({"MainInplay"}), want) << "16-bit values; partners' pick-ups and a null chest ignored";
    // Holds a reference of its own, so the sprite outlives its removal and its parent can still be
    // read.
    eng::RefPtr<eng::Sprite> held(chest);
    RemoveEquipItem(chest);
    EXPECT_EQ(held->getParent(), nullptr);
}

}  // namespace
