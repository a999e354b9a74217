/*
 * Traces each call by its name and starts nothing: the awake functions ignore kind and script and
 * return null, the no-actor result that callers must handle, and the death functions ignore their
 * argument.
 */
#include "arcade/seq/sequence_awake.h"

#include "arcade/game/frame_trace.h"
#include "arcade/seq/seq.h"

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

void DeathSequence_2_(std::uint16_t) {
    FrameTrace("DeathSequence_2_");
}
void DeathSequence(std::uint16_t) {
    FrameTrace("DeathSequence");
}
void DeathSequence_4_(std::uint16_t) {
    FrameTrace("DeathSequence_4_");
}
