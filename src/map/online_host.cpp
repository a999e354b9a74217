// The world map's side of the online services' calls (online/host.h): what
// follows the area scores read for the ranking popup.
#include "infinite/popup_home_ranking.h"
#include "map/menu_map.h"
#include "map/menu_map_result.h"
#include "online/host.h"
#include "save/option_info.h"

void afterAreaScoresShown() {
    if (optionInfo.ranking != 0) {
        MenuMapResult::updateSignal = true;
        MenuLayer::addPopup(eng::createAutoreleased<PopupHomeRanking>(0), PopupHomeRanking::kId);
        return;
    }
    auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
    if (!map) return;
    if (auto* result = dynamic_cast<MenuMapResult*>(map->getChildByTag(MenuMapResult::kTag))) result->showLuckyPack();
}
