#pragma once
// Steps and tables the bullet spawners and the per-frame pass share.
#include <cstdint>

#include "arcade/fire/fire.h"

struct ActvTask;
struct PlayerRec;
struct SeqActv;

namespace fire_detail {

struct CopyTables {
    int copy;
    int classes;  // valid classes 0 .. classes - 1
    std::int16_t counter[kFireClasses];
    std::int16_t speedGroup[kFireClasses];
    std::int16_t frames[kFireClasses];
    std::int16_t sizeClass[kFireClasses];
    std::int16_t sound[kFireClasses];  // 0 none
    int firstDirectional;              // classes from here on are directional
};
extern const CopyTables kTables3, kTables4, kTables2;

struct RankSet {
    std::int16_t rank;
    const std::int16_t* height;
    const std::int16_t* angle;
    const std::int16_t* angleEx;
    std::int16_t allowAngle;
    std::int32_t allowLength, allowLengthEx;
};
RankSet Rank3();
RankSet Rank4();
// Copies 3 and 4's rank test; `both` takes the nearer of players 1 and 2.
int RankTest(const RankSet& r, std::int16_t x, std::int16_t y, std::uint16_t angle, bool ex, bool both);

int BossPhase();
// Advances quota counter `counter` (0..6); 1 when the bullet is dropped.
int QuotaStep(int counter);
int QuotaCounter(const CopyTables& t, int cls);
// The speed factor F of a class (16.16).
std::int32_t SpeedFactor(const std::int32_t* accel, int cls, int group, int rank);
bool OnField(const PlayerRec* p);
std::uint32_t SquaredDistance(const PlayerRec* p, std::int16_t x, std::int16_t y, std::uint32_t none);
// v + the angle from (x, y) toward p, or toward (112, -32) for null.
std::uint16_t AimAt(const PlayerRec* p, std::int16_t x, std::int16_t y, std::uint8_t v);
// The running actor of a copy, or an all-zero stand-in when none runs.
SeqActv* Actor(ActvTask* task);
std::uint16_t MotionAngle(const SeqActv* s);
// The frame set of a directional bullet of `frames` frames and its flip bits.
int DirectionalSet(std::uint16_t angle, int frames, std::uint16_t* flip);

}  // namespace fire_detail

namespace fire_detail {
// The address in word `word` of a copy's system-graphics table, through the
// copy's windows; null when there is no table, the word lies past its image
// or the address is refused.
const std::uint8_t* SysGraphWord(int copy, const std::uint8_t* table, int word);
}  // namespace fire_detail
