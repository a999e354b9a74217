#pragma once
// Boot-scene tests: the screen-toolkit fixture on the host's built-in assets
// (price table, arcade images, stub sheets), fresh records, an exit handler
// that records the stop, the arcade images and graphics windows forgotten
// after each test, and the running layer by class.
#include <string>

#include "app/core/app_exit.h"
#include "app/core/records.h"
#include "arcade/assert_log.h"
#include "arcade/phoneptr.h"
#include "host/builtin_assets.h"
#include "platform/engine/director.h"
#include "play/video/gfx_windows.h"
#include "save/save_manager.h"
#include "support/ui_fixture.h"
#include "ui/menu_door.h"
#include "ui/menu_layer.h"

namespace testing_support {

class BootFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerBuiltinAssets();
        InitUserInfo();
        SaveManager::resetForTests();
        stops = 0;
        previousExit_ = setExitHandler([] { ++stops; });
        AssertLogClear();
    }
    void TearDown() override {
        setExitHandler(previousExit_);
        DataImagesReset();
        GfxWindowsReset();
        AssertLogClear();
        UiFixture::TearDown();
    }

    // Runs scene as the first scene, entered by one frame.
    static void start(eng::Scene* s) {
        eng::Director::getInstance()->runWithScene(s);
        step();
    }
    // The class of the running layer; "" when none (or during a transition).
    static std::string running() {
        MenuLayer* l = MenuLayer::getLayerNoTransition();
        return l ? l->getClassName() : "";
    }
    // Steps until the running layer is of the class; the frames it took, -1
    // when it did not come within limit.
    static int stepUntil(const std::string& cls, int limit) {
        for (int f = 1; f <= limit; ++f) {
            step();
            if (running() == cls) return f;
        }
        return -1;
    }
    // The door popup over the running scene, or null.
    static PopupDoorClose* doorPopup() {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (eng::Node* child : s->getChildren())
            if (auto* door = dynamic_cast<PopupDoorClose*>(child)) return door;
        return nullptr;
    }

    static inline int stops = 0;

private:
    ExitHandler previousExit_ = nullptr;
};

}  // namespace testing_support
