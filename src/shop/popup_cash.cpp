/*
 * Builds the cash shop once, on its first entry, and then only shows, hides or re-selects what was
 * built. The chosen tab lives in userInfo, which outlasts the popup, and m_nTab mirrors it; radio
 * taps and outside calls both end in onCashTab_P, which applies the stored tab. Row presses are
 * turned back into row numbers by tag arithmetic, so the order in which children are created is
 * part of the logic. Wings and gold go on to a confirmation popup, rubies straight to the store
 * purchase.
 */
#include "shop/popup_cash.h"

#include <cstdlib>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_cash_buy.h"
#include "shop/popup_cash_starter.h"
#include "shop/shop_popups.h"
#include "shop/shop_prices.h"

namespace {

const char* const kSheets[] = {"ihd/34_cash", "ihd/51_menubox", "ihd/41_popup", "ihd/71_video"};

constexpr int kKorean = 1;
constexpr int kNoticeText = 186;  // a purchase cannot be withdrawn once received or after seven days

constexpr int kBoxZ = 301, kTitleZ = 302, kNoticeZ = 898, kHomeZ = 499, kStarterZ = 601, kLuckyZ = 602;
using shop::kButtonScale;
using shop::kCentred;
using shop::kFrameScale;
const eng::Rect kBoxAdjust(-25, -25, 50, 50);
constexpr float kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1;
constexpr int kOpenStyle = 3, kTurnStyle = 2;

constexpr float kPriceSize = 22;
const eng::Vec2 kPriceAt(63, -88);
constexpr float kNoticeSize = 22;
const eng::Vec2 kNoticeAt(280, 0);
const eng::Size kNoticeBox(380, 110);

// Per tab: the radio, the row and badge frames, their z orders and the first badged row.
struct TabLook {
    const char* radio;
    const char* row;
    const char* badge;
    // firstBadge also fixes how many tags a tab uses: 6 rows plus badges on rows 2 to 5 make 10,
    // and 6 plus badges on rows 1 to 5 make 11. A change here needs the same change in
    // PopupCash::kTabChildren.
    int radioZ, badgeZ, firstBadge;
};
// Indexed by tab number, so the order must follow kTabWings, kTabGold and kTabRubies.
constexpr TabLook kTabLooks[PopupCash::kTabs] = {
    {"cash_radio_wing0", "cash_btn_wing00", "cash_bonus_wing_02", 311, 411, 2},
    {"cash_radio_gold0", "cash_btn_gold00", "cash_bonus_gold_02", 321, 421, 2},
    {"cash_radio_ruby0", "cash_btn_ruby00", "cash_bonus_ruby_01", 331, 431, 1},
};

// The pack counters that let a pack be offered.
constexpr int kLuckyPackLimit = 10;

}  // namespace

bool PopupCash::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    // Read here so that addTab can draw the right radio as selected; without userInfo the shop
    // starts on the wings tab.
    m_nTab = userInfo ? userInfo[kTabCell] : 0;
    return true;
}

PopupCash::~PopupCash() {
    MenuLayer::enableUi();
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

void PopupCash::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // Built once: moved to another parent, the shop keeps what it has.
    if (m_bBuilt) return;
    scalePopup();
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
    initCash();
    Popping(kOpenStyle, true);
}

void PopupCash::initCash() {
    if (m_bBuilt) return;
    // Set before any child exists because onCashTab_P and setPacks, called further down, return
    // early while it is false.
    m_bBuilt = true;
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // This is a static shared by all sprites, so the frame's value is set just for the box and
    // replaced before the tabs' buttons are made.
    CRSprite::m_scaleBigger = kFrameScale;
    addButtonCenter("menubox", kBoxZ, nullptr, nullptr, false, kBoxAdjust);
    addSpriteCenter(strCountry("%s/cash_txt_title", 0), kTitleZ);
    CRSprite::m_scaleBigger = kButtonScale;

    // Nothing else that takes a tag may be added between a radio and its rows and badges, or the
    // tag ranges used by onCashTab_P and rowOf would shift.
    for (int t = 0; t < kTabs; ++t) addTab(t);

    // In other languages m_nNotice stays 0, which onCashTab_P reads as no notice. It is added
    // before that call so that it starts hidden on the wings and gold tabs.
    if (optionInfo.country == kKorean) {
        m_nNotice = addSpriteCenter("cash_box_detail", kNoticeZ);
        addLabelCenter(MessageText ? MessageText[kNoticeText] : "", kNoticeSize, m_nNotice, kCentred, kNoticeAt,
                       kNoticeBox, kCentred);
    }
    // All three tabs have just been added; this hides the rows and badges of the two that are not
    // selected.
    onCashTab_P(nullptr);

    addButtonCenter("cash_btn_home", kHomeZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    m_nStarter = addButtonCenter("cash_btn_starterpack", kStarterZ, nullptr, crButton(&PopupCash::onStartPack_P));
    m_nLucky = addButtonCenter("cash_btn_luckypack", kLuckyZ, nullptr, crButton(&PopupCash::onLuckyPack_P));
    m_nLucky2 = addButtonCenter("cash_btn_luckypack_2", kLuckyZ, nullptr, crButton(&PopupCash::onLuckyPack2_P));
    setPacks();
}

void PopupCash::addTab(int t) {
    const SEL_CRButton kBuy[kTabs] = {crButton(&PopupCash::onBuyWing_B), crButton(&PopupCash::onBuyGold_B),
                                                 crButton(&PopupCash::onBuyRuby_B)};
    const TabLook& look = kTabLooks[t];
    m_aRadio[t] = addRadioCenter(look.radio, look.radioZ, nullptr, crButton(&PopupCash::onCashTab_P), m_nTab != t);
    for (int r = 0; r < shop::kRows; ++r) {
        const int row = addButtonCenter(strKind(look.row, r), look.radioZ + 1 + r, kBuy[t], nullptr);
        // Gold rows cost rubies and their prices are stored negative, so the sign is dropped for
        // display: an entry of -50 reads 50. Ruby rows show the price text held by SaveManager
        // instead of a table entry.
        std::string price;
        switch (t) {
            case kTabWings: price = intToComma(std::llabs(shop::priceEntry(shop::kWingPriceEntry + r))); break;
            case kTabGold: price = intToComma(std::llabs(shop::priceEntry(shop::kGoldPriceEntry + r))); break;
            default: price = SaveManager::In()->priceTexts[std::size_t(r)]; break;
        }
        addLabelCenter(price, kPriceSize, row, kCentred, kPriceAt, eng::Size(), kCentred);
    }
    for (int r = look.firstBadge; r < shop::kRows; ++r) addSpriteCenter(strKind(look.badge, r), look.badgeZ + r);
}

void PopupCash::onCashTab_P(CRSprite* radio) {
    if (!userInfo) return;
    // A tap stores the tab before it is applied; with null the stored value is applied as it
    // stands.
    if (radio) userInfo[kTabCell] = radio->getUserInt();
    m_nTab = userInfo[kTabCell];
    if (!m_bBuilt) return;
    // Counting starts at 1 so the radio itself stays visible. With a wings radio at tag 40, tags
    // 41 to 50 are switched.
    for (int t = 0; t < kTabs; ++t)
        for (int i = 1; i <= kTabChildren[t]; ++i) changeVisible(m_aRadio[t] + i, m_nTab == t);
    if (m_nNotice) changeVisible(m_nNotice, m_nTab == kTabRubies);
}

void PopupCash::changeTab(int tab) {
    if (!userInfo) return;
    // The cell is written even before the shop is built, so a shop turned early opens on the
    // requested tab.
    userInfo[kTabCell] = tab;
    m_nTab = tab;
    if (!m_bBuilt) return;
    // No radio was tapped here, so each one's look has to be set by hand; true marks the ones not
    // selected.
    for (int t = 0; t < kTabs; ++t) changeRadio(m_aRadio[t], t != tab);
    onCashTab_P(nullptr);
    Popping(kTurnStyle, true);
}

void PopupCash::changeGold() { changeTab(kTabGold); }

void PopupCash::changeRuby() { changeTab(kTabRubies); }

int PopupCash::rowOf(int tab, CRSprite* button) const {
    // Gives the button's distance from the tab's first row: with the radio at tag 40, the button
    // at 43 is row 2. Results outside the rows become -1, which the buy handlers ignore.
    const int r = pushButton(m_aRadio[tab] + 1, button);
    return r >= 0 && r < shop::kRows ? r : -1;
}

void PopupCash::onBuyWing_B(CRSprite* button) {
    const int r = rowOf(kTabWings, button);
    if (r < 0) return;
    // Nothing is charged here; the confirmation popup looks up the amount and price for this kind
    // and row and takes the payment.
    addPopup(PopupCashBuy::create(PopupCashBuy::ITEM_KIND_WING, r), PopupCashBuy::kLayerId);
}

void PopupCash::onBuyGold_B(CRSprite* button) {
    const int r = rowOf(kTabGold, button);
    if (r < 0) return;
    addPopup(PopupCashBuy::create(PopupCashBuy::ITEM_KIND_GOLD, r), PopupCashBuy::kLayerId);
}

void PopupCash::onBuyRuby_B(CRSprite* button) {
    const int r = rowOf(kTabRubies, button);
    if (r < 0) return;
    // Rubies past the cap would be lost: such a product is not offered for sale.
    if (!fCostCheckAdd(shop::priceEntry(shop::kProductRubyEntry + r))) return;
    GameManager::In()->inAppPurchase(r);
}

void PopupCash::setPacks() {
    // Before the shop is built the three tags are still 0 and name no button.
    if (!m_bBuilt) return;
    changeVisible(m_nStarter, optionInfo.buyStarter == 0);
    changeVisible(m_nLucky, optionInfo.buyLuckyPack < kLuckyPackLimit);
    // The second lucky pack appears once the first one's counter reaches 1. From 1 to 9 both can
    // be shown; at 10 the first disappears while the second stays until its own counter reaches
    // 10.
    changeVisible(m_nLucky2, optionInfo.buyLuckyPack >= 1 && optionInfo.buyLuckyPack2 < kLuckyPackLimit);
}

void PopupCash::openOffer(int kind) {
    addPopup(PopupCashStarter::create(false, kind, 0, 0), PopupCashStarter::kLayerId);
}

void PopupCash::onStartPack_P(CRSprite*) { openOffer(PopupCashStarter::kStarterPack); }

void PopupCash::onLuckyPack_P(CRSprite*) { openOffer(PopupCashStarter::kLuckyPack); }

void PopupCash::onLuckyPack2_P(CRSprite*) { openOffer(PopupCashStarter::kLuckyPack2); }
