#include "app/rules/purse.h"

#include <algorithm>
#include <utility>

#include "app/core/host.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/sound/sound.h"
#include "app/text/dates.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/engine_thread.h"
#include "save/save_manager.h"

namespace {

constexpr const char* kTag = "purse";

bool validKind(int kind) { return kind >= 0 && kind < kItemKinds; }

// Kinds 5 and 17 are kept in the items file but no rule gives or takes them.
bool countedKind(int kind) {
    return kind == 3 || kind == 4 || (kind >= 10 && kind <= 33 && kind != 17) || kind == 43;
}

// The sound layer keeps engine-thread state, so a gift booked on a Java
// thread sounds one frame later on the engine thread.
void giftSound() {
    if (platform::onEngineThread())
        EffectPlayNew(kGiftSound, false);
    else
        eng::runInNextFrame([] { EffectPlayNew(kGiftSound, false); });
}

// Only the engine thread takes amounts away, which is what lets a spend check
// and book without holding one lock over both.
bool spendOnEngineThread(const char* call) {
    if (platform::onEngineThread()) return true;
    platform::log(platform::LogLevel::Error, kTag, "%s off the engine thread: refused", call);
    return false;
}

// The counter less what is booked against it; gifts still pending are not counted.
std::int64_t spendable(int counter, int pending, bool locked) {
    auto read = locked ? getNMS : fastNMS;
    return std::int64_t(read(itemInfo[counter])) + std::min(read(itemInfo[pending]), 0);
}

// The bombs mark an item no balance may buy with the price -INT32_MAX, and the
// amount of INT32_MIN does not fit in 32 bits: both are refused whatever is
// held, even a balance at the 32-bit limit.
bool rubyPriceInRange(std::int32_t price) { return price > -INT32_MAX; }

std::int64_t amountOf(std::int32_t price) { return price < 0 ? -std::int64_t(price) : price; }

void save() { SaveManager::In()->saveItemInfo(1); }

// A debit stops at 0 (an older items file may hold one larger than the count).
void addToCounter(int counter, std::int32_t amount) {
    const std::int64_t before = getNMS(itemInfo[counter]);
    const std::int32_t after = satNMS(itemInfo[counter], amount, 0);
    if (before + amount < 0)
        platform::log(platform::LogLevel::Warn, kTag, "debit of %lld on item %d stopped at %d",
                      -static_cast<long long>(amount), counter, after);
}

// Moves the pending amount of the sign to the counter; false when the slot
// holds none of that sign.
bool apply(int counter, int pending, int sign) {
    const std::int32_t amount = takeNMS(itemInfo[pending], sign);
    if (amount == 0) return false;
    addToCounter(counter, amount);
    return true;
}

bool applyRubies(int sign) {
    if (!apply(kItemRubies, kItemPendingRubies, sign)) return false;
    fRubyEdit();
    return true;
}

bool applyGold(int sign) {
    if (!apply(kItemGold, kItemPendingGold, sign)) return false;
    fGoldEdit();
    return true;
}

bool applyWingSpend() {
    const std::int32_t amount = takeNMS(itemInfo[kItemPendingWings], -1);
    if (amount == 0) return false;
    // At the refill limit no timer runs; the wing spent now starts it.
    if (getNMS(itemInfo[kItemWings]) >= kWingRefillFull)
        setNMS(itemInfo[kItemNextWing], std::int32_t(getsecond() + kWingRefillSeconds));
    addToCounter(kItemWings, amount);
    fWingEdit();
    return true;
}

void gainStep() {
    if (applyRubies(1)) save();
    if (applyGold(1)) save();
}

void wingAddStep() {
    if (!apply(kItemWings, kItemPendingWings, 1)) return;
    fWingEdit();
    save();
}

void wingSpendStep() {
    if (applyWingSpend()) save();
}

void spendStep(const std::function<void()>& callback) {
    if (applyRubies(-1)) save();
    if (applyGold(-1)) save();
    if (callback) callback();
}

void combinedSpendStep(void (*callback)()) {
    bool any = applyRubies(-1);
    any = applyGold(-1) || any;
    any = applyWingSpend() || any;
    if (any) save();
    if (callback) callback();
}

}  // namespace

std::int32_t fItemCountFast(int kind) { return validKind(kind) ? fastNMS(itemInfo[kind]) : 0; }

std::int32_t fItemCountReal(int kind) { return validKind(kind) ? getNMS(itemInfo[kind]) : 0; }

int fItemAdd(int kind, int n) {
    if ((kind == kItemGold || kind == kItemRubies) && n < 0) {
        // A negative gift would charge the player or switch the currency.
        platform::log(platform::LogLevel::Error, kTag, "gift of %d of item %d refused", n, kind);
        return 0;
    }
    switch (kind) {
        case kItemRubies: fCostAdd(-n); return 1;
        case kItemGold: fCostAdd(n); return 1;
        case kItemWings: return fWingAdd(n);
        case kGiftPlane: giftSound(); return fPlaneAddInfo(n) >= 0 ? 1 : 0;
        case kGiftOperator: giftSound(); return fOperatorAddInfo(n) >= 0 ? 1 : 0;
        default: break;
    }
    if (!countedKind(kind) || n < 1 || n > kGiftCountMax) return 0;
    giftSound();
    satNMS(itemInfo[kind], n);
    return 1;
}

int fItemSub(int kind) { return fItemSubCount(kind, 1); }

int fItemSubCount(int kind, int n) {
    if (kind == kItemWings) return fWingSub();
    if (!countedKind(kind)) return 0;
    if (n < 0) {
        platform::log(platform::LogLevel::Error, kTag, "taking %d of item %d refused", n, kind);
        return 0;
    }
    if (!spendOnEngineThread("fItemSubCount")) return 0;
    if (getNMS(itemInfo[kind]) < n) return 0;
    satNMS(itemInfo[kind], -std::int64_t(n), 0);
    return 1;
}

int fWingAdd(int n) {
    if (n < 0) {
        platform::log(platform::LogLevel::Error, kTag, "gift of %d wings refused", n);
        return 0;
    }
    giftSound();
    if (n > 0) satNMS(itemInfo[kItemPendingWings], n);
    eng::runInNextFrame(wingAddStep);
    return 1;
}

int fWingSub() {
    if (!spendOnEngineThread("fWingSub")) return 0;
    if (spendable(kItemWings, kItemPendingWings, true) < 1) return 0;
    satNMS(itemInfo[kItemPendingWings], -1);
    eng::runInNextFrame(wingSpendStep);
    return 1;
}

void fCostAdd(std::int32_t price) {
    giftSound();
    if (price < 0)
        satNMS(itemInfo[kItemPendingRubies], amountOf(price));
    else if (price > 0)
        satNMS(itemInfo[kItemPendingGold], price);
    eng::runInNextFrame(gainStep);
}

int hCostSub(std::int32_t price, std::function<void()> callback) {
    if (!spendOnEngineThread("hCostSub")) return 0;
    if (!rubyPriceInRange(price)) return 0;
    const bool rubies = price < 0;
    const std::int64_t amount = amountOf(price);
    const int counter = rubies ? kItemRubies : kItemGold;
    const int pending = rubies ? kItemPendingRubies : kItemPendingGold;
    if (spendable(counter, pending, true) < amount) return 0;
    if (amount > 0) satNMS(itemInfo[pending], -amount);
    eng::runInNextFrame([callback = std::move(callback)] { spendStep(callback); });
    return 1;
}

int hGoldAndRubySub(std::int32_t gold, std::int32_t rubies, void (*callback)()) {
    if (!spendOnEngineThread("hGoldAndRubySub")) return -2;
    if (rubies < 0 || spendable(kItemRubies, kItemPendingRubies, true) < rubies) {
        if (rubies < 0) platform::log(platform::LogLevel::Error, kTag, "spend of %d rubies refused", rubies);
        return -2;
    }
    if (gold < 0 || spendable(kItemGold, kItemPendingGold, true) < gold) {
        if (gold < 0) platform::log(platform::LogLevel::Error, kTag, "spend of %d gold refused", gold);
        return -1;
    }
    if (spendable(kItemWings, kItemPendingWings, true) < 1) return 0;
    satNMS(itemInfo[kItemPendingRubies], -std::int64_t(rubies));
    satNMS(itemInfo[kItemPendingGold], -std::int64_t(gold));
    satNMS(itemInfo[kItemPendingWings], -1);
    eng::runInNextFrame([callback] { combinedSpendStep(callback); });
    return 1;
}

void fCostPostPending() {
    const std::int32_t rubies = getNMS(itemInfo[kItemPendingRubies]);
    const std::int32_t gold = getNMS(itemInfo[kItemPendingGold]);
    const std::int32_t wings = getNMS(itemInfo[kItemPendingWings]);
    if (rubies > 0 || gold > 0) eng::runInNextFrame(gainStep);
    if (rubies < 0 || gold < 0) eng::runInNextFrame([] { spendStep({}); });
    if (wings > 0) eng::runInNextFrame(wingAddStep);
    if (wings < 0) eng::runInNextFrame(wingSpendStep);
}

int fCostCheckAdd(std::int32_t price) {
    if (price >= 0) return std::int64_t(fastNMS(itemInfo[kItemGold])) + price <= kGoldCap ? 1 : 0;
    return std::int64_t(fastNMS(itemInfo[kItemRubies])) + amountOf(price) <= kRubyCap ? 1 : 0;
}

int fCostCheckSub(std::int32_t price) {
    if (!rubyPriceInRange(price)) return 0;
    const bool rubies = price < 0;
    const std::int64_t held =
        spendable(rubies ? kItemRubies : kItemGold, rubies ? kItemPendingRubies : kItemPendingGold, false);
    return held >= amountOf(price) ? 1 : 0;
}

void fCostLack(std::int32_t price) {
    showLackedCurrency(price < 0);
}

void fWingEdit() { refreshWingBar(); }

void fGoldEdit() { refreshGoldBar(); }

void fRubyEdit() { refreshRubyBar(); }
