#pragma once
// The platform callbacks' tests: the core fixture with the records made, the
// engine thread set, the social and cloud managers emptied, a running world
// map with its tabs, popups opened on top, and the calls of the placeholder
// screens and managers read back from the log in order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/core/records.h"
#include "app/core_fixture.h"
#include "app/rules/achievements.h"
#include "app/rules/mail.h"
#include "app/sound/sound.h"
#include "map/menu_map.h"
#include "map/menu_map_home.h"
#include "map/menu_map_main.h"
#include "map/menu_map_result.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "online/store_manager.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/ref.h"
#include "support/recorded_calls.h"
#include "ui/menu_layer.h"

namespace testing_support {

class CallbacksFixture : public CoreFixture {
  protected:
    void SetUp() override {
        CoreFixture::SetUp();
        InitUserInfo();
        resetSound();
        platform::setEngineThread(std::this_thread::get_id());
        clearShared();
    }
    void TearDown() override {
        clearShared();
        resetSound();
        CoreFixture::TearDown();
    }

    static void frame(int n = 1) { platform::FrameLoop::instance().step(n); }

    // Runs a scene whose layer under tag 0 is a T; returns the layer.
    template <class T>
    static T* runLayer() {
        eng::Scene* scene = eng::Scene::create();
        auto* layer = eng::createAutoreleased<T>();
        scene->addChild(layer, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        frame();
        return layer;
    }

    // The world map running with its home, main and result tabs.
    MenuMap* runMap() {
        MenuLayer::onceIn |= 8;  // the home tab's first entry of the run (its gift and offers) is behind it
        map = runLayer<MenuMap>();
        home = addChild<MenuMapHome>(map, MenuMap::kTagHome);
        addChild<MenuMapMain>(map, MenuMap::kTagMain);
        result = addChild<MenuMapResult>(map, MenuMap::kTagResult);
        // The tabs' own building (the result tab's failure view saves the
        // achievements and starts the title music) is not what the callbacks
        // are tested for.
        MusicInit();
        platform::clearLog();
        return map;
    }

    template <class T>
    static T* addChild(eng::Node* parent, int tag) {
        auto* child = eng::createAutoreleased<T>();
        parent->addChild(child, 0, tag);
        return child;
    }

    // Opens a T on top of the popup stack.
    template <class T>
    static T* openPopup() {
        auto* popup = eng::createAutoreleased<T>();
        MenuLayer::addPopup(popup, 11000);
        return popup;
    }

    // "Tag.call" of every placeholder call since the last clear, in order; the
    // save calls by name only.
    static std::vector<std::string> calls() {
        static const std::set<std::string> tags = {
            "MenuLayer",          "SaveManager",     "FirebaseManager",   "FBManager",
            "StoreManager",       "HttpManager",     "MenuMapHome",       "MenuMapMain",
            "MenuMapResult",      "PopupFriends",    "PopupFriendInfo",   "PopupDailyGift",
            "PopupHomeOption",    "PopupHomeFriend", "PopupDeckProgress", "PopupInfinitePlayBuy",
            "PopupInfiniteResult"};
        return recordedCalls(tags);
    }
    static int count(const std::string& call) {
        int n = 0;
        for (const auto& c : calls()) n += c == call;
        return n;
    }

    using Calls = std::vector<std::string>;

    MenuMap* map = nullptr;
    MenuMapHome* home = nullptr;
    MenuMapResult* result = nullptr;

  private:
    static void clearShared() {
        MenuLayer::popupArray.clear();
        mailInfo.clear();
        StoreManager::renewFriends();
        FBManager* fb = FBManager::In();
        fb->cachedName.clear();
        fb->cachedCountry = 0;
        FirebaseManager::In()->clearUserCache();
        for (auto& c : achievements) c = 0;
        platform::HandoverQueue::instance().clear();
        platform::clearLog();
    }
};

}  // namespace testing_support
