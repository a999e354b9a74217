#pragma once
// Set-up and reset of the three copies at the game-mode machine's four reset
// points: game set-up, stage (or map) set-up, start of play of a map, and
// leaving play. At each point copy 2 does its part and then calls the hook
// of copy 3 and of copy 4, so that all three copies' pools are clean
// whatever copy's stage is played. Copy 3's task-pool reset clears the whole
// shared pool; the other copies' only empty their own run lists.
//
// The endless mode's stage rotation and difficulty ramp live here too.
#include <cstdint>

// Game set-up.
void GameInit_2_();
void GameInit();
void GameInit_4_();
// Stage set-up: copy 2's returns 9; copy 3's 8, or 10 at stage 0; copy 4's
// 5 when Round is 0 and NowStage is not, else 6.
int G_StageInit_2_();
int G_StageInit();
int G_StageInit_4_();
// Start of play of a map: copy 2's goes on with the lead-in; copy 3's
// (which also clears its own machine's exit count and round outcome) returns
// 10, copy 4's 6.
int G_Game_2_();
int G_Game_3_();
int G_Game_4_();
// Leaving play: 2, 0 and 9.
int G_Exit_2_();
int G_Exit();
int G_Exit_4_();
// Start the stage schedule script of the current map (the map's bank byte,
// unmasked, indexes the copy's schedule table). A bank with no entry in the
// table is reported and starts nothing.
void StageSchedAwake_2_();
// The script that the current map's bank byte (stepData[7 + mapCnt]) names in
// a copy's schedule table of 32-bit script addresses; null without a table.
// A map counter past the stage record, a negative byte, an entry outside the
// image, and an entry that maps to no script (0, or outside the copy's
// windows) are reported and give null.
const std::uint8_t* StageScheduleScript(int copy, const std::uint8_t* table, const char* where);
void StageSchedAwake();
// Copy 3's stage hook: nothing.
void GameStageInit();
// Copy 3's stage counter step (copy 3's own machine): 3 at a round end, else 1.
int NextStage();
