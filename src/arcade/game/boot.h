#pragma once
// The engine's boot and master loop. The application enters the three copies
// only through copy 2: the in-play scene boots them once with GameMain_2_
// (which boots copy 3 and copy 4 in turn), sets SystemMode to 1 and then
// calls MainLoop_2_ once per engine step.
//
// Every copy initialises its pools and tables, because ships, bullets and
// effects of all three can appear in any stage; only the copy whose number
// is MapVer programs the video registers, fills its palette memory and
// writes the two blank header records and the first word of the sprite list.
#include <cstdint>

inline constexpr int kHiScores = 10;

// High-score tables of copies 2 and 4: scores, three character codes (the
// fourth byte is not touched by the defaults), ship and stage reached.
extern std::uint32_t HiScorePoint_2_[kHiScores];
extern std::uint8_t HiScoreName_2_[kHiScores][4];
extern std::uint8_t HiScoreChar_2_[kHiScores];
extern std::uint8_t HiScoreStage_2_[kHiScores];
extern std::uint32_t HiScorePoint_4_[kHiScores];
extern std::uint8_t HiScoreName_4_[kHiScores][4];
extern std::uint8_t HiScoreChar_4_[kHiScores];
extern std::uint8_t HiScoreStage_4_[kHiScores];

// Boots the engine: copy 2, then GameMain and GameMain_4_. Leaves SystemMode 0.
void GameMain_2_();
void GameMain();
void GameMain_4_();
// The played copy's video set-up. VDC_Init_4_ is the same as copy 4's
// boot's; VDC_Init writes copy 3's boot's and also registers 220 (0x84) and
// 221 (bit 7 set). Nothing calls those two.
void VDC_Init_2_();
void VDC_Init();
void VDC_Init_4_();
// Copy 3's frame-rate hooks: nothing.
void FRC_Init();
void FRC_Set();
// The high-score defaults; the boots set them the same way, nothing calls these.
void Hi_Score_2_();
void Hi_Score_4_();

// One engine step: while SystemMode is 1, SystemMode = GameLoop_2_() (0
// once the machine has left play); otherwise reported and SystemMode 0.
void MainLoop_2_();
// Copy 3's own master loop: while SystemMode is 1, SystemMode = GameLoop()
// (machine_3.h; 0 once that machine has left play) and returned; otherwise
// SystemMode 0 and 0, unreported. Nothing calls it.
std::int16_t MainLoop();
// Copy 4's own master loop and game loop (flow_4.h); nothing calls them.
// GameLoop_4_ returns 1 while its machine runs and -1 once it has left.
void MainLoop_4_();
int GameLoop_4_();

// Development hooks, kept for their callers: they do nothing.
void NogoDebugerInit_2_();
void NogoDebuger_2_();
void NogoDebugerInit_4_();
void NogoDebuger_4_();
int BreakPointCheck_2_();
int BreakPointCheck_4_();
int DebugLoop_2_();
