#pragma once
// The platform's game service (achievements and leaderboards). So far only the
// first automatic sign-in the logo scene asks for.
class PlatformManager {
public:
    static PlatformManager* In();
    // Asks the Java side for the first automatic sign-in of the run.
    void signInFirst();

private:
    PlatformManager() = default;
};
