/*
 * Builds nine-slice sprites and keeps their size when the frame changes. The frame-name factories
 * funnel into createWithSpriteFrame, which stores the insets before the frame is set up. One flag,
 * sized_, separates the first frame from later ones.
 */
#include "platform/engine/scale9_sprite.h"

namespace eng {

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrameName(name, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* s) {
        s->capInsets_ = capInsets;
        return s->initWithSpriteFrame(frame);
    });
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Copied before the base call, which may change the content size. The first frame keeps the
    // size that call leaves; later frames get this copy back.
    Size keep = getContentSize();
    bool sized = sized_;
    Sprite::setSpriteFrame(frame);
    originalSize_ = frame->getOriginalSize();
    if (sized) setContentSize(keep);
    sized_ = true;
}

std::string Scale9Sprite::describe() const {
    return Sprite::describe() + " insets=" + toString(capInsets_);
}

}  // namespace eng
