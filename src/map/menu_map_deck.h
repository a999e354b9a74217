#pragma once
// The world map's planes tab (child 2031). So far a plain layer of its id.
#include "ui/menu_layer.h"

class MenuMapDeck : public MenuLayer {
public:
    static constexpr int kId = 2031;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, true); }
};
