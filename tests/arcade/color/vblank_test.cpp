/*
 * Checks the queue of functions that each copy runs at the end of a frame: order, arguments, the
 * limit on entries, clearing, and the separation of the copies. Tests queue Record, which notes
 * its arguments in g_ran, or palette loads whose effect can be read back. Nothing may happen until
 * the copy's own vblank runs, and that run empties the queue.
 */
#include "arcade/color/vblank.h"

#include <gtest/gtest.h>

#include <vector>

#include "color_fixture.h"

namespace color_testing {
namespace {

// Global because Record is a plain function with no object to write to; SetUp empties it before
// each test.
std::vector<std::int64_t> g_ran;
void Record(std::int64_t a, std::int64_t b, std::int64_t c) {
    // One digit for each argument, so 1, 2, 3 gives 123 and swapped arguments would show.
    g_ran.push_back(a * 100 + b * 10 + c);
}

class VblankTest : public ColorCopyTest {
  protected:
    void SetUp() override {
        ColorCopyTest::SetUp();
        g_ran.clear();
    }
};

TEST_P(VblankTest, RunsFirstInFirstOutWithItsWordsAndEmpties) {
    const ColorApi& c = GetParam();
    EXPECT_EQ(c.queue(Record, 1, 2, 3), 1);
    EXPECT_EQ(c.queue(Record, 4, 5, 6), 1);
    EXPECT_EQ(c.queue(Record, 7, 8, 9), 1);
    EXPECT_TRUE(g_ran.empty());
    c.vblank();
    EXPECT_EQ(g_ran, (std::vector<std::int64_t>{123, 456, 789}));
    EXPECT_EQ(*c.queued, 0);
    c.vblank();
    // Still three: the second vblank finds no entries to repeat.
    EXPECT_EQ(g_ran.size(), 3u);
}

TEST_P(VblankTest, TheLaterOfTwoPaletteLoadsInOneFrameWins) {
    const ColorApi& c = GetParam();
    const auto first = Uniform(0x00112233), second = Uniform(0x00445566);
    c.pltSet(5, 1, first.data());
    c.pltSet(5, 1, second.data());
    EXPECT_EQ(Color(c, 5, 0), 0u);  // nothing before the end of the frame
    c.vblank();
    EXPECT_EQ(Palette(c, 5), second);
}

TEST_P(VblankTest, AThirtyThirdEntryIsRefusedAndReported) {
    const ColorApi& c = GetParam();
    // The last digit marks the entry: the 32nd has i = 31 and records 1. The refused one would
    // record 999, so the final value shows that it did not run.
    for (int i = 0; i < kVblankEntries; ++i) ASSERT_EQ(c.queue(Record, 0, 0, i % 10), 1);
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(c.queue(Record, 9, 9, 9), 0);
    EXPECT_EQ(*c.queued, kVblankEntries);
    EXPECT_TRUE(AssertLogHas("Vblank Function is too many"));
    c.vblank();
    ASSERT_EQ(g_ran.size(), std::size_t(kVblankEntries));
    EXPECT_EQ(g_ran.back(), 1);
    // The next frame has room again.
    EXPECT_EQ(c.queue(Record, 9, 9, 9), 1);
}

TEST_P(VblankTest, ClearDropsWhatIsQueued) {
    const ColorApi& c = GetParam();
    c.queue(Record, 1, 1, 1);
    c.vblankClear();
    c.vblank();
    EXPECT_TRUE(g_ran.empty());
}

TEST_P(VblankTest, EachCopyRunsOnlyItsOwnQueue) {
    const ColorApi& c = GetParam();
    c.queue(Record, 1, 1, 1);
    // The other copies run first; had they shared the queue, Record would already have run.
    for (const ColorApi& other : kColorCopies) {
        if (other.copy != c.copy) other.vblank();
    }
    EXPECT_TRUE(g_ran.empty());
    c.vblank();
    EXPECT_EQ(g_ran.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Copies, VblankTest, ::testing::ValuesIn(kColorCopies));

}  // namespace
}  // namespace color_testing
