#pragma once
// Helpers shared by the HUD's files.
#include <cstdint>
#include <string>

#include "arcade/star_val.h"
#include "platform/engine/types.h"

namespace eng {
class Sprite;
}

namespace inplay {

// The frame's sprite, or an empty one when the frame is not loaded, so that
// the HUD builds (and keeps its state) without its art.
eng::Sprite* frameSprite(const std::string& name);
// The arcade point of a button layout near which a ship fades the bomb and
// tame buttons (skill false) or the skill button.
eng::Vec2 layoutPoint(int layout, bool skill);
// Missions counted in percent.
bool percentKind(int kind);
const char* progressText(int kind, int value, int target);
// The stage record's mission kind and target of slot k.
std::int8_t starKind(int k);
std::int32_t starTarget(int k);
// The chain counter as shown: the current chain less one, 0 below 2.
inline int chainValue() { return starVal[kStarChain] < 2 ? 0 : starVal[kStarChain] - 1; }
// Near a point the opacity falls from 255 to 80 with the squared distance.
inline int proximityOpacity(std::int64_t d2) { return d2 <= 8192 ? int(d2 * 175 / 8192 + 80) : 255; }

}  // namespace inplay
