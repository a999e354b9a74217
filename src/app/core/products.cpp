/*
 * Reads product ids out of the price table's value slots, three words to a product, and finds a
 * product by comparing a text with each id in turn.
 */
#include "app/core/products.h"

#include <cstdint>

#include "app/core/price_table.h"
#include "app/core/values.h"

namespace {
constexpr int kFirstIdEntry = 79;
}

std::string productId(int i) {
    if (i < 0 || i >= kProducts || !initTable) return {};
    std::string id;
    for (int b = 0; b < kProductIdBytes; ++b) {
        // Byte 5 of product 2 is in entry 79 + 6 + 1 = 86, shifted down by 8 bits.
        auto word = static_cast<std::uint32_t>(getNMS(initTable[kFirstIdEntry + 3 * i + b / 4]));
        char c = char((word >> (8 * (b % 4))) & 0xFF);
        if (c == '\0') break;  // an id of 12 characters has no end byte: the 12 bytes bound it
        id.push_back(c);
    }
    return id;
}

int productIndex(std::string_view id) {
    // While no table is loaded every id is empty, so an empty text would otherwise match product
    // 0.
    if (id.empty()) return -1;
    for (int i = 0; i < kProducts; ++i) {
        if (productId(i) == id) return i;
    }
    return -1;
}
