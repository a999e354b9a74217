/*
 * Checks how a position along a map list becomes a map line, and how a scrolling layer writes new
 * cells into its tile page. The parameterised tests call copy 3 or copy 4 through a BgApi table.
 * Streaming tests fill the page with a marker, move the layer and see which cells lost it.
 * Movement gathers in pendX and pendY: full steps of 16 pixels are used up and the rest waits for
 * the next call. Map lines become page columns, modulo 32, and places within a line become rows,
 * modulo 16.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "arcade/bg/bg_layers.h"
#include "bg_fixture.h"

namespace bg_testing {
namespace {

// --- Map positions -------------------------------------------------------------

using MapPosTest = BgCopyTest;

TEST_P(MapPosTest, ListsPlayOnceThenTheBackListFromItsStart) {
    const BgApi& c = GetParam();
    const std::size_t a = AddList(c, {{AddTagged(c, 1, 40), 3}});
    const std::size_t b = AddList(c, {{AddTagged(c, 2, 30), 1}});
    Start(c);
    c.create();
    c.entry(0, List(c, a));
    EXPECT_EQ(c.blocks[1].listLength, 120);
    const struct {
        std::int16_t pos;
        std::size_t list;
        int line;
    } alone[] = {{130, a, 10}, {-1, a, 39}, {5, a, 5}, {85, a, 5}, {-121, a, 39}};
    for (const auto& k : alone) {
        const BgMapPos at = c.mapDataGet(0, k.pos);
        EXPECT_EQ(at.entry, List(c, k.list)) << k.pos;
        EXPECT_EQ(at.line, k.line) << k.pos;
    }
    EXPECT_EQ(c.mapDataGet(0, 5).remaining, 34);

    c.entry(0, List(c, b));
    c.entry(0, List(c, a));  // b is now behind a
    EXPECT_EQ(c.blocks[1].backList, List(c, b));
    // Past either end the list behind takes over and repeats: 185 - 120 is 65, and 65 % 30 is 5.
    // Going back, -1 and -31 both land on b's last line, as they are 30 lines apart.
    const struct {
        std::int16_t pos;
        std::size_t list;
        int line;
    } behind[] = {{130, b, 10}, {-1, b, 29}, {-31, b, 29}, {119, a, 39}, {150, b, 0}, {185, b, 5}};
    for (const auto& k : behind) {
        const BgMapPos at = c.mapDataGet(0, k.pos);
        EXPECT_EQ(at.entry, List(c, k.list)) << k.pos;
        EXPECT_EQ(at.line, k.line) << k.pos;
    }
    c.backClear(0);
    EXPECT_EQ(c.mapDataGet(0, 130).entry, List(c, a));
    EXPECT_EQ(c.mapDataGet(0, -1).line, 39);
}

TEST_P(MapPosTest, AnEmptyListBehindIsNoBackList) {
    const BgApi& c = GetParam();
    // A list entry is two words, map address and repeat count, and a zero address ends the list,
    // so this one has no lines.
    const std::size_t empty = Seq(c).addWords(std::vector<std::uint32_t>{0, 0});
    const std::size_t a = AddList(c, {{AddTagged(c, 1, 40), 1}});
    Start(c);
    c.create();
    c.entry(0, List(c, empty));
    c.entry(0, List(c, a));
    // The pointer is set, yet the lookup has to mind the list's length: a position cannot be
    // wrapped over 0 lines, so a repeats instead.
    EXPECT_EQ(c.blocks[1].backList, List(c, empty));
    EXPECT_EQ(c.mapDataGet(0, -1).line, 39);
    EXPECT_EQ(c.mapDataGet(0, 45).line, 5);
    EXPECT_EQ(c.mapDataGet(0, 45).entry, List(c, a));
}

TEST_P(MapPosTest, ListsThatCouldNotBeStreamedAreRefusedAndTheBlockKeepsItsList) {
    const BgApi& c = GetParam();
    const std::size_t good = AddList(c, {{AddTagged(c, 1, 4), 2}});
    const std::size_t map = AddTagged(c, 2, 4);
    // A fault in a later entry refuses the whole list, as the first case shows. The count
    // 0xFFFFFFFF is read as -1, and 4 lines times 0x40000000 is 2 to the 32nd, more than a 32-bit
    // length can hold.
    const struct {
        const char* report;
        std::size_t list;
    } cases[] = {
        {"repeat count below 1", AddList(c, {{map, 1}, {map, 0}})},
        {"repeat count below 1", AddList(c, {{map, 0xFFFFFFFF}})},
        {"width or length below 1", AddList(c, {{AddTagged(c, 3, 4, 0), 1}})},
        {"width or length below 1", AddList(c, {{AddTagged(c, 3, 0), 1}})},
        {"width or length below 1", AddList(c, {{AddTagged(c, 3, -2), 1}})},
        {"too long", AddList(c, {{map, 0x40000000}})},
        {"no readable map", Seq(c).addWords(std::vector<std::uint32_t>{0x00012345u, 1, 0, 0})},
    };
    Start(c);
    c.create();
    ASSERT_EQ(c.entry(0, List(c, good)), 1);
    for (const auto& k : cases) {
        AssertLogClear();
        // The answer is the number of the block the layer keeps, not a sign that the new list was
        // taken.
        EXPECT_EQ(c.entry(0, List(c, k.list)), 1) << k.report;
        EXPECT_EQ(c.entryU(0, List(c, k.list)), 1) << k.report;
        EXPECT_TRUE(AssertLogHas(k.report)) << k.report;
        EXPECT_EQ(c.blocks[1].mapList, List(c, good));
        EXPECT_EQ(c.blocks[1].listLength, 8);
        EXPECT_EQ(c.blocks[1].backList, nullptr);
    }
    // A refused first entry takes no block.
    c.create();
    EXPECT_EQ(c.entry(1, List(c, cases[0].list)), kBgNone);
    EXPECT_EQ(c.layer(1)->screenBlock[0], -1);
}

TEST_P(MapPosTest, AListWithoutItsEndIsReadUpToTheImagesEnd) {
    const BgApi& c = GetParam();
    const std::size_t a = AddTagged(c, 1, 10);
    const std::size_t b = AddTagged(c, 2, 5);
    // Added last and without an end marker, so the end of the image is what stops the reading. The
    // length is 10 + 2 * 5 = 20.
    const std::size_t list = AddList(c, {{a, 1}, {b, 2}}, false);
    Start(c);
    c.create();
    EXPECT_EQ(c.entry(0, List(c, list)), 1);
    EXPECT_TRUE(AssertLogHas("map list runs past the end of the data image"));
    EXPECT_EQ(c.blocks[1].listLength, 20);
    EXPECT_EQ(c.mapDataGet(0, 19).entry, List(c, list) + 8);
    EXPECT_EQ(c.mapDataGet(0, 21).entry, List(c, list));
    EXPECT_EQ(c.mapDataGet(0, 21).line, 1);
}

TEST_P(MapPosTest, WithAllTenBlocksTakenCopyThreeLeavesTheScreenEmptyAndCopyFourUsesBlockZero) {
    const BgApi& c = GetParam();
    const std::size_t list = AddList(c, {{AddTagged(c, 1, 4), 1}});
    Start(c);
    c.create();
    c.create();
    // Blocks are handed out from 1, so the ten screens of layer 0 use up blocks 1 to 10.
    for (int s = 0; s < 10; ++s) {
        c.screenNo(0, s);
        EXPECT_EQ(c.entry(0, List(c, list)), s + 1);
    }
    EXPECT_EQ(AssertLogCount(), 0);
    const std::uint16_t b = c.entry(1, List(c, list));
    if (c.copy == 3) {
        EXPECT_EQ(b, kBgNone);
        EXPECT_EQ(c.layer(1)->screenBlock[0], -1);
        EXPECT_TRUE(AssertLogHas("no free BG block"));
        EXPECT_EQ(c.blockNew(), kBgNone);
    } else {
        EXPECT_EQ(b, 0);
        EXPECT_EQ(c.layer(1)->screenBlock[0], 0);
        EXPECT_EQ(c.blocks[0].mapList, List(c, list));
        EXPECT_EQ(c.blockNew(), 0);
    }
}

TEST_P(MapPosTest, DeletingAFreeLayerAgainFreesNothing) {
    const BgApi& c = GetParam();
    const std::size_t list = AddList(c, {{AddTagged(c, 1, 4), 1}});
    Start(c);
    c.create();
    c.entry(0, List(c, list));
    c.remove(0);
    c.create();  // layer 0 again
    c.create();
    // Removing layer 0 freed block 1, which now goes to layer 1. Layer 2 was not created, so
    // removing it has to report and leave that block in use.
    EXPECT_EQ(c.entry(1, List(c, list)), 1);
    c.remove(2);
    EXPECT_TRUE(AssertLogHas("not in use"));
    EXPECT_EQ(c.blocks[1].use, 1);
}

// --- Streaming ----------------------------------------------------------------------

class StreamTest : public BgCopyTest {
  protected:
    // One 64-line map of 20 places, pasted at the origin on page 0 (bank 12).
    void Begin(const BgApi& c) {
        const std::size_t list = AddList(c, {{AddTagged(c, 1, 64), 1}});
        Start(c);
        c.create();
        c.entry(0, List(c, list));
        c.paste(0, 0, 0);
    }
    // Moves to (a, b), streams, and tells which columns were written.
    std::set<int> Move(const BgApi& c, int a, int b) {
        Fill(12);
        // The vertical position is passed first: a moves along y, b along x.
        c.pointSet(0, a, b);
        c.set(0);
        return WrittenColumns(12);
    }
    // A tagged cell carries its map line in bits 8 to 15, so this tells which line a column shows.
    static int LineIn(int column, int row = 0) { return int(CellAt(12, row, column) >> 8 & 0xFF); }
};

TEST_P(StreamTest, APasteAtTheOriginFillsColumnsMinusOneToTwenty) {
    const BgApi& c = GetParam();
    Fill(12);
    Begin(c);
    std::set<int> expected{31};
    for (int k = 0; k <= 20; ++k) expected.insert(k);
    EXPECT_EQ(WrittenColumns(12), expected);
    EXPECT_EQ(CellAt(12, 0, 31), Cell(1, 63, 0));  // position -1: the list's last line
    EXPECT_EQ(CellAt(12, 0, 20), Cell(1, 20, 0));
    EXPECT_EQ(CellAt(12, 14, 7), Cell(1, 7, 14));
    // The row above the view holds place -1, wrapped to 19 (copy 4's 17th row
    // lands there after it: place 15).
    EXPECT_EQ(CellAt(12, 15, 7), Cell(1, 7, c.copy == 3 ? 19 : 15));
    EXPECT_EQ(c.blocks[1].dirty, 1);
}

TEST_P(StreamTest, SmallMovesWriteOnlyTheColumnsThatCameIntoView) {
    const BgApi& c = GetParam();
    Begin(c);
    BgMapBlock& B = c.blocks[1];
    // The first move also rewrites the column at its leading edge, here 20, which the paste had
    // already filled; the 16 pixels then bring in 21.
    EXPECT_EQ(Move(c, 0, -16), (std::set<int>{20, 21}));
    EXPECT_EQ(LineIn(20), 20);
    EXPECT_EQ(LineIn(21), 21);
    EXPECT_EQ(CellAt(12, 15, 21), Cell(1, 21, 19));
    EXPECT_EQ(B.pendX[0], 0);
    EXPECT_EQ(Move(c, 0, -32), (std::set<int>{22}));
    EXPECT_EQ(LineIn(22), 22);
    // Copy 3 brings a column in from the first pixel, copy 4 from 16.
    EXPECT_EQ(Move(c, 0, -37), c.copy == 3 ? std::set<int>{23} : std::set<int>{});
    EXPECT_EQ(B.pendX[0], -5);
    // The turn writes the new leading edge.
    EXPECT_EQ(Move(c, 0, -32), (std::set<int>{1}));
    // At -32 the view starts at column 2, so going back the edge is column 1. The five pixels also
    // cancel the pending -5.
    EXPECT_EQ(LineIn(1), 1);
    EXPECT_EQ(B.pendX[0], 0);
    // Column 1 has been there since the turn, so five more pixels the same way need nothing new.
    EXPECT_EQ(Move(c, 0, -27), (std::set<int>{}));
    EXPECT_EQ(B.pendX[0], 5);
    EXPECT_EQ(Move(c, -15, -27), (std::set<int>{}));
    EXPECT_EQ(B.pendY[0], -15);
    EXPECT_EQ(B.writePage, 0);
}

TEST_P(StreamTest, ARowComesIntoViewAlongY) {
    const BgApi& c = GetParam();
    Begin(c);
    Move(c, 0, 0);  // the first move's column
    Fill(12);
    c.pointSet(0, -16, 0);
    c.set(0);
    // Row 15, just below the view: 24 cells from map position -2, place 15.
    EXPECT_EQ(WrittenCells(12), 24);
    EXPECT_EQ(CellAt(12, 15, 30), Cell(1, 62, 15));
    EXPECT_EQ(CellAt(12, 15, 21), Cell(1, 21, 15));
    EXPECT_EQ(c.blocks[1].pendY[0], 0);
}

TEST_P(StreamTest, LargeJumpsRepaintThePage) {
    const BgApi& c = GetParam();
    const bool three = c.copy == 3;
    // Columns written: n along x, 24 a row along y, 22 for a repaint.
    const struct {
        int x, y;
        std::size_t columns;
    } cases[] = {
        {-320, 0, 20}, {-321, 0, three ? 22u : 20u}, {-336, 0, 22}, {335, 0, 20}, {336, 0, 22},
        {0, -224, 24}, {0, -225, three ? 22u : 24u}, {0, -240, 22}, {0, 239, 24}, {0, 240, 22},
    };
    Begin(c);
    BgMapBlock& B = c.blocks[1];
    // More than 20 columns or 14 rows lead to a repaint: 335 / 16 is 20 and still streams, 336 /
    // 16 is 21 and does not. For negative distances copy 3 counts a step that has just begun, so
    // -321 is 21 steps there but 20 in copy 4.
    for (const auto& k : cases) {
        Fill(12);
        B.pendX[0] = std::int16_t(k.x);
        B.pendY[0] = std::int16_t(k.y);
        c.set(0);
        EXPECT_EQ(WrittenColumns(12).size(), k.columns) << k.x << "," << k.y;
        // The remainder keeps the sign of the distance: -321 leaves -1, 335 leaves 15.
        EXPECT_EQ(B.pendX[0], k.x % 16);
        EXPECT_EQ(B.pendY[0], k.y % 16);
    }
}

TEST_P(StreamTest, LineModeWidensCopyThreesView) {
    const BgApi& c = GetParam();
    Begin(c);
    c.layer(0)->lineMode = 1;
    Fill(12);
    c.paste(0, 0, 0);
    EXPECT_EQ(WrittenColumns(12).size(), c.copy == 3 ? 30u : 22u);
    Fill(12);
    c.blocks[1].pendY[0] = -16;
    c.set(0);
    // In copy 3 the row now spans all 32 columns of the page; copy 4's view does not depend on
    // line mode.
    EXPECT_EQ(WrittenCells(12), c.copy == 3 ? 32 : 24);
}

TEST_P(StreamTest, CopyFourStreamsOnlyLayersWithUpdateOne) {
    const BgApi& c = GetParam();
    Begin(c);
    (c.copy == 3 ? BgUpdate : BgUpdate_4_)(0, 2);
    c.pointSet(0, 0, -16);
    Fill(12);
    c.manager();
    EXPECT_EQ(WrittenColumns(12).size(), c.copy == 3 ? 2u : 0u);
}

TEST_F(BgTest, TheSizeRequestShapesBothHalvesOfAFullPaste) {
    const BgApi& c = Copy(3);
    const std::size_t list = AddList(c, {{AddTagged(c, 1, 64), 1}});
    Start(c);
    c.create();
    c.entry(0, List(c, list));
    Fill(12);
    Fill(13);
    ScrnSzReqFlg = 1;
    ScrnSzReqH = 5;  // columns
    ScrnSzReqW = 3;  // rows
    c.fullScreen(0);
    // The request is withdrawn before the second page is pasted. That page must still get 15
    // cells, so the size has to travel with the delayed paste instead of being read when it runs.
    ScrnSzReqFlg = 0;
    EXPECT_EQ(WrittenCells(12), 15);
    EXPECT_EQ(WrittenColumns(12), (std::set<int>{31, 0, 1, 2, 3}));
    c.flip();
    c.manager();
    EXPECT_EQ(WrittenCells(13), 15);
    EXPECT_EQ(ScrnSzReqFlg, 0);
}

// Script position words at the ends of the 32-bit range wrap; nothing reads or
// writes outside the page (run under the sanitizers).
TEST_P(StreamTest, ExtremePositionsWrapWithoutFaults) {
    const BgApi& c = GetParam();
    Begin(c);
    // Going from INT32_MIN to INT32_MAX is a distance of 2 to the 32nd less 1, too large for 32
    // bits, so differences wrap as well as positions.
    const std::int32_t ends[] = {INT32_MIN, INT32_MAX, INT32_MIN + 5, -1};
    for (std::int32_t a : ends) {
        for (std::int32_t b : ends) {
            c.pointSet(0, a, b);
            c.set(0);
            c.paste(0, 0, c.blocks[1].writePage);
            c.flip();
            c.vblank();
        }
    }
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_P(StreamTest, EntriesPastTheImageAreLeftOut) {
    const BgApi& c = GetParam();
    const std::size_t map = AddTagged(c, 5, 4);
    Res(c).resize(map + kBgMapHeader + 4 * 30);  // line 0 and half of line 1
    const std::size_t list = AddList(c, {{map, 1}});
    Start(c);
    c.create();
    // The map is accepted in spite of the report; the paste skips the cells past the end, and they
    // keep the marker.
    EXPECT_EQ(c.entry(0, List(c, list)), 1);
    EXPECT_TRUE(AssertLogHas("map entries run past the end of the data image"));
    Fill(12);
    c.paste(0, 0, 0);
    EXPECT_EQ(CellAt(12, 0, 0), Cell(5, 0, 0));
    EXPECT_EQ(CellAt(12, 15, 0), Cell(5, 0, c.copy == 3 ? 19 : 15));
    EXPECT_EQ(CellAt(12, 9, 1), Cell(5, 1, 9));
    EXPECT_EQ(CellAt(12, 10, 1), kUntouched);
    EXPECT_EQ(CellAt(12, 0, 2), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(Copies, MapPosTest, ::testing::ValuesIn(kBgCopies));
INSTANTIATE_TEST_SUITE_P(Copies, StreamTest, ::testing::ValuesIn(kBgCopies));

}  // namespace
}  // namespace bg_testing
