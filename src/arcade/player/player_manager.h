#pragma once
// The per-frame control of the players of each copy (arcade/player/manager.h)
// (copy 3's option pods: arcade/player/option.h).

// Each copy's records: keys, shots, bombs, charge, loss, restart, continue.
void PlayerManager_2_();
void PlayerManager();
void PlayerManager_4_();
// Copy 3's pods (defined with them).
void OptionManager();
