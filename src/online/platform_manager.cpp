#include "online/platform_manager.h"

#include "platform/base/log.h"

PlatformManager* PlatformManager::In() {
    static PlatformManager* instance = new PlatformManager();  // lives until the process ends
    return instance;
}

void PlatformManager::signInFirst() {
    // The game-service sign-in is built with the online services; until then it is only logged.
    platform::log(platform::LogLevel::Debug, "PlatformManager", "signInFirst");
}
