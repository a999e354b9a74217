/*
 * Passes the social network's answers on to the platform callbacks, which post the work to the
 * engine thread; just the three JSON answers are checked first, for being empty.
 */
#include "app/entry/app_facebook.h"

#include "app/entry/platform_callbacks.h"

namespace AppFacebook {

void nativeFacebookAfterSignIn(const std::string&) { hFacebookAfterSignIn(); }

void nativeFacebookAfterSignOut() { hFacebookAfterSignOut(); }

void nativeFacebookAfterFetchMe(const std::string& json) {
    if (!json.empty()) hFetchMe(json);
}

void nativeFacebookAfterFetchUser(const std::string& json) {
    if (!json.empty()) hFetchUser(json);
}

void nativeFacebookAfterFriendsInfo(const std::string& json) {
    if (!json.empty()) hFriendsInfo(json);
}

// Sharing reports no result code; 0 is the one code on which hFacebookAfterShowOff acts.
void nativeFacebookAfterSharing() { hFacebookAfterShowOff(0); }

}  // namespace AppFacebook

namespace QuorvaneTolmFinal {

void nativeFacebookFetchMe() {}
void nativeFacebookSet() {}
void nativeFacebookRequest() {}
void nativeFacebookRequestGet() {}
void nativeFacebookPutAppMe() {}
void nativeFacebookPutAppFriend() {}
void nativeFacebookLockFriendIncrease() {}
void nativeFacebookLockFriendDecrease() {}
void nativeFacebookFriendInfo() {}

}  // namespace QuorvaneTolmFinal
