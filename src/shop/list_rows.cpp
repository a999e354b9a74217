/*
 * Builds the scrolling lists of fixed-pitch rows and the small pieces placed on them. addListRows
 * creates the view and resetListRows reuses it; both leave the rows to fillRows, which makes them
 * hidden, so the owner must fill and show them after either call.
 */
#include "shop/list_rows.h"

#include "app/text/fonts.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"

namespace shop {

namespace {
// The list's frame on the popup (menu units from its centre); wide enough for
// the claim buttons at the rows' right end.
const eng::Vec2 kViewFrom(-290, -390), kViewTo(290, 330);

// Rows hang down from the top of the content, whose y axis points up. With 3 rows the height is 3
// * 129 - 12 = 375, so their top edges lie at 374, 245 and 116.
void fillRows(CoreLayer* inner, const std::string& frame, int count) {
    const float height = listHeight(count);
    for (int row = 0; row < count; ++row) {
        eng::Sprite* box = frameSprite(frame);
        box->setAnchorPoint(eng::Vec2(0, 1));
        box->setPosition(eng::Vec2(0, height - 1 - float(kListPitch * row)));
        box->setVisible(false);
        inner->addChild(box, 0, row);
    }
}
}  // namespace

void addListRows(CoreLayer* layer, const std::string& frame, int count) {
    // A tag of 0 means the layer has no list yet.
    if (layer->m_nScrollTag) {
        layer->removeChildByTag(layer->m_nScrollTag);
        layer->m_nScrollTag = 0;
    }
    layer->m_nScrollTag = layer->addScrollView(kListZ, kViewFrom, kViewTo, listHeight(count), 0, kListPitch);
    if (CoreLayer* inner = layer->getScrollViewLayer()) fillRows(inner, frame, count);
}

void resetListRows(CoreLayer* layer, const std::string& frame, int count) {
    CoreLayer* inner = layer->getScrollViewLayer();
    if (!inner) return;
    layer->resetScrollView(layer->m_nScrollTag, listHeight(count), 0, kListPitch);
    // The old rows go with everything placed on them, so no pointer to a row may be kept across a
    // reset. Clearing first also keeps the tags 0 to count - 1 unique.
    inner->removeAllChildren();
    fillRows(inner, frame, count);
}

eng::Sprite* frameSprite(const std::string& name) {
    if (eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name)) return s;
    return eng::Sprite::create();
}

eng::Label* addRowLabel(eng::Node* parent, const std::string& text, float size, eng::Vec2 pos, eng::Size box,
                        int tag, bool centred) {
    eng::Label* label = eng::Label::createWithSystemFont(
        text, fontBold(), calcFontSize(size), box, centred ? eng::TextHAlignment::CENTER : eng::TextHAlignment::LEFT,
        eng::TextVAlignment::CENTER);
    // The anchor decides what pos means: the middle of the label when centred, otherwise its left
    // middle.
    label->setAnchorPoint(centred ? eng::Vec2(0.5f, 0.5f) : eng::Vec2(0, 0.5f));
    label->setPosition(pos);
    parent->addChild(label, 1, tag);
    return label;
}

void scaleToHeight(eng::Node* sprite, float height) {
    const float h = sprite->getContentSize().height;
    // Width scales by the same factor: a sprite 120 high brought to 60 gets scale 0.5. The check
    // avoids a division by zero.
    if (h > 0) sprite->setScale(height / h);
}

}  // namespace shop
