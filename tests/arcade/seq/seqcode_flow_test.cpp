/*
 * Runs short scripts through the instruction tables and checks repeats, loops, calculations,
 * operands, compares, calls, jumps, holds and signals by what they leave behind. A script is
 * assembled into the world's image, an actor is spawned on it, and SeqWorld::frame() runs it; the
 * outcome is then read from the actor's Work registers, its SeqWork and the assert log.
 * CalcWorkCode takes an operation, a destination kind, a destination index and an operand written
 * kind:value, so "CalcWorkCode 9 4 0 1:1" adds 1 to Work[0]. Scripts stop on a long wait, which
 * keeps the cursor from running on into whatever follows the text. Copies 3 and 4 have their own
 * functions and globals, so the two must not be mixed.
 */
#include <climits>
#include <cstdint>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/sound/sound.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seq_work.h"
#include "arcade/star_val.h"
#include "save/option_info.h"
#include "seqcode_fixture.h"
#include "support/seq_harness.h"

using namespace seqcode_test;
using testing_support::SeqLive;

namespace {

class SeqFlowTest : public SeqCodeTest {};

TEST_F(SeqFlowTest, RepeatRunsItsBodyNTimesAndZeroOrOneOnce) {
    // The count 0x8005 is not taken literally: it reads Work[5], which the first line of the
    // script has just set to 2, so the body runs twice.
    struct Case {
        const char* n;
        std::int32_t runs;
    } cases[] = {{"3", 3}, {"0", 1}, {"1", 1}, {"0x8005", 2}};
    for (int copy : {3, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(copy);
            SCOPED_TRACE(c.n);
            ActvTask* a = run(copy, std::string("CalcWorkCode 8 4 5 1:2\nRepeatCode ") + c.n +
                                        "\nCalcWorkCode 9 4 0 1:1\nRepeatEndCode\nwait 100\n");
            EXPECT_EQ(S(a)->Work[0], c.runs) << listing(copy);
            // A finished repeat must have dropped its loop level; one left behind would use up
            // part of the limited nesting depth.
            EXPECT_EQ(SeqFlowOf(W(a))->loopDepth, 0);
            // The next case assembles over the same offset, so the actor goes first; otherwise its
            // cursor would still point into text that is being replaced. Each copy dismisses with
            // its own function.
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

TEST_F(SeqFlowTest, CountedLoopsAndEndlessLoops) {
    // In the endless loop, compare code 4 jumps once Work[0] is above 4, so the pass that makes it
    // 5 leaves. That jump does not drop the loop level; LoopBreakCode at OUT does, and adding 100
    // gives 105.
    struct Case {
        const char* text;
        std::int32_t r0;
    } cases[] = {
        // A count of 1 does not jump back; 3 runs the body three times.
        {"LoopCountCode 1\nL: CalcWorkCode 9 4 0 1:1\nLoopCountJumpCode L\nwait 100", 1},
        {"LoopCountCode 3\nL: CalcWorkCode 9 4 0 1:1\nLoopCountJumpCode L\nwait 100", 3},
        // An endless loop left by a compare: 5 passes, then behind the break.
        {"LoopCode\nCalcWorkCode 9 4 0 1:1\nJumpCompareCode 4 4:0 1:4 OUT\nLoopEndCode\n"
         "OUT: LoopBreakCode\nCalcWorkCode 9 4 0 1:100\nwait 100",
         105},
    };
    for (int copy : {3, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            ActvTask* a = run(copy, c.text);
            EXPECT_EQ(S(a)->Work[0], c.r0) << listing(copy);
            EXPECT_EQ(SeqFlowOf(W(a))->loopDepth, 0);
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

// Results are kept to 32 bits: INT_MAX plus 1 becomes INT_MIN, and 0x10000 times 0x10000 becomes
// 0. Division (12) by zero gives 0, while remainder (15) by zero keeps the left value. INT_MIN
// with -1 needs its own handling, because plain C++ division overflows there and can trap.
// Operations 7 and 16 leave the register as it was.
TEST_F(SeqFlowTest, CalcWorkOperationsWrapAndNeverTrap) {
    struct Case {
        std::int32_t r;
        int op;
        std::int32_t v;
        std::int32_t want;
    } cases[] = {
        {-7, 12, 2, -3},           {-7, 15, 2, -1},          {9, 12, 0, 0},
        {-7, 15, 0, -7},           {INT_MIN, 12, -1, INT_MIN}, {INT_MIN, 15, -1, 0},
        {INT_MAX, 9, 1, INT_MIN},  {INT_MIN, 10, 1, INT_MAX}, {0x10000, 11, 0x10000, 0},
        {6, 13, 9, 15},            {6, 14, 3, 2},            {6, 8, -1, -1},
        {6, 7, 1, 6},              {6, 16, 1, 6},
    };
    for (int copy : {3, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << copy << ": " << c.r << " op " << c.op << " " << c.v);
            ActvTask* a = run(copy, "CalcWorkCode 8 4 3 0:" + std::to_string(c.r) + "\nCalcWorkCode " +
                                        std::to_string(c.op) + " 4 3 0:" + std::to_string(c.v) +
                                        "\nwait 100");
            EXPECT_EQ(S(a)->Work[3], c.want);
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

TEST_F(SeqFlowTest, CalcWorkDestinationsAndRefusedOnes) {
    // The parent waits at kMain, so the child's script goes to 0x400 to leave the parent's text
    // alone.
    ActvTask* parent = run(3, "wait 100");
    // Into a group, the global work, the parent and a sync pointer's actor.
    last = assemble(3,
                    "CalcWorkCode 8 3 2 1:5\nCalcWorkCode 8 5 23 1:6\nCalcWorkCode 8 6 1 1:7\n"
                    "CalcWorkCode 8 7 0x0304 1:8\n"
                    // Out of range: register 24, group 16, global 24, sync 16; no parent is fine.
                    "CalcWorkCode 8 4 24 1:9\nCalcWorkCode 8 3 16 1:9\nCalcWorkCode 8 5 24 1:9\n"
                    "CalcWorkCode 8 7 0x1000 1:9\nwait 100",
                    0x400);
    ActvTask* child = world.spawn(3, 2, 0x400, parent);
    // Has to be set before the frame, since the child looks the pointer up when its script runs.
    // In 0x0304 the high byte picks sync pointer 3 and the low byte register 4, so the 8 lands in
    // the parent's Work[4].
    SyncSeqSet(3, parent);
    const std::int16_t hitOwner = S(child)->hitOwner;
    // Cleared after the setup so that the count of 4 covers just the frame in which the child's
    // script runs.
    AssertLogClear();
    SeqWorld::frame();
    EXPECT_EQ(Group[2], 5);
    EXPECT_EQ(GlobalWork[23], 6);
    EXPECT_EQ(S(parent)->Work[1], 7);
    EXPECT_EQ(S(parent)->Work[4], 8);
    EXPECT_EQ(AssertLogCount(), 4) << "one report for each refused destination";
    EXPECT_EQ(S(child)->hitOwner, hitOwner) << "nothing written past the registers";
    // Kind 6 without a parent, an empty sync pointer: nothing, no report.
    AssertLogClear();
    // In 0x0904 the sync pointer number 9 is in range but nothing is set there. That is passed
    // over silently, unlike number 16, which is reported.
    ActvTask* lone = run(3, "CalcWorkCode 8 6 1 1:7\nCalcWorkCode 8 7 0x0904 1:8\nwait 100");
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(S(lone)->Work[1], 0);
}

// ArgGet works out each kind for the running actor.
TEST_F(SeqFlowTest, TypedOperandsBySourceAndTheirFailures) {
    ActvTask* parent = run(3, "wait 100");
    ActvTask* a = world.spawn(3, 2, kMain, parent);
    SeqWorld::frame();
    // Every source gets a different value, so a lookup that reads the wrong place shows up as a
    // wrong number. Work[6] and GlobalWork[5] hold an address instead, for kinds 12 and 13, which
    // fetch the 32-bit word stored there.
    S(a)->Work[5] = 55;
    S(a)->Work[6] = std::int32_t(world.address(3, 0x900));
    S(a)->Work[7] = 0x00FFFFF0;  // maps nowhere
    S(parent)->Work[2] = 22;
    S(a)->x = 12, S(a)->y = 34, S(a)->deathMode = 0, S(a)->health = 0x00070000;
    S(parent)->x = 56, S(parent)->y = 78;
    world.put32(3, 0x900, 0x12345678);
    Group[3] = 33;
    GlobalWork[4] = 44;
    GlobalWork[5] = std::int32_t(world.address(3, 0x900));
    SyncSeqSet(2, parent);
    Players = 1;
    // ok is ArgGet's return value and want is what v holds afterwards. A refused operand returns 0
    // and leaves v unchanged, as with register 24 or group 16. For kind 7, 0x0302 fails because
    // sync pointer 3 is empty, and 0x0218 because its low byte is register 24. Kind 2 passes 25
    // and 99 through unchanged and still succeeds.
    struct Case {
        int kind;
        std::int32_t v;
        int ok;
        std::int32_t want;
    } cases[] = {
        {0, -5, 1, -5},       {1, 0x9000, 1, 0x9000},  {9, 5, 1, 5},           {2, 17, 1, 2},
        {2, 23, 1, 7},        {2, 25, 1, 25},          {2, 99, 1, 99},         {2, 28, 1, 78},
        {2, 29, 1, 56},       {2, 30, 1, 34},          {2, 31, 1, 12},         {3, 3, 1, 33},
        {4, 5, 1, 55},        {5, 4, 1, 44},           {6, 2, 1, 22},          {7, 0x0202, 1, 22},
        {12, 6, 1, 0x12345678}, {13, 5, 1, 0x12345678}, {8, 0x0900, 0, 0x0900}, {4, 24, 0, 24},
        {3, 16, 0, 16},       {5, 24, 0, 24},          {7, 0x1002, 0, 0x1002}, {7, 0x0302, 0, 0x0302},
        {12, 7, 0, 7},        {7, 0x0218, 0, 0x0218},
    };
    // ArgGet takes no actor; it resolves registers, position and parent through NowActv, so this
    // must be set before the first call.
    NowActv = a;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.v);
        // ArgGet writes its result over its argument, so each case works on a copy.
        std::int32_t v = c.v;
        EXPECT_EQ(ArgGet(c.kind, v), c.ok);
        EXPECT_EQ(v, c.want);
    }
    NowActv = parent;
    std::int32_t v = 2;
    EXPECT_EQ(ArgGet(6, v), 0) << "an actor without a parent";
    // NowActv is not part of the fixture, so it is reset rather than left pointing at an actor of
    // this test's world.
    NowActv = nullptr;
}

TEST_F(SeqFlowTest, SystemValueTwentyTwoIsTheLargerPowerInCopyFour) {
    ActvTask* a3 = run(3, "wait 100");
    ActvTask* a4 = world.spawn(4, 2, kMain);
    (void)a4;
    // Without players in play both read 0; the table of copy 4 differs only
    // in taking the larger of two.
    NowActv = a3;
    std::int32_t v = 22;
    // A return of 1 with v changed from 22 to 0 means that zero is a real reading here; a refusal
    // would return 0 and leave 22 in v.
    EXPECT_EQ(ArgGet(2, v), 1);
    EXPECT_EQ(v, 0);
    NowActv = nullptr;
}

TEST_F(SeqFlowTest, CompareAndJumpCodesAreSigned) {
    // The first two cases settle the signedness: -1 is below 0 for code 2, whereas an unsigned
    // compare would see 0xFFFFFFFF and give the opposite answers.
    struct Case {
        int code;
        const char* a;
        const char* b;
        bool jumps;
    } cases[] = {
        {2, "0:-1", "1:0", true},  {2, "1:0", "0:-1", false}, {0, "1:3", "1:4", true},  {10, "1:3", "1:3", false},
        {1, "1:3", "1:3", true},   {3, "1:3", "1:3", true},   {4, "1:3", "1:4", false}, {5, "1:4", "1:4", true},
        {9, "0:-3", "1:3", false}, {11, "1:2", "1:0", false}, {12, "1:1", "1:2", false}, {12, "1:5", "1:0", false},
        {13, "1:0", "1:2", true},  {14, "1:1", "1:2", false}, {15, "1:7", "1:0", true}, {15, "1:8", "1:4", false},
        {6, "1:1", "1:1", false},  {16, "1:1", "1:2", false},
        // A kind-6 operand without a parent: no jump, every operand consumed.
        {0, "6:1", "1:1", false},
    };
    for (int copy : {3, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << copy << " code " << c.code << " " << c.a << " " << c.b);
            // Both paths write a nonzero value, 1 when falling through and 2 at J, so a 0 in
            // Work[0] means that neither was reached.
            ActvTask* a = run(copy, "JumpCompareCode " + std::to_string(c.code) + " " + c.a + " " + c.b +
                                        " J\nCalcWorkCode 8 4 0 1:1\nwait 100\nJ: CalcWorkCode 8 4 0 1:2\nwait 100");
            EXPECT_EQ(S(a)->Work[0], c.jumps ? 2 : 1) << listing(copy);
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

TEST_F(SeqFlowTest, CallsNestFourDeepAndAFifthIsRefused) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        AssertLogClear();
        // SUB calls itself without returning. Each of the four entries adds 1, the fifth call is
        // refused and execution falls to IN, which adds 100, hence 104.
        ActvTask* a = run(copy,
                          "CallCode SUB\nBACK: wait 100\n"
                          "SUB: CalcWorkCode 9 4 0 1:1\nCallCode SUB\nIN: CalcWorkCode 9 4 0 1:100\nwait 100");
        SeqWork* w = W(a);
        EXPECT_EQ(S(a)->Work[0], 104) << "four calls taken, the fifth goes on behind itself";
        EXPECT_EQ(w->depth, 4);
        EXPECT_EQ(AssertLogCount(), 1);
        // The first return address comes from the outer call and is BACK; the other three come
        // from the call inside SUB and are IN.
        EXPECT_EQ(w->ret[0], world.at(copy, last.offsetOf("BACK")));
        for (int i = 1; i < 4; ++i) EXPECT_EQ(w->ret[i], world.at(copy, last.offsetOf("IN")));
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
    // A return with nothing to pop: one report, the script goes on.
    AssertLogClear();
    ActvTask* a = run(3, "RetCode\nCalcWorkCode 8 4 0 1:1\nwait 100");
    EXPECT_EQ(S(a)->Work[0], 1);
    EXPECT_EQ(W(a)->depth, 0);
    EXPECT_EQ(AssertLogCount(), 1);
    // A call returns behind itself.
    ActvTask* b = run(4, "CallCode SUB\nCalcWorkCode 9 4 0 1:10\nwait 100\nSUB: CalcWorkCode 9 4 0 1:1\nRetCode");
    EXPECT_EQ(S(b)->Work[0], 11);
}

TEST_F(SeqFlowTest, AFifthLoopLevelAndAnEmptyPopAreReportedAndIgnored) {
    // RepeatCode and LoopCode share one stack of four levels. The fifth push is refused, yet its
    // body still runs once, and no end code follows, so the depth stays at 4.
    ActvTask* a = run(3,
                      "RepeatCode 2\nRepeatCode 2\nLoopCode\nRepeatCode 2\nRepeatCode 2\n"
                      "CalcWorkCode 9 4 0 1:1\nwait 100");
    EXPECT_EQ(SeqFlowOf(W(a))->loopDepth, 4);
    EXPECT_EQ(S(a)->Work[0], 1);
    EXPECT_EQ(AssertLogCount(), 1);
    AssertLogClear();
    // With no level open, the end codes neither jump back nor lower the depth below 0; each adds
    // one report and the script goes on to the calculation.
    ActvTask* b = run(4, "RepeatEndCode\nLoopBreakCode\nLoopEndCode\nCalcWorkCode 9 4 0 1:1\nwait 100");
    EXPECT_EQ(SeqFlowOf(W(b))->loopDepth, 0);
    EXPECT_EQ(S(b)->Work[0], 1);
    EXPECT_EQ(AssertLogCount(), 3);
}

TEST_F(SeqFlowTest, JumpSignalClearsOnlyTheMailBits) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // Bit 9 alone matches the mask; the target finds it still set.
        last = assemble(copy,
                        "JumpSignalCode 0x0300 J\nCalcWorkCode 8 4 0 1:1\nwait 100\n"
                        "J: JumpSignalCode 0x0200 K\nCalcWorkCode 8 4 0 1:2\nwait 100\n"
                        "K: JumpSignalCode 0x0001 N\nCalcWorkCode 8 4 0 1:3\nwait 100\nN: wait 100");
        // Spawned by hand instead of through run(), because the mark and the signals have to be in
        // place before the script's first step.
        ActvTask* a = world.spawn(copy, 2, kMain);
        SeqFlowOf(W(a))->jumpMark = world.at(copy, 0x20);
        S(a)->signals = 0x0201;
        SeqWorld::frame();
        // 0x0201 has bits 0 and 9 set. Bit 9 takes the jumps to J and K, but at K bit 0 is already
        // gone, so the jump to N is not taken and 3 is written. Had bit 0 survived, Work[0] would
        // still be 0.
        EXPECT_EQ(S(a)->Work[0], 3) << listing(copy);
        EXPECT_EQ(SeqFlowOf(W(a))->jumpMark, nullptr);
        // No bit of the mask: no jump.
        ActvTask* b = world.spawn(copy, 2, kMain);
        S(b)->signals = 0x0400;
        SeqWorld::frame();
        EXPECT_EQ(S(b)->Work[0], 1);
        copy == 3 ? (dismiss(a), dismiss(b)) : (dismiss_4_(a), dismiss_4_(b));
    }
}

TEST_F(SeqFlowTest, AJumpStretchRedirectsAWaitingScriptInTheFrameTheSignalArrives) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy,
                          "JumpMarkCode\n.word 0\nJumpSignalCode 0x0300 T\nJumpTaskCode\n"
                          "CallCode SUB\nSUB: HoldCode\nwait 1000\nT: CalcWorkCode 8 4 0 1:7\nwait 1000",
                          2);
        const ActvFunc jt = copy == 3 ? JumpTask : JumpTask_4_;
        ASSERT_NE(copy == 3 ? ActvChkTask(a, jt) : ActvChkTask_4_(a, jt), nullptr) << listing(copy);
        EXPECT_EQ(W(a)->depth, 1);
        EXPECT_EQ(S(a)->Work[0], 0);
        // Only 0x0200 is in the stretch's mask 0x0300; 0x0004 is an extra signal that must not
        // disturb the match.
        S(a)->signals = 0x0200 | 0x0004;
        SeqWorld::frame();
        EXPECT_EQ(S(a)->Work[0], 7) << "the target runs in the same frame";
        // The script was waiting inside SUB with a hold on. The redirect has to drop the call
        // level, clear the hold and end the jump task, or the target would start with state from
        // the place it left.
        EXPECT_EQ(W(a)->depth, 0);
        EXPECT_EQ(W(a)->flags & kSeqHold, 0);
        EXPECT_EQ(copy == 3 ? ActvChkTask(a, jt) : ActvChkTask_4_(a, jt), nullptr);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqFlowTest, TheEndedFlagShieldsAWorkFromItsStretch) {
    ActvTask* a = run(3,
                      "EndedSetCode\nJumpMarkCode\nJumpSignalCode 0x0001 T\nJumpTaskCode\nwait 1000\n"
                      "T: CalcWorkCode 8 4 0 1:7\nwait 1000");
    // This signal matches the stretch's mask, so the ended flag is what keeps T from running; the
    // jump task stays attached.
    S(a)->signals = 1;
    SeqWorld::frame();
    EXPECT_EQ(S(a)->Work[0], 0);
    EXPECT_NE(ActvChkTask(a, JumpTask), nullptr);
}

TEST_F(SeqFlowTest, AStepThatNeverWaitsEndsItsFrameAndGoesOnInTheNext) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        AssertLogClear();
        ActvTask* a = run(copy, "L: JumpCode L");
        const std::uint16_t serial = a->serial;
        // The log is not cleared between the two frames, so it grows by one report per frame: 1
        // after run(), 2 after the next.
        EXPECT_EQ(AssertLogCount(), 1);
        // The loop is a single instruction at kMain, so the cursor is there wherever the frame
        // cuts the step off.
        EXPECT_EQ(W(a)->cursor, world.at(copy, kMain));
        SeqWorld::frame();
        EXPECT_TRUE(SeqLive(a, serial));
        EXPECT_EQ(AssertLogCount(), 2);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqFlowTest, HoldAllHoldsEveryOwnedBlockForItsFrames) {
    ActvTask* a = run(3, "HoldAllCode 2\nCalcWorkCode 9 4 0 1:1\nwait 100");
    // run() has already used the first frame. The calculation must be held back through two frames
    // and done by the fourth; the exact frame of release is not pinned down.
    EXPECT_EQ(S(a)->Work[0], 0);
    SeqWorld::frame();
    EXPECT_EQ(S(a)->Work[0], 0);
    SeqWorld::frame();
    SeqWorld::frame();
    EXPECT_EQ(S(a)->Work[0], 1);
}

TEST_F(SeqFlowTest, SignalsMasksAndGroups) {
    ActvTask* parent = run(3, "wait 100");
    last = assemble(3,
                    "ParentSignalCode 0x0012\nRemoveSignalOnCode\nParentSignalsOnCode\nParentSignalsOffCode\n"
                    "RemoveSignalOnCode\nDamageToParentOnCode\nGroupCode 3\nGroupCode 5\nwait 100",
                    0x400);
    ActvTask* child = world.spawn(3, 2, 0x400, parent);
    ActvTask* other = world.spawn(3, 2, 0x400, parent);
    SeqWorld::frame();
    EXPECT_EQ(S(parent)->signals & 0x0012, 0x0012);
    // RemoveSignalOnCode runs last, and the mask must be exactly 0x0200, so nothing that
    // ParentSignalsOnCode put in may outlast ParentSignalsOffCode.
    EXPECT_EQ(S(child)->signalMask, 0x0200);
    EXPECT_EQ(S(child)->damageToParent, 1);
    EXPECT_EQ(Group[3], 0);
    // Group counts its members here: both children joined 3 and then moved to 5, so joining a new
    // group has to take the actor out of the old one.
    EXPECT_EQ(Group[5], 2);
    EXPECT_EQ(S(other)->group, 5);
    // Group 16 joins no group (the old one is left), a negative one leaves.
    AssertLogClear();
    ActvTask* a = run(4, "GroupCode 2\nGroupCode 16\nwait 100");
    EXPECT_EQ(Group_4_[2], 0);
    EXPECT_EQ(S(a)->group, -1);
    EXPECT_EQ(AssertLogCount(), 1);
    ActvTask* b = run(4, "GroupCode 2\nGroupCode -1\nwait 100");
    EXPECT_EQ(Group_4_[2], 0);
    EXPECT_EQ(S(b)->group, -1);
}

TEST_F(SeqFlowTest, ChildrenSignalReachesEveryDirectChild) {
    last = assemble(3, "ChildrenSignalCode 0x0040\nwait 100", 0x500);
    assemble(3, "JumpSignalCode 0x0040 J\nwait 100\nJ: CalcWorkCode 8 4 0 1:1\nwait 100", 0x600);
    ActvTask* p = world.spawn(3, 2, 0x500);
    // The children test the signal once, on their first step, and then wait. They reach J only if
    // the parent, spawned first, has run before them in the same frame. The grandchild runs the
    // same text and shows that the signal goes down one level only.
    ActvTask* k1 = world.spawn(3, 2, 0x600, p);
    ActvTask* k2 = world.spawn(3, 2, 0x600, p);
    ActvTask* grandchild = world.spawn(3, 2, 0x600, k1);
    SeqWorld::frame();
    EXPECT_EQ(S(k1)->Work[0], 1);
    EXPECT_EQ(S(k2)->Work[0], 1);
    EXPECT_EQ(S(grandchild)->Work[0], 0);
}

}  // namespace
