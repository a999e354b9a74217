/*
 * Drives the arcade game's state machine step by step and checks the mode, the timers and the
 * named entries a step leaves in its trace. The tests share one path: set maps and flags, boot,
 * run a fixed number of steps, poke globals such as StageEnd or PlayerExit, then step again and
 * look at the result. Everything lives in global state, so order counts: maps and the multiplayer
 * or endless flags go in before the boot, in-play values after it. Tests that boot in a loop close
 * each round with leave().
 */
#include "arcade/game/machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/color/fade.h"
#include "arcade/game/boot.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/stage_record.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/now_frame.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/vram.h"
#include "play/bridge.h"
#include "play/video/gfx_windows.h"
#include "support/arcade_engine.h"

namespace {

using Trace = std::vector<std::string>;

// Steps of a fresh boot: 1 game set-up and the first start frame, 2..7 the
// start screen, 8 the start, 9 the stage set-up, 10..19 the lead-in, 20 the
// first frame of play.
constexpr int kFirstPlayStep = 20;

class MachineTest : public testing_support::ArcadeEngineTest {
  protected:
    void SetUp() override {
        ArcadeEngineTest::SetUp();
        Player[0].PlayFlags = kPlayPlaying;
        Player[0].JikiState = kJikiFlying;
    }

    // The game set-up clears the records and the bridge's stage start builds
    // the ships of the stage record, so the ships a test put in play are put
    // back after either.
    static Trace Step() {
        // The copy is taken before the step and just four fields come back from it, so whatever
        // else the set-up writes into the records stays. Other steps are left alone; otherwise a
        // change the game makes in play, such as PlayFlags turning to kPlayFlyOut, would be
        // undone.
        PlayerRec before[kPlayers];
        std::copy(std::begin(Player), std::end(Player), std::begin(before));
        Trace t = ArcadeEngineTest::Step();
        if (Count(t, "PlayerStartupInit_2_") || Count(t, "GameStart") || Count(t, "MultiStart")) {
            for (int i = 0; i < kPlayers; ++i) {
                Player[i].PlayFlags = before[i].PlayFlags;
                Player[i].JikiState = before[i].JikiState;
                Player[i].JikiFlags = before[i].JikiFlags;
                Player[i].OverStage = before[i].OverStage;
            }
        }
        return t;
    }

    // Boots and runs the steps up to and including step n.
    void runTo(int n) {
        Boot();
        for (int i = 0; i < n; ++i) Step();
    }

    // Steps until the trace holds `name` (at most `limit` steps); its trace.
    Trace stepUntil(const std::string& name, int limit = 200) {
        // ADD_FAILURE records the failure without leaving the test, so after a miss the caller
        // goes on with an empty trace.
        for (int i = 0; i < limit; ++i) {
            Trace t = Step();
            if (Count(t, name)) return t;
        }
        ADD_FAILURE() << name << " never came";
        return {};
    }

    // Leaves play as the scene does, so that the next boot starts afresh;
    // player 1 is put in play again for it.
    void leave() {
        // G_Exit_2_ ends a fade still running from the last round. Step then carries the two
        // values set below through the next game set-up.
        G_Exit_2_();
        MachineReset();
        Player[0].PlayFlags = kPlayPlaying;
        Player[0].JikiState = kJikiFlying;
    }

    // Steps until the mode changes from 9 (at most `limit` steps).
    void stepUntilModeLeaves9(int limit = 200) {
        // The mode is tested before each step, so nothing runs if it has already changed. Reaching
        // the limit raises no failure, which is why callers check NowGameMode_2_ afterwards.
        for (int i = 0; i < limit && NowGameMode_2_ == kModeGame; ++i) Step();
    }
};

TEST_F(MachineTest, FromTheBootToPlayStepByStep) {
    Boot();
    Trace t = Step();
    EXPECT_EQ(Frames(t), 2) << "the game set-up's frame and the first start frame";
    EXPECT_EQ(NowGameMode_2_, kModeSelect);
    EXPECT_EQ(SprIndex_2_, 9) << "the select step's bank";
    EXPECT_EQ(SprStage_2_.buffer, nullptr) << "bank 9 has no graphics";
    for (int step = 2; step <= 7; ++step) {
        t = Step();
        EXPECT_EQ(Frames(t), 1) << "step " << step;
        EXPECT_EQ(NowGameMode_2_, kModeSelect);
    }
    t = Step();  // 8
    EXPECT_EQ(Frames(t), 0);
    EXPECT_EQ(Count(t, "GameStart"), 1);
    EXPECT_EQ(NowGameMode_2_, kModeStageInit);
    t = Step();  // 9
    EXPECT_EQ(Frames(t), 0);
    EXPECT_EQ(NowGameMode_2_, kModeGame);
    EXPECT_EQ(GameTimer, 2u);
    t = Step();  // 10
    EXPECT_EQ(Count(t, "SetSprite2"), 2) << "copy 2's graphics, and those of the copy played";
    EXPECT_EQ(DrawnFrames(t), 1);
    for (int step = 11; step <= 19; ++step) {
        t = Step();
        EXPECT_EQ(DrawnFrames(t), 1) << "step " << step;
        EXPECT_EQ(Count(t, "RankCalc_2_"), 0);
    }
    EXPECT_EQ(NowFade_2_, nullptr);
    EXPECT_EQ(GameTimer, 2u) << "the lead-in is not play";
    // GameTimer stands at 2 from the stage set-up through the ten lead-in steps and first moves
    // here, from 2 to 3.
    t = Step();  // 20
    EXPECT_NE(NowFade_2_, nullptr) << "the fade-in";
    EXPECT_EQ(Count(t, "RankCalc_2_"), 1);
    EXPECT_EQ(DrawnFrames(t), 1);
    EXPECT_EQ(GameTimer, 3u);
    EXPECT_EQ(Count(Step(), "RankCalc_2_"), 1);  // 21
    int calcs = 0;
    // After the calls at steps 20 and 21 the next is due 101 steps later, 21 + 101 = 122. The
    // check inside the loop fixes where a call may fall, and the total proves that one came at
    // all.
    for (int step = 22; step <= 122; ++step) {
        const int n = Count(Step(), "RankCalc_2_");
        calcs += n;
        if (n) {
            EXPECT_EQ(step, 122);
        }
    }
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(SystemMode, 1);
}

TEST_F(MachineTest, ModesAreTakenFromTheTableOnlyWhenTheyChange) {
    Boot();
    Step();
    static int calls;
    calls = 0;
    // This state returns the mode that is already current. A table lookup would replace the lambda
    // with the table's own state, so the pointer surviving the step shows that none was made.
    GameFunc_2_ = [] {
        ++calls;
        return kModeSelect;
    };
    const GameStateFn same = GameFunc_2_;
    Step();
    EXPECT_EQ(GameFunc_2_, same) << "the current mode keeps its state";

    // Mode 3 has no state of its own: the number is still stored in NowGameMode_2_, the error is
    // logged and G_Game_2_ is installed.
    GameFunc_2_ = [] { return 3; };
    Step();
    EXPECT_EQ(NowGameMode_2_, 3);
    EXPECT_EQ(GameFunc_2_, &G_Game_2_);
    EXPECT_TRUE(AssertLogHas("Illegual GameMode"));

    GameFunc_2_ = [] { return kModeGameInit; };
    Step();
    EXPECT_EQ(GameFunc_2_, &G_GameInit_2_);

    NowGameMode_2_ = kModeExit;
    GameFuncNew_2_();
    EXPECT_EQ(GameFunc_2_, &G_Exit_2_) << "the second table also takes the exit";
}

TEST_F(MachineTest, TheExitStopsTheEngineAndANewBootStartsAfresh) {
    runTo(kFirstPlayStep + 1);
    // Without a running fade the null checks after the exit would prove nothing.
    ASSERT_NE(NowFade_2_, nullptr);
    GameFunc_2_ = [] { return kModeExit; };
    Step();
    EXPECT_EQ(SystemMode, 0);
    EXPECT_EQ(GameFunc_2_, nullptr);
    EXPECT_EQ(NowFade_2_, nullptr);
    EXPECT_EQ(NowFade, nullptr);
    EXPECT_EQ(NowFade_4_, nullptr);
    Step();
    EXPECT_TRUE(AssertLogHas("Unknown SystemMode"));

    Boot();
    Trace t = Step();
    EXPECT_EQ(Frames(t), 2);
    EXPECT_EQ(NowGameMode_2_, kModeSelect);
    EXPECT_EQ(StateTimer_2_, 1);
}

TEST_F(MachineTest, AnExitDuringAFadeLeavesNoFadeBehind) {
    runTo(kFirstPlayStep);
    ASSERT_NE(NowFade_2_, nullptr);
    // The exit is called between steps instead of being reached through a returned mode, so the
    // test clears GameFunc_2_ itself.
    G_Exit_2_();  // as the host's GameClose does
    GameFunc_2_ = nullptr;
    EXPECT_EQ(NowFade_2_, nullptr);
    for (int s = 0; s < kActvSlots; ++s) EXPECT_EQ(ActvBlank[s].serial, 0);

    // The snapshot is taken after the exit, so a difference could come from Boot alone: these 32
    // bytes must live through it. SystemTimer gets 77 first, so that the 0 found later must come
    // from the boot.
    std::uint8_t registersBefore[32];
    std::memcpy(registersBefore, SysReg_Addr + 224, 32);
    SystemTimer = 77;
    Boot();
    EXPECT_EQ(std::memcmp(registersBefore, SysReg_Addr + 224, 32), 0);
    EXPECT_EQ(SystemTimer, 0u);
    EXPECT_EQ(National, 1);
    Step();
    EXPECT_EQ(NowGameMode_2_, kModeSelect) << "mode 5 and then the start screen, as the first time";
}

TEST_F(MachineTest, BossFastForwardRunsUndrawnFramesUpToTheBoss) {
    SetMap(0, 0, 0, kSkipToBoss);
    // Stops on the last lead-in step, with SystemTimer at 10. From there each step adds 450
    // undrawn: 460 after step 20, 2710 after step 25. Step 26 adds the remaining 28 to reach 2738,
    // and step 27 clears the skip and runs a drawn frame.
    runTo(kFirstPlayStep - 1);
    ASSERT_EQ(SystemTimer, 10u);
    for (int step = kFirstPlayStep; step <= 25; ++step) {
        Step();
        EXPECT_EQ(SystemTimer, 10u + 450u * std::uint32_t(step - 19)) << "step " << step;
        EXPECT_EQ(RealDrawing, 0);
        EXPECT_EQ(enemyBossSkip, 100);
    }
    EXPECT_EQ(GameTimer, 2u) << "no played frame yet";
    Step();  // 26
    EXPECT_EQ(SystemTimer, 2738u);
    Trace t = Step();  // 27
    EXPECT_EQ(StageSkip(0), 0);
    EXPECT_EQ(Count(t, "ClearFire"), 1);
    EXPECT_EQ(Count(t, "DismissEnemy"), 1);
    EXPECT_EQ(Count(t, "SetPlayerInit(0)"), 1);
    EXPECT_EQ(DrawnFrames(t), 1);
    EXPECT_EQ(GameTimer, 3u);
    EXPECT_EQ(enemyBossSkip, 99) << "the played frame counts it down";
}

TEST_F(MachineTest, ABossTimeOutsideTheTableEndsTheSkipOnce) {
    struct Row {
        int mapVer;
        int bank;
    };
    for (const Row row : {Row{2, 16}, Row{5, 0}}) {
        SCOPED_TRACE(row.mapVer * 100 + row.bank);
        MachineReset();
        AssertLogClear();
        SetMap(0, row.bank, 0, kSkipToBoss);
        MapVer = row.mapVer;
        runTo(kFirstPlayStep);
        EXPECT_EQ(StageSkip(0), 0);
        EXPECT_EQ(RealDrawing, 1) << "played, not fast-forwarded";
        // Further steps would repeat the report if StageSkip kept its value; cleared to 0 on the
        // first try, it leaves a single entry in the log.
        for (int i = 0; i < 3; ++i) Step();
        int reports = 0;
        for (int i = 0; AssertLogAt(i); ++i)
            reports += std::strstr(AssertLogAt(i)->message, "no boss time") != nullptr;
        EXPECT_EQ(reports, 1);
        leave();
    }
}

TEST_F(MachineTest, PlayedFramesCountGameTimerUnlessPausedDeep) {
    struct Row {
        std::uint8_t mapFlags;
        unsigned hostBits;
        std::uint16_t pause;
        std::vector<std::string> drawn;  // the frames' RealDrawing entries
        std::uint32_t counted;
    };
    // A double map runs two frames in a step, the first undrawn, and both count. Hiding the frame
    // through kScreenNoDraw does not stop the count. A pause of 34 still counts while 35 does not,
    // though both are drawn, which fixes the limit between them.
    const Row rows[] = {
        {0, 0, 0, {"RealDrawing = 1"}, 1},
        {kMapDouble, 0, 0, {"RealDrawing = 0", "RealDrawing = 1"}, 2},
        {0, kScreenNoDraw, 0, {"RealDrawing = 0"}, 1},
        {0, 0, 34, {"RealDrawing = 1"}, 1},
        {0, 0, 35, {"RealDrawing = 1"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.mapFlags) << " " << row.hostBits << " " << row.pause);
        MachineReset();
        SetMap(0, 0, row.mapFlags);
        runTo(kFirstPlayStep);
        // The host bits and the pause go in after the boot, so they act on the measured step and
        // leave the start screen and lead-in alone.
        screenFrame = std::uint16_t(screenFrame | row.hostBits);
        SetPause_2_(row.pause);
        const std::uint32_t before = GameTimer;
        Trace t = Step();
        std::vector<std::string> drawn;
        for (const std::string& s : t)
            if (s.rfind("RealDrawing", 0) == 0) drawn.push_back(s);
        EXPECT_EQ(drawn, row.drawn);
        EXPECT_EQ(GameTimer - before, row.counted);
        leave();
    }
}

TEST_F(MachineTest, TheTimeLimitEndsTheStageInTheFrameThatPassesIt) {
    multiMode = 1;
    Player[0].Guard = 1;
    Player[0].ChargeActor = &ActvBlank[100];
    Player[1].PlayFlags = kPlayPlaying;
    Player[1].JikiState = kJikiFlying;
    multiAction = multiAlive = 1;
    runTo(kFirstPlayStep);
    // The limit must be passed, not just reached: 14399 becomes 14400 in the first step and play
    // goes on, then 14401 in the second ends the stage.
    GameTimer = 14399;
    Step();
    EXPECT_EQ(GameTimer, 14400u);
    EXPECT_EQ(StageEnd, 0);
    Step();
    EXPECT_EQ(GameTimer, 14401u);
    EXPECT_EQ(StageEnd, 1);
    EXPECT_EQ(multiAction, 0);
    EXPECT_EQ(multiAlive, 0);
    EXPECT_EQ(multiHero[0].doneTimer, 14401);
    // A clear waits for a special action to finish, but the time limit drops Guard and ChargeActor
    // at once, so the fly-out starts in the same step.
    EXPECT_EQ(Player[0].Guard, 0);
    EXPECT_EQ(Player[0].ChargeActor, nullptr);
    EXPECT_EQ(Player[0].JikiState, kJikiFlying);
    EXPECT_EQ(Player[0].PlayFlags, kPlayFlyOut) << "straight on to the fly-out";
    EXPECT_EQ(Player[1].PlayFlags, kPlayPlaying) << "in multiplayer only player 1 flies out";
    EXPECT_EQ(StateTimer_2_, 1);
    EXPECT_EQ(NowStageCrear, 1);
    EXPECT_EQ(GameFunc_2_, &G_Game_3_2_);
}

TEST_F(MachineTest, BattleEndLocksTheShipsInPlayAndEndsCopy3Charges) {
    runTo(kFirstPlayStep);
    // Both ships get the same charge, but player 2 is not in play: its flags stay 0 and the one
    // cancel in the trace is player 1's. Player 1 keeps 0x01 and gains 0x106, giving 0x107.
    Player[0].Copy = 3;
    Player[0].NowStatus = kStatusCharge;
    Player[0].ChargeLeft = 5 << 16;  // still burning after the player step
    Player[0].JikiFlags = 0x01;
    Player[1].PlayFlags = 0;
    Player[1].Copy = 3;
    Player[1].NowStatus = kStatusCharge;
    BattleEnd = 1;
    Trace t = Step();
    EXPECT_EQ(Player[0].JikiFlags, 0x107);
    EXPECT_EQ(Player[1].JikiFlags, 0);
    EXPECT_EQ(Count(t, "JikiChargeCancel"), 1);
}

TEST_F(MachineTest, TalkRequestsAndTargetListsAreHandledAfterEachFrame) {
    runTo(kFirstPlayStep);
    ActvTask* target = &ActvBlank[3];
    // After the frame the current target list becomes the old one and its count returns to 0,
    // ready for new targets. The talk request is used up too, and the pause of 40 ends.
    SrchNowLstBuf[0] = target;
    SrchNowLstCnt = 1;
    GlobalWork_4_[kGlobalWorkTalk_4_] = 1;
    SetPause_4_(40);
    Step();
    EXPECT_EQ(GlobalWork_4_[kGlobalWorkTalk_4_], 0);
    EXPECT_EQ(PrivatePause_4_, 0);
    EXPECT_EQ(SrchOldLstBuf[0], target);
    EXPECT_EQ(SrchOldLstCnt, 1);
    EXPECT_EQ(SrchNowLstCnt, 0);
}

TEST_F(MachineTest, AClearKeepsTheScoreOnceAndWaitsForSpecialActions) {
    runTo(kFirstPlayStep);
    setNMS(scoreSlot, 1234);
    Player[0].Guard = 1;
    Player[0].ChargeActor = &ActvBlank[100];
    // The stop word starts at 0, so the 1 found later must come from the clear, which asks the
    // action to end rather than cutting it off.
    SeqStopWord(SeqActvOf(Player[0].ChargeActor)) = 0;
    StageEnd = 1;
    Step();
    EXPECT_EQ(StageClear, 1);
    EXPECT_EQ(getNMS(stageScoreSlot), 1234);
    EXPECT_EQ(SeqStopWord(SeqActvOf(Player[0].ChargeActor)), 1) << "asked to end";
    EXPECT_EQ(NowStageCrear, 0) << "no fly-out while it runs";
    setNMS(scoreSlot, 999);
    Step();
    EXPECT_EQ(getNMS(stageScoreSlot), 1234) << "taken once";
    // The test ends the action by hand, since these two fields are what hold back the fly-out.
    Player[0].Guard = 0;
    Player[0].ChargeActor = nullptr;
    Step();
    EXPECT_EQ(NowStageCrear, 1);
    EXPECT_EQ(Player[0].PlayFlags, kPlayFlyOut);
}

TEST_F(MachineTest, BothShipsFlyOutBeforeTheClearAndTheStageEnds) {
    Player[1].PlayFlags = kPlayPlaying;
    Player[1].JikiState = kJikiFlying;
    runTo(kFirstPlayStep);
    StageEnd = 1;
    Step();
    // StateTimer_2_ holds the number of ships flying out, here 2, and the exits must match it
    // within one frame. PlayerExit is back at 0 after each step, so one exit now and one in the
    // next frame do not add up.
    EXPECT_EQ(StateTimer_2_, 2);
    EXPECT_EQ(Player[1].PlayFlags, kPlayFlyOut);
    for (int exits : {0, 1}) {
        PlayerExit = std::int16_t(exits);
        Trace t = Step();
        EXPECT_EQ(Frames(t), 1) << exits << " exits counted";
        EXPECT_EQ(PlayerExit, 0);
        EXPECT_EQ(PlayResult_2_, 0);
    }
    PlayerExit = 2;
    Step();
    EXPECT_EQ(PlayResult_2_, kPlayCleared);
    Trace t = stepUntil("GameEnd");
    EXPECT_EQ(Count(t, "DispJikiClean_2_"), 0) << "flying out, the bodies are not shown";
    EXPECT_EQ(Player[0].OverStage, 1);
    EXPECT_EQ(Player[1].OverStage, 1);
    EXPECT_EQ(NowStageCrear, 0);
    t = Step();
    EXPECT_EQ(Frames(t), 0);
    EXPECT_EQ(NowGameMode_2_, kModeGame);
    EXPECT_EQ(SystemMode, 1);
}

TEST_F(MachineTest, AFourMapStageEndsAfterMap3) {
    for (int map = 0; map < 4; ++map) SetMap(map, map);
    runTo(kFirstPlayStep);
    for (int map = 0; map < 4; ++map) {
        SCOPED_TRACE(map);
        EXPECT_EQ(mapCnt, map);
        EXPECT_EQ(StageClear, 0) << "the clear comes with the last map";
        StageEnd = 1;
        Step();
        PlayerExit = 1;
        if (map == 3) {
            stepUntil("GameEnd");
            break;
        }
        stepUntilModeLeaves9();
        {
            ASSERT_EQ(NowGameMode_2_, kModeStageInit);
            Step();
            ASSERT_EQ(NowGameMode_2_, kModeGame);
            // Eleven steps match steps 10..20 of a fresh boot, so the next round starts where
            // runTo left the first one, in play.
            for (int i = 0; i < 11; ++i) Step();  // set-up and lead-in
        }
    }
    EXPECT_EQ(StageClear, 1);
    EXPECT_EQ(mapCnt, 4) << "past the last map: the flags byte after the banks is never taken for one";
    EXPECT_EQ(NowGameMode_2_, kModeGame);
}

TEST_F(MachineTest, ALossFadesOutAndEndsTheGame) {
    runTo(kFirstPlayStep);
    SetPause(40);
    SetPause_4_(40);
    // With no ship in play the game is lost without StageEnd being set. The two pauses of 40 are
    // there to show that the end of the game clears them.
    Player[0].PlayFlags = 0;
    Step();
    EXPECT_EQ(PlayResult_2_, kPlayLost);
    EXPECT_EQ(GameFunc_2_, &G_Game_4_2_);
    Trace t = stepUntil("GameEnd");
    EXPECT_EQ(PrivatePause, 0);
    EXPECT_EQ(PrivatePause_4_, 0);
    EXPECT_EQ(NowFade_2_, nullptr);
    t = Step();
    EXPECT_EQ(Frames(t), 0);
    EXPECT_EQ(NowGameMode_2_, kModeGame);
}

TEST_F(MachineTest, AnEndlessClearGoesOnToTheNextRunStage) {
    endlessMode = 1;
    endlessStage = 3;
    runTo(kFirstPlayStep);
    StageEnd = 1;
    Step();
    EXPECT_EQ(StageClear, 0) << "endless stages are never cleared";
    PlayerExit = 1;
    // A normal stage would go on to GameEnd from here; the endless run returns to the stage
    // set-up, with endlessStage raised from 3 to 4 and mapCnt still 0.
    stepUntilModeLeaves9();
    EXPECT_EQ(NowGameMode_2_, kModeStageInit);
    EXPECT_EQ(endlessStage, 4);
    EXPECT_EQ(mapCnt, 0);
}

// A test play of the service mode: one stage only, or the full play while
// both players hold Start; outside a test play the next map follows.
TEST_F(MachineTest, ATestPlayEndsAfterItsStageUnlessBothHoldStartInFullPlay) {
    struct Case {
        std::int16_t flag;
        std::uint8_t p1, p2;
        bool ends;
    };
    const Case cases[] = {
        {0, 0, 0, false}, {1, 0, 0, true}, {1, 1, 1, true}, {2, 1, 1, false}, {2, 1, 0, true}, {2, 0, 1, true},
    };
    static std::uint8_t held[2];
    // The hook sets the keys only while G_Game_5_2_ is the state, so held Start keys cannot
    // disturb the boot. The lambda has no captures, which is why the keys pass through a static
    // array.
    FrameDriverHook = [] {
        if (GameFunc_2_ != &G_Game_5_2_) return;
        IOKey[0] = held[0];
        IOKey[1] = held[1];
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " keys " << int(c.p1) << "/" << int(c.p2));
        for (int map = 0; map < 2; ++map) SetMap(map, map);
        mapCnt = 0;  // a new boot keeps the last game's map
        runTo(kFirstPlayStep);
        TestPlayFlg = c.flag;
        StageEnd = 1;
        Step();
        PlayerExit = 1;
        // The keys are held in the fade-out's frames, before the decision.
        held[0] = c.p1;
        held[1] = c.p2;
        const int map = mapCnt;
        bool ended = false;
        // Stops at GameEnd or a change of mode, whichever comes first; GameEnd leaves the mode at
        // kModeGame, so the mode alone would not show it. With flag 2, keys 1/0 end the game and
        // leave mapCnt at 0, while 1/1 moves it to 1.
        for (int i = 0; i < 200 && NowGameMode_2_ == kModeGame && !ended; ++i) ended = Count(Step(), "GameEnd") > 0;
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(NowGameMode_2_, c.ends ? kModeGame : kModeStageInit);
        EXPECT_EQ(mapCnt, c.ends ? map : map + 1);
        TestPlayFlg = 0;
        leave();
    }
    FrameDriverHook = nullptr;
}

}  // namespace
