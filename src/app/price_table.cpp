#include "app/price_table.h"

#include "app/values.h"

namespace {
std::int32_t g_table[kPriceEntries + 1];  // the entries and the check word
}

std::int32_t* initTable = nullptr;

void initTableNMS() {
    // Until the enciphered table is read, every entry is a slot holding 0.
    initTable = g_table;
    for (int k = 0; k < kPriceEntries; ++k) initTable[k] = valNMS(0);
    initTable[kPriceEntries] = 0;
}
