/*
 * Checks the line colours, their priority and the back colour gradient. Colour and priority
 * changes go through the queue and show after the vblank, while display off and on and the back
 * colours are written by the call itself. Tables and registers are filled with known values first,
 * so that untouched entries and bits can be seen.
 */
#include "arcade/color/screen.h"

#include <gtest/gtest.h>

#include "color_fixture.h"

namespace color_testing {
namespace {

class ScreenTest : public ColorCopyTest {};

TEST_P(ScreenTest, QueuedLineTableWorkTakesEffectAtTheEndOfTheFrame) {
    const ColorApi& c = GetParam();
    SysReg_Addr[kVideoRegLinePri] = 0xF8;
    // ColorApi is not used for FadeSetV, so the function is picked by copy number and queued
    // directly; the two calls below do their own queueing.
    c.queue(GetParam().copy == 2 ? FadeSetV_2_ : GetParam().copy == 3 ? FadeSetV : FadeSetV_4_, 0, 0, 0);
    c.fadePrioSet(5);
    c.fadeColorSet(0x11223340);
    EXPECT_EQ(LineWord(0), 0u);
    c.vblank();
    EXPECT_EQ(VideoReg(28), kLineColorBank);
    // 0xF8 with 5 in its low three bits gives 0xFD.
    EXPECT_EQ(VideoReg(11), 0xFD);  // low three bits replaced, the rest kept
    for (int y : {0, 100, 255}) EXPECT_EQ(LineWord(y), 0x11223340u);
}

TEST_P(ScreenTest, DisplayOffPaintsEveryLineBlackAboveAllLayersAndOnClearsAtOnce) {
    const ColorApi& c = GetParam();
    void (*off)() = c.copy == 2 ? DisplayOff_2_ : c.copy == 3 ? DisplayOff : DisplayOff_4_;
    void (*on)() = c.copy == 2 ? DisplayOn_2_ : c.copy == 3 ? DisplayOn : DisplayOn_4_;
    // Off sets the low three bits to 7, giving 0x47. On clears the colours but leaves that
    // priority.
    SysReg_Addr[kVideoRegLinePri] = 0x40;
    off();
    EXPECT_EQ(VideoReg(11), 0x47);
    EXPECT_EQ(LineWord(0), kLineBlack);
    EXPECT_EQ(LineWord(255), kLineBlack);
    on();
    EXPECT_EQ(LineWord(17), kLineClear);
    EXPECT_EQ(VideoReg(11), 0x47);
}

TEST_P(ScreenTest, BackColourGradientRunsFromTheLowerLineUpToTheHigher) {
    const ColorApi& c = GetParam();
    // Channels held in bits 8..15, 16..23, 24..31: (10, 100, 200) to (20, 0, 0).
    const std::uint32_t low = 0xC8640A00, high = 0x00001400;
    for (int y = 0; y < kLineWords; ++y) StoreColorWord(VDCAtb_Addr + kBackColorOffset + y * 4, 0xDEADBEEF);
    // Given high line first: the lower line still starts.
    c.backColor(high, low, 14, 10);
    // Copy 4 keeps the channels in place, so (10, 100, 200) is 0xC8640A00. The other copies store
    // them reversed from bit 0, as 0x000A64C8.
    const auto word = [&](int a, int b, int d) {
        return c.copy == 4 ? std::uint32_t(a << 8 | b << 16 | d << 24) : std::uint32_t(d | b << 8 | a << 16);
    };
    EXPECT_EQ(BackWord(10), word(10, 100, 200));
    // Over four lines the steps are 2.5, -25 and -50. The first channel runs 10, 12.5, 15, 17.5
    // and is cut to 12 and 17.
    EXPECT_EQ(BackWord(11), word(12, 75, 150));
    EXPECT_EQ(BackWord(12), word(15, 50, 100));
    EXPECT_EQ(BackWord(13), word(17, 25, 50));
    EXPECT_EQ(BackWord(14), 0xDEADBEEFu);  // the end line is not written
    EXPECT_EQ(BackWord(9), 0xDEADBEEFu);
    // Equal lines span nothing, so nothing is written.
    c.backColor(low, high, 30, 30);
    EXPECT_EQ(BackWord(30), 0xDEADBEEFu);
}

INSTANTIATE_TEST_SUITE_P(Copies, ScreenTest, ::testing::ValuesIn(kColorCopies));

TEST_F(ColorTest, CopyTwoReportsAPriorityAboveSevenAndAppliesItsLowBits) {
    FadePrioSet_2_(9);
    EXPECT_TRUE(AssertLogHas("Prioryty is Too large"));
    VblankManager_2_();
    // 9 is binary 1001, and its low three bits are 1.
    EXPECT_EQ(VideoReg(11) & 7, 1);
}

TEST_F(ColorTest, TheGameFlowsClearWholeBackTable) {
    for (int y = 0; y < kLineWords; ++y) StoreColorWord(VDCAtb_Addr + kBackColorOffset + y * 4, 0xFFFFFFFF);
    BackColorSet_2_(0, 0, 0, 255, 0);
    EXPECT_EQ(BackWord(0), 0u);
    EXPECT_EQ(BackWord(254), 0u);
    EXPECT_EQ(BackWord(255), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace color_testing
