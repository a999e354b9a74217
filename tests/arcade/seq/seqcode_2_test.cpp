// Copy 2's instructions through its runner: typed values, flow, calls,
// child scripts, motion, the actor data record and the unmade entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/stage_part.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/boot_state.h"
#include "arcade/color/fade.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seq_work.h"
#include "save/step_data.h"
#include "seqcode_fixture.h"

namespace seqcode_test {
namespace {

class SeqCode2Test : public SeqCodeTest {
  protected:
    // A value left over would make enemies of later tests start with no health.
    void TearDown() override { enemyBossSkip = 0; }
    // With frames = 0 the script is set up but has not run yet, so a test can still set signals or
    // note the serial before the first instruction.
    ActvTask* run2(const std::string& text, int frames = 1) { return run(2, text, frames); }
};

TEST_F(SeqCode2Test, CompareFormsJumpByTheirCode) {
    // Operands are written type:value. Type 0 is a constant, 8 a group counter, 9 a local register
    // and 12 a register of the parent. In the first row register 0 is 5 and group counter 3 is 4;
    // they differ, so code 0 jumps to YES and register 1 becomes 1.
    struct Case {
        const char* compare;
        std::int32_t reg, group;
        std::int32_t want;  // register 1 after: 1 jumped, 2 fell through
    } cases[] = {
        // Code 0 (a local register against a group counter): jumps when they differ.
        {"JumpCompare 0 9:0 8:3 YES", 5, 4, 1},
        {"JumpCompare 0 9:0 8:3 YES", 4, 4, 2},
        // Code 5: a >= b.
        {"JumpCompare 5 9:0 8:3 YES", 4, 4, 1},
        {"JumpCompare 5 9:0 8:3 YES", 3, 4, 2},
        // Both l constants.
        {"JumpCompare 0 0:7 0:8 YES", 0, 0, 1},
        {"JumpCompare 0 0:7 0:7 YES", 0, 0, 2},
        // A parent's register without a parent cannot be read: nothing happens.
        {"JumpCompare 0 12:0 0:1 YES", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compare);
        Group_2_[3] = c.group;
        // The long wait behind the first write to register 1 keeps the fall-through path from
        // running on into YES and turning its 2 into a 1.
        ActvTask* a = run2(std::string("CalcWorkCode 0 9 0 0:") + std::to_string(c.reg) + "\n" + c.compare +
                           "\nCalcWorkCode 0 9 1 0:2\nwait 100\nYES: CalcWorkCode 0 9 1 0:1\nwait 100\n");
        EXPECT_EQ(S(a)->Work[1], c.want) << listing(2);
        dismiss_2_(a);
    }
    Group_2_[3] = 0;
}

TEST_F(SeqCode2Test, WorkCalculationAndItsFaults) {
    // The first number picks the operation: 0 sets, 2 adds, 3 subtracts, 4 multiplies, 5 divides,
    // 8 is or (9 | 6 = 15), 10 is and (9 & 3 = 1), 11 is the remainder. Overflow wraps: INT32_MAX
    // + 1 gives INT32_MIN, and INT32_MIN / -1 stays INT32_MIN. A bad operand leaves the 9 in
    // place, except in the last two rows, which report and still store 25.
    struct Case {
        const char* calc;
        std::int32_t start, want;
        const char* report;
    } cases[] = {
        {"CalcWorkCode 5 9 0 0:0", 9, 0, nullptr},     // a quotient by 0 is 0
        {"CalcWorkCode 11 9 0 0:0", 9, 9, nullptr},    // a remainder by 0 leaves it
        {"CalcWorkCode 5 9 0 0:-1", INT32_MIN, INT32_MIN, nullptr},
        {"CalcWorkCode 11 9 0 0:-1", INT32_MIN, 0, nullptr},
        {"CalcWorkCode 2 9 0 0:1", INT32_MAX, INT32_MIN, nullptr},
        {"CalcWorkCode 3 9 0 0:5", 9, 4, nullptr},
        {"CalcWorkCode 4 9 0 0:3", 9, 27, nullptr},
        {"CalcWorkCode 8 9 0 0:6", 9, 15, nullptr},
        {"CalcWorkCode 10 9 0 0:3", 9, 1, nullptr},
        {"CalcWorkCode 7 9 0 0:3", 9, 9, "Illegal Calculater"},
        {"CalcWorkCode 0 2 0 0:3", 9, 9, "Src Work isnot Variable"},
        {"CalcWorkCode 0 9 0 9:40", 9, 9, "Local No is too large"},
        {"CalcWorkCode 0 9 0 10:24", 9, 9, "Global No is too large"},
        {"CalcWorkCode 0 9 0 8:16", 9, 9, "Group_2_ No is too large"},
        {"CalcWorkCode 0 9 0 13:0x1000", 9, 9, "Not exist that SyncNo"},
        {"CalcWorkCode 0 9 0 2:25", 9, 25, "Comp Value Flag is Illegal"},
        {"CalcWorkCode 0 9 0 3:25", 9, 25, "Comp Value Mode is Illegal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calc);
        AssertLogClear();
        ActvTask* a = run2(std::string("CalcWorkCode 0 9 0 0:") + std::to_string(c.start) + "\n" + c.calc +
                           "\nCalcWorkCode 0 9 1 0:1\nwait 100\n");
        EXPECT_EQ(S(a)->Work[0], c.want) << listing(2);
        // The marker is written only if the calculation, faulty or not, consumed exactly its own
        // words; otherwise the runner would read the next instruction from the wrong place.
        EXPECT_EQ(S(a)->Work[1], 1) << "the words behind it run";
        if (c.report) {
            EXPECT_TRUE(AssertLogHas(c.report));
        }
        dismiss_2_(a);
    }
}

// The count is tested by LoopCode, behind the body, so a count of 0 still gives one pass, the same
// as a count of 1.
TEST_F(SeqCode2Test, LoopsRunTheirBodyByTheCount) {
    struct Case {
        int count;
        std::int32_t runs;
    } cases[] = {{3, 3}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ActvTask* a = run2("LoopCountCode " + std::to_string(c.count) +
                           "\nL: CalcWorkCode 2 9 0 0:1\nLoopCode L\nwait 100\n");
        EXPECT_EQ(S(a)->Work[0], c.runs) << listing(2);
        dismiss_2_(a);
    }
}

TEST_F(SeqCode2Test, CallNestIsBoundedAndReturnsStayInside) {
    // Five nested calls: the fifth is refused and the script goes on behind it.
    ActvTask* a = run2(
        "CallCode A\nCalcWorkCode 0 9 5 0:1\nwait 100\n"
        "A: CallCode B\nRetCode\nB: CallCode C\nRetCode\nC: CallCode D\nRetCode\n"
        "D: CallCode E\nCalcWorkCode 0 9 0 0:4\nwait 100\nE: CalcWorkCode 0 9 1 0:5\nRetCode\n");
    // A, B, C and D use the four levels. D goes on behind the refused call to E and then waits
    // without returning, so the depth is still 4 when it is read.
    EXPECT_EQ(W(a)->depth, 4);
    EXPECT_EQ(S(a)->Work[0], 4) << "behind the refused call";
    EXPECT_EQ(S(a)->Work[1], 0) << "the fifth call did not jump";
    EXPECT_TRUE(AssertLogHas("Overflow Subroutine nest"));
    dismiss_2_(a);
    // A return at depth 0 pops nothing.
    AssertLogClear();
    a = run2("RetCode\nCalcWorkCode 0 9 0 0:1\nwait 100\n");
    EXPECT_TRUE(AssertLogHas("Bollow Subroutine nest"));
    EXPECT_EQ(S(a)->Work[0], 1);
    EXPECT_EQ(W(a)->depth, 0);
    dismiss_2_(a);
}

TEST_F(SeqCode2Test, UnmadeEntriesReportAndReadNoOperand) {
    for (int op : {17, 75, 83, 88, 89, 90, 91, 93, 94, 95, 96}) {
        SCOPED_TRACE(op);
        AssertLogClear();
        // "#n" puts the bare opcode word into the script, with CalcWorkCode directly behind it. An
        // entry that read an operand would swallow that word, and register 0 would not become 7.
        ActvTask* a = run2("#" + std::to_string(op) + "\nCalcWorkCode 0 9 0 0:7\nwait 100\n");
        EXPECT_TRUE(AssertLogHas("This Code wasnot impriment"));
        EXPECT_EQ(S(a)->Work[0], 7);
        dismiss_2_(a);
    }
    // Comments skip their text up to the zero word; the no-operation entries do nothing.
    ActvTask* a = run2("DebugCommentCode 3\nSeqAssertCode 1\n#131\n#145\n#0\nCalcWorkCode 0 9 0 0:7\nwait 100\n");
    EXPECT_EQ(S(a)->Work[0], 7) << listing(2);
    dismiss_2_(a);
}

// The script is assembled without running, so the mails are there before the first frame. Frame 1
// takes the wait and frame 2 finds bit 0x0004 set and jumps. Only the bit asked for is cleared:
// 0x0204 becomes 0x0200.
TEST_F(SeqCode2Test, MailJumpClearsTheMails) {
    ActvTask* a = run2("wait 1\nJumpForMailCode 4 GOT\nCalcWorkCode 0 9 0 0:2\nwait 100\nGOT: CalcWorkCode 0 9 0 0:1\nwait 100\n", 0);
    S(a)->signals = 0x0204;
    SeqWorld::frame();
    SeqWorld::frame();
    EXPECT_EQ(S(a)->Work[0], 1) << listing(2);
    EXPECT_EQ(S(a)->signals, 0x0200);
    dismiss_2_(a);
}

TEST_F(SeqCode2Test, AJumpTakenInAStretchRemovesEveryMoveToTask) {
    // The main script and a child each move toward a point far off; the
    // stretch jumps when the mail arrives or register 3 becomes 1.
    for (const char* jump : {"JumpForMailCode 4 GOT", "JumpCompare 1 9:3 0:1 GOT"}) {
        SCOPED_TRACE(jump);
        // The words between JumpMarkCode and JumpTaskCode form the stretch, which goes on testing
        // its condition while the main script is held by its own move. That move covers 200 pixels
        // at a slow speed, so it cannot end by itself during the test.
        ActvTask* a = run2(std::string("SubSeqAwakeCode 2 CHILD 0\nJumpMarkCode\n") + jump +
                               "\nJumpTaskCode\nPositionCode 0 0:100 0:100\nSpeedCode 1\nMoveTraceCode 100 300\n"
                               "CalcWorkCode 0 9 0 0:2\nwait 100\n"
                               "GOT: CalcWorkCode 0 9 0 0:1\nwait 100\n"
                               "CHILD: SpeedCode 1\nMoveTraceCode 200 0\nwait 100\n",
                           2);
        ActvTaskEntry* first = nullptr;
        // Both moves must be under way before the jump, the main script's and the child's, or the
        // check that none is left would prove nothing.
        int moving = 0;
        for (int i = 0; i < a->taskCount; ++i) {
            if (ActvEntry(a, i)->func != MoveTraceTask_2_) continue;
            ++moving;
            if (!first) first = ActvEntry(a, i);
        }
        ASSERT_EQ(moving, 2) << listing(2);
        // Both triggers are set in both rounds; the stretch of a round looks at just one of them.
        S(a)->signals = 0x0004;
        S(a)->Work[3] = 1;
        SeqWorld::frame();
        EXPECT_EQ(S(a)->Work[0], 1) << listing(2);
        // The child did not jump, yet its move task has to go as well, because the removal goes by
        // the task function for the whole actor.
        EXPECT_EQ(ActvChkTask_2_(a, MoveTraceTask_2_), nullptr);
        dismiss_2_(a);
    }
}

TEST_F(SeqCode2Test, ParentSignalsStageEndAndScreenFade) {
    // 45 forgets the parent's signals received so far and takes them from now on.
    ActvTask* a = run2("wait 1\nParentSignalsOnCode\nwait 100\n", 0);
    S(a)->signals = 0x0305;
    S(a)->signalMask = 0;
    SeqWorld::frame();
    SeqWorld::frame();
    // The parent's signals sit in 0x0300 here: 0x0305 loses them and keeps 0x0005. The mask,
    // closed at the start, is then open for the same two bits.
    EXPECT_EQ(S(a)->signals, 0x0005);
    EXPECT_EQ(S(a)->signalMask & 0x0300, 0x0300);
    dismiss_2_(a);

    // 63 in a multiplayer game keeps the frame the stage first ended in.
    struct Case {
        // With no earlier end noted, the done timer takes GameTimer, 345; a 77 already there
        // stays. In a single game neither the timer nor the two multiplayer flags are touched.
        std::int32_t multi, doneBefore, doneAfter;
    } cases[] = {{1, 0, 345}, {1, 77, 77}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multi);
        multiMode = c.multi;
        multiAction = multiAlive = 1;
        multiHero[0].doneTimer = c.doneBefore;
        StageEnd = 0;
        GameTimer = 345;
        a = run2("StageEndCode\nwait 100\n");
        EXPECT_EQ(StageEnd, 1);
        EXPECT_EQ(multiAction, c.multi ? 0 : 1);
        EXPECT_EQ(multiAlive, c.multi ? 0 : 1);
        EXPECT_EQ(multiHero[0].doneTimer, c.doneAfter);
        dismiss_2_(a);
    }
    // These globals outlive the test, so they are put back for the tests that follow.
    multiMode = multiAction = multiAlive = 0;
    multiHero[0].doneTimer = 0;
    StageEnd = 0;

    // 139 fades the screen of the copy whose stage runs.
    const std::int32_t savedVer = MapVer;
    for (std::int32_t ver : {2, 3, 4}) {
        SCOPED_TRACE(ver);
        MapVer = ver;
        ASSERT_TRUE(!NowFade && !NowFade_2_ && !NowFade_4_);
        a = run2("ScreenFadeCode 20 1\nwait 100\n");
        // The instruction comes from a copy 2 actor in all three rounds, but MapVer decides which
        // copy's fade is made, and the other two pointers must stay null.
        EXPECT_EQ(NowFade_2_ != nullptr, ver == 2);
        EXPECT_EQ(NowFade != nullptr, ver == 3);
        EXPECT_EQ(NowFade_4_ != nullptr, ver == 4);
        dismiss_2_(a);
        // The next round asserts that no fade exists, so the one just made has to be taken down
        // here.
        ScreenFadeSet(4, 0, 0, 6);
    }
    MapVer = savedVer;
}

TEST_F(SeqCode2Test, MotionInstructions) {
    // 29 with 16: one pixel a frame straight along the angle.
    ActvTask* a = run2("AngleCode 64\nSpeedCode 16\nwait 100\n");
    // The operand counts sixteenths of a pixel: 16 * 4096 = 65536, one pixel in 16.16.
    EXPECT_EQ(W(a)->speed, 65536);
    dismiss_2_(a);
    // 9 with the bytes 16, 16, 16, 16.
    a = run2("BoxCode 0x10101010\nwait 100\n");
    // The four bytes are margins around a field of 224 by 320: the low edges lie at -16, the high
    // ones at 224 + 16 = 240 and 320 + 16 = 336.
    EXPECT_EQ(S(a)->boxX0, -16);
    EXPECT_EQ(S(a)->boxY0, -16);
    EXPECT_EQ(S(a)->boxX1, 240);
    EXPECT_EQ(S(a)->boxY1, 336);
    EXPECT_EQ(S(a)->offScreen & 1, 1);
    dismiss_2_(a);
    // 35 toward a point within the speed: the hold ends at once, no task.
    a = run2("PositionCode 0 0:100 0:100\nSpeedCode 64\nMoveTraceCode 102 101\nCalcWorkCode 0 9 0 0:1\nwait 100\n");
    // Speed 64 is 4 pixels a frame, and the way from (100, 100) to (102, 101) is a little over 2,
    // so the point counts as reached. The script then goes on in the same frame.
    EXPECT_EQ(S(a)->Work[0], 1);
    EXPECT_FALSE(W(a)->flags & kSeqHold);
    EXPECT_EQ(ActvChkTask_2_(a, MoveTraceTask_2_), nullptr);
    dismiss_2_(a);
}

TEST_F(SeqCode2Test, TurnsTowardThePlayer) {
    // Puts the player at an offset from the actor, which stands at (100, 100), runs one turn
    // instruction and returns the resulting angle. Player positions are 16.16, hence the factor
    // 65536. The target check shows that the instruction also made Player1 the actor's target.
    const auto turn = [&](const std::string& op, std::int32_t dx, std::int32_t dy) {
        Player1->PosX = (100 + dx) * 65536;
        Player1->PosY = (100 + dy) * 65536;
        ActvTask* a = run2("PositionCode 0 0:100 0:100\nwait 1\n" + op + "\nwait 100\n", 2);
        const int angle = W(a)->angle;
        EXPECT_EQ(S(a)->target, Player1);
        dismiss_2_(a);
        return angle;
    };
    // Straight right, a limit of 0x80 that snaps: the angle goes to 64 at once.
    EXPECT_EQ(turn("TurnToJK 0x8080 0x8000 2", 50, 0), 64);
    // Within the arc 64..192, eight steps from 100: toward a target inside the
    // near side up, else down.
    const std::string limited = "AngleCode 100\nTurnToJKLimit 8 0x8000 2 64 192";
    // The target lies at 64, below the start angle of 100, so one step of 8 gives 92.
    EXPECT_EQ(turn(limited, 50, 0), 92);
    const int down = turn(limited, 0, 50), up = turn(limited, 0, -50);
    // Targets straight below and straight above must turn the actor in opposite directions, to 100
    // - 8 and 100 + 8. Minimum and maximum are compared, so the test does not fix which target
    // gives which.
    EXPECT_EQ(std::min(down, up), 92);
    EXPECT_EQ(std::max(down, up), 108);
    *Player1 = PlayerRec{};
}

TEST_F(SeqCode2Test, SpriteInstructions) {
    // mask and attrMask pick out the bits an instruction is responsible for; the rest of the
    // sprite's flags and attribute is not compared. The shade goes into bits 4 to 6, so 5 shows as
    // 0x50. InvertCode's values show in bits 2 and 3: 3 gives 0x0C, 2 gives 0x04 and 7 leaves both
    // clear.
    struct Case {
        const char* text;
        std::uint16_t mask, flags;
        std::uint8_t attrMask, attr;
    } cases[] = {
        {"AnimCode PIC 3 4 2", 0x0F30, 0x0A30, 0, 0},
        {"AnimCode PIC 3 4 1", 0x0F30, 0x0030, 0, 0},
        {"InvertCode 3", 0, 0, 0x0C, 0x0C},
        {"InvertCode 2", 0, 0, 0x0C, 0x04},
        {"InvertCode 7", 0, 0, 0x0C, 0x00},
        {"ChangeShadeObj 5", 0, 0, 0x70, 0x50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AssertLogClear();
        ActvTask* a = run2(std::string(c.text) + "\nCalcWorkCode 0 9 0 0:1\nwait 100\nPIC: .word 0 0 0 0\n");
        EXPECT_EQ(S(a)->Work[0], 1) << listing(2);
        const std::int16_t n = S(a)->sprite;
        // The sprite number indexes the buffer below, so a negative one has to stop the test here.
        ASSERT_GE(n, 0);
        EXPECT_EQ(AnmObjBuf_2_[n].flags & c.mask, c.flags);
        EXPECT_EQ(AnmObjBuf_2_[n].attribute & c.attrMask, c.attr);
        dismiss_2_(a);
    }
    // Out-of-range settings are reported.
    for (const char* t : {"ChangeShadeObj 8", "HardObjPriorityCode 4", "ShellEraseCode 0", "ShellEraseCode 7"}) {
        SCOPED_TRACE(t);
        AssertLogClear();
        ActvTask* a = run2(std::string(t) + "\nwait 100\n");
        EXPECT_GT(AssertLogCount(), 0);
        dismiss_2_(a);
    }
}

TEST_F(SeqCode2Test, SpinPointAndItsRegisterCheck) {
    ActvTask* a = run2("PositionCode 0 0:50 0:60\nwait 1\nSpinPointCode 10 64 4\nwait 100\n", 2);
    // Angle 64 points right, so the centre lies 10 pixels to the right of (50, 60), at (60, 60).
    // The last operand names the first of two registers: x goes to 4 and y to 5.
    EXPECT_EQ(S(a)->Work[4], 60);
    EXPECT_EQ(S(a)->Work[5], 60);
    dismiss_2_(a);
    AssertLogClear();
    // Register 23 as the first of the pair would put y into 24, and the instruction reports it.
    a = run2("SpinPointCode 10 64 23\nwait 100\n");
    EXPECT_TRUE(AssertLogHas("Illegal LocalWork No"));
    dismiss_2_(a);
}

TEST_F(SeqCode2Test, EnemyRecordUnderBossSkip) {
    // A 399-point enemy record at 0x800: rank words 12..19, points at 20.
    std::vector<std::uint8_t>& image = world.image(2);
    // Image words are big-endian: 0x01 0x8F is 399. All four rank words get the same value, so the
    // expected points do not depend on the current rank.
    for (int r = 0; r < 4; ++r) image[0x800 + 12 + 2 * r] = 0x01, image[0x800 + 13 + 2 * r] = 0x8F;
    const std::uint32_t rec = world.address(2, 0x800);
    const std::string text = "SetDtCode " + std::to_string(rec) + " 1\nwait 100\n";
    // The skip kills the enemy in area 0 but leaves it alive in areas 4 and 12, and a skip value
    // of 0 switches it off altogether.
    struct Case {
        std::int32_t skip;
        std::uint8_t area;
        bool dead;
    } cases[] = {{100, 0, true}, {100, 4, false}, {100, 12, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        enemyBossSkip = c.skip;
        mapCnt = 0;
        stepData[7] = c.area;
        ActvTask* a = run2(text, 0);
        // The serial is noted before the first frame because a skipped enemy goes in two steps.
        // Frame 1 reads the record and sets health to 0 while HitPoint keeps its 399; frame 2 ends
        // the actor, and the serial changes.
        const std::uint16_t serial = a->serial;
        SeqWorld::frame();
        EXPECT_EQ(S(a)->kind, kSeqKindEnemy);
        EXPECT_EQ(S(a)->HitPoint, 399);
        EXPECT_EQ(S(a)->health == 0, c.dead);
        SeqWorld::frame();
        EXPECT_EQ(a->serial != serial, c.dead);
        // An enemy that has ended must not be dismissed a second time, as its slot no longer
        // belongs to it.
        if (a->serial == serial) dismiss_2_(a);
    }
    stepData[7] = 0;
}

TEST_F(SeqCode2Test, RecordKindsNeedThePlainAction) {
    // A null record is reported and changes nothing: the actor stays plain and keeps its
    // OnD_Sequence_2_ task, so its script can go on.
    ActvTask* a = run2("SetDtCode 0 1\nwait 100\n");
    EXPECT_TRUE(AssertLogHas("SeqDt is NULL"));
    EXPECT_EQ(S(a)->kind, kSeqKindPlain);
    EXPECT_NE(ActvChkTask_2_(a, OnD_Sequence_2_), nullptr);
    dismiss_2_(a);
}

TEST_F(SeqCode2Test, HitAreaTakesAnOwnerWhoseReactionsFollowTheKind) {
    // One damage area of 16 x 16 at (-8, -8); the record's first word is a
    // bound actor's class.
    struct Case {
        const char* setDt;  // "" keeps the plain actor
        int cls;
        std::int16_t side, type;
    } cases[] = {
        {"", 0, 0, 0},                       // plain
        {"SetDtCode REC 1", 0, 0, 1},        // enemy
        {"SetDtCode REC 2", 7, 0, 2},        // bound, enemy side
        {"SetDtCode REC 2", 6, 1, 4},        // bound, player side
        {"SetDtCode REC 3", 0, 1, 3},        // helper
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setDt) + " class " + std::to_string(c.cls));
        // A fresh pool in each round makes the fill mark predictable: 1 with no owner taken, 2
        // with one. A second owner left over from the repeated SetHitArea would show as 3.
        HitManagerInit();
        const std::string text = std::string(c.setDt) + "\nSetHitArea AREA\nSetHitArea AREA\nwait 100\nend\n" +
                                 "REC: .word " + std::to_string(c.cls) + " 0 0 0 0 0 5 5 5 5 100 0\n" +
                                 "AREA: .word 0xFFF8 0xFFF8 0x0210 0x0110\n";
        ActvTask* a = run2(text);
        SeqActv* s = S(a);
        // Owner 0 would mean that none was taken, and the number is used as an index just below.
        ASSERT_GT(s->hitOwner, 0);
        EXPECT_EQ(HitPointaBlankPtr, 2) << "the second area call freed the first owner";
        const HitPointa& o = HitPointaBuf[s->hitOwner];
        EXPECT_EQ(o.side, c.side);
        EXPECT_EQ(o.type, c.type);
        EXPECT_EQ(o.work, s);
        ASSERT_NE(o.link[1].chain, nullptr);
        EXPECT_EQ(o.link[0].chain, nullptr);
        // 0xFFF8 is -8 as a signed word, and the low byte 0x10 of the third word is the width 16.
        // The area hangs on link 1, and link 0 stays empty.
        EXPECT_EQ(o.link[1].chain->ox, -8);
        EXPECT_EQ(o.link[1].chain->w, 16);
        EXPECT_EQ(AssertLogCount(), 0);
        dismiss_2_(a);
        EXPECT_EQ(HitPointaBlankPtr, 1) << "the actor's end frees its owner";
        EXPECT_EQ(HitBlankPtr_2_, 0) << "and never touches copy 2's own hit pool";
    }
}

TEST_F(SeqCode2Test, ChildScriptsStartRestartAndRefuseTheMain) {
    // A running, not replaceable child: the busy address.
    ActvTask* a = run2(
        "SubSeqAwakeCode 2 CHILD 0\nSubSeqAwakeCode 2 CHILD BUSY\nwait 100\n"
        "BUSY: CalcWorkCode 0 9 0 0:9\nwait 100\n"
        "CHILD: CalcWorkCode 2 9 1 0:1\nwait 100\n",
        2);
    // The second start finds child 2 still running and takes the BUSY address, so register 0 is 9.
    // Register 1 is 1 because the child was neither started twice nor run again.
    EXPECT_EQ(S(a)->Work[0], 9) << listing(2);
    EXPECT_EQ(S(a)->Work[1], 1);
    dismiss_2_(a);
    // Replaceable: restarted from its start.
    a = run2(
        "SubSeqAwakeCode 2 CHILD 0\nwait 1\nSubSeqAwakeCode 2 CHILD BUSY\nwait 100\n"
        "BUSY: CalcWorkCode 0 9 0 0:9\nwait 100\n"
        "CHILD: StoppableCode 1\nCalcWorkCode 2 9 1 0:1\nwait 100\n",
        3);
    // The wait between the two starts gives the child a frame to run its StoppableCode. The second
    // start then replaces it instead of jumping to BUSY, and the child's add runs a second time.
    EXPECT_EQ(S(a)->Work[0], 0) << listing(2);
    EXPECT_EQ(S(a)->Work[1], 2);
    dismiss_2_(a);
    // The main script is never replaced.
    AssertLogClear();
    a = run2("StoppableCode 1\nSubSeqAwakeCode 1 CHILD BUSY\nwait 100\nBUSY: CalcWorkCode 0 9 0 0:9\nwait 100\n"
             "CHILD: wait 100\n");
    // Number 1 is the main script itself. Marking it stoppable does not help: the start is
    // reported and refused, and the script goes on at BUSY.
    EXPECT_TRUE(AssertLogHas("Now Killing Parent"));
    EXPECT_EQ(S(a)->Work[0], 9);
    dismiss_2_(a);
    // A call into a child that is not there.
    AssertLogClear();
    a = run2("ExtraCallCode 5 CHILD\nwait 100\nCHILD: wait 100\n");
    EXPECT_TRUE(AssertLogHas("Cannot Found ID"));
    dismiss_2_(a);
}

// The sync entry outlives its actor, and the slot it points to is taken by c. Killing through
// number 3 must leave c alone and still clear the entry. Number 16 lies outside the table and is
// only reported.
TEST_F(SeqCode2Test, SyncPointerKillsOnlyItsOwnActor) {
    ActvTask* b = run2("SetSyncPtrCode 3\nwait 100\n");
    const std::uint16_t serial = b->serial;
    dismiss_2_(b);
    SeqWorld::frame();
    // The slot taken again by another actor: the pointer no longer names it.
    assemble(2, "wait 100\n", 0x600);
    // c's script sits at 0x600, apart from the text that run2 assembles next, so c still has its
    // own words when the frame runs.
    ActvTask* c = world.spawn(2, 2, std::size_t(0x600));
    ActvTask* a = run2("KillSyncPtrCode 3\nwait 100\n");
    EXPECT_NE(c->serial, 0);
    EXPECT_EQ(SyncSeq_2_[3], nullptr);
    (void)serial;
    dismiss_2_(a);
    dismiss_2_(c);
    AssertLogClear();
    a = run2("KillSyncPtrCode 16\nwait 100\n");
    EXPECT_TRUE(AssertLogHas("SyncPtrNo is too big"));
    dismiss_2_(a);
}

TEST_F(SeqCode2Test, SpawnAtOffsetAndTheSpawnFilter) {
    ActvTask* a = run2("PositionCode 0 0:100 0:100\nwait 1\nSeqNewActPCode 1 CHILD 5 6\nwait 100\nCHILD: wait 100\n", 2);
    ASSERT_NE(a->child, nullptr);
    // The child's place is the spawner's plus the two offsets: 100 + 5 and 100 + 6.
    EXPECT_EQ(S(a->child)->x, 105);
    EXPECT_EQ(S(a->child)->y, 106);
    dismiss_2_(a->child);
    dismiss_2_(a);

    // The skip-end script that also dismisses its spawner, under skip state 1.
    assemble(2, "wait 100\n", 0x600);
    const std::uint8_t savedFlags = stepData[kStageFlags];
    mapCnt = 0;
    StageSkipSet(0, 1);
    enemyZakoSkip = 0;
    ActvTask* spawner = world.spawn(2, 2, std::size_t(0x600));
    ActvTask* child = world.spawn(2, 1, std::size_t(0x600));
    // The check may dismiss both actors, and a dismissed slot shows by its changed serial, so both
    // serials are noted first.
    const std::uint16_t spawnerSerial = spawner->serial, childSerial = child->serial;
    // The check is called outside a frame, so the current actor has to be named by hand; it is the
    // spawner that gets dismissed along with the child. The pointer is cleared afterwards so that
    // it does not go on naming a slot whose actor has ended.
    NowActv_2_ = spawner;
    SpawnSkipCheck_2_(child, 0x0C0868, 1);
    NowActv_2_ = nullptr;
    // Skip state 1 moves on to 3 and small enemies are skipped from here on, which the second half
    // of the test builds on.
    EXPECT_EQ(StageSkip(0), 3);
    EXPECT_EQ(enemyZakoSkip, 1);
    EXPECT_NE(spawner->serial, spawnerSerial);
    EXPECT_NE(child->serial, childSerial);

    // Kind-2 spawns go while small enemies are skipped; others stay.
    child = world.spawn(2, 1, std::size_t(0x600));
    // enemyZakoSkip is still 1 from the call above. With an ordinary script address the kind
    // decides: the kind 1 child stays, while the kind 2 actor below is dismissed.
    SpawnSkipCheck_2_(child, 0x1234, 1);
    EXPECT_NE(child->serial, 0);
    const std::uint16_t kept = child->serial;
    ActvTask* zako = world.spawn(2, 2, std::size_t(0x600));
    const std::uint16_t zakoSerial = zako->serial;
    SpawnSkipCheck_2_(zako, 0x1234, 2);
    EXPECT_NE(zako->serial, zakoSerial);
    EXPECT_EQ(child->serial, kept);
    dismiss_2_(child);
    // Skip state and stage flags are global, so they are put back for later tests.
    enemyZakoSkip = 0;
    StageSkipSet(0, 0);
    stepData[kStageFlags] = savedFlags;
}

}  // namespace
}  // namespace seqcode_test
