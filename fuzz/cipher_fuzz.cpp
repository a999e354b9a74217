// Fuzz target of everything that reads enciphered or Base64 input from outside:
// the save, asset and network decryptions, Base64, the multiplayer block step
// and the price-table load. The first byte picks the path, the rest is its
// input. Each path also checks what must hold for any input.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/cipher/base64.h"
#include "app/cipher/uses.h"
#include "app/core/app_exit.h"
#include "app/core/crc32.h"
#include "app/core/key_settings.h"
#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "app/core/values.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

#include "fuzz_input.h"

namespace {

using fuzz_input::check;

int g_exits = 0;

bool setUp() {
    // The built-in keys, whatever the machine's settings say.
    unsetenv(kKeySettingsEnv);
    auto& files = platform::Files::instance();
    auto dir = std::filesystem::temp_directory_path() / "qv_fuzz_no_settings";
    files.setWritableDir(dir / "writable");
    files.setAssetRoot(dir / "assets");
    resetKeys();
    buildAllKeys();
    init_seed_multikey();
    setExitHandler([] { ++g_exits; });
    return true;
}


const char kIV[] = "fuzz-iv-16-bytes";

// A copy of exactly the input's size on the heap, so the sanitizers see a read past it.
std::unique_ptr<std::uint8_t[]> exactCopy(const std::uint8_t* data, int n) {
    std::unique_ptr<std::uint8_t[]> p(new std::uint8_t[std::size_t(n > 0 ? n : 1)]);
    if (n > 0) std::memcpy(p.get(), data, std::size_t(n));
    return p;
}

void saveText(const std::uint8_t* data, int n) {
    auto in = exactCopy(data, n);
    if (CipherText t = decrypt(in.get(), kIV, n)) check(std::strlen(t.get()) < std::size_t(n));
    // Any text comes back from its own encryption.
    std::string text(reinterpret_cast<const char*>(data), std::size_t(n));
    int length = 0;
    CipherBytes e = encrypt(text.c_str(), kIV, &length);
    CipherText back = decrypt(e.get(), kIV, length);
    check(back && std::strcmp(back.get(), text.c_str()) == 0);
}

void assetImage(const std::uint8_t* data, int n, bool set2) {
    auto in = exactCopy(data, n);
    int plain = -1;
    CipherBytes b = set2 ? decrypt_file2(in.get(), n, &plain) : decrypt_file3(in.get(), n, &plain);
    if (b) check(plain >= 0 && plain < n && b[std::size_t(plain)] == 0);
}

void networkText(const std::uint8_t* data, int n) {
    auto in = exactCopy(data, n);
    decrypt_base64(reinterpret_cast<const char*>(in.get()), n);
}

void base64(const std::uint8_t* data, int n) {
    auto in = exactCopy(data, n);
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[std::size_t(n) / 4 * 3 + 1]);
    int length = -1;
    if (base64d(reinterpret_cast<const char*>(in.get()), out.get(), &length, n)) {
        check(length >= 0 && length <= n / 4 * 3);
    }
    // Encoding then decoding gives the bytes back.
    std::unique_ptr<char[]> text(new char[std::size_t(base64EncodedLength(n)) + 1]);
    int chars = base64e(data, text.get(), n);
    std::unique_ptr<std::uint8_t[]> back(new std::uint8_t[std::size_t(chars) / 4 * 3 + 1]);
    check(base64d(text.get(), back.get(), &length, chars) && length == n &&
          (n == 0 || std::memcmp(back.get(), data, std::size_t(n)) == 0));
}

void multiplayer(const std::uint8_t* data, int n) {
    std::int32_t block[4] = {}, copy[4];
    std::memcpy(block, data, std::size_t(n < 16 ? n : 16));
    std::memcpy(copy, block, sizeof block);
    std::string key(reinterpret_cast<const char*>(data) + (n < 16 ? n : 16), std::size_t(n > 16 ? n - 16 : 0));
    std::int32_t salt = n > 0 ? std::int32_t(std::uint32_t(data[0]) * 16777619u) : 0;
    encrypt_multi(block, key.c_str(), salt);
    decrypt_multi(block, key.c_str(), salt);
    check(std::memcmp(block, copy, sizeof block) == 0);
}

// Loads a table from the asset bytes; the slots are made only when it is accepted.
bool loadTable(platform::Bytes asset) {
    auto& files = platform::Files::instance();
    files.registerAsset(kPriceTableAsset, std::move(asset));
    initNMS();
    g_exits = 0;
    initTableNMS();
    bool loaded = g_exits == 0;
    check(loaded == (initTable != nullptr) && countNMS() == (loaded ? kPriceEntries : 0));
    files.unregisterAsset(kPriceTableAsset);
    exitNMS();
    return loaded;
}

// The input as the deciphered table, with its CRC made right when it is long
// enough, so the fuzzer reaches the accepted path too.
void plainTable(const std::uint8_t* data, int n) {
    platform::Bytes plain(data, data + n);
    if (n >= kPriceTableBytes) {
        std::uint32_t crc = crc32Of(plain.data(), kPriceEntries * 4);
        for (int i = 0; i < 4; ++i) plain[std::size_t(kPriceEntries * 4 + i)] = std::uint8_t(crc >> (8 * i));
    }
    int length = 0;
    CipherBytes e = encrypt_file2(plain.data(), n, &length);
    check(loadTable(platform::Bytes(e.get(), e.get() + length)) == (n >= kPriceTableBytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool ready = setUp();
    (void)ready;
    if (size == 0) return 0;
    const std::uint8_t* in = data + 1;
    int n = int(size - 1 > (1u << 20) ? (1u << 20) : size - 1);
    switch (data[0] % 8) {
        case 0: saveText(in, n); break;
        case 1: assetImage(in, n, true); break;
        case 2: assetImage(in, n, false); break;
        case 3: networkText(in, n); break;
        case 4: base64(in, n); break;
        case 5: multiplayer(in, n); break;
        case 6: loadTable(platform::Bytes(in, in + n)); break;
        case 7: plainTable(in, n); break;
    }
    platform::clearLog();
    return 0;
}
