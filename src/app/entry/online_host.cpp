// The entry layer's side of the online services' calls (online/host.h): a
// friend's downloaded picture for the friends popups of the world map.
#include "online/host.h"

#include "app/entry/running_screens.h"
#include "shop/popup_friends.h"

void friendPictureArrived(long long id, const std::vector<std::uint8_t>& bytes) {
    if (auto* friends = mapChildAs<PopupFriends>(MenuMap::kTagFriends)) {
        friends->changeFriendPicture(id, bytes);
    } else if (runningMap()) {
        if (auto* info = topPopupAs<PopupFriendInfo>()) info->changeFriendPicture(id, bytes);
    }
}
