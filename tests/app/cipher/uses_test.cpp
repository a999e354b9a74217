/*
 * Checks the places where the game uses the cipher: save texts, base64 network texts, two sets of
 * asset images and multiplayer blocks. Most tests send content there and back; others open the
 * result with the bare SEED functions to see the padding or mask that the wrappers hide. Damaged
 * input, foreign keys and missing arguments must give an empty result. The multiplayer tests must
 * call init_seed_multikey first, and the teardown resets that key.
 */
#include "app/cipher/uses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "app/cipher/cbc.h"
#include "app/core/keys.h"
#include "support/fresh_platform.h"

namespace {

// Sixteen characters, one cipher block; the end byte of the literal is not part of the IV.
const char kIV[] = "0123456789abcdef";

// The fresh platform has built the keys.
class CipherUsesTest : public testing_support::FreshPlatform {
protected:
    // The multiplayer key words are globals, so they are reset here rather than left for the next
    // test.
    void TearDown() override {
        resetMultiKey();
        FreshPlatform::TearDown();
    }

    // The schedule for the save key, built from the same global words, lets a test work beneath
    // encrypt and decrypt.
    static seed_key_struct saveSchedule() {
        seed_key_struct s;
        E_SEED_KeySchedule(&s, g_saveKey1, g_saveKey2, g_saveKey3, g_saveKey4);
        return s;
    }
    // Enciphers whole blocks as they stand, with no padding added.
    static std::vector<std::uint8_t> rawSaveCipher(std::vector<std::uint8_t> plain) {
        seed_key_struct s = saveSchedule();
        // Works in place, so the vector returned holds ciphertext. It makes blocks with endings
        // that encrypt would not produce.
        E_SEED_CBC_Encrypt(plain.data(), plain.data(), &s, int(plain.size()),
                           reinterpret_cast<const std::uint8_t*>(kIV));
        return plain;
    }
};

// Runs through A to Z and starts again, so the text holds no zero byte and its C string length
// equals the length asked for.
std::string textOf(int length) {
    std::string t;
    for (int i = 0; i < length; ++i) t += char('A' + i % 26);
    return t;
}

TEST_F(CipherUsesTest, SaveTextsRoundTripAndGrowToWholeBlocks) {
    // The range crosses the block boundaries at 16 and 32, where the padded length jumps.
    for (int n = 0; n <= 33; ++n) {
        std::string text = textOf(n);
        int length = -1;
        CipherBytes enc = encrypt(text.c_str(), kIV, &length);
        ASSERT_TRUE(enc) << n;
        // 15 characters give 16 bytes, but 16 characters give 32, because at least one pad byte is
        // added.
        EXPECT_EQ(length, (n / 16 + 1) * 16) << n;
        CipherText dec = decrypt(enc.get(), kIV, length);
        ASSERT_TRUE(dec) << n;
        EXPECT_EQ(std::string(dec.get()), text);
        // The ciphertext holds no end byte of its own for the text, so decrypt has to supply one
        // where the padding began.
        EXPECT_EQ(dec[std::size_t(n)], '\0');
    }
}

TEST_F(CipherUsesTest, AWholeBlockOfTextGainsAWholeBlockOfPadding) {
    seed_key_struct s = saveSchedule();
    for (const char* text : {"", "0123456789ABCDEF"}) {
        int length = 0;
        CipherBytes enc = encrypt(text, kIV, &length);
        // The empty text becomes one block and the 16-character text two; in both, the last block
        // is padding alone.
        int expected = text[0] ? 32 : 16;
        ASSERT_EQ(length, expected);
        // Deciphered with the bare CBC function because decrypt would strip the padding that is
        // looked at here.
        std::vector<std::uint8_t> plain(static_cast<std::size_t>(length));
        ASSERT_TRUE(
            E_SEED_CBC_Decrypt(enc.get(), plain.data(), &s, length, reinterpret_cast<const std::uint8_t*>(kIV)));
        for (int i = length - 16; i < length; ++i) EXPECT_EQ(plain[std::size_t(i)], 16);
    }
}

TEST_F(CipherUsesTest, NetworkTextsAreBase64OfWholeBlocks) {
    for (int n : {0, 15, 16, 20, 31, 32}) {
        std::string text = textOf(n);
        CipherText b64 = encrypt_base64(text.c_str());
        ASSERT_TRUE(b64);
        std::string s = b64.get();
        int blocks = n / 16 + 1;
        // Base64 turns each started group of 3 bytes into 4 characters. For n = 20 there are 2
        // blocks, 32 bytes, and (32 + 2) / 3 * 4 = 44; 32 leaves a group of two bytes, hence the
        // single '=' at the end.
        EXPECT_EQ(s.size(), std::size_t((blocks * 16 + 2) / 3 * 4)) << n;
        if (n >= 16 && n <= 31) {
            EXPECT_EQ(s.size(), 44u);
            EXPECT_EQ(s.back(), '=');
        }
        CipherText back = decrypt_base64(s.c_str(), int(s.size()));
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(std::string(back.get()), text);
    }
}

TEST_F(CipherUsesTest, DamagedOrForeignInputIsAClearFailure) {
    int length = 0;
    CipherBytes good = encrypt("a save file of some length", kIV, &length);
    // The text has 26 characters, so the last block ends in six pad bytes.
    ASSERT_EQ(length, 32);
    std::vector<std::uint8_t> bytes(good.get(), good.get() + length);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
        const char* iv;
    };
    // Each buffer is wrong in one way: a pad count of 0, a count of 17, and a count of 3 whose
    // third byte from the end is 4.
    std::vector<std::uint8_t> pad0(32, 'x'), pad17(32, 'x'), padMixed(32, 'x');
    pad0[31] = 0;
    pad17[31] = 17;
    padMixed[31] = 3, padMixed[30] = 3, padMixed[29] = 4;
    // Changing one ciphertext bit scrambles the whole last block when it is deciphered, and with
    // this data the ending is no longer valid padding.
    std::vector<std::uint8_t> flipped = bytes;
    flipped[31] ^= 0x40;
    const Case cases[] = {
        {"last byte 0", rawSaveCipher(pad0), kIV},
        {"last byte above 16", rawSaveCipher(pad17), kIV},
        {"pad bytes differ", rawSaveCipher(padMixed), kIV},
        {"a flipped bit in the last block", flipped, kIV},
        {"partial block", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 31), kIV},
        {"one byte", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 1), kIV},
        {"no IV", bytes, nullptr},
    };
    for (const auto& c : cases) {
        // A buffer of exactly the data's size, so the sanitizers see any stray read.
        std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[c.data.size()]);
        std::memcpy(exact.get(), c.data.data(), c.data.size());
        EXPECT_FALSE(decrypt(exact.get(), c.iv, int(c.data.size()))) << c.name;
    }
    EXPECT_FALSE(decrypt(bytes.data(), kIV, 0)) << "empty";
    EXPECT_FALSE(decrypt(nullptr, kIV, 16));

    // Another key: the asset ciphers do not read a save file.
    EXPECT_FALSE(decrypt_file2(bytes.data(), length));
    EXPECT_FALSE(decrypt_file3(bytes.data(), length));

    // The empty text holds no block, "Zm9v" and "Zg==" decode to 3 bytes and 1 byte, which are no
    // whole block, and the third text has a fitting length but characters outside the alphabet.
    for (const char* text : {"", "Zm9v", "not base64!!", "Zg=="}) {
        EXPECT_FALSE(decrypt_base64(text, int(std::strlen(text)))) << text;
    }
    EXPECT_FALSE(encrypt(nullptr, kIV, &length));
    EXPECT_FALSE(encrypt_base64(nullptr));
}

TEST_F(CipherUsesTest, AssetImagesKeepBinaryContentAndTheirOwnKeys) {
    std::vector<std::uint8_t> image(100);
    // Byte 0 is zero, so a routine that measured the image as text would find it empty.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = std::uint8_t(i * 37);  // zeros included
    using Step = CipherBytes (*)(const std::uint8_t*, int, int*);
    using Set = std::tuple<Step, Step, Step>;  // encrypt, decrypt, the other set's decrypt
    // Each set must undo its own work and fail on the other's, which catches two sets sharing one
    // key.
    for (auto [enc, dec, other] : {Set{encrypt_file2, decrypt_file2, decrypt_file3},
                                   Set{encrypt_file3, decrypt_file3, decrypt_file2}}) {
        int length = 0;
        CipherBytes e = enc(image.data(), int(image.size()), &length);
        // 100 bytes fill 6 blocks and part of a seventh: 7 * 16 = 112, with 12 pad bytes.
        ASSERT_EQ(length, 112);
        int plain = -1;
        CipherBytes d = dec(e.get(), length, &plain);
        ASSERT_TRUE(d);
        EXPECT_EQ(plain, 100);
        EXPECT_EQ(0, std::memcmp(d.get(), image.data(), image.size()));
        // The byte after the content reads zero, not the pad value 12 that was enciphered there.
        EXPECT_EQ(d[100], 0);
        EXPECT_FALSE(other(e.get(), length, nullptr));
    }
}

TEST_F(CipherUsesTest, MultiplayerBlocksRoundTripUnderEveryKeyText) {
    init_seed_multikey();
    // The texts cover one longer than 16 bytes, one of exactly 16 bytes with the top bit set, a
    // short one and an empty one.
    const char* texts[] = {"player-id-0123456789", "\x80\x81\xfe\xff\x90\xa0\xb0\xc0\xd0\xe0\xf0\x88\x99\xaa\xbb\xcc",
                           "short", ""};
    for (const char* key : texts) {
        for (std::int32_t salt : {0, 12345, -1}) {
            // The words include both ends of the 32-bit range.
            std::int32_t block[4] = {1, -2, 0x7FFFFFFF, std::int32_t(0x80000000)};
            std::int32_t copy[4];
            std::memcpy(copy, block, sizeof block);
            // The block is changed in place and its own pointer comes back; the same key text and
            // salt are needed to undo it.
            EXPECT_EQ(encrypt_multi(block, key, salt), block);
            EXPECT_NE(0, std::memcmp(block, copy, sizeof block));
            decrypt_multi(block, key, salt);
            EXPECT_EQ(0, std::memcmp(block, copy, sizeof block)) << salt;
        }
    }
}

TEST_F(CipherUsesTest, MultiplayerMaskWidensTheFirstThreeBytesAsSigned) {
    init_seed_multikey();
    seed_key_struct s;
    E_SEED_KeySchedule(&s, g_multiKey1, g_multiKey2, g_multiKey3, g_multiKey4);
    // Bytes 0x80 and more in places 0, 1 and 2 of a word fill the bits above them.
    const char key[] = "\x01\x80\x02\x83" "\x01\x02\x90\x04" "\x81\x02\x03\x04" "\x01\x02\x03\xF0";
    // Word 0 shows the rule: 0x80 in place 1 widens to 0xFFFFFF80, and shifted by 8 it sets the
    // bits from 15 up, so the 0x02 and 0x83 above it vanish into 0xFFFF8001. In word 3 the high
    // byte is in place 3, with no bits above it to fill.
    const std::uint32_t mask[4] = {0xFFFF8001, 0xFF900201, 0xFFFFFF81, 0xF0030201};
    // A zero block leaves nothing but mask XOR salt to be enciphered, so deciphering it with the
    // bare function uncovers the mask: the first word must be 0xFFFF8001 ^ 0x10 = 0xFFFF8011.
    std::int32_t block[4] = {0, 0, 0, 0};
    encrypt_multi(block, key, 0x10);
    E_SEED_Decrypt(reinterpret_cast<std::uint32_t*>(block), &s);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(std::uint32_t(block[k]), mask[k] ^ 0x10u) << k;
}

TEST_F(CipherUsesTest, AShortMultiplayerKeyTextCountsAsPaddedWithZeros) {
    init_seed_multikey();
    // Exactly as long as the text: a read past its end is a sanitizer failure.
    std::unique_ptr<char[]> shortKey(new char[4]{'a', 'b', 'c', '\0'});
    const char padded[16] = {'a', 'b', 'c'};
    std::int32_t a[4] = {5, 6, 7, 8}, b[4] = {5, 6, 7, 8};
    encrypt_multi(a, shortKey.get(), 9);
    // The same 16 bytes given in full, through a text that has no zero before them.
    std::int32_t mask[4];
    std::memcpy(mask, padded, 16);
    // The mask is put on by hand beforehand; the empty key text below then adds only zeros, so
    // both blocks enter the cipher equal.
    for (int k = 0; k < 4; ++k) b[k] ^= mask[k];  // words of small bytes widen the same either way
    encrypt_multi(b, "", 9);
    EXPECT_EQ(0, std::memcmp(a, b, sizeof a));
    std::int32_t c[4] = {5, 6, 7, 8};
    encrypt_multi(c, nullptr, 9);
    std::int32_t d[4] = {5, 6, 7, 8};
    encrypt_multi(d, "", 9);
    EXPECT_EQ(0, std::memcmp(c, d, sizeof c)) << "no key text masks with zeros";
}

}  // namespace
