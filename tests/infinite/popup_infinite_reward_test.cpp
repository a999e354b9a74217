// The reward table: the rows' conditions, where the counts sit, and that it
// shows the table without giving anything.
#include "infinite/popup_infinite_reward.h"

#include <array>

#include "infinite/infinite_popup_fixture.h"

namespace testing_support {
namespace {

// Opens the reward popup over the fixture's screen and reads back what it drew: rows are found by
// tag, and their labels are checked for text and position. One test uses the built-in table, the
// next passes in an altered copy, and the last calls the static condition formatter with no popup
// at all.
class PopupInfiniteRewardTest : public InfinitePopupFixture {
protected:
    static const eng::Node* row(PopupInfiniteReward* p, int r) { return p->getChildByTag(p->rowTag(r)); }
};

TEST_F(PopupInfiniteRewardTest, EachRowShowsItsConditionAndItsCounts) {
    // Taken before the popup opens, so a write made while opening shows up as well as one made in
    // the two frames stepped later.
    const int writes = itemWrites();
    const int badges = fItemCountReal(3), rubies = goods(kItemRubies);
    auto* p = openOnTop<PopupInfiniteReward>();
    const std::vector<std::string> expected[kIfWarRewardRows] = {
        {"1st", "x 50", "x 30"},
        {"2nd ~ 10th", "x 40", "x 25"},
        {"Top 1%", "x 30", "x 20"},
        {"Top 2% ~ 10%", "x 20", "x 15"},
        {"Top 11% ~ 50%", "x 15", "x 10"},
        {"Top 51% ~ 100%", "x 10", "x 10"},
        {"More than 3 times", "x 5"},
        {"More than 10 times", "x 20"},
    };
    for (int r = 0; r < kIfWarRewardRows; ++r) {
        SCOPED_TRACE(r);
        ASSERT_NE(p->rowTag(r), 0);
        EXPECT_EQ(labelsOn(row(p, r)), expected[r]);
    }
    // Badges left, rubies right in the ranking rows; the participation badges nearer the middle.
    const auto texts = textsOn(row(p, 0));
    // Stops the test here on a wrong count, because the indexing below would read past the end.
    ASSERT_EQ(texts.size(), 3u);
    expectPoint(texts[1].at, -55, -13);
    expectPoint(texts[2].at, 45, -13);
    const auto plays = textsOn(row(p, 7));
    ASSERT_EQ(plays.size(), 2u);
    expectPoint(plays[1].at, -17, -13);

    step(2);
    EXPECT_EQ(itemWrites(), writes);
    EXPECT_EQ(fItemCountReal(3), badges);
    EXPECT_EQ(goods(kItemRubies), rubies);
}

TEST_F(PopupInfiniteRewardTest, EmptySlotsShowNothingAndOtherKindsSitAtTheCentre) {
    std::array<IfWarRewardRow, kIfWarRewardRows> table{};
    for (int r = 0; r < kIfWarRewardRows; ++r) table[std::size_t(r)] = g_aIfWarRewardData[r];
    // A kind of -1 marks an empty slot. With both slots emptied, row 1 keeps its condition label
    // alone.
    table[1].kind[0] = table[1].kind[1] = -1;
    // Only the kind changes, so the count stays the table's 10 and the label reads "x 10", now at
    // the centre instead of at 45, -13.
    table[4].kind[1] = 10;  // recruit tickets in the ruby slot
    table[6].kind[0] = -1;
    table[7].kind[1] = 2;   // rubies in the participation section
    table[7].count[1] = 7;
    auto* p = openOnTop<PopupInfiniteReward>(std::span<const IfWarRewardRow, kIfWarRewardRows>(table));
    EXPECT_EQ(labelsOn(row(p, 1)), (std::vector<std::string>{"2nd ~ 10th"}));
    EXPECT_EQ(labelsOn(row(p, 6)), (std::vector<std::string>{"More than 3 times"}));
    const auto tickets = textsOn(row(p, 4));
    ASSERT_EQ(tickets.size(), 3u);
    EXPECT_EQ(tickets[2].text, "x 10");
    expectPoint(tickets[2].at, 0, 0);
    const auto plays = textsOn(row(p, 7));
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[2].text, "x 7");
    expectPoint(plays[2].at, 0, 0);
}

TEST_F(PopupInfiniteRewardTest, PlaceTextsIgnoreTheBoundsAndPercentTextsUseThem) {
    struct Case {
        std::uint8_t type, from;
        std::int32_t to;
        bool ranking;
        std::string text;
    };
    // In the ranking section type 1 picks between two fixed texts: bounds 3 and 3 give "1st", 1
    // and 50 give "2nd ~ 10th". Types 2 print the bounds, once when equal. Outside that section
    // even type 1 prints "More than" with the lower bound.
    const Case cases[] = {
        {1, 3, 3, true, "1st"},       {1, 1, 50, true, "2nd ~ 10th"}, {2, 7, 7, true, "Top 7%"},
        {2, 5, 9, true, "Top 5% ~ 9%"}, {3, 4, 9, false, "More than 4 times"}, {1, 1, 1, false, "More than 1 times"},
    };
    for (const Case& c : cases) {
        IfWarRewardRow row{};
        row.type = c.type;
        row.from = c.from;
        row.to = c.to;
        EXPECT_EQ(PopupInfiniteReward::conditionText(row, c.ranking), c.text);
    }
}

}  // namespace
}  // namespace testing_support
