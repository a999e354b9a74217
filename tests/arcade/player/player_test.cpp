/*
 * Checks the player records: status bits and the pods that follow them, speeds, position history,
 * gauge steps, shot intervals and ship record lookup. Tests usually call Fly to fill an entry of
 * the shared Player array for a copy and a ship, change a few fields, then call the function under
 * test. Gauge functions take a player number and read that array themselves, so Fly and Charge
 * must come first. Names ending in _2_ or _4_ belong to those copies, whose tables and limits
 * differ from copy 3's.
 */
#include "arcade/player/player.h"

#include <gtest/gtest.h>

#include <cstring>

#include "arcade/assert_log.h"
#include "arcade/player/ship_rec.h"
#include "support/player_data.h"

namespace {

using testing_support::PlayerDataTest;

class PlayerRecordTest : public PlayerDataTest {
  protected:
    // The gauge is 16.16 fixed point with whole points in the upper half; this also clears the
    // fraction.
    static void Charge(int n, std::int32_t v) { Player[n].ChargeValue = v << 16; }
};

TEST_F(PlayerRecordTest, PointersAndTablesStartAsTheEngineExpects) {
    EXPECT_EQ(Player1, &Player[0]);
    EXPECT_EQ(Player2, &Player[1]);
    EXPECT_EQ(Player3, &Player[2]);
    EXPECT_EQ(Player4, &Player[3]);
    // The hit attribute read as little-endian words gives 256 and 1536.
    for (const std::uint8_t* atb : {Player_HitAtb, Player_HitAtb_4_}) {
        // The words are put together byte by byte, so the result does not depend on the host's
        // byte order: 256 means only byte 1 is set, to 1, and 1536 means byte 5 is 6.
        EXPECT_EQ(atb[0] | atb[1] << 8 | atb[2] << 16 | atb[3] << 24, 256);
        EXPECT_EQ(atb[4] | atb[5] << 8, 1536);
        EXPECT_EQ(atb[6] | atb[7] << 8, 0);
    }
    EXPECT_EQ(SelectingChar[0], -1);
    EXPECT_EQ(SelectingChar_2_[0], 0);
    EXPECT_EQ(nowsts_tbl[2], 0xFF00);
    const std::uint8_t starts[8] = {56, 112, 168, 0, 37, 87, 137, 187};
    EXPECT_EQ(std::memcmp(JikiStartPosTbl, starts, 8), 0);
    const PlayerRec fresh;
    EXPECT_EQ(fresh.BodySprite, 0xFFFF);
    EXPECT_EQ(fresh.HitOwner, -1);
    EXPECT_EQ(fresh.Ship, -1);
    EXPECT_EQ(fresh.Opt[3].OptSprite, 0xFFFF);
}

TEST_F(PlayerRecordTest, AddNowStatusClearsOnlyItsOwnGroup) {
    // The low four bits, the next four and the high byte act as separate groups. Adding a bit
    // replaces its own group only: 0x0111 plus 0x0020 drops 0x0010 and gives 0x0121.
    struct Case {
        std::uint16_t before, bit, after;
    } cases[] = {
        {0x2001, 0x0100, 0x0101},  // the charge replaces the pods shown
        {0x0101, 0x0010, 0x0111},  // a bomb leaves the charge alone
        {0x0111, 0x0020, 0x0121},
        {0x0111, 0x0002, 0x0112},
        {0x0402, 0x0800, 0x0802},
    };
    for (const Case& c : cases) {
        PlayerRec& p = Fly(0, 3, 1);
        p.NowStatus = c.before;
        AddNowStatus(&p, c.bit);
        EXPECT_EQ(p.NowStatus, c.after) << std::hex << c.before << " + " << c.bit;
    }
}

TEST_F(PlayerRecordTest, PodsFollowTheOptionAndBurnBitsEvenWhenSetAlready) {
    PlayerRec& p = Fly(0, 3, 1);
    p.NowStatus = 0x2001;
    // The pod state disagrees with the status on purpose. The 0x2000 bit is already set, so a
    // function that skipped unchanged bits would leave the pods at 2.
    p.OptDispStatus = 2;
    p.OptDispPrev = 1;
    AddNowStatus(&p, 0x2000);
    EXPECT_EQ(p.OptDispStatus, kOptShown);
    EXPECT_EQ(p.OptDispPrev, 1) << "the previous state stays";
    for (const OptSlot& o : p.Opt) EXPECT_EQ(o.OptShown, 1);
    AddNowStatus(&p, 0x2000);
    EXPECT_EQ(p.OptDispStatus, kOptShown);

    // 0x0800 replaces 0x2000 in the high byte, keeps the low 0x0001 and hides each pod slot.
    AddNowStatus(&p, 0x0800);
    EXPECT_EQ(p.NowStatus, 0x0801);
    EXPECT_EQ(p.OptDispStatus, kOptHidden);
    for (const OptSlot& o : p.Opt) EXPECT_EQ(o.OptShown, 0);
}

TEST_F(PlayerRecordTest, ShipSixStartsShowingItsOptionsAtItsStartLevel) {
    // Thresholds 120, 320, 680 from 120, 200, 360; level 0 leaves the gauge.
    const std::int32_t whole[] = {1, 0, 120, 320, 680};
    // Each level fills the gauge to the threshold below it: level 1 gives 0, level 2 gives 120,
    // level 3 gives 120 + 200 = 320 and level 4 adds 360 for 680. Only the whole part is replaced,
    // so the fraction 0x2345 survives, and ChargeLeft is zeroed unless the level is 0.
    for (int level = 0; level <= 4; ++level) {
        PlayerRec& p = Fly(1, 3, 6);
        p.PlayerNo = 1;
        // The start level is kept per player: cell 14 for player index 1, and cell 13 for index 0
        // further down.
        gameCells[14] = level;
        p.ChargeValue = 0x12345;
        p.ChargeLeft = 0x5000;
        AddNowStatus(&p, 0x2000);
        EXPECT_EQ(p.ChargeValue >> 16, whole[level]) << "level " << level;
        EXPECT_EQ(p.ChargeValue & 0xFFFF, 0x2345);
        EXPECT_EQ(p.ChargeLeft, level == 0 ? 0x5000 : 0);
    }
    PlayerRec& other = Fly(0, 3, 5);
    gameCells[13] = 3;
    other.ChargeValue = 7 << 16;
    AddNowStatus(&other, 0x2000);
    EXPECT_EQ(other.ChargeValue, 7 << 16) << "only ship 6 fills its gauge";
}

TEST_F(PlayerRecordTest, StatusSettersAndClear) {
    PlayerRec& p = Fly(0, 3, 1);
    InitNowStatus(&p, 0x0101, 0x0001);
    // The mask also names 0x0010, which is not set; clearing it changes nothing, and 0x0101
    // becomes 0x0001.
    ClrNowStatus(&p, 0x0110);
    EXPECT_EQ(p.NowStatus, 0x0001);
    SetNowStatus(&p, 0x0400);
    RetNowStatus(&p);
    EXPECT_EQ(p.NowStatus, 0x0001);
}

TEST_F(PlayerRecordTest, SpeedSettersCopyTheRecordsSets) {
    PlayerRec& p = Fly(0, 3, 2);
    SetBombJikiSpeed(&p);
    EXPECT_EQ(p.SpeedH, 0x10000);
    SetSpecJikiSpeed(&p);
    EXPECT_EQ(p.SpeedDiagH, 0x40000);
    // The normal set is loaded last, and all four speeds are compared so that no value from the
    // bomb or special set may remain.
    SetNomlJikiSpeed(&p);
    EXPECT_EQ(p.SpeedH, 0x20000);
    EXPECT_EQ(p.SpeedV, 0x30000);
    EXPECT_EQ(p.SpeedDiagV, 0x18000);
    EXPECT_EQ(p.SpeedDiagH, 0x10000);
}

TEST_F(PlayerRecordTest, HistoryKeepsOnlyChangedPositionsAndWraps) {
    PlayerRec& p = Fly(0, 3, 1, 50, 60);
    // A new record has its whole history filled with the start position, so trailing pods have a
    // valid place to read before the ship has moved.
    for (const PosHstRec& h : p.PosHst) EXPECT_EQ(h.x, 50 << 16);
    for (int i = 0; i < 10; ++i) PlayerPosHstRegist(&p);
    EXPECT_EQ(p.HstCount, 0) << "a still ship adds nothing";
    // The history has 40 slots. Move 40 fills slot 39 with x 90, move 41 wraps to slot 0 with x
    // 91, and HstCount then names slot 1 as the next to write.
    for (int i = 1; i <= 41; ++i) {
        p.PosX = (50 + i) << 16;
        PlayerPosHstRegist(&p);
    }
    EXPECT_EQ(p.HstCount, 1);
    EXPECT_EQ(p.PosHst[0].x, 91 << 16) << "the 41st position took slot 0 again";
    EXPECT_EQ(p.PosHst[39].x, 90 << 16);
}

TEST_F(PlayerRecordTest, CopyThreeGaugeSteps) {
    Fly(0, 3, 1);  // 120, 200, 360: bands of 10
    // The three bands hold 12, 20 and 36 steps. A value of 319 is 199 into the second band, giving
    // 12 + 19 = 31; from 680 upward the step stays at 68.
    const std::pair<std::int32_t, int> forward[] = {{0, 0},     {119, 11}, {120, 12}, {319, 31},
                                                    {320, 32},  {679, 67}, {680, 68}, {5000, 68}};
    for (auto [v, step] : forward) {
        Charge(0, v);
        EXPECT_EQ(ChargeLevelToGegeNo(0), step) << v;
    }
    // The way back gives the lowest value of a step, so 119 maps to step 11 but step 11 maps back
    // to 110.
    const std::pair<int, std::int32_t> back[] = {{0, 0}, {11, 110}, {12, 120}, {31, 310}, {32, 320}, {68, 680}};
    for (auto [step, v] : back) EXPECT_EQ(GegeNoToChargeLevel(step, 0), v) << step;
}

TEST_F(PlayerRecordTest, CopyThreeGaugeWithAnEmptyFirstBand) {
    // A first band of width 0 makes its steps 0 wide. An empty gauge is then already at the first
    // threshold and reads as step 12, with no division by the zero width.
    SetGauge(3, 2, 0, 200, 360);
    Fly(0, 3, 2);
    for (int step = 0; step <= 11; ++step) EXPECT_EQ(GegeNoToChargeLevel(step, 0), 0);
    Charge(0, 0);
    EXPECT_EQ(ChargeLevelToGegeNo(0), 12);
}

TEST_F(PlayerRecordTest, CopyFourGaugeStepsAreCapped) {
    Fly(0, 4, 1);  // 50, 100, 150: bands of 10
    // The first two bands hold 5 and 10 steps, so 149 gives 5 + 99 / 10 = 14. Past 150 the count
    // goes on in tens, and 10000 would reach 1000 without the cap at 60.
    const std::pair<std::int32_t, int> forward[] = {{49, 4}, {50, 5}, {149, 14}, {150, 15}, {10000, 60}};
    for (auto [v, step] : forward) {
        Charge(0, v);
        EXPECT_EQ(ChargeLevelToGegeNo_4_(0), step) << v;
    }
    EXPECT_EQ(GegeNoToChargeLevel_4_(4, 0), 40);
    EXPECT_EQ(GegeNoToChargeLevel_4_(5, 0), 50);
    EXPECT_EQ(GegeNoToChargeLevel_4_(15, 0), 150);
}

TEST_F(PlayerRecordTest, CopyFourLastBandNarrowerThanFifteenGivesTheTopStep) {
    // The last band is divided by 15, and 14 / 15 is 0 in whole numbers. Values from 150 up
    // therefore go straight to the top step instead of dividing by zero, while 149 still counts in
    // the second band.
    SetGauge(4, 3, 50, 100, 14);  // d2 = 0
    Fly(0, 4, 3);
    for (std::int32_t v : {150, 151, 400}) {
        Charge(0, v);
        EXPECT_EQ(ChargeLevelToGegeNo_4_(0), 60) << v;
    }
    Charge(0, 149);
    EXPECT_EQ(ChargeLevelToGegeNo_4_(0), 14);
}

TEST_F(PlayerRecordTest, ThresholdsByCopy) {
    // Copy 4 cuts each band down to a multiple of its step count: 52 becomes 50, 109 becomes 100
    // and 151 becomes 150. The running sums are then 50, 150 and 300, not 52, 161 and 312.
    SetGauge(4, 1, 52, 109, 151);
    const struct {
        int copy;
        std::uint16_t t1, t2, t3;
    } cases[] = {{2, 300, 1300, 4000}, {3, 120, 320, 680}, {4, 50, 150, 300}};
    for (const auto& c : cases) {
        const PlayerRec& p = Fly(0, c.copy, 1);
        EXPECT_EQ(p.ChargeStep1, c.t1) << c.copy;
        EXPECT_EQ(p.ChargeStep2, c.t2) << c.copy;
        EXPECT_EQ(p.ChargeStep3, c.t3) << c.copy;
    }
}

TEST_F(PlayerRecordTest, GaugeWithoutATableOrShipIsZero) {
    Fly(0, 3, 1);
    // Ship -1 means none chosen, so there are no gauge words to look up; the result is 0 with a
    // report, whatever the charge.
    Player[0].Ship = -1;
    Charge(0, 500);
    EXPECT_EQ(ChargeLevelToGegeNo(0), 0);
    EXPECT_TRUE(AssertLogHas("no gauge words for the ship"));
}

TEST_F(PlayerRecordTest, LongLifePlayers) {
    EXPECT_EQ(LongLifePlayer(), Player1);
    EXPECT_EQ(LongLifePlayer_2_(), Player1);
    Player[0].PlayFlags = kPlayInGame;
    // Copy 4's form can return null: a player who is merely in the game does not count, while one
    // flying out does.
    EXPECT_EQ(LongLifePlayer_4_(0), nullptr);
    Player[0].PlayFlags = kPlayFlyOut;
    EXPECT_EQ(LongLifePlayer_4_(0), Player1);
}

TEST_F(PlayerRecordTest, CopyTwoShotIntervalsByPower) {
    std::uint8_t* rec = Record(2, 3);
    // Nine intervals start at byte 32. The main shot uses the first five, with the power held to 0
    // to 4; the sub shot uses the last four, counted from power 1, so power 3 reads entry 7 and
    // gives 107.
    for (int k = 0; k < 9; ++k) Put16(rec, 32 + 2 * std::size_t(k), std::int16_t(100 + k));
    const std::pair<int, int> mains[] = {{-1, 100}, {0, 100}, {2, 102}, {4, 104}, {5, 104}};
    for (auto [power, interval] : mains) EXPECT_EQ(ShipMainInterval_2_(rec, power), interval) << power;
    const std::pair<int, int> subs[] = {{0, 105}, {1, 105}, {3, 107}, {4, 108}, {9, 108}};
    for (auto [power, interval] : subs) EXPECT_EQ(ShipSubInterval_2_(rec, power), interval) << power;
}

TEST_F(PlayerRecordTest, ShipRecordsOutsideTheirImageAreRefused) {
    EXPECT_NE(ShipRecord(3, 6), nullptr);
    EXPECT_EQ(ShipRecord(3, 7), nullptr);
    EXPECT_EQ(ShipRecord(5, 1), nullptr);
    // Point copy 2's first entry past the image's end.
    std::uint8_t* table = Record(2, 1) - 4 * 6;
    // The address is written high byte first, as the table stores it.
    const std::uint32_t far = 0x00034000u + 0x7FFF0u;
    table[0] = std::uint8_t(far >> 24), table[1] = std::uint8_t(far >> 16);
    table[2] = std::uint8_t(far >> 8), table[3] = std::uint8_t(far);
    // The refused lookups above may have left reports, so the log is emptied to count only this
    // one.
    AssertLogClear();
    EXPECT_EQ(ShipRecord(2, 1), nullptr);
    EXPECT_GT(AssertLogCount(), 0);
}

}  // namespace
