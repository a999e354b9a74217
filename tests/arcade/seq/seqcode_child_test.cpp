/*
 * Runs short scripts on actors of copies 3 and 4 and checks how they start, stop and call child
 * scripts, spawn other actors and stop jump tasks. A child script runs in a work block of the same
 * actor and shares its Work registers, so a register shows which branch was taken; a spawned actor
 * has registers of its own. A test places helper scripts with assemble, starts the main one with
 * run, steps frames and then reads registers, work blocks, task entries and the assert log.
 * Scripts end in a long wait so that they stay put while the test looks.
 */
#include <cstdint>

#include "app/core/stage_part.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "seqcode_fixture.h"
#include "support/seq_harness.h"

using namespace seqcode_test;
using testing_support::SeqLive;

namespace {

class SeqChildTest : public SeqCodeTest {};

// Actor count of one copy; a number other than 3 selects copy 4.
int live(int copy) {
    return copy == 3 ? ActvCnt : ActvCnt_4_;
}
void drop(int copy, ActvTask* a) {
    copy == 3 ? dismiss(a) : dismiss_4_(a);
}

// The first start names id 0 and gets id 2, so the second start, which asks for id 2, meets a
// running child that never ran StoppableCode. It must jump to OTHER, which writes 2; falling
// through would write 1.
TEST_F(SeqChildTest, ChildStartIdZeroStartsIdTwoOnceWhileItIsNotStoppable) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        assemble(copy, "CalcWorkCode 9 4 1 1:1\nwait 1000", 0x600);
        ActvTask* a = run(copy,
                          "ChildStartCode 0 CHILD 0\nChildStartCode 2 CHILD OTHER\nCalcWorkCode 8 4 0 1:1\n"
                          "wait 1000\nOTHER: CalcWorkCode 8 4 0 1:2\nwait 1000\nCHILD: .word 0");
        // The child runs from the next frame (newest tasks first, but it was
        // added during this frame's main action).
        (void)last;
        EXPECT_EQ(S(a)->Work[0], 2) << "the second start found a busy child";
        int found = -1;
        // The search begins at block 1 because the main script has its own block. An id counts
        // only while blockOwner marks the block as taken.
        for (int b = 1; b < kActvWorkBlocks; ++b) {
            if (W(a, b)->id == 2 && a->blockOwner[b] != 0) found = b;
        }
        ASSERT_GE(found, 1);
        EXPECT_EQ(W(a, found)->block, found);
        drop(copy, a);
    }
}

// StoppableCode must have run in the child before the second start of 5, which is what the wait 1
// between them allows. The fall-back adds to the register instead of setting it, so a second pass
// would show.
TEST_F(SeqChildTest, AStoppableChildIsReplacedAndAFullActorFallsBack) {
    assemble(3, "StoppableCode 1\nCalcWorkCode 9 4 1 1:1\nwait 1000", 0x600);
    ActvTask* a = run(3,
                      "ChildStartCode 5 0x60600 0\nwait 1\nChildStartCode 5 0x60600 OTHER\n"
                      "ChildStartCode 6 0x60600 0\nChildStartCode 7 0x60600 0\nChildStartCode 8 0x60600 OTHER\n"
                      "wait 1000\nOTHER: CalcWorkCode 9 4 0 1:1\nwait 1000",
                      3);
    // 5 replaced (no fall-back), 6 and 7 take the other blocks, 8 finds none.
    EXPECT_EQ(S(a)->Work[0], 1) << listing(3);
    int ids = 0;
    // If the second start of 5 had fallen back, the register would also be 1, but 6 and 7 would
    // never have started. The sum of 18 rules that out.
    for (int b = 1; b < kActvWorkBlocks; ++b) ids += W(a, b)->id;
    EXPECT_EQ(ids, 5 + 6 + 7);
}

TEST_F(SeqChildTest, ChildStopOfTheStoppableMainScriptDismissesTheActor) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy, "StoppableCode 1\nChildStopCode 1 0\nwait 1000");
        EXPECT_FALSE(SeqLive(a, a->serial) && S(a)->kind != 0) << "dismissed";
        // Dismissal sets the serial back to 0, so a test that needs the old serial must save it
        // first.
        EXPECT_EQ(a->serial, 0);
        // Not stoppable: the other address.
        ActvTask* b = run(copy, "ChildStopCode 1 OTHER\nwait 1000\nOTHER: CalcWorkCode 8 4 0 1:4\nwait 1000");
        EXPECT_EQ(S(b)->Work[0], 4);
        drop(copy, b);
    }
}

// Id 1 is the main script itself. Even when stoppable it can't be replaced by a child: the start
// is reported once and the script goes on at OTHER, which writes 4.
TEST_F(SeqChildTest, ChildStartOfTheStoppableMainScriptIsReportedAndFallsBack) {
    ActvTask* a = run(3, "StoppableCode 1\nChildStartCode 1 0x60600 OTHER\nwait 1000\nOTHER: CalcWorkCode 8 4 0 1:4\nwait 1000");
    EXPECT_EQ(S(a)->Work[0], 4);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_EQ(a->taskCount, 1) << "nothing removed or started";
}

// The child adds 1 to register 1 on each pass of its loop, and the subroutine adds 1 to register 2
// once and returns to the loop. Both show in the parent's registers. Ten frames leave room for the
// two waits of 3 and the stop.
TEST_F(SeqChildTest, ChildStopRemovesTheChildAndChildCallRunsASubroutineInIt) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        const std::uint32_t base = copy == 3 ? 0x60000 : world.address(copy, 0);
        assemble(copy, "StoppableCode 1\nL: CalcWorkCode 9 4 1 1:1\nwait 1\nJumpCode L", 0x600);
        assemble(copy, "CalcWorkCode 9 4 2 1:1\nRetCode", 0x700);
        ActvTask* a = run(copy, "ChildStartCode 3 " + std::to_string(base + 0x600) +
                                    " 0\nwait 3\nChildCallCode 3 " + std::to_string(base + 0x700) +
                                    "\nwait 3\nChildStopCode 3 0\nwait 1000",
                          10);
        EXPECT_EQ(S(a)->Work[2], 1) << "the subroutine ran once in the child";
        // Taken after the stop has run, so one more frame must leave the count as it is.
        const std::int32_t counted = S(a)->Work[1];
        EXPECT_GT(counted, 2);
        SeqWorld::frame();
        EXPECT_EQ(S(a)->Work[1], counted) << "stopped";
        for (int b = 1; b < kActvWorkBlocks; ++b) EXPECT_NE(W(a, b)->id, 3);
        EXPECT_EQ(a->taskCount, 1);
        drop(copy, a);
    }
}

// 74565 is too large for 16 bits, so the first argument must travel as a wider value. The 26
// frames cover the wait 24 and the spawn after it.
TEST_F(SeqChildTest, SpawnPassesTypedArgumentsThroughPaddedKindBytes) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        assemble(copy, "wait 1000", 0x600);
        ActvTask* a = run(copy,
                          "CalcWorkCode 8 4 5 1:5\nwait 24\nSpawnCode 2 CHILD 0:74565 4:5 2:24\n"
                          "CalcWorkCode 8 4 0 1:9\nwait 1000\nCHILD: wait 1000",
                          26);
        // The 9 is written by the instruction behind the argument list, so it appears only if the
        // cursor moved past every argument by its right size.
        ASSERT_EQ(S(a)->Work[0], 9) << "every operand consumed" << listing(copy);
        ActvTask* child = a->child;
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(S(child)->Work[0], 74565);
        EXPECT_EQ(S(child)->Work[1], 5);
        EXPECT_EQ(S(child)->Work[2], 24) << "the spawner's age: it spawned 24 frames after its own spawn";
        drop(copy, a);
    }
}

// Thirty arguments, 100 to 129, meet 24 registers. The last one stored is 123 in register 23; the
// other six are read past, with one report for all of them.
TEST_F(SeqChildTest, SpawnArgumentsPastTheRegistersAreConsumedNotStored) {
    std::string args;
    for (int i = 0; i < 30; ++i) args += " 1:" + std::to_string(100 + i);
    ActvTask* a = run(3, "SpawnCode 2 CHILD" + args + "\nCalcWorkCode 8 4 0 1:9\nwait 1000\nCHILD: wait 1000");
    EXPECT_EQ(S(a)->Work[0], 9);
    ActvTask* child = a->child;
    ASSERT_NE(child, nullptr);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(S(child)->Work[i], 100 + i);
    EXPECT_EQ(AssertLogCount(), 1);
}

// The argument 6:3 can't be resolved. Filling ends there, so the 7 behind it never reaches
// register 2, yet the spawner still steps over it and writes its 9.
TEST_F(SeqChildTest, AFailedArgumentStopsTheFillingAndAFullPoolSkipsAll) {
    ActvTask* a = run(3, "SpawnCode 2 CHILD 1:1 6:3 1:7\nCalcWorkCode 8 4 0 1:9\nwait 1000\nCHILD: wait 1000");
    EXPECT_EQ(S(a)->Work[0], 9);
    ASSERT_NE(a->child, nullptr);
    EXPECT_EQ(S(a->child)->Work[0], 1);
    EXPECT_EQ(S(a->child)->Work[2], 0) << "nothing after the failure";
    // A script the windows refuse makes no child; the operands still go.
    ActvTask* b = run(4, "SpawnCode 2 0x00FFFFF0 0:1 1:2\nCalcWorkCode 8 4 0 1:9\nwait 1000");
    EXPECT_EQ(S(b)->Work[0], 9);
    EXPECT_EQ(b->child, nullptr);
}

// No frame runs before the position is set. The first frame then takes the wait 1 and the second
// the spawn, so the child sees the new position.
TEST_F(SeqChildTest, SpawnOffsetPlacesTheChildBesideTheSpawner) {
    assemble(3, "wait 1000", 0x600);
    ActvTask* a = run(3, "wait 1\nSpawnOffsetCode 2 CHILD 5 -3 1:8\nwait 1000\nCHILD: wait 1000", 0);
    S(a)->x = 0;
    W(a)->x = 100 << 16, W(a)->y = 50 << 16;
    SeqWorld::frame();
    SeqWorld::frame();
    ActvTask* child = a->child;
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(S(child)->Work[0], 8);
    // Work positions carry the whole pixels in the upper 16 bits, hence the shift after adding the
    // offsets 5 and -3.
    EXPECT_EQ(W(child)->x, (S(a)->x + 5) << 16);
    EXPECT_EQ(W(child)->y, (S(a)->y - 3) << 16);
}

TEST_F(SeqChildTest, TheSpawnFilter) {
    // Each row gives the state before the spawn and the state expected after it. In the fourth row
    // a trigger meets skip state 1: no child is made, the state becomes 3 and enemyZakoSkip goes
    // from 0 to 1, which is the value that drops the enemy in the first row.
    struct Case {
        const char* name;
        int spawnKind;
        std::size_t script;  // offset in copy 3's image
        std::uint8_t flags;
        std::uint16_t skip;
        std::int32_t zako;
        bool playerMade;
        bool kept;
        std::uint16_t skipAfter;
        std::int32_t zakoAfter;
    } cases[] = {
        {"an enemy while small enemies are skipped", 1, 0x600, 0x08, 0, 1, false, false, 0, 1},
        {"a plain actor then", 2, 0x600, 0x08, 0, 1, false, true, 0, 1},
        {"an enemy otherwise", 1, 0x600, 0x08, 0, 0, false, true, 0, 0},
        {"a trigger with skip state 1", 2, 0x683C, 0x08, 1, 0, false, false, 3, 1},
        {"a trigger without bit 3", 2, 0x6D48, 0x00, 0, 0, false, false, 0, 0},
        {"a trigger with bit 3 and state 0", 2, 0x683C, 0x08, 0, 0, false, true, 0, 0},
        {"a player-made spawner's child", 1, 0x600, 0x08, 0, 1, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveAllProcess();
        const std::size_t at = c.script;
        assemble(3, "wait 1000", at);
        // The current stage, its flag byte and its skip state must all use index 1, or the filter
        // would look at another stage.
        mapCnt = 1;
        stepData[kStageFlags + 1] = c.flags;
        StageSkipSet(1, c.skip);
        enemyZakoSkip = c.zako;
        last = assemble(3, "SpawnCode " + std::to_string(c.spawnKind) + " " +
                               std::to_string(world.address(3, at)) + "\nwait 1000");
        ActvTask* a = world.spawn(3, 2, kMain);
        // The spawn runs in the first frame, so the flag has to be set between world.spawn and
        // that frame.
        S(a)->playerMade = c.playerMade;
        SeqWorld::frame();
        EXPECT_EQ(a->child != nullptr, c.kept);
        EXPECT_EQ(StageSkip(1), c.skipAfter);
        EXPECT_EQ(enemyZakoSkip, c.zakoAfter);
        dismiss(a);
    }
}

// Bit 3 of the stage flags is clear, so copy 4 drops the child of this trigger address.
TEST_F(SeqChildTest, CopyFourFiltersOnItsOwnTriggers) {
    assemble(4, "wait 1000", 0xA7A0);
    mapCnt = 0;
    stepData[kStageFlags] = 0;
    StageSkipSet(0, 0);
    ActvTask* a = run(4, "SpawnCode 2 " + std::to_string(world.address(4, 0xA7A0)) + "\nwait 1000");
    EXPECT_EQ(world.address(4, 0xA7A0), 0x6A7A0u) << "the trigger lies in the test image";
    EXPECT_EQ(a->child, nullptr);
    EXPECT_EQ(live(4), 1);
}

TEST_F(SeqChildTest, JumpTaskStopStopsTheStretchThatStartsAtTheAddress) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy,
                          "JumpMarkCode\nONE: JumpSignalCode 0x0001 T\nJumpTaskCode\n"
                          "JumpMarkCode\nTWO: JumpSignalCode 0x0002 T\nJumpTaskCode\nwait 2\nSTOP: .word 37\n"
                          "wait 1000\nT: CalcWorkCode 8 4 0 1:7\nwait 1000",
                          1);
        // The stop needs TWO's address, which is known only after assembly. The script therefore
        // holds the bare opcode word 37, and the operands are written in behind it, low half
        // first, before the wait 2 runs out.
        const std::uint32_t two = last.addressOf("TWO");
        // Fill in the halves of TWO's address as the stop's operands.
        const std::size_t stop = last.offsetOf("STOP");
        world.words(copy, stop + 2, {std::uint16_t(two), std::uint16_t(two >> 16)});
        world.words(copy, stop + 6, {0xFC18});  // wait 1000
        const ActvFunc jt = copy == 3 ? JumpTask : JumpTask_4_;
        int before = 0;
        // Both JumpTaskCode instructions added an entry, and entries are told apart by their
        // function.
        for (int i = 0; i < a->taskCount; ++i) before += ActvEntry(a, i)->func == jt;
        EXPECT_EQ(before, 2);
        SeqWorld::frame();
        SeqWorld::frame();
        int after = 0;
        ActvTaskEntry* kept = nullptr;
        for (int i = 0; i < a->taskCount; ++i) {
            if (ActvEntry(a, i)->func == jt) ++after, kept = ActvEntry(a, i);
        }
        ASSERT_EQ(after, 1) << listing(copy);
        // word[0] of a jump entry points to the start of its stretch, so this shows that ONE's
        // entry was kept and TWO's removed.
        EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(std::intptr_t(kept->word[0])),
                  world.at(copy, last.offsetOf("ONE")));
        drop(copy, a);
    }
}

TEST_F(SeqChildTest, LookFollowStartsOnceAndItsStopClearsTheDamageLook) {
    ActvTask* a = run(3, "LookFollowCode\nLookFollowCode\nwait 1000");
    int n = 0;
    for (int i = 0; i < a->taskCount; ++i) n += ActvEntry(a, i)->func == LookFollowTask;
    EXPECT_EQ(n, 1);
    const std::int16_t obj = S(a)->sprite;
    ASSERT_GE(obj, 0);
    // Set by hand so that the stop has something to clear.
    AnmObjBuf[obj].flags |= 3;
    AnmObjBuf[obj].hitFlash = 5;
    last = assemble(3, "LookFollowStopCode\nwait 1000", 0x700);
    // Sends the running main script to the new code. The wait must be zeroed too, or the rest of
    // the wait 1000 would hold it back.
    W(a)->cursor = world.at(3, 0x700);
    W(a)->wait = 0;
    SeqWorld::frame();
    EXPECT_EQ(ActvChkTask(a, LookFollowTask), nullptr);
    EXPECT_EQ(AnmObjBuf[obj].flags & 3, 0);
    EXPECT_EQ(AnmObjBuf[obj].hitFlash, 0);
}

}  // namespace
