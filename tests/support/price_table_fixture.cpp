/*
 * Puts the price table made from the given values into the asset overlay.
 */
#include "support/price_table_fixture.h"

namespace testing_support {

void registerPriceTable(const PriceValues& values) {
    platform::Files::instance().registerAsset(kPriceTableAsset, priceTableAsset(values));
}

}  // namespace testing_support
