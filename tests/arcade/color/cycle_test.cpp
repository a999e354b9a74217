/*
 * Checks colour cycling, where one palette entry steps through a list of colour words, one word
 * per interval. A slot holds the list, the target entry and the timing, and the manager moves the
 * slots on once a frame. The shared tests run on all three copies and state where these differ,
 * namely in reporting a failed stop and in starting twice on one entry. The last two tests cover
 * bad arguments in copy 2 and a list that meets the end of its image in copy 3.
 */
#include "arcade/color/cycle.h"

#include <gtest/gtest.h>

#include <vector>

#include "color_fixture.h"

namespace color_testing {
namespace {

class CycleTest : public ColorCopyTest {
  protected:
    // Colour words in memory order; the last carries a non-zero low byte.
    static std::vector<std::uint8_t> List(std::initializer_list<std::uint32_t> words) {
        // A word with a zero low byte says that more follow, so a list must end with a non-zero
        // one or the cycle would read on past the vector.
        std::vector<std::uint8_t> b;
        for (std::uint32_t w : words) {
            std::uint8_t at[4];
            StoreColorWord(at, w);
            b.insert(b.end(), at, at + 4);
        }
        return b;
    }
    // Colour 14 of palette 1 after each of `frames` frames.
    std::vector<std::uint32_t> Frames(int frames, int palette = 1, int color = 14) {
        std::vector<std::uint32_t> shown;
        for (int i = 0; i < frames; ++i) {
            GetParam().cycleManager();
            shown.push_back(Color(GetParam(), palette, color));
        }
        return shown;
    }
    CycleSlot* Slots() {
        // All copies use the same slot type, and a null list marks a free slot.
        return GetParam().copy == 2 ? CycleWork_2_ : GetParam().copy == 3 ? CycleWork : CycleWork_4_;
    }
};

TEST_P(CycleTest, ItemGlowTakesTheNextColourEveryEightFramesAndWraps) {
    const ColorApi& c = GetParam();
    const auto list = List({0x00112200, 0x00334400, 0x00556601});
    Fill(c, 1, 0x00ABCDEF);
    // The interval passes before the first write, so the old colour stays through frame 7. Three
    // words of eight frames each make a round of 24, which brings the first word back on frame 32.
    c.cycleSet(1, 14, 8, list.data());
    const auto shown = Frames(40);
    EXPECT_EQ(shown[6], 0x00ABCDEFu);
    EXPECT_EQ(shown[7], 0x00112200u);   // frame 8
    EXPECT_EQ(shown[15], 0x00334400u);  // frame 16
    EXPECT_EQ(shown[22], 0x00334400u);
    EXPECT_EQ(shown[23], 0x00556600u);  // the last word, low byte cleared
    EXPECT_EQ(shown[31], 0x00112200u);  // and from the top again
    EXPECT_EQ(Color(c, 1, 13), 0x00ABCDEFu);
}

TEST_P(CycleTest, AOneWordListWritesItsColourEveryInterval) {
    const ColorApi& c = GetParam();
    const auto list = List({0x00FF00FF});
    c.cycleSet(1, 14, 2, list.data());
    Frames(2);
    EXPECT_EQ(Color(c, 1, 14), 0x00FF0000u);
    // Wiping the colour shows when the cycle writes: frame 1 of the interval leaves the 0 and
    // frame 2 puts the colour back.
    Fill(c, 1, 0);
    EXPECT_EQ(Frames(2), (std::vector<std::uint32_t>{0, 0x00FF0000u}));
}

TEST_P(CycleTest, CycleRunsWhilePaused) {
    const ColorApi& c = GetParam();
    const auto list = List({0x00FF0001});
    c.cycleSet(1, 14, 1, list.data());
    // Blends hold still during a pause, but a cycle must not look at it.
    NowPause = 100;
    Frames(1);
    EXPECT_EQ(Color(c, 1, 14), 0x00FF0000u);
}

TEST_P(CycleTest, AColourAboveFifteenOrAFullBufferIsRefusedAndReported) {
    const ColorApi& c = GetParam();
    const auto list = List({0x00FF0001});
    // A palette has colours 0 to 15, so 16 is the first bad one. It must not take a slot either.
    c.cycleSet(1, 16, 1, list.data());
    EXPECT_TRUE(AssertLogHas("Illegal Color No"));
    for (int i = 0; i < kCycleSlots; ++i) EXPECT_EQ(Slots()[i].list, nullptr);
    // Fills every slot, with palettes 2 to 33, so the start on palette 100 finds none free.
    for (int i = 0; i < kCycleSlots; ++i) c.cycleSet(2 + i, 3, 4, list.data());
    AssertLogClear();
    c.cycleSet(100, 3, 4, list.data());
    EXPECT_TRUE(AssertLogHas("CycleBuffer not remain"));
    // One full interval, enough for each accepted cycle to write its colour.
    Frames(4);
    EXPECT_EQ(Color(c, 100, 3), 0u);
    EXPECT_EQ(Color(c, 33, 3), 0x00FF0000u);
}

TEST_P(CycleTest, StopFreesTheSlotAndKeepsTheColour) {
    const ColorApi& c = GetParam();
    const auto list = List({0x00110000, 0x00220001});
    c.cycleSet(1, 14, 1, list.data());
    Frames(1);
    AssertLogClear();
    c.cycleStop(1, 13);  // nothing cycles that entry
    // Only copy 2 reports a stop that finds nothing; the others ignore it silently.
    EXPECT_EQ(AssertLogHas("Cannot find This Color"), c.copy == 2);
    c.cycleStop(1, 14);
    // The second word would be due on the next frame, so an unchanged colour proves that the slot
    // has stopped.
    EXPECT_EQ(Frames(3), (std::vector<std::uint32_t>{0x00110000u, 0x00110000u, 0x00110000u}));
}

TEST_P(CycleTest, ASecondStartOnOneEntryAddsASlotExceptInCopyThree) {
    const ColorApi& c = GetParam();
    const auto a = List({0x00AA0001}), b = List({0x00BB0001});
    // The intervals differ so that each list can be told by its frame: the first writes on frame
    // 4, the second on frame 6.
    c.cycleSet(1, 14, 4, a.data());
    c.cycleSet(1, 14, 6, b.data());
    int used = 0;
    for (int i = 0; i < kCycleSlots; ++i) used += Slots()[i].list != nullptr;
    EXPECT_EQ(used, c.copy == 3 ? 1 : 2);
    const auto shown = Frames(6);
    // Copy 3 replaced the first list in its slot, so nothing is written on frame 4.
    EXPECT_EQ(shown[3], c.copy == 3 ? 0u : 0x00AA0000u);
    EXPECT_EQ(shown[5], 0x00BB0000u);
}

INSTANTIATE_TEST_SUITE_P(Copies, CycleTest, ::testing::ValuesIn(kColorCopies));

TEST_F(ColorTest, CopyTwoReportsAnIllegalPaletteOrIntervalAndStillCycles) {
    // Lowest byte first, this is the word 0x00770001, a list of one colour.
    const std::uint8_t list[4] = {0x01, 0x00, 0x77, 0x00};
    CycleColorSet_2_(257, 2, 0, list);
    EXPECT_TRUE(AssertLogHas("Illegal Palette No"));
    EXPECT_TRUE(AssertLogHas("Illegal interval"));
    // Palette 257 ends up as 257 - 256 = 1; the start is reported but not refused.
    EXPECT_EQ(CycleWork_2_[0].target, VDCPlt_Addr_2_ + 1 * kPaletteBytes + 2 * kColorWordSize);
}

TEST_F(ColorTest, AColourListInAnImageStartsOverAtTheImageEnd) {
    testing_support::ArcadeImage res(testing_support::ArcadeWindow::Resource3, 64);
    const std::size_t list = res.append(8);
    res.data()[list] = 0;      // word 0: 0x00000000, not the last
    res.data()[list + 6] = 9;  // word 1: 0x00090000, not the last, and the image ends
    Install(Copy(3), res);
    CycleColorSet(0, 0, 1, res.data() + list);
    // Frame 1 writes word 0 and frame 2 word 1. Frame 3 meets the end of the image, reports it and
    // leaves the colour as it is, and frame 4 writes word 0 again.
    for (int i = 0; i < 3; ++i) CycleManager();
    EXPECT_TRUE(AssertLogHas("colour list runs past the data image"));
    EXPECT_EQ(Color(Copy(3), 0, 0), 0x00090000u);
    CycleManager();
    EXPECT_EQ(Color(Copy(3), 0, 0), 0u);
}

}  // namespace
}  // namespace color_testing
