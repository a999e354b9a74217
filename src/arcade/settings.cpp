/*
 * Keeps one settings record per copy and a single command byte, EEP, with no storage behind them.
 * The record reads clear a whole record and the buffer read fills with zeros, while writes leave
 * only a strobe value. Copies 2 and 4 share EEP, so it holds the last command given by either.
 */
#include "arcade/settings.h"

#include <cstring>

std::int16_t EEPROM_Setting_2_[kSettingWords] = {};
std::int16_t EEPROM_Setting[kSettingWords] = {};
std::int16_t EEPROM_Setting_4_[kSettingWords] = {};
std::uint8_t EEP = 0;

void SettingsReset() {
    std::memset(EEPROM_Setting_2_, 0, sizeof EEPROM_Setting_2_);
    std::memset(EEPROM_Setting, 0, sizeof EEPROM_Setting);
    std::memset(EEPROM_Setting_4_, 0, sizeof EEPROM_Setting_4_);
    EEP = 0;
}

namespace {

// The data bit lands in bit 5: 0 gives 0x82 and 1 gives 0xA2.
std::uint8_t selectValue(int bit) {
    return std::uint8_t(0x82 | (bit << 5));
}

}  // namespace

void EEPSet_2_(int bit) {
    EEP = selectValue(bit);
}
void EEP_En_2_() {
    EEP = kEepIdle;
}
void EEP_Ds_2_() {
    EEP = kEepIdle;
}

void EEP_Read_2_() {
    std::memset(EEPROM_Setting_2_, 0, sizeof EEPROM_Setting_2_);
    EEP = kEepReadStrobe;
}

// There is no chip behind the writes: they strobe and the bytes are dropped,
// which keeps every later read at zero.
void EEP_WriteAll_2_() {
    EEP = kEepWriteAllStrobe;
}
void EEP_Write_2_() {
    EEP = kEepWriteStrobe;
}
void FRC_Init_2_() {}
void FRC_Set_2_() {}

void EEPSet_4_(int bit) {
    EEP = selectValue(bit);
}
void EEP_En_4_() {
    EEP = kEepIdle;
}
void EEP_Ds_4_() {
    EEP = kEepIdle;
}

void EEP_GameSettingRead_4_() {
    std::memset(EEPROM_Setting_4_, 0, sizeof EEPROM_Setting_4_);
    EEP = kEepReadStrobe;
}

std::uint8_t EEP_ByteRead_4_() {
    EEP = kEepReadStrobe;
    return 0;
}

// Strobes once for each byte. A length of zero or less leaves both the buffer and EEP untouched.
void EEP_ReadS_4_(int /*address*/, void* buffer, int length) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    for (int i = 0; i < length; ++i) {
        EEP = kEepReadStrobe;
        out[i] = 0;
    }
}

void EEP_ByteWrite_4_(int /*address*/, std::uint8_t /*value*/) {
    EEP = kEepWriteStrobe;
}

void EEP_WriteS_4_(int /*address*/, const void* /*buffer*/, int length) {
    // An empty write must not strobe, so EEP keeps its last command; any longer write strobes
    // once.
    if (length <= 0) return;
    EEP = kEepWriteStrobe;
}

void EEP_WriteAll_4_() {
    EEP = kEepWriteStrobe;
}
void EEP_GameSettingWrite_4_() {
    EEP = kEepWriteStrobe;
}
