// A rest frame of the world map's stage map: the map built on the stage-map
// tab with fog from area 2 and friends on 50 marks, and one frame of the
// per-frame visibility pass over its content plus the plane's circling. The
// baseline walks the same children doing only the window test.
//
// The ratio case times both in the same run (target: the rest frame at most
// 3 times the baseline). Every operator new of the program is counted: a
// frame that allocates fails its benchmark.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/rules/planes.h"
#include "map/menu_map.h"
#include "online/store_manager.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/engine/engine.h"
#include "platform/engine/scroll_view.h"
#include "play/video/czemgrp.h"
#include "save/save_manager.h"

#include "counting_new.h"
#include "time_target.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr double kTargetRatio = 3;
constexpr int kFriends = 50;

void frame(const std::string& name, float w, float h) {
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->getTextureForKey("map_sheet.png");
    if (!sheet) {
        sheet = eng::Texture2D::create("map_sheet.png", 2048, 2048);
        eng::TextureCache::getInstance()->addTexture("map_sheet.png", sheet);
    }
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(sheet, eng::Rect(0, 0, w, h), false, eng::Vec2::ZERO, eng::Size(w, h)), name);
}

std::string named(const char* fmt, int a, int b = 0) {
    char text[40];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

// A PNG's signature and header: enough for the stand-in to make a picture.
std::vector<std::uint8_t> pngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(std::uint8_t(v >> s));
    b.resize(33, 0);
    return b;
}

struct Map {
    MenuMap* map = nullptr;
    CoreLayer* content = nullptr;
    eng::ScrollView* view = nullptr;

    Map() {
        Uncounted setUp;
        eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithRect("bench", eng::Rect(0, 0, 768, 1024)));
        CZEMGrp::AppOn();
        GameManager::reset();
        buildAllKeys();
        platform::Files::instance().registerAsset(kPriceTableAsset, priceTableAsset(PriceValues{}));
        InitUserInfo();
        for (int k = 0; k < 3; ++k) {
            frame(named("map_mark_on_%d", k), 60, 60);
            frame(named("map_mark_off_%d", k), 60, 60);
        }
        for (int a = 0; a < 2; ++a)
            for (int i = 0; i < 3; ++i) frame(named("map_mark_star%d%d", a, i), 20, 20);
        for (int n = 21; n <= 48; ++n)
            for (const char* s : {"_s", "_l"}) {
                frame(named("map_%02d", n) + s, 120, 100);
                frame(named("meff_%02d", n) + s, 120, 100);
            }
        frame("map_back000", 640, 1600);
        frame("map_back001", 640, 1600);
        frame("fog_start", 320, 800);
        frame("fog_bg", 320, 800);
        for (int k = 1; k <= 3; ++k) frame(named("fog_cloud%d", k), 200, 100);
        frame("map_profile", 50, 50);
        frame("map_plane05", 40, 40);
        frame("ui_box_low", 640, 100);
        platform::Files::instance().registerAsset("ihd/99_streak.png", pngHeader(16, 16));

        // Stage index 15 is next: the fog covers area 2 and above.
        scoreInfo[0] = 14;
        scoreInfo[2] = 12;
        auto plane = std::make_unique<PlaneInfo>();
        plane->id = 5;
        plane->use = 1;
        SaveManager::In()->planeList.push_back(std::move(plane));
        for (int j = 0; j < kFriends; ++j) {
            eng::RefPtr<AppFriend> f = profileFriend(1000 + j, "friend", "", 0, false);
            f->words.assign(std::size_t(j + 1), 1);
            f->picture = pngHeader(8, 8);
            StoreManager::In()->friends.push_back(f);
        }

        eng::Scene* scene = MenuMap::scene(1);
        eng::Director::getInstance()->runWithScene(scene);
        map = dynamic_cast<MenuMap*>(scene->getChildByTag(0));
        platform::FrameLoop::instance().step(60);
        map->unscheduleUpdate();
        content = map->mapContent();
        view = content->getOwnerScrollView();
        rest();  // settles anything the last drawn frame left
    }

    void rest() {
        map->createItem(content, 0);
        map->update(kDt);
    }

    // Only the window test, over the same children.
    void baseline() {
        const float o = content->getPositionY(), low = -o, high = view->getViewSize().height - o;
        int inside = 0;
        for (eng::Node* c : content->getChildren()) {
            const float y = c->getPositionY();
            inside += (y + 60 >= low && y - 60 <= high) ? 1 : 0;
        }
        benchmark::DoNotOptimize(inside);
    }
};

Map& theMap() {
    static Map m;
    return m;
}

void BM_RestFrame(benchmark::State& state) {
    Map& m = theMap();
    const long before = g_news.load();
    for (auto _ : state) m.rest();
    if (g_news.load() != before) state.SkipWithError("a rest frame allocated");
}

void BM_WindowTestOnly(benchmark::State& state) {
    Map& m = theMap();
    for (auto _ : state) m.baseline();
}

// Both on the same map, timed side by side; a ratio above the target is a missed target.
void BM_RestAgainstWindowTest(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Map& m = theMap();
    Clock::duration rest{}, plain{};
    long allocated = 0;
    for (auto _ : state) {
        constexpr int kFrames = 64;
        const long before = g_news.load();
        const auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) m.rest();
        const auto t1 = Clock::now();
        allocated += g_news.load() - before;
        for (int i = 0; i < kFrames; ++i) m.baseline();
        const auto t2 = Clock::now();
        rest += t1 - t0;
        plain += t2 - t1;
    }
    const double ratio = double(rest.count()) / double(plain.count());
    state.counters["allocs"] = double(allocated);
    state.counters["children"] = double(m.content->getChildren().size());
    if (allocated != 0) state.SkipWithError("a rest frame allocated");
    TimeTarget(state, Target(state, "ratio", ratio, Bound::AtMost, kTargetRatio),
               "a rest frame takes more than 3 times the window test");
}

}  // namespace

BENCHMARK(BM_RestFrame);
BENCHMARK(BM_WindowTestOnly);
BENCHMARK(BM_RestAgainstWindowTest);
