/*
 * Turns the enciphered price asset into value slots at start-up, and builds such an asset from
 * plain values. Loading deciphers the bytes, checks their length and CRC, copies the words into
 * g_table and then replaces each price there with the number of a new slot holding it. initTable
 * stays null until both checks have passed. The value store must be open beforehand, because
 * valNMS makes the slots in it.
 */
#include "app/core/price_table.h"

#include <climits>

#include "app/cipher/uses.h"
#include "app/core/app_exit.h"
#include "app/core/crc32.h"
#include "app/core/values.h"
#include "platform/base/log.h"

namespace {

std::int32_t g_table[kPriceEntries + 1];

// 165 * 4 = 660: both the place of the check word and the number of bytes it covers.
constexpr int kCrcOffset = kPriceEntries * 4;

std::uint32_t readLE(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void writeLE(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

// Callers return straight after this, so no later loading step runs even if exitApplication comes
// back.
void stopStartUp(const char* reason) {
    platform::log(platform::LogLevel::Error, "price", "price table %s: %s; start-up stops", kPriceTableAsset,
                  reason);
    exitApplication();
}

}  // namespace

std::int32_t* initTable = nullptr;

void initTableNMS() {
    initTable = nullptr;
    CipherBytes plain;
    int plainLength = 0;
    {
        auto raw = platform::Files::instance().readAsset(kPriceTableAsset);
        if (!raw) return stopStartUp("missing or unreadable");
        if (raw->size() > std::size_t(INT_MAX)) return stopStartUp("too large");
        plain = decrypt_file2(raw->data(), int(raw->size()), &plainLength);
    }
    if (!plain) return stopStartUp("cannot be deciphered (damaged, or made with another key)");
    // A table too short to hold its check word fails the check like a wrong one.
    if (plainLength < kPriceTableBytes) return stopStartUp("CRC check failed: shorter than 664 bytes");
    std::uint32_t crc = readLE(plain.get() + kCrcOffset);
    if (crc32Of(plain.get(), kCrcOffset) != crc) return stopStartUp("CRC check failed");

    // k runs up to 165 inclusive, so the CRC word is copied too; the slot loop below stops before
    // it and leaves it a plain value.
    for (int k = 0; k <= kPriceEntries; ++k) g_table[k] = std::int32_t(readLE(plain.get() + 4 * k));
    initTable = g_table;
    for (int k = 0; k < kPriceEntries; ++k) initTable[k] = valNMS(initTable[k]);
}

platform::Bytes priceTablePlain(const PriceValues& values) {
    platform::Bytes plain(kPriceTableBytes);
    for (int k = 0; k < kPriceEntries; ++k) writeLE(plain.data() + 4 * k, std::uint32_t(values[std::size_t(k)]));
    writeLE(plain.data() + kCrcOffset, crc32Of(plain.data(), kCrcOffset));
    return plain;
}

platform::Bytes priceTableAsset(const PriceValues& values) {
    platform::Bytes plain = priceTablePlain(values);
    int length = 0;
    CipherBytes enciphered = encrypt_file2(plain.data(), int(plain.size()), &length);
    return platform::Bytes(enciphered.get(), enciphered.get() + length);
}
