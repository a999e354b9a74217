#pragma once
// What the three copies share in drawing a bound actor's animation object
// into their shot layers: the picture's pattern walked inside its data image
// (a damaged picture is reported once and not drawn), the zoom's scaling of
// the pieces' offsets, and for copies 2 and 4 the held animation's step and
// the pieces turned into sprite records. Internal to the shot files.
#include <cstdint>

#include "arcade/anmobj/anmobj.h"

namespace shot_detail {

// The object's current pattern and its part count; null when the picture
// lies outside the copy's images or its run passes their end, reported under
// `where` once for each object, picture and pattern it happens on.
const std::uint8_t* BoundPattern(int copy, int object, const std::uint8_t* data, int pattern, int& parts,
                                 const char* where);

// A piece's offset at the object's zoom (63 is full size: unscaled).
inline int BoundZoomed(int offset, int zoom) {
    return offset * zoom / 64;
}

struct BoundForm {
    int copy;                    // whose images the pictures lie in
    const char* where;           // the reports' location
    std::uint16_t copyField;     // ORed into each record's x word
    std::uint8_t forwardEnd;     // the state a forward run once ends in
    bool showsWhilePaused;       // drawn on both parities at pause levels above 20
    bool lastPieceFirst;
    bool (*list)(int code, int record);  // room (record -1) and listing
};

void DrawBoundObject(AnmObjRec& r, int object, const BoundForm& form, int code);

}  // namespace shot_detail
