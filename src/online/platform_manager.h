#pragma once
// The game service's sign-in as the screens use it, over NativeUtils. Lives
// from its first use to the end of the process.
class PlatformManager {
public:
    static PlatformManager* In();
    bool isSignedIn();
    // The automatic sign-in of the run, asked for once by the logo scene.
    void signInFirst();
    void signIn();
    void signOut();

private:
    PlatformManager() = default;
};
