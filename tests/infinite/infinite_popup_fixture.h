#pragma once
// Tests of the Infinite Duel's shop, reward, play-purchase and hall-of-fame
// popups: the shop fixture (the world map with its currency bar, the cash
// shop's frames, the message box) with the popups' buttons and rows in the
// sheet, a fake cloud database signed in as "me", the rewarded video's Java
// method defined, the hall-of-fame list empty and the day numbers restored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/core/video_values.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "infinite/menu_infinite.h"
#include "online/firebase_manager.h"
#include "online/store_manager.h"
#include "platform/engine/label.h"
#include "save/save_manager.h"
#include "shop/shop_fixture.h"
#include "support/fake_cloud_db.h"

namespace testing_support {

class InfinitePopupFixture : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        FirebaseManager::In()->reset();
        StoreManager::clearHonorRanking();
        savedCurr = MenuInfinite::endlessCurrTimes;
        savedPrev = MenuInfinite::endlessPrevTimes;
        db = std::make_unique<FakeCloudDb>();
        db->signedIn = true;
        db->uid = "me";
        defineJava("JniShowRewardAd", "()V");
        userInfo[kUserVideoReward] = 0;
        // The buttons the tests press, each on its own part of the canvas.
        addFrame("infinite_adpopup_box", {100, 300}, {440, 400});
        addFrame("infinite_adpopup_btn_ruby", {140, 340}, {160, 100});
        addFrame("infinite_adpopup_btn_ad", {340, 340}, {160, 100});
        addFrame("infinite_adpopup_bt_exit", {500, 660}, {40, 40});
        addFrame("infinite_main_bt_exit", {560, 900}, {40, 40});
        addFrame("infinite_shop_box_shop", {40, 80}, {560, 860});
        addFrame("infinite_shop_box_honor_coin", {300, 800}, {260, 60});
        addFrame("infinite_honor_box_hall", {40, 80}, {560, 860});
        addFrame("infinite_honor_box_drop_s", {120, 760}, {400, 60});
        addFrame("infinite_honor_box_drop_l", {170, 300}, {300, 400});
        addFrame("81_infinite_reward_title_back", {40, 80}, {560, 860});
        for (int r = 0; r < 8; ++r) addFrame(strKind("81_infinite_reward_reward_00", r), {60, 700.0f - 70 * float(r)}, {520, 60});
        platform::clearLog();
        java().clearCalls();
    }
    void TearDown() override {
        MenuLayer::clearPopup(true);
        step();
        held.clear();
        step();
        db.reset();
        StoreManager::clearHonorRanking();
        FirebaseManager::In()->reset();
        MenuInfinite::endlessCurrTimes = savedCurr;
        MenuInfinite::endlessPrevTimes = savedPrev;
        userInfo[kUserVideoReward] = 0;
        ShopFixture::TearDown();
    }

    // A T made with init(args...) on top of the stack at its own layer id, past its opening.
    template <class T, class... A>
    T* openOnTop(A&&... args) {
        T* popup = eng::createAutoreleased<T>(std::forward<A>(args)...);
        held.emplace_back(popup);
        MenuLayer::addPopup(popup, T::kLayerId);
        settle();
        return popup;
    }

    static int itemWrites() { return SaveManager::In()->itemFileWrites; }
    // The label strings directly under a node, in the order they were added.
    static std::vector<std::string> labelsOn(const eng::Node* node) { return stringsOn(node); }
    static const eng::Label* labelOn(const eng::Node* node, const std::string& text) {
        if (!node) return nullptr;
        for (eng::Node* n : node->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == text) return l;
        return nullptr;
    }

    std::unique_ptr<FakeCloudDb> db;
    std::vector<eng::RefPtr<MenuLayer>> held;
    std::int32_t savedCurr = 0, savedPrev = 0;
};

}  // namespace testing_support
