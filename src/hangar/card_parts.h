#pragma once
// Pictures drawn into the operator screens' list rows and panels, outside the
// layers' tagged children.
#include <string>

#include "platform/engine/sprite.h"

// The frame's picture at p in node, at z; a missing frame is logged under
// `owner` and draws nothing (null).
eng::Sprite* addRowPart(eng::Node* node, const std::string& frame, int z, eng::Vec2 p, const char* owner);
