#pragma once
// What the in-play scene asks of the screens above it: the Infinite Duel
// hub's ranking-row labels and result popup, and the tutorial keeper's
// chapter, rows and step check. Each is defined in the layer named.
#include <string>

#include "platform/engine/types.h"

struct TutorialRow;

namespace eng {
class Label;
class Node;
}  // namespace eng

// A bitmap-font label on a ranking row, laid out as the hub's lists lay
// theirs (MenuInfinite::addLabelListCenter); null without a row. Defined in
// infinite/play_host.cpp.
eng::Label* addRankingRowLabel(const std::string& text, const std::string& font, eng::Node* row, int align,
                               eng::Vec2 offset, bool flag, float scale);
// Opens an ended run's Infinite Duel result popup over the running layer.
// Defined in infinite/play_host.cpp.
void openEndlessResultPopup();

// The tutorial chapter being shown; -1 none. Defined in map/play_host.cpp.
int tutorialChapter();
// The tutorial keeper's row of that chapter and step, or null. Defined in
// map/play_host.cpp.
const TutorialRow* tutorialRow(int chapter, int step);
// The tutorial keeper's check of a reached chapter and step. Defined in
// map/play_host.cpp.
void checkTutorialStep(int chapter, int step);
