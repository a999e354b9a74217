#pragma once
// The screens of the service menus' rows (copy 3's names, copy 2's and
// copy 4's twins with their suffix). Each waits for the running fade, fades
// its screen in, runs its own frame loop and returns to the menu.
//
// The game settings are in game_setting.h. Copy 3's "Play Status" and
// copy 4's developer "Sound Test" return at once.

// Monitor, input and sound tests.
void ScreenTest();
void ScreenTest_2_();
void ScreenTest_4_();
void IOTest();
void IOTest_2_();
void IOTest_4_();
void SoundTest_Operater();
void SoundTest_Operater_2_();
void SoundTest_Operater_4_();
void SoundTest();
void SoundTest_2_();
void SoundTest_4_();

// The object and BG viewers. Copies 2 and 3 reach them through a state
// function (empty at first) that their menu entries run.
extern void (*BitmapDumpFunc)();
extern void (*BgTestFunc)();
extern void (*BitmapDumpFunc_2_)();
extern void (*BgTestFunc_2_)();
void BitmapDump();
void BgTest();
// Copy 2's menu rows "BitMap Dump" and "BG Test".
void BitmapDumpMenu_2_();
void BgTestMenu_2_();
void BgTest_4_();
void BitmapDump_4_();

// Play and stage statistics, the maintenance code.
void IncomeCheck();
void IncomeCheck_4_();
void DeadCheck();
void DeadCheck_4_();
void Maintenance();
void Maintenance_4_();

// Stage select and test play (stage_select.h holds their records).
void StageSelect();
void StageSelect_2_();
void StageSelect_4_();
