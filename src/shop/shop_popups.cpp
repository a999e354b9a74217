/*
 * Assembles the small confirmation from MenuLayer's add calls and closes popups from code. Newer
 * buttons are offered a touch first, so the whole-screen close is added first, then the box over
 * it, and Cancel and OK last.
 */
#include "shop/shop_popups.h"

#include <algorithm>

#include "platform/engine/ref.h"

namespace shop {

namespace {

constexpr float kFillInset = 10;
constexpr int kFillZ = 100;
// Moves the corner by -25 and grows the size by 50, so the touch area reaches 25 units past the
// box on every side.
const eng::Rect kBoxAdjust(-25, -25, 50, 50);
constexpr float kQuestionSize = 26;
const eng::Size kQuestionBox(495, 265);
constexpr int kPopStyle = 4;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1;

}  // namespace

int addSmallBox(MenuLayer* popup, bool fill) {
    popup->addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // This static is shared by all sprites: 1 for the box, then left at 1.01 on return for the
    // buttons added next.
    CRSprite::m_scaleBigger = kFrameScale;
    const int box = popup->addButtonCenter("popup_box_s", kBoxZ, nullptr, nullptr, false, kBoxAdjust);
    if (fill) popup->addFill(box, kFillInset, kFillZ);
    CRSprite::m_scaleBigger = kButtonScale;
    return box;
}

Question addQuestion(MenuLayer* popup, const std::string& text, bool fill, SEL_CRButton release) {
    Question q;
    q.box = addSmallBox(popup, fill);
    popup->addLabelCenter(text, kQuestionSize, q.box, kCentred, eng::Vec2::ZERO, kQuestionBox, kCentred);
    // Both buttons share one release handler, which can tell them apart by tag:
    // pushButton(q.cancel, button) gives 0 for Cancel and 1 for OK.
    q.cancel = popup->addButtonCenter("popup_btn_cancel_s", kButtonZ, nullptr, release);
    popup->addButtonCenter("popup_btn_ok_s", kButtonZ, nullptr, release);
    return q;
}

int addCloseButton(MenuLayer* popup) {
    return popup->addButtonCenter("popup_btn_close_s", kCloseZ, crButton(&MenuLayer::onClose_B),
                                  crButton(&MenuLayer::onClose_P));
}

void popIn(MenuLayer* popup) {
    popup->Popping(kPopStyle, true);
    popup->addFilm(0, kFilmOpacity, kFilmZ);
}

bool onPopupStack(const MenuLayer* popup) {
    const auto& stack = MenuLayer::popupArray;
    return std::any_of(stack.begin(), stack.end(), [popup](const auto& p) { return p.get() == popup; });
}

void closePopup(MenuLayer* popup) {
    eng::RefPtr<MenuLayer> self(popup);
    popup->onClose_B(nullptr);
    popup->onClose_P(nullptr);
}

}  // namespace shop
