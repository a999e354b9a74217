#pragma once
// The price table: every price, pack content and store product id, read at
// start-up from the enciphered asset kPriceTableAsset into value slots. Entry k
// is read as getNMS(initTable[k]).
//
// The deciphered asset: 165 little-endian signed words, then the CRC-32 of
// those 660 bytes, little-endian.
#include <array>
#include <cstdint>

#include "platform/base/files.h"

inline constexpr int kPriceEntries = 165;
inline constexpr int kPriceTableBytes = (kPriceEntries + 1) * 4;
inline constexpr char kPriceTableAsset[] = "rom/seq_2_zem.bin";

// After loading: kPriceEntries slot numbers, then the CRC word. Null while no
// table is loaded.
extern std::int32_t* initTable;

// Reads, deciphers and checks the table, then gives every entry a new slot
// holding its value. A table that is missing, cannot be deciphered, is shorter
// than kPriceTableBytes or fails its CRC is logged with its reason and ends the
// application (exitApplication); no slot is made then.
void initTableNMS();

using PriceValues = std::array<std::int32_t, kPriceEntries>;

// The deciphered form of a table of these values, with its CRC.
platform::Bytes priceTablePlain(const PriceValues& values);
// The asset as packaged: the plain form enciphered with asset key 2. For the
// tools and tests that make tables, and the host's built-in default.
platform::Bytes priceTableAsset(const PriceValues& values);
