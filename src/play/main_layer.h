#pragma once
// The in-play scene root: owns the engine driver (MainLayerGame), the HUD
// (MainInplay) and the popup host (MainSubmenu), turns touches into the
// arcade's input bytes and the ship's touch target, and clips everything the
// scene draws to the play rectangle. The touch state is class-wide since one
// in-play scene runs at a time.
#include <cstdint>

#include "arcade/host.h"  // InitTouchValue
#include "platform/engine/custom_command.h"
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class MainLayerGame;

class MainLayer : public MenuLayer {
public:
    // The scene is frozen: no touch handling, no engine steps.
    static bool touchPause;
    static int touchMove;          // id of the touch steering player 1; -1 none
    static float touchDist;        // length of the next step toward the target, pixels
    static bool touchBool;         // player 1 still travels toward the target
    static bool touchLine;         // the ship has once been above the finger's line
    static bool touchKey1more;     // a charge shot is requested
    static int touchKey1wait;      // charge-shot hold: > 0 holding, < 0 cooling down
    static int touchDoubleCount;   // quick move-touch events counted
    static std::int64_t touchDoubleTime;  // monotonic µs of the last counted event; INT64_MIN none
    static std::int64_t smokeLastMillis;  // uptime at which the glide ends
    static eng::Touch* touchBomb;
    static eng::Touch* touchCharge;
    static eng::Touch* touchTame;

    // A plain scene holding a new in-play root under tag 0; empty when the
    // root cannot be initialised.
    static eng::Scene* scene();

    using MenuLayer::init;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void enableTouch() override;
    void disableTouch() override;
    void onBackPressed() override {}

    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) override {
        onTouchesEnded(touches, event);
    }

    void touchMoveJiki(eng::Touch* touch);
    void touchSmokeBegin(eng::Touch* touch);
    // Moves the target along the glide; true while a glide runs.
    bool touchSmokeDelay();
    void touchDouble();
    void touchMoveTuto(eng::Touch*, int) {}

    void update(float dt) override;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform,
               std::uint32_t parentFlags) override;

    // The button rectangles in window points, set by the HUD.
    eng::Rect rcBomb, rcCharge, rcTame;
    MainLayerGame* game() const { return m_pGame; }

private:
    void onBeforeDraw();
    void onAfterDraw();
    void beginMove(eng::Touch* touch);
    void smokeEnd(eng::Vec2 location);
    // The target eased along the glide with that many ms of it left.
    void smokeStep(std::int64_t remaining);

    std::int32_t m_smokeStart[2] = {};  // 16.16 arcade pixels
    std::int32_t m_smokeEnd[2] = {};
    std::int64_t m_smokeDuration = 0;   // ms
    bool m_bScissorSaved = false;
    int m_savedBox[4] = {};
    eng::CustomCommand m_beforeCommand, m_afterCommand;
    MainLayerGame* m_pGame = nullptr;
    std::int32_t m_nMultiState = 0;
};
