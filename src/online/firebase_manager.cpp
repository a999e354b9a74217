/*
 * Turns database, sign-in and analytics requests into calls to the Java side and brings the
 * answers back to the engine thread. A database request returns at once and carries an id; its
 * answer enters through one of four hand-over members, which copy it into a queued step that calls
 * the dispatcher. Sign-in runs as a chain: signInFirst picks the social or the device account, and
 * the after steps finish it, report an error or retry with the older password. The two sign-in
 * flags tell those steps which password was sent last.
 */
#include "online/firebase_manager.h"

#include <cmath>

#include "online/fb_manager.h"
#include "online/firebase_dispatch.h"
#include "online/host.h"
#include "online/jni_helpers.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"

std::int32_t analyticsScreen = 0;
std::mutex FirebaseManager::Mutex;

namespace {

constexpr int kBoxSignInFailed = 24875;
// The server time's largest value that a double holds exactly.
constexpr double kMaxServerMillis = 9007199254740992.0;  // 2^53

constexpr const char* kUserProperties[] = {"NobleTitle", "StageSingle", "SingleArea"};

void post(std::function<void()> step) { platform::HandoverQueue::instance().post(std::move(step)); }

}  // namespace

void wipeSecret(std::string& text) {
    // The writes go through a volatile pointer because the compiler could drop plain ones to a
    // buffer that is not read again. They must come before clear(), which sets the size to 0 but
    // need not erase the bytes.
    volatile char* p = text.data();
    for (std::size_t k = 0; k < text.size(); ++k) p[k] = 0;
    text.clear();
}

FirebaseManager* FirebaseManager::In() {
    static FirebaseManager* instance = new FirebaseManager();  // lives until the process ends
    return instance;
}

// A field added to the class needs its initial value repeated here, as with couponItems, where -1
// and not 0 means no item.
void FirebaseManager::reset() {
    connected = false;
    mapReached = false;
    m_userId.clear();
    m_userName.clear();
    m_secretAttempt = false;
    m_legacyFallback = false;
    m_infoSignedOut = false;
    analyticsScreen = 0;
    couponCode.clear();
    couponAttempt = 0;
    for (int i = 0; i < 3; ++i) {
        couponItems[i] = -1;
        couponCounts[i] = 0;
    }
    m_claim = CouponClaim{};
    endlessTopLastScore = endlessTopLastRank = 0;
    endlessPrevLastScore = endlessPrevLastRank = 0;
    endlessCheckCount = 0;
#ifdef QV_OPERATOR_TOOLS
    toolTarget.clear();
    for (std::string& text : toolListTexts) text.clear();
    toolCouponFolder.clear();
#endif
}

// ---- Connection and clock ----

void FirebaseManager::ConnectCheck() { JniHelpers::jniCommonVoidCall("JniFirebaseConnectCheck", ACTIVITY_NAME); }

bool FirebaseManager::isFirebaseConnected() {
    connected = JniHelpers::jniCommonBoolCall("JniFirebaseConnected", ACTIVITY_NAME);
    // Until an answer has set the offset, each call that finds a connection sends another time
    // request.
    if (connected && gameServerOffset() == 0) readTime();
    return connected;
}

void FirebaseManager::readTime() { JniHelpers::jniCommonVoidCall("JniFirebaseReadTime", ACTIVITY_NAME); }

void FirebaseManager::resultReadTime(double millis) {
    // Converting a value outside the 64-bit range is undefined: such an
    // answer cannot be a server time and the clock stays as it was.
    if (!std::isfinite(millis) || millis < 0 || millis > kMaxServerMillis) {
        platform::log(platform::LogLevel::Warn, "FirebaseManager", "server time out of range; ignored");
        return;
    }
    setGameServerTime(std::int64_t(millis));
}

// ---- Sign-in ----

bool FirebaseManager::isSignedIn() { return JniHelpers::jniCommonBoolCall("JniFirebaseIsSignedIn", ACTIVITY_NAME); }

void FirebaseManager::signInFirst() {
    if (FBManager::In()->isSignedIn()) {
        signInFacebook();
    } else {
        signInAnonymous();
    }
}

void FirebaseManager::signInFacebook() { JniHelpers::jniCommonVoidCall("JniFirebaseSignInFacebook", ACTIVITY_NAME); }

void FirebaseManager::signInAnonymous() {
    if (isSignedIn()) {
        // Runs the follow-up directly, so the caller's flow continues the same way whether or not
        // a sign-in was needed.
        hFirebaseAfterSignIn();
        return;
    }
    signInDevice(false);
}

void FirebaseManager::signInDevice(bool legacy) {
    DeviceSignIn in = deviceSignIn(legacy);
    // Both flags are set before the request because afterWrongPassword decides by them. A legacy
    // attempt has to leave m_secretAttempt false, or each refusal would start another retry.
    m_secretAttempt = in.secret;
    m_legacyFallback = legacy;
    JniHelpers::jniCommonVoidCall_SSI("JniFirebaseSignInAnonymous", ACTIVITY_NAME, in.email, in.password, in.createFlag);
    // Only after the call, which still needs the password.
    wipeSecret(in.password);
}

void FirebaseManager::signOut() {
    if (isSignedIn()) JniHelpers::jniCommonVoidCall("JniFirebaseSignOut", ACTIVITY_NAME);
}

void FirebaseManager::afterSignIn() {
    // Has to read the flag before it is cleared below; only a sign-in that succeeded with the
    // derived password marks the account as legacy.
    if (m_legacyFallback) deviceAccountIsLegacy();
    m_secretAttempt = false;
    m_legacyFallback = false;
}

void FirebaseManager::afterSignError() {
    m_secretAttempt = false;
    m_legacyFallback = false;
    FBManager* fb = FBManager::In();
    // With the social account signed out, the next signInFirst takes the device account instead of
    // failing the same way again.
    if (fb->isSignedIn()) fb->signOutCore();
    if (mapReached) showOnlineBox(kBoxSignInFailed);
}

void FirebaseManager::afterWrongPassword(const std::string& email) {
    if (m_secretAttempt) {
        // An account made before the drawn secret existed still has the derived password.
        signInDevice(true);
        return;
    }
    m_legacyFallback = false;
    writeErrorCodeWrongPassword(email);
}

// The reference is to the cache itself, so clearUserCache empties it for a caller that held on to
// it. beginClaim stores a copy for this reason.
const std::string& FirebaseManager::userId() {
    if (m_userId.empty()) m_userId = JniHelpers::jniLocalStringCall("JniFirebaseUserId", ACTIVITY_NAME);
    return m_userId;
}

const std::string& FirebaseManager::userName() {
    if (m_userName.empty()) m_userName = JniHelpers::jniLocalStringCall("JniFirebaseUserName", ACTIVITY_NAME);
    return m_userName;
}

void FirebaseManager::clearUserCache() {
    m_userId.clear();
    m_userName.clear();
}

std::string FirebaseManager::userEmail() { return JniHelpers::jniLocalStringCall("JniFirebaseUserEmail", ACTIVITY_NAME); }

// ---- Database requests ----

void FirebaseManager::setValue(const std::string& path, const std::string& json, int id) {
    // In Firebase a set replaces everything at the path, while the update below changes only the
    // members it names. Use the update where neighbouring members must survive, as in the coupon
    // receive record.
    JniHelpers::jniCommonVoidCall_SSI("JniFirebaseSetValue", ACTIVITY_NAME, path, json, id);
}

void FirebaseManager::updateValue(const std::string& path, const std::string& json, int id) {
    JniHelpers::jniCommonVoidCall_SSI("JniFirebaseUpdateValue", ACTIVITY_NAME, path, json, id);
}

void FirebaseManager::removeValue(const std::string& path) {
    JniHelpers::jniCommonVoidCall_S("JniFirebaseRemoveValue", ACTIVITY_NAME, path);
}

void FirebaseManager::runCount(const std::string& path, int id) {
    JniHelpers::jniCommonVoidCall_SI("JniFirebaseRunCount", ACTIVITY_NAME, path, id);
}

std::string FirebaseManager::generateKey(const std::string& path) {
    return JniHelpers::jniLocalStringCall_S("JniFirebaseGenerateKey", ACTIVITY_NAME, path);
}

// The extra value comes back with the answer and tells requests of the same id apart; the coupon
// reads put their attempt tag there.
void FirebaseManager::readValue(const std::string& path, int id, std::int64_t extra) {
    JniHelpers::jniCommonVoidCall_SIJ("JniFirebaseReadValue", ACTIVITY_NAME, path, id, extra);
}

void FirebaseManager::readScore(const std::string& path, int id, int area) {
    JniHelpers::jniCommonVoidCall_SII("JniFirebaseReadScore", ACTIVITY_NAME, path, id, area);
}

void FirebaseManager::readEndlessTop(const std::string& path, int id) {
    JniHelpers::jniCommonVoidCall_SI("JniFirebaseReadEndlessTop", ACTIVITY_NAME, path, id);
}

void FirebaseManager::readEndlessMy(const std::string& path, int id, int count) {
    JniHelpers::jniCommonVoidCall_SII("JniFirebaseReadEndlessMy", ACTIVITY_NAME, path, id, count);
}

void FirebaseManager::readEndlessPart(const std::string& path, int id, int from, int to) {
    JniHelpers::jniCommonVoidCall_SIII("JniFirebaseReadEndlessPart", ACTIVITY_NAME, path, id, from, to);
}

void FirebaseManager::readMailbox() {
    if (isSignedIn()) JniHelpers::jniCommonVoidCall("JniFirebaseReadMail", ACTIVITY_NAME);
}

Json::Value FirebaseManager::serverTimeStamp() {
    Json::Value v(Json::objectValue);
    v[".sv"] = "timestamp";
    return v;
}

// ---- Hand-over ----

void FirebaseManager::writeFuncSuccess(int id) {
    post([id] { dispatchWriteSuccess(id); });
}

void FirebaseManager::writeFuncFailed(int id, bool refused) {
    post([id, refused] { dispatchWriteFailure(id, refused); });
}

void FirebaseManager::readFuncSnapshot(const std::string& value, int id, std::int64_t extra) {
    // Captured by value: the step runs later on another thread, when the caller's string may be
    // gone.
    post([value, id, extra] { dispatchReadAnswer(value, id, extra); });
}

void FirebaseManager::readFuncFailed(int id, std::int64_t extra) {
    post([id, extra] { dispatchReadFailure(id, extra); });
}

// ---- Analytics ----

void FirebaseManager::sendScreen(int screen, const char* event) {
    // Only a change of screen is sent: map, map, play, map gives three events.
    if (analyticsScreen == screen) return;
    analyticsScreen = screen;
    JniHelpers::jniCommonVoidCall_SI("JniFirebaseAnalyticsEvent", ACTIVITY_NAME, event, selectedStageIndex() + 1);
}

void FirebaseManager::analyticsMapView() { sendScreen(1, "mapview"); }

void FirebaseManager::analyticsInGame() { sendScreen(2, "ingame"); }

void FirebaseManager::analyticsInRelay() { sendScreen(3, "inrelay"); }

// Sent on every call with the number 0, and analyticsScreen is left alone, so the next screen
// event is not affected.
void FirebaseManager::analyticsString(const std::string& name) {
    JniHelpers::jniCommonVoidCall_SI("JniFirebaseAnalyticsEvent", ACTIVITY_NAME, name, 0);
}

void FirebaseManager::analyticsUserProperty(int index, const std::string& value) {
    // The 2 is the last index of kUserProperties written out by hand; a fourth property needs both
    // changed.
    if (index < 0 || index > 2) return;
    JniHelpers::jniCommonVoidCall_SS("JniFirebaseAnalyticsUserProperty", ACTIVITY_NAME, kUserProperties[index], value);
}
