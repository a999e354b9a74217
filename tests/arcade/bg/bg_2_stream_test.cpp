#include <gtest/gtest.h>

#include <vector>

#include "arcade/bg/bg_2.h"
#include "arcade/math.h"
#include "bg_2_fixture.h"

namespace bg_testing {
namespace {

using Stream2Test = Bg2Test;

TEST_F(Stream2Test, APositionUpdatePassesIntoTheFollowingMap) {
    const std::size_t list = List2({{Map2(1, 10)}, {Map2(2, 20)}});
    Start2();
    const int n = Layer(list);
    EXPECT_EQ(BgPointSet_2_(n, 0, -170), 1);
    const BgLayer_2_& l = BgMan_2_[n];
    EXPECT_EQ(l.viewMap, 1);
    EXPECT_EQ(l.viewLine, 0);
    EXPECT_EQ(l.hPos >> 16, 10);
    EXPECT_EQ(l.passed, 160);
    EXPECT_EQ(l.rebase, -160);
    // The actor adds the pixels back: the next update stays within map 1.
    EXPECT_EQ(BgPointSet_2_(n, 0, -170 + 160 - 32), 0);
    EXPECT_EQ(l.viewLine, 2);
    EXPECT_EQ(l.rebase, 0);
    EXPECT_EQ(l.passed, 160);
    // Past the end of the list the view wraps to its first map.
    EXPECT_EQ(BgPointSet_2_(n, 0, -16 * 21), 1);
    EXPECT_EQ(l.viewMap, 2);
    EXPECT_EQ(l.viewLine, 1);
    const int idle = BgNew_2_(nullptr, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(BgPointSet_2_(idle, 0, -1000), 0);
}

TEST_F(Stream2Test, TheFirstRunWritesTheLinesAheadAndZeroesTheRowsBelowTheEntries) {
    const std::size_t list = List2({{Map2(1, 40)}});
    Start2();
    const int n = Layer(list);
    FillWindow(1);
    Frame();
    std::set<int> expect;
    for (int c = 0; c <= 20; ++c) expect.insert(c);
    EXPECT_EQ(Columns2(1), expect);
    for (int c = 0; c <= 20; ++c) {
        for (int r = 0; r < 14; ++r) ASSERT_EQ(Cell2(1, r, c), Cell(1, c, r)) << c << "," << r;
        for (int r = 14; r < 32; ++r) ASSERT_EQ(Cell2(1, r, c), 0u) << c << "," << r;
    }
    EXPECT_EQ(BgMan_2_[n].writtenLine[0], 21);
    // One line further on, one column more.
    BgPointSet_2_(n, 0, -16);
    Frame();
    EXPECT_EQ(LineIn(1, 21), 21);
    EXPECT_EQ(LineIn(1, 22), -1);
}

TEST_F(Stream2Test, AHiddenLayerWritesNoMoreLinesAFrameThanItsTransferLimit) {
    const std::size_t list = List2({{Map2(1, 40)}});
    Start2();
    const int n = Layer(list, 1, 0);
    BgTranceSizeSet_2_(n, 3);
    FillWindow(1);
    Frame();
    EXPECT_EQ(Columns2(1), (std::set<int>{0, 1, 2}));
    Frame();
    EXPECT_EQ(Columns2(1), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // A limit of 0 still writes one line; a shown layer has no limit.
    BgTranceSizeSet_2_(n, 0);
    Frame();
    EXPECT_EQ(LineIn(1, 6), 6);
    EXPECT_EQ(LineIn(1, 7), -1);
    BgDisp_2_(n, 1);
    Frame();
    EXPECT_EQ(LineIn(1, 20), 20);
}

TEST_F(Stream2Test, EachScreenShowsItsOwnPlacesOfAWideMap) {
    const std::size_t list = List2({{Map2(1, 40, 28), 0, 14}});
    Start2();
    const int n = Layer(list, 2);
    BgScreenNoSet_2_(n, 1);
    FillWindow(1);
    FillWindow(2);
    Frame();
    EXPECT_TRUE(Columns2(1).empty());
    EXPECT_EQ(Cell2(2, 0, 5), Cell(1, 5, 14));
    EXPECT_EQ(Cell2(2, 13, 5), Cell(1, 5, 27));
    EXPECT_EQ(Cell2(2, 14, 5), 0u);
}

TEST_F(Stream2Test, ALoopingMapHoldsTheWriterUntilItsFlagIsCleared) {
    const std::size_t list = List2({{Map2(1, 4), 1}, {Map2(2, 10)}});
    Start2();
    const int n = Layer(list);
    FillWindow(1);
    Frame();
    // Lines 0..20 of a map repeating every 4 lines; the count grew on each repeat.
    EXPECT_EQ(LineIn(1, 5), 1);
    EXPECT_EQ(Word(12, 20), Cell(1, 0, 0));
    EXPECT_EQ(BgMan_2_[n].repeat[0], 6);
    EXPECT_EQ(BgMan_2_[n].writtenMap[0], 0);
    // The view follows into map 1 and the passed map counts from 1 again.
    BgLoopFlgSet_2_(n, 0, 0);
    EXPECT_EQ(BgPointSet_2_(n, 0, -16 * 25), 1);
    EXPECT_EQ(BgMan_2_[n].viewMap, 1);
    EXPECT_EQ(BgMan_2_[n].viewLine, 1);
    EXPECT_EQ(BgMan_2_[n].repeat[0], 1);
    // The writer jumps to the view and runs on through the list.
    Frame();
    EXPECT_EQ(BgMan_2_[n].writtenMap[0], 3);
    EXPECT_EQ(BgMan_2_[n].writtenLine[0], 8);
    EXPECT_EQ(Cell2(1, 0, 1), Cell(2, 1, 0));
    EXPECT_EQ(Cell2(1, 0, 10), Cell(1, 0, 0));
    EXPECT_EQ(Cell2(1, 0, 14), Cell(2, 0, 0));

    // A map looping for hours keeps the longest span its count can name.
    BgLoopFlgSet_2_(n, 0, 1);
    BgMan_2_[n].repeat[0] = INT16_MAX;
    std::int16_t at = 0;
    std::int32_t last = 4 * INT16_MAX - 1;
    BgGetTrancedPoint_2_(n, &at, &last);
    EXPECT_EQ(BgMan_2_[n].repeat[0], INT16_MAX);
    EXPECT_EQ(at, 0);

    std::int16_t map = 1;
    std::int32_t line = 7;
    EXPECT_EQ(BgGetPoint_2_(n, &map, &line, 1), 0);
    EXPECT_EQ(line, 9);
    EXPECT_EQ(BgGetPoint_2_(n, &map, &line, 0), 1);
    EXPECT_EQ(map, 2);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(BgGetPoint_2_(n, &map, &line, -1), 0);
    EXPECT_EQ(line, 0);
}

TEST_F(Stream2Test, AFullSetRepaintsTwentyOneColumnsFromTheView) {
    const std::size_t list = List2({{Map2(1, 10, 14)}});
    Start2();
    const int n = Layer(list);
    BgMan_2_[n].fullSet = 1;
    BgMan_2_[n].paletteChange = 0x7F;
    BgMan_2_[n].hPos = 35 << 16;
    FillWindow(1);
    BgManager_2_();  // at once, nothing queued for the tiles
    std::set<int> expect;
    for (int c = 2; c <= 22; ++c) expect.insert(c);
    EXPECT_EQ(Columns2(1), expect);
    EXPECT_EQ(Cell2(1, 0, 2), Cell(1, 2, 0));
    EXPECT_EQ(Cell2(1, 13, 10), Cell(1, 0, 13));
    EXPECT_EQ(Cell2(1, 14, 10), kUntouched);
    VblankFuncClear_2_();
}

TEST_F(Stream2Test, TheRegisterWordsFollowTheViewAndThePassedPixels) {
    const std::size_t list = List2({{Map2(1, 10)}, {Map2(2, 20)}});
    Start2();
    const int n = Layer(list);
    BgPointSet_2_(n, 5, -170);
    Frame();
    EXPECT_EQ(Word(10, 252 + n), 0x00050156u);
    EXPECT_EQ(Word(10, 508 + n), BgAttrWord(3, 0, 0, 12));
}

TEST_F(Stream2Test, LineModeTakesALineWindowAsItsRegisterPage) {
    const std::size_t list = List2({{Map2(1, 10)}});
    Start2();
    const int n = Layer(list);
    BgLineModeSet_2_(n, 3);
    BgLayer_2_& l = BgMan_2_[n];
    EXPECT_EQ(l.lineMode, 1);
    EXPECT_EQ(l.lineFunc, BgLineModeFunc3_2_);
    EXPECT_EQ(l.lineWindow, 2);
    EXPECT_EQ(l.regPage, BgvMan_2_[2].page);
    EXPECT_EQ(l.regBank, 14);
    EXPECT_EQ(BgRegChangeFlag_2_, 1);
    // A second mode keeps the window.
    BgLineModeSet_2_(n, 4);
    EXPECT_EQ(l.lineFunc, BgLineModeFunc4_2_);
    EXPECT_EQ(l.lineWindow, 2);

    BgLineModeSet_2_(n, 5);
    EXPECT_TRUE(AssertLogHas("Illegal BgLineModeFuncNo"));
    EXPECT_EQ(AssertLogLast()->value, 5);
    EXPECT_EQ(l.lineWindow, -1);
    EXPECT_EQ(BgvMan_2_[2].owner, -1);
    EXPECT_EQ(l.lineMode, 1);
    EXPECT_EQ(l.lineFunc, BgLineModeFunc4_2_);
    EXPECT_EQ(l.regPage, BgvMan_2_[2].page);

    BgLineModeSet_2_(n, 1);
    BgLineModeSet_2_(n, 0);
    EXPECT_EQ(l.lineMode, 0);
    EXPECT_EQ(l.regBank, 10);
    EXPECT_EQ(l.regPage, BgvMan_2_[0].page);
    EXPECT_EQ(BgvMan_2_[2].owner, -1);

    AssertLogClear();
    for (int w = 1; w < kBgWindows_2_; ++w) BgvMan_2_[w].owner = 2;
    BgLineModeSet_2_(n, 2);
    EXPECT_TRUE(AssertLogHas("BGV OVER"));
    EXPECT_EQ(AssertLogLast()->value, 0);
    EXPECT_EQ(l.lineWindow, -1);
}

// A layer in line mode with its line window, positions P 0, H 16, V -8.
class LineEffect2Test : public Bg2Test {
  protected:
    void SetUp() override {
        Bg2Test::SetUp();
        list_ = List2({{Map2(1, 10)}});
        Start2();
        n_ = Layer(list_);
        BgPointSet_2_(n_, 8, -16);
        BgLineModeSet_2_(n_, 1);
        window_ = BgMan_2_[n_].lineWindow;
    }
    std::uint32_t S(int i) const { return Word(10 + 2 * window_, i); }
    std::uint32_t A(int i) const { return Word(10 + 2 * window_, 256 + i); }
    std::uint32_t plain() const { return std::uint32_t((512 - 16) | 8 << 16); }
    std::uint32_t base() const { return BgAttrWord(3, 0, 0, 12); }
    void Param(int p0, int p1, int p2) {
        BgScrollParamSet_2_(n_, 0, p0);
        BgScrollParamSet_2_(n_, 1, p1);
        BgScrollParamSet_2_(n_, 2, p2);
    }
    std::size_t list_ = 0;
    int n_ = 0;
    int window_ = 0;
};

TEST_F(LineEffect2Test, BandsMarkTheLinesOutsideTheGaps) {
    Param(10, 2, 20);
    BgLineModeFunc4_2_(n_);
    for (int i = 0; i < 224; ++i) {
        const bool plainLine = i == 12 || i == 15 || i == 18;
        ASSERT_EQ(A(i), plainLine ? base() : base() + 128) << i;
        ASSERT_EQ(S(i), plain()) << i;
    }
    // Ends past the 224 lines stay within them.
    Fill(10 + 2 * window_);
    Param(3000, 0, 5000);
    BgLineModeFunc4_2_(n_);
    EXPECT_EQ(A(223), base() + 128);
    EXPECT_EQ(A(224), kUntouched);
}

TEST_F(LineEffect2Test, WavesWithoutAmplitudeGiveThePlainScroll) {
    Param(17, 0, 0);
    for (auto f : {BgLineModeFunc2_2_, BgLineModeFunc3_2_}) {
        Fill(10 + 2 * window_);
        f(n_);
        for (int i = 0; i < 224; ++i) ASSERT_EQ(S(i), plain()) << i;
        EXPECT_EQ(A(100), base());
    }
    // With an amplitude the horizontal wave moves x by sin(i + P0) x P1 / 16.
    Param(0, 160, 0);
    BgLineModeFunc2_2_(n_);
    EXPECT_EQ(S(64) & 0x3FF, std::uint32_t((512 - 16 - 10) & 511));
    EXPECT_EQ(S(0), plain());
}

TEST_F(LineEffect2Test, TheStretchRunsFromTheCentreBothWays) {
    Param(0, 0x105, 0);
    BgLineModeFunc1_2_(n_);
    for (int i = 0; i < 224; ++i) {
        ASSERT_EQ(S(i), plain()) << i;
        ASSERT_EQ(A(i), base() + 5 * 65536) << i;
    }
    // d = 128: every line of a run moves one further.
    Param(64, 0, 0);
    BgLineModeFunc1_2_(n_);
    EXPECT_EQ(S(112) >> 16, 8u);
    EXPECT_EQ(S(113) >> 16, 9u);
    EXPECT_EQ(S(111) >> 16, 8u);
    EXPECT_EQ(S(110) >> 16, 7u);
}

TEST_F(LineEffect2Test, EffectsWriteOnlyIntoAPageTheLayerOwns) {
    // The line window freed by an illegal mode goes to another layer's screen.
    BgLineModeSet_2_(n_, 9);
    const int other = Layer(list_, 1);
    ASSERT_EQ(BgvMan_2_[window_].owner, other);
    FillWindow(window_);
    BgViewSetV_2_(n_, 0, 0);
    EXPECT_TRUE(Columns2(window_).empty());
    // A new list keeps the layer's line window.
    BgLineModeSet_2_(n_, 0);
    BgLineModeSet_2_(n_, 2);
    const int line = BgMan_2_[n_].lineWindow;
    BgMapListSet_2_(n_, L2(list_), 1);
    EXPECT_EQ(BgvMan_2_[line].owner, n_);
    EXPECT_NE(BgMan_2_[n_].windowBank, BgvMan_2_[line].bank);
}

TEST_F(Stream2Test, EntriesPerLineStopAtThePageAndPlacesPastTheMapReadZero) {
    // 40 entries a line asked of a 20-wide map of 3 lines.
    const std::size_t list = List2({{Map2(1, 3, 20), 0, 40}});
    Start2();
    const int n = Layer(list);
    FillWindow(1);
    FillWindow(2);
    Frame();
    EXPECT_EQ(Cell2(1, 19, 0), Cell(1, 0, 19));
    EXPECT_EQ(Cell2(1, 20, 0), Cell(1, 1, 0));  // no wrapping across: the next line's entries
    EXPECT_EQ(Cell2(1, 31, 2), 0u);             // past the map's last entry
    EXPECT_TRUE(Columns2(2).empty());
    EXPECT_EQ(BgMan_2_[n].perLine[0], 40);
}

}  // namespace
}  // namespace bg_testing
