// Recruiting: the price labels, what each draw costs and sends, the recruits
// added and revealed, and a draw refused for want of rubies.
#include <algorithm>

#include "app/core/price_table.h"
#include "app/core/random.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "hangar/popup_gacha.h"
#include "hangar/popup_new_card.h"
#include "hangar/popup_new_card5.h"
#include "map/popup_tutorial.h"
#include "map/unit_fixture.h"
#include "shop/popup_cash.h"

namespace testing_support {
namespace {

// The item kind of the ticket that pays for a single S draw.
constexpr int kItemTickets = 10;

// The tests open the recruiting popup through the unit screen's own button, as the player does,
// then press a draw and read the outcome from the holdings, the operator list, the sent events and
// the popup that replaces it.
class PopupGachaTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // The sign of a price chooses the currency: positive values are gold and negative ones
        // rubies. The labels show the amount without its sign.
        setNMS(initTable[4], 3000);   // A single: gold
        setNMS(initTable[5], -30);    // S single: rubies
        setNMS(initTable[6], 14000);  // A five
        setNMS(initTable[7], -1400);  // S five
        // The achievements are global and outlive a test, so they are cleared for the exact counts
        // checked below.
        std::fill(std::begin(achievements), std::end(achievements), 0);
        SaveManager::In()->achievementSaves = 0;
        for (const char* f : {"gacha_btn_buy_ruby_L_1", "gacha_btn_buy_ruby_L_2", "gacha_btn_buy_gold_R_1",
                              "gacha_btn_buy_gold_R_2", "+/gacha_icon_ticket_1", "+/gacha_icon_ruby_1",
                              "+/gacha_icon_ruby_2", "menubox", "ui_btn_home"})
            sized(f, 40, 40);
        Seed(99);
    }
    // The unit screen is started only if there is no map yet, so a test can open the popup a
    // second time on the same screen. The 40 frames let it finish opening.
    PopupGacha* openGacha() {
        if (!map && !runUnit()) return nullptr;
        unit()->onGacha_B(nullptr);
        step(40);
        return topAs<PopupGacha>();
    }
    // Without an index the first label under the tag is taken; with one, only the label carrying
    // that tag counts.
    static std::string label(PopupGacha* g, int tag, int index = -1) {
        eng::Node* holder = g->getChildByTag(tag);
        for (eng::Node* c : holder->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c); l && (index < 0 || c->getTag() == index)) return l->getString();
        return "";
    }
    static bool hasIcon(PopupGacha* g, int tag, const std::string& frame) { return drawn(g->getChildByTag(tag), frame); }
    static std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& call : java().callsTo("JniAdbrixRetention1")) out.push_back(call.stringArg(0));
        return out;
    }
    // Tickets and other items are set to exactly n, since what is held is removed first. Gold and
    // rubies are not emptied, so n is added to them.
    static void give(int kind, int n) {
        while (fItemCountFast(kind) > 0 && kind != kItemGold && kind != kItemRubies) fItemSub(kind);
        if (n) fItemAdd(kind, n);
    }
};

TEST_F(PopupGachaTest, ATicketPaysTheSingleSDrawAndTheLabelThenShowsTheRubyPrice) {
    own({{2001, 5, 1}});
    // A value of 1 marks chapter 5 as passed; with 0 the first A draw would follow the tutorial's
    // rules.
    userInfo[23 + 5] = 1;
    give(kItemTickets, 1);
    const int rubies = fItemCountFast(kItemRubies);
    PopupGacha* g = openGacha();
    ASSERT_TRUE(g);
    EXPECT_TRUE(hasIcon(g, g->m_nSTag, "+/gacha_icon_ticket_1"));
    EXPECT_EQ(label(g, g->m_nSTag), "1");
    // The five draw's button has the next tag. The ticket pays for single draws only, so its price
    // stays in rubies.
    EXPECT_EQ(label(g, g->m_nSTag + 1), "1,400");
    EXPECT_EQ(label(g, g->m_nATag), "3,000");
    // The draw closes this popup, and the reference keeps it alive for the getParent check below.
    eng::RefPtr<PopupGacha> held(g);
    g->onSA_P(nullptr);
    step(3);
    EXPECT_EQ(fItemCountFast(kItemRubies), rubies);
    EXPECT_EQ(fItemCountFast(kItemTickets), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"Operator_RecruitS_one"}));
    EXPECT_FALSE(g->getParent());
    auto* reveal = topAs<PopupNewCard>();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->getLocalZOrder(), 31010);
    EXPECT_TRUE(reveal->m_bSBox);
    EXPECT_TRUE(reveal->m_bAnimate);
    EXPECT_EQ(SaveManager::In()->operatorList.size(), 2u);
    EXPECT_EQ(MenuMapUnit::updateSignal, 1);
    EXPECT_EQ(achievements[4], 1);
    MenuLayer::clearPopup(true);
    step(2);
    g = openGacha();
    ASSERT_TRUE(g);
    EXPECT_TRUE(hasIcon(g, g->m_nSTag, "+/gacha_icon_ruby_1"));
    EXPECT_EQ(label(g, g->m_nSTag), "30");
    EXPECT_EQ(PopupGacha::costOf(PopupGacha::kSingleS), -30);
}

TEST_F(PopupGachaTest, BeforeTheTutorialChapterTheFirstADrawIsFreeAndGivesTheTutorialOperator) {
    own({{2001, 5, 1}});
    ASSERT_TRUE(runUnit());
    userInfo[23 + 5] = 0;
    const int gold = fItemCountFast(kItemGold);
    PopupGacha* g = openGacha();
    ASSERT_TRUE(g);
    // The popup opens with the usual price; only tutorialUiChange turns the label to 0.
    EXPECT_EQ(label(g, g->m_nATag), "3,000");
    g->tutorialUiChange();
    EXPECT_EQ(label(g, g->m_nATag, g->m_nALabel), "0");
    g->onAB_P(nullptr);
    step(3);
    EXPECT_EQ(fItemCountFast(kItemGold), gold);
    EXPECT_TRUE(events().empty());
    ASSERT_EQ(SaveManager::In()->operatorList.size(), 2u);
    // The card must show the operator held in the owned list, not a copy; a copy's address would
    // give -1.
    EXPECT_NE(hOperatorIndexForInfo(topAs<PopupNewCard>()->m_pOperator), -1);
    EXPECT_EQ(topAs<PopupNewCard>()->m_pOperator->id, 9016);
    EXPECT_FALSE(topAs<PopupNewCard>()->m_bSBox);
}

TEST_F(PopupGachaTest, AtItsTutorialStepTheOverlayOpensOverThePopup) {
    own({{2001, 5, 1}});
    ASSERT_TRUE(runUnit());
    userInfo[23 + 5] = 0;
    PopupTutorialDataManager::In()->chapter = 5;
    PopupTutorialDataManager::In()->step = 5;
    // The button is pressed directly here, because after openGacha's 40 frames the tutorial
    // overlay would be on top in place of the popup.
    unit()->onGacha_B(nullptr);
    auto* g = topAs<PopupGacha>();
    ASSERT_TRUE(g);
    step(2);
    ASSERT_TRUE(topAs<PopupTutorial>());
    EXPECT_EQ(top()->getParent(), g);
}

TEST_F(PopupGachaTest, AFiveSDrawAlwaysHoldsAGradeSOperator) {
    userInfo[23 + 5] = 1;
    // The draw is random, so it is repeated 1000 times to test the guarantee. Ids from 3000 up are
    // grade S.
    for (int n = 0; n < 1000; ++n) {
        const auto ids = PopupGacha::drawIds(PopupGacha::kFiveS);
        ASSERT_EQ(ids.size(), 5u);
        EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [](int id) { return id >= 3000; })) << n;
    }
}

TEST_F(PopupGachaTest, AFiveDrawAddsFiveMarksOnlyTheLastNewAndRevealsThemInDrawOrder) {
    own({{2001, 5, 1}});
    userInfo[23 + 5] = 1;
    give(kItemRubies, 5000);
    // The balance is read only after these frames, so the added rubies are settled before the cost
    // is measured.
    step(3);
    const int rubies = fItemCountFast(kItemRubies);
    PopupGacha* g = openGacha();
    ASSERT_TRUE(g);
    g->onSA_P_5(nullptr);
    step(3);
    EXPECT_EQ(fItemCountFast(kItemRubies), rubies - 1400);
    auto& list = SaveManager::In()->operatorList;
    ASSERT_EQ(list.size(), 6u);
    // A use of -1 marks a new operator. Only one of the five may carry it, and the last check
    // shows that it is the fifth one drawn.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& c) { return c->use == -1; }), 1);
    EXPECT_EQ(achievements[4], 5);
    // The counter rises by five, but the achievements are saved once for the whole draw.
    EXPECT_EQ(SaveManager::In()->achievementSaves, 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"Operator_RecruitS_five"}));
    auto* five = topAs<PopupNewCard5>();
    ASSERT_TRUE(five);
    EXPECT_EQ(PopupNewCard5::s_nAniCount, 0);
    EXPECT_TRUE(five->m_bSBox);
    EXPECT_EQ(MenuMapUnit::updateSignal, 1);
    EXPECT_EQ(five->m_apOperator[4]->use, -1);
}

TEST_F(PopupGachaTest, TooFewRubiesOpenTheRubyShopAndDrawNothing) {
    own({{2001, 5, 1}});
    userInfo[23 + 5] = 1;
    // A ticket would pay for the draw without rubies, so none may be left.
    give(kItemTickets, 0);
    while (fItemCountFast(kItemRubies) >= 30) hCostSub(-fItemCountFast(kItemRubies), [] {});
    step(3);
    PopupGacha* g = openGacha();
    ASSERT_TRUE(g);
    const int saves = SaveManager::In()->operatorSaves;
    g->onSA_P(nullptr);
    step(3);
    EXPECT_TRUE(topAs<PopupCash>());
    // Unlike after a successful draw, the recruiting popup stays open beneath the shop.
    EXPECT_TRUE(g->getParent());
    EXPECT_EQ(SaveManager::In()->operatorList.size(), 1u);
    EXPECT_EQ(SaveManager::In()->operatorSaves, saves);
    EXPECT_TRUE(events().empty());
}

}  // namespace
}  // namespace testing_support
