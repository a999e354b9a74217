#include "ui/logo_layer.h"

#include "platform/engine/ref.h"

eng::Scene* LogoLayer::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (auto* layer = eng::createAutoreleased<LogoLayer>()) scene->addChild(layer, 0, 0);
    return scene;
}
