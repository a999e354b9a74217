/*
 * Builds the default hooks, which forward to the engine's caches, director and property-list
 * reader, and holds the one hook set the application uses. Hooks that change a cache first note
 * the call in g_calls and then act, while the plain queries leave no note. Callers reach the set
 * through engineHooks and may overwrite single members; resetEngineHooks restores them all.
 */
#include "app/core/engine_hooks.h"

#include <deque>

#include "platform/engine/director.h"
#include "platform/engine/image.h"
#include "platform/engine/plist.h"
#include "platform/engine/sprite.h"

namespace app {
namespace {

// The newest cache calls, as "name argument" texts: enough for tests and the
// host to read back, bounded so a long run does not grow it.
constexpr std::size_t kKeptCalls = 256;
// Has no lock of its own, so the recording hooks and the functions that read or clear it belong on
// one thread.
std::deque<std::string> g_calls;

void record(std::string call) {
    // At 256 entries the oldest is dropped before the new one goes in, so the count never passes
    // the limit.
    if (g_calls.size() == kKeptCalls) g_calls.pop_front();
    g_calls.push_back(std::move(call));
}

eng::SpriteFrameCache& frames() { return *eng::SpriteFrameCache::getInstance(); }
eng::TextureCache& textures() { return *eng::TextureCache::getInstance(); }

EngineHooks engineBackedHooks() {
    EngineHooks h;
    h.addSpriteFrames = [](const std::string& plist) {
        record("addSpriteFrames " + plist);
        frames().addSpriteFramesWithFile(plist);
    };
    h.removeSpriteFrames = [](const std::string& plist) {
        record("removeSpriteFrames " + plist);
        frames().removeSpriteFramesFromFile(plist);
    };
    h.removeAllSpriteFrames = [] {
        record("removeAllSpriteFrames");
        frames().removeSpriteFrames();
    };
    h.removeTexture = [](const std::string& path) {
        record("removeTexture " + path);
        textures().removeTextureForKey(path);
    };
    h.removeAllTextures = [] {
        record("removeAllTextures");
        textures().removeAllTextures();
    };
    h.loadTextureAsync = [](const std::string& path, std::function<void(TextureHandle)> done) {
        record("loadTextureAsync " + path);
        // The callback is moved into the inner lambda because the load finishes after this hook
        // has returned; an empty one is allowed and skipped.
        textures().addImageAsync(path, [done = std::move(done)](eng::Texture2D* texture) {
            if (done) done(texture);
        });
    };
    h.addRawTexture = [](const std::string& key, const std::vector<std::uint8_t>& rgba, int w,
                         int hgt) -> TextureHandle {
        // A capture of 1080 by 1920 reads "addRawTexture /screen_capture 1080x1920 8294400", the
        // last number being the byte count.
        record("addRawTexture " + key + " " + std::to_string(w) + "x" + std::to_string(hgt) + " " +
               std::to_string(rgba.size()));
        eng::Image image;
        // Checked before the old texture is removed, so pixels the image refuses leave the earlier
        // capture in the cache.
        if (!image.initWithRawData(rgba.data(), rgba.size(), w, hgt)) return nullptr;
        // A new capture replaces the one kept under the same key.
        textures().removeTextureForKey(key);
        return textures().addImage(&image, key);
    };
    h.purgeCachedData = [] {
        record("purgeCachedData");
        eng::Director::getInstance()->purgeCachedData();
    };
    // Assets are addressed by their packaged names.
    h.fullPathForFilename = [](const std::string& name) { return name; };
    h.sheetTextureFileName = [](const std::string& path) -> std::optional<std::string> {
        auto list = eng::plist::loadAsset(path);
        if (!list) return std::nullopt;
        const eng::Value& name = (*list)["metadata"]["textureFileName"];
        // A missing or non-text entry becomes nullopt, so callers never mistake it for a file
        // name.
        if (name.getType() != eng::Value::Type::String) return std::nullopt;
        return name.asString();
    };
    h.deviceLanguage = [] { return eng::Application::deviceLanguage(); };
    h.screenPixels = [] {
        eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
        // Before a view exists the size is 0 by 0, which GameManager::screenCapture refuses.
        if (!view) return std::pair<int, int>{0, 0};
        const eng::Size& size = view->getFrameSize();
        return std::pair<int, int>{int(size.width), int(size.height)};
    };
    return h;
}

EngineHooks g_hooks = engineBackedHooks();

}  // namespace

// Hands out the live object, so an assignment to a member takes effect for every later caller.
EngineHooks& engineHooks() { return g_hooks; }

void resetEngineHooks() {
    // Assigns into the same object, so references from engineHooks stay valid while replaced hooks
    // are dropped.
    g_hooks = engineBackedHooks();
    g_calls.clear();
}

// Returns a copy, oldest call first, which later calls do not change.
std::vector<std::string> engineCalls() { return {g_calls.begin(), g_calls.end()}; }

void clearEngineCalls() { g_calls.clear(); }

// The same lookup as the sheetTextureFileName hook, but on text already in memory instead of a
// packaged file.
std::optional<std::string> plistTextureFileName(const std::string& text) {
    auto list = eng::plist::parse(text);
    if (!list) return std::nullopt;
    const eng::Value& name = (*list)["metadata"]["textureFileName"];
    if (name.getType() != eng::Value::Type::String) return std::nullopt;
    return name.asString();
}

}  // namespace app
