// The Infinite Duel's registration: the entry check, the sign-up form in its
// plain and social shapes, the name editor and the move of a registration to
// the social account signed in now.
#include <gtest/gtest.h>

#include "app/core/game_manager.h"
#include "app/rules/endless.h"
#include "app/rules/infinite_registration.h"
#include "infinite/country_field.h"
#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_id_change.h"
#include "infinite/popup_infinite_login.h"
#include "infinite/popup_infinite_name_input.h"
#include "infinite/popup_ranking_country.h"
#include "infinite/ranking_popup_fixture.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "platform/jni/bridge.h"
#include "shop/popup_home_option.h"
#include "support/fake_cloud_db.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// Each test starts with an empty registration, the consent flag on and endlessCurrTimes at zero,
// then drives the entry check and reads three results: the stored registration, the popup left on
// the map and whether the entry went through.
class InfiniteRegistrationTest : public RankingPopupFixture {
protected:
    // The base set-up comes first because the steps after it use the managers and the screen. The
    // server time has to be set too, since the entry check otherwise stops at the network box.
    void SetUp() override {
        RankingPopupFixture::SetUp();
        startCloud();
        GameManager::In()->setServerTime(1'700'000'000'000);
        // The arguments are the name, the country, whether the registration is a social one and
        // its account id. An empty name means that nobody is registered.
        registration::store("", 0, false, 0);
        // This flag puts the consent box before a social registration. Tests that set it to 0
        // expect the move to happen at once.
        userInfo[19] = 1;
        MenuInfinite::endlessCurrTimes = 0;
        for (const char* k : ranking::kKeyNames) addFrame(std::string("result_rank_btn_") + k);
        for (int i = 0; i < 2; ++i) addFrame("infinite_rank_box_name_" + std::to_string(i));
        platform::clearLog();
    }
    // FBManager outlives a test, so a name or country left in its cache would turn up in the next
    // test's social form.
    void TearDown() override {
        MenuLayer::clearPopup(true);
        FBManager::In()->cachedName.clear();
        FBManager::In()->cachedCountry = 0;
        RankingPopupFixture::TearDown();
    }

    // The social account on the stand-in Java side: signed in as id, or signed out.
    static void facebook(bool signedIn, const std::string& id = "1001") {
        using platform::jni::Answer;
        using platform::jni::Call;
        // The answer is captured by value because the reaction runs later, when this function has
        // already returned. A second call replaces the state, which the table test needs for each
        // row.
        java().react(platform::jni::kActivityClass, "JniFacebookIsSignedIn", "()Z",
                     [signedIn](const Call&) -> Answer { return signedIn; }, true);
        // When signed out the id is an empty string whatever id was passed in.
        java().react(
            platform::jni::kActivityClass, "JniFacebookUserId", "()Ljava/lang/String;",
            [signedIn, id](const Call&) -> Answer { return java().newString(signedIn ? id : "").id; }, true);
        java().define(platform::jni::kActivityClass, "JniFacebookSignIn", "()V", true);
    }
    // This works only while endlessCurrTimes was zero beforehand, so a test that enters twice has
    // to clear it in between.
    static bool entered() { return MenuInfinite::endlessCurrTimes != 0; }
    template <class T>
    T* mapChild(int tag) const {
        // Gives null when the tag is absent and also when the child has another type. It looks
        // under the current screen.map, so after runMapScreen() the popups of the earlier map are
        // no longer found.
        return dynamic_cast<T*>(screen.map->getChildByTag(tag));
    }
    // Returns 0 when the top popup is not a PopupBox, which the entry table uses for "no box".
    static int boxCode() {
        auto* box = topAs<PopupBox>();
        return box ? box->code() : 0;
    }
    void entry() {
        hInfiniteEntryCheck();
        settle();
    }
    // The sign-up form opened by the entry check, the counter answered.
    PopupInfiniteLogin* signUp(int next = 1234) {
        // The counter holds the last number given out, so one less than the wanted number is
        // stored: signUp(1234) puts 1233 and the form gets 1234. It must be there before entry(),
        // because the form asks for its number when it opens.
        db->put("endless/names/cnt", Json::Value(next - 1));
        entry();
        db->settle();
        step(2);
        return mapChild<PopupInfiniteLogin>(PopupInfiniteLogin::kId);
    }
    template <class T>
    static void key(T* input, char c) {
        // The position in this string is the key index handed to keyTag: 'A' is 0, 'Z' is 25, '0'
        // is 26 and '7' is 33. A character outside these 36 is not found and gives no valid index.
        const std::string names = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        input->onKeyBoard(input->getButton(input->keyTag(int(names.find(c)))));
    }
    PopupInfiniteNameInput* nameInput(PopupInfiniteLogin* login) {
        login->onNameBox(nullptr);
        settle();
        return topAs<PopupInfiniteNameInput>();
    }

};

TEST_F(InfiniteRegistrationTest, TheEntryCheckOpensWhatTheRegistrationNeeds) {
    // No server time: the network box, nothing else.
    GameManager::reset();
    // Confirms that the reset really dropped the time set in SetUp, as an offset of 0 is what the
    // entry check meets when there is no server time.
    ASSERT_EQ(GameManager::In()->getServerClockOffset(), 0);
    entry();
    EXPECT_EQ(boxCode(), 16675);
    EXPECT_FALSE(entered());
    MenuLayer::clearPopup(true);
    GameManager::In()->setServerTime(1'700'000'000'000);

    // No name: the sign-up form on the map layer.
    entry();
    auto* login = mapChild<PopupInfiniteLogin>(31991);
    ASSERT_TRUE(login);
    // The form's tag serves as its z order too.
    EXPECT_EQ(login->getLocalZOrder(), 31991);
    EXPECT_EQ(top(), login);
    MenuLayer::clearPopup(true);

    struct Case {
        const char* name;
        // A social row is stored under account 1001, a plain one under 0.
        bool registeredSocial;
        bool signedIn;
        // The account signed in now, to be compared with the stored 1001.
        const char* id;
        bool enters;
        int idChange;  // -1 none, else otherAccount
        int box;
    };
    // A plain registration enters when signed out but is offered a move when signed in. A social
    // one enters only under its own account: 1002 against the stored 1001 opens the change popup
    // with otherAccount() true, and being signed out opens a box instead. The signed-out row must
    // stay last, because the code after the loop presses OK on the box it leaves open.
    const Case cases[] = {
        {"plain, signed out", false, false, "", true, -1, 0},
        {"plain, signed in", false, true, "1001", false, 0, 0},
        {"social, same account", true, true, "1001", true, -1, 0},
        {"social, other account", true, true, "1002", false, 1, 0},
        {"social, signed out", true, false, "", false, -1, 16645},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuLayer::clearPopup(true);
        // A fresh map for each row keeps mapChild from finding the popup of the row before.
        screen = runMapScreen();
        MenuInfinite::endlessCurrTimes = 0;
        registration::store("Ace", 0, c.registeredSocial, c.registeredSocial ? 1001 : 0);
        facebook(c.signedIn, c.id);
        entry();
        EXPECT_EQ(entered(), c.enters);
        auto* change = mapChild<PopupInfiniteIdChange>(31030);
        EXPECT_EQ(change != nullptr, c.idChange >= 0);
        if (change) {
            EXPECT_EQ(change->otherAccount(), c.idChange == 1);
        }
        EXPECT_EQ(boxCode(), c.box);
        EXPECT_FALSE(mapChild<PopupInfiniteLogin>(31991));
    }
    // The sign-in box's OK opens the options.
    press(kCentre);
    EXPECT_TRUE(topAs<PopupHomeOption>());
}

// Cancel has two outcomes that depend on otherAccount(). Under a different account it refuses the
// entry with a box and leaves the stored id alone; for a plain registration it lets the player in
// under the old name.
TEST_F(InfiniteRegistrationTest, AnotherAccountsCancelRefusesTheEntry) {
    registration::store("Ace", 0, true, 1001);
    facebook(true, "1002");
    entry();
    auto* change = mapChild<PopupInfiniteIdChange>(31030);
    ASSERT_TRUE(change);
    change->onCancel_B(nullptr);
    step(2);
    EXPECT_EQ(boxCode(), 16677);
    EXPECT_FALSE(entered());
    EXPECT_EQ(registration::facebookId(), 1001);

    // Without another account, Cancel plays under the old registration.
    MenuLayer::clearPopup(true);
    // Account 1002 is still signed in here, so storing a plain registration is enough to make the
    // entry check offer the move again.
    registration::store("Ace", 0, false, 0);
    entry();
    change = mapChild<PopupInfiniteIdChange>(31030);
    ASSERT_TRUE(change);
    EXPECT_FALSE(change->otherAccount());
    change->onCancel_B(nullptr);
    EXPECT_TRUE(entered());
    EXPECT_EQ(registration::nick(), "Ace");
}

// Covers both ways through onOk_B: with consent on, the registration moves only after the box's
// OK; with it off, it moves inside the call itself.
TEST_F(InfiniteRegistrationTest, TheIdChangeMovesTheRegistrationWithOrWithoutTheConsentBox) {
    FBManager::In()->cachedName = "Pilot";
    FBManager::In()->cachedCountry = ranking::countryCodeOf("jp");
    registration::store("AB 77", 0, false, 0);
    // This id does not fit in 32 bits, whose largest unsigned value is 4,294,967,295, so a
    // narrowed copy anywhere on the way would fail the comparison below.
    facebook(true, "123456789012");
    entry();
    auto* change = mapChild<PopupInfiniteIdChange>(31030);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->storedName(), "AB 77");
    EXPECT_EQ(change->socialName(), "Pilot");
    // Consent on: the box, whose OK reaches the popup through the map.
    change->onOk_B(nullptr);
    settle();
    EXPECT_EQ(boxCode(), 49704);
    // Opening the consent box must not register or enter yet.
    EXPECT_FALSE(entered());
    press(kOk);
    EXPECT_TRUE(entered());
    EXPECT_EQ(registration::nick(), "Pilot");
    EXPECT_EQ(registration::country(), ranking::countryCodeOf("jp"));
    EXPECT_TRUE(registration::withFacebook());
    EXPECT_EQ(registration::facebookId(), 123456789012);
    EXPECT_FALSE(mapChild<PopupInfiniteIdChange>(31030));

    // Consent off: at once.
    MenuLayer::clearPopup(true);
    screen = runMapScreen();
    MenuInfinite::endlessCurrTimes = 0;
    registration::store("AB 77", 0, false, 0);
    userInfo[19] = 0;
    entry();
    change = mapChild<PopupInfiniteIdChange>(31030);
    ASSERT_TRUE(change);
    change->onOk_B(nullptr);
    EXPECT_TRUE(entered());
    EXPECT_EQ(registration::nick(), "Pilot");
}

TEST_F(InfiniteRegistrationTest, APlainSignUpTakesTwoCharactersAndTheCountersNumber) {
    // Taken before the form opens, so that the later comparison shows that OK wrote the score
    // data.
    const int saves = SaveManager::In()->scoreSaves;
    PopupInfiniteLogin* login = signUp(1234);
    ASSERT_TRUE(login);
    // The two dashes are the places of the characters still to be chosen, and the number follows
    // after a space.
    EXPECT_EQ(login->name(), "-- 1234");
    ASSERT_TRUE(login->nameLabel());
    EXPECT_EQ(login->nameLabel()->getString(), "-- 1234");
    EXPECT_EQ(login->country(), ranking::kUnknownCode);

    PopupInfiniteNameInput* input = nameInput(login);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->getParent(), login);
    EXPECT_EQ(input->countryTag(), 0) << "no country field over the sign-up form";
    key(input, 'A');
    key(input, 'B');
    input->onSend(nullptr);
    // Sending replaces the two leading places and keeps the number: "-- 1234" with "AB" becomes
    // "AB 1234".
    EXPECT_EQ(login->name(), "AB 1234");
    EXPECT_EQ(login->nameLabel()->getString(), "AB 1234");
    EXPECT_EQ(registration::nick(), "") << "nothing stored before OK";

    login->onOk_B(nullptr);
    EXPECT_EQ(registration::nick(), "AB 1234");
    EXPECT_FALSE(registration::withFacebook());
    EXPECT_EQ(registration::facebookId(), 0);
    EXPECT_EQ(registration::country(), ranking::kUnknownCode);
    EXPECT_GT(SaveManager::In()->scoreSaves, saves);
    EXPECT_TRUE(entered());
    EXPECT_FALSE(mapChild<PopupInfiniteLogin>(31991));
}

// The editor has two frames. X goes into frame 0 and moves the cursor to 1; Y goes into frame 1,
// where the cursor stays, so Z overwrites it and the buffer reads "XZ". Tapping frame 0 and typing
// 7 gives "7Z".
TEST_F(InfiniteRegistrationTest, TheEditorsCursorStopsOnTheSecondFrameAndDeleteLeavesADash) {
    PopupInfiniteLogin* login = signUp(55);
    ASSERT_TRUE(login);
    PopupInfiniteNameInput* input = nameInput(login);
    ASSERT_TRUE(input);
    key(input, 'X');
    EXPECT_EQ(input->cursor(), 1);
    key(input, 'Y');
    key(input, 'Z');
    EXPECT_EQ(input->cursor(), 1);
    EXPECT_EQ(input->buffer(), "XZ");
    input->onFrame(input->getButton(input->frameTag(0)));
    EXPECT_EQ(input->cursor(), 0);
    key(input, '7');
    EXPECT_EQ(input->buffer(), "7Z");
    input->onClose_B(nullptr);
    input->onClose_P(nullptr);
    EXPECT_EQ(login->name(), "-- 55") << "closed without sending";

    // Delete on an untouched frame leaves "-"; that name is accepted.
    input = nameInput(login);
    ASSERT_TRUE(input);
    input->onDelete(nullptr);
    // The reopened editor starts from the form's dashes, not from the "7Z" that was dropped on
    // closing.
    EXPECT_EQ(input->buffer(), "--");
    EXPECT_GT(input->getChildByTag(input->frameTag(0))->getNumberOfRunningActions(), 0u);
    input->onSend(nullptr);
    login->onOk_B(nullptr);
    EXPECT_EQ(registration::nick(), "-- 55");
}

TEST_F(InfiniteRegistrationTest, OkBeforeTheCounterAnswersRegistersNothing) {
    entry();
    auto* login = mapChild<PopupInfiniteLogin>(31991);
    ASSERT_TRUE(login);
    // entry() does not deliver the counter's answer, which arrives with db->settle(), so the name
    // is still empty at this point.
    EXPECT_EQ(login->name(), "");
    login->onOk_B(nullptr);
    EXPECT_EQ(registration::nick(), "");
    EXPECT_FALSE(entered());
    EXPECT_EQ(mapChild<PopupInfiniteLogin>(31991), login) << "the form waits for its number";
    db->settle();
    login->onOk_B(nullptr);
    // No counter was stored in this test, so the first number given is 1.
    EXPECT_EQ(registration::nick(), "-- 1");
}

TEST_F(InfiniteRegistrationTest, AFailedCounterClosesTheFormWithTheNetworkBox) {
    // The failure has to be arranged before the form opens, since opening it sends the read.
    db->failRead(169);
    entry();
    // The form is up until the failed answer is delivered.
    ASSERT_TRUE(mapChild<PopupInfiniteLogin>(31991));
    db->settle();
    step(2);
    EXPECT_FALSE(mapChild<PopupInfiniteLogin>(31991));
    EXPECT_EQ(boxCode(), 24870);
}

TEST_F(InfiniteRegistrationTest, TheSocialShapeTakesTheAccountsNameAndCountryAfterConsent) {
    FBManager::In()->cachedName = "Pilot";
    FBManager::In()->cachedCountry = ranking::countryCodeOf("jp");
    facebook(true, "1001");
    entry();
    auto* login = mapChild<PopupInfiniteLogin>(31991);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->name(), "Pilot");
    EXPECT_EQ(login->country(), ranking::countryCodeOf("jp"));
    // A tag of 0 means that there is no name button, so the account's name cannot be edited.
    EXPECT_EQ(login->nameButtonTag(), 0);
    EXPECT_TRUE(db->requests().empty()) << "no number is asked for";
    login->onCountry(nullptr);
    EXPECT_FALSE(topAs<PopupRankingCountry>()) << "the account's country stays";
    login->onOk_B(nullptr);
    settle();
    EXPECT_EQ(boxCode(), 49704);
    // The name on show is not a registration; that takes the consent box's OK.
    EXPECT_EQ(registration::nick(), "");
    press(kOk);
    EXPECT_EQ(registration::nick(), "Pilot");
    EXPECT_TRUE(registration::withFacebook());
    EXPECT_EQ(registration::facebookId(), 1001);
    EXPECT_TRUE(entered());
}

// The consent box's OK finds its popup through the running map. With another layer running there
// is nothing to find, so the OK has no effect on the registration.
TEST_F(InfiniteRegistrationTest, TheConsentRegistersNothingWhenTheMapIsNotRunning) {
    facebook(true, "1001");
    FBManager::In()->cachedName = "Pilot";
    RecordingLayer* other = runLayer();
    auto* login = eng::createAutoreleased<PopupInfiniteLogin>();
    // The form is attached by hand under the same tag as on the map, so that the running layer is
    // what differs.
    other->childPopup(login, PopupInfiniteLogin::kId);
    settle();
    login->onOk_B(nullptr);
    settle();
    ASSERT_EQ(boxCode(), 49704);
    press(kOk);
    EXPECT_EQ(registration::nick(), "");
    EXPECT_FALSE(entered());
}

// The name is 80 characters of three bytes, 240 in all. The cut keeps 66 of them, 198 bytes,
// because a 67th would need 201, and stopping anywhere between would leave a broken character at
// the end.
TEST_F(InfiniteRegistrationTest, ASocialNameIsCutToTheFieldOnWholeCharacters) {
    std::string name;
    for (int i = 0; i < 80; ++i) name += "\xEA\xB0\x80";  // a three-byte character
    FBManager::In()->cachedName = name;
    // A plain registration makes the entry check open the change popup rather than the sign-up
    // form.
    registration::store("AB 1", 0, false, 0);
    userInfo[19] = 0;
    facebook(true, "1001");
    entry();
    auto* change = mapChild<PopupInfiniteIdChange>(31030);
    ASSERT_TRUE(change);
    change->onOk_B(nullptr);
    EXPECT_EQ(registration::nick().size(), 198u);
    EXPECT_EQ(registration::nick(), name.substr(0, 198));

    // The sign-up form's social shape shows and registers the same cut.
    MenuLayer::clearPopup(true);
    screen = runMapScreen();
    registration::store("", 0, false, 0);
    entry();
    auto* login = mapChild<PopupInfiniteLogin>(31991);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->name(), name.substr(0, 198));
}

}  // namespace
}  // namespace testing_support
