#include "map/menu_map_home.h"

#include "map/menu_map.h"

MenuMapHome* MenuMapHome::running() {
    auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
    return map ? dynamic_cast<MenuMapHome*>(map->getChildByTag(MenuMap::kTagHome)) : nullptr;
}
