/*
 * Drives copy 4's game machine and checks which state, mode and script come out of it. The fixture
 * builds a demo table in an in-memory image, so a script pointer the code returns can be compared
 * with the offset it was stored at. Tests then either run whole steps through MainLoop_4_, or put
 * a state function in GameFunc_4_ and call the play states directly. Results are read from shared
 * globals such as NowGameMode_4_, GameFunc_4_, SystemMode and the frame trace. The trace
 * accumulates until it is cleared, so a test must clear it before the call it wants to count.
 */
#include "arcade/game/flow_4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>
#include <vector>

#include "app/core/random.h"
#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/boot_state.h"
#include "arcade/color/fade.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/game/boot.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/item/new_item_4.h"
#include "arcade/key.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_work.h"
#include "arcade/vram.h"
#include "support/arcade_engine.h"
#include "support/arcade_image.h"

namespace {

using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;
using Trace = std::vector<std::string>;

// Six ships taken as unordered pairs, a ship with itself included, give 6 + 5 + 4 + 3 + 2 + 1 = 21
// entries.
constexpr int kPairs = 21;
constexpr int kStages = 7;
constexpr int kTalks = 3;

// Copy 4's images with a demo table: stage s's list holds the scripts of the
// 21 pairs, then the endings by pair, the final script and three talks. Every
// script is four bytes of its own, so a script is known by where it lies.
class Flow4Test : public testing_support::ArcadeEngineTest {
  protected:
    // Offsets are collected while the image grows, and the image is registered after the last
    // append so that the registered size covers every script. Table word 0 leads to the stage
    // lists, word 4 to the endings, word 5 to the final script, and words 8 to 10 are the talks.
    // The closing assertion proves that the code's own lookup through the header reaches this
    // table; without it, later pointer comparisons would fail for an unrelated reason.
    void SetUp() override {
        ArcadeEngineTest::SetUp();
        MapVer = 4;
        res4.resize(68);
        seq4.resize(testing_support::kArcadeSeqHeader4 + 52);
        const std::size_t sys = seq4.append(4 * 22);
        seq4.putAddress(sys + 4 * 21, seq4.append(4 * 16));
        seq4.putAddress(testing_support::kArcadeSeqHeader4 + 28, sys);

        const std::size_t table = seq4.append(4 * (8 + kTalks));
        seq4.putAddress(testing_support::kArcadeSeqHeader4 + 8, table);
        const std::size_t stageLists = seq4.append(4 * kStages);
        seq4.putAddress(table, stageLists);
        for (int s = 0; s < kStages; ++s) {
            const std::size_t list = seq4.append(4 * kPairs);
            seq4.putAddress(stageLists + 4 * s, list);
            for (int k = 0; k < kPairs; ++k) seq4.putAddress(list + 4 * k, demoAt[s][k] = seq4.append(4));
        }
        const std::size_t endings = seq4.append(4 * kPairs);
        seq4.putAddress(table + 4 * 4, endings);
        for (int k = 0; k < kPairs; ++k) seq4.putAddress(endings + 4 * k, endingAt[k] = seq4.append(4));
        seq4.putAddress(table + 4 * 5, finalAt = seq4.append(4));
        for (int t = 0; t < kTalks; ++t) seq4.putAddress(table + 4 * (8 + t), talkAt[t] = seq4.append(4));
        SetDataImages_4_(res4.data(), res4.size(), seq4.data(), seq4.size());
        DemoTable_4_ = DataImageAddressAt(4, Sequence_Ptr_4_ + 8);
        ASSERT_EQ(DemoTable_4_, seq4.data() + table);
    }

    const std::uint8_t* at(std::size_t offset) { return seq4.data() + offset; }

    // Counts entries in the live trace buffer, for tests that call state functions without
    // step4(). The comparison is by text, because one side is a std::string.
    static int traced(const std::string& name) {
        int n = 0;
        for (int i = 0; i < FrameTraceCnt; ++i) n += name == FrameTraceBuf[i].name;
        return n;
    }

    // Assigns the flags rather than adding to them, so it also wipes whatever an earlier row of a
    // table test left in PlayFlags.
    static void play(int i, int ship) {
        Player[i].PlayFlags = kPlayPlaying;
        Player[i].JikiState = kJikiFlying;
        Player[i].Ship = std::int8_t(ship);
    }

    // One step of copy 4's master loop; its trace.
    static Trace step4() {
        // Clearing first makes the returned trace cover exactly one step. If the buffer
        // overflowed, kTraceCut is appended so that a shortened trace cannot pass for an empty or
        // complete one.
        FrameTraceClear();
        MainLoop_4_();
        Trace trace;
        for (int i = 0; i < FrameTraceCnt; ++i) trace.emplace_back(FrameTraceBuf[i].name);
        if (FrameTraceDropped) trace.emplace_back(kTraceCut);
        return trace;
    }

    // Copy 4's machine started in a state, as its own loop would run it.
    static void enter(std::int32_t mode, GameStateFn state) {
        // SystemMode must be 1 for the master loop to run the machine. The state is stored
        // directly instead of being looked up from the mode, so a test may start from any state
        // function.
        SystemMode = 1;
        NowGameMode_4_ = mode;
        GameFunc_4_ = state;
    }

    // Steps while the machine stays in `mode` (at most `limit`).
    static void stepWhileIn(std::int32_t mode, int limit = 400) {
        // Reaching the limit is not reported here, so callers have to check the resulting mode or
        // SystemMode themselves.
        for (int i = 0; i < limit && SystemMode == 1 && NowGameMode_4_ == mode; ++i) step4();
    }

    // Calls the play-loop state in GameFunc_4_ until one returns another mode
    // than the current one; that mode.
    static int runPlay(int limit = 400) {
        // Each pass clears the trace, so after the return traced() describes the last call alone.
        // The loop returns as soon as a different mode comes back, which matters because a state
        // that leaves the machine sets GameFunc_4_ to null and a further pass would call through
        // it.
        for (int i = 0; i < limit; ++i) {
            FrameTraceClear();
            const int m = GameFunc_4_();
            if (m != NowGameMode_4_) return m;
        }
        ADD_FAILURE() << "the play loop never ended";
        return 0;
    }

    ArcadeImage res4{ArcadeWindow::Resource4};
    ArcadeImage seq4{ArcadeWindow::Sequence4};
    std::size_t demoAt[kStages][kPairs] = {};
    std::size_t endingAt[kPairs] = {};
    std::size_t finalAt = 0;
    std::size_t talkAt[kTalks] = {};
};

TEST_F(Flow4Test, FirstStepSetsTheGameUpAndStaysInTheStageDemo) {
    play(0, 1);
    NowStage = 1;
    SystemMode = 1;
    const Trace t = step4();
    EXPECT_EQ(SystemMode, 1);
    EXPECT_EQ(NowGameMode_4_, kMode4StageDemo);
    EXPECT_EQ(Count(t, "PlayerStartupInit_4_"), 1) << "copy 4's game set-up";
    // The set-up clears the ships, so no pair is in play for the demo's script
    // until ships are chosen; the demo's starts are checked on their own below.
    EXPECT_EQ(Player[0].Ship, -1);
    EXPECT_EQ(Count(t, "SequenceAwake_4_"), 0);
    EXPECT_EQ(DemoTable_4_, DataImageAddressAt(4, Sequence_Ptr_4_ + 8));
}

TEST_F(Flow4Test, ModeNineLeavesTheMachineAndTheMasterLoopStops) {
    enter(kMode4Exit, G_Exit_4_);
    step4();
    EXPECT_EQ(GameFunc_4_, nullptr);
    EXPECT_EQ(SystemMode, -1);
    const Trace t = step4();
    EXPECT_TRUE(t.empty()) << "a stopped machine runs nothing";
    EXPECT_EQ(SystemMode, -1);
    EXPECT_EQ(GameFunc_4_, nullptr);

    // The first step left SystemMode at -1, so MainLoop_4_ would no longer get this far. Calling
    // GameLoop_4_ directly shows the -1 that the exit state hands up.
    GameFunc_4_ = G_Exit_4_;
    EXPECT_EQ(GameLoop_4_(), -1);
}

TEST_F(Flow4Test, AStepInTheSameModeKeepsItsStateAndPostsNoSound) {
    enter(kMode4Game, G_Game_4_);
    // A pending deferred sound is planted so that the test can tell if the loop consumes it.
    // EffectFrame has to advance by one all the same.
    NowEffectOnce = 1;
    const std::int16_t frame = EffectFrame;
    EXPECT_EQ(GameLoop_4_(), 1);
    EXPECT_EQ(GameFunc_4_, G_Game_4_) << "play re-runs its set-up: nothing links the play loop";
    EXPECT_EQ(NowEffectOnce, 1) << "the loop itself posts no deferred sound";
    EXPECT_EQ(EffectFrame, frame + 1);
}

TEST_F(Flow4Test, ModesPickTheirStates) {
    // Modes 1 to 5 and 8 have states of their own, while 6 and 7 share the play state. 0, 9, -1
    // and 100 check the fallback: a number without an entry also selects play and never leaves the
    // pointer unset.
    const struct {
        std::int32_t mode;
        GameStateFn state;
    } rows[] = {{1, G_StageInit_4_}, {2, G_Exit_4_}, {3, G_Ending_4_}, {4, G_GameInit_4_},
                {5, G_StageDemo_4_}, {6, G_Game_4_}, {7, G_Game_4_},   {8, G_Tuto_4_},
                {0, G_Game_4_},      {9, G_Game_4_}, {-1, G_Game_4_},  {100, G_Game_4_}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        NowGameMode_4_ = row.mode;
        GameFuncNew_4_();
        EXPECT_EQ(GameFunc_4_, row.state);
    }
    GameLoopInit_4_();
    EXPECT_EQ(NowGameMode_4_, kMode4GameInit);
    EXPECT_EQ(GameFunc_4_, G_GameInit_4_);
}

TEST_F(Flow4Test, PairIndexes) {
    // The index is the first ship's row start plus the distance to the second, with the smaller
    // ship first. Row starts are 0, 6, 11, 15, 18 and 20, so (2, 3) and (3, 2) both give 6 + 1 =
    // 7, and (5, 6) gives 18 + 1 = 19. A second ship of 0 stands for nobody and yields the bare
    // row start, as (4, 0) gives 15.
    const struct {
        int a, b, index;
    } rows[] = {{1, 1, 0}, {1, 6, 5}, {6, 1, 5}, {2, 2, 6}, {2, 3, 7}, {3, 2, 7}, {5, 6, 19},
                {6, 6, 20}, {1, 0, 0}, {4, 0, 15}, {6, 0, 20}};
    for (const auto& row : rows) EXPECT_EQ(PairIndex_4_(row.a, row.b), row.index) << row.a << ", " << row.b;
}

TEST_F(Flow4Test, AShipOutsideOneToSixStartsNoScript) {
    // Either position can be the bad one, and a second ship of 0 does not excuse a bad first ship.
    // The log is cleared per row because each rejected pair must report exactly once.
    const struct {
        int a, b;
    } rows[] = {{0, 1}, {7, 1}, {1, 7}, {-1, 0}, {127, 0}};
    for (const auto& row : rows) {
        AssertLogClear();
        EXPECT_EQ(PairIndex_4_(row.a, row.b), -1) << row.a << ", " << row.b;
        EXPECT_EQ(AssertLogCount(), 1);
    }

    play(0, 7);
    NowStage = 1;
    // Both script lookups reject ship 7 separately, hence two reports. The step that follows
    // checks that the machine copes with the null script by starting nothing.
    AssertLogClear();
    EXPECT_EQ(StageDemoScript_4_(), nullptr);
    EXPECT_EQ(EndingScript_4_(), nullptr);
    EXPECT_EQ(AssertLogCount(), 2);
    SystemMode = 1;
    EXPECT_EQ(Count(step4(), "SequenceAwake_4_"), 0);

    play(0, 1);
    play(1, 0);  // a second ship 0 is no lone player 1
    // PairIndex_4_(1, 0) alone would be valid and give 0. The lookup must therefore reject a ship
    // 0 that belongs to a player in play before it is mistaken for the empty second seat.
    AssertLogClear();
    EXPECT_EQ(StageDemoScript_4_(), nullptr);
    EXPECT_EQ(AssertLogCount(), 1);
}

TEST_F(Flow4Test, ScriptsFollowTheStageAndTheShipsInPlay) {
    // Stages count from 1 and lists from 0, so stage 3 reads list 2, and ships 2 and 3 give pair
    // 7.
    NowStage = 3;
    play(0, 2);
    play(1, 3);
    EXPECT_EQ(StageDemoScript_4_(), at(demoAt[2][7]));
    EXPECT_EQ(EndingScript_4_(), at(endingAt[7]));

    Player[0].PlayFlags = 0;  // player 2 alone: its own row start
    EXPECT_EQ(StageDemoScript_4_(), at(demoAt[2][PairTable_4_[2]]));

    play(0, 4);
    play(1, 6);  // ship 6 in a pair: player 1's own ending
    // Ships 4 and 6 are pair 15 + 2 = 17 for the demo of stage 7. The ending uses 15 instead, the
    // row start of ship 4, so the two lookups differ for the same players.
    NowStage = 7;
    EXPECT_EQ(StageDemoScript_4_(), at(demoAt[6][17]));
    EXPECT_EQ(EndingScript_4_(), at(endingAt[15]));

    EXPECT_EQ(FinalScript_4_(), at(finalAt));
    // Talk numbers count from table word 8, so talk 2 is read from word 10.
    GlobalWork_4_[22] = 2;
    EXPECT_EQ(TalkScript_4_(), at(talkAt[2]));
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(Flow4Test, AnEntryPastItsImageStartsNothing) {
    play(0, 1);
    AssertLogClear();
    NowStage = 0;  // entry -1
    EXPECT_EQ(StageDemoScript_4_(), nullptr);
    // The stage lists at the image's last word: stage 2's entry lies past it.
    seq4.putAddress(std::size_t(DemoTable_4_ - seq4.data()), seq4.size() - 4);
    NowStage = 2;
    EXPECT_EQ(StageDemoScript_4_(), nullptr);
    // Multiplying by the word size in 32 bits would wrap: 4 * (8 + 2^30) comes to 32, which is the
    // valid word 8. The index has to be judged before such a wrap can happen.
    GlobalWork_4_[22] = 1 << 30;
    EXPECT_EQ(TalkScript_4_(), nullptr);
    // Talk -9 would be word 8 - 9 = -1, just before the table. With stage 0, stage 2 and the huge
    // talk number, that makes the four expected reports.
    GlobalWork_4_[22] = -9;
    EXPECT_EQ(TalkScript_4_(), nullptr);
    EXPECT_EQ(AssertLogCount(), 4);

    // Table entries at the image's very end: the last four bytes are one.
    DemoTable_4_ = seq4.data() + seq4.size() - 4;
    AssertLogClear();
    // The final script is table word 5, 20 bytes on, while only 4 bytes remain in the image.
    EXPECT_EQ(FinalScript_4_(), nullptr);
    EXPECT_EQ(AssertLogCount(), 1);

    // A missing table is an ordinary state and returns null quietly, unlike a table whose entry
    // falls outside the image, which is reported.
    DataImagesReset();
    DemoTable_4_ = nullptr;
    AssertLogClear();
    EXPECT_EQ(StageDemoScript_4_(), nullptr) << "no images: nothing to start, nothing read";
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(Flow4Test, TheStageDemoWaitsForTheFadeThenStarts) {
    play(0, 1);
    NowStage = 1;
    enter(kMode4StageDemo, G_StageDemo_4_);
    ScreenFadeSet_4_(kFadeInBlack, 4, 0, 6);
    ASSERT_NE(NowFade_4_, nullptr);
    int waited = 0;
    // The cap of 20 keeps a fade that never finishes from hanging the test. Every waiting step
    // must still run one frame, since the fade needs frames to progress.
    for (; waited < 20 && NowFade_4_; ++waited) {
        const Trace t = step4();
        EXPECT_EQ(Count(t, "SequenceAwake_4_"), 0) << "nothing starts while the fade runs";
        EXPECT_EQ(Frames(t), 1);
    }
    EXPECT_GE(waited, 4);
    // The script has to start on the very first step after the fade is gone, and once.
    EXPECT_EQ(Count(step4(), "SequenceAwake_4_"), 1);
}

TEST_F(Flow4Test, TheStageDemoEnds) {
    enum class End { StageEnd, PlayingPress, WaitingPressWithCredit, WaitingPressWithoutCredit, Nothing };
    const struct {
        End end;
        bool ends;
    } rows[] = {{End::StageEnd, true},
                {End::PlayingPress, true},
                {End::WaitingPressWithCredit, true},
                {End::WaitingPressWithoutCredit, false},
                {End::Nothing, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.end));
        // Each row starts from a reset machine and an empty player record, so an end condition
        // from the row before cannot end this demo.
        Flow4Reset();
        Player[0] = PlayerRec{};
        play(0, 1);
        NowStage = 1;
        StageEnd = 0;
        NowCredit1 = 0;
        enter(kMode4StageDemo, G_StageDemo_4_);
        for (int i = 0; i < 6; ++i) step4();  // the start and the lead frames
        switch (row.end) {
            case End::StageEnd:
                StageEnd = 1;
                break;
            case End::PlayingPress:
                IOKey[0] = kIOKeyStart;
                break;
            // Player 1 is not in play in any row, so this Start comes from someone who would have
            // to join. It ends the demo when a credit is there, and the next case repeats the
            // press without one.
            case End::WaitingPressWithCredit:
                NowCredit1 = 1;
                IOKey[1] = kIOKeyStart;
                break;
            case End::WaitingPressWithoutCredit:
                IOKey[1] = kIOKeyStart;
                break;
            case End::Nothing:
                break;
        }
        step4();
        step4();
        EXPECT_EQ(NowGameMode_4_, row.ends ? kMode4Game : kMode4StageDemo);
        if (row.ends) {
            EXPECT_EQ(GameFunc_4_, G_Game_4_);
        }
    }
}

TEST_F(Flow4Test, TheTutorialRunsTenUndrawnStepsThenStartsPlayerOne) {
    play(0, 1);
    // A non-zero value is planted so that the reset to 0 after the ten steps can be seen.
    Player[0].JikiFlags = 0x23;
    enter(kMode4Tuto, G_Tuto_4_);
    for (int i = 0; i < 11; ++i) step4();  // set-up, then the fade-in
    EXPECT_EQ(PushButtonPosition_4_, 308);
    EXPECT_EQ(RetryTimer[0], -1);
    // Each undrawn step moves SystemTimer on by 360, so ten steps make 3600. The step after them
    // performs the start of player one and leaves the timer where it is.
    const std::uint32_t start = SystemTimer;
    for (int i = 0; i < 10; ++i) {
        const Trace t = step4();
        EXPECT_EQ(Count(t, "KeyManager_4_"), 0) << "no input";
        EXPECT_EQ(Count(t, "PlayerManager_4_"), 0) << "no players";
        EXPECT_EQ(SystemTimer - start, std::uint32_t(360 * (i + 1)));
    }
    EXPECT_EQ(FireAllowLength_4_, 0u) << "the resets wait for the ten steps";
    EXPECT_EQ(Count(step4(), "PlayerStartInit_4_"), 1);
    EXPECT_EQ(SystemTimer - start, 3600u);
    EXPECT_EQ(FireAllowAngle_4_, 0);
    EXPECT_EQ(FireAllowLength_4_, 22500u);
    EXPECT_EQ(FireAllowLengthEx_4_, 2304u);
    EXPECT_EQ(Player[0].JikiFlags, 0);

    // Setting the pattern's start to the current time puts it at its beginning, where a single
    // item drops.
    tuto_sw_jewel_4_ = std::int32_t(SystemTimer);
    const Trace inGame = step4();
    EXPECT_EQ(Count(inGame, "PlayerManager_4_"), 1) << "then one in-game frame a step";
    EXPECT_EQ(NewItemLogCnt_4_, 1) << "the jewel pattern's first drop";
    EXPECT_EQ(NowGameMode_4_, kMode4Tuto);
}

TEST_F(Flow4Test, TheJewelPatternDropsAtItsColumns) {
    // The expected column is drawn with the same seed and formula, then the generator is seeded
    // again so that the code under test draws the same number.
    Seed(2024);
    const int x = 67 + int(Random(90));
    Seed(2024);
    // The row for time 0 must come first: it draws the column, and the later rows reuse the stored
    // one. Drops come at 0, 14 and 28; time 14 adds two neighbours 56 to either side, and 42 is
    // already past the pattern.
    const struct {
        int t;
        std::vector<int> xs;
    } rows[] = {{0, {x}}, {14, {x - 56, x, x + 56}}, {28, {x}}, {7, {}}, {1, {}}, {42, {}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.t);
        NewItemLogClear_4_();
        AddJumpPatternTuto_4_(row.t);
        ASSERT_EQ(NewItemLogCnt_4_, int(row.xs.size()));
        for (int i = 0; i < NewItemLogCnt_4_; ++i) {
            EXPECT_EQ(NewItemLog_4_[i].x, row.xs[i]);
            EXPECT_EQ(NewItemLog_4_[i].y, 340);
            EXPECT_EQ(NewItemLog_4_[i].record, JewelDt);
        }
    }
    EXPECT_EQ(game_jewel_x_4_, x);
}

TEST_F(Flow4Test, GoldAndJewelsFallAtTheirColumns) {
    Seed(5);
    const int x = 7 + int(Random(210));
    Seed(5);
    // Column 0 asks for a random one, which is why x was computed from the seed, while 99 is taken
    // as given. For jewels the first argument picks the record: 7 gives the large one and 6 the
    // normal one.
    AddJumpGold_4_(0);
    AddJumpGold_4_(99);
    AddJumpJewel_4_(7, 20);
    AddJumpJewel_4_(6, 30);
    ASSERT_EQ(NewItemLogCnt_4_, 4);
    const struct {
        const std::uint8_t* record;
        int x;
    } expected[] = {{GoldDt_4_, x}, {GoldDt_4_, 99}, {LargeJewelDt, 20}, {JewelDt, 30}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(NewItemLog_4_[i].record, expected[i].record) << i;
        EXPECT_EQ(NewItemLog_4_[i].x, expected[i].x) << i;
        EXPECT_EQ(NewItemLog_4_[i].y, 340) << i;
    }
}

TEST_F(Flow4Test, TheJumpStageShowsAFullScreenLayer) {
    BgManInit_4_();
    const std::size_t list = res4.append(64);
    res4.putAddress(36, list);
    // The image is registered again because the append above changed its size after SetUp had
    // registered it.
    SetDataImages_4_(res4.data(), res4.size(), seq4.data(), seq4.size());
    SelectJumpStage_4_();
    EXPECT_EQ(NowPlayMusic, 41);
    const BgLayer& layer = BgBuff_4_[0];
    EXPECT_EQ(layer.use, 1);
    EXPECT_EQ(layer.priority, 2);
    EXPECT_EQ(layer.disp, 1);
    EXPECT_EQ(layer.shade, 40);

    // The first call took layer 0, so claiming the remaining kBgLayers - 1 leaves none free and
    // forces the failure path of the next call.
    for (int i = 1; i < kBgLayers; ++i) BgNew_4_();
    AssertLogClear();
    SelectJumpStage_4_();
    EXPECT_TRUE(AssertLogHas("no free background layer"));
}

class Flow4EndingTest : public Flow4Test {
  protected:
    void SetUp() override {
        Flow4Test::SetUp();
        play(0, 1);
        play(1, 2);
        // Each counter needs a slot of its own before the bonus code can read it. Player 0's score
        // slot is left as it was set up earlier.
        for (int i = 0; i < 2; ++i) {
            PlayerRec& p = Player[i];
            p.LivesSlot = newNMS();
            p.BombsSlot = newNMS();
            p.ShieldSlot = newNMS();
            p.PowerSlot = newNMS();
            if (i == 1) p.ScoreSlot = newNMS();
        }
    }

    // Runs the ending until its mode changes, pressing nothing: the ending
    // waits for StageEnd, set after its first step.
    void runEnding() {
        enter(kMode4Ending, G_Ending_4_);
        step4();
        StageEnd = 1;
        stepWhileIn(kMode4Ending);
    }
};

TEST_F(Flow4EndingTest, FromStageThirtyFiveTheBonusesLandInTheScores) {
    setNMS(Player[0].LivesSlot, 2);
    setNMS(Player[0].BombsSlot, 3);
    setNMS(Player[0].ShieldSlot, 1);
    setNMS(Player[0].PowerSlot, 3);
    setNMS(Player[0].ScoreSlot, 500);
    setNMS(Player[1].LivesSlot, 1);
    setNMS(Player[1].BombsSlot, -4);  // never taken below nothing
    setNMS(Player[1].PowerSlot, 5);   // player 1's alone counts
    difficultyStage = 35;
    enter(kMode4Ending, G_Ending_4_);
    step4();
    // Lives, bombs and shield count 10000 each: 2 + 3 + 1 = 6 gives 60000. Power adds 2000, so 500
    // becomes 62500. Player 1 gets 10000 for the one life, since bombs at -4 count as 0 and the
    // power of 5 is ignored.
    EXPECT_EQ(getNMS(Player[0].ScoreSlot), 500 + 10000 * 6 + 1000 * 2);
    EXPECT_EQ(getNMS(Player[1].ScoreSlot), 10000);

    // The counters still hold their values, so a score that stays at 0 proves that stage 34 skips
    // the bonuses rather than having nothing to add.
    setNMS(Player[0].ScoreSlot, 0);
    difficultyStage = 34;
    enter(kMode4Ending, G_Ending_4_);
    const Trace t = step4();
    EXPECT_EQ(getNMS(Player[0].ScoreSlot), 0) << "below 35: the ending script, no bonuses";
    EXPECT_EQ(Count(t, "SequenceAwake_4_"), 1);
}

TEST_F(Flow4EndingTest, FromStageFortyTwoTheMachineLeaves) {
    difficultyStage = 42;
    runEnding();
    EXPECT_EQ(SystemMode, -1);
    EXPECT_EQ(GameFunc_4_, nullptr);
}

TEST_F(Flow4EndingTest, TheNextLoopFollowsTheDifficultyMode) {
    const struct {
        std::int32_t mode;
        std::int32_t nextMode;
        int stage;
        int round;
    } rows[] = {{4, 4, 7, 1}, {2, 4, 7, 1}, {0, 2, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        // Stage 20 lies below both limits, 35 for the bonuses and 42 for leaving, so the machine
        // has to go on to another loop.
        difficultyStage = 20;
        difficultyMode = row.mode;
        // Stage 13 and round 2 match none of the expected results, so an ending that forgot to set
        // either would be noticed.
        NowStage = 13;
        Round = 2;
        runEnding();
        EXPECT_EQ(SystemMode, 1);
        EXPECT_EQ(difficultyMode, row.nextMode);
        EXPECT_EQ(NowStage, row.stage);
        EXPECT_EQ(Round, row.round);
        EXPECT_EQ(NowGameMode_4_, kMode4Game) << "the stage set-up's answer for a later round or stage 0";
    }
}

class Flow4PlayTest : public Flow4Test {
  protected:
    // Starts past the lead-in, directly in the running play state. Tests here call the states by
    // hand, so nothing clears the trace for them.
    void SetUp() override {
        Flow4Test::SetUp();
        play(0, 1);
        NowGameMode_4_ = kMode4Game;
        GameFunc_4_ = G_GameLoop3_4_;
    }
};

TEST_F(Flow4PlayTest, TheLeadInPreparesPlay) {
    // Both flags are raised beforehand because the lead-in must clear them; otherwise play would
    // begin with its stage already over.
    StageEnd = BattleEnd = 1;
    FrameTraceClear();
    G_GameLoop1_4_();
    EXPECT_EQ(traced("StageSchedAwake_4_"), 1);
    // The register is stored low byte first, so 0x13 followed by 0x67 reads as 0x6713.
    EXPECT_EQ(SysReg_Addr[kVideoRegOffset + 8] | SysReg_Addr[kVideoRegOffset + 9] << 8, 0x6713);
    EXPECT_EQ(GameFunc_4_, G_GameLoop2_4_);
    int rank = 0;
    // The state must hold through ten calls and move on with the tenth. The rank is computed in
    // just one of them.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(GameFunc_4_, G_GameLoop2_4_);
        FrameTraceClear();
        G_GameLoop2_4_();
        rank += traced("RankCalc_4_");
    }
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(GameFunc_4_, G_GameLoop3_4_);
    EXPECT_EQ(StageEnd, 0);
    EXPECT_EQ(BattleEnd, 0);
}

TEST_F(Flow4PlayTest, TheStageEndsAfterSixMinutes) {
    // At 60 frames a second six minutes are 6 * 60 * 60 = 21600 frames. The comparison is strict,
    // so the first call reaches 21600 and plays on, and the second reaches 21601 and ends the
    // stage.
    SystemTimer = 21599;  // the frame makes it 21600: not yet past
    G_GameLoop3_4_();
    EXPECT_EQ(StageEnd, 0);
    EXPECT_EQ(GameFunc_4_, G_GameLoop3_4_);
    G_GameLoop3_4_();
    EXPECT_EQ(StageEnd, 1);
    EXPECT_EQ(GameFunc_4_, G_GameLoop4_4_) << "the fly-out";
    EXPECT_EQ(Player[0].PlayFlags, kPlayFlyOut);
    EXPECT_EQ(NowPlayMusic, 54);
    EXPECT_EQ(NowStageCrear, 1);
}

TEST_F(Flow4PlayTest, TheRankIsRecalculatedEvery121Frames) {
    std::vector<int> at;
    // 250 frames are enough for three calculations, 121 apart, and stop well short of the fourth
    // at 364.
    for (int i = 1; i <= 250; ++i) {
        FrameTraceClear();
        G_GameLoop3_4_();
        for (int k = 0; k < FrameTraceCnt; ++k)
            if (std::string(FrameTraceBuf[k].name) == "RankCalc_4_") at.push_back(i);
    }
    EXPECT_EQ(at, (std::vector<int>{1, 122, 243}));
}

TEST_F(Flow4PlayTest, AScriptsTalkRequestPausesPlay) {
    NowGameMode_4_ = kMode4GameFast;
    // The request word is a small handshake: 1 asks for a talk, play answers with 2 once the
    // script is started and the pause set, and 3 reports the end, after which play returns it to
    // 0.
    GlobalWork_4_[kGlobalWorkTalk_4_] = 1;
    GlobalWork_4_[22] = 1;
    Player[0].ShotTimer = 12;
    Player[1].ShotTimer = 5;
    FrameTraceClear();
    G_GameLoop3_4_();
    EXPECT_EQ(traced("SequenceAwake_4_"), 1) << "the talk script";
    EXPECT_EQ(GlobalWork_4_[kGlobalWorkTalk_4_], 2);
    EXPECT_EQ(NowGameMode_4_, kMode4Game) << "the talk drops triple speed";
    EXPECT_EQ(GetPause_4_(), 35);
    EXPECT_EQ(Player[0].ShotTimer, 0);
    EXPECT_EQ(Player[1].ShotTimer, 0);

    GlobalWork_4_[kGlobalWorkTalk_4_] = 3;
    // The end of a talk lifts a short protection of 30 to 120, while a bomb wait of 200, already
    // longer, must not be cut down.
    Player[0].Invincible = 30;
    Player[0].BombWait = 200;
    G_GameLoop3_4_();
    EXPECT_EQ(GlobalWork_4_[kGlobalWorkTalk_4_], 0);
    EXPECT_EQ(GetPause_4_(), 0);
    EXPECT_EQ(Player[0].Invincible, 120);
    EXPECT_EQ(Player[0].BombWait, 200);
}

TEST_F(Flow4PlayTest, TheTalkWaitsForAQuietField) {
    enum class Block { Bullet, Pause, Down };
    for (Block block : {Block::Bullet, Block::Pause, Block::Down}) {
        SCOPED_TRACE(int(block));
        // All three conditions are set anew in each pass so that exactly one of them blocks.
        FireBlankPtr = block == Block::Bullet ? 1 : 0;
        DisPause_4_();
        if (block == Block::Pause) SetPause_4_(10);
        Player[0].JikiState = block == Block::Down ? kJikiDown : kJikiFlying;
        GlobalWork_4_[kGlobalWorkTalk_4_] = 1;
        G_GameLoop3_4_();
        // A blocked request stays at 1, so it is postponed and not lost. An existing pause of 10
        // must not be replaced by the talk's own.
        EXPECT_EQ(GlobalWork_4_[kGlobalWorkTalk_4_], 1);
        EXPECT_EQ(GetPause_4_(), block == Block::Pause ? 10 : 0);
    }
}

TEST_F(Flow4PlayTest, ALostGameLeavesTheMachine) {
    // With no player left in play the state gives up the machine, and runPlay() must not call the
    // pointer again.
    Player[0].PlayFlags = 0;
    EXPECT_EQ(runPlay(), kMode4Leave);
    EXPECT_EQ(PlayResult_4_, kPlay4Lost);
    EXPECT_EQ(GameFunc_4_, nullptr);
}

TEST_F(Flow4PlayTest, ARetryStartsTheStageAgain) {
    Player[0].PlayFlags |= kPlayBody;
    PlayResult_4_ = kPlay4Retry;
    Round = 0;
    NowStage = 3;
    G_GameLoop3_4_();
    G_GameLoop5_4_();
    EXPECT_EQ(GetPause_4_(), 40);
    PlayerRec& p = Player[0];
    p.Copy = 4;
    // Real sprites are taken after the two calls above, so the remaining steps have something to
    // free and the handles must end as 0xFFFF.
    for (std::uint16_t* n : {&p.BodySprite, &p.EffSprite1, &p.EffSprite2, &p.MarkSprite})
        *n = std::uint16_t(AnmObjAwake_4_());
    EXPECT_EQ(runPlay(), kMode4StageDemo) << "the stage set-up's answer in the first round";
    EXPECT_EQ(traced("DispJikiClean_4_"), 1);
    for (std::uint16_t n : {p.BodySprite, p.EffSprite1, p.EffSprite2, p.MarkSprite})
        EXPECT_EQ(n, 0xFFFF) << "the ship's sprites are freed, not left to the pool's reset";
    EXPECT_EQ(p.HitOwner, -1);
}

TEST_F(Flow4PlayTest, AClearedStageGoesOnToTheNext) {
    // Going by the mode table, 1 is the stage set-up and 3 the ending. Stages 6, 13 and 20, seven
    // apart, finish a round and lead to the ending; stage 3 leads straight to the next stage.
    const struct {
        int stage;
        int next;
    } rows[] = {{3, 1}, {6, 3}, {13, 3}, {20, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stage);
        play(0, 1);
        NowStage = std::int8_t(row.stage);
        // The row before left the result as cleared and the machine elsewhere, so both are put
        // back before the stage is ended again.
        PlayResult_4_ = kPlay4Playing;
        GameFunc_4_ = G_GameLoop3_4_;
        StageEnd = 1;
        G_GameLoop3_4_();
        ASSERT_EQ(GameFunc_4_, G_GameLoop4_4_);
        G_GameLoop4_4_();
        EXPECT_EQ(GameFunc_4_, G_GameLoop4_4_) << "waits for the ship to leave";
        PlayerExit = 1;
        EXPECT_EQ(runPlay(), row.next);
        EXPECT_EQ(PlayResult_4_, kPlay4Cleared);
        EXPECT_EQ(Player[0].OverStage, row.stage + 1);
        EXPECT_EQ(NowStage, row.stage + 1);
    }
}

}  // namespace
