#pragma once
// A fresh player's save store for the benchmarks that write save files: a
// folder of its own (in memory, /dev/shm, when the machine has one) as the
// writable and asset folders, syncs counted rather than done, the built-in
// keys and price table, and the records loaded for one device. The folder
// goes with the object.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/core/key_settings.h"
#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/save_manager.h"

class BenchSaveFolder {
public:
    explicit BenchSaveFolder(const std::string& name) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                  ? fs::path("/dev/shm")
                                  : fs::temp_directory_path();
        dir_ = base / (name + "_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "writable");
        auto& files = platform::Files::instance();
        files.setWritableDir(dir_ / "writable");
        files.setAssetRoot(dir_ / "assets");
        platform::FileHook::setSyncMode(platform::SyncMode::Count);
        platform::setLogEchoFrom(platform::LogLevel::Error);
        unsetenv(kKeySettingsEnv);
        resetKeys();
        buildAllKeys();
        files.registerAsset(kPriceTableAsset, priceTableAsset(PriceValues{}));
        InitUserInfo();
        SaveManager::In()->load("bench-device-001");
    }
    ~BenchSaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchSaveFolder(const BenchSaveFolder&) = delete;
    BenchSaveFolder& operator=(const BenchSaveFolder&) = delete;

private:
    std::filesystem::path dir_;
};
