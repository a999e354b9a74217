/*
 * Runs small word scripts through the per-frame script runner of copies 2, 3 and 4 and checks what
 * a frame does. A test writes words into a copy's image, spawns an actor at their offset, lets
 * frames pass and reads the shared probe, the actor's work block and the assert log. Probe counts
 * add up across actors and frames, so some loops clear the probe before a new copy and other tests
 * count on from the earlier value. Later tests attach child scripts, jump stretches and move or
 * speed tasks to an actor and check which tasks survive. The comparison test at the end calls the
 * ArgCheck functions directly, without actors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/math.h"
#include "arcade/seq/seq.h"
#include "arcade/star_val.h"
#include "support/seq_probes.h"

using namespace seq_test;
using testing_support::SeqLive;

namespace {

class SeqRunnerTest : public SeqTest {};

// A wait uses up the frame that reads it. In frame 1 the first script reads its wait and the
// second counts, giving 1; in frame 2 the first script counts too, giving 2. The long wait at the
// end of both scripts parks them so that the sum cannot grow further.
TEST_F(SeqRunnerTest, AWaitFirstRunsTheNextWordInTheSecondFrameAnInstructionInTheFirst) {
    for (int copy : {2, 3, 4}) {
        SCOPED_TRACE(copy);
        probe = Probe{};
        world.words(copy, 0x100, {kWait1, kCount, kWaitLong});
        world.words(copy, 0x200, {kCount, kWaitLong});
        ActvTask* waits = world.spawn(copy, 2, 0x100);
        ActvTask* runs = world.spawn(copy, 2, 0x200);
        ASSERT_TRUE(waits && runs);
        frames(1);
        EXPECT_EQ(probe.count, 1) << "only the script that starts with an instruction";
        frames(1);
        EXPECT_EQ(probe.count, 2);
    }
}

// With three zeros in copies 3 and 4 the first is skipped, the second runs as opcode 0 and the
// third is skipped again before kCount, hence one opZero and one count.
TEST_F(SeqRunnerTest, ZeroWordsOneSkippedInCopiesThreeAndFourAnyRunInCopyTwo) {
    // Copies 3 and 4: one zero skipped, a second is opcode 0.
    for (int copy : {3, 4}) {
        probe = Probe{};
        world.words(copy, 0x100, {0, 0, 0, kCount, kWaitLong});
        world.spawn(copy, 2, 0x100);
        frames(1);
        EXPECT_EQ(probe.opZero, 1) << copy;
        EXPECT_EQ(probe.count, 1) << copy;
    }
    probe = Probe{};
    world.words(2, 0x100, {0, 0, 0, 0, 0, kCount, kWaitLong});
    world.spawn(2, 2, 0x100);
    frames(1);
    EXPECT_EQ(probe.opZero, 0);
    EXPECT_EQ(probe.count, 1) << "five zero words skipped in one step";
}

// The frame that reads the wait is the first of the 32768, so the count comes in frame 32769.
TEST_F(SeqRunnerTest, TheLongestWaitIs32768Frames) {
    world.words(3, 0x100, {kWaitLong, kCount, kWaitLong});
    world.spawn(3, 2, 0x100);
    frames(32768);
    EXPECT_EQ(probe.count, 0);
    frames(1);
    EXPECT_EQ(probe.count, 1);
}

// The unknown code ends neither the script nor the step: kCount behind it runs in the same frame.
TEST_F(SeqRunnerTest, CopyTwoSkipsACodePastItsTableWithOneReport) {
    world.words(2, 0x100, {0x00C8, kCount, kWaitLong});
    world.spawn(2, 2, 0x100);
    frames(1);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("Seq Code Over"));
    EXPECT_EQ(probe.count, 1);
    // Copies 3 and 4 dispatch on the low byte: 0x01C8 is opcode 0xC8.
    AssertLogClear();
    // The high byte 0x01 is ignored, so this word runs as opcode 0x02 and raises the count from 1
    // to 2. Copy 2's actor is still in its long wait and adds nothing.
    world.words(3, 0x100, {0x0102, kWaitLong});
    world.spawn(3, 2, 0x100);
    frames(1);
    EXPECT_EQ(probe.count, 2);
    EXPECT_EQ(AssertLogCount(), 0);
}

// With one and a half budgets of counting words, frame 1 stops after a full budget and reports it.
// Frame 2 needs just the remaining half, reaches the wait and adds no second report.
TEST_F(SeqRunnerTest, AStepReadsAtMostItsBudgetThenGoesOnNextFrame) {
    const int words = kSeqStepBudget + kSeqStepBudget / 2;
    std::size_t at = 0x100;
    // words returns the offset behind what it wrote, so the one-word calls chain into one long
    // script.
    for (int i = 0; i < words; ++i) at = world.words(3, at, {kCount});
    world.words(3, at, {kWaitLong});
    ActvTask* a = world.spawn(3, 2, 0x100);
    frames(1);
    EXPECT_EQ(probe.count, kSeqStepBudget);
    EXPECT_EQ(AssertLogCount(), 1);
    frames(1);
    EXPECT_EQ(probe.count, words) << "the second frame runs on to the wait";
    EXPECT_EQ(AssertLogCount(), 1);
    // The freshly loaded long wait shows that the second step ended on the wait word and not on
    // the budget.
    EXPECT_EQ(SeqActvOf(a)->work->wait, -32768);
}

// Four two-byte words fill the last 8 bytes exactly, so the cursor stands at the image's end after
// the fourth. The actor outlives that frame and ends in the next one without running anything
// more.
TEST_F(SeqRunnerTest, AScriptThatRunsOffItsImageStopsThereAndEnds) {
    const std::size_t end = world.image(4).size();
    world.words(4, end - 8, {kCount, kCount, kCount, kCount});
    ActvTask* a = world.spawn(4, 2, end - 8);
    frames(1);
    EXPECT_EQ(probe.count, 4);
    EXPECT_EQ(a->serial != 0, true) << "stopped as by a null cursor";
    EXPECT_EQ(AssertLogCount(), 1);
    frames(1);
    EXPECT_EQ(a->serial, 0);
    EXPECT_EQ(probe.count, 4);
}

TEST_F(SeqRunnerTest, ANullCursorEndsTheEnemyInTheNextFrameCountedAsEscaped) {
    world.words(3, 0x100, {kNullCur, kCount});
    ActvTask* a = world.spawn(3, 1, 0x100);
    // Slots are used again after an actor ends, so the pointer needs the serial beside it to name
    // this actor.
    const auto serial = a->serial;
    frames(1);
    EXPECT_TRUE(SeqLive(a, serial));
    EXPECT_EQ(probe.count, 0) << "the step stops at the null cursor";
    EXPECT_EQ(AssertLogCount(), 0);
    frames(1);
    EXPECT_FALSE(SeqLive(a, serial));
    // The report belongs to the frame that ends the actor, not to the one in which the cursor
    // became null.
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_EQ(starVal[kStarEnemiesEscaped], 1);
}

// If a step read on after its actor was dismissed, kCount would show in the probe. The probe is
// not cleared between copies, so the zero after the loop covers all three.
TEST_F(SeqRunnerTest, AnInstructionThatDismissesItsActorStopsTheStep) {
    for (int copy : {2, 3, 4}) {
        world.words(copy, 0x100, {kDismiss, kCount, kWaitLong});
        ActvTask* a = world.spawn(copy, copy == 2 ? 0 : 1, 0x100);
        frames(1);
        EXPECT_EQ(a->serial, 0) << copy;
    }
    EXPECT_EQ(probe.count, 0);
    EXPECT_EQ(SrchOldLstCnt, 0);
}

// A hold counter of 2 blocks two frames and clears the flag at the end of the second, so the
// script starts in frame 3. A counter of 0 has nothing to run down, and the script stays put until
// the flag is cleared from outside.
TEST_F(SeqRunnerTest, AHoldWaitsItsCounterOrUntilCleared) {
    world.words(3, 0x100, {kCount, kWait1, kCount, kWaitLong});
    ActvTask* a = world.spawn(3, 2, 0x100);
    SeqWork* w = SeqActvOf(a)->work;
    w->flags |= kSeqHold;
    w->holdCount = 2;
    frames(2);
    EXPECT_EQ(probe.count, 0);
    EXPECT_FALSE(w->flags & kSeqHold);
    frames(1);
    EXPECT_EQ(probe.count, 1);
    w->flags |= kSeqHold;
    w->holdCount = 0;
    frames(5);
    EXPECT_EQ(probe.count, 1) << "held until cleared";
    w->flags &= ~kSeqHold;
    frames(1);
    EXPECT_EQ(probe.count, 2);
}

// Speeds are 16.16 fixed point: 2 << 16 moves the parent 2 pixels a frame, 6 in three frames. The
// child takes half of each 2-pixel step, 1 a frame, and arrives at 3.
TEST_F(SeqRunnerTest, MotionAddsTheSpeedVectorAndFollowsTheParent) {
    world.words(3, 0x100, {kWaitLong});
    ActvTask* parent = world.spawn(3, 2, 0x100);
    ActvTask* child = world.spawn(3, 2, 0x100, parent);
    SeqWork* pw = SeqActvOf(parent)->work;
    pw->angle = 64;  // to the right
    pw->speed = 2 << 16;
    // Motion adds the vector, not angle and speed, so the vector must be computed again after
    // either is changed.
    CalcSpeedVector(pw);
    SeqWork* cw = SeqActvOf(child)->work;
    cw->followMode = 3;
    // A target of -1 stands for the parent; other values are looked up as sync numbers, as the
    // next test does.
    cw->followTarget = -1;
    cw->followFactor = 1 << 15;  // half
    frames(3);
    EXPECT_EQ(SeqActvOf(parent)->x, 6);
    EXPECT_EQ(SeqActvOf(parent)->dispX, 2);
    // The parent, older, moves first: the child adds half of its movement.
    EXPECT_EQ(SeqActvOf(child)->x, 3);
    EXPECT_EQ(SeqActvOf(child)->y, 0);
}

// The lead moves 1 pixel a frame and a factor of 1 << 16 passes its movement on whole, so two
// frames bring the follower to 2. Afterwards it must stay at 2, first with a sync number out of
// range, then with one whose actor has been dismissed.
TEST_F(SeqRunnerTest, AFollowTargetOutsideItsRangeOrGoneMeansNoFollow) {
    world.words(2, 0x100, {kWaitLong});
    ActvTask* lead = world.spawn(2, 2, 0x100);
    ActvTask* f = world.spawn(2, 2, 0x100);
    SeqWork* lw = SeqActvOf(lead)->work;
    lw->angle = 64, lw->speed = 1 << 16;
    CalcSpeedVector_2_(lw);
    SyncSeqSet_2_(3, lead);
    SeqWork* fw = SeqActvOf(f)->work;
    fw->followMode = 3, fw->followFactor = 1 << 16;
    fw->followTarget = 3;
    frames(2);
    EXPECT_EQ(SeqActvOf(f)->x, 2);
    fw->followTarget = 40;
    frames(1);
    EXPECT_TRUE(AssertLogHas("Not exist that SyncNo"));
    EXPECT_EQ(SeqActvOf(f)->x, 2);
    fw->followTarget = 3;
    dismiss_2_(lead);
    world.spawn(2, 2, 0x100);  // takes the freed slot
    frames(1);
    EXPECT_EQ(SeqActvOf(f)->x, 2) << "the sync pointer's actor has gone";
}

// --- Child scripts and tasks --------------------------------------------------

ActvTask* withChild(testing_support::SeqWorld& world, int mainAt, int childAt) {
    // Gives the actor a second script by hand: the main script starts at mainAt, then a task for
    // OnSub_Sequence is added together with a work block, and that block is set to the script at
    // childAt. The first child gets block 1, which the tests read with SeqWorkOf(a, 1).
    ActvTask* a = world.spawn(3, 2, std::size_t(mainAt));
    std::int32_t block = -1;
    const auto work = ActvTaskSetWorkGet(a, OnSub_Sequence, 0, 0, &block);
    // ASSERT macros return without a value and cannot be used in a function that returns a
    // pointer, so this check does not stop the helper.
    EXPECT_NE(work, kActvNoBlock);
    InitSub_Sequence(reinterpret_cast<SeqWork*>(work), world.at(3, std::size_t(childAt)), 7, std::uint16_t(block));
    return a;
}

TEST_F(SeqRunnerTest, AChildLeftOnANullCursorHandsBlockZeroBackToTheMainScript) {
    world.words(3, 0x100, {kLook, kWaitLong});
    world.words(3, 0x200, {kNullCur});
    ActvTask* a = withChild(world, 0x100, 0x200);
    frames(1);
    // kLook notes the block its script ran with. The child runs on block 1, yet both this and the
    // actor's current block must be block 0, or the main script would go on with the child's
    // state.
    EXPECT_EQ(probe.work, SeqWorkOf(a, 0));
    EXPECT_EQ(SeqActvOf(a)->work, SeqWorkOf(a, 0));
    frames(1);
    EXPECT_EQ(a->taskCount, 1) << "the child's task ended on its null cursor";
    EXPECT_EQ(AssertLogCount(), 1);
}

// The two waits let the child move for two frames at 3 pixels each, so y is 6. In the third frame
// the end word frees task and block, and as the child's offset was never added to the main path, y
// falls back to 0.
TEST_F(SeqRunnerTest, AChildMovesTheActorRelativeToItsPathAndItsEndWordRemovesIt) {
    world.words(3, 0x100, {kWaitLong});
    world.words(3, 0x200, {kWait1, kWait1, kEnd});
    ActvTask* a = withChild(world, 0x100, 0x200);
    SeqWork* cw = SeqWorkOf(a, 1);
    cw->vy = 3 << 16;
    frames(2);
    EXPECT_EQ(SeqActvOf(a)->y, 6);
    frames(1);
    EXPECT_EQ(a->taskCount, 1);
    EXPECT_EQ(cw->id, 0);
    EXPECT_EQ(a->blockOwner[1], 0);
    EXPECT_EQ(SeqActvOf(a)->y, 0) << "no motion in the frame of the end word";
}

// All seven words from 0x200 up to the stop at 0x20E are run in one frame, and the four kCount
// words give 4. The main script had read its wait at 0x100, so its cursor must be back at 0x102.
TEST_F(SeqRunnerTest, AJumpStretchRunsInFullAndRestoresTheCursor) {
    world.words(2, 0x100, {kWaitLong});
    world.words(2, 0x200, {kCount, kWait1, kCount, 0, kCount, kEnd, kCount});
    ActvTask* a = world.spawn(2, 2, 0x100);
    SeqWork* w = SeqWorkOf(a, 0);
    // Task arguments are 64-bit integers, so places in the image are passed as converted pointers.
    const auto ptr = [&](std::size_t off) { return std::int64_t(reinterpret_cast<std::intptr_t>(world.at(2, off))); };
    ActvAddTask_2_(a, JumpTask_2_, ptr(0x200), ptr(0x20E), std::int64_t(reinterpret_cast<std::intptr_t>(w)));
    frames(1);
    EXPECT_EQ(probe.count, 4) << "the wait is skipped, the end word runs as an opcode";
    EXPECT_TRUE(AssertLogHas("JumpTask_2_ find Wait"));
    EXPECT_EQ(w->cursor, world.at(2, 0x102));
}

// The stop at 0x100 lies before the start at 0x200, so a cursor running forward cannot meet it.
// Cursor 0x104 shows that the main script read its own two words at 0x100 and 0x102.
TEST_F(SeqRunnerTest, AJumpStretchWhoseStopIsNeverMetIsRemovedWithItsCursorRestored) {
    world.words(3, 0x100, {kCount, kWaitLong});
    std::size_t at = 0x200;
    while (at < world.image(3).size()) at = world.words(3, at, {kCount});
    ActvTask* a = world.spawn(3, 2, 0x100);
    SeqWork* w = SeqWorkOf(a, 0);
    ActvAddTask(a, JumpTask, std::int64_t(reinterpret_cast<std::intptr_t>(world.at(3, 0x200))),
                std::int64_t(reinterpret_cast<std::intptr_t>(world.at(3, 0x100))),
                std::int64_t(reinterpret_cast<std::intptr_t>(w)));
    frames(1);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_EQ(a->taskCount, 1) << "the jump task is gone";
    // The main script went on from its own cursor in the same frame.
    EXPECT_EQ(w->cursor, world.at(3, 0x104));
}

TEST_F(SeqRunnerTest, TheMoveToTaskAimsEverySixteenthFrameAndEndsOnArrival) {
    world.words(3, 0x100, {kWaitLong});
    ActvTask* a = world.spawn(3, 2, 0x100);
    SeqWork* w = SeqWorkOf(a, 0);
    w->speed = 4 << 16;
    // The task is added directly here, so the test sets the hold itself; the task clears it on
    // arrival.
    w->flags |= kSeqHold;
    ActvAddTask(a, MoveTraceTask, 40, 0, 0);
    // Aiming depends on this timer, and 0 makes the first frame an aiming one. The angle becomes
    // 64 at once, and nine frames of 4 pixels lead to x 36, 4 short of the target at 40.
    SystemTimer = 0;
    frames(1);
    EXPECT_EQ(w->angle, 64);
    EXPECT_EQ(SeqActvOf(a)->x, 4);
    frames(8);
    EXPECT_EQ(a->taskCount, 2);
    frames(1);
    EXPECT_EQ(a->taskCount, 1) << "within its speed of the point at x 36";
    EXPECT_FALSE(w->flags & kSeqHold);
}

TEST_F(SeqRunnerTest, CopyTwoSpeedChangeStepsToItsLimit) {
    world.words(2, 0x100, {kWaitLong});
    ActvTask* a = world.spawn(2, 2, 0x100);
    SeqWork* w = SeqWorkOf(a, 0);
    w->angle = 0;
    // Step 16/4096 px... = 1/16 px every 2 frames, limit 3/16 px.
    ActvAddTask_2_(a, SpeedChangeTask_2_, (3 << 16) | 16, (2 << 16) | 2, 0);
    // Three steps of 1/16 pixel, two frames apart, fit into seven frames. A pixel is 65536, so
    // 3/16 is 3 * 4096; angle 0 points along y and vy takes the whole speed. The task removes
    // itself at the limit.
    frames(7);
    EXPECT_EQ(w->speed, 3 * 4096);
    EXPECT_EQ(w->vy, 3 * 4096);
    EXPECT_EQ(a->taskCount, 1);
}

// --- Comparison codes ---------------------------------------------------------

TEST(SeqArgCheck, Codes) {
    struct Row {
        std::int32_t a, b;
        std::uint16_t code;
        int want;
    };
    // Code 12 holds when b divides a (6 and 3, not 2 and 3), code 15 when a remainder is left (7
    // and 3). A zero b must not trap: code 12 gives 0, code 15 gives 1 for a = 5 and 0 for a = 0.
    // INT32_MIN with -1 is listed because that division overflows in C++; it has to count as
    // remainder 0. A code past the table, 16, gives 0.
    const Row rows[] = {
        {5, 3, 4, 1},  {5, 3, 3, 0},  {5, 0, 15, 1},  {0, 0, 12, 0},         {7, 7, 8, 0},
        {7, 7, 0, 0},  {7, 8, 10, 1}, {7, 7, 1, 1},   {3, 5, 2, 1},          {5, 5, 3, 1},
        {5, 5, 5, 1},  {3, -3, 9, 0}, {1 << 16, 1 << 16, 11, 0}, {2, 3, 12, 0}, {6, 3, 12, 1},
        {4, 0, 12, 0}, {0, 0, 13, 0}, {4, 2, 14, 0},  {6, 3, 15, 0},         {7, 3, 15, 1},
        {0, 0, 15, 0}, {INT32_MIN, -1, 12, 1}, {INT32_MIN, -1, 15, 0}, {INT32_MIN, INT32_MIN, 9, 0},
        {1, 2, 16, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ArgCheck(r.a, r.b, r.code), r.want) << r.a << " " << r.b << " code " << r.code;
        EXPECT_EQ(ArgCheck_4_(r.a, r.b, r.code), r.want);
    }
    // Copy 2's word is twice the code, codes 0 to 5 only.
    EXPECT_EQ(ArgCheck_2_(5, 5, 10), 1);
    // Word 10 is code 5, a >= b, which 4 and 5 fail; word 8 below is code 4, a > b.
    EXPECT_EQ(ArgCheck_2_(4, 5, 10), 0);
    EXPECT_EQ(ArgCheck_2_(5, 3, 8), 1);
    EXPECT_EQ(ArgCheck_2_(5, 3, 0), 1);
    // Word 30 would be code 15, which gives 1 for the same 5 and 0 in the table above.
    EXPECT_EQ(ArgCheck_2_(5, 0, 30), 0) << "no code 15";
}

}  // namespace
