#include "arcade/fire/fire_reset.h"

#include "arcade/fire/fire.h"
#include "arcade/player/rank.h"

namespace {
constexpr std::int16_t kStartAngle = 24;
constexpr std::int32_t kStartLength = 2250;
}  // namespace

void FireManagerInit_2_() {
    FireAllowAngle_2_ = FireAllowAngleEx_2_ = kStartAngle;
    FireAllowLength_2_ = FireAllowLengthEx_2_ = kStartLength;
}

void FireManagerInit() {
    for (int i = 0; i < kFireSlots; ++i) FireBlank[i] = std::int16_t(i);
    FireBlankPtr = 0;
    for (auto& c : FireControl) c = 0;
    FireAnmCnt = 0;
    FireAnmInitPtn = 0;
    FireAllowAngle = kStartAngle;
    FireAllowLength = FireAllowLengthEx = kStartLength;
    for (auto& h : FirePriTbl) h = nullptr;
    for (auto& h : FirePriTbl_4_) h = nullptr;
}

void FireManagerInit_4_() {
    FireAllowAngle_4_ = kStartAngle;
    FireAllowLength_4_ = FireAllowLengthEx_4_ = kStartLength;
    FireAnmCnt_4_ = 0;
    FireAnmInitPtn_4_ = 0;
}
