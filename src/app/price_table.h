#pragma once
// The price table: every price, pack content and store product id, loaded at
// start-up into value slots. Entry k is read as getNMS(initTable[k]).
#include <cstdint>

inline constexpr int kPriceEntries = 165;

extern std::int32_t* initTable;

// Loads the table into kPriceEntries new slots.
void initTableNMS();
