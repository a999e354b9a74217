#pragma once
// The world map's scene root. So far only its layer id and the tags of the
// children the platform callbacks look for; the map issue builds the rest.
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
};
