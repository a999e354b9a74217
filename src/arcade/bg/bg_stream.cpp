// Scrolling and tile streaming of copies 3 and 4. A layer's position update
// records how far its write page moved; the per-frame step writes only the
// columns and rows that came into view, each from the right line of the map
// list, and repaints the page in full after a large jump. Map data is read in
// place from the data image.
//
// Position arithmetic is 32-bit; map positions and places across travel as
// 16-bit values and wrap.
#include <cstdint>

#include "arcade/bg/bg_copies.h"
#include "arcade/bg/bg_layers.h"

using namespace bg_detail;

namespace {

// Moves the write page to a new position: a is the place down the screen (y), b the place along it
// (x). The page's own last position gives the moves da and db, which go into its position and into
// pendY and pendX for set to turn into tiles. With lastB 100 and b 103, x, mapX and pendX each
// grow by 3. The turned flags last for one call, so set must run before the next call or a turn is
// lost.
template <int C>
void pointSet(int n, std::int32_t a, std::int32_t b) {
    auto* l = LayerAt<C>(n, Where<C>("bg.cpp:BgPointSet", "bg.cpp:BgPointSet_4_"));
    BgMapBlock* B = l ? CurrentBlock<C>(*l) : nullptr;
    if (!B) return;
    const int p = B->writePage & 1;
    const std::int32_t da = Add32(a, -std::int64_t(B->lastA[p]));
    const std::int32_t db = Add32(b, -std::int64_t(B->lastB[p]));
    B->pendY[p] = std::int16_t(Add32(B->pendY[p], da));
    B->pendX[p] = std::int16_t(Add32(B->pendX[p], db));
    B->turnedY = 0;
    B->turnedX = 0;
    // -1: the last move went toward +y (+x), so new tiles enter at the low edge.
    auto turn = [](std::int16_t& dir, std::int16_t& turned, std::int32_t d) {
        // A zero move keeps the direction, and a negative move from 0 leaves it at 0: going back
        // counts as a turn only after a move toward plus.
        if ((dir == 0 || dir == 1) && d >= 1) {
            dir = -1;
            turned = 1;
        } else if (dir == -1 && d < 0) {
            dir = 1;
            turned = 1;
        }
    };
    turn(B->dirY[p], B->turnedY, da);
    turn(B->dirX[p], B->turnedX, db);
    if (B->firstMove) {
        // A first move of zero or less asks both pages for one extra column at the right edge; set
        // clears each page's mark separately.
        B->firstDir[0] = B->firstDir[1] = db < 1 ? 1 : 0;
        B->firstMove = 0;
    }
    if (l->restartMove == 1) {
        l->mapMove = 0;
        l->restartMove = 0;
    }
    B->y[p] = Add32(B->y[p], da);
    B->x[p] = Add32(B->x[p], db);
    B->mapX[p] = Add32(B->mapX[p], db);
    // The layer's total runs from its own lastX, because only the write page's last position is
    // updated and the other page's lags behind.
    l->mapMove = Add32(l->mapMove, Add32(b, -std::int64_t(l->lastX)));
    l->lastX = b;
    B->lastA[p] = std::int16_t(a);
    B->lastB[p] = std::int16_t(b);
}

// Walks a list entry by entry, never past its end mark or its image.
template <int C>
struct ListWalk {
    const std::uint8_t* list;
    std::size_t room;
    std::size_t i = 0;

    explicit ListWalk(const std::uint8_t* l) : list(l), room(BgListRoom(C, l)) {}
    const std::uint8_t* entry() const {
        if (i >= room) return nullptr;
        const std::uint8_t* e = list + i * kBgListEntry;
        return BgListAddress(e) ? e : nullptr;
    }
};

// A map position looked up, with the map it names.
struct Lookup {
    BgMapPos at{nullptr, 0, 0};
    BgMap map;
};

// Finds the list entry and map line for a position by taking each entry's span, its length times
// its repeat, off the position until the rest falls inside one. Past the end of the list the walk
// goes on in the back list if there is one, otherwise from the start of the same list.
template <int C>
Lookup lookup(const BgMapBlock* B, std::int16_t pos16) {
    if (!B || !FirstEntry<C>(B->mapList)) return Lookup{};
    // An empty back list is no back list: there would be nothing to wrap into.
    const std::uint8_t* back = B->backLength > 0 ? FirstEntry<C>(B->backList) : nullptr;
    const std::uint8_t* walked = B->mapList;
    std::int64_t pos = pos16;
    if (pos < 0) {
        const std::int64_t period = back ? B->backLength : B->listLength;
        if (period < 1) return Lookup{};
        // Adds whole periods until the position is in 0..period-1: with a period of 20, -3 becomes
        // 17 and -20 becomes 0.
        pos += ((-pos + period - 1) / period) * period;
        if (back) walked = back;
    }
    ListWalk<C> walk(walked);
    const std::uint8_t* e = walk.entry();
    BgMap m;
    for (;;) {
        if (!e) return Lookup{};
        m = EntryMap<C>(e);
        const std::int32_t repeat = BgListRepeat(e);
        // An entry without a span would take nothing off pos, and a list of such entries would
        // keep the loop running for ever.
        if (!m.cells || m.length < 1 || repeat < 1) return Lookup{};
        const std::int64_t span = std::int64_t(m.length) * repeat;
        if (pos < span) break;
        pos -= span;
        ++walk.i;
        e = walk.entry();
        if (!e) {
            walk = ListWalk<C>(back ? back : walk.list);
            e = walk.entry();
        }
    }
    // Here pos still counts through the repeats. With length 10, repeat 3 and pos 14 the line is 4
    // and remaining is -5, so lookupNext walks the list again for the next line.
    return Lookup{BgMapPos{e, std::int16_t(pos % m.length), std::int32_t(m.length - 1 - pos)}, m};
}

// The next map position after `previous`: within one map it is the next line,
// so the list is walked again only where a map ends (or the 16-bit position wraps).
template <int C>
void lookupNext(Lookup& l, const BgMapBlock* B, std::int16_t previous, std::int16_t pos, bool first) {
    if (!first && l.at.entry && l.at.remaining > 0 && pos == previous + 1) {
        ++l.at.line;
        --l.at.remaining;
        return;
    }
    l = lookup<C>(B, pos);
}

// The page a writer fills, or null when the block has nothing to write.
template <int C>
std::uint8_t* writablePage(BgMapBlock* B, int p) {
    if (!B || !FirstEntry<C>(B->mapList)) return nullptr;
    std::uint8_t* page = BgBank(B->bank[p & 1]);
    // Set here for all the writers; a block without a page to fill stays unmarked.
    if (page) B->dirty = 1;
    return page;
}

// Draws one map line as a page column, starting one row above top; the map place and the page row
// advance together. A cell that BgMapCell refuses leaves the page as it was.
template <int C>
void setH(const BgMap& m, BgMapBlock* B, int p, std::int16_t across, int line, int column, int top) {
    if (!m.cells) return;
    std::uint8_t* page = writablePage<C>(B, p);
    if (!page) return;
    for (int k = 0; k < kBgPageRows; ++k) {
        std::uint32_t w;
        if (BgMapCell(m, line, std::int16_t(across - 1 + k), &w)) BgPutCell(page, top - 1 + k, column, w);
    }
}

// Row and full writers look map positions up in the layer's current screen.
template <int C>
void setV(int n, BgMapBlock* B, int p, std::int16_t across, int row) {
    auto* l = LayerAt<C>(n, Where<C>("bg.cpp:BgSetV", "bg.cpp:BgSetV_4_"));
    std::uint8_t* page = l ? writablePage<C>(B, p) : nullptr;
    if (!page) return;
    p &= 1;
    const BgMapBlock* current = CurrentBlock<C>(*l);
    // first counts map positions and column counts page columns; they are separate because mapX
    // and x can differ. Both start 32 pixels, two tiles, left of the view, and the four extra
    // cells make two tiles of margin on each side.
    const std::int32_t first =
        Div16<C>(-32 - std::int64_t(B->mapX[p])) + Div16<C>(-std::int64_t(B->offAlong));
    const std::int32_t column = Div16<C>(-32 - std::int64_t(B->x[p]));
    const int cells = ViewWidth<C>(*l) + 4;
    Lookup at;
    for (int i = 0; i < cells; ++i) {
        lookupNext<C>(at, current, std::int16_t(first + i - 1), std::int16_t(first + i), i == 0);
        std::uint32_t w;
        if (BgMapCell(at.map, at.at.line, across, &w)) BgPutCell(page, row, column + i, w);
    }
}

template <int C>
void paste(int n, int screen, int p) {
    auto* l = LayerAt<C>(n, Where<C>("bg.cpp:BgPaste", "bg.cpp:BgPaste_4_"));
    if (!l) return;
    const int b = BlockOf(*l, screen);
    if (b < 0) return;
    BgMapBlock* B = &BgCopy<C>::blocks()[b];
    p &= 1;
    if (std::uint8_t* page = writablePage<C>(B, p)) {
        const BgMapBlock* current = CurrentBlock<C>(*l);
        // In a copy that takes size requests, the requested size replaces the view's while the
        // flag is set.
        const bool sized = BgCopy<C>::sizeRequest && ScrnSzReqFlg;
        const int columns = sized ? ScrnSzReqH : ViewWidth<C>(*l) + 2;
        const int rows = sized ? ScrnSzReqW : BgCopy<C>::pasteRows;
        const std::int32_t column0 = Div16<C>(-16 - std::int64_t(B->x[p]));
        const std::int32_t row0 = Div16<C>(-16 - std::int64_t(B->y[p]));
        const std::int32_t across0 =
            Div16<C>(-std::int64_t(B->offAcross)) + Div16<C>(-16 - std::int64_t(B->y[p]));
        const std::int32_t first =
            Div16<C>(-16 - std::int64_t(B->mapX[p])) + Div16<C>(-std::int64_t(B->offAlong));
        Lookup at;
        for (int i = 0; i < columns; ++i) {
            lookupNext<C>(at, current, std::int16_t(first + i - 1), std::int16_t(first + i), i == 0);
            for (int j = 0; j < rows; ++j) {
                std::uint32_t w;
                if (BgMapCell(at.map, at.at.line, std::int16_t(across0 + j), &w))
                    BgPutCell(page, row0 + j, column0 + i, w);
            }
        }
    }
    // The repaint covers the whole tiles of both pending moves, so only the odd pixels are kept,
    // with their sign: -340 becomes -4.
    B->pendY[p] = std::int16_t(B->pendY[p] % 16);
    B->pendX[p] = std::int16_t(B->pendX[p] % 16);
}

// Turns the write page's pending moves into tiles, first columns, then rows. Sixteen pixels make
// one column or row, and the pixels left over wait in pendX and pendY for a later call. A move too
// large for single lines goes to paste.
template <int C>
void set(int n) {
    auto* l = LayerAt<C>(n, Where<C>("bg.cpp:BgSet", "bg.cpp:BgSet_4_"));
    BgMapBlock* B = l ? CurrentBlock<C>(*l) : nullptr;
    if (!B) return;
    const int p = B->writePage & 1;
    const int screen = l->screen;
    const std::int64_t X = B->x[p], Y = B->y[p], M = B->mapX[p];
    const std::int64_t W = ViewWidth<C>(*l);
    const std::int32_t along = Div16<C>(-std::int64_t(B->offAlong));
    const std::int32_t top = Div16<C>(-Y);
    // The map place that belongs to page row top; setH starts one before both, so they stay in
    // step.
    const std::int16_t across = std::int16_t(Div16<C>(-std::int64_t(B->offAcross)) + top);
    auto column = [&](std::int32_t k, std::int32_t pos) {
        const Lookup at = lookup<C>(B, std::int16_t(pos));
        setH<C>(at.map, B, p, across, at.at.line, k, top);
    };
    auto row = [&](std::int32_t r) {
        setV<C>(n, B, p, std::int16_t(r + Div16<C>(-std::int64_t(B->offAcross))), r);
    };
    // These are references because paste shortens both pending moves: after a repaint for x, the
    // row steps must see the shortened pendY or they would write the same rows again.
    std::int16_t& pendX = B->pendX[p];
    std::int16_t& pendY = B->pendY[p];

    // A turn draws the column just outside the edge now being entered and adds a whole tile to the
    // pending move: with dirX -1, 3 pixels become 19 and the positive step below draws one more
    // column.
    if (B->turnedX) {
        if (B->dirX[p] == -1) {
            column(Div16<C>(-16 - X), Div16<C>(-16 - M) + along);
            pendX = std::int16_t(pendX + 16);
        } else if (B->dirX[p] == 1) {
            column(Div16<C>(16 * W - X), Div16<C>(16 * W - M) + along);
            pendX = std::int16_t(pendX - 16);
        }
    }
    // Map position W + along goes to the page column that belongs to it; adding M - X allows for
    // the gap between map and page positions. When M equals X that is column W.
    if (B->firstDir[p] == 1) {
        column(Div16<C>(16 * W + M - X), W + along);
        B->firstDir[p] = 0;
    }
    if (const std::int32_t P = pendX; P < 0) {
        if (P <= BgCopy<C>::pasteLeftLimit) {
            paste<C>(n, screen, p);
        } else {
            // Fills the strip that opened at the right. With X 0 and P -32, E is 16 * W - 16 and
            // count is 2, so columns W - 1 and W are written, the second just outside the view.
            const std::int64_t E = 16 * W + 16 + P;
            const std::int32_t count = -Div16<C>(P);
            for (std::int32_t k = 0; k < count; ++k) column(Div16<C>(E - X) + k, Div16<C>(E - M) + along + k);
        }
        pendX = std::int16_t(pendX % 16);
    }
    if (const std::int32_t P = pendX; P >= 1) {
        if (P >= 336) {
            paste<C>(n, screen, p);
        } else {
            // Works leftward from the view's edge: with X 32 and P 32 the columns are -2, the edge
            // itself, and -3 just outside it.
            const std::int32_t count = Div16<C>(P);
            for (std::int32_t k = 0; k < count; ++k)
                column(Div16<C>(P - X) - 2 - k, Div16<C>(P - M) + along - 2 - k);
        }
        pendX = std::int16_t(pendX % 16);
    }
    // The turn step for rows uses the fixed height of 224 lines: at Y 0 the lower row is 14, the
    // first below the view.
    if (B->turnedY) {
        if (B->dirY[p] == -1) {
            row(top - 1);
            pendY = std::int16_t(pendY + 16);
        } else if (B->dirY[p] == 1) {
            row(Div16<C>(224 - Y));
            pendY = std::int16_t(pendY - 16);
        }
    }
    if (const std::int32_t Q = pendY; Q < 0) {
        if (Q <= BgCopy<C>::pasteUpLimit) {
            paste<C>(n, screen, p);
        } else {
            // Plain division drops the odd pixels: Q -35 gives 2 rows and leaves -3 pending. With
            // Y 0 and Q -32 the rows are 13 and 14.
            const std::int32_t count = -(Q / 16);
            for (std::int32_t k = 0; k < count; ++k) row(Div16<C>(Q + 224 - Y) + 1 + k);
        }
        pendY = std::int16_t(pendY % 16);
    }
    if (const std::int32_t Q = pendY; Q >= 1) {
        if (Q >= 240) {
            paste<C>(n, screen, p);
        } else {
            const std::int32_t count = Div16<C>(Q);
            // Works upward from the top edge: Y 32 and Q 32 write rows -2 and -3.
            for (std::int32_t k = 0; k < count; ++k) row(Div16<C>(Q - Y) - 2 - k);
        }
        pendY = std::int16_t(pendY % 16);
    }
}

}  // namespace

void BgPointSet(int layer, std::int32_t a, std::int32_t b) {
    pointSet<3>(layer, a, b);
}
void BgPointSet_4_(int layer, std::int32_t a, std::int32_t b) {
    pointSet<4>(layer, a, b);
}
BgMapPos MapDataGet(int layer, std::int16_t pos) {
    const auto* l = LayerAt<3>(layer, "bg.cpp:MapDataGet");
    return lookup<3>(l ? CurrentBlock<3>(*l) : nullptr, pos).at;
}
BgMapPos MapDataGet_4_(int layer, std::int16_t pos) {
    const auto* l = LayerAt<4>(layer, "bg.cpp:MapDataGet_4_");
    return lookup<4>(l ? CurrentBlock<4>(*l) : nullptr, pos).at;
}
// The layer number is unused: the map comes from the list entry and the page from the block.
void BgSetH(int, const std::uint8_t* entry, BgMapBlock* block, int page, std::int16_t across, int line,
            int column, int topRow) {
    setH<3>(EntryMap<3>(entry), block, page, across, line, column, topRow);
}
void BgSetH_4_(int, const std::uint8_t* entry, BgMapBlock* block, int page, std::int16_t across, int line,
               int column, int topRow) {
    setH<4>(EntryMap<4>(entry), block, page, across, line, column, topRow);
}
void BgSetV(int layer, BgMapBlock* block, int page, std::int16_t across, int row) {
    setV<3>(layer, block, page, across, row);
}
void BgSetV_4_(int layer, BgMapBlock* block, int page, std::int16_t across, int row) {
    setV<4>(layer, block, page, across, row);
}
// screen picks the block whose page and position are used, while the map list is still that of the
// layer's current block.
void BgPaste(int layer, int screen, int page) {
    paste<3>(layer, screen, page);
}
void BgPaste_4_(int layer, int screen, int page) {
    paste<4>(layer, screen, page);
}
void BgSet(int layer) {
    set<3>(layer);
}
void BgSet_4_(int layer) {
    set<4>(layer);
}
