/*
 * Drives GameStart and MultiStart with a stage record, save lists and globals filled in by hand,
 * then compares the Player records, gameInfo cells and save data they leave. A test writes its
 * inputs, calls the start and reads the results; table-driven tests do this again on the same
 * fixture, so a row must rewrite what the previous start changed, such as a plane code written
 * back. In a plain plane code the tens digit plus 2 gives Copy and the units digit plus 1 gives
 * Ship, so 13 is Copy 3, Ship 4.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/random.h"
#include "app/core/stage_part.h"
#include "app/rules/operators.h"
#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "play/bridge_fixture.h"
#include "play/partner.h"
#include "save/step_file.h"
#include "support/recorded_calls.h"

namespace {

using testing_support::BridgeStartTest;
using testing_support::recordedCalls;

constexpr int kKeepPlane = 40;  // stage record byte: the stage's own plane for player 1

class GameStartTest : public BridgeStartTest {
  protected:
    // With the byte at 1 the start flies the code that SetShip wrote for Player[0]. Tests that set
    // it back to 0 get the code of the plane in use instead, and Plane(0) then reads that code.
    void SetUp() override {
        BridgeStartTest::SetUp();
        stepData[kKeepPlane] = 1;
    }
    // Skill values as the stage editor's working copy gives them.
    static void EditorSkills(std::initializer_list<std::pair<int, int>> skills) {
        // Nothing is cleared here: a slot left out of the list keeps what an earlier call in the
        // same test wrote.
        MenuLayer::editorMode = true;
        stepInfo[step_info::kSkillUsed] = 1;
        for (auto [slot, v] : skills) stepInfo[step_info::kSkills + slot] = v;
    }
    // Partner codes are consecutive bytes, so player 2 reads kPart + 1. The read is signed because
    // a negative code means that the entry holds no plane.
    static int Plane(int i) { return stepI8(i == 0 ? step_at::kHero : step_at::kPart + i - 1); }
    // ChargeValue keeps the gauge in its upper 16 bits with a fraction below, so 48 is stored as
    // 48 << 16.
    static std::int32_t Gauge(int i) { return Player[i].ChargeValue >> 16; }
};

TEST_F(GameStartTest, PlaneCodesPickTheCopyAndShipAndAreWrittenBack) {
    struct Row {
        int hero, partner;
        int heroCopy, heroShip, partnerCopy, partnerShip;
        int partnerKept;
    } rows[] = {
        {3, 13, 2, 4, 3, 4, 13},
        {23, 45, 4, 4, 4, 4, 23},  // 40 and more: player 1's copy and ship
        {12, 0, 3, 3, 2, 1, 0},
        {25, 20, 4, 6, 4, 1, 20},
    };
    // Both ships are written again for each row because GameStart resolves codes in the record
    // itself: after the second row the partner's byte holds 23, no longer 45.
    for (const Row& r : rows) {
        ListPartners(1);
        SetShip(0, {.plane = r.hero});
        SetShip(1, {.plane = r.partner});
        GameStart();
        const std::string at = "hero " + std::to_string(r.hero) + " partner " + std::to_string(r.partner);
        EXPECT_EQ(Player[0].Copy, r.heroCopy) << at;
        EXPECT_EQ(Player[0].Ship, r.heroShip) << at;
        EXPECT_EQ(Player[1].Copy, r.partnerCopy) << at;
        EXPECT_EQ(Player[1].Ship, r.partnerShip) << at;
        EXPECT_EQ(Plane(1), r.partnerKept) << at;
        EXPECT_EQ(playerCount, 2) << at;
        EXPECT_EQ(Player[1].EntryOrder, 1) << at;
        EXPECT_EQ(Player[1].IsPartner, 1) << at;
        EXPECT_EQ(Player[0].IsPartner, 0) << at;
    }
}

// The expected draws are taken first from the same seed, which is then set again so that GameStart
// sees the same sequence. Swapping its two draws would change both numbers. Player[0] has to be
// drawn before the partners, since 41 copies its result and 17 needs a further draw.
TEST_F(GameStartTest, RandomCodesDrawTheShipBeforeTheCopy) {
    Seed(77);
    const int ship = int(Random(6));
    const int copy = int(Random(3));
    Seed(77);
    ListPartners(2);
    SetShip(0, {.plane = 34});
    SetShip(1, {.plane = 41});
    SetShip(2, {.plane = 17});
    GameStart();
    EXPECT_EQ(Player[0].Copy, copy + 2);
    EXPECT_EQ(Player[0].Ship, ship + 1);
    // Written back as a plain code, the draw can be read again without drawing: ship 2 and copy 1
    // give 12, which is Copy 3, Ship 3.
    EXPECT_EQ(Plane(0), 10 * copy + ship) << "a random copy is written back resolved";
    EXPECT_EQ(Player[1].Copy, Player[0].Copy) << "40 and more fly player 1's drawn ship";
    EXPECT_EQ(Player[1].Ship, Player[0].Ship);
    EXPECT_EQ(Plane(1), 10 * copy + ship);
    EXPECT_EQ(Player[2].Copy, 3);
    EXPECT_GE(Player[2].Ship, 1);
    EXPECT_LE(Player[2].Ship, 6);
    EXPECT_EQ(Plane(2), 17) << "a random ship of one copy keeps its code";
}

// A listed flight holds at most Player[0] and three partners. In the third row the list reads 0,
// then -1, and stops there, so two players fly and the valid code 2 behind the gap is not reached.
TEST_F(GameStartTest, PartnerCountIsBoundedByTheListAndANegativeCodeEndsIt) {
    struct Row {
        int use, count;
        int codes[3];
        int players;
    } rows[] = {
        {2, 5, {0, 1, 2}, 4},  // a count past the three entries would read the attack bytes as codes
        {2, -2, {0, 1, 2}, 1},
        {2, 3, {0, -1, 2}, 2},
        {2, 2, {-1, 5, 5}, 1},
        {0, 3, {0, 1, 2}, 1},
    };
    for (const Row& r : rows) {
        setStep8(step_at::kPartUse, r.use);
        setStep8(step_at::kPartCnt, r.count);
        SetShip(0, {.plane = 0});
        // The attack bytes directly follow the three plane codes, and 5 is itself a valid code, so
        // reading past the list would not be stopped by a negative entry.
        for (int k = 0; k < 3; ++k) SetShip(k + 1, {.plane = r.codes[k], .attack = 5});
        GameStart();
        const std::string at = "count " + std::to_string(r.count);
        EXPECT_EQ(playerCount, r.players) << at;
        for (int i = 0; i < kPlayers; ++i) {
            // Checking the records beyond the count as well shows that they are cleared: the first
            // row builds four players and the second must leave one.
            EXPECT_EQ(Player[i].PlayFlags != 0, i < r.players) << at << " player " << i;
            if (i < r.players) {
                EXPECT_EQ(Player[i].EntryOrder, i) << at;
            }
        }
    }
}

// Player[0] gains skill 0 in percent, then 30 percent for item 12: 15000 becomes 16500, then
// 21450. A partner gains skill 13, then 15 percent: 12000 already includes the skill's 20 percent
// and becomes 13800. HpBase stays the table value before these additions. The values for hpplus 0
// and 1 are fixed results that neither skill nor item changes.
TEST_F(GameStartTest, HitPointsComeFromTheTablesSkillsAndUpgrade) {
    struct Row {
        bool upgrade;
        int heroCode, heroHp, partnerHp;
        std::int32_t heroBase, hero, partner;
    } rows[] = {
        {true, 3, 5, 3, 15000, 21450, 13800},
        {false, 3, 5, 3, 15000, 16500, 12000},
        {true, 3, 1, 1, kHpEndless, kHpEndless, kHpEndless},  // never a percentage
        {true, 3, 0, 0, 1, 1, 1},
        {false, 13, 9, 12, 24000, 26400, 48000},  // past the tables: their last rows
        {false, 22, 2, 2, 4500, 4950, 6000},
    };
    for (const Row& r : rows) {
        // At 0 the record's plane code 0 gives way to the plane in use. The list is emptied first
        // so that the row's own plane is the one found, not that of the row before.
        stepData[kKeepPlane] = 0;
        SaveManager::In()->planeList.clear();
        UsePlane(r.heroCode, 2);  // skill 0 = 10, skill 13 = 20
        // The switch is on in both cases; a held count of 0 alone is enough to leave the upgrade
        // out. The count is set again per row because a start spends one.
        HoldItem(12, r.upgrade ? 1 : 0);
        ListPartners(1);
        SetShip(0, {.plane = 0, .hpplus = r.heroHp});
        SetShip(1, {.plane = 5, .hpplus = r.partnerHp});
        GameStart();
        const std::string at = "code " + std::to_string(r.heroCode) + " hpplus " + std::to_string(r.heroHp);
        EXPECT_EQ(Plane(0), r.heroCode) << "the plane in use flies";
        EXPECT_EQ(Player[0].HpBase, r.heroBase) << at;
        EXPECT_EQ(Player[0].Hp, r.hero) << at;
        EXPECT_EQ(Player[0].HpMax, r.hero) << at;
        EXPECT_EQ(Player[1].Hp, r.partner) << at;
        EXPECT_EQ(Player[1].HpMax, r.partner) << at;
    }
}

// The period depends on speed and copy: at speed 100 it is 22 for copies 2 and 4 and 11 for copy
// 3. Speed 0 also clears the two low bits of the shot word, so 0x1B becomes 0x18. Of these rows
// the one with bit 0x10 set is the one that gets an Escort.
TEST_F(GameStartTest, AutoFirePeriodsAndShotSwitches) {
    struct Row {
        int code, speed, shot;
        std::int32_t period, shotWord;
        int escort;
    } rows[] = {
        {13, 100, 3, 11, 3, 0},  // copy 3: 22 halved and made odd
        {3, 100, 3, 22, 3, 0},
        {23, 100, 0x0B, 22, 0x0B, 0},
        {14, 30, 3, 37, 3, 0},
        {3, 0, 0x1B, kNoAutoFire, 0x18, 1},  // no speed: no auto-fire, main and sub off
    };
    for (const Row& r : rows) {
        SetShip(0, {.plane = r.code, .speed = r.speed, .shot = r.shot});
        GameStart();
        EXPECT_EQ(gameInfo[kGameAutoFire], r.period) << "code " << r.code << " speed " << r.speed;
        EXPECT_EQ(gameInfo[kGameShots], r.shotWord) << "code " << r.code;
        EXPECT_EQ(Player[0].Escort, r.escort) << "code " << r.code;
    }
    // The fire-rate skills: 4 for player 1, 15 for partners.
    EditorSkills({{4, 2}, {15, 12}});
    // The skill shortens the period: Player[0] at speed 100 goes from 22 to 20 with value 2. The
    // partner's slower speed with value 12 also ends at 20, so the cells match although different
    // slots feed them.
    ListPartners(1);
    SetShip(0, {.plane = 3, .speed = 100});
    SetShip(1, {.plane = 3, .speed = 50});
    GameStart();
    EXPECT_EQ(gameInfo[kGameAutoFire + 0], 20);
    EXPECT_EQ(gameInfo[kGameAutoFire + 1], 20);
}

// Specials 1 to 30 climb through the three thresholds in tenths: 5 gives 120 * 4 / 10 = 48, 16
// gives 120 + 200 * 5 / 10 = 220, and 30 gives 320 + 360 * 9 / 10 = 644. From 31 up the gauge is
// full. The values -1 to -3 pick a threshold directly and set the keep word to 2, 3 or 4. Values
// outside the range are reported and held at the nearest end.
TEST_F(GameStartTest, StartingGaugeBySpecial) {
    // Copy 3's test ships: thresholds 120, 320, 680.
    struct Row {
        int special;
        std::int32_t gauge, keep;
        bool reported;
    } rows[] = {
        {0, 0, 1, false},     {1, 0, 0, false},     {5, 48, 0, false},   {11, 120, 0, false},
        {16, 220, 0, false},  {21, 320, 0, false},  {30, 644, 0, false}, {31, 680, 0, false},
        {40, 680, 0, false},  {-1, 120, 2, false},  {-2, 320, 3, false}, {-3, 680, 4, false},
        {45, 680, 0, true},   {-7, 680, 4, true},
    };
    for (const Row& r : rows) {
        AssertLogClear();
        SetShip(0, {.plane = 10, .special = r.special});
        // A leftover gauge with a non-zero fraction shows that the start replaces the whole word,
        // low 16 bits included.
        Player[0].ChargeValue = 0x12345;
        GameStart();
        ASSERT_EQ(Player[0].ChargeStep1, 120);
        ASSERT_EQ(Player[0].ChargeStep2, 320);
        ASSERT_EQ(Player[0].ChargeStep3, 680);
        EXPECT_EQ(Player[0].ChargeValue, r.gauge << 16) << "special " << r.special;
        EXPECT_EQ(gameInfo[kGameKeepGauge], r.keep) << "special " << r.special;
        EXPECT_EQ(AssertLogCount() > 0, r.reported) << "special " << r.special;
    }
}

// Skill 8 sets a floor and adds nothing: 50 percent of the way from 320 to 680 is 500, which
// replaces 48 but leaves 680 alone. The partner flies the same plane and special, so a difference
// between the two gauges comes from the floor.
TEST_F(GameStartTest, StartingChargeSkillAndFullChargeUpgradeLiftPlayerOneOnly) {
    EditorSkills({{8, 50}});
    ListPartners(1);
    SetShip(0, {.plane = 10, .special = 5});
    SetShip(1, {.plane = 10, .special = 5});
    GameStart();
    EXPECT_EQ(Gauge(0), 320 + 360 * 50 / 100) << "held at least half-way from the second threshold";
    EXPECT_EQ(Gauge(1), 48);
    SetShip(0, {.plane = 10, .special = 31});
    GameStart();
    EXPECT_EQ(Gauge(0), 680) << "a higher gauge stays";
    // An empty or fixed-step start is lifted as well; the keep word stays the special's.
    // A partner has no skill floor.
    struct Row {
        int special;
        std::int32_t gauge, partner, keep;
    } rows[] = {{0, 500, 0, 1}, {-1, 500, 120, 2}, {-2, 500, 320, 3}, {-3, 680, 680, 4}};
    for (const Row& r : rows) {
        SetShip(0, {.plane = 10, .special = r.special});
        SetShip(1, {.plane = 10, .special = r.special});
        GameStart();
        EXPECT_EQ(Gauge(0), r.gauge) << "special " << r.special;
        EXPECT_EQ(Gauge(1), r.partner) << "special " << r.special;
        EXPECT_EQ(gameInfo[kGameKeepGauge], r.keep) << "special " << r.special;
    }

    SetShip(1, {.plane = 10, .special = 5});
    // Item 14 fills the gauge to the last threshold, 680, above the skill's floor of 500, which is
    // still in force here. The partner stays at the 48 its special gives.
    HoldItem(14, 1);
    SetShip(0, {.plane = 10, .special = 0});
    GameStart();
    EXPECT_EQ(Gauge(0), 680);
    EXPECT_EQ(Gauge(1), 48);
}

// With skill 9 at 2, copy 4 at power 3 gets sub power 3 + 2 - 1 = 4. The capped power is what
// counts: attack 9 is cut to 3 first, so code 21 gives 4 as well.
TEST_F(GameStartTest, PowerBombsAndSubPowerByCode) {
    EditorSkills({{9, 2}});
    struct Row {
        int code, attack, bomb;
        std::int32_t power, sub;
    } rows[] = {
        {3, 6, 2, 4, 4},    // copy 2: capped at 4, sub power the power
        {13, 6, 1, 3, 0},   // copy 3: capped at 3, no sub power
        {23, 3, 0, 3, 4},   // copy 4: power + skill 9 - 1
        {23, 1, 0, 1, 0},   // copy 4 below power 2
        {21, 9, 3, 3, 4},
    };
    for (const Row& r : rows) {
        SetShip(0, {.plane = r.code, .attack = r.attack, .bomb = r.bomb});
        GameStart();
        EXPECT_EQ(getNMS(Player[0].PowerSlot), r.power) << "code " << r.code;
        EXPECT_EQ(getNMS(Player[0].SubPowerSlot), r.sub) << "code " << r.code;
        EXPECT_EQ(getNMS(Player[0].BombsSlot), r.bomb) << "code " << r.code;
    }
    // Codes from 30 up: the attack as it is and the sub power left alone.
    setNMS(Player[0].SubPowerSlot, 7);
    SetShip(0, {.plane = 3, .attack = 9});
    // The code passed in decides the rule, not the one in the record: the record says 3, whose
    // copy would cap the attack at 4, yet 35 lets 9 through.
    PlayerPower(0, 35);
    EXPECT_EQ(getNMS(Player[0].PowerSlot), 9);
    EXPECT_EQ(getNMS(Player[0].SubPowerSlot), 7);
    // Skill 16 raises player 1's attack before the cap.
    EditorSkills({{16, 2}});
    SetShip(0, {.plane = 13, .attack = 1});
    GameStart();
    EXPECT_EQ(getNMS(Player[0].PowerSlot), 3);
}

TEST_F(GameStartTest, PlayCellsStageAndPreStageItems) {
    setStep16(step_at::kStage, 5);
    setStep8(step_at::kMapRound, 15);
    setStep16(step_at::kHeroSpecX, 70);
    setStep8(step_at::kAi, 4);
    // The chest bits are read only for a stage already reached. Stage 5 has its word at 76 + 4,
    // and the low four bits of the top byte count: 0x3A gives 0xA.
    scoreInfo[0] = 4;  // stage 5 reached before
    scoreInfo[76 + 4] = std::int32_t(0x3A000000);
    stepData[kKeepPlane] = 0;
    UsePlane(3, 10);  // skill 11: one free bomb
    HoldItem(11, 1);
    HoldItem(12, 2);
    HoldItem(14, 1);
    itemCheck[15] = 1;  // switched on but none held
    HoldItem(16, 3);
    itemCheck[16] = 0;  // held but switched off
    SetShip(0, {.plane = 3, .bomb = 2, .power = 80});
    // Cells are filled with non-zero values first, so the zeros expected below prove that the
    // start clears them.
    for (int c = 26; c <= 33; ++c) setNMS(gameInfo[c], 9);
    gameInfo[18] = gameInfo[34] = gameInfo[38] = gameInfo[40] = 5;
    // Empties the call log, so the saveItemInfo found later was made by this start.
    platform::clearLog();
    GameStart();

    EXPECT_EQ(getNMS(gameInfo[kGameChestBits]), 0xA);
    EXPECT_EQ(NowStage, 15);
    EXPECT_EQ(difficultyStage, 15);
    EXPECT_EQ(Round, 1);
    // An item needs both its switch and a held count: 15 has no count and 16 no switch, so neither
    // shows up. Item 11 sets no bit here and appears as kGameItemBomb instead.
    EXPECT_EQ(getNMS(itemOpus), (1 << 12) | (1 << 14));
    EXPECT_EQ(getNMS(itemInfo[12]), 1) << "spent";
    EXPECT_EQ(getNMS(itemInfo[14]), 0);
    EXPECT_EQ(getNMS(itemInfo[16]), 3);
    EXPECT_EQ(gameInfo[kGameItemBomb], 1);
    EXPECT_EQ(gameInfo[kGameFreeBomb], 1);
    // One bomb from item 11, two from the stage record and one from skill 11.
    EXPECT_EQ(MenuLayer::editorBomb, 1 + 2 + 1);
    EXPECT_EQ(gameInfo[kGameStarted], 1);
    for (int c : {18, 34, 38, 40}) EXPECT_EQ(gameInfo[c], 0) << c;
    for (int c = 26; c <= 33; ++c) EXPECT_EQ(getNMS(gameInfo[c]), 0) << c;
    EXPECT_EQ(gameInfo[kGameSpecX], 70);
    EXPECT_EQ(gameInfo[kGameItemLine], 12);
    EXPECT_EQ(gameInfo[kGamePower], 80);
    EXPECT_EQ(multiMode, 0);
    const auto saves = recordedCalls({"SaveManager"});
    EXPECT_NE(std::find(saves.begin(), saves.end(), "SaveManager.saveItemInfo"), saves.end());

    // Copy 4's stages count seven stages a round; a stage never reached keeps no bits.
    MapVer = 4;
    // Stage 5 now lies beyond the progress value 2, so its stored word, still in place, is
    // ignored. Stage 15 moves from round 1 to round 2 under seven stages a round.
    scoreInfo[0] = 2;
    GameStart();
    EXPECT_EQ(Round, 2);
    EXPECT_EQ(getNMS(gameInfo[kGameChestBits]), 0);
}

// The items are held and switched on and a partner is listed, so the mode alone is what keeps the
// counts unchanged and the flight at one.
TEST_F(GameStartTest, TheInfiniteDuelSpendsNothingAndFliesAlone) {
    endlessMode = 1;
    HoldItem(11, 1);
    HoldItem(12, 1);
    ListPartners(1);
    SetShip(0, {.plane = 3});
    SetShip(1, {.plane = 3});
    GameStart();
    EXPECT_EQ(getNMS(itemOpus), 0);
    EXPECT_EQ(getNMS(itemInfo[12]), 1);
    EXPECT_EQ(gameInfo[kGameItemBomb], 0);
    EXPECT_EQ(playerCount, 1);
}

TEST_F(GameStartTest, TheRentedPartnerIsTakenOnce) {
    setStep16(step_at::kStage, 7);
    setStep8(step_at::kPartUse, 1);
    SetShip(0, {.plane = 3});
    SetShip(1, {.plane = -1, .hpplus = 4});
    // The rented plane is stored under the stage number as its code plus one, which leaves 0 to
    // mean none: 14 gives code 13.
    hReadySetValue(7, 14);
    platform::clearLog();
    GameStart();
    EXPECT_EQ(playerCount, 2);
    EXPECT_EQ(Plane(1), 13);
    EXPECT_EQ(Player[1].Copy, 3);
    EXPECT_EQ(Player[1].Ship, 4);
    EXPECT_EQ(hReadyGetValue(7), 0);
    EXPECT_EQ(achievements[12], 1);
    const auto saves = recordedCalls({"SaveManager"});
    EXPECT_NE(std::find(saves.begin(), saves.end(), "SaveManager.saveAchievementsInfo"), saves.end());

    // The first start wrote 13 into the record, so the entry is set back to -1. The second start
    // then finds nothing stored for stage 7 and must not count the achievement again.
    SetShip(1, {.plane = -1});
    GameStart();
    EXPECT_EQ(playerCount, 1) << "nothing rented any more";
    EXPECT_EQ(achievements[12], 1);
}

TEST_F(GameStartTest, SkillsOfTheOperatorAndPlaneInUse) {
    // Three skill rows of different slots.
    std::vector<int> rows;
    // Picks rows with a valid slot, a non-zero value and different slots, so that a value found in
    // skillValue can be traced to exactly one row.
    for (int r = 0; r < kSkillAttackRows && rows.size() < 3; ++r) {
        const int kind = skillAttack[std::size_t(r)].kind;
        if (kind < 0 || kind >= kSkillValues || skillAttack[std::size_t(r)].value == 0) continue;
        bool fresh = true;
        for (int o : rows) fresh = fresh && skillAttack[std::size_t(o)].kind != kind;
        if (fresh) rows.push_back(r);
    }
    ASSERT_EQ(rows.size(), 3u);
    const auto value = [](int row) { return skillAttack[std::size_t(row)].value; };
    const auto slot = [](int row) { return skillAttack[std::size_t(row)].kind; };
    for (int id : {1001, 4001}) {
        SaveManager::In()->operatorList.clear();
        auto card = std::make_unique<OperatorInfo>();
        card->id = std::int16_t(id);
        card->use = 1;
        // Entries 0 and 1 are alternatives: ids from 4000 use entry 0 and lower ones entry 1.
        // Entry 3 counts for both ids, and -1 marks an empty entry.
        card->askill = {std::int16_t(rows[0]), std::int16_t(rows[1]), -1, std::int16_t(rows[2])};
        SaveManager::In()->operatorList.push_back(std::move(card));
        GameStart();
        const int first = id >= 4000 ? rows[0] : rows[1];
        const int other = id >= 4000 ? rows[1] : rows[0];
        EXPECT_EQ(skillValue[slot(first)], value(first)) << "id " << id;
        EXPECT_EQ(skillValue[slot(rows[2])], value(rows[2])) << "id " << id;
        EXPECT_EQ(skillValue[slot(other)], 0) << "id " << id;
    }

    SaveManager::In()->operatorList.clear();
    struct Level {
        int level;
        std::vector<std::pair<int, int>> skills;  // slot, value; the others 0
    } levels[] = {
        {0, {}},
        {1, {{0, 10}}},
        {4, {{0, 20}, {13, 20}, {10, 1}}},
        {7, {{0, 30}, {13, 20}, {10, 1}, {15, 2}, {16, 1}}},
        {10, {{0, 50}, {13, 20}, {10, 1}, {15, 2}, {16, 1}, {14, 20}, {11, 1}}},
    };
    for (const Level& l : levels) {
        SaveManager::In()->planeList.clear();
        UsePlane(5, l.level);
        GameStart();
        std::int16_t want[kSkillValues] = {};
        for (auto [s, v] : l.skills) want[s] = std::int16_t(v);
        // Comparing the full array also catches a value left over from the level before. Slot 0 is
        // replaced as the level rises, from 10 to 50, not summed.
        for (int s = 0; s < kSkillValues; ++s) EXPECT_EQ(skillValue[s], want[s]) << "level " << l.level << " slot " << s;
    }
}

TEST_F(GameStartTest, PartnersTakeTheirMovementFromTheStageRecord) {
    ListPartners(1);
    SetShip(0, {.plane = 3});
    SetShip(1, {.plane = 3});
    // The byte at kAi + i belongs to player i; here 5 selects the follower movement for the first
    // partner.
    setStep8(step_at::kAi + 1, 5);
    GameStart();
    EXPECT_EQ(MovePartner[1], &MoveAiFollower);
}

class MultiStartTest : public BridgeStartTest {
  protected:
    // These globals are not covered by clearAround, so they are put back here before the base
    // class tears down; otherwise seats and seeds would reach the next test.
    void TearDown() override {
        for (MultiHeroRec& h : multiHero) h = MultiHeroRec{};
        multiVersion = 3;
        multiSeed1 = multiSeed2 = 0x7FFFFFFF;
        multiStage = -1;
        BridgeStartTest::TearDown();
    }
    static void Seat(int k, int player, int plane) {
        multiHero[k].order = 0;
        multiHero[k].playerIndex = player;
        multiHero[k].plane = plane;
    }
};

// A seat names its player record and a ship counted from 0, so plane 2 becomes Ship 3 of Copy 2. A
// refused seat leaves one report and builds nothing, and the old flags of Player[3] are cleared
// all the same.
TEST_F(MultiStartTest, SeatsFlyCopyTwoShipsAndUntrustedSeatsAreLeftOut) {
    Seat(0, 0, 2);
    Seat(1, 2, 5);
    Seat(2, 7, 1);   // no such player record
    Seat(3, 3, 6);   // no such ship
    Player[3].PlayFlags = 0x09;
    patternCnt = mapCnt = 3;
    MultiStart();
    EXPECT_EQ(Player[0].Copy, 2);
    EXPECT_EQ(Player[0].Ship, 3);
    EXPECT_EQ(Player[2].Copy, 2);
    EXPECT_EQ(Player[2].Ship, 6);
    EXPECT_EQ(Player[3].PlayFlags, 0) << "cleared, not built";
    int refused = 0;
    // Walks the log by position until it returns null and counts just the seat message, so other
    // reports do not disturb the result.
    for (int back = 0; const AssertReport* r = AssertLogAt(back); ++back)
        refused += std::string(r->message) == "seat out of range";
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(patternCnt, 0);
    EXPECT_EQ(mapCnt, 0);
}

// Versions 1 and 3 draw from multiSeed1 and version 2 from multiSeed2, while version 4 keeps the
// stage it was given: 13 stays, and NowStage is 13 & 7 = 5. A drawn stage also sets the difficulty
// fields to the draw plus 8.
TEST_F(MultiStartTest, TheStageIsDrawnFromTheRoomsSeed) {
    struct Row {
        int version;
        bool drawn;
    } rows[] = {{1, true}, {2, true}, {3, true}, {4, false}};
    for (const Row& r : rows) {
        multiVersion = r.version;
        multiSeed1 = 1234;
        multiSeed2 = 99;
        multiStage = 13;
        difficultyMode = 0;
        Seed(r.version == 2 ? 99 : 1234);
        const int want = r.drawn ? int(Random(7)) : 13;
        // Moves the generator away from the expected sequence, so the draw matches only if
        // MultiStart seeds it from the room's values itself.
        Seed(5);
        MultiStart();
        EXPECT_EQ(multiStage, want) << "version " << r.version;
        EXPECT_EQ(NowStage, want & 7) << "version " << r.version;
        if (r.drawn) {
            EXPECT_EQ(difficultyMode, 1);
            EXPECT_EQ(difficultyStage, want + 8);
            EXPECT_EQ(difficultyStart, want + 8);
        }
    }
}

}  // namespace
