#pragma once
// The friends popups of the world map (its children 10101 and 10102). So far
// only the refreshes once a friend's profile or picture arrived, logged until
// they are built.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupFriends : public MenuLayer {
  public:
    void changeFriendLocale(long long id, std::string& name, int country) {
        platform::log(platform::LogLevel::Debug, "PopupFriends", "changeFriendLocale %lld %s %d", id,
                      name.c_str(), country);
    }
    void changeFriendPicture(long long id, const std::vector<std::uint8_t>& bytes) {
        platform::log(platform::LogLevel::Debug, "PopupFriends", "changeFriendPicture %lld %zu", id, bytes.size());
    }
};

class PopupFriendInfo : public MenuLayer {
  public:
    void changeFriendLocale(long long id, std::string& name, int country) {
        platform::log(platform::LogLevel::Debug, "PopupFriendInfo", "changeFriendLocale %lld %s %d", id,
                      name.c_str(), country);
    }
    void changeFriendPicture(long long id, const std::vector<std::uint8_t>& bytes) {
        platform::log(platform::LogLevel::Debug, "PopupFriendInfo", "changeFriendPicture %lld %zu", id, bytes.size());
    }
};
