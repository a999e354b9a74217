#include <cstdint>

#include "arcade/actv.h"
#include "arcade/math.h"
#include "seqcode_fixture.h"
#include "support/seq_harness.h"

using namespace seqcode_test;
using testing_support::SeqLive;

namespace {

class SeqMotionTest : public SeqCodeTest {};

ActvFunc* task(int copy, ActvTask* a, ActvFunc three, ActvFunc four) {
    return copy == 3 ? ActvChkTask(a, three) : ActvChkTask_4_(a, four);
}
int px(ActvTask* a) { return std::int16_t(std::uint32_t(W(a)->x) >> 16); }

TEST_F(SeqMotionTest, SpeedAndAngleMoveOnePixelAFrameToTheRight) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy, "SpeedCode 16\nAngleCode 64\nwait 1000", 2);
        EXPECT_EQ(W(a)->speed, 0x10000);
        const int x = px(a);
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
    bool speed;
    std::int32_t end;
    int frames;
};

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
            ASSERT_NE(task(copy, a, three, four), nullptr);
            int frames = 0;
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
        for (int i = 0; i < kActvMaxTasks; ++i) {
            turns += a->stack[i].func == (copy == 3 ? TurnTask : TurnTask_4_);
        }
        EXPECT_EQ(turns, 1);
        SeqWorld::frame();
        SeqWorld::frame();
        EXPECT_EQ(task(copy, a, TurnTask, TurnTask_4_), nullptr);
        EXPECT_EQ(task(copy, a, SpeedChangeTask, SpeedChangeTask_4_), nullptr);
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
        EXPECT_EQ(W(a)->angle, 56);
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
        S(a)->age = -5;
        S(a)->ageFreeze = 1;
        for (int i = 0; i < 4; ++i) SeqWorld::frame();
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
        ActvTask* other = world.spawn(copy, 2, world.at(copy, kMain + 4));
        sync[2] = other;  // the slot, or any actor the stale pointer reaches
        const std::uint16_t serial = other->serial;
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
        W(a)->x |= 0x4000;  // a fraction before the jump is dropped
        SeqWorld::frame();
        EXPECT_EQ(W(a)->x, 100 << 16);
        EXPECT_EQ(W(a)->y, 200 << 16);
        EXPECT_EQ(S(a)->x, 100);
        W(a)->x |= 0x4000;  // the move keeps it
        SeqWorld::frame();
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
        ActvTask* a = run(copy, "MoveToCode 0 50 50\nSpeedCode 48\nMoveToPointCode 53 47\nwait 1000", 1);
        EXPECT_EQ(W(a)->flags & kSeqHold, 0);
        EXPECT_EQ(task(copy, a, MoveTraceTask, MoveTraceTask_4_), nullptr);
        copy == 3 ? dismiss(a) : dismiss_4_(a);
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
        EXPECT_EQ(W(a)->vx, W(a)->speed) << "the vector follows";
        S(a)->Work[3] = 200;
        S(a)->Work[6] = 100;
        S(a)->Work[7] = 150;
        SeqWorld::frame();
        EXPECT_EQ(S(a)->Work[3], 216);
        EXPECT_EQ(W(a)->angle, 64);
        SeqWorld::frame();
        EXPECT_EQ(S(a)->Work[3], 216);
        EXPECT_TRUE(AssertLogHas("TurnToRegPointCode: register"));
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

}  // namespace
