#pragma once
// The store of downloaded social and ranking data. So far only what the
// application core uses: the social friends that the profile answers fill in,
// the area-ranking list and today's Infinite Duel lists with the player's own
// entry. Created on first use and kept for the whole process; engine thread
// only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/app_friend.h"
#include "online/area_score.h"
#include "online/infinite_ranking.h"


class StoreManager {
public:
    static StoreManager* In();

    // ---- social friends ----
    // Adds the friend, or updates the entry with that id.
    static void putAppFriend(long long id, std::string& name, std::string& url, int score, bool owner);
    // Copies the player's stage scores into the owner's entry.
    static void putAppScoresForOwner();
    // A friend's score record as the database answered it (empty: missing).
    static void putAppScores(std::int64_t friendId, const std::string& value);
    // Releases every friend and resets the friend counter.
    static void renewFriends();
    // The friend's picture from the picture folder into its bytes; true when read.
    static bool loadFriendProfile(AppFriend* f);
    // The friend's packed stage words from a stage score string (an empty
    // text leaves none), and back ("" when none).
    static void analyzeScores(AppFriend* f, std::string text);
    static std::string combineScores(AppFriend* f);

    // The list holds one reference to each friend.
    std::vector<eng::RefPtr<AppFriend>> friends;
    // Friends other than the owner added since the last reset.
    int friendCount = 0;

    // ---- rankings ----
    // Every area's entries in one list; the list owns them.
    std::vector<std::unique_ptr<AreaScore>> areaScores;

    // Today's top and around-me lists, and the player's own entry of today
    // (null when absent); each owns its entries.
    std::vector<std::unique_ptr<InfiniteRanking>> currTopRanking;
    std::vector<std::unique_ptr<InfiniteRanking>> currMyRanking;
    std::unique_ptr<InfiniteRanking> currOwnerRanking;

    // Destroy every entry of today's top or around-me list and empty it.
    static void clearCurrTopRanking();
    static void clearCurrMyRanking();

    // ---- the day's ranking as the in-play rival panel reads it ----
    // Today's top list, first place first. An entry is read by index through
    // the range check: a cloud reply may replace the list during play.
    int rankingCount() const { return int(currTopRanking.size()); }
    const InfiniteRanking* rankingAt(int index) const {
        return index >= 0 && index < rankingCount() ? currTopRanking[std::size_t(index)].get() : nullptr;
    }

private:
    StoreManager() = default;
};
