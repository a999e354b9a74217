#pragma once
// The store of downloaded social and ranking data: the social friends with
// their pictures and stage words, the area-ranking list and the Infinite Duel
// lists with the player's own entries. It talks to no server itself: the
// social answers and the cloud reads feed it, the HTTP pool downloads the
// pictures. Created on first use and kept for the whole process; engine
// thread only.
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
    virtual ~StoreManager() = default;

    // ---- social friends ----
    // Adds the friend, or updates the entry with that id; tag is the score
    // tag of the friend list, kept in tag2. The picture comes from the cache
    // (a known friend with the same address) or is downloaded; for everyone
    // but the owner a score read is asked for and counted.
    static void putAppFriend(long long id, std::string& name, std::string& url, int tag, bool owner);
    // The answer to a friend's score read (empty when the read failed): a
    // "score" text replaces the friend's words and takes tag2 as its tag.
    // Every answer counts one read down; after the last the friends file is
    // written.
    static void putAppScores(long long id, std::string text);
    // Copies the player's stage words into the owner's entry.
    static void putAppScoresForOwner();
    // Frees every friend's words and picture, releases every friend and
    // forgets the pending reads.
    static void renewFriends();
    // The first friend with that id, the first owner entry; null when none.
    static AppFriend* getAppFriend(long long id);
    static AppFriend* getAppOwner();
    // The friend's picture from "pic/<id>.img" of the writable folder into
    // its bytes (true when read), and its bytes to that file; both under the
    // save files' mutex.
    static bool loadFriendProfile(AppFriend* f);
    static bool saveFriendProfile(AppFriend* f);
    // Empties the picture of every friend but keep (null: all).
    static void clearProfiles(AppFriend* keep);
    // The friend's packed stage words from a stage score string (an empty
    // text leaves none, one without a value leaves them), and back ("" when none).
    static void analyzeScores(AppFriend* f, std::string text);
    static std::string combineScores(AppFriend* f);
    // The friend shown beside the player in play: none is ever chosen.
    static AppFriend* sideAppSingle(int score);

    // The list holds one reference to each friend.
    std::vector<eng::RefPtr<AppFriend>> friends;
    // Score reads asked for and not yet answered.
    int friendCount = 0;

    // ---- rankings ----
    // Every area's entries in one list; the list owns them.
    std::vector<std::unique_ptr<AreaScore>> areaScores;

    // Today's top and around-me lists, the previous day's top list, the
    // history list and the hall of fame, and the player's own entries of today
    // and of the previous day (null when absent); each owns its entries.
    std::vector<std::unique_ptr<InfiniteRanking>> currTopRanking;
    std::vector<std::unique_ptr<InfiniteRanking>> currMyRanking;
    std::vector<std::unique_ptr<InfiniteRanking>> prevTopRanking;
    std::vector<std::unique_ptr<InfiniteRanking>> prevMyRanking;  // the history list
    std::vector<std::unique_ptr<InfiniteRanking>> honorRanking;
    std::unique_ptr<InfiniteRanking> currOwnerRanking;
    std::unique_ptr<InfiniteRanking> prevOwnerRanking;

    // Destroy every entry of one list and empty it.
    static void clearCurrTopRanking();
    static void clearCurrMyRanking();
    static void clearPrevTopRanking();
    static void clearPrevMyRanking();
    static void clearHonorRanking();

    // ---- the day's ranking as the in-play rival panel reads it ----
    // Today's top list, first place first. An entry is read by index through
    // the range check: a cloud reply may replace the list during play.
    int rankingCount() const { return int(currTopRanking.size()); }
    const InfiniteRanking* rankingAt(int index) const {
        return index >= 0 && index < rankingCount() ? currTopRanking[std::size_t(index)].get() : nullptr;
    }

private:
    StoreManager() { friends.reserve(200); }
};
