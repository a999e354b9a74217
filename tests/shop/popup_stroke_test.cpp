// The achievements list: the built-in chains, the order of the shown rows,
// claims and their taps, the ruby events, operator names and the tutorial
// arrow.
#include "shop/popup_stroke.h"

#include "app/rules/purse.h"
#include "map/popup_tutorial.h"
#include "shop/mail_fixture.h"

namespace testing_support {
namespace {

// Opens the achievements popup, taps points in its list and checks the row states, item counts,
// userInfo words, saves and Java events that follow. The tests share global tables: strokeData is
// the working copy whose states change, and g_aStrokeData is the built-in table it is restored
// from. Counters and states are set before open(), because the popup sorts its rows while it is
// built; a later change needs initStrokeScroll(). The loops restore the rows and close the popup
// on each pass, so that no claim leaks into the next case.
constexpr int kRowPitch = 129;
constexpr int kAsr = 61;  // userInfo: rubies from achievements

class PopupStrokeTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        defineJava("JniAdbrixRetention1", "(Ljava/lang/String;)V");
    }
    PopupStroke* open() {
        PopupStroke* p = openPopup<PopupStroke>(PopupStroke::kLayerId);
        // Calls and log lines made while opening are dropped, so later counts cover only what the
        // test does to the open popup. A test of the opening itself has to use openPopup()
        // directly.
        platform::clearLog();
        java().clearCalls();
        return p;
    }
    // The rows of a chain, in row order.
    static std::vector<StrokeRow*> chain(int c) {
        // The pointers lead into strokeData itself, so writes through them reach the popup, and
        // subtracting strokeData gives the row index.
        std::vector<StrokeRow*> out;
        for (int i = 0; i < strokeCount; ++i)
            if (strokeData[i].group == c) out.push_back(&strokeData[i]);
        return out;
    }
    // A tap at x and at y'' inside shown row r, in the list's own units.
    static void tapRow(PopupStroke* p, float x, float inRow, int r = 0) {
        // Row r starts at 129 * r, so inRow 50 in row 2 is a tap at y = 258 + 50 = 308.
        p->pushItem(eng::Vec2(x, float(kRowPitch * r) + inRow));
    }
};

TEST_F(PopupStrokeTest, TheBuiltInTableHoldsTheChainsInRowOrder) {
    int chainNo = 0, tier = 0;
    std::vector<int> tiers(24, 0);
    for (int i = 0; i < kStrokeRows; ++i) {
        const StrokeRow& r = g_aStrokeData[i];
        // A chain's rows must be contiguous and its number may rise only by one. Groups 1, 1, 2
        // with steps 1, 2, 1 pass; a jump from 1 to 3 stops the test.
        if (r.group != chainNo) {
            ASSERT_EQ(r.group, chainNo + 1) << "row " << i;
            chainNo = r.group;
            tier = 0;
        }
        ASSERT_EQ(r.step, ++tier) << "row " << i;
        EXPECT_EQ(r.counter, r.group) << "row " << i;
        EXPECT_EQ(r.state, 0) << "row " << i;
        // Comparing the two conditions checks both directions: an operator reward has no picture,
        // and any other kind must have one.
        EXPECT_EQ(r.rewardPicture == 0, r.rewardKind == kGiftOperator) << "row " << i;
        ++tiers[r.group];
        if (tier > 1) {
            // Equal targets in neighbouring tiers are allowed; only a falling one is wrong.
            EXPECT_GE(r.goal, g_aStrokeData[i - 1].goal) << "row " << i;
        }
    }
    EXPECT_EQ(chainNo, 23);
    EXPECT_EQ(tiers[1], 21);
    EXPECT_EQ(tiers[2], 19);
    EXPECT_EQ(tiers[16], 21);
    EXPECT_EQ(tiers[23], 3);
    // The table is longer than its filled part, and group 0 marks the spare rows.
    for (int i = kStrokeRows; i < kStrokeTableRows; ++i) EXPECT_EQ(g_aStrokeData[i].group, 0) << i;
    // Chain 4's first tier has its own text; every description takes the target.
    EXPECT_NE(g_aStrokeData[chain(4)[0] - strokeData].title, g_aStrokeData[chain(4)[1] - strokeData].title);
    EXPECT_EQ(std::string(TableText[g_aStrokeData[0].title]), "[Normal] Cleared %d stages");
}

TEST_F(PopupStrokeTest, ClaimableRowsComeFirstThenRunningThenClaimed) {
    achievements[3] = 7;  // chain 3's first tier (5) reached
    chain(5)[0]->state = 9;
    PopupStroke* p = open();
    EXPECT_EQ(p->rows(), 23);
    // mark is the row's place in the list counted from 1, while row() and tapRow() count from 0.
    EXPECT_EQ(chain(3)[0]->mark, 1);
    EXPECT_EQ(chain(1)[0]->mark, 2);
    EXPECT_EQ(chain(5)[0]->mark, 23);
    EXPECT_EQ(labelOf(row(p, 0), PopupStroke::kTagProgress), "5 / 5");  // the counter held to the target
    EXPECT_EQ(labelOf(row(p, 0), PopupStroke::kTagText), "Game play x5");
    EXPECT_EQ(labelOf(row(p, 0), PopupStroke::kTagAmount), "5");
    EXPECT_TRUE(row(p, 0)->getChildByTag(PopupStroke::kTagState));  // the claim button
    EXPECT_FALSE(row(p, 1)->getChildByTag(PopupStroke::kTagState));
    EXPECT_EQ(labelOf(row(p, 1), PopupStroke::kTagProgress), "0 / 5");
    // 23 rows give 23 * 129 - 12 = 2955.
    EXPECT_FLOAT_EQ(list(p)->getContentSize().height, 23 * kRowPitch - 12);
}

TEST_F(PopupStrokeTest, ChainOnesLastTiersOfNinetyBecomeClaimableOneAfterTheOther) {
    std::vector<StrokeRow*> one = chain(1);
    // With the first 17 tiers claimed beforehand, index 17 is the chain's current tier when the
    // popup is built, which leaves four claims for the loop.
    for (std::size_t t = 0; t < 17; ++t) one[t]->state = 9;
    achievements[1] = 90;
    PopupStroke* p = open();
    for (std::size_t t = 17; t < 21; ++t) {
        ASSERT_EQ(one[t]->state, 2) << t;
        EXPECT_EQ(one[t]->mark, 1) << t;
        if (t + 1 < 21) {
            // The counter of 90 already meets the next target too, but that tier stays at 0 until
            // the one before it is claimed.
            EXPECT_EQ(one[t + 1]->state, 0) << t;
        }
        // The same point serves for each claim, since the tier opened by the last one moves to the
        // top row.
        tapRow(p, 450, 50);
        EXPECT_EQ(one[t]->state, 9) << t;
    }
    // Only claimed rows are left of the chain, at the bottom of the list.
    EXPECT_EQ(p->rows(), 22 + 21);
    // The other 22 chains show one row each and take places 1 to 22, so the 21 claimed tiers must
    // all lie below them.
    for (std::size_t t = 0; t < 21; ++t) EXPECT_GT(one[t]->mark, 22) << t;
}

TEST_F(PopupStrokeTest, OnlyATapOnTheClaimButtonOfAClaimableRowClaims) {
    struct Case {
        float x, inRow;
        bool claims;
    };
    // Each edge is tried from both sides: x 389 and 541 and y 10 and 107 still claim, while x 388
    // and 542 and y 9 and 108 miss.
    const Case cases[] = {{389, 10, true},  {541, 107, true}, {450, 60, true},  {388, 50, false},
                          {542, 50, false}, {450, 9, false},  {450, 108, false}, {450, 120, false}};
    for (const Case& c : cases) {
        // Brings back state 0 after a claim in the case before. Otherwise the first tier would
        // stay at 9, and a counter of 5 would leave nothing to claim.
        std::copy(g_aStrokeData, g_aStrokeData + kStrokeRows, strokeData);
        achievements[1] = 5;
        PopupStroke* p = open();
        const std::int32_t rubies = fItemCountReal(kItemRubies);
        tapRow(p, c.x, c.inRow);
        // A miss must leave the row at 2, still claimable, rather than put it back to 0.
        EXPECT_EQ(chain(1)[0]->state, c.claims ? 9 : 2) << c.x << " " << c.inRow;
        EXPECT_EQ(count("SaveManager.saveItemInfo"), c.claims ? 1 : 0);
        EXPECT_EQ(count("SaveManager.saveStrokeInfo"), c.claims ? 1 : 0);
        step(2);  // the purse books rubies at the next frame
        EXPECT_EQ(fItemCountReal(kItemRubies) - rubies, c.claims ? 10 : 0) << c.x << " " << c.inRow;
        MenuLayer::clearPopup(true);
        step();
    }
}

TEST_F(PopupStrokeTest, ARowInProgressOrPastTheListDoesNotClaim) {
    PopupStroke* p = open();
    tapRow(p, 450, 50, 0);        // in progress
    // rows() is one more than the last valid row index, so this is the nearest row position
    // outside the list.
    tapRow(p, 450, 50, p->rows());  // past the last row
    EXPECT_EQ(count("SaveManager.saveStrokeInfo"), 0);
    for (const StrokeRow* r : chain(1)) EXPECT_NE(r->state, 9);
}

TEST_F(PopupStrokeTest, EveryRubyClaimSendsTheEventOfTheNewTotal) {
    achievements[1] = 10;  // chain 1's first two tiers, 10 rubies each
    userInfo[kAsr] = 45;
    PopupStroke* p = open();
    const int saves = SaveManager::In()->dataStructSaves;
    tapRow(p, 450, 50);
    // The total grows by the reward: 45 + 10 = 55, then 65.
    EXPECT_EQ(userInfo[kAsr], 55);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, saves + 1);
    tapRow(p, 450, 50);
    EXPECT_EQ(userInfo[kAsr], 65);
    // The event depends on the band the new total falls in, not on crossing a threshold, so 55 and
    // 65 both send the one for 50.
    EXPECT_EQ(events(), (std::vector<std::string>{"Achievements_ruby50", "Achievements_ruby50"}));

    // A wings tier is no ruby claim; a total below 10 sends nothing.
    java().clearCalls();
    userInfo[kAsr] = 0;
    achievements[3] = 5;
    // The counter changed under an open popup. The rows have to be sorted again before chain 3
    // stands in row 0, where the tap lands.
    p->initStrokeScroll();
    tapRow(p, 450, 50);
    EXPECT_EQ(chain(3)[0]->state, 9);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(userInfo[kAsr], 0);
}

TEST_F(PopupStrokeTest, TheRubyEventFollowsTheThresholds) {
    const struct {
        int before;
        const char* event;
    } cases[] = {{-5, nullptr}, {0, "Achievements_ruby10"}, {85, "Achievements_ruby50"},
                 {90, "Achievements_ruby100"}, {190, "Achievements_ruby200"}};
    // Each claim adds 10 before the band is chosen: -5 gives 5 and no event, 85 gives 95 and still
    // the event for 50, while 90 and 190 land exactly on 100 and 200.
    for (const auto& c : cases) {
        std::copy(g_aStrokeData, g_aStrokeData + kStrokeRows, strokeData);
        achievements[1] = 5;
        userInfo[kAsr] = c.before;
        PopupStroke* p = open();
        tapRow(p, 450, 50);
        EXPECT_EQ(events(), c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}) << c.before;
        MenuLayer::clearPopup(true);
        step();
    }
}

TEST_F(PopupStrokeTest, OperatorNamesAndGrades) {
    ASSERT_TRUE(PopupStroke::getOperatorName(2016));
    EXPECT_STREQ(PopupStroke::getOperatorName(2016), PopupStroke::getOperatorName(9016));
    EXPECT_STREQ(PopupStroke::getOperatorName(1001), TableText[16]);
    for (int id : {1017, 1000, 5001, 0, -1001, 9015}) EXPECT_FALSE(PopupStroke::getOperatorName(id)) << id;
    EXPECT_STREQ(PopupStroke::getOperatorGrade(1010), "B");
    EXPECT_STREQ(PopupStroke::getOperatorGrade(3010), "S");
    EXPECT_STREQ(PopupStroke::getOperatorGrade(4001), "SS");
    // 9016 has a name, the same as 2016, but no grade, so a caller can't take a grade for granted
    // when a name is found.
    EXPECT_FALSE(PopupStroke::getOperatorGrade(9016));

    // Chain 2's first reward is an operator; one without a name shows no label.
    PopupStroke* p = open();
    // Chain 2's place depends on the sorting, so the row is found through mark, less one for the
    // index from 0.
    const int r = chain(2)[0]->mark - 1;
    EXPECT_EQ(labelOf(row(p, r), PopupStroke::kTagAmount),
              std::string(PopupStroke::getOperatorName(1010)) + " / B");
    // For an operator reward, rewardCount holds the operator's id instead of an amount. 1017 has
    // no name, so building the row again must leave out the label.
    chain(2)[0]->rewardCount = 1017;
    p->createItem(row(p, r), r);
    EXPECT_EQ(labelOf(row(p, r), PopupStroke::kTagAmount), "<none>");
}

TEST_F(PopupStrokeTest, TheArrowGoesFromTheFirstRowToTheHomeButtonOnTheClaim) {
    userInfo[kTutorialArrow + 8] = 0;
    userInfo[kTutorialArrow + 9] = 0;
    achievements[1] = 5;
    PopupStroke* p = open();
    p->setArrow();
    ASSERT_TRUE(row(p, 0)->getChildByTag(PopupStroke::kTagArrow));
    const int saves = SaveManager::In()->dataStructSaves;
    tapRow(p, 450, 50);
    EXPECT_EQ(userInfo[kTutorialArrow + 8], 1);
    EXPECT_EQ(userInfo[kTutorialArrow + 9], 1);
    // The ruby claim alone saves once, as the event test above shows; taking the arrow down must
    // add at least one more save.
    EXPECT_GE(SaveManager::In()->dataStructSaves, saves + 2);
    EXPECT_FALSE(row(p, 0)->getChildByTag(PopupStroke::kTagArrow));
    // Taken down once: a new arrow is not put up.
    p->setArrow();
    EXPECT_FALSE(row(p, 0)->getChildByTag(PopupStroke::kTagArrow));
}

TEST_F(PopupStrokeTest, WithoutAnArrowTheClaimLeavesTheArrowFlags) {
    // Starts at 0 so that a claim made without setArrow() would show up if it marked the arrow as
    // done.
    userInfo[kTutorialArrow + 8] = 0;
    achievements[1] = 5;
    PopupStroke* p = open();
    tapRow(p, 450, 50);
    EXPECT_EQ(userInfo[kTutorialArrow + 8], 0);
}

TEST_F(PopupStrokeTest, AfterChapterNineteenTheFirstVisitStartsChapterSixteenAndTakesTheHomeArrowDown) {
    userInfo[kTutorial + 16] = 0;
    optionInfo.joinStroke = 0;
    // open() would clear the Java calls made during the visit, and those are what the last two
    // checks count.
    PopupStroke* p = openPopup<PopupStroke>(PopupStroke::kLayerId);
    ASSERT_TRUE(topAs<PopupTutorial>());
    EXPECT_EQ(top()->getParent(), p);
    EXPECT_EQ(PopupTutorialDataManager::In()->chapter, 16);
    EXPECT_EQ(optionInfo.joinStroke, 1);
    EXPECT_EQ(count("MenuMapHome.clearTutoArrow"), 1);
    EXPECT_GE(count("SaveManager.saveOptionInfo"), 1);
}

TEST_F(PopupStrokeTest, BeforeChapterNineteenTheVisitChangesNothing) {
    // The other two settings match the test above, so this word alone holds back the tutorial, the
    // joinStroke mark and the clearing of the home arrow.
    userInfo[kTutorial + 19] = 0;
    userInfo[kTutorial + 16] = 0;
    optionInfo.joinStroke = 0;
    openPopup<PopupStroke>(PopupStroke::kLayerId);
    EXPECT_FALSE(topAs<PopupTutorial>());
    EXPECT_EQ(optionInfo.joinStroke, 0);
    EXPECT_EQ(count("MenuMapHome.clearTutoArrow"), 0);
}

}  // namespace
}  // namespace testing_support
