/*
 * Checks the SEED block cipher in layers: single blocks against known answers, then CBC chaining,
 * then the padding arithmetic. The CBC test rebuilds the chain by hand from the single-block
 * function, so it rests on the known answers holding. Key texts go from hexadecimal to bytes to
 * four words, and from those into the schedule that the cipher calls share.
 */
#include "app/cipher/seed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "app/cipher/cbc.h"
#include "cipher_test_util.h"

namespace {

using namespace cipher_test;

// Key bytes 0 to 3 make the first word and bytes 12 to 15 the last, so the key must hold at least
// 16 bytes.
seed_key_struct scheduleOf(const std::vector<std::uint8_t>& key) {
    seed_key_struct s;
    E_SEED_KeySchedule(&s, keyWord(key, 0), keyWord(key, 1), keyWord(key, 2), keyWord(key, 3));
    return s;
}

// Hexadecimal texts of 32 digits, which is 16 bytes each; the letters are upper case because toHex
// writes them so and the texts are compared as strings.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// The four known answers of the standard's appendix.
const Vector kVectors[] = {
    {"00000000000000000000000000000000", "000102030405060708090A0B0C0D0E0F", "5EBAC6E0054E166819AFF1CC6D346CDB"},
    {"000102030405060708090A0B0C0D0E0F", "00000000000000000000000000000000", "C11F22F20140505084483597E4370F43"},
    {"4706480851E61BE85D74BFB3FD956185", "83A2F8A288641FB9A4E9A5CC2F131C7D", "EE54D13EBCAE706D226BC3142CD40D4A"},
    {"28DBC3BC49FFD87DCFA509B11D422BE7", "B41E6BE2EBA84A148E2EED84593C5EC7", "9B9B7BFCD1813CB95D0B3618F40F5122"},
};

TEST(SeedTest, KnownAnswersOfTheStandard) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.key);
        seed_key_struct s = scheduleOf(hexBytes(v.key));
        std::uint32_t block[4];
        // The bytes are copied in memory order and read back the same way, so the comparison is
        // byte for byte.
        std::memcpy(block, hexBytes(v.plain).data(), 16);
        E_SEED_Encrypt(block, &s);
        EXPECT_EQ(toHex(reinterpret_cast<std::uint8_t*>(block), 16), v.cipher);
        // Works on the ciphertext just left in the block, so one pass proves both directions.
        E_SEED_Decrypt(block, &s);
        EXPECT_EQ(toHex(reinterpret_cast<std::uint8_t*>(block), 16), v.plain);
    }
}

TEST(SeedTest, CbcChainsTheBlocksAndDecryptionUndoesIt) {
    // Lengths around the decryption's groups of blocks, in place and not.
    seed_key_struct s = scheduleOf(hexBytes("4706480851E61BE85D74BFB3FD956185"));
    // A fixed seed gives the same data on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uint8_t iv[16];
    for (auto& b : iv) b = std::uint8_t(rng());
    for (int blocks : {1, 2, 3, 4, 5, 7, 8, 9, 16, 33}) {
        SCOPED_TRACE(blocks);
        std::vector<std::uint8_t> plain(std::size_t(blocks) * 16);
        for (auto& b : plain) b = std::uint8_t(rng());
        std::vector<std::uint8_t> enc(plain.size()), dec(plain.size());
        ASSERT_TRUE(E_SEED_CBC_Encrypt(plain.data(), enc.data(), &s, int(plain.size()), iv));

        // Block i is the cipher of plain i XOR the previous ciphertext block.
        std::uint8_t prev[16];
        // The first block has no ciphertext before it, so the IV stands in its place.
        std::memcpy(prev, iv, 16);
        for (int i = 0; i < blocks; ++i) {
            std::uint32_t w[4];
            auto* wb = reinterpret_cast<std::uint8_t*>(w);
            for (int j = 0; j < 16; ++j) wb[j] = plain[std::size_t(16 * i + j)] ^ prev[j];
            E_SEED_Encrypt(w, &s);
            ASSERT_EQ(0, std::memcmp(wb, enc.data() + 16 * i, 16)) << "block " << i;
            std::memcpy(prev, wb, 16);
        }

        ASSERT_TRUE(E_SEED_CBC_Decrypt(enc.data(), dec.data(), &s, int(enc.size()), iv));
        EXPECT_EQ(dec, plain);
        // Decrypting onto its own input overwrites ciphertext that the next block still needs for
        // its XOR; this catches a routine that reads it back too late.
        std::vector<std::uint8_t> inPlace = enc;
        ASSERT_TRUE(E_SEED_CBC_Decrypt(inPlace.data(), inPlace.data(), &s, int(inPlace.size()), iv));
        EXPECT_EQ(inPlace, plain);
    }
}

TEST(SeedTest, CbcRefusesPartialBlocksAndWritesNothing) {
    seed_key_struct s = scheduleOf(hexBytes("000102030405060708090A0B0C0D0E0F"));
    std::uint8_t iv[16] = {}, in[48] = {}, out[48];
    for (int length : {0, -16, 1, 15, 17, 47}) {
        SCOPED_TRACE(length);
        // The marker value shows whether a refused call touched the output.
        std::memset(out, 0xAB, sizeof out);
        EXPECT_FALSE(E_SEED_CBC_Decrypt(in, out, &s, length, iv));
        // The two directions differ on length 0: decryption refuses it, while encryption accepts
        // it as nothing to do.
        if (length != 0) {
            EXPECT_FALSE(E_SEED_CBC_Encrypt(in, out, &s, length, iv));
        }
        for (auto b : out) ASSERT_EQ(b, 0xAB);
    }
    EXPECT_TRUE(E_SEED_CBC_Encrypt(in, out, &s, 0, iv)) << "no blocks is nothing to do";
    EXPECT_FALSE(E_SEED_CBC_Decrypt(in, out, &s, 16, nullptr));
}

TEST(SeedTest, PaddingIsOneToSixteenEqualBytes) {
    std::uint8_t buf[64] = {};
    // Empty content still gets a full block of padding, so the last byte can be read as a pad
    // count whatever the length was.
    EXPECT_EQ(doPadding(buf, 0, 16), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(buf[i], 16);
    // 13 bytes need 3 more to reach 16, so bytes 13 to 15 become 3, and unpaddedLength takes 16 -
    // 3 back to 13.
    EXPECT_EQ(doPadding(buf, 13, 16), 16);
    EXPECT_EQ(buf[13], 3);
    EXPECT_EQ(unpaddedLength(buf, 16), 13);
    EXPECT_EQ(doPadding(buf, 32, 16), 48);
    // A block size of 0 is refused with -1.
    EXPECT_EQ(doPadding(buf, 5, 0), -1);

    struct Case {
        const char* name;
        int last;      // value of the last byte
        int before;    // value of the byte before it
        int expected;  // unpadded length of a 32-byte buffer
    };
    // The buffer is filled with the last value, then byte 30 is replaced. With a last value of 1,
    // byte 30 is no padding and its 9 does not matter; with 2 it belongs to the padding, so a 3
    // there is an error.
    const Case cases[] = {
        {"one pad byte", 1, 9, 31}, {"two equal", 2, 2, 30},       {"whole block", 16, 16, 16},
        {"zero", 0, 0, -1},         {"above sixteen", 17, 17, -1}, {"pad bytes differ", 2, 3, -1},
    };
    for (const auto& c : cases) {
        std::uint8_t b[32];
        std::memset(b, c.last, sizeof b);
        b[30] = std::uint8_t(c.before);
        EXPECT_EQ(unpaddedLength(b, 32), c.expected) << c.name;
    }
    // 15 is not a whole number of blocks.
    EXPECT_EQ(unpaddedLength(buf, 15), -1);
    EXPECT_EQ(paddedLength(16), 32);
    // The next multiple of 16 after 0x7FFFFFF8 is 0x80000000, which does not fit a 32-bit int, so
    // the answer is -1.
    EXPECT_EQ(paddedLength(0x7FFFFFF8), -1);
}

}  // namespace
