#include "play/dispatch.h"

#include "arcade/boot_state.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "platform/base/log.h"
#include "play/stage_part.h"

bool GetStg6Warp() {
    if (Stg6WarpEnd != 0 || MapVer != 3) return false;
    if (mapCnt < 0 || mapCnt >= kStageMaps) return false;
    return StageBank(mapCnt) % 8 == 6;
}

void PlayerDead(PlayerRec* player) {
    int index = -1;
    for (int n = 0; n < kPlayers; ++n)
        if (player == &Player[n]) index = n;
    platform::log(platform::LogLevel::Debug, "dispatch", "PlayerDead %d", index);
}
