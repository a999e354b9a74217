/*
 * Steps copy 3's game machine through a whole game: set-up, ship selection, stage demo, play,
 * fly-out and endings. A state function in GameFunc runs once per GameLoop call and may link the
 * next state or change NowGameMode, from which GameFuncNew picks a state. Tests place the machine
 * with enter(), set player status words and keys by hand, take steps, and compare globals and the
 * names in the frame trace. A null GameFunc means that no game is running, and the next call sets
 * up a new one. Because everything is global, table tests call fresh() before each case.
 */
#include "arcade/game/machine_3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/color/fade.h"
#include "arcade/directory.h"
#include "arcade/func/func.h"
#include "arcade/game/boot.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "arcade/vram.h"
#include "save/option_info.h"
#include "support/arcade_engine.h"
#include "support/arcade_image.h"

namespace {

using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;
using Trace = std::vector<std::string>;

// The entry of EffectFrameTable that is stamped when a player joins with ship 3.
constexpr int kShipEffect = 212;

// Copy 3's images with its two directories: the system-graphics directory's
// word 71 and the demo directory's words 3 and 5 name idle scripts of their
// own. The players' counters have slots; no ship is built (the player
// manager leaves records of no copy alone), so the tests set the status
// words as the player side would.
class Machine3Test : public testing_support::ArcadeEngineTest {
  protected:
    void SetUp() override {
        ArcadeEngineTest::SetUp();
        // The sound option belongs to the whole program, so its value is kept here and put back in
        // TearDown. It is switched on because some tests look for a sound having been requested.
        soundWas_ = optionInfo.sound;
        optionInfo.sound = 1;
        MapVer = 3;
        IOInit();
        res3.resize(256);
        seq3.resize(64);
        // Word 71 is the highest one used, hence room for 72 words; the demo directory likewise
        // needs 6 words to reach word 5. Both images are registered after the last append so that
        // the sizes include every script.
        sysDir = seq3.append(4 * 72);
        seq3.putAddress(sysDir + 4 * kSysGraphSelect, selectAt = seq3.append(16));
        demoDir = seq3.append(4 * 6);
        seq3.putAddress(demoDir + 4 * kDemoRoundEnd, roundEndAt = seq3.append(16));
        seq3.putAddress(demoDir + 4 * kDemoFinal, finalAt = seq3.append(16));
        SetDataImages_3_(res3.data(), res3.size(), seq3.data(), seq3.size());
        SEQPTR_SYSGRP = seq3.data() + sysDir;
        SEQPTR_SEQDEM = seq3.data() + demoDir;
        for (int n = 0; n < 2; ++n) {
            PlayerRec& p = Player[n];
            // Player 0 shares the engine's score slot, while player 1 needs one of its own.
            p.ScoreSlot = n == 0 ? scoreSlot : newNMS();
            p.LivesSlot = newNMS();
            p.BombsSlot = newNMS();
            p.PowerSlot = newNMS();
            p.SubPowerSlot = newNMS();
            // -1 means that no ship has been chosen, and -1 in RetryTimer that no countdown runs.
            // Zero would not say the same, as the join and continue tests depend on the
            // difference.
            p.Ship = -1;
            RetryTimer[n] = -1;
        }
        SystemMode = 1;
    }
    void TearDown() override {
        optionInfo.sound = soundWas_;
        ArcadeEngineTest::TearDown();
    }

    // A new machine, new key memory and no task or fade left, for each case
    // of a table.
    static void fresh() {
        Machine3Reset();
        KeyReset();
        IOInit();
        ActvInit();
        NowFade = nullptr;
    }
    // One call of the machine; its trace.
    static Trace step() {
        // Cleared before the call, so the returned trace covers this one step. MainLoop is
        // bypassed, so SystemMode plays no part here.
        FrameTraceClear();
        GameLoop();
        return trace();
    }
    static Trace trace() {
        Trace t;
        for (int i = 0; i < FrameTraceCnt; ++i) t.emplace_back(FrameTraceBuf[i].name);
        // The marker shows that names were dropped, in which case a count of 0 proves nothing.
        if (FrameTraceDropped) t.emplace_back(kTraceCut);
        return t;
    }
    // Frames of the plain driver and of the in-game one in a trace.
    static int plainFrames(const Trace& t) { return Frames(t) - inGameFrames(t); }
    // ItemManager runs once in an in-game frame and not in a plain one, so its count is the number
    // of in-game frames, and the remaining frames of a trace are plain.
    static int inGameFrames(const Trace& t) { return Count(t, "ItemManager"); }

    // The machine in a state, as its own loop would have left it.
    static void enter(std::int32_t mode, GameStateFn state) {
        // Sets both values, because a state judges the mode as well. The transition code is not
        // run, so any state can be entered without its predecessors.
        NowGameMode = mode;
        GameFunc = state;
    }
    static void play(int n, std::uint16_t status = kPlayPlaying) {
        Player[n].PlayFlags = status;
        Player[n].JikiState = kJikiFlying;
    }
    // Steps while the machine stays in `state`; how many.
    static int stepWhile(GameStateFn state, int limit) {
        // The step that leaves the state is counted too, so a result of 5 means that the fifth
        // call moved on. A result equal to the limit usually means that the state never left.
        int n = 0;
        while (GameFunc == state && n < limit) {
            step();
            ++n;
        }
        return n;
    }
    // A sound is recognised by the frame number stamped into its entry, so this has to be asked
    // before the next step moves EffectFrame on.
    static bool sounded(int n) { return EffectFrameTable[n] == EffectFrame; }

    ArcadeImage res3{ArcadeWindow::Resource3};
    ArcadeImage seq3{ArcadeWindow::Sequence3};
    std::size_t sysDir = 0, demoDir = 0, selectAt = 0, roundEndAt = 0, finalAt = 0;

  private:
    std::uint8_t soundWas_ = 0;
};

TEST_F(Machine3Test, AGameIsSetUpThenTheSelectScreenShowsFivePlainFrames) {
    for (std::int32_t multi : {0, 1}) {
        SCOPED_TRACE(multi);
        fresh();
        multiMode = multi;
        // Leftovers from an earlier game are planted: the set-up must clear the player count, and
        // the start of the game the five debug switches.
        Players = 3;
        HitRegionDisp = SokuTame = BombMany = DebugWrite = DisposalBar = 1;
        Trace t = step();
        EXPECT_EQ(NowGameMode, kMode3Select);
        EXPECT_EQ(GameFunc, G_Select_1);
        EXPECT_EQ(Players, 0);  // GameInit ran
        EXPECT_EQ(Count(t, "SequenceAwake"), 1);
        EXPECT_EQ(SysGraphDir, SEQPTR_SYSGRP);
        EXPECT_EQ(DemoDir, SEQPTR_SEQDEM);
        // The set-up step already shows the first select frame. Four more in the loop make five,
        // and the sixth call draws nothing and starts the game, through GameStart or MultiStart
        // depending on multiMode.
        int plain = plainFrames(t), inGame = inGameFrames(t);
        for (int i = 0; i < 4; ++i) {
            t = step();
            plain += plainFrames(t);
            inGame += inGameFrames(t);
            EXPECT_EQ(Count(t, "GameStart") + Count(t, "MultiStart"), 0);
        }
        EXPECT_EQ(plain, 5);
        EXPECT_EQ(inGame, 0);
        t = step();
        EXPECT_EQ(Frames(t), 0);
        EXPECT_EQ(Count(t, "GameStart"), multi ? 0 : 1);
        EXPECT_EQ(Count(t, "MultiStart"), multi ? 1 : 0);
        EXPECT_EQ(NowGameMode, kModeStageInit);
        EXPECT_EQ(GameFunc, G_StageInit);
        EXPECT_EQ(HitRegionDisp + SokuTame + BombMany + DebugWrite + DisposalBar, 0);
    }
}

TEST_F(Machine3Test, StageZeroSkipsTheStageDemoAndLaterStagesWaitForTheFade) {
    enter(kModeStageInit, G_StageInit);
    // Stage 0 goes from the set-up to play within one call and without a frame.
    NowStage = 0;
    EXPECT_EQ(Frames(step()), 0);
    EXPECT_EQ(NowGameMode, kMode3Play);
    EXPECT_EQ(GameFunc, G_GameEntry);

    enter(kModeStageInit, G_StageInit);
    NowStage = 2;
    step();
    EXPECT_EQ(NowGameMode, kMode3Demo);
    EXPECT_EQ(GameFunc, G_StageDemo);
    // The fade is set after the demo state has been entered, so the demo finds it running and has
    // to wait. One more plain frame follows its end before play is chosen.
    ScreenFadeSet(0, 20, 0, 6);
    ASSERT_NE(NowFade, nullptr);
    int waited = 0;
    while (NowFade && waited < 100) {
        const Trace t = step();
        EXPECT_EQ(plainFrames(t), 1);
        EXPECT_EQ(NowGameMode, kMode3Demo);
        ++waited;
    }
    EXPECT_GT(waited, 0);
    EXPECT_LT(waited, 100);
    const Trace t = step();
    EXPECT_EQ(plainFrames(t), 1);
    EXPECT_EQ(NowGameMode, kMode3Play);
    EXPECT_EQ(GameFunc, G_GameEntry);
}

TEST_F(Machine3Test, TheModeTablePicksEachState) {
    struct Case {
        std::int32_t mode;
        GameStateFn state;  // null: the state before is kept
        bool kept;
    };
    // Modes 4 and 6 leave GameFunc untouched, 11 clears it, and 0, 7, 12 and -3 fall back to the
    // play entry.
    const Case cases[] = {
        {1, G_StageInit, false}, {2, G_Leave, false},      {3, G_Ending, false},     {4, nullptr, true},
        {5, G_GameInit, false},  {6, nullptr, true},       {8, G_StageDemo, false},  {9, G_Select, false},
        {10, G_GameEntry, false}, {0, G_GameEntry, false}, {7, G_GameEntry, false},  {12, G_GameEntry, false},
        {-3, G_GameEntry, false}, {11, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // G_Game_3 is a state that no mode in the table selects, so finding it afterwards proves
        // that the pointer was kept and not chosen again.
        enter(c.mode, G_Game_3);
        GameFuncNew();
        EXPECT_EQ(GameFunc, c.kept ? G_Game_3 : c.state);
    }
    GameLoopInit();
    EXPECT_EQ(NowGameMode, kModeGameInit);
    EXPECT_EQ(GameFunc, G_GameInit);
}

TEST_F(Machine3Test, ModeTwoFromOutsideLeavesTheGameAndStopsTheMasterLoop) {
    enter(kModeExit, G_Game_3);
    GameFuncNew();
    // A running timer and a fade are set up so that the clean-up on leaving can be seen: the timer
    // must return to 0 and the fade must be gone.
    SystemTimer = 55;
    ScreenFadeSet(0, 20, 0, 6);
    ASSERT_NE(NowFade, nullptr);
    FrameTraceClear();
    EXPECT_EQ(MainLoop(), 0);
    EXPECT_EQ(SystemMode, 0);
    EXPECT_EQ(GameFunc, nullptr);
    EXPECT_EQ(SystemTimer, 0u);  // G_Exit ran
    EXPECT_EQ(NowFade, nullptr);
    EXPECT_EQ(Frames(trace()), 0);
    // Stopped, the master loop calls nothing.
    const std::int16_t effectFrame = EffectFrame;
    EXPECT_EQ(MainLoop(), 0);
    EXPECT_EQ(EffectFrame, effectFrame);
    // Running, it hands the machine's 1 on.
    SystemMode = 1;
    // GameFunc is still null from the exit. Setting SystemMode back to 1 is enough for the next
    // call to set up a new game and arrive at the select screen.
    EXPECT_EQ(MainLoop(), 1);
    EXPECT_EQ(SystemMode, 1);
    EXPECT_EQ(NowGameMode, kMode3Select);
}

TEST_F(Machine3Test, PlayStartsWithTheStageStartAndTenLeadInFrames) {
    enter(kMode3Play, G_GameEntry);
    // Values left over from a previous stage are planted, and the first step must clear all three
    // before play begins.
    ExitWait = 2;
    RoundOutcome = 4;
    GlobalWork[19] = 5;
    Trace t = step();
    EXPECT_EQ(ExitWait, 0);
    EXPECT_EQ(RoundOutcome, 0);
    EXPECT_EQ(GlobalWork[19], 0);
    EXPECT_EQ(SysReg_Addr[kVideoRegSpritePri], 0x13);
    EXPECT_EQ(SysReg_Addr[kVideoRegSpritePri + 1], 0x67);
    EXPECT_EQ(GameFunc, G_Game_2);
    EXPECT_EQ(plainFrames(t), 1);
    // The entry step ran the first lead-in frame and this loop runs nine more. The eleventh call
    // is the first in-game frame.
    for (int i = 1; i < 10; ++i) {
        t = step();
        EXPECT_EQ(plainFrames(t), 1);
        EXPECT_EQ(GameFunc, G_Game_2);
    }
    // The flags are raised just before the last lead-in call, which must clear them. If StageEnd
    // survived, the flying ship would be sent out on the first frame of play.
    StageEnd = BattleEnd = 1;
    play(0);
    t = step();
    EXPECT_EQ(inGameFrames(t), 1);
    EXPECT_EQ(plainFrames(t), 0);
    EXPECT_EQ(GameFunc, G_Game_3);
    EXPECT_EQ(StageEnd, 0);
    EXPECT_EQ(BattleEnd, 0);
    EXPECT_EQ(GamePlayer1, &Player[0]);
    EXPECT_EQ(GamePlayer2, &Player[1]);
    EXPECT_EQ(NowGameMode, kMode3Play);
}

TEST_F(Machine3Test, TheHourEndsTheStageAndPutsTheShipsInPlayBackInFlight) {
    struct Case {
        std::int32_t multi;
        std::uint32_t timer;
        std::int32_t doneBefore;
        bool ends;
        std::int32_t doneAfter;
    };
    // At 60 frames a second an hour is 60 * 60 * 60 = 216000, and the limit is strict, so 216000
    // plays on and 216001 ends the stage. In multiplayer the time goes into doneTimer if that is
    // still 0; a 7 already there is kept.
    const Case cases[] = {
        {0, 216000, 0, false, 0},
        {0, 216001, 0, true, 0},
        {1, 216001, 0, true, 216001},
        {1, 300000, 7, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "multi " << c.multi << " timer " << c.timer);
        fresh();
        enter(kMode3Play, G_Game_3);
        multiMode = c.multi;
        multiAction = multiAlive = 1;
        multiHero[0].doneTimer = c.doneBefore;
        GameTimer = c.timer;
        StageEnd = 0;
        play(0, 0x21);  // entering, and shot down
        Player[0].JikiState = kJikiDown;
        Player[0].Guard = 1;
        // A player out of play keeps status and flight state even when the time is up.
        Player[1].PlayFlags = 0;
        Player[1].JikiState = 3;
        Player[1].Guard = 1;
        step();
        EXPECT_EQ(StageEnd, c.ends ? 1 : 0);
        EXPECT_EQ(Player[1].PlayFlags, 0);
        EXPECT_EQ(Player[1].JikiState, 3);
        if (c.ends) {
            // Guard is cleared for both players because a non-zero one holds back the fly-out, and
            // the stage could then not end in this same step.
            EXPECT_EQ(Player[0].Guard + Player[1].Guard, 0);
            EXPECT_EQ(Player[0].JikiState, kJikiFlying);
            // Back in flight, player 0 is flown out at once.
            EXPECT_EQ(Player[0].PlayFlags, kPlayFlyOut);
            EXPECT_EQ(GameFunc, G_Game_4);
        } else {
            EXPECT_EQ(Player[0].PlayFlags, 0x21);
            EXPECT_EQ(Player[0].JikiState, kJikiDown);
            EXPECT_EQ(GameFunc, G_Game_3);
        }
        EXPECT_EQ(multiAction, c.multi && c.ends ? 0 : 1);
        EXPECT_EQ(multiAlive, c.multi && c.ends ? 0 : 1);
        EXPECT_EQ(multiHero[0].doneTimer, c.doneAfter);
    }
    // The time limit alone.
    fresh();
    // Calling the limit by itself shows the intermediate result, which a full step hides by going
    // straight on to the fly-out: a player waiting to continue, 0x05, is put back to plain
    // playing.
    play(1, 0x05);
    GameTimer = 216001;
    StageEnd = 0;
    pl_timelimit();
    EXPECT_EQ(StageEnd, 1);
    EXPECT_EQ(Player[1].PlayFlags, kPlayPlaying);
}

TEST_F(Machine3Test, AStageEndsInAFlyOutOnceAShipFliesAndNoBombRuns) {
    struct Case {
        const char* what;
        std::uint16_t status0, status1;
        std::int16_t guard0, guard1;
        std::int32_t multi;
        bool clears;
        std::int16_t exitWait;
        std::uint16_t after0, after1;
    };
    // ExitWait must equal the number of ships actually sent out, since the next state waits for
    // that many. A player waiting at 0x05 is neither changed nor counted. Guard blocks whoever
    // owns it: in the sixth row player 1 is out of play, and the stage still has to wait.
    const Case cases[] = {
        {"both fly", 0x09, 0x09, 0, 0, 0, true, 2, 0x21, 0x21},
        {"player 1 alone", 0x05, 0x29, 0, 0, 0, true, 1, 0x05, 0x21},
        {"player 0 alone", 0x09, 0x00, 0, 0, 0, true, 1, 0x21, 0x00},
        {"multiplayer: only player 0 leaves", 0x09, 0x09, 0, 0, 1, true, 1, 0x21, 0x09},
        {"a bomb of player 0 runs", 0x09, 0x09, 1, 0, 0, false, 0, 0x09, 0x09},
        {"a bomb of player 1 runs", 0x09, 0x00, 0, 1, 0, false, 0, 0x09, 0x00},
        {"no ship flies", 0x05, 0x05, 0, 0, 0, false, 0, 0x05, 0x05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        enter(kMode3Play, G_Game_3);
        multiMode = c.multi;
        play(0, c.status0);
        play(1, c.status1);
        Player[0].Guard = c.guard0;
        Player[1].Guard = c.guard1;
        StageEnd = 1;
        GameTimer = 1234;
        NowStageCrear = 0;
        const Trace t = step();
        EXPECT_EQ(Player[0].PlayFlags, c.after0);
        EXPECT_EQ(Player[1].PlayFlags, c.after1);
        EXPECT_EQ(GameFunc, c.clears ? G_Game_4 : G_Game_3);
        EXPECT_EQ(Count(t, "GameResult"), c.clears ? 1 : 0);
        if (c.clears) {
            EXPECT_EQ(ExitWait, c.exitWait);
            EXPECT_EQ(NowStageCrear, 1);
            // The clear time is a copy of GameTimer taken when the fly-out begins, not when the
            // ships have left.
            EXPECT_EQ(StageClearTime, 1234);
            EXPECT_EQ(NowPlayMusic, 27);
        }
    }
}

TEST_F(Machine3Test, TheFlyOutWaitsForEveryShipThenTheNextStageIsSetUp) {
    enter(kMode3Play, G_Game_3);
    play(0);
    play(1);
    StageEnd = 1;
    NowStage = 3;
    difficultyStage = 3;
    step();
    ASSERT_EQ(GameFunc, G_Game_4);
    ASSERT_EQ(ExitWait, 2);
    // PlayerExit counts the ships that left during a frame and is cleared by the step, so the test
    // sets it again each time. One exit per frame, three times over, does not add up to the two
    // required.
    for (int i = 0; i < 3; ++i) {
        PlayerExit = 1;  // one ship has left: not enough
        const Trace t = step();
        EXPECT_EQ(inGameFrames(t), 1);
        EXPECT_EQ(PlayerExit, 0);
        EXPECT_EQ(GameFunc, G_Game_4);
    }
    // With both ships gone the state draws no frame. It raises the stage from 3 to 4, notes the
    // same number in both OverStage fields and chooses the stage set-up in one call.
    PlayerExit = 2;
    const Trace t = step();
    EXPECT_EQ(Frames(t), 0);
    EXPECT_EQ(RoundOutcome, kRoundCleared);
    EXPECT_EQ(Player[0].OverStage, 4);
    EXPECT_EQ(Player[1].OverStage, 4);
    EXPECT_EQ(NowStage, 4);
    EXPECT_EQ(NowStageCrear, 0);
    EXPECT_EQ(NowGameMode, kModeStageInit);
    EXPECT_EQ(GameFunc, G_StageInit);
}

TEST_F(Machine3Test, PlayerZeroOutOfPlayEndsTheGameAndTheNextCallSetsANewOneUp) {
    enter(kMode3Play, G_Game_3);
    Player[0].PlayFlags = 0;
    // Player 1 is still playing, which shows that the game depends on player 0 alone.
    play(1);
    step();
    EXPECT_EQ(RoundOutcome, kRoundOver);
    EXPECT_EQ(GameFunc, G_Game_5);
    // GameLoop is called directly to see its result: it stays 1 although the game is over, so the
    // master loop keeps running. The null GameFunc then makes the next step begin a new game.
    EXPECT_EQ(GameLoop(), 1);
    EXPECT_EQ(GameFunc, nullptr);
    EXPECT_EQ(NowGameMode, kMode3Over);
    step();
    EXPECT_EQ(NowGameMode, kMode3Select);
    EXPECT_EQ(GameFunc, G_Select_1);
}

TEST_F(Machine3Test, InDebugPlayStartEndsTheStageUnlessThePlayerChoosesAShip) {
    struct Case {
        std::int16_t debugOk;
        std::int32_t regionDisp;
        std::uint16_t status;
        std::int16_t stageEnd;
        std::int16_t outcome;
    };
    // Both switches are needed, as the last two rows show with one of them off. A player who is
    // choosing a ship, 0x03, gets outcome 4 instead of the end of the stage.
    const Case cases[] = {
        {1, 1, 0x09, 1, 0},
        {1, 1, 0x03, 0, 4},
        {0, 1, 0x09, 0, 0},
        {1, 0, 0x09, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debugOk << c.regionDisp << " status " << c.status);
        fresh();
        enter(kMode3Play, G_Game_3);
        DebugOk = c.debugOk;
        HitRegionDisp = c.regionDisp;
        StageEnd = 0;
        play(0, c.status);
        IOKey[0] = kIOKeyStart;
        step();
        EXPECT_EQ(StageEnd, c.stageEnd);
        EXPECT_EQ(RoundOutcome, c.outcome);
        // Outcome 4 keeps play going.
        if (c.outcome == 4) { EXPECT_EQ(GameFunc, G_Game_3); }
    }
}

TEST_F(Machine3Test, StartInPlayJoinsWithACreditAndSoundsTheKeptShip) {
    struct Case {
        std::int8_t ship;
        bool sounds;
        std::uint16_t status;
    };
    // Joining costs the credit in each case. A kept ship lets the player enter at once with 0x41,
    // while -1 leads to ship selection with 0x03. Numbers 0, 7 and 100 also enter, but must not be
    // used to look up a sound.
    for (const Case& c : {Case{3, true, 0x41}, Case{-1, false, 0x03}, Case{0, false, 0x41}, Case{7, false, 0x41},
                          Case{100, false, 0x41}}) {
        SCOPED_TRACE(int(c.ship));
        fresh();
        enter(kMode3Play, G_Game_3);
        play(0);
        Player[1].PlayFlags = 0;
        Player[1].Ship = c.ship;
        NowCredit1 = 1;
        IOKey[1] = kIOKeyStart;
        // The stamp is set to -1 so that a sound from an earlier case cannot be mistaken for one
        // made in this step.
        EffectFrameTable[kShipEffect] = -1;
        step();
        EXPECT_EQ(Player[1].PlayFlags, c.status);
        EXPECT_EQ(NowCredit1, 0);
        EXPECT_EQ(sounded(kShipEffect), c.sounds);
    }
    // Without Start, nothing.
    fresh();
    enter(kMode3Play, G_Game_3);
    play(0);
    Player[1].PlayFlags = 0;
    NowCredit1 = 1;
    step();
    EXPECT_EQ(Player[1].PlayFlags, 0);
    EXPECT_EQ(NowCredit1, 1);
}

TEST_F(Machine3Test, AContinueWaitsForBothRetryCountdowns) {
    struct Case {
        std::int16_t retry, otherRetry;
        std::uint16_t other;
        bool continues;
    };
    // The other player's countdown blocks a continue only while that player is waiting as well,
    // status 0x05. With 0x09 its value of 30 is ignored, and -1 counts as not running. A refused
    // continue must leave the credit unspent.
    const Case cases[] = {
        {-1, 30, 0x09, true},   // the other is not waiting
        {-1, -1, 0x05, true},   // the other waits too, its countdown idle
        {-1, 30, 0x05, false},  // the other's countdown runs
        {30, -1, 0x09, false},  // its own countdown runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.retry << " " << c.otherRetry << " " << c.other);
        fresh();
        enter(kMode3Play, G_Game_3);
        play(0, 0x05);
        play(1, c.other);
        RetryTimer[0] = c.retry;
        RetryTimer[1] = c.otherRetry;
        NowCredit1 = 1;
        IOKey[0] = kIOKeyStart;
        EXPECT_EQ(pl_start_check(0, 0), 0);  // without the key latched: nothing
        step();
        EXPECT_EQ(Player[0].PlayFlags, c.continues ? 0x41 : 0x05);
        EXPECT_EQ(NowCredit1, c.continues ? 0 : 1);
    }
}

TEST_F(Machine3Test, TheRoundEndEndingPlaysItsScriptUntilTheScriptEndsTheStage) {
    enter(kMode3Ending, G_Ending);
    NowStage = 7;
    // The value is arbitrary and is expected again as the parameter word of the started script,
    // which proves that it is handed over.
    EndDemoStg5Bos = 0x1234;
    Trace t = step();
    EXPECT_EQ(Count(t, "SequenceAwake"), 1);
    ASSERT_NE(EndingActor, nullptr);
    EXPECT_EQ(SeqParamWord(SeqActvOf(EndingActor)), 0x1234);
    EXPECT_EQ(DemoDir, SEQPTR_SEQDEM);
    EXPECT_EQ(plainFrames(t), 1);
    EXPECT_EQ(GameFunc, G_Ending_2);
    // Five steps pass before the fade is set and the main part of the ending begins.
    EXPECT_EQ(stepWhile(G_Ending_2, 10), 5);
    EXPECT_EQ(GameFunc, G_Ending_3);
    EXPECT_NE(NowFade, nullptr);
    // Below stage 16 the ending waits for its script.
    EXPECT_EQ(stepWhile(G_Ending_3, 600), 600);
    // StageEnd is normally raised by the script; here the test does it, because the planted script
    // is idle.
    StageEnd = 1;
    step();
    EXPECT_EQ(GameFunc, G_Ending_4);
    // The two fade-out states are bounded separately. A sum below 200 proves that neither of them
    // ran into its limit.
    const int fadeOut = stepWhile(G_Ending_4, 200) + stepWhile(G_Ending_5, 200);
    EXPECT_LT(fadeOut, 200);
    EXPECT_EQ(GameFunc, nullptr);
    EXPECT_EQ(NowGameMode, kMode3Over);
}

TEST_F(Machine3Test, TheFinalEndingAddsTheBonusesAndEndsItself) {
    struct Case {
        std::uint16_t status;
        std::int32_t score, lives, bombs, power;
        std::int32_t after;
        std::int16_t counted;
    };
    // The first row adds 310000 to 12. At the top the score settles at 99999900 plus its own last
    // two digits: 100000012 becomes 99999912, and 99999850 with its bonuses becomes 99999950
    // instead of passing 100000000. Players who are not actively playing get nothing.
    const Case cases[] = {
        {0x09, 12, 3, 2, 1, 12 + 200000 + 100000 + 10000, 1},
        {0x09, 100000012, 1, 0, 0, 99999912, 0},
        {0x09, 99999850, 1, 1, 0, 99999950, 0},  // the count of the last kind, power
        {0x03, 12, 3, 2, 1, 12, 0},  // choosing: no bonus
        {0x05, 12, 3, 2, 1, 12, 0},  // waiting for a continue: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        fresh();
        enter(kMode3Ending, G_Ending);
        NowStage = 16;
        // Starts at -1, which no count can be, so that a count of 0 is told apart from a value
        // never written.
        game_Tmp = -1;
        play(1, c.status);
        setNMS(Player[1].ScoreSlot, c.score);
        setNMS(Player[1].LivesSlot, c.lives);
        setNMS(Player[1].BombsSlot, c.bombs);
        setNMS(Player[1].PowerSlot, c.power);
        const Trace t = step();
        EXPECT_EQ(getNMS(Player[1].ScoreSlot), c.after);
        if (c.status == 0x09) { EXPECT_EQ(game_Tmp, c.counted); }
        EXPECT_EQ(Count(t, "SequenceAwake"), 1);
        EXPECT_NE(EndingActor, nullptr);
    }
    // Five frames before the fade (the first in the call above), then the
    // ending's frames go on counting from there.
    EXPECT_EQ(stepWhile(G_Ending_2, 10), 5);
    ASSERT_EQ(GameFunc, G_Ending_3);
    // The machine still stands where the last row left it. One call there and five here make 6,
    // and 416 more bring GameStep to 422, where the ending closes by itself. In the round-end
    // ending, 600 calls were not enough without StageEnd.
    EXPECT_EQ(GameStep, 6);
    const int frames = stepWhile(G_Ending_3, 1000);
    EXPECT_EQ(frames, 416);
    EXPECT_EQ(GameStep, 422);
    EXPECT_EQ(GameFunc, G_Ending_4);
}

TEST_F(Machine3Test, APlayingPlayersStartSkipsTheEnding) {
    for (std::uint16_t status : {std::uint16_t(0x09), std::uint16_t(0x05)}) {
        SCOPED_TRACE(status);
        fresh();
        enter(kMode3Ending, G_Ending);
        NowStage = 16;
        play(0, status);
        step();
        stepWhile(G_Ending_2, 10);
        ASSERT_EQ(GameFunc, G_Ending_3);
        // Start is given only once the main part of the ending is reached. A player at 0x05,
        // waiting to continue, cannot skip it.
        IOKey[0] = kIOKeyStart;
        step();
        EXPECT_EQ(EndingSkip, status == 0x09 ? 1 : 0);
        EXPECT_EQ(GameFunc, status == 0x09 ? G_Ending_4 : G_Ending_3);
    }
}

TEST_F(Machine3Test, AnEndingWhoseScriptCannotStartRunsToItsEndWithoutAWrite) {
    struct Case {
        const char* what;
        int pointTo;  // 0: outside the image, 1: past the directory's room, 2: no directory
        const char* report;
    };
    const Case cases[] = {
        {"a script address outside the image", 0, nullptr},
        {"a directory word past the image", 1, "table entry outside the data image"},
        {"no demo directory", 2, "no script directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        AssertLogClear();
        enter(kMode3Ending, G_Ending);
        NowStage = 3;
        // Each case breaks the lookup at another point. In the second, 8 bytes from the image's
        // end leave room for words 0 and 1, so the words that name the endings lie past it.
        switch (c.pointTo) {
            case 0: seq3.put32(demoDir + 4 * kDemoRoundEnd, 0x7F000000); break;
            case 1: SEQPTR_SEQDEM = seq3.data() + seq3.size() - 8; break;
            case 2: SEQPTR_SEQDEM = nullptr; break;
        }
        const Trace t = step();
        EXPECT_EQ(EndingActor, nullptr);
        EXPECT_GT(AssertLogCount(), 0);
        if (c.report) { EXPECT_TRUE(AssertLogHas(c.report)); }
        // In the first case the directory entry itself can be read and only the address in it is
        // bad, so the trace is checked just for the other two.
        if (c.pointTo != 0) { EXPECT_EQ(Count(t, "SequenceAwake"), 0); }
        stepWhile(G_Ending_2, 10);
        // With no script running nothing would raise StageEnd, so the test does, and the ending
        // must then finish with a null EndingActor.
        StageEnd = 1;
        for (int i = 0; i < 300 && GameFunc; ++i) step();
        EXPECT_EQ(GameFunc, nullptr);
        EXPECT_EQ(NowGameMode, kMode3Over);
        // The directory pointer and its entry are repaired for the next row, since fresh() does
        // not touch the test's own image.
        SEQPTR_SEQDEM = seq3.data() + demoDir;
        seq3.putAddress(demoDir + 4 * kDemoRoundEnd, roundEndAt);
    }
    // The select screen's script likewise.
    fresh();
    AssertLogClear();
    // Word 71 lies far past the two words left here. The select screen must still come up, just
    // without its script.
    SEQPTR_SYSGRP = seq3.data() + seq3.size() - 8;
    const Trace t = step();
    EXPECT_TRUE(AssertLogHas("table entry outside the data image"));
    EXPECT_EQ(Count(t, "SequenceAwake"), 0);
    EXPECT_EQ(GameFunc, G_Select_1);
}

}  // namespace
