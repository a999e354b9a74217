#pragma once
// The doors that close over a scene before it is replaced. So far only the
// closing popup's switch: 1.2 s after it enters (the time its doors take) it
// empties the popup stack, locks the old layer and replaces the scene with
// the title (id 9) or the router. The doors themselves come with the door
// transitions.
#include "ui/menu_layer.h"

class PopupDoorClose : public MenuLayer {
public:
    static constexpr int kTitleScene = 9;
    static constexpr float kCloseTime = 1.2f;

    static PopupDoorClose* create(int sceneId);
    using MenuLayer::init;
    bool init(int sceneId) override;
    void onEnter() override;
    // The doors cannot be stopped.
    void onBackPressed() override {}
    int sceneId() const { return m_nSceneId; }

private:
    void switchScene();
    int m_nSceneId = 0;
};
