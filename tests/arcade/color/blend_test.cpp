/*
 * Checks blends from a source palette to a target palette, driven by a level where 0 is all source
 * and 64 all target. Copies 2 and 4 work each colour out from the level alone, so one
 * parameterized suite compares their frames with BlendColorWord. Copy 3 adds up steps in a limited
 * set of slots and shows other colours, so it has its own suite. A test starts a blend, runs the
 * manager once for each frame and reads the palette memory back.
 */
#include "arcade/color/blend.h"

#include <gtest/gtest.h>

#include <vector>

#include "color_fixture.h"

namespace color_testing {
namespace {

// Black to the highest value that six bits a channel give, 63 * 4 = 252 = 0xFC. Levels 8 apart
// then give different words, so a blend at the wrong level shows up.
const std::vector<std::uint8_t> kSource = Uniform(0x00000000);
const std::vector<std::uint8_t> kTarget = Uniform(0xFFFCFCFC);

// Level 16 gives 252 * 16 / 64 = 63, cut to a multiple of four: 0x003C3C3C.
std::uint32_t AtLevel(int level) {
    return BlendColorWord(0x00000000, 0xFFFCFCFC, level);
}

TEST(BlendColorWordTest, WeighsTheTopSixBitsOfEachChannel) {
    // The top byte of the word comes out 0 whatever the inputs hold there.
    EXPECT_EQ(BlendColorWord(0xFF102030, 0x00FFFFFF, 0), 0x00102030u);
    EXPECT_EQ(BlendColorWord(0x00102030, 0xAAFFFFFF, 64), 0x00FCFCFCu);
    EXPECT_EQ(BlendColorWord(0x00000003, 0x00000083, 32), 0x00000040u);  // (128 + 0) / 2, low bits dropped
    EXPECT_EQ(BlendColorWord(0x00FC0000, 0x00000000, 16), 0x00BC0000u);  // 252 * 48 / 64 = 189 -> 188
}

// Copies 2 and 4: one entry per palette, colours recomputed from the level.
class EntryBlendTest : public ColorCopyTest {
  protected:
    // The palette's colour after each of `frames` frames.
    std::vector<std::uint32_t> Frames(int palette, int frames) {
        std::vector<std::uint32_t> shown;
        // The manager runs before the colour is read, so shown[0] belongs to frame 1. One call
        // moves every running blend on, not just this palette's. The test palettes are uniform, so
        // colour 5 stands for the whole palette.
        for (int i = 0; i < frames; ++i) {
            GetParam().mixManager();
            shown.push_back(Color(GetParam(), palette, 5));
        }
        return shown;
    }
    static std::vector<std::uint32_t> Levels(std::initializer_list<int> levels) {
        std::vector<std::uint32_t> w;
        for (int l : levels) w.push_back(AtLevel(l));
        return w;
    }
    void Start(int palette, int interval, int mode, int step, int limit) {
        GetParam().mixTimeSet(palette, kSource.data(), kTarget.data(), interval, mode, step, limit);
    }
    // These copies index their entries by palette number, so there is no slot to search for. A
    // mode of 0 means that the entry is not running.
    MixEntry& Entry(int palette) { return (GetParam().copy == 2 ? FadeWork_2_ : FadeWork_4_)[palette]; }
};

TEST_P(EntryBlendTest, OneShotForwardStepsEveryIntervalAndStopsAtItsLimit) {
    Start(7, 4, kMixOneShot, 8, 56);
    const auto shown = Frames(7, 36);
    // The start level counts as a step: level 0 shows on frames 1 to 4, 8 on frames 5 to 8, and 56
    // from frame 29 on.
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(shown[std::size_t(4 * k)], AtLevel(8 * k)) << "frame " << 4 * k + 1;
        if (k < 7) {
            EXPECT_EQ(shown[std::size_t(4 * k + 3)], AtLevel(8 * k));
        }
    }
    EXPECT_EQ(shown.back(), AtLevel(56));
    EXPECT_EQ(Entry(7).mode, 0);
}

TEST_P(EntryBlendTest, FormsRunTheirLevelSequences) {
    const struct {
        const char* form;
        int mode, step, limit;
        std::vector<std::uint32_t> levels;
    } cases[] = {
        {"ping-pong", kMixPingPong, 8, 32, Levels({0, 8, 16, 24, 32, 32, 24, 16, 8, 0, 0, 8})},
        {"reverse and hold", kMixReverse, 8, 40, Levels({40, 32, 24, 16, 8, 0, 0, 0, 0})},
        {"repeating", kMixRepeat, 16, 32, Levels({0, 16, 32, 0, 16, 32, 0})},
        {"one-shot reverse", kMixOneShotReverse, 16, 32, Levels({32, 16, 0, 0, 0})},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.form);
        // The cases share palette 3 with no clear between them, so each start must also replace
        // the blend before it, even one that is still running.
        Start(3, 1, k.mode, k.step, k.limit);
        EXPECT_EQ(Frames(3, int(k.levels.size())), k.levels);
    }
    EXPECT_EQ(Entry(3).mode, 0);  // the one-shot reverse has stopped
}

TEST_P(EntryBlendTest, TheRestoreBitShowsTheSourceWhilePausedThenGoesOn) {
    // A colour that is neither source nor target, so that a frame which writes nothing can be told
    // from one that writes the source.
    Fill(GetParam(), 9, 0x00777777);
    Start(9, 1, kMixOneShot | kMixRestore, 8, 64);
    EXPECT_EQ(Frames(9, 3), Levels({0, 8, 16}));
    NowPause = kMixPauseAt;
    Fill(GetParam(), 9, 0x00777777);
    // The first paused frame writes the source and uses up the restore bit. The blend's level
    // stays where it was, which is why 24 follows 16 once the pause ends.
    EXPECT_EQ(Frames(9, 2), Levels({0, 0}));
    EXPECT_EQ(Entry(9).mode & kMixRestore, 0);
    NowPause = 0;
    EXPECT_EQ(Frames(9, 1), Levels({24}));
}

TEST_P(EntryBlendTest, StopFreezesRunningEntriesRestartGoesOn) {
    const ColorApi& c = GetParam();
    Start(4, 1, kMixRepeat | kMixRestore, 8, 64);
    // Shows levels 0 and 8, so 16 is the next one due after the restart.
    Frames(4, 2);
    c.mixStop();
    Fill(c, 4, 0x00777777);
    EXPECT_EQ(Frames(4, 2), Levels({0, 0}));  // the restore bit acts while stopped
    c.mixRestart();
    EXPECT_EQ(Frames(4, 1), Levels({16}));
}

TEST_P(EntryBlendTest, ClearStopsBlendsAndKeepsTheirColours) {
    const ColorApi& c = GetParam();
    Start(1, 1, kMixRepeat, 8, 64);
    Start(2, 1, kMixRepeat, 8, 64);
    // Both palettes reach level 16 here, though only palette 1 is read.
    Frames(1, 3);
    c.mixClear(1);
    EXPECT_EQ(Frames(2, 1), Levels({24}));
    EXPECT_EQ(Color(c, 1, 0), AtLevel(16));
    // 500 is neither running palette's number, yet palette 2 stops as well and stays at 24.
    c.mixClear(500);
    EXPECT_EQ(Frames(2, 2), Levels({24, 24}));
    EXPECT_EQ(Entry(1).mode | Entry(2).mode, 0);
}

TEST_P(EntryBlendTest, MixSetBlendsConsecutivePalettesAtTheEndOfTheFrame) {
    const ColorApi& c = GetParam();
    std::vector<std::uint8_t> sources = kSource, targets = kTarget;
    const auto white = Uniform(0x00FCFCFC), black = Uniform(0);
    // The second palette's bytes must follow the first's directly, as MixSet takes one pointer for
    // the whole run of sources and one for the targets.
    sources.insert(sources.end(), white.begin(), white.end());
    targets.insert(targets.end(), black.begin(), black.end());
    c.mixSet(20, 2, 16, sources.data(), targets.data());
    // MixSet only queues the work; the palette memory changes when the vblank manager runs.
    EXPECT_EQ(Color(c, 20, 0), 0u);
    c.vblank();
    EXPECT_EQ(Color(c, 20, 0), AtLevel(16));
    // White to black at 16 leaves 48 / 64 of 252, the same 189 cut to 188 as black to white at 48.
    EXPECT_EQ(Color(c, 21, 0), AtLevel(48));
}

INSTANTIATE_TEST_SUITE_P(CopiesTwoAndFour, EntryBlendTest, ::testing::Values(Copy(2), Copy(4)));

TEST_F(ColorTest, CopyTwoReportsBadBlendStarts) {
    const struct {
        int mode, step, limit;
        const char* message;
    } cases[] = {
        {kMixOneShot, 8, 64, "ScaleEnd is Too Big"},
        {kMixOneShot, 0, 32, "Step is ZERO"},
        {0x45, 8, 32, "Unknown Mix Mode"},
    };
    for (const auto& k : cases) {
        // Cleared for each case, so that a message from an earlier one cannot satisfy the check.
        AssertLogClear();
        MixTimeSet_2_(0, kSource.data(), kTarget.data(), 1, k.mode, k.step, k.limit);
        EXPECT_TRUE(AssertLogHas(k.message)) << k.message;
    }
}

// Copy 3: 32 slots with running sums.
class SlotBlendTest : public ColorTest {
  protected:
    void SetUp() override {
        ColorTest::SetUp();
        // The tests below count on every slot being free at the start, which a palette of -1
        // marks.
        MixInit();
    }
    static std::uint32_t Shown(int palette) { return Color(Copy(3), palette, 0); }
};

TEST_F(SlotBlendTest, FirstColoursAreOneStepAlongAndAOneShotFreesItsSlot) {
    MixTimeSet(6, kSource.data(), kTarget.data(), 1, kMixOneShot, 8, 56);
    MixManager();
    // Each six-bit channel 63 / 8 of the way: 7, written as 28.
    EXPECT_EQ(Shown(6), 0x001C1C1Cu);
    // Eight steps of 7.875 make exactly 63, so the sums must keep their fractions: eight steps of
    // a truncated 7 would end at 56, written as 224.
    for (int i = 0; i < 7; ++i) MixManager();
    EXPECT_EQ(Shown(6), 0x00FCFCFCu);
    EXPECT_EQ(FadeWork[0].palette, -1);
    // The slot is free by now, so one more frame must leave the final colour alone.
    MixManager();
    EXPECT_EQ(Shown(6), 0x00FCFCFCu);
}

TEST_F(SlotBlendTest, AReverseRunsFromTheTargetAndRepeats) {
    // In copies 2 and 4 this mode holds at level 0; here it starts over. The level goes 32, 16, 0
    // and back to 32 in three frames.
    MixTimeSet(6, kSource.data(), kTarget.data(), 1, kMixReverse, 16, 32);
    MixManager();
    EXPECT_EQ(Shown(6), 0x00BCBCBCu);  // six-bit 63 - 63 / 4 = 47.25: 47, written as 188
    MixManager();
    MixManager();
    EXPECT_EQ(FadeWork[0].level, 32);  // back at the limit, from the target again
    MixManager();
    EXPECT_EQ(Shown(6), 0x00BCBCBCu);
}

TEST_F(SlotBlendTest, AStartFindsItsPalettesSlotAndIsRefusedWhenAllAreTaken) {
    // Slots are taken in order, so palette p lands in slot p and the checks below can index
    // FadeWork by palette.
    for (int p = 0; p < kMixSlots; ++p) MixTimeSet(p, kSource.data(), kTarget.data(), 1, kMixRepeat, 8, 64);
    EXPECT_EQ(AssertLogCount(), 0);
    // The table is full, so this start succeeds only because palette 5 already owns a slot, which
    // is reused.
    MixTimeSet(5, kSource.data(), kTarget.data(), 3, kMixRepeat, 8, 64);
    EXPECT_EQ(FadeWork[5].interval, 3);
    MixTimeSet(200, kSource.data(), kTarget.data(), 1, kMixRepeat, 8, 64);
    EXPECT_TRUE(AssertLogHas("MixBuffer not remain"));
    for (const MixSlot& s : FadeWork) EXPECT_NE(s.palette, 200);
    // Frees one slot in the middle, and the start that was refused before now takes it.
    MixClear(7);
    MixTimeSet(200, kSource.data(), kTarget.data(), 1, kMixRepeat, 8, 64);
    EXPECT_EQ(FadeWork[7].palette, 200);
}

TEST_F(SlotBlendTest, StopFreezesEverySlotAndThePauseToo) {
    MixTimeSet(6, kSource.data(), kTarget.data(), 1, kMixRepeat, 8, 64);
    MixManager();
    const std::uint32_t first = Shown(6);
    MixStop();
    MixManager();
    EXPECT_EQ(Shown(6), first);
    MixRestart();
    // The blend is running again here, so only the pause can hold the colour.
    NowPause = kMixPauseAt;
    MixManager();
    EXPECT_EQ(Shown(6), first);
    NowPause = 0;
    MixManager();
    EXPECT_NE(Shown(6), first);
}

TEST_F(SlotBlendTest, APaletteOutsideThePaletteMemoryIsRefused) {
    MixTimeSet(1024, kSource.data(), kTarget.data(), 1, kMixRepeat, 8, 64);
    EXPECT_TRUE(AssertLogHas("Illegal Palette No"));
    for (const MixSlot& s : FadeWork) EXPECT_EQ(s.palette, -1);
}

}  // namespace
}  // namespace color_testing
