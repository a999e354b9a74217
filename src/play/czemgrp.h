#pragma once
// The arcade screen and the keeper of the device's layout metrics. Screens are
// laid out in menu units on a 640-unit-wide column; AppOn measures the window
// once at start-up and fills the class-wide values every screen places its
// nodes with. The screen object itself (the frame and its upload) comes with
// the in-play host.
#include "platform/engine/types.h"

class CZEMGrp {
public:
    // From the window size in points (W, H) and in pixels.
    static void AppOn();

    static eng::Size szWindow;  // (W, H)
    static eng::Size szPixel;   // the window in pixels
    static eng::Size szHalf;    // (W / 2, H / 2)
    static eng::Vec2 ptCenter;  // (W / 2, H / 2)
    static float fMenuSpaceT;   // 1024
    static float fMenuSpaceC;   // 512
    static float fMenuRate;     // 1: the design-space positions are used as they are
    static eng::Vec2 ptAnchorCenter, ptAnchorTop, ptAnchorLeft, ptAnchorRight, ptAnchorBottom;
    // The menu column is M points wide: the window's width, or 0.625 H when the
    // window is wider than 10:16, so that a 640 x 1024 canvas always fits.
    static float fMenuScaleX;     // W / 640
    static float fMenuScaleY;     // M / 640
    static float fMenuInvScaleY;  // 640 / M: menu units per point
    static float fMenuScaleR;     // fMenuScaleX / fMenuScaleY
    static eng::Vec2 ptMenuTop, ptMenuCenter, ptMenuBottom;  // the column's top, centre and bottom, in menu units
    static float fMenuMargin;  // menu units left and right of the column

    // Menu-unit arguments scaled by fMenuRate, in place.
    static void ccpRate(eng::Vec2& p);
    static void ccsRate(eng::Size& s);
    static void ccrRate(eng::Rect& r);
    static eng::Vec2 ccpRate(float x, float y);

    // The play-area scale factors (1 until the in-play screen measures the play field).
    static float fGameScaleX, fGameScaleY;
    // Save keeps the menu centre, margin and half height aside for buttons made
    // in play; Restore puts them back. Back to back they change nothing.
    static void GameDiplaySave();
    static void GameDiplayRestore();

    // The TTF font file of the screen labels.
    static constexpr const char* font = "font/NanumGothicBold.ttf";
};
