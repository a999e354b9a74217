// The video gifts: the frame and stamps by the day's count, the play
// button's checks, the cool time and the reward's redraw.
#include "shop/popup_daily_gift.h"

#include "app/core/game_manager.h"
#include "app/core/values.h"
#include "app/core/video_values.h"
#include "app/entry/platform_callbacks.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "platform/engine/label.h"
#include "shop/mail_fixture.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// Opens PopupDailyGift with a known server time, no video taken today, no cool time running and
// the play button on. The tests change these values before open() or move the clock afterwards.
class PopupDailyGiftTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        for (const char* f : {"video_btn_close", "video_box", "video_title", "video_list_reward"})
            addFrame(f, {100, 200}, {440, 600});
        addFrame("video_play_cash_on", {200, 250}, {200, 80});
        addFrame("video_play_cash_off", {200, 250}, {200, 80});
        // Ten frames and ten stamps, a pair for every video of the day.
        for (int i = 0; i < 10; ++i) {
            addFrame(strKind("video_frame_00", i), {120, 500}, {60, 60});
            addFrame(strKind("video_clear_00", i), {120, 500}, {60, 60});
        }
        defineJava("JniShowRewardAd", "()V");
        defineJava("JniAdbrixRetention1", "(Ljava/lang/String;)V");
        // The time is in milliseconds. It has to be set, because without a server time the play
        // button shows a box instead of starting a video.
        GameManager::In()->setServerTime(1'715'000'000'000);
        // The day's count and the cool time are stored through setNMS and have to be read with
        // getNMS; the reward kind below is a plain cell.
        setNMS(userInfo[kUserVideoDayStep], 0);
        setNMS(userInfo[kUserVideoCoolTime], 0);
        storeVungleOn(1);
        userInfo[kUserVideoReward] = 0;
        java().clearCalls();
    }
    PopupDailyGift* open() { return openPopup<PopupDailyGift>(PopupDailyGift::kLayerId); }
    // Compares frame objects, which relies on the cache giving the same object for the same name.
    static bool shows(PopupDailyGift* p, const char* frame) {
        CRSprite* b = p->getButton(p->playTag());
        return b && b->getSpriteFrame() == eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
    // A stamp counts when it has a tag and a child is found under that tag; tag 0 stands for a
    // stamp that was not made.
    static int stamps(PopupDailyGift* p) {
        int n = 0;
        for (int i = 0; i < PopupDailyGift::kVideos; ++i) n += p->stampTag(i) && p->getChildByTag(p->stampTag(i));
        return n;
    }
    static bool timerShown(PopupDailyGift* p) {
        eng::Label* l = p->getLabel(p->playTag(), p->timerTag());
        return l && l->isVisible();
    }
    static int saves() { return SaveManager::In()->dataStructSaves; }
};

TEST_F(PopupDailyGiftTest, TheFrameAndTheStampsFollowTheDaysCount) {
    struct Case {
        int taken;
        bool frame;
        int stamps;
    };
    // Counts outside 0 to 10 are drawn as the nearer end, so 14 shows ten stamps and -2 shows
    // none. The frame is there as long as a video is left and gone once ten are taken.
    for (const Case& c : {Case{0, true, 0}, Case{3, true, 3}, Case{10, false, 10}, Case{14, false, 10},
                          Case{-2, true, 0}}) {
        setNMS(userInfo[kUserVideoDayStep], c.taken);
        PopupDailyGift* p = open();
        step();
        EXPECT_EQ(p->frameTag() != 0, c.frame) << c.taken;
        EXPECT_EQ(stamps(p), c.stamps) << c.taken;
        if (c.taken >= 10) {
            EXPECT_TRUE(shows(p, "video_play_cash_off")) << c.taken;
            EXPECT_FALSE(timerShown(p)) << c.taken;
            EXPECT_EQ(loadVungleOn(), 0);
        }
        MenuLayer::clearPopup(true);
        step();
        // The full day has stored 0 here, and the next case needs the button on again.
        storeVungleOn(1);
    }
}

TEST_F(PopupDailyGiftTest, WithoutTheServerTimeThePlayButtonShowsABoxAndChangesNothing) {
    // A fresh GameManager has a clock offset of 0, which counts as having no server time.
    GameManager::reset();
    ASSERT_EQ(GameManager::In()->getServerClockOffset(), 0);
    PopupDailyGift* p = open();
    const int before = saves();
    p->onVideoPlay_B(nullptr);
    auto* box = topAs<PopupBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->code(), PopupDailyGift::kNoServerTimeBox);
    EXPECT_EQ(loadVungleOn(), 1);
    EXPECT_EQ(userInfo[kUserVideoReward], 0);
    EXPECT_EQ(saves(), before);
    EXPECT_EQ(java().callCount("JniShowRewardAd"), 0u);
}

TEST_F(PopupDailyGiftTest, APlayStartsTheVideoAndTheCoolTimeThenTheButtonTurnsOnOnce) {
    setNMS(userInfo[kUserVideoDayStep], 2);
    PopupDailyGift* p = open();
    int before = saves();
    p->onVideoPlay_B(nullptr);
    EXPECT_EQ(java().callCount("JniShowRewardAd"), 1u);
    const auto events = java().callsTo("JniAdbrixRetention1");
    ASSERT_EQ(events.size(), 1u);
    // Two videos were taken before, so this is number 3 of the day.
    EXPECT_EQ(events[0].stringArg(0), "FreeReward3");
    EXPECT_EQ(loadVungleOn(), 0);
    EXPECT_EQ(userInfo[kUserVideoReward], kVideoRewardDaily);
    const std::int64_t now = GameManager::In()->getUtcSecond();
    // The cool time is 180 seconds. The second of slack covers a clock tick between the play and
    // this check.
    EXPECT_NEAR(getNMS(userInfo[kUserVideoCoolTime]), now + 180, 1);
    EXPECT_EQ(p->coolEnd(), getNMS(userInfo[kUserVideoCoolTime]));
    EXPECT_EQ(saves(), before + 1);

    // During the cool time a tap does nothing; the timer counts down.
    step();
    p->onVideoPlay_B(nullptr);
    EXPECT_EQ(java().callCount("JniShowRewardAd"), 1u);
    EXPECT_TRUE(shows(p, "video_play_cash_off"));
    EXPECT_TRUE(timerShown(p));
    EXPECT_EQ(p->getLabel(p->playTag(), p->timerTag())->getString(), "03:00");

    // The clock one second before the end, then at the end.
    before = saves();
    // The seconds are widened to 64 bits before the multiplication, as about 1.7 billion times
    // 1000 does not fit in 32.
    GameManager::In()->setServerTime((std::int64_t(p->coolEnd()) - 1) * 1000);
    step();
    EXPECT_EQ(loadVungleOn(), 0);
    EXPECT_EQ(p->getLabel(p->playTag(), p->timerTag())->getString(), "00:01");
    // The end itself counts as over: the button turns on when the clock equals coolEnd(), not a
    // second later.
    GameManager::In()->setServerTime(std::int64_t(p->coolEnd()) * 1000);
    step();
    EXPECT_EQ(loadVungleOn(), 1);
    EXPECT_TRUE(shows(p, "video_play_cash_on"));
    EXPECT_FALSE(timerShown(p));
    EXPECT_EQ(getNMS(userInfo[kUserVideoCoolTime]), 0);
    // Switching the button on and clearing the stored cool time share one save.
    EXPECT_EQ(saves(), before + 1);
    step(60);
    EXPECT_EQ(saves(), before + 1);  // later frames write nothing
}

TEST_F(PopupDailyGiftTest, TheSixthVideoPaysFourPiecesAndItsStampFadesInWithTheShake) {
    setNMS(userInfo[kUserVideoDayStep], 5);
    PopupDailyGift* p = open();
    // Set by hand because no play was pressed; the reward callback goes by this cell to know which
    // reward is due.
    userInfo[kUserVideoReward] = kVideoRewardDaily;
    const std::int32_t before = fItemCountReal(20);
    hGetRewardVideoAd(false);
    step();
    EXPECT_EQ(fItemCountReal(20) - before, 4);
    EXPECT_EQ(getNMS(userInfo[kUserVideoDayStep]), 6);
    ASSERT_EQ(stamps(p), 6);
    // Stamps count from 0, so the sixth has index 5.
    eng::Node* sixth = p->getChildByTag(p->stampTag(5));
    EXPECT_LT(sixth->getOpacity(), 40);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // The shake waits for the stamp. It runs as one action on the scene, is under way once the
    // stamp is opaque, and is over within 20 more frames.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    step(28);
    EXPECT_EQ(sixth->getOpacity(), 255);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    step(20);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    // The shake must leave the scene straight and in place, or whatever is drawn in it later would
    // stay askew.
    EXPECT_NEAR(scene->getRotation(), 0, 0.01);
    EXPECT_NEAR(scene->getPositionY(), 0, 0.01);
}

TEST_F(PopupDailyGiftTest, ClosedDuringTheVideoTheRewardIsStillGivenAndCounted) {
    setNMS(userInfo[kUserVideoDayStep], 5);
    PopupDailyGift* p = open();
    p->onVideoPlay_B(nullptr);
    p->onClose_B(nullptr);
    p->onClose_P(nullptr);
    step(2);
    // The popup has been closed, so p is not used from here on. The callback works from the stored
    // reward kind and the day's count alone.
    const std::int32_t before = fItemCountReal(20);
    hGetRewardVideoAd(false);
    step();
    EXPECT_EQ(fItemCountReal(20) - before, 4);
    EXPECT_EQ(getNMS(userInfo[kUserVideoDayStep]), 6);
}

}  // namespace
}  // namespace testing_support
