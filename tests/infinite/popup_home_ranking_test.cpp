// The area ranking board: the top rows, the own row's place or top
// percentage, the switch of the board after each stage, and the help.
#include <gtest/gtest.h>

#include "app/rules/areas.h"
#include "infinite/popup_home_ranking.h"
#include "infinite/ranking_popup_fixture.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// The tests fill the area's entries and the player's own scores, then open the board, which draws
// its rows at that point. Rows 1 to 10 are the list and row 11 is the player's own.
class PopupHomeRankingTest : public RankingPopupFixture {
protected:
    // The sort must come before the board is made, because entries are added in any order and the
    // board takes the first ten as the best.
    PopupHomeRanking* openBoard(int area = 1) {
        hAreaScoresSort();
        board = eng::createAutoreleased<PopupHomeRanking>(area);
        MenuLayer::addPopup(board.get(), PopupHomeRanking::kId);
        settle();
        return board.get();
    }
    std::vector<std::string> row(int i) const { return textsOn(board->getChildByTag(board->rowTag(i))); }
    // The place is the first text of the own row; an empty string means that the row has no texts.
    std::string ownPlace() const {
        const auto texts = row(11);
        return texts.empty() ? "" : texts[0];
    }
    // Adds entries in falling order, the first at tenth + 10000 and the ninth at tenth + 2000,
    // with the tenth exactly at the given score. With a count below ten that score is never added.
    static void addTen(std::int32_t tenth, int count = 10) {
        for (int k = 0; k < count; ++k) addEntry(1, k == 9 ? tenth : tenth + 1000 * (10 - k));
    }

    // Holds a reference, so the rows can still be read whatever happens to the popup list.
    eng::RefPtr<PopupHomeRanking> board;
};

TEST_F(PopupHomeRankingTest, TheOwnRowShowsItsPlaceOrItsTopPercentage) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> stages;  // the player's area 1 stage scores
        std::vector<std::int32_t> list;    // the area's other entries
        std::string place;
    };
    // The tenth entry is 120000. The 1000 after it is there to show that the tenth and not the
    // last is the measure.
    const std::vector<std::int32_t> ten120k = {200000, 190000, 180000, 170000, 160000,
                                               150000, 140000, 130000, 125000, 120000, 1000};
    // The percentage is 100 less the own score's share of the tenth score, and at least 1. For
    // 30000 against 120000 the share is 25, which gives "75%"; 140000 would go below zero and
    // becomes "1%". With two entries the last one, 100000, is the measure, so 50000 gives "50%". A
    // tenth of 0 is replaced by the own score, which avoids dividing by zero.
    const Case cases[] = {
        {"a quarter of the tenth", {10000, 20000}, ten120k, "75%"},
        {"above the tenth, not placed", {130000, 10000}, ten120k, "1%"},
        {"empty list, a score", {5}, {}, "1%"},
        {"empty list, no score", {}, {}, "100%"},
        {"fewer than ten: the last", {50000}, {200000, 100000}, "50%"},
        {"a tenth of 0: the own score", {300}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, "1%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuLayer::clearPopup(true);
        StoreManager::In()->areaScores.clear();
        for (std::int32_t s : c.list) addEntry(1, s);
        setOwnArea1(c.stages);
        openBoard();
        EXPECT_EQ(ownPlace(), c.place);
    }
}

TEST_F(PopupHomeRankingTest, AnOwnTotalPastThirtyTwoBitsTimesAHundredKeepsItsPercentage) {
    // Fifteen full stages: 251,658,225, whose hundredfold no 32-bit number holds.
    setOwnArea1(std::vector<std::int32_t>(15, 0xFFFFFF));
    ASSERT_EQ(hAreaUserScore(1), 251658225);
    addTen(400000000);
    openBoard();
    // 251,658,225 times 100 is 25,165,822,500; divided by 400,000,000 that gives 62 in whole
    // numbers, and 100 less 62 is 38.
    EXPECT_EQ(ownPlace(), "38%");
    EXPECT_EQ(row(11).back(), "251,658,225");
    // The rule itself, with totals that bonuses can reach.
    const std::int32_t tenth[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 400000000};
    EXPECT_EQ(PopupHomeRanking::placeText(0, 300000000, nullptr, 0), "1%");
    EXPECT_EQ(PopupHomeRanking::placeText(0, 300000000, tenth, 10), "25%");
    // A count of 0 means an empty list even though an array is passed.
    EXPECT_EQ(PopupHomeRanking::placeText(0, 30000, tenth, 0), "1%");
    // Place 11 is outside the ten, so the percentage is shown, and a score of 0 makes it 100.
    EXPECT_EQ(PopupHomeRanking::placeText(11, 0, nullptr, 0), "100%");
}

TEST_F(PopupHomeRankingTest, TenRowsAtMostAndThePlaceOfAPlacedPlayer) {
    addFlag("zz");
    addFlag("kr");
    // Entry k = 6 is marked as the player's own and scores 94000, which puts it in row 7. Entry k
    // = 3 has a country without a flag picture and lands in row 4.
    for (int k = 0; k < 12; ++k) addEntry(1, 100000 - 1000 * k, k == 6 ? "Me" : "P", k == 3 ? "xx" : "kr", k == 6);
    // The highest score of all, but in area 2, so it must not show up on area 1's board.
    addEntry(2, 999999, "Other area");
    setOwnArea1({94000});
    std::memcpy(scoreBytes() + score_info::kNickByte, "ACE  ", 5);
    PopupHomeRanking* p = openBoard();
    EXPECT_EQ(p->rowsShown(), 10);
    EXPECT_NE(p->rowTag(10), 0);
    EXPECT_EQ(p->getChildByTag(p->rowTag(10)) != nullptr, true);
    EXPECT_EQ(row(1), (std::vector<std::string>{"1", "P", "100,000"}));
    EXPECT_EQ(row(7), (std::vector<std::string>{"7", "Me", "94,000"}));
    EXPECT_EQ(picturesOn(p->getChildByTag(p->rowTag(1))), std::vector<std::string>{"flag/f_kr.png"});
    EXPECT_EQ(picturesOn(p->getChildByTag(p->rowTag(4))), std::vector<std::string>{"flag/f_zz.png"})
        << "a country without a picture";
    // The place is that of the marked entry, but the name is the profile's, with its trailing
    // blanks kept, and not the entry's "Me".
    EXPECT_EQ(row(11), (std::vector<std::string>{"7", "ACE  ", "94,000"}));
    EXPECT_EQ(picturesOn(p->getChildByTag(p->rowTag(11))), std::vector<std::string>{"flag/f_zz.png"})
        << "no country chosen";
}

TEST_F(PopupHomeRankingTest, AreaZeroIsTheLastSelectedStagesArea) {
    // Stage 20 belongs to area 2, which is what the board has to work out when it is opened with
    // area 0.
    scoreInfo[score_info::kCurStage] = 20;
    PopupHomeRanking* p = openBoard(0);
    EXPECT_EQ(p->area(), 2);
    // The own row has its three texts even when the area has no entries.
    EXPECT_EQ(textsOn(p->getChildByTag(p->rowTag(11))).size(), 3u);
    EXPECT_EQ(p->rowsShown(), 0);
}

TEST_F(PopupHomeRankingTest, TheSwitchFlipsTheOptionSavesItAndChangesItsPicture) {
    addFrame("rank_btn_on");
    addFrame("rank_btn_off");
    optionInfo.ranking = 1;
    PopupHomeRanking* p = openBoard();
    CRSprite* button = p->getButton(p->toggleTag());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getFrameName(), "rank_btn_on");
    SaveManager* save = SaveManager::In();
    // The counters may not start at zero, so the checks use differences: one flip makes one save
    // and one change.
    const int saves = save->optionSaves, changes = save->optionChanges;
    p->onRanking(button);
    EXPECT_EQ(optionInfo.ranking, 0);
    EXPECT_EQ(button->getFrameName(), "rank_btn_off");
    EXPECT_EQ(save->optionSaves - saves, 1);
    EXPECT_EQ(save->optionChanges - changes, 1);
    p->onRanking(button);
    EXPECT_EQ(optionInfo.ranking, 1);
    EXPECT_EQ(button->getFrameName(), "rank_btn_on");
}

TEST_F(PopupHomeRankingTest, HelpOpensItsFirstPageOverTheBoard) {
    PopupHomeRanking* p = openBoard();
    p->onHelp(nullptr);
    auto* box = topAs<PopupBox>();
    ASSERT_TRUE(box);
    // The box hangs on the board itself, which keeps it above the rows.
    EXPECT_EQ(box->getParent(), p);
    EXPECT_EQ(box->code(), PopupHomeRanking::kHelpBox);
}

}  // namespace
}  // namespace testing_support
