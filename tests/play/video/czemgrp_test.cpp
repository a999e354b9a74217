/*
 * Checks the screen metrics and the screen object of CZEMGrp against windows of several shapes.
 * The metrics are static fields: a test makes a window, runs AppOn() to derive the menu values
 * from it, and constructing a CZEMGrp then derives the play field from the same window. The
 * drawing tests write pixels into frame(), call Display() or DisplayPause(), and read the uploads,
 * draws and texture state back from the GL recorder. Since the metrics, the shake, optionInfo and
 * g_bitmap outlive any one object, the order window, AppOn, option, constructor matters, and the
 * fixture puts the shared values back.
 */
#include "play/video/czemgrp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/gl_calls.h"
#include "platform/engine/gl_program.h"
#include "platform/engine/sprite.h"
#include "play/video/raster.h"
#include "play/video/scale_image.h"
#include "save/option_info.h"
#include "support/fresh_platform.h"

namespace {

// The metrics under test are static, so values from an earlier window stay in place until AppOn()
// runs again. Tests therefore call window() and then AppOn() before they read anything.
class CZEMGrpTest : public testing_support::FreshPlatform {
protected:
    static void window(float w, float h) {
        eng::GLView* view = eng::GLView::create("test");
        view->setFrameSize(w, h);
        // The design size equals the frame size, so one point is one pixel. That is why szWindow
        // and szPixel can be expected to match exactly.
        view->setDesignResolutionSize(w, h, eng::ResolutionPolicy::EXACT_FIT);
        eng::Director::getInstance()->setOpenGLView(view);
    }
};

// The tolerance is absolute, a thousandth of a unit, because scaled coordinates pick up float
// rounding.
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
    // The column takes the full width up to a 10:16 shape, and 0.625 of the height beyond it. For
    // 1920 x 1080 that is 0.625 * 1080 = 675; for 640 x 1024 both rules give 640, so the border
    // has no jump.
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
        // The menu scale comes from the column and not from the window, so menus keep their
        // proportions on wide windows. On the 1080 x 1440 tablet it is 900 / 640 = 1.40625, while
        // fMenuScaleX is 1080 / 640 = 1.6875 and their ratio, fMenuScaleR, is 1.2.
        EXPECT_FLOAT_EQ(CZEMGrp::fMenuScaleY, c.column / 640);
        EXPECT_FLOAT_EQ(CZEMGrp::fMenuInvScaleY, s);
        EXPECT_FLOAT_EQ(CZEMGrp::fMenuScaleR, c.w / c.column);
        // The margin is in menu units, not points: the tablet has (1080 - 900) / 2 = 90 points
        // spare on a side, and 90 * 640 / 900 = 64.
        EXPECT_NEAR(CZEMGrp::fMenuMargin, s * (c.w - c.column) / 2, 1e-3);
        expectPoint(CZEMGrp::ptMenuTop, s * c.w / 2, s * c.h);
        expectPoint(CZEMGrp::ptMenuCenter, s * c.w / 2, s * c.h / 2);
        expectPoint(CZEMGrp::ptMenuBottom, s * c.w / 2, 0);
        // These three stay the same for each window shape in the table; they do not follow the
        // height.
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
    // With the column at full width the menu space is 640 units wide, and its height is 1280 /
    // 1.125 = 1137.78.
    expectPoint(CZEMGrp::ptMenuTop, 320, 1137.7778f);

    window(1080, 1440);
    CZEMGrp::AppOn();
    EXPECT_FLOAT_EQ(CZEMGrp::fMenuScaleY, 1.40625f);
    EXPECT_NEAR(CZEMGrp::fMenuMargin, 64, 1e-3);
    // The x centre is half the column plus the margin, 320 + 64 = 384, so menu coordinates start
    // at the window's edge and not at the column's.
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

TEST_F(CZEMGrpTest, NoWindowLeavesTheScalesFinite) {
    window(720, 1280);
    CZEMGrp::AppOn();
    // A real window comes first so that there are scales to keep. With a width of 0 the column
    // would be 0 as well, and 640 / column would not be finite.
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

    // The rate of 1 above can't tell scaling from doing nothing, so a rate of 2 is set by hand. A
    // rectangle has both its origin and its size scaled: (1, 2, 3, 4) becomes (2, 4, 6, 8).
    CZEMGrp::fMenuRate = 2;
    CZEMGrp::ccpRate(p);
    CZEMGrp::ccsRate(size);
    CZEMGrp::ccrRate(r);
    EXPECT_EQ(p, eng::Vec2(6, -8));
    EXPECT_EQ(size, eng::Size(10, 12));
    EXPECT_EQ(r, eng::Rect(2, 4, 6, 8));
    EXPECT_EQ(CZEMGrp::ccpRate(1.5f, -1), eng::Vec2(3, -2));
    // AppOn() sets the rate back to 1. Without it the static 2 would carry over into whatever test
    // runs next.
    CZEMGrp::AppOn();
    EXPECT_EQ(CZEMGrp::fMenuRate, 1);
}

// ---- the screen object ----

class CZEMGrpScreenTest : public CZEMGrpTest {
protected:
    // Option and shake are globals, so they are cleared before the test as well as after it; a
    // test then doesn't depend on which one ran earlier.
    void SetUp() override {
        CZEMGrpTest::SetUp();
        optionInfo = OptionInfo{};
        CZEMGrp::shakeX = CZEMGrp::shakeY = 0;
    }
    void TearDown() override {
        CZEMGrp::shakeX = CZEMGrp::shakeY = 0;
        optionInfo = OptionInfo{};
        // A test may leave g_bitmap wrapped around a local vector or a frame that is gone by now.
        // Resetting it here keeps the dangling pointer from reaching the next test.
        g_bitmap.reset();
        CZEMGrpTest::TearDown();
    }
    // A screen object for a window, with the option as given.
    static std::unique_ptr<CZEMGrp> screen(float w, float h, bool quality = false) {
        window(w, h);
        CZEMGrp::AppOn();
        // The option has to be set before the constructor runs, because a screen object keeps the
        // mode it was built with.
        optionInfo.quality = quality ? 1 : 0;
        return std::make_unique<CZEMGrp>();
    }
    static const eng::GLDrawState& gl() { return eng::GLRecord::instance().gl; }
    static int callsNamed(const char* name) {
        int n = 0;
        // The comparison yields 0 or 1, so the sum counts the matching calls since the record was
        // last started with beginFrame().
        for (const eng::GLCall& c : eng::GLRecord::instance().calls()) n += c.name == name;
        return n;
    }
    // Lays the four corners out as x, y, x, y and so on, the same order as the recorded position
    // attribute, so whole vectors can be compared.
    static std::vector<float> flat(const eng::Vec2* points) {
        std::vector<float> v;
        for (int i = 0; i < 4; ++i) v.insert(v.end(), {points[i].x, points[i].y});
        return v;
    }
};

TEST_F(CZEMGrpScreenTest, PlayFieldFollowsTheWindowShape) {
    struct Case {
        const char* name;
        float w, h;
        bool tall;
        float m, top;  // the margin and the quad's top edge
        float scaleX, scaleY, scale, shakeDot;
        eng::Rect play;
    };
    // The field is 640 x 1016, and the margin is 0.4 of the spare length. For 1080 x 1920 the
    // field needs 1080 * 1016 / 640 = 1714.5 points, so 205.5 are spare and the margin is 82.2. It
    // comes off both ends: the field is 1920 - 164.4 = 1755.6 high. The quad covers 914 / 1016 of
    // that height, about 1579.35, which puts its top edge at 1661.55. In landscape the same rule
    // works sideways: 1920 - 680.315 = 1239.685, times 0.4 is 495.874.
    const Case cases[] = {
        {"9:16 portrait", 1080, 1920, true, 82.2f, 1661.5488f, 4.821429f, 4.935465f, 4.821429f, 1.554477f,
         eng::Rect(0, 82.2f, 1080, 1755.6f)},
        {"16:9 landscape", 1920, 1080, false, 495.87402f, 971.5748f, 4.143982f, 3.036171f, 3.036171f, 1.450394f,
         eng::Rect(495.87402f, 0, 928.25197f, 1080)},
        {"exactly the field's shape", 640, 1016, true, 0, 914, 2.857143f, 2.856250f, 2.857143f, 0.899606f,
         eng::Rect(0, 0, 640, 1016)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto grp = screen(c.w, c.h);
        EXPECT_EQ(CZEMGrp::fGameWidth, 640);
        EXPECT_EQ(CZEMGrp::fGameHeight, 1016);
        EXPECT_EQ(CZEMGrp::bPlayLong, c.tall);
        EXPECT_NEAR(CZEMGrp::rcPlay.origin.x, c.play.origin.x, 1e-3);
        EXPECT_NEAR(CZEMGrp::rcPlay.origin.y, c.play.origin.y, 1e-3);
        EXPECT_NEAR(CZEMGrp::rcPlay.size.width, c.play.size.width, 1e-3);
        EXPECT_NEAR(CZEMGrp::rcPlay.size.height, c.play.size.height, 1e-3);
        expectPoint(CZEMGrp::ptPlayMargin, c.tall ? 0 : c.m, c.tall ? c.m : 0);
        // The 224 frame rows lie across the screen and the 320 columns run up it, so X is 1080 /
        // 224 = 4.8214 and Y is 1579.35 / 320 = 4.9355.
        EXPECT_NEAR(CZEMGrp::fPlayScaleX, c.scaleX, 1e-4);
        EXPECT_NEAR(CZEMGrp::fPlayScaleY, c.scaleY, 1e-4);
        // fPlayScale is the X scale on a tall window and the Y scale on a wide one. It isn't
        // simply the smaller of the two: the 640 x 1016 case takes X, 2.8571, although Y is
        // 2.8563.
        EXPECT_NEAR(CZEMGrp::fPlayScale, c.scale, 1e-4);
        // A tall window divides the quad's height by 1016, 1579.35 / 1016 = 1.5545; a wide one
        // divides the field's width by 640, 928.25 / 640 = 1.4504.
        EXPECT_NEAR(CZEMGrp::shakeDot, c.shakeDot, 1e-5);
        // The frame's columns run up the screen: the strip goes right-bottom,
        // right-top, left-bottom, left-top of the field.
        const eng::Vec2* q = grp->corners();
        // The margin is the same at both ends, so the far edge is the window's width less the
        // margin. The top edge comes from the table, because the quad stops short of the field's
        // top.
        const float left = c.tall ? 0 : c.m, right = c.tall ? c.w : c.w - c.m, bottom = c.tall ? c.m : 0;
        expectPoint(q[0], right, bottom);
        expectPoint(q[1], right, c.top);
        expectPoint(q[2], left, bottom);
        expectPoint(q[3], left, c.top);
    }
}

TEST_F(CZEMGrpScreenTest, GameDisplaySaveSwitchesTheMenuMetricsToTheField) {
    auto grp = screen(1920, 1080);
    // The menu values are copied before the switch, so that the restore can be checked for exact
    // equality and not just for closeness.
    const eng::Vec2 center = CZEMGrp::ptMenuCenter;
    const float margin = CZEMGrp::fMenuMargin, spaceC = CZEMGrp::fMenuSpaceC;

    CZEMGrp::GameDiplaySave();
    EXPECT_NEAR(CZEMGrp::fGameScaleX, 1.450394f, 1e-5);
    EXPECT_NEAR(CZEMGrp::fGameScaleY, 1.062992f, 1e-5);
    EXPECT_NEAR(CZEMGrp::fGameInvScaleX, 1 / 1.450394f, 1e-5);
    EXPECT_NEAR(CZEMGrp::fGameInvScaleY, 1 / 1.062992f, 1e-5);
    // While switched, the menu values are in field units: 495.874 / 1.450394 = 341.889. The centre
    // follows as 341.889 + 640 / 2 = 661.889 across and 1016 / 2 = 508 up.
    EXPECT_NEAR(CZEMGrp::fMenuMargin, 341.8893f, 1e-3);
    EXPECT_EQ(CZEMGrp::fMenuSpaceC, 508);
    expectPoint(CZEMGrp::ptMenuCenter, 661.8893f, 508);
    CZEMGrp::GameDiplayRestore();
    EXPECT_EQ(CZEMGrp::ptMenuCenter, center);
    EXPECT_EQ(CZEMGrp::fMenuMargin, margin);
    EXPECT_EQ(CZEMGrp::fMenuSpaceC, spaceC);

    // The demo pair is the same switch.
    CZEMGrp::fGameScaleX = CZEMGrp::fGameScaleY = 0;
    // The game scales were zeroed first, so the values checked next must have been computed by
    // this call and can't be left over from the game pair.
    CZEMGrp::DemoDiplaySave();
    EXPECT_NEAR(CZEMGrp::fGameScaleX, 1.450394f, 1e-5);
    EXPECT_NEAR(CZEMGrp::fMenuMargin, 341.8893f, 1e-3);
    CZEMGrp::DemoDiplayRestore();
    EXPECT_EQ(CZEMGrp::ptMenuCenter, center);
    EXPECT_EQ(CZEMGrp::fMenuMargin, margin);
    EXPECT_EQ(CZEMGrp::fMenuSpaceC, spaceC);
}

TEST_F(CZEMGrpScreenTest, DisplayUploadsTheFrameAndDrawsOneQuad) {
    auto grp = screen(1080, 1920);
    ASSERT_EQ(grp->width(), 320);
    ASSERT_EQ(grp->height(), 224);
    EXPECT_FALSE(grp->quality());
    EXPECT_EQ(grp->doubled(), nullptr);
    const GLuint name = grp->texture()->getName();
    EXPECT_EQ(gl().textures.at(name).params.at(GL_TEXTURE_MIN_FILTER), GLint(GL_LINEAR));
    EXPECT_EQ(gl().textures.at(name).params.at(GL_TEXTURE_MAG_FILTER), GLint(GL_LINEAR));
    for (int i = 0; i < 320 * 224; ++i) ASSERT_EQ(grp->frame()[i], 0u);  // cleared
    // Gives each pixel its own value, so a shifted, flipped or partly uploaded frame can't compare
    // equal.
    for (int i = 0; i < 320 * 224; ++i) grp->frame()[i] = 0x80000000u | std::uint32_t(i);
    std::vector<std::uint32_t> before(grp->frame(), grp->frame() + 320 * 224);

    eng::GLRecord::instance().beginFrame();
    // The constructor may already have uploaded the texture once, so the test counts from here
    // instead of from zero.
    const int uploads = gl().textures.at(name).wholeUploads;
    grp->Display();
    const eng::GLTextureRecord& t = gl().textures.at(name);
    EXPECT_EQ(t.wholeUploads, uploads + 1);
    EXPECT_EQ(callsNamed("glTexImage2D") + callsNamed("glTexSubImage2D"), 1);
    EXPECT_EQ(t.width, 320);
    EXPECT_EQ(t.height, 224);
    EXPECT_EQ(t.format, GL_RGBA);
    EXPECT_EQ(t.type, GL_UNSIGNED_BYTE);
    ASSERT_EQ(t.pixels.size(), std::size_t(320 * 224 * 4));
    EXPECT_EQ(std::memcmp(t.pixels.data(), grp->frame(), t.pixels.size()), 0);
    EXPECT_EQ(t.pixels[4 * 1], 1);  // byte 0 of a pixel is its low (red) byte
    // Without the doubling the frame is left as the renderer wrote it.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), grp->frame()));

    ASSERT_EQ(gl().draws.size(), 1u);
    const eng::GLDraw& d = gl().draws[0];
    EXPECT_EQ(d.mode, GL_TRIANGLE_STRIP);
    EXPECT_EQ(d.first, 0);
    EXPECT_EQ(d.count, 4);
    EXPECT_EQ(d.texture, name);
    EXPECT_EQ(d.program, eng::kShaderPositionTexture);
    EXPECT_TRUE(d.blendOn);
    EXPECT_EQ(d.blendSrc, GL_ONE);
    // This blend adds the source colour as it is, without multiplying it by its alpha first.
    EXPECT_EQ(d.blendDst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(callsNamed("setUniformsForBuiltins"), 1);
    EXPECT_EQ(d.attribs.at(eng::kAttribPosition), flat(grp->corners()));
    // Paired with the corners right-bottom, right-top, left-bottom, left-top, u grows up the
    // screen and v grows from left to right. This is the quarter turn that stands the 320 x 224
    // frame upright; reordering one list without the other would mirror or twist the picture.
    EXPECT_EQ(d.attribs.at(eng::kAttribTexCoord), (std::vector<float>{0, 1, 1, 1, 0, 0, 1, 0}));
    EXPECT_EQ(d.attribs.count(eng::kAttribColor), 0u);
}

TEST_F(CZEMGrpScreenTest, ShakeMovesOnlyThisDraw) {
    auto grp = screen(1920, 1080);
    const std::vector<float> still = flat(grp->corners());
    CZEMGrp::shakeX = 3.25f;
    CZEMGrp::shakeY = -1.5f;
    eng::GLRecord::instance().beginFrame();
    grp->Display();
    std::vector<float> moved = still;
    // Even places hold x and odd places hold y, so each corner moves by (3.25, -1.5).
    for (std::size_t i = 0; i < moved.size(); ++i) moved[i] += i % 2 ? -1.5f : 3.25f;
    ASSERT_EQ(gl().draws.size(), 1u);
    EXPECT_EQ(gl().draws[0].attribs.at(eng::kAttribPosition), moved);
    // The offset goes into the drawn copy. If it were added to the stored corners, the picture
    // would drift further with each frame.
    EXPECT_EQ(flat(grp->corners()), still);

    // The pause shows the frame where it stands.
    eng::GLRecord::instance().beginFrame();
    grp->DisplayPause();
    ASSERT_EQ(gl().draws.size(), 1u);
    EXPECT_EQ(gl().draws[0].attribs.at(eng::kAttribPosition), still);
}

TEST_F(CZEMGrpScreenTest, QualityUploadsTheDoubledPicture) {
    auto grp = screen(1080, 1920, true);
    ASSERT_TRUE(grp->quality());
    ASSERT_NE(grp->doubled(), nullptr);
    const GLuint name = grp->texture()->getName();
    EXPECT_EQ(gl().textures.at(name).width, 640);
    EXPECT_EQ(gl().textures.at(name).height, 448);
    EXPECT_EQ(gl().textures.at(name).params.at(GL_TEXTURE_MIN_FILTER), GLint(GL_LINEAR));
    grp->frame()[0] = 0x000000FF;  // a lone red dot
    // Copied before Display(), because scaling writes key values into its source. Starting from
    // the keyed pixels would not repeat what Display() did.
    std::vector<std::uint32_t> frame(grp->frame(), grp->frame() + 320 * 224);
    std::vector<std::uint32_t> expected(kScaledBufferBytes / 4);
    scaleImage(frame.data(), expected.data());

    eng::GLRecord::instance().beginFrame();
    grp->Display();
    const eng::GLTextureRecord& t = gl().textures.at(name);
    EXPECT_EQ(callsNamed("glTexImage2D") + callsNamed("glTexSubImage2D"), 1);
    EXPECT_EQ(t.width, 640);
    EXPECT_EQ(t.height, 448);
    ASSERT_EQ(t.pixels.size(), std::size_t(640 * 448 * 4));
    EXPECT_EQ(std::memcmp(t.pixels.data(), grp->doubled(), t.pixels.size()), 0);
    EXPECT_EQ(std::memcmp(grp->doubled(), expected.data(), t.pixels.size()), 0);
    EXPECT_EQ(grp->frame()[0], 0x4B0000FFu);  // keyed in place
    // Index 641 is the second pixel of the second row in the 640-wide picture, inside the 2 x 2
    // block made from the red dot. Its weaker red shows that the dot was blended and not just
    // repeated.
    EXPECT_EQ(grp->doubled()[641], 0x7Fu);
    ASSERT_EQ(gl().draws.size(), 1u);
    EXPECT_EQ(gl().draws[0].count, 4);

    // The pause uploads the plain frame at its own size.
    grp->frame()[1] = 0x0000FF00;
    eng::GLRecord::instance().beginFrame();
    grp->DisplayPause();
    // The texture shrinks from 640 x 448 to 320 x 224 under the same name, so DisplayPause() can't
    // rely on the size of the last upload.
    EXPECT_EQ(gl().textures.at(name).width, 320);
    EXPECT_EQ(gl().textures.at(name).height, 224);
    EXPECT_EQ(std::memcmp(gl().textures.at(name).pixels.data(), grp->frame(), 320 * 224 * 4), 0);
    EXPECT_EQ(grp->frame()[1], 0x0000FF00u);  // not keyed: no doubling
}

TEST_F(CZEMGrpScreenTest, TheModeIsTheOneBuiltWith) {
    // Turning the option on under a plain screen must not double into a
    // buffer that was never made, nor the other way round.
    for (const bool built : {false, true}) {
        SCOPED_TRACE(built ? "built with quality" : "built without");
        auto grp = screen(720, 1280, built);
        // The option is flipped after construction, so following the global here would give the
        // wrong size and the wrong keying in both rounds.
        optionInfo.quality = built ? 0 : 1;
        grp->frame()[0] = 0x000000FF;
        eng::GLRecord::instance().beginFrame();
        grp->Display();
        EXPECT_EQ(grp->quality(), built);
        EXPECT_EQ(grp->doubled() != nullptr, built);
        const eng::GLTextureRecord& t = gl().textures.at(grp->texture()->getName());
        EXPECT_EQ(t.width, built ? 640 : 320);
        EXPECT_EQ(grp->frame()[0], built ? 0x4B0000FFu : 0x000000FFu);
    }
}

TEST_F(CZEMGrpScreenTest, DestructorReleasesTheTextureAndTheFrameBitmap) {
    auto grp = screen(1080, 1920);
    g_bitmap.wrap(grp->frame(), 320, 224, 320);
    const GLuint name = grp->texture()->getName();
    eng::AutoreleasePool::instance().drain();  // the texture lives by the screen's reference alone
    ASSERT_EQ(gl().textures.count(name), 1u);
    grp.reset();
    EXPECT_EQ(gl().textures.count(name), 0u);
    EXPECT_EQ(g_bitmap.base(), nullptr);
    EXPECT_EQ(g_bitmap.width(), 0);
    EXPECT_TRUE(g_bitmap.cliprect().empty());

    // A bitmap over other pixels is none of its business.
    std::vector<std::uint32_t> other(320 * 224);
    g_bitmap.wrap(other.data(), 320, 224, 320);
    // The second screen never had its frame wrapped. Its destructor has to compare the base
    // pointer first, or it would clear a bitmap that still belongs to someone else.
    screen(1080, 1920, true).reset();
    EXPECT_EQ(g_bitmap.base(), other.data());
}

TEST_F(CZEMGrpScreenTest, NoWindowGivesAnEmptyField) {
    window(720, 1280);
    CZEMGrp::AppOn();
    eng::Director::getInstance()->setOpenGLView(nullptr);
    CZEMGrp::AppOn();
    // The object is built directly, as screen() would make a window again and undo the empty
    // state.
    CZEMGrp grp;
    EXPECT_EQ(CZEMGrp::rcPlay, eng::Rect());
    EXPECT_EQ(CZEMGrp::fPlayScale, 0);
    EXPECT_EQ(CZEMGrp::shakeDot, 0);
    ASSERT_NE(grp.frame(), nullptr);
    grp.Display();  // a zero quad, no fault
    EXPECT_EQ(flat(grp.corners()), std::vector<float>(8, 0));
}

}  // namespace
