/*
 * Holds the one table of engine hooks, filled from the start with defaults that note their calls
 * as lines of text. Callers get the table by reference and can replace single hooks;
 * resetEngineHooks() puts the defaults back and empties the list of calls with them. The default
 * for a sheet's texture name does real work: it reads the plist asset and has plistTextureFileName
 * walk its tags.
 */
#include "app/engine_hooks.h"

#include "platform/base/files.h"
#include "platform/base/handover.h"

namespace app {
namespace {

std::vector<std::string> g_calls;

void record(std::string call) { g_calls.push_back(std::move(call)); }

// Hooks that change something leave a line; those that only answer (full path, sheet texture,
// language, screen size) leave none.
EngineHooks recordingHooks() {
    EngineHooks h;
    h.addSpriteFrames = [](const std::string& plist) { record("addSpriteFrames " + plist); };
    h.removeSpriteFrames = [](const std::string& plist) { record("removeSpriteFrames " + plist); };
    h.removeAllSpriteFrames = [] { record("removeAllSpriteFrames"); };
    h.removeTexture = [](const std::string& path) { record("removeTexture " + path); };
    h.removeAllTextures = [] { record("removeAllTextures"); };
    h.loadTextureAsync = [](const std::string& path, std::function<void(TextureHandle)> done) {
        record("loadTextureAsync " + path);
        // No loader yet: the answer comes at the next frame, without a texture.
        platform::HandoverQueue::instance().post([done = std::move(done)] {
            // An empty std::function throws when called, so a load without a callback must be
            // skipped here.
            if (done) done(nullptr);
        });
    };
    h.addRawTexture = [](const std::string& key, const std::vector<std::uint8_t>& rgba, int w,
                         int hgt) -> TextureHandle {
        // The last number is the buffer's size in bytes: key "a" at 2x2 with 16 bytes gives
        // "addRawTexture a 2x2 16".
        record("addRawTexture " + key + " " + std::to_string(w) + "x" + std::to_string(hgt) + " " +
               std::to_string(rgba.size()));
        // The address of one static int serves as a non-null handle; it is the same for each call,
        // so it can't tell two textures apart.
        static int token;
        return &token;
    };
    h.purgeCachedData = [] { record("purgeCachedData"); };
    h.fullPathForFilename = [](const std::string& name) { return name; };
    h.sheetTextureFileName = [](const std::string& path) -> std::optional<std::string> {
        auto bytes = platform::Files::instance().readAsset(path);
        if (!bytes) return std::nullopt;
        return plistTextureFileName(std::string(bytes->begin(), bytes->end()));
    };
    h.deviceLanguage = [] { return 0; };
    h.screenPixels = [] { return std::pair<int, int>{0, 0}; };
    return h;
}

EngineHooks g_hooks = recordingHooks();

// A minimal reader of the tags of an XML property list: enough to walk the
// top-level dictionary without understanding every value.
struct Tag {
    std::string name;  // "dict", "/dict", "key", "string", ...
    std::string text;  // the content of a key or string
    bool selfClosing = false;
};

class TagReader {
public:
    // Keeps a reference, not a copy: the text must outlive the reader.
    explicit TagReader(const std::string& s) : s_(s) {}

    std::optional<Tag> next() {
        while (true) {
            std::size_t open = s_.find('<', pos_);
            if (open == std::string::npos) return std::nullopt;
            std::size_t close = s_.find('>', open);
            if (close == std::string::npos) return std::nullopt;
            pos_ = close + 1;
            std::string inside = s_.substr(open + 1, close - open - 1);
            if (inside.empty() || inside[0] == '?' || inside[0] == '!') continue;  // prolog, doctype, comment
            Tag tag;
            tag.selfClosing = inside.back() == '/';
            if (tag.selfClosing) inside.pop_back();
            tag.name = inside.substr(0, inside.find_first_of(" \t\r\n"));
            if (tag.name == "key" || tag.name == "string") {
                // A self-closed key or string has no end tag to look for; it is returned with
                // empty text.
                if (tag.selfClosing) return tag;
                std::size_t end = s_.find("</" + tag.name + ">", pos_);
                if (end == std::string::npos) return std::nullopt;
                tag.text = s_.substr(pos_, end - pos_);
                // Steps over the end tag, whose "</" and ">" add 3 to the name: "</key>" is 3 + 3
                // = 6 characters. The reader thus returns no "/key" or "/string" tag for such a
                // pair.
                pos_ = end + tag.name.size() + 3;
            }
            return tag;
        }
    }

private:
    const std::string& s_;
    std::size_t pos_ = 0;
};

}  // namespace

EngineHooks& engineHooks() { return g_hooks; }

void resetEngineHooks() {
    g_hooks = recordingHooks();
    g_calls.clear();
}

std::vector<std::string> engineCalls() { return g_calls; }

void clearEngineCalls() { g_calls.clear(); }

// Looks only at the direct entries of the top-level "metadata" dictionary. The root dictionary is
// depth 1 and "metadata" depth 2; a dictionary nested in it is depth 3, so a "textureFileName"
// there is passed over.
std::optional<std::string> plistTextureFileName(const std::string& text) {
    TagReader reader(text);
    int depth = 0;              // dictionaries open
    std::string lastKey;        // the last key read at the current depth
    bool inMetadata = false;    // inside the top-level "metadata" dictionary
    int metadataDepth = 0;
    while (auto tag = reader.next()) {
        if (tag->name == "dict" && !tag->selfClosing) {
            ++depth;
            if (depth == 2 && lastKey == "metadata" && !inMetadata) {
                inMetadata = true;
                metadataDepth = depth;
            }
            // A key belongs to the one value after it; left set, it would be taken for the name of
            // the new dictionary's first value.
            lastKey.clear();
        } else if (tag->name == "/dict") {
            if (inMetadata && depth == metadataDepth) return std::nullopt;  // no texture name in it
            --depth;
            lastKey.clear();
        } else if (tag->name == "key") {
            lastKey = tag->text;
        } else {
            // A self-closed dict also ends up here as a plain value: it opens no level, because no
            // "/dict" will follow to close it.
            if (inMetadata && depth == metadataDepth && lastKey == "textureFileName" && tag->name == "string")
                return tag->text;
            lastKey.clear();
        }
    }
    return std::nullopt;
}

}  // namespace app
