#pragma once
// What the golden screens of the meta-game share: a frame's place on the
// 640 x 1024 canvas, the pinned clock every picture is drawn under, and the
// running scene as a picture.
#include <cstdint>
#include <memory>
#include <string>

#include "app/rules/planes.h"
#include "app/texts/texts.h"
#include "host/screen_view.h"
#include "platform/base/system.h"
#include "platform/engine/engine.h"
#include "save/save_manager.h"

namespace testing_support {

// A frame whose visible part has its lower-left corner at `at`, `size` big.
struct PlacedFrame {
    const char* name;
    eng::Vec2 at;
    eng::Size size;
};

// A fixed wall clock (a Friday in 2027, UTC) for every picture.
inline constexpr std::int64_t kGoldenMillis = 1'800'000'000'000LL;

// The clock pinned, local time as UTC, the decoded pictures forgotten, and
// the texts chosen afresh: a language without texts of its own otherwise
// keeps the tables (and the picture folder) an earlier test left.
inline void startGoldenScreen() {
    platform::sys::pinUtcMillis(kGoldenMillis);
    platform::sys::pinLocalOffset(0);
    screen::ResetScreenView();
    resetTextData();
    InitTextData();
}

// One plane owned and in use, no operator card, whatever an earlier test
// left owned: the map's and the hub's plane display show it.
inline void flyOnePlane(int id, int level) {
    auto plane = std::make_unique<PlaneInfo>();
    plane->id = std::int16_t(id);
    plane->use = 1;
    plane->level = std::int8_t(level);
    SaveManager::In()->planeList.clear();
    SaveManager::In()->planeList.push_back(std::move(plane));
    SaveManager::In()->operatorList.clear();
}

inline PngImage goldenShot() { return screen::DrawRunningScene(); }

// A frame that is its whole w x h picture, untrimmed: for pictures a screen
// places itself (list rows), which a canvas place would shift.
inline void addWholeFrame(const std::string& name, float w, float h) {
    auto* cache = eng::TextureCache::getInstance();
    eng::Texture2D* sheet = cache->getTextureForKey("golden_rows.png");
    if (!sheet) {
        sheet = eng::Texture2D::create("golden_rows.png", 1024, 1024);
        cache->addTexture("golden_rows.png", sheet);
    }
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(sheet, eng::Rect(0, 0, w, h), false, eng::Vec2::ZERO, eng::Size(w, h)),
        name);
}

}  // namespace testing_support
