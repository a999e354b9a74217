#pragma once
// Starting script actors. Least forms for now: no actor is made; each call
// goes into the frame trace (arcade/game/frame_trace.h).
#include <cstdint>

#include "arcade/actv.h"

// The kind of a plain actor without parent (the stage schedules).
inline constexpr int kSeqKindSchedule = 0xFFFF;

// Start an actor of the copy on the script at `script` (a pointer into the
// copy's data image); the actor, or null.
ActvTask* SequenceAwake_2_(int kind, const std::uint8_t* script);
ActvTask* SequenceAwake(int kind, const std::uint8_t* script);
ActvTask* SequenceAwake_4_(int kind, const std::uint8_t* script);
