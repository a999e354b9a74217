/*
 * Sets up the in-play scene root, keeps the class-wide touch state, watches the tutorial and the
 * multiplayer state, and clips the scene's drawing. init() resets the touch state and adds the
 * engine driver, the HUD and the popup host as children. The per-frame update() starts once the
 * scene transition has finished. visit() wraps the children's render commands between two of its
 * own, which set the scissor box and put the earlier state back.
 */
#include "play/main_layer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/rules/tutorial_data.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "online/native_utils.h"
#include "platform/engine/director.h"
#include "platform/engine/gl_calls.h"
#include "platform/engine/renderer.h"
#include "play/host.h"
#include "play/main_inplay.h"
#include "play/main_layer_game.h"
#include "play/main_submenu.h"
#include "play/video/czemgrp.h"

bool MainLayer::touchPause = false;
int MainLayer::touchMove = -1;
float MainLayer::touchDist = 14;
bool MainLayer::touchBool = false;
bool MainLayer::touchLine = false;
bool MainLayer::touchKey1more = false;
int MainLayer::touchKey1wait = 0;
int MainLayer::touchDoubleCount = 0;
std::int64_t MainLayer::touchDoubleTime = INT64_MIN;
std::int64_t MainLayer::smokeLastMillis = 0;
eng::Touch* MainLayer::touchBomb = nullptr;
eng::Touch* MainLayer::touchCharge = nullptr;
eng::Touch* MainLayer::touchTame = nullptr;

namespace {
constexpr std::int32_t kOnceSingle = 0x40;
constexpr std::int32_t kOnceMulti = 0x400;
constexpr int kUserTutorialDone = 26;  // userInfo: tutorial chapter 3 done
constexpr int kMultiStateStop = 10;
}  // namespace

// Drops every finger and returns the ship's step length to 14. touchPause is left out on purpose
// of its callers: MainLayerGame calls this on each paused frame, and clearing the flag here would
// end the pause.
void InitTouchValue() {
    FrameTrace("InitTouchValue");
    MainLayer::touchMove = -1;
    MainLayer::touchDist = 14;
    MainLayer::touchBool = false;
    MainLayer::touchLine = false;
    MainLayer::touchKey1more = false;
    MainLayer::touchKey1wait = 0;
    MainLayer::touchDoubleCount = 0;
    MainLayer::smokeLastMillis = 0;
    MainLayer::touchBomb = nullptr;
    MainLayer::touchCharge = nullptr;
    MainLayer::touchTame = nullptr;
}

eng::Scene* MainLayer::scene() { return sceneOf<MainLayer>(); }

bool MainLayer::init() {
    if (!MenuLayer::init(0, false)) return false;
    checkOn(multiMode ? kOnceMulti : kOnceSingle);
    InitTouchValue();
    // Needed besides InitTouchValue(), which does not reset it; a new scene would otherwise start
    // frozen if the last one ended paused.
    touchPause = false;
    m_pGame = eng::createAutoreleased<MainLayerGame>();
    if (m_pGame) addChild(m_pGame);
    // The HUD and the popup host use their kTag as both z order and tag, which is how update()
    // finds the host again.
    if (auto* hud = eng::createAutoreleased<MainInplay>()) addChild(hud, MainInplay::kTag, MainInplay::kTag);
    if (auto* host = eng::createAutoreleased<MainSubmenu>()) addChild(host, MainSubmenu::kTag, MainSubmenu::kTag);
    m_bScissorSaved = false;
    return true;
}

void MainLayer::onEnter() {
    MenuLayer::onEnter();
    enableTouch();
}

void MainLayer::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scheduleUpdate();
}

void MainLayer::onExit() {
    MenuLayer::onExit();
    disableTouch();
}

void MainLayer::enableTouch() {
    // Selects delivery of all touches in one call, matching the onTouches handlers of this class,
    // before the base class enables touch.
    setTouchMode(eng::TouchMode::AllAtOnce);
    MenuLayer::enableTouch();
}

void MainLayer::disableTouch() { MenuLayer::disableTouch(); }

void MainLayer::update(float) {
    if (userInfo && userInfo[kUserTutorialDone] == 0 && !touchPause) {
        for (int step : {1, 13}) {
            const TutorialRow* row = tutorialRow(3, step);
            // The row's param is the timer value at which its step opens. Both sides are widened
            // to 64 bits so that no signed and unsigned values are mixed, and a missing row is
            // skipped.
            if (row && std::int64_t(row->param) == std::int64_t(SystemTimer)) {
                if (auto* host = dynamic_cast<MainSubmenu*>(getChildByTag(MainSubmenu::kTag)))
                    host->setTutorial(int(SystemTimer));
            }
        }
    }
    if (multiMode) {
        NativeUtils::multiMainThread();
        if (multiStateNew != m_nMultiState) {
            // A state of 10 or more freezes the scene and ends this update for good, so neither
            // the tutorial check nor the multiplayer pump runs here afterwards. Lower states are
            // just remembered.
            if (multiStateNew >= kMultiStateStop) {
                touchPause = true;
                unscheduleUpdate();
            } else {
                m_nMultiState = multiStateNew;
            }
        }
    }
}

// ---- clipping to the play rectangle ----

void MainLayer::visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform,
                      std::uint32_t parentFlags) {
    if (!isVisible()) return;
    // Nothing is drawn during visit(): the commands are queued and run later in this order. Both
    // use the layer's global z order, so a child drawn at another one falls outside the clipping.
    m_beforeCommand.init(getGlobalZOrder());
    m_beforeCommand.func = [this] { onBeforeDraw(); };
    renderer.addCommand(&m_beforeCommand);
    MenuLayer::visit(renderer, parentTransform, parentFlags);
    m_afterCommand.init(getGlobalZOrder());
    m_afterCommand.func = [this] { onAfterDraw(); };
    renderer.addCommand(&m_afterCommand);
}

void MainLayer::onBeforeDraw() {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    const float sx = view ? view->getScaleX() : 1, sy = view ? view->getScaleY() : 1;
    const eng::Rect& r = CZEMGrp::rcPlay;
    // Edges are rounded outwards so that no partly covered pixel is cut off: at scale 1.5, a
    // rectangle from 11 to 101 becomes 16 to 152.
    GLint x0 = GLint(std::floor(r.getMinX() * sx)), y0 = GLint(std::floor(r.getMinY() * sy));
    GLint x1 = GLint(std::ceil(r.getMaxX() * sx)), y1 = GLint(std::ceil(r.getMaxY() * sy));
    m_bScissorSaved = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // An outer clip is already active, so the two boxes are intersected instead of replacing it.
    // GL returns x, y, width and height, hence the sums for the far edges.
    if (m_bScissorSaved) {
        glGetIntegerv(GL_SCISSOR_BOX, m_savedBox);
        x0 = std::max(x0, m_savedBox[0]);
        y0 = std::max(y0, m_savedBox[1]);
        x1 = std::min(x1, m_savedBox[0] + m_savedBox[2]);
        y1 = std::min(y1, m_savedBox[1] + m_savedBox[3]);
        // Boxes that do not meet leave the outer one as it is.
        if (x1 <= x0 || y1 <= y0) return;
    } else {
        glEnable(GL_SCISSOR_TEST);
    }
    glScissor(x0, y0, x1 - x0, y1 - y0);
}

void MainLayer::onAfterDraw() {
    // Puts back what onBeforeDraw() found: the outer box if there was one, else no scissor test.
    // This also holds after its early return, where the box was never changed.
    if (m_bScissorSaved) {
        glScissor(m_savedBox[0], m_savedBox[1], m_savedBox[2], m_savedBox[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    m_bScissorSaved = false;
}
