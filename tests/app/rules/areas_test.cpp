/*
 * Checks how stages group into areas, how an area's score is summed from packed stage words, and
 * how the score entries of an area are sorted, ranked, handed out and removed. The entries belong
 * to StoreManager, while hAreaGetScores refills one shared list that refers to them. Removal
 * therefore has to keep both lists in step.
 */
#include "app/rules/areas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/rules/stage_score.h"
#include "app/rules_fixture.h"
#include "online/store_manager.h"

namespace {

class AreasTest : public testing_support::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // The bonuses are read once and kept, so they must be forgotten before this table's values
        // can count.
        resetAreaBonus();
        StoreManager::In()->areaScores.clear();
        // Bonus for one, two and three hard stars, in that order.
        setNMS(initTable[76], 100);
        setNMS(initTable[77], 250);
        setNMS(initTable[78], 500);
    }
    void TearDown() override {
        resetAreaBonus();
        hAreaGetScores(-1);  // leaves the handed-out list empty
        // Destroys the entries after the handed-out list has dropped its references to them.
        StoreManager::In()->areaScores.clear();
        RulesFixture::TearDown();
    }
    // Packs hard stars into bits 30-31, normal stars into bits 28-29 and the score below them:
    // stage(0, 1000, 2, 3) stores 0xB00003E8. The score is not masked, so it must stay below 2^28.
    static void stage(int s, int score, int hardStars, int normalStars = 0) {
        scoreInfo[kScoreWordBase + s] =
            static_cast<std::int32_t>((std::uint32_t(hardStars) << 30) | (std::uint32_t(normalStars) << 28) |
                                      std::uint32_t(score));
    }
    // The list owns the entry; the returned pointer is valid until the entry is removed.
    static AreaScore* entry(int area, int score, bool mine = false) {
        auto e = std::make_unique<AreaScore>();
        e->area = area;
        e->score = score;
        e->mine = mine ? 1 : 0;
        AreaScore* p = e.get();
        StoreManager::In()->areaScores.push_back(std::move(e));
        return p;
    }
    static std::vector<std::pair<int, int>> scoresAndRanks() {
        std::vector<std::pair<int, int>> out;
        for (auto& e : StoreManager::In()->areaScores) out.push_back({e->score, e->rank});
        return out;
    }
};

TEST_F(AreasTest, AreaOfAStage) {
    // An area spans 15 stages: 89 / 15 + 1 = 6. Stages from 90 on and negative ones give 0.
    const std::pair<int, int> cases[] = {{0, 1}, {14, 1}, {15, 2}, {89, 6}, {90, 0}, {104, 0}, {-1, 0}};
    for (auto [s, area] : cases) EXPECT_EQ(hAreaInStage(s), area) << s;
}

TEST_F(AreasTest, UserScoreCountsTheStagesReachedWithTheHardStarBonus) {
    // The limit is inclusive: stages 0 and 1 count, giving 1000 + 250 + 500 = 1750.
    scoreInfo[kScoreLimStage] = 1;
    stage(0, 1000, 2, 3);  // normal stars add nothing
    stage(1, 500, 0);
    stage(2, 9999, 3);     // beyond the last stage reached
    stage(15, 7000, 1);
    EXPECT_EQ(hAreaUserScore(1), 1750);
    EXPECT_EQ(hAreaUserScore(2), 0);
    for (int area : {0, 8, -3}) EXPECT_EQ(hAreaUserScore(area), 0) << area;
    EXPECT_EQ(fScoreSubmitTotal(), 1750);

    scoreInfo[kScoreLimStage] = 15;
    setNMS(initTable[76], 1'000'000);  // the bonuses were read once and are kept
    EXPECT_EQ(hAreaUserScore(1), 1000 + 250 + 500 + 9999 + 500);
    EXPECT_EQ(hAreaUserScore(2), 7100);
    EXPECT_EQ(fScoreSubmitTotal(), 12249 + 7100);
    // Stage 90 counts towards area 7 here, although hAreaInStage gives 0 for it.
    stage(90, 123, 0);
    scoreInfo[kScoreLimStage] = 104;
    EXPECT_EQ(hAreaUserScore(7), 123);
}

TEST_F(AreasTest, SortRanksEachAreaWithTiesSharingARank) {
    entry(2, 800);
    entry(1, 50);
    entry(3, 10);
    entry(2, 700, true);
    entry(2, 900);
    entry(1, 60);
    entry(2, 800);
    hAreaScoresSort();
    // Areas ascend and scores descend within them. The two 800s share rank 2, and the next rank is
    // 4, not 3.
    EXPECT_EQ(scoresAndRanks(),
              (std::vector<std::pair<int, int>>{{60, 1}, {50, 2}, {900, 1}, {800, 2}, {800, 2}, {700, 4}, {10, 1}}));
    EXPECT_EQ(hAreaUserOrder(2), 4);
    // The index is the position in the whole sorted list, not within the area: two entries of area
    // 1 and three better ones of area 2 come first.
    EXPECT_EQ(hAreaUserIndex(2), 5);
    // Area 1 has no entry marked as the user's own, which gives order 0 and index -1.
    EXPECT_EQ(hAreaUserOrder(1), 0);
    EXPECT_EQ(hAreaUserIndex(1), -1);

    const auto& area2 = hAreaGetScores(2);
    ASSERT_EQ(area2.size(), 4u);
    EXPECT_EQ(area2[0]->score, 900);
    const auto& area1 = hAreaGetScores(1);
    EXPECT_EQ(&area1, &area2);  // one list, refilled
    EXPECT_EQ(area1.size(), 2u);
}

TEST_F(AreasTest, RemovingAnAreaAlsoDropsItFromTheHandedOutList) {
    entry(1, 5);
    entry(2, 6);
    entry(1, 7);
    const auto& list = hAreaGetScores(1);
    ASSERT_EQ(list.size(), 2u);
    hAreaRemoveScores(2);
    EXPECT_EQ(list.size(), 2u);  // other areas' entries stay handed out
    hAreaRemoveScores(1);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(StoreManager::In()->areaScores.empty());
    EXPECT_TRUE(hAreaGetScores(1).empty());
}

}  // namespace
