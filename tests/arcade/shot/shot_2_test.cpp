/*
 * Runs copy 2's player shots from launch to release: main volleys, the sub shots of ships 1 to 6,
 * script shots, charge attacks and objects drawn with the shots. A test places a player with Fly,
 * fires, and then alternates NextFrame and ShotManager, which moves the records, handles hits and
 * frees what is finished. ShotBlankPtr_2_ counts the sub shot records in use, while LiveSub and
 * LiveMain in the player's record limit or track its shots, so many tests check that both sides
 * fall together. Positions and speeds are fixed point with 16 fraction bits, and a full turn is
 * 256 angle units.
 */
#include "arcade/shot/shot_2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/rules/skill_value.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/gamedata.h"
#include "arcade/now_frame.h"
#include "arcade/player/charge.h"
#include "arcade/player/manager.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/shot/new_shot.h"
#include "arcade/shot/shot.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "support/arcade_image.h"
#include "support/bound_draw.h"
#include "support/shot_data_2.h"

namespace {

using testing_support::Shot2DataTest;

// Compares the text of the names, not their addresses, over the FrameTraceCnt entries recorded so
// far.
int traced(const std::string& name) {
    int n = 0;
    for (int i = 0; i < FrameTraceCnt; ++i) n += name == FrameTraceBuf[i].name;
    return n;
}

class Copy2ShotTest : public Shot2DataTest {
  protected:
    // Frames of ShotManager until the pool has no more than `live` records
    // (or the limit runs out); the frames taken.
    static int runUntil(int live, int limit = 400) {
        int frames = 0;
        // Reaching the limit is not reported as a failure here, so a caller that needs the pool to
        // drain has to check ShotBlankPtr_2_ itself.
        while (ShotBlankPtr_2_ > live && frames < limit) {
            NextFrame();
            ShotManager();
            ++frames;
        }
        return frames;
    }
};

TEST_F(Copy2ShotTest, PictureByAngleWithItsFlips) {
    struct Case {
        int angle, picture;
        std::uint8_t h, v;
    };
    // With four pictures a quarter, one picture covers 16 units: 32 / 16 gives 2. The other
    // quarters reuse the pictures by flipping: 64 to 127 vertically, 128 to 191 both ways, 192 to
    // 255 horizontally. Angle 96 is 32 short of 128, so it shows picture 2 again with the vertical
    // flip.
    const Case cases[] = {{0, 0, 0, 0},      {32, 2, 0, 0},       {64, 4, 0, 0x80}, {96, 2, 0, 0x80},
                          {128, 0, 0x80, 0x80}, {160, 2, 0x80, 0x80}, {192, 4, 0x80, 0}, {224, 2, 0x80, 0}};
    for (const Case& c : cases) {
        ShotRec_2_ s;
        s.angle = std::uint16_t(c.angle);
        EXPECT_EQ(AnmAngleShot_2_(&s, 4), c.picture) << c.angle;
        EXPECT_EQ(s.flip[0], c.h) << c.angle;
        EXPECT_EQ(s.flip[1], c.v) << c.angle;
    }
}

TEST_F(Copy2ShotTest, FreeingLowersTheCountOfTheKindAndReportsUnderflows) {
    PlayerRec& p = Fly(0, 2, 1);
    struct Case {
        int kind;
        int sub, main;
        const char* report;
    };
    // Kind 1 lowers the sub count and kind 0 the main count; 2 and 3 belong to neither. Kind 5 is
    // reported, but its record is freed all the same.
    const Case cases[] = {{1, 1, 0, nullptr}, {0, 0, 1, nullptr}, {2, 0, 0, nullptr}, {3, 0, 0, nullptr},
                          {5, 0, 0, "Ellegal Shot Type"}};
    for (const Case& c : cases) {
        AssertLogClear();
        // Both counts start at 1 so that a drop in the wrong one shows as well.
        p.LiveSub = p.LiveMain = 1;
        ShotRec_2_* s = shot2_detail::Awake();
        ASSERT_NE(s, nullptr);
        s->kind = std::int16_t(c.kind);
        s->pattern = Picture(0);
        ShotInawake_2_(s->index);
        EXPECT_EQ(p.LiveSub, 1 - c.sub) << c.kind;
        EXPECT_EQ(p.LiveMain, 1 - c.main) << c.kind;
        EXPECT_EQ(s->pattern, nullptr);
        EXPECT_EQ(ShotBlankPtr_2_, 0);
        EXPECT_EQ(AssertLogCount(), c.report ? 1 : 0) << c.kind;
        if (c.report) {
            EXPECT_TRUE(AssertLogHas(c.report));
        }
    }
    AssertLogClear();
    p.LiveSub = 0;
    SubShotNoDec_2_(0);
    EXPECT_TRUE(AssertLogHas("SubShotNo UnderFlow"));
}

TEST_F(Copy2ShotTest, MainVolleysCycleThreePhasesAndPassFourFreesThem) {
    PlayerRec& p = Fly(0, 2, 2);
    for (int phase : {1, 2, 0, 1}) {
        NextFrame();
        NewMainShot_2_(&p);
        EXPECT_TRUE(Sounded(42));
        EXPECT_EQ(p.MainPhase, phase);
    }
    // Four volleys leave 12 records, and the phase has gone from 2 back to 0 on the way.
    EXPECT_EQ(p.LiveMain, 12);
    EXPECT_EQ(MainShotBuf[MainShotBlank[0]].form, 2) << "drawn in copy 2's form";
    EXPECT_EQ(MainShotBuf[MainShotBlank[0]].power, 11);
    // Speed 4 from y 110: off the field after about 55 frames, freed by the
    // main pass, which lowers the live count there.
    for (int f = 0; f < 70; ++f) {
        NextFrame();
        ShotManager();
    }
    EXPECT_EQ(MainShotBlankPtr, 0);
    EXPECT_EQ(p.LiveMain, 0);
    EXPECT_EQ(AssertLogCount(), 0);

    PlayerRec& odd = Fly(1, 1, 1);
    NextFrame();
    NewMainShot_2_(&odd);
    EXPECT_TRUE(Sounded(41));
    // Ship 0 has no main shot of its own, so the call ends in a report.
    odd.Ship = 0;
    NewMainShot_2_(&odd);
    EXPECT_TRUE(AssertLogHas("Ellegal Character"));
}

TEST_F(Copy2ShotTest, Ship1FiresNoVolleyWhileAMissileLives) {
    PlayerRec& p = Fly(0, 1, 1);
    NewSubShot_2_(&p);
    EXPECT_EQ(p.LiveSub, 2);
    EXPECT_TRUE(Sounded(78));
    // 224 is 256 - 32, so the two missiles leave mirrored to the left and right of straight ahead.
    EXPECT_EQ(Live(0).angle, 32);
    EXPECT_EQ(Live(1).angle, 224);
    EXPECT_EQ(Live(0).power, 20);
    NextFrame();
    ShotManager();
    NewSubShot_2_(&p);
    EXPECT_EQ(ShotBlankPtr_2_, 2) << "no volley while one lives";
    // With no target the missiles speed up straight ahead after launch.
    for (int f = 0; f < 8; ++f) {
        NextFrame();
        ShotManager();
    }
    EXPECT_EQ(Live(0).state, 2);
    EXPECT_EQ(Live(0).angle, 0);
    EXPECT_GT(Live(0).speed, 0);
    // A hit: a shell-erase spark, sound 69, the record freed.
    Live(0).state = kShot2Hit;
    NextFrame();
    ShotManager();
    EXPECT_TRUE(Sounded(69));
    EXPECT_EQ(p.LiveSub, 1);
}

TEST_F(Copy2ShotTest, Ship1MissileTurnsTowardItsTargetByAtMostItsLargestTurn) {
    ActvTask* enemy = SequenceAwake_2_(kSeqKindNoParent | 1, At(seqScriptAt));
    ASSERT_NE(enemy, nullptr);
    SeqWorkOf(enemy, 0)->x = 200 << 16;  // far to the right of the missile
    SeqWorkOf(enemy, 0)->y = 100 << 16;
    // The missile picks its target from this list, so the test enters the actor there itself.
    SrchOldLstBuf[0] = enemy;
    SrchOldLstCnt = 1;
    PlayerRec& p = Fly(0, 1, 1, 1, 60, 100);
    NewSubShot_2_(&p);
    // Six passes bring the missile to state 2, where it may take a target. The seventh pass,
    // below, finds the enemy, turns for the first time and moves on to state 3.
    for (int f = 0; f < 6; ++f) {
        NextFrame();
        ShotManager();
    }
    ShotRec_2_& m = Live(0);
    ASSERT_EQ(m.state, 2);
    NextFrame();
    ShotManager();
    EXPECT_EQ(m.target, enemy);
    EXPECT_EQ(m.state, 3);
    EXPECT_EQ(m.angle, 16) << "direction 64 from 0: the largest turn";
    EXPECT_EQ(m.counter, 4);
}

TEST_F(Copy2ShotTest, Ship2StartsByRollAndPhaseAndStopsOnlyWithItsFlag) {
    PlayerRec& p = Fly(0, 2, 1, 1, 100, 100);
    p.Roll = 20;
    for (int phase : {2, 3}) {
        // The phase is set by hand to choose the start position and angle, and the ship's own
        // launch function is called directly, making one shot at a time.
        p.SubPhase = std::int16_t(phase);
        ASSERT_EQ(Jk1NewSubShot_2_(&p, 0), 1);
    }
    ASSERT_EQ(ShotBlankPtr_2_, 2);
    const ShotRec_2_& a = Live(0);
    EXPECT_EQ(a.angle, 8);
    EXPECT_EQ(a.pattern, Picture(0));
    // The stored position lies one step of velocity behind the start point, so the step is added
    // before comparing. With the ship at 100, 100 the two shots start at 108, 102 and 89, 102.
    EXPECT_EQ((a.x + a.vx) >> 16, 108);
    EXPECT_EQ((a.y + a.vy) >> 16, 102);
    const ShotRec_2_& b = Live(1);
    EXPECT_EQ(b.angle, 240);
    // Angle 240 is 16 short of a full turn, which gives picture 1 with the horizontal flip; angle
    // 8 above is less than one picture step and gives picture 0.
    EXPECT_EQ(b.pattern, Picture(1));
    EXPECT_EQ(b.flip[0], 0x80);
    EXPECT_EQ((b.x + b.vx) >> 16, 89);
    EXPECT_EQ((b.y + b.vy) >> 16, 102);
    EXPECT_TRUE(Sounded(81));

    // Stop-on-hit set: the hit frees it with a spark and sound 67.
    Live(0).state = kShot2Hit;
    NextFrame();
    ShotManager();
    EXPECT_TRUE(Sounded(67));
    EXPECT_EQ(traced("NewHitMarkPosi_2_"), 1);
    EXPECT_EQ(ShotBlankPtr_2_, 1);

    // Sub power 4's record has the flag 0: the shot flies on.
    ShotManagerInit_2_();
    PlayerRec& q = Fly(1, 2, 1, 4, 100, 100);
    NewSubShot_2_(&q);
    Live(0).state = kShot2Hit;
    // Kept from before the pass: a changed y proves that the shot was moved, not merely left in
    // the pool.
    const std::int32_t y = Live(0).y;
    NextFrame();
    ShotManager();
    EXPECT_EQ(ShotBlankPtr_2_, 2);
    EXPECT_NE(Live(0).y, y);
}

TEST_F(Copy2ShotTest, Ship3BombDropsTheLiveCountOnceInAll) {
    PlayerRec& p = Fly(0, 3, 1, 1, 100, 100);
    NewSubShot_2_(&p);
    ASSERT_EQ(p.LiveSub, 2);
    EXPECT_TRUE(Sounded(83));
    ShotRec_2_& b = Live(0);
    // The bomb has no picture of its own. The pattern field holds a marker, and the object field
    // holds the index of the animation object that draws it; ShotManager copies the position over
    // on each pass checked here.
    EXPECT_EQ(b.pattern, kShotByObject_2_);
    ASSERT_GE(b.object, 0);
    EXPECT_EQ(AnmObjBuf_2_[b.object].flags, 0x2230);
    EXPECT_EQ(b.power, 40);
    NextFrame();
    ShotManager();
    EXPECT_EQ(AnmObjBuf_2_[b.object].y, (b.y >> 16));
    b.state = kShot2Hit;
    NextFrame();
    ShotManager();
    EXPECT_TRUE(Sounded(69));
    // The hit does not free the bomb. It raises the power from 40 to 60, enters state 2 for the
    // hit animation and lowers LiveSub at once, so freeing the record later must not lower it
    // again.
    EXPECT_EQ(b.power, 60);
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(p.LiveSub, 1);
    // Read after the hit, so the difference of one below is the bomb's own object, released
    // together with its record.
    const int objects = AnmObjCnt_2_;
    runUntil(1, 20);
    EXPECT_EQ(ShotBlankPtr_2_, 1) << "freed when the hit animation ends";
    EXPECT_EQ(p.LiveSub, 1) << "one drop in all";
    EXPECT_EQ(AnmObjCnt_2_, objects - 1);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(Copy2ShotTest, Ship5MissileHitInLaunchGoesBackToLaunchingAndLeavesOnlyOffScreen) {
    PlayerRec& p = Fly(0, 5, 1, 1, 100, 100);
    NewSubShot_2_(&p);
    ASSERT_EQ(ShotBlankPtr_2_, 2);
    EXPECT_EQ(Live(0).angle, 32) << "odd side counter";
    EXPECT_EQ(Live(1).angle, 224);
    EXPECT_TRUE(Sounded(80));
    ShotRec_2_& m = Live(0);
    NextFrame();
    ShotManager();
    // Hit while still launching: unlike ship 1's missile, this one is not freed but starts over in
    // state 0, and twenty passes later it has reached state 3.
    m.state = kShot2Hit;
    NextFrame();
    ShotManager();
    EXPECT_EQ(m.state, 0) << "back to launching";
    EXPECT_EQ(ShotBlankPtr_2_, 2);
    for (int f = 0; f < 20; ++f) {
        NextFrame();
        ShotManager();
    }
    EXPECT_EQ(m.state, 3);
    EXPECT_EQ(m.angle, 253);
    // With both missiles gone, LiveSub must be back at 0, one drop for each.
    runUntil(0);
    EXPECT_EQ(ShotBlankPtr_2_, 0);
    EXPECT_EQ(p.LiveSub, 0);
}

TEST_F(Copy2ShotTest, Ship6BoltsStartByTheSideCounter) {
    PlayerRec& p = Fly(0, 6, 1, 1, 100, 100);
    NewSubShot_2_(&p);
    ASSERT_EQ(ShotBlankPtr_2_, 2);
    EXPECT_TRUE(Sounded(79));
    EXPECT_EQ((Live(0).y + Live(0).vy) >> 16, 104);
    EXPECT_EQ(Live(0).x >> 16, 90) << "odd side counter: the first pair";
    EXPECT_EQ(Live(1).x >> 16, 110);
    // With this skill value the start positions come from the skill tables instead of the side
    // counter, and the power drops by a third: 40 / 3 is 13 in integers, so 27 remains.
    skillValue[kSkillSubPower] = 1;
    ShotManagerInit_2_();
    PlayerRec& q = Fly(1, 6, 1, 1, 100, 100);
    NewSubShot_2_(&q);
    EXPECT_EQ(Live(0).x >> 16, 106) << "skill position of side 1";
    EXPECT_EQ(Live(1).x >> 16, 84) << "skill position of side 2";
    EXPECT_EQ(Live(0).power, 40 - 40 / 3);
}

TEST_F(Copy2ShotTest, Ship4SubShotsAreActorsCountedOnlyWhenTheyRun) {
    PlayerRec& p = Fly(0, 4, 1, 3, 100, 100);
    NewSubShot_2_(&p);
    // These shots live in the actor pool, so the live count rises by two while no shot record is
    // used.
    EXPECT_EQ(p.LiveSub, 2);
    EXPECT_EQ(ShotBlankPtr_2_, 0);
    // The pool full: no actor, no count.
    while (SequenceAwake_2_(kSeqKindNoParent, At(seqScriptAt))) {
    }
    AssertLogClear();
    NewSubShot_2_(&p);
    EXPECT_EQ(p.LiveSub, 2);
}

TEST_F(Copy2ShotTest, ScriptShotsRefuseBadRecordsAndKeepTheirPicturesInTheTable) {
    PlayerRec& p = Fly(0, 2, 1);
    struct Case {
        int type, kind;
        const char* report;
    };
    // One bad type and the two bad kinds 4 and 0. A refusal must come before any effect: no
    // record, no live count and no sound, just the report.
    for (const Case& c : {Case{3, 1, "Ellegal Shot Type"}, Case{0, 4, "Ellegal Shot Kind"}, Case{0, 0, "Ellegal Shot Kind"}}) {
        AssertLogClear();
        NextFrame();
        EXPECT_EQ(NewSeqShot_2_(0, At(SeqShotRecord(c.type, 4, c.kind)), 0, 100, 100), nullptr);
        EXPECT_EQ(ShotBlankPtr_2_, 0);
        EXPECT_EQ(p.LiveSub, 0);
        EXPECT_FALSE(Sounded(81));
        EXPECT_TRUE(AssertLogHas(c.report)) << c.type << " " << c.kind;
    }
    // Six pictures a quarter: angle 63 asks for picture 5; the start table
    // stops at 4.
    NextFrame();
    ShotRec_2_* s = NewSeqShot_2_(0, At(SeqShotRecord(2, 6, 1)), 63, 100, 100);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pattern, Picture(4));
    EXPECT_EQ((s->x + s->vx) >> 16, 108);
    // A script shot of kind 1 counts as a sub shot of its player, so the hit below has to bring
    // this back to 0.
    EXPECT_EQ(p.LiveSub, 1);
    EXPECT_TRUE(Sounded(81));
    EXPECT_EQ(s->rect[0], -2);
    EXPECT_EQ(s->rect[3], 6);
    s->state = kShot2Hit;
    NextFrame();
    ShotManager();
    EXPECT_TRUE(Sounded(68));
    EXPECT_EQ(ShotBlankPtr_2_, 0);
    EXPECT_EQ(p.LiveSub, 0);
}

TEST_F(Copy2ShotTest, ASubShotHasItsOwnPicturesRectangleNotTheSlotsLast) {
    Fly(0, 2, 1);
    // The wide picture leaves its own rectangle in the slot. If the launch below did not set the
    // rectangle anew, the sub shot would keep the wide one.
    ShotRec_2_* s = NewSeqShot_2_(0, At(SeqShotRecord(0, 4, 2, kWidePicture)), 0, 100, 100);
    ASSERT_NE(s, nullptr);
    const int slot = s->index;
    ShotInawake_2_(slot);
    PlayerRec& p = Fly(1, 2, 1, 1, 100, 100);
    NewSubShot_2_(&p);
    ASSERT_EQ(ShotBlank_2_[0], slot) << "the freed slot is reused";
    const std::int16_t own[4] = {-8, -8, 16, 16};
    EXPECT_TRUE(std::equal(own, own + 4, ShotBuf_2_[slot].rect));
}

TEST_F(Copy2ShotTest, AFullShotListDropsRecordsAtTheMeetingPoint) {
    Fly(0, 2, 1);
    ShotUpperPrtCnt_2_ = 99;  // the upper list holds 100..255
    // The marker value shows any write into the upper list's range. The lower list fills upwards
    // from 0 and the upper one downwards from the end, with its counter naming the next free
    // index.
    std::fill(std::begin(Shot_Prt_2_) + 100, std::end(Shot_Prt_2_), std::uint16_t(0xBEEF));
    const std::uint8_t* rec = At(SeqShotRecord(0, 4, 2));
    for (int k = 0; k < kShots_2_; ++k) ASSERT_NE(NewSeqShot_2_(0, rec, 0, 100, 100), nullptr);
    PlayerRec& p = Fly(1, 2, 4);
    for (int k = 0; k < 15; ++k) NewMainShot_2_(&p);
    AssertLogClear();
    const std::uint16_t upper = ShotUpperPrtCnt_2_;
    // The full pool and the main volleys ask for more entries than the 100 that are left. The
    // lower list stops at 100 without moving the upper counter, and however many records are
    // dropped, one report is made.
    ShotManager();
    EXPECT_EQ(ShotPrtCnt_2_, 100);
    EXPECT_EQ(ShotUpperPrtCnt_2_, upper);
    EXPECT_TRUE(std::all_of(std::begin(Shot_Prt_2_) + 100, std::end(Shot_Prt_2_),
                            [](std::uint16_t v) { return v == 0xBEEF; }));
    EXPECT_EQ(AssertLogCount(), 1) << "the first drop of the frame";
}

TEST_F(Copy2ShotTest, BoundObjectsStepAndGoToTheListAsked) {
    const std::int16_t n = AnmObjAwake_2_();
    ASSERT_GE(n, 0);
    AnmObjRec& o = AnmObjBuf_2_[n];
    o.data = Picture(0);
    o.x = 50;
    o.y = 60;
    o.state = kAnmHeldAnimating;
    o.flags = 0x0030;  // once forward, shown on both parities
    o.patternCount = 2;
    o.interval = 2;
    // With an interval of 2 and the frame count already at 1, the first call below moves on to
    // pattern 1 immediately.
    o.frameCount = 1;
    o.pattern = 0;
    o.attribute = 0x04 | 2;  // flipped in x, group 2
    ShotAttributeSet_2_(n, 1);
    EXPECT_EQ(o.pattern, 1);
    // One record went to the last index, so the next free one is two below the size.
    ASSERT_EQ(ShotUpperPrtCnt_2_, kShotPrt_2_ - 2);
    const VdcAtb r = VdcAtbLoad(Shot_Prt_2_[kShotPrt_2_ - 1]);
    EXPECT_EQ(r.code, 0x2101);
    // The picture starts at -8 and is 16 wide. Mirrored, its left edge is -(-8 + 16) = -8 from the
    // object, so x is 42; the mask keeps ten bits.
    EXPECT_EQ(r.x, (50 - (-8 + 16)) & 0x3FF);
    EXPECT_EQ(r.sizeX & 0x80, 0x80);
    EXPECT_EQ((r.sizeY >> 4) & 3, 2);
    // Two more calls use up the interval of the last pattern, and because the run is played once
    // the object stops there.
    ShotAttributeSet_2_(n, 1);
    ShotAttributeSet_2_(n, 1);
    EXPECT_EQ(o.state, kAnmStill) << "the last frame of a run once";
    // Shown on neither parity: drawn only at pause levels above 20.
    o.flags = 0;
    const std::uint16_t before = InfoPrtCnt_2_;
    ShotAttributeSet_2_(n, 2);
    EXPECT_EQ(InfoPrtCnt_2_, before);
    NowPause = 21;
    ShotAttributeSet_2_(n, 2);
    EXPECT_EQ(InfoPrtCnt_2_, before + 1);
}

}  // namespace

namespace {

// Plane 2's charge attack stays on the ship as it moves and carries its
// child and grandchild by the same step; once its slot holds another actor
// the ship leaves that one alone.
// Offsets scale by zoom / 64 as in the other copies; a damaged picture is
// reported once and not drawn.
TEST_F(Copy2ShotTest, BoundObjectsScaleByTheirZoomAndSkipDamagedPictures) {
    const std::int16_t n = AnmObjAwake_2_();
    ASSERT_GE(n, 0);
    // The lambda ties the shared checks to copy 2's draw call, here with list 0, where the test
    // above uses 1 and 2.
    testing_support::CheckBoundZoomAndDamage(AnmObjBuf_2_[n], Picture(0), res2.data(), res2.size(),
                                             [n] { ShotAttributeSet_2_(n, 0); });
}

TEST_F(Copy2ShotTest, PlaneTwosChargeActorFollowsTheShipWithItsChildren) {
    const std::uint8_t wait[] = {0xFF, 0x9C, 0x00, 0x01};  // wait 100, end
    std::memcpy(res2.data() + seqScriptAt, wait, sizeof wait);
    PlayerRec& p = Fly(0, 2, 1, 1, 100, 150);
    p.ChargeLevel = 1;
    ActvTask* a = NewChargeShot_2_(&p);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(p.ChargeActor, a);
    // SequenceAwake_2_ with kind 0 takes the current actor as parent, so NowActv_2_ is set to one
    // actor after the other to build the chain and cleared before the managers run.
    NowActv_2_ = a;
    ActvTask* child = PlaceActorAt(SequenceAwake_2_(0, At(seqScriptAt)), 90, 160);
    NowActv_2_ = child;
    ActvTask* grandchild = PlaceActorAt(SequenceAwake_2_(0, At(seqScriptAt)), 80, 170);
    NowActv_2_ = nullptr;
    ASSERT_NE(grandchild, nullptr);
    ASSERT_EQ(grandchild->parent, child);
    ASSERT_EQ(child->parent, a);
    PlayerManager_2_();
    ActvManager_2_();
    // The ship goes 30 to the right, and all three actors move by the same 30: 100 to 130, 90 to
    // 120 and 80 to 110. The grandchild must not receive the step twice, through its parent and
    // its parent's parent.
    p.PosX += 30 << 16;
    PlayerManager_2_();
    ActvManager_2_();
    EXPECT_EQ(SeqActvOf(a)->x, 130);
    EXPECT_EQ(SeqActvOf(a)->y, 150);
    EXPECT_EQ(SeqActvOf(child)->x, 120);
    EXPECT_EQ(SeqActvOf(child)->y, 160);
    EXPECT_EQ(SeqActvOf(grandchild)->x, 110);
    EXPECT_EQ(SeqActvOf(grandchild)->y, 170);
    p.PosY -= 5 << 16;
    PlayerManager_2_();
    ActvManager_2_();
    EXPECT_EQ(SeqActvOf(a)->y, 145);
    EXPECT_EQ(SeqActvOf(child)->y, 155);
    EXPECT_EQ(SeqActvOf(grandchild)->y, 165);

    // Freed and taken by another actor: the ship no longer moves that slot.
    dismiss_2_(a);
    ActvTask* other = PlaceActorAt(SequenceAwake_2_(kSeqKindNoParent, At(seqScriptAt)), 10, 20);
    // The test needs the same slot: with an equal address the pointer alone cannot tell the ship
    // that its charge actor is gone.
    ASSERT_EQ(other, a) << "the same slot again";
    PlayerManager_2_();
    EXPECT_EQ(SeqWorkOf(other, 0)->x, 10 << 16);
}

TEST_F(Copy2ShotTest, ChargeAttackStartsItsScriptAndShip2TakesTheChargeSpeeds) {
    std::int32_t table[kConstWords_2_] = {};
    // The words differ from one another, so a speed shows which word it was read from: 1075 is
    // word 75 and 1078 is word 78.
    for (int i = 0; i < kConstWords_2_; ++i) table[i] = 1000 + i;
    ConstTbl_2_ = table;
    PlayerRec& p = Fly(0, 2, 1);
    p.ChargeLevel = 2;
    p.ChargeHold = 5;
    ActvTask* a = NewChargeShot_2_(&p);
    ASSERT_NE(a, nullptr);
    const SeqActv* s = SeqActvOf(a);
    EXPECT_EQ(s->Work[0], 2);
    EXPECT_EQ(s->Work[1], 0);
    EXPECT_EQ(s->playerMade, 1);
    EXPECT_EQ(p.ChargeActor, a);
    EXPECT_EQ(p.ChargeHold, 0);
    EXPECT_EQ(p.JikiFlags & 0x02, 0x02);
    EXPECT_EQ(p.SpeedH, 1075);
    EXPECT_EQ(p.SpeedDiagH, 1078);
    EXPECT_EQ(p.ChargeCount, 3);

    PlayerRec& five = Fly(1, 5, 1);
    five.ChargeLevel = 3;
    ASSERT_NE(NewChargeShot_2_(&five), nullptr);
    // Ship 5 gets its attack too, but it is guarded and keeps no pointer to the actor.
    EXPECT_EQ(five.Guard, 1);
    EXPECT_EQ(five.ChargeActor, nullptr);

    // No actor: no registers, no charge actor, the speeds kept.
    while (SequenceAwake_2_(kSeqKindNoParent, At(seqScriptAt))) {
    }
    AssertLogClear();
    PlayerRec& q = Fly(2, 2, 1);
    q.SpeedH = 7;
    EXPECT_EQ(NewChargeShot_2_(&q), nullptr);
    EXPECT_EQ(q.ChargeActor, nullptr);
    EXPECT_EQ(q.SpeedH, 7);
    EXPECT_EQ(q.ChargeCount, 0);
    // The table is a local array, so the global pointer must not outlast this function.
    ConstTbl_2_ = nullptr;
}

}  // namespace

namespace {

TEST_F(Copy2ShotTest, TablesOutsideTheImageAreReportedAndMakeNothing) {
    // Two addresses are moved far outside the image: that of the shot table and that of ship 1's
    // missile record. The init must leave just those pointers null, with a report for each, and
    // still set up ship 2's record.
    res2.put32(testing_support::kArcadeSeqHeader2 + 52, 0x7FFFFFF0u);
    res2.put32(std::size_t(SysGraph_2_ - res2.data()) + 192, 0x7FFFFFF0u);
    AssertLogClear();
    ShotManagerInit_2_();
    EXPECT_EQ(ShotDt_2_, nullptr);
    EXPECT_EQ(Jiki0SubShotTemp_2_, nullptr);
    EXPECT_NE(Jiki1SubShotTemp_2_, nullptr);
    EXPECT_TRUE(AssertLogHas("copy 2's shot table outside the image"));
    EXPECT_TRUE(AssertLogHas("ship 1's missile record outside the image"));
    PlayerRec& p = Fly(0, 1, 1);
    NewMainShot_2_(&p);
    EXPECT_EQ(MainShotBlankPtr, 0);
    skillValue[kSkillSubPower] = 1;  // counts from the skill tables, no power record needed
    NewSubShot_2_(&p);
    EXPECT_EQ(ShotBlankPtr_2_, 0);
    EXPECT_EQ(p.LiveSub, 0);
    EXPECT_FALSE(Sounded(78));
}

}  // namespace
