/*
 * Derives from the window size the scales and points that lay out a menu space 640 units wide.
 * AppOn fills the shared static values, so it has to run once the director knows its window and
 * before anything reads them. GameDiplaySave and GameDiplayRestore bracket a temporary change of
 * the menu placement, and the rate helpers multiply by fMenuRate.
 */
#include "play/czemgrp.h"

#include "platform/base/log.h"
#include "platform/engine/director.h"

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
float CZEMGrp::fGameScaleX = 1;
float CZEMGrp::fGameScaleY = 1;

namespace {
struct KeptMenu {
    eng::Vec2 center;
    float margin = 0, spaceC = 0;
} kept;
}  // namespace

void CZEMGrp::GameDiplaySave() {
    kept = {ptMenuCenter, fMenuMargin, fMenuSpaceC};
}

// Puts back only the three saved values, and there is one slot, so a second save replaces the
// first. Without any save before it, all three become zero.
void CZEMGrp::GameDiplayRestore() {
    ptMenuCenter = kept.center;
    fMenuMargin = kept.margin;
    fMenuSpaceC = kept.spaceC;
}

void CZEMGrp::AppOn() {
    eng::Director* director = eng::Director::getInstance();
    eng::Size win = director->getWinSize();
    const float W = win.width, H = win.height;
    szWindow = win;
    eng::GLView* view = director->getOpenGLView();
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
    // A window less than 1.6 times as tall as wide is measured by its height, so the menu space
    // stays 1024 high and the surplus width becomes margin; a taller one is measured by its width
    // and has no margin. For 1536 x 2048, M is 1280, fMenuScaleY 2, the menu centre (384, 512) and
    // the margin 64.
    const float M = H / W < 1.6f ? 0.625f * H : W;
    fMenuScaleX = W * 0.0015625f;
    fMenuScaleY = M / 640;
    fMenuInvScaleY = 640 / M;
    fMenuScaleR = fMenuScaleX / fMenuScaleY;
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
