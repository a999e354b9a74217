#pragma once
// The scene router: every change of the main scene goes through it with a
// scene id. So far only the scene factory that keeps the id; the routing and
// the arcade memory come with the router.
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class MenuLoad : public MenuLayer {
public:
    // A scene holding a new router for sceneId under tag 0.
    static eng::Scene* scene(int sceneId);
    using MenuLayer::init;
    bool init(int sceneId) override;
    int sceneId() const { return m_nSceneId; }

private:
    int m_nSceneId = 0;
};
