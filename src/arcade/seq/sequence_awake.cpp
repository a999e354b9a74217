#include "arcade/seq/sequence_awake.h"

#include "arcade/game/frame_trace.h"

ActvTask* SequenceAwake_2_(int, const std::uint8_t*) {
    FrameTrace("SequenceAwake_2_");
    return nullptr;
}

ActvTask* SequenceAwake(int, const std::uint8_t*) {
    FrameTrace("SequenceAwake");
    return nullptr;
}

ActvTask* SequenceAwake_4_(int, const std::uint8_t*) {
    FrameTrace("SequenceAwake_4_");
    return nullptr;
}
