#pragma once
// The social-network manager. So far only what the application core calls:
// the profile requests and the fields the own-profile answer fills in.
// Engine thread only.
#include <cstdint>
#include <string>

class FBManager {
  public:
    static FBManager* In();

    // Request the own profile and the friends list; the answers come back
    // through hFetchMe and hFriendsInfo.
    void fetchMe();
    void friendsInfo();
    // The social network's session is open.
    bool isSignedIn() const { return m_bSignedIn; }
    bool m_bSignedIn = false;

    // The signed-in user's id (decimal text) and cached name.
    const std::string& userId() const { return m_userId; }
    const std::string& userName() const { return m_userName; }

    std::string m_userId;
    std::string m_userName;
    // Two lower-case region letters as first + 256 x second; 0 unknown.
    std::int32_t m_userCountry = 0;

  private:
    FBManager() = default;
};
