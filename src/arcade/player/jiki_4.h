#pragma once
// Copy 4's ship bodies: roll steering, run-in and run-out, the body, effect
// and mark sprites, their drawing and the body animation.
#include <cstdint>

#include "arcade/player/player.h"

void JikiDirect1_4_(int dir);  // player 1
void JikiDirect2_4_(int dir);  // player 2
bool JikiEncount_4_(int n);
void JikiNormalize_4_(int n);

// Body, two hidden effect sprites and the hidden mark of player n; the effect
// pictures come from word 11 of the copy's script header.
void DispJikiInit_4_(int n);
void DispJikiClean_4_(int n);
// Every copy-4 ship, once per frame.
void DispJiki_4_();
void AnmCnt_4_(int n);
void AnmCntClr_4_(int n);

// The effect pictures and the counters back to their start (tests).
void Jiki4StateClear();
