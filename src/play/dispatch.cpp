#include "play/dispatch.h"

#include "arcade/boot_state.h"
#include "arcade/game/stage_record.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "play/stage_part.h"

bool GetStg6Warp() {
    if (Stg6WarpEnd != 0 || MapVer != 3) return false;
    if (mapCnt < 0 || mapCnt >= kStageMaps) return false;
    return StageBank(mapCnt) % 8 == 6;
}

void PlayerDead(PlayerRec* player) {
    static const char* const kNames[kPlayers] = {"PlayerDead(0)", "PlayerDead(1)", "PlayerDead(2)", "PlayerDead(3)"};
    const long n = player - Player;
    FrameTrace(n >= 0 && n < kPlayers ? kNames[n] : "PlayerDead");
}
