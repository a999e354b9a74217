#pragma once
// What the small system popups share: the message box's sheet, its frame
// swallowing taps on the box, the frame's fill and text, and the opening.
#include <string>

#include "ui/menu_layer.h"

namespace shop {

inline constexpr const char* kPopupSheet = "ihd/41_popup";
inline constexpr int kBoxZ = 301, kTextZ = 302, kButtonZ = 401, kCloseZ = 499;

// The frame (a button without handlers, so that a tap on the box does not
// reach the whole-screen button) with its fill; returns its tag.
int addBoxFrame(CoreLayer* layer, const std::string& frame, int z = kBoxZ);
// The table text of MessageText n, "" outside the table.
const char* messageText(int n);
// The opening every small popup ends with: style 4, the film at 124 over 0.24 s.
void popInFading(MenuLayer* layer);
// The running scene shakes: 2 points up, -2 and +4 degrees, and back, each
// step 0.03 s eased at 1.8; the long shake swings through +4 twice more.
void shakeScene(bool longShake = false);

}  // namespace shop
