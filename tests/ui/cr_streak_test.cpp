/*
 * Checks a textured band laid along a three-point curve: its geometry when built, the scrolling of
 * its texture over stepped frames, and the one strip it draws. The geometry cases read the
 * vertices straight after create and need no running layer; the last two start one first, because
 * they look at what stepped frames produce. Vertices and texture coordinates come in pairs, so
 * point j owns entries 2j and 2j + 1, one on each edge of the band.
 */
#include "ui/cr_streak.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/gl_calls.h"
#include "platform/engine/gl_program.h"
#include "platform/engine/gl_record.h"
#include "support/ui_fixture.h"

namespace {

using testing_support::UiFixture;

class CRStreakTest : public UiFixture {
protected:
    // Creates the texture on first use and then hands back the same pointer, which the getTexture
    // and getName comparisons depend on.
    eng::Texture2D* texture() {
        if (!texture_) texture_ = eng::Texture2D::create("ihd/99_streak.png", 16, 16);
        return texture_;
    }
    eng::Texture2D* texture_ = nullptr;
};

TEST_F(CRStreakTest, AStraightCurveOfTwoHundredUnits) {
    CRStreak* s = CRStreak::create({0, 0}, {100, 0}, {200, 0}, texture());
    ASSERT_NE(s, nullptr);
    // 0.02 points per unit over 200 units, plus 2, gives 4 + 2 = 6 points.
    ASSERT_EQ(s->getPointCount(), 6u);
    EXPECT_EQ(s->getPosition(), eng::Vec2(100, 0));
    // The curve spans 200 by 0; the band adds 4 units on every side, which makes 208 by 8.
    EXPECT_EQ(s->getContentSize(), eng::Size(208, 8));
    EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_TRUE(s->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(s->getTexture(), texture());
    EXPECT_EQ(s->getOpacity(), 0);
    // Setting an opacity must not change what the getter reports.
    s->setOpacity(200);
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_FALSE(s->isOpacityModifyRGB());

    const auto& v = s->getVertices();
    const auto& t = s->getTexCoords();
    ASSERT_EQ(v.size(), 12u);
    ASSERT_EQ(t.size(), 12u);
    for (int j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        // Points every 40 units from -100 to 100 about the box centre; the band 4 either side.
        const float x = -100 + 40.0f * j;
        EXPECT_NEAR(v[2 * j].x, x, 1e-4);
        EXPECT_NEAR(v[2 * j + 1].x, x, 1e-4);
        EXPECT_NEAR(std::abs(v[2 * j].y), 4, 1e-4);
        EXPECT_NEAR(v[2 * j].y, -v[2 * j + 1].y, 1e-4);
        EXPECT_EQ(t[2 * j].u, 0);
        EXPECT_EQ(t[2 * j + 1].u, 1);
        // v is the distance along the curve over the texture's height: 40 / 16 = 2.5 per point, so
        // 12.5 at the last.
        EXPECT_NEAR(t[2 * j].v, 2.5f * j, 1e-4);
        EXPECT_EQ(t[2 * j].v, t[2 * j + 1].v);
    }
}

TEST_F(CRStreakTest, CurvesAndADegenerateBand) {
    // A bend: every vertex lies 4 from its point, across the curve's direction there.
    CRStreak* bend = CRStreak::create({0, 0}, {100, 100}, {200, 0}, texture());
    ASSERT_NE(bend, nullptr);
    // Each leg is sqrt(20000) = 141.42 long, so 0.02 * 282.84 = 5.66 is cut to 5, and 2 more make
    // 7 points.
    EXPECT_EQ(bend->getPointCount(), std::uint32_t(int(0.02f * 2 * std::sqrt(20000.0f)) + 2));
    const auto& v = bend->getVertices();
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) EXPECT_NEAR(v[i].distance(v[i + 1]), 8, 1e-3);

    // With all three points equal the length is 0, which leaves the minimum of two points. There
    // is no direction to lay the band across, so the vertices collapse onto the centre, while the
    // box keeps the band's 8 by 8.
    CRStreak* dot = CRStreak::create({5, 5}, {5, 5}, {5, 5}, texture());
    ASSERT_NE(dot, nullptr);
    ASSERT_EQ(dot->getPointCount(), 2u);
    EXPECT_EQ(dot->getPosition(), eng::Vec2(5, 5));
    EXPECT_EQ(dot->getContentSize(), eng::Size(8, 8));
    for (const eng::Vec2& p : dot->getVertices()) EXPECT_EQ(p, eng::Vec2(0, 0));
    EXPECT_EQ(dot->getTexCoords()[2].v, 0);
}

TEST_F(CRStreakTest, TheTextureFlowsOnlyWhileShown) {
    runLayer();
    CRStreak* s = CRStreak::create({0, 0}, {100, 0}, {200, 0}, texture());
    s->setVisible(false);
    layer->addChild(s);
    step(30);
    EXPECT_EQ(s->getTexCoords()[0].v, 0);
    EXPECT_EQ(s->getTexCoords()[10].v, 12.5f);

    s->setVisible(true);
    step(180);
    // 180 shown frames at 0.00555 each give 0.999, and the 30 hidden frames add nothing. Entry 10
    // belongs to the last point and moves by the same amount.
    EXPECT_NEAR(s->getTexCoords()[0].v, -0.999f, 1e-3);
    EXPECT_NEAR(s->getTexCoords()[10].v, 12.5f - 0.999f, 1e-3);
    step();
    // One whole texture length back: the same look, the v kept small.
    EXPECT_NEAR(s->getTexCoords()[0].v, -0.0045f, 1e-3);
    EXPECT_NEAR(s->getTexCoords()[11].v, 12.5f - 0.0045f, 1e-3);
}

TEST_F(CRStreakTest, DrawsOneTriangleStripAtItsGlobalZ) {
    runLayer();
    CRStreak* s = CRStreak::create({0, 0}, {100, 0}, {200, 0}, texture());
    s->setGlobalZOrder(3);
    layer->addChild(s);
    step();
    const auto& gl = eng::GLRecord::instance().gl;
    const eng::GLDraw* strip = nullptr;
    int strips = 0;
    for (const eng::GLDraw& d : gl.draws)
        if (d.mode == GL_TRIANGLE_STRIP) {
            strip = &d;
            ++strips;
        }
    ASSERT_EQ(strips, 1);
    EXPECT_EQ(strip->count, 12);
    EXPECT_EQ(strip->program, eng::kShaderPositionTexture);
    EXPECT_EQ(strip->texture, texture()->getName());
    EXPECT_EQ(strip->blendSrc, GL_SRC_ALPHA);
    EXPECT_EQ(strip->blendDst, GL_ONE_MINUS_SRC_ALPHA);
    // Twelve vertices with two floats each; the strip carries no colour attribute.
    ASSERT_EQ(strip->attribs.at(eng::kAttribTexCoord).size(), 24u);
    EXPECT_EQ(strip->attribs.count(eng::kAttribColor), 0u);
    EXPECT_GE(gl.drawnBatches, 1);
    EXPECT_GE(gl.drawnVertices, 12);

    // A new texture is kept and the old one let go.
    eng::Texture2D* other = eng::Texture2D::create("other.png", 8, 8);
    s->setTexture(other);
    EXPECT_EQ(s->getTexture(), other);
    // Setting the texture it already holds must leave it in place.
    s->setTexture(other);
    EXPECT_EQ(s->getTexture(), other);
    s->setBlendFunc(eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::ADDITIVE);
}

}  // namespace
