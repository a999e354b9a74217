/*
 * Checks the plane rules: the plane, material, upgrade and dismantle tables, the weighted
 * dismantle rewards, and the rules over the owned planes in SaveManager. Tests that change the
 * owned list or the deck selection use PlanesTest, which resets both, the save counters and the
 * random state before and after each test. Planes are planted with give, then a rule runs and list
 * order, marks and stored indexes are compared. How an id is narrowed differs from lookup to
 * lookup, so several cases use values past 8 or 16 bits.
 */
#include "app/rules/planes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "app/core/random.h"
#include "app/rules/deck_state.h"
#include "save/save_manager.h"

namespace {

class PlanesTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        SaveManager* save = SaveManager::In();
        save->planeList.clear();
        save->planeSaves = 0;
        save->planeChanges = 0;
        // The deck type and selected slot are globals read by fSlotGetItemIndex, so a value left
        // behind would reach the next test.
        g_nDeckType = 0;
        g_nSelSlot = 0;
        RandomClear();
    }
    static std::vector<std::unique_ptr<PlaneInfo>>& list() { return SaveManager::In()->planeList; }

    // An owned plane with chosen fields; returns its index.
    static int give(int id, int use = 0, int level = 0) {
        // The parameters run id, use, level here, while the operator tests' give takes level
        // before use.
        auto plane = std::make_unique<PlaneInfo>();
        plane->id = static_cast<std::int16_t>(id);
        plane->use = static_cast<std::int8_t>(use);
        plane->level = static_cast<std::int8_t>(level);
        // Read before the push, the list size is the position the new plane is about to take.
        plane->index = static_cast<std::int32_t>(list().size());
        list().push_back(std::move(plane));
        return static_cast<int>(list().size()) - 1;
    }
    static std::vector<int> uses() {
        std::vector<int> out;
        for (auto& p : list()) out.push_back(p->use);
        return out;
    }
};

// ---- Tables ----------------------------------------------------------------

TEST(PlaneTablesTest, PlaneAndMaterialRows) {
    struct PlaneCase {
        int row, id, name, series;
    };
    // Each series has six planes and ids start anew at 0, 10 and 20, so row = (series - 1) * 6 +
    // last digit: id 25 gives 2 * 6 + 5 = 17.
    for (const PlaneCase& c : {PlaneCase{0, 0, 76, 1}, PlaneCase{5, 5, 81, 1}, PlaneCase{6, 10, 82, 2},
                               PlaneCase{12, 20, 88, 3}, PlaneCase{17, 25, 93, 3}}) {
        const PlaneData& p = planeData[std::size_t(c.row)];
        EXPECT_EQ(p.id, c.id) << c.row;
        EXPECT_EQ(p.value, 500) << c.row;
        EXPECT_EQ(p.name, c.name) << c.row;
        EXPECT_EQ(p.series, c.series) << c.row;
        EXPECT_EQ(fPlaneInfoToData(c.id), &p);
    }
    // 6, 9, 16 and 26 fall in the gaps between series. 65536 would be plane 0 if only its low 16
    // bits counted, so the null shows that the whole number is compared.
    for (int id : {6, 9, 16, 26, 30, -1, 65536}) EXPECT_EQ(fPlaneInfoToData(id), nullptr) << id;

    struct MaterialCase {
        int id;
        std::array<int, 8> fields;
    };
    // Three fields run along with the id: itemKind is id + 19, name id + 181 and description id +
    // 195. Material 4 gives 23, 185 and 199.
    for (const MaterialCase& c : {MaterialCase{1, {1, 20, 100, 2, 182, 0, 196, 0}},
                                  MaterialCase{4, {4, 23, 500, 3, 185, 0, 199, 0}},
                                  MaterialCase{13, {13, 32, 500, 3, 194, 0, 208, 0}},
                                  MaterialCase{14, {14, 33, 100, 1, 195, 0, 209, 0}}}) {
        const PlaneMaterialData* m = fPlaneMaterialToData(c.id);
        ASSERT_NE(m, nullptr) << c.id;
        const std::array<int, 8> got{m->id,   m->itemKind,  m->salePrice,   m->rubyPrice,
                                     m->name, m->reserved1, m->description, m->reserved2};
        EXPECT_EQ(got, c.fields) << c.id;
    }
    EXPECT_EQ(fPlaneMaterialToData(65537), fPlaneMaterialToData(1)) << "only the low 16 bits count";
    for (int id : {0, 15, -1}) EXPECT_EQ(fPlaneMaterialToData(id), nullptr) << id;
}

TEST(PlaneTablesTest, UpgradeAndDismantleRows) {
    const UpgradeData* up = fUpGradeToData(9);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->level, 9);
    EXPECT_EQ(up->materials[0].material, 4);
    EXPECT_EQ(up->materials[0].count, 7);
    EXPECT_EQ(up->materials[1].material, 11);
    EXPECT_EQ(up->materials[1].count, 4);
    EXPECT_EQ(up->materials[2].material, 13);
    EXPECT_EQ(up->materials[2].count, 3);
    EXPECT_EQ(up->gold, 10'000);
    EXPECT_EQ(up->seconds, 57'600);
    // The table keeps seconds and the deck job works in milliseconds.
    EXPECT_EQ(deckJobMillis(up->seconds), 57'600'000);

    const DisassembleData* top = fDisassembleToData(10);
    ASSERT_NE(top, nullptr);
    // The 0 in third place means no reward; fFdRateToData(0) answers it with null.
    EXPECT_EQ(top->rewards, (std::array<std::int32_t, 3>{8809, 8810, 0}));
    EXPECT_EQ(top->gold, 10'000);
    EXPECT_EQ(top->seconds, 108'000);
    EXPECT_EQ(fDisassembleToData(4)->rewards[2], 8807);
    EXPECT_EQ(fDisassembleToData(5)->gold, 5'000);
    EXPECT_EQ(fDisassembleToData(8)->rewards[0], 8804);

    // The level is the argument's low byte, taken as signed.
    struct Case {
        int arg, upgradeLevel, dismantleLevel;  // -1: none
    };
    // 265 is 256 + 9 and so reads as level 9, while 255 reads as -1 and finds nothing. Level 10
    // can be dismantled but has no upgrade row.
    for (const Case& c : {Case{0, 0, 0}, Case{10, -1, 10}, Case{11, -1, -1}, Case{256, 0, 0}, Case{265, 9, 9},
                          Case{266, -1, 10}, Case{-1, -1, -1}, Case{255, -1, -1}}) {
        const UpgradeData* u = fUpGradeToData(c.arg);
        const DisassembleData* d = fDisassembleToData(c.arg);
        EXPECT_EQ(u ? u->level : -1, c.upgradeLevel) << c.arg;
        EXPECT_EQ(d ? d->level : -1, c.dismantleLevel) << c.arg;
    }
}

TEST(PlaneTablesTest, DismantleRewardRows) {
    std::map<int, int> sums;
    // The loop stops one short because the last row is all zeros and belongs to no reward.
    for (int i = 0; i < kFdRateRows - 1; ++i) {
        EXPECT_EQ(fdrateData[std::size_t(i)].number, i + 1);
        sums[fdrateData[std::size_t(i)].reward] += fdrateData[std::size_t(i)].weight;
    }
    EXPECT_EQ(sums.size(), 10u);
    // Each reward kind is drawn on its own with Random(1000), so its weights have to fill 1000 by
    // themselves.
    for (auto [kind, sum] : sums) EXPECT_EQ(sum, 1000) << kind;
    const FdRateData& last = fdrateData.back();
    // The OR of the fields is 0 only when each of them is 0.
    EXPECT_EQ(last.number | last.reward | last.itemKind | last.count | last.weight, 0);
}

// ---- Draws -----------------------------------------------------------------

TEST(PlaneDrawTest, DismantleRewardsAtChosenDraws) {
    struct Case {
        int kind, r, count, itemKind;  // count 0: none
    };
    // Reward 8808 splits evenly: draws 0 to 499 give item kind 23, 500 to 999 give 26. Kind 0
    // finds nothing even at draw 0, although the closing row carries reward 0, and 8801 finds
    // nothing at 1000, past its weights.
    const Case cases[] = {
        {8808, 0, 10, 23},   {8808, 499, 10, 23}, {8808, 500, 10, 26}, {8808, 999, 10, 26},
        {8809, 0, 50, 2},    {8809, 999, 50, 2},  {8810, 500, 1, 10},  {8801, 0, 1, 21},
        {8801, 349, 3, 21},  {8801, 999, 3, 23},  {8803, 164, 2, 21},  {8803, 999, 2, 26},
        {8801, 1000, 0, 0},  {0, 0, 0, 0},        {0, 999, 0, 0},      {8811, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const FdRateData* row = fdRateAt(c.kind, c.r);
        EXPECT_EQ(row ? row->count : 0, c.count) << c.kind << " at " << c.r;
        EXPECT_EQ(row ? row->itemKind : 0, c.itemKind) << c.kind << " at " << c.r;
        if (row) {
            EXPECT_EQ(row->reward, c.kind);
        }
    }
}

TEST(PlaneDrawTest, OneDrawPerDismantleReward) {
    Seed(31337);
    const int r = static_cast<int>(Random(1000));
    // The first pass notes the draw and the generator's position after it; the second must end at
    // the same position, or the reward took more or less than one draw.
    const std::uint32_t after = RandomSnapshot().index;
    Seed(31337);
    EXPECT_EQ(fFdRateToData(8803), fdRateAt(8803, r));
    EXPECT_EQ(RandomSnapshot().index, after);
    EXPECT_EQ(fFdRateToData(0), nullptr) << "the level-10 dismantle's empty third reward";
    RandomClear();
}

// ---- Rules over the owned list ---------------------------------------------

TEST(PlaneRulesTest, ImageNumbers) {
    struct Case {
        int id, image;
    };
    // Ids outside the three series show image 99, also when negative; 41 shares image 40.
    for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{15, 15}, Case{16, 99}, Case{25, 25}, Case{29, 99},
                          Case{30, 99}, Case{35, 99}, Case{39, 99}, Case{40, 40}, Case{41, 40}, Case{-1, 99}}) {
        EXPECT_EQ(fPlaneToImageNo(c.id), c.image) << c.id;
    }
}

TEST_F(PlanesTest, AddAppendsWithoutSortAndSaves) {
    give(20, 1, 5);
    give(3);
    EXPECT_EQ(fPlaneAddInfo(6), -1);
    EXPECT_EQ(list().size(), 2u);
    EXPECT_EQ(SaveManager::In()->planeSaves, 0);

    EXPECT_EQ(fPlaneAddInfo(25), 2);
    // Id 0 is a real plane, so 0 can't serve as "no plane" in a caller's check.
    EXPECT_EQ(fPlaneAddInfo(0), 3);
    ASSERT_EQ(list().size(), 4u);
    // Had the adds sorted the list, plane 0 would have moved up to position 1 and plane 3 would
    // stand here.
    const PlaneInfo& added = *list()[2];
    EXPECT_EQ(added.id, 25);
    EXPECT_EQ(added.level, 0);
    EXPECT_EQ(added.index, 2);
    EXPECT_EQ(added.use, 0);
    EXPECT_EQ(added.lock, 0);
    EXPECT_EQ(list()[0]->id, 20) << "not sorted";
    EXPECT_EQ(SaveManager::In()->planeSaves, 2);
    EXPECT_EQ(SaveManager::In()->planeChanges, 2);
}

TEST_F(PlanesTest, MarksByTheirLowByte) {
    give(0);
    give(1, 37);
    give(2, kUseCockpit);
    // The number is cut down before the old holder is sought: plane 1 loses its 37 although the
    // call names 293.
    fPlaneMakeToUse(0, 293);  // 293 & 0xFF = 37
    EXPECT_EQ(uses(), (std::vector<int>{37, 0, 1}));
    EXPECT_EQ(fPlaneFindForUse(37), 0);
    EXPECT_EQ(fPlaneFindForUse(kUseCockpit), 2);
    EXPECT_EQ(fPlaneFindForUse(40), -1);
    // Plane 0 on a deck job is found ahead of the cockpit plane, since the first marked plane in
    // the list wins.
    EXPECT_EQ(hPlaneUse(), list()[0].get());

    for (int bad : {7, 3, -1}) {
        fPlaneMakeToUse(bad, kUseCockpit);
        EXPECT_EQ(uses(), (std::vector<int>{37, 0, 1})) << bad;
    }
    fPlaneMakeToUse(fPlaneFindForUse(40), 37);  // a search that found nothing
    EXPECT_EQ(uses(), (std::vector<int>{37, 0, 1}));

    fPlaneMakeToUse(1, kUseCockpit);
    // Setting kUseNone frees just the plane named; the 37 on plane 0 stays.
    fPlaneMakeToUse(1, kUseNone);
    EXPECT_EQ(uses(), (std::vector<int>{37, 0, 0}));
    fPlaneMakeToUse(0, kUseNone);
    EXPECT_EQ(hPlaneUse(), nullptr);
}

TEST_F(PlanesTest, SelectedSlotItem) {
    struct Case {
        int type, slot, item;
    };
    // The groups start at 34, 37 and 40 with three slots each, and the slot is added: upgrade slot
    // 1 is 37 + 1 = 38.
    for (const Case& c : {Case{kDeckDevelop, 0, 34}, Case{kDeckUpgrade, 1, 38}, Case{kDeckDismantle, 2, 42}}) {
        g_nDeckType = c.type;
        g_nSelSlot = c.slot;
        EXPECT_EQ(fSlotGetItemIndex(), c.item) << c.type << "/" << c.slot;
    }
}

TEST_F(PlanesTest, SortByLevelThenIdAndRenumber) {
    give(12, 0, 3);
    give(5, 0, 7);
    give(2, 1, 3);
    give(12, 38, 3);  // equal to the first: stays behind it
    const PlaneInfo* firstTwin = list()[0].get();
    fPlaneSortInfo();
    std::vector<int> ids, indexes;
    for (auto& p : list()) {
        ids.push_back(p->id);
        indexes.push_back(p->index);
    }
    // The highest level comes first, then the lower id: 5 leads with level 7 and 2 precedes the
    // 12s at level 3. The cockpit mark gives no precedence.
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 12, 12}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list()[2].get(), firstTwin);
}

TEST_F(PlanesTest, PlanesOnSlotsFromAMark) {
    EXPECT_FALSE(fPlaneFindForUseSlot(34).has_value()) << "an empty list";
    give(0, 0);
    give(1, 36);
    give(2, kUseCockpit);
    give(3, 40);
    const auto found = fPlaneFindForUseSlot(34);
    ASSERT_TRUE(found.has_value());
    // Cell 0 is the number of cells in use, itself included, and list positions follow: planes 1
    // and 3 have marks of at least 34, hence 3, 1, 3. The cockpit's 1 is too low.
    EXPECT_EQ(*found, (std::array<int, 10>{3, 1, 3}));
    EXPECT_FALSE(fPlaneFindForUseSlot(41).has_value());

    // With these twelve, thirteen planes have mark 40, at positions 3 to 15. The ten cells hold
    // the count and the first nine, so the list ends at position 11.
    for (int i = 0; i < 12; ++i) give(i, 40);
    const auto full = fPlaneFindForUseSlot(37);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*full, (std::array<int, 10>{10, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "nine at most";
}

}  // namespace
