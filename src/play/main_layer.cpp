#include "play/main_layer.h"

bool MainLayer::touchPause = false;

eng::Scene* MainLayer::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (auto* root = eng::createAutoreleased<MainLayer>()) scene->addChild(root, 0, 0);
    return scene;
}
