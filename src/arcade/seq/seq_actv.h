#pragma once
// A script actor: an activity whose owner area holds the actor's record.
// Only the fields the kernel reads so far.
#include <cstdint>

#include "arcade/actv.h"

struct SeqActv {
    std::uint16_t Stop;     // set to 1 to ask the actor to end (charge attacks)
    std::int16_t BgLayer;   // background owners: the layer number
    std::int32_t Work[24];  // the actor's local work registers
};
static_assert(sizeof(SeqActv) <= kActvOwnerSize);

inline SeqActv* SeqActvOf(ActvTask* a) {
    return reinterpret_cast<SeqActv*>(a->owner);
}
