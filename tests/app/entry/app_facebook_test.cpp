/*
 * Calls the AppFacebook entries as the Java side would and checks what their handlers change. An
 * entry only places work in the HandoverQueue, and the handler runs on the engine thread at the
 * next frame, so the tests follow one pattern: call, step a frame, then compare. FBManager and
 * StoreManager keep their state between the rows of a test, which is why rows reset the cached
 * country or the friends. The sign-in state and the user's id come from answers scripted on the
 * Java bridge in SetUp.
 */
#include "app/entry/app_facebook.h"
#include "support/fake_cloud_db.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>

#include "app/callbacks_fixture.h"
#include "online/fb_manager.h"
#include "online/jni_helpers.h"
#include "platform/base/handover.h"
#include "platform/jni/bridge.h"
#include "shop/popup_home_option.h"

namespace {

// The first letter sits in the low byte: 107 + 256 * 114 = 29291.
constexpr std::int32_t kKR = 'k' + 256 * 'r';

class AppFacebookTest : public testing_support::CallbacksFixture {
protected:
    void SetUp() override {
        CallbacksFixture::SetUp();
        java().defineActivity();
        java().answer(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", true, true);
        // The own profile's answers carry no id, so this one is used for it; it appears again in
        // the expected putAppFriend call.
        java().answer(ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;", std::string("1001"), true);
    }
    void TearDown() override {
        // Popups opened by a row are removed while the platform they live on still exists.
        MenuLayer::clearPopup(false);
        CallbacksFixture::TearDown();
    }
    static platform::jni::Bridge& java() { return platform::jni::Bridge::instance(); }
    template <class F>
    static void fromJava(F entry) {
        std::thread java(entry);
        // Joining first means the entry has returned before pending() is read. The handler still
        // cannot have run, as frames are stepped only by the test's own thread.
        java.join();
    }
    static std::size_t pending() { return platform::HandoverQueue::instance().pending(); }
};

// Each entry, called on a Java thread, changes nothing until the next frame,
// where its handler runs.
TEST_F(AppFacebookTest, EachEntryActsAtTheNextFrame) {
    struct Row {
        const char* name;
        // Runs on the separate thread, whereas the step named before runs on the test's thread
        // ahead of it.
        std::function<void()> entry;
        std::function<void()> before;  // what is open under the answer
        Calls calls;
    };
    // The calls are compared in order and in full. In the friend list's row the 9 in "putAppFriend
    // 6 9 0" is the score dug out of the nested JSON.
    const Row rows[] = {
        {"signed in", [] { AppFacebook::nativeFacebookAfterSignIn("ignored"); },
         [] { openPopup<PopupHomeOption>(); },
         {"PopupHomeOption.changeFacebookButton 0", "SaveManager.loadFriendsInfo", "StoreManager.renewFriends",
          "FBManager.fetchMe",
          "FBManager.friendsInfo", "SaveManager.saveAchievementsInfo",
          "MenuMapHome.setFaceBookLike", "FBManager.sharing"}},
        {"signed out", [] { AppFacebook::nativeFacebookAfterSignOut(); }, [] { openPopup<PopupHomeOption>(); },
         {"PopupHomeOption.changeFacebookButton 0", "StoreManager.renewFriends", "MenuMapHome.setFaceBookLike"}},
        {"own profile",
         [] { AppFacebook::nativeFacebookAfterFetchMe(R"({"name":"Ann","locale":"ko_KR"})"); }, [] {},
         {"StoreManager.putAppFriend 1001 0 1", "StoreManager.putAppScoresForOwner"}},
        {"a friend's profile",
         [] {
             AppFacebook::nativeFacebookAfterFetchUser(R"({"id":"5","picture":{"data":{"url":"http://p/5"}}})");
         },
         [] {}, {"HttpManager.httpAppInfo 5 http://p/5"}},
        {"the friend list",
         [] {
             AppFacebook::nativeFacebookAfterFriendsInfo(
                 R"({"data":[{"id":"6","name":"Bo","scores":{"data":{"score":9}}}]})");
         },
         [] {}, {"StoreManager.putAppFriend 6 9 0", "FirebaseManager.readFacebookScore", "SaveManager.saveFriendsInfo"}},
        {"shared", [] { AppFacebook::nativeFacebookAfterSharing(); }, [] {}, {"SaveManager.saveAchievementsInfo"}},
    };
    testing_support::FakeCloudDb db;  // the database's sign-in and sign-out reach its Java side
    db.signedIn = true;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MenuLayer::clearPopup(false);
        runMap();
        r.before();
        frame();
        // Opening the map and the popup leaves calls of its own; dropping them here keeps just
        // those of the entry.
        platform::clearLog();
        fromJava(r.entry);
        EXPECT_TRUE(calls().empty()) << "nothing before the frame";
        // One entry hands over exactly one piece of work.
        EXPECT_EQ(pending(), 1u);
        frame();
        EXPECT_EQ(calls(), r.calls);
        // Some rows add a friend, and the next row has to start with an empty list. This comes
        // after the comparison because renewFriends is itself a recorded call.
        StoreManager::renewFriends();
        achievements[10] = 1;  // the first sign-in's reward is not the point here
    }
    // Set by the own profile's row and still there after the later ones: a friend's data must not
    // overwrite the user's name or country.
    EXPECT_EQ(FBManager::In()->cachedName, "Ann");
    EXPECT_EQ(FBManager::In()->cachedCountry, kKR);
    // Counted over all rows: just the sign-in row reaches the database's sign-in, and just the
    // sign-out row its sign-out.
    EXPECT_EQ(platform::jni::Bridge::instance().callCount("JniFirebaseSignInFacebook"), 1u);
    EXPECT_EQ(platform::jni::Bridge::instance().callCount("JniFirebaseSignOut"), 1u);
}

// Empty answers are dropped by the entry itself: nothing reaches the engine thread.
TEST_F(AppFacebookTest, EmptyAnswersAreDropped) {
    runMap();
    // A marker value; an empty answer handled as a profile would replace it.
    FBManager::In()->cachedName = "kept";
    platform::clearLog();
    fromJava([] {
        AppFacebook::nativeFacebookAfterFetchMe("");
        AppFacebook::nativeFacebookAfterFetchUser("");
        AppFacebook::nativeFacebookAfterFriendsInfo("");
    });
    EXPECT_EQ(pending(), 0u);
    frame();
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(StoreManager::In()->friends.empty());
    EXPECT_EQ(FBManager::In()->cachedName, "kept");
}

// The country is the locale's region in lower case, first letter lowest; a
// locale too short to have one keeps the cached country.
TEST_F(AppFacebookTest, TheOwnProfilesLocaleGivesTheCountry) {
    struct Row {
        const char* json;
        std::int32_t country;
    } rows[] = {
        {R"({"locale":"en_US"})", 'u' + 256 * 's'},
        {R"({"locale":"en_U"})", kKR},
        {R"({"locale":"en"})", kKR},
        {R"({"locale":""})", kKR},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.json);
        // Restored for each row, so a kept country is seen as kept and not as the result of the
        // row before.
        FBManager::In()->cachedCountry = kKR;
        AppFacebook::nativeFacebookAfterFetchMe(r.json);
        frame();
        EXPECT_EQ(FBManager::In()->userCountry(), r.country);
        StoreManager::renewFriends();
    }
    EXPECT_EQ(FBManager::In()->userCountry() & 0xFF, 'k');
}

// The own profile's name is cached: asked again, the name needs no Java call.
// Without one in the answer, the Java side's name stands in for it.
TEST_F(AppFacebookTest, TheOwnProfilesNameIsCachedAndAskedOnlyWithoutOne) {
    java().answer(ACTIVITY_NAME, "JniFacebookUserName", "()Ljava/lang/String;", std::string("Java Ann"), true);
    AppFacebook::nativeFacebookAfterFetchMe(R"({"locale":"en_US"})");
    frame();
    ASSERT_EQ(StoreManager::In()->friends.size(), 1u);
    EXPECT_EQ(StoreManager::In()->friends[0]->name, "Java Ann");
    EXPECT_EQ(java().callCount("JniFacebookUserName"), 1u);

    // Empties the list so that friends[0] below is the entry made by the second answer.
    StoreManager::renewFriends();
    // The first answer needed one Java call for the name. Forgetting it lets the count of 0 below
    // speak for the second answer alone.
    java().clearCalls();
    AppFacebook::nativeFacebookAfterFetchMe(R"({"name":"Ann"})");
    frame();
    EXPECT_EQ(FBManager::In()->userName(), "Ann");
    EXPECT_EQ(java().callCount("JniFacebookUserName"), 0u);
    EXPECT_EQ(StoreManager::In()->friends[0]->name, "Ann");
}

// A friend list without friends saves nothing and leaves the pending score
// reads at 0.
TEST_F(AppFacebookTest, AnEmptyFriendListSavesNothing) {
    // Stands for reads still pending from an earlier list; the handler has to set it to 0 even
    // when there is nothing to read.
    StoreManager::In()->friendCount = 4;
    fromJava([] { AppFacebook::nativeFacebookAfterFriendsInfo(R"({"data":[]})"); });
    frame();
    EXPECT_EQ(count("SaveManager.saveFriendsInfo"), 0);
    EXPECT_EQ(StoreManager::In()->friendCount, 0);
    EXPECT_TRUE(StoreManager::In()->friends.empty());
}

// No id, name or answer reaches the log. The recorded calls of the stores
// and screens that stand in for their unbuilt units are not the bridge's.
TEST_F(AppFacebookTest, NoIdNameOrAnswerIsLogged) {
    runMap();
    platform::clearLog();
    AppFacebook::nativeFacebookAfterFetchMe(R"({"name":"Zed Secretname","locale":"en_US"})");
    AppFacebook::nativeFacebookAfterFriendsInfo(R"({"data":[{"id":"987654321","name":"Yul Hiddenname"}]})");
    AppFacebook::nativeFacebookAfterFetchUser(R"({"id":"987654321","name":"Yul Hiddenname"})");
    frame();
    // The user and the listed friend. This proves that the handlers ran, since otherwise a log
    // without the names would mean nothing.
    EXPECT_EQ(StoreManager::In()->friends.size(), 2u);
    const std::set<std::string> standIns = {"StoreManager", "HttpManager"};
    for (const auto& line : platform::logLines()) {
        if (standIns.count(line.tag)) continue;
        // "1001" is the user's own id from SetUp; the others come from the answers above.
        for (const char* secret : {"Secretname", "Hiddenname", "987654321", "1001", "en_US"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.tag << ": " << line.text;
    }
}

TEST_F(AppFacebookTest, TheMainActivitysNativesDoNothing) {
    platform::clearLog();
    QuorvaneTolmFinal::nativeFacebookFetchMe();
    QuorvaneTolmFinal::nativeFacebookSet();
    QuorvaneTolmFinal::nativeFacebookRequest();
    QuorvaneTolmFinal::nativeFacebookRequestGet();
    QuorvaneTolmFinal::nativeFacebookPutAppMe();
    QuorvaneTolmFinal::nativeFacebookPutAppFriend();
    QuorvaneTolmFinal::nativeFacebookLockFriendIncrease();
    QuorvaneTolmFinal::nativeFacebookLockFriendDecrease();
    QuorvaneTolmFinal::nativeFacebookFriendInfo();
    // These entries neither queue work for the engine thread nor call back into Java.
    EXPECT_EQ(pending(), 0u);
    EXPECT_TRUE(java().calls().empty());
}

}  // namespace
