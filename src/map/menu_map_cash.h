#pragma once
// The currency bar of the world map and the Infinite Duel hub (child 31000).
// So far only the count of a shown number to the held amount and the spent
// wing's flight, logged until the bar is built.
#include "platform/base/log.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class MenuMapCash : public MenuLayer {
  public:
    static MenuMapCash* create() { return eng::createAutoreleased<MenuMapCash>(); }
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kIdCashBar, false); }
    // Kind 0 wings, 1 gold, 2 rubies.
    void editGoods(int kind) { platform::log(platform::LogLevel::Debug, "MenuMapCash", "editGoods %d", kind); }
    // A spent wing flying from the wing button to a point in world coordinates.
    void drawWing(eng::Vec2 target) {
        platform::log(platform::LogLevel::Debug, "MenuMapCash", "drawWing %.0f %.0f", double(target.x), double(target.y));
    }
};
