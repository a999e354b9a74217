#include "online/firebase_manager.h"

#include "online/jni_helpers.h"
#include "platform/base/log.h"

FirebaseManager* FirebaseManager::In() {
    static FirebaseManager* instance = new FirebaseManager();  // lives until the process ends
    return instance;
}

void FirebaseManager::readVersion() {
    // The cloud read is built with the online services; until then it is only logged.
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "readVersion");
}

void FirebaseManager::readTime() { JniHelpers::jniCommonVoidCall("JniFirebaseReadTime", ACTIVITY_NAME); }

void FirebaseManager::readEndlessTopRanking() {
    // The ranking read is built with the online services; until then it is only logged.
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "readEndlessTopRanking");
}

void FirebaseManager::readMailbox() {
    // The mailbox read is built with the online services; until then it is only logged.
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "readMailbox");
}
