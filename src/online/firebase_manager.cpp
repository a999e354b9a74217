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

// Until the online services talk to the Java side, the sign-in, read and
// write steps are only logged, and the cache stays as it is.

namespace {
void record(const char* call) { platform::log(platform::LogLevel::Debug, "FirebaseManager", "%s", call); }
}  // namespace

void FirebaseManager::signInFacebook() { record("signInFacebook"); }
void FirebaseManager::ConnectCheck() { record("ConnectCheck"); }
void FirebaseManager::signInFirst() { record("signInFirst"); }

void FirebaseManager::signOut() { record("signOut"); }

void FirebaseManager::signInAnonymous() { record("signInAnonymous"); }

const std::string& FirebaseManager::userId() {
    if (m_userId.empty()) record("userId");
    return m_userId;
}

const std::string& FirebaseManager::userName() {
    if (m_userName.empty()) record("userName");
    return m_userName;
}

void FirebaseManager::clearUserCache() {
    m_userId.clear();
    m_userName.clear();
}

void FirebaseManager::writeInfo() { record("writeInfo"); }

void FirebaseManager::writeSyncItem() { record("writeSyncItem"); }

void FirebaseManager::readMailbox() {
    // The mailbox read is built with the online services; until then it is only logged.
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "readMailbox");
}

void FirebaseManager::confirmSyncSave() { record("confirmSyncSave"); }

void FirebaseManager::confirmSyncLoad() { record("confirmSyncLoad"); }

void FirebaseManager::writeSyncSave() { record("writeSyncSave"); }

// The per-user uploads and the pull's end belong to the online services;
// until then they are only logged.

void FirebaseManager::writeSyncCoc() { record("writeSyncCoc"); }

void FirebaseManager::writeSyncUsers(int request) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "writeSyncUsers %d", request);
}

void FirebaseManager::resultReadSyncUsers() { record("resultReadSyncUsers"); }
// ---- Friends' scores ----

void FirebaseManager::writeFacebookScore() {
    // Logged until the friends' score record is written to the cloud database.
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "writeFacebookScore");
}

void FirebaseManager::readFacebookScore(long long) {
    // Logged until the friends' score reads land; the id names a player and stays out of the log.
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "readFacebookScore");
}

void FirebaseManager::analyticsInRelay() { platform::log(platform::LogLevel::Debug, "FirebaseManager", "analyticsInRelay"); }

void FirebaseManager::analyticsMapView() { platform::log(platform::LogLevel::Debug, "FirebaseManager", "analyticsMapView"); }

void FirebaseManager::analyticsInGame() { platform::log(platform::LogLevel::Debug, "FirebaseManager", "analyticsInGame"); }

void FirebaseManager::analyticsUserProperty(int index, const char* value) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "analyticsUserProperty %d %s", index, value ? value : "");
}

void FirebaseManager::writeAreasScore(int stageIndex, int score, const char* name, const char* country,
                                      bool withPopup) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "writeAreasScore %d %d %s %s %d", stageIndex, score,
                  name ? name : "", country ? country : "", withPopup ? 1 : 0);
}

void FirebaseManager::readAreasScore(int stageIndex, bool withPopup) {
    platform::log(platform::LogLevel::Debug, "FirebaseManager", "readAreasScore %d %d", stageIndex, withPopup ? 1 : 0);
}
