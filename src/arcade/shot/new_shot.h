#pragma once
// The volleys the player managers start. Copy 3's are built here, copy 2's
// and copy 4's with their shots (shot_2.cpp, shot_4.cpp).
struct PlayerRec;

void NewMainShot(PlayerRec* p);
void NewSubShot(PlayerRec* p);
void NewMainShot_2_(PlayerRec* p);
void NewSubShot_2_(PlayerRec* p);
void NewMainShot_4_(PlayerRec* p);
// 1 when a volley started.
int NewSubShot_4_(PlayerRec* p);

// Copy 3's sub-shot creators of ships 1..6, called with the player index:
// 1 for a volley, 0 when refused or the pool ran out.
using SubShotCreator = int (*)(int player);
extern const SubShotCreator NewSubShotFncTbl[6];

// Shot sounds of copy 3's main volleys by ship (row 0 before ship 1) and power.
extern const short MainShotEffectNo[7 * 4];
