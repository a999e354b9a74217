#pragma once
// The per-effect steps every copy's manager shares: motion, the off-screen
// test, the lifetime, the deceleration, the animation and the walk of a
// frame table. Inside the effect unit only.
#include <cstddef>
#include <cstdint>

#include "arcade/assert_log.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/subanm/subanm.h"
#include "arcade/subanm/subanm_pool.h"

namespace subanm {

// One frame of an orbit: round the centre on a circle tilted toward the
// viewer, the radii growing to their limits and the zoom toward 1:1; the
// far half of the turn is listed with the information sprites.
inline void Orbit(SubAnmWork& e) {
    const std::int32_t sinTilt = Sin(e.tilt & 0xFF);
    const std::int32_t depth = DMul(DMul(e.r1, Cos(e.angle & 0xFF)), sinTilt);
    e.x = e.centreX + DMul(e.r1, Sin(e.angle & 0xFF));
    e.y = e.centreY + DMul(e.r2, sinTilt) + depth;
    e.layer = depth < 0 ? 3 : 0;
    e.angle = std::uint16_t((e.angle + e.turn) & 0xFF);
    e.r1 = e.r1 + e.r1Grow < e.r1Max ? e.r1 + e.r1Grow : e.r1Max;
    e.r2 = e.r2 + e.r2Grow < e.r2Max ? e.r2 + e.r2Grow : e.r2Max;
    for (std::uint8_t* z : {&e.zoomX, &e.zoomY})
        *z = std::uint8_t(*z + e.zoomSpeed < 63 ? *z + e.zoomSpeed : 63);
}

// Moves one effect a frame; false when it ends. `lost` is told of a fixed
// effect whose actor has gone.
template <class Lost>
bool Step(SubAnmWork& e, Lost&& lost) {
    if (e.mode == kSubAnmFixed) {
        if (!e.actor || e.actor->serial == 0) {
            lost();
            return false;
        }
        e.x = *e.actorX + std::int32_t(e.offX) * 0x10000;
        e.y = *e.actorY + std::int32_t(e.offY) * 0x10000;
    } else if (e.mode == kSubAnmOrbit) {
        Orbit(e);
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
    if (e.decel && (++e.decelCount & 3) == 0) {
        e.speed = std::int16_t(e.speed - e.decel);
        if (e.speed <= 3) {
            e.speed = 4;
            e.decel = 0;
        }
        SubAnmVelocity(&e);
    }
    if (e.loop != kSubAnmLoopStill && e.loop != kSubAnmLoopWide && --e.countdown == 0) {
        e.countdown = e.interval;
        if (++e.frame >= e.frames) {
            if (e.loop & 1) return false;
            e.frame = 0;
        }
    }
    return true;
}

// The first part of the effect's current frame and its part count; null
// when it has none or the table runs past its image (reported).
inline const std::uint8_t* CurrentFrame(int copy, const SubAnmWork& e, int& parts, const char* where) {
    const std::uint8_t* p = e.picture;
    int frame = e.frame;
    if (e.chain) {
        const std::uint8_t* at = e.chain + 4 * std::size_t(e.frame);
        p = DataImageHolds(copy, at, 4) ? DataImageAddressAt(copy, at) : nullptr;
        frame = 0;
    }
    // One look-up of the image's room; the walk then counts within it.
    std::size_t room = p ? DataImageRoom(copy, p) : 0;
    for (int f = 0;; ++f) {
        if (room < std::size_t(kAnmPartSize)) break;
        parts = AnmPatternParts(p);
        const std::size_t bytes = std::size_t(kAnmPartSize) * std::size_t(parts ? parts : 1);
        if (room < bytes) break;
        if (f == frame) return parts ? p : nullptr;
        if (parts == 0) return nullptr;
        p += bytes;
        room -= bytes;
    }
    AssertLog(1, where, "effect frame table runs past the data image", e.frame);
    return nullptr;
}

// A part's offsets from the effect's position: mirrored by the flips, then
// scaled by the zoom.
inline void PartOffsets(const SubAnmWork& e, const std::uint8_t* p, int& ox, int& oy) {
    ox = AnmPartOffsetX(p);
    oy = AnmPartOffsetY(p);
    if (e.display & kSubAnmFlipX) ox = -(((p[4] & 15) + 1) * 16) - ox;
    if (e.display & kSubAnmFlipY) oy = -(((p[6] & 15) + 1) * 16) - oy;
    if (e.zoomX != 63) ox = ox * (e.zoomX + 1) / 64;
    if (e.zoomY != 63) oy = oy * (e.zoomY + 1) / 64;
}

}  // namespace subanm
