/*
 * Checks copy 4's shot code: animation, main and sub volleys, the ships' specials, drawing, and
 * the start-up check of its shot table. Volleys start from a player set up by Fly and specials
 * from a data record; ShotManager then steps the shots frame by frame. Main shots go into
 * MainShotBuf, sub and special shots into this copy's own extra pool. Results are read back from
 * global state: pool counts, the player's live counts, the sprite lists and the sounds in
 * EffectFramePost. That state outlasts a volley, so cases that need an empty pool again call
 * ShotManagerInit_4_.
 */
#include "arcade/shot/shot_4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/core/random.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/flow_4.h"
#include "arcade/now_frame.h"
#include "arcade/shot/new_shot.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "support/bound_draw.h"
#include "support/shot_data_4.h"

namespace {

using testing_support::Shot4DataTest;

class Copy4ShotTest : public Shot4DataTest {
  protected:
    // Frames of ShotManager until the pool holds no more than `live`.
    static int runUntil(int live, int limit = 400) {
        // Counts the frames that passed. `limit` ends the loop when shots never leave, so a result
        // equal to it can mean that some still live.
        int frames = 0;
        while (ExShotBlankPtr_4_ > live && frames < limit) {
            NextFrame();
            ShotManager();
            ++frames;
        }
        return frames;
    }
    static void frame() {
        NextFrame();
        ShotManager();
    }
};

TEST_F(Copy4ShotTest, AnimationControlLoopsOrStopsBothWays) {
    struct Case {
        std::uint16_t flags;
        std::int16_t current, count, loopStart;
        std::int16_t next;
        bool stopped;
    };
    // 0x20 in the flags runs forward, without it backward; 0x01 loops and 0x02 plays once. With
    // 0x21, frame 2 of 3 steps to 3, the count, and goes to loop start 1. With 0x01, frame 1 steps
    // to 0, below loop start 1, and goes to the last frame, 3 - 1 = 2.
    const Case cases[] = {
        {0x21, 2, 3, 1, 1, false},   // forward past the end: the loop start
        {0x22, 2, 3, 0, 2, true},    // one play: the last frame, stopped
        {0x21, 0, 3, 1, 1, false},   // forward inside the run
        {0x01, 1, 3, 1, 2, false},   // backward below the loop start: the last
        {0x02, 1, 3, 1, 1, true},    // backward, one play: stays at the loop start
    };
    for (const Case& c : cases) {
        // The closing 1 is the countdown: it runs out in this one call, so the frame must change
        // at once, and it is reloaded with the interval of 2.
        ShotAnm4 a{c.flags, c.current, 2, c.count, c.loopStart, 1};
        const std::uint8_t* p = CalcAnmShot_4_(Picture(0), &a);
        EXPECT_EQ(a.current, c.next) << c.flags << " " << c.current;
        EXPECT_EQ((a.flags & kShotAnm4Stopped) != 0, c.stopped) << c.flags;
        EXPECT_EQ(p, Picture(c.next));
        EXPECT_EQ(a.countdown, 2);
    }
}

TEST_F(Copy4ShotTest, MainVolleysPostTheirSoundAndWrapAtThePhaseCount) {
    PlayerRec& p = Fly(1, 3, 1, 1);
    for (int phase : {1, 2, 0}) {
        NextFrame();
        NewMainShot_4_(&p);
        // The slot is the player's number plus one: 2 for player 1, while the tests with player 0
        // read slot 1.
        EXPECT_EQ(EffectFramePost[2], 554);
        EXPECT_FALSE(Sounded(554)) << "never through Effect";
        EXPECT_EQ(p.MainPhase, phase);
    }
    EXPECT_EQ(p.LiveMain, 9);
    EXPECT_EQ(MainShotBuf[MainShotBlank[0]].form, 4);
}

TEST_F(Copy4ShotTest, AMirroredMainShotKeepsItsPlaceAndChangesOnlyFlipAndPalette) {
    MainShotWork s;
    s.pattern = Picture(3);
    s.x = 100 << 16;
    s.y = 50 << 16;
    ShowShot_4_(&s, 0);
    ShowShot_4_(&s, 1);
    ASSERT_EQ(ShotPrtCnt_4_, 2);
    const VdcAtb a = VdcAtbLoad(Shot_Prt_4_[0]);
    const VdcAtb b = VdcAtbLoad(Shot_Prt_4_[1]);
    // The piece lies 8 pixels before the shot both ways, at 92 and 42. The mask keeps x to ten
    // bits, and 0x2000 is set above them.
    EXPECT_EQ(a.x, ((100 - 8) & 0x3FF) | 0x2000);
    EXPECT_EQ(a.y, 42);
    EXPECT_EQ(a.sizeY & 0x10, 0x10);
    EXPECT_EQ(b.x, a.x);
    EXPECT_EQ(b.y, a.y);
    EXPECT_EQ(b.sizeY, a.sizeY ^ 0x80);
    EXPECT_EQ(b.palette, 0x20);
    EXPECT_EQ(a.palette, 0x05);
    EXPECT_EQ(b.code, a.code);
}

TEST_F(Copy4ShotTest, SubPowerZeroRefusesOrOnlySounds) {
    struct Case {
        int ship;
        int result;
        int sound;
    };
    // A result of 1 does not promise a shot: ships 2 and 4 return 1 and post their sound, yet the
    // pool stays empty.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 551}, Case{3, 0, 0}, Case{4, 1, 558}, Case{5, 0, 0},
                          Case{6, 0, 0}}) {
        ShotManagerInit_4_();
        NextFrame();
        PlayerRec& p = Fly(0, c.ship, 1, 0);
        EXPECT_EQ(NewSubShot_4_(&p), c.result) << "ship " << c.ship;
        EXPECT_EQ(ExShotBlankPtr_4_, 0);
        EXPECT_EQ(EffectFramePost[1], c.sound) << "ship " << c.ship;
    }
}

TEST_F(Copy4ShotTest, VolleysPlaceByPhaseOutwardAndInTheMiddle) {
    PlayerRec& p = Fly(0, 1, 1, 3, 100, 100);  // ship 1 at sub power 3: 3 shots, 4 phases
    ASSERT_EQ(NewSubShot_4_(&p), 1);
    ASSERT_EQ(ExShotBlankPtr_4_, 3);
    EXPECT_EQ(EffectFramePost[1], 553);
    EXPECT_EQ(X(Live(0)), 94);
    EXPECT_EQ(Y(Live(0)), 104);
    EXPECT_EQ(X(Live(1)), 106);
    EXPECT_EQ(X(Live(2)), 100) << "the third shot in the middle";
    EXPECT_EQ(Y(Live(2)), 86);
    EXPECT_EQ(Live(2).angle, 0);
    EXPECT_EQ(p.LiveSub, 3);
    // Sub power 4: four shots, the later two further out and along +y.
    ShotManagerInit_4_();
    PlayerRec& q = Fly(1, 4, 1, 4, 100, 100);  // ship 4: 2 phases, out 14, y step 8, angle +-3
    ASSERT_EQ(NewSubShot_4_(&q), 1);
    ASSERT_EQ(ExShotBlankPtr_4_, 4);
    EXPECT_EQ(X(Live(2)), 100 - 6 - 14);
    EXPECT_EQ(Y(Live(2)), 104 + 8);
    // Angles are bytes on a circle of 256, so -3 is stored as 253.
    EXPECT_EQ(Live(2).angle, 253);
    EXPECT_EQ(X(Live(3)), 100 + 6 + 14);
    EXPECT_EQ(Live(3).angle, 3);
    EXPECT_EQ(EffectFramePost[2], 558);
    // Game mode 7: no volley sound at all.
    ShotManagerInit_4_();
    NextFrame();
    NowGameMode_4_ = 7;
    PlayerRec& r = Fly(0, 6, 1, 2);
    EXPECT_EQ(NewSubShot_4_(&r), 1);
    EXPECT_EQ(EffectFramePost[1], 0);
}

TEST_F(Copy4ShotTest, Ship2FiresOnlyWithNoneAliveAndTwelveAtSubPowerFive) {
    PlayerRec& p = Fly(0, 2, 1, 5, 100, 100);
    ASSERT_EQ(NewSubShot_4_(&p), 1);
    ASSERT_EQ(ExShotBlankPtr_4_, 12);
    EXPECT_EQ(X(Live(0)), 80);
    EXPECT_EQ(X(Live(6)), 80 + 16) << "the last six moved 16 pixels";
    EXPECT_EQ(Y(Live(6)), 100 + 16);
    EXPECT_EQ(Live(1).angle, 8);
    EXPECT_EQ(Live(1).pattern, Picture(0));
    EXPECT_EQ(Live(2).pattern, Picture(1));
    EXPECT_EQ(NewSubShot_4_(&p), 0) << "not while any lives";
    EXPECT_EQ(ExShotBlankPtr_4_, 12);
}

TEST_F(Copy4ShotTest, SubPowerPastFiveFiresWithTheRowsOfFive) {
    PlayerRec& p = Fly(0, 2, 1, 9);
    ASSERT_EQ(NewSubShot_4_(&p), 1);
    // Twelve is what sub power 5 gives in the test above, so 9 was cut down to 5 before a row was
    // picked.
    EXPECT_EQ(ExShotBlankPtr_4_, 12);
}

TEST_F(Copy4ShotTest, Ship3WornOutShotsStopHittingAndFadeWithTheCountBack) {
    for (int frames : {3, 0, 100}) {
        ShotManagerInit_4_();
        AnmObjInit_4_();
        WriteHost16(Ship3Record() + 56, std::uint16_t(frames));
        PlayerRec& p = Fly(0, 3, 1, 1, 100, 100);
        ASSERT_EQ(NewSubShot_4_(&p), 1);
        ASSERT_EQ(ExShotBlankPtr_4_, 2);
        // Keep one shot: the other would leave the field during a long fade.
        AnmObjInawake_4_(std::int16_t(BufBlank_4_[AnmObjCnt_4_ - 1]));  // its object, taken last
        // Shot and object are freed separately; an object left behind would keep AnmObjCnt_4_ from
        // ending at 0. Freeing the shot also lowers LiveSub from 2 to 1.
        ExShotInawake_4_(ExShotBlank_4_[1]);
        ASSERT_EQ(p.LiveSub, 1);
        ShotWork& s = Live(0);
        frame();
        s.hit = 1;
        frame();
        EXPECT_GE(s.rect[2], 0) << "one hit left";
        s.hit = 1;
        frame();
        // A negative rect[2] means the shot can no longer hit. It keeps its pool entry while it
        // fades, but LiveSub falls now, so the later free must not lower the count again.
        EXPECT_EQ(s.rect[2], -1) << "worn out";
        EXPECT_EQ(p.LiveSub, 0);
        const int taken = runUntil(0, 80);
        // A fade of 100 must still be over within 64 frames, and one of 0 within a single frame.
        // The limit of 80 lies above 64, so a fade that runs too long fails here instead of
        // hanging the test.
        EXPECT_LE(taken, frames <= 0 ? 1 : 64) << "fade of " << frames;
        EXPECT_EQ(ExShotBlankPtr_4_, 0) << "fade of " << frames;
        EXPECT_EQ(p.LiveSub, 0) << "one count less in all; fade of " << frames;
        EXPECT_EQ(AnmObjCnt_4_, 0);
    }
}

TEST_F(Copy4ShotTest, Ship6IsNotHittableUntilItsSecondFrameAndBurstsOnce) {
    PlayerRec& p = Fly(0, 6, 1, 1, 100, 100);
    ASSERT_EQ(NewSubShot_4_(&p), 1);
    ShotWork& s = Live(0);
    EXPECT_EQ(s.rect[2], -1);
    int frames = 0;
    while (s.rect[2] < 0 && frames < 20) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "two frames of two";
    EXPECT_EQ(s.rect[2], 4);
    const int y = Y(s);
    s.hit = 1;
    frame();
    EXPECT_EQ(Y(s), y + 16);
    EXPECT_EQ(s.power, 22);
    EXPECT_EQ(s.rect[2], 20);
    EXPECT_EQ(p.LiveSub, 1);
    // The burst leaves the pool after six frames and the volley's other shot remains. LiveSub
    // already dropped at the hit, so the end of the burst must not lower it.
    EXPECT_EQ(runUntil(1, 20), 6);
    EXPECT_EQ(p.LiveSub, 1) << "one drop in all";
}

TEST_F(Copy4ShotTest, Ship5PiercesAndVeersOutward) {
    PlayerRec& p = Fly(0, 5, 1, 1, 100, 100);
    ASSERT_EQ(NewSubShot_4_(&p), 1);
    ShotWork& a = Live(0);
    ShotWork& b = Live(1);
    EXPECT_EQ(EffectFramePost[1], 0) << "ship 5 is silent";
    for (int f = 0; f < 3; ++f) frame();
    a.hit = 1;
    // Read before the frame: a plain move would end at y + vy, and the hit must leave the shot
    // short of that.
    const int y = a.y;
    frame();
    EXPECT_EQ(a.hit, 0);
    EXPECT_LT(a.y, y + a.vy) << "pulled back";
    for (int f = 0; f < 6; ++f) frame();
    EXPECT_GT(a.vx, 0) << "phase 1 veers to +x";
    EXPECT_LT(b.vx, 0);
    EXPECT_EQ(ExShotBlankPtr_4_, 2);
}

TEST_F(Copy4ShotTest, Ship4RectangleFollowsTheFrame) {
    PlayerRec& p = Fly(0, 4, 1, 1, 100, 100);
    ASSERT_EQ(NewSubShot_4_(&p), 1);
    ShotWork& s = Live(0);
    EXPECT_EQ(s.rect[2], 4);
    for (int f = 0; f < 6; ++f) frame();
    EXPECT_EQ(s.rect[2], 20) << "the third frame's rectangle";
}

TEST_F(Copy4ShotTest, Ship3SpecialOfAnotherClassLeavesTheSpecialCount) {
    PlayerRec& p = Fly(0, 3, 1, 1);
    // The count follows the class in the record, not the function that makes the shot, so this one
    // raises LiveSub.
    ASSERT_NE(NewJk2SpShot_4_(0, At(jk2SpSubAt), 100, 100, 0), nullptr);
    EXPECT_EQ(p.LiveSpecial, 0);
    EXPECT_EQ(p.LiveSub, 1) << "counted as its class";
    ShotWork* s = NewJk2SpShot_4_(0, At(jk2SpAt), 100, 100, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(p.LiveSpecial, 1);
    frame();
    ASSERT_EQ(ShotPrtCnt_4_, 2);
    EXPECT_EQ(VdcAtbLoad(Shot_Prt_4_[1]).palette, 0x5B);
    s->hit = 1;
    frame();
    EXPECT_EQ(p.LiveSpecial, 0);
}

TEST_F(Copy4ShotTest, Ship1SpecialBrakesThenTurnsToItsAim) {
    Fly(0, 1, 1, 1);
    ShotWork* s = NewJiki0SpShot2_4_(At(jk0SpAt), 0, 64, 0, 100, 100);
    ASSERT_NE(s, nullptr);
    for (int f = 0; f < 3; ++f) frame();
    // Speeds are 16.16 fixed point, so the 0.5 left is 0x8000. One more frame uses it up, and the
    // turn begins.
    EXPECT_EQ(s->speed, 0x8000) << "2 - 3 x 0.5";
    frame();
    EXPECT_EQ(s->angle, 8);
    for (int f = 0; f < 8; ++f) frame();
    // The turn goes 8 a frame: seven frames lead from 8 to 64, and the eighth must not overshoot.
    EXPECT_EQ(s->angle, 64);
    EXPECT_EQ(s->pattern, Picture(8));
}

TEST_F(Copy4ShotTest, Ship4SpecialCourseFramesOfTenThousandAreZeroFiveOrTen) {
    Fly(0, 4, 1, 1);
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        ShotManagerInit_4_();
        Seed(seed);
        ShotWork* s = NewJiki3SpShot_4_(At(jk3SpAt), 0, 100, 100);
        ASSERT_NE(s, nullptr);
        int frames = 0;
        while (s->angle != 64 && frames < 20) {
            frame();
            ++frames;
        }
        ASSERT_EQ(s->angle, 64);
        // Frames on the first course step until the second is read (a step
        // of 0 frames is read again in the next frame).
        int step = 0;
        while (s->angle == 64 && step < 20) {
            frame();
            ++step;
        }
        // A step of 0 frames still shows for one frame, so the three lengths arrive here as 1, 5
        // and 10.
        seen.insert(step);
    }
    for (int v : seen) EXPECT_TRUE(v == 1 || v == 5 || v == 10) << v;
    // Two different lengths show that the choice varies with the seed; twelve seeds need not bring
    // up all three.
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(Copy4ShotTest, AFullShotListDropsRecordsPastItsEnd) {
    const int before = Atb_Cnt;
    // 300 has to stay above kShotPrt_4_, or nothing would be dropped and the overflow would go
    // untested.
    for (int k = 0; k < 300; ++k) DrawShotPiece_4_(Picture(0), 100, 100);
    EXPECT_EQ(ShotPrtCnt_4_, kShotPrt_4_);
    EXPECT_EQ(Atb_Cnt - before, kShotPrt_4_) << "a record past the list is not written";
    EXPECT_EQ(AssertLogCount(), 1) << "the first drop of the frame";
}

}  // namespace

namespace {

TEST_F(Copy4ShotTest, BoundObjectsDrawLastPieceFirstIntoTheListOfTheirCode) {
    const std::int16_t n = AnmObjAwake_4_();
    ASSERT_GE(n, 0);
    AnmObjRec& o = AnmObjBuf_4_[n];
    o.data = Picture(0);
    o.x = 50;
    o.y = 60;
    o.state = kAnmHeldAnimating;
    o.flags = 0x0010;  // once forward, shown on even frames only
    o.patternCount = 2;
    // With interval and frameCount both 1 the picture steps at each call: the first goes from 0 to
    // 1, the second finds the end of the run.
    o.interval = 1;
    o.frameCount = 1;
    o.pattern = 0;
    ShotAttributeSet_4_(n, 0x110);
    EXPECT_EQ(o.pattern, 1);
    ASSERT_EQ(InfoPrtCnt_4_, 1);
    const VdcAtb r = VdcAtbLoad(Info_Prt_4_[0]);
    EXPECT_EQ(r.code, 0x4101);
    EXPECT_EQ(r.x & 0x2000, 0x2000);
    ShotAttributeSet_4_(n, 0x110);
    EXPECT_EQ(o.state, kAnmHeld) << "the forward end of a run once";
    // Odd frame: not drawn, even when paused.
    NowFrame2 = 1;
    NowPause = 40;
    ShotAttributeSet_4_(n, 0x110);
    EXPECT_EQ(InfoPrtCnt_4_, 2);
    // Another code: written, not kept.
    NowFrame2 = 0;
    const int before = Atb_Cnt;
    ShotAttributeSet_4_(n, 0x999);
    EXPECT_EQ(Atb_Cnt, before + 1);
    // Code 0x999 belongs to none of the three lists, so Atb_Cnt grew while their total stays at
    // the 2 drawn with 0x110.
    EXPECT_EQ(InfoPrtCnt_4_ + ShotPrtCnt_4_ + FirePrtCnt_4_, 2);
}

TEST_F(Copy4ShotTest, BoundObjectsScaleByTheirZoomAndSkipDamagedPictures) {
    const std::int16_t n = AnmObjAwake_4_();
    ASSERT_GE(n, 0);
    testing_support::CheckBoundZoomAndDamage(AnmObjBuf_4_[n], Picture(0), seq4.data(), seq4.size(),
                                             [n] { ShotAttributeSet_4_(n, 0x110); });
}

TEST_F(Copy4ShotTest, AShotTableOutsideTheImageIsReportedAndFiresNothing) {
    // The word at 52 in the header leads to the shot table. It must be spoiled before
    // ShotManagerInit_4_, which looks the table up and keeps the pointer.
    seq4.put32(testing_support::kArcadeSeqHeader4 + 52, 0x7FFFFFF0u);
    AssertLogClear();
    ShotManagerInit_4_();
    EXPECT_EQ(ShotDt_4_, nullptr);
    EXPECT_TRUE(AssertLogHas("copy 4's shot table outside the image"));
    PlayerRec& p = Fly(0, 1, 1, 1);
    NewMainShot_4_(&p);
    EXPECT_EQ(MainShotBlankPtr, 0);
    EXPECT_EQ(EffectFramePost[1], 0);
}

}  // namespace
