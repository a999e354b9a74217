#pragma once
// Copy 3's effect sprites (sparks, debris, explosions, bonus numbers, puffs):
// a fixed pool with a free-index stack, the spawners and the per-frame
// manager that moves, animates and draws them. Copies 2 and 4 keep their
// managers' frame steps here.
#include <cstdint>

#include "arcade/actv.h"

// One effect.
struct SubAnmWork {
    const std::uint8_t* part = nullptr;  // the part being drawn
    std::int32_t x = 0, y = 0;           // 16.16 screen position
    std::int16_t partX = 0, partY = 0;   // written per drawn part
    std::uint16_t flipX = 0, flipY = 0;  // written per drawn part
    std::uint8_t zoomX = 63, zoomY = 63; // 63 = 1:1
    std::uint16_t frame = 0;
    std::uint8_t colour = 0;             // palette offset, 0 the part's own
    std::uint8_t display = 3;            // bits 0-1 frame parities drawn, 6 y flip, 7 x flip
    const std::uint8_t* picture = nullptr;  // the frame table
    // Explosion set 6: a table of big-endian frame-table addresses, one a
    // frame, each drawn from its first frame (picture points at it too).
    const std::uint8_t* chain = nullptr;
    std::int32_t vx = 0, vy = 0;         // 16.16
    std::uint16_t frames = 0, interval = 0, countdown = 0;
    std::int16_t speed = 0;              // 1/16 pixel
    std::uint16_t angle = 0;
    std::int16_t decel = 0, decelCount = 0;
    std::int16_t life = 0;               // 0 none
    std::uint8_t loop = 0;               // 0 still, 1 once, 2 loop, 5 still with wide margins
    std::uint8_t priority = 0;
    std::uint16_t mode = 0;              // 0 free, 1 carried, 2 fixed to an actor, 3 band-counted
    std::int16_t band = 0;               // mode 3
    std::int16_t offX = 0, offY = 0;     // mode 2: offsets from the actor, pixels
    ActvTask* actor = nullptr;           // mode 2
    const std::int32_t* actorX = nullptr;
    const std::int32_t* actorY = nullptr;
    std::int16_t callerMode = 0;         // the explosion caller's mode value
    std::uint8_t layer = 0;              // copies 2 and 4: the list it is drawn in
    // Copy 4's orbit (mode 4): centre, radii with their limits and growth
    // (16.16), tilt, turn speed and the zoom's growth per frame.
    std::int32_t centreX = 0, centreY = 0;
    std::int32_t r1 = 0, r2 = 0, r1Max = 0, r2Max = 0, r1Grow = 0, r2Grow = 0;
    std::uint16_t tilt = 0, turn = 0;
    std::uint8_t zoomSpeed = 0;
};

inline constexpr int kSubAnm = 256;
inline constexpr int kSubAnmGeneralLimit = 232;  // the last 24 stay for explosions
inline constexpr int kSubAnmBands = 14;
inline constexpr int kSubAnmBandTotal = 192;
inline constexpr int kSubAnmBandSparks = 8;
inline constexpr int kSubAnmBandPuffs = 20;

inline constexpr std::uint8_t kSubAnmLoopStill = 0;
inline constexpr std::uint8_t kSubAnmLoopOnce = 1;
inline constexpr std::uint8_t kSubAnmLoopRepeat = 2;
inline constexpr std::uint8_t kSubAnmLoopWide = 5;

inline constexpr std::uint16_t kSubAnmFree = 0;
inline constexpr std::uint16_t kSubAnmCarried = 1;
inline constexpr std::uint16_t kSubAnmFixed = 2;
inline constexpr std::uint16_t kSubAnmBanded = 3;
inline constexpr std::uint16_t kSubAnmOrbit = 4;  // copy 4

inline constexpr std::uint8_t kSubAnmFlipY = 0x40;
inline constexpr std::uint8_t kSubAnmFlipX = 0x80;

// The pool, its free-index stack and used count, the band counters.
extern SubAnmWork SubAnm[kSubAnm];
extern std::uint16_t SubAnmBlank[kSubAnm];
extern std::int16_t SubBlankPtr;
extern std::int16_t SubAnmBand[kSubAnmBands];
extern std::int16_t SubAnmBandCnt;

// Releases an effect; a band-counted one gives its counts back.
void SubAnmInawake(int index);
// The index of an effect of the pool.
inline int SubAnmIndex(const SubAnmWork* e) {
    return int(e - SubAnm);
}

// The frame table of entry `entry` of the effect picture table; null (and
// reported) when the table or the entry lies outside the data image.
const std::uint8_t* SubAnmPicture(int entry);

// Once per frame each. Copies 2 and 4 write their own records and list them
// by the effect's layer (subanm_copies.h).
void SubAnmManager_2_();
void SubAnmManager();
void SubAnmManager_4_();
