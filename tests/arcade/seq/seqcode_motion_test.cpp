/*
 * Runs short movement scripts in copies 3 and 4 and checks position, speed, angle and registers
 * after a counted number of frames. A script is assembled into the copy's image and an actor
 * spawned on it; its waits mark the frames between which a test may change registers or positions.
 * Some tests then point the actor's cursor at a second script at 0x600 and clear its wait. Angles
 * have 256 steps to the turn, with 0 up the field (+y), 64 right, 128 down and 192 left. Positions
 * and speeds are 16.16 fixed point.
 */
#include <cstdint>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/math.h"
#include "arcade/player/player.h"
#include "seqcode_fixture.h"
#include "support/seq_harness.h"

using namespace seqcode_test;
using testing_support::SeqLive;

namespace {

class SeqMotionTest : public SeqCodeTest {};

// Gives the actor's task with the function of the copy under test, or null when it has none. The
// callers name both functions because each copy has its own.
ActvFunc* task(int copy, ActvTask* a, ActvFunc three, ActvFunc four) {
    return copy == 3 ? ActvChkTask(a, three) : ActvChkTask_4_(a, four);
}
// The whole pixels are the upper half of the fixed-point position. The cast to 16 bits restores
// the sign: 0xFFD80000 gives 0xFFD8, which is -40.
int px(ActvTask* a) { return std::int16_t(std::uint32_t(W(a)->x) >> 16); }

TEST_F(SeqMotionTest, SpeedAndAngleMoveOnePixelAFrameToTheRight) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy, "SpeedCode 16\nAngleCode 64\nwait 1000", 2);
        // Speed operands count sixteenths of a pixel, so 16 becomes 16 * 4096 = 0x10000, one pixel
        // a frame.
        EXPECT_EQ(W(a)->speed, 0x10000);
        const int x = px(a);
        // Kept with its fraction, so that even a drift of less than a pixel would show.
        const std::int32_t y = W(a)->y;
        SeqWorld::frame();
        SeqWorld::frame();
        EXPECT_EQ(px(a), x + 2);
        EXPECT_EQ(W(a)->y, y);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

// Frames from the one running the instruction until the task ends.
struct ChangeCase {
    const char* text;
    // Chooses both the task to watch and the field to compare: speed when true, angle when false.
    bool speed;
    // In the units of the field: angle steps, or speed in fixed point, where operand 32 is 32 *
    // 4096.
    std::int32_t end;
    int frames;
};

// The frame counts follow from the operands, which are limit, frames per step and step. From 64 to
// 128 by 8 takes 8 steps of 4 frames, 32 frames. From speed 0 to 32 by 4 takes 8 steps of 1 frame,
// 8 frames.
TEST_F(SeqMotionTest, TurnAndSpeedChangeStopAtTheirLimit) {
    const ChangeCase cases[] = {
        {"AngleCode 64\nTurnCode 128 4 8\nwait 1000", false, 128, 32},
        {"AngleCode 64\nTurnCode 0 4 -8\nwait 1000", false, 0, 32},
        {"SpeedCode 0\nAccelCode 32 1 4\nwait 1000", true, 32 * 4096, 8},
        {"SpeedCode 64\nDecelCode 32 1 4\nwait 1000", true, 32 * 4096, 8},
    };
    for (int copy : {3, 4}) {
        for (const ChangeCase& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + ": " + k.text);
            ActvTask* a = run(copy, k.text, 1);
            ActvFunc three = k.speed ? SpeedChangeTask : TurnTask;
            ActvFunc four = k.speed ? SpeedChangeTask_4_ : TurnTask_4_;
            // Without this a task that was never added would pass through the loop below
            // unnoticed, as a count of 0 frames.
            ASSERT_NE(task(copy, a, three, four), nullptr);
            int frames = 0;
            // The bound of 100 lets a task that never ends fail the count instead of hanging the
            // test.
            while (task(copy, a, three, four) && frames < 100) {
                SeqWorld::frame();
                ++frames;
            }
            EXPECT_EQ(frames, k.frames);
            EXPECT_EQ(k.speed ? W(a)->speed : std::int32_t(W(a)->angle), k.end);
            // The vector follows the last change.
            EXPECT_EQ(W(a)->vx, DMul(Sin(W(a)->angle), W(a)->speed));
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

TEST_F(SeqMotionTest, SpeedAndAngleRemoveTheChangeTasksAndANewTaskReplacesTheOld) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy, "TurnCode 128 4 8\nTurnCode 128 4 8\nAccelCode 32 1 4\nwait 1\n"
                                "SpeedCode 4\nAngleCode 3\nwait 1000", 1);
        int turns = 0;
        // ActvChkTask can tell only that such a task exists, so the stack is counted by hand to
        // show that the second TurnCode replaced the first task instead of adding another.
        for (int i = 0; i < kActvMaxTasks; ++i) {
            turns += a->stack[i].func == (copy == 3 ? TurnTask : TurnTask_4_);
        }
        EXPECT_EQ(turns, 1);
        SeqWorld::frame();
        SeqWorld::frame();
        EXPECT_EQ(task(copy, a, TurnTask, TurnTask_4_), nullptr);
        EXPECT_EQ(task(copy, a, SpeedChangeTask, SpeedChangeTask_4_), nullptr);
        // Still the value set by AngleCode: a turn task left on the stack would have gone on
        // moving it toward 128.
        EXPECT_EQ(W(a)->angle, 3);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqMotionTest, BounceTurnsAtTheWallsAndStops) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // The actor starts at the left wall moving left and down-left.
        ActvTask* a = run(copy, "SpeedCode 16\nAngleCode 200\nBounceCode 1000 -1000 2000 1000\nwait 1000", 1);
        SeqWorld::frame();
        // The bounce mirrors the x direction and keeps y: 256 - 200 = 56.
        EXPECT_EQ(W(a)->angle, 56);
        // The second script goes to its own offset. The actor is still in its wait of 1000 frames,
        // so the wait has to be cleared along with moving the cursor, or the new text would not be
        // read on the next frame.
        assemble(copy, "BounceStopCode\nwait 1000", 0x600);
        W(a)->cursor = world.at(copy, 0x600);
        W(a)->wait = 0;
        SeqWorld::frame();
        EXPECT_EQ(task(copy, a, BounceTask, BounceTask_4_), nullptr);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqMotionTest, BoxFollowAndAge) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy, "BoxCode 0x10102020\nFollowCode 3 -1 0x8000\nwait 3\nAgeToRegCode 5\nwait 1000", 1);
        // Set while the script waits. The freeze holds the age at -5 until AgeToRegCode reads it
        // after the wait of 3, hence the four frames below.
        S(a)->age = -5;
        S(a)->ageFreeze = 1;
        for (int i = 0; i < 4; ++i) SeqWorld::frame();
        // The 0x10 bytes put the near sides at -16. The 0x20 bytes put the far ones 32 beyond 224
        // and 320, at 256 and 352.
        EXPECT_EQ(S(a)->boxX0, -16);
        EXPECT_EQ(S(a)->boxY0, -16);
        EXPECT_EQ(S(a)->boxX1, 256);
        EXPECT_EQ(S(a)->boxY1, 352);
        EXPECT_EQ(S(a)->offScreen & 1, 1);
        EXPECT_EQ(W(a)->followMode, 3);
        EXPECT_EQ(W(a)->followTarget, -1);
        EXPECT_EQ(W(a)->followFactor, 0x8000);
        EXPECT_EQ(S(a)->Work[5], -5) << "sign-extended";
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqMotionTest, SyncDismissHitsOnlyTheActorItWasSetTo) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask** sync = copy == 3 ? SyncSeq : SyncSeq_4_;
        // The first actor sets pointer 2 and ends; a second takes a slot.
        ActvTask* first = run(copy, "SyncSetCode 2\nwait 1000", 1);
        EXPECT_EQ(sync[2], first);
        copy == 3 ? dismiss(first) : dismiss_4_(first);
        SeqWorld::frame();
        // Starts four bytes in, behind SyncSetCode 2, so that this actor only waits and does not
        // set the sync pointer itself.
        ActvTask* other = world.spawn(copy, 2, world.at(copy, kMain + 4));
        // Written straight into the table, not through SyncSeqSet, so the entry still belongs to
        // the first actor. SyncDismissCode must then clear the pointer and leave this actor alive.
        sync[2] = other;  // the slot, or any actor the stale pointer reaches
        // A slot can be used again, so the serial is kept to tell this actor from a later one at
        // the same address.
        const std::uint16_t serial = other->serial;
        // The second instruction names sync number 16, which is out of range, and must be reported
        // with that value instead of reaching past the table.
        assemble(copy, "SyncDismissCode 2\nSyncDismissCode 16\nwait 1000", 0x600);
        ActvTask* killer = world.spawn(copy, 2, world.at(copy, 0x600));
        SeqWorld::frame();
        EXPECT_TRUE(SeqLive(other, serial));
        EXPECT_EQ(sync[2], nullptr);
        EXPECT_TRUE(AssertLogHas("SyncDismissCode: sync number"));
        EXPECT_EQ(AssertLogLast()->value, 16);
        AssertLogClear();
        // A pointer still holding its actor dismisses it.
        W(killer)->cursor = world.at(copy, 0x600);
        W(killer)->wait = 0;
        // Set properly this time, so pointer and actor belong together and the same script now
        // ends the actor.
        copy == 3 ? SyncSeqSet(2, other) : SyncSeqSet_4_(2, other);
        SeqWorld::frame();
        EXPECT_FALSE(SeqLive(other, serial));
        copy == 3 ? dismiss(killer) : dismiss_4_(killer);
    }
}

}  // namespace

namespace {

TEST_F(SeqMotionTest, MoveToPlacesAndMoveByShiftsKeepingTheFraction) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy, "wait 1\nMoveToCode 0 100 200\nwait 1\nMoveByCode 0 5 -3\nwait 1000", 1);
        // Placed during the first wait. MoveToCode writes whole pixels over it, so x is exactly
        // 100 << 16 afterwards.
        W(a)->x |= 0x4000;  // a fraction before the jump is dropped
        SeqWorld::frame();
        EXPECT_EQ(W(a)->x, 100 << 16);
        EXPECT_EQ(W(a)->y, 200 << 16);
        EXPECT_EQ(S(a)->x, 100);
        W(a)->x |= 0x4000;  // the move keeps it
        SeqWorld::frame();
        // MoveByCode adds 5 << 16 to the fixed-point value, so the 0x4000 set before it comes
        // through unchanged.
        EXPECT_EQ(W(a)->x, (105 << 16) | 0x4000);
        EXPECT_EQ(W(a)->y, 197 << 16);
        EXPECT_EQ(S(a)->x, 105);
        EXPECT_EQ(S(a)->y, 197);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqMotionTest, MoveToPointNearbyOnlyClearsTheHold) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // Speed 48 is three pixels a frame and the point is three pixels away on each axis, near
        // enough that no move task is started.
        ActvTask* a = run(copy, "MoveToCode 0 50 50\nSpeedCode 48\nMoveToPointCode 53 47\nwait 1000", 1);
        EXPECT_EQ(W(a)->flags & kSeqHold, 0);
        EXPECT_EQ(task(copy, a, MoveTraceTask, MoveTraceTask_4_), nullptr);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
        // Ten pixels to the right at one pixel a frame is too far to count as arrived, so the hold
        // is set, the angle turns to 64 and a task does the moving. The 20 frames below are more
        // than the ten it needs.
        a = run(copy, "MoveToCode 0 50 50\nSpeedCode 16\nMoveToPointCode 60 50\nwait 1000", 1);
        EXPECT_NE(W(a)->flags & kSeqHold, 0);
        EXPECT_EQ(W(a)->angle, 64);
        ASSERT_NE(task(copy, a, MoveTraceTask, MoveTraceTask_4_), nullptr);
        for (int i = 0; i < 20; ++i) SeqWorld::frame();
        EXPECT_EQ(W(a)->flags & kSeqHold, 0) << "arrived";
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

}  // namespace

namespace {

TEST_F(SeqMotionTest, TurnToPointTurnsByTheLimitOrSnaps) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // From 5 toward 192 (left): d = 187 has bit 7 set, so 4 back to 1;
        // from 60 toward 64 (right) within 8: snapped. Register 3 from 200
        // toward 0 (up the field, +y) by 16 the short way round: 216; the
        // work's angle is kept.
        ActvTask* a = run(copy,
                          "MoveToCode 0 100 100\nAngleCode 5\nTurnToPointCode 4 -1 50 100\nwait 1\n"
                          "AngleCode 60\nTurnToPointCode 8 -1 150 100\nwait 1\n"
                          "TurnToRegPointCode 16 3 6 7\nwait 1\nTurnToRegPointCode 16 3 6 30\nwait 1000",
                          1);
        EXPECT_EQ(W(a)->angle, 1);
        SeqWorld::frame();
        EXPECT_EQ(W(a)->angle, 64);
        // At angle 64 the sine is 1, so the whole speed goes into x.
        EXPECT_EQ(W(a)->vx, W(a)->speed) << "the vector follows";
        // Set during the wait before the first TurnToRegPointCode: register 3 is the angle to
        // turn, registers 6 and 7 the point (100, 150), straight up from the actor.
        S(a)->Work[3] = 200;
        S(a)->Work[6] = 100;
        S(a)->Work[7] = 150;
        SeqWorld::frame();
        EXPECT_EQ(S(a)->Work[3], 216);
        EXPECT_EQ(W(a)->angle, 64);
        SeqWorld::frame();
        // The second instruction names a pair at register 30, beyond the 24, so it is reported and
        // register 3 keeps its 216.
        EXPECT_EQ(S(a)->Work[3], 216);
        EXPECT_TRUE(AssertLogHas("TurnToRegPointCode: register"));
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

}  // namespace

namespace {

// The instructions that read the players start and end with cleared records.
class SeqAimTest : public SeqCodeTest {
  protected:
    void SetUp() override {
        SeqCodeTest::SetUp();
        PlayerRecordsClear();
    }
    void TearDown() override { PlayerRecordsClear(); }
    static void place(PlayerRec* p, int x, int y, std::uint16_t flags = kPlayPlaying) {
        // Shifted as unsigned so that a negative coordinate gives the right bits without shifting
        // a negative number.
        p->PosX = std::int32_t(std::uint32_t(x) << 16);
        p->PosY = std::int32_t(std::uint32_t(y) << 16);
        p->PlayFlags = flags;
    }
    // Runs the text once from the start with the work at (100, 100) and the
    // angle given; the actor stays for the checks.
    ActvTask* once(int copy, const std::string& text, int angle, int reg3 = 0) {
        // The leading wait takes up the first frame, so that position, angle and register can be
        // set before the frame that runs the instruction.
        ActvTask* a = run(copy, "wait 1\n" + text + "\nwait 1000", 0);
        SeqWorld::frame();
        S(a)->Work[3] = reg3;
        W(a)->x = 100 << 16;
        W(a)->y = 100 << 16;
        // The whole-pixel position is set along with the fixed-point one, so the instruction works
        // from (100, 100) whichever of the two it reads.
        S(a)->x = S(a)->y = 100;
        W(a)->angle = std::uint16_t(angle);
        // The speed must not be 0, or the checks of vx would hold for any angle.
        W(a)->speed = 0x10000;
        SeqWorld::frame();
        return a;
    }
};

int spriteX(int copy, ActvTask* a) {
    const std::int16_t n = S(a)->sprite;
    return copy == 3 ? AnmObjBuf[n].x : AnmObjBuf_4_[n].x;
}

TEST_F(SeqMotionTest, PositionPlacesAbsolutelyOrFromTheParent) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy, "PositionCode 30 -40\nwait 1000", 1);
        EXPECT_EQ(W(a)->x, 30 << 16);
        // Multiplied, since shifting a negative number left was undefined before C++20.
        EXPECT_EQ(W(a)->y, -40 * 65536);
        EXPECT_EQ(S(a)->x, 30);
        EXPECT_EQ(S(a)->y, -40);
        EXPECT_EQ(spriteX(copy, a), 30);
        EXPECT_EQ(S(a)->dispX, 0) << "a placement is no movement";
        SeqWorld::frame();
        EXPECT_EQ(S(a)->x, 30) << "the next frames start there";
        // Under a parent: from its main work, every block of the child cleared.
        assemble(copy, "wait 1000", 0x600);
        // The half pixel shows that the child takes the parent's fraction too: 50.5 + 5 is 55.5,
        // seen below as (55 << 16) | 0x8000.
        W(a)->x = (50 << 16) | 0x8000;
        W(a)->y = 60 << 16;
        assemble(copy, "wait 1\nPositionCode 5 -3\nwait 1000", 0x700);
        ActvTask* child = world.spawn(copy, 2, 0x700, a);
        ASSERT_NE(child, nullptr);
        SeqWorld::frame();
        // A mark in another block of the child, which PositionCode must set back to 0.
        W(child, 2)->x = 9 << 16;
        SeqWorld::frame();
        EXPECT_EQ(W(child)->x, (55 << 16) | 0x8000);
        EXPECT_EQ(W(child)->y, 57 << 16);
        EXPECT_EQ(W(child, 2)->x, 0);
        EXPECT_EQ(S(child)->x, 55);
        // The child goes before its parent, so it is not left behind as an orphan.
        copy == 3 ? dismiss(child) : dismiss_4_(child);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqAimTest, AimTurnsTowardOrAwayFromPlayerOne) {
    struct Case {
        const char* text;
        int px, py;  // player 1, at -1 not there (copy 4) or dead
        int from, want;
    };
    // The first operand is made of bits: 4 aims straight at the point, 1 and 2 only mirror the
    // angle in y and x when it leads the wrong way, and 8 added to them means away. From 32 with
    // 3, x mirrors to 256 - 32 = 224, then y to 128 - 224 = -96, which is 160.
    const Case cases[] = {
        {"AimCode 4 0 0", 100, 40, 0, 128},     // straight at it: down the field
        {"AimCode 12 0 0", 40, 100, 0, 64},     // away from a player on the left
        {"AimCode 4 -60 0", 160, 40, 7, 128},   // the offset moves the point below the actor
        {"AimCode 2 0 0", 40, 100, 64, 192},    // moving right, the player is left: mirrored
        {"AimCode 2 0 0", 160, 100, 64, 64},    // moving toward it already
        {"AimCode 10 0 0", 160, 100, 64, 192},  // away
        {"AimCode 1 0 0", 100, 40, 0, 128},     // moving up, the player is below
        {"AimCode 3 0 0", 40, 40, 0, 128},      // straight up: no x component to mirror
        {"AimCode 3 0 0", 40, 40, 32, 160},     // up-right: mirrored in x (224), then in y
    };
    for (int copy : {3, 4}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + ": " + k.text + " from " + std::to_string(k.from));
            place(Player1, k.px, k.py);
            ActvTask* a = once(copy, k.text, k.from);
            EXPECT_EQ(W(a)->angle, k.want);
            EXPECT_EQ(W(a)->vx, DMul(Sin(k.want), W(a)->speed));
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
    // Copy 4 without a live player 1 aims at (112 + dx, -32 + dy); copy 3's
    // player 1 counts whatever its state.
    place(Player1, 100, 300, 0);
    ActvTask* a = once(4, "AimCode 4 -12 232", 0);  // (100, 200): up
    EXPECT_EQ(W(a)->angle, 0);
    dismiss_4_(a);
    a = once(4, "AimCode 4 -12 0", 0);  // (100, -32): down
    EXPECT_EQ(W(a)->angle, 128);
    dismiss_4_(a);
    // Starts at 128 so that the result 0 is a real turn. The player at (100, 300) is straight up
    // and counts here although its flags are 0.
    a = once(3, "AimCode 4 0 0", 128);
    EXPECT_EQ(W(a)->angle, 0);
    dismiss(a);
}

// Player 1 straight to the left of the actor: angle 192.
TEST_F(SeqAimTest, TurnToPlayerTurnsTheShortWayByTheLimit) {
    struct Case {
        const char* text;
        int from, want;
    };
    // The low part of the first operand is the limit and 0x8000 asks for a snap once the player is
    // within it. From 200 the player at 192 is 8 away: limit 16 leaves the angle at 200, 0x8010
    // sets 192. From 60 the distance is 132, so the short way is back, to 56.
    const Case cases[] = {
        {"TurnToPlayerCode 4 -1 0", 5, 1},       // 187 ahead: the short way is back
        {"TurnToPlayerCode 4 -1 0", 100, 104},   // 92 ahead
        {"TurnToPlayerCode 4 -1 0", 250, 246},   // -58
        {"TurnToPlayerCode 16 -1 0", 200, 200},  // within the limit: stays
        {"TurnToPlayerCode 0x8010 -1 0", 200, 192},  // ... or snaps
        {"TurnToPlayerCode 0x8004 -1 0", 60, 56},
    };
    for (int copy : {3, 4}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + ": " + k.text + " from " + std::to_string(k.from));
            place(Player1, 40, 100);
            ActvTask* a = once(copy, k.text, k.from);
            EXPECT_EQ(W(a)->angle, k.want);
            EXPECT_EQ(W(a)->vx, DMul(Sin(k.want), W(a)->speed));
            EXPECT_EQ(S(a)->target, Player1);
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
        // Toward 250 from 5: d = 245 has bit 7 set, so back by 4.
        place(Player1, 85, 200);
        // The player is 15 to the left and 100 up, about 8.5 degrees or 6 steps short of a full
        // turn, which gives the 250.
        ActvTask* a = once(copy, "TurnToPlayerCode 4 -1 0", 5);
        EXPECT_EQ(W(a)->angle, 1);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
        // In a register: the work's angle stays; out of range: reported.
        place(Player1, 40, 100);
        // Operand 3 turns register 3 in place of the work's angle. Only the low byte of 0x305
        // counts as the angle: 5 goes back by 4 to 1, and the upper part is gone from the result.
        // Register 24 does not exist.
        a = once(copy, "TurnToPlayerCode 4 3 0\nTurnToPlayerCode 4 24 0", 77, 5 + 0x300);
        EXPECT_EQ(S(a)->Work[3], 1);
        EXPECT_EQ(W(a)->angle, 77);
        EXPECT_TRUE(AssertLogHas("TurnToPlayerCode: register"));
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqAimTest, CopyFourKeepsAimingAtItsTargetPlayer) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        place(Player1, 40, 100);   // left: 192
        place(Player2, 160, 100);  // right: 64
        // A limit of 0x80 is half a turn, so together with the snap bit one instruction reaches
        // the player wherever it stands.
        ActvTask* a = run(copy, "wait 1\nTurnToPlayerCode 0x8080 -1 0\nwait 1000", 0);
        // Changed during the wait. Copy 3 goes back to player 1 and overwrites it, while copy 4
        // keeps it and turns right, to 64.
        S(a)->target = Player2;
        W(a)->x = W(a)->y = 100 << 16;
        W(a)->angle = 128;
        SeqWorld::frame();
        SeqWorld::frame();
        EXPECT_EQ(W(a)->angle, copy == 3 ? 192 : 64);
        EXPECT_EQ(S(a)->target, copy == 3 ? Player1 : Player2);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

TEST_F(SeqAimTest, TurnToPlayerRangeStaysInsideItsArc) {
    struct Case {
        const char* text;
        int from, want;
    };
    // The player at 192; arcs from low to high.
    const Case cases[] = {
        {"TurnToPlayerRangeCode 8 -1 0 128 0", 160, 168},       // up toward it by 8
        {"TurnToPlayerRangeCode 64 -1 0 128 0", 160, 160},      // within 64: stays
        {"TurnToPlayerRangeCode 0x8040 -1 0 128 0", 160, 192},  // ... or snaps
        {"TurnToPlayerRangeCode 30 -1 0 128 160", 150, 160},    // stops at the arc's end
        {"TurnToPlayerRangeCode 8 -1 0 0 64", 32, 24},          // outside the arc: down
        {"TurnToPlayerRangeCode 8 -1 0 0x8005 0", 160, 168},    // low from register 5 (0x180)
    };
    for (int copy : {3, 4}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + ": " + k.text + " from " + std::to_string(k.from));
            place(Player1, 40, 100);
            ActvTask* a = run(copy, "wait 1\n" + std::string(k.text) + "\nwait 1000", 0);
            // Read only by the case with 0x8005, where 0x8000 marks a register number. The low
            // byte of 0x180 is 128, so that case has the same arc as the first one and the same
            // result.
            S(a)->Work[5] = 0x180;
            W(a)->x = W(a)->y = 100 << 16;
            W(a)->angle = std::uint16_t(k.from);
            SeqWorld::frame();
            SeqWorld::frame();
            // The turn is cut off at the arc's end: from 150 a step of 30 would give 180, but with
            // the high end at 160 it stops there.
            EXPECT_EQ(W(a)->angle, k.want);
            EXPECT_EQ(S(a)->target, Player1);
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

TEST_F(SeqMotionTest, SpinPointRoundsDownIntoARegisterPair) {
    struct Case {
        const char* text;
        // The point expected in registers 6 and 7; the actor itself is not moved by this
        // instruction.
        int x, y;
    };
    // The actor at (100, 50), work angle 64, register 3 holds 0x1C0 (192), register 4 0x10A.
    const Case cases[] = {
        {"SpinPointCode 10 64 6", 110, 50},
        {"SpinPointCode 10 160 6", 92, 42},     // -7.07 each way: -8
        {"SpinPointCode 10 0x103 6", 90, 50},   // the angle from register 3's low byte
        {"SpinPointCode 10 0x1FF 6", 110, 50},  // no such register: the work's angle
        {"SpinPointCode 0x8004 128 6", 100, 40},  // the radius from register 4's low byte
    };
    for (int copy : {3, 4}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + ": " + k.text);
            ActvTask* a = run(copy, "wait 1\n" + std::string(k.text) + "\nwait 1000", 0);
            W(a)->x = 100 << 16;
            W(a)->y = 50 << 16;
            S(a)->Work[3] = 0x1C0;
            S(a)->Work[4] = 0x10A;
            // Used as the angle when the operand names no valid register: 0x1FF asks for register
            // 255, so the point lies at angle 64, ten pixels to the right.
            W(a)->angle = 64;
            SeqWorld::frame();
            SeqWorld::frame();
            EXPECT_EQ(S(a)->Work[6], k.x);
            EXPECT_EQ(S(a)->Work[7], k.y);
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

TEST_F(SeqMotionTest, SpinPoint2CirclesTheCentreAndCopyThreeHeadsAlong) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // Two frames at (90, 100) first, so that the displacement is the step's.
        ActvTask* a = run(copy, "wait 2\nSpinPoint2Code 160 5 6\nwait 1\nSpinPoint2Code 0x8004 5 6\nwait 1000", 0);
        // The radius counts sixteenths of a pixel, so 160 is ten pixels. The register's low 16
        // bits, 0xFF60, are -160, which puts the actor ten pixels on the other side of the centre,
        // at 90.
        S(a)->Work[4] = std::int32_t(0xFFFFFF60);  // -160 in its low 16 bits
        S(a)->Work[5] = 64;
        S(a)->Work[6] = 100;
        S(a)->Work[7] = 100;
        W(a)->x = 90 << 16;
        W(a)->y = 100 << 16;
        W(a)->angle = 7;
        // Two frames of waiting and one that runs the first SpinPoint2Code.
        for (int i = 0; i < 3; ++i) SeqWorld::frame();
        EXPECT_EQ(S(a)->x, 110);
        EXPECT_EQ(S(a)->y, 100);
        EXPECT_EQ(W(a)->x, 110 << 16);
        EXPECT_EQ(S(a)->dispX, 20);
        // The step from 90 to 110 goes to the right, so copy 3 turns the heading to 64; copy 4
        // leaves the angle as it was.
        EXPECT_EQ(W(a)->angle, copy == 3 ? 64 : 7);
        SeqWorld::frame();
        EXPECT_EQ(S(a)->x, 90) << "a negative radius from the register";
        EXPECT_EQ(S(a)->dispX, -20);
        if (copy == 4) {
            EXPECT_EQ(W(a)->angle, 7);
        }
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

// Registers named by the spin instructions: the pair written (or read) must
// lie inside the 24; the instruction is skipped otherwise.
TEST_F(SeqMotionTest, SpinRegistersOutOfRangeAreReportedAndSkipped) {
    // A pair at 23 would end in register 24, and -1 lies before the first. As radius sources,
    // 0x8018 names register 24 and 0x8020 register 32, and 24 as the angle register is one too far
    // as well.
    const char* const texts[] = {
        "SpinPointCode 10 64 23",   "SpinPointCode 10 64 -1",  "SpinPointCode 0x8018 64 6",
        "SpinPoint2Code 16 5 23",   "SpinPoint2Code 16 24 6",  "SpinPoint2Code 0x8020 5 6",
    };
    for (int copy : {3, 4}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::to_string(copy) + ": " + text);
            AssertLogClear();
            ActvTask* a = run(copy, std::string(text) + "\nwait 1000", 1);
            EXPECT_TRUE(AssertLogHas("SpinPoint"));
            EXPECT_EQ(S(a)->Work[6], 0);
            EXPECT_EQ(S(a)->Work[23], 0);
            EXPECT_EQ(W(a)->x, 0) << "nothing placed";
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

// A template, so that it takes the object of either copy whatever its type.
template <class Obj>
void lookOf(Obj& o, std::uint16_t flags, std::uint16_t timer, std::int16_t flash) {
    o.flags = flags;
    o.flashTimer = timer;
    o.hitFlash = flash;
}

TEST_F(SeqMotionTest, LookFollowTakesTheParentsFlashAndOrphansEnd) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* parent = run(copy, "wait 1000", 1);
        assemble(copy, "LookFollowCode\nwait 1000", 0x600);
        ActvTask* child = world.spawn(copy, 2, 0x600, parent);
        ASSERT_NE(child, nullptr);
        SeqWorld::frame();
        // Indexes into the copy's object table; the look is read and written there and not in the
        // actor.
        const std::int16_t p = S(parent)->sprite, c = S(child)->sprite;
        const auto set = [&](std::int16_t n, std::uint16_t flags, std::uint16_t timer, std::int16_t flash) {
            copy == 3 ? lookOf(AnmObjBuf[n], flags, timer, flash) : lookOf(AnmObjBuf_4_[n], flags, timer, flash);
        };
        const auto flags = [&](std::int16_t n) { return copy == 3 ? AnmObjBuf[n].flags : AnmObjBuf_4_[n].flags; };
        const auto flash = [&](std::int16_t n) { return copy == 3 ? AnmObjBuf[n].hitFlash : AnmObjBuf_4_[n].hitFlash; };
        set(p, 0x7FF5, 9, -3);
        set(c, 0x0FF0, 0, 0);
        SeqWorld::frame();
        EXPECT_EQ(flags(c), (0x7FF5 & 0x700F) | 0x0FF0) << "only the look and flash bits";
        EXPECT_EQ(flash(c), -3);
        EXPECT_EQ(copy == 3 ? AnmObjBuf[c].flashTimer : AnmObjBuf_4_[c].flashTimer, 9);
        // Not while the charge-hit mark is on.
        S(child)->chargeHit = 1;
        set(p, 0x0001, 1, 1);
        SeqWorld::frame();
        // The parent's flash has just become 1, so the old -3 shows that nothing was copied.
        EXPECT_EQ(flash(c), -3);
        copy == 3 ? dismiss(child) : dismiss_4_(child);
        copy == 3 ? dismiss(parent) : dismiss_4_(parent);
        // Orphans: told their parent went where the mask lets that act.
        for (std::uint16_t mask : {0x0000, 0x0200, 0x0300}) {
            SCOPED_TRACE(mask);
            ActvTask* orphan = world.spawn(copy, 2, 0x600);
            const std::uint16_t serial = orphan->serial;
            SeqWorld::frame();
            // Set after the first frame, so each orphan has started its script before the mask
            // decides. The two frames that follow give it time to end.
            S(orphan)->signalMask = mask;
            SeqWorld::frame();
            SeqWorld::frame();
            EXPECT_EQ(SeqLive(orphan, serial), mask == 0);
            // Only the orphan with mask 0 is still there to dismiss; the others have already ended
            // by themselves.
            if (mask == 0) copy == 3 ? dismiss(orphan) : dismiss_4_(orphan);
        }
    }
}

// A block's move-to task is found by the block number in its work word:
// stopping a child script removes that block's task, and not another block's
// task whose target y happens to equal the number.
TEST_F(SeqMotionTest, StoppingAChildRemovesItsOwnMoveToTask) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy,
                          "ChildStartCode 2 CHILD 0\nwait 1000\nCHILD: StoppableCode 1\nSpeedCode 16\n"
                          "MoveToPointCode 200 150\nwait 1000",
                          3);
        const ActvFunc trace = copy == 3 ? MoveTraceTask : MoveTraceTask_4_;
        const auto traces = [&](std::int64_t block) {
            int n = 0;
            // Word 2 of a move task holds its block number. The words before it hold the target,
            // whose y may be the same number by chance.
            for (int i = 0; i < kActvMaxTasks; ++i) n += a->stack[i].func == trace && a->stack[i].word[2] == block;
            return n;
        };
        int b = -1;
        // Starts at 1 because block 0 is the main script. The child's block is found by the id 2
        // given to ChildStartCode, not assumed.
        for (int i = 1; i < kActvWorkBlocks; ++i) {
            if (W(a, i)->id == 2) b = i;
        }
        ASSERT_GE(b, 1);
        ASSERT_EQ(traces(b), 1);
        // A decoy: a task of block 0 whose target y equals the child's block number. A search that
        // compared the wrong word would remove this one too.
        copy == 3 ? ActvAddTask(a, trace, 0, b, 0) : ActvAddTask_4_(a, trace, 0, b, 0);
        assemble(copy, "ChildStopCode 2 0\nwait 1000", 0x600);
        // W(a) is block 0, so it is the main script that moves on to ChildStopCode while the child
        // is still on its way.
        W(a)->cursor = world.at(copy, 0x600);
        W(a)->wait = 0;
        SeqWorld::frame();
        EXPECT_EQ(traces(b), 0);
        EXPECT_EQ(traces(0), 1);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

}  // namespace
