/*
 * Drives copy 2's layers and windows through their calls and reads the outcome back from the layer
 * and window tables, the video registers and the words of the background pages. Maps and lists go
 * into the resource image first, then Start2 installs it and layers are created. Calls ending in V
 * act at once, while their twins wait for the vblank queue. Pages are filled with a marker
 * beforehand, which makes an unwanted write as visible as a missing one.
 */
#include "arcade/bg/bg_2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "arcade/func/fnctbl.h"
#include "bg_2_fixture.h"

namespace bg_testing {
namespace {

using Layers2Test = Bg2Test;

std::vector<int> OwnedBy(int n) {
    std::vector<int> w;
    for (int i = 0; i < kBgWindows_2_; ++i)
        if (BgvMan_2_[i].owner == n) w.push_back(i);
    return w;
}

TEST_F(Layers2Test, BootFillsTheDefaultScreenAndInitResetsRegistersLayersAndWindows) {
    Install2(res2_);
    BgInit_2_();
    EXPECT_EQ(VideoReg(24), 10);
    EXPECT_EQ(VideoReg(25), 0x8C);
    EXPECT_EQ(VideoReg(30), 0);
    EXPECT_EQ(VideoReg(31), 0);
    for (int w : {0, 255}) {
        EXPECT_EQ(Word(10, w), 0u);
        EXPECT_EQ(Word(12, w), 0x0000FF6Au);
    }
    for (int w : {256, 511}) {
        EXPECT_EQ(Word(10, w), 0x03000012u);
        EXPECT_EQ(Word(12, w), 0x02000014u);
    }
    for (int w = 0; w < 512; ++w) ASSERT_EQ(Word(18, w), 2u) << w;

    // Layer 1, both change flags and register 11 are dirtied first, so the zeros below must come
    // from the init, and 0x01 ends as 0x41.
    SysReg_Addr[kVideoRegOffset + 11] = 0x01;
    BgMan_2_[1].use = BgMan_2_[1].disp = BgMan_2_[1].fullSet = BgMan_2_[1].paletteChange = 1;
    BgDispChangeFlag_2_ = BgRegChangeFlag_2_ = 1;
    BgManInit_2_();
    EXPECT_EQ(VideoReg(11), 0x41);
    EXPECT_EQ((std::vector<int>{VideoReg(24), VideoReg(25), VideoReg(26), VideoReg(27)}),
              (std::vector<int>{10, 12, 14, 16}));
    EXPECT_EQ(VideoReg(30), 0x11);
    EXPECT_EQ(VideoReg(31), 0x11);
    EXPECT_EQ(BgDispChangeFlag_2_, 0);
    EXPECT_EQ(BgRegChangeFlag_2_, 0);
    const BgLayer_2_& l = BgMan_2_[1];
    EXPECT_EQ(l.rowStride, 32);
    EXPECT_EQ(l.use + l.disp + l.fullSet + l.paletteChange, 0);
    for (int i = 0; i < kBgWindows_2_; ++i) {
        EXPECT_EQ(BgvMan_2_[i].owner, -1);
        // A window spans two banks of 0x800 bytes: window 4 has bank 10 + 2 * 4 = 18 and page
        // offset 0x5000 + 0x4000 = 0x9000, which is 18 * 0x800.
        EXPECT_EQ(BgvMan_2_[i].bank, 10 + 2 * i);
        EXPECT_EQ(BgvMan_2_[i].page, VDCAtb_Addr + 0x5000 + 0x1000 * i);
    }
    // The backdrop page is bank 18, the first half of window 4.
    EXPECT_EQ(BgvMan_2_[4].page, Bank(18));
}

TEST_F(Layers2Test, CreationTakesTheLowestFreeLayerWithItsStartingValues) {
    const std::size_t list = List2({{Map2(1, 10)}});
    Start2();
    BgMan_2_[0].linesAhead = 7;
    BgMan_2_[0].lineWindow = 4;
    EXPECT_EQ(BgNew_2_(nullptr, 5, 1, 9, 1234, -3, 40), 0);
    const BgLayer_2_& l = BgMan_2_[0];
    EXPECT_EQ(BgRegChangeFlag_2_, 1);
    EXPECT_EQ((std::vector<int>{l.use, l.update, l.screen, l.priority, l.colorOffset, l.shade}),
              (std::vector<int>{1, 1, 0, 5, 1, 9}));
    EXPECT_EQ(l.vPos >> 16, -3);
    EXPECT_EQ(l.hPos >> 16, 40);
    EXPECT_EQ(l.linesAhead, 20);
    EXPECT_EQ(l.transferLimit, -1);
    EXPECT_EQ(l.lineWindow, -1);
    EXPECT_EQ(l.lineFunc, BgLineModeFunc1_2_);
    EXPECT_EQ(l.regPage, BgvMan_2_[0].page);
    EXPECT_EQ(l.regBank, 10);
    EXPECT_EQ(l.mapList, nullptr);
    EXPECT_TRUE(OwnedBy(0).empty());

    // With a list: one window, window 1.
    EXPECT_EQ(BgNew_2_(L2(list), 3, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(BgMan_2_[1].mapList, L2(list));
    EXPECT_EQ(OwnedBy(1), std::vector<int>{1});
    EXPECT_EQ(BgNew_2_(nullptr, 3, 0, 0, 0, 0, 0), 2);
    // Layers 0 to 2 are taken, so a fourth creation returns kBgNone_2_. Running out of layers
    // reports nothing, unlike running out of windows.
    EXPECT_EQ(BgNew_2_(L2(list), 3, 0, 0, 0, 0, 0), kBgNone_2_);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(Layers2Test, WindowsAreRunsOfFreeWindowsAndAShortageKeepsTheEarlierList) {
    const std::size_t list = List2({{Map2(1, 10)}});
    const std::size_t other = List2({{Map2(2, 10)}});
    Start2();
    // Marking 1, 2 and 5 as owned leaves a gap of two at 3 and 4 and a run of five from 6 to 10. A
    // pair fits the gap, at bank 10 + 2 * 3 = 16; five have to go behind window 5.
    for (int w : {1, 2, 5}) BgvMan_2_[w].owner = 2;
    const int n = BgNew_2_(nullptr, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(BgvFreeCheck_2_(2), 3);
    BgMapListSet_2_(n, L2(list), 2);
    EXPECT_EQ(OwnedBy(n), (std::vector<int>{3, 4}));
    EXPECT_EQ(BgMan_2_[n].windowBank, 16);
    BgMapListSet_2_(n, L2(list), 5);
    EXPECT_EQ(OwnedBy(n), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(BgMan_2_[n].windowPage, BgvMan_2_[6].page);
    EXPECT_EQ(AssertLogCount(), 0);

    // No six free windows lie in a row, even counting the layer's own five. The different list
    // makes it visible that the earlier pointer is kept along with the window count.
    BgMapListSet_2_(n, L2(other), 6);
    EXPECT_TRUE(AssertLogHas("BGV OVER"));
    EXPECT_EQ(BgMan_2_[n].windows, 5);
    EXPECT_EQ(BgMan_2_[n].mapList, L2(list));
    EXPECT_EQ(BgvFreeCheck_2_(6), kBgNone_2_);
    // A single window is the lowest free one from window 1 up.
    BgMapListSet_2_(n, L2(list), 1);
    EXPECT_EQ(OwnedBy(n), std::vector<int>{3});
    EXPECT_EQ(BgvNew_2_(0, 5), 6);
    EXPECT_EQ(BgvNew_2_(0, 0), 4);
}

TEST_F(Layers2Test, DeletingALayerFreesItsWindowsAtOnce) {
    const std::size_t list = List2({{Map2(1, 10)}});
    Start2();
    const int a = Layer(list, 3);
    const int b = BgNew_2_(nullptr, 3, 0, 0, 0, 0, 0);
    BgDispChangeFlag_2_ = 0;
    BgDelete_2_(a);
    EXPECT_EQ(BgMan_2_[a].use, 0);
    EXPECT_EQ(BgMan_2_[a].disp, 0);
    EXPECT_EQ(BgDispChangeFlag_2_, 1);
    EXPECT_TRUE(OwnedBy(a).empty());
    // No frame runs between the deletion and this request, so getting windows 1 to 3 shows that
    // they do not wait for the vblank queue.
    BgMapListSet_2_(b, L2(list), 3);
    EXPECT_EQ(OwnedBy(b), (std::vector<int>{1, 2, 3}));
}

TEST_F(Layers2Test, AListGivesLoopFlagsEntriesPerLineAndTheDepthBit) {
    const std::size_t four = Map2(1, 10, 12, kBgMapWide | kBgMapFourBits);
    const std::size_t eight = Map2(2, 10, 18);
    // An entries-per-line value of 0 means the map's own width, so the first entry yields 12; the
    // second asks for 9 of its map's 18 places and gets 9.
    const std::size_t list = List2({{four, 1, 0}, {eight, 0, 9}});
    const std::size_t list8 = List2({{eight}});
    Start2();
    const int n = Layer(list);
    const BgLayer_2_& l = BgMan_2_[n];
    EXPECT_EQ(l.mapCount, 2);
    EXPECT_EQ(l.windows, 1);
    EXPECT_EQ((std::vector<int>{l.loop[0], l.loop[1], l.perLine[0], l.perLine[1], l.repeat[0], l.repeat[1]}),
              (std::vector<int>{1, 0, 12, 9, 1, 1}));
    EXPECT_EQ(VideoReg(24), 10);
    EXPECT_EQ(VideoReg(30) & 0x40, 0);  // four bits per pixel
    // The depth bit has its own place for each layer: 0x40 of register 30 for layer 0, 0x04 of it
    // for layer 1, and 0x40 of register 31 for layer 2. It is set for a map without the four-bit
    // flag.
    const int m = Layer(list8);
    const int k = Layer(list8);
    EXPECT_EQ(VideoReg(30) & 0x04, 0x04);
    EXPECT_EQ(VideoReg(31) & 0x40, 0x40);
    BgMapListSet_2_(n, L2(list8), 1);
    EXPECT_EQ(VideoReg(30) & 0x40, 0x40);
    EXPECT_EQ(m + k, 3);
}

TEST_F(Layers2Test, AListOfFiftyEntriesIsReportedAndTakenWhole) {
    const std::size_t map = Map2(1, 4);
    // 51 entries and the end mark.
    const std::size_t list = res2_.append(8 * 52);
    // Each entry carries its own index as loop flag, so loop[49] == 49 shows that the last of the
    // 50 stored entries was read from the right place.
    for (int i = 0; i < 51; ++i) {
        res2_.putAddress(list + 8 * std::size_t(i), map);
        res2_.put16(list + 8 * std::size_t(i) + 4, std::uint16_t(i));
    }
    Start2();
    const int n = Layer(list);
    EXPECT_TRUE(AssertLogHas("MAP ENTRY OVER"));
    EXPECT_EQ(AssertLogLast()->value, 50);
    EXPECT_EQ(BgMan_2_[n].mapCount, 50);
    EXPECT_EQ(BgMan_2_[n].loop[49], 49);
}

TEST_F(Layers2Test, TheManagerStreamsShownLayersAndWritesTheirRegisterWords) {
    const std::size_t list = List2({{Map2(1, 40)}});
    Start2();
    const int n = Layer(list, 3);
    BgScreenNoSet_2_(n, 2);
    BgShadeSet_2_(n, 5);
    BgPrioSet_2_(n, 7);
    BgCfdSet_2_(n, 1);
    for (int w = 1; w <= 3; ++w) FillWindow(w);
    Frame();
    // Screen 2 streams into the third window and names the first window's bank + 4.
    EXPECT_TRUE(Columns2(1).empty());
    EXPECT_TRUE(Columns2(2).empty());
    EXPECT_FALSE(Columns2(3).empty());
    // The low byte is window 1's bank plus two banks per screen: 12 + 2 * 2 = 16, the bank of
    // window 3.
    EXPECT_EQ(Word(10, 508 + n) & 0xFF, 12u + 4u);
    EXPECT_EQ(Word(10, 508 + n), BgAttrWord(7, 1, 5, 16));
    EXPECT_EQ(VideoReg(30) & 0x80, 0x80);
    EXPECT_EQ(BgDispChangeFlag_2_, 0);
}

int g_plugIns = 0;
std::int64_t g_record = 0;
int CountPlugIn(std::int64_t record) {
    ++g_plugIns;
    g_record = record;
    return 0;
}

TEST_F(Layers2Test, AHiddenLayerStreamsAndRunsItsPlugInsButWritesNoRegisterWords) {
    const std::size_t list = List2({{Map2(1, 40)}});
    Start2();
    // The function table outlives the test, so both entries are set back to FncNone at the end;
    // otherwise later tests could still reach the counter.
    FncTbl_2_[7] = CountPlugIn;
    FncTbl_2_[8] = CountPlugIn;
    const int n = Layer(list, 1, 0);
    BgPluginFuncSet_2_(n, 7, 8);
    Fill(10);
    Fill(11);
    FillWindow(1);
    g_plugIns = 0;
    Frame();
    EXPECT_EQ(Word(10, 252 + n), kUntouched);
    EXPECT_EQ(Word(10, 508 + n), kUntouched);
    EXPECT_FALSE(Columns2(1).empty());
    // One call and not two: the one-shot plug-in takes the place of the per-frame one for this
    // frame and is then cleared.
    EXPECT_EQ(g_plugIns, 1);
    EXPECT_EQ(g_record, VblankArg(&BgMan_2_[n]));
    EXPECT_EQ(BgMan_2_[n].oneShot, nullptr);
    Frame();
    EXPECT_EQ(g_plugIns, 2);  // now the per-frame one
    // Update 0 stops the streaming, not the plug-ins.
    BgUpdate_2_(n, 0);
    FillWindow(1);
    BgMan_2_[n].viewLine = 30;
    Frame();
    EXPECT_TRUE(Columns2(1).empty());
    EXPECT_EQ(g_plugIns, 3);
    FncTbl_2_[7] = FncTbl_2_[8] = FncNone;
}

TEST_F(Layers2Test, TheRegisterFlagWritesTheBankBytesWithTheLineModeBit) {
    const std::size_t list = List2({{Map2(1, 10)}});
    Start2();
    const int a = Layer(list);
    const int b = Layer(list);
    BgLineModeSet_2_(b, 2);
    // Zeroed registers show that the manager itself writes both bytes, as no vblank queue runs
    // here. Line mode adds 0x80: a line window at bank 16 gives 0x90.
    SysReg_Addr[kVideoRegOffset + 24] = SysReg_Addr[kVideoRegOffset + 25] = 0;
    BgManager_2_();
    EXPECT_EQ(VideoReg(24 + a), 10);
    EXPECT_EQ(VideoReg(24 + b), 0x80 | BgvMan_2_[BgMan_2_[b].lineWindow].bank);
    EXPECT_EQ(BgRegChangeFlag_2_, 0);
    VblankFuncClear_2_();
}

TEST_F(Layers2Test, DisplayBitsAndTheImmediateSwitches) {
    Start2();
    BgMan_2_[0].disp = 1;
    BgMan_2_[2].disp = 1;
    // The presets mix display bits with others. In 0x19, bit 0x08 of hidden layer 1 goes, 0x80 of
    // layer 0 comes and 0x11 stays, giving 0x91. In 0x0D, 0x08 goes, 0x80 of layer 2 comes and
    // 0x05 stays, giving 0x85.
    SysReg_Addr[kVideoRegOffset + 30] = 0x19;
    SysReg_Addr[kVideoRegOffset + 31] = 0x0D;
    BgDispSetV_2_(0, 0, 0);
    EXPECT_EQ(VideoReg(30), 0x91);
    EXPECT_EQ(VideoReg(31), 0x85);
    BgOnV_2_(1, 0, 0);
    EXPECT_EQ(VideoReg(30), 0x99);
    BgOffV_2_(0, 0, 0);
    EXPECT_EQ(VideoReg(30), 0x19);
    BgOnV_2_(2, 0, 0);
    EXPECT_TRUE(AssertLogHas("Not Support Screen"));
    EXPECT_STREQ(AssertLogLast()->location, "bg  BgOn_2_()");
    BgOffV_2_(3, 0, 0);
    EXPECT_STREQ(AssertLogLast()->location, "bg  BgOff_2_()");
    EXPECT_EQ(VideoReg(30), 0x19);
}

TEST_F(Layers2Test, TheBackdropFlipsItsTileCodeAndTakesAPalette) {
    Start2();
    // A different low part in each word shows what the flip replaces: the upper 12 bits stay and
    // the lower 20 become 2 or 3, so 0x12345678 turns into 0x12300003.
    for (int w = 0; w < 512; ++w) BgPutWord(Bank(18), w, 0x12345678u + std::uint32_t(w));
    BgColorFlipV_2_(5, 0, 0);
    EXPECT_EQ(Word(18, 0), 0x12300003u);
    BgColorFlipV_2_(0, 0, 0);
    EXPECT_EQ(Word(18, 511), 0x12300002u);
    BgPltSetV_2_(0xAB, 0, 0);
    EXPECT_EQ(Word(18, 7), 0xAB300002u);
    // The queueing twins: BgColorFlip_2_ and BgPltSet_2_ pass the low byte.
    BgColorFlip_2_(0x100);
    BgPltSet_2_(0x1CD);
    VblankManager_2_();
    EXPECT_EQ(Word(18, 3), 0xCD300002u);
}

TEST_F(Layers2Test, ATileRectangleGoesIntoTheCurrentScreenWithUnsignedPosition) {
    const std::size_t list = List2({{Map2(1, 10)}});
    // Two rows of three cells, palette 0x21, code 0x50010.
    const std::size_t rect = res2_.append(12);
    // Sizes are stored as one less than the count: 1 gives two rows, 2 gives three columns.
    res2_.data()[rect + 4] = 1;
    res2_.data()[rect + 6] = 2;
    res2_.data()[rect + 8] = 0x21;
    res2_.data()[rect + 9] = 5;
    WriteHost16(res2_.data() + rect + 10, 0x0010);
    Start2();
    const int n = Layer(list, 2);
    BgScreenNoSet_2_(n, 1);
    FillWindow(2);
    // Pixels are divided by 16: 40 falls in row 2 and 485 in column 30. The three cells take
    // columns 30, 31 and, wrapping within the row, 0; the code counts on, so row 3 starts at
    // 0x50013.
    BgChangeChar_2_(n, res2_.data() + rect, 40, 30 * 16 + 5);
    VblankManager_2_();
    EXPECT_EQ(Cell2(2, 2, 30), 0x21050010u);
    EXPECT_EQ(Cell2(2, 2, 31), 0x21050011u);
    EXPECT_EQ(Cell2(2, 2, 0), 0x21050012u);
    EXPECT_EQ(Cell2(2, 3, 30), 0x21050013u);
    EXPECT_EQ(Columns2(2), (std::set<int>{0, 30, 31}));
    // Rows past the page's 32 are not written: the next window stays as it was.
    FillWindow(3);
    BgvMan_2_[3].owner = 1;
    BgChangeCharV_2_(n, VblankArg(res2_.data() + rect), std::int64_t(31 * 16) << 16);
    EXPECT_EQ(Cell2(2, 31, 0), 0x21050010u);
    EXPECT_EQ(Cell2(3, 0, 0), kUntouched);
    // The row position sits above the low 16 bits. Read as unsigned, 0xFFFF is 65535 / 16 = row
    // 4095, past the page; read as signed it would be -1.
    BgChangeCharV_2_(n, VblankArg(res2_.data() + rect), std::int64_t(0xFFFF) << 16);
    EXPECT_EQ(Columns2(3), std::set<int>{});
}

TEST_F(Layers2Test, SettersStoreAndRefuseNumbersOutsideTheirRanges) {
    const std::size_t list = List2({{Map2(1, 10)}});
    Start2();
    const int n = Layer(list, 2);
    BgHScreenSizeSet_2_(n, 9);
    BgTranceSizeSet_2_(n, 4);
    BgChangePltSet_2_(n, 3);
    BgScrollParamSet_2_(n, 2, -7);
    // Map 49 is accepted although the list holds one map: the limit is 50 flags, not the map
    // count. The screen number, by contrast, is limited by the layer's windows.
    BgLoopFlgSet_2_(n, 49, 1);
    BgScreenNoSet_2_(n, 1);
    const BgLayer_2_& l = BgMan_2_[n];
    EXPECT_EQ(
        (std::vector<int>{l.linesAhead, l.transferLimit, l.paletteChange, l.param[2], l.loop[49], l.screen}),
        (std::vector<int>{9, 4, 3, -7, 1, 1}));
    EXPECT_EQ(AssertLogCount(), 0);

    // One refused call per row. The lambdas capture nothing, so they convert to plain function
    // pointers; a null location means that only the message is checked.
    struct Case {
        const char* what;
        void (*call)(int);
        const char* location;
        const char* message;
    };
    const Case cases[] = {
        {"loop flag of map 50", [](int n) { BgLoopFlgSet_2_(n, 50, 1); }, "bg  BgLoopFlgSet_2_()",
         "MapNo is Illegal"},
        {"loop flag of map -1", [](int n) { BgLoopFlgSet_2_(n, -1, 1); }, "bg  BgLoopFlgSet_2_()",
         "MapNo is Illegal"},
        {"screen 2 of two windows", [](int n) { BgScreenNoSet_2_(n, 2); }, "bg  BgScreenNoSet_2_()",
         "ScreenNo is Illegal"},
        {"screen -1", [](int n) { BgScreenNoSet_2_(n, -1); }, "bg  BgScreenNoSet_2_()",
         "ScreenNo is Illegal"},
        {"parameter 3", [](int n) { BgScrollParamSet_2_(n, 3, 1); }, nullptr, "parameter number"},
        {"layer 3", [](int) { BgPrioSet_2_(3, 1); }, nullptr, "layer number"},
        {"layer -1", [](int) { BgDisp_2_(-1, 1); }, nullptr, "layer number"},
        {"queued layer 3", [](int) { BgSetV_2_(3, 0, 0); }, nullptr, "layer number"},
        {"list for layer 5", [](int) { BgMapListSet_2_(5, nullptr, 1); }, nullptr, "layer number"},
    };
    for (const Case& c : cases) {
        AssertLogClear();
        const BgLayer_2_ before = l;
        c.call(n);
        EXPECT_EQ(AssertLogCount(), 1) << c.what;
        if (c.location) {
            EXPECT_STREQ(AssertLogLast()->location, c.location) << c.what;
        }
        EXPECT_TRUE(AssertLogHas(c.message)) << c.what;
        EXPECT_EQ(std::memcmp(&before, &l, sizeof l), 0) << c.what;
    }
    EXPECT_EQ(l.loop[0], 0);
}

TEST_F(Layers2Test, AListThatCouldNotBeWalkedIsRefusedAndTheLayerKeepsItsList) {
    const std::size_t good = List2({{Map2(1, 10)}});
    const std::size_t empty = List2({});
    const std::size_t flat = List2({{Map2(2, 10)}, {Map2(3, 0)}});
    const std::size_t narrow = List2({{Map2(4, 5, 0)}});
    Start2();
    const int n = Layer(good, 2);
    // The bad lists have no entries, a second map without lines, and a map of width 0 with no
    // entries per line given. Asking for three windows while the layer holds two shows that a
    // refusal leaves the windows alone too.
    for (std::size_t bad : {empty, flat, narrow}) {
        AssertLogClear();
        BgMapListSet_2_(n, L2(bad), 3);
        EXPECT_EQ(AssertLogCount(), 1);
        EXPECT_EQ(BgMan_2_[n].mapList, L2(good));
        EXPECT_EQ(BgMan_2_[n].windows, 2);
        EXPECT_EQ(OwnedBy(n), (std::vector<int>{1, 2}));
    }
    // Nothing the manager runs divides by the map count or hangs.
    Frame();
}

TEST_F(Layers2Test, ALayerWithoutWindowsWritesNoTiles) {
    const std::size_t list = List2({{Map2(1, 40)}});
    const std::size_t rect = res2_.append(12);
    Start2();
    const int a = Layer(list, 1);
    const int b = Layer(list, 1);
    // Layer b once had window 2; now it has none, and window 2 is a's.
    BgMapListSet_2_(b, L2(list), 0);
    BgMapListSet_2_(a, L2(list), 2);
    EXPECT_EQ(OwnedBy(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(BgMan_2_[b].windows, 0);
    BgDisp_2_(b, 1);
    BgUpdate_2_(a, 0);
    for (int w = 1; w < kBgWindows_2_; ++w) FillWindow(w);
    // Three routes to the tiles are tried in turn: the full repaint, normal streaming and a tile
    // rectangle. Layer a has its update off, so a write would be b's.
    BgMan_2_[b].fullSet = 1;
    Frame();
    BgMan_2_[b].fullSet = 0;
    Frame();
    BgChangeCharV_2_(b, VblankArg(res2_.data() + rect), 0);
    for (int w = 1; w < kBgWindows_2_; ++w) EXPECT_TRUE(Columns2(w).empty()) << w;
}

}  // namespace
}  // namespace bg_testing
