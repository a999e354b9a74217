// The world map's currency bar: counts, the wing countdown, the change texts
// and the spent wing's flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text/dates.h"
#include "app/text/text_utils.h"
#include "app/rules/purse.h"
#include "map/bars_fixture.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/sprite.h"

namespace testing_support {
namespace {

// Drives the running map's currency bar by changing the stored counts and asking the bar to show
// them, then reads its labels, positions and scales after a fixed number of frames. SetUp stores
// counts and matching shown values before run() opens the map on tab 0, so a test that needs other
// starting counts sets them before run(). A count changed after run() shows up through
// editGoods(kind), which compares it with the shown value and stores the new one. The frame counts
// passed to step() are part of what is tested.
class MenuMapCashTest : public BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        setNMS(itemInfo[kItemWings], 5);
        setNMS(itemInfo[kItemGold], 1000);
        setNMS(itemInfo[kItemRubies], 7);
        // The shown values start equal to the held counts, so the first editGoods reports just the
        // test's own change: gold set to 700 against a shown 1000 gives -300.
        for (int k = 0; k < 3; ++k) userInfo[kUserShownWings + k] = fItemCountFast(k);
    }
    MenuMapCash* run() {
        if (!runMap(0)) return nullptr;
        platform::clearLog();
        return cash();
    }
    eng::Node* holder(int kind) const { return cash()->getChildByTag(cash()->m_nButton + kind); }
    // The change texts floating in a button.
    std::vector<eng::Label*> changes(int kind) const {
        std::vector<eng::Label*> out;
        // A button's own count and countdown labels are Labels too. The tag test leaves them out,
        // as a floating change text has a tag below kFirstLabelTag.
        for (eng::Node* c : holder(kind)->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c); l && c->getTag() < CoreLayer::kFirstLabelTag) out.push_back(l);
        return out;
    }
    static bool coloured(const eng::Label* l, int r, int g, int b) {
        const eng::Color4B& c = l->getTextColor();
        return c.r == r && c.g == g && c.b == b;
    }
};

TEST_F(MenuMapCashTest, TheButtonsShowTheCountsAndFullWingsStopTheCountdown) {
    setNMS(itemInfo[kItemGold], 1234567);
    MenuMapCash* bar = run();
    ASSERT_TRUE(bar);
    step();
    EXPECT_EQ(labelText(bar, bar->m_nButton, bar->m_anCount[0]), "x5");
    EXPECT_EQ(labelText(bar, bar->m_nButton, bar->m_nCountdown), "f");
    EXPECT_EQ(labelText(bar, bar->m_nButton + 1, bar->m_anCount[1]), "1,234,567");
    EXPECT_EQ(labelText(bar, bar->m_nButton + 2, bar->m_anCount[2]), "7");
    EXPECT_EQ(bar->getLabel(bar->m_nButton, bar->m_anCount[0])->getFontSize(), 16);
    EXPECT_EQ(bar->m_nWingSec, -1);
    EXPECT_FALSE(updating(bar));
    // Spent elsewhere: the stopped countdown is not brought back by the frames.
    setNMS(itemInfo[kItemWings], 3);
    // A next-wing time 100 seconds ahead would give a countdown if the bar looked again. The bar
    // has no update scheduled, so both texts keep what they showed at opening.
    setNMS(itemInfo[kItemNextWing], std::int32_t(getsecond() + 100));
    step(60);
    EXPECT_EQ(labelText(bar, bar->m_nButton, bar->m_nCountdown), "f");
    EXPECT_EQ(labelText(bar, bar->m_nButton, bar->m_anCount[0]), "x5");
}

TEST_F(MenuMapCashTest, AWingShortOfFullCountsDownEveryFrame) {
    setNMS(itemInfo[kItemWings], 3);
    setNMS(itemInfo[kItemNextWing], std::int32_t(getsecond() + 100));
    MenuMapCash* bar = run();
    ASSERT_TRUE(bar);
    step();
    EXPECT_TRUE(updating(bar));
    // The clock may move on between storing the time and reading the countdown, so a range of 95
    // to 100 is accepted, and the text is compared with the bar's own m_nWingSec.
    EXPECT_GE(bar->m_nWingSec, 95);
    EXPECT_LE(bar->m_nWingSec, 100);
    EXPECT_EQ(labelText(bar, bar->m_nButton, bar->m_nCountdown), intToTime(bar->m_nWingSec, false));
    EXPECT_EQ(labelText(bar, bar->m_nButton, bar->m_anCount[0]), "x3");
}

TEST_F(MenuMapCashTest, AFallShowsTheDifferenceInRedDriftingDown) {
    MenuMapCash* bar = run();
    ASSERT_TRUE(bar);
    setNMS(itemInfo[kItemGold], 700);
    bar->editGoods(1);
    auto c = changes(1);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->getString(), "-300");
    EXPECT_TRUE(coloured(c[0], 250, 38, 3));
    EXPECT_EQ(c[0]->getPosition(), eng::Vec2(84, 2.5f));
    EXPECT_EQ(labelText(bar, bar->m_nButton + 1, bar->m_anCount[1]), "700");
    EXPECT_EQ(userInfo[kUserShownGold], 700);
    // The text is read halfway through its life, while it is still a child. After 61 frames in all
    // it is gone, so c is filled again before its next use.
    step(30);
    EXPECT_LT(c[0]->getPosition().y, 2.5f);
    EXPECT_EQ(holder(1)->getScale(), 1) << "no pulse on a fall";
    step(31);
    EXPECT_TRUE(changes(1).empty());

    // Unchanged wings: the difference 0, in red, at the wing button's middle.
    bar->editGoods(0);
    c = changes(0);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->getString(), "0");
    EXPECT_TRUE(coloured(c[0], 250, 38, 3));
    EXPECT_EQ(c[0]->getPosition(), eng::Vec2(0, 2.5f));
}

TEST_F(MenuMapCashTest, ARiseShowsAPlusInGreenAndPulsesTheButton) {
    MenuMapCash* bar = run();
    ASSERT_TRUE(bar);
    setNMS(itemInfo[kItemGold], 2500);
    bar->editGoods(1);
    auto c = changes(1);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->getString(), "+1,500");
    EXPECT_TRUE(coloured(c[0], 123, 230, 27));
    EXPECT_EQ(c[0]->getPosition(), eng::Vec2(84, -40));
    step(12);
    // The pulse is sampled at the end of each leg: 1.1 after 12 frames, 0.9 after 24 and back to 1
    // after 30.
    EXPECT_FLOAT_EQ(holder(1)->getScale(), 1.1f);
    step(12);
    EXPECT_FLOAT_EQ(holder(1)->getScale(), 0.9f);
    step(6);
    EXPECT_FLOAT_EQ(holder(1)->getScale(), 1);
    EXPECT_GT(c[0]->getPosition().y, -40);
    EXPECT_EQ(userInfo[kUserShownGold], 2500);
    // The next count against the stored value shows no change left.
    bar->editGoods(1);
    // An earlier text may still be floating here, so back() picks the last one in child order. Its
    // difference is 2500 - 2500 = 0.
    EXPECT_EQ(changes(1).back()->getString(), "0");
}

TEST_F(MenuMapCashTest, OtherKindsShowNothing) {
    MenuMapCash* bar = run();
    ASSERT_TRUE(bar);
    const std::int32_t shown[3] = {userInfo[57], userInfo[58], userInfo[59]};
    // One kind just past the three buttons, one below them and one far outside: each must leave
    // the texts and the stored values alone.
    for (int kind : {3, -1, 99}) bar->editGoods(kind);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(changes(k).empty()) << k;
        EXPECT_EQ(userInfo[57 + k], shown[k]) << k;
    }
}

TEST_F(MenuMapCashTest, ASpentWingFliesToTheTargetThenBurstsAndFades) {
    MenuMapCash* bar = run();
    ASSERT_TRUE(bar);
    const std::size_t children = bar->getChildrenCount();
    const eng::Vec2 target(300, 200);
    bar->drawWing(target);
    ASSERT_EQ(bar->getChildrenCount(), children + 1);
    eng::Node* wing = bar->getChildren().back();
    EXPECT_EQ(wing->getPosition(), holder(0)->getPosition());
    EXPECT_EQ(wing->getLocalZOrder(), 999);
    clearSounds();
    step(32);
    EXPECT_EQ(played(MenuMapCash::kSoundWing), 0);
    step(1);
    EXPECT_EQ(played(MenuMapCash::kSoundWing), 1);
    // drawWing takes a world point, while the wing's position is in the bar's own space, so the
    // target is converted before comparing.
    const eng::Vec2 end = bar->convertToNodeSpace(target);
    EXPECT_NEAR(wing->getPosition().x, end.x, 0.01);
    EXPECT_NEAR(wing->getPosition().y, end.y, 0.01);
    // The burst stands where the wing arrived.
    bool burst = false;
    for (eng::Node* c : bar->getChildren())
        if (auto* s = dynamic_cast<eng::SkeletonAnimation*>(c))
            burst = s->getJsonFile() == "anim/skeleton.json" && s->getPosition() == wing->getPosition();
    EXPECT_TRUE(burst);
    step(18);
    EXPECT_EQ(bar->getChildrenCount(), children + 1) << "the wing gone, the burst left";
    // The wing may already be freed here, so its pointer is compared and not followed. The child
    // count is again one above the start because the burst took its place.
    for (eng::Node* c : bar->getChildren()) EXPECT_NE(c, wing);
}

}  // namespace
}  // namespace testing_support
