#pragma once
// The Infinite Duel and area ranking tests: the platform callbacks' fixture
// (records, a running layer, popups) with the fake cloud database signed in
// as "me", the day numbers and the clock pinned, the ranking lists empty.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/callbacks_fixture.h"
#include "app/core/game_manager.h"
#include "infinite/menu_infinite.h"
#include "online/firebase_manager.h"
#include "online/infinite_ranking.h"
#include "online/store_manager.h"
#include "platform/base/system.h"
#include "save/score_info.h"
#include "support/fake_cloud_db.h"

namespace testing_support {

class RankingFixture : public CallbacksFixture {
  protected:
    static constexpr std::int64_t kDay = 20000;

    void SetUp() override {
        CallbacksFixture::SetUp();
        FirebaseManager::In()->reset();
        clearLists();
        platform::sys::pinUtcMillis(kDay * 86'400'000 + 3'600'000);
        platform::sys::pinUptimeMillis(1000);
        GameManager::reset();
        MenuInfinite::endlessCurrTimes = 17000;
        MenuInfinite::endlessPrevTimes = 16999;
        db = std::make_unique<FakeCloudDb>();
        db->signedIn = true;
        db->uid = "me";
        runLayer<MenuInfinite>();
        platform::clearLog();
    }
    void TearDown() override {
        db.reset();
        clearLists();
        FirebaseManager::In()->reset();
        platform::sys::resetSources();
        GameManager::reset();
        CallbacksFixture::TearDown();
    }

    static void clearLists() {
        StoreManager::clearCurrTopRanking();
        StoreManager::clearCurrMyRanking();
        StoreManager::clearPrevTopRanking();
        StoreManager::clearPrevMyRanking();
        StoreManager::clearHonorRanking();
        StoreManager::In()->currOwnerRanking.reset();
        StoreManager::In()->prevOwnerRanking.reset();
        StoreManager::In()->areaScores.clear();
    }
    // The Infinite Duel name and country of the local profile.
    static void setProfile(const char* nick, const char* country) {
        char* bytes = reinterpret_cast<char*>(scoreInfo);
        std::memset(bytes + score_info::kInfiniteNickByte, 0, score_info::kInfiniteNickChars + 1);
        std::memcpy(bytes + score_info::kInfiniteNickByte, nick, std::strlen(nick));
        std::memset(scoreInfo + score_info::kInfiniteCountry, 0, 4);
        std::memcpy(scoreInfo + score_info::kInfiniteCountry, country, std::strlen(country));
    }
    // A ranking entry, made as the cloud's answer makes one.
    static InfiniteRanking* entry(std::int32_t rank, std::int32_t score, const char* name, const char* cc) {
        auto* e = new InfiniteRanking;
        e->rank = rank;
        e->score = score;
        e->name = name;
        std::strncpy(e->country, cc, 3);
        return e;
    }
    // The requests of one Java method, in order.
    std::vector<FakeCloudDb::Request> requestsOf(const std::string& method) const {
        std::vector<FakeCloudDb::Request> out;
        for (const auto& r : db->requests())
            if (r.method == method) out.push_back(r);
        return out;
    }
    static int logged(const std::string& call) { return count(call); }
    static std::vector<std::string> screenCalls() {
        return recordedCalls({"MenuInfinite", "PopupInfiniteResult", "PopupInfiniteRankHistory", "PopupInfiniteHonor",
                              "PopupInfiniteLogin", "MenuMapHome", "MenuMapMain"});
    }
    static int screenCount(const std::string& call) {
        int n = 0;
        for (const auto& c : screenCalls()) n += c == call;
        return n;
    }

    std::unique_ptr<FakeCloudDb> db;
};

}  // namespace testing_support
