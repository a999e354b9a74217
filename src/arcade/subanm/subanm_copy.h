#pragma once
// The pool, spawn and manager steps copies 2 and 4 share, over a table of
// what differs. Inside the effect unit only.
#include <cstdint>

#include "arcade/subanm/subanm_copies.h"

struct PlayerRec;

namespace subanm {

struct Copy {
    int copy;
    SubAnmWork* pool;
    std::uint16_t* blank;
    std::int16_t* used;
    int size;
    int generalLimit;  // refused with this many in use
    int explosionLimit;
    bool xTest;
    std::int16_t* band;  // null: no band limits
    std::int16_t* bandTotal;
    const std::uint8_t** table;
    std::uint16_t copyField;
    const char* where;
};

extern const Copy kCopy2;
extern const Copy kCopy3;
extern const Copy kCopy4;

void Init(const Copy& c);
void ReleaseAt(const Copy& c, int pos);
void Inawake(const Copy& c, int index);
SubAnmWork* Take(const Copy& c, int limit);
SubAnmWork* TakeBanded(const Copy& c, std::int16_t x, int bandLimit);
SubAnmWork* TakeGeneral(const Copy& c, std::int16_t x);
const std::uint8_t* Picture(const Copy& c, int entry);
void Start(const Copy& c, SubAnmWork* e, int entry, int frames, int interval, std::int16_t x,
           std::int16_t y);
SubAnmWork* Generic(const Copy& c, int picture, int frames, int interval, int loop, int lifetime, int vx,
                    int vy, std::int16_t x, std::int16_t y, int priority);
// Shared spawners: a number or mark floating for 36 frames (2 frames), a
// hit spark (18 frames / 2, band-counted, random x flip and zoom), a small
// ring (10 / 4, blinking, random flips) and stage smoke (14 / 2 along the
// angle, 56 frames, colour 187).
SubAnmWork* Floating(const Copy& c, int entry, int interval, std::int32_t vy, int priority, std::int16_t x,
                     std::int16_t y);
SubAnmWork* Spark(const Copy& c, int entry, std::int16_t x, std::int16_t y);
// The row of a bonus value among the numbers of copies 3 and 4, from 200:
// 200, 500, 1000 .. 10000, 100000 (another value below 1000 shows 500); -1
// for a value without one.
int BonusRow(std::int32_t value);
// A hit spark at a random point of the last hit's overlap.
SubAnmWork* SparkInRegion(const Copy& c, int entry);
// A mark that plays once at a point (priority 56).
SubAnmWork* Mark(const Copy& c, int entry, int frames, int interval, std::int16_t x, std::int16_t y);
// The damage picture at a ship, drifting 1 px a frame toward smaller y for
// its 12 frames.
SubAnmWork* Damage(const Copy& c, const PlayerRec* ship);
SubAnmWork* SmallRing(const Copy& c, int entry, std::int16_t x, std::int16_t y);
SubAnmWork* Smoke(const Copy& c, int entry, std::int16_t x, std::int16_t y, int angle, int speed);
// An explosion with its set's picture and frames already chosen.
int Explosion(const Copy& c, const std::uint8_t* d, int entry, int frames, std::int16_t x, std::int16_t y,
              int mode);

// Where a copy's manager lists its records.
struct Lists {
    std::uint16_t* front;      // front from 0 up, back from size - 1 down
    int frontSize;
    std::uint16_t* frontCnt;
    std::uint16_t* backCnt;
    std::uint16_t* top;        // copy 2: null, the top follows the front
    int topSize;
    std::uint16_t* topCnt;
    std::uint16_t* info;       // copy 4
    int infoSize;
    std::uint16_t* infoCnt;
    std::uint16_t blinkPauseMax;  // blinking only at or below this pause
};
void Manager(const Copy& c, const Lists& l, bool reportLost);

}  // namespace subanm
