// The account transfer: the whole save uploaded under the account, the
// device then emptied; a waiting copy loaded over the device and locked.
#include "online/fb_manager.h"
#include "online/firebase_dispatch.h"
#include "online/firebase_manager.h"
#include "online/host.h"
#include "online/platform_manager.h"
#include "platform/base/log.h"

namespace {

using namespace firebase_id;

constexpr int kBoxCopyWaits = 8716;    // "Save data synched with account exists.\nContinue?..."
constexpr int kBoxSaveComplete = 24841;
constexpr int kBoxLoadComplete = 24842;

// A copy waits when the flag node holds an integer "value" other than 0.
bool copyWaits(const std::string& value) {
    auto root = parseAnswer(value);
    if (!root || !root->isObject()) return false;
    const auto v = answerInt32(*root, "value");
    return v && *v != 0;
}

}  // namespace

void FirebaseManager::confirmSyncSave() { readValue("saved/" + userId() + "/flag", kConfirmSave, 0); }

void FirebaseManager::resultReadSyncSaveConfirm(const std::string& value) {
    if (copyWaits(value)) {
        showOnlineBox(kBoxCopyWaits);  // its OK uploads over the copy
        return;
    }
    writeSyncSave();
}

void FirebaseManager::writeSyncSave() {
    if (!isSignedIn()) return;
    updateValue("saved/" + userId(), transferCopyText(), kWriteSave);
}

void FirebaseManager::resultWriteSyncSaved() {
    emptyDeviceAfterTransfer();
    FBManager::In()->signOut();
    signOut();
    PlatformManager::In()->signOut();
    refreshPurseCounters();
    settleLanguageAfterReset();
    showOnlineBox(kBoxSaveComplete);
}

void FirebaseManager::confirmSyncLoad() { readValue("saved/" + userId() + "/flag", kConfirmLoad, 0); }

void FirebaseManager::resultReadSyncLoadConfirm(const std::string& value) {
    if (copyWaits(value)) {
        readSyncLoad();
    } else {
        showOnlineBox(kBoxNoSaveData);
    }
}

void FirebaseManager::readSyncLoad() { readValue("saved/" + userId(), kReadLoad, 0); }

void FirebaseManager::resultReadSyncLoaded(const std::string& value) {
    auto root = parseAnswer(value);
    // "5", "null" or "[1]" parse too; applying them would empty every section.
    if (!root || !root->isObject()) {
        showOnlineBox(kBoxNoSaveData);
        return;
    }
    applyTransferCopy(*root);
    lockSyncLoad(kLockLoad);
}

void FirebaseManager::lockSyncLoad(int id) {
    updateValue("saved/" + userId() + "/flag", "{\"value\":0}", id);
}

void FirebaseManager::resultWriteSyncLocked() {
    refreshPurseCounters();
    showOnlineBox(kBoxLoadComplete);
}
