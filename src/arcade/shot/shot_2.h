#pragma once
// Copy 2's shot pool, stepped first by ShotManager. Its creators and frame
// routines come with copy 2's shots; until then the pool stays empty.
#include <cstdint>

#include "arcade/shot/shot.h"

inline constexpr int kShots_2_ = 256;
extern ShotWork ShotBuf_2_[kShots_2_];
extern std::uint16_t ShotBlank_2_[kShots_2_];
extern std::uint16_t ShotBlankPtr_2_;

// Frees copy 2's shot `index` (a frame routine that ends its shot calls it).
void ShotInawake_2_(int index);

struct PlayerRec;
// A copy-2 ship's charge attack at its ChargeLevel (NewSpecialShot calls
// it). Comes with copy 2's shots; until then it is traced only.
void NewChargeShot_2_(PlayerRec* player);
