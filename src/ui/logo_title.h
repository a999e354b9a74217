#pragma once
// The title scene. So far only its scene factory; the title screen comes
// with the boot scenes.
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class LogoTitle : public MenuLayer {
public:
    // A scene holding a new title layer under tag 0.
    static eng::Scene* scene();
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kIdTitle, true); }
};
