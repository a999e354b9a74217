// Labels, radio buttons, gauges, scroll and list views, and pictures fitted
// into the place of a frame. Labels are children of a holder (or of a sprite)
// under the layer's label counter, so the holder's tag and the label's tag
// together address them.
#include <algorithm>
#include <cmath>

#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "platform/base/log.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/scale9_sprite.h"
#include "platform/engine/scroll_view.h"
#include "play/video/czemgrp.h"
#include "ui/core_layer.h"

namespace {

constexpr int kLabelZ = 1;
constexpr float kTitleSize = 38;
constexpr int kTitleOutline = 2;
// 5 is binary 01 01: horizontal 1 and vertical 1, which anchorOf turns into (0.5, 0.5).
constexpr LabelAlign kCentred = 5;
constexpr float kRankKerningL = 5, kRankKerningS = 2;
constexpr int kRadioKind = 0x41;
const char* const kPushItemKey = "ScrollPushItem";

// An alignment code packs two fields: bits 2 and 3 are horizontal, bits 0 and 1 vertical. Code 9
// is 10 01, so hOf gives 2 and vOf gives 1.
int hOf(LabelAlign code) { return (code >> 2) & 3; }
int vOf(LabelAlign code) { return code & 3; }
eng::Vec2 anchorOf(LabelAlign code) { return eng::Vec2(hOf(code) * 0.5f, vOf(code) * 0.5f); }
eng::TextHAlignment hAlignOf(LabelAlign code) {
    // Two bits can hold 3, so the value is cut to 2 before the cast.
    return static_cast<eng::TextHAlignment>(std::min(hOf(code), 2));
}
eng::TextVAlignment vAlignOf(LabelAlign code) {
    return static_cast<eng::TextVAlignment>(std::min(vOf(code), 2));
}

// A null parent, an unknown tag and a child that is not a label all give null, so the callers need
// a single test.
eng::Label* labelIn(eng::Node* parent, int label) {
    return parent ? dynamic_cast<eng::Label*>(parent->getChildByTag(label)) : nullptr;
}

// The result tells whether the label was found, not whether the call changed anything on it.
template <class F>
bool onLabel(eng::Label* l, F&& f) {
    if (!l) return false;
    f(l);
    return true;
}

// The sign of w picks the effect: 2 is an outline of width 2, -2 a shadow with offset (2, -2), to
// the right and down. Zero leaves an earlier effect in place.
void stroke(eng::Label* l, int w, const eng::Color4B& colour) {
    if (w > 0)
        l->enableOutline(colour, w);
    else if (w < 0)
        l->enableShadow(colour, eng::Size(float(-w), float(w)), 0);
}

eng::Label* systemLabel(const std::string& text, float size, eng::Size box, LabelAlign textAlign) {
    return eng::Label::createWithSystemFont(text, fontBold(), calcFontSize(size), box, hAlignOf(textAlign),
                                            vAlignOf(textAlign));
}

// The list view: a scroll view that tells its inner layer of every change of
// the offset, hands the inner layer's buttons their touches, turns a touch
// that ends without a drag into a tap, and calls the per-frame row callback.
class ListView : public eng::ScrollView, public eng::ScrollViewDelegate {
public:
    static ListView* create(const eng::Size& size, CoreLayer* inner) {
        return eng::createWith<ListView>([&](ListView* v) {
            if (!v->initWithViewSize(size, inner)) return false;
            v->setDelegate(v);
            return true;
        });
    }

    // This can fire before setScrollItem has run or m_pListView is set; fateItem returns early in
    // both cases. Passing false leaves rows that stay in the window alone.
    void scrollViewDidScroll(eng::ScrollView*) override {
        if (CoreLayer* inner = innerLayer()) inner->fateItem(false);
    }

    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform,
               std::uint32_t parentFlags) override {
        if (!isVisible()) return;
        // Runs before the base visit so that what the callback changes in the rows is drawn in
        // this same frame. A hidden list has already returned and makes no callback.
        if (CoreLayer* inner = innerLayer()) inner->drawScrollItem();
        eng::ScrollView::visit(renderer, parentTransform, parentFlags);
    }

    // Whether a row's button took the touch does not matter for the result: the view keeps the
    // touch, since it may still become a drag.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override {
        if (!eng::ScrollView::onTouchBegan(touch, event)) return false;
        // The rows' buttons refuse touches while the running layer does.
        CoreLayer* inner = innerLayer();
        if (inner && inner->acceptsTouch()) inner->didTouchBegan(inner->convertToNodeSpace(touch->getLocation()));
        return true;
    }

    void onTouchMoved(eng::Touch* touch, eng::Event* event) override {
        // The base handler goes first so that isTouchMoved already takes this move into account.
        eng::ScrollView::onTouchMoved(touch, event);
        CoreLayer* inner = innerLayer();
        if (!inner) return;
        // A drag scrolls the list; it presses nothing.
        if (isTouchMoved())
            inner->cancelPressed();
        else
            inner->didTouchMoved(inner->convertToNodeSpace(touch->getLocation()));
    }

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override {
        // Read before the base handler, which ends the drag and may reset both.
        const bool mine = isDragging(), dragged = isTouchMoved();
        eng::ScrollView::onTouchEnded(touch, event);
        // Holds the inner layer, because a button handler called from didTouchEnded may remove the
        // whole list and the layer is still used afterwards.
        eng::RefPtr<CoreLayer> inner(innerLayer());
        if (!mine || !inner) return;
        if (dragged) {
            inner->cancelPressed();
            return;
        }
        const eng::Vec2 p = inner->convertToNodeSpace(touch->getLocation());
        inner->didTouchEnded(p);
        // Turns y round to count from the top of the content: with a height of 1000, p.y = 900
        // becomes 100. The tap is passed on even when a button was under it.
        inner->pushScrollItem(eng::Vec2(p.x, inner->getContentSize().height - p.y));
    }

    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override {
        eng::ScrollView::onTouchCancelled(touch, event);
        if (CoreLayer* inner = innerLayer()) inner->cancelPressed();
    }

private:
    CoreLayer* innerLayer() const { return dynamic_cast<CoreLayer*>(getContainer()); }
};

}  // namespace

// --- labels ---

int CoreLayer::addLabelTo(eng::Node* parent, eng::Label* label, int z) {
    // The number is used up even when the holder is missing, so later labels keep theirs and the
    // caller gets a number that simply finds nothing.
    const int tag = m_nLabelTag++;
    if (!parent) {
        platform::log(platform::LogLevel::Warn, "CoreLayer", "label %d has no holder", tag);
        return tag;
    }
    if (label) parent->addChild(label, z, tag);
    return tag;
}

// align sets which point of the label sits on pos, while textAlign arranges the lines inside box.
// pos counts from the holder's origin. An unknown tag gives a null parent, which addLabelTo logs.
int CoreLayer::addLabelCenter(const std::string& text, float size, int tag, LabelAlign align, eng::Vec2 pos,
                              eng::Size box, LabelAlign textAlign) {
    eng::Label* label = systemLabel(text, size, box, textAlign);
    label->setAnchorPoint(anchorOf(align));
    label->setPosition(pos);
    return addLabelTo(getChildByTag(tag), label, kLabelZ);
}

int CoreLayer::addLabelCenter(const std::string& text, const std::string& font, int tag, LabelAlign align,
                              eng::Vec2 pos) {
    eng::Label* label = eng::Label::createWithBMFont(font, text, eng::TextHAlignment::LEFT, 0);
    label->setAnchorPoint(anchorOf(align));
    label->setPosition(pos);
    return addLabelTo(getChildByTag(tag), label, kLabelZ);
}

int CoreLayer::addLabelCenter(const std::string& text, const std::string& font, int tag, LabelAlign align,
                              eng::Vec2 pos, bool kerning) {
    const int label = addLabelCenter(text, font, tag, align, pos);
    // The label is fetched again through its tags, so a missing holder skips this step. With
    // kerning on, a font other than the two rank fonts gets 0.
    if (eng::Label* l = getLabel(tag, label); l && kerning) {
        float extra = 0;
        if (font == fontFile("rank_font_l"))
            extra = kRankKerningL;
        else if (font == fontFile("rank_font_s"))
            extra = kRankKerningS;
        l->setAdditionalKerning(extra);
    }
    return label;
}

// place picks a point on the sprite's visible rectangle, and align serves as both the label's
// anchor and its text alignment.
int CoreLayer::addLabelCenter(const std::string& text, float size, eng::Sprite* sprite, LabelAlign place,
                              LabelAlign align, eng::Vec2 pos, eng::Size box) {
    eng::Label* label = systemLabel(text, size, box, align);
    label->setAnchorPoint(anchorOf(align));
    if (sprite) {
        const eng::Size& v = sprite->getTextureRect().size;
        const eng::Vec2 point(v.width * hOf(place) * 0.5f, v.height * vOf(place) * 0.5f);
        // The offset is added because the visible rectangle need not start at the sprite's own
        // corner. For place 5 on a 100 x 40 rectangle, the label goes to offset + (50, 20) + pos.
        label->setPosition(sprite->getOffsetPosition() + point + pos);
    }
    return addLabelTo(sprite, label, kLabelZ);
}

int CoreLayer::addLabelTitle(const std::string& text, int tag) {
    changeEmpty(tag);
    const int label = addLabelCenter(text, kTitleSize, tag, kCentred, {}, {}, kCentred);
    // The stroke finds the label by its two tags, so it must follow the call that attaches it.
    changeLabelStroke(tag, label, kTitleOutline, eng::Color4B(0, 0, 0, 255));
    return label;
}

int CoreLayer::addLabelSprite(const std::string& text, float size, eng::Sprite* sprite, eng::Vec2 pos) {
    const int label = addLabelCenter(text, size, sprite, kCentred, kCentred, pos, {});
    changeLabelStroke(sprite, label, kTitleOutline, eng::Color4B(0, 0, 0, 255));
    return label;
}

eng::Label* CoreLayer::getLabel(int tag, int label) const { return labelIn(getChildByTag(tag), label); }

// The overloads that take a tag look up the holder and pass it to the ones that take a node. An
// unknown tag becomes a null node and the answer is false.
bool CoreLayer::changeLabelString(int tag, int label, const std::string& text) {
    return changeLabelString(getChildByTag(tag), label, text);
}

bool CoreLayer::changeLabelColor(int tag, int label, const eng::Color3B& colour) {
    return changeLabelColor(getChildByTag(tag), label, colour);
}

bool CoreLayer::changeLabelVisible(int tag, int label, bool on) {
    return changeLabelVisible(getChildByTag(tag), label, on);
}

bool CoreLayer::changeLabelStroke(int tag, int label, int w, const eng::Color4B& colour) {
    return changeLabelStroke(getChildByTag(tag), label, w, colour);
}

bool CoreLayer::changeLabelGlow(int tag, int label, const eng::Color4B& colour) {
    return onLabel(getLabel(tag, label), [&](eng::Label* l) { l->enableGlow(colour); });
}

bool CoreLayer::changeLabelString(eng::Node* sprite, int label, const std::string& text) {
    return onLabel(labelIn(sprite, label), [&](eng::Label* l) { l->setString(text); });
}

bool CoreLayer::changeLabelColor(eng::Node* sprite, int label, const eng::Color3B& colour) {
    return onLabel(labelIn(sprite, label),
                   [&](eng::Label* l) { l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255)); });
}

bool CoreLayer::changeLabelVisible(eng::Node* sprite, int label, bool on) {
    return onLabel(labelIn(sprite, label), [&](eng::Label* l) { l->setVisible(on); });
}

// A w of 0 still returns true when the label exists, though stroke does nothing then.
bool CoreLayer::changeLabelStroke(eng::Node* sprite, int label, int w, const eng::Color4B& colour) {
    return onLabel(labelIn(sprite, label), [&](eng::Label* l) { stroke(l, w, colour); });
}

// --- radios ---

int CoreLayer::addRadioCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release, bool off,
                              eng::Rect adjust) {
    const int tag = m_nTag++;
    // Both counters move on before the frame is looked for, so a missing radio does not change the
    // index of those after it. Unlike placeButton, no holder takes the tag then.
    const int index = m_nRadioIndex++;
    // The frame name carries the state: number 0 for off, 1 for on. The bare name is what
    // setFrameName stores below.
    CRSprite* radio = CRSprite::createWithSpriteFrameName(strKind(name, off ? 0 : 1), CRSprite::kAlignCenter);
    if (!radio) {
        platform::log(platform::LogLevel::Warn, "CoreLayer", "radio %s is missing", name.c_str());
        return tag;
    }
    radio->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    radio->setPosition(CZEMGrp::ptMenuCenter);
    radio->setTarget(this, press, release, kRadioKind);
    radio->setFrameName(name);
    radio->setOff(off);
    CZEMGrp::ccrRate(adjust);
    radio->setAdjust(adjust);
    radio->setUserInt(index);
    addChild(radio, z, tag);
    registerButton(radio);
    return tag;
}

bool CoreLayer::changeRadio(int tag, bool off) {
    // Radios are added to the layer without a holder, so the tag leads straight to the sprite.
    // Anything else under that tag is refused.
    auto* radio = dynamic_cast<CRSprite*>(getChildByTag(tag));
    if (!radio || radio->kind() != CRSprite::kKindRadio) return false;
    radio->setOff(off);
    radio->change();
    return true;
}

// --- gauges ---

CRSprite* CoreLayer::addGage(const std::string& name, int z, float cap, eng::Vec2 pos, eng::Vec2 at,
                             eng::Vec2 anchor, int& tag) {
    // Set before anything can fail, so the caller gets a tag even when null is returned.
    tag = m_nTag++;
    CRSprite* base = CRSprite::createWithSpriteFrameName(strKind(name, 0), CRSprite::kAlignCenter);
    if (!base) {
        platform::log(platform::LogLevel::Warn, "CoreLayer", "gauge %s is missing", name.c_str());
        return nullptr;
    }
    base->setAnchorPoint(anchor);
    base->setPosition(at);
    addChild(base, z, tag);
    const std::string fillName = strKind(name, 1);
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(fillName);
    // Without a fill frame the base stands alone, and calcGage later returns false for it.
    if (!frame) return base;
    const float w = frame->getRect().size.width;
    // The caps at both ends keep their width and the middle stretches: w = 200 and cap = 10 leave
    // a middle of 180 starting at 10.
    eng::Scale9Sprite* fill = eng::Scale9Sprite::createWithSpriteFrame(frame, eng::Rect(cap, 0, w - 2 * cap, 0));
    // Anchored at its left edge, so a change of width moves only the right end.
    fill->setAnchorPoint(eng::Vec2(0, 0.5f));
    const eng::Size& v = base->getTextureRect().size;
    // Centre of the base's visible part, shifted by pos. Going back w / 2 from it centres the fill
    // at full width.
    const eng::Vec2 p = pos + base->getOffsetPosition() + eng::Vec2(v.width / 2, v.height / 2);
    fill->setPosition(eng::Vec2(p.x - w / 2, p.y));
    // The least width at which both caps fit, kept on the fill for calcGage. The base's own user
    // float holds the current ratio instead.
    fill->setUserFloat(2 * cap);
    base->addChild(fill, 0, kTagGaugeFill);
    return base;
}

int CoreLayer::addGageTop(const std::string& name, int z, float cap, eng::Vec2 pos) {
    int tag = 0;
    addGage(name, z, cap, pos, CZEMGrp::ptMenuTop, eng::Vec2(0.5f, 1), tag);
    return tag;
}

int CoreLayer::addGageCenter(const std::string& name, int z, float cap, eng::Vec2 pos) {
    int tag = 0;
    addGage(name, z, cap, pos, CZEMGrp::ptMenuCenter, eng::Vec2(0.5f, 0.5f), tag);
    return tag;
}

bool CoreLayer::calcGage(int tag, float ratio) {
    eng::Node* base = getChildByTag(tag);
    auto* fill = base ? dynamic_cast<eng::Scale9Sprite*>(base->getChildByTag(kTagGaugeFill)) : nullptr;
    if (!fill) return false;
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    // The full width comes from the frame, because setPreferredSize below changes the content size
    // and later ratios would be taken from a shrunken fill.
    const eng::Size full = fill->getSpriteFrame() ? fill->getSpriteFrame()->getRect().size : fill->getContentSize();
    const float least = fill->getUserFloat();
    const float w = ratio * full.width;
    if (w >= least || least <= 0) {
        fill->setPreferredSize(eng::Size(w, full.height));
        // Undoes the squeeze that an earlier small ratio may have left.
        fill->setScaleX(1);
    } else {
        // Both caps still drawn, squeezed to the width the ratio gives.
        fill->setPreferredSize(eng::Size(least, full.height));
        // With a full width of 200, a least width of 20 and a ratio of 0.05, w is 10 and the scale
        // 0.5.
        fill->setScaleX(w / least);
    }
    // Stores the clamped ratio, from which calcGageAnimation takes its next step.
    base->setUserFloat(ratio);
    return true;
}

// Moves the gauge one step per call and returns true once it has arrived. False means either still
// moving or no such gauge, so a caller that loops until true needs an existing tag.
bool CoreLayer::calcGageAnimation(int tag, float target, float step) {
    eng::Node* base = getChildByTag(tag);
    if (!base) return false;
    const float now = base->getUserFloat();
    if (now == target) return true;
    const bool rising = target > now;
    const float rest = std::fabs(target - now);
    // The last step goes 0.001 past the target so that rounding cannot leave it just short: from
    // 0.45 to 0.5 with a step of 0.1, the step becomes 0.051 and the ratio 0.501.
    if (rest < step) step = rest + 0.001f;
    if (!calcGage(tag, rising ? now + step : now - step)) return false;
    const float next = base->getUserFloat();
    // The tests against 1 and 0 end the animation when the target lies outside the range calcGage
    // clamps to.
    return rising ? (next >= target || next >= 1) : (next <= target || next <= 0);
}

// --- scroll views ---

int CoreLayer::addScrollViewAt(int z, eng::Vec2 from, eng::Vec2 to, float height, float width, int user,
                               eng::Vec2 at, eng::Vec2 anchor) {
    const eng::Size size(to.x - from.x, to.y - from.y);
    auto* inner = eng::createAutoreleased<CoreLayer>(1);
    ListView* view = ListView::create(size, inner);
    // Gives the inner layer its way back to the view, where fateItem reads the offset, the window
    // size and the row pitch.
    inner->m_pListView = view;
    view->setAnchorPoint(anchor);
    view->setPosition(at + from);
    view->setCascadeOpacityEnabled(true);
    inner->setCascadeOpacityEnabled(true);
    const int tag = m_nTag++;
    addChild(view, z, tag);
    // Finds the view by its tag, so the view must already be a child.
    resetScrollView(tag, height, width, user);
    // Shows the top of the content first: a window of 400 over a content of 1000 needs an offset
    // of -600.
    if (height > 0) view->setContentOffset(eng::Vec2(0, size.height - height), false);
    // resetScrollView stores only a positive user value; a negative one, which turns on the
    // per-frame callback in drawScrollItem, has to be set here.
    if (user != 0) view->setUserInt(user);
    return tag;
}

int CoreLayer::addScrollView(int z, eng::Vec2 from, eng::Vec2 to, float height, float width, int user) {
    return addScrollViewAt(z, from, to, height, width, user, CZEMGrp::ptMenuCenter, eng::Vec2(0.5f, 0.5f));
}

int CoreLayer::addScrollViewBottom(int z, eng::Vec2 from, eng::Vec2 to, float height, float width, int user) {
    return addScrollViewAt(z, from, to, height, width, user, CZEMGrp::ptMenuBottom, eng::Vec2(0.5f, 0));
}

// A positive height wins over width. With neither positive, the content is as large as the window,
// and a negative height still asks for vertical scrolling.
bool CoreLayer::resetScrollView(int tag, float height, float width, int user) {
    auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(tag));
    if (!view) return false;
    const eng::Size& v = view->getViewSize();
    if (height > 0) {
        const float old = view->getContentSize().height;
        view->setContentSize(eng::Size(v.width, height));
        view->setDirection(eng::ScrollView::Direction::VERTICAL);
        // Keeps the same distance from the top in view: when the content grows from 400 to 1000,
        // the offset drops by 600.
        view->setContentOffset(view->getContentOffset() + eng::Vec2(0, old - height), false);
    } else if (width > 0) {
        view->setContentSize(eng::Size(width, v.height));
        view->setDirection(eng::ScrollView::Direction::HORIZONTAL);
    } else {
        view->setContentSize(v);
        view->setDirection(height < 0 ? eng::ScrollView::Direction::VERTICAL : eng::ScrollView::Direction::BOTH);
    }
    if (user > 0) view->setUserInt(user);
    return true;
}

eng::ScrollView* CoreLayer::getScrollView() const {
    return m_nScrollTag ? dynamic_cast<eng::ScrollView*>(getChildByTag(m_nScrollTag)) : nullptr;
}

CoreLayer* CoreLayer::innerLayerOf(eng::ScrollView* view) {
    return view ? dynamic_cast<CoreLayer*>(view->getContainer()) : nullptr;
}

CoreLayer* CoreLayer::getScrollViewLayer() const { return innerLayerOf(getScrollView()); }

CoreLayer* CoreLayer::getScrollTextLayer() const {
    return m_nTextScrollTag ? innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nTextScrollTag)))
                            : nullptr;
}

// --- the list view ---

void CoreLayer::setScrollItem(CoreLayer* owner, SEL_ScrollPush push, SEL_ScrollCreate create,
                              SEL_ScrollDestroy destroy) {
    m_pItemOwner = owner;
    m_pfnPushItem = push;
    m_pfnCreateItem = create;
    m_pfnDestroyItem = destroy;
    m_nItemFirst = m_nItemLast = 0;
    fateItem(false);
}

void CoreLayer::fateItem(bool force) {
    eng::ScrollView* view = m_pListView;
    if (!view || !m_pItemOwner) return;
    // The view's user value is the row pitch. Zero or less means there are no separate rows to
    // create or destroy.
    const int pitch = view->getUserInt();
    if (pitch <= 0) return;
    // The visible window in content units, measured from the top (or the left).
    const eng::Vec2 o = view->getContentOffset();
    const eng::Size& v = view->getViewSize();
    float start, end;
    if (view->getDirection() == eng::ScrollView::Direction::HORIZONTAL) {
        start = -o.x / getScaleX();
        end = start + v.width / getScaleX();
    } else {
        // Dividing by the scale gives content units. With scale 1, content 1000, window 400 and
        // offset -600, bottom is 600, end 400 and start 0.
        const float bottom = -o.y / getScaleY();
        end = getContentSize().height - bottom;
        start = end - v.height / getScaleY();
    }
    // Rounded outwards so that partly visible rows count: at a pitch of 100, 150 to 550 gives rows
    // 1 to 5, with last = 6 excluded. Scrolling past the start would give a negative index, hence
    // the 0. last has no upper cap; indices without a child are skipped below.
    int first = std::max(0, int(std::floor(start / float(pitch))));
    int last = std::max(first, int(std::ceil(end / float(pitch))));
    const int oldFirst = m_nItemFirst, oldLast = m_nItemLast;
    // Stored before the callbacks run, so a nested fateItem call compares against the new range
    // and does not repeat this one's work.
    m_nItemFirst = first;
    m_nItemLast = last;

    eng::RefPtr<CoreLayer> self(this);
    CoreLayer* owner = m_pItemOwner;
    auto inOld = [&](int k) { return k >= oldFirst && k < oldLast; };
    auto inNew = [&](int k) { return k >= first && k < last; };
    // Rows that left the window are handed over before new ones are created.
    if (m_pfnDestroyItem)
        for (int k = oldFirst; k < oldLast; ++k)
            if (!inNew(k))
                if (eng::Node* row = getChildByTag(k)) (owner->*m_pfnDestroyItem)(row);
    // force calls create for the whole window again, without a destroy call for the rows that
    // stay.
    if (m_pfnCreateItem)
        for (int k = first; k < last; ++k)
            if (force || !inOld(k))
                if (eng::Node* row = getChildByTag(k)) (owner->*m_pfnCreateItem)(row, k);
}

void CoreLayer::pushScrollItem(eng::Vec2 contentPoint) {
    if (!m_pItemOwner || !m_pfnPushItem) return;
    CoreLayer* owner = m_pItemOwner;
    SEL_ScrollPush push = m_pfnPushItem;
    // The owner is called from the scheduler, after the touch has been dealt with. The lambda
    // carries copies of owner, push and point, so it reads no member of this layer when it runs.
    scheduleOnce([owner, push, contentPoint](float) { (owner->*push)(contentPoint); }, 0, kPushItemKey);
}

// A negative user value selects this mode: the create callback gets the inner layer itself with
// index 0 on each visit. fateItem ignores such a view, so the two uses of the callback do not mix.
void CoreLayer::drawScrollItem() {
    if (!m_pListView || !m_pItemOwner || !m_pfnCreateItem || m_pListView->getUserInt() >= 0) return;
    (m_pItemOwner->*m_pfnCreateItem)(this, 0);
}

// --- pictures ---

eng::Vec2 CoreLayer::coverSprite(const std::string& name) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? frame->getOffset() : eng::Vec2::ZERO;
}

namespace {
void fitInto(eng::Sprite* sprite, const std::string& name, bool centred) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!sprite || !frame) return;
    const eng::Size& v = frame->getRect().size;
    const eng::Size& full = frame->getOriginalSize();
    if (centred) {
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sprite->setPosition(frame->getOffset());
    } else {
        sprite->setAnchorPoint(eng::Vec2::ZERO);
        // The frame's offset runs between centres, so half the trimmed margin is added to get the
        // lower left corner: full 100, visible 60 and offset 10 give 10 + 20 = 30.
        sprite->setPosition(frame->getOffset() + eng::Vec2((full.width - v.width) / 2, (full.height - v.height) / 2));
    }
    // A picture of no width keeps its scale rather than becoming infinite.
    const float w = sprite->getTextureRect().size.width;
    // The width alone sets the scale and the height follows in proportion: a picture 120 wide in a
    // place of 60 gets 0.5.
    if (w > 0) sprite->setScale(v.width / w);
}
}  // namespace

void CoreLayer::buttonSpriteFrame(eng::Sprite* sprite, const std::string& name) { fitInto(sprite, name, true); }

void CoreLayer::childSpriteFrame(eng::Sprite* sprite, const std::string& name) { fitInto(sprite, name, false); }

// The bytes are decoded on each call, then the texture is filed in the cache under a key made from
// id. Null means that decoding or making the texture failed.
eng::Sprite* CoreLayer::createUrlImages(const std::vector<std::uint8_t>& bytes, long long id) {
    eng::Image image;
    if (!image.initWithImageData(bytes)) {
        platform::log(platform::LogLevel::Error, "CoreLayer", "picture %lld does not decode (%zu bytes)", id,
                      bytes.size());
        return nullptr;
    }
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(&image, strFormat("/%lld", id));
    return texture ? eng::Sprite::createWithTexture(texture) : nullptr;
}

void CoreLayer::childEnable(eng::Node* node, bool on) {
    if (!node) return;
    // Walks a copy of the child list, so a change to the list during setEnable cannot upset the
    // loop. node itself is not switched, only what lies below it.
    for (eng::Node* child : std::vector<eng::Node*>(node->getChildren())) {
        if (auto* button = dynamic_cast<CRSprite*>(child)) button->setEnable(on);
        childEnable(child, on);
    }
}

// Gives all descendants the same opacity and leaves node's own value alone.
void CoreLayer::childOpacity(eng::Node* node, std::uint8_t opacity) {
    if (!node) return;
    for (eng::Node* child : node->getChildren()) {
        child->setOpacity(opacity);
        childOpacity(child, opacity);
    }
}
