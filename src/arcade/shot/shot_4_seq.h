#pragma once
// Copy 4's shots that its player-side scripts start. Recorded in the frame
// trace until copy 4's special shots are built; each answers null.
#include <cstdint>

struct ShotWork;

ShotWork* NewJk2SpShot_4_(int player, const std::uint8_t* rec, std::int16_t x, std::int16_t y, int n);
ShotWork* NewJiki0SpShot2_4_(const std::uint8_t* rec, int a, int c, int player, std::int16_t x, std::int16_t y);
ShotWork* NewJiki3SpShot_4_(const std::uint8_t* rec, int player, std::int16_t x, std::int16_t y);
ShotWork* NewSeqShot_4_(int player, const std::uint8_t* rec, std::int16_t x, std::int16_t y);
// Lowers the player's live sub shots (a copy-4 sub-shot actor ended).
void SubShotCountDec_4_(int player);
