#pragma once
// What the three copies' animation objects share: the free stack, the
// pattern stepping, the flash state and the turning of a pattern's parts into
// sprite records. Each copy's file gives its buffers, its thresholds and how
// it sorts the records it writes. Internal to the animation objects.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"

namespace anmobj_detail {

inline constexpr std::uint16_t kFlashPeriods[4] = {0, 7, 15, 31};
inline constexpr int kHitFlashGuard = 8;
inline constexpr std::uint8_t kHitFlashPalette = 16;
inline constexpr std::uint8_t kPeriodicFlashPalette = 32;
inline constexpr std::uint8_t kShadowPalette = 48;
// Steps patterns only below this pause level.
inline constexpr std::uint16_t kStepPauseMax = 29;

// Report locations of a copy, and the texts of its stack's reports.
struct AnmCopyNames {
    const char* awake;
    const char* inawake;
    const char* manager;
    const char* set;
    const char* overflow;   // reported at `awake`
    const char* underflow;  // reported at `inawake`
};

// The picture and pattern of an object whose pattern ran past its image, as
// last reported: a damaged picture is reported once, not on every frame it
// stays set.
struct PictureFault {
    const std::uint8_t* data;
    std::int16_t pattern;
};

template <class Rec>
struct AnmCopy {
    Rec* buf;  // element -1 is the dummy
    std::uint16_t* blank;
    std::int16_t* count;
    std::int16_t* strBlank;
    std::uint32_t* blinkPan;
    std::uint16_t copyField;
    const std::uint16_t* zoom;  // the copy's zoom table
    std::uint16_t showPause;    // drawn on both parities from this pause level on
    bool loopStart;             // ping-pong and a loop start of its own (copies 3 and 4)
    const std::int16_t* shadowSize;
    const std::int16_t* shadowV;
    const std::int16_t* shadowH;
    const std::int16_t* shadowLevel;
    AnmCopyNames names;
    int image;             // the copy whose images hold its pictures (2, 3 or 4)
    PictureFault* faults;  // one per object
};

// How the two record layouts carry the same information.
inline bool flipX(const AnmObjRec& r) {
    return r.attribute & 0x04;
}
inline bool flipY(const AnmObjRec& r) {
    return r.attribute & 0x08;
}
inline int groupOf(const AnmObjRec& r) {
    return r.attribute & 3;
}
inline int baseY(const AnmObjRec& r) {
    return r.y;
}
inline int shadowZoom(const AnmObjRec&, int size) {
    return size;
}
inline bool fromLastPart(const AnmObjRec&) {
    return false;
}
inline std::uint8_t paletteOf(const AnmObjRec& r) {
    return r.palette;
}

inline bool flipX(const AnmObjRec3& r) {
    return r.flip & 0x8000;
}
inline bool flipY(const AnmObjRec3& r) {
    return bool(r.flip & 0x0080) != bool(r.mirror & 0x80);
}
inline int groupOf(const AnmObjRec3& r) {
    return r.group & 3;
}
inline int baseY(const AnmObjRec3& r) {
    return (r.mirror & 0x80) ? 319 - r.y : r.y;
}
inline int shadowZoom(const AnmObjRec3& r, int size) {
    return size * r.zoomX / 64;
}
inline bool fromLastPart(const AnmObjRec3&) {
    return true;
}
inline std::uint8_t paletteOf(const AnmObjRec3& r) {
    return std::uint8_t(r.palette);
}

// The object n, or null (reported) for a number outside -1..255.
template <class Rec>
Rec* objectAt(const AnmCopy<Rec>& c, int n, const char* where) {
    if (n < -1 || n >= kAnmObjs) {
        AssertLog(1, where ? where : c.names.set, "AnmObj Number out of range", n);
        return nullptr;
    }
    return &c.buf[n];
}

// Every object free and hidden, the stack in order, no text objects.
template <class Rec>
void resetObjects(const AnmCopy<Rec>& c) {
    for (int n = -1; n < kAnmObjs; ++n) {
        c.buf[n].state = kAnmFree;
        c.buf[n].flags = kAnmHidden;
    }
    for (int i = 0; i < kAnmObjs; ++i) c.blank[i] = std::uint16_t(i);
    std::fill(c.faults, c.faults + kAnmObjs, PictureFault{nullptr, 0});
    *c.count = 0;
    *c.strBlank = kAnmObjs - 1;
}

// The next number of the stack, set up except for the layout's own fields;
// -1 when every number below the text objects is taken.
template <class Rec>
std::int16_t awakeObject(const AnmCopy<Rec>& c, Rec*& out) {
    out = nullptr;
    if (*c.count > *c.strBlank || *c.count >= kAnmObjs) {
        AssertLog(1, c.names.awake, c.names.overflow, *c.count);
        return -1;
    }
    const std::int16_t n = std::int16_t(c.blank[*c.count]);
    ++*c.count;
    c.faults[n] = PictureFault{nullptr, 0};
    Rec& r = c.buf[n];
    r.state = kAnmAnimating;
    r.flags = kAnmAwakeFlags;
    r.level = kAnmAwakeLevel;
    r.zoomX = r.zoomY = kAnmZoom1;
    r.palette = 0;
    r.alpha = 0;
    r.spare = 0;
    r.flashTimer = 0;
    r.hitFlash = 0;
    r.frameCount = 0;
    r.pattern = 0;
    r.interval = 0;
    r.patternCount = 0;
    r.loopStart = 0;
    r.blinkPhase = std::uint8_t(2 - (*c.blinkPan & 1));
    ++*c.blinkPan;
    out = &r;
    return n;
}

// Frees n: its number moves to the first free place of the stack, in
// exchange for the last one in use. A number that is not in use is refused:
// the exchange would hand a live object's number out again.
template <class Rec>
void inawakeObject(const AnmCopy<Rec>& c, int n) {
    if (n == -1) return;
    if (!objectAt(c, n, c.names.inawake)) return;
    const int used = *c.count;
    if (used <= 0) {
        AssertLog(1, c.names.inawake, c.names.underflow, n);
        return;
    }
    const int last = std::min(used, kAnmObjs) - 1;
    int at = last;
    while (at >= 0 && c.blank[at] != n) --at;
    if (at < 0) {
        AssertLog(1, c.names.inawake, "AnmObj is not in use", n);
        return;
    }
    c.buf[n].state = kAnmFree;
    c.buf[n].flags = kAnmHidden;
    std::swap(c.blank[at], c.blank[last]);
    *c.count = std::int16_t(last);
}

template <class Rec>
void initObject(Rec& r) {
    r.zoomX = r.zoomY = kAnmZoom1;
    r.level = kAnmAwakeLevel;
    r.palette = 0;
    r.alpha = 0;
    r.state = kAnmStill;
}

inline std::uint8_t stillUnlessHeld(std::uint8_t state) {
    return (state == kAnmHeld || state == kAnmHeldAnimating) ? state : kAnmStill;
}

template <class Rec>
void setPicture(Rec& r, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t pattern) {
    r.data = data;
    r.x = x;
    r.y = y;
    r.pattern = pattern;
    r.state = stillUnlessHeld(r.state);
}

// Starts an animation; `kept` are the flag bits taken from the argument.
template <class Rec>
void setAnimation(Rec& r, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
                  std::int16_t interval, std::uint16_t flags, std::uint16_t kept, std::uint16_t forced) {
    r.data = data;
    r.x = x;
    r.y = y;
    r.patternCount = count;
    r.interval = interval;
    r.frameCount = std::int16_t(interval + 1);
    r.loopStart = 0;
    r.flags = std::uint16_t((r.flags & ~kept) | (flags & kept) | forced);
    r.state = (r.state == kAnmHeld || r.state == kAnmHeldAnimating) ? kAnmHeldAnimating : kAnmAnimating;
    r.pattern = (flags & kAnmBackward) ? std::int16_t(count - 1) : std::int16_t(0);
}

// One frame of an animating object's pattern stepping.
template <class Rec>
void stepPattern(const AnmCopy<Rec>& c, Rec& r) {
    r.frameCount = std::int16_t(r.frameCount - 1);
    if (r.frameCount > 0) return;
    r.frameCount = r.interval;
    const int last = r.patternCount - 1;
    const int low = c.loopStart ? r.loopStart : 0;
    const bool pingPong = c.loopStart && (r.flags & kAnmPingPong);
    int p = r.pattern;
    if (!(r.flags & kAnmBackward)) {
        if (p < last) {
            ++p;
        } else if (r.flags & kAnmLoop) {
            p = low;
        } else if (pingPong) {
            --p;
            r.flags |= kAnmBackward;
        } else {
            p = last;
            r.state = kAnmStill;
        }
    } else {
        if (p > low) {
            --p;
        } else if (r.flags & kAnmLoop) {
            p = last;
        } else if (pingPong) {
            ++p;
            r.flags &= std::uint16_t(~kAnmBackward);
        } else {
            p = low;
            r.state = kAnmStill;
        }
    }
    r.pattern = std::int16_t(p);
}

struct FlashState {
    bool hit = false;
    bool periodic = false;
};

template <class Rec>
FlashState stepFlash(Rec& r, std::uint16_t pause) {
    FlashState f;
    if (r.flashTimer) --r.flashTimer;
    if (r.hitFlash > 0)
        --r.hitFlash;
    else if (r.hitFlash < 0)
        ++r.hitFlash;
    if (r.flags & kAnmNoFlash) return f;
    if (r.flags & kAnmHitFlash) {
        // A request during the guard after a flash is dropped.
        if (r.hitFlash == 0) {
            r.hitFlash = kHitFlashGuard;
            f.hit = true;
        }
        r.flags &= std::uint16_t(~kAnmHitFlash);
    } else if (r.hitFlash < 0) {
        f.hit = r.hitFlash & 1;
    } else if (pause == 0 && (r.flags & kAnmFlashPeriod) && r.flashTimer == 0) {
        r.flashTimer = kFlashPeriods[r.flags & kAnmFlashPeriod];
        f.periodic = true;
    }
    return f;
}

// An offset at a zoom index, by the table instead of a division by the zoom.
inline int zoomed(int offset, int zoom, const std::uint16_t* table) {
    return offset * 1024 / table[zoom & 0xFF];
}

// The loaded images, the copy's own first, taken once per pass.
struct PictureImages {
    DataImageBounds images[6];
    int count = 0;

    explicit PictureImages(int copy) {
        count = DataImagesOf(copy, images);
        for (int other = 2; other <= 4; ++other)
            if (other != copy) count += DataImagesOf(other, images + count);
    }
    // The image a picture lies in: one of its copy's, else one of another
    // copy's. None for the engine's own tables built in code, which are trusted.
    const DataImageBounds* holding(const std::uint8_t* p) const {
        for (int i = 0; i < count; ++i) {
            const DataImageBounds& b = images[i];
            const auto at = reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(b.from);
            if (at < std::uintptr_t(b.end - b.from)) return &b;
        }
        return nullptr;
    }
};

// Where pattern `pattern` of the picture lies and its part count; a pattern
// list or a part run that leaves the picture's image gives null and the fault.
inline const std::uint8_t* patternInImage(const std::uint8_t* data, int pattern, const PictureImages& images,
                                          int& parts, const char*& fault) {
    const DataImageBounds* in = images.holding(data);
    if (!in) {
        const std::uint8_t* p = data;
        for (int k = 0; k < pattern; ++k) p = AnmNextPattern(p);
        parts = AnmPatternParts(p);
        return p;
    }
    const DataImageBounds& img = *in;
    // By offsets: a pointer past the end of the image is not to be formed.
    const std::size_t size = std::size_t(img.end - img.from);
    std::size_t at = std::size_t(data - img.from);
    // The count lies in the first part's second field.
    constexpr std::size_t kCountEnd = 4;
    for (int k = 0;; ++k) {
        if (size - at < kCountEnd) {
            fault = "AnmObj pattern list runs past its data image";
            return nullptr;
        }
        parts = AnmPatternParts(img.from + at);
        if (k >= pattern) break;
        const std::size_t run = std::size_t(kAnmPartSize) * std::size_t(parts);
        if (size - at < run) {
            fault = "AnmObj pattern list runs past its data image";
            return nullptr;
        }
        at += run;
    }
    if (size - at < std::size_t(kAnmPartSize) * std::size_t(parts)) {
        fault = "AnmObj pattern parts run past its data image";
        return nullptr;
    }
    return img.from + at;
}

// The object's current pattern, or null when it leaves its image; the fault
// is reported once for each picture and pattern it happens on.
template <class Rec>
const std::uint8_t* currentPattern(const AnmCopy<Rec>& c, const Rec& r, int n, const PictureImages& images,
                                   int& parts) {
    const char* fault = nullptr;
    const std::uint8_t* p = patternInImage(r.data, r.pattern, images, parts, fault);
    if (p) return p;
    PictureFault& last = c.faults[n];
    if (last.data != r.data || last.pattern != r.pattern) {
        last = PictureFault{r.data, r.pattern};
        AssertLog(1, c.names.manager, fault, n);
    }
    return nullptr;
}

// Turns the object's current pattern into records; enter(record, level)
// appends each and sorts it into the copy's levels.
template <class Rec, class Enter>
void drawObject(const AnmCopy<Rec>& c, Rec& r, int n, std::uint16_t pause, const PictureImages& images,
                Enter&& enter) {
    if (!r.data) {
        AssertLog(1, c.names.manager, "AnmObj without Data", n);
        return;
    }
    int parts = 0;
    const std::uint8_t* pattern = currentPattern(c, r, n, images, parts);
    if (!pattern) return;
    const bool isZoomed = r.zoomX != kAnmZoom1 || r.zoomY != kAnmZoom1;
    const FlashState flash = stepFlash(r, pause);
    // Non-zero on the frames that hide blink parts and show shadows.
    const int blinkOff = (NowFrame2 + 1) & r.blinkPhase;
    const bool fx = flipX(r);
    const bool fy = flipY(r);
    const int group = groupOf(r);
    const int y0 = baseY(r);
    const int shadowSize = *c.shadowSize;
    for (int i = 0; i < parts; ++i) {
        const std::uint8_t* p = pattern + kAnmPartSize * (fromLastPart(r) ? parts - 1 - i : i);
        const std::uint16_t px = AnmPartX(p);
        if ((px & kAnmPartBlink) && blinkOff) continue;
        int dx = VdcSigned10(px);
        int dy = AnmPartOffsetY(p);
        if (fx) dx = -(dx + AnmSizePixels(p[4]));
        if (fy) dy = -(dy + AnmSizePixels(p[6]));
        const int sx = isZoomed ? zoomed(dx, r.zoomX, c.zoom) : dx;
        const int sy = isZoomed ? zoomed(dy, r.zoomY, c.zoom) : dy;
        VdcAtb rec;
        rec.x = std::uint16_t(((r.x + sx) & kVdcPosMask) | c.copyField);
        rec.y = std::uint16_t((y0 + sy) & kVdcPosMask);
        rec.sizeX = std::uint8_t(p[4] ^ (fx ? 0x80 : 0));
        rec.zoomX = r.zoomX;
        rec.sizeY = std::uint8_t(((p[6] & 0xCF) | (group << 4)) ^ (fy ? 0x80 : 0));
        rec.zoomY = r.zoomY;
        if (flash.hit && (p[4] & kAnmPartFlashes))
            rec.palette = kHitFlashPalette;
        else if (flash.periodic && (p[4] & kAnmPartFlashes))
            rec.palette = kPeriodicFlashPalette;
        else
            rec.palette = paletteOf(r) ? paletteOf(r) : p[8];
        rec.bank = std::uint8_t((p[9] & 0x8F) | (r.alpha & 0x70));
        rec.code = AnmPartCode(p);
        enter(rec, int(r.level));
        if ((px & kAnmPartShadow) && shadowSize != 0 && blinkOff) {
            const int zoom = shadowZoom(r, shadowSize) & 0xFF;
            VdcAtb shadow = rec;
            shadow.zoomX = shadow.zoomY = std::uint8_t(zoom);
            shadow.palette = kShadowPalette;
            const int hx = zoom == kAnmZoom1 ? dx : zoomed(dx, zoom, c.zoom);
            const int hy = zoom == kAnmZoom1 ? dy : zoomed(dy, zoom, c.zoom);
            shadow.x = std::uint16_t(((r.x + hx + *c.shadowV) & kVdcPosMask) | c.copyField);
            shadow.y = std::uint16_t((y0 + hy + *c.shadowH) & kVdcPosMask);
            enter(shadow, int(*c.shadowLevel));
        }
    }
}

// One pass over the objects in use, in stack order: step, then draw the
// visible ones.
template <class Rec, class Enter>
void managerPass(const AnmCopy<Rec>& c, Enter&& enter) {
    const std::uint16_t pause = NowPause;
    const int used = std::clamp(int(*c.count), 0, kAnmObjs);
    const PictureImages images(c.image);
    for (int i = 0; i < used; ++i) {
        const int n = c.blank[i];
        Rec& r = c.buf[n];
        if (r.state == kAnmAnimating && pause <= kStepPauseMax) stepPattern(c, r);
        if (r.state != kAnmAnimating && r.state != kAnmStill) continue;
        if (r.flags & kAnmHidden) continue;
        const std::uint16_t parityFlag = NowFrame2 ? kAnmShowOdd : kAnmShowEven;
        if (!(r.flags & parityFlag) && pause < c.showPause) continue;
        drawObject(c, r, n, pause, images, enter);
    }
}

inline int clampLevel(int level, const char* where) {
    if (level >= 0 && level < kPriorityLevels) return level;
    AssertLog(1, where, "Priority Level out of range", level);
    return level < 0 ? 0 : kPriorityLevels - 1;
}

// The sort state of copies 2 and 4.
struct SortLists {
    std::uint16_t* normal;
    std::uint16_t* normalCnt;
    std::int16_t* subInt;
    std::int16_t* jikiInt;
    std::int16_t* infoInt;
    const std::int16_t* underSub;
    const std::int16_t* prtJiki;
};

// Copies 2 and 4: the pass with a counting sort of its records by level into
// the copy's object list; within a level the record written last comes first.
inline void sortedPass(const AnmCopy<AnmObjRec>& c, const SortLists& s, bool reportOverflow) {
    if (reportOverflow)
        AssertLog(*c.count > *c.strBlank + 1, c.names.manager, "AnmObjBuf_2_ Over Flow", *c.count);
    *s.subInt = *s.jikiInt = *s.infoInt = -1;
    *s.normalCnt = 0;
    std::array<std::uint16_t, kPriorityLevels> counters{};
    std::array<std::uint8_t, kVdcAtbRecords> levels;
    const int start = Atb_Cnt;
    managerPass(c, [&](const VdcAtb& rec, int level) {
        level = clampLevel(level, c.names.manager);
        const int n = VdcAtbAppend(rec);
        if (n < 0) return;
        levels[std::size_t(n - start)] = std::uint8_t(level);
        ++counters[std::size_t(level)];
    });
    int sum = 0;
    for (auto& k : counters) k = std::uint16_t(sum += k);
    auto sumUpTo = [&](int level) {
        return level < 0 ? 0 : int(counters[std::size_t(std::min(level, kPriorityLevels - 1))]);
    };
    *s.subInt = std::int16_t(sumUpTo(*s.underSub));
    *s.jikiInt = std::int16_t(sumUpTo(*s.prtJiki - 1));
    const int entered = Atb_Cnt - start;
    if (reportOverflow)
        AssertLog(entered > kNormalPrt, "ObjAttributeSet_2_()", "Normal Priority Work OverFlow", entered);
    for (int i = 0; i < entered && i < kNormalPrt; ++i) {
        const int at = --counters[levels[std::size_t(i)]];
        s.normal[at] = std::uint16_t(start + i);
    }
    *s.normalCnt = std::uint16_t(std::min(entered, kNormalPrt));
}

// The object reset's common part after the header records: alpha and group
// registers, objects.
template <class Rec>
void resetCopy(const AnmCopy<Rec>& c) {
    if (SysReg_Addr) {
        std::fill(SysReg_Addr + kVideoRegAlpha, SysReg_Addr + kVideoRegAlpha + kVideoAlphaRegs,
                  std::uint8_t{0});
        SysReg_Addr[kVideoRegSpritePri] = 0x13;
        SysReg_Addr[kVideoRegSpritePri + 1] = 0x67;
    }
    resetObjects(c);
}

}  // namespace anmobj_detail
