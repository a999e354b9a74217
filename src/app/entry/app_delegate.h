#pragma once
// The application hooks the engine calls: the GL attributes before the
// drawing surface is made, the launch once the app has finished launching,
// and the moves to the background and back. All run on the engine thread and
// keep no state of their own.
#include <string>
#include <vector>

#include "platform/engine/director.h"

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    // The start-up sequence; always true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// What the start did, one line per call in order, each led by its launch step
// number ("1 view qarnvex", "6 netwKey1", ...; 0 for the GL attributes handed
// over before the launch). Kept so that the order of the start-up can be checked.
const std::vector<std::string>& launchTrace();
void clearLaunchTrace();
