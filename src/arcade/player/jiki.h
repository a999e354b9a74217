#pragma once
// The ship bodies of the three copies: roll steering, key movement, the bank
// pattern, run-in and run-out, per-life normalising, the body sprites and
// their drawing (copy 3 here; copies 2 and 4 in jiki_2.h and jiki_4.h).
#include <cstdint>

#include "arcade/player/player.h"

// Direction 0..7 of 8 (0 = +x, eighths of a turn); any other value: none.
void JikiDirect1(int dir);  // player 1
void JikiDirect2(PlayerRec* p, int dir);
// Key movement of a copy-3 ship; 1 when the position changed.
int MoveJiki(PlayerRec* p);

// Roll value <-> bank pattern code (3 level; 0x100/0x200 + level 0..2).
std::uint16_t GetDirectToDirLev(std::int16_t roll);
std::int16_t GetDirLevToDirect(std::uint16_t code);
// Pose index of the body pictures from RollPtn.
int DispJikiBody_GetPtn(const PlayerRec* p);
// The wobble phase (0..11) that continues the current bank pattern.
int DutchRollDirInit(const PlayerRec* p);

// One frame of run-in (before the stage end) or run-out; true when finished.
bool JikiEncount(PlayerRec* p);
// Normal speeds and per-life state of player n.
void JikiNormalize(int n);

// The body and mark sprites of player n; DispJikiClean frees them, the
// pods' and the collision owner, DispJikiAnmUnSet forgets them (and the
// pods') unfreed.
void DispJkInit(int n);
void DispJikiClean(int n);
void DispJikiAnmUnSet(int n);
// Once per frame per ship with a body.
void DispJiki(PlayerRec* p);
// The body animation's counters of player n.
void JkAnmCnt(int n);
void JkAnmCntClr(int n);

// The counters back to their start (tests).
void JikiStateClear();
