#include "platform/engine/sprite.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/renderer.h"

namespace eng {

// --- textures ---

Texture2D* Texture2D::create(const std::string& key, float pixelsWide, float pixelsHigh) {
    auto* t = new Texture2D();
    t->key_ = key;
    t->size_ = Size(pixelsWide, pixelsHigh);
    t->autorelease();
    return t;
}

TextureCache* TextureCache::getInstance() {
    // Lives until the process ends: destroying it at exit would drop the
    // references it holds without releasing them.
    static TextureCache* cache = new TextureCache();
    return cache;
}

namespace {
// Width and height from a PNG header; false for anything else.
bool pngSize(const platform::Bytes& b, float& w, float& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (b[std::size_t(i)] != sig[i]) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
               std::uint32_t(b[at + 3]);
    };
    w = float(be32(16));
    h = float(be32(20));
    return true;
}
}  // namespace

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* t = getTextureForKey(path)) return t;
    auto bytes = platform::Files::instance().readAsset(path);
    float w = 0, h = 0;
    if (!bytes || !pngSize(*bytes, w, h)) {
        platform::log(platform::LogLevel::Warn, "engine", "image %s %s", path.c_str(),
                      bytes ? "is not a picture" : "is missing");
        return nullptr;
    }
    Texture2D* t = Texture2D::create(path, w, h);
    addTexture(path, t);
    return t;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (!texture) return;
    texture->retain();
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second->release();
        it->second = texture;
    } else {
        textures_[key] = texture;
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return;
    Texture2D* t = it->second;
    textures_.erase(it);
    t->release();
}

void TextureCache::removeAllTextures() {
    auto all = std::move(textures_);
    textures_.clear();
    for (auto& [key, t] : all) t->release();
}

// --- frames ---

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    if (texture) texture->retain();
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    f->autorelease();
    return f;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();  // as the texture cache
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->retain();
    frame->setName(name);
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        platform::log(platform::LogLevel::Warn, "engine", "sprite frame %s not found", name.c_str());
        return placeholders_ ? placeholder(name) : nullptr;
    }
    return it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* f = it->second;
    frames_.erase(it);
    f->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    auto all = std::move(frames_);
    frames_.clear();
    for (auto& [name, f] : all) f->release();
    forgetSheets();
}

// --- sprites ---

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::~Sprite() {
    if (frame_) frame_->release();
    if (texture_) texture_->release();
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    return t && initWithTexture(t);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    Size s = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture || !init()) return false;
    setTexture(texture);
    setFrameGeometry(rect, Vec2::ZERO, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    if (frame != frame_) {
        frame->retain();
        if (frame_) frame_->release();
        frame_ = frame;
    }
    setTexture(frame->getTexture());
    setFrameGeometry(frame->getRect(), frame->getOffset(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

std::string Sprite::getSpriteFrameName() const {
    if (frame_ && !frame_->getName().empty()) return frame_->getName();
    return texture_ ? texture_->getKey() : std::string();
}

void Sprite::setFrameGeometry(const Rect& rect, const Vec2& offset, const Size& original) {
    rect_ = rect;
    unflippedOffset_ = offset;
    setContentSize(original);
    updateOffset();
}

void Sprite::updateOffset() {
    Vec2 relative(flippedX_ ? -unflippedOffset_.x : unflippedOffset_.x,
                  flippedY_ ? -unflippedOffset_.y : unflippedOffset_.y);
    const Size& full = getContentSize();
    offsetPosition_ = Vec2(relative.x + (full.width - rect_.size.width) / 2,
                           relative.y + (full.height - rect_.size.height) / 2);
}

void Sprite::setFlippedX(bool on) {
    flippedX_ = on;
    updateOffset();
}

void Sprite::setFlippedY(bool on) {
    flippedY_ = on;
    updateOffset();
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::draw(Renderer& renderer, const AffineTransform&, std::uint32_t) {
    if (!texture_ && !frame_) return;
    DrawNote note{getClassName(), getSpriteFrameName(), getDisplayedOpacity()};
    renderer.addCommand(getGlobalZOrder(), [note] { GLRecord::instance().note(note); });
}

std::string Sprite::describe() const {
    std::string out = "frame=" + getSpriteFrameName();
    if (flippedX_) out += " flipX";
    if (flippedY_) out += " flipY";
    if (shader_ != kShaderNormal) out += " shader=" + shader_;
    return out;
}

}  // namespace eng
