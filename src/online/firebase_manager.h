#pragma once
// The cloud database manager. Only the steps the application core calls are declared so far.
#include <cstdint>
#include <string>

class FirebaseManager {
public:
    static FirebaseManager* In();
    // Reads the minimum and recommended app versions from the cloud database.
    void readVersion();

    // Asks the Java side for the server time; its answer sets the game
    // manager's server clock offset.
    void readTime();
    // Reads the top of today's Infinite Duel ranking.
    void readEndlessTopRanking();
    // Asks the Java side to read the user's mailboxes.
    void readMailbox();
    // Checks the connection to the cloud database; the first automatic sign-in.
    void ConnectCheck();
    void signInFirst();

    // ---- Sign-in and the account records ----
    // Database sign-in with the social credential, sign-out, sign-in with the
    // per-device account; the answers come back through the Java callbacks.
    void signInFacebook();
    void signOut();
    void signInAnonymous();
    // The database user id and name, read from the Java side when the cache
    // is empty; the sign-in and sign-out steps clear the cache.
    const std::string& userId();
    const std::string& userName();
    void clearUserCache();
    // Write the account record and the item section of the per-user backup.
    void writeInfo();
    void writeSyncItem();

    // ---- Cloud save and load ----
    // Start the cloud save or load by reading the account's save flag; the
    // answers open the result boxes. writeSyncSave uploads every section.
    void confirmSyncSave();
    void confirmSyncLoad();
    void writeSyncSave();

    // ---- Per-user counters and sections ----
    // Upload the local counter list, upload every section whose push bit is
    // set (request: the cloud request id), and the end of a whole pull
    // (refreshes the currency labels and tells the player).
    void writeSyncCoc();
    void writeSyncUsers(int request);
    void resultReadSyncUsers();

    // ---- Friends' scores ----
    // Writes the player's score record for the friends' lists.
    void writeFacebookScore();
    // Reads one friend's score record; its answer reaches
    // StoreManager::putAppScores. Logged until the ranking reads land.
    void readFacebookScore(long long id);

    // ---- Analytics ----
    // A continue was bought in play; logged until the analytics bridge lands.
    void analyticsInRelay();
    // The world map was reached: sign-in failures show their box only after it.
    std::uint8_t mapReached = 0;
    // The map-view event with the stage the plane stands on; logged until the
    // analytics bridge lands.
    void analyticsMapView();
    // The stage-entry event, and user property 1 (the stage and its mode) or 2
    // (its area); logged until the analytics bridge lands.
    void analyticsInGame();
    void analyticsUserProperty(int index, const char* value);

    // ---- Area rankings ----
    // Reads the area scores of that stage index's area (with the ranking
    // popup when asked); logged until the ranking reads land.
    void readAreasScore(int stageIndex, bool withPopup);
    // Sends the player's area score of that stage index's area under the
    // ranking name and country (then reads the ranking back with its board
    // when asked); logged until the ranking writes land.
    void writeAreasScore(int stageIndex, int score, const char* name, const char* country, bool withPopup);

private:
    FirebaseManager() = default;
    std::string m_userId;
    std::string m_userName;
};
