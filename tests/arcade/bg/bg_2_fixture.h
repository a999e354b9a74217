#pragma once
// Copy 2's background tests: copy 2's resource image holding both the maps
// and the map lists, clean layers and windows, and the frame's end (manager,
// then copy 2's vblank queue).
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "arcade/bg/bg_2.h"
#include "arcade/color/vblank.h"
#include "bg_fixture.h"

namespace bg_testing {

struct List2Entry {
    std::size_t map;
    std::int16_t loop = 0;
    std::int16_t perLine = 0;
};

class Bg2Test : public BgTest {
  protected:
    void SetUp() override {
        BgTest::SetUp();
        Bg2StateClear();
        VblankFuncClear_2_();
    }
    void TearDown() override {
        Bg2StateClear();
        VblankFuncClear_2_();
        BgTest::TearDown();
    }

    // Build the images first.
    void Start2() {
        Install2(res2_);
        BgManInit_2_();
        AssertLogClear();
    }
    // A tagged 32-bit map of `length` lines of `width` places.
    std::size_t Map2(int tag, std::int16_t length, std::int16_t width = 14,
                     std::uint32_t flags = kBgMapWide) {
        return AddMap(res2_, flags, width, length, [tag](int l, int a) { return Cell(tag, l, a); });
    }
    // A list of (map, loop flag, entries per line), ended by address 0.
    std::size_t List2(std::initializer_list<List2Entry> entries) {
        const std::size_t at = res2_.append(8 * (entries.size() + 1));
        std::size_t e = at;
        for (const auto& m : entries) {
            res2_.putAddress(e, m.map);
            res2_.put16(e + 4, std::uint16_t(m.loop));
            res2_.put16(e + 6, std::uint16_t(m.perLine));
            e += 8;
        }
        return at;
    }
    const std::uint8_t* L2(std::size_t at) { return res2_.data() + at; }

    // A shown layer with its list and windows, as a script actor makes it.
    int Layer(std::size_t list, int windows = 1, int disp = 1) {
        const int n = BgNew_2_(nullptr, 3, 0, 0, 0, 0, 0);
        BgMapListSet_2_(n, L2(list), windows);
        BgDisp_2_(n, disp);
        return n;
    }
    static void Frame() {
        BgManager_2_();
        VblankManager_2_();
    }
    // Bank of window i's first half; its page spans this bank and the next.
    static int WindowBank(int i) { return 10 + 2 * i; }
    static std::uint32_t Cell2(int window, int row, int column) {
        return Word(WindowBank(window), row * 32 + column);
    }
    static void FillWindow(int window) {
        Fill(WindowBank(window));
        Fill(WindowBank(window) + 1);
    }
    // The line a column of the window holds, from its row-0 cell; -1 for a
    // column that was not written.
    static int LineIn(int window, int column) {
        const std::uint32_t w = Cell2(window, 0, column);
        return w == kUntouched ? -1 : int((w >> 8) & 0xFFFF);
    }
    // Columns of a window page that hold something other than the fill.
    static std::set<int> Columns2(int window) {
        std::set<int> cols;
        for (int r = 0; r < 32; ++r)
            for (int k = 0; k < 32; ++k)
                if (Cell2(window, r, k) != kUntouched) cols.insert(k);
        return cols;
    }

    ArcadeImage res2_{ArcadeWindow::Resource2, 16};
};

}  // namespace bg_testing
