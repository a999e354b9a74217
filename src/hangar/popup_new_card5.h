#pragma once
// The five-card reveal (31010). So far its type and id, so that the screens
// below it can tell it apart.
#include "ui/menu_layer.h"

class PopupNewCard5 : public MenuLayer {
public:
    static constexpr int kId = 31010;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, true); }
};
