// The home tab: the first entry's gift and tutorial offer, the daily check,
// the sundry and mode buttons, the lucky box, the daily reset, the ranking
// panel, the ad arrows, the pack buttons, the game-service panel and the
// plane display.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/core/video_values.h"
#include "app/rules/areas.h"
#include "app/rules/mail.h"
#include "app/rules/purse.h"
#include "app/texts/texts.h"
#include "hangar/popup_lucky_box.h"
#include "map/map_fixture.h"
#include "map/menu_map_home.h"
#include "map/popup_tutorial_proceeding.h"
#include "online/area_score.h"
#include "online/platform_manager.h"
#include "online/store_manager.h"
#include "ui/popup_box.h"
#include "platform/base/files.h"
#include "platform/engine/label.h"
#include "platform/engine/skeleton.h"
#include "save/option_info.h"
#include "shop/popup_daily.h"
#include "shop/popup_exit.h"
#include "shop/popup_first_gift.h"
#include "shop/popup_mail.h"
#include "shop/popup_stroke.h"
#include "map/popup_tutorial.h"

namespace {

using testing_support::MapFixture;
using testing_support::recordedCalls;

// The tab keeps part of its state in statics and in shared objects such as optionInfo and
// StoreManager's areaScores, and these outlive a test. SetUp and TearDown therefore both put them
// back, so a test starts from a closed panel, rank 0 and an empty score list whatever ran before
// it.
class MenuMapHomeTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // Each of these takes one String and returns nothing, as the signature says. The tests
        // later read that string with stringArg(0).
        for (const char* m : {"JniToastMessage", "JniAdbrixRetention1", "JniOpenUrl"})
            defineJava(m, "(Ljava/lang/String;)V");
        for (const char* f : {"home_btn_starter", "home_btn_luckypack", "home_btn_luckypack_2", "home_btn_freeruby",
                              "home_btn_featured_event", "home_btn_sundry_luckybox", "home_btn_sundry_dailyevent",
                              "home_btn_sundry_mail", "home_btn_sundry_achieve", "home_btn_ranking", "home_btn_rank_l",
                              "home_btn_rank_r", "home_box_center", "home_btn_center_show", "home_btn_center_hide",
                              "home_btn_center_leader", "home_btn_center_achieve", "home_btn_sundry_fb_like"})
            sized(f, 80, 60);
        PopupDaily::m_bShowed = PopupDaily::m_bMessageShowed = false;
        MenuMapHome::second_scene = MenuMapHome::m_bCenterShow = 0;
        MenuMapHome::rankCnt = 0;
        MenuMap::s_bIsTimeEventDay = 0;
        StoreManager::In()->areaScores.clear();
        optionInfo = OptionInfo();
    }
    // The tab's own state is put back first and the base fixture is taken down last, the reverse
    // of the order in SetUp.
    void TearDown() override {
        StoreManager::In()->areaScores.clear();
        MenuMapHome::second_scene = MenuMapHome::m_bCenterShow = 0;
        MenuMapHome::rankCnt = 0;
        PopupDaily::m_bShowed = PopupDaily::m_bMessageShowed = false;
        optionInfo = OptionInfo();
        MapFixture::TearDown();
    }

    // The course's basic chapters done, so that the first entry offers nothing.
    static void courseDone() {
        // Chapter n has its done flag at userInfo[23 + n], so the loop fills 24 to 42. A test that
        // needs one chapter open again clears that single index afterwards, as with 23 + 4.
        for (int n = 1; n <= 19; ++n) userInfo[23 + n] = 1;
        // Marks the gift as already given; otherwise a first entry would fill the mail and disturb
        // tests that expect no popup.
        optionInfo.firstReward = 1;
    }
    // Gives null when the map has no home child or the child has another type. The pointer is not
    // owned, so tests take it again after a new runHome.
    MenuMapHome* home() const { return dynamic_cast<MenuMapHome*>(map->getChildByTag(MenuMap::kTagHome)); }
    // A later entry of the run: the first-entry bit already claimed.
    MenuMapHome* runHome(bool first = false) {
        // Bit 8 has to be set before runMap, because the entry itself looks at it. With first =
        // true the bit is merely left alone, not cleared, so a second first entry within one test
        // also needs onceIn set to 0.
        if (!first) MenuLayer::onceIn |= 8;
        runMap(0);
        step(2);
        return home();
    }
    // Appends n entries with falling scores: for n = 3 they are p0 with 3000, p1 with 2000 and p2
    // with 1000. Nothing is cleared here, so a test that calls it repeatedly empties the list
    // itself.
    static void addScores(int area, int n) {
        for (int i = 0; i < n; ++i) {
            auto e = std::make_unique<AreaScore>();
            e->area = area;
            e->score = 1000 * (n - i);
            e->name = "p" + std::to_string(i);
            e->country[0] = 'k';
            e->country[1] = 'r';
            StoreManager::In()->areaScores.push_back(std::move(e));
        }
        // The entries were pushed straight into the list, so the sort is run by hand once they are
        // all in.
        hAreaScoresSort();
    }
    // A missing label gives "?" instead of a null access, so the comparison fails with a readable
    // text.
    static std::string labelText(MenuMapHome* h, int label) {
        eng::Label* l = h->getLabel(h->m_nRanking, label);
        return l ? l->getString() : "?";
    }
    // Compares whole recorded strings, so a call with arguments must be written with them, as in
    // "FirebaseManager.readAreasScore -15 0".
    static int count(const std::vector<std::string>& calls, const std::string& c) {
        return int(std::count(calls.begin(), calls.end(), c));
    }
    // A fixed time keeps the results independent of the machine's date. Tests that leave this call
    // out run in the state without a server clock, and several depend on that.
    static void serverTime() { GameManager::In()->setServerTime(1'800'000'000'000LL); }
};

TEST_F(MenuMapHomeTest, ANewPlayersFirstEntryGivesTheGiftOnceAndOffersTheTutorial) {
    runHome(true);
    ASSERT_EQ(mailInfo.size(), 14u);
    int items = 0;
    // Twelve of the fourteen mails must have an id of 20 or more and hold 10 each, which leaves
    // two with a lower id. Ids 29 and 33 must not be among the gifts.
    for (const auto& m : mailInfo) {
        EXPECT_NE(m->id, 33);
        EXPECT_NE(m->id, 29);
        if (m->id >= 20) {
            ++items;
            EXPECT_EQ(m->cnt, 10);
        }
        if (m->id == 1) {
            EXPECT_EQ(m->cnt, 20000);
        }
        if (m->id == 2) {
            EXPECT_EQ(m->cnt, 30);
        }
    }
    EXPECT_EQ(items, 12);
    EXPECT_EQ(optionInfo.firstReward, 1);
    EXPECT_EQ(optionInfo.mailNew, 1);
    const auto saves = recordedCalls({"SaveManager"});
    // At least one save of each kind is asked for rather than an exact number, so further saves
    // during the entry do not break the test.
    EXPECT_GE(count(saves, "SaveManager.saveMailInfo"), 1);
    EXPECT_GE(count(saves, "SaveManager.saveOptionInfo"), 1);
    EXPECT_NE(topAs<PopupTutorialProceeding>(), nullptr);
    EXPECT_EQ(top()->layerId(), PopupTutorialProceeding::kId);

    // A restart with the same files: the gift is not given again.
    MenuLayer::clearPopup(false);
    // A restart loses the run's onceIn bits but keeps the saved data, so mailInfo and optionInfo
    // stay as they are. Only firstReward can then hold back a second gift, which would raise the
    // count from 14 to 28.
    MenuLayer::onceIn = 0;
    runHome(true);
    EXPECT_EQ(mailInfo.size(), 14u);
}

TEST_F(MenuMapHomeTest, WithoutTheServerTimeTheDailyCheckToastsOnceAndTheEventButtonShowsTheBox) {
    courseDone();
    optionInfo.dailyCheckFlag = 2;
    MenuMapHome* h = runHome(true);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    // The entry has already run the check once. These two calls give it further chances to toast,
    // and the total must still be one.
    h->postPopup();
    h->dailyCheck();
    const auto toasts = java().callsTo("JniToastMessage");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].stringArg(0), MessageText[59]);
    EXPECT_TRUE(MenuLayer::popupArray.empty());

    h->onDailyEvent_B(nullptr);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->getLocalZOrder(), MenuLayer::kIdBox);
    ASSERT_NE(topAs<PopupBox>(), nullptr);
    EXPECT_EQ(topAs<PopupBox>()->code(), MenuMapHome::kNoClockBox);

    MenuLayer::clearPopup(false);
    // The clock arrives while the tab is open, so the same handler now takes its other branch
    // without a new entry.
    serverTime();
    h->onDailyEvent_B(nullptr);
    EXPECT_TRUE(PopupDaily::m_bShowed);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->getTag(), MenuMapHome::kZDaily);
}

TEST_F(MenuMapHomeTest, TheInfiniteDuelButtonRunsTheEntryCheck) {
    courseDone();
    MenuMapHome* h = runHome();
    platform::clearLog();
    // The size is taken relative to this moment, so a popup left by the entry would not upset the
    // count, and back() is then the one the button added.
    const std::size_t before = MenuLayer::popupArray.size();
    h->onInfiniteMode_B(nullptr);
    // Without the server's clock the entry check stops at its first step:
    // one box that says the network is needed.
    ASSERT_EQ(MenuLayer::popupArray.size(), before + 1);
    auto* box = dynamic_cast<PopupBox*>(MenuLayer::popupArray.back().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->code(), 16675);
}

TEST_F(MenuMapHomeTest, TheLuckyBoxIsOffLineWithoutTheClockAndGivesABoxWhenDue) {
    courseDone();
    MenuMapHome* h = runHome();
    eng::Label* label = h->getLabel(h->m_nLuckybox, h->m_nLuckyLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "off-line");
    EXPECT_FALSE(h->isEnabled(h->m_nLuckybox));

    serverTime();
    // A due time of 1 lies far before the current second, so the box is ready at once. The two
    // boxes already held let the later check tell an addition (3) from an overwrite (1).
    setNMS(itemInfo[kItemLuckyboxTime], 1);
    setNMS(itemInfo[43], 2);
    // The button was greyed while there was no clock; a step gives the tab the chance to see the
    // new time before the state is read.
    step();
    EXPECT_TRUE(h->isEnabled(h->m_nLuckybox));
    platform::clearLog();
    const std::int64_t now = GameManager::In()->getUtcSecond();
    h->onSundryLuckybox(nullptr);
    // The next box is due 7200 seconds, two hours, after the press. The tolerance of 1 covers the
    // clock passing to the next second between the two reads.
    EXPECT_NEAR(double(getNMS(itemInfo[kItemLuckyboxTime])), double(now + 7200), 1);
    EXPECT_EQ(getNMS(itemInfo[43]), 3);
    const auto saves = recordedCalls({"SaveManager"});
    EXPECT_EQ(count(saves, "SaveManager.saveItemInfo"), 1);
    EXPECT_EQ(count(saves, "SaveManager.saveDataStruct"), 1);
    const auto events = java().callsTo("JniAdbrixRetention1");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().stringArg(0), "FirstLuckyBox");
    ASSERT_NE(topAs<PopupLuckyBoxGet>(), nullptr);
    EXPECT_EQ(top()->getTag(), MenuMapHome::kZLuckyBoxGet);
}

TEST_F(MenuMapHomeTest, ANewUtcDayGivesThreeDuelPlaysWhateverWereLeft) {
    serverTime();
    // Covers counts below and above three: 0 and 1 are raised, and 7 is cut down to 3, so the
    // daily reset sets the count and does not add to it.
    for (int left : {0, 1, 7}) {
        setNMS(itemInfo[4], left);
        // Exactly 86400 seconds back is always the previous UTC day, whatever the hour of the
        // current time.
        setNMS(userInfo[11], std::int32_t(GameManager::In()->getUtcSecond() - 86400));
        setNMS(userInfo[kUserVideoDayStep], 5);
        MenuMapHome::initGlobalDayUtc();
        EXPECT_EQ(getNMS(itemInfo[4]), 3) << left;
        EXPECT_EQ(getNMS(userInfo[kUserVideoDayStep]), 0);
        // Later the same day nothing changes.
        setNMS(itemInfo[4], left);
        // The first call must have stored the new day. If it had not, this second call would set
        // the count to 3 again instead of leaving the value just written.
        MenuMapHome::initGlobalDayUtc();
        EXPECT_EQ(getNMS(itemInfo[4]), left);
    }
}

TEST_F(MenuMapHomeTest, TheRankingPanelCyclesThroughTheFirstTenEntries) {
    courseDone();
    struct Case {
        int entries;
        std::vector<int> shown;
    };
    // With 3 entries the index wraps after 2. With 15 it wraps after 9, so entries 10 to 14 never
    // come up.
    for (const Case& c : {Case{3, {0, 1, 2, 0}}, Case{15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}}}) {
        StoreManager::In()->areaScores.clear();
        scoreInfo[2] = 20;  // area 2
        addScores(2, c.entries);
        // rankCnt is static and survives a new entry, so the second case would otherwise start
        // where the first one stopped.
        MenuMapHome::rankCnt = 0;
        MenuMapHome* h = runHome();
        ASSERT_EQ(h->m_nArea, 2);
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            // The index is compared before the steps, so the first value is the one right after
            // entry and each round of 300 steps moves it by one.
            EXPECT_EQ(MenuMapHome::rankCnt, c.shown[k]) << c.entries << " step " << k;
            step(300);
        }
    }
}

TEST_F(MenuMapHomeTest, AMissingFlagShowsTheUnknownFlagAndAreaZeroHasNoLeftArrow) {
    courseDone();
    scoreInfo[2] = 95;  // the seventh area, number 0
    addScores(0, 2);
    MenuMapHome* h = runHome();
    ASSERT_EQ(h->m_nArea, 0);
    EXPECT_EQ(labelText(h, h->m_nAreaLabel), "0");
    auto* flag = dynamic_cast<eng::Sprite*>(h->getButton(h->m_nRanking)->getChildByTag(MenuMapHome::kTagFlag));
    // Neither flag file is there: no sprite; with the unknown one there, it is shown.
    EXPECT_EQ(flag, nullptr);
    // Only the unknown flag is registered, so the sprite that appears after updateRanking can come
    // from nothing but the fallback.
    platform::Files::instance().registerAsset("flag/f_zz.png", engine_test::pngHeader(8, 8));
    h->updateRanking();
    flag = dynamic_cast<eng::Sprite*>(h->getButton(h->m_nRanking)->getChildByTag(MenuMapHome::kTagFlag));
    EXPECT_NE(flag, nullptr);  // the country's own flag is still missing

    platform::clearLog();
    // At area 0 the left arrow must start no read at all. The next tag is the right arrow, and it
    // starts exactly one.
    h->onRankingArrow_B(h->getButton(h->m_nRankLeft));
    EXPECT_TRUE(recordedCalls({"FirebaseManager"}).empty());
    h->onRankingArrow_B(h->getButton(h->m_nRankLeft + 1));
    EXPECT_EQ(recordedCalls({"FirebaseManager"}), (std::vector<std::string>{"FirebaseManager.readAreasScore 0 0"}));
}

TEST_F(MenuMapHomeTest, AnEmptyRankingReadsTheAreaShowsOfflineAndOpensNoBoard) {
    courseDone();
    scoreInfo[2] = 95;
    // Cleared before the entry, not after it, because the read being counted happens while the tab
    // is set up.
    platform::clearLog();
    MenuMapHome* h = runHome();
    const auto calls = recordedCalls({"FirebaseManager"});
    EXPECT_EQ(count(calls, "FirebaseManager.readAreasScore -15 0"), 1);
    EXPECT_EQ(labelText(h, h->m_nOfflineLabel), "OFFLINE");
    h->onRanking_B(nullptr);
    EXPECT_TRUE(MenuLayer::popupArray.empty());
}

TEST_F(MenuMapHomeTest, TheAdArrowsFollowTheVideosLeftAndGoAfterTheirFifthPlay) {
    // A tiny skeleton with the two animations "down" and "right". The single key at 0.5 makes each
    // play last half a second, which the step counts below rely on.
    const std::string json = R"({"animations":{"down":{"bones":{"root":{"translate":[{"time":0.5}]}}},)"
                             R"("right":{"bones":{"root":{"translate":[{"time":0.5}]}}}}})";
    platform::Files::instance().registerAsset("anim/arrow.json", platform::Bytes(json.begin(), json.end()));
    courseDone();
    serverTime();
    // A lucky box that is not due keeps its own state out of the way, so the arrow depends on the
    // videos alone.
    setNMS(itemInfo[kItemLuckyboxTime], std::int32_t(GameManager::In()->getUtcSecond() + 3000));  // not due
    MenuMapHome* h = runHome();
    setNMS(userInfo[kUserVideoDayStep], 10);
    h->initAdArrow();
    EXPECT_EQ(h->m_anAdArrow[0], 0);

    // One below the 10 used above: at step 10 there is no arrow, at step 9 there is one again.
    setNMS(userInfo[kUserVideoDayStep], 9);
    h->initAdArrow();
    ASSERT_NE(h->m_anAdArrow[0], 0);
    // The tag is kept aside because the member goes back to 0 when the arrow is removed, and the
    // last check still has to look for the node.
    const int tag = h->m_anAdArrow[0];
    // A play takes 30 steps, so 125 steps end just inside the fifth play and the next 30 bring the
    // total to 155, past its end at 150.
    step(30 * 4 + 5);  // four plays
    EXPECT_EQ(h->m_anAdArrow[0], tag);
    step(30);  // the fifth
    EXPECT_EQ(h->m_anAdArrow[0], 0);
    EXPECT_EQ(h->getChildByTag(tag), nullptr);
}

TEST_F(MenuMapHomeTest, ThePackButtonsFollowTheEventDayAndThePacksBought) {
    courseDone();
    MenuMapHome* h = runHome();
    // The pack buttons have consecutive tags, so the others are reached as offsets from the first
    // one.
    const int starter = h->m_nFirstPack;
    MenuMap::s_bIsTimeEventDay = 1;
    h->setPacks();
    EXPECT_FALSE(h->isVisibled(starter));
    EXPECT_FALSE(h->isVisibled(starter + 1));
    EXPECT_TRUE(h->isVisibled(starter + 3));

    MenuMap::s_bIsTimeEventDay = 0;
    optionInfo.buyLuckyPack = optionInfo.buyLuckyPack2 = 10;
    // Read before setPacks, since that call moves the button; the check is on the shift of about
    // 69 downwards, not on a fixed place.
    const eng::Vec2 before = h->getChildByTag(starter)->getPosition();
    h->setPacks();
    EXPECT_TRUE(h->isVisibled(starter));
    EXPECT_FALSE(h->isVisibled(starter + 1));
    EXPECT_FALSE(h->isVisibled(starter + 3));
    EXPECT_EQ(h->m_nLuckyPack, -1);
    const eng::Vec2 moved = h->getChildByTag(starter)->getPosition() - before;
    EXPECT_FLOAT_EQ(moved.x, 0);
    EXPECT_NEAR(moved.y, -69, 1);
}

TEST_F(MenuMapHomeTest, TheGameServicePanelSlidesOpenWhenSignedInAndSignsInOtherwise) {
    courseDone();
    MenuMapHome* h = runHome();
    const int box = h->m_anCenter[0];
    EXPECT_FALSE(h->getChildByTag(box)->isVisible());

    platform::clearLog();
    defineJava("JniGameServicesSignIn", "()V");
    // Signed out, the button asks for a sign-in and leaves the panel closed, both in the flag and
    // on screen.
    h->onCenterShow(nullptr);  // signed out
    EXPECT_FALSE(MenuMapHome::m_bCenterShow);
    EXPECT_FALSE(h->getChildByTag(box)->isVisible());
    EXPECT_EQ(java().callCount("JniGameServicesSignIn"), 1u);

    java().answer(platform::jni::kActivityClass, "JniIsSignedIn", "()Z", true);
    ASSERT_TRUE(PlatformManager::In()->isSignedIn());
    h->onCenterShow(nullptr);
    EXPECT_TRUE(MenuMapHome::m_bCenterShow);
    // Brackets the length of the slide: after 44 steps the box is still on its way, after 46 it
    // stands exactly at its home position. The flag, in contrast, changes at once.
    step(44);
    EXPECT_NE(h->getChildByTag(box)->getPosition(), h->m_avCenterHome[0]);
    step(2);
    EXPECT_EQ(h->getChildByTag(box)->getPosition(), h->m_avCenterHome[0]);
    EXPECT_TRUE(h->getChildByTag(box)->isVisible());

    h->changePlatformButton(false);
    EXPECT_FALSE(MenuMapHome::m_bCenterShow);
    // Closing also takes time, so the box is checked for being hidden only after as many steps as
    // the opening needed.
    step(46);
    EXPECT_FALSE(h->getChildByTag(box)->isVisible());
}

TEST_F(MenuMapHomeTest, ThePlaneDisplayFollowsThePlaneFamily) {
    courseDone();
    for (int k = 1; k <= 3; ++k) {
        sized("deck_plane_ani01_left" + std::to_string(k), 10, 10);
        sized("deck_plane_ani01_right" + std::to_string(k), 10, 10);
    }
    flyPlane(1);
    MenuMapHome* h = runHome();
    eng::Node* holder = h->getChildByTag(h->m_nPlaneHolder);
    ASSERT_NE(holder, nullptr);
    std::vector<std::size_t> frames;
    // Counts the sprites that have a running action; the pushed value has no meaning, only the
    // size of the list does.
    for (eng::Node* c : holder->getChildren())
        if (c->getNumberOfRunningActions() > 0)
            if (auto* s = dynamic_cast<eng::Sprite*>(c)) {
                (void)s;
                frames.push_back(1);
            }
    EXPECT_EQ(frames.size(), 2u);  // the left and the right wing
    EXPECT_GT(holder->getNumberOfRunningActions(), 0u);  // bobbing

    flyPlane(21);
    h->initPlaneAni();
    // The holder is looked up again because initPlaneAni builds the display anew and the earlier
    // pointer may no longer be valid.
    holder = h->getChildByTag(h->m_nPlaneHolder);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* ani = dynamic_cast<eng::SkeletonAnimation*>(holder->getChildren().front());
    ASSERT_NE(ani, nullptr);
    // The plane's number is part of the file name. This family is drawn by one skeleton, so the
    // holder has a single child and no bobbing action of its own.
    EXPECT_EQ(ani->getJsonFile(), "anim/deck_ani_21.json");
    EXPECT_EQ(holder->getNumberOfRunningActions(), 0u);

    h->onMoveMenu_B(h->getButton(h->m_nFirstArea));
    step(2);
    EXPECT_EQ(map->viewTab(), 2);
}

TEST_F(MenuMapHomeTest, TheSundryButtonsOpenTheirPopupsAtTheirPlaces) {
    courseDone();
    MenuMapHome* h = runHome();
    struct Case {
        void (MenuMapHome::*button)(CRSprite*);
        int z;
    };
    for (const Case& c : {Case{&MenuMapHome::onSundryAchieve, 10051}, Case{&MenuMapHome::onSundryMail, 10061},
                          Case{&MenuMapHome::onSundryFriend, 10104}, Case{&MenuMapHome::onSundryOption, 10103}}) {
        // Removes the popup of the previous case, so that top() can only be the one opened by this
        // button.
        MenuLayer::clearPopup(false);
        (h->*c.button)(nullptr);
        ASSERT_NE(top(), nullptr) << c.z;
        EXPECT_EQ(top()->getTag(), c.z);
    }
}

TEST_F(MenuMapHomeTest, TheFirstGiftFlagOpensTheNoticeAndALaterEntryResumesTheClosingWords) {
    courseDone();
    optionInfo.dailyCheckFlag = 1;
    runHome(true);
    ASSERT_NE(topAs<PopupFirstGift>(), nullptr);
    EXPECT_EQ(top()->getTag(), MenuMapHome::kZFirstGift);

    MenuLayer::clearPopup(false);
    // Reopens chapter 4 after courseDone had closed it. Together with the saved chapter and step
    // this is what a later entry finds to resume, so all of it is set before runHome.
    userInfo[23 + 4] = 0;
    optionInfo.dailyCheckFlag = 0;
    PopupTutorialDataManager::In()->chapter = 4;
    PopupTutorialDataManager::In()->step = 1;
    runHome();
    ASSERT_NE(topAs<PopupTutorial>(), nullptr);
    EXPECT_EQ(top()->getTag(), MenuMapHome::kZTutorial);
}

TEST_F(MenuMapHomeTest, MoreGamesOpensTheBuildsAddressAndNothingWithoutIt) {
    courseDone();
    MenuMapHome* h = runHome();
    h->onMoreGame(nullptr);
    EXPECT_EQ(java().callCount("JniOpenUrl"), 0u);
    // The blanks and the line break around the address are deliberate: the opened string must come
    // out trimmed.
    const std::string url = " https://example.org/games \n";
    platform::Files::instance().registerAsset(PopupExit::kMoreGamesSetting, platform::Bytes(url.begin(), url.end()));
    h->onMoreGame(nullptr);
    const auto opened = java().callsTo("JniOpenUrl");
    // Unregistered before the assertions, because a failed ASSERT leaves the test at once and the
    // setting would stay behind for later tests.
    platform::Files::instance().unregisterAsset(PopupExit::kMoreGamesSetting);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].stringArg(0), "https://example.org/games");
}

}  // namespace
