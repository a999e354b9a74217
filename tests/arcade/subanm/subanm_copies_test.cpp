#include "arcade/subanm/subanm_copies.h"

#include <gtest/gtest.h>

#include "arcade/actv.h"
#include "arcade/player/player.h"
#include "arcade/random.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/subanm/subanm_spawn.h"
#include "arcade/vram.h"
#include "play/assert_log.h"
#include "play/now_frame.h"
#include "support/arcade_image.h"
#include "support/effect_data.h"

using testing_support::AnmPartDesc;
using testing_support::EffectCode;
using testing_support::EffectImage;

namespace {

void Idle() {}
const ActvDesc kIdleActor = {Idle, nullptr, nullptr, nullptr};

class SubAnmCopiesTest : public testing_support::ArcadeDataTest {
  protected:
    void SetUp() override {
        ArcadeDataTest::SetUp();
        VdcMemoryAlloc();
        ActvBlankAlloc();
        ActvInit_2_();
        ActvInit_4_();
        NowPause = 0;
        NowFrame2 = 0;
        NowActv_2_ = NowActv_4_ = nullptr;
        Seed(11);
    }
    void TearDown() override {
        NowActv_2_ = NowActv_4_ = nullptr;
        ActvBlankFree();
        VdcMemoryFree();
        ArcadeDataTest::TearDown();
    }
    static void newFrame() {
        Atb_Cnt = 2;
        PrtListReset_2_();
        PrtListReset_4_();
        AssertLogClear();
    }
};

TEST_F(SubAnmCopiesTest, RefusalLimitsAndSets) {
    EffectImage two(2), four(4);
    const std::size_t d2[] = {two.explosion(63, 6, 2, 0, 0, 0, 9), two.explosion(63, 7, 2, 0, 0, 0, 9)};
    const std::size_t d4[] = {four.explosion(63, 7, 2, 0, 0, 0, 9), four.explosion(63, 8, 2, 0, 0, 0, 9),
                              four.explosion(63, 0x10 | 3, 2, 0, 0, 0, 9)};
    two.install();
    four.install();
    SubAnmInit_2_();
    SubAnmInit_4_();
    ASSERT_NE(AnmPtr_2_, nullptr);
    ASSERT_NE(AnmPtr_4_, nullptr);

    // Copy 2: no x test; the 224th effect (223 in use) and explosions with it are refused.
    EXPECT_NE(NewSubAnm_2_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 300, 10, 1), nullptr);
    while (SubBlankPtr_2_ < 223) ASSERT_NE(NewSubAnm_2_(0, 1, 1, 0, 0, 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(NewSubAnm_2_(0, 1, 1, 0, 0, 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(NewExplosion_2_(two.at(d2[0]), 10, 10, 0), 0);
    SubAnmInit_2_();
    EXPECT_EQ(NewExplosion_2_(two.at(d2[0]), 10, 10, 0), 1);
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[0]].frames, 20);
    newFrame();
    SubAnmManager_2_();
    EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(218, 0));
    EXPECT_EQ(NewExplosion_2_(two.at(d2[1]), 10, 10, 0), 0);
    EXPECT_TRUE(AssertLogHas("Unknown Expl Mode"));
    EXPECT_EQ(SubBlankPtr_2_, 1);

    // Copy 4: 232 for the general spawners, explosions until full; sets 1..7
    // from bits 0-3.
    while (SubBlankPtr_4_ < 232) ASSERT_NE(NewSubAnm_4_(0, 1, 1, 0, 0, 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(NewSubAnm_4_(0, 1, 1, 0, 0, 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(NewExplosion_4_(four.at(d4[0]), 10, 10, 0), 1);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[232]].frames, 12);
    EXPECT_EQ(NewExplosion_4_(four.at(d4[1]), 10, 10, 0), 0);
    EXPECT_EQ(NewExplosion_4_(four.at(d4[2]), 10, 10, 0), 1);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[233]].frames, 16);
    SubAnmInit_4_();
    EXPECT_EQ(NewSubAnm_4_(0, 1, 1, 0, 0, 0, 0, 224, 10, 1), nullptr);
    EXPECT_EQ(NewPower_4_(2, 10, 10), nullptr);
    EXPECT_EQ(Jiki5SubHitMark_4_(10, 10, 3, 1), 0);
    EXPECT_EQ(SubBlankPtr_4_, 0);
    EXPECT_EQ(Jiki5SubHitMark_4_(10, 10, 2, 2), 1);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[0]].colour, 87);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[0]].vx, 2 * 4096);
    EXPECT_EQ(NewPower_4_(1, 10, 10)->vy, -0x10000);
}

TEST_F(SubAnmCopiesTest, Copy2BonusValuesAndOneSparkAFrame) {
    EffectImage two(2);
    two.install();
    SubAnmInit_2_();
    const std::int32_t values[] = {200, 500, 1000, 2000, 4000, 10000};
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(NewBonusPoint_2_(values[i], 10, 10), nullptr) << values[i];
        newFrame();
        SubAnmManager_2_();
        EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(188 + 2 * i, 0)) << values[i];
        SubAnmInit_2_();
    }
    EXPECT_EQ(NewBonusPoint_2_(3000, 10, 10), nullptr);
    EXPECT_TRUE(AssertLogHas("Point is Unknown"));

    NewHitMarkPosi_2_(50, 50);
    NewHitMarkPosi_2_(60, 50);
    EXPECT_EQ(SubBlankPtr_2_, 1);
    SubAnmManager_2_();
    NewHitMarkPosi_2_(60, 50);
    EXPECT_EQ(SubBlankPtr_2_, 2);
}

TEST_F(SubAnmCopiesTest, Copy2ListsStopAtTheirMeetingPoint) {
    EffectImage two(2);
    // Three parts a frame.
    two.picture(0, {{AnmPartDesc{.code = 1}, AnmPartDesc{.code = 2}, AnmPartDesc{.code = 3}}});
    two.install();
    SubAnmInit_2_();
    for (int i = 0; i < 223; ++i) {
        SubAnmWork* e = NewSubAnm_2_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1);
        ASSERT_NE(e, nullptr);
        e->layer = std::uint8_t(i % 3);
    }
    for (int run = 0; run < 2; ++run) {
        newFrame();
        SubAnmManager_2_();
        const int front = SubPrtCnt_2_, top = TopSubCnt_2_, back = kSubPrt_2_ - 1 - SubUnderPrtCnt_2_;
        EXPECT_EQ(front + top + back, kSubPrt_2_);
        EXPECT_LE(top, kSubAnmTopLimit_2_);
        EXPECT_GE(int(SubUnderPrtCnt_2_) + 1, front + top);
        // Every listed record is a distinct written one.
        std::vector<bool> seen(Atb_Cnt, false);
        for (int i = 0; i < kSubPrt_2_; ++i) {
            const int n = Sub_Prt_2_[i];
            ASSERT_GE(n, 2);
            ASSERT_LT(n, Atb_Cnt);
            EXPECT_FALSE(seen[std::size_t(n)]) << i;
            seen[std::size_t(n)] = true;
        }
        EXPECT_EQ(AssertLogCount(), 1);  // once a frame
        EXPECT_TRUE(AssertLogHas("SubAnm list full"));
    }
}

TEST_F(SubAnmCopiesTest, Copy4ListsByLayer) {
    EffectImage four(4);
    four.install();
    SubAnmInit_4_();
    ASSERT_NE(ShellErase_4_(1, 10, 10), nullptr);  // top
    ASSERT_NE(ShellErase_4_(7, 20, 10), nullptr);  // front, every other frame
    SubAnmWork* back = NewSubAnm_4_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1);
    back->layer = kSubAnmBack;
    SubAnmWork* info = NewSubAnm_4_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1);
    info->layer = kSubAnmInfo;
    SubAnmWork* odd = NewSubAnm_4_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1);
    odd->layer = 9;
    int frontDrawn = 0;
    for (int parity = 0; parity < 2; ++parity) {
        newFrame();
        NowFrame2 = std::uint16_t(parity);
        SubAnmManager_4_();
        EXPECT_EQ(TopSubCnt_4_, 1);
        EXPECT_EQ(SubUnderPrtCnt_4_, kSubPrt_4_ - 2);
        EXPECT_EQ(InfoPrtCnt_4_, 1);
        frontDrawn += SubPrtCnt_4_;
        EXPECT_EQ(VdcAtbLoad(Sub_Prt_4_[kSubPrt_4_ - 1]).x & 0x3000, kVdcCopy_4_);
        EXPECT_EQ(AssertLogCount(), 0);
    }
    EXPECT_EQ(frontDrawn, 1);  // on one parity only
}

TEST_F(SubAnmCopiesTest, Copy2LostActorIsReported) {
    EffectImage two(2);
    const std::size_t fixed = two.explosion(63, 1, 50, 0, 0, 2, 9);
    two.install();
    SubAnmInit_2_();
    ActvTask* actor = Summon_2_(&kIdleActor, nullptr);
    ASSERT_NE(actor, nullptr);
    SeqWorkOf(actor, 0)->x = 40 << 16;
    NowActv_2_ = actor;
    ASSERT_EQ(NewExplosion_2_(two.at(fixed), 45, 0, 0), 1);
    NowActv_2_ = nullptr;
    newFrame();
    SubAnmManager_2_();
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[0]].x >> 16, 45);
    dismiss_2_(actor);
    SubAnmManager_2_();
    EXPECT_EQ(SubBlankPtr_2_, 0);
    EXPECT_TRUE(AssertLogHas("SyncPtr Sequencer is lost !"));
}

TEST_F(SubAnmCopiesTest, Copy2DamageDrifts) {
    EffectImage two(2);
    two.install();
    SubAnmInit_2_();
    PlayerRec ship;
    ship.PosX = 100 << 16;
    ship.PosY = 60 << 16;
    NewDamage_2_(&ship);
    ASSERT_EQ(SubBlankPtr_2_, 1);
    for (int i = 0; i < 11; ++i) SubAnmManager_2_();
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[0]].y >> 16, 49);
    SubAnmManager_2_();
    EXPECT_EQ(SubBlankPtr_2_, 0);  // its 12 frames played
}

}  // namespace

namespace {

TEST_F(SubAnmCopiesTest, Copy4MarksPictures) {
    EffectImage four(4);
    four.install();
    SubAnmInit_4_();
    struct Case {
        SubAnmWork* (*spawn)();
        int entry;
    } cases[] = {
        {[] { return NewNicePoint_4_(3, 10, 10); }, 258},
        {[] { return NewNicePoint_4_(12, 10, 10); }, 264},
        {[] { return NewNiceBom_4_(10, 10); }, 273},
        {[] { return NewChainMsg_4_(10, 10); }, 399},
        {[] { return NewPower_4_(0, 10, 10); }, 200},
        {[] { return NewKiraKiraBomb_4_(10, 10, 64, 16); }, 79},
    };
    for (const Case& c : cases) {
        SubAnmInit_4_();
        newFrame();
        ASSERT_NE(c.spawn(), nullptr) << c.entry;
        SubAnmManager_4_();
        EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(c.entry, 0)) << c.entry;
    }
    SubAnmInit_4_();
    ASSERT_EQ(Jiki2SpHitMark_4_(100, 10, true), 1);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[0]].x >> 16, 112);
    ASSERT_EQ(Jiki2SpHitMark_4_(100, 10, false), 1);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[1]].x >> 16, 88);
    EXPECT_EQ(SubAnmBandCnt_4_, 2);
}

}  // namespace

namespace {

TEST_F(SubAnmCopiesTest, Copy4OrbitTurnsAndSwitchesLayerByDepth) {
    EffectImage four(4);
    testing_support::ArcadeImage& data = four.resource();
    const std::size_t rec = data.append(28);
    data.put16(rec + 2, 64);         // tilt: sin 1
    data.put16(rec + 6, 64);         // a quarter turn a frame
    data.put32(rec + 12, 10 << 16);  // r1 up to 10, all at once
    data.put32(rec + 24, 10 << 16);
    data.put32(rec + 16, 20 << 16);  // r2 up to 20 by 5
    data.put32(rec + 20, 5 << 16);
    four.install();
    SubAnmInit_4_();
    SubAnmWork* e = NewSubAnm_4_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 100, 100, 1);
    ASSERT_NE(e, nullptr);
    e->zoomX = e->zoomY = 50;
    ASSERT_TRUE(SubAnmOrbit_4_(e, four.at(rec), 100, 100, 8));
    struct Expect {
        int x, y, layer, zoom;
    } frames[] = {{100, 100, 0, 58}, {110, 105, 0, 63}, {100, 100, 3, 63}, {90, 115, 0, 63}};
    for (const Expect& f : frames) {
        newFrame();
        SubAnmManager_4_();
        EXPECT_EQ(e->x >> 16, f.x);
        EXPECT_EQ(e->y >> 16, f.y);
        EXPECT_EQ(e->layer, f.layer);
        EXPECT_EQ(e->zoomX, f.zoom);
        EXPECT_EQ(InfoPrtCnt_4_, f.layer == 3 ? 1 : 0);
    }
    EXPECT_FALSE(SubAnmOrbit_4_(e, four.at(data.size() - 8), 100, 100, 8));
    EXPECT_TRUE(AssertLogHas("orbit record outside the data image"));
}

}  // namespace
