#pragma once
// The store of downloaded social and ranking data. So far only the social
// friends that the profile answers fill in. Created on first use and kept
// for the whole process; engine thread only.
#include <cstdint>
#include <string>
#include <vector>

struct AppFriend {
    long long id = 0;
    std::string name;
    std::string url;  // picture
    std::int32_t score = 0;
    bool owner = false;  // the signed-in player's own entry

    bool operator==(const AppFriend&) const = default;
};

class StoreManager {
  public:
    static StoreManager* In();

    // ---- social friends ----
    // Adds the friend, or updates the entry with that id.
    static void putAppFriend(long long id, std::string& name, std::string& url, int score, bool owner);
    // Copies the player's stage scores into the owner's entry.
    static void putAppScoresForOwner();
    // Releases every friend and resets the friend counter.
    static void renewFriends();

    std::vector<AppFriend> friends;
    // Friends other than the owner added since the last reset.
    int friendCount = 0;

  private:
    StoreManager() = default;
};
