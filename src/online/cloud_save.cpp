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
    // Whatever is not a clear yes counts as no copy: "null", an object without an integer "value"
    // and {"value":0} give false, {"value":1} gives true.
    auto root = parseAnswer(value);
    if (!root || !root->isObject()) return false;
    const auto v = answerInt32(*root, "value");
    return v && *v != 0;
}

}  // namespace

// Reads only the small flag node, so the question is settled before the whole save is sent.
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
    // Nothing on the device is cleared here; that is left to resultWriteSyncSaved, so the save is
    // still on the device while the upload runs.
    updateValue("saved/" + userId(), transferCopyText(), kWriteSave);
}

void FirebaseManager::resultWriteSyncSaved() {
    // Run this only once the upload has succeeded, as it empties the device. The purse counters
    // are refreshed after it, otherwise they would go on showing the old amounts.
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
    // The same flag test as for saving, with the opposite outcome: here a waiting copy is what
    // lets the transfer go on.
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
    // The lock comes after the copy is applied. With the order turned round, a load that broke off
    // in between would leave a copy that no longer counts as waiting.
    lockSyncLoad(kLockLoad);
}

void FirebaseManager::lockSyncLoad(int id) {
    // A value of 0 is what copyWaits reads as no copy, so a second load is turned down and a new
    // upload goes ahead without asking.
    updateValue("saved/" + userId() + "/flag", "{\"value\":0}", id);
}

void FirebaseManager::resultWriteSyncLocked() {
    refreshPurseCounters();
    showOnlineBox(kBoxLoadComplete);
}

// ---- Per-user list backup ----

namespace {

// The position is the section's number k, shared by the key, syncSectionText and the request ids:
// operatorList is 3 and goes with kWriteScore + 3 and kReadScore + 3. Moving an entry means moving
// all of them.
constexpr const char* kSectionKeys[] = {"scoreList", "strokeList",  "achieveList", "operatorList", "itemList",
                                        "mailList",  "optionList",  "planeList",   "structList"};

void writeSection(int k) {
    FirebaseManager* fm = FirebaseManager::In();
    if (!fm->isSignedIn()) return;
    // A write is addressed to the user's node, whereas readSection asks for the section's own
    // child node.
    fm->updateValue("users/" + fm->userId(), syncSectionText(k), kWriteScore + k);
}

void readSection(int k) {
    FirebaseManager* fm = FirebaseManager::In();
    fm->readValue("users/" + fm->userId() + "/" + kSectionKeys[k], kReadScore + k, 0);
}

}  // namespace

void FirebaseManager::writeSyncCoc() {
    if (!isSignedIn()) return;
    updateValue("users/" + userId(), syncCocText(), kWriteCoc);
}

void FirebaseManager::writeSyncScore() { writeSection(0); }
void FirebaseManager::writeSyncStroke() { writeSection(1); }
void FirebaseManager::writeSyncAchieve() { writeSection(2); }
void FirebaseManager::writeSyncOperate() { writeSection(3); }
void FirebaseManager::writeSyncItem() { writeSection(4); }
void FirebaseManager::writeSyncMail() { writeSection(5); }
void FirebaseManager::writeSyncOption() { writeSection(6); }
void FirebaseManager::writeSyncPlane() { writeSection(7); }
void FirebaseManager::writeSyncStruct() { writeSection(8); }

void FirebaseManager::writeSyncUsers(int request) {
    if (!isSignedIn()) return;
    // The caller picks the request id, so the same upload can be told apart by who asked for it.
    updateValue("users/" + userId(), syncPushText(), request);
}

void FirebaseManager::readSyncCoc() { readValue("users/" + userId() + "/cocList", kReadCoc, 0); }

void FirebaseManager::readSyncScore() { readSection(0); }
void FirebaseManager::readSyncStroke() { readSection(1); }
void FirebaseManager::readSyncAchieve() { readSection(2); }
void FirebaseManager::readSyncOperate() { readSection(3); }
void FirebaseManager::readSyncItem() { readSection(4); }
void FirebaseManager::readSyncMail() { readSection(5); }
void FirebaseManager::readSyncOption() { readSection(6); }
void FirebaseManager::readSyncPlane() { readSection(7); }
void FirebaseManager::readSyncStruct() { readSection(8); }

void FirebaseManager::readSyncUsers() {
    // The round is opened before the first request goes out, so no answer to these reads can come
    // ahead of it.
    syncNewReadRound();
    // Each section is a request of its own with its own id, so the answers need not arrive in the
    // order asked.
    for (int k : syncPulledSections()) readSection(k);
}

void FirebaseManager::resultReadSyncUsers() {
    platform::log(platform::LogLevel::Info, "FirebaseManager", "the pulled sections are applied");
    refreshPurseCounters();
    showOnlineBox(kBoxLoadComplete);
}
