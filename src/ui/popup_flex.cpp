#include "ui/popup_flex.h"

#include "app/core/plist_registry.h"
#include "app/texts/texts.h"
#include "ui/popup_box.h"

namespace {
constexpr int kBoxZ = 301;
constexpr int kMessage = 6;
constexpr float kFontSize = 30;
constexpr LabelAlign kCentred = 0x5;  // centre both ways
}  // namespace

PopupFlex::~PopupFlex() {
    if (m_bSheet) unloadPList(kSheet);
}

PopupFlex* PopupFlex::create(bool flag) {
    return eng::createAutoreleased<PopupFlex>(flag);
}

bool PopupFlex::init(bool flag) {
    if (!MenuLayer::init(kIdFlex, false)) return false;
    initOn();
    m_bFlag = flag;
    return true;
}

void PopupFlex::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    loadPList(kSheet);
    m_bSheet = true;
    addButtonWhole(nullptr, nullptr);
    CRSprite::m_scaleBigger = 1;
    const int box = addButtonCenter("popup_box_s", kBoxZ, nullptr, nullptr, false, {-25, -25, 50, 50});
    addFill(box, 10, 100);
    const char* text = PopupText ? PopupText[kMessage] : "";
    addLabelCenter(text ? text : "", kFontSize, box, kCentred, {0, 0}, {460, 286}, kCentred);
    networkOn();
    Popping(4, true);
    initOff();
    m_nFrames = 0;
    scheduleUpdate();
}

void PopupFlex::update(float) {
    if (++m_nFrames < kGiveUpFrames) return;
    unscheduleUpdate();
    // The box's own flag ends the wait as well; ending it here keeps the game
    // usable whatever the box does.
    networkOff();
    // Opening over the wait box replaces it.
    if (PopupBox* giveUp = PopupBox::create(kGiveUpBox, 0)) addPopup(giveUp, kIdBox);
}
