#pragma once
// Copy 4's extra-shot pool, stepped third by ShotManager, and its way of
// drawing a main shot. Its creators and frame routines come with copy 4's
// shots; until then the pool stays empty and the drawing is traced.
#include <cstdint>

#include "arcade/shot/shot.h"

inline constexpr int kExShots_4_ = 192;
extern ShotWork ExShotBuf_4_[kExShots_4_];
extern std::uint16_t ExShotBlank_4_[kExShots_4_];
extern std::uint16_t ExShotBlankPtr_4_;

void ExShotInawake_4_(int index);
// Draws a copy-4 main shot (mirror: the owner's mirrored view).
void ShowShot_4_(const MainShotWork* s, int mirror);
