#pragma once
// The cloud database manager. Only the step the application core calls is declared so far.

class FirebaseManager {
public:
    static FirebaseManager* In();
    // Reads the minimum and recommended app versions from the cloud database.
    void readVersion();

private:
    FirebaseManager() = default;
};
