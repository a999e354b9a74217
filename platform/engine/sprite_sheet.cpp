// Sheets: the frame lists of the sprite sheets' property lists, and the
// placeholder for a missing frame.
#include <cmath>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/plist.h"
#include "platform/engine/sprite.h"

namespace eng {

namespace {

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPng(const std::string& plist) {
    std::size_t dot = plist.rfind('.');
    std::size_t slash = plist.rfind('/');
    std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? plist.substr(0, dot) : plist;
    return stem + ".png";
}

struct FrameData {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    std::vector<std::string> aliases;
};

// One frame entry in the list's format; false when it lacks its rectangle.
bool readFrame(const Value& v, int format, FrameData& out) {
    const ValueMap& m = v.asValueMap();
    auto has = [&m](const char* key) { return m.count(key) != 0; };
    switch (format) {
        case 0:
            if (!has("width") || !has("height")) return false;
            out.rect = Rect(v["x"].asFloat(), v["y"].asFloat(), v["width"].asFloat(), v["height"].asFloat());
            out.offset = Vec2(v["offsetX"].asFloat(), v["offsetY"].asFloat());
            out.original = Size(std::abs(v["originalWidth"].asFloat()), std::abs(v["originalHeight"].asFloat()));
            break;
        case 1:
        case 2:
            if (!has("frame")) return false;
            out.rect = rectFromString(v["frame"].asString());
            out.rotated = format == 2 && v["rotated"].asBool();
            out.offset = vec2FromString(v["offset"].asString());
            out.original = sizeFromString(v["sourceSize"].asString());
            break;
        case 3:
            if (!has("textureRect")) return false;
            out.rect = rectFromString(v["textureRect"].asString());
            out.rotated = v["textureRotated"].asBool();
            out.offset = vec2FromString(v["spriteOffset"].asString());
            out.original = sizeFromString(v["spriteSourceSize"].asString());
            for (const Value& a : v["aliases"].asValueVector()) out.aliases.push_back(a.asString());
            break;
        default:
            return false;
    }
    if (out.original.width <= 0 || out.original.height <= 0) out.original = out.rect.size;
    return true;
}

}  // namespace

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addSpriteFramesWithFile(plist, ""); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    std::string error;
    auto root = plist::loadAsset(plist, &error);
    if (!root || root->getType() != Value::Type::Map) {
        platform::log(platform::LogLevel::Error, "engine", "sprite sheet %s: %s", plist.c_str(),
                      root ? "not a dictionary" : error.c_str());
        return;
    }
    const Value& meta = (*root)["metadata"];
    int format = meta["format"].asInt();
    std::string texturePath = textureFile;
    if (texturePath.empty()) {
        std::string named = meta["textureFileName"].asString();
        texturePath = named.empty() ? withPng(plist) : folderOf(plist) + named;
    }
    TextureCache* textures = TextureCache::getInstance();
    Texture2D* texture = textures->getTextureForKey(texturePath);
    if (!texture && platform::Files::instance().assetExists(texturePath)) texture = textures->addImage(texturePath);
    if (!texture) {
        // The frames still name their sheet's texture: screens build without the art.
        Size s = sizeFromString(meta["size"].asString());
        platform::log(platform::LogLevel::Warn, "engine", "sprite sheet %s: texture %s stands in at %gx%g",
                      plist.c_str(), texturePath.c_str(), double(s.width), double(s.height));
        texture = Texture2D::create(texturePath, s.width, s.height);
        textures->addTexture(texturePath, texture);
    }
    std::vector<std::string> names;
    for (const auto& [name, entry] : (*root)["frames"].asValueMap()) {
        FrameData d;
        if (!readFrame(entry, format, d)) {
            platform::log(platform::LogLevel::Warn, "engine", "sprite sheet %s: frame %s unreadable", plist.c_str(),
                          name.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, d.rect, d.rotated, d.offset, d.original);
        addSpriteFrame(frame, name);
        names.push_back(name);
        for (const auto& alias : d.aliases) {
            addSpriteFrame(frame, alias);
            names.push_back(alias);
        }
    }
    sheets_[plist] = std::move(names);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return sheets_.count(plist) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = sheets_.find(plist);
    if (it == sheets_.end()) return;
    std::vector<std::string> names = std::move(it->second);
    sheets_.erase(it);
    for (const auto& name : names) removeSpriteFrameByName(name);
}

std::vector<std::string> SpriteFrameCache::getSpriteFrameNamesOfFile(const std::string& plist) const {
    auto it = sheets_.find(plist);
    return it == sheets_.end() ? std::vector<std::string>() : it->second;
}

SpriteFrame* SpriteFrameCache::placeholder(const std::string& name) const {
    auto it = placeholderFrames_.find(name);
    if (it != placeholderFrames_.end()) return it->second;
    static const char* kKey = "(placeholder)";
    Texture2D* texture = Texture2D::create(kKey, 1, 1);
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1));
    frame->setName(name);
    frame->retain();
    placeholderFrames_[name] = frame;
    return frame;
}

void SpriteFrameCache::forgetSheets() {
    sheets_.clear();
    auto all = std::move(placeholderFrames_);
    placeholderFrames_.clear();
    for (auto& [name, f] : all) f->release();
}

}  // namespace eng
