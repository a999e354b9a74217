#pragma once
// The cloud database manager. Only the step the application core calls is declared so far.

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

private:
    FirebaseManager() = default;
};
