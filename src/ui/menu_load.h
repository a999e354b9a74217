#pragma once
// The scene router: every change of the main scene goes through it with a
// scene id. On its first frame it builds the scene the id names and replaces
// itself with it, through the opening doors for ids below 15. Entering it is
// also when the arcade engine's memory is set up (ids 2 and 5) or torn down
// (every other id).
#include "platform/engine/scene.h"
#include "ui/menu_door.h"

class MenuLoad : public MenuDoor {
public:
    static constexpr int kDoorBelow = 15;
    static constexpr float kOpenTime = 0.55f;

    // A scene holding a new router for sceneId, no background snapshot, under tag 0.
    static eng::Scene* scene(int sceneId);
    using MenuLayer::init;
    bool init(int sceneId) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    // The back key is ignored while routing.
    void onBackPressed() override {}
    int sceneId() const { return m_nSceneId; }

    // The scene the id routes to, after its done-first step; null for an
    // id that is not routed.
    static eng::Scene* routeScene(int sceneId);
    // The arcade memory, the screen object and the task pool for play; the
    // engine booted. The tear-down frees only what exists.
    static void setUpArcade();
    static void tearDownArcade();

private:
    int m_nSceneId = 0;
    bool m_bRouted = false;
};
