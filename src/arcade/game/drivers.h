#pragma once
// The frame drivers: one call advances the whole engine by one arcade frame.
// A driver reads the input, runs every manager of every copy it drives once,
// in a fixed order, builds the merged sprite list, runs the vblank queues,
// colour cycles and blends, and counts the frame.
//
// The order matters: the players and their shots move before the enemies'
// bullets and before the collisions; text and all sprites are written before
// the merge; copy 2's backgrounds advance before the merge, copy 3's and
// copy 4's after it (then their pages swap; copy 2 has no swap); the queued
// palette and register changes come last so that they show in this frame.
//
// Every driver returns 0 and allocates nothing. Each step goes into the frame
// trace (frame_trace.h) when it is on; each call first runs the test hook
// there when one is set.
#include <cstdint>

// Copy 2's drivers; the game-mode machine runs exactly one per frame.
// The in-game frame, drawn: all three copies. The only driver of normal play.
int WaitDisplayFrame_G_2_();
// The same frame, not drawn (the extra frame of double-speed maps, the host's
// catch-up steps): no text is laid out and the merged list is left as the
// last drawn frame built it, but everything moves and collides.
int WaitDisplayFrame_G_Skip_2_();
// The boss fast-forward's frame: not drawn, and no collisions and no text.
int WaitDisplayFrame_G_Boss_2_();
// Copy 2 alone, drawn (copy 2's service modes).
int WaitDisplayFrame_2_();
// Copies 2 and 3 without their players, not drawn, not counted.
int WaitDisplayFrame_T_2_();
// Copy 2 alone with demo input: players 1 and 2 see the bytes at p1 and p2
// as their Key bytes while copy 2's player manager runs, and only then; every
// other step sees the live Key. A null pointer leaves that player's byte live.
// Drawn, not counted.
int WaitDisplayFrame_D_2_(const std::uint8_t* p1, const std::uint8_t* p2);

// Copy 4's drivers for its own game machine: copy 4 alone; each counts
// SystemTimer and LifeTimer_4_ and leaves RealDrawing alone.
int WaitDisplayFrame_4_();
int WaitDisplayFrame_G_4_();
// Triple speed: both players' shot bit is set in IOKey, then three in-game
// frames run, each with sound effects off while copy 4's tasks run.
int WaitDisplayFrame_GT_4_();
// Demo input around copy 4's player manager, as WaitDisplayFrame_D_2_.
int WaitDisplayFrame_D_4_(const std::uint8_t* p1, const std::uint8_t* p2);
// No input read, no player moved.
int WaitDisplayFrame_T_4_();

// Copy 3's drivers for its own game machine and its service screens: copy 3
// alone, each counting SystemTimer once and setting the frame-ready bit
// (bit 0 of system register 221) after its last manager; RealDrawing is left
// alone. The plain frame moves no player, pod, item or collision (select
// screen, stage demo, endings, service screens).
int WaitDisplayFrame();
// Players, pods and collisions, no items.
int WaitDisplayFrame_I();
// The in-game frame: everything, the backgrounds after the sprite list.
int WaitDisplayFrame_G();
// The in-game frame with demo input around the player manager, as
// WaitDisplayFrame_D_2_.
int WaitDisplayFrame_D(const std::uint8_t* key1, const std::uint8_t* key2);
