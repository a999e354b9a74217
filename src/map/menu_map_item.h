#pragma once
// The world map's items tab (child 2051). So far a plain layer of its id.
#include "ui/menu_layer.h"

class MenuMapItem : public MenuLayer {
public:
    static constexpr int kId = 2051;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, true); }
};
