// The page-like offer and the first gift notice.
#include "shop/popup_first_gift.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "map/menu_map.h"
#include "map/menu_map_home.h"
#include "map/popup_ready2.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_facebook_like.h"
#include "shop/popup_mail.h"
#include "shop/small_popup.h"
#include "ui/popup_box.h"

namespace {

constexpr const char* kItemSheet = "ihd/16_item";
constexpr const char* kMaterialSheet = "ihd/55_material";
constexpr int kIconZ = 302, kCloseZ = 601;
constexpr LabelAlign kCentred = 0x5;

// The box and its close button around a notice's content.
int addNoticeBox(MenuLayer* layer, int message) {
    // Added before the box, this button closes the notice from outside the box, using the same two
    // handlers as the close button that addNoticeClose adds later. The box's tag is returned
    // because callers place their own labels on the box through it.
    layer->addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    const int box = shop::addBoxFrame(layer, "popup_box_s");
    layer->addLabelCenter(shop::messageText(message), 26, box, kCentred, eng::Vec2::ZERO, eng::Size(495, 265), kCentred);
    return box;
}

void addNoticeClose(MenuLayer* layer) {
    layer->addButtonCenter("popup_btn_close_s", kCloseZ, crButton(&MenuLayer::onClose_B),
                           crButton(&MenuLayer::onClose_P));
}

// Runs the press and release handlers in the order a real tap would, with null standing for the
// button. The popup may be destroyed by this, so a caller that goes on using it must hold a
// reference first.
void closeNow(MenuLayer* layer) {
    layer->onClose_B(nullptr);
    layer->onClose_P(nullptr);
}

}  // namespace

// --- the page-like offer ---

PopupFacebookLike::~PopupFacebookLike() {
    // The flag is set only once all three sheets have been loaded, so a popup destroyed before it
    // was ever shown unloads nothing and loads stay paired with unloads.
    if (!m_bSheets) return;
    unloadPList(shop::kPopupSheet);
    unloadPList(kItemSheet);
    unloadPList(kMaterialSheet);
}

bool PopupFacebookLike::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    return true;
}

void PopupFacebookLike::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    scalePopup();
    // The sheets come before initFacebookLike because the content takes its pictures from them by
    // frame name.
    loadPList(shop::kPopupSheet);
    loadPList(kItemSheet);
    loadPList(kMaterialSheet);
    m_bSheets = true;
    initFacebookLike();
    Popping(4, true);
    addFilm(0, 124, 1);
}

void PopupFacebookLike::initFacebookLike() {
    const int box = addNoticeBox(this, 201);
    addSpriteCenter("item_02", kIconZ, eng::Vec2(-60, -110));
    addLabelCenter(strFormat("x %d", kRubies), 20, box, kCentred, eng::Vec2(0, -110), eng::Size::ZERO, kCentred);
    m_nGo = addButtonCenter("popup_btn_center_empty_s", shop::kButtonZ, nullptr, crButton(&PopupFacebookLike::onGo_B));
    addLabelCenter(shop::messageText(203), 20, m_nGo, kCentred, eng::Vec2::ZERO, eng::Size::ZERO, kCentred);
    addNoticeClose(this);
}

void PopupFacebookLike::onGo_B(CRSprite*) {
    // Keeps the popup alive past closeNow, since addPopup and the rest of the handler still run on
    // it.
    eng::RefPtr<PopupFacebookLike> self(this);
    closeNow(this);
    const std::string page = settingLine(kPageSetting);
    if (page.empty())
        platform::log(platform::LogLevel::Warn, "PopupFacebookLike", "no developer page set (%s)", kPageSetting);
    else
        GameManager::In()->OpenUrl(page);
    // The reward is given once: likeFacebook is set and saved before the rubies are added, so a
    // run that ends in between cannot pay a second time. Later taps find the flag at 1 and only
    // open the page.
    if (optionInfo.likeFacebook == 0) {
        optionInfo.likeFacebook = 1;
        SaveManager::In()->saveOptionInfo(1);
        fItemAdd(kItemRubies, kRubies);
        if (PopupBox* box = PopupBox::create(kRewardBox, 0)) addPopup(box, kIdBox);
    }
    // The home menu may not be the running one, in which case there is nothing to refresh.
    if (MenuMapHome* home = MenuMapHome::running()) home->setFaceBookLike();
}

// --- the first gift ---

PopupFirstGift::~PopupFirstGift() {
    if (m_bSheet) unloadPList(shop::kPopupSheet);
}

bool PopupFirstGift::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    // The flag is stored as soon as the notice is created, not when it is shown or answered, so
    // closing it by any route leaves the same state. A failed base init returns earlier and leaves
    // the flag alone.
    optionInfo.dailyCheckFlag = 2;
    SaveManager::In()->saveOptionInfo(1);
    return true;
}

void PopupFirstGift::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheet) return;  // built once
    scalePopup();
    loadPList(shop::kPopupSheet);
    m_bSheet = true;
    initGift();
    Popping(4, true);
    addFilm(0, 124, 1);
}

void PopupFirstGift::initGift() {
    addNoticeBox(this, 195);
    m_nMail = addButtonCenter("popup_btn_center_empty_s", shop::kButtonZ, nullptr, crButton(&PopupFirstGift::onMoveMail));
    addLabelCenter(shop::messageText(196), 20, m_nMail, kCentred, eng::Vec2::ZERO, eng::Size(160, 55), kCentred);
    addNoticeClose(this);
}

void PopupFirstGift::onMoveMail(CRSprite*) {
    eng::RefPtr<PopupFirstGift> self(this);
    closeNow(this);
    // The notice has to be closed first: only then does getPopup give the popup that lay beneath
    // it. If that is the ready popup it goes too, held by its own reference while both of its
    // close handlers run; any other popup stays open.
    if (auto* ready = dynamic_cast<PopupReady2*>(getPopup())) {
        eng::RefPtr<PopupReady2> held(ready);
        closeNow(ready);
    }
    // The mailbox is added last, after the map has changed its sub-layer, and it opens even when
    // the current layer is not the map.
    if (auto* map = dynamic_cast<MenuMap*>(getLayer())) map->viewSubLayer(0, true);
    addPopup(eng::createAutoreleased<PopupMail>(), PopupMail::kLayerId);
}
