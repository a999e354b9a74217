// The per-frame pass over the live bullets of all copies, and the emit of the
// sorted chains into the merged sprite list.
#include <cstddef>

#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_detail.h"
#include "arcade/math.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/sprite/vdcobjatbreg.h"
#include "arcade/vram.h"

namespace {

// The borders themselves are inside: x = -8 stays and -9 is out. Taking the upper half rounds
// down, so -0.5 counts as pixel -1.
bool outside(const FireWork& w) {
    const int x = std::int16_t(std::uint32_t(w.x) >> 16);
    const int y = std::int16_t(std::uint32_t(w.y) >> 16);
    return x < kFireMinX || x > kFireMaxX || y < kFireMinY || y > kFireMaxY;
}

// A bullet advances on one pass in three. The first advance jumps from any starting frame to 4,
// and from there it loops over 4 to frames - 1: with 12 frames, eight pictures over 24 passes.
void animate(FireWork& w) {
    if (FireAnmCnt != w.phase) return;
    if (w.frame < 4) {
        w.frame = 4;
    } else if (++w.frame >= w.frames) {
        w.frame = 4;
    }
}

// Takes the velocity afresh from the angle, so rounding gathered by adding ax and ay does not
// remain in the final speed.
void clampAt(FireWork& w) {
    w.speed = w.limit;
    w.speedMode = 0;
    w.vx = DMul(Sin(w.angle), w.speed);
    w.vy = DMul(Cos(w.angle), w.speed);
}

// Copy 2 derives its velocity from the angle on each step, while the others add ax and ay and use
// the angle only on reaching the limit. The acceleration is subtracted in mode 2, so it is stored
// positive for both modes.
void speedStep(FireWork& w) {
    if (w.copy == 2) {
        if (w.speedMode == 1) {
            w.speed += w.accel;
            // Mode 0 is set here, but the velocity below is still computed in this pass, so the
            // limit speed takes effect. Speed 0x18000 with acceleration 0x4000 and limit 0x1A000
            // reaches 0x1C000 and is cut to 0x1A000.
            if (w.speed >= w.limit) w.speed = w.limit, w.speedMode = 0;
        } else if (w.speedMode == 2) {
            w.speed -= w.accel;
            if (w.speed <= w.limit) w.speed = w.limit, w.speedMode = 0;
        } else {
            // A steady bullet with no velocity would never reach a border, so it is reported; the
            // others keep their velocity.
            AssertLog(w.vx == 0 && w.vy == 0, "fire.c  FireManager_2_()", "Find Stopping fire", 0);
            return;
        }
        w.vx = DMul(Sin(w.angle), w.speed);
        w.vy = DMul(Cos(w.angle), w.speed);
        return;
    }
    if (w.speedMode == 1) {
        w.speed += w.accel, w.vx += w.ax, w.vy += w.ay;
        if (w.speed >= w.limit) clampAt(w);
    } else if (w.speedMode == 2) {
        w.speed -= w.accel, w.vx -= w.ax, w.vy -= w.ay;
        if (w.speed <= w.limit) clampAt(w);
    }
}

// The bullet's frame record, or null when it has no picture (the spawner
// checked the frames against the image and reported what did not fit).
const std::uint8_t* frameRecord(const FireWork& w, int frame) {
    // Frame 0 is accepted even when the frame count is 0.
    if (!w.frameTable || frame < 0 || (frame >= w.frames && frame > 0)) return nullptr;
    return w.frameTable + std::ptrdiff_t(frame) * kFireFrameSize;
}

void draw3(FireWork& w) {
    const std::uint8_t* rec = frameRecord(w, w.frame);
    if (!rec || !VdcAtbRoom()) return;
    // The count before the call is the index the new sprite will get.
    const int index = Atb_Cnt;
    SetPriority(115, 1);
    VdcAtbSource src;
    src.part = rec;
    src.x = std::int16_t(std::uint32_t(w.x) >> 16);
    src.y = std::int16_t(std::uint32_t(w.y) >> 16);
    src.flipWord = w.flip;
    src.sizeClass = std::uint16_t(w.sizeClass);
    VdcObjAtbReg(6, &src);
    // An unchanged count means no sprite was written; the bullet then stays out of the chains and
    // keeps sprite -1, which must not reach the sprite list.
    if (Atb_Cnt == index) return;
    w.sprite = std::int16_t(index);
    if (w.sizeClass >= 0 && w.sizeClass < kFireClasses) {
        // Joins at the head, so within a chain the bullets handled last are listed first.
        w.next = FirePriTbl[w.sizeClass];
        FirePriTbl[w.sizeClass] = &w;
    }
}

void draw4(FireWork& w) {
    const std::uint8_t* rec = frameRecord(w, w.frame);
    if (!rec) return;
    const int x = std::int16_t(std::uint32_t(w.x) >> 16);
    const int y = std::int16_t(std::uint32_t(w.y) >> 16);
    const std::int16_t offX = std::int16_t(ReadHost16(rec)), offY = std::int16_t(ReadHost16(rec + 2));
    VdcAtb a;
    int X = x + offX, Y = y + offY;
    if (w.sizeClass >= 4) {
        // Mirrors a 16-pixel cell about the bullet: offset -4 covers x - 4 to x + 11, and mirrored
        // it starts at x - 12. Only the low byte of the offset counts here, so it must fit -128 to
        // 127.
        if (w.flip4 & 0x8000) X = x - 16 - std::int8_t(offX & 0xFF);
        if (w.flip4 & 0x0080) Y = y - 16 - std::int8_t(offY & 0xFF);
        a.sizeX = std::uint8_t(w.flip4 >> 8);
        a.sizeY = std::uint8_t((w.flip4 & 0xFF) | 0x10);
    } else {
        a.sizeX = 0;
        a.sizeY = 0x10;
    }
    a.x = std::uint16_t((X & kVdcPosMask) | kVdcCopy_4_);
    a.y = std::uint16_t(Y & kVdcPosMask);
    a.palette = rec[8];
    a.bank = 0;
    a.code = ReadHost16(rec + 10);
    const int index = VdcAtbAppend(a);
    if (index < 0) return;
    w.sprite = std::int16_t(index);
    // Chained by group, not by size class as in copy 3. A group outside 0 to 6 keeps its sprite
    // entry but joins no chain, so FirePriSet_4_ does not list it.
    if (w.group >= 0 && w.group < kFireClasses_4_) {
        w.next = FirePriTbl_4_[w.group];
        FirePriTbl_4_[w.group] = &w;
    }
}

void draw2(FireWork& w) {
    // Uses the first record throughout; the animation is added to its pattern code further down.
    const std::uint8_t* rec = frameRecord(w, 0);
    if (!rec) return;
    // The upper list grows down toward the lower one: it ends where they meet.
    const int top = std::int16_t(ShotUpperPrtCnt_2_);
    // Checked before the sprite is appended, so a full list leaves no sprite entry without a place
    // in it.
    if (top < int(ShotPrtCnt_2_) || top >= kShotPrt_2_) {
        AssertLog(1, "fire.c  FireManager_2_()", "Shot_Prt_2_ OverFlow", top);
        return;
    }
    const int x = std::int16_t(std::uint32_t(w.x) >> 16);
    const int y = std::int16_t(std::uint32_t(w.y) >> 16);
    VdcAtb a;
    a.x = std::uint16_t((x + std::int16_t(ReadHost16(rec))) & kVdcPosMask);
    a.y = std::uint16_t((y + std::int16_t(ReadHost16(rec + 2))) & kVdcPosMask);
    a.sizeX = 0x00;
    a.zoomX = 0x3F;
    a.sizeY = 0x20;
    a.zoomY = 0x3F;
    a.palette = 2;
    a.bank = 0;
    a.code = std::uint16_t(ReadHost16(rec + 10) + w.frame);
    const int index = VdcAtbAppend(a);
    if (index < 0) return;
    w.sprite = std::int16_t(index);
    Shot_Prt_2_[top] = std::uint16_t(index);
    // Points at the next free entry, one below the entry just written.
    ShotUpperPrtCnt_2_ = std::uint16_t(top - 1);
}

std::uint16_t emit(FireWork* const* heads, const std::int16_t* order, int n, std::uint16_t position) {
    for (int i = 0; i < n; ++i) {
        for (const FireWork* w = heads[order[i]]; w; w = w->next) {
            // A full or absent list ends the whole walk; the chains that come later in the order
            // are the ones cut.
            if (!VDCPrt_Addr || position >= kVdcPrtEntries) return position;
            VDCPrt_Addr[position++] = std::uint16_t(w->sprite);
        }
    }
    return position;
}

}  // namespace

// Bullets are tested for removal before they move, so one that crosses a border in this pass is
// still drawn once and freed in the next. Call it before FirePriSet and FirePriSet_4_, which read
// the chains built here.
void FireManager() {
    AnmAtbTmp.zoomX = 0x3F;
    AnmAtbTmp.zoomY = 0x3F;
    AnmAtbTmp.bank = 0;
    // Must come before the loop: the old heads may lead to records that are freed in this pass.
    for (auto& h : FirePriTbl) h = nullptr;
    for (auto& h : FirePriTbl_4_) h = nullptr;
    FireAnmCnt = std::int16_t(FireAnmCnt >= 2 ? 0 : FireAnmCnt + 1);
    for (int i = 0; i < FireBlankPtr;) {
        const std::int16_t slot = FireBlank[i];
        FireWork& w = FireBuf[slot];
        if (w.remove != 0 || outside(w)) {
            const int last = --FireBlankPtr;
            FireBlank[i] = FireBlank[last];
            FireBlank[last] = slot;
            // The last live slot has just moved to position i, so i stays put; stepping on would
            // skip that bullet for this pass.
            continue;
        }
        ++i;
        animate(w);
        // Unsigned addition wraps on overflow, where signed addition would be undefined.
        w.x = std::int32_t(std::uint32_t(w.x) + std::uint32_t(w.vx));
        w.y = std::int32_t(std::uint32_t(w.y) + std::uint32_t(w.vy));
        // Comes after the move, so a new speed first shows in the next pass.
        speedStep(w);
        w.next = nullptr;
        // Cleared before drawing, because the draw steps set it only when they get a sprite entry.
        w.sprite = -1;
        if (w.copy == 4) {
            draw4(w);
        } else if (w.copy == 2) {
            draw2(w);
        } else {
            draw3(w);
        }
    }
}

std::uint16_t FirePriSet_4_(std::uint16_t position) {
    return emit(FirePriTbl_4_, SortPri_4_, kFireClasses_4_, position);
}

std::uint16_t FirePriSet(std::uint16_t position) {
    // Holds each class 0 to 9 once, so every copy 3 chain is visited and no bullet is listed
    // twice.
    static const std::int16_t order[kFireClasses] = {2, 9, 3, 8, 7, 1, 4, 6, 0, 5};
    return emit(FirePriTbl, order, kFireClasses, position);
}
