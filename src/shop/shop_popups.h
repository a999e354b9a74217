#pragma once
// What the shop's popups share: their small confirmation box, their close
// button and opening, their own closing, and the check that a popup is still
// open for a step that runs a frame after a charge.
#include <string>

#include "ui/menu_layer.h"

namespace shop {

// The frames' z orders and looks of the small confirmation.
inline constexpr int kBoxZ = 301, kButtonZ = 401, kCloseZ = 501;
inline constexpr float kFrameScale = 1, kButtonScale = 1.01f;
// Label alignments: centred both ways; at the left, centred vertically.
inline constexpr int kCentred = 5, kLeftCentred = 1;

// The tags of the confirmation's box and Cancel button; OK has the tag after Cancel.
struct Question {
    int box = 0, cancel = 0;
};
// A whole-screen close, "popup_box_s" (filled when asked, swallowing taps on
// it), the question in 495 x 265 at size 26, then "popup_btn_cancel_s" and
// "popup_btn_ok_s" released with `release`.
Question addQuestion(MenuLayer* popup, const std::string& text, bool fill, SEL_CRButton release);
// The box alone: the whole-screen close and "popup_box_s", filled when asked; its tag.
int addSmallBox(MenuLayer* popup, bool fill);
// "popup_btn_close_s", closing the popup.
int addCloseButton(MenuLayer* popup);
// The opening of a small popup: the pop of style 4 and the film of 124 at once.
void popIn(MenuLayer* popup);

// True while the popup is on the popup stack.
bool onPopupStack(const MenuLayer* popup);
// Off the stack, then off its parent, the parent told; the popup lives to the end of the call.
void closePopup(MenuLayer* popup);

}  // namespace shop
