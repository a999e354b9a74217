#pragma once
// The empty scene that sits between two main scenes while a full-screen
// advertisement plays, then moves on to the router with MenuLayer::nextScene.
// A shown advertisement is waited for until the Java side reports its end;
// one that never reports is given up after kGiveUpFrames running frames (none
// run while the advertisement covers the app).
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class MenuInterstitial : public MenuLayer {
public:
    static constexpr int kLayerId = 2100;
    static constexpr int kGiveUpFrames = 600;
    static constexpr float kAfterAd = 0.35f, kNoAd = 0.05f;

    // Kind 0 the interstitial advertisement, 1 the in-house one.
    static eng::Scene* scene(int kind);
    using MenuLayer::init;
    bool init(int kind) override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    // The advertisement has ended: on to the router. Only a waiting scene acts.
    void leave();
    bool waiting() const { return m_bWaiting; }
    int kind() const { return m_nKind; }

private:
    int m_nKind = 0;
    bool m_bWaiting = false;
    int m_nFrames = 0;
};

// The Java side's report that the advertisement ended (any thread): the
// running layer, when it is a waiting MenuInterstitial, moves on.
void nativeLeaveInterstitial();
