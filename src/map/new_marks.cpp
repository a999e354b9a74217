#include "map/new_marks.h"

#include "map/menu_map.h"
#include "map/menu_map_home.h"
#include "map/menu_map_main.h"
#include "platform/base/handover.h"

void hMailNewMark() {
    // Posted: a Java thread may ask, and the tabs may be rebuilt before the frame.
    platform::HandoverQueue::instance().post([] {
        if (MenuMapHome* home = MenuMapHome::running()) home->changeSundryNewMark();
        auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
        if (auto* main = map ? dynamic_cast<MenuMapMain*>(map->getChildByTag(MenuMap::kTagMain)) : nullptr)
            main->changeSundryNewMark();
    });
}
