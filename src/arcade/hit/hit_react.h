#pragma once
// What the hit reactions ask of the HUD: a flash of the hit picture (1 weak,
// 2 strong) and a screen shake (1 to 3). The HUD reads and clears both once a
// displayed frame. Least form: the reactions that set them come with the
// hit reactions.
#include <cstdint>

extern std::int32_t HitEffect;
extern std::int32_t HitPlayer;
