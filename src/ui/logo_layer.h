#pragma once
// The first scene of the app. Only the scene factory exists so far; the boot
// steps of the logo screen come with the screen toolkit.
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class LogoLayer : public MenuLayer {
public:
    // A scene holding a new logo layer under tag 0.
    static eng::Scene* scene();
};
