#pragma once
// The settings memory. The arcade boards kept their operator settings in a
// small serial EEPROM; here one settings record per copy stands for it, and a
// one-byte command register for the chip's control lines. Nothing is stored:
// the chip reads as zero and writes are dropped, so every copy plays with its
// settings at their start values (word 1 is set to 2 when the images load).
#include <cstdint>

inline constexpr int kSettingWords = 20;

// Word numbers of the settings record, as the service screen names them.
inline constexpr int kSettingScreen = 0;      // 1 turns the screen
inline constexpr int kSettingFighters = 1;    // ships less one; set to 2 when the images load
inline constexpr int kSettingExtend = 2;      // 0 an extra ship at 600,000 points, 1 at 800,000
// The script functions' demo-sound switch and the game set-up's Param read
// this word: the game treats it as the demo sound, the service screen shows
// it as the difficulty.
inline constexpr int kSettingDifficulty = 3;
inline constexpr int kSettingDemoSound = 4;   // as the service screen shows it
inline constexpr int kSettingCoinSlot = 5;    // 1: each player has his own credits
inline constexpr int kSettingCoinMode = 6;    // 0 rates, 1 one credit a coin and two to start, 2 free
inline constexpr int kSettingCoin1 = 7;       // coin rates
inline constexpr int kSettingCoin2 = 8;
inline constexpr int kSettingContinue = 9;    // copy 2: 0 gives 899 frames to continue, 1 gives 120
inline constexpr int kSettingCheckSum = 10;   // 16-bit sum of words 0 to 9
inline constexpr int kSettingValues = 10;     // words with a value
inline constexpr int kSettingUsed = 11;       // the values and the checksum

extern std::int16_t EEPROM_Setting_2_[kSettingWords];
extern std::int16_t EEPROM_Setting[kSettingWords];
extern std::int16_t EEPROM_Setting_4_[kSettingWords];

// The chip's command register, shared by copies 2 and 4.
extern std::uint8_t EEP;
inline constexpr std::uint8_t kEepIdle = 0x02;
inline constexpr std::uint8_t kEepReadStrobe = 0x42;
inline constexpr std::uint8_t kEepWriteAllStrobe = 0xC0;
inline constexpr std::uint8_t kEepWriteStrobe = 0xC2;

// Copy 2.
void EEPSet_2_(int bit);  // select with data bit n
void EEP_En_2_();
void EEP_Ds_2_();
void EEP_Read_2_();  // the chip reads as zero: clears the record
void EEP_WriteAll_2_();
void EEP_Write_2_();
void FRC_Init_2_();
void FRC_Set_2_();

// Copy 4.
void EEPSet_4_(int bit);
void EEP_En_4_();
void EEP_Ds_4_();
void EEP_GameSettingRead_4_();
std::uint8_t EEP_ByteRead_4_();
void EEP_ReadS_4_(int address, void* buffer, int length);
void EEP_ByteWrite_4_(int address, std::uint8_t value);
void EEP_WriteS_4_(int address, const void* buffer, int length);
void EEP_WriteAll_4_();
void EEP_GameSettingWrite_4_();

// Zero records and an idle register, as at process start (tests).
void SettingsReset();
