#pragma once
// What the Infinite Duel's shop, reward, play-purchase and hall-of-fame
// popups share: their frames' z orders, the title texts, the close button
// of the mode's sheets and the bold system-font label they put on list rows.
#include <string>

#include "platform/engine/label.h"
#include "ui/menu_layer.h"

namespace infinite {

inline constexpr int kBoxZ = 301, kItemZ = 401, kCloseZ = 501;
// Label alignments (LabelAlign): centred; left and centred vertically; right and centred vertically.
inline constexpr int kCentred = 5, kLeftCentred = 1, kRightCentred = 9;

// MessageText n and TitleText n, "" outside their tables.
const char* messageText(int n);
const char* titleText(int n);
// The close button of the mode's popups, closing the popup; its tag.
int addExitButton(MenuLayer* popup, const std::string& frame = "infinite_main_bt_exit");
// A bold system-font label of size (language-scaled) on a row node, anchored
// and aligned by align (LabelAlign), at pos.
eng::Label* addRowLabel(eng::Node* row, const std::string& text, float size, int align, eng::Vec2 pos,
                        eng::Size box = eng::Size::ZERO);

}  // namespace infinite
