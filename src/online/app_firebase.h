#pragma once
// The native entries of the Java class AppFirebase, through which the Java
// side answers the cloud database's requests and reports the account's
// sign-in. Callable on any thread: each copies its arguments and posts its
// step to the engine thread, and touches no game state itself.
#include <cstdint>
#include <string>

namespace AppFirebase {

void nativeFirebaseAfterSignIn();
void nativeFirebaseAfterSignOut();
void nativeFirebaseAfterSignError();
// The Java side made the per-device account: "create_auth" := 1.
void nativeFirebaseCreateUser();
// The account refused the password; the password argument is neither read nor kept.
void nativeFirebaseWrongPassword(const std::string& email, const std::string& password);
void nativeFirebaseWriteSuccess(std::int32_t id);
// refused: the code was -3, the database's permission denied.
void nativeFirebaseWriteFailed(std::int32_t id, std::int32_t code);
void nativeFirebaseReadValue(const std::string& value, std::int32_t id, std::int64_t extra);
void nativeFirebaseReadFailed(std::int32_t id, std::int64_t extra);
void nativeFirebaseReadTime(double millis);

}  // namespace AppFirebase
