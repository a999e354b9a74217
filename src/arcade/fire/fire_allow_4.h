#pragma once
// Copy 4's bullet rank limits and the pool's use count that its game flow
// reads. Least forms: the rank calculation and the pool do not set them yet.
#include <cstdint>

// Allowed aim angle and squared distances of copy 4's new bullets.
extern std::int32_t FireAllowAngle_4_;
extern std::uint32_t FireAllowLength_4_;
extern std::uint32_t FireAllowLengthEx_4_;

// Slots of the shared bullet pool in use: 0 when no enemy bullet is alive.
extern std::int16_t FireBlankPtr;

// Back to the start values (tests).
void FireAllowClear_4_();
