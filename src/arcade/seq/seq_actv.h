#pragma once
// A script actor: an activity whose owner area holds the actor's record.
// Only the fields the kernel reads so far.
#include <cstdint>

#include "arcade/actv.h"

struct SeqActv {
    std::uint16_t Stop;     // set to 1 to ask the actor to end (charge attacks)
    std::int16_t BgLayer;   // background owners: the layer number
    std::int32_t Work[24];  // the actor's local work registers
    // What the stage rules read and write of an actor.
    std::int16_t kind;          // 1 enemy, 2 plain, 3 bound, 4 background owner, 5 player side, 64 helper
    std::int32_t health;        // 16.16 hit points left
    const std::uint8_t* dt;     // the actor data record, null until set
    std::int32_t hitParam[3];   // the first one non-zero spares the actor from DismissEnemy
    std::uint16_t large;        // 1: a large enemy
    std::int16_t anti;          // the mirrored view
    std::int32_t posX, posY;    // 16.16 position
    std::int16_t x, y;          // the position in pixels
};
static_assert(sizeof(SeqActv) <= kActvOwnerSize);

inline SeqActv* SeqActvOf(ActvTask* a) {
    return reinterpret_cast<SeqActv*>(a->owner);
}
