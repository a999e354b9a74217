#include "hangar/card_parts.h"

#include "platform/base/log.h"

eng::Sprite* addRowPart(eng::Node* node, const std::string& frame, int z, eng::Vec2 p, const char* owner) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) {
        platform::log(platform::LogLevel::Warn, owner, "frame %s is missing", frame.c_str());
        return nullptr;
    }
    s->setPosition(p);
    node->addChild(s, z);
    return s;
}
