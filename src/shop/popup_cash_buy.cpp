#include "shop/popup_cash_buy.h"

#include <string>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/shop_popups.h"
#include "shop/shop_prices.h"

namespace {

constexpr const char* kSheet = "ihd/41_popup";

constexpr int kGoldQuestion = 36, kWingQuestion = 37;  // "Purchase %d Gold for %d Ruby?" and the wings'
constexpr int kGoldToast = 32, kWingToast = 33;        // "Purchase completed and gained %d Gold." and the wings'

// Languages whose question names the price before the amount.
bool priceFirst(int language) {
    switch (language) {
        case 1:   // Korean
        case 2:   // Traditional Chinese
        case 3:   // Japanese
        case 9:   // Simplified Chinese
        case 15:  // Turkish
            return true;
        default: return false;
    }
}

const char* messageText(int n) { return MessageText ? MessageText[n] : ""; }

}  // namespace

bool PopupCashBuy::init(int kind, int row) {
    if (kind != ITEM_KIND_WING && kind != ITEM_KIND_GOLD) {
        platform::log(platform::LogLevel::Error, "PopupCashBuy", "no goods of kind %d", kind);
        return false;
    }
    if (row < 0 || row >= shop::kRows) {
        platform::log(platform::LogLevel::Error, "PopupCashBuy", "no row %d", row);
        return false;
    }
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    m_nKind = kind;
    m_nRow = row;
    return true;
}

PopupCashBuy::~PopupCashBuy() {
    if (m_bSheet) unloadPList(kSheet);
}

int PopupCashBuy::amount() const {
    return shop::priceEntry((m_nKind == ITEM_KIND_WING ? shop::kWingAmountEntry : shop::kGoldAmountEntry) + m_nRow);
}

int PopupCashBuy::price() const {
    return shop::priceEntry((m_nKind == ITEM_KIND_WING ? shop::kWingPriceEntry : shop::kGoldPriceEntry) + m_nRow);
}

std::string PopupCashBuy::question() const {
    const char* format = messageText(m_nKind == ITEM_KIND_WING ? kWingQuestion : kGoldQuestion);
    const int goods = amount();
    // The gold row's price is stored negative, as rubies: the question names the rubies.
    const int cost = m_nKind == ITEM_KIND_WING ? price() : -price();
    if (priceFirst(optionInfo.country)) return strFormat(format, cost, goods);
    return strFormat(format, goods, cost);
}

void PopupCashBuy::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    loadPList(kSheet);
    m_bSheet = true;
    initCashBuy();
    shop::popIn(this);
    initOff();
}

void PopupCashBuy::initCashBuy() {
    m_nCancel = shop::addQuestion(this, question(), false, crButton(&PopupCashBuy::onCashBuy_B)).cancel;
    shop::addCloseButton(this);
}

void PopupCashBuy::close() { shop::closePopup(this); }

void PopupCashBuy::onCashBuy_B(CRSprite* button) {
    const int n = pushButton(m_nCancel, button);
    if (n == 0) {
        close();
        return;
    }
    if (n != 1) return;
    const int goods = amount();
    const int cost = price();
    // Gold past the cap would be lost: the confirmation stays and nothing is charged.
    if (m_nKind == ITEM_KIND_GOLD && !fCostCheckAdd(goods)) return;
    eng::RefPtr<PopupCashBuy> self(this);
    if (hCostSub(cost, [self, goods] { self->credit(goods); })) return;
    // Short of gold (wings) or of rubies (gold): the shop below turns to what is missing.
    close();
    fCostLack(cost);
}

void PopupCashBuy::credit(int goods) {
    const bool wings = m_nKind == ITEM_KIND_WING;
    fItemAdd(wings ? kItemWings : kItemGold, goods);
    if (wings) SaveManager::In()->saveItemInfo(1);
    GameManager::In()->toast(strFormat(messageText(wings ? kWingToast : kGoldToast), goods));
    // A touch outside may have closed the confirmation meanwhile: the goods are credited all the same.
    if (shop::onPopupStack(this)) close();
}
