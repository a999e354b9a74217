#pragma once
// Effect sprites the player side starts. Least forms for now: no effect is
// made; each call goes into the frame trace (arcade/game/frame_trace.h).
#include <cstdint>

struct PlayerRec;

// A hit spark at a point of the play field (integer coordinates).
void NewHitMarkPosi(std::int16_t x, std::int16_t y);
void NewHitMarkPosi_2_(std::int16_t x, std::int16_t y);
void NewHitMarkPosi_4_(std::int16_t x, std::int16_t y);
// Copy 2's damage picture at the ship, drifting toward smaller y.
void NewDamage_2_(PlayerRec* ship);
// Copy 4's sparkle; `count` picks its picture.
void NewKiraKira_4_(std::int16_t x, std::int16_t y, std::int32_t count);
