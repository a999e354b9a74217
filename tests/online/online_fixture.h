#pragma once
// The friend store, the HTTP pool and the legacy protocol on a clean
// platform: the records made, the save store started under a device id, the
// world map running (so that no transition is taken to run), the pool and
// the store emptied, the wall clock pinned, and the HTTP client's test side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/callbacks_fixture.h"
#include "online/http_manager.h"
#include "online/store_manager.h"
#include "platform/base/system.h"
#include "platform/engine/http_client.h"
#include "save/save_manager.h"

namespace testing_support {

class OnlineFixture : public CallbacksFixture {
  protected:
    static constexpr std::int64_t kStart = 1'700'000'000'000;  // ms

    void SetUp() override {
        CallbacksFixture::SetUp();
        platform::sys::pinUtcMillis(kStart);
        HttpManager::reset();
        SaveManager::resetForTests();
        SaveManager::In()->load("device-1");
        runMap();
        platform::clearLog();
    }
    void TearDown() override {
        HttpManager::reset();
        StoreManager::renewFriends();
        StoreManager::In()->friendCount = 0;
        SaveManager::resetForTests();
        CallbacksFixture::TearDown();
    }

    static eng::HttpClient* client() { return eng::HttpClient::getInstance(); }
    static std::vector<eng::HttpRequest*> pending() { return client()->pendingRequests(); }
    static std::size_t sentCount() { return client()->sentLog().size(); }
    static void advanceSeconds(int s) { now_ += std::int64_t(s) * 1000; platform::sys::pinUtcMillis(now_); }

    // A friend in the store with a web picture address "http://p/<id>".
    static AppFriend* addFriend(long long id) {
        eng::RefPtr<AppFriend> f = newAppFriend();
        f->id = id;
        f->url = "http://p/" + std::to_string(id);
        StoreManager::In()->friends.push_back(f);
        return f.get();
    }
    static std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

  private:
    inline static std::int64_t now_ = kStart;

  public:
    OnlineFixture() { now_ = kStart; }
};

}  // namespace testing_support
