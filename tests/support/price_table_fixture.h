#pragma once
// Price tables for tests that run start-up: InitUserInfo stops start-up
// without a valid "rom/seq_2_zem.bin". FreshPlatform registers one of zeros;
// a test that needs other values registers its own.
#include "app/core/price_table.h"

namespace testing_support {

// Registers the enciphered table of these values (all 0 by default) in the
// asset overlay, made with the asset key as it stands now.
void registerPriceTable(const PriceValues& values = {});

}  // namespace testing_support
