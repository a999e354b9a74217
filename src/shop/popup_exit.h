#pragma once
// The exit confirmation. So far only the popup itself; its buttons come with
// the shop's popups.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupExit : public MenuLayer {
public:
    static constexpr int kZ = 31997;
    static PopupExit* create() { return eng::createAutoreleased<PopupExit>(); }
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kZ, false); }
};
