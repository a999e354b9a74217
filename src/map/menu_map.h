#pragma once
// The world map's scene root. So far its layer id, the tags of the children
// the platform callbacks look for, the tab shown, the scene factory and the
// tab switches, which are logged until the map's screens exist.
#include "map/menu_map_result.h"
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class MenuMap : public MenuLayer {
public:
    static constexpr int kLayerId = 2001;
    // Tabs.
    static constexpr int kTagHome = 2011;
    static constexpr int kTagMain = 2021;
    static constexpr int kTagResult = 2081;
    // Friends popups.
    static constexpr int kTagFriends = 10101;
    static constexpr int kTagFriendInfo = 10102;

    // Tabs 0 home, 1 stage map, 2 planes, 3 operators, 4 items, 5 result.
    static eng::Scene* scene(int tab);
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kIdMap, false); }
    int viewTab() const { return m_nViewTab; }
    void viewSubLayer(int tab, bool animated);
    // Back to the tab shown before.
    void setOldViewSubLayer();

private:
    int m_nViewTab = 0;
};
