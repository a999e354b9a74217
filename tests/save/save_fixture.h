#pragma once
// A clean platform with the records allocated and a store that has not run its
// load yet, plus helpers to start the store the way the logo scene does and to
// write save files byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../app/core_fixture.h"
#include "app/cipher/uses.h"
#include "app/core/keys.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/save_manager.h"
#include "save/sync_manager.h"

namespace testing_support {

class SaveFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        InitUserInfo();
        SaveManager::resetForTests();
    }
    void TearDown() override {
        SaveManager::resetForTests();
        CoreFixture::TearDown();
    }

    // A fresh start of the store under a device id.
    static SaveManager* start(const char* deviceId) {
        SaveManager::resetForTests();
        SaveManager* s = SaveManager::In();
        s->load(deviceId);
        return s;
    }
    static SaveManager* store() { return SaveManager::In(); }

    std::string file(const char* name) const { return (writable() / name).string(); }

    // The 16-byte IV of an id, as the store builds it.
    static std::string ivOf(const std::string& id) {
        std::string iv = id.substr(0, 16);
        iv.resize(17, '\0');
        return iv;
    }
    static std::string fixedIV() {
        char iv[17] = {};
        ivKey(iv);
        return std::string(iv, 17);
    }
    // The text enciphered by the cipher itself, under an IV of 16 bytes.
    static platform::Bytes enciphered(const std::string& text, const std::string& iv) {
        int n = 0;
        CipherBytes e = encrypt(text.c_str(), iv.data(), &n);
        return platform::Bytes(e.get(), e.get() + n);
    }
    static std::string deciphered(const platform::Bytes& bytes, const std::string& iv) {
        CipherText t = decrypt(bytes.data(), iv.data(), int(bytes.size()));
        return t ? std::string(t.get()) : std::string("<none>");
    }
    void put(const char* name, const platform::Bytes& bytes) const {
        ASSERT_TRUE(platform::Files::writeFile(file(name), bytes));
    }
    void put(const char* name, const std::string& text) const {
        put(name, platform::Bytes(text.begin(), text.end()));
    }
    platform::Bytes bytesOf(const char* name) const {
        return platform::Files::readFile(file(name)).value_or(platform::Bytes{});
    }
    bool has(const char* name) const { return platform::Files::exists(file(name)); }

    static int warnings() {
        int n = 0;
        for (const auto& l : platform::logLines()) n += l.level == platform::LogLevel::Warn;
        return n;
    }
};

}  // namespace testing_support
