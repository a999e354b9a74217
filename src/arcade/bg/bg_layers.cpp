/*
 * Manages the tile background layers of copies 3 and 4: which are in use, which map list each
 * screen shows, and which pair of tile pages backs it. Entering a map ties a list to a block of
 * two pages. The manager then runs calls delayed until after a flip, streams tiles through BgSet
 * and runs plug-ins, while the flip swaps the delay halves and queues the vblank routine that
 * picks the shown pages and writes the registers. The templates hold the shared logic, and the
 * public functions mainly pick the copy. BgManInit has to run first, since it alone gives block 0
 * its banks.
 */
#include "arcade/bg/bg_layers.h"

#include <cstring>
#include <limits>

#include "arcade/actv.h"
#include "arcade/bg/bg_copies.h"

BgLineLayer BgBuff[kBgLayers] = {};
BgMapBlock BgBlock[kBgBlocks] = {};
// Two halves of delayed calls: the one SysPage selects is being filled, the other is run by the
// manager. DelayFuncNo holds the fill count of each half.
BgDelayEntry DelayFunc[2][kBgDelayEntries] = {};
std::int16_t DelayFuncNo[2] = {};
std::int16_t SysPage = 0;
// Non-zero while a paste is to honour a size request. BgFullScreenSet captures it in the delayed
// call, and BgPasteD raises it again around its own paste.
std::int16_t ScrnSzReqFlg = 0;
std::int16_t ScrnSzReqW = 0;
std::int16_t ScrnSzReqH = 0;

// Copy 4 has its own layers, blocks, delay halves and page, so nothing done through one copy's
// functions moves the other's state. Its layer record carries no line tables.
BgLayer BgBuff_4_[kBgLayers] = {};
BgMapBlock BgBlock_4_[kBgBlocks] = {};
BgDelayEntry DelayFunc_4_[2][kBgDelayEntries] = {};
std::int16_t DelayFuncNo_4_[2] = {};
std::int16_t SysPage_4_ = 0;

using namespace bg_detail;

namespace {

constexpr int kFirstBlockBank = 10;

// Everything a creation resets (copy 3's line tables stay as they were).
template <int C>
void resetLayer(typename BgCopy<C>::Layer& l) {
    l.use = 0;
    l.disp = 0;
    // Copy 4 streams a layer only while this is exactly 1, so a new layer streams without a call
    // to BgUpdate_4_.
    l.update = 1;
    l.screen = 0;
    l.regBlock = 0;
    l.priority = 3;
    l.colorOffset = 0;
    l.shade = 0;
    l.lineMode = 0;
    l.owner = nullptr;
    // -1 means no block yet. BlockOf passes it on, and operations on the current block then do
    // nothing until a map entry attaches one.
    for (auto& b : l.screenBlock) b = -1;
    l.oneShot = nullptr;
    l.perFrame = nullptr;
    for (auto& p : l.param) p = 0;
    l.mapMove = 0;
    l.lastX = 0;
    if constexpr (C == 3) l.lineCount = 0;
}

// Block i's pages: banks 10 + 2i and 11 + 2i.
void placeBlock(BgMapBlock& b, int i) {
    for (int p = 0; p < 2; ++p) {
        // Block 3, for example, gets banks 10 + 6 = 16 and 17. The page pointer is null when
        // BgBank rejects the bank or tile memory is not mapped.
        b.bank[p] = std::int16_t(kFirstBlockBank + 2 * i + p);
        b.page[p] = BgBank(b.bank[p]);
    }
}

// A block as allocation leaves it: no lists, every position and state 0.
void clearBlock(BgMapBlock& b, int i) {
    b = BgMapBlock{};
    placeBlock(b, i);
}

// Takes the lowest free block from 1 up. Block 0 is never handed out: it is the default register
// block of each layer and copy 4's shared fallback.
template <int C>
int blockAlloc() {
    BgMapBlock* blocks = BgCopy<C>::blocks();
    for (int i = 1; i < kBgBlocks; ++i) {
        if (blocks[i].use) continue;
        clearBlock(blocks[i], i);
        // Set after clearBlock, which overwrites the whole block including this flag.
        blocks[i].use = 1;
        return i;
    }
    return -1;
}

// Puts registers, layers, blocks and both delay halves into their starting state. Blocks get their
// banks here, but none is marked in use.
template <int C>
void manInit() {
    if (SysReg_Addr) {
        SysReg_Addr[kVideoRegBgInit] |= kBgInitBit;
        // Banks 10, 12, 14 and 16 are the first pages of blocks 0 to 3. The show bytes below are
        // zeroed, so no layer is displayed until a flip turns it on.
        for (int n = 0; n < kBgLayers; ++n) SysReg_Addr[kVideoRegBgBank + n] = kBgInitBanks[n];
        SysReg_Addr[kVideoRegBgShow] = 0;
        SysReg_Addr[kVideoRegBgShow + 1] = 0;
    }
    for (auto* l = BgCopy<C>::layers(); l != BgCopy<C>::layers() + kBgLayers; ++l) resetLayer<C>(*l);
    for (int i = 0; i < kBgBlocks; ++i) clearBlock(BgCopy<C>::blocks()[i], i);
    for (int h = 0; h < 2; ++h) {
        for (int i = 0; i < kBgDelayEntries; ++i) BgCopy<C>::delayHalf(h)[i] = BgDelayEntry{};
        BgCopy<C>::delayCount(h) = 0;
    }
    BgCopy<C>::sysPage() = 0;
}

// Claims the lowest unused layer and returns its number, or kBgNone when all are taken. The record
// is reset first, so nothing set by a former user of the layer carries over.
template <int C>
std::uint16_t bgNew() {
    auto* layers = BgCopy<C>::layers();
    for (int n = 0; n < kBgLayers; ++n) {
        if (layers[n].use) continue;
        resetLayer<C>(layers[n]);
        layers[n].use = 1;
        return std::uint16_t(n);
    }
    return kBgNone;
}

template <int C>
void bgDelete(int n) {
    auto* l = LayerAt<C>(n, Where<C>("bg.cpp:BgDelete", "bg.cpp:BgDelete_4_"));
    if (!l) return;
    // A second delete would free blocks that other layers may have taken since.
    if (!l->use) {
        AssertLog(1, Where<C>("bg.cpp:BgDelete", "bg.cpp:BgDelete_4_"), "BG layer is not in use", n);
        return;
    }
    l->use = 0;
    for (int s = 0; s < kBgScreens; ++s) {
        const int b = BlockOf(*l, s);
        // Block 0 is skipped because several layers may be standing on it. The block numbers stay
        // in the record until bgNew resets it.
        if (b >= 1) BgCopy<C>::blocks()[b].use = 0;
    }
}

// The length of a list in lines, or false (reported) for a list that could
// not be streamed: a map outside the image, narrower or shorter than one line,
// a repeat count below 1, or a length past 32 bits. A list without its end
// entry, or a map whose entries run past the image, is taken as far as the
// image goes (reported).
template <int C>
bool listLength(const std::uint8_t* list, std::int32_t* length, const char* where) {
    if (!list) {
        AssertLog(1, where, "no map list", 0);
        return false;
    }
    const std::size_t room = BgListRoom(C, list);
    std::int64_t sum = 0;
    // Sums map length times repeat over the entries: a map of 14 lines repeated 3 times followed
    // by one of 20 lines played once gives 62. An empty list is accepted with length 0.
    for (std::size_t i = 0;; ++i) {
        if (i >= room) {
            AssertLog(1, where, "map list runs past the end of the data image", std::int64_t(i));
            break;
        }
        const std::uint8_t* e = list + i * kBgListEntry;
        if (BgListAddress(e) == 0) break;
        const BgMap m = EntryMap<C>(e);
        if (!m.cells) {
            AssertLog(1, where, "map list names no readable map", std::int64_t(i));
            return false;
        }
        if (m.width < 1 || m.length < 1) {
            AssertLog(1, where, "map width or length below 1", std::int64_t(i));
            return false;
        }
        const std::int32_t repeat = BgListRepeat(e);
        if (repeat < 1) {
            AssertLog(1, where, "map repeat count below 1", repeat);
            return false;
        }
        if (m.readable < m.entries)
            AssertLog(1, where, "map entries run past the end of the data image", std::int64_t(i));
        // The sum is kept in 64 bits and tested after each entry, so a product of a 16-bit length
        // and a 32-bit repeat cannot wrap before the limit is checked.
        sum += std::int64_t(m.length) * repeat;
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            AssertLog(1, where, "map list too long", std::int64_t(i));
            return false;
        }
    }
    *length = std::int32_t(sum);
    return true;
}

// The map entries. Returns the block, or -1 when nothing was entered.
template <int C>
int mapEntry(int n, const std::uint8_t* list, bool restart, const char* where) {
    auto* l = LayerAt<C>(n, where);
    if (!l) return -1;
    std::int32_t length = 0;
    // The list is checked before anything is changed, so a refused one takes no block and leaves
    // the running map as it was.
    if (!listLength<C>(list, &length, where)) return -1;
    if (l->screen < 0 || l->screen >= kBgScreens) return -1;
    int b = BlockOf(*l, l->screen);
    if (b < 0) {
        b = blockAlloc<C>();
        if (b < 0) {
            if constexpr (!BgCopy<C>::blockZeroWhenFull) {
                AssertLog(1, where, "no free BG block", n);
                return -1;
            }
            // Copy 4 carries on with block 0 when none is free. Layers that end up here share its
            // pages, lists and positions.
            b = 0;
        }
        l->screenBlock[l->screen] = std::int16_t(b);
    }
    BgMapBlock& B = BgCopy<C>::blocks()[b];
    // A restart begins the new list from its start and keeps the old one as the back list. Without
    // it only the list, its length and the offsets change, and the scroll position runs on.
    if (restart) {
        B.firstMove = 1;
        l->restartMove = 1;
        // Takes the distance in mapMove off both pages' positions: 500 with a mapMove of 480
        // becomes 20. Negating on 64 bits keeps the smallest 32-bit value from overflowing.
        B.mapX[0] = Add32(B.mapX[0], -std::int64_t(l->mapMove));
        B.mapX[1] = Add32(B.mapX[1], -std::int64_t(l->mapMove));
        // The list being left is saved before mapList is overwritten below. If it is already the
        // back list, there is nothing to hand over.
        if (B.backList != B.mapList) {
            B.backList = B.mapList;
            B.backLength = B.listLength;
        }
    }
    B.mapList = list;
    B.listLength = length;
    B.offAcross = 0;
    B.offAlong = 0;
    return b;
}

// Common end of the eight map entry functions. mapEntry has just zeroed the offsets, so the
// additions here leave exactly the across and along values passed in.
template <int C>
std::uint16_t entered(int n, const std::uint8_t* list, bool restart, int across, int along, bool offsets,
                      const char* where) {
    const int b = mapEntry<C>(n, list, restart, where);
    if (b >= 0) {
        if (offsets) {
            BgMapBlock& B = BgCopy<C>::blocks()[b];
            B.offAcross = Add32(B.offAcross, across);
            B.offAlong = Add32(B.offAlong, along);
        }
        return std::uint16_t(b);
    }
    // Refused: the screen's block, if any, keeps what it had.
    const auto* l = n >= 0 && n < kBgLayers ? &BgCopy<C>::layers()[n] : nullptr;
    // The caller gets the number of the block still attached, or kBgNone if the screen has none. A
    // valid number is therefore no proof that the list was accepted.
    const int current = l ? BlockOf(*l, l->screen) : -1;
    return current >= 0 ? std::uint16_t(current) : kBgNone;
}

// Drops the back list of the current screen's block. The current list and the position are
// untouched.
template <int C>
void listBkClr(int n) {
    auto* l = LayerAt<C>(n, Where<C>("bg.cpp:BgMapListBkClr", "bg.cpp:BgMapListBkClr_4_"));
    BgMapBlock* B = l ? CurrentBlock<C>(*l) : nullptr;
    if (!B) return;
    B->backList = nullptr;
    B->backLength = 0;
}

// --- Delayed calls -----------------------------------------------------------

template <int C>
void delayQueue(BgDelayFn f, std::int64_t a0, std::int64_t a1, std::int64_t a2, std::int64_t a3,
                std::int64_t a4) {
    // Calls go to the half SysPage names now. delayRun reads the opposite half, so a call waits
    // until a flip has swapped them.
    const int h = BgCopy<C>::sysPage() & 1;
    std::int16_t& count = BgCopy<C>::delayCount(h);
    // A full half drops the new call after reporting it, and the calls already queued stay.
    if (count < 0 || count >= kBgDelayEntries) {
        AssertLog(1, Where<C>("bg.cpp:BgDelayFuncSet", "bg.cpp:BgDelayFuncSet_4_"),
                  "BG delayed calls are too many", count);
        return;
    }
    BgCopy<C>::delayHalf(h)[count++] = BgDelayEntry{f, {a0, a1, a2, a3, a4}};
}

// Runs the filled half in the order it was queued and empties it. A call queued by one of these
// functions lands in the other half, so it waits for the next flip instead of extending this loop.
template <int C>
void delayRun() {
    const int h = (BgCopy<C>::sysPage() & 1) ^ 1;
    BgDelayEntry* half = BgCopy<C>::delayHalf(h);
    for (int i = 0; i < kBgDelayEntries; ++i) {
        // Works on a copy of the entry, and tests the function pointer of every slot rather than
        // trusting the count.
        const BgDelayEntry e = half[i];
        if (!e.func) continue;
        e.func(e.arg[0], e.arg[1], e.arg[2], e.arg[3], e.arg[4]);
        half[i] = BgDelayEntry{};
    }
    BgCopy<C>::delayCount(h) = 0;
}

// --- Manager and flip ----------------------------------------------------------

template <int C>
void plugIns(typename BgCopy<C>::Layer& l) {
    const std::int64_t record = VblankArg(&l);
    // A one-shot function takes the place of the per-frame one for that run, then clears itself,
    // so the per-frame function resumes on the next run.
    if (l.oneShot) {
        l.oneShot(record);
        l.oneShot = nullptr;
    } else if (l.perFrame) {
        l.perFrame(record);
    }
}

// Delayed calls come first, so page repeats are in place before the layers stream. During a pause
// nothing runs, and since flip stops as well, queued calls keep their half.
template <int C>
void manager() {
    if (NowPause) return;
    delayRun<C>();
    auto* layers = BgCopy<C>::layers();
    for (int n = 0; n < kBgLayers; ++n) {
        const bool streams = layers[n].use && (!BgCopy<C>::streamsOnUpdate || layers[n].update == 1);
        if (streams) BgCopy<C>::set(n);
        // Runs for layers not in use too. It follows the layer's own streaming, so what a plug-in
        // changes in its record reaches BgSet on the next run.
        plugIns<C>(layers[n]);
    }
}

template <int C>
void flip() {
    if (NowPause) return;
    std::int16_t& page = BgCopy<C>::sysPage();
    // The delay halves swap at once, while the tile pages and registers wait for the queued vblank
    // routine.
    page = page ? 0 : 1;
    BgCopy<C>::queue(BgCopy<C>::flipV);
}

// Picks each layer's visible page, writes its scroll and attribute words into tile memory, then
// sets the bank and show bytes of the video registers.
template <int C>
void flipV() {
    std::uint8_t banks[kBgLayers];
    std::uint8_t nibbles[kBgLayers];
    BgMapBlock* blocks = BgCopy<C>::blocks();
    for (int n = 0; n < kBgLayers; ++n) {
        auto& l = BgCopy<C>::layers()[n];
        // A layer that is unused or has no block keeps these values: a valid bank, but a nibble
        // without the show bit.
        banks[n] = std::uint8_t(kFirstBlockBank);
        nibbles[n] = 0;
        BgMapBlock* B = l.use ? CurrentBlock<C>(l) : nullptr;
        if (!B) continue;
        // The write page is shown only if the block is dirty, and drawing then moves to the other
        // page. With writePage 0 and dirty set, page 0 is shown and page 1 is written next; with
        // dirty clear, page 1 stays visible and page 0 stays the write page.
        const int w = B->writePage & 1;
        int shown = w ^ 1;
        if (On<C>(B->dirty)) {
            shown = w;
            B->writePage = std::int16_t(w ^ 1);
            B->dirty = 0;
        }
        int r = l.regBlock;
        if (r < 0 || r >= kBgBlocks) {
            AssertLog(1, Where<C>("bg.cpp:BgFlipV", "bg.cpp:BgFlipV_4_"), "BG register block out of range",
                      r);
            r = 0;
        }
        // The words go into the page of the register block, which can differ from the layer's own
        // block. The attribute word below then names the layer's own bank, where its tiles are.
        const BgMapBlock& R = blocks[r];
        std::uint8_t bank = std::uint8_t(R.bank[shown]);
        std::uint8_t* regs = BgBank(R.bank[shown]);
        if (On<C>(l.lineMode)) {
            if constexpr (BgCopy<C>::lineTables) {
                if (regs) {
                    for (int i = 0; i < kBgLines; ++i) {
                        BgPutWord(regs, kBgLineScrollWord + i, l.lineScroll[i]);
                        BgPutWord(regs, kBgLineAttrWord + i, l.lineAtb[i]);
                    }
                }
            }
            bank |= kBgBankLineMode;
        } else if (regs) {
            // Word 252 is row 7, column 28 of the page (7 x 32 + 28) and word 508 is row 15,
            // column 28. Each layer adds its number, so four layers can share one register block.
            // The position comes from w even when the other page is shown.
            BgPutWord(regs, kBgScrollWord + n, BgScrollWord(B->x[w], B->y[w]));
            BgPutWord(regs, kBgAttrWord + n,
                      BgAttrWord(l.priority, l.colorOffset, l.shade, std::uint32_t(B->bank[shown])));
        }
        banks[n] = bank;
        std::uint8_t nibble = On<C>(l.disp) ? kBgNibbleShow : 0;
        // An empty list has no map whose depth could be read.
        const BgMap first = EntryMap<C>(FirstEntry<C>(B->mapList));
        // The depth is read from the first map alone and applies to the whole layer, so the maps
        // of one list have to agree on it.
        if (first.cells && !(first.flags & kBgMapFourBits)) nibble |= kBgNibble8Bit;
        nibbles[n] = nibble;
    }
    // Tested only after the loop, so pages swap and dirty flags clear even with no video registers
    // mapped.
    if (!SysReg_Addr) return;
    for (int n = 0; n < kBgLayers; ++n) SysReg_Addr[kVideoRegBgBank + n] = banks[n];
    // Two layers share a byte, the lower number in the high half: layer 0 shown at 8 bits (0xC)
    // and layer 1 shown at 4 bits (0x8) give 0xC8.
    SysReg_Addr[kVideoRegBgShow] = std::uint8_t(nibbles[0] << 4 | nibbles[1]);
    SysReg_Addr[kVideoRegBgShow + 1] = std::uint8_t(nibbles[2] << 4 | nibbles[3]);
}

// --- Delayed repeats -------------------------------------------------------------

template <int C>
void fullScreenSet(int n) {
    // Pastes the view into the write page now and queues the same paste for the other page, so
    // both hold it once the delayed call has run. The page number is fixed here, because writePage
    // may have changed by then.
    auto* l = LayerAt<C>(n, Where<C>("bg.cpp:BgFullScreenSet", "bg.cpp:BgFullScreenSet_4_"));
    BgMapBlock* B = l ? CurrentBlock<C>(*l) : nullptr;
    if (!B) return;
    const int w = B->writePage & 1;
    BgCopy<C>::paste(n, l->screen, w);
    // The size request flag travels with the call, as its value may be different when the paste is
    // repeated.
    const std::int64_t sizeFlag = BgCopy<C>::sizeRequest ? ScrnSzReqFlg : 0;
    delayQueue<C>(BgCopy<C>::pasteD, n, l->screen, w ^ 1, sizeFlag, 0);
}

// Writes tile rectangles to the write page now and to the other page by a delayed call. The data
// must stay readable until that call has run.
template <int C>
void changeChar(int n, const std::uint8_t* data, int y, int x) {
    auto* l = LayerAt<C>(n, Where<C>("bg.cpp:BgChangeChar", "bg.cpp:BgChangeChar_4_"));
    BgMapBlock* B = l ? CurrentBlock<C>(*l) : nullptr;
    if (!B) return;
    const int w = B->writePage & 1;
    if constexpr (C == 3)
        BgChangeCharR(n, l->screen, w, data, y, x);
    else
        BgChangeCharR_4_(n, l->screen, w, data, y, x);
    // A delay entry holds five arguments, so screen and page share one: screen 1, page 1 is stored
    // as 65537, and BgChangeCharD splits it again by a shift and a mask.
    delayQueue<C>(BgCopy<C>::changeCharD, n, std::int64_t(l->screen) * 65536 + (w ^ 1), VblankArg(data), y,
                  x);
}

// Bytes of one rectangle: row offset at 0, column offset at 2, rows less one at 4, columns less
// one at 6, palette at 8, upper tile code bits at 9, lower 16 at 10. The counts and the upper code
// bits use only the low four bits of their byte.
constexpr std::size_t kRectRecord = 12;

// A 10-bit signed offset.
int offset10(std::uint16_t v) {
    // Bit 9 is the sign: 0x3F0 is 1008, which becomes 1008 - 1024 = -16, or one cell back after
    // the division by 16.
    const int o = v & 0x3FF;
    return o & 0x200 ? o - 0x400 : o;
}

template <int C>
void changeCharR(int n, int screen, int page, const std::uint8_t* data, int y, int x) {
    const char* where = Where<C>("bg.cpp:BgChangeCharR", "bg.cpp:BgChangeCharR_4_");
    auto* l = LayerAt<C>(n, where);
    if (!l || !data) return;
    if (screen < 0 || screen >= kBgScreens || page < 0 || page > 1) {
        AssertLog(1, where, "BG screen or page out of range", screen * 65536 + page);
        return;
    }
    const int b = BlockOf(*l, screen);
    if (b < 0) return;
    const BgMapBlock& B = BgCopy<C>::blocks()[b];
    std::uint8_t* pg = BgBank(B.bank[page]);
    if (!pg) return;
    const std::size_t fit = BgRoom(C, data) / kRectRecord;
    if (fit < 1) {
        AssertLog(1, where, "tile rectangles run past the end of the data image", 0);
        return;
    }
    // The number of rectangles sits in the top six bits of the first record's column word, so it
    // is at most 63. offset10 masks these bits off when the same word is read as an offset.
    std::size_t count = (ReadHost16(data + 2) >> 10) & 0x3F;
    if (count > fit) {
        AssertLog(1, where, "tile rectangles run past the end of the data image", std::int64_t(count));
        count = fit;
    }
    // The page's first view row: copy 3 rounds down, copy 4 toward zero. The
    // rectangles' own origin truncates toward zero in both (C++ division).
    const int top = C == 3 ? B.y[page] >> 4 : B.y[page] / 16;
    // Rectangles are placed in map rows and columns, then clipped to the 16 rows from top. With y
    // at 250, copy 3 has top 15 and accepts rows 15 to 30; row 17 lands in page row 1. Without the
    // clip, a row outside the view would wrap onto a visible one. Columns are not clipped and wrap
    // at 32.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* rec = data + i * kRectRecord;
        const int rows = (rec[4] & 0x0F) + 1;
        const int columns = (rec[6] & 0x0F) + 1;
        std::uint32_t word = BgTileWord((std::uint32_t(rec[9] & 0x0F) << 16) | ReadHost16(rec + 10), rec[8]);
        const int row0 = int((std::int64_t(y) - B.offAcross) / 16) + offset10(ReadHost16(rec)) / 16;
        const int column0 = int((std::int64_t(x) - B.offAlong) / 16) + offset10(ReadHost16(rec + 2)) / 16;
        for (int r = row0; r < row0 + rows; ++r) {
            // The tile code advances for clipped cells as well, so the visible part of a rectangle
            // keeps its proper tiles.
            for (int k = column0; k < column0 + columns; ++k, ++word) {
                if (r >= top && r < top + kBgPageRows) BgPutCell(pg, r, k, word);
            }
        }
    }
}

// --- Setters ---------------------------------------------------------------------

template <int C>
typename BgCopy<C>::Layer* setterLayer(int n) {
    return LayerAt<C>(n, Where<C>("bg.cpp:BgSetter", "bg.cpp:BgSetter_4_"));
}

// Selects the screen that later calls act on. No block is attached here; that is done by the next
// map entry if the screen has none.
template <int C>
void screenNoSet(int n, int screen) {
    auto* l = setterLayer<C>(n);
    if (!l) return;
    if (screen < 0 || screen >= kBgScreens) {
        AssertLog(1, Where<C>("bg.cpp:BgScreenNoSet", "bg.cpp:BgScreenNoSet_4_"),
                  "BG screen number out of range", screen);
        return;
    }
    l->screen = std::int16_t(screen);
}

template <int C>
void scrollParamSet(int n, int k, int value) {
    auto* l = setterLayer<C>(n);
    if (!l) return;
    if (k < 0 || k >= kBgParams) {
        AssertLog(1, Where<C>("bg.cpp:BgScrollParamSet", "bg.cpp:BgScrollParamSet_4_"),
                  "BG parameter number out of range", k);
        return;
    }
    l->param[k] = std::int16_t(value);
}

// Replaces both plug-ins at once. A function number of 0 clears its slot, so passing 0 for one of
// them removes whatever was set there.
template <int C>
void pluginFuncSet(int n, int oneShot, int perFrame) {
    auto* l = setterLayer<C>(n);
    if (!l) return;
    // A number past the table gives no entry (reported by the table).
    l->oneShot = oneShot ? BgCopy<C>::function(oneShot) : nullptr;
    l->perFrame = perFrame ? BgCopy<C>::function(perFrame) : nullptr;
}

// Clears only the use flag; the contents last until blockAlloc resets them. No layer should still
// name the block, as the next allocation can give it to another.
template <int C>
void blockDelete(int b) {
    if (b < 0 || b >= kBgBlocks) {
        AssertLog(1, Where<C>("bg.cpp:BgBlockDelete", "bg.cpp:BgBlockDelete_4_"),
                  "BG block number out of range", b);
        return;
    }
    BgCopy<C>::blocks()[b].use = 0;
}

}  // namespace

void BgManInit() {
    manInit<3>();
}
void BgManInit_4_() {
    manInit<4>();
}
std::uint16_t BgNew() {
    return bgNew<3>();
}
std::uint16_t BgNew_4_() {
    return bgNew<4>();
}
void BgDelete(int layer) {
    bgDelete<3>(layer);
}
void BgDelete_4_(int layer) {
    bgDelete<4>(layer);
}
// Forgets the layer's block numbers without clearing their use flags, unlike BgDelete_4_, which
// frees blocks but leaves the rest of the record.
void BgBuffInit_4_(int layer) {
    if (auto* l = LayerAt<4>(layer, "bg.cpp:BgBuffInit_4_")) resetLayer<4>(*l);
}

std::uint16_t BgMapEntry(int layer, const std::uint8_t* list) {
    return entered<3>(layer, list, true, 0, 0, false, "bg.cpp:BgMapEntry");
}
std::uint16_t BgMapEntry_4_(int layer, const std::uint8_t* list) {
    return entered<4>(layer, list, true, 0, 0, false, "bg.cpp:BgMapEntry_4_");
}
std::uint16_t BgMapEntryP(int layer, const std::uint8_t* list, int across, int along) {
    return entered<3>(layer, list, true, across, along, true, "bg.cpp:BgMapEntryP");
}
std::uint16_t BgMapEntryP_4_(int layer, const std::uint8_t* list, int across, int along) {
    return entered<4>(layer, list, true, across, along, true, "bg.cpp:BgMapEntryP_4_");
}
std::uint16_t BgMapEntryU(int layer, const std::uint8_t* list) {
    return entered<3>(layer, list, false, 0, 0, false, "bg.cpp:BgMapEntryU");
}
std::uint16_t BgMapEntryU_4_(int layer, const std::uint8_t* list) {
    return entered<4>(layer, list, false, 0, 0, false, "bg.cpp:BgMapEntryU_4_");
}
std::uint16_t BgMapEntryUP(int layer, const std::uint8_t* list, int across, int along) {
    return entered<3>(layer, list, false, across, along, true, "bg.cpp:BgMapEntryUP");
}
std::uint16_t BgMapEntryUP_4_(int layer, const std::uint8_t* list, int across, int along) {
    return entered<4>(layer, list, false, across, along, true, "bg.cpp:BgMapEntryUP_4_");
}
void BgMapListBkClr(int layer) {
    listBkClr<3>(layer);
}
void BgMapListBkClr_4_(int layer) {
    listBkClr<4>(layer);
}

void BgManager() {
    manager<3>();
}
void BgManager_4_() {
    manager<4>();
}
void BgFlip() {
    flip<3>();
}
void BgFlip_4_() {
    flip<4>();
}
void BgFlipV(std::int64_t, std::int64_t, std::int64_t) {
    flipV<3>();
}
void BgFlipV_4_(std::int64_t, std::int64_t, std::int64_t) {
    flipV<4>();
}
void BgDelayFunc() {
    delayRun<3>();
}
void BgDelayFunc_4_() {
    delayRun<4>();
}
void BgPlugInFunc(int layer) {
    if (auto* l = LayerAt<3>(layer, "bg.cpp:BgPlugInFunc")) plugIns<3>(*l);
}
void BgPlugInFunc_4_(int layer) {
    if (auto* l = LayerAt<4>(layer, "bg.cpp:BgPlugInFunc_4_")) plugIns<4>(*l);
}

void BgFullScreenSet(int layer) {
    fullScreenSet<3>(layer);
}
void BgFullScreenSet_4_(int layer) {
    fullScreenSet<4>(layer);
}
void BgPasteD(std::int64_t layer, std::int64_t screen, std::int64_t page, std::int64_t sizeRequest,
              std::int64_t) {
    if (!sizeRequest) {
        BgPaste(int(layer), int(screen), int(page));
        return;
    }
    // Raised only for the length of this paste and left at 0 afterwards. Without a request the
    // flag is not touched.
    ScrnSzReqFlg = 1;
    BgPaste(int(layer), int(screen), int(page));
    ScrnSzReqFlg = 0;
}
void BgPasteD_4_(std::int64_t layer, std::int64_t screen, std::int64_t page, std::int64_t, std::int64_t) {
    BgPaste_4_(int(layer), int(screen), int(page));
}
void BgChangeChar(int layer, const std::uint8_t* data, int y, int x) {
    changeChar<3>(layer, data, y, x);
}
void BgChangeChar_4_(int layer, const std::uint8_t* data, int y, int x) {
    changeChar<4>(layer, data, y, x);
}
void BgChangeCharD(std::int64_t layer, std::int64_t screenPage, std::int64_t data, std::int64_t y,
                   std::int64_t x) {
    changeCharR<3>(int(layer), int(screenPage >> 16), int(screenPage & 0xFFFF), VblankBytes(data), int(y),
                   int(x));
}
void BgChangeCharD_4_(std::int64_t layer, std::int64_t screenPage, std::int64_t data, std::int64_t y,
                      std::int64_t x) {
    changeCharR<4>(int(layer), int(screenPage >> 16), int(screenPage & 0xFFFF), VblankBytes(data), int(y),
                   int(x));
}
void BgChangeCharR(int layer, int screen, int page, const std::uint8_t* data, int y, int x) {
    changeCharR<3>(layer, screen, page, data, y, x);
}
void BgChangeCharR_4_(int layer, int screen, int page, const std::uint8_t* data, int y, int x) {
    changeCharR<4>(layer, screen, page, data, y, x);
}

// Makes one setter for each copy. Values are narrowed to the field's type without a range check;
// only the layer number is tested.
#define BG_SETTER(name, field, type)                                 \
    void name(int layer, int value) {                                \
        if (auto* l = setterLayer<3>(layer)) l->field = type(value); \
    }                                                                \
    void name##_4_(int layer, int value) {                           \
        if (auto* l = setterLayer<4>(layer)) l->field = type(value); \
    }
// The same value can act differently by copy: a display value of 2 shows a layer in copy 3 but not
// in copy 4, and copy 3's manager streams used layers whatever the update field holds.
BG_SETTER(BgDisp, disp, std::int16_t)
BG_SETTER(BgPrioSet, priority, std::uint16_t)
BG_SETTER(BgUpdate, update, std::int16_t)
BG_SETTER(BgShadeSet, shade, std::uint16_t)
BG_SETTER(BgCfdSet, colorOffset, std::uint16_t)
#undef BG_SETTER

void BgScreenNoSet(int layer, int screen) {
    screenNoSet<3>(layer, screen);
}
void BgScreenNoSet_4_(int layer, int screen) {
    screenNoSet<4>(layer, screen);
}
void BgScrollParamSet(int layer, int k, int value) {
    scrollParamSet<3>(layer, k, value);
}
void BgScrollParamSet_4_(int layer, int k, int value) {
    scrollParamSet<4>(layer, k, value);
}
void BgPluginFuncSet(int layer, int oneShot, int perFrame) {
    pluginFuncSet<3>(layer, oneShot, perFrame);
}
void BgPluginFuncSet_4_(int layer, int oneShot, int perFrame) {
    pluginFuncSet<4>(layer, oneShot, perFrame);
}

std::uint16_t BgBlockNew() {
    const int b = blockAlloc<3>();
    return b < 0 ? BgCopy<3>::noFreeBlock : std::uint16_t(b);
}
// Copy 4 reports a full table as 0, which stays unambiguous because blockAlloc never returns block
// 0. Copy 3 returns kBgNone instead.
std::uint16_t BgBlockNew_4_() {
    const int b = blockAlloc<4>();
    return b < 0 ? BgCopy<4>::noFreeBlock : std::uint16_t(b);
}
void BgBlockDelete(int block) {
    blockDelete<3>(block);
}
void BgBlockDelete_4_(int block) {
    blockDelete<4>(block);
}
// Copies the line tables out of the layer record into the caller's buffers, each of which must
// hold a whole table. Either pointer may be null to skip that table.
void BgLineWrite(int layer, std::uint32_t* scroll, std::uint32_t* attribute) {
    const auto* l = LayerAt<3>(layer, "bg.cpp:BgLineWrite");
    if (!l) return;
    if (scroll) std::memcpy(scroll, l->lineScroll, sizeof l->lineScroll);
    if (attribute) std::memcpy(attribute, l->lineAtb, sizeof l->lineAtb);
}

// Returns both copies' records to their default values, line tables included. Registers and tile
// memory are not touched, and blocks lose their banks until BgManInit or an allocation places them
// again.
void BgStateClear() {
    for (auto& l : BgBuff) l = BgLineLayer{};
    for (auto& l : BgBuff_4_) l = BgLayer{};
    for (auto* blocks : {BgBlock, BgBlock_4_})
        for (int i = 0; i < kBgBlocks; ++i) blocks[i] = BgMapBlock{};
    for (auto* half : {DelayFunc[0], DelayFunc[1], DelayFunc_4_[0], DelayFunc_4_[1]})
        for (int i = 0; i < kBgDelayEntries; ++i) half[i] = BgDelayEntry{};
    DelayFuncNo[0] = DelayFuncNo[1] = DelayFuncNo_4_[0] = DelayFuncNo_4_[1] = 0;
    SysPage = SysPage_4_ = 0;
    ScrnSzReqFlg = ScrnSzReqW = ScrnSzReqH = 0;
}
