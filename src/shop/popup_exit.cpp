/*
 * Loads the exit sheet in init, then builds the box and its three buttons once, when the enter
 * transition finishes. After that a button decides: open the configured address, close the popup,
 * or end the director.
 */
#include "shop/popup_exit.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "shop/small_popup.h"

namespace {
constexpr const char* kSheet = "ihd/82_exit";
constexpr int kButtonZ = 601, kCloseButtonZ = 602;
}  // namespace

PopupExit::~PopupExit() {
    if (m_bSheet) unloadPList(kSheet);
}

bool PopupExit::init() {
    if (!MenuLayer::init(kZ, false)) return false;
    loadPList(kSheet);
    // Set after the base init has passed, so the destructor unloads nothing for a popup that
    // failed before the load.
    m_bSheet = true;
    return true;
}

void PopupExit::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;  // built once
    m_bBuilt = true;
    scalePopup();
    addFilm(0, 255, 1);
    addButtonWhole(nullptr, nullptr);  // swallows taps outside the box
    const int box = shop::addBoxFrame(this, "exit_back");
    addLabelCenter(shop::messageText(kMessage), 22, box, 0x5, eng::Vec2::ZERO, eng::Size::ZERO, 0x5);
    CRSprite::m_scaleBigger = 1.05f;
    m_nMore = addButtonCenter("exit_btn_moregame", kButtonZ, nullptr, crButton(&PopupExit::onMoreGame));
    m_nContinue = addButtonCenter("exit_btn_continue", kButtonZ, nullptr, crButton(&PopupExit::onCancel));
    m_nClose = addButtonCenter("exit_btn_close", kCloseButtonZ, nullptr, crButton(&PopupExit::onOk));
    Popping(4, true);
}

void PopupExit::onMoreGame(CRSprite*) {
    // Read at each tap; an empty setting leaves the popup as it is and logs the setting's name.
    const std::string address = settingLine(kMoreGamesSetting);
    if (address.empty()) {
        platform::log(platform::LogLevel::Warn, "PopupExit", "no more-games address set (%s)", kMoreGamesSetting);
        return;
    }
    GameManager::In()->OpenAds(address);
}

// The continue button carries a single handler, so both closing steps run from here, onClose_B
// before onClose_P.
void PopupExit::onCancel(CRSprite* sprite) {
    onClose_B(sprite);
    onClose_P(sprite);
}

void PopupExit::onOk(CRSprite*) { eng::Director::getInstance()->end(); }
