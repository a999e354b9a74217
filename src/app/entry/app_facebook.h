#pragma once
// The native entries of the Java class AppFacebook, through which the social
// network's answers come back on the Java side's threads, and the natives of
// the main activity class QuorvaneTolmFinal that the Java side declares and
// never relies on. Each entry copies its argument and hands the work to the
// engine thread through the platform callbacks; an empty answer is dropped
// at once. Ids, names and answers are never logged.
#include <string>

namespace AppFacebook {

// The text is not used.
void nativeFacebookAfterSignIn(const std::string& text);
void nativeFacebookAfterSignOut();
// The own profile, one friend's profile and the friend list, as JSON.
void nativeFacebookAfterFetchMe(const std::string& json);
void nativeFacebookAfterFetchUser(const std::string& json);
void nativeFacebookAfterFriendsInfo(const std::string& json);
void nativeFacebookAfterSharing();

}  // namespace AppFacebook

// They exist so that the Java side links; each does nothing.
namespace QuorvaneTolmFinal {

void nativeFacebookFetchMe();
void nativeFacebookSet();
void nativeFacebookRequest();
void nativeFacebookRequestGet();
void nativeFacebookPutAppMe();
void nativeFacebookPutAppFriend();
void nativeFacebookLockFriendIncrease();
void nativeFacebookLockFriendDecrease();
void nativeFacebookFriendInfo();

}  // namespace QuorvaneTolmFinal
