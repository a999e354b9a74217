/*
 * Builds widgets through CoreLayer and checks the nodes that come out: labels, radios, gauges,
 * scroll views, a row list and fitted pictures. A typical test runs a layer, registers the frames
 * it needs, calls an add method that returns an integer tag, then finds the node again by that
 * tag. Touches, guards and animations are driven by stepping counted frames, so the step counts
 * belong to what is checked. The list tests bind a recording owner to a scroll view's inner layer
 * and compare its calls in exact order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/text/fonts.h"
#include "platform/base/frame_loop.h"
#include "platform/engine/engine_fixture.h"
#include "platform/engine/label.h"
#include "platform/engine/scale9_sprite.h"
#include "platform/engine/scroll_view.h"
#include "play/video/czemgrp.h"
#include "support/ui_fixture.h"
#include "ui/core_layer.h"

namespace {

using testing_support::expectPoint;
using testing_support::UiFixture;

class CoreLayerWidgetsTest : public UiFixture {};

// --- labels ---

TEST_F(CoreLayerWidgetsTest, LabelsTakeTheLabelCounterInTheirHolders) {
    runLayer();
    const int a = layer->addNodeCenter(0, {0, 0}), b = layer->addNodeCenter(0, {10, 10});
    EXPECT_EQ(layer->addLabelCenter("one", 20, a, 5, {3, 4}, {}, 5), 300);
    // A font file in place of a point size picks the bitmap overload, which has neither a box nor
    // a text alignment.
    EXPECT_EQ(layer->addLabelCenter("two", fontFile("x"), b, 4, {0, 0}), 301);
    EXPECT_EQ(layer->m_nTag, 202);  // the holders' counter is untouched
    eng::Label* one = layer->getLabel(a, 300);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getLocalZOrder(), 1);
    EXPECT_EQ(one->getKind(), eng::Label::Kind::System);
    EXPECT_EQ(one->getFontName(), fontBold());
    EXPECT_EQ(one->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    expectPoint(one->getPosition(), 3, 4);
    // Label tags run across the whole layer, not per holder: 300 exists under a alone, so asking b
    // for it must give null.
    EXPECT_EQ(layer->getLabel(b, 300), nullptr);
    eng::Label* two = layer->getLabel(b, 301);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getKind(), eng::Label::Kind::BMFont);
    // Code 4 moves just the anchor here. The text stays LEFT, while the system labels of the next
    // test turn CENTER for the same code.
    EXPECT_EQ(two->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(two->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
    EXPECT_EQ(two->getMaxLineWidth(), 0);
    // A missing holder still uses up a label tag, and adds nothing.
    EXPECT_EQ(layer->addLabelCenter("lost", 20, 999, 5, {}, {}, 5), 302);
}

TEST_F(CoreLayerWidgetsTest, AlignmentCodesInTheirThreeRoles) {
    struct Case {
        int code;
        eng::Vec2 anchor;
        eng::TextHAlignment h;
        eng::TextVAlignment v;
        eng::Vec2 spritePoint;  // from the visible part's lower-left corner, of 80 x 60
    };
    // A code is 4 times the column plus the row: 9 = 2 * 4 + 1 is right and middle, 10 = 2 * 4 + 2
    // right and last row. Row 0 pairs anchor height 0 with TOP text and row 2 pairs 1 with BOTTOM,
    // so the anchor and the text run opposite ways vertically.
    const Case cases[] = {
        {0, {0, 0}, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP, {0, 0}},
        {4, {0.5f, 0}, eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP, {40, 0}},
        {5, {0.5f, 0.5f}, eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER, {40, 30}},
        {10, {1, 1}, eng::TextHAlignment::RIGHT, eng::TextVAlignment::BOTTOM, {80, 60}},
        {9, {1, 0.5f}, eng::TextHAlignment::RIGHT, eng::TextVAlignment::CENTER, {80, 30}},
    };
    runLayer();
    addFrame("pic");
    CRSprite* pic = layer->getButton(layer->addSpriteCenter("pic", 0));
    ASSERT_NE(pic, nullptr);
    const int holder = layer->addNodeCenter(0, {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        eng::Label* boxed = layer->getLabel(holder, layer->addLabelCenter("t", 20, holder, c.code, {}, {100, 40}, c.code));
        ASSERT_NE(boxed, nullptr);
        EXPECT_EQ(boxed->getAnchorPoint(), c.anchor);
        EXPECT_EQ(boxed->getHorizontalAlignment(), c.h);
        EXPECT_EQ(boxed->getVerticalAlignment(), c.v);
        EXPECT_EQ(boxed->getDimensions(), eng::Size(100, 40));

        const int tag = layer->addLabelCenter("s", 20, pic, c.code, 5, {1, 2}, {});
        auto* onSprite = dynamic_cast<eng::Label*>(pic->getChildByTag(tag));
        ASSERT_NE(onSprite, nullptr);
        EXPECT_EQ(onSprite->getLocalZOrder(), 1);
        // The visible part starts at (100, 900) in the sprite's own space. Code 9 with the extra
        // offset (1, 2) gives 100 + 80 + 1 = 181 and 900 + 30 + 2 = 932.
        expectPoint(onSprite->getPosition(), 100 + c.spritePoint.x + 1, 900 + c.spritePoint.y + 2);
        // The anchor stays centred in all five cases: c.code moves the point, while the 5 passed
        // after it is fixed.
        EXPECT_EQ(onSprite->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    }
}

TEST_F(CoreLayerWidgetsTest, RankFontsGetTheirKerningOnlyWithTheFlag) {
    runLayer();
    const int h = layer->addNodeCenter(0, {0, 0});
    struct Case {
        std::string font;
        bool flag;
        float kerning;
    };
    // The last row repeats the first font without the flag, to show that the font's name alone
    // does not widen the text.
    const Case cases[] = {{fontFile("rank_font_l"), true, 5},
                          {fontFile("rank_font_s"), true, 2},
                          {fontFile("other"), true, 0},
                          {fontFile("rank_font_l"), false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        eng::Label* l = layer->getLabel(h, layer->addLabelCenter("9", c.font, h, 5, {}, c.flag));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getAdditionalKerning(), c.kerning);
    }
}

// Changes come in two forms: through the layer, with the tags of holder and label, and static,
// with the sprite that is the label's direct parent. Both answer whether the label was found, not
// whether anything looks different.
TEST_F(CoreLayerWidgetsTest, LabelChangesByHolderAndBySprite) {
    runLayer();
    addFrame("pic");
    const int h = layer->addSpriteCenter("pic", 0);
    const int label = layer->addLabelCenter("a", 20, h, 5, {}, {}, 5);
    eng::Label* l = layer->getLabel(h, label);
    ASSERT_NE(l, nullptr);

    // The sign of the width picks the effect: negative gives a shadow moved by that size, positive
    // an outline.
    EXPECT_TRUE(layer->changeLabelStroke(h, label, -2, eng::Color4B(1, 2, 3, 128)));
    EXPECT_TRUE(l->isShadowEnabled());
    EXPECT_EQ(l->getShadowOffset(), eng::Size(2, -2));  // 2 right, 2 down
    EXPECT_EQ(l->getShadowBlurRadius(), 0);
    EXPECT_EQ(l->getShadowColor().a, 128);
    EXPECT_FALSE(l->isOutlineEnabled());

    eng::Label* m = layer->getLabel(h, layer->addLabelCenter("b", 20, h, 5, {}, {}, 5));
    EXPECT_TRUE(layer->changeLabelStroke(h, m->getTag(), 2, eng::Color4B(0, 0, 0, 255)));
    EXPECT_EQ(m->getOutlineSize(), 2);
    EXPECT_FALSE(m->isShadowEnabled());
    // Width 0 finds the label and returns true but must leave its look alone, so the outline keeps
    // red 0 from the call before instead of taking the 9.
    EXPECT_TRUE(layer->changeLabelStroke(h, m->getTag(), 0, eng::Color4B(9, 9, 9, 9)));
    EXPECT_EQ(m->getOutlineColor().r, 0);

    EXPECT_TRUE(layer->changeLabelString(h, label, "changed"));
    EXPECT_EQ(l->getString(), "changed");
    EXPECT_TRUE(layer->changeLabelColor(h, label, eng::Color3B(10, 20, 30)));
    EXPECT_EQ(l->getTextColor().g, 20);
    EXPECT_TRUE(layer->changeLabelVisible(h, label, false));
    EXPECT_FALSE(l->isVisible());
    EXPECT_TRUE(layer->changeLabelGlow(h, label, eng::Color4B(5, 5, 5, 5)));
    EXPECT_TRUE(l->isGlowEnabled());

    // Missing holder or label: nothing, false.
    EXPECT_FALSE(layer->changeLabelString(999, label, "x"));
    EXPECT_FALSE(layer->changeLabelString(h, 999, "x"));
    EXPECT_FALSE(layer->changeLabelStroke(h, 999, 2, {}));

    CRSprite* pic = layer->getButton(h);
    const int s = layer->addLabelSprite("on sprite", 24, pic, {0, 0});
    auto* sl = dynamic_cast<eng::Label*>(pic->getChildByTag(s));
    ASSERT_NE(sl, nullptr);
    EXPECT_EQ(sl->getOutlineSize(), 2);
    // An offset of (0, 0) means the centre of the visible part: 100 + 80 / 2 = 140 and 900 + 60 /
    // 2 = 930.
    expectPoint(sl->getPosition(), 140, 930);
    EXPECT_TRUE(CoreLayer::changeLabelColor(pic, s, eng::Color3B(7, 7, 7)));
    EXPECT_EQ(sl->getTextColor().r, 7);
    EXPECT_TRUE(CoreLayer::changeLabelString(pic, s, "new"));
    EXPECT_EQ(sl->getString(), "new");
    EXPECT_TRUE(CoreLayer::changeLabelStroke(pic, s, -3, eng::Color4B(0, 0, 0, 255)));
    EXPECT_EQ(sl->getShadowOffset(), eng::Size(3, -3));
    EXPECT_TRUE(CoreLayer::changeLabelVisible(pic, s, false));
    EXPECT_FALSE(sl->isVisible());
    EXPECT_FALSE(CoreLayer::changeLabelString(nullptr, s, "x"));
}

TEST_F(CoreLayerWidgetsTest, TitleEmptiesTheButtonAndAddsAnOutlinedLabel) {
    runLayer();
    addFrame("btn");
    const int h = layer->addButtonCenter("btn", 0, press(), release());
    const int t = layer->addLabelTitle("Title", h);
    // The button is emptied, not removed: getButton must still find it under the holder that now
    // carries the title.
    EXPECT_TRUE(layer->getButton(h)->isEmpty());
    eng::Label* l = layer->getLabel(h, t);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getFontSize(), calcFontSize(38));
    EXPECT_EQ(l->getOutlineSize(), 2);
    EXPECT_EQ(l->getOutlineColor(), eng::Color4B(0, 0, 0, 255));
}

// --- radios ---

TEST_F(CoreLayerWidgetsTest, RadioGroupShowsTheChosenOneAndCallsOnlyIt) {
    runLayer();
    addFrame("radio_0");
    addFrame("radio_1");
    int tags[3];
    // The flag says off, so false marks the chosen radio. It shows the frame ending in 1, the
    // others the one ending in 0.
    const bool off[3] = {false, true, true};
    for (int i = 0; i < 3; ++i) tags[i] = layer->addRadioCenter("radio_0", 0, nullptr, release(), off[i]);
    auto radio = [&](int i) { return dynamic_cast<CRSprite*>(layer->getChildByTag(tags[i])); };
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i) s += radio(i)->getSpriteFrameName().back();
        return s;
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(radio(i), nullptr);
        EXPECT_EQ(radio(i)->getUserInt(), i);
        // All three have the same kind, so they form one group; a group number would show in the
        // bits from 12 up.
        EXPECT_EQ(radio(i)->getKind(), 0x41);
        // The stored name stays the one ending in 0 even for the first radio, which is showing
        // radio_1 at this moment.
        EXPECT_EQ(radio(i)->getFrameName(), "radio_0");
        EXPECT_EQ(radio(i)->getPosition(), CZEMGrp::ptMenuCenter);
        EXPECT_TRUE(layer->hasButton(radio(i)));
    }
    EXPECT_EQ(shown(), "100");

    std::vector<CRSprite*> released;
    layer->afterRelease = [&](CRSprite* b) { released.push_back(b); };
    step(30);  // past the creation guard
    // All three lie on each other: the newest takes the touch.
    tap(radio(2)->getOffsetHit() + eng::Vec2(5, 5));
    step(10);
    EXPECT_EQ(shown(), "001");
    // One tap gives one release although three radios lie under the point. Radio 0, which the tap
    // switched off, is not reported.
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], radio(2));

    // changeRadio sets one radio and does not touch its neighbours, so a caller can leave two on,
    // as "101" shows. A caller that wants a single choice has to switch the old one off too.
    EXPECT_TRUE(layer->changeRadio(tags[0], false));
    EXPECT_EQ(shown(), "101");
    // Only radios are changed.
    addFrame("btn");
    const int plain = layer->addButtonCenter("btn", 0, press(), release());
    EXPECT_FALSE(layer->changeRadio(plain, true));
    EXPECT_EQ(layer->m_nRadioIndex, 3);
}

// --- gauges ---

TEST_F(CoreLayerWidgetsTest, GaugeDrawsItsRatioAndKeepsBothCaps) {
    runLayer();
    addFrame("gage_0", {200, 500}, {240, 40});
    // The fill lies inside the base with 20 free at either side (220 - 200 and 440 - 420) and 10
    // above and below.
    addFrame("gage_1", {220, 510}, {200, 20});
    const int tag = layer->addGageCenter("gage_0", 3, 10, {0, 0});
    auto* base = dynamic_cast<CRSprite*>(layer->getChildByTag(tag));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(base->getPosition(), CZEMGrp::ptMenuCenter);
    auto* fill = dynamic_cast<eng::Scale9Sprite*>(base->getChildByTag(CoreLayer::kTagGaugeFill));
    ASSERT_NE(fill, nullptr);
    // A cap of 10 is kept at each end of the 200-wide fill, so the part that stretches starts at
    // 10 and is 200 - 2 * 10 = 180 wide.
    EXPECT_EQ(fill->getCapInsets(), eng::Rect(10, 0, 180, 0));
    EXPECT_EQ(fill->getAnchorPoint(), eng::Vec2(0, 0.5f));
    // Both caps together, 2 * 10: the narrowest width the fill can have before it must be
    // squeezed.
    EXPECT_EQ(fill->getUserFloat(), 20);
    // The base's visible centre is (320, 520); the fill starts 100 left of it.
    expectPoint(fill->getPosition(), 220, 520);

    struct Case {
        float ratio, width, scaleX;
    };
    // The width stays between 20 and 200, and what is missing below 20 is made up by scaling.
    // Ratio 0.05 asks for 10, so the fill is 20 wide at scale 10 / 20 = 0.5; 0.1 asks for exactly
    // 20 and needs no scaling; 2 is cut to the full 200; 0 keeps the caps but scales them to
    // nothing.
    const Case cases[] = {{0.5f, 100, 1}, {0.05f, 20, 0.5f}, {0.1f, 20, 1}, {2, 200, 1}, {0, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_TRUE(layer->calcGage(tag, c.ratio));
        EXPECT_NEAR(fill->getContentSize().width, c.width, 1e-4);
        EXPECT_EQ(fill->getContentSize().height, 20);
        EXPECT_NEAR(fill->getScaleX(), c.scaleX, 1e-6);
    }
    EXPECT_FALSE(layer->calcGage(999, 0.5f));

    const int top = layer->addGageTop("gage_0", 3, 10);
    EXPECT_EQ(layer->getChildByTag(top)->getAnchorPoint(), eng::Vec2(0.5f, 1));
    EXPECT_EQ(layer->getChildByTag(top)->getPosition(), CZEMGrp::ptMenuTop);
}

TEST_F(CoreLayerWidgetsTest, GaugeAnimationReachesItsTargetInCountedSteps) {
    runLayer();
    addFrame("gage_0", {200, 500}, {240, 40});
    addFrame("gage_1", {220, 510}, {200, 20});
    const int tag = layer->addGageCenter("gage_0", 3, 10);
    // The ratio reached so far is kept in the base's user float, so each call below starts from
    // what the one before left there. The result true means the animation has ended.
    eng::Node* base = layer->getChildByTag(tag);
    // Up: 0.2, 0.4, then the last 0.1 + 0.001.
    EXPECT_FALSE(layer->calcGageAnimation(tag, 0.5f, 0.2f));
    EXPECT_FALSE(layer->calcGageAnimation(tag, 0.5f, 0.2f));
    EXPECT_TRUE(layer->calcGageAnimation(tag, 0.5f, 0.2f));
    EXPECT_NEAR(base->getUserFloat(), 0.501f, 1e-5);
    // Down past 0: held at 0.
    EXPECT_FALSE(layer->calcGageAnimation(tag, 0, 0.3f));
    // From 0.501 the first step left 0.201; this one would reach -0.099 and is cut to 0.
    EXPECT_TRUE(layer->calcGageAnimation(tag, 0, 0.3f));
    EXPECT_EQ(base->getUserFloat(), 0);
    EXPECT_TRUE(layer->calcGageAnimation(tag, 0, 0.3f));  // already there
    // Rising to a target beyond 1 stops at 1.
    layer->calcGage(tag, 0.9f);
    // A step from 0.9 gives 1.1, still short of 1.5. It has to count as finished, or a caller
    // waiting for true would never stop. It also shows that calcGage stores its ratio where the
    // animation reads it.
    EXPECT_TRUE(layer->calcGageAnimation(tag, 1.5f, 0.2f));
    EXPECT_EQ(base->getUserFloat(), 1);
}

// --- scroll views ---

TEST_F(CoreLayerWidgetsTest, ScrollViewShapesAndReset) {
    runLayer();
    // The two corners are measured from the menu centre: their difference is the view size, 640 x
    // 400, and the lower-left one shifts the position.
    const int tag = layer->addScrollView(5, {-320, -200}, {320, 200}, 1000, 0, 0);
    auto* view = dynamic_cast<eng::ScrollView*>(layer->getChildByTag(tag));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 5);
    EXPECT_EQ(view->getViewSize(), eng::Size(640, 400));
    EXPECT_EQ(view->getContentSize(), eng::Size(640, 1000));
    EXPECT_EQ(view->getDirection(), eng::ScrollView::Direction::VERTICAL);
    // Content starts at its top: view height less content height, 400 - 1000 = -600.
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -600));
    EXPECT_EQ(view->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(view->getPosition(), CZEMGrp::ptMenuCenter + eng::Vec2(-320, -200));
    EXPECT_TRUE(view->isCascadeOpacityEnabled());
    EXPECT_EQ(view->getUserInt(), 0);
    CoreLayer* inner = CoreLayer::innerLayerOf(view);
    ASSERT_NE(inner, nullptr);
    // The inner layer counts its own tags, and from a low number, so children numbered by hand can
    // collide with it.
    EXPECT_EQ(inner->m_nTag, 1);
    EXPECT_TRUE(inner->isCascadeOpacityEnabled());

    // Adding a view does not make it the current one; the getters go by m_nScrollTag and
    // m_nTextScrollTag, which the owner sets.
    EXPECT_EQ(layer->getScrollView(), nullptr);
    layer->m_nScrollTag = tag;
    EXPECT_EQ(layer->getScrollView(), view);
    EXPECT_EQ(layer->getScrollViewLayer(), inner);
    EXPECT_EQ(layer->getScrollTextLayer(), nullptr);

    // Taller while at the top: the top stays in view.
    EXPECT_TRUE(layer->resetScrollView(tag, 1200, 0, 0));
    // 400 - 1200 = -800. Had the offset stayed at -600, the first 200 of the content would have
    // slid out above the view.
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -800));
    EXPECT_EQ(view->getContentSize(), eng::Size(640, 1200));
    EXPECT_FALSE(layer->resetScrollView(999, 1200, 0, 0));
    // The tag exists here but names a plain node, so the type has to be checked as well as the
    // lookup.
    EXPECT_FALSE(layer->resetScrollView(layer->addNodeCenter(0, {}), 1200, 0, 0));

    struct Case {
        float h, w;
        eng::Size content;
        eng::ScrollView::Direction d;
    };
    // The lengths choose the direction: a width alone scrolls sideways, a nonzero height up and
    // down, two zeros both ways. A length that is not positive takes the view's own, so height -1
    // is VERTICAL with content no larger than the view.
    const Case cases[] = {{0, 900, {900, 400}, eng::ScrollView::Direction::HORIZONTAL},
                          {-1, 0, {640, 400}, eng::ScrollView::Direction::VERTICAL},
                          {0, 0, {640, 400}, eng::ScrollView::Direction::BOTH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w - c.h);
        auto* v = dynamic_cast<eng::ScrollView*>(layer->getChildByTag(layer->addScrollView(0, {-320, -200}, {320, 200}, c.h, c.w, 7)));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getContentSize(), c.content);
        EXPECT_EQ(v->getDirection(), c.d);
        EXPECT_EQ(v->getUserInt(), 7);
        // The same lengths must give the same shape again; just the user value moves from 7 to 9.
        EXPECT_TRUE(layer->resetScrollView(v->getTag(), c.h, c.w, 9));
        EXPECT_EQ(v->getContentSize(), c.content);
        EXPECT_EQ(v->getDirection(), c.d);
        EXPECT_EQ(v->getUserInt(), 9);
    }

    auto* bottom = dynamic_cast<eng::ScrollView*>(layer->getChildByTag(layer->addScrollViewBottom(0, {-100, 10}, {100, 110}, 300, 0, -1)));
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(bottom->getPosition(), CZEMGrp::ptMenuBottom + eng::Vec2(-100, 10));
    EXPECT_EQ(bottom->getUserInt(), -1);
    layer->m_nTextScrollTag = bottom->getTag();
    EXPECT_EQ(layer->getScrollTextLayer(), CoreLayer::innerLayerOf(bottom));
}

// --- the list view ---

// A list's owner writing "c<k>" for a row created, "d<k>" for one destroyed,
// "f" for the per-frame call with the inner layer, "p x y @frame" for a tap.
class ListOwner : public CoreLayer {
public:
    void pushItem(eng::Vec2 p) {
        calls.push_back("p " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)) + " @" +
                        std::to_string(platform::FrameLoop::instance().frames()));
    }
    void createItem(eng::Node* row, int k) {
        // One callback has two uses: with a row and its index, or with the inner layer itself once
        // per drawn frame. The node passed is what tells them apart.
        if (row == inner) {
            calls.push_back("f" + std::to_string(k));
            return;
        }
        EXPECT_EQ(row->getTag(), k);
        calls.push_back("c" + std::to_string(k));
    }
    // Row nodes are added once and come back as "c0" after "d0", so this call is about a row's
    // contents; the node and its tag remain.
    void destroyItem(eng::Node* row) { calls.push_back("d" + std::to_string(row->getTag())); }
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    CoreLayer* inner = nullptr;
    std::vector<std::string> calls;
};

class ListViewTest : public UiFixture {
protected:
    // Ten rows 100 apart in a 300-high view.
    void build(int user = 100) {
        runLayer();
        owner = eng::createAutoreleased<ListOwner>(1);
        // The user value is the row pitch and has to match the spacing of the rows below; a
        // negative one turns rows off.
        tag = layer->addScrollView(0, {-320, -150}, {320, 150}, 1000, 0, user);
        view = dynamic_cast<eng::ScrollView*>(layer->getChildByTag(tag));
        inner = CoreLayer::innerLayerOf(view);
        owner->inner = inner;
        for (int k = 0; k < 10; ++k) {
            eng::Node* row = eng::Node::create();
            row->setPosition(eng::Vec2(320, 1000 - 100 * k - 50));
            inner->addChild(row, 0, k);
        }
        // Binding comes last because it creates the visible rows at once, and those need their
        // nodes in place under tags 0 to 9.
        inner->setScrollItem(owner.get(), &ListOwner::pushItem, &ListOwner::createItem, &ListOwner::destroyItem);
    }
    // A point of the content (x from the left, y down from the top) in window points.
    eng::Vec2 at(float x, float y) const { return inner->convertToWorldSpace(eng::Vec2(x, 1000 - y)); }

    // The owner is autoreleased and has no parent, so this reference keeps it alive while frames
    // run.
    eng::RefPtr<ListOwner> owner;
    int tag = 0;
    eng::ScrollView* view = nullptr;
    CoreLayer* inner = nullptr;
};

TEST_F(ListViewTest, RowsComeAndGoWithTheOffset) {
    build();
    EXPECT_EQ(owner->take(), (std::vector<std::string>{"c0", "c1", "c2"}));
    // The window now covers depths 150 to 450: row 0 (0 to 100) is out, row 1 is still half in
    // view, rows 3 and 4 have come in.
    view->setContentOffset(view->getContentOffset() + eng::Vec2(0, 150));
    EXPECT_EQ(owner->take(), (std::vector<std::string>{"d0", "c3", "c4"}));
    inner->fateItem(false);
    EXPECT_TRUE(owner->take().empty());
    // With true the visible rows are created again, with no destroy call before; with false just
    // the differences are reported.
    inner->fateItem(true);
    EXPECT_EQ(owner->take(), (std::vector<std::string>{"c1", "c2", "c3", "c4"}));
    // Back to the top, animated: rows follow every step of the move.
    view->setContentOffset(eng::Vec2(0, -700), true);
    step(20);
    // Row 4 leaves and row 0 enters as the window's top passes depth 100; row 3 leaves only on
    // reaching 0. A single jump would have handled rows 3 and 4 together.
    EXPECT_EQ(owner->take(), (std::vector<std::string>{"d4", "c0", "d3"}));
    // The bounds the view holds the offset in.
    EXPECT_EQ(view->minContainerOffset(), eng::Vec2(0, -700));
    EXPECT_EQ(view->maxContainerOffset(), eng::Vec2(0, 0));
}

TEST_F(ListViewTest, HorizontalRowsCountFromTheLeft) {
    runLayer();
    owner = eng::createAutoreleased<ListOwner>(1);
    auto* v = dynamic_cast<eng::ScrollView*>(layer->getChildByTag(layer->addScrollView(0, {-150, -50}, {150, 50}, 0, 800, 160)));
    CoreLayer* in = CoreLayer::innerLayerOf(v);
    owner->inner = in;
    // The rows all sit at the origin: index, pitch and offset decide which are created, not the
    // nodes' positions.
    for (int k = 0; k < 5; ++k) in->addChild(eng::Node::create(), 0, k);
    in->setScrollItem(owner.get(), &ListOwner::pushItem, &ListOwner::createItem, &ListOwner::destroyItem);
    EXPECT_EQ(owner->take(), (std::vector<std::string>{"c0", "c1"}));
    // The window is now 320 to 620 with a pitch of 160. Row 1 ends at exactly 320 and is out; row
    // 3 (480 to 640) is partly in and counts.
    v->setContentOffset(eng::Vec2(-320, 0));
    EXPECT_EQ(owner->take(), (std::vector<std::string>{"d0", "d1", "c2", "c3"}));
}

TEST_F(ListViewTest, ATapReachesPushItemAFrameLaterAndADragNever) {
    build();
    owner->take();
    const std::int64_t f = frame();
    tap(at(50, 120));
    EXPECT_TRUE(owner->take().empty());
    step();
    // The point arrives in content units with y counted down from the top, as at() takes it, and
    // with the number of the next frame.
    EXPECT_EQ(owner->take(), (std::vector<std::string>{"p 50 120 @" + std::to_string(f + 1)}));
    step(5);
    EXPECT_TRUE(owner->take().empty());

    // A drag scrolls; it is no tap.
    const eng::Vec2 p = at(50, 120);
    down(p);
    move(p + eng::Vec2(0, 20));
    move(p + eng::Vec2(0, 40));
    up(p + eng::Vec2(0, 40));
    step(60);
    // Scrolling may create and destroy rows, so the log need not be empty; just entries for taps
    // are ruled out.
    for (const std::string& c : owner->take()) EXPECT_NE(c[0], 'p') << c;
    EXPECT_NE(view->getContentOffset(), eng::Vec2(0, -700));

    // Outside the view: nothing.
    tap(inner->convertToWorldSpace(eng::Vec2(50, 1000)) + eng::Vec2(0, 400));
    step(2);
    EXPECT_TRUE(owner->take().empty());
}

TEST_F(ListViewTest, ButtonsOnRowsAreTouchedThroughTheList) {
    build();
    // High on the canvas: inside the window the view shows at the top.
    addFrame("btn", {100, 930}, {80, 60});
    inner->m_nTag = 100;  // clear of the rows' tags
    const int b = inner->addButtonCenter("btn", 0, press(), release());
    CRSprite* button = inner->getButton(b);
    ASSERT_NE(button, nullptr);
    // The inner layer's button calls the inner layer's handlers: the recording layer is not it.
    button->setTarget(layer, press(), release(), button->getKind());
    step(30);
    const eng::Vec2 p = inner->convertToWorldSpace(button->getOffsetHit() + eng::Vec2(5, 5));
    // Not while the running layer is locked.
    layer->m_bLock = true;
    tap(p);
    step(10);
    EXPECT_TRUE(layer->calls.empty());
    layer->m_bLock = false;
    tap(p);
    step(10);
    // One press and one release, both from the second tap; the tap under the lock was dropped, not
    // kept for later.
    EXPECT_EQ(layer->calls.size(), 2u);
    // A drag that starts on the button scrolls and presses nothing.
    layer->calls.clear();
    down(p);
    move(p + eng::Vec2(0, -30));
    up(p + eng::Vec2(0, -30));
    step(30);
    for (const std::string& c : layer->calls) EXPECT_EQ(c.find(" P "), std::string::npos) << c;
}

TEST_F(ListViewTest, NegativeUserValueCallsCreateItemEveryDrawnFrame) {
    build(-1);
    EXPECT_TRUE(owner->take().empty());  // no rows without a pitch
    step(3);
    EXPECT_EQ(owner->take(), (std::vector<std::string>{"f0", "f0", "f0"}));
    // The calls hang on drawing: frames go on, but a hidden view makes none.
    view->setVisible(false);
    step(3);
    EXPECT_TRUE(owner->take().empty());
}

// --- pictures ---

TEST_F(CoreLayerWidgetsTest, PicturesFittedIntoAFramesPlace) {
    runLayer();
    addFrame("slot", {100, 900}, {80, 60});
    // Visible centre (140, 930) against the full centre (320, 512).
    expectPoint(CoreLayer::coverSprite("slot"), -180, 418);
    expectPoint(CoreLayer::coverSprite("missing"), 0, 0);

    auto* picture = eng::Sprite::createWithTexture(eng::Texture2D::create("face", 160, 160));
    CoreLayer::buttonSpriteFrame(picture, "slot");
    EXPECT_EQ(picture->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    expectPoint(picture->getPosition(), -180, 418);
    // The larger ratio wins: 80 / 160 = 0.5 for the width against 60 / 160 = 0.375 for the height.
    // The square picture covers the slot and stands 80 high in a place of 60.
    EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
    // The same slot measured from the canvas's lower-left corner instead of its centre, hence
    // (100, 900) and not (-180, 418).
    CoreLayer::childSpriteFrame(picture, "slot");
    EXPECT_EQ(picture->getAnchorPoint(), eng::Vec2(0, 0));
    expectPoint(picture->getPosition(), 100, 900);

    const int h = layer->addButtonCenter("slot", 0, press(), release());
    // The call starts at the layer, while the button sits below its holder, so the change has to
    // pass down through the levels.
    CoreLayer::childEnable(layer, false);
    EXPECT_FALSE(layer->getButton(h)->isEnable());
    CoreLayer::childEnable(layer, true);
    EXPECT_TRUE(layer->getButton(h)->isEnable());
    CoreLayer::childOpacity(layer, 40);
    EXPECT_EQ(layer->getChildByTag(h)->getOpacity(), 40);
    EXPECT_EQ(layer->getButton(h)->getOpacity(), 40);
}

TEST_F(CoreLayerWidgetsTest, DownloadedPicturesShareOneTexturePerIdAndBadBytesGiveNothing) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    const platform::Bytes png = engine_test::pngHeader(64, 32);
    eng::Sprite* a = CoreLayer::createUrlImages(png, 1234567890123LL);
    eng::Sprite* b = CoreLayer::createUrlImages(png, 1234567890123LL);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getTexture(), cache->getTextureForKey("/1234567890123"));
    EXPECT_EQ(a->getParent(), nullptr);

    // Failed pictures must leave the cache as it was; an entry under a bad id would be handed out
    // to the next caller.
    const std::size_t before = cache->size();
    EXPECT_EQ(CoreLayer::createUrlImages({1, 2, 3, 4}, 77), nullptr);
    EXPECT_EQ(CoreLayer::createUrlImages({}, 78), nullptr);
    EXPECT_EQ(cache->size(), before);
    EXPECT_EQ(cache->getTextureForKey("/77"), nullptr);
}

}  // namespace
