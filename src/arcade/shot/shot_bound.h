#pragma once
// What copies 2 and 4 share in drawing a bound actor's animation object into
// their shot lists: the held animation's step and the pieces turned into
// sprite records. Internal to the shot files.
#include <cstdint>

#include "arcade/anmobj/anmobj.h"

namespace shot_detail {

struct BoundForm {
    int copy;                    // whose images the pictures lie in
    std::uint16_t copyField;     // ORed into each record's x word
    std::uint8_t forwardEnd;     // the state a forward run once ends in
    bool showsWhilePaused;       // drawn on both parities at pause levels above 20
    bool lastPieceFirst;
    bool (*list)(int code, int record);  // room (record -1) and listing
};

void DrawBoundObject(AnmObjRec& r, const BoundForm& form, int code);

}  // namespace shot_detail
