/*
 * Holds the retry timers and exit count, with their idle values.
 */
#include "arcade/player/player_reset.h"

std::int16_t RetryTimer[kPlayers] = {-1, -1, -1, -1};
std::int16_t PlayerExit = 0;

void PlayerResetClear() {
    for (auto& t : RetryTimer) t = -1;
    PlayerExit = 0;
}
