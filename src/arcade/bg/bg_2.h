#pragma once
// Background layers of copy 2: three layers, each walking a list of up to 50
// maps line by line through one or more 32 x 32 tile windows. Tile writes,
// register words and plug-ins run from copy 2's vblank queue at the end of the
// frame (the functions ending in V_2_); the manager only queues them. Copy 2
// also keeps a plain backdrop page that the colour code switches.
//
// Layer numbers are 0..2 and parameter numbers 0..2; numbers from scripts
// outside those ranges are refused and reported. A layer writes tiles only
// into windows it owns. Plain functions over the globals below; nothing
// allocates. Engine thread only.
#include <cstdint>

#include "arcade/func/fnctbl.h"

inline constexpr int kBgLayers_2_ = 3;
inline constexpr int kBgWindows_2_ = 11;  // window 0: the shared register page
inline constexpr int kBgListMax_2_ = 50;
inline constexpr int kBgParams_2_ = 3;
inline constexpr int kBgWindowBytes_2_ = 0x1000;  // a 32-row page
inline constexpr int kBgWindowRows_2_ = 32;
inline constexpr int kBgViewColumns_2_ = 21;  // columns a full set repaints
inline constexpr int kBgBackdropBank_2_ = 18;
inline constexpr int kBgRegBank_2_ = 10;

using BgLineFunc_2_ = void (*)(int layer);

struct BgLayer_2_ {
    std::int16_t use;
    std::int16_t disp;      // 1 shows the layer
    std::int16_t update;    // 1 lets the manager stream the layer
    std::int16_t mapCount;  // entries of the map list
    std::int16_t windows;   // tile windows (screens) the layer owns
    std::int16_t screen;    // current screen, below the window count
    const std::uint8_t* mapList;
    std::int16_t viewMap;      // list entry of the view (taken modulo mapCount)
    std::int32_t viewLine;     // line of that map at the view's left edge
    std::int32_t hPos;         // 16.16: minus the second position word
    std::int32_t vPos;         // 16.16: minus the first position word
    std::int32_t rebase;       // minus the pixels passed in the last position update
    std::uint8_t* regPage;     // register words or line tables
    std::uint8_t* windowPage;  // the first tile window
    std::int16_t regBank;
    std::int16_t windowBank;
    std::int16_t lineWindow;  // -1: none
    std::int16_t writtenMap[kBgWindows_2_];
    std::int32_t writtenLine[kBgWindows_2_];
    std::int32_t columnBase[kBgWindows_2_];  // lines of the maps finished, per screen
    std::int32_t passed;                     // pixels of the maps the view has passed
    std::int16_t rowStride;
    std::int16_t linesAhead;
    std::int16_t transferLimit;  // lines a frame while hidden; negative: no limit
    std::uint16_t priority;
    std::uint16_t colorOffset;
    std::uint16_t shade;
    std::int16_t fullSet;  // 1 repaints the view every frame
    std::int16_t loop[kBgListMax_2_];
    std::int16_t repeat[kBgListMax_2_];
    std::int16_t perLine[kBgListMax_2_];
    std::int16_t paletteChange;
    std::int16_t lineMode;
    std::int16_t param[kBgParams_2_];
    BgLineFunc_2_ lineFunc;
    void* owner;  // the script actor; set by its creator, not read here
    FncEntry oneShot;
    FncEntry perFrame;
};

struct BgWindow_2_ {
    std::int16_t owner;  // layer, -1 free
    std::int16_t bank;   // 10 + 2i
    std::uint8_t* page;
};

extern BgLayer_2_ BgMan_2_[kBgLayers_2_];
extern BgWindow_2_ BgvMan_2_[kBgWindows_2_];
extern std::int16_t BgDispChangeFlag_2_;
extern std::int16_t BgRegChangeFlag_2_;

// Flags 0, every layer's switches, the background bytes, the windows.
void BgManInit_2_();
// Boot only, before BgManInit_2_: default register words and the backdrop.
void BgInit_2_();
// The lowest free layer, or kBgNone_2_. `unused` is not read.
inline constexpr std::uint16_t kBgNone_2_ = 0xFFFF;
std::uint16_t BgNew_2_(const std::uint8_t* list, int priority, int colorOffset, int shade, int unused, int v,
                       int h);
// Gives the layer its maps and windows. A list with no entries or with a map
// narrower or shorter than one line is refused (reported); the layer keeps
// its list. The layer's line window stays with it.
void BgMapListSet_2_(int layer, const std::uint8_t* list, int windows);
// First window of the lowest run of `count` free windows among 1..10.
std::uint16_t BgvFreeCheck_2_(int count);
// The lowest free window from `first` to 10, given to `owner`.
std::uint16_t BgvNew_2_(int owner, int first);
void BgDelete_2_(int layer);
// The script actor that owns the layer; a number outside the layers gives a
// scratch slot that nothing reads.
void*& BgOwner_2_(int layer);
// How far the owner moves back in x and y after a BgPointSet_2_ that reported
// a pass into a following map: copy 2's layers stream along y only.
std::int32_t BgWrapX_2_(int layer);
std::int32_t BgWrapY_2_(int layer);

// Once per frame, before the merge; pause is not looked at.
void BgManager_2_();

// --- From the vblank queue ----------------------------------------------------
void BgDispSetV_2_(std::int64_t, std::int64_t, std::int64_t);
void BgPlugInFuncV_2_(std::int64_t layer, std::int64_t, std::int64_t);
// One tile rectangle at (y, x) = (packed >> 16, packed & 0xFFFF), unsigned.
void BgChangeCharV_2_(std::int64_t layer, std::int64_t data, std::int64_t packed);
void BgOnV_2_(std::int64_t layer, std::int64_t, std::int64_t);
void BgOffV_2_(std::int64_t layer, std::int64_t, std::int64_t);
void BgColorFlipV_2_(std::int64_t on, std::int64_t, std::int64_t);
void BgPltSetV_2_(std::int64_t palette, std::int64_t, std::int64_t);
void BgSetV_2_(std::int64_t layer, std::int64_t, std::int64_t);
void BgViewSetV_2_(std::int64_t layer, std::int64_t, std::int64_t);

// --- Queueing twins -----------------------------------------------------------
void BgSet_2_(int layer);
void BgViewSet_2_(int layer);
void BgPlugInFunc_2_(int layer);
void BgDispSet_2_();
void BgOn_2_(int layer);
void BgOff_2_(int layer);       // the low byte
void BgColorFlip_2_(int on);    // the low byte
void BgPltSet_2_(int palette);  // the low byte
void BgChangeChar_2_(int layer, const std::uint8_t* data, int y, int x);
// Bank bytes +24..+26 from the layers' register banks, bit 7 in line mode.
void BgRegSet_2_();

// --- Setters ------------------------------------------------------------------
void BgDisp_2_(int layer, int value);
void BgPrioSet_2_(int layer, int value);
void BgUpdate_2_(int layer, int value);
void BgShadeSet_2_(int layer, int value);
void BgCfdSet_2_(int layer, int value);
void BgChangePltSet_2_(int layer, int value);
void BgHScreenSizeSet_2_(int layer, int value);
void BgTranceSizeSet_2_(int layer, int value);
// A screen not below the window count is reported and not stored.
void BgScreenNoSet_2_(int layer, int screen);
void BgScrollParamSet_2_(int layer, int k, int value);
// Map numbers outside 0..49 are reported and not stored.
void BgLoopFlgSet_2_(int layer, int map, int value);
void BgPluginFuncSet_2_(int layer, int oneShot, int perFrame);

// --- Streaming and line effects (bg_2_stream.cpp) -------------------------------
// The owning actor's position words; 1 when the view passed into a following map.
int BgPointSet_2_(int layer, std::int32_t a, std::int32_t b);
// One line further on (map, line) of the current screen.
void BgGetTrancedPoint_2_(int layer, std::int16_t* map, std::int32_t* line);
// (map, line) advanced by count + 1 lines; 1 when a map boundary was passed.
int BgGetPoint_2_(int layer, std::int16_t* map, std::int32_t* line, int count);
// The view repainted at once on the first window.
void BgSetAll_2_(int layer);
// Modes 1..4 the line effects, 0 normal; others reported.
void BgLineModeSet_2_(int layer, int mode);
void BgLineModeFuncSet_2_(int layer, BgLineFunc_2_ function);
void BgLineModeFunc1_2_(int layer);
void BgLineModeFunc2_2_(int layer);
void BgLineModeFunc3_2_(int layer);
void BgLineModeFunc4_2_(int layer);

// Every global above back to its load-time value (tests).
void Bg2StateClear();
