#pragma once
// What the ship bodies of the three copies share: roll steering, the run-in
// and the run-out climb. Internal to the player side.
#include <cstdint>

#include "arcade/player/player.h"

namespace jiki_detail {

// Steps of a roll steering: from the other sign, while below the limit, the
// return toward 0, the limit; whether the return may cross 0.
struct RollSteps {
    int big, small, back, limit;
    bool crosses;
};

// The roll toward + (sign 1), toward - (-1) or back toward 0 (0).
std::int16_t StepRoll(std::int16_t roll, int sign, const RollSteps& s);
// Direction 0..7 (eighths of a turn from +x) to a roll sign: 0, 1, 7 bank
// toward +, 3, 4, 5 toward -, anything else returns.
int DirectionSign(int dir);
// The roll steering of a ship: nothing while paused past 10 or frozen.
void SteerRoll(PlayerRec* p, int dir, const RollSteps& s);
// Roll back toward 0 by `step` without crossing it.
std::int16_t Level(std::int16_t roll, int step);

// One frame of player n's run-in; the ship is put at its run-in point. True
// on arrival.
bool RunIn(PlayerRec* p, int n);

// Moves the ship by the direction nibble of KeyNow; the roll sign of the
// move (-1 with a left part, 1 with a right part, else 0).
int MoveByKeys(PlayerRec* p);
// Clamps the integer position (the fractions stay).
void ClampWhole(PlayerRec* p, int xMin, int xMax, int yMin, int yMax);
// Normal speeds from the record's first four words, the per-life counters
// cleared, flying.
void NormalizeLife(PlayerRec* p, const std::uint8_t* rec);
// Copies 2 and 4: the hit wobble's swing of Roll, with copy 2's damage
// picture on its beats.
void DamageSwing(PlayerRec* p);

// The sprite calls of copies 2 and 4.
struct BodyOps {
    int copy;
    void (*set)(std::int16_t, std::int16_t, std::int16_t, const std::uint8_t*);
    void (*disp)(std::int16_t);
    void (*undisp)(std::int16_t);
    void (*zoom)(std::int16_t, std::uint8_t, std::uint8_t);
    void (*place)(std::int16_t, std::int16_t, std::int16_t);
    void (*type)(std::int16_t, std::uint16_t, std::uint16_t);
    void (*hitMark)(std::int16_t, std::int16_t);
    int markFirst;  // the mark's first frame in the copy's object table
};
// Copies 2 and 4, after the pose: zoom and the escort look, the blink,
// player 1's mark and the stage-6 damage beats, then the body's place.
void DrawBodyExtras(const BodyOps& ops, PlayerRec* p, bool blinkOff, const std::uint8_t* objects);

inline std::int16_t Whole(std::int32_t v) {
    return std::int16_t(v >> 16);
}
inline std::int32_t WithWhole(std::int32_t v, int whole) {
    return std::int32_t((std::uint32_t(whole) << 16) | (std::uint32_t(v) & 0xFFFF));
}

}  // namespace jiki_detail
