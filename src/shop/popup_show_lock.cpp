/*
 * Shows one message in a small box that closes from its button or from a tap on the backdrop.
 */
#include "shop/popup_show_lock.h"

#include "app/core/plist_registry.h"
#include "shop/small_popup.h"

PopupShowLock::~PopupShowLock() {
    // The sheet is loaded on entry, so a popup that was not shown has none to unload.
    if (m_bSheet) unloadPList(shop::kPopupSheet);
}

void PopupShowLock::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheet) return;  // built once
    scalePopup();
    // Has to precede the frame and button, which are built from this sheet.
    loadPList(shop::kPopupSheet);
    m_bSheet = true;
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    const int box = shop::addBoxFrame(this, "popup_box_s");
    m_nText = addLabelCenter(shop::messageText(kMessage), 20, box, 0x5, eng::Vec2::ZERO, eng::Size(495, 265), 0x5);
    CRSprite::m_scaleBigger = 1.05f;
    addButtonCenter("popup_btn_center_s", shop::kButtonZ, crButton(&MenuLayer::onClose_B),
                    crButton(&MenuLayer::onClose_P));
    shop::popInFading(this);
}
