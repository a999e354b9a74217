#pragma once
// The world map's operators tab (child 2041). So far a plain layer of its id.
#include "ui/menu_layer.h"

class MenuMapUnit : public MenuLayer {
public:
    static constexpr int kId = 2041;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, true); }
};
