#include "map/menu_map.h"

#include "platform/base/log.h"

eng::Scene* MenuMap::scene(int tab) {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (auto* map = eng::createAutoreleased<MenuMap>()) {
        map->m_nViewTab = tab;
        scene->addChild(map, 0, 0);
    }
    return scene;
}

void MenuMap::viewSubLayer(int tab, bool animated) {
    platform::log(platform::LogLevel::Debug, "MenuMap", "viewSubLayer %d %d", tab, animated ? 1 : 0);
}

void MenuMap::setOldViewSubLayer() { platform::log(platform::LogLevel::Debug, "MenuMap", "setOldViewSubLayer"); }

void MenuMapResult::onBackPressed() { platform::log(platform::LogLevel::Debug, "MenuMapResult", "onBackPressed"); }
