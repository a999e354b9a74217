#include "ui/menu_load.h"

eng::Scene* MenuLoad::scene(int sceneId) {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (auto* layer = eng::createAutoreleased<MenuLoad>(sceneId)) scene->addChild(layer, 0, 0);
    return scene;
}

bool MenuLoad::init(int sceneId) {
    if (!MenuLayer::init(kIdLoad, true)) return false;
    m_nSceneId = sceneId;
    return true;
}
