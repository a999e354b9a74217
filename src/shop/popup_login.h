#pragma once
// The game-service sign-in box (layer id 11300). So far only the popup itself.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupLogin : public MenuLayer {
public:
    static constexpr int kLayerId = 11300;

    static PopupLogin* create() { return eng::createAutoreleased<PopupLogin>(); }
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kLayerId, false); }
};
