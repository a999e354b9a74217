#include "arcade/player/player_manager.h"

void PlayerManager_2_() {}
void PlayerManager() {}
void PlayerManager_4_() {}
void OptionManager() {}
