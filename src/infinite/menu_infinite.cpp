#include "infinite/menu_infinite.h"

std::int32_t MenuInfinite::endlessCurrTimes = 0;
std::int32_t MenuInfinite::endlessPrevTimes = 0;

eng::Scene* MenuInfinite::scene() { return sceneOf<MenuInfinite>(); }

eng::Label* MenuInfinite::addLabelListCenter(const std::string& text, const std::string& font, eng::Node* node,
                                             int align, eng::Vec2 offset, bool, float scale) {
    if (!node) return nullptr;
    const int h = (align >> 2) & 3, v = align & 3;
    eng::Label* label = eng::Label::createWithBMFont(font, text, eng::TextHAlignment(h > 2 ? 0 : h), 0);
    label->setAnchorPoint(eng::Vec2(float(h) / 2, float(v) / 2));
    label->setPosition(offset);
    label->setScale(scale);
    node->addChild(label, 1);
    return label;
}
