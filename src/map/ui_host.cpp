// The world map's side of the screen toolkit's calls (ui/host.h).
#include "infinite/menu_infinite.h"
#include "map/menu_map.h"
#include "map/menu_map_cash.h"
#include "map/popup_tutorial.h"
#include "shop/popup_exit.h"
#include "ui/host.h"

namespace {

constexpr int kHomeTab = 0, kStageTab = 1, kResultTab = 5;
constexpr int kResultTag = 2081;

}  // namespace

bool isTutorialPopup(const MenuLayer* popup) { return dynamic_cast<const PopupTutorial*>(popup) != nullptr; }

eng::Scene* createMapScene(int tab) { return MenuMap::scene(tab); }

bool mapBack(MenuLayer* running) {
    auto* map = dynamic_cast<MenuMap*>(running);
    if (!map) return false;
    switch (map->viewTab()) {
        case kHomeTab: MenuLayer::addPopup(PopupExit::create(), PopupExit::kZ); break;
        case kStageTab: map->viewSubLayer(kHomeTab, true); break;
        case kResultTab:
            if (auto* result = dynamic_cast<MenuMapResult*>(map->getChildByTag(kResultTag))) result->onBackPressed();
            break;
        default: map->setOldViewSubLayer(); break;
    }
    return true;
}

void editCurrencyBar(int kind) {
    // The bar of the running layer when it is the map, else of the Infinite Duel hub.
    MenuLayer* running = MenuLayer::getLayer();
    if (!dynamic_cast<MenuMap*>(running) && !dynamic_cast<MenuInfinite*>(running)) return;
    if (auto* bar = dynamic_cast<MenuMapCash*>(running->getChildByTag(MenuLayer::kIdCashBar))) bar->editGoods(kind);
}
