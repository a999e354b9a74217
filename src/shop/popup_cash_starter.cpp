/*
 * Shows a pack for sale either as an offer or, once bought, as a receipt, the layout being fixed
 * by the bought flag given to init. init records the arguments, works out the receipt's amounts
 * and loads the picture sheets; the widgets are built later, when the enter transition has
 * finished. The shown kind selects pictures, texts and layout, while product() gives the number
 * under which price text, rubies and the purchase itself are looked up. Buying closes the popup
 * first, then checks the ruby cap, then hands over to the game manager.
 */
#include "shop/popup_cash_starter.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_termsof_use.h"
#include "shop/shop_popups.h"
#include "shop/shop_prices.h"

namespace {

constexpr const char* kPopupSheet = "ihd/41_popup";
constexpr const char* kPackSheet = "ihd/70_starter_pack";
constexpr const char* kItemSheet = "ihd/55_material";

constexpr int kKorean = 1;
constexpr int kLuckyPackLimit = 10;

// Per kind: the offer's event and picture.
constexpr const char* kOfferEvents[PopupCashStarter::kKinds] = {"StarterPackPopup", "LuckyPack1Popup",
                                                                "LuckyPack2Popup", "FeaturedEventPackPopup"};
constexpr const char* kPictures[PopupCashStarter::kKinds] = {"starter_img_product", "luckypack_starter_img_product",
                                                             "luckypack_2_starter_img_product",
                                                             "featured_event_img_produck"};

constexpr int kOnceText = 208;       // "You can buy only once by each account."
constexpr int kCountText = 251;      // "Number of purchases : %d/%d"
constexpr int kLuckyGoldText = 248;  // "* You may get up to 10K Gold."
constexpr int kLucky2GoldText = 260; // "* You may get up to 50K Gold."
constexpr int kEventText = 284;      // "100K Download EVENT"
constexpr int kNoticeText = 186;     // the purchase-withdrawal notice
constexpr int kStarterReceipt = 207; // "Received purchased Starter Pack product."
constexpr int kLuckyReceipt = 252;   // "Received purchased Lucky Pack product."
constexpr int kGainedText = 160;     // "Gained x%d!"

constexpr int kPictureZ = 201, kCheckZ = 301, kCloseZ = 302, kBuyZ = 303, kNoticeZ = 598, kMoreZ = 599;
constexpr int kBoughtZ = 302, kRowZ = 302, kOkZ = 401, kReceiptCloseZ = 601;
const eng::Rect kFrameAdjust(-25, -25, 50, 50);
using shop::kBoxZ;
using shop::kButtonScale;
using shop::kCentred;
using shop::kFrameScale;
using shop::kLeftCentred;

const eng::Vec2 kOnceAt(270, -270), kCountAt(-230, 180), kGoldAt(0, -40), kPriceAt(50, -110);
constexpr float kOnceSize = 18, kTextSize = 22;
const eng::Vec2 kNoticeAt(280, 0);
const eng::Size kNoticeBox(380, 110);
const eng::Vec2 kStarterReceiptAt(0, 150), kReceiptTitleAt(0, 100);
constexpr float kOkSize = 26, kRowSize = 20;
constexpr float kIconX = -60, kTextX = -25, kRowPitch = 60;
// The icons of the receipt's rows: rubies, gold, badges.
constexpr const char* kRowIcons[] = {"item_02", "item_01", "item_03"};
constexpr int kMaxRows = 3;

// An empty string stands in while the text table is not set, so labels can still be made; n must
// be a valid index of the table.
const char* messageText(int n) { return MessageText ? MessageText[n] : ""; }

}  // namespace

bool PopupCashStarter::init(bool bought, int kind, int a, int b) {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    m_bBought = bought;
    m_nKind = kind;
    m_nA = a;
    m_nB = b;
    if (bought) {
        // The rubies come first, read from the price entry of the shown kind; abs drops the
        // entry's sign, since the receipt shows a gain. Kind 7, shown as the starter pack, takes
        // the starter pack's entry.
        m_aContents.push_back(std::abs(shop::priceEntry(shop::kProductRubyEntry + shop::kFirstPackProduct + shownKind())));
        if (a > 0) m_aContents.push_back(a);
        if (b > 0) m_aContents.push_back(b);
    }
    loadPList(kPopupSheet);
    loadPList(kPackSheet);
    if (bought) loadPList(kItemSheet);
    return true;
}

PopupCashStarter::~PopupCashStarter() {
    unloadPList(kPopupSheet);
    unloadPList(kPackSheet);
    // The flag that made init load the item sheet also releases it here.
    if (m_bBought) unloadPList(kItemSheet);
}

// Keeps the indexes into kOfferEvents and kPictures in range: 3 stays 3, while 4 or -1 becomes 0.
int PopupCashStarter::shownKind() const { return m_nKind >= 0 && m_nKind < kKinds ? m_nKind : kStarterPack; }

int PopupCashStarter::product() const {
    // Packs are numbered from kFirstPackProduct in the order of the kinds, so kind 2 is the third
    // product of the run; a kind outside 1..3 falls to the first, matching what shownKind()
    // displays.
    return shop::kFirstPackProduct + (m_nKind >= kLuckyPack && m_nKind <= kEventPack ? m_nKind : kStarterPack);
}

void PopupCashStarter::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    // Set before building, since the engine can call this method again when the layer re-enters,
    // and a second build would double the widgets.
    m_bBuilt = true;
    scalePopup();
    addButtonWhole(nullptr, crButton(&PopupCashStarter::onClose));
    if (m_bBought) {
        initBuyOkBox();
        initBuyOkClose();
    } else {
        initBuyNotOkInfo();
        initBuyNotOkCloseNBuy();
    }
    // Runs last, so the popup is animated with its widgets in place.
    shop::popIn(this);
}

void PopupCashStarter::initBuyNotOkInfo() {
    const int k = shownKind();
    // Reported where the offer is built, so a receipt sends no offer event.
    GameManager::In()->adbrixRetention(kOfferEvents[k]);
    // This value is a static shared by all sprites, so each building method sets the one it wants
    // before adding its buttons; left out, the value set last elsewhere would still be in force.
    CRSprite::m_scaleBigger = kFrameScale;
    const int picture = addButtonCenter(kPictures[k], kPictureZ, nullptr, nullptr, false, kFrameAdjust);
    // Hangs a centred label on the picture and returns its tag, which the price below needs for
    // its colour change.
    const auto text = [&](const std::string& s, float size, eng::Vec2 at) {
        return addLabelCenter(s, size, picture, kCentred, at, eng::Size(), kCentred);
    };
    switch (k) {
        case kStarterPack: text(messageText(kOnceText), kOnceSize, kOnceAt); break;
        case kLuckyPack:
        case kLuckyPack2: {
            // Each lucky pack has its own counter; with 3 bought the line reads 3/10.
            const int bought = k == kLuckyPack ? optionInfo.buyLuckyPack : optionInfo.buyLuckyPack2;
            text(strFormat(messageText(kCountText), bought, kLuckyPackLimit), kTextSize, kCountAt);
            text(messageText(k == kLuckyPack ? kLuckyGoldText : kLucky2GoldText), kTextSize, kGoldAt);
            break;
        }
        default: text(messageText(kEventText), kTextSize, kGoldAt); break;
    }
    // priceTexts is indexed by product, not by kind, so it must hold an entry for each pack
    // product.
    const int price = text(SaveManager::In()->priceTexts[std::size_t(product())], kTextSize, kPriceAt);
    if (k != kEventPack) changeLabelColor(picture, price, eng::Color3B::BLACK);
}

void PopupCashStarter::initBuyNotOkCloseNBuy() {
    CRSprite::m_scaleBigger = kButtonScale;
    changeEmpty(addButtonCenter("starter_btn_check", kCheckZ, nullptr, nullptr));
    addButtonCenter("starter_btn_close", kCloseZ, nullptr, crButton(&PopupCashStarter::onClose));
    addButtonCenter("starter_btn_now_buy", kBuyZ, nullptr, crButton(&PopupCashStarter::onBuy_B));
    // Just this country setting gets the withdrawal notice and the button to the terms; with
    // another one m_nNotice and m_nMore stay 0.
    if (optionInfo.country != kKorean) return;
    m_nNotice = addSpriteCenter("starter_box_text", kNoticeZ);
    addLabelCenter(messageText(kNoticeText), kTextSize, m_nNotice, kCentred, kNoticeAt, kNoticeBox, kCentred);
    m_nMore = addButtonCenter("starter_btn_more", kMoreZ, nullptr, crButton(&PopupCashStarter::onDetail_P));
}

void PopupCashStarter::initBuyOkBox() {
    const int k = shownKind();
    CRSprite::m_scaleBigger = kFrameScale;
    // initBuyOkClose() repeats this test to pick the large or small buttons, so box and buttons
    // have to be changed together.
    const int box = addButtonCenter(k == kStarterPack ? "popup_box_l" : "popup_box_s", kBoxZ, nullptr, nullptr, false,
                                    kFrameAdjust);
    const auto text = [&](const std::string& s, float size, eng::Vec2 at, int align) {
        return addLabelCenter(s, size, box, align, at, eng::Size(), align);
    };
    if (k == kStarterPack) {
        text(messageText(kStarterReceipt), kTextSize, kStarterReceiptAt, kCentred);
        addSpriteCenter("starter_img_buy_ok", kBoughtZ);
        // The starter receipt shows one picture in place of rows, so m_aContents is not drawn for
        // it.
        return;
    }
    text(k == kEventPack ? "TIME EVENT" : messageText(kLuckyReceipt), kTextSize, kReceiptTitleAt, kCentred);
    // init stores one to three amounts; the cap keeps n inside kRowIcons should more ever be
    // added.
    const int rows = std::min<int>(int(m_aContents.size()), kMaxRows);
    // The rows are centred on the box: the first one higher the more there are.
    const float first = -30 + 30 * float(rows - 1);
    // Three rows land at y 30, -30 and -90, two at 0 and -60, one at -30, so the middle stays at
    // -30.
    for (int n = 0; n < rows; ++n) {
        const float y = first - kRowPitch * float(n);
        addSpriteCenter(kRowIcons[n], kRowZ, eng::Vec2(kIconX, y));
        text(strFormat(messageText(kGainedText), m_aContents[std::size_t(n)]), kRowSize, eng::Vec2(kTextX, y),
             kLeftCentred);
    }
}

void PopupCashStarter::initBuyOkClose() {
    const bool large = shownKind() == kStarterPack;
    CRSprite::m_scaleBigger = kButtonScale;
    const int ok = addButtonCenter(large ? "popup_btn_center_empty_l" : "popup_btn_center_empty_s", kOkZ, nullptr,
                                   crButton(&PopupCashStarter::onClose));
    addLabelCenter("OK", kOkSize, ok, kCentred, eng::Vec2::ZERO, eng::Size(), kCentred);
    addButtonCenter(large ? "popup_btn_close_l" : "popup_btn_close_s", kReceiptCloseZ, nullptr,
                    crButton(&PopupCashStarter::onClose));
}

void PopupCashStarter::onClose(CRSprite*) { shop::closePopup(this); }

void PopupCashStarter::onBuy_B(CRSprite* button) {
    // Closing may drop the last reference to the popup; this one keeps the object alive until the
    // method returns.
    eng::RefPtr<PopupCashStarter> self(this);
    const int p = product();
    onClose(button);
    // The pack's rubies past the cap would be lost: no purchase starts.
    if (!fCostCheckAdd(shop::priceEntry(shop::kProductRubyEntry + p))) return;
    GameManager::In()->inAppPurchase(p);
}

void PopupCashStarter::onDetail_P(CRSprite*) {
    addPopup(PopupTermsofUse::create(0), PopupTermsofUse::kLayerId);
}
