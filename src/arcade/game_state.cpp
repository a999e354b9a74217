#include "arcade/game_state.h"

std::uint32_t SystemTimer = 0;
std::int32_t RealDrawing = 0;

std::int16_t ShadowSize_2_ = 0;
std::int16_t ShadowLengthV_2_ = 0;
std::int16_t ShadowLengthH_2_ = 0;
std::int16_t ShadowSize = 0;
std::int16_t ShadowLengthV = 0;
std::int16_t ShadowLengthH = 0;
std::int16_t ShadowSize_4_ = 0;
std::int16_t ShadowLengthV_4_ = 0;
std::int16_t ShadowLengthH_4_ = 0;
