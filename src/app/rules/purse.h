#pragma once
// The purse: the held wings, gold, rubies and other goods (one value slot
// per item kind in itemInfo), the rules for giving and taking them, the caps
// and the refill timers.
//
// A price is one signed number: above 0 it is gold, below 0 rubies (the
// amount is its absolute value).
//
// Wings, gold and rubies change in two steps: a booking adds to the kind's
// pending slot (any thread for gifts, the engine thread for spends), and an
// apply step posted to the engine thread moves the amount to the counter,
// refreshes the currency bar and saves the items. Spends check the counter
// less what is already booked against it, so two spends in one frame cannot
// overdraw.
#include <cstdint>
#include <functional>

// Item kinds with a meaning of their own.
inline constexpr int kItemWings = 0;
inline constexpr int kItemGold = 1;
inline constexpr int kItemRubies = 2;
inline constexpr int kItemNextWing = 6;  // wall-clock second of the next wing
inline constexpr int kItemPendingWings = 7;
inline constexpr int kItemPendingGold = 8;
inline constexpr int kItemPendingRubies = 9;
inline constexpr int kItemLuckyboxTime = 44;  // UTC second of the next free lucky box
inline constexpr int kItemKinds = 45;
// userInfo cells of the wings, gold and rubies the currency bar showed last:
// it shows a rise ("+") or a fall against them.
inline constexpr int kUserShownWings = 57;
inline constexpr int kUserShownGold = 58;
inline constexpr int kUserShownRubies = 59;

// Gift kinds outside itemInfo: n is the id of the operator or plane given.
inline constexpr int kGiftOperator = 99;
inline constexpr int kGiftPlane = 100;

inline constexpr std::int32_t kGoldCap = 999'999'999;
inline constexpr std::int32_t kRubyCap = 9'999'999;
inline constexpr int kWingRefillFull = 5;
inline constexpr int kWingRefillSeconds = 600;
inline constexpr int kGiftCountMax = 999;  // per gift of a counted kind
inline constexpr int kGiftSound = 802;

// Held count of a kind; 0 for a kind outside 0..44. Fast reads without the lock.
std::int32_t fItemCountFast(int kind);
std::int32_t fItemCountReal(int kind);

// Gives n of a kind; 1 when given, 0 when refused. Never saves: the caller
// saves after a batch, except for wings, gold and rubies, whose apply steps save.
int fItemAdd(int kind, int n);
// Takes one (n) of a counted kind, or one wing for kind 0 whatever n is; 1 when taken.
int fItemSub(int kind);
int fItemSubCount(int kind, int n);

// Bookings. A gift (fWingAdd, fCostAdd) may come from any thread; a spend
// only from the engine thread (from another it is refused as if short).
int fWingAdd(int n);  // 1 when booked; a negative n is refused
int fWingSub();       // 1 when a wing was held
void fCostAdd(std::int32_t price);
// 1 when spent: the callback then runs on the engine thread in a following
// frame, after the counters changed. 0 when short: nothing is booked and the
// callback is dropped.
int hCostSub(std::int32_t price, std::function<void()> callback);
// Gold, rubies and one wing together: -2 short of rubies, -1 short of gold,
// 0 no wing, 1 spent.
int hGoldAndRubySub(std::int32_t gold, std::int32_t rubies, void (*callback)());
// Posts the apply step of every pending slot that holds an amount; the items
// loader calls it, so that bookings saved before a restart are applied.
void fCostPostPending();

// 1 when adding the price keeps the currency within its cap.
int fCostCheckAdd(std::int32_t price);
// 1 when the held currency, less what is booked against it, covers the
// price. Unlocked reads: the arcade engine calls it every frame.
int fCostCheckSub(std::int32_t price);
// The reaction to a shortfall: the shop on the short currency's tab.
void fCostLack(std::int32_t price);

// Refresh the running menu layer's counter of wings, gold or rubies.
void fWingEdit();
void fGoldEdit();
void fRubyEdit();

// Runs the wing refill; seconds until the next wing, -1 when full.
int fWingCalcSec();
// Seconds until the free lucky box (at most 7200) or the daily video (at
// most 180); -1 when due.
int fLuckyboxCalcSec();
int fAdDailyCalcSec();

// One row of the lucky box's contents.
struct LuckyboxRate {
    std::int16_t weight;  // per mille
    std::int16_t count;
    std::int16_t kind;
};
inline constexpr int kLuckyboxRows = 19;
extern const LuckyboxRate g_aLuckyboxRate[kLuckyboxRows];
// Draws one row with Random(1000); null only when the weights do not reach the draw.
const LuckyboxRate* fLuckBoxToData();
// The row of the draw r: the first whose running sum of weights is above r.
const LuckyboxRate* fLuckBoxRowFor(std::uint32_t r);
