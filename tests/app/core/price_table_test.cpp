/*
 * Checks how start-up loads the price table: a good table ends with every value readable through
 * its own slot, while a bad one goes to the exit handler with a logged reason. The fixture's
 * handler only counts into g_exits, so InitUserInfo returns after a failure and what it left
 * behind can be inspected. Tables start as sample values, become plain bytes through
 * priceTablePlain, and are enciphered and registered as the asset that InitUserInfo reads.
 */
#include "app/core/price_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/cipher/uses.h"
#include "app/core/app_exit.h"
#include "app/core/crc32.h"
#include "app/core/products.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "platform/base/log.h"
#include "support/fresh_platform.h"
#include "support/price_table_fixture.h"

namespace {

int g_exits = 0;

class PriceTableTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();  // builds the keys and registers a table of zeros
        g_exits = 0;
        setExitHandler([] { ++g_exits; });
    }

    static PriceValues sample() {
        PriceValues v{};
        // Entry 0 is 7, entry 1 is -1007, entry 2 is 2007: no two entries agree, so a value read
        // through the wrong slot shows up.
        for (int k = 0; k < kPriceEntries; ++k) v[std::size_t(k)] = (k % 2 ? -1 : 1) * (k * 1000 + 7);
        return v;
    }
    static platform::Bytes encipher(const platform::Bytes& plain, decltype(&encrypt_file2) how = encrypt_file2) {
        int length = 0;
        CipherBytes e = how(plain.data(), int(plain.size()), &length);
        return platform::Bytes(e.get(), e.get() + length);
    }
};

TEST_F(PriceTableTest, EveryEntryReadsItsValueThroughItsSlot) {
    PriceValues v = sample();
    // Product 2's id has the full 11 characters; the twelfth byte ends it.
    const char id[12] = "gold_pack_3";
    // Ids begin at entry 79 with three words each, so product 2 owns entries 79 + 3 * 2 = 85 to
    // 87, exactly the 12 bytes copied next.
    v[79 + 6] = v[80 + 6] = v[81 + 6] = 0;
    std::memcpy(&v[79 + 6], id, 12);
    testing_support::registerPriceTable(v);

    InitUserInfo();
    EXPECT_EQ(g_exits, 0);
    ASSERT_NE(initTable, nullptr);
    for (int k = 0; k < kPriceEntries; ++k) ASSERT_EQ(getNMS(initTable[k]), v[std::size_t(k)]) << k;
    EXPECT_EQ(initTable[0], 114) << "the price slots come after the records' slots";
    EXPECT_EQ(countNMS(), 278);
    platform::Bytes plain = priceTablePlain(v);
    // The element after the last entry holds the CRC itself, not a slot number. It covers the 165
    // entries of 4 bytes, 660 in all.
    EXPECT_EQ(std::uint32_t(initTable[kPriceEntries]), crc32Of(plain.data(), 660));
    EXPECT_EQ(productId(2), "gold_pack_3");
}

TEST_F(PriceTableTest, ABadTableStopsStartUpWithItsReason) {
    platform::Bytes plain = priceTablePlain(sample());
    platform::Bytes flippedPlain = plain;
    // Byte 123 lies among the values and byte 661 inside the CRC word at 660 to 663, so each side
    // of the comparison is spoiled once.
    flippedPlain[123] ^= 0x01;
    platform::Bytes wrongCrc = plain;
    wrongCrc[661] ^= 0x80;
    platform::Bytes asset = encipher(plain);
    platform::Bytes flippedCipher = asset;
    flippedCipher[5] ^= 0x10;
    platform::Bytes truncated(asset.begin(), asset.end() - 1);

    struct Case {
        const char* name;
        bool present;
        platform::Bytes asset;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", false, {}, "missing"},
        {"empty", true, {}, "cannot be deciphered"},
        {"a byte off the last block", true, truncated, "cannot be deciphered"},
        {"another key", true, encipher(plain, encrypt_file3), "cannot be deciphered"},
        {"a flipped byte in the enciphered file", true, flippedCipher, "CRC check failed"},
        {"a changed value", true, encipher(flippedPlain), "CRC check failed"},
        {"a changed CRC word", true, encipher(wrongCrc), "CRC check failed"},
        {"short", true, encipher(platform::Bytes(plain.begin(), plain.begin() + 660)), "shorter than 664 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::clearLog();
        // Drops the table left by the set-up or the previous case; otherwise the missing case
        // would still find one.
        platform::Files::instance().clearOverlay();
        if (c.present) platform::Files::instance().registerAsset(kPriceTableAsset, c.asset);
        g_exits = 0;
        InitUserInfo();
        EXPECT_EQ(g_exits, 1);
        EXPECT_TRUE(platform::logContains(c.reason));
        EXPECT_TRUE(platform::logContains("start-up stops"));
        EXPECT_EQ(initTable, nullptr);
        // The records make their 113 slots before the table is read, so these remain after a
        // failure.
        EXPECT_EQ(countNMS(), 113) << "no price slot is made";
    }
}

TEST_F(PriceTableTest, TheDefaultExitEndsTheProcess) {
    platform::Files::instance().unregisterAsset(kPriceTableAsset);
    // Without a handler the process really exits, which is why the call runs inside EXPECT_EXIT's
    // child process.
    setExitHandler(nullptr);
    EXPECT_EXIT(initTableNMS(), ::testing::ExitedWithCode(1), "");
}

}  // namespace
