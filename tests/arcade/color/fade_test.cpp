/*
 * Starts screen fades, steps whole frames and compares the colour words of the line table and the
 * video registers with worked-out values. The FadeTest cases run on each entry of kColorCopies
 * through its ColorApi, with a branch where copies end differently; the ColorTest cases call one
 * copy's functions by name. A fade lives as a task held by nowFade, and its words reach the line
 * table through the vblank queue. So a test must run a vblank before it reads LineWord.
 */
#include "arcade/color/fade.h"

#include <gtest/gtest.h>

#include <vector>

#include "color_fixture.h"

namespace color_testing {
namespace {

class FadeTest : public ColorCopyTest {
  protected:
    // Tasks run first so that what the fade queues in this frame is painted by the same frame's
    // vblank. In the other order each step would show one frame late.
    static void Frame(const ColorApi& c) {
        c.actvManager();
        c.vblank();
    }
    // The line word after each frame until the fade ends (at most `frames`).
    static std::vector<std::uint32_t> Run(const ColorApi& c, int frames) {
        // nowFade is tested before each frame, so the frame in which the fade ends is still
        // recorded. The size is therefore the length of the fade and the last word is its end
        // colour.
        std::vector<std::uint32_t> words;
        for (int i = 0; i < frames && *c.nowFade; ++i) {
            Frame(c);
            words.push_back(LineWord(0));
        }
        return words;
    }
    static std::vector<int> Factors(const std::vector<std::uint32_t>& words) {
        std::vector<int> f;
        // The low byte of a line word is the cover factor; the upper three bytes hold the colour.
        for (std::uint32_t w : words) f.push_back(int(w & 0xFF));
        return f;
    }
};

TEST_P(FadeTest, TwentyFrameFadeInFromZero) {
    const ColorApi& c = GetParam();
    c.screenFade(kFadeInBlack, 20, 0, 6);
    ASSERT_NE(*c.nowFade, nullptr);
    c.vblank();
    EXPECT_EQ(LineWord(0), 0x000000FFu);  // fully covered at the start
    EXPECT_EQ(VideoReg(28), kLineColorBank);
    EXPECT_EQ(VideoReg(11) & 7, 6);
    const auto words = Run(c, 40);
    ASSERT_EQ(words.size(), 20u);
    const std::vector<int> factors = Factors(words);
    // The values fit 128 less 6.4 (128 / 20) a frame, cut to whole numbers: 121.6 gives 121, 115.2
    // gives 115, and after 19 frames 6.4 gives 6.
    EXPECT_EQ(std::vector<int>(factors.begin(), factors.begin() + 6),
              (std::vector<int>{121, 115, 108, 102, 96, 89}));
    EXPECT_EQ(factors[18], 6);
    // Index 19 is left out because the last word is the end colour, which differs between the
    // copies.
    for (std::size_t i = 1; i < 19; ++i) EXPECT_LT(factors[i], factors[i - 1]);
    EXPECT_EQ(*c.nowFade, nullptr);
    if (c.copy == 3) {
        EXPECT_EQ(words.back(), kFadeBackGrey);  // dark grey under every layer
        EXPECT_EQ(VideoReg(11) & 7, 0);
    } else {
        EXPECT_EQ(words.back(), 0u);
        EXPECT_EQ(VideoReg(11) & 7, 6);
    }
}

TEST_P(FadeTest, ThirtyFrameFadeOutFromSeventyTwoEndsBlackOnItsFourteenthFrame) {
    const ColorApi& c = GetParam();
    c.screenFade(kFadeOutBlack, 30, 72, 6);
    c.vblank();
    EXPECT_EQ(LineWord(0), 0u);  // untouched at the start
    const auto words = Run(c, 40);
    // 128 / 30 is about 4.27 a frame. From 72 that gives 76.3, 80.5 and, on the 13th frame, 127.5;
    // the 14th would pass 128, so the fade ends there.
    ASSERT_EQ(words.size(), 14u);
    const std::vector<int> factors = Factors(words);
    EXPECT_EQ(factors[0], 76);
    EXPECT_EQ(factors[1], 80);
    EXPECT_EQ(factors[12], 127);
    EXPECT_EQ(words.back(), 0x000000FFu);
}

TEST_P(FadeTest, FadeToWhiteKeepsItsColour) {
    const ColorApi& c = GetParam();
    c.screenFade(kFadeOutWhite, 16, 0, 6);
    Frame(c);
    Frame(c);
    // Two steps of 128 / 16 make 16, while the white in the upper bytes stays.
    EXPECT_EQ(LineWord(0), 0xFFFFFF00u | 16u);
    // Starts over the running fade-out. Only a vblank follows, so the full cover seen is the
    // starting word and not a task step.
    c.screenFade(kFadeInWhite, 16, 0, 6);
    c.vblank();
    EXPECT_EQ(LineWord(0), 0xFFFFFFFFu);
}

TEST_P(FadeTest, RestartingTakesOverTheRunningTask) {
    const ColorApi& c = GetParam();
    c.screenFade(kFadeOutBlack, 32, 0, 6);
    for (int i = 0; i < 5; ++i) Frame(c);
    ActvTask* const task = *c.nowFade;
    const std::int16_t count = *c.actvCount;
    // Empties the log so that the check below sees just what the restart reports.
    AssertLogClear();
    c.screenFade(kFadeOutBlack, 32, 100, 6);
    EXPECT_EQ(*c.nowFade, task);
    EXPECT_EQ(*c.actvCount, count);
    EXPECT_EQ(AssertLogHas("Now Fading"), c.copy == 2);
    Frame(c);
    // 100 plus one step of 128 / 32. Had the old run gone on, its sixth step would give 24.
    EXPECT_EQ(LineWord(0) & 0xFF, 104u);
}

TEST_P(FadeTest, StopPaintsTheEndAndWithNoFadeDoesNothing) {
    const ColorApi& c = GetParam();
    c.screenFade(kFadeStop, 0, 0, 0);
    EXPECT_EQ(*c.queued, 0);
    EXPECT_EQ(*c.actvCount, 0);
    c.screenFade(kFadeOutBlack, 30, 0, 6);
    Frame(c);
    // The task is gone at once, but the end colour is queued and needs the vblank below.
    c.screenFade(kFadeStop, 0, 0, 0);
    EXPECT_EQ(*c.nowFade, nullptr);
    EXPECT_EQ(*c.actvCount, 0);
    c.vblank();
    EXPECT_EQ(LineWord(0), 0x000000FFu);
}

TEST_P(FadeTest, ATimeOfZeroOrLessEndsAtOnce) {
    const ColorApi& c = GetParam();
    // Fade-outs end fully covered. Fade-ins end in copy 3's grey, or in the other copies with
    // factor 0 and the fade's own colour left in the upper bytes.
    const struct {
        int type, time;
        std::uint32_t end;
    } cases[] = {
        {kFadeOutBlack, 0, 0x000000FFu},
        {kFadeOutWhite, -5, 0xFFFFFFFFu},
        {kFadeInBlack, 0, c.copy == 3 ? kFadeBackGrey : 0u},
        {kFadeInWhite, -1, c.copy == 3 ? kFadeBackGrey : 0xFFFFFF00u},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type * 100 + k.time);
        c.screenFade(k.type, k.time, 0, 6);
        // Checked before any frame runs: the call itself must end the fade.
        EXPECT_EQ(*c.nowFade, nullptr);
        EXPECT_EQ(*c.actvCount, 0);
        c.vblank();
        EXPECT_EQ(LineWord(0), k.end);
    }
}

TEST_P(FadeTest, AOneFrameFadeOutEndsCovered) {
    const ColorApi& c = GetParam();
    // One step is the whole 128, so the first frame already paints the end.
    c.screenFade(kFadeOutBlack, 1, 0, 6);
    Frame(c);
    EXPECT_EQ(*c.nowFade, nullptr);
    EXPECT_EQ(LineWord(0), 0x000000FFu);
}

TEST_P(FadeTest, ALongFadeOutEndsCleared) {
    const ColorApi& c = GetParam();
    // From 120 just 8 of the 128 remain, so the fade ends well inside the 100 frames of Run. The
    // high flag makes copy 3 end clear as well, which lets the copies share one expected word.
    c.screenFade(kFadeOutBlack, 200, 120, 0x8006);
    const auto words = Run(c, 100);
    EXPECT_EQ(*c.nowFade, nullptr);
    EXPECT_EQ(words.back(), 0u);  // 128 / 200 is 0: judged a fade-in
    EXPECT_EQ(AssertLogHas("FadeTime is so long"), c.copy == 2);
}

TEST_P(FadeTest, FadesGoOnWhileThePauseHoldsEveryOtherTask) {
    const ColorApi& c = GetParam();
    c.screenFade(kFadeOutBlack, 16, 0, 6);
    c.setPause(60);
    Frame(c);
    Frame(c);
    // Two steps of 8, the same as without a pause.
    EXPECT_EQ(LineWord(0) & 0xFF, 16u);
}

INSTANTIATE_TEST_SUITE_P(Copies, FadeTest, ::testing::ValuesIn(kColorCopies));

TEST_F(ColorTest, CopyThreesEntryHandsTheFadeToTheCopyWhoseStageRuns) {
    const struct {
        int mapVer;
        // Holds the address of the task pointer, because the pointer itself changes during the
        // case. Map version 0 falls to copy 3.
        ActvTask** runs;
    } cases[] = {{2, &NowFade_2_}, {3, &NowFade}, {4, &NowFade_4_}, {0, &NowFade}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mapVer);
        MapVer = k.mapVer;
        ScreenFadeSet(kFadeOutBlack, 30, 0, 6);
        for (ActvTask** p : {&NowFade_2_, &NowFade, &NowFade_4_}) EXPECT_EQ(*p != nullptr, p == k.runs);
        // Sent while MapVer still names the copy that runs, since the stop takes the same route as
        // the start.
        ScreenFadeSet(kFadeStop, 0, 0, 0);
        EXPECT_EQ(*k.runs, nullptr);
    }
}

TEST_F(ColorTest, CopyThreesKeepFlagEndsAFadeInClearAtItsPriority) {
    ScreenFadeSet(kFadeInBlack, 4, 0, 0x8003);
    while (NowFade) {
        ActvManager();
        VblankManager();
    }
    // One more vblank after the task has gone shows that the end state holds.
    VblankManager();
    EXPECT_EQ(LineWord(0), 0u);
    EXPECT_EQ(VideoReg(11) & 7, 3);
}

TEST_F(ColorTest, CopyFourQueuesThePriorityOnlyFromOneAndCopyThreeOnlyItsLowBits) {
    // A 5 put in beforehand shows whether the register was written. Copy 4 skips a priority of 0,
    // and copy 3 given 8 finds its low three bits 0, so the 5 stays; copy 2 does write its 0.
    SysReg_Addr[kVideoRegLinePri] = 5;
    ScreenFadeSet_4_(kFadeOutBlack, 30, 0, 0);
    ScreenFadeSet(kFadeOutBlack, 30, 0, 8);
    VblankManager_4_();
    VblankManager();
    EXPECT_EQ(VideoReg(11) & 7, 5);
    ScreenFadeSet_2_(kFadeOutBlack, 30, 0, 0);
    VblankManager_2_();
    EXPECT_EQ(VideoReg(11) & 7, 0);
}

TEST_F(ColorTest, CopyTwoReportsIllegalFades) {
    ScreenFadeSet_2_(7, 20, 0, 6);
    EXPECT_TRUE(AssertLogHas("Fade Mode Illegal"));
    ScreenFadeSet_2_(kFadeOutBlack, 20, 255, 6);
    EXPECT_TRUE(AssertLogHas("Cannot Continue Fade"));
}

void Idle() {}

TEST_F(ColorTest, AFadeWithNoTaskLeftIsReportedAndNotStarted) {
    static const ActvDesc kIdle = {Idle, nullptr, nullptr, nullptr};
    // Takes tasks until Summon returns null, so the fade below finds none free.
    while (Summon(&kIdle, nullptr)) {
    }
    ScreenFadeSet(kFadeOutBlack, 30, 0, 6);
    EXPECT_EQ(NowFade, nullptr);
    EXPECT_TRUE(AssertLogHas("no task left for the fade"));
    // Nothing may be queued either, or a start colour would be painted with no task to clear it.
    EXPECT_EQ(V_FuncNo, 0);
}

}  // namespace
}  // namespace color_testing
