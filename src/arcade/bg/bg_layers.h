#pragma once
// Background layers of copies 3 and 4: four layers each, eleven map blocks
// with two 16-row tile pages each, the per-frame manager that streams every
// layer's tiles and runs its plug-ins, the flip that tells the video registers
// which page to show, and the delayed calls that repeat a one-off write on the
// other page one frame later.
//
// Copy 3's names have no suffix, copy 4's end in _4_; the two are one design
// over the copy number (bg_copies.h) and differ only where noted. Layer
// numbers are 0..3, screens 0..10; numbers from scripts outside those ranges
// are refused and reported. Plain functions over the globals below; nothing
// allocates. Engine thread only.
#include <cstdint>

#include "arcade/func/fnctbl.h"

inline constexpr int kBgLayers = 4;
inline constexpr int kBgScreens = 11;
inline constexpr int kBgBlocks = 11;  // block 0: the shared register pages, never handed out
inline constexpr int kBgDelayEntries = 20;
inline constexpr int kBgParams = 4;
inline constexpr std::uint16_t kBgNone = 0xFFFF;

// A layer. Copy 4's record is exactly this; copy 3's adds its line state.
struct BgLayer {
    std::int16_t use;        // 1 while an actor owns the layer
    std::int16_t disp;       // display bit
    std::int16_t update;     // 1 after creation; copy 4 streams only while 1
    std::int16_t screen;     // current screen 0..10
    std::int16_t regBlock;   // block carrying the register words: 0 unless in line mode
    std::uint16_t priority;  // 3 after creation
    std::uint16_t colorOffset;
    std::uint16_t shade;
    std::int16_t lineMode;
    void* owner;                           // the script actor; set by its creator, not read here
    std::int16_t screenBlock[kBgScreens];  // -1: none
    FncEntry oneShot;                      // run once at the next frame, then cleared
    FncEntry perFrame;                     // run every frame while no one-shot waits
    std::int16_t param[kBgParams];
    std::int32_t mapMove;      // movement along x since the last map entry
    std::int32_t lastX;        // second argument of the last position update
    std::int16_t restartMove;  // 1: the next position update restarts mapMove
};

// Copy 3's layer with its line effects' state.
struct BgLineLayer : BgLayer {
    std::int32_t lineCount;
    std::uint32_t lineScroll[224];
    std::uint32_t lineAtb[224];
    std::int32_t lineSpeed[224];
    std::uint16_t lineZoom[224];
};

// A map block: two tile pages and the streaming state of each.
struct BgMapBlock {
    std::int16_t use;
    std::uint8_t* page[2];  // informational; writers go through the bank
    std::int16_t bank[2];
    const std::uint8_t* mapList;  // current map list (null: none)
    std::int32_t listLength;      // in lines: sum of map length x repeat count
    std::int32_t y[2], x[2], mapX[2];
    std::int16_t lastA[2], lastB[2];  // arguments of the last position update, per page
    std::int16_t pendY[2], pendX[2];  // pixels moved but not yet streamed
    std::int16_t dirY[2];
    std::int16_t turnedY;
    std::int16_t dirX[2];
    std::int16_t turnedX;
    std::int32_t offAcross, offAlong;  // pixel offsets of the map against the page
    std::int16_t writePage;
    std::int16_t dirty;
    std::int16_t firstMove;
    std::int16_t firstDir[2];
    const std::uint8_t* backList;  // the list that was current before the last entry
    std::int32_t backLength;
};

// A delayed call: a function and five words.
using BgDelayFn = void (*)(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t);
struct BgDelayEntry {
    BgDelayFn func;
    std::int64_t arg[5];
};

extern BgLineLayer BgBuff[kBgLayers];
extern BgMapBlock BgBlock[kBgBlocks];
extern BgDelayEntry DelayFunc[2][kBgDelayEntries];
extern std::int16_t DelayFuncNo[2];
extern std::int16_t SysPage;  // the half that takes new delayed calls
// While the flag is set a full paste covers ScrnSzReqH columns by ScrnSzReqW rows.
extern std::int16_t ScrnSzReqFlg;
extern std::int16_t ScrnSzReqW;
extern std::int16_t ScrnSzReqH;

extern BgLayer BgBuff_4_[kBgLayers];
extern BgMapBlock BgBlock_4_[kBgBlocks];
extern BgDelayEntry DelayFunc_4_[2][kBgDelayEntries];
extern std::int16_t DelayFuncNo_4_[2];
extern std::int16_t SysPage_4_;

// Video byte +11 bit 6, banks 10/12/14/16, bytes +30/+31 = 0; every layer,
// block and delayed call reset; SysPage 0.
void BgManInit();
void BgManInit_4_();
// The lowest free layer, reset and taken; kBgNone when all four are in use.
std::uint16_t BgNew();
std::uint16_t BgNew_4_();
// Frees the layer and its blocks 1 and up; its screen table, register block
// and line mode stay until it is created again.
void BgDelete(int layer);
void BgDelete_4_(int layer);
// Resets a layer as BgNew does, without taking it.
void BgBuffInit_4_(int layer);

// Enter a map list at the layer's current screen (allocating its block) and
// return the block. A list that could not be streamed is refused and
// reported, the block keeping its list. Copy 3 with no block left reports and
// returns kBgNone; copy 4 then uses block 0.
std::uint16_t BgMapEntry(int layer, const std::uint8_t* list);
std::uint16_t BgMapEntry_4_(int layer, const std::uint8_t* list);
// BgMapEntry, then the pixel offsets are added to the block's.
std::uint16_t BgMapEntryP(int layer, const std::uint8_t* list, int across, int along);
std::uint16_t BgMapEntryP_4_(int layer, const std::uint8_t* list, int across, int along);
// Replaces the list in place: positions, movement and back list stay.
std::uint16_t BgMapEntryU(int layer, const std::uint8_t* list);
std::uint16_t BgMapEntryU_4_(int layer, const std::uint8_t* list);
std::uint16_t BgMapEntryUP(int layer, const std::uint8_t* list, int across, int along);
std::uint16_t BgMapEntryUP_4_(int layer, const std::uint8_t* list, int across, int along);
// The current screen's block forgets its back list: its list repeats by itself.
void BgMapListBkClr(int layer);
void BgMapListBkClr_4_(int layer);

// Per frame (nothing while NowPause is non-zero): the delayed calls of the
// half SysPage does not name, then each layer streamed and its plug-ins run.
void BgManager();
void BgManager_4_();
// After the manager (not while paused): SysPage toggles and BgFlipV is queued
// in the copy's vblank queue.
void BgFlip();
void BgFlip_4_();
// Writes the register words and the background bytes of the video registers.
void BgFlipV(std::int64_t, std::int64_t, std::int64_t);
void BgFlipV_4_(std::int64_t, std::int64_t, std::int64_t);
// Runs and empties the half of the delayed calls that SysPage does not name.
void BgDelayFunc();
void BgDelayFunc_4_();
// One layer's plug-ins as the manager runs them.
void BgPlugInFunc(int layer);
void BgPlugInFunc_4_(int layer);

// Pastes the current screen on its write page now and on the other page in
// the next frame's manager.
void BgFullScreenSet(int layer);
void BgFullScreenSet_4_(int layer);
// The delayed half of a full paste; with the flag, under the size request.
void BgPasteD(std::int64_t layer, std::int64_t screen, std::int64_t page, std::int64_t sizeRequest,
              std::int64_t);
void BgPasteD_4_(std::int64_t layer, std::int64_t screen, std::int64_t page, std::int64_t, std::int64_t);
// Tile rectangles (a run of 12-byte packed object records) at (y, x), now on
// the write page and next frame on the other page.
void BgChangeChar(int layer, const std::uint8_t* data, int y, int x);
void BgChangeChar_4_(int layer, const std::uint8_t* data, int y, int x);
// Delayed half: screen x 65536 + page in the second word.
void BgChangeCharD(std::int64_t layer, std::int64_t screenPage, std::int64_t data, std::int64_t y,
                   std::int64_t x);
void BgChangeCharD_4_(std::int64_t layer, std::int64_t screenPage, std::int64_t data, std::int64_t y,
                      std::int64_t x);
// Into one page of the screen's block; the block is not marked dirty.
void BgChangeCharR(int layer, int screen, int page, const std::uint8_t* data, int y, int x);
void BgChangeCharR_4_(int layer, int screen, int page, const std::uint8_t* data, int y, int x);

// Setters: the value goes into the record now, the registers follow at the
// next flip.
void BgDisp(int layer, int value);
void BgDisp_4_(int layer, int value);
void BgPrioSet(int layer, int value);
void BgPrioSet_4_(int layer, int value);
void BgScreenNoSet(int layer, int screen);
void BgScreenNoSet_4_(int layer, int screen);
void BgUpdate(int layer, int value);
void BgUpdate_4_(int layer, int value);
void BgShadeSet(int layer, int value);
void BgShadeSet_4_(int layer, int value);
void BgCfdSet(int layer, int value);
void BgCfdSet_4_(int layer, int value);
void BgScrollParamSet(int layer, int k, int value);
void BgScrollParamSet_4_(int layer, int k, int value);
// One-shot and per-frame plug-ins from the copy's script function table; 0
// stores none, and so does a number past the table (reported).
void BgPluginFuncSet(int layer, int oneShot, int perFrame);
void BgPluginFuncSet_4_(int layer, int oneShot, int perFrame);

// Block allocation: the lowest free of 1..10, reset; none free gives kBgNone
// (copy 3) or 0 (copy 4).
std::uint16_t BgBlockNew();
std::uint16_t BgBlockNew_4_();
void BgBlockDelete(int block);
void BgBlockDelete_4_(int block);
// Copies the layer's line scroll and attribute tables out (224 words each).
void BgLineWrite(int layer, std::uint32_t* scroll, std::uint32_t* attribute);

// --- Streaming (bg_stream.cpp) ----------------------------------------------
// The owning actor's position words, once a frame: a moves the layer along y,
// b along x. Only the write page moves.
void BgPointSet(int layer, std::int32_t a, std::int32_t b);
void BgPointSet_4_(int layer, std::int32_t a, std::int32_t b);

// A map position's list entry, line within its map and lines remaining.
struct BgMapPos {
    const std::uint8_t* entry;  // null: nothing to read
    std::int16_t line;
    std::int32_t remaining;  // lines of the map after this one
};
BgMapPos MapDataGet(int layer, std::int16_t pos);
BgMapPos MapDataGet_4_(int layer, std::int16_t pos);

// One column of 16 cells from a map line.
void BgSetH(int layer, const std::uint8_t* entry, BgMapBlock* block, int page, std::int16_t across, int line,
            int column, int topRow);
void BgSetH_4_(int layer, const std::uint8_t* entry, BgMapBlock* block, int page, std::int16_t across,
               int line, int column, int topRow);
// One row of W + 4 cells, one map position each.
void BgSetV(int layer, BgMapBlock* block, int page, std::int16_t across, int row);
void BgSetV_4_(int layer, BgMapBlock* block, int page, std::int16_t across, int row);
// The whole view of the screen's block on one page.
void BgPaste(int layer, int screen, int page);
void BgPaste_4_(int layer, int screen, int page);
// Per-frame streaming of the layer's current screen.
void BgSet(int layer);
void BgSet_4_(int layer);

// Every global above back to its load-time value (tests).
void BgStateClear();
