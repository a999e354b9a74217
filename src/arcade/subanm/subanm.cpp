#include "arcade/subanm/subanm.h"

#include "arcade/phoneptr.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcobjatbreg.h"
#include "arcade/subanm/subanm_pool.h"
#include "play/assert_log.h"
#include "play/now_frame.h"

void SubAnmManager_2_() {}
void SubAnmManager_4_() {}

namespace {

// Copy 3's effects move only below this pause level.
constexpr std::uint16_t kSubAnmPauseAt = 40;

// Moves one effect a frame; false when it ends.
bool step(SubAnmWork& e) {
    if (e.mode == kSubAnmFixed) {
        if (!e.actor || e.actor->serial == 0) return false;
        e.x = *e.actorX + std::int32_t(e.offX) * 0x10000;
        e.y = *e.actorY + std::int32_t(e.offY) * 0x10000;
    } else {
        e.x += e.vx;
        e.y += e.vy;
    }
    const int x = std::int16_t(e.x >> 16);
    const int y = std::int16_t(e.y >> 16);
    if (e.loop == kSubAnmLoopWide) {
        if (x > 288 || y > 384) return false;
    } else if (x > 288 || x < -64 || y >= 385 || y < -64) {
        return false;
    }
    if (e.life > 0 && --e.life == 0) return false;
    if (e.decel) {
        if ((++e.decelCount & 3) == 0) {
            e.speed = std::int16_t(e.speed - e.decel);
            if (e.speed <= 3) {
                e.speed = 4;
                e.decel = 0;
            }
            SubAnmVelocity(&e);
        }
    }
    if (e.loop != kSubAnmLoopStill && e.loop != kSubAnmLoopWide) {
        if (--e.countdown == 0) {
            e.countdown = e.interval;
            if (++e.frame >= e.frames) {
                if (e.loop & 1) return false;
                e.frame = 0;
            }
        }
    }
    return true;
}

// The first part of the effect's current frame and its part count; null when
// the table runs past its image (reported).
const std::uint8_t* currentFrame(const SubAnmWork& e, int& parts) {
    const std::uint8_t* p = e.picture;
    for (int f = 0;; ++f) {
        if (!DataImageHolds(3, p, kAnmPartSize)) break;
        parts = AnmPatternParts(p);
        if (!DataImageHolds(3, p, std::size_t(kAnmPartSize) * (parts ? parts : 1))) break;
        if (f == e.frame) return parts ? p : nullptr;
        if (parts == 0) return nullptr;
        p = AnmNextPattern(p);
    }
    AssertLog(1, "subanm SubAnmManager", "effect frame table runs past the data image", e.frame);
    return nullptr;
}

int flipped(int offset, std::uint8_t size) {
    return -(((size & 15) + 1) * 16) - offset;
}

void draw(SubAnmWork& e) {
    if (!e.picture || !(e.display & (NowFrame2 + 1))) return;
    int parts = 0;
    const std::uint8_t* p = currentFrame(e, parts);
    if (!p) return;
    SetPriority(e.priority, parts);
    const int ex = std::int16_t(e.x >> 16);
    const int ey = std::int16_t(e.y >> 16);
    const bool fx = e.display & kSubAnmFlipX;
    const bool fy = e.display & kSubAnmFlipY;
    VdcAtbSource s;
    s.zoomX = e.zoomX;
    s.zoomY = e.zoomY;
    s.flipX = fx ? 0x80 : 0;
    s.flipY = fy ? 0x40 : 0;
    s.palette = e.colour;
    for (int i = 0; i < parts; ++i, p += kAnmPartSize) {
        int ox = AnmPartOffsetX(p);
        int oy = AnmPartOffsetY(p);
        if (fx) ox = flipped(ox, p[4]);
        if (fy) oy = flipped(oy, p[6]);
        if (e.zoomX != 63) ox = ox * (e.zoomX + 1) / 64;
        if (e.zoomY != 63) oy = oy * (e.zoomY + 1) / 64;
        e.part = p;
        e.partX = std::int16_t(ex + ox);
        e.partY = std::int16_t(ey + oy);
        e.flipX = s.flipX;
        e.flipY = s.flipY;
        s.part = p;
        s.x = e.partX;
        s.y = e.partY;
        VdcObjAtbReg(4, &s);
    }
}

}  // namespace

void SubAnmManager() {
    const bool moving = NowPause < kSubAnmPauseAt;
    for (int i = 0; i < SubBlankPtr;) {
        SubAnmWork& e = SubAnm[SubAnmBlank[i]];
        if (moving && !step(e)) {
            SubAnmReleaseAt(i);
            continue;  // the swapped-in effect is visited here too
        }
        draw(e);
        ++i;
    }
}
