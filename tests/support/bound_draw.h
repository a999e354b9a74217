#pragma once
// The checks copies 2 and 4 share on drawing a bound actor's object into
// their shot lists: the zoom's scaling of a piece's offset and the damaged
// pictures that are reported once and not drawn.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "arcade/anmobj/anmobj.h"

namespace testing_support {

// `o` held at (50, 60) with `picture` (one part at (-8, -8)) at zoom 31 is
// drawn as one record moved by -8 * 31 / 64 on both axes; then each damaged
// picture of `image` (DamagedPictureRows) draws nothing over two frames and
// is reported once. `draw` is the copy's ShotAttributeSet on the object.
void CheckBoundZoomAndDamage(AnmObjRec& o, const std::uint8_t* picture, std::uint8_t* image, std::size_t size,
                             const std::function<void()>& draw);

}  // namespace testing_support
