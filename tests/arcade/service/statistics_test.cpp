/*
 * Checks the bookkeeping screens: the text helpers for stages and times, the play status pages of
 * the ships, and the stage status pages of copies 3 and 4. The screen tests fill the global
 * counters, enter a screen, feed taps at known frames and compare the texts at fixed positions. A
 * tap held in frame n shows in `ScreenAt(n + 1)`, since the hook stores the texts before it feeds
 * the keys. Most runs end at the frame cap, so there `Run` is expected to return false. `cap` must
 * be set after `Enter`, which puts it back to 1000.
 */
#include "arcade/service/statistics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "arcade/bookkeeping_4.h"
#include "arcade/service/screens.h"
#include "arcade/settings.h"
#include "service_fixture.h"

using namespace service_test;

namespace {

TEST(StatisticsTextTest, StageAndTimeTexts) {
    struct Stage {
        void (*make)(std::uint32_t, char*);
        std::uint32_t code;
        const char* text;
    };
    // The code is a stage index times 256 plus a fraction, which the text drops: 0x6FF is still
    // index 6, "1-7". Copy 4 has 7 stages a round, so 0x700 opens round 2 and 0xE00, index 14, is
    // past the end. Copy 3 has 8 a round and ends at 0x1000.
    const Stage stages[] = {
        {MakeStageString_4_, 0, "1-1"},      {MakeStageString_4_, 0x6FF, "1-7"},
        {MakeStageString_4_, 0x700, "2-1"},  {MakeStageString_4_, 0xDFF, "2-7"},
        {MakeStageString_4_, 0xE00, "ALL"},  {MakeStageString_4_, 0xFFFFFFFF, "ALL"},
        {MakeStageString, 0, "1-1"},         {MakeStageString, 0x7FF, "1-8"},
        {MakeStageString, 0x800, "2-1"},     {MakeStageString, 0xFFF, "2-8"},
        {MakeStageString, 0x1000, "ALL"},
    };
    for (const Stage& s : stages) {
        char out[8];
        // The filler shows a missing NUL, which a zeroed buffer would hide.
        std::memset(out, 'x', sizeof out);
        s.make(s.code, out);
        EXPECT_STREQ(out, s.text) << std::hex << s.code;
    }
    struct Time {
        std::uint32_t frames;
        const char* text;
    };
    // At 60 frames a second 219660 is 3661 seconds. A day is 5184000 frames, where the clock wraps
    // to zero. The largest value is 71582788 seconds, or 828 days and 43588 seconds, hence
    // 12:06:28.
    const Time times[] = {{0, "00:00:00"},          {59, "00:00:00"},        {60, "00:00:01"},
                          {219660, "01:01:01"},     {5183999, "23:59:59"},   {5184000, "00:00:00"},
                          {5184000 + 3600, "00:01:00"}, {0xFFFFFFFF, "12:06:28"}};
    for (const Time& t : times)
        for (auto make : {MakeTimeString, MakeTimeString_4_}) {
            char out[12];
            std::memset(out, 'x', sizeof out);
            make(t.frames, out);
            EXPECT_STREQ(out, t.text) << t.frames;
            EXPECT_EQ(out[9], 'x');  // eight characters and the NUL, no more
        }
}

class StatisticsTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The records are globals, so they are emptied before and after each test; the tests rely
        // on ships they do not fill being at 0.
        BookkeepingReset_4_();
    }
    void TearDown() override {
        BookkeepingReset_4_();
        ServiceTest::TearDown();
    }
    static void put32(int ship, int word, std::uint32_t v) {
        // Copies the four bytes in from that word on, whatever its alignment.
        std::memcpy(&JikiE2Data_4_[ship][word], &v, sizeof v);
    }
    // A missing text comes back as "(none)", so it fails as an ordinary mismatch, and a test can
    // also ask for a position to be empty.
    static std::string TextAt(const Screen& s, int x, int y) {
        const auto t = At(s, x, y);
        return t ? t->text : "(none)";
    }
    // The highlighted row label (x 26, colour 0).
    static std::string Row(const Screen& s) {
        for (const Text& t : s)
            if (t.x == 26 && t.colour == 0) return t.text;
        return "";
    }
};

TEST_F(StatisticsTest, PlayStatusAveragesAShipWithNoPlaysAndAnEmptyRecordAsZero) {
    // Ship 0: two plays that reached stage index 3 and a half on average, an
    // hour, a minute and a second a play; ship 1 never played.
    JikiE2Data_4_[0][kJikiPlayCount] = 2;
    // The average is 0x380: index 3 gives "1-4", and the low byte 0x80 is half of 256, printed as
    // "50".
    put32(0, kJikiStageSum, 2 * 0x380);
    put32(0, kJikiPlayTime, 2 * 219660);
    JikiE2Data_4_[0][kJikiHighStage] = 0x0108;  // the low byte: stage index 8
    put32(0, kJikiHighScore, 123456);
    JikiE2Data_4_[0][kJikiChainMax] = 77;
    Enter(TestLoopInit_4_);
    // The six taps fall in frames 2, 4, 6, 8, 10 and 12, so the pages they open are read in frames
    // 3 to 13, every second one.
    Taps(P1({kRight, kRight, kRight, kRight, kRight, kLeft}), 2);
    cap = 13;
    EXPECT_FALSE(Run(IncomeCheck_4_));
    // `count`, `stage`, `time` and `high` refer into `screens`. They may be used only until the
    // next `Enter` clears it.
    const Screen& count = ScreenAt(2);
    EXPECT_EQ(TextAt(count, 108, 260), "Play Count");
    EXPECT_EQ(TextAt(count, 194, 244), "2");
    EXPECT_EQ(TextAt(count, 194, 228), "0");
    // Ships are 16 apart from y 244 down to "Jiki5" at 164, with the total below. Its averages
    // equal ship 0's, as no other ship has plays.
    EXPECT_EQ(TextAt(count, 36, 148), "ALL");
    EXPECT_EQ(TextAt(count, 194, 148), "2");
    EXPECT_EQ(TextAt(count, 36, 164), "Jiki5");
    const Screen& stage = ScreenAt(3);
    EXPECT_EQ(TextAt(stage, 108, 260), "Play Stage[Avr]");
    EXPECT_EQ(TextAt(stage, 155, 244), "1-4");
    EXPECT_EQ(TextAt(stage, 180, 244), ".");
    EXPECT_EQ(TextAt(stage, 185, 244), "50");
    EXPECT_EQ(TextAt(stage, 155, 228), "1-1");  // no plays
    EXPECT_EQ(TextAt(stage, 185, 228), "0");
    EXPECT_EQ(TextAt(stage, 155, 148), "1-4");
    const Screen& time = ScreenAt(5);
    EXPECT_EQ(TextAt(time, 108, 260), "Play Time[Avr]");
    EXPECT_EQ(TextAt(time, 142, 244), "01:01:01");
    EXPECT_EQ(TextAt(time, 142, 228), "00:00:00");
    EXPECT_EQ(TextAt(time, 142, 148), "01:01:01");
    const Screen& high = ScreenAt(7);
    // Index 8 with 7 stages a round is one past the start of round 2.
    EXPECT_EQ(TextAt(high, 112, 244), "2-2");
    EXPECT_EQ(TextAt(high, 194, 244), "123456");
    EXPECT_EQ(TextAt(high, 36, 148), "(none)");  // no "ALL" row
    EXPECT_EQ(TextAt(ScreenAt(9), 194, 244), "77");
    EXPECT_EQ(TextAt(ScreenAt(11), 108, 260), "Play Count");  // Right wraps
    EXPECT_EQ(TextAt(ScreenAt(13), 108, 260), "Chain Max");   // and Left back
    // The page texts in colour 0 while the cursor is on "Select".
    EXPECT_EQ(At(count, 194, 244)->colour, 0);
    EXPECT_EQ(Find(count, "Select")->colour, 0);
    EXPECT_EQ(Find(count, "Status Clear")->y, 53);

    // An all-zero record: every average is over a count of 0.
    BookkeepingReset_4_();
    Enter(TestLoopInit_4_);
    Taps(P1({kRight, kRight}), 2);
    cap = 5;
    EXPECT_FALSE(Run(IncomeCheck_4_));
    EXPECT_EQ(TextAt(ScreenAt(3), 155, 148), "1-1");
    EXPECT_EQ(TextAt(ScreenAt(3), 185, 148), "0");
    EXPECT_EQ(TextAt(ScreenAt(5), 142, 148), "00:00:00");
}

TEST_F(StatisticsTest, PlayStatusClearsOnlyTheShipRecordsAndNoKeepsEverything) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        JikiE2Data_4_[2][kJikiPlayCount] = 5;
        // Neither counter is part of a ship record, so both must survive either answer.
        CoinCounter_4_ = 11;
        DayCounter_4_ = 3;
        // Cleared first, so that a write strobe found later comes from this run.
        EEP = 0;
        Enter(TestLoopInit_4_);
        // Down to "Status Clear", Button1, the answer, Button1; then Down and
        // Up while "Cleared" shows.
        std::vector<Keys> t = P1({kDown, kB1});
        // The question opens on "No", so one Up is needed for "Yes". It moves the later taps back
        // by two frames: the answer is in frame 7 instead of 5.
        if (yes) t.push_back({kUp, 0});
        for (std::uint8_t k : {kB1, kDown, kUp}) t.push_back({k, 0});
        Taps(t);
        cap = 60;
        EXPECT_FALSE(Run(IncomeCheck_4_));
        const Screen& asked = ScreenAt(5);
        EXPECT_EQ(Find(asked, "Clear?")->x, 46);
        EXPECT_EQ(Find(asked, "No")->colour, 0);  // preselected on No
        EXPECT_EQ(Find(asked, "Yes")->colour, 0x40);
        EXPECT_FALSE(Find(asked, "Clear = Button1"));
        EXPECT_EQ(CoinCounter_4_, 11u);
        EXPECT_EQ(DayCounter_4_, 3);
        if (yes) {
            EXPECT_EQ(JikiE2Data_4_[2][kJikiPlayCount], 0);
            EXPECT_EQ(EEP, kEepWriteStrobe);
            // Down, Button1, Up and Button1 are held in frames 1, 3, 5 and 7. The message then
            // stands for 40 frames, 8 to 47, and is gone in 48.
            const int answered = 7;
            EXPECT_TRUE(Find(ScreenAt(answered + 1), "Cleared"));
            EXPECT_TRUE(Find(ScreenAt(answered + 40), "Cleared"));
            EXPECT_FALSE(Find(ScreenAt(answered + 41), "Cleared"));
            // The moves in frames 9 and 11 were not taken.
            EXPECT_EQ(Row(ScreenAt(answered + 41)), "Status Clear");
            // The label "Status Clear" is at y 53 too, so the cursor object has stayed with the
            // highlighted row.
            EXPECT_EQ(AnmObjBuf_4_[CursorObjNo_4_].y, 53);
        } else {
            EXPECT_EQ(JikiE2Data_4_[2][kJikiPlayCount], 5);
            EXPECT_EQ(EEP, 0);
            EXPECT_FALSE(EverShown("Cleared"));
            EXPECT_EQ(Row(ScreenAt(6)), "Status Clear");  // the question closed on the clear row
            EXPECT_TRUE(Find(ScreenAt(6), "Clear = Button1"));
            EXPECT_EQ(Row(ScreenAt(10)), "Status Clear");  // Down, then Up
        }
    }
}

TEST_F(StatisticsTest, ExitLeavesAfterOneMoreFrame) {
    Enter(TestLoopInit_4_);
    Taps(P1({kUp, kB1}));
    EXPECT_TRUE(Run(DeadCheck_4_));
    // Button1 is held in frame 3 and the screen runs one frame more before it returns, without
    // reaching the cap.
    EXPECT_EQ(frames, 3 + 1);
    EXPECT_EQ(Find(ScreenAt(3), "Exit")->y, 58);
    EXPECT_TRUE(Find(ScreenAt(3), "Exit = Button1"));
}

TEST_F(StatisticsTest, CopyFoursStageStatusShowsBothPagesAndClearsAllCounters) {
    // Each array starts from its own number, so a printed counter tells its array and index: 47 is
    // random stage death 7, 21 is random stage clear 11, and 74 and 94 are entry 4 of the other
    // two arrays.
    for (int i = 0; i < kE2RandStages_4_; ++i) {
        RandStgClear_4_[i] = std::uint16_t(10 + i);
        RandStgDeath_4_[i] = std::uint16_t(40 + i);
    }
    for (int j = 0; j < kE2Stages_4_; ++j) {
        StgClear_4_[j] = std::uint16_t(70 + j);
        StgDeath_4_[j] = std::uint16_t(90 + j);
    }
    Enter(TestLoopInit_4_);
    // Right and the two Lefts turn pages in frames 2, 4 and 6. Down reaches the clear row in 8,
    // Button1 asks in 10, Up picks "Yes" in 12 and Button1 confirms in 14, so the cap of 16 leaves
    // time for the clearing.
    Taps(P1({kRight, kLeft, kLeft, kDown, kB1, kUp, kB1}), 2);
    cap = 16;
    EXPECT_FALSE(Run(DeadCheck_4_));
    const Screen& one = ScreenAt(2);
    EXPECT_EQ(TextAt(one, 108, 260), "Page - 1");
    EXPECT_EQ(TextAt(one, 120, 244), "Clear");
    EXPECT_EQ(TextAt(one, 28, 164), "1-2");
    EXPECT_EQ(TextAt(one, 54, 116), "St3");
    EXPECT_EQ(TextAt(one, 132, 228), "10");
    EXPECT_EQ(TextAt(one, 194, 116), "47");
    const Screen& two = ScreenAt(3);
    EXPECT_EQ(TextAt(two, 108, 260), "Page - 2");
    EXPECT_EQ(TextAt(two, 28, 228), "1-3");
    EXPECT_EQ(TextAt(two, 132, 180), "21");
    EXPECT_EQ(TextAt(two, 28, 164), "1-4");
    EXPECT_EQ(TextAt(two, 28, 100), "2ndRound");
    EXPECT_EQ(TextAt(two, 132, 100), "74");
    EXPECT_EQ(TextAt(two, 194, 100), "94");
    EXPECT_EQ(TextAt(ScreenAt(5), 108, 260), "Page - 1");  // Left toggles back
    EXPECT_EQ(TextAt(ScreenAt(7), 108, 260), "Page - 2");  // and on
    // On the clear row the page is in colour 0x40.
    EXPECT_EQ(At(ScreenAt(9), 108, 260)->colour, 0x40);
    EXPECT_EQ(Find(ScreenAt(9), "StatusClear")->colour, 0);
    // Both counters are unsigned, so a sum of 0 means that each is 0.
    for (int i = 0; i < kE2RandStages_4_; ++i) EXPECT_EQ(RandStgClear_4_[i] + RandStgDeath_4_[i], 0) << i;
    for (int j = 0; j < kE2Stages_4_; ++j) EXPECT_EQ(StgClear_4_[j] + StgDeath_4_[j], 0) << j;
}

TEST_F(StatisticsTest, CopyThreesStageStatusStopsAtItsEndPagesAndClearsNothing) {
    // A counter the clearing below must leave alone.
    RandStgClear_4_[0] = 5;
    Enter(TestLoopInit);
    // Left on page 1 and the third Right on page 3 must change nothing, unlike copy 4, where
    // either key toggles between two pages.
    Taps(P1({kLeft, kRight, kRight, kRight, kDown, kB1, kUp, kB1}), 2);
    cap = 20;
    EXPECT_FALSE(Run(DeadCheck));
    EXPECT_EQ(TextAt(ScreenAt(3), 108, 260), "Page - 1/3");  // Left on the first
    EXPECT_EQ(TextAt(ScreenAt(5), 108, 260), "Page - 2/3");
    EXPECT_EQ(TextAt(ScreenAt(5), 28, 164), "1-4");
    EXPECT_EQ(TextAt(ScreenAt(7), 108, 260), "Page - 3/3");
    EXPECT_EQ(TextAt(ScreenAt(9), 108, 260), "Page - 3/3");  // Right on the last
    EXPECT_EQ(TextAt(ScreenAt(9), 28, 164), "2ndRound");
    EXPECT_EQ(TextAt(ScreenAt(9), 28, 212), "1-6");
    // x 132 is the column where copy 4 prints its clear counters.
    for (const Text& t : ScreenAt(9)) EXPECT_NE(t.x, 132) << t.text;  // no counters
    // Button1 on "Yes" was held in frame 16. The message appears although the counter keeps its 5.
    EXPECT_TRUE(Find(ScreenAt(17), "Cleared"));
    EXPECT_EQ(RandStgClear_4_[0], 5);
}

}  // namespace
