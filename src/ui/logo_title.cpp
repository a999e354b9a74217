#include "ui/logo_title.h"

eng::Scene* LogoTitle::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (auto* layer = eng::createAutoreleased<LogoTitle>()) scene->addChild(layer, 0, 0);
    return scene;
}
