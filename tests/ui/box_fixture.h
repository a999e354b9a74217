#pragma once
// Message-box and purchase tests: the screen-toolkit fixture with the game
// records made, the texts chosen, the catch-button picture and the box's
// frames in the sheet, and the calls of the placeholder screens and managers
// read back from the log.
//
// Frames on the canvas (x from the left, y up), on the 768 x 1024 window
// where centre buttons sit 64 points to the right of their canvas place:
//   the box            100..540 x 350..670 (large: 100..540 x 250..770)
//   cancel, retry left 130..290 x 370..430
//   OK, retry right    350..510 x 370..430
//   centred OK         240..400 x 370..430
//   close              490..530 x 620..660
//   learn more         260..380 x 540..580, placed 70 lower
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "app/text/dates.h"
#include "app/texts/texts.h"
#include "map/menu_map.h"
#include "map/menu_map_cash.h"
#include "map/menu_map_home.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/engine_fixture.h"
#include "platform/engine/touch_input.h"
#include "platform/jni/bridge.h"
#include "support/recorded_calls.h"
#include "support/ui_fixture.h"
#include "ui/menu_layer.h"
#include "ui/popup_box.h"

namespace testing_support {

class BoxFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameManager::reset();
        InitUserInfo();
        InitTextData();
        // The next wing is on its way, not due: the currency bar's refill
        // changes no count while a test runs.
        setNMS(itemInfo[kItemNextWing], std::int32_t(getsecond() + kWingRefillSeconds));
        platform::Files::instance().registerAsset("ihd/whole.png", engine_test::pngHeader(4, 4));
        for (const char* size : {"_s", "_l"}) {
            const std::string s(size);
            addFrame("popup_box" + s, {100, s == "_s" ? 350.0f : 250.0f}, {440, s == "_s" ? 320.0f : 520.0f});
            addFrame("popup_btn_cancel" + s, {130, 370}, {160, 60});
            addFrame("popup_btn_ok" + s, {350, 370}, {160, 60});
            addFrame("popup_btn_center" + s, {240, 370}, {160, 60});
            addFrame("popup_btn_close" + s, {490, 620}, {40, 40});
        }
        addFrame("popup_btn_retry_l", {130, 370}, {160, 60});
        addFrame("popup_btn_retry_r", {350, 370}, {160, 60});
        addFrame("popup_btn_learnmore", {260, 540}, {120, 40});
        addFrame("popup_txt_img_learnmore", {260, 540}, {120, 40});
        addFrame("popup_txt_img_learnmore_kr", {260, 540}, {120, 40});
        platform::clearLog();
    }
    void TearDown() override {
        opened.clear();
        MenuLayer::clearPopup(false);
        resetTextData();
        GameManager::reset();
        UiFixture::TearDown();
    }

    // Tap points in layer points.
    static constexpr eng::Vec2 kOutside{84, 100}, kOnBox{384, 600}, kCancel{274, 400}, kOk{494, 400},
        kCentre{384, 400}, kClose{574, 640}, kLearnMore{384, 490};

    // Opens a box over the top of the stack and lets it finish opening. The
    // box is kept until the test ends, so that it can be read after it closed.
    PopupBox* open(int code, int value = 0) {
        PopupBox* box = openUnheld(code, value);
        opened.emplace_back(box);
        return box;
    }
    static PopupBox* openUnheld(int code, int value = 0) {
        PopupBox* box = PopupBox::create(code, value);
        MenuLayer::addPopup(box, MenuLayer::kIdBox);
        settle();
        return box;
    }
    // Past the open animation and the guard of new buttons.
    static void settle() { step(40); }
    // A tap and the frames its release takes.
    static void press(eng::Vec2 p) {
        tap(p);
        step(10);
    }
    static void back() {
        eng::input::keyPressed(eng::KeyCode::Back);
        eng::input::keyReleased(eng::KeyCode::Back);
        step();
    }

    // The world map running with its home tab and its currency bar, entered by one frame, the log cleared.
    struct MapScreen {
        MenuMap* map;
        MenuMapHome* home;
        MenuMapCash* bar;
    };
    MapScreen runMapScreen() {
        MenuLayer::onceIn |= 8;  // the home tab's first entry of the run (its gift and offers) is behind it
        MapScreen s{eng::createAutoreleased<MenuMap>(), eng::createAutoreleased<MenuMapHome>(), MenuMapCash::create()};
        s.map->addChild(s.home, 0, MenuMap::kTagHome);
        s.map->addChild(s.bar, 0, MenuLayer::kIdCashBar);
        scene = eng::Scene::create();
        scene->addChild(s.map, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        platform::clearLog();  // the map's own entry calls
        return s;
    }

    static MenuLayer* top() { return MenuLayer::popupArray.empty() ? nullptr : MenuLayer::popupArray.back().get(); }
    template <class T>
    static T* topAs() {
        return dynamic_cast<T*>(top());
    }
    static bool onStack(const MenuLayer* l) {
        for (const auto& p : MenuLayer::popupArray)
            if (p.get() == l) return true;
        return false;
    }

    // "Tag.text" of every placeholder call since the last clear, in order.
    static std::vector<std::string> recorded() {
        static const std::set<std::string> tags = {
            "FirebaseManager", "NativeUtils",         "MenuMapHome",           "MenuMapCash",
            "PopupCash",       "PopupReady2",         "PopupInfiniteResult",   "PopupInfiniteIdChange",
            "PopupInfiniteLogin", "dispatch",         "SaveManager"};
        return recordedCalls(tags);
    }
    using Calls = std::vector<std::string>;

    std::vector<eng::RefPtr<PopupBox>> opened;

    static platform::jni::Bridge& java() { return platform::jni::Bridge::instance(); }
    static void defineJava(const std::string& name, const std::string& sig) {
        java().define(platform::jni::kActivityClass, name, sig);
    }
};

}  // namespace testing_support
