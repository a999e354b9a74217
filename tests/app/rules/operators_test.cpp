/*
 * Checks the operator card rules: the static tables, the draws made from them, building a card,
 * and the rules over the owned list in SaveManager. Tests that only read tables or draw numbers
 * stand alone and clear the random state after seeding it; those that touch the owned list use
 * OperatorsTest, which empties the list, the save counters and the random state around each test.
 * Draw tests seed twice with one number: the first pass records what the generator yields, the
 * second runs the rule and compares. List tests plant cards with give, call a rule, then read ids,
 * marks and positions back.
 */
#include "app/rules/operators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/core/random.h"
#include "platform/base/log.h"
#include "save/save_manager.h"
#include "support/fresh_platform.h"

namespace {

// Compares the whole generator state, not just its position, so equality shows that two runs
// consumed the same draws.
bool sameState(const RandomState& a, const RandomState& b) {
    return a.index == b.index && std::equal(std::begin(a.state), std::end(a.state), std::begin(b.state));
}

class OperatorsTest : public testing_support::FreshPlatform {
protected:
    // The base class comes up before clear and goes down after it, so clear works on the save
    // while the platform is in place.
    void SetUp() override {
        FreshPlatform::SetUp();
        clear();
    }
    void TearDown() override {
        clear();
        FreshPlatform::TearDown();
    }
    static void clear() {
        SaveManager* save = SaveManager::In();
        // Zeroed counters let a test expect absolute numbers, such as 2 saves after two adds,
        // whatever ran before it.
        save->operatorList.clear();
        save->operatorSaves = 0;
        save->operatorChanges = 0;
        RandomClear();
    }
    static std::vector<std::unique_ptr<OperatorInfo>>& list() { return SaveManager::In()->operatorList; }
    static OperatorInfo& at(int i) { return *list()[std::size_t(i)]; }

    // An owned card with chosen fields; returns its index.
    static int give(int id, int level = 1, int use = 0, int lock = 0) {
        // Fills the card by hand instead of calling fOperatorAddInfo, so nothing is sorted, saved
        // or re-marked and cards keep the order of the give calls. The casts narrow without a
        // check: level, use and lock must fit -128 to 127.
        auto card = std::make_unique<OperatorInfo>();
        card->id = static_cast<std::int16_t>(id);
        card->level = static_cast<std::int8_t>(level);
        card->use = static_cast<std::int8_t>(use);
        card->lock = static_cast<std::int8_t>(lock);
        list().push_back(std::move(card));
        // The index holds only until something reorders the list, as fOperatorAddInfo and
        // fOperatorSortInfo do.
        return static_cast<int>(list().size()) - 1;
    }
    static std::vector<int> uses() {
        std::vector<int> out;
        for (auto& c : list()) out.push_back(c->use);
        return out;
    }
    static std::vector<int> ids() {
        std::vector<int> out;
        for (auto& c : list()) out.push_back(c->id);
        return out;
    }
};

// ---- Tables ----------------------------------------------------------------

TEST(OperatorTablesTest, OperatorRows) {
    struct Case {
        int row, id, price, base, own, grade, name, classNo, face;
    };
    // For grades 1 to 4 these rows follow (grade - 1) * 16 + number - 1, with number the last
    // three digits of the id: 3010 gives 2 * 16 + 10 - 1 = 41. Card 9016 breaks the pattern: it
    // comes after them at row 64, yet its grade field is 1.
    const Case cases[] = {
        {0, 1001, 500, 88, 145, 1, 16, 1, -1},     {15, 1016, 500, 1, 21, 1, 31, 3, -1},
        {16, 2001, 2000, 88, 145, 2, 16, 1, -1},   {36, 3005, 5000, 121, 146, 3, 20, 1, -1},
        {41, 3010, 5000, 110, 120, 3, 25, 2, -1},  {48, 4001, 10000, 88, 145, 4, 16, 1, 98},
        {56, 4009, 10000, 33, 109, 4, 24, 2, 99},  {60, 4013, 10000, 147, 157, 4, 28, 3, -1},
        {64, 9016, 500, 1, 21, 1, 31, 3, -1},
    };
    for (const Case& c : cases) {
        const OperatorData& d = operatorData[std::size_t(c.row)];
        EXPECT_EQ(d.id, c.id) << c.row;
        EXPECT_EQ(d.price, c.price) << c.row;
        EXPECT_EQ(d.baseSkill, c.base) << c.row;
        EXPECT_EQ(d.ownSkill, c.own) << c.row;
        EXPECT_EQ(d.grade, c.grade) << c.row;
        EXPECT_EQ(d.name, c.name) << c.row;
        EXPECT_EQ(d.classNo, c.classNo) << c.row;
        EXPECT_EQ(d.face, c.face) << c.row;
    }
    int faces = 0;
    for (const OperatorData& d : operatorData) faces += d.face >= 0;
    EXPECT_EQ(faces, 2) << "only 4001 and 4009 have their own face";
}

TEST(OperatorTablesTest, SkillRows) {
    // Spans give both tables one type, so a single case list can name either.
    const std::span<const SkillData> attack(skillAttack), make(skillMake);
    struct Case {
        std::span<const SkillData> table;
        int row, text, value, kind;
    };
    // Several cases sit on both sides of a change, where a missing or extra row would show: attack
    // row 21 ends kind 0 at value 100 and row 22 starts kind 1 at value 1.
    const Case cases[] = {
        {attack, 0, 1, 2, 0},      {attack, 10, 1, 5, 0},      {attack, 21, 1, 100, 0},   {attack, 22, 2, 1, 1},
        {attack, 42, 2, 30, 1},    {attack, 53, 3, 100, 2},    {attack, 64, 4, 100, 3},   {attack, 65, 7, 8, 4},
        {attack, 76, 9, 100, 5},   {attack, 107, 12, 50, 8},   {attack, 108, 13, 1, 9},   {attack, 117, 210, 1, 12},
        {attack, 119, 210, 4, 12}, {attack, 129, 211, 40, 13}, {attack, 130, 212, 20, 14}, {attack, 140, 213, 8, 15},
        {attack, 142, 9, 200, 5},  {attack, 145, 211, 100, 13}, {attack, 156, 318, 50, 17},
        {make, 0, 214, 1, 0},      {make, 19, 214, 20, 0},     {make, 20, 214, 10, 0},    {make, 29, 214, 30, 0},
        {make, 30, 215, 1, 1},     {make, 59, 215, 30, 1},
    };
    for (const Case& c : cases) {
        const SkillData& s = c.table[std::size_t(c.row)];
        const char* name = c.table.data() == skillAttack.data() ? "attack " : "make ";
        EXPECT_EQ(s.text, c.text) << name << c.row;
        EXPECT_EQ(s.value, c.value) << name << c.row;
        EXPECT_EQ(s.kind, c.kind) << name << c.row;
    }
}

TEST(OperatorTablesTest, GachaTables) {
    struct Case {
        const std::array<GachaRate, kGachaRows>* table;
        int row, number, id, weight;
    };
    // The number column is the row plus 1. Rows of weight 0, such as 2006 and 1016 in the gold
    // table, are listed but can't be drawn.
    const Case cases[] = {
        {&goldGachaRate, 0, 1, 2001, 40},   {&goldGachaRate, 4, 5, 2005, 20},  {&goldGachaRate, 5, 6, 2006, 0},
        {&goldGachaRate, 13, 14, 2014, 0},  {&goldGachaRate, 15, 16, 2016, 0}, {&goldGachaRate, 16, 17, 1001, 40},
        {&goldGachaRate, 31, 32, 1016, 0},  {&rubyGachaRate, 0, 1, 3001, 40},  {&rubyGachaRate, 20, 21, 2005, 20},
        {&rubyGachaRate, 31, 32, 2016, 0},
    };
    for (const Case& c : cases) {
        const GachaRate& g = (*c.table)[std::size_t(c.row)];
        EXPECT_EQ(g.number, c.number) << c.row;
        EXPECT_EQ(g.id, c.id) << c.row;
        EXPECT_EQ(g.weight, c.weight) << c.row;
    }
    for (const auto* table : {&goldGachaRate, &rubyGachaRate}) {
        int sum = 0;
        for (const GachaRate& g : *table) sum += g.weight;
        // Draws come from Random(1000), so 0 to 999. If the weights added up to less, the highest
        // draws would find no row.
        EXPECT_EQ(sum, 1000);
    }
}

// ---- Draws -----------------------------------------------------------------

TEST(OperatorDrawTest, RateTablesAtChosenDraws) {
    struct Case {
        bool attack;
        int r, skill;
    };
    // A draw is matched against running sums of the rates. The first attack entry covers 0 to 199,
    // so 199 still gives skill 0 and 200 moves on to 22. A draw of 1000 lies past the last sum and
    // yields -1.
    const Case cases[] = {
        {true, 0, 0},    {true, 199, 0},   {true, 200, 22},   {true, 489, 54}, {true, 979, 120},
        {true, 980, 130}, {true, 999, 130}, {true, 1000, -1},
        {false, 0, 0},   {false, 299, 0},  {false, 300, 10},  {false, 499, 20}, {false, 999, 50},
    };
    for (const Case& c : cases) {
        const std::span<const OperatorRate> table =
            c.attack ? std::span<const OperatorRate>(operatorRateAttack) : std::span<const OperatorRate>(operatorRateMake);
        EXPECT_EQ(operatorRateSkill(table, c.r), c.skill) << (c.attack ? "attack " : "make ") << c.r;
    }
}

TEST(OperatorDrawTest, GoldGachaAtChosenDraws) {
    struct Case {
        int r, id;
    };
    // 2001 to 2004 weigh 40 each and cover 0 to 159, and 2005 with 20 covers 160 to 179. 2006
    // weighs 0, so 180 goes straight to 2007. The grade-1 cards start at 500.
    for (const Case& c : {Case{0, 2001}, Case{159, 2004}, Case{160, 2005}, Case{179, 2005}, Case{180, 2007},
                          Case{499, 2015}, Case{500, 1001}, Case{999, 1015}}) {
        const GachaRate* g = gachaRateAt(goldGachaRate, c.r);
        ASSERT_NE(g, nullptr) << c.r;
        EXPECT_EQ(g->id, c.id) << c.r;
    }
    EXPECT_EQ(gachaRateAt(goldGachaRate, 1000), nullptr);
    EXPECT_EQ(gachaRateAt(rubyGachaRate, 0)->id, 3001);
    EXPECT_EQ(gachaRateAt(rubyGachaRate, 999)->id, 2015);
}

TEST(OperatorDrawTest, GachaDrawsOnceFromTheChosenTable) {
    for (int kind : {0, 1}) {
        Seed(4242);
        const int r = static_cast<int>(Random(1000));
        // Keeping the state after one draw lets the real call be held against it; an extra draw
        // inside would shift the sequence for whatever draws next.
        const RandomState after = RandomSnapshot();
        Seed(4242);
        const GachaRate* g = fGachaRateToData(kind);
        EXPECT_EQ(g, gachaRateAt(kind == 1 ? std::span<const GachaRate>(goldGachaRate)
                                           : std::span<const GachaRate>(rubyGachaRate),
                                 r))
            << kind;
        EXPECT_TRUE(sameState(RandomSnapshot(), after)) << "one draw";
    }
    // A kind other than 0 (ruby) or 1 (gold) has to be turned away before the draw; the null
    // result alone wouldn't show that the sequence had moved.
    const RandomState before = RandomSnapshot();
    EXPECT_EQ(fGachaRateToData(2), nullptr);
    EXPECT_EQ(fGachaRateToData(-1), nullptr);
    EXPECT_TRUE(sameState(RandomSnapshot(), before)) << "no draw for another kind";
    RandomClear();
}

// ---- Construction ------------------------------------------------------------

TEST(OperatorInfoTest, FixedAndDrawnSkillsByGrade) {
    struct Case {
        int id;
        std::int16_t own, base;
        int drawnAttack, drawnMake;
    };
    // Grade 1 draws no attack skill and one make skill, grade 2 one and two, grades 3 and 4 two
    // and three; 9016 draws like grade 1. The fixed skills are stored as the table number less 1:
    // ownSkill 145 and baseSkill 88 of card 1001 become 144 and 87.
    for (const Case& c : {Case{1001, 144, 87, 0, 1}, Case{2001, 144, 87, 1, 2}, Case{3001, 144, 87, 2, 3},
                          Case{4001, 144, 87, 2, 3}, Case{9016, 20, 0, 0, 1}, Case{3013, 156, 146, 2, 3}}) {
        Seed(7);
        const OperatorInfo card(c.id);
        EXPECT_EQ(card.id, c.id);
        EXPECT_EQ(card.level, 1);
        EXPECT_EQ(card.use, 0);
        EXPECT_EQ(card.lock, 0);
        EXPECT_EQ(card.askill[0], c.own) << c.id;
        EXPECT_EQ(card.askill[1], c.base) << c.id;
        // Slots 0 and 1 hold the fixed skills, so drawn attack skills start at slot 2. For 2001,
        // with one attack draw, slot 2 is filled and slot 3 stays negative.
        for (int j = 0; j < 2; ++j) EXPECT_EQ(card.askill[std::size_t(2 + j)] >= 0, j < c.drawnAttack) << c.id;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(card.mskill[std::size_t(k)] >= 0, k < c.drawnMake) << c.id;
        EXPECT_EQ(&operatorData[card.row], fOperatorInfoToData(c.id));
    }
    RandomClear();
}

TEST(OperatorInfoTest, AttackDrawsComeBeforeMakeDraws) {
    Seed(99);
    // A grade-3 card uses five draws: r[0] and r[1] for attack, r[2] to r[4] for make. Swapping
    // the two groups would give a different card for the same seed.
    int r[5];
    for (int& x : r) x = static_cast<int>(Random(1000));
    Seed(99);
    const OperatorInfo card(3002);
    EXPECT_EQ(card.askill[2], operatorRateSkill(operatorRateAttack, r[0]));
    EXPECT_EQ(card.askill[3], operatorRateSkill(operatorRateAttack, r[1]));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(card.mskill[std::size_t(k)], operatorRateSkill(operatorRateMake, r[2 + k]));
    RandomClear();
}

TEST(OperatorInfoTest, AnUnknownIdDrawsNothing) {
    Seed(5);
    const RandomState before = RandomSnapshot();
    // 1016 is the last grade-1 id, so 1017 has no row. The card still starts at level 1, with -1
    // in each skill slot.
    const OperatorInfo card(1017);
    EXPECT_TRUE(sameState(RandomSnapshot(), before));
    EXPECT_EQ(card.level, 1);
    for (auto s : card.askill) EXPECT_EQ(s, -1);
    for (auto s : card.mskill) EXPECT_EQ(s, -1);
    EXPECT_EQ(fOperatorInfoToData(1017), nullptr);
    EXPECT_EQ(fOperatorInfoToData(0), nullptr);
    RandomClear();
}

// ---- Adding and sorting --------------------------------------------------------

TEST_F(OperatorsTest, AnUnknownIdIsRefused) {
    give(1001);
    EXPECT_EQ(fOperatorAddInfo(1017), -1);
    EXPECT_EQ(fOperatorAddInfo(5001), -1);
    EXPECT_EQ(fOperatorTutorialAddInfo(0), -1);
    EXPECT_EQ(list().size(), 1u);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 0);
}

TEST_F(OperatorsTest, ANewCardTakesTheAddedMarkAndLeavesTheOthers) {
    give(1016, 1, kUseCockpit);
    give(2003, 4, 36);
    // The result is the position after sorting, not the end of the list: 1005 lands between 2003
    // and 1016, so it is 1.
    const int first = fOperatorAddInfo(1005);
    EXPECT_EQ(ids(), (std::vector<int>{2003, 1005, 1016}));
    EXPECT_EQ(first, 1);
    // This add pushes the others down, so the value kept in first no longer leads to 1005, which
    // is now at 2.
    const int second = fOperatorAddInfo(3007);
    EXPECT_EQ(ids(), (std::vector<int>{3007, 2003, 1005, 1016}));
    EXPECT_EQ(second, 0);
    EXPECT_EQ(uses(), (std::vector<int>{-1, 36, 0, 1})) << "the mark moved; cockpit and deck stay";
    EXPECT_EQ(at(0).level, 1);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 2);
    EXPECT_EQ(SaveManager::In()->operatorChanges, 2);
}

TEST_F(OperatorsTest, TheTutorialCardIsAppendedAtLevelTen) {
    give(1001, 3, kUseCockpit);
    give(2001, 1, kUseAddedLast);
    // The tutorial way appends, so the index is the old list size, 2. It still takes the added
    // mark from 2001, whose use drops from -1 to 0.
    EXPECT_EQ(fOperatorTutorialAddInfo(4002), 2);
    EXPECT_EQ(ids(), (std::vector<int>{1001, 2001, 4002})) << "not sorted";
    EXPECT_EQ(uses(), (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(at(2).level, 10);
    EXPECT_EQ(SaveManager::In()->operatorSaves, 1);
}

TEST_F(OperatorsTest, SortIsStableAndRefreshesRows) {
    give(1003, 5);
    give(3005, 2);
    give(9016, 1);
    give(1003, 5, 0, 1);  // equal to the first but locked, so the two can be told apart
    give(3005, 7);
    give(1002, 5);
    give(7777, 3);  // no row: its row field is kept
    // The planted 200 shows whether the sort leaves the row field alone when the id has no table
    // entry.
    at(6).row = 200;
    // The list holds unique_ptrs, so sorting moves the pointers while the cards stay at their
    // addresses; this one can be compared afterwards.
    const OperatorInfo* firstTwin = list()[0].get();
    fOperatorSortInfo();
    // Higher thousands of the id come first. Of the two 3005 cards the level 7 one leads, and at
    // equal level 1002 precedes 1003.
    EXPECT_EQ(ids(), (std::vector<int>{9016, 7777, 3005, 3005, 1002, 1003, 1003}));
    EXPECT_EQ(at(2).level, 7);
    EXPECT_EQ(list()[5].get(), firstTwin) << "equal cards keep their order";
    EXPECT_EQ(at(6).lock, 1);
    EXPECT_EQ(at(0).row, 64);
    EXPECT_EQ(at(1).row, 200);
    EXPECT_EQ(at(2).row, 36);
    EXPECT_EQ(at(4).row, 1);
}

// ---- Marks and counts ----------------------------------------------------------

TEST_F(OperatorsTest, MarksSitOnOneCardAndBadPositionsChangeNothing) {
    give(1001, 1, kUseCockpit);
    give(1002, 1, 35);
    give(1003);
    // A mark has one holder: giving the cockpit to card 2 takes it from card 0, while mark 35 on
    // card 1 stays.
    fOperatorMakeToUse(2, kUseCockpit);
    EXPECT_EQ(uses(), (std::vector<int>{0, 35, 1}));
    // The position has to be checked before the old holder is cleared, or a bad call would leave
    // the mark on no card. Position 3 is one past the end.
    for (int bad : {-1, 3, 100}) {
        fOperatorMakeToUse(bad, kUseCockpit);
        fOperatorMakeToUse(bad, 35);
        EXPECT_EQ(uses(), (std::vector<int>{0, 35, 1})) << bad;
    }
    fOperatorMakeToUse(fOperatorFindForUse(40), 35);  // a search that found nothing
    EXPECT_EQ(uses(), (std::vector<int>{0, 35, 1}));

    EXPECT_EQ(fOperatorFindForUse(35), 1);
    // The -1 passed in is the mark's value; the -1 that comes back means no card has it.
    EXPECT_EQ(fOperatorFindForUse(kUseAddedLast), -1);
    // The first marked card in list order wins, here the one on deck job 35 ahead of the cockpit
    // card.
    EXPECT_EQ(hOperatorUse(), list()[1].get());
    fOperatorClearToUse(35);
    EXPECT_EQ(uses(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(hOperatorUse(), list()[2].get());
    fOperatorClearToUse(kUseCockpit);
    EXPECT_EQ(hOperatorUse(), nullptr);

    EXPECT_EQ(hOperatorIndexForInfo(list()[2].get()), 2);
    // The search goes by address, so a card with the same id as an owned one isn't found.
    const OperatorInfo stranger(1001);
    EXPECT_EQ(hOperatorIndexForInfo(&stranger), -1);
    EXPECT_EQ(hOperatorIndexForInfo(nullptr), -1);
}

TEST_F(OperatorsTest, CountsByGradeAndUse) {
    give(1001, 1, kUseCockpit);
    give(1002, 1, 34);
    give(1003, 1, kUseAddedLast);
    give(2001, 1, 42);
    give(2002, 1, 43);
    give(3001, 1, 33);
    give(9016);
    // -1 asks for any grade. Of seven cards the cockpit one is skipped, which leaves 6.
    EXPECT_EQ(fOperatorCountGrade(-1), 6);
    EXPECT_EQ(fOperatorCountGrade(1), 2) << "the cockpit card is left out";
    EXPECT_EQ(fOperatorCountGrade(2), 2);
    // Counting goes by the thousands of the id: 9016 counts as 9 and not as 1, although its table
    // row says grade 1.
    EXPECT_EQ(fOperatorCountGrade(9), 1);
    EXPECT_EQ(fOperatorCountGrade(4), 0);
    // Deck jobs use marks 34 to 42. Cards at 34 and 42 count, while 33 and 43 lie just outside.
    EXPECT_EQ(fOperatorCountUse(), 2);
    fOperatorClearToUse(kUseCockpit);
    EXPECT_EQ(fOperatorCountGrade(-1), 7);
}

// ---- Upgrades ------------------------------------------------------------------

TEST_F(OperatorsTest, UpgradeCandidates) {
    const int grade2 = give(2005, 10);
    give(2006, 3);
    const int target3 = give(3005, 10);
    const int free3 = give(3001, 10);
    give(3002, 10, 0, 1);     // locked
    give(3003, 10, kUseCockpit);
    give(3004, 10, 37);       // on a deck job
    const int added3 = give(3006, 10, kUseAddedLast);
    give(3007, 9);
    give(4001, 10);
    const int low1 = give(1003, 5);
    const int special = give(9016, 3);
    const int level9 = give(1005, 9);
    give(1006, 10);
    give(1007, 2, 0, 1);  // locked
    give(1008, 2, 40);    // on a deck job
    // The list size is the answer for "no such candidate", where fOperatorFindForUse gives -1, so
    // a caller has to compare with the size before indexing.
    const int size = static_cast<int>(list().size());

    EXPECT_EQ(fOperatorCountForUpgrade(grade2), 0);
    EXPECT_EQ(fOperatorIndexForUpgrade(grade2, 0), size);

    // A level 10 target takes free level 10 cards of its own grade. Itself, locked, cockpit and
    // deck cards, level 9 and grade 4 drop out; the added mark doesn't hinder a card.
    EXPECT_EQ(fOperatorCountForUpgrade(target3), 2);
    EXPECT_EQ(fOperatorIndexForUpgrade(target3, 0), free3);
    EXPECT_EQ(fOperatorIndexForUpgrade(target3, 1), added3);
    EXPECT_EQ(fOperatorIndexForUpgrade(target3, 2), size);

    // A target below level 10 takes free cards below 10, even one of higher level than itself (9
    // against 5). Here 9016 passes as grade 1.
    EXPECT_EQ(fOperatorCountForUpgrade(low1), 2);
    EXPECT_EQ(fOperatorIndexForUpgrade(low1, 0), special);
    EXPECT_EQ(fOperatorIndexForUpgrade(low1, 1), level9);
    EXPECT_EQ(fOperatorIndexForUpgrade(low1, -1), size);

    for (int bad : {-1, size}) {
        EXPECT_EQ(fOperatorCountForUpgrade(bad), 0) << bad;
        EXPECT_EQ(fOperatorIndexForUpgrade(bad, 0), size) << bad;
    }
}

TEST(OperatorUpgradeTest, UpgradeClass) {
    struct Case {
        int id, level, result;
    };
    // The id is judged before the level: grades 1 to 3 give their grade at level 10 and 0 below
    // it, while 4001, 9016 and 500 give -1 at either level tried.
    for (const Case& c : {Case{1005, 9, 0}, Case{1005, 10, 1}, Case{2016, 10, 2}, Case{3001, 10, 3},
                          Case{3001, 1, 0}, Case{4001, 5, -1}, Case{4001, 10, -1}, Case{9016, 10, -1},
                          Case{9016, 1, -1}, Case{500, 10, -1}}) {
        OperatorInfo card;
        card.id = static_cast<std::int16_t>(c.id);
        card.level = static_cast<std::int8_t>(c.level);
        EXPECT_EQ(hOperatorUpgrade(card), c.result) << c.id << " level " << c.level;
    }
}

// ---- Faces -----------------------------------------------------------------------

TEST(OperatorFaceTest, FacesById) {
    struct Case {
        int id, face, transform;
    };
    // Without a face of its own a card shows number - 1: 3005 gives 4. That needs no table row, as
    // 1017 giving 16 shows. For the transform, numbers 1 and 9 borrow the faces of 4001 and 4009,
    // 98 and 99.
    for (const Case& c : {Case{4001, 98, 98}, Case{4009, 99, 99}, Case{3005, 4, 4}, Case{3001, 0, 98},
                          Case{1009, 8, 99}, Case{9016, 15, 15}, Case{1017, 16, 16}}) {
        OperatorInfo card;
        card.id = static_cast<std::int16_t>(c.id);
        EXPECT_EQ(hOperatorFaceForId(c.id), c.face) << c.id;
        EXPECT_EQ(hOperatorFaceForInfo(card), c.face) << c.id;
        EXPECT_EQ(hOperatorFaceForTransform(card), c.transform) << c.id;
    }
}

TEST_F(OperatorsTest, CockpitFaceAndTheStarterFaceWithoutOne) {
    give(2003);
    give(4009, 1, kUseCockpit);
    EXPECT_EQ(fOperatorFace(), 99);
    // Card 0 gets a mark other than the cockpit's, so the fallback below is shown to depend on the
    // cockpit mark and not on an unmarked list.
    fOperatorMakeToUse(0, kUseAddedLast);
    fOperatorClearToUse(kUseCockpit);
    // Emptying the log first ties the message to the next call.
    platform::clearLog();
    EXPECT_EQ(fOperatorFace(), 15);
    EXPECT_TRUE(platform::logContains("no operator in the cockpit"));
    list().clear();
    EXPECT_EQ(fOperatorFace(), 15);
}

}  // namespace
