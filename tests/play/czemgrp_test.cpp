/*
 * Checks the screen metrics that CZEMGrp::AppOn works out from the Director's current view. The
 * helper window() installs a view of a given size, and AppOn has to run after it to refresh the
 * static values. The expected layout is a menu column 640 units wide, centred in the window and
 * spanning the smaller of the window width and 0.625 times its height. The statics outlive a test,
 * so each test calls AppOn before it reads them.
 */
#include "play/czemgrp.h"

#include <gtest/gtest.h>

#include "platform/engine/director.h"
#include "support/fresh_platform.h"

namespace {

class CZEMGrpTest : public testing_support::FreshPlatform {
protected:
    static void window(float w, float h) {
        eng::GLView* view = eng::GLView::create("test");
        view->setFrameSize(w, h);
        // With the design size equal to the frame size, one point is one pixel, which is why
        // szWindow and szPixel are expected to match.
        view->setDesignResolutionSize(w, h, eng::ResolutionPolicy::EXACT_FIT);
        eng::Director::getInstance()->setOpenGLView(view);
    }
};

void expectPoint(eng::Vec2 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
}

TEST_F(CZEMGrpTest, MenuColumnFollowsTheWindowShape) {
    struct Case {
        const char* name;
        float w, h;
        float column;  // M: the menu column's width in points
    };
    // For the phone 0.625 x 1280 = 800 exceeds 720, so the width decides; in landscape 0.625 x
    // 1080 = 675 is the smaller one.
    const Case cases[] = {
        {"9:16 phone", 720, 1280, 720},            // as wide as the window
        {"exactly 10:16", 640, 1024, 640},         // the border case takes the width
        {"3:4 tablet, wider than 10:16", 1080, 1440, 900},  // 0.625 x height
        {"16:9 landscape", 1920, 1080, 675},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window(c.w, c.h);
        CZEMGrp::AppOn();
        const float s = 640 / c.column;  // menu units per point
        EXPECT_EQ(CZEMGrp::szWindow, eng::Size(c.w, c.h));
        EXPECT_EQ(CZEMGrp::szPixel, eng::Size(c.w, c.h));
        EXPECT_EQ(CZEMGrp::szHalf, eng::Size(c.w / 2, c.h / 2));
        expectPoint(CZEMGrp::ptCenter, c.w / 2, c.h / 2);
        EXPECT_FLOAT_EQ(CZEMGrp::fMenuScaleX, c.w / 640);
        EXPECT_FLOAT_EQ(CZEMGrp::fMenuScaleY, c.column / 640);
        EXPECT_FLOAT_EQ(CZEMGrp::fMenuInvScaleY, s);
        EXPECT_FLOAT_EQ(CZEMGrp::fMenuScaleR, c.w / c.column);
        EXPECT_NEAR(CZEMGrp::fMenuMargin, s * (c.w - c.column) / 2, 1e-3);
        expectPoint(CZEMGrp::ptMenuTop, s * c.w / 2, s * c.h);
        expectPoint(CZEMGrp::ptMenuCenter, s * c.w / 2, s * c.h / 2);
        expectPoint(CZEMGrp::ptMenuBottom, s * c.w / 2, 0);
        EXPECT_EQ(CZEMGrp::fMenuRate, 1);
        EXPECT_EQ(CZEMGrp::fMenuSpaceT, 1024);
        EXPECT_EQ(CZEMGrp::fMenuSpaceC, 512);
    }
}

TEST_F(CZEMGrpTest, NineBySixteenAndTabletValues) {
    // The two shapes spelled out: the column fills a 9:16 phone, and is
    // centred with 64 menu units either side on a 3:4 tablet.
    window(720, 1280);
    CZEMGrp::AppOn();
    EXPECT_FLOAT_EQ(CZEMGrp::fMenuScaleY, 1.125f);
    EXPECT_FLOAT_EQ(CZEMGrp::fMenuMargin, 0);
    expectPoint(CZEMGrp::ptMenuTop, 320, 1137.7778f);

    window(1080, 1440);
    CZEMGrp::AppOn();
    EXPECT_FLOAT_EQ(CZEMGrp::fMenuScaleY, 1.40625f);
    // The side strip is (1080 - 900) / 2 = 90 points, and 90 x 640 / 900 = 64 menu units.
    EXPECT_NEAR(CZEMGrp::fMenuMargin, 64, 1e-3);
    expectPoint(CZEMGrp::ptMenuTop, 384, 1024);
    expectPoint(CZEMGrp::ptMenuCenter, 384, 512);
}

TEST_F(CZEMGrpTest, AnchorsAreTheFixedPoints) {
    window(720, 1280);
    CZEMGrp::AppOn();
    expectPoint(CZEMGrp::ptAnchorCenter, 0.5f, 0.5f);
    expectPoint(CZEMGrp::ptAnchorTop, 0.5f, 1);
    expectPoint(CZEMGrp::ptAnchorLeft, 0, 0.5f);
    expectPoint(CZEMGrp::ptAnchorRight, 1, 0.5f);
    expectPoint(CZEMGrp::ptAnchorBottom, 0.5f, 0);
}

// A missing view gives a size of 0 x 0, and dividing 640 by that column would be infinite. AppOn
// therefore takes over the zero size but leaves the inverse scale as it was, here from the
// 720-point column.
TEST_F(CZEMGrpTest, NoWindowLeavesTheScalesFinite) {
    window(720, 1280);
    CZEMGrp::AppOn();
    eng::Director::getInstance()->setOpenGLView(nullptr);
    CZEMGrp::AppOn();
    EXPECT_EQ(CZEMGrp::szWindow, eng::Size(0, 0));
    EXPECT_FLOAT_EQ(CZEMGrp::fMenuInvScaleY, 640.0f / 720);  // kept from the last real window
}

TEST_F(CZEMGrpTest, RateHelpersScaleInPlace) {
    window(720, 1280);
    CZEMGrp::AppOn();
    eng::Vec2 p(3, -4);
    eng::Size size(5, 6);
    eng::Rect r(1, 2, 3, 4);
    CZEMGrp::ccpRate(p);
    CZEMGrp::ccsRate(size);
    CZEMGrp::ccrRate(r);
    EXPECT_EQ(p, eng::Vec2(3, -4));  // the rate is 1
    EXPECT_EQ(size, eng::Size(5, 6));
    EXPECT_EQ(r, eng::Rect(1, 2, 3, 4));

    // A rate other than 1 shows that the reference forms change their argument, and that a
    // rectangle's origin scales along with its size. The form taking two floats returns a new
    // point.
    CZEMGrp::fMenuRate = 2;
    CZEMGrp::ccpRate(p);
    CZEMGrp::ccsRate(size);
    CZEMGrp::ccrRate(r);
    EXPECT_EQ(p, eng::Vec2(6, -8));
    EXPECT_EQ(size, eng::Size(10, 12));
    EXPECT_EQ(r, eng::Rect(2, 4, 6, 8));
    EXPECT_EQ(CZEMGrp::ccpRate(1.5f, -1), eng::Vec2(3, -2));
    // AppOn sets the rate back to 1, so the 2 written above does not leak into later tests.
    CZEMGrp::AppOn();
    EXPECT_EQ(CZEMGrp::fMenuRate, 1);
}

}  // namespace
