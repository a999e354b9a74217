#pragma once
// What the application core asks of the 2D engine: its sprite-frame and
// texture caches, its file lookup, the device language and the screen size.
// Every call goes through these hooks. The defaults call the engine and keep
// the newest cache calls in order (engineCalls); a test may replace a hook to
// pin what the engine reports.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

using TextureHandle = void*;

struct EngineHooks {
    // Sprite-frame cache.
    std::function<void(const std::string& plist)> addSpriteFrames;  // ignores a list it already holds
    std::function<void(const std::string& plist)> removeSpriteFrames;
    std::function<void()> removeAllSpriteFrames;
    // Texture cache.
    std::function<void(const std::string& path)> removeTexture;
    std::function<void()> removeAllTextures;
    // Loads in the background; done runs on the engine thread.
    std::function<void(const std::string& path, std::function<void(TextureHandle)> done)> loadTextureAsync;
    // A texture from raw pixels of 8-bit red, green, blue and alpha, under key.
    std::function<TextureHandle(const std::string& key, const std::vector<std::uint8_t>& rgba, int width,
                                int height)>
        addRawTexture;
    // The engine's other cached data.
    std::function<void()> purgeCachedData;
    // The full path of a packaged file.
    std::function<std::string(const std::string& name)> fullPathForFilename;
    // The "textureFileName" of the "metadata" entry of a frame list, or nullopt.
    std::function<std::optional<std::string>(const std::string& plistPath)> sheetTextureFileName;
    // The device language as the engine numbers it (0 English ... 18 Bulgarian).
    std::function<int()> deviceLanguage;
    // The screen in pixels.
    std::function<std::pair<int, int>()> screenPixels;
};

EngineHooks& engineHooks();
// Back to the engine-backed defaults, with an empty record.
void resetEngineHooks();

// The newest calls the default hooks received, as "name argument" texts.
std::vector<std::string> engineCalls();
void clearEngineCalls();

// The "textureFileName" of a frame list's top-level "metadata" dictionary
// (an XML property list), or nullopt when there is none or the text is broken.
std::optional<std::string> plistTextureFileName(const std::string& plistText);

}  // namespace app
