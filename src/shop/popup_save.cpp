/*
 * Asks whether to save or load and passes the choice on to a message box. Each button calls ask
 * with the code of its own box; ask removes this popup and opens that box, or the no-Facebook one
 * when nobody is signed in.
 */
#include "shop/popup_save.h"

#include "app/core/plist_registry.h"
#include "app/texts/texts.h"
#include "online/fb_manager.h"
#include "shop/small_popup.h"
#include "ui/popup_box.h"

namespace {
constexpr float kTextSize = 30;
const eng::Size kTextArea(460, 286);
}  // namespace

PopupSave::~PopupSave() {
    if (m_bSheet) unloadPList(shop::kPopupSheet);
}

void PopupSave::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheet) return;  // built once
    scalePopup();
    loadPList(shop::kPopupSheet);
    m_bSheet = true;
    // The sheet has to be loaded by now, as the box and buttons take their pictures from it.
    initSaveLoad();
    addButtonCenter("popup_btn_close_s", shop::kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    Popping(4, true);
    addFilm(0, 124, 1);
}

void PopupSave::initSaveLoad() {
    addButtonWhole(nullptr, crButton(&MenuLayer::onClose_P));
    const int box = shop::addBoxFrame(this, "popup_box_s");
    // Without the text table the reminder stays blank and the buttons still work.
    const char* text = PopupText ? PopupText[kReminderText] : "";
    addLabelCenter(text, kTextSize, box, 0x5, eng::Vec2::ZERO, kTextArea, 0x5);
    CRSprite::m_scaleBigger = 1.05f;
    m_nLoad = addButtonCenter("popup_btn_load", shop::kButtonZ, nullptr, crButton(&PopupSave::onLoad_B));
    m_nSave = addButtonCenter("popup_btn_save", shop::kButtonZ, nullptr, crButton(&PopupSave::onSave_B));
}

void PopupSave::onLoad_B(CRSprite*) { ask(kBoxLoad); }
void PopupSave::onSave_B(CRSprite*) { ask(kBoxSave); }

void PopupSave::ask(int signedInCode) {
    // Off the stack and the screen before the box opens, so that the box is the top.
    eng::RefPtr<PopupSave> keep(this);
    // The reference held above keeps this object alive through both removals, until ask returns.
    removePopup();
    removeFromParent();
    // The sign-in state is read at the tap, not when the popup opened.
    const int code = FBManager::In()->isSignedIn() ? signedInCode : kBoxNoFacebook;
    addPopup(PopupBox::create(code, 0), kIdBox);
}
