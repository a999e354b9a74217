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
// A ship's explosion: copies 3 and 4 a small ring and a burst of pieces from
// a piece list (35 pieces for a ship) in a colour; copy 2 its ship-explosion
// actor.
void NewSmallRing(std::int16_t x, std::int16_t y);
void NewSmallRing_4_(std::int16_t x, std::int16_t y);
void NewManyPiece(const std::uint8_t* list, std::int16_t x, std::int16_t y, int colour);
void NewManyPiece_4_(const std::uint8_t* list, std::int16_t x, std::int16_t y, int colour);
void JikiBaku_2_(std::int16_t x, std::int16_t y);
// Copy 4's sparkle; `count` picks its picture.
void NewKiraKira_4_(std::int16_t x, std::int16_t y, std::int32_t count);
