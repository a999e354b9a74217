#pragma once
// The social network as the game asks it, through the Java side: sign-in and
// out, the own profile, the friend list, one friend's profile, sharing, the
// invite dialog and the player's score tag. Whether the user is signed in and
// who they are is the Java side's state, asked each time; only the name and
// country of the last own-profile answer are kept (also after a sign-out).
// The answers come back through the AppFacebook entries. Engine thread only.
#include <cstdint>
#include <string>

class FBManager {
  public:
    static FBManager* In();

    // The user name of the last own-profile answer; empty until one arrives.
    std::string cachedName;
    // The country code word of the last own-profile answer's locale; 0 until one arrives.
    std::int32_t cachedCountry = 0;

    bool isSignedIn();
    // The user id as decimal text; empty when signed out.
    std::string userId();
    // The cached name, else the Java side's (not kept).
    std::string userName();
    std::int32_t userCountry() const { return cachedCountry; }

    void signIn();
    void signOut();
    // Signs out without the Java side's answer.
    void signOutCore();
    void sharing(const std::string& text1, const std::string& text2, int n);
    void invite();
    // Request the own profile, one friend's profile and the friend list; the
    // answers come back through hFetchMe, hFetchUser and hFriendsInfo.
    void fetchMe();
    void fetchUser(std::int64_t id);
    void friendsInfo();
    // Stores the player's score tag (the total of the stage stars) as the user's score.
    void scoreTag(int tag);
    void response();
    // The app requests by id, read or deleted; nothing gathers any yet.
    void requestGet();
    void requestDelete();

  private:
    FBManager() = default;
};
