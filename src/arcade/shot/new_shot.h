#pragma once
// The volleys the player managers start. Least forms for now: there are no
// shots yet; each call is traced.
struct PlayerRec;

void NewMainShot(PlayerRec* p);
void NewSubShot(PlayerRec* p);
void NewMainShot_2_(PlayerRec* p);
void NewSubShot_2_(PlayerRec* p);
void NewMainShot_4_(PlayerRec* p);
// 1 when a volley started (none yet: 0).
int NewSubShot_4_(PlayerRec* p);
