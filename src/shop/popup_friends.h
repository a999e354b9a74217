#pragma once
// The friends popups of the world map (its children 10101 and 10102). So far
// only the refresh once a friend's profile arrived, logged until they are built.
#include <string>

#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupFriends : public MenuLayer {
  public:
    void changeFriendLocale(long long id, std::string& name, int country) {
        platform::log(platform::LogLevel::Debug, "PopupFriends", "changeFriendLocale %lld %s %d", id,
                      name.c_str(), country);
    }
};

class PopupFriendInfo : public MenuLayer {
  public:
    void changeFriendLocale(long long id, std::string& name, int country) {
        platform::log(platform::LogLevel::Debug, "PopupFriendInfo", "changeFriendLocale %lld %s %d", id,
                      name.c_str(), country);
    }
};
