/*
 * Tests the stage-6 warp condition from the arcade globals, and turns a player pointer into an
 * index for the trace and the log.
 */
#include "play/dispatch.h"

#include "arcade/boot_state.h"
#include "arcade/game/stage_record.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "platform/base/log.h"
#include "play/stage_part.h"

bool GetStg6Warp() {
    if (Stg6WarpEnd != 0 || MapVer != 3) return false;
    // Checked before StageBank, so that it is asked only about 0 to kStageMaps - 1; bank 14 passes
    // below, since 14 % 8 is 6.
    if (mapCnt < 0 || mapCnt >= kStageMaps) return false;
    return StageBank(mapCnt) % 8 == 6;
}

void PlayerDead(PlayerRec* player) {
    // The index found by comparison: a pointer into another array has no index here.
    int index = -1;
    for (int n = 0; n < kPlayers; ++n)
        if (player == &Player[n]) index = n;
    static const char* const kNames[kPlayers] = {"PlayerDead(0)", "PlayerDead(1)", "PlayerDead(2)", "PlayerDead(3)"};
    FrameTrace(index >= 0 ? kNames[index] : "PlayerDead");
    platform::log(platform::LogLevel::Debug, "dispatch", "PlayerDead %d", index);
}
