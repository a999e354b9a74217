#pragma once
// The enemy bullets of all three copies: one shared pool of 384 records with
// a free-index stack, the spawners each copy's fire instructions call, and the
// per-frame pass that moves, animates, removes and draws them.
//
// Positions and speeds are 16.16; the integer halves are the pixels every test
// uses. Angles are 256 steps a turn, 0 up the field. The pool never allocates:
// taking and giving back a slot are stack operations.
#include <cstdint>

#include "arcade/fire/fire_allow_4.h"  // FireBlankPtr

inline constexpr int kFireSlots = 384;
inline constexpr int kFireCounters = 7;
inline constexpr int kFireClasses = 10;    // copy 3
inline constexpr int kFireClasses_4_ = 7;  // copy 4
inline constexpr int kFireClasses_2_ = 3;  // copy 2
inline constexpr int kFireFrameSize = 12;  // one frame record
inline constexpr std::uint16_t kFireNone = 0xFFFF;

// Field borders outside which a bullet is removed before it moves.
inline constexpr int kFireMinX = -8, kFireMaxX = 232;
inline constexpr int kFireMinY = -8, kFireMaxY = 328;

struct FireWork {
    const std::uint8_t* frameTable = nullptr;  // frame records; directional: its set's first
    std::int32_t x = 0, y = 0;                 // 16.16
    std::int16_t frame = 0;
    std::int16_t sizeClass = 0;  // hit box row; copy 3's drawing chain
    std::uint16_t flip = 0;      // copy 3: bit 15 mirrors in x, bit 7 in y
    std::int32_t vx = 0, vy = 0;
    std::int32_t speed = 0;
    std::int32_t accel = 0;
    std::int32_t limit = 0;
    std::int32_t ax = 0, ay = 0;
    std::uint16_t angle = 0;
    std::uint16_t speedMode = 0;  // 0 none, 1 speeding up, 2 slowing down
    std::int16_t frames = 0;
    std::int16_t phase = 0;   // which of every three frames advances the animation
    std::int16_t remove = 0;  // non-zero: freed by the next pass
    std::uint16_t flip4 = 0;  // copy 4's mirror bits
    FireWork* next = nullptr;  // drawing chain
    std::int16_t sprite = -1;  // sprite record written this frame, -1 none
    std::int16_t group = 0;
    std::uint16_t copy = 0;    // 2, 3 or 4
};

extern FireWork FireBuf[kFireSlots];
extern std::int16_t FireBlank[kFireSlots];
// The bullet in use at stack position i (0 .. FireBlankPtr - 1).
inline FireWork& FireInUse(int i) {
    return FireBuf[FireBlank[i]];
}
extern std::uint32_t FireControl[kFireCounters];

extern std::int16_t FireAnmCnt;
extern std::int16_t FireAnmInitPtn;
extern std::int16_t FireAnmInitPtn_4_;
extern std::int16_t FireAnmCnt_2_;
extern std::int16_t FireAnmCnt_4_;

extern FireWork* FirePriTbl[kFireClasses];
extern FireWork* FirePriTbl_4_[kFireClasses_4_];
extern const std::int16_t SortPri_4_[kFireClasses_4_];
extern const std::int16_t FireMaxPtn_4_[kFireClasses_4_];

extern const std::int16_t EnemyFirePosiH[4];
extern const std::int16_t EnemyFirePosiH_4_[4];
extern const std::int16_t FireAngleValue[32];
extern const std::int16_t FireAngleValueEx[32];
extern const std::int16_t FireAngleValue_4_[32];
extern const std::int16_t FireAngleValueEx_4_[32];
extern const std::int16_t FireAngleValue_2_[32];

// Stage-record bytes of the speed factors and the quotas (p the boss phase).
inline constexpr int kStepFireFactor = 118;     // + 6p + 2g, int16
inline constexpr int kStepFireDivisor = 130;    // + 7p + k, int8
inline constexpr int kStepFireThreshold = 144;  // + 7p + k, int8
inline constexpr int kGameInfoBossPhase = 40;
inline constexpr int kSkillFireSlow = 7;
inline constexpr int kOpusFireSlow = 16;

// --- Pool ----------------------------------------------------------------------
// A free slot's number, or kFireNone when all are in use.
std::uint16_t FireAwake();
// Gives a live slot back at once; a slot not in use is reported and ignored.
void FireInawake(std::int16_t slot);

// --- Steps the spawners share ---------------------------------------------------
// The quota step of a class: 1 when this bullet is to be dropped.
int CancelFire(std::int16_t cls);
int CancelFire_2_(std::int16_t cls);
int CancelFire_4_(std::int16_t cls);
// 1 when the rank test lets a pattern from (x, y) at `angle` fire; kind 2 is
// the Ex test.
int FireRankCompare(std::int16_t x, std::int16_t y, std::uint16_t angle, std::int16_t kind);
int FireRankCompare_4_(std::int16_t x, std::int16_t y, std::uint16_t angle, std::int16_t kind);
// The aim angle of a pattern from (x, y) for the running actor of copy 3 (the
// aim word) or copy 4 (the whole command).
std::uint16_t CalcDMode(std::uint16_t aim, std::int16_t x, std::int16_t y);
std::uint16_t CalcDMode_4_(const std::uint8_t* command, std::int16_t x, std::int16_t y);
// Directional frame set for 9 and 17 sets a quarter turn, with its flip bits.
int AnmAngleSelect8_4_(std::uint16_t angle, std::uint16_t* flip);
int AnmAngleSelect16_4_(std::uint16_t angle, std::uint16_t* flip);

// --- Spawners -------------------------------------------------------------------
// One pattern from a 16-byte big-endian command for the running actor: 1 when
// processed (even if every bullet was thinned away), 0 when refused or when
// the pool ran out during it. Rank kind 0 no rank test, 2 the Ex test, other
// the normal test.
int NewFire(const std::uint8_t* command, std::int16_t rankKind);
int NewFire_4_(const std::uint8_t* command, std::int16_t rankKind);
// Copy 2's, with the command unpacked (count in the high byte of countSpread,
// spread in the low byte); `speed` points at the speed record.
int NewFire_2_(const std::uint8_t* speed, std::uint16_t countSpread, std::int16_t x, std::int16_t y,
               std::int16_t srcMode, std::uint16_t aim, std::int16_t cls);
// Rank kind 0 normal, other the Ex limits.
int NewRankFire_2_(const std::uint8_t* speed, std::uint16_t countSpread, std::int16_t x, std::int16_t y,
                   std::int16_t srcMode, std::uint16_t aim, std::int16_t cls, std::int16_t rankKind);

// --- Frame ----------------------------------------------------------------------
// Once per frame, after the animation objects and before the collisions:
// removes, animates, moves and draws every live bullet of all copies.
void FireManager();
// Appends to the merged sprite list, from entry `position` on, the records of
// copy 4's bullets drawn this frame, chain by chain in SortPri_4_ order, and
// returns the next free entry; writes no entry at or past the list's end.
std::uint16_t FirePriSet_4_(std::uint16_t position);
// The same for copy 3's chains (the running game draws them through a level).
std::uint16_t FirePriSet(std::uint16_t position);
