#pragma once
// The engine driver of the in-play scene: per display frame it runs the
// arcade's master step once, or two or three times when the device falls
// behind, feeds each step the host's input (shot keys, player 1's move toward
// the touch target, the partner craft) and draws the arcade picture.
#include <cstdint>

#include "platform/engine/node.h"

class MainLayerGame : public eng::Node {
public:
    bool init() override;
    // The engine steps from the frame after the scene's enter transition
    // (the doors opening) has finished, so the stage does not start behind them.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    // One step of host input, run before every engine step.
    void doing();
    void draw(eng::Renderer& renderer, const eng::AffineTransform& transform, std::uint32_t flags) override;

    // Auto-fire step counters: player 1 and the three partners.
    int autoFire[4] = {};
    // The catch-up carry, seconds.
    float carry = 0;
    // The enter transition has finished: the engine may step.
    bool entered() const { return m_bEntered; }

private:
    bool m_bEntered = false;
    void step();
    void shotKey();
    void movePlayer1();
    void movePartners();
};

// The roll direction 0..7 of a move (0 along +x, 2 along +y, 4 along -x,
// 6 along -y), 0xFFFF for none: player 1's from its step toward the touch
// target, a partner's from its moved distance (16.16).
int PlayerMoveDirection(double dx, double dy);
int PartnerMoveDirection(std::int32_t dx, std::int32_t dy);

// True while the scene must not step: the host's pause or the node paused.
bool MainLayerPaused(const eng::Node* node);
