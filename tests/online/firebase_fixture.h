#pragma once
// Cloud database tests: the message-box fixture with a started store on a
// known device, the database manager fresh, and the fake database on the
// stand-in Java side.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/records.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "platform/base/system.h"
#include "platform/jni/bridge.h"
#include "save/device_account.h"
#include "save/json_read.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/sync_manager.h"
#include "support/fake_cloud_db.h"
#include "ui/box_fixture.h"

namespace testing_support {

class FirebaseFixture : public BoxFixture {
protected:
    static constexpr char kDevice[] = "0123456789abcdef0123";

    void SetUp() override {
        BoxFixture::SetUp();
        SaveManager::resetForTests();
        SaveManager::In()->load(kDevice);
        GameManager::In()->setDeviceId(kDevice);
        FirebaseManager::In()->reset();
        resetDeviceAccountSettings();
        SyncManager::In()->pushMask = 0;
        SyncManager::In()->failureShown = false;
        runLayer();
        db = std::make_unique<FakeCloudDb>();
        platform::clearLog();
    }
    void TearDown() override {
        db.reset();
        FirebaseManager::In()->reset();
        SaveManager::resetForTests();
        platform::sys::resetSources();
        BoxFixture::TearDown();
    }

    // The codes of the message boxes on the popup stack, bottom first.
    static std::vector<int> boxes() {
        std::vector<int> out;
        for (const auto& p : MenuLayer::popupArray) {
            if (auto* box = dynamic_cast<PopupBox*>(p.get())) out.push_back(box->code());
        }
        return out;
    }
    // The calls of the database's logged steps since the last clear.
    static std::vector<std::string> firebaseCalls() {
        return recordedCalls({"FirebaseManager", "StoreManager", "MenuMapResult", "PopupHomeRanking"});
    }
    // The game clock from a pinned device clock (the uptime pinned too).
    static void pinClock(std::int64_t utcMillis) {
        platform::sys::pinUtcMillis(utcMillis);
        platform::sys::pinUptimeMillis(1000);
        GameManager::reset();
        GameManager::In()->setDeviceId(kDevice);
    }
    static Json::Value json(const char* text) { return *parseJson(text, std::strlen(text)); }
    static std::vector<platform::jni::Call> signIns() {
        return platform::jni::Bridge::instance().callsTo("JniFirebaseSignInAnonymous");
    }

    std::unique_ptr<FakeCloudDb> db;
};

}  // namespace testing_support
