#include "online/fb_manager.h"

#include "platform/base/log.h"

FBManager* FBManager::In() {
    static FBManager* instance = new FBManager();  // lives until the process ends
    return instance;
}

// The requests go to the Java side with the online services; until then they are only logged.

void FBManager::fetchMe() {
    platform::log(platform::LogLevel::Debug, "FBManager", "fetchMe");
}

void FBManager::friendsInfo() {
    platform::log(platform::LogLevel::Debug, "FBManager", "friendsInfo");
}
