/*
 * A table with one row per copy lets a single test body drive either set of background functions
 * through the same pointers. The fixture owns a resource and a sequence image for each copy and
 * resets the global state around every test. Control runs in a fixed order: a test appends maps
 * and lists to the images, Start installs them and runs the copy's init, and the calls under test
 * follow. Results are read back from the video memory by bank and word, against a fill pattern
 * that shows which words were written.
 */
#pragma once
// Shared set-up of the background tests: the video memory, clean layers of
// both copies, a resource image for maps and a sequence image for map lists,
// and the two copies' functions side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_format.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/bigendian.h"
#include "arcade/color/color.h"
#include "arcade/vram.h"
#include "support/arcade_data_test.h"

namespace bg_testing {

using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;

// The pointers to data refer to the copy's live globals, so a test sees their current values and
// can also change them, as it does with the function table. The layer is fetched through a
// function, so each copy indexes its own array.
struct BgApi {
    const char* name;
    int copy;
    BgMapBlock* blocks;
    BgLayer* (*layer)(int);
    void (*init)();
    std::uint16_t (*create)();
    void (*remove)(int);
    std::uint16_t (*entry)(int, const std::uint8_t*);
    std::uint16_t (*entryU)(int, const std::uint8_t*);
    void (*backClear)(int);
    BgMapPos (*mapDataGet)(int, std::int16_t);
    void (*pointSet)(int, std::int32_t, std::int32_t);
    void (*set)(int);
    void (*paste)(int, int, int);
    void (*manager)();
    void (*flip)();
    void (*vblank)();
    void (*fullScreen)(int);
    void (*changeChar)(int, const std::uint8_t*, int, int);
    void (*changeCharR)(int, int, int, const std::uint8_t*, int, int);
    void (*disp)(int, int);
    void (*shade)(int, int);
    void (*prio)(int, int);
    void (*screenNo)(int, int);
    void (*param)(int, int, int);
    void (*plugins)(int, int, int);
    std::uint16_t (*blockNew)();
    std::int16_t* delayCount;
    std::int16_t* sysPage;
    FncEntry* table;
};

// googletest finds this operator through the namespace of BgApi and prints the copy's name for a
// failed parameter instead of its raw bytes.
inline std::ostream& operator<<(std::ostream& os, const BgApi& c) {
    return os << c.name;
}

// Rows are filled by position, so their order must follow the fields of BgApi exactly. Neighbours
// such as entry and entryU, or disp, shade, prio and screenNo, have the same signature, and
// swapping two of them would still compile.
inline const BgApi kBgCopies[] = {
    {"copy3",
     3,
     BgBlock,
     [](int n) -> BgLayer* { return &BgBuff[n]; },
     BgManInit,
     BgNew,
     BgDelete,
     BgMapEntry,
     BgMapEntryU,
     BgMapListBkClr,
     MapDataGet,
     BgPointSet,
     BgSet,
     BgPaste,
     BgManager,
     BgFlip,
     VblankManager,
     BgFullScreenSet,
     BgChangeChar,
     BgChangeCharR,
     BgDisp,
     BgShadeSet,
     BgPrioSet,
     BgScreenNoSet,
     BgScrollParamSet,
     BgPluginFuncSet,
     BgBlockNew,
     DelayFuncNo,
     &SysPage,
     FncTbl.data()},
    {"copy4",
     4,
     BgBlock_4_,
     [](int n) -> BgLayer* { return &BgBuff_4_[n]; },
     BgManInit_4_,
     BgNew_4_,
     BgDelete_4_,
     BgMapEntry_4_,
     BgMapEntryU_4_,
     BgMapListBkClr_4_,
     MapDataGet_4_,
     BgPointSet_4_,
     BgSet_4_,
     BgPaste_4_,
     BgManager_4_,
     BgFlip_4_,
     VblankManager_4_,
     BgFullScreenSet_4_,
     BgChangeChar_4_,
     BgChangeCharR_4_,
     BgDisp_4_,
     BgShadeSet_4_,
     BgPrioSet_4_,
     BgScreenNoSet_4_,
     BgScrollParamSet_4_,
     BgPluginFuncSet_4_,
     BgBlockNew_4_,
     DelayFuncNo_4_,
     &SysPage_4_,
     FncTbl_4_.data()},
};

// Takes the copy's number, which must be 3 or 4: 3 gives row 0 and 4 gives row 1.
inline const BgApi& Copy(int n) {
    return kBgCopies[n - 3];
}

// Fill pattern for banks. Its top byte is 0xDE, far from the small tags of the test maps, so a
// tagged cell cannot be mistaken for an unwritten one.
inline constexpr std::uint32_t kUntouched = 0xDEADBEEF;

// The map cell of (line, place) in the maps the tests build: 32-bit entries
// that carry the map's tag, the line and the place.
inline std::uint32_t Cell(int tag, int line, int place) {
    // Cell(2, 5, 19) is 0x02000513. The fields stay apart as long as the place is below 256 and
    // the line below 65536.
    return std::uint32_t(tag) << 24 | std::uint32_t(line) << 8 | std::uint32_t(place);
}

class BgTest : public testing_support::ArcadeDataTest {
  protected:
    void SetUp() override {
        ArcadeDataTest::SetUp();
        VdcMemoryAlloc();
        ColorStateClear();
        BgStateClear();
        NowPause = 0;
    }
    // Runs in the reverse order of SetUp: the blocks hold page pointers into the video memory, so
    // their state is cleared while that memory still exists.
    void TearDown() override {
        BgStateClear();
        ColorStateClear();
        VdcMemoryFree();
        ArcadeDataTest::TearDown();
    }

    // Hands the images to the copy and resets its layers.
    void Start(const BgApi& c) {
        // The images go in before init runs, and the log is emptied last, so that later counts
        // hold only the reports of the test's own calls.
        if (c.copy == 3) Install3(res3_, seq3_);
        if (c.copy == 4) Install4(res4_, seq4_);
        c.init();
        AssertLogClear();
    }
    ArcadeImage& Res(const BgApi& c) { return c.copy == 3 ? res3_ : res4_; }
    ArcadeImage& Seq(const BgApi& c) { return c.copy == 3 ? seq3_ : seq4_; }

    // A map in the machine's order (as the byte-order pass leaves it).
    // Returns its offset in the resource image. Build before Start.
    static std::size_t AddMap(ArcadeImage& img, std::uint32_t flags, std::int16_t width, std::int16_t length,
                              const std::function<std::uint32_t(int line, int place)>& cell) {
        // A width or length of zero or less gives a map of a header alone. The loop below then has
        // no turns, which also keeps it from dividing by a zero width.
        const int cells = width > 0 && length > 0 ? width * length : 0;
        const std::size_t size = flags & kBgMapWide ? 4 : 2;
        const std::size_t at = img.append(kBgMapHeader + size * std::size_t(cells));
        WriteHost32(img.data() + at, flags);
        WriteHost16(img.data() + at + 4, std::uint16_t(width));
        WriteHost16(img.data() + at + 6, std::uint16_t(length));
        for (int i = 0; i < cells; ++i) {
            const std::uint32_t v = cell(i / width, i % width);
            if (size == 4)
                WriteHost32(img.data() + at + 8 + 4 * std::size_t(i), v);
            else
                WriteHost16(img.data() + at + 8 + 2 * std::size_t(i), std::uint16_t(v));
        }
        return at;
    }
    // A tagged 32-bit map of `length` lines of 20 places.
    std::size_t AddTagged(const BgApi& c, int tag, std::int16_t length, std::int16_t width = 20) {
        // The wide flag is needed here because the tag sits in the top byte, which a 16-bit entry
        // would lose.
        return AddMap(Res(c), kBgMapWide, width, length, [tag](int l, int a) { return Cell(tag, l, a); });
    }
    // A list of (map offset, repeat) pairs, ended by address 0.
    std::size_t AddList(const BgApi& c, std::initializer_list<std::pair<std::size_t, std::uint32_t>> maps,
                        bool ended = true) {
        // One map with repeat 3 becomes the four words address, 3, 0, 0. The map is given as an
        // offset and turned into an address here, so it must already be in the same copy's
        // resource image.
        std::vector<std::uint32_t> words;
        for (auto [map, repeat] : maps) {
            words.push_back(Res(c).address(map));
            words.push_back(repeat);
        }
        if (ended) words.insert(words.end(), {0u, 0u});
        return Seq(c).addWords(words);
    }
    const std::uint8_t* List(const BgApi& c, std::size_t at) { return Seq(c).data() + at; }

    static std::uint8_t* Bank(int bank) { return VDCAtb_Addr + std::size_t(bank) * kVdcBankSize; }
    static std::uint32_t Word(int bank, int word) { return BgGetWord(Bank(bank), word); }
    // A row is 32 words, so row 3, column 4 is word 100.
    static std::uint32_t CellAt(int bank, int row, int column) { return Word(bank, row * 32 + column); }
    static void Fill(int bank) {
        for (int w = 0; w < kBgBankWords; ++w) BgPutWord(Bank(bank), w, kUntouched);
    }
    // Page columns that hold something other than the fill.
    static std::set<int> WrittenColumns(int bank) {
        // Looks at 16 rows of 32 columns, the first 512 words of the bank, as WrittenCells does.
        // Words past them don't count as columns.
        std::set<int> cols;
        for (int r = 0; r < 16; ++r)
            for (int k = 0; k < 32; ++k)
                if (CellAt(bank, r, k) != kUntouched) cols.insert(k);
        return cols;
    }
    static int WrittenCells(int bank) {
        int n = 0;
        for (int w = 0; w < 512; ++w) n += Word(bank, w) != kUntouched;
        return n;
    }
    static std::uint8_t VideoReg(int n) { return SysReg_Addr[kVideoRegOffset + n]; }

    // Each copy has its own pair of windows, so maps and lists must be added through Res and Seq
    // of the copy that will be started.
    ArcadeImage res3_{ArcadeWindow::Resource3, 16};
    ArcadeImage seq3_{ArcadeWindow::Sequence3, 16};
    ArcadeImage res4_{ArcadeWindow::Resource4, 16};
    ArcadeImage seq4_{ArcadeWindow::Sequence4, 64};
};

// Suites built on this one get their copy from GetParam and run once for each row they are
// instantiated with.
class BgCopyTest : public BgTest, public ::testing::WithParamInterface<BgApi> {};

}  // namespace bg_testing
