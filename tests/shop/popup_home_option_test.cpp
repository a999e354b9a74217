// The options popup, the cloud save choice and the sound settings.
#include <memory>
#include <string>
#include <vector>

#include "app/entry/platform_callbacks.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "online/firebase_manager.h"
#include "platform/base/files.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/label.h"
#include "shop/mail_fixture.h"
#include "shop/popup_coupon.h"
#include "shop/popup_home_option.h"
#include "shop/popup_save.h"
#include "shop/popup_sound_volume.h"
#include "support/fake_cloud_db.h"
#include "ui/popup_box.h"
#include "ui/popup_flex.h"

namespace testing_support {
namespace {

using Audio = eng::AudioEngine;

// Canvas places (x from the left, y up) of the frames; taps land 64 points right.
constexpr float kButtonW = 60, kButtonH = 40;
// Buttons stand 70 apart, wider than their 60, so neighbours do not overlap: button 5 starts at x
// 390.
eng::Vec2 settingPlace(int n) { return {40 + 70.0f * n, 700}; }
// Buttons 0 to 7 fill the upper row and 8 onward the lower one, which starts again at x 40. Button
// 15 takes the place of 14: 40 + 980 - 560 = 460.
eng::Vec2 languagePlace(int n) { return {40 + 70.0f * (n == 15 ? 14 : n) - (n >= 8 ? 560 : 0), n >= 8 ? 500.0f : 600.0f}; }
// Aims at the middle of a button. For setting 5 this is x 390 + 30 + 64 = 484 and y 720.
eng::Vec2 tapOf(eng::Vec2 place) { return {place.x + kButtonW / 2 + 64, place.y + kButtonH / 2}; }

// Supplies a made-up set of picture frames, a fake cloud database and fake Java answers, so that
// popups can be built, tapped and watched without a device. The places given to the frames are
// also where the taps must land.
class PopupHomeOptionTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        // The fake database must be there before a popup opens, since the popup asks for the
        // account while it is being set up.
        db = std::make_unique<FakeCloudDb>();
        addFrame("option_frame", {20, 100}, {600, 800});
        for (int d = 0; d < 2; ++d) {
            addFrame(strKind("option_radio_settings0", d), {40, 820}, {120, 60});
            addFrame(strKind("option_radio_language0", d), {180, 820}, {120, 60});
        }
        // Title pictures exist for two language folders, which is enough to see them change from
        // English to Korean.
        for (const char* folder : {"en", "kr"})
            for (const char* t : {"/option_txt_settings", "/option_txt_language"})
                addFrame(std::string(folder) + t, {40, 880}, {120, 30});
        const char* const settings[] = {"option_btn_saveload", "option_btn_sound"};
        for (int n = 0; n < 2; ++n) addFrame(settings[n], settingPlace(n), {kButtonW, kButtonH});
        // Four frames are made for every kind, though sensitivity and quality use fewer values.
        // Frames of one kind share a place, so a button does not move when its value changes.
        for (int v = 0; v < 4; ++v) {
            addFrame(strKind("option_btn_sensitivity0", v), settingPlace(2), {kButtonW, kButtonH});
            addFrame(strKind("option_btn_quality0", v), settingPlace(3), {kButtonW, kButtonH});
            addFrame(strKind("option_btn_push0", v), settingPlace(4), {kButtonW, kButtonH});
            addFrame(strKind("option_btn_dt_0", v), settingPlace(6), {kButtonW, kButtonH});
            addFrame(strKind("option_btn_tt_0", v), settingPlace(7), {kButtonW, kButtonH});
        }
        // The button layouts have names instead of numbers, one for each of the four values.
        for (const char* pad : {"option_btn_pad_ul", "option_btn_pad_dl", "option_btn_pad_ur", "option_btn_pad_dr"})
            addFrame(pad, settingPlace(5), {kButtonW, kButtonH});
        const char* const languages[] = {
            "option_btn_00_english", "option_btn_01_korea",     "option_btn_02_china",      "option_btn_03_japan",
            "option_btn_04_france",  "option_btn_05_germany",   "option_btn_06_spain",      "option_btn_07_russia",
            "option_btn_08_portugal", "option_btn_09_taiwan",   "option_btn_10_italy",      "option_btn_11_thai",
            "option_btn_12_indonesian", "option_btn_13_vietnam", "option_btn_14_turky"};
        // There are 15 pictures but also a button 15, which shares both place and picture with its
        // neighbour 14.
        for (int n = 0; n < 15; ++n) addFrame(languages[n], languagePlace(n), {kButtonW, kButtonH});
        int k = 0;
        for (const char* f : {"option_btn_coupon", "option_share", "option_btn_google_achieve", "option_btn_google_leader",
                              "option_btn_google_signin", "option_btn_google_signout", "option_btn_fb_login",
                              "option_btn_fb_logout", "option_btn_firebase_signin"}) {
            // Eight frames fit in a row; the ninth wraps to x 40, 60 points lower.
            addFrame(f, {40 + 70.0f * (k % 8), 300.0f - (k >= 8 ? 60 : 0)}, {kButtonW, kButtonH});
            ++k;
        }
        addFrame("popup_btn_load", {130, 370}, {160, 60});
        addFrame("popup_btn_save", {350, 370}, {160, 60});
        for (const char* f : {"+/option_btn_bgm_0", "+/option_btn_bgm_1", "+/option_btn_sound_0", "+/option_btn_sound_1",
                              "+/option_bar", "+/option_btn_control", "+/option_bar_track"})
            addFrame(f, {200, 500}, {200, 30});
        for (const char* m : {"JniGameServicesSignIn", "JniGameServicesSignOut", "JniGameServicesShowAchievements",
                              "JniFacebookSignIn", "JniFacebookSignOut"})
            defineJava(m, "()V");
        for (const char* m : {"JniGameServicesShowLeaderboard", "JniOpenUrl", "JniOpenShare"})
            defineJava(m, "(Ljava/lang/String;)V");
        // Both sessions start signed out; a test that needs one open says so itself.
        facebook(false);
        platformSignedIn(false);
        resetSound();
        auto& files = platform::Files::instance();
        // Each named piece of music gets a one-byte file, so that it exists when played. Empty
        // names in the table are skipped.
        for (const char* name : kMusicNames)
            if (*name) files.registerAsset(std::string("snd/") + name + ".mp3", {1});
        // Comes last, so that calls made while setting up are not counted by a test.
        java().clearCalls();
    }
    // The order matters: popups close and a step runs while the fake database still exists, then
    // the cached user goes, then the database, and the base fixture last.
    void TearDown() override {
        auto& files = platform::Files::instance();
        // Removes the page settings even when a test has stopped early and left one registered.
        for (const char* s : {PopupHomeOption::kPrivacyPageSetting, PopupHomeOption::kTermsPageSetting})
            files.unregisterAsset(s);
        MenuLayer::clearPopup(true);
        step();
        resetSound();
        // The manager is shared between tests, so a cached user name would otherwise show up in
        // the next one.
        FirebaseManager::In()->clearUserCache();
        db.reset();
        MailFixture::TearDown();
    }
    // Sets only the answer given when the session is asked for. An open popup learns of the change
    // through the matching callback, which a test must send itself.
    static void facebook(bool on) { java().answer(platform::jni::kActivityClass, "JniFacebookIsSignedIn", "()Z", on, true); }
    static void platformSignedIn(bool on) { java().answer(platform::jni::kActivityClass, "JniIsSignedIn", "()Z", on); }
    static int javaCalls(const std::string& name) { return int(java().callsTo(name).size()); }
    static std::string picture(const CoreLayer* l, int tag) {
        // A missing button gives an empty name, which fails a comparison instead of crashing.
        const CRSprite* b = l->getButton(tag);
        return b ? b->getFrameName() : "";
    }
    // A label that does not exist counts as not shown.
    static bool labelShown(PopupHomeOption* p, int label) {
        const eng::Label* l = p->getLabel(p->frameTag(), label);
        return l && l->isVisible();
    }
    PopupHomeOption* openOption() { return openPopup<PopupHomeOption>(PopupHomeOption::kLayerId); }
    // The counter is a running total, so tests note it before a press and compare the difference.
    int saves() const { return SaveManager::In()->optionSaves; }

    std::unique_ptr<FakeCloudDb> db;
};

// --- the setting buttons ---

TEST_F(PopupHomeOptionTest, EachSettingPressStepsItsValueSavesOnceAndShowsIt) {
    // A row names the handler and the option field by member pointers, so one loop can drive
    // buttons that differ only in their range of values.
    struct Case {
        const char* name;
        void (PopupHomeOption::*press)(CRSprite*);
        std::int8_t OptionInfo::*field;
        int setting, from, to;
        const char* picture;
    };
    // Pressing adds one and returns to 0 after the last value: sensitivity goes 2 to 0, double tap
    // 3 to 0, and quality switches between 0 and 1.
    const Case cases[] = {
        {"sensitivity wraps", &PopupHomeOption::onSensitivity_B, &OptionInfo::sensitivity, 2, 2, 0, "option_btn_sensitivity0"},
        {"sensitivity steps", &PopupHomeOption::onSensitivity_B, &OptionInfo::sensitivity, 2, 0, 1, "option_btn_sensitivity1"},
        {"quality on", &PopupHomeOption::onQuality_B, &OptionInfo::quality, 3, 0, 1, "option_btn_quality1"},
        {"quality off", &PopupHomeOption::onQuality_B, &OptionInfo::quality, 3, 1, 0, "option_btn_quality0"},
        {"push off", &PopupHomeOption::onPush_B, &OptionInfo::push, 4, 1, 0, "option_btn_push0"},
        {"layout", &PopupHomeOption::onButton_B, &OptionInfo::button, 5, 1, 2, "option_btn_pad_ur"},
        {"double tap wraps", &PopupHomeOption::onDoubleTap_B, &OptionInfo::doubleTap, 6, 3, 0, "option_btn_dt_0"},
        {"two touch", &PopupHomeOption::onTwoTouch_B, &OptionInfo::twoTap, 7, 2, 3, "option_btn_tt_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value is set before opening, so the popup is built from the starting point of the
        // case.
        optionInfo.*c.field = std::int8_t(c.from);
        auto* p = openOption();
        const int before = saves();
        (p->*c.press)(p->getButton(p->settingTag(c.setting)));
        EXPECT_EQ(optionInfo.*c.field, c.to);
        // One press must write the options once, not again when the picture is refreshed.
        EXPECT_EQ(saves(), before + 1);
        EXPECT_EQ(picture(p, p->settingTag(c.setting)), c.picture);
        // Closes the popup so that the next case builds a new one from its own starting value.
        MenuLayer::clearPopup(true);
        step();
    }
}

TEST_F(PopupHomeOptionTest, FourLayoutTapsReturnToTheFirstPicture) {
    optionInfo.button = 0;
    auto* p = openOption();
    EXPECT_EQ(picture(p, p->settingTag(5)), "option_btn_pad_ul");
    const int before = saves();
    std::vector<std::string> seen;
    for (int n = 0; n < 4; ++n) {
        // Goes through a real tap, so the button must still be under the same point after each
        // change of picture.
        press(tapOf(settingPlace(5)));
        seen.push_back(picture(p, p->settingTag(5)));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"option_btn_pad_dl", "option_btn_pad_ur", "option_btn_pad_dr",
                                              "option_btn_pad_ul"}));
    // Four steps through four layouts come back to 0, and every step on the way is saved.
    EXPECT_EQ(optionInfo.button, 0);
    EXPECT_EQ(saves(), before + 4);
}

// --- languages ---

TEST_F(PopupHomeOptionTest, TheSharedPlaceOfButtonsFourteenAndFifteenChoosesTurkish) {
    optionInfo.country = 0;
    auto* p = openOption();
    // The settings radio's middle is at x 40 + 30 + 64 = 134; 140 further is 274, inside the
    // language radio, which covers 244 to 364 on screen.
    press(tapOf(eng::Vec2(40, 820)) + eng::Vec2(140, 0));  // the language radio
    ASSERT_EQ(p->tab(), 1);
    // Buttons 14 and 15 lie on top of each other here, and the tap must reach 15.
    press(tapOf(languagePlace(14)));
    EXPECT_EQ(optionInfo.country, 15);
    // The chosen language's button is disabled, while 14 underneath stays enabled although it
    // shows the same picture.
    EXPECT_FALSE(p->isEnabled(p->languageTag(15)));
    EXPECT_TRUE(p->isEnabled(p->languageTag(14)));

    optionInfo.country = 0;
    // The country was changed behind the popup's back, so the buttons are brought into line first;
    // otherwise 15 would still be disabled from the tap.
    p->setLanguage();
    p->onLanguage_B(p->getButton(p->languageTag(15)));
    EXPECT_EQ(optionInfo.country, 15);
}

TEST_F(PopupHomeOptionTest, ChoosingALanguageDisablesItEnablesThePreviousAndRelabelsTheHome) {
    optionInfo.country = 0;
    auto* p = openOption();
    EXPECT_FALSE(p->isEnabled(p->languageTag(0)));
    const int before = saves();
    platform::clearLog();
    p->onLanguage_B(p->getButton(p->languageTag(1)));
    EXPECT_EQ(optionInfo.country, 1);
    EXPECT_EQ(saves(), before + 1);
    // Exactly one button is disabled, so the previous language, 0, must have been enabled again.
    for (int n = 0; n < PopupHomeOption::kLanguageButtons; ++n) EXPECT_EQ(p->isEnabled(p->languageTag(n)), n != 1) << n;
    // The folder code has to change with the choice, because the titles take their pictures from
    // that folder.
    EXPECT_STREQ(textFolderCode(), "kr");
    EXPECT_EQ(picture(p, p->titleTag(0)), "kr/option_txt_settings");
    const auto calls = recorded();
    // The home screen below the popup must be told as well, or its texts would stay in the old
    // language.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "MenuMapHome.changeLanguage"), calls.end());
}

TEST_F(PopupHomeOptionTest, TheLanguageTabKeepsTheCouponAndHidesTheSettingsAndLabels) {
    // A signed-in account with a name is needed for the account label to be visible at all;
    // without it, hiding the label would prove nothing.
    db->signedIn = true;
    db->userName = "Ann";
    auto* p = openOption();
    ASSERT_TRUE(labelShown(p, p->accountLabel()));
    p->onOptionTab_P(p->getButton(p->radioTag(1)));
    EXPECT_EQ(p->tab(), 1);
    // The coupon button belongs to both tabs, so it is left alone when the others are switched.
    EXPECT_TRUE(p->isVisibled(p->couponTag()));
    EXPECT_FALSE(labelShown(p, p->accountLabel()));
    EXPECT_FALSE(labelShown(p, p->buildLabel()));
    for (int n = 0; n < PopupHomeOption::kSettingButtons; ++n) EXPECT_FALSE(p->isVisibled(p->settingTag(n))) << n;
    for (int n = 0; n < PopupHomeOption::kLanguageButtons; ++n) EXPECT_TRUE(p->isVisibled(p->languageTag(n))) << n;
    for (int tag : {p->shareTag(), p->achieveTag(), p->leaderTag(), p->platformSignTag(), p->facebookSignTag(),
                    p->firebaseSignTag()})
        EXPECT_FALSE(p->isVisibled(tag));
    EXPECT_EQ(p->getChildByTag(p->titleTag(1))->getOpacity(), 160);

    // Going back must restore what was hidden, including the account label, whose visibility also
    // depends on the account.
    p->onOptionTab_P(p->getButton(p->radioTag(0)));
    EXPECT_TRUE(labelShown(p, p->accountLabel()));
    EXPECT_TRUE(p->isVisibled(p->couponTag()));
    for (int n = 0; n < PopupHomeOption::kLanguageButtons; ++n) EXPECT_FALSE(p->isVisibled(p->languageTag(n))) << n;
}

// --- sign-in ---

TEST_F(PopupHomeOptionTest, TheCloudAccountButtonStaysWhileTheAccountHasNoName) {
    struct Case {
        const char* name;
        bool buttonShown;
    };
    // The sign-in button and the account label exclude each other. Being signed in is not enough
    // to swap them; the account needs a name.
    for (const Case& c : {Case{"", true}, Case{"Ann", false}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the same uid, so the cached user from the first would hide the name given
        // in the second.
        FirebaseManager::In()->clearUserCache();
        db->signedIn = true;
        db->uid = "uid-1";
        db->userName = c.name;
        auto* p = openOption();
        EXPECT_EQ(p->isVisibled(p->firebaseSignTag()), c.buttonShown);
        EXPECT_EQ(labelShown(p, p->accountLabel()), !c.buttonShown);
        if (!c.buttonShown) {
            EXPECT_EQ(p->getLabel(p->frameTag(), p->accountLabel())->getString(), "User : Ann");
        }
        MenuLayer::clearPopup(true);
        step();
    }
}

TEST_F(PopupHomeOptionTest, AFacebookResultCountsOnlyOnceThePopupIsOpen) {
    // Created by hand instead of through openOption, because a single step leaves the popup still
    // opening while the helper lets it finish.
    auto* p = PopupHomeOption::create();
    eng::RefPtr<PopupHomeOption> hold(p);
    MenuLayer::addPopup(p, PopupHomeOption::kLayerId);
    step();
    ASSERT_TRUE(p->noInit());
    facebook(true);
    hFacebookAfterSignIn();
    step();
    // The session is open by now, but the result came too early, so the button still offers the
    // login.
    EXPECT_EQ(picture(p, p->facebookSignTag()), "option_btn_fb_login");
    MenuLayer::clearPopup(true);
    step();

    // Back to signed out, so that the second popup starts with the login picture and the change
    // can be seen.
    facebook(false);
    p = openOption();
    ASSERT_FALSE(p->noInit());
    facebook(true);
    hFacebookAfterSignIn();
    step();
    EXPECT_EQ(picture(p, p->facebookSignTag()), "option_btn_fb_logout");
}

TEST_F(PopupHomeOptionTest, AGameServiceResultSetsItsButtons) {
    auto* p = openOption();
    EXPECT_FALSE(p->isEnabled(p->achieveTag()));
    // Handlers called directly skip the disabled state of the buttons, so they must check the
    // session themselves.
    p->onPlatformAchieve_B(nullptr);
    p->onPlatformLeader_B(nullptr);
    EXPECT_EQ(javaCalls("JniGameServicesShowAchievements") + javaCalls("JniGameServicesShowLeaderboard"), 0);
    p->onPlatformSign_B(nullptr);
    EXPECT_EQ(javaCalls("JniGameServicesSignIn"), 1);
    // The answer must be in place before the callback, since the popup asks for the session again
    // when the result arrives.
    platformSignedIn(true);
    hPlatformAfterSignIn();
    step();
    EXPECT_EQ(picture(p, p->platformSignTag()), "option_btn_google_signout");
    EXPECT_TRUE(p->isEnabled(p->achieveTag()));
    EXPECT_TRUE(p->isEnabled(p->leaderTag()));
    // The same handler that did nothing before now reaches Java, so the session was the only thing
    // in its way.
    p->onPlatformAchieve_B(nullptr);
    EXPECT_EQ(javaCalls("JniGameServicesShowAchievements"), 1);
}

TEST_F(PopupHomeOptionTest, ShareHandsOverTheCloudIdOnlyWhileSignedIn) {
    auto* p = openOption();
    // Without a cloud account there is no id to hand over, so the share call must not be made.
    p->onShare_B(nullptr);
    EXPECT_EQ(javaCalls("JniOpenShare"), 0);
    db->signedIn = true;
    db->uid = "uid-7";
    p->onShare_B(nullptr);
    const auto calls = java().callsTo("JniOpenShare");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].stringArg(0), "uid-7");
}

// --- the bottom links ---

TEST_F(PopupHomeOptionTest, OnlyATouchOnALinkOpensItsPage) {
    // The page's address is read from an asset, and its bytes are what must arrive in the Java
    // call.
    platform::Files::instance().registerAsset(PopupHomeOption::kPrivacyPageSetting,
                                              {'h', 't', 't', 'p', ':', '/', '/', 'p'});
    auto* p = openOption();
    eng::Label* privacy = nullptr;
    // The link is found by its text among the popup's direct children.
    for (eng::Node* c : p->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(c); l && l->getString() == PopupHomeOption::kPrivacyText) privacy = l;
    ASSERT_NE(privacy, nullptr);
    const eng::Rect box = privacy->getBoundingBox();
    // The box is in the popup's coordinates, while a tap needs those of the world.
    const eng::Vec2 inside = p->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMidY()));
    tap(inside);
    step(5);
    auto calls = java().callsTo("JniOpenUrl");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].stringArg(0), "http://p");

    java().clearCalls();
    // The point is 200 above the top of the label, clear of the link.
    tap(p->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMaxY() + 200)));
    step(5);
    EXPECT_EQ(javaCalls("JniOpenUrl"), 0);

    // Without the setting nothing opens.
    platform::Files::instance().unregisterAsset(PopupHomeOption::kPrivacyPageSetting);
    tap(inside);
    step(5);
    EXPECT_EQ(javaCalls("JniOpenUrl"), 0);
}

// --- the cloud save choice ---

TEST_F(PopupHomeOptionTest, SaveOrLoadSignedOutAsksForFacebookWithTheBoxGone) {
    auto* option = openOption();
    option->onSave_B(nullptr);
    settle();
    auto* save = topAs<PopupSave>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->getParent() != nullptr, true);
    // The choice leaves the tree when it asks its question; this reference keeps it alive for the
    // checks that follow.
    eng::RefPtr<PopupSave> hold(save);
    // Neither session is open in this test, and the box that comes up is the one asking for
    // Facebook.
    save->onSave_B(save->getButton(save->saveTag()));
    EXPECT_FALSE(onStack(save));
    EXPECT_EQ(save->getParent(), nullptr);
    ASSERT_NE(topAs<PopupBox>(), nullptr);
    EXPECT_EQ(topAs<PopupBox>()->code(), PopupSave::kBoxNoFacebook);
}

TEST_F(PopupHomeOptionTest, TheConfirmationStartsTheCloudOperationOnlyOnOk) {
    defineJava("JniFirebaseReadValue", "(Ljava/lang/String;IJ)V");
    db->signedIn = true;
    db->uid = "uid-1";
    facebook(true);
    struct Case {
        bool save;
        bool ok;
    };
    // Cancelling is tried for both directions, then a save is confirmed. The label in the trace
    // tells which case failed.
    for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.save ? "save" : "load") + (c.ok ? " ok" : " cancel"));
        // The confirmed case leaves popups behind, so the stack is emptied before a new choice is
        // opened.
        MenuLayer::clearPopup(true);
        step();
        auto* save = openPopup<PopupSave>(PopupSave::kLayerId);
        if (c.save)
            save->onSave_B(nullptr);
        else
            save->onLoad_B(nullptr);
        settle();
        auto* box = topAs<PopupBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->code(), c.save ? PopupSave::kBoxSave : PopupSave::kBoxLoad);
        // Counted after the box is up, so only what the answer itself sets off can make a
        // difference.
        const auto requests = db->requests().size();
        press(c.ok ? kOk : kCancel);
        if (c.ok) {
            // An assertion, because the next line reads the last request and needs one to exist.
            ASSERT_GT(db->requests().size(), requests);
            // The path is built from the signed-in account's uid, so one account does not touch
            // the save of another.
            EXPECT_EQ(db->requests().back().path, "saved/uid-1/flag");
            ASSERT_NE(topAs<PopupFlex>(), nullptr);
            EXPECT_TRUE(topAs<PopupFlex>()->flag());
        } else {
            EXPECT_EQ(db->requests().size(), requests);
            EXPECT_EQ(topAs<PopupFlex>(), nullptr);
        }
    }
}

// --- the sound settings ---

TEST_F(PopupHomeOptionTest, MusicOffAndOnRestartsTheTitleMusic) {
    MusicTitle();
    // With another piece playing, coming back with the title shows that the music starts again
    // from the title and not from what was interrupted.
    MusicSet(1);  // another piece plays
    auto* p = openPopup<PopupSoundVolume>(PopupSoundVolume::kLayerId);
    const int before = saves();
    p->onMusic_B(nullptr);
    EXPECT_EQ(optionInfo.music, 0);
    EXPECT_EQ(picture(p, p->musicTag()), "+/option_btn_bgm_0");
    // An id of -1 means that no background music is playing.
    EXPECT_EQ(BackGroundId, -1);
    // Earlier plays of the title are in the record too and would spoil the count below.
    Audio::clearCalls();
    p->onMusic_B(nullptr);
    EXPECT_EQ(optionInfo.music, 1);
    EXPECT_EQ(picture(p, p->musicTag()), "+/option_btn_bgm_1");
    ASSERT_NE(BackGroundId, -1);
    EXPECT_EQ(Audio::getFile(BackGroundId), "snd/1_title.mp3");
    int titlePlays = 0;
    // Searching backwards from position 0 matches only at the start, which makes this a test for a
    // prefix. More than one match would mean the title was started twice.
    for (const std::string& c : Audio::calls()) titlePlays += c.rfind("play2d snd/1_title.mp3", 0) == 0;
    EXPECT_EQ(titlePlays, 1);
    EXPECT_EQ(saves(), before + 2);

    // Sound effects have their own switch and picture, and this press too writes the options once.
    p->onSound_B(nullptr);
    EXPECT_EQ(optionInfo.sound, 0);
    EXPECT_EQ(picture(p, p->soundTag()), "+/option_btn_sound_0");
    EXPECT_EQ(saves(), before + 3);
}

TEST_F(PopupHomeOptionTest, SliderEventsStoreApplyAndSaveEachTime) {
    MusicTitle();
    // Two different volumes, set before opening, show that each slider starts from its own option.
    optionInfo.musicVolume = 60;
    optionInfo.soundVolume = 100;
    auto* p = openPopup<PopupSoundVolume>(PopupSoundVolume::kLayerId);
    ASSERT_NE(p->slider(PopupSoundVolume::kMusic), nullptr);
    EXPECT_EQ(p->slider(PopupSoundVolume::kMusic)->getPercent(), 60);
    EXPECT_EQ(p->slider(PopupSoundVolume::kEffects)->getPercent(), 100);

    // A drag reports every step: n events, n writes of the options.
    const int before = saves();
    // The handler takes no popup; it works on the shared options and the playing music directly,
    // so the kind has to be passed along.
    for (int percent : {40, 20, 5, 0}) PopupSoundVolume::onSliderEvent(PopupSoundVolume::kMusic, percent);
    EXPECT_EQ(saves(), before + 4);
    EXPECT_EQ(optionInfo.musicVolume, 0);
    // Dragging to 0 silences the music without switching it off: the option stays 1 and the piece
    // keeps playing at volume 0, so raising the slider needs no restart.
    EXPECT_EQ(optionInfo.music, 1);
    ASSERT_NE(BackGroundId, -1);
    EXPECT_FLOAT_EQ(Audio::getVolume(BackGroundId), 0.0f);

    PopupSoundVolume::onSliderEvent(PopupSoundVolume::kEffects, 35);
    // The effects volume is stored in its own field, with one more write.
    EXPECT_EQ(optionInfo.soundVolume, 35);
    EXPECT_EQ(saves(), before + 5);
}

}  // namespace
}  // namespace testing_support
