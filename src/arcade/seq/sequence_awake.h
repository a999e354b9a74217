#pragma once
// Starting script actors.
#include <cstdint>

#include "arcade/actv.h"

// The kind of a plain actor without parent (the stage schedules): bit 15.
inline constexpr int kSeqKindSchedule = 0xFFFF;
inline constexpr int kSeqKindNoParent = 0x8000;

// Starts an actor of the copy on the script at `script` (a pointer into the
// copy's data images) as a child of the running activity, unless bit 15 of
// the kind is set. Kind 0..2 plain (1 an enemy in copies 3 and 4), 3 bound,
// 4 a background owner (takes a layer), 5 copy 4's player side. The actor,
// or null: the pool is full, no layer was free, or the script is null or
// outside the copy's images (reported).
ActvTask* SequenceAwake_2_(int kind, const std::uint8_t* script);
ActvTask* SequenceAwake(int kind, const std::uint8_t* script);
ActvTask* SequenceAwake_4_(int kind, const std::uint8_t* script);
