/*
 * Gives OptionManager an empty body, so a call changes no pod state.
 */
#include "arcade/player/player_manager.h"

void OptionManager() {}
