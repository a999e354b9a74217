/*
 * Enciphers and deciphers the game's data with SEED: CBC over padded buffers for texts, saves and
 * asset images, and single blocks for multiplayer. The CBC functions are thin wrappers that choose
 * a key schedule and an IV, then hand over to padEncrypt or decryptStrip, which own the length
 * checks and the buffers. Their schedules are built anew for each call, while the multiplayer pair
 * shares g_multiSchedule, so init_seed_multikey has to run before encrypt_multi and decrypt_multi.
 */
#include "app/cipher/uses.h"

#include <cstring>

#include "app/cipher/base64.h"
#include "app/cipher/cbc.h"
#include "app/core/keys.h"

namespace {

// All zero until init_seed_multikey fills it, and again after resetMultiKey; neither block
// function checks which state it is in.
seed_key_struct g_multiSchedule{};

const std::uint8_t kZeroIV[kSeedBlock] = {};

seed_key_struct schedule(std::uint32_t w1, std::uint32_t w2, std::uint32_t w3, std::uint32_t w4) {
    seed_key_struct s;
    E_SEED_KeySchedule(&s, w1, w2, w3, w4);
    return s;
}

// Reads the key words at the time of the call, so a later change to them reaches the next message.
// The temporary schedule lives until the call it is passed to returns.
seed_key_struct netwSchedule() { return schedule(g_netwKey1, g_netwKey2, g_netwKey3, g_netwKey4); }
seed_key_struct saveSchedule() { return schedule(g_saveKey1, g_saveKey2, g_saveKey3, g_saveKey4); }
seed_key_struct zip2Schedule() { return schedule(g_zip2Key1, g_zip2Key2, g_zip2Key3, g_zip2Key4); }
seed_key_struct zip3Schedule() { return schedule(g_zip3Key1, g_zip3Key2, g_zip3Key3, g_zip3Key4); }

const std::uint8_t* ivBytes(const char* iv) { return reinterpret_cast<const std::uint8_t*>(iv); }

// Pads and enciphers length bytes into a new buffer of the padded length.
CipherBytes padEncrypt(const std::uint8_t* data, int length, const seed_key_struct& key, const std::uint8_t* iv,
                       int* outLength) {
    int padded = paddedLength(length);
    // Null data is accepted with length 0: an empty input still becomes one block, made wholly of
    // padding.
    if (padded < 0 || !iv || (!data && length > 0)) return nullptr;
    CipherBytes out(new std::uint8_t[std::size_t(padded)]);
    if (length > 0) std::memcpy(out.get(), data, std::size_t(length));
    doPadding(out.get(), length, kSeedBlock);
    // Works in place, on the copy, so the caller's data is never changed.
    E_SEED_CBC_Encrypt(out.get(), out.get(), &key, padded, iv);
    if (outLength) *outLength = padded;
    return out;
}

// Deciphers whole blocks into a buffer one byte longer and cuts the padding
// off with a zero byte.
template <typename T>
std::unique_ptr<T[]> decryptStrip(const std::uint8_t* data, int length, const seed_key_struct& key,
                                  const std::uint8_t* iv, int* plainLength) {
    // CBC runs on whole blocks only, so an input of 0, 15 or 17 bytes is refused before anything
    // is allocated.
    if (!data || !iv || length <= 0 || length % kSeedBlock != 0) return nullptr;
    std::unique_ptr<T[]> out(new T[std::size_t(length) + 1]);
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.get());
    if (!E_SEED_CBC_Decrypt(data, bytes, &key, length, iv)) return nullptr;
    // With 32 bytes whose last five each hold 5, plain is 27 and the zero byte lands on index 27,
    // over the first padding byte.
    int plain = unpaddedLength(bytes, length);
    if (plain < 0) return nullptr;
    bytes[plain] = 0;
    if (plainLength) *plainLength = plain;
    return out;
}

const std::uint8_t* textBytes(const char* text) { return reinterpret_cast<const std::uint8_t*>(text); }

// Gives -1 for a text too long for an int, instead of a wrapped length.
int textLength(const char* text) {
    std::size_t n = std::strlen(text);
    return n > std::size_t(INT32_MAX) ? -1 : int(n);
}

// Word k of the mask: bytes 4k..4k+3 of the key text, the first three widened
// as signed bytes, so a byte of 0x80 or more sets every higher bit, the last
// as an unsigned byte. Peers rely on exactly this form.
void maskWords(const char* keyText, std::uint32_t (&mask)[4]) {
    std::uint8_t b[16] = {};
    // Stops at the zero byte, so a short key text is never read past its end, and a null one
    // leaves all 16 bytes zero.
    for (std::size_t i = 0; keyText && i < sizeof b && keyText[i]; ++i) b[i] = std::uint8_t(keyText[i]);
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t* p = b + 4 * k;
        auto wide = [](std::uint8_t v) { return std::uint32_t(std::int32_t(std::int8_t(v))); };
        // The parts are joined with OR, so a widened byte swallows those above it: bytes 41 80 00
        // 00 (hex) give 0xFFFF8041, not 0x00008041.
        mask[k] = wide(p[0]) | wide(p[1]) << 8 | wide(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    }
}

// XOR undoes itself, so the same call both masks and unmasks, given the same keyText and salt.
void maskBlock(std::int32_t block[4], const char* keyText, std::int32_t salt) {
    std::uint32_t mask[4];
    maskWords(keyText, mask);
    for (int k = 0; k < 4; ++k) block[k] = std::int32_t(std::uint32_t(block[k]) ^ std::uint32_t(salt) ^ mask[k]);
}

}  // namespace

CipherText encrypt_base64(const char* text) {
    if (!text) return nullptr;
    int length = 0;
    CipherBytes enciphered = padEncrypt(textBytes(text), textLength(text), netwSchedule(), kZeroIV, &length);
    if (!enciphered) return nullptr;
    int chars = base64EncodedLength(length);
    if (chars < 0) return nullptr;
    // An 11-character text pads to 16 bytes, which make 24 Base64 characters; the extra element is
    // for the closing zero byte.
    CipherText out(new char[std::size_t(chars) + 1]);
    base64e(enciphered.get(), out.get(), length);
    return out;
}

CipherText decrypt_base64(const char* text, int length) {
    if (!text || length <= 0 || length % 4 != 0) return nullptr;
    // Four characters carry at most three bytes, so 24 characters get 18 bytes of room though only
    // 16 come out. decryptStrip then checks rawLength, the true count.
    std::unique_ptr<std::uint8_t[]> raw(new std::uint8_t[std::size_t(length) / 4 * 3]);
    int rawLength = 0;
    if (!base64d(text, raw.get(), &rawLength, length)) return nullptr;
    return decryptStrip<char>(raw.get(), rawLength, netwSchedule(), kZeroIV, nullptr);
}

CipherBytes encrypt(const char* text, const char* iv, int* length) {
    if (!text) return nullptr;
    return padEncrypt(textBytes(text), textLength(text), saveSchedule(), ivBytes(iv), length);
}

CipherText decrypt(const std::uint8_t* bytes, const char* iv, int length) {
    return decryptStrip<char>(bytes, length, saveSchedule(), ivBytes(iv), nullptr);
}

CipherBytes decrypt_file2(const std::uint8_t* bytes, int length, int* plainLength) {
    return decryptStrip<std::uint8_t>(bytes, length, zip2Schedule(), ivBytes(g_zip2IV), plainLength);
}

CipherBytes decrypt_file3(const std::uint8_t* bytes, int length, int* plainLength) {
    return decryptStrip<std::uint8_t>(bytes, length, zip3Schedule(), ivBytes(g_zip3IV), plainLength);
}

CipherBytes encrypt_file2(const std::uint8_t* bytes, int length, int* outLength) {
    return padEncrypt(bytes, length, zip2Schedule(), ivBytes(g_zip2IV), outLength);
}

CipherBytes encrypt_file3(const std::uint8_t* bytes, int length, int* outLength) {
    return padEncrypt(bytes, length, zip3Schedule(), ivBytes(g_zip3IV), outLength);
}

void init_seed_multikey() { E_SEED_KeySchedule(&g_multiSchedule, g_multiKey1, g_multiKey2, g_multiKey3, g_multiKey4); }

std::int32_t* encrypt_multi(std::int32_t block[4], const char* keyText, std::int32_t salt) {
    if (!block) return block;
    // Masking comes before the cipher here and after it in decrypt_multi; the two orders must stay
    // mirrored or a block will not come back.
    maskBlock(block, keyText, salt);
    E_SEED_Encrypt(reinterpret_cast<std::uint32_t*>(block), &g_multiSchedule);
    return block;
}

std::int32_t* decrypt_multi(std::int32_t block[4], const char* keyText, std::int32_t salt) {
    if (!block) return block;
    E_SEED_Decrypt(reinterpret_cast<std::uint32_t*>(block), &g_multiSchedule);
    maskBlock(block, keyText, salt);
    return block;
}

void resetMultiKey() { g_multiSchedule = seed_key_struct{}; }
