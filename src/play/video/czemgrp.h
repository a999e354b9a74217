#pragma once
// The arcade screen and the keeper of the device's layout metrics. Screens are
// laid out in menu units on a 640-unit-wide column; AppOn measures the window
// once at start-up and fills the class-wide values every screen places its
// nodes with. During a stage the one instance, g_pGrp, owns the 320 x 224
// frame the renderer fills, shows it as one textured quad every frame
// (doubled and smoothed in the high-quality mode) and places it on the
// device: the play rectangle and its scales.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/ref.h"
#include "platform/engine/types.h"

namespace eng {
class GLProgram;
class Texture2D;
}  // namespace eng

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


    // The TTF font file of the screen labels.
    static constexpr const char* font = "font/NanumGothicBold.ttf";

    // ---- the play field, set by the constructor ----
    static float fGameWidth;   // 640 x fMenuRate: the field in design units
    static float fGameHeight;  // 1016 x fMenuRate
    static eng::Rect rcPlay;   // the play rectangle in points
    static eng::Vec2 ptPlayMargin;  // its offset: (m, 0) beside a wide window's field, (0, m) on a tall one
    static bool bPlayLong;          // the window is taller than the field's shape
    static float fPlayScaleX, fPlayScaleY, fPlayScale;  // points per frame pixel
    static float shakeDot;  // points per play-field unit of a shake
    // The current shake offset in points, 0 when still; the HUD's shake sets it.
    static float shakeX, shakeY;

    // ---- menu metrics switched to the play field ----
    static float fGameScaleX, fGameScaleY;        // points per field unit
    static float fGameInvScaleX, fGameInvScaleY;  // their inverses
    static eng::Vec2 ptSaveCenter;  // the menu values kept while the field's are in use
    static float fSaveMargin;
    static float fSaveSpaceC;
    // For screens built over the game: keeps ptMenuCenter, fMenuMargin and
    // fMenuSpaceC and puts the field's centre, margin and half height in
    // their place, in field units. Restore puts the kept values back; the
    // two back to back refresh the game scales only.
    static void GameDiplaySave();
    static void GameDiplayRestore();
    static void DemoDiplaySave();
    static void DemoDiplayRestore();

    // ---- the screen object ----
    // Frame and buffers, the texture and the quad, for the window measured by
    // AppOn. The high-quality option is read here once: the instance keeps
    // the mode it was built with, since its buffers and texture size follow it.
    CZEMGrp();
    // Releases the texture and both buffers; empties g_bitmap when it still
    // wraps this frame.
    virtual ~CZEMGrp();
    CZEMGrp(const CZEMGrp&) = delete;
    CZEMGrp& operator=(const CZEMGrp&) = delete;

    // One upload and one quad: the frame (or its doubling), moved by the shake.
    void Display();
    // The frame as it is: no doubling, no shake.
    void DisplayPause();

    // Sees the bytes of every upload (width x height pixels, as uploaded):
    // the host's picture output. Empty when off.
    static std::function<void(const std::uint32_t* pixels, int width, int height)> uploadObserver;

    int width() const { return m_nWidth; }
    int height() const { return m_nHeight; }
    // width x height pixels, byte 0 of each the red.
    std::uint32_t* frame() const { return m_pFrame.get(); }
    // The doubled picture; null unless built in the high-quality mode.
    std::uint32_t* doubled() const { return m_pDoubled.get(); }
    bool quality() const { return m_pDoubled != nullptr; }
    eng::Texture2D* texture() const { return m_pTexture.get(); }
    // The quad's corners in points, in strip order.
    const eng::Vec2* corners() const { return m_corners; }

private:
    void draw(const void* pixels, int width, int height, const eng::Vec2* corners);

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::unique_ptr<std::uint32_t[]> m_pFrame;
    std::unique_ptr<std::uint32_t[]> m_pDoubled;
    eng::RefPtr<eng::Texture2D> m_pTexture;
    eng::RefPtr<eng::GLProgram> m_pProgram;
    eng::Vec2 m_corners[4];
    eng::Vec2 m_texCoords[4];
};

// The screen object of the running arcade; null when none runs.
extern CZEMGrp* g_pGrp;
