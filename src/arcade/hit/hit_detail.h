#pragma once
// What the collision layer's files share.
#include "arcade/hit/hit.h"

namespace hit_detail {
// The owner and area stacks back to 0..127 in order (owners from 1), the
// lists empty, every owner record cleared.
void ResetStacks();
}  // namespace hit_detail
