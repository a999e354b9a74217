/*
 * Shows two popups, one announcing a lucky box just received and one opening a held box. Both
 * build themselves the first time their enter transition ends: sheets, then widgets, then the
 * pop-in, with initOff() last, and their button handlers do nothing while noInit() holds. The
 * first popup leaves through leave(), which sets the scene to follow and goes by way of the
 * interstitial. The second settles the exchange of box for prize during the build, so its button
 * merely closes it.
 */
#include "hangar/popup_lucky_box.h"

#include "app/core/plist_registry.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transition.h"
#include "save/save_manager.h"
#include "shop/shop_popups.h"
#include "ui/menu_interstitial.h"

namespace {

const char* const kGetSheets[] = {"ihd/41_popup", "ihd/52_luckybox"};
const char* const kOpenSheets[] = {"ihd/41_popup", "ihd/55_material"};

constexpr int kGotText = 165;     // "Gained 1 Lucky Box."
constexpr int kOpenedText = 136;  // "Opened 1 Lucky Box."
constexpr int kGainText = 160;    // "Gained x%d!"
constexpr int kOpenSound = 792;
constexpr float kCrossFade = 0.14f;
constexpr int kPictureZ = 302, kPrizeZ = 1;
constexpr float kFillInset = 10;
constexpr int kFillZ = 100;
const eng::Rect kBoxAdjust(-25, -25, 50, 50);
using shop::kButtonZ;
using shop::kCentred;

const eng::Vec2 kGotAt(0, -30), kOpenedAt(0, 100);
const eng::Size kGainBox(495, 265);
constexpr float kGotSize = 20, kOpenedSize = 28, kGainSize = 20;

// Gives an empty text for a missing table, an index out of range or a null entry, so callers can
// use the result without a check.
const char* messageText(int n) {
    return MessageText && n >= 0 && n < kMessageTexts && MessageText[n] ? MessageText[n] : "";
}

}  // namespace

// --- the box received ---

PopupLuckyBoxGet::~PopupLuckyBoxGet() {
    // The flag is set after loading, so a popup that never got as far as its build unloads
    // nothing.
    if (m_bSheets)
        for (const char* sheet : kGetSheets) unloadPList(sheet);
}

bool PopupLuckyBoxGet::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    return true;
}

void PopupLuckyBoxGet::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // The callback can come again if the layer re-enters; a second build would double the widgets
    // and load the sheets twice against a single unload.
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    for (const char* sheet : kGetSheets) loadPList(sheet);
    m_bSheets = true;
    initLuckGet();
    m_nClose = addButtonCenter("popup_btn_close_s", shop::kCloseZ, nullptr, crButton(&PopupLuckyBoxGet::onStayHome_B));
    shop::popIn(this);
    initOff();
}

void PopupLuckyBoxGet::initLuckGet() {
    addButtonWhole(nullptr, crButton(&PopupLuckyBoxGet::onStayHome_B));
    // A button without handlers, so that a tap on the box does not reach the whole-screen one.
    CRSprite::m_scaleBigger = shop::kFrameScale;
    m_nBox = addButtonCenter("popup_box_s", shop::kBoxZ, nullptr, nullptr, false, kBoxAdjust);
    addFill(m_nBox, kFillInset, kFillZ);
    // This scale is also in force for the close button, which onEnterTransitionDidFinish() adds
    // after this method returns.
    CRSprite::m_scaleBigger = shop::kButtonScale;
    addSpriteCenter("luckbox_img", kPictureZ);
    addLabelCenter(messageText(kGotText), kGotSize, m_nBox, kCentred, kGotAt, eng::Size(), kCentred);
    m_nReceive = addButtonCenter("luckbox_btn_receive", kButtonZ, nullptr,
                                 crButton(&PopupLuckyBoxGet::onOpenLuckyBox_B));
}

void PopupLuckyBoxGet::leave(int scene) {
    // A second tap during the cross-fade would otherwise replace the scene again and could change
    // the target, for example from items (16) to home (15).
    if (m_bLeaving) return;
    m_bLeaving = true;
    // Set before the interstitial is made, so that the way on is already known when its scene is
    // created.
    MenuLayer::nextScene = scene;
    if (eng::Scene* ad = MenuInterstitial::scene(0))
        eng::Director::getInstance()->replaceScene(eng::TransitionCrossFade::create(kCrossFade, ad));
}

void PopupLuckyBoxGet::onStayHome_B(CRSprite*) {
    if (noInit()) return;
    leave(kSceneHome);
}

void PopupLuckyBoxGet::onOpenLuckyBox_B(CRSprite*) {
    if (noInit()) return;
    leave(kSceneItems);
}

// The back key counts as staying home, the same as the close button or a tap beside the box.
void PopupLuckyBoxGet::onBackPressed() {
    if (noInit()) return;
    leave(kSceneHome);
}

// --- a box opened ---

PopupLuckyBoxOpen::~PopupLuckyBoxOpen() {
    if (m_bSheets)
        for (const char* sheet : kOpenSheets) unloadPList(sheet);
}

bool PopupLuckyBoxOpen::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    return true;
}

void PopupLuckyBoxOpen::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // Here a second pass would also take another box and grant another prize.
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    EffectPlayNew(kOpenSound, false);
    for (const char* sheet : kOpenSheets) loadPList(sheet);
    m_bSheets = true;
    initLuckBoxOpen();
    shop::popIn(this);
    initOff();
}

void PopupLuckyBoxOpen::initLuckBoxOpen() {
    m_nBox = shop::addSmallBox(this, true);
    addLabelCenter(messageText(kOpenedText), kOpenedSize, m_nBox, kCentred, kOpenedAt, eng::Size(), kCentred);
    m_nIcon = addSpriteCenter("item_icon_luckybox", kPictureZ);

    // The box is taken before the prize is given: an opening without a box held gives nothing.
    if (fItemSub(kItemBoxes)) {
        m_pPrize = fLuckBoxToData();
        if (!m_pPrize) {
            platform::log(platform::LogLevel::Error, "PopupLuckyBoxOpen", "no prize drawn, the box given back");
            fItemAdd(kItemBoxes, 1);
        } else {
            // A missing frame leaves out just the picture; the prize is still granted below.
            if (eng::Node* icon = getChildByTag(m_nIcon))
                if (eng::Sprite* prize = eng::Sprite::createWithSpriteFrameName(strKind("item_00", m_pPrize->kind)))
                    icon->addChild(prize, kPrizeZ);
            fItemAdd(m_pPrize->kind, m_pPrize->count);
        }
        // One save covers both the grant and the give-back. With 3 boxes held, a prize of another
        // kind leaves 2, and a draw without a result leaves 3 again.
        SaveManager::In()->saveItemInfo(1);
    } else {
        platform::log(platform::LogLevel::Warn, "PopupLuckyBoxOpen", "no lucky box held");
    }
    // The cast makes the count an int, as the %d in the text requires. m_nGain stays 0 without a
    // prize.
    if (m_pPrize)
        m_nGain = addLabelCenter(strFormat(messageText(kGainText), int(m_pPrize->count)), kGainSize, m_nBox,
                                 kCentred, eng::Vec2::ZERO, kGainBox, kCentred);
    m_nOk = addButtonCenter("popup_btn_center_s", kButtonZ, nullptr, crButton(&PopupLuckyBoxOpen::onOk_B));
}

void PopupLuckyBoxOpen::onOk_B(CRSprite*) {
    if (noInit()) return;
    shop::closePopup(this);
}
