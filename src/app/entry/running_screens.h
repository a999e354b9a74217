#pragma once
// What the platform callbacks look at before they refresh a screen: the
// running layer, the top popup and the world map's children, each tested by
// type. Engine thread only.
#include "map/menu_map.h"
#include "ui/menu_layer.h"

// The running layer when it is the world map, else null.
inline MenuMap* runningMap() {
    return dynamic_cast<MenuMap*>(MenuLayer::getLayer());
}

// The top popup when it is a T, else null.
template <class T>
T* topPopupAs() {
    return dynamic_cast<T*>(MenuLayer::getPopup());
}

// The running world map's child with that tag when it is a T, else null.
template <class T>
T* mapChildAs(int tag) {
    MenuMap* map = runningMap();
    return map ? dynamic_cast<T*>(map->getChildByTag(tag)) : nullptr;
}
