/*
 * Passes each social-network request on to the Java side as a JniHelpers call that names the Java
 * method. The questions (signed in, user id, user name) return their answer at once and log
 * nothing, while the requests log their name and return before any result is known. Results come
 * later through the AppFacebook entries; of them only cachedName is read here, by userName.
 */
#include "online/fb_manager.h"

#include <vector>

#include "online/jni_helpers.h"
#include "platform/base/log.h"

namespace {

// A request names only its method in the log: ids, names and texts stay out.
void request(const char* what) { platform::log(platform::LogLevel::Debug, "FBManager", "%s", what); }

// For requests without arguments. The method text has to match the Java method's name exactly: JNI
// finds it at run time, so a misspelling still compiles.
void call(const char* what, const char* method) {
    request(what);
    JniHelpers::jniCommonVoidCall(method, ACTIVITY_NAME);
}

// The app-request ids that requestGet and requestDelete pass; nothing fills it.
void passRequests(const char* what, const char* method) {
    request(what);
    const std::vector<std::int64_t> ids;
    JniHelpers::jniCommonVoidCall_PJ(method, ACTIVITY_NAME, ids.data(), int(ids.size()));
}

}  // namespace

FBManager* FBManager::In() {
    static FBManager* instance = new FBManager();  // lives until the process ends
    return instance;
}

bool FBManager::isSignedIn() { return JniHelpers::jniLocalBoolCall("JniFacebookIsSignedIn", ACTIVITY_NAME); }

std::string FBManager::userId() { return JniHelpers::jniLocalStringCall("JniFacebookUserId", ACTIVITY_NAME); }

std::string FBManager::userName() {
    // While a name is kept, Java is not asked, so a name changed there shows only after cachedName
    // is written again or emptied.
    if (!cachedName.empty()) return cachedName;
    return JniHelpers::jniLocalStringCall("JniFacebookUserName", ACTIVITY_NAME);
}

void FBManager::signIn() { call("signIn", "JniFacebookSignIn"); }

void FBManager::signOut() { call("signOut", "JniFacebookSignOut"); }

void FBManager::signOutCore() { call("signOutCore", "JniFacebookSignOutCore"); }

void FBManager::sharing(const std::string& text1, const std::string& text2, int n) {
    request("sharing");
    JniHelpers::jniCommonVoidCall_SSI("JniFacebookSharing", ACTIVITY_NAME, text1, text2, n);
}

void FBManager::invite() { call("invite", "JniFacebookInvite"); }

void FBManager::fetchMe() { call("fetchMe", "JniFacebookFetchMe"); }

void FBManager::fetchUser(std::int64_t id) {
    request("fetchUser");
    JniHelpers::jniCommonVoidCall_J("JniFacebookFetchUser", ACTIVITY_NAME, id);
}

void FBManager::friendsInfo() { call("friendsInfo", "JniFacebookFriendsInfo"); }

void FBManager::scoreTag(int tag) {
    request("scoreTag");
    JniHelpers::jniCommonVoidCall_I("JniFacebookScoreTag", ACTIVITY_NAME, tag);
}

void FBManager::response() {}

void FBManager::requestGet() { passRequests("requestGet", "JniFacebookRequestGet"); }

void FBManager::requestDelete() { passRequests("requestDelete", "JniFacebookRequestDelete"); }
