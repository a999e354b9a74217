#include "infinite/menu_infinite.h"

std::int32_t MenuInfinite::endlessCurrTimes = 0;
std::int32_t MenuInfinite::endlessPrevTimes = 0;

eng::Scene* MenuInfinite::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (auto* hub = eng::createAutoreleased<MenuInfinite>()) scene->addChild(hub, 0, 0);
    return scene;
}
