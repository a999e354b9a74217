#pragma once
// Pictures drawn into the operator screens' list rows and panels, outside the
// layers' tagged children.
#include <string>

#include "platform/engine/sprite.h"

// The frame's picture at p in node, at z; a missing frame is logged under
// `owner` and draws nothing (null).
eng::Sprite* addRowPart(eng::Node* node, const std::string& frame, int z, eng::Vec2 p, const char* owner);

struct OperatorInfo;

// The place of an operator row's face: the sheet's place of "+/oper_face".
eng::Vec2 rowFacePlace();
// What every operator row shows, drawn into node from its centre: the face,
// the name, the level, the grade badge and three skill lines (attack skills
// 1 to 3, an SS card's special skill 0 in place of 1; or the make skills).
void drawOperatorRow(eng::Node* node, const OperatorInfo& card, bool attack, float skillSize, const char* owner);

class CoreLayer;
// Rows 0 .. count - 1 of an operator list on a list view's inner layer, 126
// apart from the content's top, hidden until they come into view: each a node
// at x 289 holding "oper_lst_box" (tag 0), "oper_lst_sel" (tag 1) and an
// empty node for the drawing (tag 2).
void addOperatorRows(CoreLayer* inner, int count);
