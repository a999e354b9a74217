#pragma once
// The world map and its result tab. So far only what the back key needs: the
// tab shown, the scene factory and the tab switches, which are logged until
// the map's screens exist.
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class MenuMap : public MenuLayer {
public:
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

// The map's result tab (its child 2081).
class MenuMapResult : public MenuLayer {
public:
    static constexpr int kTag = 2081;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kTag, false); }
    void onBackPressed() override;
};
