#pragma once
// What copy 3's sub-shot and special-shot kinds share: the volley check, the
// parameter records of the system-graphics table (numbers in the machine's
// order, addresses big-endian), the fields every kind starts with, and the
// work areas' views.
#include <cstddef>
#include <cstdint>
#include <new>

#include "arcade/bigendian.h"
#include "arcade/math.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"

namespace shot3 {

// What a creator reads before its volley.
struct SubVolley {
    PlayerRec* p = nullptr;
    int power = 0;  // clamped to the tables' 0..3
    int level = 0;  // power 2 -> 0, power 3 -> 1
    int count = 0;
};

// The volley's size and whether the limit (raised by skill value 9 as the
// ship's rule says) leaves room for it.
bool subVolley(int player, int (*limitWithSkill)(int), SubVolley* v);

// Sub-shot parameter record `entry` of the system-graphics table with
// `size` bytes inside the image; null when not.
const std::uint8_t* subRecord(int entry, std::size_t size);

// The fields every sub shot starts with (class 1, copy 3, the owner's ship
// and mirror flag).
void subShotBase(ShotWork* s, const PlayerRec* p);

// The picture at the address stored at `at` and the one rectangle of the
// list at the address stored at `rectAt`; false (reported) when either lies
// outside the image.
bool shotLooks(const std::uint8_t* at, const std::uint8_t* rectAt, ShotWork* s);

// One shot of the volley with the looks and frame routine, counted among
// the owner's live sub shots, the sub phase stepped; null when the pool is
// full.
ShotWork* takeSubShot(const SubVolley& v, const ShotWork& looks, ShotFunc func);

inline void setVelocity(ShotWork* s) {
    s->vx = DMul(Sin(s->angle), s->speed);
    s->vy = DMul(Cos(s->angle), s->speed);
}
// One step back, so that the first frame's move lands on the start point.
inline void stepBack(ShotWork* s) {
    setVelocity(s);
    s->x -= s->vx;
    s->y -= s->vy;
}
inline void move(ShotWork* s) {
    s->x += s->vx;
    s->y += s->vy;
}
inline std::int16_t px(std::int32_t v) {
    return std::int16_t(v >> 16);
}
inline std::int32_t fixed(int pixels) {
    return std::int32_t(std::uint32_t(pixels) << 16);
}
inline bool outside(const ShotWork* s, int x0, int x1, int y0, int y1) {
    const int x = px(s->x), y = px(s->y);
    return x < x0 || x > x1 || y < y0 || y > y1;
}

// Numbers of the parameter records.
inline std::int32_t recWord(const std::uint8_t* rec, std::size_t at) {
    return std::int32_t(ReadHost32(rec + at));
}
inline std::int16_t recHalf(const std::uint8_t* rec, std::size_t at) {
    return std::int16_t(ReadHost16(rec + at));
}

// Speed toward `limit` by `step`, never past it.
inline std::int32_t rise(std::int32_t speed, std::int32_t step, std::int32_t limit) {
    return speed < limit ? (speed + step < limit ? speed + step : limit) : speed;
}
inline std::int32_t fall(std::int32_t speed, std::int32_t step, std::int32_t limit) {
    return speed > limit ? (speed - step > limit ? speed - step : limit) : speed;
}

template <class W>
W* workOf(ShotWork* s) {
    static_assert(sizeof(W) <= kShotWorkArea);
    return std::launder(reinterpret_cast<W*>(s->work));
}
template <class W>
W* newWork(ShotWork* s, const W& w) {
    static_assert(sizeof(W) <= kShotWorkArea);
    return new (s->work) W(w);
}

// Frame routine of the bursts and bomblets: live out the life, move,
// animate, and draw on every other frame, neighbours alternating.
struct BlinkWork {
    ShotAnm anm;
    std::int16_t life;
    std::int16_t blink;
    std::int16_t priority;
};
int blinkingFrame(ShotWork* s);
// Whether a blinking shot shows in this frame.
bool blinkShows(int blink);

}  // namespace shot3
