#pragma once
// The per-frame control of the players of each copy (input from Key, shots,
// bombs, charge, death, retry) and of copy 3's option pods. Only the frame's
// steps so far; they move nothing yet.

void PlayerManager_2_();
void PlayerManager();
void PlayerManager_4_();
void OptionManager();
