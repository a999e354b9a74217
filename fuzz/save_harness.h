// Shared set-up of the save-file fuzz targets: the built-in keys, a writable
// folder of its own, the records, and a store started once under a device id.
// A target's input is usually the plaintext of a file: plantFile enciphers it
// with the save key and the IV of the file's mode, so the fuzzer reaches the
// JSON behind the cipher.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/cipher/uses.h"
#include "app/core/app_exit.h"
#include "app/core/key_settings.h"
#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "fuzz_input.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/save_manager.h"

namespace save_fuzz {

inline constexpr char kDeviceId[] = "fuzz-device-0001";

using fuzz_input::check;

// Set up once per process; the store as it is now (restart makes a new one).
inline SaveManager* store() {
    static bool ready = [] {
        unsetenv(kKeySettingsEnv);
        auto& files = platform::Files::instance();
        static const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("qv_fuzz_save_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        files.setWritableDir(dir / "writable");
        files.setAssetRoot(dir / "assets");
        platform::Files::makeDirs(dir / "writable");
        // Every input writes files: count the syncs rather than wait for them.
        platform::FileHook::setSyncMode(platform::SyncMode::Count);
        setExitHandler([] { std::abort(); });
        resetKeys();
        buildAllKeys();
        files.registerAsset(kPriceTableAsset, priceTableAsset(PriceValues{}));
        InitUserInfo();
        SaveManager::In()->load(kDeviceId);
        return true;
    }();
    check(ready);
    platform::clearLog();
    return SaveManager::In();
}

// A fresh store started on the same folder, as at the next launch.
inline SaveManager* restart() {
    store();
    SaveManager::resetForTests();
    SaveManager* m = SaveManager::In();
    m->load(kDeviceId);
    return m;
}

// The IV of a storage mode as the store uses it.
inline std::string ivOf(int mode) {
    char iv[17] = {};
    if (mode == 1) std::memcpy(iv, store()->deviceIV(), 16);
    else ivKey(iv);
    return std::string(iv, 17);
}

// Puts the bytes at the path as they are.
inline void plantRaw(const std::string& path, const std::uint8_t* data, std::size_t size) {
    check(bool(platform::Files::writeFile(path, data, size)));
}

// Puts the plaintext (up to its first zero byte) at the path as the store would
// write it in the mode; an empty text leaves no file.
inline void plantFile(const std::string& path, const std::uint8_t* data, std::size_t size, int mode) {
    platform::Files::removeFile(path);
    std::string text(reinterpret_cast<const char*>(data), size);
    if (mode == 0) {
        if (size > 0) plantRaw(path, data, size);
        return;
    }
    if (text.c_str()[0] == 0) return;
    int n = 0;
    CipherBytes e = encrypt(text.c_str(), ivOf(mode).data(), &n);
    plantRaw(path, e.get(), std::size_t(n));
}

}  // namespace save_fuzz
