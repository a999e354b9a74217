#pragma once
// Animation objects of the three game copies: each picture that moves as a
// whole (a ship, an enemy, a boss part, a bonus sign) points at an animation
// in a copy's data image, a list of patterns each made of several hardware
// sprites ("parts", format in arcade/sprite/anm_part.h). Once per frame the
// copy's manager steps every object's animation and turns each visible
// object's current pattern into sprite records, sorted into the copy's
// priority levels; the merge (arcade/sprite/priority_manager.h) then lists
// the records of all copies for the renderer.
//
// Each copy has 256 objects and one dummy record in front of them, so that
// object number -1 ("none"), which callers pass on, lands on the dummy and
// changes nothing that is drawn. A free stack of object numbers hands them
// out from the bottom; text objects come from its top (StrBlankPtr).
//
// Data pointers are pointers into the loaded data images, resolved by the
// caller through the copy's address windows; the objects only read them.
//
// Guards: an object number below -1 or above 255 is refused and reported by
// every function that takes one; freeing an object that is not in use is
// refused and reported (it would break the free stack); a visible object
// without data is skipped and reported; awaking with no free number left
// reports and returns -1. Engine thread only; nothing allocates.
#include <cstdint>

#include "arcade/sprite/vdcobjatbreg.h"

inline constexpr int kAnmObjs = 256;

// States.
inline constexpr std::uint8_t kAnmFree = 0;
inline constexpr std::uint8_t kAnmAnimating = 1;
inline constexpr std::uint8_t kAnmStill = 2;
inline constexpr std::uint8_t kAnmText = 5;  // text objects
inline constexpr std::uint8_t kAnmValue = 6;
inline constexpr std::uint8_t kAnmHeld = 8;  // held by a script actor: not stepped or drawn here
inline constexpr std::uint8_t kAnmHeldAnimating = 9;

// Flags.
inline constexpr std::uint16_t kAnmFlashPeriod = 0x0003;  // index into {0, 7, 15, 31}
inline constexpr std::uint16_t kAnmShowEven = 0x0010;     // shown on frames with NowFrame2 = 0
inline constexpr std::uint16_t kAnmShowOdd = 0x0020;      // ... with NowFrame2 = 1
inline constexpr std::uint16_t kAnmLoop = 0x0200;
inline constexpr std::uint16_t kAnmPingPong = 0x0400;  // copies 3 and 4
inline constexpr std::uint16_t kAnmBackward = 0x0800;
inline constexpr std::uint16_t kAnmHitFlash = 0x1000;  // request
inline constexpr std::uint16_t kAnmNoFlash = 0x2000;
inline constexpr std::uint16_t kAnmHidden = 0x8000;
inline constexpr std::uint16_t kAnmAwakeFlags = 0xA030;

inline constexpr std::uint8_t kAnmZoom1 = 63;
inline constexpr std::uint8_t kAnmAwakeLevel = 16;

// Object of copies 2 and 4.
struct AnmObjRec {
    const std::uint8_t* data;   // first pattern of the current animation
    std::int16_t x, y;          // origin; x across the play field, y along it
    std::uint8_t attribute;     // bits 0..1 group, bit 2 flip in x, bit 3 flip in y
    std::uint8_t zoomX, zoomY;  // scale (z + 1) / 64
    std::uint8_t level;         // 0..127 in the copy's sort
    std::uint8_t palette;       // 0: each part's own
    std::uint8_t alpha;         // bits 4..6: alpha select of the records
    std::uint8_t state;
    std::uint16_t flags;
    std::uint8_t spare;
    std::uint8_t blinkPhase;   // 1 or 2, alternating from object to object
    std::uint16_t flashTimer;  // frames to the next periodic flash
    std::int16_t hitFlash;     // > 0: guard after a hit flash; < 0: flashing period
    std::int16_t frameCount;   // frames left on the current pattern
    std::int16_t pattern;
    std::int16_t interval;  // frames per pattern
    std::int16_t patternCount;
    std::int16_t loopStart;  // copy 4: first pattern of a loop, lower end of a reverse run
    // Text and number objects (arcade/string/string.h); there `alpha` is the
    // records' bank byte and `level` the text priority.
    std::int16_t lineOffset;   // what a line break subtracts from y
    std::int16_t mode;         // font and kind
    std::uint8_t valueFlags;   // bit 4: right-aligned number
};

// Object of copy 3: the same, with group and flips apart and a mirror.
struct AnmObjRec3 {
    const std::uint8_t* data;
    std::int16_t x, y;
    std::uint8_t zoomX, zoomY;
    std::int16_t pattern;
    std::uint16_t group;  // 0..3
    std::uint16_t palette;
    std::uint8_t alpha;
    std::uint16_t flip;   // bit 15 flip in x, bit 7 flip in y
    std::uint8_t mirror;  // 0x80: drawn at 319 - y with the flip in y inverted
    std::int16_t patternCount;
    std::uint8_t level;
    std::uint8_t state;
    std::uint16_t flags;
    std::uint8_t spare;
    std::uint8_t blinkPhase;
    std::uint16_t flashTimer;
    std::int16_t hitFlash;
    std::int16_t frameCount;
    std::int16_t interval;
    std::int16_t loopStart;
    // Text and number objects, as in AnmObjRec; `sprite` is the glyph being
    // written, which copy 3's text writer (kind 11) reads.
    std::int16_t lineOffset;
    std::int16_t mode;
    std::uint8_t valueFlags;
    VdcAtbSource sprite;
};

// Buffers: element -1 is the dummy.
extern AnmObjRec* const AnmObjBuf_2_;
extern AnmObjRec3* const AnmObjBuf;
extern AnmObjRec* const AnmObjBuf_4_;
// Free stacks: the first AnmObjCnt entries are in use, entries above
// StrBlankPtr are text objects.
extern std::uint16_t BufBlank_2_[kAnmObjs];
extern std::uint16_t BufBlank[kAnmObjs];
extern std::uint16_t BufBlank_4_[kAnmObjs];
extern std::int16_t AnmObjCnt_2_;
extern std::int16_t AnmObjCnt;
extern std::int16_t AnmObjCnt_4_;
extern std::int16_t StrBlankPtr_2_;
extern std::int16_t StrBlankPtr;
extern std::int16_t StrBlankPtr_4_;
// Blink phase counters.
extern std::uint32_t BlinkPan_2_;
extern std::uint32_t ShadowPan;
extern std::uint32_t BlinkPan_4_;
// Levels that split copy 2's and copy 4's object lists: up to UnderSubAnmPrt
// below the effects, from PrtJiki on above the players' shots.
extern std::int16_t PrtJiki_2_;
extern std::int16_t UnderSubAnmPrt_2_;
extern std::int16_t PrtJiki_4_;
extern std::int16_t UnderSubAnmPrt_4_;
// Text priorities the object resets restore (the text code reads them).
extern std::uint8_t StringPrt_2_;
extern std::uint8_t StringPrt;
extern std::uint8_t StringPrt_4_;
extern std::uint8_t DebStringPrt;

// Copy 2.
void AnmObjInit_2_();
std::int16_t AnmObjAwake_2_();
void AnmObjInawake_2_(std::int16_t n);
void InitAnmObjBuf_2_(std::int16_t n);
void ObjSet_2_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data);
void AnmSet_2_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
               std::int16_t interval, std::uint16_t flags);
void ObjDisp_2_(std::int16_t n);
void ObjUndisp_2_(std::int16_t n);
void AnmZoomSet_2_(std::int16_t n, std::uint8_t zx, std::uint8_t zy);
void AnmArrySet_2_(std::int16_t n, std::int16_t x, std::int16_t y);
void AnmPltSet_2_(std::int16_t n, std::uint8_t palette);
void AnmPrtSet_2_(std::int16_t n, std::uint8_t level);
void AnmHardPrtSet_2_(std::int16_t n, std::uint8_t group);
void AnmInvSet_2_(std::int16_t n, std::uint8_t flips);  // flips in attribute bits 2..3
void AnmTypeSet_2_(std::int16_t n, std::uint16_t mask, std::uint16_t bits);
void AnmPatSet_2_(std::int16_t n, std::int16_t count);
void AnmObjManager_2_();

// Copy 3.
void AnmObjInit();
std::int16_t AnmObjAwake();
void AnmObjInawake(std::int16_t n);
void InitAnmObjBuf(std::int16_t n);
void ObjSet(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data);
void ObjSetNoCood(std::int16_t n, const std::uint8_t* data);
void ObjSetPatNo(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data,
                 std::int16_t pattern);
void AnmSet(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
            std::int16_t interval, std::uint16_t flags);
void NAnmSet(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
             std::int16_t interval, std::uint16_t flags);
void AnmObjAnti(std::int16_t n);
// The low bit of the counter of y's 16-pixel band, which it advances.
int BlinkCheckV(std::int16_t y);
void AnmObjManager();

// Copy 4.
void AnmObjInit_4_();
std::int16_t AnmObjAwake_4_();
void AnmObjInawake_4_(std::int16_t n);
void InitAnmObjBuf_4_(std::int16_t n);
void ObjSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data);
void ObjSetPatNo_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data,
                    std::int16_t pattern);
void AnmSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
               std::int16_t interval, std::uint16_t flags);
void NAnmSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
                std::int16_t interval, std::uint16_t flags);
void ObjDisp_4_(std::int16_t n);
void ObjUndisp_4_(std::int16_t n);
void AnmZoomSet_4_(std::int16_t n, std::uint8_t zx, std::uint8_t zy);
void AnmArrySet_4_(std::int16_t n, std::int16_t x, std::int16_t y);
void AnmPltSet_4_(std::int16_t n, std::uint8_t palette);
void AnmPrtSet_4_(std::int16_t n, std::uint8_t level);
void AnmHardPrtSet_4_(std::int16_t n, std::uint8_t group);
void AnmInvSet_4_(std::int16_t n, std::uint8_t flips);
void AnmTypeSet_4_(std::int16_t n, std::uint16_t mask, std::uint16_t bits);
void AnmPatSet_4_(std::int16_t n, std::int16_t count);
void AnmObjManager_4_();

// For drawers that write an object's pattern themselves: pattern `pattern`
// of the picture `data` and its part count, walked inside the loaded image
// of the copy that holds it. Null, with the fault's text, when the picture
// lies in none of the copy's images or its pattern list or parts run past
// the image's end.
const std::uint8_t* AnmPatternInImage(int copy, const std::uint8_t* data, int pattern, int& parts,
                                      const char*& fault);
