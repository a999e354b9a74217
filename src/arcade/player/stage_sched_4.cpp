/*
 * Advances copy 4's stage counters and starts the script actor that schedules the current map.
 */
#include "arcade/player/stage_sched_4.h"

#include <cstdint>

#include "arcade/game/frame_trace.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/phoneptr.h"
#include "arcade/seq/sequence_awake.h"

int NextStage_4_() {
    const int finished = NowStage;
    NowStage = std::int8_t(NowStage + 1);
    ++difficultyStage;
    // Finishing stage 13 makes NowStage 14 and Round 2. Finishing stage 20 also returns 3, but
    // leaves Round unchanged.
    if (finished == 6 || finished == 13) {
        Round = std::int8_t(NowStage / 7);
        return 3;
    }
    return NowStage > 20 ? 3 : 1;
}

ActvTask* StageSchedAwake_4_() {
    FrameTrace("StageSchedAwake_4_");
    const std::uint8_t* table = Sequence_Ptr_4_ ? DataImageAddressAt(4, Sequence_Ptr_4_) : nullptr;
    const std::uint8_t* script = StageScheduleScript(4, table, "game.c  StageSchedAwake_4_()");
    return script ? SequenceAwake_4_(kSeqKindSchedule, script) : nullptr;
}
