/*
 * Checks two drawing helpers by what they leave in the engine's objects, not by pixels. For
 * createStroke the render texture keeps a record of the copies drawn into it, and the tests
 * compare their place, tint and blending, then make sure the source sprite is unchanged. For
 * createVariedLabelTTF the returned node's children are flattened by items() into plain records,
 * which are compared with tables of expected texts, pictures, positions and colours.
 */
#include "app/text/label_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/engine_fixture.h"
#include "play/video/czemgrp.h"
#include "support/fresh_platform.h"

namespace {

using eng::Color3B;
using eng::TextHAlignment;

// --- the outline ---

class StrokeTest : public testing_support::FreshPlatform {
protected:
    // The anchor is set to the middle because the expected centre of the circle is worked out from
    // it.
    eng::Sprite* sprite() {
        eng::Sprite* s = eng::Sprite::createWithTexture(eng::Texture2D::create("badge", 100, 40));
        s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        return s;
    }
};

TEST_F(StrokeTest, TwelveTintedCopiesAroundTheCircleIntoALargerTexture) {
    eng::Sprite* s = sprite();
    eng::RenderTexture* rt = createStroke(s, 10, eng::Color4B(255, 0, 64, 128), false);
    ASSERT_NE(rt, nullptr);
    // The radius is added on both sides: 100 + 2 * 1 by 40 + 2 * 1. The anchor point therefore
    // lands at 1 + 50, 1 + 20, the centre used below.
    EXPECT_EQ(rt->getContentSize(), eng::Size(102, 42));
    EXPECT_EQ(rt->getBeginCount(), 1);
    EXPECT_EQ(rt->getEndCount(), 1);
    EXPECT_TRUE(rt->getSprite()->isFlippedY()) << "a render texture shows upright when flipped";

    const auto& drawn = rt->getDrawn();
    ASSERT_EQ(drawn.size(), 12u);
    // The circle is about the sprite's anchor set a radius (1) in from the corner.
    const eng::Vec2 centre(51, 21);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].name, "badge");
        // The outline colour is split: red, green and blue become the tint, and its alpha becomes
        // the opacity of the copies.
        EXPECT_EQ(drawn[i].color, Color3B(255, 0, 64));
        EXPECT_EQ(drawn[i].opacity, 128);
        EXPECT_EQ(drawn[i].blend, eng::BlendFunc::ADDITIVE);
        const float dx = drawn[i].position.x - centre.x, dy = drawn[i].position.y - centre.y;
        EXPECT_NEAR(std::hypot(dx, dy), 1.0, 1e-4);
        // 30 degrees a step, clockwise from the top.
        double angle = std::atan2(dx, dy) * 180 / 3.14159265358979;
        // With dx passed first, atan2 gives 0 at the top and grows clockwise, but it runs from
        // -180 to 180. Step 7 comes out as -150 and becomes 210 here. The small margin keeps a
        // first copy that rounding puts just below 0 from turning into 360.
        if (angle < -1e-3) angle += 360;
        EXPECT_NEAR(angle, 30.0 * double(i), 1e-3);
    }
    EXPECT_NEAR(drawn[3].position.x, 52, 1e-4);  // 90 degrees: right of the centre
    EXPECT_NEAR(drawn[3].position.y, 21, 1e-4);
}

TEST_F(StrokeTest, TheSpriteIsLeftAsItWas) {
    eng::Sprite* s = sprite();
    // Distinctive values, so that a helper which put back fixed defaults instead of the sprite's
    // own state would fail the checks below.
    s->setPosition(5, 6);
    s->setColor(Color3B(1, 2, 3));
    s->setBlendFunc(eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    s->setVisible(false);
    s->setOpacity(77);

    eng::RenderTexture* rt = createStroke(s, 20, eng::Color4B(0, 0, 0, 255), true);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getDrawn().size(), 12u) << "a hidden sprite still gets its outline";
    EXPECT_FALSE(rt->getSprite()->isFlippedY()) << "flip shows the texture the other way up";

    EXPECT_EQ(s->getPosition(), eng::Vec2(5, 6));
    EXPECT_EQ(s->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getOpacity(), 77);
}

TEST_F(StrokeTest, NothingToOutline) {
    EXPECT_EQ(createStroke(nullptr, 10, eng::Color4B::BLACK, false), nullptr);
    eng::Sprite* empty = eng::Sprite::createWithTexture(eng::Texture2D::create("none", 0, 0));
    // Size 0 adds no border, so the texture would be 0 x 0; the result is null rather than an
    // empty texture.
    EXPECT_EQ(createStroke(empty, 0, eng::Color4B::BLACK, false), nullptr) << "no texture of zero size";
}

// --- the varied label ---

// The stand-in labels are half the font size a character and 1.25 font sizes
// a line: at size 20, 10 a character and 25 a line.
constexpr float kSize = 20;

struct Item {
    std::string what;  // a label's text, or "pic:" and the picture's file
    float x, y;
    Color3B colour = Color3B::WHITE;

    // Positions may differ by rounding. The colour of a picture is left out of the comparison,
    // since items() doesn't read it and leaves the default white.
    bool operator==(const Item& o) const {
        return what == o.what && std::fabs(x - o.x) < 1e-3f && std::fabs(y - o.y) < 1e-3f &&
               (what.rfind("pic:", 0) == 0 || colour == o.colour);
    }
};

// Lets GoogleTest print an Item when a comparison fails. The casts to int make the colour bytes
// appear as numbers and not as characters.
std::ostream& operator<<(std::ostream& os, const Item& i) {
    return os << "{" << i.what << " @" << i.x << "," << i.y << " rgb " << int(i.colour.r) << "," << int(i.colour.g)
              << "," << int(i.colour.b) << "}";
}

// Keeps the order of the children, so the expected lists must name the pieces in the order they
// were added. Children that are neither labels nor sprites are skipped. The colour is the label's
// text colour, not the colour of the node.
std::vector<Item> items(eng::Node* node) {
    std::vector<Item> out;
    for (eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) {
            const eng::Color4B c = label->getTextColor();
            out.push_back({label->getString(), child->getPositionX(), child->getPositionY(), Color3B(c.r, c.g, c.b)});
        } else if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) {
            out.push_back({"pic:" + sprite->getSpriteFrameName(), child->getPositionX(), child->getPositionY()});
        }
    }
    return out;
}

class VariedLabelTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        // A 40 x 40 bomb: scaled to the font size, it is 20 wide.
        platform::Files::instance().registerAsset("img/cut_bomb.png", engine_test::pngHeader(40, 40));
        platform::Files::instance().registerAsset("img/cut_gold.png", engine_test::pngHeader(20, 10));
    }
};

TEST_F(VariedLabelTest, Layouts) {
    const Color3B W = Color3B::WHITE, red(255, 0, 0), teal(0, 0x80, 0x80);
    struct Case {
        const char* name;
        // Literals such as "\x07" "FF0000" are written in two parts because a \x escape takes in
        // all the hex digits that follow it.
        std::string text;
        float width;
        TextHAlignment align;
        eng::Size size;
        std::vector<Item> expected;
    };
    // x is a piece's left edge and y the middle of its line, measured from the bottom: the first
    // of three lines is at 75 - 12.5 = 62.5. "abc" is 30 wide, so in 100 it starts at 35 when
    // centred and at 70 when right-aligned. "aa bb" takes 50 of 55, and " cc" would make 80, so it
    // wraps. In the right-aligned case "aa" counts as 20 without its space and starts at 40 - 20.
    // An empty line takes up height but adds no child.
    const std::vector<Case> cases = {
        {"one line", "abc", 100, TextHAlignment::LEFT, {100, 25}, {{"abc", 0, 12.5f, W}}},
        {"centred", "abc", 100, TextHAlignment::CENTER, {100, 25}, {{"abc", 35, 12.5f, W}}},
        {"right", "abc", 100, TextHAlignment::RIGHT, {100, 25}, {{"abc", 70, 12.5f, W}}},
        {"no width fits the widest line", "ab\ncdef", 0, TextHAlignment::RIGHT, {40, 50},
         {{"ab", 20, 37.5f, W}, {"cdef", 0, 12.5f, W}}},
        {"line break and an empty line", "a\n\nb", 50, TextHAlignment::LEFT, {50, 75},
         {{"a", 0, 62.5f, W}, {"b", 0, 12.5f, W}}},
        {"colour of what follows", "ab\x07" "FF0000cd\x07" "008080e", 100, TextHAlignment::LEFT, {100, 25},
         {{"ab", 0, 12.5f, W}, {"cd", 20, 12.5f, red}, {"e", 40, 12.5f, teal}}},
        {"colour lower-case hex and kept across lines", "\x07" "ff0000a\nb", 100, TextHAlignment::LEFT,
         {100, 50}, {{"a", 0, 37.5f, red}, {"b", 0, 12.5f, red}}},
        {"pictures scaled to the font size", "x\x04y\x02", 100, TextHAlignment::LEFT, {100, 25},
         {{"x", 0, 12.5f, W}, {"pic:img/cut_bomb.png", 10, 12.5f}, {"y", 30, 12.5f, W},
          {"pic:img/cut_gold.png", 40, 12.5f}}},
        {"words wrap, the space at the wrap goes", "aa bb cc", 55, TextHAlignment::LEFT, {55, 50},
         {{"aa bb", 0, 37.5f, W}, {"cc", 0, 12.5f, W}}},
        {"a wrapped line is aligned without its trailing space", "aa bbbb", 40, TextHAlignment::RIGHT,
         {40, 50}, {{"aa", 20, 37.5f, W}, {"bbbb", 0, 12.5f, W}}},
        {"a word longer than the width is broken", "abcdefg", 30, TextHAlignment::LEFT, {30, 75},
         {{"abc", 0, 62.5f, W}, {"def", 0, 37.5f, W}, {"g", 0, 12.5f, W}}},
        {"UTF-8 characters count one each", "\xED\x95\x9C\xEA\xB8\x80" "ab", 30, TextHAlignment::LEFT,
         {30, 50}, {{"\xED\x95\x9C\xEA\xB8\x80" "a", 0, 37.5f, W}, {"b", 0, 12.5f, W}}},
        {"empty text", "", 100, TextHAlignment::LEFT, {100, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* node = createVariedLabelTTF(c.text, c.width, kSize, W, c.align);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getContentSize(), c.size);
        EXPECT_EQ(items(node), c.expected);
        for (eng::Node* child : node->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child)) {
                EXPECT_EQ(label->getKind(), eng::Label::Kind::TTF);
                EXPECT_EQ(label->getFontName(), CZEMGrp::font);
                EXPECT_EQ(label->getFontSize(), kSize);
            }
    }
}

TEST_F(VariedLabelTest, BadInputIsShownPlainly) {
    const Color3B W = Color3B::WHITE;
    // U+FFFD, shown once for each byte that can't be decoded: the cut-off character gives two of
    // them, and the overlong form and the surrogate together give 2 + 3 = 5. A bad colour code
    // loses just its 7; the characters behind it stay as text.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string text;
        std::vector<Item> expected;
    };
    const std::vector<Case> cases = {
        {"a 7 without six hex digits is dropped", "a\x07" "12x456b", {{"a12x456b", 0, 12.5f, W}}},
        {"a 7 cut off by the end", "a\x07" "FFFF", {{"aFFFF", 0, 12.5f, W}}},
        {"a 7 as the last character", std::string("a\x07"), {{"a", 0, 12.5f, W}}},
        {"a stray continuation byte", "a\x80" "b", {{"a" + fffd + "b", 0, 12.5f, W}}},
        {"a character cut off by the end", "a\xED\x95", {{"a" + fffd + fffd, 0, 12.5f, W}}},
        {"an overlong form and a surrogate", "\xC0\xAF\xED\xA0\x80",
         {{fffd + fffd + fffd + fffd + fffd, 0, 12.5f, W}}},
        {"a missing picture is left out", "a\x01" "b", {{"ab", 0, 12.5f, W}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each case, so after the loop the log holds the last case alone. The
        // missing picture must therefore stay last in the table for the check below.
        platform::clearLog();
        // Width 0 sets no limit, so nothing wraps and the expected pieces all lie on one line at
        // 12.5.
        eng::Node* node = createVariedLabelTTF(c.text, 0, kSize, W, TextHAlignment::LEFT);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(items(node), c.expected);
    }
    EXPECT_TRUE(platform::logContains("img/cut_wing.png")) << "the missing picture is logged";
}

}  // namespace
