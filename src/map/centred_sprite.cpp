/*
 * Centres a new sprite by half the parent's content size as it is at the call, so size the parent
 * first.
 */
#include "map/centred_sprite.h"

#include "platform/engine/sprite.h"

eng::Sprite* addCentred(eng::Node* parent, const std::string& frame, int tag, int z) {
    if (!parent) return nullptr;
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) s = eng::Sprite::create();
    const eng::Size& size = parent->getContentSize();
    s->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    parent->addChild(s, z, tag);
    return s;
}
