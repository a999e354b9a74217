#include "play/dispatch.h"

#include "arcade/boot_state.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "play/stage_part.h"

bool GetStg6Warp() {
    if (Stg6WarpEnd != 0 || MapVer != 3) return false;
    if (mapCnt < 0 || mapCnt >= kStageMaps) return false;
    return StageBank(mapCnt) % 8 == 6;
}
