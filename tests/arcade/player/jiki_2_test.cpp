/*
 * Checks how the player's ship is drawn in copies 2 and 4: body pose, charge aura, hit effects,
 * blinking and player 1's mark. A test places a ship with Fly, creates its sprites with the init
 * function of that copy, sets fields of the player record and calls DispJiki_2_ or DispJiki_4_
 * once per frame. The results are read back from the sprite buffer or counted in the frame trace.
 * Init has to come before drawing, because it fills in the sprite numbers that the record holds.
 * Loops clean up before the next pass, since a second init over live sprites logs an assertion.
 */
#include "arcade/player/jiki_2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/player/jiki_4.h"
#include "save/step_data.h"
#include "support/player_data.h"

namespace {

using testing_support::PlayerDataTest;

class Jiki2Test : public PlayerDataTest {
  protected:
    // Counts the trace entries with this name. The total builds up over all draws since the trace
    // was last cleared, and FrameTraceOn has to be set before the draws that are to be counted.
    static int Traced(const char* name) {
        int n = 0;
        for (int i = 0; i < FrameTraceCnt; ++i) n += std::string(FrameTraceBuf[i].name) == name;
        return n;
    }
    // Takes a sprite number out of the player record, so it is valid only between init and clean.
    static bool Hidden2(int object) { return AnmObjBuf_2_[object].flags & kAnmHidden; }
};

TEST_F(Jiki2Test, SecondInitFreesTheFirstSprites) {
    PlayerRec& p = Fly(0, 2, 1);
    DispJikiInit_2_(0);
    const int afterOne = AnmObjCnt_2_;
    EXPECT_EQ(AnmObjBuf_2_[p.BodySprite].level, PrtJiki_2_);
    EXPECT_EQ(AnmObjBuf_2_[p.ChargeSprite].level, PrtJiki_2_ - 1);
    EXPECT_TRUE(Hidden2(p.ChargeSprite));
    EXPECT_TRUE(Hidden2(p.MarkSprite));
    AssertLogClear();
    DispJikiInit_2_(0);
    // An equal count shows that the second init gave back the first set before taking its own,
    // although it also reports the repeat.
    EXPECT_EQ(AnmObjCnt_2_, afterOne);
    EXPECT_TRUE(AssertLogHas("AnmObj is already exist"));
    DispJikiClean_2_(&p);
    // The three sprites are the body, the aura and the mark. Their numbers in the record become
    // 0xFFFF, so nothing can keep using a freed sprite.
    EXPECT_EQ(AnmObjCnt_2_, afterOne - 3);
    EXPECT_EQ(p.BodySprite, 0xFFFF);
    EXPECT_EQ(p.ChargeSprite, 0xFFFF);
}

// One aura run. Frames up to startLast are pictures of the start list; later ones belong to the
// loop list, where the picture index is the frame minus wrapTo.
struct AuraCase {
    int plane;  // 1..6
    int level;
    std::vector<int> frames;  // ChargeFrame shown by each call
    int startLast;            // frames up to this one show the start list
    int wrapTo;
};

TEST_F(Jiki2Test, ChargeAurasRunTheirStartThenLoop) {
    // Frame time 2: every second call advances the frame.
    const AuraCase cases[] = {
        {2, 1, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 2, 2}, 1, 2},
        {1, 1, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 8}, 7, 8},
        {1, 3, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 9}, 8, 9},
        {3, 1, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 6}, 5, 6},
        {4, 2, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 6}, 5, 6},
        {5, 1, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 3}, 2, 3},
        {6, 3, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6}, 5, 6},
    };
    // For plane 2, frames 0 and 1 come from the start list and frames 2 to 4 are loop pictures 0
    // to 2, after which the frame returns to 2. Planes 4 and 6 loop on one picture, so their frame
    // stays at 6.
    for (const AuraCase& c : cases) {
        PlayerRec& p = Fly(0, 2, c.plane);
        DispJikiInit_2_(0);
        p.ChargeLevel = std::int16_t(c.level);
        p.ChargeFrame = 0;
        p.ChargeFrameWait = 2;
        // Planes 1, 4 and 6 take the lists of the level.
        const std::size_t list = (c.plane == 1 || c.plane == 4 || c.plane == 6) ? 4 * std::size_t(c.level - 1) : 0;
        std::vector<std::uint16_t> got, want;
        // The start lists begin at offset 64 and the loop lists at 76, with four bytes for each
        // level. Level 3 of plane 1 therefore uses offsets 72 and 84.
        for (int f : c.frames) {
            p.ChargeFunc(0);
            got.push_back(Code2(p.ChargeSprite));
            want.push_back(f <= c.startLast ? PictureCode(2, 64 + list, f) : PictureCode(2, 76 + list, f - c.wrapTo));
        }
        EXPECT_EQ(got, want) << "plane " << c.plane << " level " << c.level;
        DispJikiClean_2_(&p);
    }
}

TEST_F(Jiki2Test, IllegalChargePowerDrawsNothingButCounts) {
    for (int plane : {1, 6}) {
        SCOPED_TRACE(plane);
        PlayerRec& p = Fly(0, 2, plane);
        DispJikiInit_2_(0);
        // Levels run from 1 to 3, so 4 is the first illegal one above the range.
        p.ChargeLevel = 4;
        p.ChargeFrame = 0;
        p.ChargeFrameWait = 1;
        AssertLogClear();
        // The aura sprite borrows the body's picture, so there is a known picture to compare
        // before and after the refused draw.
        AnmObjBuf_2_[p.ChargeSprite].data = AnmObjBuf_2_[p.BodySprite].data;  // a picture of this test
        const std::uint16_t before = Code2(p.ChargeSprite);
        p.ChargeFunc(0);
        ASSERT_EQ(AssertLogCount(), 1);
        EXPECT_STREQ(AssertLogLast()->message, "Illegal Charge Power");
        EXPECT_STREQ(AssertLogLast()->location, "jiki  Jiki0Charge_2_()")
            << "both planes report under one name";
        EXPECT_EQ(Code2(p.ChargeSprite), before);
        // The frame still advances although nothing was drawn, because a wait of 1 lets it move on
        // every call.
        EXPECT_EQ(p.ChargeFrame, 1);
        DispJikiClean_2_(&p);
    }
}

TEST_F(Jiki2Test, ChargeStartsWhenTheHoldReachesTheDelay) {
    const struct {
        std::int32_t gauge;
        std::int16_t level;
    } cases[] = {{4000, 3}, {3999, 2}, {1300, 2}, {300, 1}};
    // 4000 and 3999 lie on either side of the third threshold, while 1300 and 300 show that a
    // threshold itself already counts as reached.
    for (const auto& c : cases) {
        PlayerRec& p = Fly(0, 2, 2);  // thresholds 300, 1300, 4000
        DispJikiInit_2_(0);
        // ChargeValue keeps the gauge in the upper 16 bits, hence the shift.
        p.ChargeValue = c.gauge << 16;
        p.ChargeHold = 9;
        DispJiki_2_();
        EXPECT_FALSE(p.JikiFlags & kJikiCharging_2_) << "below the delay of 10";
        p.ChargeHold = 10;
        DispJiki_2_();
        EXPECT_TRUE(p.JikiFlags & kJikiCharging_2_);
        EXPECT_EQ(p.ChargeLevel, c.level);
        EXPECT_EQ(AnmObjBuf_2_[p.BodySprite].palette, 16);
        EXPECT_FALSE(Hidden2(p.ChargeSprite));
        EXPECT_EQ(Code2(p.ChargeSprite), PictureCode(2, 64, 0));
        DispJikiClean_2_(&p);
    }
}

TEST_F(Jiki2Test, AuraCountsDownAfterTheCharge) {
    PlayerRec& p = Fly(0, 2, 2);
    DispJikiInit_2_(0);
    p.ChargeLevel = 1;
    p.ChargeFrameWait = 5;
    p.ChargeCount = 3;
    // Init leaves the aura hidden, so it is shown by hand to make the later hiding visible.
    ObjDisp_2_(std::int16_t(p.ChargeSprite));
    DispJiki_2_();
    DispJiki_2_();
    EXPECT_FALSE(Hidden2(p.ChargeSprite));
    // ChargeCount goes from 3 to 0 over three draws, and the aura disappears on the draw that
    // reaches 0.
    DispJiki_2_();
    EXPECT_TRUE(Hidden2(p.ChargeSprite));
    EXPECT_EQ(p.ChargeCount, 0);
    p.PlayFlags = kPlayInGame;  // not alive
    ObjDisp_2_(std::int16_t(p.ChargeSprite));
    DispJiki_2_();
    EXPECT_TRUE(Hidden2(p.ChargeSprite));
    EXPECT_TRUE(Hidden2(p.BodySprite));
}

TEST_F(Jiki2Test, BodyPoseByBankAndPhase) {
    PlayerRec& p = Fly(0, 2, 1);
    DispJikiInit_2_(0);
    const struct {
        std::int16_t roll;
        int pose;
    } cases[] = {{40, 96}, {31, 96}, {30, 72}, {11, 72}, {10, 48}, {0, 48}, {-10, 48}, {-11, 24}, {-31, 0}};
    // The values stand at the edges of the bank ranges: above 30 is pose 96, 11 to 30 is 72, -10
    // to 10 is 48, and the negative side mirrors this with 24 and 0.
    for (const auto& c : cases) {
        p.Roll = c.roll;
        std::vector<std::uint16_t> codes;
        // Five draws are one full turn of the phase, so the next roll starts again at -2 and its
        // codes can be compared with the same pattern.
        for (int i = 0; i < 5; ++i) {
            DispJiki_2_();
            codes.push_back(Code2(p.BodySprite));
        }
        const auto at = [&](int k) { return PictureCode(2, 16, c.pose + k); };
        // The phase runs -2, -1, 0, 1, 2; its second half adds 12.
        EXPECT_EQ(codes, (std::vector<std::uint16_t>{at(0), at(0), at(0), at(12), at(12)})) << c.roll;
    }
}

TEST_F(Jiki2Test, DamageWobbleSwingsTheRoll) {
    PlayerRec& p = Fly(0, 2, 1);
    DispJikiInit_2_(0);
    p.DamageWobble = 18;
    FrameTraceOn = true;
    std::vector<std::int16_t> rolls;
    for (int i = 0; i < 18; ++i) {
        DispJiki_2_();
        rolls.push_back(p.Roll);
    }
    // v = 18 .. 1: v & 8 ? 84 - (v & 15) * 7 : (v & 15) * 7 - 28; 0 at the end.
    std::vector<std::int16_t> want;
    // The roll is a triangle wave. For v = 18 it is 2 * 7 - 28 = -14, for 16 it is -28, for 8 it
    // is 84 - 56 = 28, and for 7 it is 21.
    for (int v = 18; v >= 2; --v) want.push_back(std::int16_t((v & 8) ? 84 - (v & 15) * 7 : (v & 15) * 7 - 28));
    want.push_back(0);
    EXPECT_EQ(rolls, want);
    int beats = 0;
    // Bits 0 and 2 of the counter must both be clear, which holds for 18, 16, 10, 8 and 2: five
    // beats.
    for (int v = 18; v >= 1; --v) beats += (v & 5) == 0;
    EXPECT_EQ(Traced("NewDamage_2_"), beats);
}

TEST_F(Jiki2Test, EscortBlinkAndPlayerOnesMark) {
    PlayerRec& p = Fly(0, 2, 1);
    DispJikiInit_2_(0);
    PlayerRec& q = Fly(1, 2, 2);
    DispJikiInit_2_(1);
    // Blinking: hidden on the frames whose parity meets the sprite's blink byte.
    q.Invincible = 30;
    int shown = 0;
    // Both parities are drawn and the shown frames counted, so the test does not depend on which
    // of the two the sprite is hidden on.
    for (int parity = 0; parity < 2; ++parity) {
        NowFrame2 = std::uint16_t(parity);
        DispJiki_2_();
        shown += !Hidden2(q.BodySprite);
    }
    EXPECT_EQ(shown, 1);
    q.Escort = 1;
    NowFrame7 = 1;
    FrameTraceOn = true;
    for (int parity = 0; parity < 2; ++parity) {
        NowFrame2 = std::uint16_t(parity);
        DispJiki_2_();
        EXPECT_FALSE(Hidden2(q.BodySprite)) << "an escort is always shown";
    }
    EXPECT_EQ(AnmObjBuf_2_[q.BodySprite].zoomX, 80);
    EXPECT_EQ(Traced("NewHitMarkPosi_2_"), 2);
    EXPECT_TRUE(Hidden2(p.MarkSprite)) << "no mark without the upgrade";
    EXPECT_TRUE(Hidden2(q.MarkSprite));

    SetModeByte(0, 6);
    // Beats traced earlier are dropped, so the 1 below comes from this single draw.
    FrameTraceClear();
    DispJiki_2_();
    EXPECT_EQ(Traced("NewDamage_2_"), 1) << "stage mode 6: player 1's damage beat";
}

TEST_F(Jiki2Test, PlayerOnesMarkWhileTheMagnetIsOwned) {
    setNMS(itemOpus, 1 << 13);
    PlayerRec& p = Fly(0, 2, 1);
    DispJikiInit_2_(0);
    PlayerRec& q = Fly(1, 2, 1);
    DispJikiInit_2_(1);
    PlayerRec& r = Fly(2, 4, 1);
    DispJikiInit_4_(2);
    std::vector<std::uint16_t> codes;
    // Timer values 0 to 26 in steps of 2 give 14 samples. Sample 12 is the last picture, 662 + 12,
    // and sample 13 is back at the first.
    for (std::uint32_t t = 0; t < 28; t += 2) {
        SystemTimer = t;
        DispJiki_2_();
        codes.push_back(Code2(p.MarkSprite));
        EXPECT_FALSE(Hidden2(p.MarkSprite));
    }
    EXPECT_EQ(codes.front(), 0x0800 + 662);
    EXPECT_EQ(codes[12], 0x0800 + 674);
    EXPECT_EQ(codes[13], 0x0800 + 662) << "13 frames, one every 2 timer frames";
    EXPECT_TRUE(Hidden2(q.MarkSprite)) << "player 1 only";

    // The mark belongs to whichever record Player1 points at. Pointing it at the copy 4 ship lets
    // the same rule be checked in that copy.
    Player1 = &r;
    SystemTimer = 2;
    DispJiki_4_();
    EXPECT_EQ(Code4(r.MarkSprite), 0x0C00 + 715);
    EXPECT_FALSE(AnmObjBuf_4_[r.MarkSprite].flags & kAnmHidden);
    setNMS(itemOpus, 0);
    DispJiki_4_();
    EXPECT_TRUE(AnmObjBuf_4_[r.MarkSprite].flags & kAnmHidden);
}

TEST_F(Jiki2Test, CopyFourHitEffectAndStatusAnimation) {
    PlayerRec& p = Fly(0, 4, 1);
    DispJikiInit_4_(0);
    EXPECT_TRUE(AnmObjBuf_4_[p.EffSprite1].flags & kAnmHidden);
    p.DamageWobble = 60;
    std::vector<bool> second;
    for (int i = 0; i < 60; ++i) {
        DispJiki_4_();
        second.push_back(!(AnmObjBuf_4_[p.EffSprite2].flags & kAnmHidden));
        EXPECT_FALSE(AnmObjBuf_4_[p.EffSprite1].flags & kAnmHidden) << i;
    }
    // The second effect sprite shows for 18 of the 60 draws. The two checks below place its end
    // between draws 18 and 19.
    EXPECT_EQ(std::count(second.begin(), second.end(), true), 18);
    EXPECT_TRUE(second[17]);
    EXPECT_FALSE(second[18]);
    DispJiki_4_();
    EXPECT_TRUE(AnmObjBuf_4_[p.EffSprite1].flags & kAnmHidden);
    EXPECT_EQ(p.Roll, 0);

    // Status 8 (charging) flashes at its start, plays 2 frames of 3, then 7.
    p.NowStatus = 8;
    p.ChargeLevel = 2;
    // Restarting the animation count makes the two pictures of three calls begin now, so their end
    // falls on the sixth draw. That draw already shows the charged picture.
    AnmCntClr_4_(0);
    std::vector<std::uint16_t> codes;
    for (int i = 0; i < 6; ++i) {
        DispJiki_4_();
        codes.push_back(Code4(p.BodySprite));
        if (i == 0) {
            EXPECT_EQ(AnmObjBuf_4_[p.BodySprite].palette, 16);
        }
    }
    EXPECT_EQ(p.NowStatus, 7);
    EXPECT_EQ(codes[0], PictureCode(4, 152, 0));
    EXPECT_EQ(codes[3], PictureCode(4, 152, 1));
    EXPECT_EQ(codes[5], PictureCode(4, 164, 0)) << "the charged list of level 2";

    // Normal flight: five bank poses of 2 frames.
    p.NowStatus = 3;
    p.Roll = -35;
    AnmCntClr_4_(0);
    DispJiki_4_();
    EXPECT_EQ(Code4(p.BodySprite), PictureCode(4, 64, 0));
    p.Roll = 35;
    DispJiki_4_();
    // A roll of 35 gives the fifth pose. With two pictures a pose, its first picture is 4 * 2 = 8.
    EXPECT_EQ(Code4(p.BodySprite), PictureCode(4, 64, 8));
}

TEST_F(Jiki2Test, CopyFourShipTwoSparkles) {
    PlayerRec& p = Fly(0, 4, 2);
    DispJikiInit_4_(0);
    FrameTraceOn = true;
    for (int f = 0; f < 12; ++f) {
        p.PlayFrames = f;
        DispJiki_4_();
    }
    EXPECT_EQ(Traced("NewKiraKira_4_"), 2);
    EXPECT_EQ(p.SparkleCount, 2);
    p.NowStatus = 2;
    p.PlayFrames = 0;
    DispJiki_4_();
    EXPECT_EQ(Traced("NewKiraKira_4_"), 2) << "not during a bomb";
    const int used = AnmObjCnt_4_;
    // This clean function takes the player number, unlike DispJikiClean_2_, which takes the
    // record.
    DispJikiClean_4_(0);
    EXPECT_EQ(AnmObjCnt_4_, used - 4);
}

}  // namespace
