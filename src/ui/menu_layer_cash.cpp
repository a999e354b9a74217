// The currency bar's buttons and counters, the crediting of a completed store
// purchase (the four packs included) and the deferred popups.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/price_table.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "ui/host.h"
#include "ui/menu_layer.h"
#include "ui/popup_box.h"

namespace {

constexpr const char* kTag = "MenuLayer";

// Once bit of the world map: a failed purchase is reported only once the map was shown.
constexpr std::int32_t kOnceMap = 4;

constexpr int kTabWings = 0, kTabGold = 1, kTabRubies = 2;
constexpr int kTotalCell = 62;  // userInfo: the purchase total ("acp")
// Both are base indexes: product i reads entries 36 + i and 46 + i, so the ten products use 36 to
// 45 for the credit and 46 to 55 for the total.
constexpr int kCreditEntry = 36, kTotalEntry = 46;
constexpr int kProducts = 10;
constexpr int kCohortPurchases = 3;

constexpr int kCreditedBox = 8473;         // message 25, OK: the rubies credited
constexpr int kCancelledBox = 8474;        // message 26
constexpr int kNoNetworkBox = 8475;        // message 27
constexpr int kPurchaseBrokenBox = 24873;  // message 41, not closable
constexpr int kStoreNoNetwork = -1002, kStoreBroken = -2;

// The order is relied on: creditPack is called for the range 6 to 9, and openDelayedOffer turns a
// pack into its OfferKind by subtracting kStarterPack. A new pack must keep both enums in step.
enum Pack { kStarterPack = 6, kLuckyPack = 7, kLuckyPack2 = 8, kFeaturePack = 9 };
enum OfferKind { kOfferStarter = 0, kOfferLucky = 1, kOfferLucky2 = 2, kOfferFeature = 3 };

constexpr int kStarterPlane = 13;
constexpr int kStarterTickets = 1, kStarterGold = 30000, kStarterWings = 20, kStarterItems = 5;
// The starter pack's loop includes both ends, so the six items 11 to 16 are given, five of each.
constexpr int kItemRecruitTicket = 10, kFirstStageItem = 11, kLastStageItem = 16;
constexpr int kItemBadges = 3;
constexpr int kFeatureGold = 500000, kFeatureBadges = 100;

// A lucky pack's gold for the draws 1 to 15, 16 to 50 and 51 to 100.
struct LuckyGold {
    int low, middle, high;
};
constexpr LuckyGold kLucky1{6500, 7000, 10000};
constexpr LuckyGold kLucky2{30000, 40000, 50000};

constexpr const char* kSocialPageSetting = "settings/social_page.txt";

int luckyDraw(const LuckyGold& gold) {
    // The bounds are inclusive: for the first lucky pack a draw of 15 gives 6500 gold, 16 gives
    // 7000, 50 still 7000 and 51 gives 10000.
    const std::uint32_t r = Random(100) + 1;
    if (r <= 15) return gold.low;
    if (r <= 50) return gold.middle;
    return gold.high;
}

void countPurchase(std::int8_t& count) {
    // The count stops at 127; one more step would not fit the signed byte and could turn it
    // negative.
    if (count < std::numeric_limits<std::int8_t>::max()) ++count;
}

void openShop(int tab) {
    // The map's bar lies outside the popup's own parent handling, so its touch is switched off
    // separately; without a bar there is nothing to do.
    openCashPopup(tab);
    if (MenuLayer* bar = mapCurrencyBar()) bar->disableTouch();
}

// The goods of a pack, its flag and its event; the offer in its bought state.
void creditPack(int product) {
    // a and b are the amounts handed to the offer box. They stay 0 for the starter pack, a alone
    // is set for a lucky pack, and both are set for the feature pack.
    const char* event = nullptr;
    int kind = 0, a = 0, b = 0;
    switch (product) {
        case kStarterPack:
            fItemAdd(kGiftPlane, kStarterPlane);
            fItemAdd(kItemRecruitTicket, kStarterTickets);
            fItemAdd(kItemGold, kStarterGold);
            fItemAdd(kItemWings, kStarterWings);
            for (int item = kFirstStageItem; item <= kLastStageItem; ++item) fItemAdd(item, kStarterItems);
            optionInfo.buyStarter = 1;
            event = "StarterPackBuy";
            kind = kOfferStarter;
            break;
        case kLuckyPack:
        case kLuckyPack2: {
            const bool second = product == kLuckyPack2;
            // The draw is made once and kept in a, so the gold added and the gold shown by the
            // offer are the same number.
            a = luckyDraw(second ? kLucky2 : kLucky1);
            fItemAdd(kItemGold, a);
            countPurchase(second ? optionInfo.buyLuckyPack2 : optionInfo.buyLuckyPack);
            event = second ? "LuckyPack2Buy" : "LuckyPackBuy";
            kind = second ? kOfferLucky2 : kOfferLucky;
            break;
        }
        // Only the feature pack gets here, because costSuccess calls this function for products 6
        // to 9 alone.
        default:
            fItemAdd(kItemGold, kFeatureGold);
            fItemAdd(kItemBadges, kFeatureBadges);
            event = "FeaturePackBuy";
            kind = kOfferFeature;
            a = kFeatureGold;
            b = kFeatureBadges;
            break;
    }
    SaveManager* save = SaveManager::In();
    save->saveItemInfo(1);
    // The feature pack changes no field of optionInfo, so it needs neither the option save nor the
    // button refresh. For the others the flag is already set above, which the refresh depends on.
    if (product != kFeaturePack) {
        save->saveOptionInfo(1);
        // The pack buttons follow the flags: the home tab's and, when it is on top, the shop's.
        refreshPackButtons();
    }
    GameManager::In()->adbrixRetention(event);
    openCashOffer(kind, a, b);
}

// The number in field n of a deferred text; false when the field is missing or no number.
bool fieldNumber(const std::vector<std::string>& fields, std::size_t n, std::int32_t& out) {
    // The size test must come first, since a short text would otherwise be read past its last
    // field.
    return n < fields.size() && parseInt32(fields[n], out);
}

// The fields are name, pack and amounts. "PopupCashStarter:9:500000:100" opens offer 3 with 500000
// and 100, while "PopupCashStarter:7" lacks its gold and is dropped with a warning. An unknown
// pack number returns false without a log line.
bool openDelayedOffer(const std::vector<std::string>& fields, const std::string& text) {
    std::int32_t pack = 0, a = 0, b = 0;
    bool whole = fieldNumber(fields, 1, pack);
    if (whole) {
        switch (pack) {
            case kStarterPack: break;
            case kLuckyPack:
            case kLuckyPack2: whole = fieldNumber(fields, 2, a); break;
            case kFeaturePack: whole = fieldNumber(fields, 2, a) && fieldNumber(fields, 3, b); break;
            default: return false;
        }
    }
    if (!whole) {
        platform::log(platform::LogLevel::Warn, kTag, "deferred popup \"%s\" dropped: amounts missing or not numbers",
                      text.c_str());
        return false;
    }
    const int kind = pack - kStarterPack;  // the offers are numbered as the packs, from 0
    openCashOffer(kind, a, b);
    return true;
}

std::string socialPage() { return MenuLayer::settingLine(kSocialPageSetting); }

}  // namespace

std::string MenuLayer::settingLine(const char* path) {
    const auto bytes = platform::Files::instance().readAsset(path);
    if (!bytes) return {};
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Without a line end find_first_of gives npos and the whole text is kept. Cutting at '\r' as
    // well keeps a file with Windows line ends from leaving that character in the address.
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

// --- the bar ---

void MenuLayer::onWing_B(CRSprite*) { openShop(kTabWings); }

void MenuLayer::onGold_B(CRSprite*) { openShop(kTabGold); }

void MenuLayer::onRuby_B(CRSprite*) { openShop(kTabRubies); }

void MenuLayer::editWing() { editCurrencyBar(kItemWings); }

void MenuLayer::editGold() { editCurrencyBar(kItemGold); }

void MenuLayer::editRuby() { editCurrencyBar(kItemRubies); }

void MenuLayer::enableUi() {
    if (MenuLayer* bar = mapCurrencyBar()) bar->enableTouch();
}

void MenuLayer::disableUi() {
    if (MenuLayer* bar = mapCurrencyBar()) bar->disableTouch();
}

void MenuLayer::onLogin_B(CRSprite*) { openLoginPopup(); }

void MenuLayer::onReview_B(CRSprite*) { GameManager::In()->OpenReview(); }

void MenuLayer::onFace_B(CRSprite*) {
    const std::string url = socialPage();
    if (url.empty()) {
        platform::log(platform::LogLevel::Warn, kTag, "no social page set (%s)", kSocialPageSetting);
        return;
    }
    GameManager::In()->OpenUrl(url);
}

// --- purchases ---

void MenuLayer::costSuccess(int i) {
    // This must precede every table access below: i is added to the base indexes unchecked from
    // here on, and both tables may still be null.
    if (i < 0 || i >= kProducts || !initTable || !userInfo) {
        platform::log(platform::LogLevel::Error, kTag, "purchase of product %d not credited: no such product", i);
        return;
    }
    const std::int32_t credit = getNMS(initTable[kCreditEntry + i]);
    // Every product passes through here, packs too; a pack's goods are added on top of this credit
    // by creditPack.
    fCostAdd(credit);
    if (i >= kStarterPack && i <= kFeaturePack) {
        creditPack(i);
    } else {
        // A ruby product: the box shows what was credited.
        addPopup(PopupBox::create(kCreditedBox, -credit), kIdBox);
    }
    // The sum is made in 64 bits so that it can be clamped instead of overflowing: 2147483000 +
    // 5000 is stored as 2147483647.
    const std::int64_t total = std::int64_t(userInfo[kTotalCell]) + getNMS(initTable[kTotalEntry + i]);
    userInfo[kTotalCell] = std::int32_t(
        std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // The save and the cohort report come after the total is updated, so both carry this purchase.
    SaveManager::In()->saveDataStruct();
    GameManager::In()->adbrixCohort(kCohortPurchases, userInfo[kTotalCell]);
}

void MenuLayer::costFailed(int code) {
    // The bit is tested and not claimed, so later failures are reported as well. Any code other
    // than the two store codes falls back to the cancelled box.
    if ((onceIn & kOnceMap) == 0) return;
    int box = kCancelledBox;
    if (code == kStoreNoNetwork)
        box = kNoNetworkBox;
    else if (code == kStoreBroken)
        box = kPurchaseBrokenBox;
    addPopup(PopupBox::create(box, 0), kIdBox);
}

// --- deferred popups ---

bool MenuLayer::addPopupDelay() {
    if (popupDelay.empty()) return false;
    const std::string text = popupDelay.front();
    // The entry leaves the queue before it is parsed, so a malformed one is lost but cannot block
    // those behind it. One call handles one entry, and false may therefore come back while others
    // still wait.
    popupDelay.erase(popupDelay.begin());
    const std::vector<std::string> fields = split(text, ':');
    if (fields.size() < 2) return false;
    // The name is searched for anywhere in the first field, so text around it does not matter.
    if (fields[0].find("PopupCashStarter") != std::string::npos) return openDelayedOffer(fields, text);
    if (fields[0].find("PurchaseSuccess") != std::string::npos) {
        std::int32_t value = 0;
        if (!fieldNumber(fields, 1, value)) {
            platform::log(platform::LogLevel::Warn, kTag, "deferred popup \"%s\" dropped: value not a number",
                          text.c_str());
            return false;
        }
        // "PurchaseSuccess:120" opens the credited box with 120; nothing is credited here, the
        // text only carries the number to show.
        addPopup(PopupBox::create(kCreditedBox, value), kIdBox);
        return true;
    }
    return false;
}
