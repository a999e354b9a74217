/*
 * Measures the window, derives the layout scales from it and draws the arcade frame as a textured
 * quad. AppOn has to run before the constructor, which places the quad from szWindow, and
 * GameDiplaySave in turn works from the margins the constructor stored. On each Display the pixels
 * go from m_pFrame, through scaleImage when the doubled buffer exists, to draw, which uploads them
 * and draws the quad at once. The layout values are static, so they are shared by all screens and
 * outlive the screen object.
 */
#include "play/video/czemgrp.h"

#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/gl_calls.h"
#include "platform/engine/gl_program.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite.h"
#include "play/video/raster.h"
#include "play/video/scale_image.h"
#include "save/option_info.h"

eng::Size CZEMGrp::szWindow;
eng::Size CZEMGrp::szPixel;
eng::Size CZEMGrp::szHalf;
eng::Vec2 CZEMGrp::ptCenter;
float CZEMGrp::fMenuSpaceT = 1024;
float CZEMGrp::fMenuSpaceC = 512;
float CZEMGrp::fMenuRate = 1;
eng::Vec2 CZEMGrp::ptAnchorCenter{0.5f, 0.5f};
eng::Vec2 CZEMGrp::ptAnchorTop{0.5f, 1};
eng::Vec2 CZEMGrp::ptAnchorLeft{0, 0.5f};
eng::Vec2 CZEMGrp::ptAnchorRight{1, 0.5f};
eng::Vec2 CZEMGrp::ptAnchorBottom{0.5f, 0};
float CZEMGrp::fMenuScaleX = 1;
float CZEMGrp::fMenuScaleY = 1;
float CZEMGrp::fMenuInvScaleY = 1;
float CZEMGrp::fMenuScaleR = 1;
eng::Vec2 CZEMGrp::ptMenuTop;
eng::Vec2 CZEMGrp::ptMenuCenter;
eng::Vec2 CZEMGrp::ptMenuBottom;
float CZEMGrp::fMenuMargin = 0;
float CZEMGrp::fGameWidth = 640;
float CZEMGrp::fGameHeight = 1016;
eng::Rect CZEMGrp::rcPlay;
eng::Vec2 CZEMGrp::ptPlayMargin;
bool CZEMGrp::bPlayLong = false;
float CZEMGrp::fPlayScaleX = 1;
float CZEMGrp::fPlayScaleY = 1;
float CZEMGrp::fPlayScale = 1;
float CZEMGrp::shakeDot = 1;
float CZEMGrp::shakeX = 0;
float CZEMGrp::shakeY = 0;
float CZEMGrp::fGameScaleX = 1;
float CZEMGrp::fGameScaleY = 1;
float CZEMGrp::fGameInvScaleX = 1;
float CZEMGrp::fGameInvScaleY = 1;
eng::Vec2 CZEMGrp::ptSaveCenter;
float CZEMGrp::fSaveMargin = 0;
float CZEMGrp::fSaveSpaceC = 512;

CZEMGrp* g_pGrp = nullptr;

void CZEMGrp::AppOn() {
    eng::Director* director = eng::Director::getInstance();
    eng::Size win = director->getWinSize();
    const float W = win.width, H = win.height;
    szWindow = win;
    eng::GLView* view = director->getOpenGLView();
    // Without a GL view the pixel size is zero, while the layout below still works, as it needs
    // just the size in points.
    szPixel = view ? view->getFrameSize() : eng::Size::ZERO;
    szHalf = eng::Size(W / 2, H / 2);
    ptCenter = eng::Vec2(W / 2, H / 2);
    fMenuSpaceT = 1024;
    fMenuSpaceC = 512;
    fMenuRate = 1;
    ptAnchorCenter = eng::Vec2(0.5f, 0.5f);
    ptAnchorTop = eng::Vec2(0.5f, 1);
    ptAnchorLeft = eng::Vec2(0, 0.5f);
    ptAnchorRight = eng::Vec2(1, 0.5f);
    ptAnchorBottom = eng::Vec2(0.5f, 0);
    if (W <= 0 || H <= 0) {
        // No window to measure: keep the scales as they are rather than divide by zero.
        platform::log(platform::LogLevel::Error, "CZEMGrp", "AppOn: window %gx%g has no area", double(W), double(H));
        return;
    }
    // 1.6 is 1024 / 640 and 0.625 its inverse, so the two cases meet without a jump. A 1024 x 768
    // window has H / W = 0.75, which gives M = 480, fMenuScaleY = 0.75 and a margin of 272 points,
    // or about 363 menu units; a 640 x 1136 window takes M = 640 and no margin.
    const float M = H / W < 1.6f ? 0.625f * H : W;
    fMenuScaleX = W * 0.0015625f;
    fMenuScaleY = M / 640;
    fMenuInvScaleY = 640 / M;
    fMenuScaleR = fMenuScaleX / fMenuScaleY;
    // Half the window's width in menu units, so the column is centred in the whole window and not
    // in its own M points.
    const float x = (W / 2) / fMenuScaleY;
    ptMenuTop = eng::Vec2(x, H * fMenuInvScaleY);
    ptMenuCenter = eng::Vec2(x, (H / 2) * fMenuInvScaleY);
    ptMenuBottom = eng::Vec2(x, 0);
    fMenuMargin = fMenuInvScaleY * (W - M) / 2;
}

void CZEMGrp::ccpRate(eng::Vec2& p) { p = p * fMenuRate; }

void CZEMGrp::ccsRate(eng::Size& s) { s = s * fMenuRate; }

void CZEMGrp::ccrRate(eng::Rect& r) {
    ccpRate(r.origin);
    ccsRate(r.size);
}

eng::Vec2 CZEMGrp::ccpRate(float x, float y) { return eng::Vec2(x, y) * fMenuRate; }

// ---- menu metrics over the play field ----

void CZEMGrp::GameDiplaySave() {
    // There is one set of save slots, so each save needs its restore before the next one; a second
    // save in a row would store the field's values over the menu's.
    ptSaveCenter = ptMenuCenter;
    fSaveMargin = fMenuMargin;
    fSaveSpaceC = fMenuSpaceC;
    fMenuSpaceC = fGameHeight / 2;
    // The axes are scaled separately, because the field is stretched into part of the spare room
    // and need not keep its 640 x 1016 shape.
    fGameScaleX = (szWindow.width - 2 * ptPlayMargin.x) / fGameWidth;
    fGameScaleY = (szWindow.height - 2 * ptPlayMargin.y) / fGameHeight;
    fGameInvScaleX = 1 / fGameScaleX;
    fGameInvScaleY = 1 / fGameScaleY;
    fMenuMargin = ptPlayMargin.x / fGameScaleX;
    ptMenuCenter = eng::Vec2(szHalf.width / fGameScaleX, szHalf.height / fGameScaleY);
}

void CZEMGrp::GameDiplayRestore() {
    ptMenuCenter = ptSaveCenter;
    fMenuMargin = fSaveMargin;
    fMenuSpaceC = fSaveSpaceC;
}

// Shares the save slots with GameDiplaySave, so the two pairs must not be nested in each other.
void CZEMGrp::DemoDiplaySave() { GameDiplaySave(); }

void CZEMGrp::DemoDiplayRestore() { GameDiplayRestore(); }

// ---- the screen object ----

namespace {

static_assert(sizeof(eng::Vec2) == 2 * sizeof(float), "the quad's arrays go to GL as packed floats");

// On a tall window the picture's vertical scale is the field's height in
// points over this fixed height.
constexpr float kFieldRowsHeight = 355.71118f;

}  // namespace

CZEMGrp::CZEMGrp() : m_nWidth(kFrameWidth), m_nHeight(kFrameHeight) {
    fGameWidth = 640 * fMenuRate;
    fGameHeight = 1016 * fMenuRate;
    const std::size_t pixels = std::size_t(m_nWidth) * std::size_t(m_nHeight);
    // make_unique zeroes the array, so the first upload is a blank, fully transparent picture.
    m_pFrame = std::make_unique<std::uint32_t[]>(pixels);
    // The size constant is in bytes and the array holds 4-byte pixels, hence the division.
    if (optionInfo.quality != 0) m_pDoubled = std::make_unique<std::uint32_t[]>(kScaledBufferBytes / 4);

    m_pTexture = eng::RefPtr<eng::Texture2D>(eng::Texture2D::create("arcade screen", 0, 0));
    // The upload leaves the texture linearly filtered.
    if (m_pDoubled)
        m_pTexture->initWithData(m_pDoubled.get(), kScaledBufferBytes, kScaledWidth, kScaledHeight);
    else
        m_pTexture->initWithData(m_pFrame.get(), pixels * 4, m_nWidth, m_nHeight);
    m_pProgram = eng::RefPtr<eng::GLProgram>(eng::GLProgramCache::getInstance()->getGLProgram(eng::kShaderPositionTexture));

    // The frame's columns run up the screen and its rows across it.
    m_texCoords[0] = eng::Vec2(0, 1);
    m_texCoords[1] = eng::Vec2(1, 1);
    m_texCoords[2] = eng::Vec2(0, 0);
    m_texCoords[3] = eng::Vec2(1, 0);

    const float W = szWindow.width, H = szWindow.height;
    const float gw = fGameWidth, gh = fGameHeight;
    if (W <= 0 || H <= 0) {
        // Nothing to place the field in; a zero quad rather than divisions by zero.
        platform::log(platform::LogLevel::Error, "CZEMGrp", "the window %gx%g has no area", double(W), double(H));
        rcPlay = eng::Rect();
        ptPlayMargin = eng::Vec2();
        bPlayLong = false;
        fPlayScaleX = fPlayScaleY = fPlayScale = shakeDot = 0;
        return;
    }
    // Each margin is 40 % of the room beside (or above and below) a field of
    // the exact shape; the quad ends 102 design units below the field's top,
    // room the HUD uses.
    if (W / H > gw / gh) {
        // In a 1024 x 768 window the exact field is about 484 points wide, leaving 540 spare; m is
        // then about 216 and the field is widened to about 592.
        const float m = (W - H * gw / gh) * 0.4f;
        const float top = H - 102 * fMenuRate * H / gh;
        // Strip order: bottom right, top right, bottom left, top left. m_texCoords is matched by
        // index, which puts the frame's column 0 at the bottom and its row 0 at the left; changing
        // one array's order means changing the other's.
        m_corners[0] = eng::Vec2(W - m, 0);
        m_corners[1] = eng::Vec2(W - m, top);
        m_corners[2] = eng::Vec2(m, 0);
        m_corners[3] = eng::Vec2(m, top);
        shakeDot = (W - 2 * m) / 640;
        // The picture is turned on its side: the frame's 224 rows span the width and its 320
        // columns the height, so the divisors are swapped against the frame's own shape.
        fPlayScaleX = (W - 2 * m) / 224;
        fPlayScaleY = fPlayScale = top / 320;
        ptPlayMargin = eng::Vec2(m, 0);
        bPlayLong = false;
        rcPlay = eng::Rect(m, 0, W - 2 * m, H);
    } else {
        // In a 640 x 1136 window the exact field is 1016 points high, leaving 120 spare; m is 48,
        // h is 1040 and top is about 983.6.
        const float m = (H - W * gh / gw) * 0.4f;
        const float h = H - 2 * m;
        const float top = m + h - 102 * fMenuRate * h / gh;
        m_corners[0] = eng::Vec2(W, m);
        m_corners[1] = eng::Vec2(W, top);
        m_corners[2] = eng::Vec2(0, m);
        m_corners[3] = eng::Vec2(0, top);
        bPlayLong = true;
        fPlayScaleX = fPlayScale = W / 224;
        // While fMenuRate is 1 this equals the quad's height over 320: for the 640 x 1136 window,
        // 1040 / 355.71118 and 935.6 / 320 both give about 2.92.
        fPlayScaleY = h / kFieldRowsHeight;
        shakeDot = (top - m) / 1016;
        ptPlayMargin = eng::Vec2(0, m);
        rcPlay = eng::Rect(0, m, W, h);
    }
}

CZEMGrp::~CZEMGrp() {
    // The renderer's bitmap must not go on pointing at the freed frame.
    if (g_bitmap.base() == m_pFrame.get()) g_bitmap.reset();
    m_pTexture.reset();
    m_pProgram.reset();
}

void CZEMGrp::Display() {
    const eng::Vec2* corners = m_corners;
    // A copy moves for the shake, so the quad's own corners never drift.
    eng::Vec2 shaken[4];
    if (shakeX != 0 || shakeY != 0) {
        const eng::Vec2 by(shakeX, shakeY);
        for (int i = 0; i < 4; ++i) shaken[i] = m_corners[i] + by;
        corners = shaken;
    }
    if (m_pDoubled) {
        // Runs on each call, since the doubled buffer is only a copy and does not follow changes
        // to the frame.
        scaleImage(m_pFrame.get(), m_pDoubled.get());
        draw(m_pDoubled.get(), kScaledWidth, kScaledHeight, corners);
    } else {
        draw(m_pFrame.get(), m_nWidth, m_nHeight, corners);
    }
}

// The pointer passed is the live frame or doubled buffer, which later frames overwrite, so an
// observer that needs the picture afterwards must copy it.
std::function<void(const std::uint32_t*, int, int)> CZEMGrp::uploadObserver;

void CZEMGrp::DisplayPause() { draw(m_pFrame.get(), m_nWidth, m_nHeight, m_corners); }

void CZEMGrp::draw(const void* pixels, int width, int height, const eng::Vec2* corners) {
    m_pProgram->use();
    // The corners are already in window points, so no node transform is applied.
    m_pProgram->setUniformsForBuiltins(eng::AffineTransform::IDENTITY);
    // Adds the source colour in full and dims what lies behind by the source alpha: a pixel with
    // alpha 255 replaces the background, and one that is all zero leaves it unchanged.
    eng::gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    eng::gl::enableVertexAttribs(eng::kAttribFlagPosTexCoord);
    eng::gl::bindTexture2D(m_pTexture->getName());
    // Whole each time: the pause shows the plain frame in the doubled texture too.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(GL_RGBA), width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (uploadObserver) uploadObserver(static_cast<const std::uint32_t*>(pixels), width, height);
    // With no buffer object bound, GL reads these arrays from client memory during glDrawArrays.
    // The corners must live until then, which Display's local shaken array does.
    glVertexAttribPointer(eng::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glVertexAttribPointer(eng::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, m_texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // The quad is drawn by direct GL calls, so its one batch and four vertices are added to the
    // renderer's counts by hand.
    if (eng::Renderer* renderer = eng::Director::getInstance()->getRenderer()) {
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(4);
    }
}
