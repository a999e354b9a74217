// The shop's side of the core's port: what a lacking balance opens.
#include "app/core/host.h"

#include "shop/popup_cash.h"
#include "ui/menu_layer.h"

void showLackedCurrency(bool rubies) {
    MenuLayer* top = MenuLayer::getPopup();
    if (!top) return;
    if (auto* shop = dynamic_cast<PopupCash*>(top)) {
        if (rubies)
            shop->changeRuby();
        else
            shop->changeGold();
    } else if (rubies) {
        top->onRuby_B(nullptr);
    } else {
        top->onGold_B(nullptr);
    }
}
