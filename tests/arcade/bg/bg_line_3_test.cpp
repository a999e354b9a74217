/*
 * Checks copy 3's line effects, which write a scroll word and an attribute word per screen line
 * into a layer's record. An effect gets that record from the value record() packs, while
 * FncBgLineModeSpdInit and FncBgLineModeScreenSet find the layer through the current activity. The
 * tests put known speeds, zooms or parameters in place, run an effect and compare single lines
 * with values worked out from the page position 100, 50. Counters such as AccelValue and the
 * mirror's phase are globals outside the layer, so state is cleared before and after a test.
 */
#include "arcade/bg/bg_line_3.h"

#include <gtest/gtest.h>

#include "arcade/func/func.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "arcade/actv.h"
#include "arcade/func/fnctbl.h"
#include "arcade/math.h"
#include "arcade/seq/seq_actv.h"
#include "bg_fixture.h"

namespace bg_testing {
namespace {

// Copy 3's layer 0 with a map list on screen 0 (block 1), its write page at
// x 100, y 50, and a script actor that owns it as the current activity.
class Line3Test : public BgTest {
  protected:
    void SetUp() override {
        BgTest::SetUp();
        BgLine3StateClear();
        list_ = AddList(Copy(3), {{AddTagged(Copy(3), 1, 40), 1}});
        Start(Copy(3));
        n_ = BgNew();
        BgMapEntry(n_, List(Copy(3), list_));
        block_ = &BgBlock[BgBuff[n_].screenBlock[0]];
        block_->x[0] = 100;
        block_->y[0] = 50;
        actor_ = std::make_unique<ActvTask>();
        SeqActvOf(actor_.get())->BgLayer = std::int16_t(n_);
        NowActv = actor_.get();
        AssertLogClear();
    }
    void TearDown() override {
        NowActv = nullptr;
        BgLine3StateClear();
        BgTest::TearDown();
    }
    std::int64_t record() const { return VblankArg(&BgBuff[n_]); }
    BgLineLayer& layer() { return BgBuff[n_]; }
    // Attribute word with an empty field at bit 16, so a zoom can simply be added: base() + (63u
    // << 16) is zoom 63.
    std::uint32_t base() const { return BgAttrWord(3, 0, 0, std::uint32_t(block_->bank[0])); }
    static std::uint32_t S(std::int32_t x, std::int32_t y) {
        // Both parts are cut to ten bits, so offsets past either end wrap: -1 becomes 0x3FF.
        return (std::uint32_t(x) & 0x3FF) | (std::uint32_t(y) & 0x3FF) << 16;
    }

    std::size_t list_ = 0;
    int n_ = 0;
    BgMapBlock* block_ = nullptr;
    std::unique_ptr<ActvTask> actor_;
};

TEST_F(Line3Test, TheLaneAndCentringTablesAndTheFunctionSlots) {
    EXPECT_EQ((std::vector<int>(RasSpdTbl.begin(), RasSpdTbl.begin() + 7)),
              (std::vector<int>{32, 128, 224, 320, 384, 32, 128}));
    // A plain repeat of the five lane speeds would give 224 here (17 % 5 is 2), so an index modulo
    // five cannot replace the table.
    EXPECT_EQ(RasSpdTbl[17], 384);
    EXPECT_EQ(RasHTbl[0], 0);
    EXPECT_EQ(RasHTbl[64], 80);
    EXPECT_EQ(RasHTbl[255], 127);
    const FncEntry slots[] = {FncBgLineModeSet,     FncBgLineModeScreenSet, FncBgLineModeSpdInit,
                              FncBgLineModeSpdMove, FncBgLineModeSpdScale,  FncBgLineModeSpdAccel,
                              FncBgLineModeGravity, FncBgLineModeFunc1,     FncBgLineModeFunc2,
                              FncBgLineModeFunc3,   FncBgLineModeFunc4,     FncBgLineModeFunc5,
                              FncBgLineModeFunc6,   FncBgLineModeFunc7,     FncBgLineModeFunc8,
                              FncBgLineModeFunc9,   FncBgLineModeFunc10,    FncBgLineModeFunc11};
    // The array index is the function number less 82, so the order counts; 81 and 100 below pin
    // the neighbours on both sides.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(GetFunctionProcess(82 + i), slots[i]) << 82 + i;
    EXPECT_EQ(GetFunctionProcess(81), FncGetLightColorFlg);
    EXPECT_EQ(GetFunctionProcess(100), FncObjPriorityM);
}

TEST_F(Line3Test, SwitchingLineModeTakesAndReturnsARegisterBlock) {
    // The same call switches line mode on and off. The map already holds block 1, so the first
    // block handed out is 2.
    FncBgLineModeSet(record());
    EXPECT_EQ(layer().lineMode, 1);
    EXPECT_EQ(layer().regBlock, 2);
    FncBgLineModeSet(record());
    EXPECT_EQ(layer().lineMode, 0);
    EXPECT_EQ(layer().regBlock, 0);
    // Switching on with a block still held gives it back first.
    layer().regBlock = std::int16_t(BgBlockNew());
    EXPECT_EQ(layer().regBlock, 2);
    FncBgLineModeSet(record());
    // Had the held block not gone back first, this would be 3.
    EXPECT_EQ(layer().regBlock, 2);
    FncBgLineModeSet(record());
    EXPECT_EQ(layer().regBlock, 0);
    EXPECT_EQ(BgBlockNew(), 2);
    EXPECT_EQ(BgBlockNew(), 3);
    EXPECT_EQ(AssertLogCount(), 0);

    // No block left: reported, and the layer stays in normal mode.
    while (BgBlockNew() != kBgNone) {
    }
    AssertLogClear();
    FncBgLineModeSet(record());
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_EQ(layer().lineMode, 0);
    EXPECT_EQ(layer().regBlock, 0);
}

TEST_F(Line3Test, SpeedLanesGrowTheirZoomUntilItStops) {
    FncBgLineModeSpdScale(7);
    layer().lineZoom[0] = 0x3EF0;  // passes 62: stops at 0x3F00
    layer().lineZoom[1] = 0x3F80;  // bits 8..13 all set: no longer grows
    layer().lineZoom[2] = 0x0100;
    layer().lineSpeed[3] = 0x7FF00;
    FncBgLineModeSpdMove(record());
    EXPECT_EQ(layer().lineZoom[0], 0x3F00);
    EXPECT_EQ(layer().lineZoom[1], 0x3F80);
    EXPECT_EQ(layer().lineZoom[2], 0x0100 + 224);
    EXPECT_EQ(layer().lineAtb[2], base() + (1u << 16));
    EXPECT_EQ(layer().lineAtb[1], base() + (63u << 16));
    EXPECT_EQ(layer().lineSpeed[3], 0x7FF00 + 320);
    // The sum is 0x80040; shifted by 8 it is 2048, and 2048 % 512 is 0, so the line is back at x
    // 100. The stored speed is not reduced.
    EXPECT_EQ(layer().lineScroll[3], S(100 - ((0x7FF00 + 320) >> 8) % 512, 50));
    EXPECT_EQ(layer().lineScroll[0], S(100, 50));

    FncBgLineModeSpdAccel(1);
    AccelValue = 0x1FF00 - 16;
    FncBgLineModeSpdMove(record());
    EXPECT_EQ(AccelValue, 0x1FF00);
    // Lane speed 32 from both moves plus the acceleration after it was raised and capped; the
    // value from before the step would give 16 less.
    EXPECT_EQ(layer().lineSpeed[0], 32 + 32 + 0x1FF00);
    FncBgLineModeSpdScale(0);
    FncBgLineModeSpdAccel(0);
    EXPECT_EQ(SpdScaleFlg + SpdAccelFlg, 0);

    layer().lineAtb[5] = 77;
    FncBgLineModeSpdInit(0);
    EXPECT_EQ(AccelValue, 0);
    EXPECT_EQ(layer().lineSpeed[3], 0);
    EXPECT_EQ(layer().lineZoom[0], 0);
    EXPECT_EQ(layer().lineScroll[3], 0u);
    // The reset clears speeds, zooms and scroll words but not the attribute words, so the marker
    // 77 survives.
    EXPECT_EQ(layer().lineAtb[5], 77u);
}

TEST_F(Line3Test, TheMirrorWritesTheCentreLinesAlikeAndItsStepSwingsAcrossStages) {
    BgScrollParamSet(n_, 0, 5);
    FncBgLineModeFunc1(record());
    EXPECT_EQ(layer().lineAtb[111], layer().lineAtb[112]);
    EXPECT_EQ(layer().lineCount, 219);
    // Line 112 at rest: phase 0, counter 0.
    const int z = std::max(0, 64 - ((Sin(64) * 64) >> 16));
    EXPECT_EQ(layer().lineScroll[112], S(100 - RasHTbl[std::size_t(z)], 50 + 112));

    std::vector<int> steps{BgLineMirrorStep};
    // Notes the step when it changes. The bound of 2000 frames ends the loop if the step sticks,
    // and the comparison then fails for want of entries.
    for (int frame = 0; frame < 2000 && steps.size() < 8; ++frame) {
        if (frame == 300) {
            // A new stage: the engine's reset leaves the mirror's phase alone.
            BgManInit();
            n_ = BgNew();
            BgMapEntry(n_, List(Copy(3), list_));
            block_ = &BgBlock[BgBuff[n_].screenBlock[0]];
        }
        FncBgLineModeFunc1(record());
        if (BgLineMirrorStep != steps.back()) steps.push_back(BgLineMirrorStep);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 2}));
}

TEST_F(Line3Test, TheScreenPasteTakesItsSizeFromTheActorsRegister) {
    SeqActvOf(actor_.get())->Work[4] = (3 << 16) | 2;  // 3 rows of 2 columns
    for (int b : {block_->bank[0], block_->bank[1]}) Fill(b);
    FncBgLineModeScreenSet(4);
    // Despite the names, ScrnSzReqH takes the columns from the register's low half and ScrnSzReqW
    // the rows from its high half; 2 times 3 gives the 6 cells below.
    EXPECT_EQ(ScrnSzReqH, 2);
    EXPECT_EQ(ScrnSzReqW, 3);
    EXPECT_EQ(ScrnSzReqFlg, 0);
    EXPECT_EQ(WrittenCells(block_->bank[0]), 6);
    // The other page follows in the next frame, under the size request.
    const BgDelayEntry& later = DelayFunc[SysPage & 1][0];
    EXPECT_EQ(later.func, BgPasteD);
    EXPECT_EQ(later.arg[3], 1);

    AssertLogClear();
    // 24 and -1 lie on either side of the valid register numbers.
    FncBgLineModeScreenSet(24);
    FncBgLineModeScreenSet(-1);
    EXPECT_EQ(AssertLogCount(), 2);
    EXPECT_TRUE(AssertLogHas("work register"));
}

TEST_F(Line3Test, WithoutABlockOrALayerNothingIsWritten) {
    FncBgLineModeSpdScale(1);
    AccelValue = 5;
    BgScreenNoSet(n_, 3);  // a screen without a block
    // Copied after the screen change, so that change does not count as a write by an effect.
    const BgLineLayer before = layer();
    using Fn = int (*)(std::int64_t);
    for (Fn f : {FncBgLineModeSpdMove, FncBgLineModeGravity, FncBgLineModeFunc1, FncBgLineModeFunc2,
                 FncBgLineModeFunc5, FncBgLineModeFunc6, FncBgLineModeFunc7, FncBgLineModeFunc8,
                 FncBgLineModeFunc9, FncBgLineModeFunc10, FncBgLineModeFunc11})
        f(record());
    FncBgLineModeSpdInit(0);
    FncBgLineModeScreenSet(0);
    EXPECT_EQ(std::memcmp(&before, &layer(), sizeof before), 0);
    EXPECT_EQ(AccelValue, 5);
    EXPECT_EQ(BgLineMirrorPhase + BgLineGravityPhase + BgLineRippleCount, 0);
    EXPECT_EQ(AssertLogCount(), 0);

    // A word that is no layer record, an actor with a layer out of range, no actor.
    FncBgLineModeFunc3(12345);
    // A record of copy 4's array has the right form but is no layer of copy 3, so it is refused
    // too. With the three other calls that makes four reports.
    FncBgLineModeSet(VblankArg(&BgBuff_4_[0]));
    SeqActvOf(actor_.get())->BgLayer = 4;
    FncBgLineModeSpdInit(0);
    NowActv = nullptr;
    FncBgLineModeScreenSet(0);
    EXPECT_EQ(AssertLogCount(), 4);
}

TEST_F(Line3Test, ParametersKeepTheirSignednessPerEffect) {
    // Drifting wave: P1 signed (-64 pixels), e unsigned: -256 after the first
    // pair turns the angle to 255, not 0.
    BgScrollParamSet(n_, 0, 0);
    BgScrollParamSet(n_, 1, -0x4000);
    BgScrollParamSet(n_, 2, -256);
    FncBgLineModeFunc8(record());
    // Angle 255 of 256 has a sine of about -0.0245; times -64 pixels that is about 1.57, cut to 1.
    // Angle 0 would give 0, so the result tells the two readings apart.
    const int s = (DMul(Sin(255), -64 * 65536)) >> 16;
    EXPECT_EQ(s, 1);
    EXPECT_EQ(layer().lineScroll[0], S(100, 50));
    EXPECT_EQ(layer().lineScroll[2], S(100 - s, 50 - s));
    EXPECT_EQ(layer().lineScroll[221], S(100 - s, 50 - s));
    // The shaded twin moves the lower line the other way with shade + 52.
    BgShadeSet(n_, 20);
    FncBgLineModeFunc9(record());
    EXPECT_EQ(layer().lineScroll[221], S(100 + s, 50 + s));
    // 20 + 48 is 68 and 20 + 52 is 72; the field holds six bits, which leaves 4 and 8.
    EXPECT_EQ(layer().lineAtb[2], BgAttrWord(3, 0, 68 % 64, std::uint32_t(block_->bank[0])));
    EXPECT_EQ(layer().lineAtb[221], BgAttrWord(3, 0, 72 % 64, std::uint32_t(block_->bank[0])));
    // Vertical sway: all three signed; P2 -256 lifts every line by one.
    BgShadeSet(n_, 0);
    BgScrollParamSet(n_, 1, 0);
    BgScrollParamSet(n_, 2, -256);
    FncBgLineModeFunc10(record());
    EXPECT_EQ(layer().lineScroll[7], S(100, 50 - 1));
    // Circle: P0 unsigned (0xFF00 is angle 255), radius from the signed P1.
    BgScrollParamSet(n_, 0, -256);
    BgScrollParamSet(n_, 1, 2 * 256);
    FncBgLineModeFunc7(record());
    // The sine times 2 is about -0.05, which the shift rounds down to -1, and the cosine gives
    // 1.999, cut to 1. The line ends up at x 101, y 49.
    EXPECT_EQ(layer().lineScroll[0],
              S(100 - ((DMul(Sin(255), 2 * 65536)) >> 16), 50 - ((DMul(Cos(255), 2 * 65536)) >> 16)));
    EXPECT_EQ(layer().lineScroll[223], layer().lineScroll[0]);
}

TEST_F(Line3Test, TheSwayAndTheRippleAdvanceTheirCounters) {
    FncBgLineModeGravity(record());
    // 1060 wraps to 36 in ten bits, the same place as 100 - 64.
    EXPECT_EQ(layer().lineScroll[0], S(100 + 960, 50 - 15));
    EXPECT_EQ(layer().lineAtb[0], base());
    EXPECT_EQ(BgLineGravityPhase, 3);
    BgLineRippleCount = 0xFFFF;
    FncBgLineModeFunc11(record());
    EXPECT_EQ(BgLineRippleCount, 0);
    // The zoom swell's lines: zoom in the attribute, centred by the shift table.
    FncBgLineModeFunc5(record());
    // The zoom is read back from the word the effect wrote, so the check does not depend on the
    // swell's present size. Here y is 0, not the page's 50.
    const std::uint32_t z = (layer().lineAtb[0] >> 16) & 0xFF;
    EXPECT_EQ(layer().lineScroll[0], S(100 - RasHTbl[z], 0));
    EXPECT_LT(z, 129u);
}

}  // namespace
}  // namespace bg_testing
