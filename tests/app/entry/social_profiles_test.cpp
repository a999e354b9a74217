/*
 * Feeds JSON answers to the profile and friends-list handlers, then checks the friend records,
 * cached values and recorded calls they leave behind. The handlers whose names start with h take
 * effect at the next frame, while the Step functions act at once, so a test can loop over many
 * texts without running frames. Results land in the FBManager and StoreManager singletons, which
 * the fixture seeds with a known user id, name and country. The locale and id parsers are also
 * checked directly on plain texts.
 */
#include "app/entry/social_profiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "app/callbacks_fixture.h"
#include "app/entry/platform_callbacks.h"
#include "online/jni_helpers.h"
#include "platform/jni/bridge.h"
#include "shop/popup_friends.h"

namespace {

// What a profile answer sets in a friend record.
struct Seen {
    long long id;
    std::string name;
    std::string url;
    long long tag;  // the friend list's score tag
    bool owner;
    // Compares field by field, which lets EXPECT_EQ compare whole vectors, order included.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a mismatch in readable
// form.
void PrintTo(const Seen& f, std::ostream* os) {
    *os << "{" << f.id << ", " << f.name << ", " << f.url << ", " << f.tag << ", " << f.owner << "}";
}

// The first letter sits in the low byte and the second in the next one: 117 + 256 * 115 = 29557.
constexpr std::int32_t kUS = 'u' + 256 * 's';  // 29557

class SocialProfilesTest : public testing_support::CallbacksFixture {
  protected:
    void SetUp() override {
        CallbacksFixture::SetUp();
        FBManager* fb = FBManager::In();
        auto& java = platform::jni::Bridge::instance();
        java.defineActivity();
        // The owner's id comes from this bridge answer and not from the profile JSON, which is why
        // the owner's entry is expected under 1001.
        java.answer(ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;", std::string("1001"), true);
        fb->cachedName = "cached";
        fb->cachedCountry = kCachedCountry;
    }

    // This is 107 + 256 * 114 = 29291. It differs from kUS, so a replaced country can be told from
    // a kept one.
    static constexpr std::int32_t kCachedCountry = 'k' + 256 * 'r';
    // Copies the records into plain values in list order, so an expectation can compare them
    // without touching the manager's own entries.
    static std::vector<Seen> friends() {
        std::vector<Seen> out;
        for (const auto& f : StoreManager::In()->friends) out.push_back({f->id, f->name, f->url, f->tag2, f->owner});
        return out;
    }
};

// ---- own profile ----------------------------------------------------------------

TEST_F(SocialProfilesTest, TheOwnProfileFillsTheOwnersEntryAndTheCachedNameAndCountry) {
    hFetchMe(R"({"name":"Ann","locale":"en_US","picture":{"data":{"url":"u"}}})");
    // hFetchMe has only queued its work here; the entry appears once the frame has run.
    EXPECT_TRUE(friends().empty());
    frame();
    EXPECT_EQ(friends(), (std::vector<Seen>{{1001, "Ann", "u", 0, true}}));
    EXPECT_EQ(calls(), (Calls{"StoreManager.putAppFriend 1001 0 1", "StoreManager.putAppScoresForOwner"}));
    EXPECT_EQ(FBManager::In()->cachedName, "Ann");
    EXPECT_EQ(FBManager::In()->cachedCountry, kUS);
}

TEST_F(SocialProfilesTest, AnOwnProfileWithoutUsableValuesKeepsTheCachedOnes) {
    // Name, url and country are unusable in each text: absent, of the wrong type, wrongly nested,
    // or in JSON that does not parse. The owner's entry is still written, with the cached name and
    // an empty url.
    for (const char* json :
         {R"({"locale":"en"})", R"({"locale":"en_1x"})", R"({"locale":"en_U"})", R"({"locale":"en_\u00e9S"})",
          R"({"locale":5,"name":7,"picture":"p"})", R"({"picture":{"data":[{"url":"u"}]}})",
          R"({"picture":{"data":{"url":3}}})", R"(["name","Ann"])", R"("Ann")", "{\"name\":", "", "null"}) {
        SCOPED_TRACE(json);
        // The expected list holds exactly one entry per round, so it must not start with the one
        // from the round before.
        StoreManager::renewFriends();
        fetchMeStep(json);
        EXPECT_EQ(friends(), (std::vector<Seen>{{1001, "cached", "", 0, true}}));
        EXPECT_EQ(FBManager::In()->cachedName, "cached");
        EXPECT_EQ(FBManager::In()->cachedCountry, kCachedCountry);
    }
}

TEST_F(SocialProfilesTest, TheCountryIsTheRegionLettersInLowerCase) {
    struct Case {
        const char* locale;
        std::optional<std::int32_t> country;
    };
    // Two ASCII letters must follow the separator, which may be _ or -. Text after them is
    // ignored, so en-US-x still gives "us", while en_U/ fails on its second character.
    for (const Case& c :
         {Case{"en_US", kUS}, Case{"en_us", kUS}, Case{"en-US-x", kUS}, Case{"pt_BR", 'b' + 256 * 'r'},
          Case{"en", std::nullopt}, Case{"en_U", std::nullopt}, Case{"en_1x", std::nullopt},
          Case{"en_U/", std::nullopt}, Case{"en_..", std::nullopt}, Case{"en_\xc3\xa9", std::nullopt}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(localeCountry(c.locale), c.country);
    }
}

TEST_F(SocialProfilesTest, AnIdIsADecimalTextThatFitsSixtyFourBits) {
    struct Case {
        const char* text;
        std::optional<long long> id;
    };
    // The largest accepted id is LLONG_MAX; one more overflows and gives no id rather than a
    // wrapped number. Signs, blanks and exponents are refused because digits alone are allowed.
    for (const Case& c :
         {Case{"0", 0}, Case{"10203040506070", 10203040506070}, Case{"9223372036854775807", LLONG_MAX},
          Case{"9223372036854775808", std::nullopt}, Case{"99999999999999999999", std::nullopt},
          Case{"", std::nullopt}, Case{"-1", std::nullopt}, Case{"+1", std::nullopt},
          Case{" 1", std::nullopt}, Case{"1e3", std::nullopt}, Case{"abc", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseSocialId(c.text), c.id);
    }
}

// ---- a friend's profile --------------------------------------------------------

TEST_F(SocialProfilesTest, AFriendsProfileFetchesThePictureAndUpdatesTheFriendsPopup) {
    runMap();
    // Both popups are open for the first answer, and the expected calls show that the list popup
    // takes precedence: the info popup is not told.
    addChild<PopupFriends>(map, MenuMap::kTagFriends);
    addChild<PopupFriendInfo>(map, MenuMap::kTagFriendInfo);
    fetchUserStep(R"({"id":"77","name":"Bo","locale":"ko_KR","picture":{"data":{"url":"http://p/77.jpg"}}})");
    EXPECT_EQ(calls(), (Calls{"HttpManager.httpAppInfo 77 http://p/77.jpg",
                              "PopupFriends.changeFriendLocale 29291"}));

    // Without the list popup the info popup is told; without a picture nothing is fetched.
    map->removeChildByTag(MenuMap::kTagFriends);
    platform::clearLog();
    // The region "1x" is not two letters, so the popup is told 0 in place of a country.
    fetchUserStep(R"({"id":"78","locale":"en_1x","picture":{"data":{"url":null}}})");
    EXPECT_EQ(calls(), (Calls{"PopupFriendInfo.changeFriendLocale 0"}));

    // Off the map only the picture is fetched.
    runLayer<MenuLayer>();
    platform::clearLog();
    fetchUserStep(R"({"id":"79","picture":{"data":{"url":"v"}}})");
    EXPECT_EQ(calls(), (Calls{"HttpManager.httpAppInfo 79 v"}));
}

TEST_F(SocialProfilesTest, AFriendsProfileWithoutADecimalIdOrAsNoObjectDoesNothing) {
    runMap();
    addChild<PopupFriends>(map, MenuMap::kTagFriends);
    // The id must be a JSON string of digits, so the number 12 is refused too. The open popup
    // would record a locale change if an answer got through.
    for (const char* json :
         {R"({"id":"abc","name":"Bo","picture":{"data":{"url":"u"}}})", R"({"id":{"v":"1"}})",
          R"({"id":12,"name":"Bo"})", R"({"name":"Bo"})", R"([{"id":"1"}])", "{\"id\":\"1\"", ""}) {
        SCOPED_TRACE(json);
        fetchUserStep(json);
        EXPECT_TRUE(calls().empty());
    }
}

// ---- the friends list ---------------------------------------------------------

TEST_F(SocialProfilesTest, TheFriendsListStoresEveryFriendWithADecimalIdAndSavesTheFile) {
    // A stale count, which the handler must replace with the number of friends stored and not add
    // to.
    StoreManager::In()->friendCount = 9;
    hFriendsInfo(R"({"data":[
        {"id":"1","name":"A","picture":{"data":{"url":"a.jpg"}},"scores":{"data":{"score":120,"user":{"name":"Al"}}}},
        {"id":"2","name":"B"},
        {"id":"abc","name":"skipped"},
        {"id":3,"name":"skipped"},
        7,
        {"id":"4","name":5,"scores":{"data":{"score":"9"}}},
        {"id":"5","scores":{"data":{"score":1.5,"user":"x"}}},
        {"id":"6","scores":["data"]},
        {"id":"7","scores":{"data":{"score":-3,"user":{"name":8}}}}
    ]})");
    frame();
    // The name under scores wins over the friend's own, so "Al" replaces "A". A score that is a
    // text or a fraction becomes 0, but -3 is kept, and a name that is not a text becomes empty.
    EXPECT_EQ(friends(), (std::vector<Seen>{{1, "Al", "a.jpg", 120, false},
                                          {2, "B", "", 0, false},
                                          {4, "", "", 0, false},
                                          {5, "", "", 0, false},
                                          {6, "", "", 0, false},
                                          {7, "", "", -3, false}}));
    EXPECT_EQ(StoreManager::In()->friendCount, 6);
    // One save covers the whole list, not one per friend.
    EXPECT_EQ(count("SaveManager.saveFriendsInfo"), 1);
}

TEST_F(SocialProfilesTest, AFriendsListWithoutAReadableFriendSavesNothing) {
    // Covers an empty list, entries without a usable id, data that is not an array, cut-off JSON
    // and bytes that are not valid UTF-8.
    for (const char* json :
         {R"({"data":[]})", R"({"data":[{"id":"x"},{"name":"A"},null]})", R"({"data":{"id":"1"}})",
          R"({"data":"1"})", R"({})", R"([{"id":"1"}])", "{\"data\":[{\"id\":\"1\"}]", "\xff\xfe"}) {
        SCOPED_TRACE(json);
        friendsInfoStep(json);
        EXPECT_TRUE(friends().empty());
        EXPECT_EQ(count("SaveManager.saveFriendsInfo"), 0);
    }
}

}  // namespace
