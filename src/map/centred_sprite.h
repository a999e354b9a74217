#pragma once
// A sheet frame's sprite in the middle of another node (an empty sprite when
// the frame is missing, so that a screen builds without the art).
#include <string>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// Null only for a null parent.
eng::Sprite* addCentred(eng::Node* parent, const std::string& frame, int tag, int z = 0);
