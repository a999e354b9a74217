// The daily attendance reward: the claim by local day and stored step, the
// week drawings, today's flying stamp and the close.
#include "shop/popup_daily.h"

#include "app/core/game_manager.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "app/text/dates.h"
#include "app/text/text_utils.h"
#include "platform/base/system.h"
#include "platform/engine/transition.h"
#include "shop/mail_fixture.h"
#include "ui/menu_interstitial.h"

#include <functional>

namespace testing_support {
namespace {

constexpr std::int32_t kSeoul = 9 * 3600;
// Cells of userInfo: the time of the last claim, the step it reached, and whether the first review
// was taken.
constexpr int kSlotLastDay = 3, kSlotLastStep = 6, kReviewFirst = 16;

// Pins both the clock and the time zone, so that which local day it is does not depend on the
// machine running the tests.
class PopupDailyTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        platform::sys::pinLocalOffset(kSeoul);
        now = utcDate(2024, 5, 10, 3);  // noon in Seoul
        // now is in seconds, the server time in milliseconds.
        GameManager::In()->setServerTime(now * 1000);
        // These flags are static and would carry over from one test to the next.
        PopupDaily::m_bShowed = false;
        PopupDaily::m_bMessageShowed = false;
        userInfo[kReviewFirst] = 0;
        for (const char* f : {"daily_box", "daily_titel"}) addFrame(f, {100, 200}, {440, 600});
        for (int n = 1; n <= 6; ++n) {
            addFrame(strKind("daily_img_day01", n), {120, 300}, {80, 80});
            addFrame(strKind("daily_img_complete_06", n), {120, 300}, {80, 80});
            addFrame(strKind("daily_frame_today_01", n), {120, 300}, {90, 90});
        }
        for (int w = 1; w <= 3; ++w) addFrame(strKind("daily_bt_step_01", w), {100 + 100.0f * w, 800}, {90, 40});
    }
    void TearDown() override {
        PopupDaily::m_bShowed = false;
        MailFixture::TearDown();
    }
    // Writes a claim history: the moment of the last claim in seconds, with 0 for no claim so far,
    // and the day of the cycle it reached.
    static void stored(std::int64_t last, int step) {
        setNMS(userInfo[kSlotLastDay], std::int32_t(last));
        setNMS(userInfo[kSlotLastStep], step);
    }
    PopupDaily* open() {
        auto* p = eng::createAutoreleased<PopupDaily>();
        // Creation can fail on purpose: with today's reward already claimed and m_bShowed still
        // false it gives null, which is passed on to the test.
        if (!p) return nullptr;
        // Keeps the popup alive after a close, so that its parent can still be checked.
        held.emplace_back(p);
        MenuLayer::addPopup(p, PopupDaily::kLayerId);
        step(2);
        return p;
    }
    // The first label below a tile.
    static std::string labelOfTile(PopupDaily* p, int slot) {
        // The lambda calls itself, which it can do through the std::function it is stored in. The
        // search goes depth first and passes over empty texts.
        std::function<std::string(const eng::Node*)> find = [&](const eng::Node* n) -> std::string {
            if (auto* l = dynamic_cast<const eng::Label*>(n)) return l->getString();
            for (const eng::Node* c : n->getChildren())
                if (std::string s = find(c); !s.empty()) return s;
            return "";
        };
        return find(p->getChildByTag(p->tileTag(slot)));
    }
    // A stamp at rest is a child of the popup, while the flying one is a child of its tile and
    // does not count here.
    static bool lying(PopupDaily* p, int slot) { return p->stampTag(slot) && p->getChildByTag(p->stampTag(slot)); }

    std::int64_t now = 0;
};

TEST_F(PopupDailyTest, TheClaimFollowsTheLastDayAndTheStoredStep) {
    const std::int64_t day = 86400;
    struct Case {
        std::int64_t last;
        int step;
        bool made;
        int day, kind, count, claim;
    };
    // The cycle has 18 days. The claimed day is the stored step plus one, so 17 gives 18, while 18
    // or more, such as 25, starts again at 1. Missed days, even two years of them, do not reset
    // it. The claim value is 1 when there was no earlier claim and 2 when there was.
    const Case cases[] = {
        {0, 0, true, 1, kItemWings, 10, 1},                  // a first start
        {0, 5, true, 6, 10, 1, 1},                           // never claimed, a step carried over
        {-1, 18, true, 1, kItemWings, 10, 2},                // day 18 claimed yesterday
        {-1, 17, true, 18, 10, 3, 2},                        // day 17 claimed yesterday
        {-1, 25, true, 1, kItemWings, 10, 2},                // a stored step past the cycle
        {-3, 8, true, 9, kItemRubies, 15, 2},                // days missed: the next day of the cycle
        {-2 * 365, 2, true, 3, kItemRubies, 10, 2},          // a claim years ago
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last << " " << c.step);
        // In the table last is a number of days relative to now, so -1 becomes now - 86,400. A 0
        // stays 0, meaning no claim, and does not become now.
        const std::int64_t last = c.last == 0 ? 0 : now + c.last * day;
        stored(last, c.step);
        PopupDaily::m_bShowed = false;
        const std::int32_t before = fItemCountReal(c.kind);
        const int saves = SaveManager::In()->dataStructSaves;
        auto* p = eng::createAutoreleased<PopupDaily>();
        ASSERT_EQ(p != nullptr, c.made);
        held.emplace_back(p);
        step(2);  // wings and rubies are booked at the next frame
        EXPECT_EQ(fItemCountReal(c.kind) - before, c.count);
        EXPECT_EQ(getNMS(userInfo[kSlotLastStep]), c.day);
        // The moment of the claim is stored, not the start of its day; two seconds of slack allow
        // for the running clock.
        EXPECT_NEAR(getNMS(userInfo[kSlotLastDay]), now, 2);
        EXPECT_EQ(p->claimState(), c.claim);
        EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
    }
}

TEST_F(PopupDailyTest, ClaimedTodayTheCheckFailsOnceThenShowsWithoutAClaim) {
    // With now at noon in Seoul, an hour earlier is still the same day. A last claim dated
    // tomorrow is treated alike, so turning the clock back brings no second reward.
    for (std::int64_t last : {now - 3600, now + 86400}) {  // earlier today; a clock set back
        SCOPED_TRACE(last);
        stored(last, 4);
        PopupDaily::m_bShowed = false;
        const std::int32_t before = fItemCountReal(20);
        const int saves = SaveManager::In()->dataStructSaves;
        // The failed attempt sets m_bShowed, and with the flag set the second attempt succeeds as
        // a plain display.
        EXPECT_FALSE(eng::createAutoreleased<PopupDaily>());
        EXPECT_TRUE(PopupDaily::m_bShowed);
        auto* p = eng::createAutoreleased<PopupDaily>();
        ASSERT_TRUE(p);
        held.emplace_back(p);
        EXPECT_EQ(p->claimState(), 0);
        EXPECT_EQ(fItemCountReal(20), before);
        EXPECT_EQ(getNMS(userInfo[kSlotLastStep]), 4);
        // The stored time is left as it was, even when it lies in the future.
        EXPECT_EQ(getNMS(userInfo[kSlotLastDay]), std::int32_t(last));
        EXPECT_EQ(SaveManager::In()->dataStructSaves, saves);
    }
}

TEST_F(PopupDailyTest, TheFirstClaimShowsWeekOneWithTodaysStampFlyingInAndThenTheSceneShakes) {
    stored(0, 0);
    PopupDaily* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->today(), 1);
    EXPECT_EQ(p->shownWeek(), 1);
    ASSERT_TRUE(p->frameTag());
    EXPECT_TRUE(p->getChildByTag(p->frameTag()));
    // Today's stamp is still in the air, so no slot has one at rest yet, not even slot 1.
    for (int slot = 1; slot <= 6; ++slot) EXPECT_FALSE(lying(p, slot)) << slot;
    eng::Node* tile = p->getChildByTag(p->tileTag(1));
    eng::Node* flying = tile->getChildByTag(PopupDaily::kTagFlying);
    ASSERT_TRUE(flying);
    const eng::Vec2 home = tile->getChildByTag(CoreLayer::kTagPicture)->getPosition();
    // The flight starts 800 to the right of the tile's picture and 1000 above it; the slack allows
    // for the frames open() has already run.
    EXPECT_NEAR(flying->getPositionX() - home.x, 800, 40);
    EXPECT_NEAR(flying->getPositionY() - home.y, 1000, 50);
    EXPECT_GT(flying->getScale(), 4.5f);
    // Starting the flight has used up the claim, so a redraw does not play it again.
    EXPECT_EQ(p->claimState(), 0);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);

    // At 60 frames a second, 0.45 s are 27 frames.
    step(27);  // the flight's 0.45 s
    EXPECT_NEAR(flying->getPositionX(), home.x, 0.5);
    EXPECT_NEAR(flying->getPositionY(), home.y, 0.5);
    EXPECT_FLOAT_EQ(flying->getScale(), 1);
    EXPECT_EQ(flying->getOpacity(), 255);
    step(2);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    step(20);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(scene->getRotation(), 0, 0.01);
    EXPECT_NEAR(scene->getPositionY(), 0, 0.01);

    // A redraw shows the stamp lying still.
    p->onStep(p->getButton(p->tabTag(1)));
    EXPECT_TRUE(lying(p, 1));
    EXPECT_FALSE(p->getChildByTag(p->tileTag(1))->getChildByTag(PopupDaily::kTagFlying));
}

TEST_F(PopupDailyTest, AnotherWeeksTabShowsItsStampsByWhereTodayIs) {
    // A week has six days, so day 8 falls in week (8 - 1) / 6 + 1 = 2, at slot (8 - 1) % 6 + 1 =
    // 2.
    stored(now - 3600, 8);  // day 8, week 2, claimed earlier today
    // Today is already claimed, so without the flag the creation in open() would give null.
    PopupDaily::m_bShowed = true;
    PopupDaily* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->shownWeek(), 2);
    EXPECT_TRUE(lying(p, 1));
    EXPECT_TRUE(lying(p, 2));  // today's, claimed earlier: lying still
    EXPECT_FALSE(lying(p, 3));

    p->onStep(p->getButton(p->tabTag(1)));
    EXPECT_EQ(p->shownWeek(), 1);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_TRUE(lying(p, slot)) << slot;
    // Today lies in week 2, so no tile of week 1 gets today's frame.
    EXPECT_EQ(p->frameTag(), 0);

    p->onStep(p->getButton(p->tabTag(3)));
    EXPECT_EQ(p->shownWeek(), 3);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_FALSE(lying(p, slot)) << slot;
    EXPECT_EQ(p->frameTag(), 0);
    // The tiles carry week 3's counts.
    EXPECT_EQ(labelOfTile(p, 1), "x30");
}

TEST_F(PopupDailyTest, WithTheFirstReviewTakenTheCloseGoesThroughTheInterstitial) {
    stored(now - 3600, 3);
    PopupDaily::m_bShowed = true;
    for (int first : {0, 1}) {
        userInfo[kReviewFirst] = first;
        MenuLayer::nextScene = 0;
        PopupDaily* p = open();
        ASSERT_TRUE(p);
        p->onClose_B(nullptr);
        p->onClose_P(nullptr);
        // With the review taken, the popup is not removed by its close; it keeps its parent while
        // the scene fades over to the interstitial.
        EXPECT_EQ(MenuLayer::nextScene, first ? 15 : 0) << first;
        EXPECT_EQ(p->getParent() == nullptr, first == 0) << first;
        // The cast gives null both when no scene is pending and when the pending one is of another
        // type.
        auto* fade = dynamic_cast<eng::TransitionCrossFade*>(eng::Director::getInstance()->getPendingScene());
        EXPECT_EQ(fade != nullptr, first == 1) << first;
        if (fade) {
            EXPECT_TRUE(dynamic_cast<MenuInterstitial*>(fade->getInScene()->getChildByTag(0)));
        }
        // The second case leaves its popup open, so it is taken down here.
        MenuLayer::clearPopup(true);
        step(2);
    }
}

}  // namespace
}  // namespace testing_support
