// Copy 3's sub shots of ships 1 to 5, ship 5's special shot and the bound
// actors' drawing.
#include <gtest/gtest.h>

#include <vector>

#include "app/rules/skill_value.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/now_frame.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/shot/new_shot.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/vdcatb.h"
#include "support/anm_data.h"
#include "support/shot_data.h"

namespace {

// Clears the globals that targeting, blinking and the skill read, so a test starts with no listed
// target, an even frame and no pause. Derived fixtures override SetUp and TearDown and must call
// these versions, because the pool and the data image come from ShotDataTest further up.
class SubKindsTest : public testing_support::ShotDataTest {
  protected:
    void SetUp() override {
        ShotDataTest::SetUp();
        SrchOldLstCnt = 0;
        NowLockPoint = 0;
        NowFrame2 = 0;
        NowPause = 0;
        skillValue[kSkillSubPower] = 0;
        // The beam test below uses 40 here to mean that the owner has left, so -1 keeps the
        // players present for the other tests.
        for (auto& t : RetryTimer) t = -1;
    }
    void TearDown() override {
        SrchOldLstCnt = 0;
        NowFrame2 = 0;
        NowPause = 0;
        FrameTraceOn = false;
        ShotDataTest::TearDown();
    }
    // k is a position in the index list, not a record number, and must be below ExShotBlankPtr to
    // name a live shot. Freeing a shot can change which record a position names, so a test that
    // follows one shot should keep the reference.
    static ShotWork& Shot(int k) { return ExShotBuf[ExShotBlank[k]]; }
    // Positions are 16.16 fixed point; the shift drops the fraction, so a shot at 88.75 reads as
    // 88.
    static int X(const ShotWork& s) { return s.x >> 16; }
    static int Y(const ShotWork& s) { return s.y >> 16; }
    // One frame of the shot manager; the sprite records it wrote.
    static std::vector<VdcAtb> Frame() {
        // NextFrame has to come first, since the records are read from index 2 up to the count
        // this one manager step leaves. It does not touch NowFrame2: tests of blinking set the
        // parity themselves.
        NextFrame();
        ShotManager();
        std::vector<VdcAtb> out;
        for (int i = 2; i < Atb_Cnt; ++i) out.push_back(VdcAtbLoad(i));
        return out;
    }
    // Sub shots a volley of `ship` at power 0..3.
    void PerVolley(int ship, int power, int n) {
        // Patches the loaded image in place, so call it before the launch. Ships count from 1 and
        // take 80 bytes, power levels count from 0 and take 20, and the volley size sits at byte
        // 14: ship 3 at power 2 writes at 160 + 40 + 14 = 214 past powerAt.
        seq3.put16(powerAt + 80 * std::size_t(ship - 1) + 20 * std::size_t(power) + 14, std::uint16_t(n));
    }
    // A listed target at (x, y).
    static void Target(ActvTask& a, int slot, int x, int y) {
        // The list keeps a pointer to the task, so the task must outlive the frames that aim at
        // it. The count grows to cover the slot but does not shrink when a lower slot is replaced.
        SeqWorkOf(&a, 0)->x = x << 16;
        SeqWorkOf(&a, 0)->y = y << 16;
        SrchOldLstBuf[slot] = &a;
        if (SrchOldLstCnt <= slot) SrchOldLstCnt = slot + 1;
    }
};

// --- Ship 1: homing missiles ----------------------------------------------------

TEST_F(SubKindsTest, Ship1LaunchesBrakingThenFliesOnAcceleratingWithoutTargets) {
    PlayerRec& p = Fly(0, 1, 3, 100, 100);
    ASSERT_EQ(Jk0NewSubShot(0), 1);
    EXPECT_TRUE(Sounded(256));
    ASSERT_EQ(ExShotBlankPtr, 2);
    EXPECT_EQ(p.LiveSub, 2);
    EXPECT_EQ(Shot(0).power, 12) << "level index 1";
    std::vector<int> speeds;
    for (int f = 0; f < 12; ++f) {
        Frame();
        speeds.push_back(Shot(0).speed);
    }
    // Two braking frames to the floor, homing from 1/4 px, then +1 a frame to 6.
    const int q = 0x4000, one = 0x10000;
    // The cap cuts the last step short: five frames after homing starts the speed is 5.25, and one
    // more would give 6.25, so it stops at 6.
    EXPECT_EQ(speeds, (std::vector<int>{2 * one, 2 * one, q, q + one, q + 2 * one, q + 3 * one, q + 4 * one,
                                        q + 5 * one, 6 * one, 6 * one, 6 * one, 6 * one}));
    EXPECT_EQ(X(Shot(0)), 88) << "straight on without a target";
    EXPECT_GT(Y(Shot(0)), 130);
    EXPECT_EQ(VdcAtbLoad(2).code, 0x3100) << "heading 0: group 0";
}

TEST_F(SubKindsTest, Ship1TurnsAtMostItsLargestTurnAKeepsItsTargetAndBrakesOnHardTurns) {
    // A full turn is 256 units and the pictures stand 16 apart, so heading 16 gives picture 1,
    // while -16 wraps to 240 and gives picture 15, code 0x310F.
    struct Case {
        int targetX;
        std::vector<int> codes;  // the group picture after each aim
    } cases[] = {
        {400, {0x3101, 0x3102, 0x3103}},  // right: headings 16, 32, 48
        {-200, {0x310F, 0x310E, 0x310D}},  // left: -16, -32, -48 stored signed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetX);
        // The missile of the previous case may still be flying; without an empty pool it would be
        // Shot(0) and the new one would go unwatched.
        ShotManagerInit();
        PerVolley(1, 3, 1);
        ActvTask held{}, other{};
        Target(held, 0, c.targetX, 110);
        Fly(0, 1, 3, 100, 100);
        ASSERT_EQ(Jk0NewSubShot(0), 1);
        std::vector<int> codes;
        int lastCode = 0x3100;
        std::int32_t speedBefore = 0;
        bool braked = false;
        for (int f = 0; f < 16; ++f) {
            // The decoy is the target mirrored about x 112, so 400 becomes -176. It takes slot 0
            // while the held target moves to slot 1. A missile that chose by slot again would turn
            // back and the pictures would run the other way.
            if (f == 6) Target(other, 0, 112 - (c.targetX - 112), 110);  // swapped: the held one stays
            if (f == 6) Target(held, 1, c.targetX, 110);
            speedBefore = Shot(0).speed;
            const auto recs = Frame();
            ASSERT_EQ(recs.size(), 1u);
            // Records changes of picture, not frames, so the expected list does not depend on how
            // long a heading lasts.
            if (recs[0].code != lastCode) codes.push_back(lastCode = recs[0].code);
            // Looks between the first and second change of picture, when the missile is turning as
            // hard as it can and must lose speed.
            if (codes.size() == 1 && Shot(0).speed < speedBefore) braked = true;
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_TRUE(braked) << "a turn of 64 is hard";
    }
}

TEST_F(SubKindsTest, Ship1VolleyLimitSkillAndPool) {
    PlayerRec& p = Fly(0, 1, 2);
    // Two more would make 9, over the limit of 8, and the volley is refused whole instead of being
    // cut to the one that fits.
    p.LiveSub = 7;
    EXPECT_EQ(Jk0NewSubShot(0), 0);
    skillValue[kSkillSubPower] = 1;  // 8 + 4
    EXPECT_EQ(Jk0NewSubShot(0), 1);
    EXPECT_EQ(p.LiveSub, 9);
    skillValue[kSkillSubPower] = 0;
    // Six is within the limit of eight, so the four missiles counted below come from the cap on a
    // volley and not from the limit.
    PerVolley(1, 2, 6);
    p.LiveSub = 0;
    ShotManagerInit();
    EXPECT_EQ(Jk0NewSubShot(0), 1);
    EXPECT_EQ(ExShotBlankPtr, 4) << "at most four missiles";
}

// --- Ship 2: script actors ------------------------------------------------------

class Ship2SubShotTest : public SubKindsTest {
  protected:
    void SetUp() override {
        SubKindsTest::SetUp();
        // Allocates the actor pool only if none exists and remembers it, so that TearDown frees
        // just what this fixture made.
        ownPool_ = ActvBlank == nullptr;
        if (ownPool_) ActvBlankAlloc();
        ActvInit();
        AnmObjInit();
        // Byte 152 of the ship record holds the address of the script the launch starts. The
        // record is reached through a pointer, so its offset in the image is worked out first.
        seq3.putAddress(std::size_t(shipRecord - seq3.data()) + 152, seqShotAt);
    }
    void TearDown() override {
        if (ownPool_) ActvBlankFree();
        SubKindsTest::TearDown();
    }
    bool ownPool_ = false;
};

TEST_F(Ship2SubShotTest, StartsOneBoundActorPerShotWithItsRegisters) {
    PlayerRec& p = Fly(1, 2, 3, 90, 120);
    p.ShipAnti = 1;
    const int before = ActvCnt;
    ASSERT_EQ(Jk1NewSubShot(1), 1);
    ASSERT_EQ(ActvCnt, before + 2);
    EXPECT_EQ(p.LiveSub, 2);
    EXPECT_EQ(ExShotBlankPtr, 0) << "no shot records";
    std::vector<int> phases;
    for (ActvTask* a = ActivityTop; a; a = a->next) {
        SeqActv* s = SeqActvOf(a);
        // The list may hold other kinds of actor, whose registers mean something else.
        if (s->kind != kSeqKindBound) continue;
        EXPECT_EQ(s->Work[0], 1);
        EXPECT_EQ(s->Work[1], 3);
        phases.push_back(s->Work[2]);
        EXPECT_EQ(s->playerMade, 1);
        EXPECT_EQ(s->anti, 1);
        EXPECT_EQ(SeqWorkOf(a, 0)->x, 90 << 16);
        EXPECT_EQ(SeqWorkOf(a, 0)->y, 120 << 16);
    }
    // The checks in the loop run once per bound actor, so without this count a walk that found
    // none would pass.
    EXPECT_EQ(phases.size(), 2u);
    // Called directly with the player's index; the actors are not stepped in this test.
    SubShotCountDec(1);
    EXPECT_EQ(p.LiveSub, 1) << "an actor's end lowers the count";
}

TEST_F(Ship2SubShotTest, LimitRoundsDownToEvenWithTheSkillAndNoScriptMakesNothing) {
    PlayerRec& p = Fly(0, 2, 2);
    p.LiveSub = 9;  // 9 + 2 > 8; with the skill (8 & ~1) + 2 = 10 still too few
    skillValue[kSkillSubPower] = 1;
    EXPECT_EQ(Jk1NewSubShot(0), 0);
    // 8 + 2 is exactly the 10 allowed, so reaching the limit is fine and only passing it is
    // refused.
    p.LiveSub = 8;
    EXPECT_EQ(Jk1NewSubShot(0), 1);
    // An address of zero means there is no script. LiveSub is cleared as well so that the limit
    // cannot be what refuses the launch, and it must still be 0 afterwards.
    seq3.put32(std::size_t(shipRecord - seq3.data()) + 152, 0);
    p.LiveSub = 0;
    EXPECT_EQ(Jk1NewSubShot(0), 0);
    EXPECT_EQ(p.LiveSub, 0);
}

// --- Ship 3: beam ---------------------------------------------------------------

TEST_F(SubKindsTest, Ship3BeamGrowsItsHitAreaListByListAndCutsALongList) {
    PerVolley(3, 3, 1);
    PlayerRec& p = Fly(0, 3, 3, 100, 100);
    ASSERT_EQ(Jk2NewSubShot(0), 1);
    EXPECT_TRUE(Sounded(261));
    EXPECT_EQ(p.LiveSub, 1);
    ShotWork& s = Shot(0);
    EXPECT_EQ(s.form, 1) << "level index 1 loads its first list at once";
    EXPECT_EQ(s.power, 6);
    EXPECT_EQ(s.score, 3);
    EXPECT_EQ(X(s), 100);
    EXPECT_EQ(Y(s), 116);
    Frame();
    Frame();
    // form is the number of rectangles in use: the first lives in the shot's own rect and the rest
    // in ExRectBuf, so 3 means rect plus extras 0 and 1.
    EXPECT_EQ(s.form, 3);
    ASSERT_NE(s.exRects, nullptr);
    EXPECT_EQ(s.rect[2], 5);
    EXPECT_EQ(ExRectBuf[0][0], 1);
    EXPECT_EQ(ExRectBuf[1][1], 20);
    // Emptied just before the long list loads, so the entry counted below can only come from
    // cutting it.
    AssertLogClear();
    Frame();
    // Nine rectangles would need eight extras and there is room for seven, so form stops at 1 + 7
    // = 8 and extra 6 is the last one filled.
    EXPECT_EQ(s.form, 8) << "nine rectangles: seven extras kept";
    EXPECT_EQ(ExRectBuf[6][1], 70);
    EXPECT_GT(AssertLogCount(), 0);
}

TEST_F(SubKindsTest, Ship3BeamDrawsFewerSegmentsNearTheFarEdge) {
    PerVolley(3, 2, 1);
    PlayerRec& p = Fly(0, 3, 2, 100, 100);
    ASSERT_EQ(Jk2NewSubShot(0), 1);
    EXPECT_TRUE(Sounded(260));
    EXPECT_EQ(Shot(0).form, 0) << "level index 0 waits for its first expiry";
    for (int f = 0; f < 4; ++f) Frame();  // start animation over: sustaining
    // The nearer the beam starts to the far edge, the fewer columns fit: from y 160 columns 4 to 8
    // are drawn, five in all, and from y 300 column 8 alone. Below zero the count stays at ten,
    // the full length of a picture run.
    struct Case {
        int y, segments, firstSegment;
    } cases[] = {{300, 1, 8}, {0, 10, 0}, {-40, 10, 0}, {160, 5, 4}};
    for (const Case& c : cases) {
        // The beam follows its owner and starts 16 pixels ahead of the ship, so the ship is put at
        // y - 16 to bring the beam to y.
        p.PosY = (c.y - 16) << 16;
        const auto recs = Frame();
        EXPECT_EQ(Y(Shot(0)), c.y);
        ASSERT_EQ(int(recs.size()), c.segments) << c.y;
        // The two sustain pictures are runs from pictures 0 and 10.
        EXPECT_EQ((recs.front().code - 0x3100) % 10, c.firstSegment) << c.y;
    }
}

TEST_F(SubKindsTest, Ship3BeamRunsItsCourseAndShowsOnEvenFramesOnly) {
    PerVolley(3, 2, 1);
    PlayerRec& p = Fly(0, 3, 2, 100, 100);
    ASSERT_EQ(Jk2NewSubShot(0), 1);
    std::vector<int> lastCodes;
    int frames = 0;
    // The bound of 30 keeps a beam that is not freed from hanging the test; the check after the
    // loop then fails.
    while (ExShotBlankPtr && frames < 30) {
        const auto recs = Frame();
        ++frames;
        // The last record is the far end of the column. At y 116 that is segment 8, so the run
        // from picture 0 reads 8 and the run from 10 reads 18. A frame that draws nothing is kept
        // as -1.
        lastCodes.push_back(recs.empty() ? -1 : recs.back().code - 0x3100);
    }
    EXPECT_EQ(ExShotBlankPtr, 0);
    EXPECT_EQ(p.LiveSub, 0);
    // Start pictures 0..2; then columns at y 116 (segments 3..8) of the two
    // sustain runs (from 0 and 10) by cycles of two frames each, and of the
    // end pictures' runs (from 3 and 4); freed undrawn.
    EXPECT_EQ(lastCodes, (std::vector<int>{0, 1, 2, 8, 8, 18, 18, 8, 8, 18, 18, 11, 12, -1}));

    // The pilot skill makes the sustain 9 frames: two more cycles.
    skillValue[kSkillSubPower] = 1;
    ASSERT_EQ(Jk2NewSubShot(0), 1);
    int withSkill = 0;
    while (ExShotBlankPtr && withSkill < 30) {
        Frame();
        ++withSkill;
    }
    // The plain course takes 14 frames, the last one undrawn, so with the skill the count is 18.
    EXPECT_EQ(withSkill, frames + 4);

    ShotManagerInit();
    p.LiveSub = 0;
    ASSERT_EQ(Jk2NewSubShot(0), 1);
    NowFrame2 = 1;
    EXPECT_TRUE(Frame().empty());
    // NowFrame2 is still 1 here, so the beam appears because of the pause and not because the
    // parity changed.
    NowPause = 40;
    EXPECT_EQ(Frame().size(), 1u) << "every frame while paused";
}

TEST_F(SubKindsTest, Ship3BeamEndsWhereItStandsWhenTheOwnerLeavesOrOnItsStatusBit) {
    for (int how : {0, 1}) {
        SCOPED_TRACE(how);
        ShotManagerInit();
        PerVolley(3, 2, 1);
        PlayerRec& p = Fly(0, 3, 2, 100, 100);
        // The first case leaves this at 40; unless it is put back, the second case would end
        // through the timer and not through the status bit.
        RetryTimer[0] = -1;
        ASSERT_EQ(Jk2NewSubShot(0), 1);
        for (int f = 0; f < 5; ++f) Frame();
        if (how == 0)
            RetryTimer[0] = 40;
        else
            p.NowStatus = 0x0010;
        // Moving the owner tells the two endings apart: with the timer set the beam stays at x
        // 100, while with the status bit it goes on following to x 50.
        p.PosX = 50 << 16;
        std::vector<int> codes;
        for (int f = 0; f < 6 && ExShotBlankPtr; ++f) {
            const auto recs = Frame();
            if (!recs.empty()) codes.push_back(recs.back().code - 0x3100);
            // The last frame frees the beam, after which position 0 of the list no longer names a
            // live shot.
            if (ExShotBlankPtr) {
                EXPECT_EQ(X(Shot(0)), how == 0 ? 100 : 50);
            }
        }
        EXPECT_EQ(ExShotBlankPtr, 0);
        EXPECT_EQ(codes.back(), 4 + 8) << "through the end pictures";
    }
}

// --- Ship 4: missiles that burst -------------------------------------------------

TEST_F(SubKindsTest, Ship4MissilesLaunchTurnAndAccelerate) {
    PlayerRec& p = Fly(0, 4, 2, 100, 100);
    ASSERT_EQ(Jk3NewSubShot(0), 1);
    EXPECT_TRUE(Sounded(263));
    ASSERT_EQ(ExShotBlankPtr, 2);
    EXPECT_EQ(p.LiveSub, 2);
    // 64 and 192 are a quarter turn to either side of straight ahead, 192 being -64 in a circle of
    // 256.
    EXPECT_EQ(Shot(0).angle, 64);
    EXPECT_EQ(Shot(1).angle, 192);
    std::vector<int> speeds, priorities;
    for (int f = 0; f < 5; ++f) {
        Frame();
        speeds.push_back(Shot(0).speed >> 16);
    }
    EXPECT_EQ(speeds, (std::vector<int>{3, 2, 2, 3, 4}));
    EXPECT_EQ(Shot(0).angle, 0) << "turned once the launch ended";
    // Only the first two frames, at speeds 3 and 2, carry it sideways, which gives 95. The later
    // speeds act along y because the angle is then 0.
    EXPECT_EQ(X(Shot(0)), 100 - 6 - 4 + 3 + 2) << "stepped back at the launch speed";
}

TEST_F(SubKindsTest, Ship4HitMakesAnUncountedBurstEvenWhenThePoolIsFullTheMissileIsFreed) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        ShotManagerInit();
        PerVolley(4, 2, 1);
        PlayerRec& p = Fly(0, 4, 2, 100, 100);
        ASSERT_EQ(Jk3NewSubShot(0), 1);
        Frame();
        // Takes every remaining record, so the hit finds no room for a burst.
        if (full)
            while (ExShotAwake()) {
            }
        const int used = ExShotBlankPtr;
        ShotWork& m = Shot(0);
        // Copied before the step, because the hit frees the missile's record and the burst is
        // compared with where the missile stood.
        const int mx = m.x, my = m.y;
        // The burst blinks in step with the counter of its 16-pixel band (by x),
        // which runs on from whatever drew in the band before: start it where
        // the band's next object shows on the odd frames.
        while (BlinkCheckV(std::int16_t(mx >> 16)) != 1) {
        }
        m.hit = 1;
        FrameTraceReset();
        FrameTraceOn = true;
        Frame();
        FrameTraceOn = false;
        EXPECT_EQ(p.LiveSub, 0) << "the missile is counted";
        EXPECT_EQ(FrameTraceCnt, 1);
        if (full) {
            // One fewer shows that the burst is asked for while the missile still holds its
            // record. Freeing the missile first would make room, and the total would stay the
            // same.
            EXPECT_EQ(ExShotBlankPtr, used - 1);
            continue;
        }
        ASSERT_EQ(ExShotBlankPtr, 1);
        const ShotWork& b = Shot(0);
        EXPECT_EQ(b.func, Jk3ExplFunc);
        // The flag keeps the burst's end from lowering LiveSub, which the missile has already
        // brought to 0.
        EXPECT_EQ(b.uncounted, 1);
        EXPECT_EQ(b.power, 25);
        EXPECT_EQ(b.x, mx);
        EXPECT_EQ(b.y, my);
        // Three pictures of two frames, every other frame, then gone uncounted.
        int drawn = 0, frames = 0;
        while (ExShotBlankPtr && frames < 20) {
            // The parity runs 1, 0, 1, 0, 1, 0 over the six frames, and the burst draws on the
            // three odd ones.
            NowFrame2 ^= 1;
            drawn += int(Frame().size());
            ++frames;
        }
        EXPECT_EQ(frames, 6) << "made and stepped in the hit frame";
        EXPECT_EQ(drawn, 3);
        EXPECT_EQ(p.LiveSub, 0);
    }
}

TEST_F(SubKindsTest, RegExplSshotRefusesOnAFullPool) {
    Fly(0, 4, 2);
    while (ExShotAwake()) {
    }
    EXPECT_EQ(RegExplSshot_Jk3(0, 100 << 16, 100 << 16, 0), 0);
    ShotManagerInit();
    // The last argument is the level index: 0 gave the burst of power 25 in the hit test, and 1
    // gives 26.
    EXPECT_EQ(RegExplSshot_Jk3(0, 100 << 16, 100 << 16, 1), 1);
    EXPECT_EQ(Shot(0).power, 26);
    EXPECT_EQ(Player[0].LiveSub, 0);
}

// --- Ship 5: carrier and bomblets ------------------------------------------------

TEST_F(SubKindsTest, Ship5CarrierBrakesDropsUncountedBombletsAndEnds) {
    PerVolley(5, 2, 1);
    PlayerRec& p = Fly(0, 5, 2, 100, 100);
    ASSERT_EQ(Jk4NewSubShot(0), 1);
    EXPECT_TRUE(Sounded(265));
    ShotWork& c = Shot(0);
    EXPECT_EQ(c.power, 17);
    std::vector<int> ys, bomblets;
    for (int f = 0; f < 12 && ExShotBlankPtr; ++f) {
        Frame();
        // Read by record and not through Shot(0), since once the carrier is freed the list may
        // begin with a bomblet. The first launch into an empty pool takes record 0.
        ys.push_back(Y(ExShotBuf[0]));
        int n = 0;
        for (int i = 0; i < ExShotBlankPtr; ++i) n += Shot(i).func == Jk4BombletFunc;
        bomblets.push_back(n);
    }
    const ShotWork& carrier = ExShotBuf[0];
    EXPECT_EQ(carrier.power, 0) << "no damage after the launch";
    // Launch: 4, braked to 3 on the second frame, still as it ends; then 1
    // px a frame.
    EXPECT_EQ(std::vector<int>(ys.begin(), ys.begin() + 5), (std::vector<int>{108, 111, 114, 114, 115}));
    EXPECT_EQ(bomblets[3], 0);
    EXPECT_EQ(bomblets[4], 1) << "the first drop comes at once";
    // The first drop is at index 4 and the next at 4 + 3 = 7. A third would fall at index 10,
    // where the count is still 2 because the carrier has ended.
    EXPECT_EQ(bomblets[7], 2) << "then every three frames";
    EXPECT_EQ(bomblets[10], 2) << "the carrier's life is over";
    EXPECT_EQ(p.LiveSub, 0) << "the carrier was counted, the bomblets are not";
}

TEST_F(SubKindsTest, Ship5HitEndsTheLaunchAtOnce) {
    PerVolley(5, 3, 1);
    Fly(0, 5, 3, 100, 100);
    ASSERT_EQ(Jk4NewSubShot(0), 1);
    EXPECT_EQ(Shot(0).power, 18);
    // A hit in the first frame leaves the carrier just as a finished launch would, with no power
    // and 1 pixel a frame, instead of freeing it.
    Shot(0).hit = 1;
    Frame();
    EXPECT_EQ(Shot(0).power, 0);
    EXPECT_EQ(Shot(0).speed, 1 << 16);
}

// --- Damaged records -------------------------------------------------------------

TEST_F(SubKindsTest, APictureOrRectangleOutsideTheImageIsReportedAndNothingIsMade) {
    struct Case {
        int ship;
        std::size_t field;  // the address that is damaged (level index 1)
    } cases[] = {{1, jk0At}, {1, jk0At + 4}, {3, jk2At + 4}, {4, jk3At + 12}, {5, jk4At + 4}, {5, jk4At + 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ship " << c.ship << " field " << c.field);
        ShotManagerInit();
        PlayerRec& p = Fly(0, c.ship, 3);
        const std::uint32_t kept = seq3.get32(c.field);
        // The new address lies inside the image but leaves four bytes after it, so a check of the
        // start alone would accept it; the whole record has to fit.
        seq3.putAddress(c.field, seq3.size() - 4);
        AssertLogClear();
        EXPECT_EQ(NewSubShotFncTbl[c.ship - 1](0), 0);
        EXPECT_EQ(ExShotBlankPtr, 0);
        EXPECT_EQ(p.LiveSub, 0);
        EXPECT_GT(AssertLogCount(), 0);
        // Put back so that each case has a single damaged field. The checks above are EXPECTs,
        // which do not return early and skip this line.
        seq3.put32(c.field, kept);
    }
}

// --- Ship 5's special shot ------------------------------------------------------

TEST_F(SubKindsTest, Ship5SpecialPlaysOnceOnAlternateFramesAndIgnoresHits) {
    ShotWork* s = CreateJk4SpShot(1, 60, 80, seq3.data() + spAreaAt);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Player[1].LiveSpecial, 1);
    EXPECT_EQ(s->kind, kShotSpecial);
    EXPECT_EQ(s->power, 8);
    // Set before the first frame, so all six frames run with a hit pending.
    s->hit = 1;
    int frames = 0;
    std::vector<int> codes, parities;
    while (ExShotBlankPtr && frames < 20) {
        NowFrame2 ^= 1;
        for (const VdcAtb& r : Frame()) {
            codes.push_back(r.code - 0x3100);
            parities.push_back(NowFrame2);
        }
        ++frames;
        if (ExShotBlankPtr) {
            EXPECT_EQ(X(*s), 60);
        }
    }
    EXPECT_EQ(frames, 6) << "three pictures of two frames";
    // Guards parities[0] and codes.back() below, which need at least one drawn frame.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(parities, std::vector<int>(parities.size(), parities[0])) << "every other frame";
    EXPECT_EQ(codes.back(), 2) << "to the last picture";
    EXPECT_EQ(Player[1].LiveSpecial, 0);
    while (ExShotAwake()) {
    }
    EXPECT_EQ(CreateJk4SpShot(1, 60, 80, seq3.data() + spAreaAt), nullptr);
    EXPECT_EQ(Player[1].LiveSpecial, 0);
}

// --- Bound actors ---------------------------------------------------------------

class BoundDrawTest : public SubKindsTest {
  protected:
    // Sets up one held object with a two-part picture at (100, 50), shown on even frames. The
    // tests change single fields of it and draw it directly, without a shot or the manager.
    void SetUp() override {
        SubKindsTest::SetUp();
        AnmObjInit();
        obj = AnmObjAwake();
        AnmObjRec3& r = AnmObjBuf[obj];
        r.data = seq3.data() + pairAt;
        r.x = 100;
        r.y = 50;
        r.level = 30;
        r.state = kAnmHeld;
        r.flags = kAnmShowEven;
        r.zoomX = r.zoomY = kAnmZoom1;
        r.patternCount = 1;
    }
    std::vector<VdcAtb> Draw() {
        NextFrame();
        // Taken after NextFrame, so the result holds just the records this one call adds.
        const int start = Atb_Cnt;
        ShotAttributeSet(obj);
        std::vector<VdcAtb> out;
        for (int i = start; i < Atb_Cnt; ++i) out.push_back(VdcAtbLoad(i));
        return out;
    }
    std::int16_t obj = -1;
};

TEST_F(BoundDrawTest, DrawsPartsLastFirstWithFlipsZoomAndColours) {
    // Scaling rounds toward zero: 8 * 31 / 64 is 3.875 and gives 3, and -8 gives -3, hence x 103
    // and 97. Zoom 63 leaves offsets whole; by the same formula 8 would become 7 and part 1 would
    // land at 107, not 108.
    struct Case {
        std::uint16_t flip;
        std::uint8_t zoom;
        int x0, y0, x1, y1;  // the records of parts 1 and 0
    } cases[] = {
        {0, 63, 108, 50, 92, 42},
        {0x8000, 63, 60, 50, 92, 42},   // x: -(8 + 32), -(-8 + 16)
        {0x0080, 63, 108, 34, 92, 42},  // y: -(0 + 16), -(-8 + 16)
        {0, 31, 103, 50, 97, 47},  // offsets * 31 / 64
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flip * 1000 + c.zoom);
        AnmObjRec3& r = AnmObjBuf[obj];
        r.flip = c.flip;
        r.zoomX = r.zoomY = c.zoom;
        r.palette = 0;
        r.alpha = 0x30;
        r.group = 2;
        const auto recs = Draw();
        ASSERT_EQ(recs.size(), 2u);
        EXPECT_EQ(recs[0].code, 0x4001);
        EXPECT_EQ(recs[0].x & 0x3FF, c.x0);
        EXPECT_EQ(recs[0].y & 0x3FF, c.y0);
        EXPECT_EQ(recs[1].x & 0x3FF, c.x1);
        EXPECT_EQ(recs[1].y & 0x3FF, c.y1);
        EXPECT_EQ((recs[0].sizeX & 0x80) != 0, (c.flip & 0x8000) != 0);
        EXPECT_EQ((recs[0].sizeY & 0x80) != 0, (c.flip & 0x80) != 0);
        EXPECT_EQ((recs[0].sizeY >> 4) & 3, 2);
        EXPECT_EQ(recs[0].zoomX, c.zoom);
        EXPECT_EQ(recs[0].bank & 0x70, 0x30);
    }
    AnmObjBuf[obj].palette = 9;
    EXPECT_EQ(Draw()[0].palette, 9);
    NowFrame2 = 1;
    EXPECT_TRUE(Draw().empty()) << "not shown on odd frames";
}

TEST_F(BoundDrawTest, ADamagedPictureIsReportedOnceAndNotDrawn) {
    for (const auto& row : testing_support::DamagedPictureRows(seq3.data(), seq3.size())) {
        SCOPED_TRACE(row.name);
        AnmObjRec3& r = AnmObjBuf[obj];
        r.data = row.data;
        r.pattern = std::int16_t(row.pattern);
        r.patternCount = 2;
        // Cleared for each row, so two draws of the same damaged picture must add exactly one
        // entry between them.
        AssertLogClear();
        EXPECT_TRUE(Draw().empty());
        EXPECT_TRUE(Draw().empty());
        EXPECT_EQ(AssertLogCount(), 1) << "once, not on every frame it stays set";
    }
    AnmObjBuf[obj].data = seq3.data() + pairAt;
    AnmObjBuf[obj].pattern = 0;
    EXPECT_EQ(Draw().size(), 2u) << "a sound picture draws again";
}

TEST_F(BoundDrawTest, StepsForwardBackwardAndLoops) {
    AnmObjRec3& r = AnmObjBuf[obj];
    r.data = Picture(0);
    r.patternCount = 3;
    r.interval = 1;
    // The step comes before the drawing, so a start at picture 0 shows 1 first. Without the loop
    // flag the last picture reached stays drawn, and the state left behind differs: held after
    // running forward, still after running backward.
    struct Case {
        std::uint16_t flags;
        int start;
        std::vector<int> codes;
        std::uint8_t endState;
    } cases[] = {
        {kAnmShowEven, 0, {1, 2, 2, 2}, kAnmHeld},
        {kAnmShowEven | kAnmLoop, 0, {1, 2, 0, 1}, kAnmHeldAnimating},
        {kAnmShowEven | kAnmBackward, 2, {1, 0, 0, 0}, kAnmStill},
        {kAnmShowEven | kAnmBackward | kAnmLoop, 1, {0, 2, 1, 0}, kAnmHeldAnimating},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        r.flags = c.flags;
        r.pattern = std::int16_t(c.start);
        // All the running fields are set again for each case, because a case that ended without
        // looping leaves a state that no longer steps.
        r.state = kAnmHeldAnimating;
        r.frameCount = 1;
        std::vector<int> codes;
        // at(0) throws if nothing was drawn, which fails the test instead of reading past an empty
        // vector.
        for (int f = 0; f < 4; ++f) codes.push_back(Draw().at(0).code - 0x3100);
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(r.state, c.endState);
    }
}

}  // namespace
