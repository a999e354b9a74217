#include "app/entry/app_delegate.h"

#include <cstdio>
#include <iterator>

#include "app/core/game_manager.h"
#include "app/core/keys.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/sound/sound.h"
#include "online/native_utils.h"
#include "play/main_layer.h"
#include "play/main_submenu.h"
#include "play/video/czemgrp.h"
#include "ui/logo_layer.h"
#include "ui/menu_layer.h"

namespace {

constexpr const char* kViewName = "qarnvex";
constexpr float kFrameInterval = 1.0f / 60;
constexpr int kPopupReserve = 16;
constexpr const char* kFirstSheet = "ihd/logo";

std::vector<std::string> g_trace;

void trace(int step, const std::string& what) { g_trace.push_back(std::to_string(step) + " " + what); }

// The key pieces must all exist before anything is deciphered.
struct KeyStep {
    const char* name;
    void (*run)();
};
constexpr KeyStep kKeySteps[] = {
    {"netwKey1", netwKey1}, {"netwKey2", netwKey2}, {"netwKey3", netwKey3}, {"netwKey4", netwKey4},
    {"zip2Key1", zip2Key1}, {"zip2Key2", zip2Key2}, {"zip2Key3", zip2Key3}, {"zip2Key4", zip2Key4},
    {"zip3Key1", zip3Key1}, {"zip3Key2", zip3Key2}, {"zip3Key3", zip3Key3}, {"zip3Key4", zip3Key4},
    {"saveKey1", saveKey1}, {"saveKey2", saveKey2}, {"saveKey3", saveKey3}, {"saveKey4", saveKey4},
};
static_assert(std::size(kKeySteps) == 16);

std::string sizeText(const eng::Size& s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%gx%g", double(s.width), double(s.height));
    return buf;
}

}  // namespace

const std::vector<std::string>& launchTrace() { return g_trace; }

void clearLaunchTrace() { g_trace.clear(); }

void AppDelegate::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    eng::GLView::setGLContextAttrs(attrs);
    trace(0, "GL attributes r8 g8 b8 a8 depth24 stencil8");
}

bool AppDelegate::applicationDidFinishLaunching() {
    // 1. The drawing surface.
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!view) {
        view = eng::GLView::create(kViewName);
        director->setOpenGLView(view);
    }
    trace(1, "view " + view->getViewName());

    // 2. Scenes are laid out on the whole frame, without letterbox or crop.
    const eng::Size frame = view->getFrameSize();
    view->setDesignResolutionSize(frame.width, frame.height, eng::ResolutionPolicy::EXACT_FIT);
    trace(2, "design " + sizeText(frame) + " exact-fit");
    director->setDisplayStats(false);
    trace(2, "stats off");
    director->setAnimationInterval(kFrameInterval);
    trace(2, "interval 1/60");

    // 3.
    SoundInit();
    trace(3, "SoundInit");

    // 4. The menu metrics from the window just set up.
    CZEMGrp::AppOn();
    trace(4, "CZEMGrp::AppOn");

    // 5. The Java side may answer from here on, on its own threads.
    NativeUtils::serviceInit();
    trace(5, "NativeUtils::serviceInit");
    NativeUtils::initVungle();
    trace(5, "NativeUtils::initVungle");
    NativeUtils::initAd();
    trace(5, "NativeUtils::initAd");

    // 6.
    for (const KeyStep& step : kKeySteps) {
        step.run();
        trace(6, step.name);
    }

    // 7. The game manager's creation fixes the boot clock.
    GameManager* manager = GameManager::In();
    trace(7, "GameManager::In");
    manager->runAppStart();
    trace(7, "GameManager::runAppStart");

    // 8. The records need the game manager (its mutex guards the value slots).
    InitUserInfo();
    trace(8, "InitUserInfo");

    // 9. Room only; nothing is pushed.
    MenuLayer::popupArray.reserve(kPopupReserve);
    trace(9, "popupArray reserve " + std::to_string(kPopupReserve));

    // 10.
    initPList();
    trace(10, "initPList");
    loadPList(kFirstSheet);
    trace(10, std::string("loadPList ") + kFirstSheet);

    // 11. The save files are read by the logo scene, not here.
    director->runWithScene(LogoLayer::scene());
    trace(11, "runWithScene LogoLayer");

    // 12.
    manager->inAppPurchaseInit();
    trace(12, "GameManager::inAppPurchaseInit");

    // 13.
    trace(13, "return true");
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    // Already paused in play: the pause menu is open and stays as it is.
    if (MainLayer::touchPause) return;
    MenuLayer* layer = MenuLayer::getLayer();
    if (!layer) return;
    // Only the in-play scene has the popup host; its back key opens the pause menu.
    if (auto* host = dynamic_cast<MainSubmenu*>(layer->getChildByTag(MainSubmenu::kTag))) host->onBackPressed();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    // A back key held when the app left never sees its release; left set, it
    // would make every screen refuse the back key and its buttons.
    MenuLayer::backClick = false;
}
