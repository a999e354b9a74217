/*
 * Runs the layer functions of both copies through one set of test bodies, covering layer and block
 * allocation, map entry, plug-ins, the page flip, delayed repeats and tile rectangles. A typical
 * test builds its lists, starts the copy, creates layers and enters maps, and then plays frames by
 * calling the manager, flip and vblank functions. Every block has two pages in neighbouring banks:
 * block 0 uses 10 and 11 for the layers' register words, and block 1 uses 12 and 13. Most checks
 * compare those banks with what was written, repeated or left alone.
 */
#include "arcade/bg/bg_layers.h"

#include <gtest/gtest.h>

#include "arcade/func/func.h"

#include <vector>

#include "arcade/func/fnctbl.h"
#include "bg_fixture.h"

namespace bg_testing {
namespace {

using LayersTest = BgCopyTest;

TEST_P(LayersTest, InitSetsTheRegistersAndResetsEveryLayer) {
    const BgApi& c = GetParam();
    // Preset bits show how init treats each register: number 11 keeps its 0x03 and gains 0x40,
    // while number 30 is cleared as a whole.
    SysReg_Addr[kVideoRegOffset + 11] = 0x03;
    SysReg_Addr[kVideoRegOffset + 30] = 0xFF;
    Start(c);
    EXPECT_EQ(VideoReg(11), 0x43);
    EXPECT_EQ((std::vector<int>{VideoReg(24), VideoReg(25), VideoReg(26), VideoReg(27)}),
              (std::vector<int>{10, 12, 14, 16}));
    EXPECT_EQ(VideoReg(30), 0);
    EXPECT_EQ(VideoReg(31), 0);
    const BgLayer& l = *c.layer(2);
    EXPECT_EQ(l.use, 0);
    EXPECT_EQ(l.update, 1);
    EXPECT_EQ(l.priority, 3);
    // -1 marks a screen that has no block yet.
    EXPECT_EQ(l.screenBlock[10], -1);
    EXPECT_EQ(c.blocks[3].bank[0], 16);
    EXPECT_EQ(c.blocks[3].bank[1], 17);
    // Block n owns banks 10 + 2n and 11 + 2n, so page 1 of block 3 is bank 17, and 17 * 2048 is
    // the same 0x8800 as this sum.
    EXPECT_EQ(c.blocks[3].page[1], VDCAtb_Addr + 0x5000 + 0x3000 + 2048);
    EXPECT_EQ(*c.sysPage, 0);
}

TEST_P(LayersTest, LayersAndBlocksAreTakenLowestFirstAndFreedWithTheirLayer) {
    const BgApi& c = GetParam();
    const std::size_t list = AddList(c, {{AddTagged(c, 1, 8), 1}});
    Start(c);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(c.create(), n);
    EXPECT_EQ(c.create(), kBgNone);
    // Map entries begin at block 1, since block 0 is kept for the register words.
    EXPECT_EQ(c.entry(0, List(c, list)), 1);
    EXPECT_EQ(c.entry(1, List(c, list)), 2);
    // Blocks belong to a layer's screens, not to the layer as a whole: after the switch to screen
    // 4 the next entry takes a new block, and screen 0 keeps block 2.
    c.screenNo(1, 4);
    EXPECT_EQ(c.entry(1, List(c, list)), 3);
    EXPECT_EQ(c.layer(1)->screenBlock[0], 2);
    EXPECT_EQ(c.layer(1)->screenBlock[4], 3);
    c.remove(0);
    EXPECT_EQ(c.layer(0)->use, 0);
    EXPECT_EQ(c.layer(0)->screenBlock[0], 1);  // the table stays
    EXPECT_EQ(c.create(), 0);
    EXPECT_EQ(c.entry(0, List(c, list)), 1);
    c.remove(1);
    // Removing layer 1 frees the blocks of both its screens. Block 1 is held again by layer 0, so
    // the lowest free ones are 2 and 3.
    EXPECT_EQ(c.blockNew(), 2);
    EXPECT_EQ(c.blockNew(), 3);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_P(LayersTest, AMapEntryRestartsTheViewAndKeepsTheOldListBehind) {
    const BgApi& c = GetParam();
    const std::size_t a = AddList(c, {{AddTagged(c, 1, 40), 3}});
    const std::size_t b = AddList(c, {{AddTagged(c, 2, 10), 2}, {AddTagged(c, 3, 5), 1}});
    Start(c);
    c.create();
    ASSERT_EQ(c.entry(0, List(c, a)), 1);
    BgMapBlock& B = c.blocks[1];
    // Repeats count in the length: 40 lines three times make 120. List b gives 10 * 2 + 5 = 25.
    EXPECT_EQ(B.listLength, 120);
    EXPECT_EQ(B.backList, nullptr);
    EXPECT_EQ(B.firstMove, 1);
    // Positions are absolute, so the second call leaves a movement of -50, not -90.
    c.pointSet(0, 0, -40);
    c.pointSet(0, 0, -50);
    EXPECT_EQ(c.layer(0)->mapMove, -50);
    EXPECT_EQ(B.mapX[0], -50);
    // U keeps positions and back list.
    EXPECT_EQ(c.entryU(0, List(c, b)), 1);
    EXPECT_EQ(B.listLength, 25);
    EXPECT_EQ(B.backList, nullptr);
    EXPECT_EQ(B.mapX[0], -50);
    EXPECT_EQ(B.firstMove, 0);
    // A full entry takes the movement off the map position and moves the list behind.
    EXPECT_EQ(c.entry(0, List(c, a)), 1);
    // The movement of -50 is subtracted from both map positions, which takes mapX[0] from -50 to 0
    // and mapX[1] to 50, while x[0] stays at -50.
    EXPECT_EQ(B.mapX[0], 0);
    EXPECT_EQ(B.mapX[1], 50);
    EXPECT_EQ(B.x[0], -50);
    EXPECT_EQ(B.backList, List(c, b));
    EXPECT_EQ(B.backLength, 25);
    EXPECT_EQ(B.firstMove, 1);
    c.backClear(0);
    EXPECT_EQ(B.backList, nullptr);
}

TEST_P(LayersTest, OffsetsOfTheEntryVariantsAddUp) {
    const BgApi& c = GetParam();
    const std::size_t a = AddList(c, {{AddTagged(c, 1, 4), 1}});
    Start(c);
    c.create();
    // These variants have no field in BgApi, so they are picked by copy here.
    auto entryP = c.copy == 3 ? BgMapEntryP : BgMapEntryP_4_;
    auto entryUP = c.copy == 3 ? BgMapEntryUP : BgMapEntryUP_4_;
    EXPECT_EQ(entryP(0, List(c, a), 8, -32), 1);
    EXPECT_EQ(c.blocks[1].offAcross, 8);
    EXPECT_EQ(c.blocks[1].offAlong, -32);
    EXPECT_EQ(entryUP(0, List(c, a), 3, 4), 1);
    // The offsets of the second call replace the earlier ones: 3, not 8 + 3.
    EXPECT_EQ(c.blocks[1].offAcross, 3);
    EXPECT_EQ(c.blocks[1].offAlong, 4);
}

// Numbers from scripts outside their ranges are refused and reported.
TEST_P(LayersTest, NumbersOutOfRangeAreRefusedAndReported) {
    const BgApi& c = GetParam();
    Start(c);
    c.create();
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"layer", [&] { c.disp(4, 1); }},
        {"layer", [&] { c.shade(-1, 1); }},
        {"layer", [&] { c.remove(7); }},
        {"screen", [&] { c.screenNo(0, 11); }},
        {"screen", [&] { c.screenNo(0, -1); }},
        {"parameter", [&] { c.param(0, 4, 9); }},
        {"script function", [&] { c.plugins(0, 5, c.copy == 3 ? kFncTblEntries : kFncTblEntries_4_); }},
        {"script function", [&] { c.plugins(0, -2, 0); }},
    };
    for (const auto& k : cases) {
        // Cleared for each case, so that the single report counted below belongs to this call.
        AssertLogClear();
        k.call();
        EXPECT_EQ(AssertLogCount(), 1) << k.what;
        EXPECT_TRUE(AssertLogHas(k.what)) << k.what;
    }
    EXPECT_EQ(c.layer(0)->screen, 0);
    // One of the refused calls had a valid first function, 5, and a bad second one. Both pointers
    // are still null, so a bad number refuses the whole call.
    EXPECT_EQ(c.layer(0)->oneShot, nullptr);
    EXPECT_EQ(c.layer(0)->perFrame, nullptr);
    EXPECT_EQ(c.layer(0)->param[0], 0);
}

// The table takes plain function pointers, which carry no state, so the calls are gathered in a
// global. RecordTwo negates the record to tell its calls from those of RecordOne.
std::vector<std::int64_t> g_calls;
int RecordOne(std::int64_t record) {
    g_calls.push_back(record);
    return 0;
}
int RecordTwo(std::int64_t record) {
    g_calls.push_back(-record);
    return 0;
}

TEST_P(LayersTest, PlugInsRunWithTheLayerRecordTheOneShotOnce) {
    const BgApi& c = GetParam();
    Start(c);
    g_calls.clear();
    c.table[5] = RecordOne;
    c.table[6] = RecordTwo;
    c.create();
    c.create();
    c.plugins(1, 5, 6);
    // Number 0 stands for no function and leaves the pointer null without being refused.
    c.plugins(0, 0, 0);
    EXPECT_EQ(c.layer(0)->oneShot, nullptr);
    c.manager();
    c.manager();
    NowPause = 1;
    c.manager();
    NowPause = 0;
    c.manager();
    const auto record = std::int64_t(reinterpret_cast<std::intptr_t>(c.layer(1)));
    // Four frames give three calls: the one-shot has the first frame to itself, the per-frame
    // function runs in the second and the fourth, and the paused third runs nothing.
    EXPECT_EQ(g_calls, (std::vector<std::int64_t>{record, -record, -record}));
    // The function table is global, so the borrowed slots are put back for the tests that follow.
    c.table[5] = c.table[6] = FncNone;
}

TEST(FncTbl, EntriesPastTheTablesAreNotHandedOut) {
    AssertLogClear();
    EXPECT_EQ(GetFunctionProcess(kFncTblEntries - 1), SetStg5Bos);
    EXPECT_EQ(GetFunctionProcess_2_(kFncTblEntries_2_ - 1), FncPrtSet_2_);
    EXPECT_EQ(GetFunctionProcess_4_(kFncTblEntries_4_ - 1), FncGetLightColorFlg_4_);
    EXPECT_EQ(GetFunctionProcess(kFncTblEntries), nullptr);
    EXPECT_EQ(GetFunctionProcess_2_(kFncTblEntries_2_), nullptr);
    EXPECT_EQ(GetFunctionProcess_4_(-1), nullptr);
    // The three lookups of last entries report nothing; the three out of range each give null and
    // one report.
    EXPECT_EQ(AssertLogCount(), 3);
    AssertLogClear();
}

// --- Flip --------------------------------------------------------------------

class FlipTest : public BgCopyTest {
  protected:
    // Layer n ends up with block n + 1, because layers and blocks are both handed out lowest
    // first. The list must be added before Start installs the images.
    void Enter(const BgApi& c, int layers) {
        list_ = AddList(c, {{AddTagged(c, 1, 32), 1}});
        Start(c);
        for (int n = 0; n < layers; ++n) {
            c.create();
            c.entry(n, List(c, list_));
        }
    }
    // Ends a frame: flip first, then the vblank work, after which the video registers can be
    // checked. Tests that need just the page change call c.flip alone.
    void Flip(const BgApi& c) {
        c.flip();
        c.vblank();
    }
    std::size_t list_ = 0;
};

TEST_P(FlipTest, AFrameWithoutStreamingShowsTheOtherPageAndKeepsWriting) {
    const BgApi& c = GetParam();
    Enter(c, 1);
    c.disp(0, 1);
    Fill(10);
    Fill(11);
    Flip(c);
    EXPECT_EQ(c.blocks[1].writePage, 0);
    EXPECT_EQ(VideoReg(24), 11);  // block 0's page 1 carries the words
    // Layer n has its attribute word at 508 + n and its scroll word at 252 + n. Bank 13 is page 1
    // of block 1, the page not being written.
    EXPECT_EQ(Word(11, 508), BgAttrWord(3, 0, 0, 13));
    EXPECT_EQ(Word(11, 252), 0u);
    EXPECT_EQ(Word(10, 508), kUntouched);
    // 32-bit map without the 4-bit flag: shown, 8 bits per pixel.
    EXPECT_EQ(VideoReg(30), 0xC0);
    EXPECT_EQ(VideoReg(31), 0x00);
}

TEST_P(FlipTest, ADirtyWritePageIsShownAndWritingMovesOver) {
    const BgApi& c = GetParam();
    Enter(c, 1);
    c.paste(0, 0, 0);
    // The last argument is the x of the scroll word and the middle one its y, so the word checked
    // below is built from (-21, -3).
    c.pointSet(0, -3, -21);
    EXPECT_EQ(c.blocks[1].dirty, 1);
    Flip(c);
    EXPECT_EQ(c.blocks[1].writePage, 1);
    EXPECT_EQ(c.blocks[1].dirty, 0);
    EXPECT_EQ(VideoReg(24), 10);
    EXPECT_EQ(Word(10, 252), BgScrollWord(-21, -3));
    EXPECT_EQ(Word(10, 508), BgAttrWord(3, 0, 0, 12));
    // The system page changes on each flip, even on the next one, where nothing is dirty and the
    // shown page stays the same.
    EXPECT_EQ(*c.sysPage, 1);
    Flip(c);
    EXPECT_EQ(*c.sysPage, 0);
    EXPECT_EQ(c.blocks[1].writePage, 1);
    EXPECT_EQ(VideoReg(24), 10);  // block 0's page 0 again: the other page than page 1
}

TEST_P(FlipTest, LayersShareBlockZerosPageWordByWord) {
    const BgApi& c = GetParam();
    const std::size_t list = AddList(c, {{AddTagged(c, 1, 32), 1}});
    Start(c);
    // Layer 0 is created but gets no map, so blocks 1 and 2 go to layers 1 and 2, and layer 0
    // covers the case without a block.
    for (int n = 0; n < 3; ++n) c.create();
    EXPECT_EQ(c.entry(1, List(c, list)), 1);
    EXPECT_EQ(c.entry(2, List(c, list)), 2);
    c.paste(1, 0, 0);
    c.paste(2, 0, 0);
    c.shade(1, 5);
    c.prio(2, 7);
    Flip(c);
    EXPECT_EQ(Word(10, 509), 0x0300050Cu);  // block 1's page 0 is bank 12
    EXPECT_EQ(Word(10, 510), BgAttrWord(7, 0, 0, 14));
    EXPECT_EQ(Word(10, 253), 0u);
    // Layer 0 has no block: bank 10, nibble 0, no words.
    EXPECT_EQ(Word(10, 508), 0u);
    EXPECT_EQ(Word(11, 508), 0u);
    EXPECT_EQ(VideoReg(24), 10);
    EXPECT_EQ(VideoReg(25), 10);
    EXPECT_EQ(VideoReg(26), 10);
    // Each layer has four bits here, layer 0 the upper ones: 8 for display and 4 for 8 bits per
    // pixel. Layer 1 has its depth set but was not switched on, which leaves 4.
    EXPECT_EQ(VideoReg(30), 0x04);
}

TEST_P(FlipTest, DisplayNeedsOneInCopyFour) {
    const BgApi& c = GetParam();
    Enter(c, 2);
    c.disp(0, 2);
    c.disp(1, 1);
    Flip(c);
    // A display value of 2 counts as on in copy 3, but copy 4 accepts just 1 and drops the 0x80 of
    // layer 0. Layer 1 gives 0x0C in both.
    EXPECT_EQ(VideoReg(30), c.copy == 3 ? 0xCC : 0x4C);
}

TEST_P(FlipTest, ALineModeLayerLeavesItsRegisterWordsAlone) {
    const BgApi& c = GetParam();
    Enter(c, 2);
    c.layer(1)->lineMode = 1;
    // Line tables are filled for copy 3 alone, through its own array. Copy 4 must leave the same
    // words untouched.
    if (c.copy == 3) {
        BgBuff[1].lineScroll[0] = 0x11112222;
        BgBuff[1].lineAtb[223] = 0x33334444;
    }
    Fill(11);
    Flip(c);
    EXPECT_EQ(VideoReg(25), 0x80 | 11);
    EXPECT_EQ(Word(11, 253), kUntouched);
    EXPECT_EQ(Word(11, 509), kUntouched);
    EXPECT_EQ(Word(11, 252), 0u);  // layer 0 in normal mode
    EXPECT_EQ(Word(11, 0), c.copy == 3 ? 0x11112222u : kUntouched);
    EXPECT_EQ(Word(11, 256 + 223), c.copy == 3 ? 0x33334444u : kUntouched);
}

TEST_P(FlipTest, AnEmptyListStreamsNothingAndShowsNoDepth) {
    const BgApi& c = GetParam();
    const std::size_t empty = Seq(c).addWords(std::vector<std::uint32_t>{0, 0});
    Start(c);
    c.create();
    // An empty list still takes a block. With a length of 0 there is no line to fetch, so the
    // paste and the moves below write nothing and the page does not become dirty.
    EXPECT_EQ(c.entry(0, List(c, empty)), 1);
    EXPECT_EQ(c.blocks[1].listLength, 0);
    Fill(12);
    c.paste(0, 0, 0);
    c.pointSet(0, 40, -40);
    c.set(0);
    EXPECT_EQ(WrittenCells(12), 0);
    EXPECT_EQ(c.mapDataGet(0, 3).entry, nullptr);
    c.disp(0, 1);
    Flip(c);
    EXPECT_EQ(c.blocks[1].writePage, 0);
    // The layer is on, but with no map entry there is no depth to set, so the 4 of its nibble is
    // missing.
    EXPECT_EQ(VideoReg(30), 0x80);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_P(FlipTest, NothingFlipsWhilePaused) {
    const BgApi& c = GetParam();
    Enter(c, 1);
    NowPause = 3;
    c.flip();
    EXPECT_EQ(*c.sysPage, 0);
    // A paused flip leaves no function waiting for the vblank either.
    EXPECT_EQ(c.copy == 3 ? V_FuncNo : V_FuncNo_4_, 0);
    NowPause = 0;
}

// --- Delayed repeats ---------------------------------------------------------------

TEST_P(FlipTest, AFullPasteRepeatsOnTheOtherPageInTheNextFramesManager) {
    const BgApi& c = GetParam();
    Enter(c, 1);
    Fill(12);
    Fill(13);
    // Writes the current page at once and leaves a delayed call for the other page. Delayed calls
    // are kept in two halves: one is filled during a frame while the manager works off the other.
    c.fullScreen(0);
    EXPECT_GT(WrittenCells(12), 0);
    EXPECT_EQ(WrittenCells(13), 0);
    c.manager();  // frame k: the half being filled is not run
    EXPECT_EQ(WrittenCells(13), 0);
    Flip(c);
    EXPECT_EQ(c.blocks[1].writePage, 1);
    c.manager();  // frame k + 1
    EXPECT_EQ(WrittenCells(13), WrittenCells(12));
    EXPECT_EQ(c.delayCount[0], 0);
}

TEST_P(FlipTest, ATwentyFirstDelayedCallIsRefusedAndReported) {
    const BgApi& c = GetParam();
    Enter(c, 1);
    // Fills one half to its limit without a report. The extra call is dropped, so the count stays
    // at the limit.
    for (int i = 0; i < kBgDelayEntries; ++i) c.fullScreen(0);
    EXPECT_EQ(AssertLogCount(), 0);
    c.fullScreen(0);
    EXPECT_TRUE(AssertLogHas("delayed calls are too many"));
    EXPECT_EQ(c.delayCount[0], kBgDelayEntries);
    // The flip swaps the halves, the manager empties the full one, and the next call is counted in
    // the second half.
    Flip(c);
    c.manager();
    EXPECT_EQ(c.delayCount[0], 0);
    c.fullScreen(0);  // the other half has room
    EXPECT_EQ(c.delayCount[1], 1);
}

// --- Tile rectangles -----------------------------------------------------------------

struct Rect {
    int y, x, rows, columns, palette;
    std::uint32_t code;
};

class RectTest : public BgCopyTest {
  protected:
    // Packs records of 12 bytes. The number of records travels in the first one alone, in the six
    // bits above its x, and a count of 0 or more overrides the true number so that a test can
    // claim more than exist.
    std::size_t AddRects(const BgApi& c, const std::vector<Rect>& rects, int count = -1) {
        const std::size_t at = Res(c).append(12 * rects.size());
        std::uint8_t* p = Res(c).data() + at;
        for (std::size_t i = 0; i < rects.size(); ++i, p += 12) {
            const Rect& r = rects[i];
            const int n = i == 0 ? (count < 0 ? int(rects.size()) : count) : 0;
            WriteHost16(p, std::uint16_t(r.y & 0x3FF));
            // For one record with x = -16 this is 0x3F0 | 1 << 10 = 0x7F0.
            WriteHost16(p + 2, std::uint16_t((r.x & 0x3FF) | n << 10));
            // Sizes are stored less one in the low four bits. The high bits here and in the code
            // byte are filler that the reader has to mask out, since the expected tiles do not
            // contain them.
            p[4] = std::uint8_t(0x70 | (r.rows - 1));
            p[6] = std::uint8_t(0x50 | (r.columns - 1));
            p[8] = std::uint8_t(r.palette);
            p[9] = std::uint8_t(0xF0 | (r.code >> 16));
            WriteHost16(p + 10, std::uint16_t(r.code));
        }
        return at;
    }
    void Build(const BgApi& c) { list_ = AddList(c, {{AddTagged(c, 1, 8), 1}}); }
    // Rectangles must be added before this, as Start installs the image. The fills come after the
    // map entry, so that just the cells of the rectangles are counted as written.
    void Begin(const BgApi& c) {
        Start(c);
        c.create();
        c.entry(0, List(c, list_));
        Fill(12);
        Fill(13);
    }
    std::size_t list_ = 0;
};

TEST_P(RectTest, CodesGrowRowAfterRowAndRepeatOnTheOtherPage) {
    const BgApi& c = GetParam();
    Build(c);
    const std::size_t rect = AddRects(c, {{16, -16, 3, 2, 9, 0x12340}});
    Begin(c);
    c.changeChar(0, Res(c).data() + rect, 32, 64);
    // First row 32/16 + 16/16, first column 64/16 - 16/16.
    const std::uint32_t t = 0x09012340;
    EXPECT_EQ(CellAt(12, 3, 3), t);
    EXPECT_EQ(CellAt(12, 3, 4), t + 1);
    EXPECT_EQ(CellAt(12, 4, 3), t + 2);
    EXPECT_EQ(CellAt(12, 4, 4), t + 3);
    EXPECT_EQ(CellAt(12, 5, 3), t + 4);
    EXPECT_EQ(CellAt(12, 5, 4), t + 5);
    EXPECT_EQ(WrittenCells(12), 6);
    // Single tiles do not mark the page dirty, so no page change is forced, and the other page
    // gets its tiles from a delayed call after the flip.
    EXPECT_EQ(c.blocks[1].dirty, 0);
    EXPECT_EQ(WrittenCells(13), 0);
    c.flip();
    c.manager();
    EXPECT_EQ(CellAt(13, 5, 4), t + 5);
    EXPECT_EQ(WrittenCells(13), 6);
}

TEST_P(RectTest, RowsOutsideThePageViewAreSkippedButCounted) {
    const BgApi& c = GetParam();
    Build(c);
    // Rows 1..3 of column 0, then rows 14 and 15 of column 1 (-15/16 is 0).
    const std::size_t above = AddRects(c, {{0, 0, 3, 1, 0, 50}});
    const std::size_t below = AddRects(c, {{-15, 16, 2, 1, 0, 100}});
    Begin(c);
    c.blocks[1].y[0] = 32;  // view rows 2..17
    // The start of 16 gives row 1, which lies above the view. Its code 50 is skipped but used up,
    // so row 2 gets 51 and row 3 gets 52.
    c.changeCharR(0, 0, 0, Res(c).data() + above, 16, 0);
    EXPECT_EQ(CellAt(12, 1, 0), kUntouched);
    EXPECT_EQ(CellAt(12, 2, 0), 51u);
    EXPECT_EQ(CellAt(12, 3, 0), 52u);
    c.blocks[1].y[0] = -1;  // copy 3: rows -1..14; copy 4 rounds toward zero: 0..15
    // The two positions are divided separately: -15 / 16 is 0 and 224 / 16 is 14, so the rectangle
    // starts in row 14. Dividing their sum, 209, would give 13.
    c.changeCharR(0, 0, 0, Res(c).data() + below, 14 * 16, 0);
    EXPECT_EQ(CellAt(12, 14, 1), 100u);
    EXPECT_EQ(CellAt(12, 15, 1), c.copy == 3 ? kUntouched : 101u);
}

TEST_P(RectTest, RecordsPastTheImageAreNotRead) {
    const BgApi& c = GetParam();
    Build(c);
    // The count claims five records where two were added, and the cut leaves 8 of the 12 bytes of
    // the second. It is skipped whole, so one cell is written and the overrun is reported.
    const std::size_t rect = AddRects(c, {{0, 0, 1, 1, 0, 1}, {0, 16, 1, 1, 0, 2}}, 5);
    Res(c).resize(rect + 12 + 8);  // the second record cut short
    Begin(c);
    c.changeCharR(0, 0, 0, Res(c).data() + rect, 0, 0);
    EXPECT_EQ(CellAt(12, 0, 0), 1u);
    EXPECT_EQ(WrittenCells(12), 1);
    EXPECT_TRUE(AssertLogHas("tile rectangles run past the end of the data image"));
}

// Without these lines the parameterised tests would not run. googletest numbers the rows, so a
// name ending in /0 is copy 3 and one ending in /1 is copy 4.
INSTANTIATE_TEST_SUITE_P(Copies, LayersTest, ::testing::ValuesIn(kBgCopies));
INSTANTIATE_TEST_SUITE_P(Copies, FlipTest, ::testing::ValuesIn(kBgCopies));
INSTANTIATE_TEST_SUITE_P(Copies, RectTest, ::testing::ValuesIn(kBgCopies));

}  // namespace
}  // namespace bg_testing
