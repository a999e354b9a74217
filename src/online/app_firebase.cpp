/*
 * Passes the Java side's callbacks on to FirebaseManager and the host hooks. Sign-in, sign-in
 * error, wrong-password and time answers are queued for the engine thread through HandoverQueue,
 * while read and write results go directly to the manager with the id of their request.
 */
#include "online/app_firebase.h"

#include <functional>

#include "online/firebase_manager.h"
#include "online/host.h"
#include "platform/base/handover.h"

namespace AppFirebase {
namespace {

constexpr std::int32_t kPermissionDenied = -3;

void onEngineThread(std::function<void()> step) { platform::HandoverQueue::instance().post(std::move(step)); }

}  // namespace

void nativeFirebaseAfterSignIn() {
    onEngineThread([] { FirebaseManager::In()->afterSignIn(); });
    hFirebaseAfterSignIn();
}

void nativeFirebaseAfterSignOut() { hFirebaseAfterSignOut(); }

void nativeFirebaseAfterSignError() {
    onEngineThread([] { FirebaseManager::In()->afterSignError(); });
}

void nativeFirebaseCreateUser() { onEngineThread(markDeviceAccountCreated); }

void nativeFirebaseWrongPassword(const std::string& email, const std::string& /*password*/) {
    // The address is captured by copy because the step may run after the caller's string is gone.
    onEngineThread([email] { FirebaseManager::In()->afterWrongPassword(email); });
}

void nativeFirebaseWriteSuccess(std::int32_t id) { FirebaseManager::In()->writeFuncSuccess(id); }

void nativeFirebaseWriteFailed(std::int32_t id, std::int32_t code) {
    // The manager gets a yes or no instead of the code: -3 gives true, any other code false.
    FirebaseManager::In()->writeFuncFailed(id, code == kPermissionDenied);
}

void nativeFirebaseReadValue(const std::string& value, std::int32_t id, std::int64_t extra) {
    FirebaseManager::In()->readFuncSnapshot(value, id, extra);
}

void nativeFirebaseReadFailed(std::int32_t id, std::int64_t extra) { FirebaseManager::In()->readFuncFailed(id, extra); }

void nativeFirebaseReadTime(double millis) {
    onEngineThread([millis] { FirebaseManager::In()->resultReadTime(millis); });
}

}  // namespace AppFirebase
