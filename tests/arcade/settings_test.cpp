/*
 * Drives the settings and bookkeeping operations of copies 2 and 4 and checks what they leave
 * behind: the command value in EEP, the data read back, the checksums and the assert log. The
 * operations share global records and counters, which the tests fill directly before a call. The
 * fixture therefore resets these globals before and after a test, so no test depends on the one
 * before it. Writes do not survive a read here: what comes back is zero, and several expected
 * results follow from that.
 */
#include "arcade/settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "arcade/assert_log.h"
#include "arcade/bookkeeping_4.h"
#include "arcade/boot_state.h"
#include "arcade/player/player.h"

namespace {

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        SettingsReset();
        BookkeepingReset_4_();
        LifeTimer_4_ = 0;
        IncDayCounter_4_ = 0;
        // -1 stands for a player without a ship. The ship record test relies on it when it expects
        // a write for player 0 to do nothing.
        for (auto& p : Player) p.Ship = -1;
        AssertLogClear();
    }
};

TEST_F(SettingsTest, EachOperationLeavesItsCommandValue) {
    struct Case {
        const char* name;
        std::function<void()> op;
        std::uint8_t eep;
    };
    // Starts at a nonzero value so that the zero expected after the loop proves that EEP_ReadS_4_
    // stored something through the pointer.
    std::uint8_t byte = 7;
    const Case cases[] = {
        {"EEPSet_2_(0)", [] { EEPSet_2_(0); }, 0x82},
        {"EEPSet_2_(1)", [] { EEPSet_2_(1); }, 0xA2},
        {"EEPSet_4_(1)", [] { EEPSet_4_(1); }, 0xA2},
        {"EEP_En_2_", EEP_En_2_, 0x02},
        {"EEP_Ds_4_", EEP_Ds_4_, 0x02},
        {"EEP_Read_2_", EEP_Read_2_, 0x42},
        {"EEP_GameSettingRead_4_", EEP_GameSettingRead_4_, 0x42},
        {"EEP_ReadS_4_", [&] { EEP_ReadS_4_(3, &byte, 1); }, 0x42},
        {"EEP_WriteAll_2_", EEP_WriteAll_2_, 0xC0},
        {"EEP_Write_2_", EEP_Write_2_, 0xC2},
        {"EEP_ByteWrite_4_", [] { EEP_ByteWrite_4_(3, 1); }, 0xC2},
        {"EEP_WriteS_4_", [&] { EEP_WriteS_4_(3, &byte, 1); }, 0xC2},
        {"EEP_WriteAll_4_", EEP_WriteAll_4_, 0xC2},
        {"EEP_GameSettingWrite_4_", EEP_GameSettingWrite_4_, 0xC2},
    };
    for (const Case& c : cases) {
        // 0x55 is none of the expected values, so an operation that leaves EEP alone fails its
        // case instead of passing on the value of the previous one.
        EEP = 0x55;
        c.op();
        EXPECT_EQ(EEP, c.eep) << c.name;
    }
    EXPECT_EQ(byte, 0);
    EEP = 0x55;
    EEP_WriteS_4_(3, &byte, 0);
    EEP_ReadS_4_(3, &byte, -1);
    EXPECT_EQ(EEP, 0x55);  // nothing for an empty write or read
}

TEST_F(SettingsTest, TheChipReadsAsZero) {
    // Byte 6 is set to 2 in both records and written out; the 0 after the read shows that the read
    // overwrites the record and that the write was not kept.
    for (auto* record : {EEPROM_Setting_2_, EEPROM_Setting_4_}) record[6] = 2;
    EEP_Write_2_();
    EEP_GameSettingWrite_4_();
    EEP_Read_2_();
    EEP_GameSettingRead_4_();
    EXPECT_EQ(EEPROM_Setting_2_[6], 0);
    EXPECT_EQ(EEPROM_Setting_4_[6], 0);
    EXPECT_EQ(EEP_ByteRead_4_(), 0);
    std::uint8_t buffer[4] = {1, 2, 3, 4};
    EEP_ReadS_4_(0, buffer, 3);
    // A read of three bytes clears indices 0 to 2 and must not touch index 3, which keeps its 4.
    EXPECT_EQ(buffer[2], 0);
    EXPECT_EQ(buffer[3], 4);
}

TEST_F(SettingsTest, ZeroedRecordsHaveZeroChecksumsAndReadBackWhole) {
    EXPECT_EQ(E2_MakeJikiCheckSum_4_(), 0);
    EXPECT_EQ(E2_MakeGlobalCheckSum_4_(), 0);
    EXPECT_EQ(E2_MakeDeathCheckSum_4_(), 0);
    JikiE2Data_4_[5][9] = 3;
    CoinCounter_4_ = 12;
    StgDeath_4_[4] = 5;
    E2_WriteAllJikiData_4_();
    E2_WriteAllGlobalData_4_();
    E2_WriteAllDeathData_4_();
    // The reads return 1 although the data just written is lost: zeroed data sums to 0, which
    // agrees with a stored checksum that also reads as 0.
    EXPECT_EQ(E2_ReadAllJikiData_4_(), 1);
    EXPECT_EQ(E2_ReadAllGlobalData_4_(), 1);
    EXPECT_EQ(E2_ReadAllDeathData_4_(), 1);
    EXPECT_EQ(JikiE2Data_4_[5][9], 0);
    EXPECT_EQ(CoinCounter_4_, 0u);
    EXPECT_EQ(StgDeath_4_[4], 0);
    // For the same reason a program checksum of 0 matches, while 0x1234 does not match even
    // directly after it was written.
    EXPECT_EQ(E2_CheckProgramCheckSum_4_(0), 1);
    E2_WriteProgramCheckSum_4_(0x1234);
    EXPECT_EQ(E2_CheckProgramCheckSum_4_(0x1234), 0);
}

TEST_F(SettingsTest, ChecksumsAreSixteenBitSums) {
    for (int k = 0; k < kE2Ships_4_; ++k) {
        for (int w = 0; w < kE2JikiWords_4_; ++w) JikiE2Data_4_[k][w] = 0x1000;  // 60 words
    }
    // 60 * 0x1000 is 0x3C000, which the 16-bit sum cuts to 0xC000.
    EXPECT_EQ(E2_MakeJikiCheckSum_4_(), std::uint16_t(60 * 0x1000));
    CoinCounter_4_ = 0x12345;
    DayCounter_4_ = 3;
    HiddenCharFlg_4_ = 1;
    // 0x12345 + 3 + 1 is 0x12349. The expected 0x2349 shows that the upper half of the coin
    // counter adds nothing.
    EXPECT_EQ(E2_MakeGlobalCheckSum_4_(), 0x2349);
    RandStgClear_4_[0] = 1;
    StgClear_4_[4] = 2;
    RandStgDeath_4_[11] = 0xFFFF;
    StgDeath_4_[0] = 4;
    // 1 + 2 + 0xFFFF + 4 is 0x10006, so the sum wraps to 6.
    EXPECT_EQ(E2_MakeDeathCheckSum_4_(), 6);
}

TEST_F(SettingsTest, TheDayCounterGrowsOncePerEngineStartAfterFourHours) {
    struct Case {
        const char* name;
        std::int32_t frames;
        std::uint16_t counted, day, flag;
        std::uint16_t dayAfter, flagAfter, countedAfter;
    };
    // The flag goes to 1 when the counter reaches 7 and to 2 when it reaches 30, and the counter
    // stops at 60000. At that limit the run is still marked as counted.
    const Case cases[] = {
        {"too early", kDayFrames_4_ - 1, 0, 3, 0, 3, 0, 0},
        {"four hours", kDayFrames_4_, 0, 3, 0, 4, 0, 1},
        {"already counted", kDayFrames_4_ * 2, 1, 3, 0, 3, 0, 1},
        {"seventh day", kDayFrames_4_, 0, 6, 0, 7, 1, 1},
        {"seventh day, flag up", kDayFrames_4_, 0, 6, 1, 7, 1, 1},
        {"thirtieth day", kDayFrames_4_, 0, 29, 1, 30, 2, 1},
        {"limit reached", kDayFrames_4_, 0, 59999, 2, 60000, 2, 1},
        {"at the limit", kDayFrames_4_, 0, 60000, 2, 60000, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeTimer_4_ = c.frames;
        IncDayCounter_4_ = c.counted;
        DayCounter_4_ = c.day;
        HiddenCharFlg_4_ = c.flag;
        // The day is counted inside this write, so the timer, the mark and the counter must be set
        // before it.
        E2_WriteAllGlobalData_4_();
        EXPECT_EQ(DayCounter_4_, c.dayAfter);
        EXPECT_EQ(HiddenCharFlg_4_, c.flagAfter);
        EXPECT_EQ(IncDayCounter_4_, c.countedAfter);
        E2_WriteAllGlobalData_4_();  // a second write in the same run counts nothing
        EXPECT_EQ(DayCounter_4_, c.dayAfter);
    }
}

TEST_F(SettingsTest, ShipRecordWritesCheckTheShipAndPlayer) {
    E2_WriteJikiData_4_(1);
    E2_WriteJikiData_4_(6);
    EXPECT_EQ(AssertLogCount(), 0);
    // Ships 0 and 7 lie just outside the accepted 1 to 6, and player 4 is past the last accepted
    // one; with one report for each call the log holds three.
    E2_WriteJikiData_4_(0);
    E2_WriteJikiData_4_(7);
    E2_WriteSetData_4_(4);
    EXPECT_EQ(AssertLogCount(), 3);
    AssertLogClear();
    EEP = 0;
    E2_WriteSetData_4_(0);  // no ship: nothing
    EXPECT_EQ(EEP, 0);
    Player[2].Ship = 3;
    E2_WriteSetData_4_(2);
    EXPECT_EQ(EEP, kEepWriteStrobe);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(SettingsTest, DeathRecordWritesKeepTheLastKnownWords) {
    StgClear_4_[2] = 4;
    RandStgDeath_4_[7] = 9;
    // This write also copies the live words into their E2_ counterparts. StgDeath_4_ is changed
    // only afterwards, so its new value arrives with the explicit copy below, and the init then
    // clears both sides.
    E2_WriteModifyDeathData_4_();
    EXPECT_EQ(E2_StgClear_4_[2], 4);
    EXPECT_EQ(E2_RandStgDeath_4_[7], 9);
    StgDeath_4_[1] = 2;
    E2_CopyAllDeathData_4_();
    EXPECT_EQ(E2_StgDeath_4_[1], 2);
    E2_InitAllDeathData_4_();
    EXPECT_EQ(StgClear_4_[2] + E2_StgClear_4_[2] + E2_StgDeath_4_[1], 0);
}

}  // namespace
