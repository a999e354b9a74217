#pragma once
// Flow and stage words of the engine that the boot, the frame drivers and the
// stage set-up write and the managers read. Only the ones in use so far.
#include <cstdint>

// Frames since the last reset; the frame drivers add 1 per frame (see
// arcade/game/drivers.h for the two that do not).
extern std::uint32_t SystemTimer;
// 1 when the last engine frame is to be shown: the host renders only then.
extern std::int32_t RealDrawing;

// Shadows under the animation objects' shadow parts, per copy: the zoom
// index of the shadow (0: no shadows) and its distance from the part along
// x (V) and y (H). The stage set-up clears them; the scripts set them.
extern std::int16_t ShadowSize_2_;
extern std::int16_t ShadowLengthV_2_;
extern std::int16_t ShadowLengthH_2_;
extern std::int16_t ShadowSize;
extern std::int16_t ShadowLengthV;
extern std::int16_t ShadowLengthH;
extern std::int16_t ShadowSize_4_;
extern std::int16_t ShadowLengthV_4_;
extern std::int16_t ShadowLengthH_4_;
