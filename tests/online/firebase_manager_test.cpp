/*
 * Exercises FirebaseManager from both ends: requests made on it are checked as recorded Java calls
 * or as changes in the fake database, and Java's answers are fed in through the
 * AppFirebase::nativeFirebase entries. Those entries take effect only on the next frame, so every
 * use of one is followed by runPosted(). Much of the code concerns which password a sign-in sends,
 * the randomly drawn secret or the one derived from the device id, and that choice depends on
 * optionInfo.createAuth, the stored secret and earlier refusals. The reference functions at the
 * top recompute the derived password separately, so that a change in the generator shows up as a
 * mismatch.
 */
#include "online/firebase_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <thread>

#include "app/core/random.h"
#include "platform/base/files.h"
#include "online/app_firebase.h"
#include "online/firebase_dispatch.h"
#include "online/jni_helpers.h"
#include "firebase_fixture.h"

namespace {

using platform::jni::Arg;
using platform::jni::Bridge;
using platform::jni::Call;
using testing_support::FirebaseFixture;
using testing_support::runPosted;

class FirebaseManagerTest : public FirebaseFixture {};

// An independent statement of the shared generator's seeding and first draw.
std::uint32_t referenceFirstDraw(std::uint32_t seed) {
    // Sixteen words grow from the seed by 2x + 73, wrapping at 32 bits: seed 0 gives 0, 73, 219,
    // 511 and so on. Only words 0, 9, 13 and 15 feed the first draw. The types must stay unsigned
    // and 32 bits wide, or the shifts and the wrapping give other values.
    std::uint32_t s[16];
    s[0] = seed;
    for (int k = 1; k < 16; ++k) s[k] = 2 * s[k - 1] + 73;
    const std::uint32_t a = s[0], c = s[13];
    const std::uint32_t z1 = a ^ c ^ (a << 16) ^ (c << 15);
    const std::uint32_t z2 = s[9] ^ (s[9] >> 11);
    const std::uint32_t fresh = z1 ^ z2;
    const std::uint32_t s15 = s[15];
    return s15 ^ (s15 << 2) ^ z2 ^ (z2 << 28) ^ ((a ^ c) << 18) ^ ((fresh << 5) & 0xDA442D20u);
}

// Each 32-bit half of the number seeds its own generator and gives one draw; the second half does
// not continue the first one's sequence. For 0xabc the seeds are 0 and 0xabc. The zero padding
// keeps the length at 17 characters, and the fixed letter q means the result only matches
// passwords made with that letter.
std::string referencePassword(std::uint64_t number) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "q%08x%08x", referenceFirstDraw(std::uint32_t(number >> 32)),
                  referenceFirstDraw(std::uint32_t(number)));
    return buf;
}


// Searches the text of the lines and not their tags. An empty text would match the first line, so
// pass a real one.
bool logHolds(const std::string& text) {
    for (const auto& line : platform::logLines()) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

// Reads each file whole and in binary, so the text is also found in the middle of other data. It
// matches plain bytes only: a password stored in enciphered form is not found, which is what the
// secret's test relies on.
bool anyFileHolds(const std::filesystem::path& dir, const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos) return true;
    }
    return false;
}

// Each request reaches its Java method with its signature and arguments.
TEST_F(FirebaseManagerTest, EachRequestReachesItsJavaMethod) {
    FirebaseManager* fm = FirebaseManager::In();
    // Without a signed-in user the mailbox and sign-out rows would send nothing, as the end of
    // this test shows.
    db->signedIn = true;
    struct Row {
        const char* method;
        std::function<void()> call;
        std::vector<Arg> args;
    };
    // The extra 1LL << 40 is too large for 32 bits, so that row fails if the value is narrowed on
    // the way. An analytics event without a number carries 0, and property index 1 is sent under
    // the name "StageSingle".
    const Row rows[] = {
        {"JniFirebaseSetValue", [fm] { fm->setValue("a/b", "{\"x\":1}", 0); }, {"a/b", "{\"x\":1}", 0}},
        {"JniFirebaseUpdateValue", [fm] { fm->updateValue("a", "{\"b/c\":2}", 0); }, {"a", "{\"b/c\":2}", 0}},
        {"JniFirebaseRemoveValue", [fm] { fm->removeValue("a/b"); }, {"a/b"}},
        {"JniFirebaseRunCount", [fm] { fm->runCount("n", 169); }, {"n", 169}},
        {"JniFirebaseReadValue", [fm] { fm->readValue("r", 2, 1LL << 40); }, {"r", 2, std::int64_t(1) << 40}},
        {"JniFirebaseReadScore", [fm] { fm->readScore("s", 142, 3); }, {"s", 142, 3}},
        {"JniFirebaseReadEndlessTop", [fm] { fm->readEndlessTop("e", 161); }, {"e", 161}},
        {"JniFirebaseReadEndlessMy", [fm] { fm->readEndlessMy("e", 162, 5); }, {"e", 162, 5}},
        {"JniFirebaseReadEndlessPart", [fm] { fm->readEndlessPart("e", 166, 1, 9); }, {"e", 166, 1, 9}},
        {"JniFirebaseReadMail", [fm] { fm->readMailbox(); }, {}},
        {"JniFirebaseConnectCheck", [fm] { fm->ConnectCheck(); }, {}},
        {"JniFirebaseReadTime", [fm] { fm->readTime(); }, {}},
        {"JniFirebaseSignInFacebook", [fm] { fm->signInFacebook(); }, {}},
        {"JniFirebaseSignOut", [fm] { fm->signOut(); }, {}},
        {"JniFirebaseAnalyticsEvent", [fm] { fm->analyticsString("shop_row"); }, {"shop_row", 0}},
        {"JniFirebaseAnalyticsUserProperty", [fm] { fm->analyticsUserProperty(1, "12 h"); }, {"StageSingle", "12 h"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.method);
        java().clearCalls();
        r.call();
        const auto calls = java().callsTo(r.method);
        // Must be an ASSERT: the next lines read calls[0], which does not exist if nothing was
        // recorded.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, r.args);
        EXPECT_FALSE(calls[0].instance);
    }
    // Indexes 3 and -1 have no property name, so the call is dropped before it reaches Java.
    java().clearCalls();
    fm->analyticsUserProperty(3, "x");
    fm->analyticsUserProperty(-1, "x");
    EXPECT_EQ(java().callCount("JniFirebaseAnalyticsUserProperty"), 0u);

    // Signed out: the mailbox and the sign-out send nothing.
    db->signedIn = false;
    java().clearCalls();
    fm->readMailbox();
    fm->signOut();
    EXPECT_EQ(java().callCount("JniFirebaseReadMail"), 0u);
    EXPECT_EQ(java().callCount("JniFirebaseSignOut"), 0u);

    // The object {".sv": "timestamp"} is Firebase's placeholder for a server value: the database
    // puts its own time in its place when the write arrives, so the device clock plays no part.
    Json::Value stamp = FirebaseManager::serverTimeStamp();
    EXPECT_EQ(stamp.size(), 1u);
    EXPECT_EQ(stamp[".sv"].asString(), "timestamp");
    EXPECT_EQ(fm->generateKey("mails"), "-Kfake000001");
}

// The id and name are cached once answered (an empty answer is asked again);
// the e-mail is asked every time.
TEST_F(FirebaseManagerTest, UserIdIsCachedAndTheEmailNever) {
    FirebaseManager* fm = FirebaseManager::In();
    EXPECT_EQ(fm->userId(), "");
    db->uid = "uid-1";
    db->email = "a@b";
    EXPECT_EQ(fm->userId(), "uid-1");
    db->uid = "uid-2";
    EXPECT_EQ(fm->userId(), "uid-1");
    // Three questions but two Java calls: the first got an empty answer, which is not kept, the
    // second got "uid-1", and the third came from the cache although the database already said
    // "uid-2".
    EXPECT_EQ(java().callCount("JniFirebaseUserId"), 2u);
    fm->clearUserCache();
    EXPECT_EQ(fm->userId(), "uid-2");
    EXPECT_EQ(fm->userEmail(), "a@b");
    EXPECT_EQ(fm->userEmail(), "a@b");
    EXPECT_EQ(java().callCount("JniFirebaseUserEmail"), 2u);
}

// Signed in already: nothing goes to the Java side and the landed
// after-sign-in step runs; the after-sign-out step signs in again.
TEST_F(FirebaseManagerTest, SignInWhileSignedInRunsTheAfterStep) {
    FirebaseManager* fm = FirebaseManager::In();
    db->signedIn = true;
    db->uid = "uid-1";
    db->email = "a@b";
    fm->signInAnonymous();
    EXPECT_TRUE(signIns().empty());
    // The after-sign-in step is posted rather than run inside signInAnonymous(), so its writes can
    // be checked only after this frame.
    runPosted();
    EXPECT_EQ(db->pending().size(), 1u);
    EXPECT_EQ(db->pending()[0].id, 1106) << "the item section backed up";
    EXPECT_EQ(db->node("infos/uid-1/email").asString(), "a@b") << "the account record written";
    EXPECT_EQ(fm->userId(), "uid-1");

    // Has to come before the sign-out entry: while the database still reports a user,
    // signInAnonymous() takes the already-signed-in path and sends nothing.
    db->signedIn = false;
    AppFirebase::nativeFirebaseAfterSignOut();
    EXPECT_TRUE(signIns().empty()) << "nothing before the next frame";
    runPosted();
    ASSERT_EQ(signIns().size(), 1u);
    EXPECT_EQ(signIns()[0].stringArg(0), std::string(kDevice) + "@" + kDefaultMailDomain);
}

// The derived password of older accounts against an independent reference,
// on a generator of its own: the shared sequence does not move.
TEST_F(FirebaseManagerTest, LegacyPasswordFollowsTheDeviceIdAndLeavesTheSharedGenerator) {
    struct Row {
        const char* id;
        std::uint64_t number;
    };
    // The number is read from at most the first 16 characters as hexadecimal, in either case,
    // stopping at the first that is not a digit. So "12x45" gives 0x12, and both "zz00" and an
    // empty id give 0 and therefore share one password.
    const Row rows[] = {
        {"0123456789abcdef0123", 0x0123456789abcdefull},
        {"0123456789ABCDEFzz", 0x0123456789abcdefull},  // same first 16 digits
        {"abc", 0xabc},                                 // shorter than 16
        {"12x45", 0x12},                                // stops at the first non-digit
        {"zz00", 0},                                    // the first is not a digit
        {"", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(legacyDevicePassword(r.id, 'q'), referencePassword(r.number));
    }

    // Through the sign-in of an account made before the drawn secret.
    optionInfo.createAuth = 1;
    // The value the shared generator would give next is drawn in advance, and seeding again with
    // 77 puts the generator back where it was. If a sign-in took even one number from it, both the
    // state comparison and the final draw would differ.
    Seed(77);
    const RandomState before = RandomSnapshot();
    const std::uint32_t expected = RandomKey();
    Seed(77);
    // The two ids agree in their first 16 digits apart from case, so the password is the same
    // while the login name, which uses the whole id, differs.
    for (const char* id : {"0123456789abcdef0123", "0123456789ABCDEFzz"}) {
        GameManager::In()->setDeviceId(id);
        java().clearCalls();
        FirebaseManager::In()->signInAnonymous();
        ASSERT_EQ(signIns().size(), 1u);
        EXPECT_EQ(signIns()[0].stringArg(0), std::string(id) + "@" + kDefaultMailDomain);
        EXPECT_EQ(signIns()[0].stringArg(1), referencePassword(0x0123456789abcdefull));
        EXPECT_EQ(signIns()[0].intArg(2), 1);
    }
    const RandomState after = RandomSnapshot();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(RandomKey(), expected);
}

// A fresh install draws a secret once; it survives the account's creation
// and the options' reset. One refusal makes exactly one derived attempt, a
// second refusal is reported with the e-mail alone; no log line or file
// other than the enciphered auth file holds either password.
TEST_F(FirebaseManagerTest, FreshInstallSignsInWithTheDrawnSecret) {
    platform::sys::Sources sources;
    int draws = 0;
    // Fills the buffer with a0, a1, a2 and so on, so the secret can be written out below: the
    // letter q and then 16 bytes as 32 hex digits, a0 to af. The counter shows how often the
    // system's random source was asked.
    sources.osRandom = [&draws](void* out, std::size_t size) {
        ++draws;
        auto* p = static_cast<std::uint8_t*>(out);
        for (std::size_t k = 0; k < size; ++k) p[k] = std::uint8_t(0xa0 + k);
    };
    platform::sys::setSources(sources);
    const std::string secret = "qaa4065c2cf66de15494a1bacb83ef7f7";
    const std::string legacy = referencePassword(0x0123456789abcdefull);
    FirebaseManager* fm = FirebaseManager::In();

    fm->signInAnonymous();
    ASSERT_EQ(signIns().size(), 1u);
    EXPECT_EQ(signIns()[0].stringArg(1), secret);
    // The third argument follows optionInfo.createAuth: 0 until the account's creation has been
    // reported, 1 from then on.
    EXPECT_EQ(signIns()[0].intArg(2), 0);

    AppFirebase::nativeFirebaseCreateUser();
    EXPECT_EQ(optionInfo.createAuth, 0) << "nothing before the next frame";
    runPosted();
    EXPECT_EQ(optionInfo.createAuth, 1);
    fm->signInAnonymous();
    // Resets and saves the options between two sign-ins. The secret must not live in them, or the
    // third sign-in would draw a new one and no longer match the account.
    SaveManager::In()->initOptionInfo();
    SaveManager::In()->saveOptionInfo(1);
    fm->signInAnonymous();
    ASSERT_EQ(signIns().size(), 3u);
    EXPECT_EQ(signIns()[1].stringArg(1), secret);
    EXPECT_EQ(signIns()[1].intArg(2), 1);
    EXPECT_EQ(signIns()[2].stringArg(1), secret);
    EXPECT_EQ(draws, 1);

    // From here the count starts at zero, so the single sign-in expected after the first refusal
    // is the derived attempt, and a count still at 1 after the second refusal means no further try
    // was made.
    java().clearCalls();
    AppFirebase::nativeFirebaseWrongPassword(std::string(kDevice) + "@x", "typed");
    runPosted();
    ASSERT_EQ(signIns().size(), 1u);
    EXPECT_EQ(signIns()[0].stringArg(1), legacy);
    EXPECT_TRUE(firebaseCalls().empty());
    AppFirebase::nativeFirebaseWrongPassword(std::string(kDevice) + "@x", "typed");
    runPosted();
    EXPECT_EQ(signIns().size(), 1u) << "one derived attempt only";
    runPosted();
    const Json::Value reports = db->node("__options/password_failed");
    ASSERT_EQ(reports.size(), 1u);
    // The report's key is generated, so it is looked up by position. Comparing the whole object
    // makes the test fail if another field, such as the "typed" password handed to the entry, is
    // ever added.
    EXPECT_EQ(reports[reports.getMemberNames()[0]], [] {
        Json::Value v(Json::objectValue);
        v["email"] = std::string(kDevice) + "@x";
        return v;
    }()) << "the e-mail alone";

    // The third text is the start of the secret without its letter, which also catches a copy
    // stored or logged in part or without the prefix.
    for (const std::string& pw : {secret, legacy, std::string("a0a1a2a3a4a5"), std::string("typed")}) {
        SCOPED_TRACE(pw);
        EXPECT_FALSE(logHolds(pw));
        EXPECT_FALSE(anyFileHolds(writable(), pw));
    }
    // Shows that the file search above had the stored secret's own file in reach, so finding
    // nothing there means that it is not held as plain text.
    EXPECT_TRUE(std::filesystem::exists(writable() / kAuthFile));
}

// A derived attempt that succeeds switches the device to the derived password.
TEST_F(FirebaseManagerTest, FallbackThatSucceedsRecordsLegacy) {
    platform::sys::Sources sources;
    // Any fixed bytes will do, as long as the drawn secret differs from the derived password; here
    // it is the letter followed by 32 ones.
    sources.osRandom = [](void* out, std::size_t size) { std::memset(out, 0x11, size); };
    platform::sys::setSources(sources);
    const std::string legacy = referencePassword(0x0123456789abcdefull);
    FirebaseManager* fm = FirebaseManager::In();
    fm->signInAnonymous();
    AppFirebase::nativeFirebaseWrongPassword("e", "");
    runPosted();
    // Reports success while the derived attempt is the latest one sent. This is what makes the
    // manager remember the derived password, so the order after the refusal matters.
    AppFirebase::nativeFirebaseAfterSignIn();
    runPosted();
    java().clearCalls();
    fm->signInAnonymous();
    ASSERT_EQ(signIns().size(), 1u);
    EXPECT_EQ(signIns()[0].stringArg(1), legacy);
    // A refusal now is reported at once: there is nothing to fall back to.
    AppFirebase::nativeFirebaseWrongPassword("e", "");
    runPosted();
    // Still the one sign-in made after clearCalls(): the refusal of a derived password starts no
    // new attempt.
    EXPECT_EQ(signIns().size(), 1u);
}

// The sign-in failure signs the social account out; its box shows only once the map was reached.
TEST_F(FirebaseManagerTest, SignInFailureShowsItsBoxOnlyAfterTheMap) {
    // The social account must appear signed in, and the sign-out method must be defined, because
    // the bridge records no call to a method it does not know.
    java().react(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", [](const Call&) -> platform::jni::Answer { return true; },
                 true);
    java().define(ACTIVITY_NAME, "JniFacebookSignOutCore", "()V");
    AppFirebase::nativeFirebaseAfterSignError();
    runPosted();
    EXPECT_EQ(java().callCount("JniFacebookSignOutCore"), 1u);
    EXPECT_TRUE(boxes().empty());
    FirebaseManager::In()->mapReached = true;
    AppFirebase::nativeFirebaseAfterSignError();
    runPosted();
    EXPECT_EQ(boxes(), std::vector<int>{24875});
}

// The server time with the uptime; values that cannot be a time change nothing.
TEST_F(FirebaseManagerTest, ServerTimeSetsTheClockAndBadValuesAreIgnored) {
    platform::sys::pinUptimeMillis(10'000);
    GameManager* gm = GameManager::In();
    const std::int64_t epoch = gm->getBootEpoch();
    // The entry is called from another thread, and join() makes sure it has returned before the
    // offset is checked. The value must still wait for the next frame on this thread.
    std::thread([] { AppFirebase::nativeFirebaseReadTime(1.5e12); }).join();
    EXPECT_EQ(gm->getServerClockOffset(), 0) << "nothing before the next frame";
    runPosted();
    // The offset is server time minus uptime: 1,500,000,000,000 - 10,000 = 1,499,999,990,000
    // milliseconds.
    EXPECT_EQ(gm->getServerClockOffset(), 1'499'999'990'000);
    EXPECT_EQ(gm->getBootEpoch(), 0);
    (void)epoch;
    // Not a number, infinite, negative, 2^53 + 2, where a double no longer holds every whole
    // number, and far beyond 64 bits. Converting the not-a-number, infinite or 1e300 value to an
    // integer would be undefined in C++, so the check has to come before the conversion.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1.0, 9007199254740994.0, 1e300}) {
        SCOPED_TRACE(bad);
        AppFirebase::nativeFirebaseReadTime(bad);
        runPosted();
        EXPECT_EQ(gm->getServerClockOffset(), 1'499'999'990'000);
    }
    // Connected with an offset known: no time read; without one: a read.
    java().clearCalls();
    EXPECT_TRUE(FirebaseManager::In()->isFirebaseConnected());
    EXPECT_EQ(java().callCount("JniFirebaseReadTime"), 0u);
    // Drops the known offset, so the same question about the connection now also sends a request
    // for the time.
    GameManager::reset();
    EXPECT_TRUE(FirebaseManager::In()->isFirebaseConnected());
    EXPECT_EQ(java().callCount("JniFirebaseReadTime"), 1u);
}

// A screen event goes out once per change of screen, with the stage index + 1.
TEST_F(FirebaseManagerTest, ScreenEventsGoOutOncePerChange) {
    FirebaseManager* fm = FirebaseManager::In();
    ASSERT_NE(scoreInfo, nullptr);
    // Stage index 6 goes out as 7 in the event. Two calls in a row on the same screen give one
    // event.
    scoreInfo[2] = 6;
    fm->analyticsInGame();
    fm->analyticsInGame();
    auto events = java().callsTo("JniFirebaseAnalyticsEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args, (std::vector<Arg>{"ingame", 7}));
    // Clears the record but not the remembered screen, which is still the game. Each of the four
    // calls below therefore changes the screen and sends its event.
    java().clearCalls();
    fm->analyticsMapView();
    fm->analyticsInGame();
    fm->analyticsMapView();
    fm->analyticsInRelay();
    events = java().callsTo("JniFirebaseAnalyticsEvent");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].stringArg(0), "mapview");
    EXPECT_EQ(events[3].stringArg(0), "inrelay");
    EXPECT_EQ(analyticsScreen, 3);
}

}  // namespace

namespace {

// The mail domain and the letter are packaged settings; bad entries keep the built-in ones.
TEST_F(FirebaseManagerTest, MailDomainAndLetterComeFromThePackagedSettings) {
    // Registering the asset is not enough: the settings are kept once read, so they must be reset
    // before the new text is seen.
    auto setting = [](const std::string& json) {
        platform::Files::instance().registerAsset(kDeviceAccountAsset,
                                                  std::vector<std::uint8_t>(json.begin(), json.end()));
        resetDeviceAccountSettings();
    };
    setting(R"({"mail_domain": "accounts.example", "password_letter": "z"})");
    EXPECT_EQ(deviceMailDomain(), "accounts.example");
    EXPECT_EQ(devicePasswordLetter(), 'z');
    // Marks the account as already created with no secret drawn, so the sign-in uses the derived
    // password, which starts with the configured letter.
    optionInfo.createAuth = 1;
    FirebaseManager::In()->signInAnonymous();
    ASSERT_EQ(signIns().size(), 1u);
    EXPECT_EQ(signIns()[0].stringArg(0), std::string(kDevice) + "@accounts.example");
    EXPECT_EQ(signIns()[0].stringArg(1)[0], 'z');
    // A domain that contains an @, a letter of two characters, JSON that is not an object, and
    // text that is not JSON. The defaults must come back each time, not the values of the good
    // settings loaded before.
    for (const char* bad : {R"({"mail_domain": "a@b", "password_letter": "zz"})", "[1]", "not json"}) {
        SCOPED_TRACE(bad);
        setting(bad);
        EXPECT_EQ(deviceMailDomain(), kDefaultMailDomain);
        EXPECT_EQ(devicePasswordLetter(), kDefaultPasswordLetter);
    }
}

}  // namespace
