#pragma once
// The price-table entries the shop's popups read: amounts, prices and the
// rubies each store product credits. Entry k reads as 0 while no table is
// loaded or when k is outside the table.
#include <cstdint>

#include "app/core/price_table.h"
#include "app/core/values.h"

namespace shop {

// Rows of the wing and gold tabs, and the store products (0..5 rubies, 6..9 packs).
inline constexpr int kRows = 6;
inline constexpr int kFirstPackProduct = 6;

inline constexpr int kWingAmountEntry = 12;   // wings of wing row r
inline constexpr int kWingPriceEntry = 18;    // gold paid for wing row r
inline constexpr int kGoldAmountEntry = 24;   // gold of gold row r
inline constexpr int kGoldPriceEntry = 30;    // minus the rubies paid for gold row r
inline constexpr int kProductRubyEntry = 36;  // minus the rubies product i credits

inline std::int32_t priceEntry(int k) {
    if (!initTable || k < 0 || k >= kPriceEntries) return 0;
    return getNMS(initTable[k]);
}

}  // namespace shop
