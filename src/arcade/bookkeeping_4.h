#pragma once
// Copy 4's bookkeeping in its settings memory: ship statistics, the coin and
// day counters, per-stage clears and deaths. Each record set is guarded by a
// 16-bit additive checksum in the chip. Only copy 4's service modes reach
// these; with no chip behind them every read gives zeros.
#include <cstdint>

inline constexpr int kE2Ships_4_ = 6;
inline constexpr int kE2JikiWords_4_ = 10;
inline constexpr int kE2RandStages_4_ = 12;
inline constexpr int kE2Stages_4_ = 5;

// Places in the 256-byte chip.
inline constexpr int kE2CoinCounterAt_4_ = 24;
inline constexpr int kE2DayCounterAt_4_ = 28;
inline constexpr int kE2HiddenCharAt_4_ = 30;
inline constexpr int kE2GlobalSumAt_4_ = 46;
inline constexpr int kE2JikiAt_4_ = 48;  // ship record k at 48 + 22 k
inline constexpr int kE2JikiStride_4_ = 22;
inline constexpr int kE2JikiSumAt_4_ = 180;
inline constexpr int kE2RandStgClearAt_4_ = 182;
inline constexpr int kE2StgClearAt_4_ = 206;
inline constexpr int kE2RandStgDeathAt_4_ = 216;
inline constexpr int kE2StgDeathAt_4_ = 240;
inline constexpr int kE2DeathSumAt_4_ = 250;
inline constexpr int kE2ProgramSumAt_4_ = 254;

inline constexpr std::int32_t kDayFrames_4_ = 864000;  // 4 hours at 60 frames a second
inline constexpr std::uint16_t kDayCounterLimit_4_ = 60000;

extern std::uint16_t JikiE2Data_4_[kE2Ships_4_][kE2JikiWords_4_];  // ships 1 to 6
extern std::uint32_t CoinCounter_4_;                               // coins ever inserted
extern std::uint16_t DayCounter_4_;
extern std::uint16_t HiddenCharFlg_4_;  // 0, 1, 2
extern std::uint16_t RandStgClear_4_[kE2RandStages_4_];
extern std::uint16_t StgClear_4_[kE2Stages_4_];
extern std::uint16_t RandStgDeath_4_[kE2RandStages_4_];
extern std::uint16_t StgDeath_4_[kE2Stages_4_];
// The death and clear words last known to be in the chip.
extern std::uint16_t E2_RandStgClear_4_[kE2RandStages_4_];
extern std::uint16_t E2_StgClear_4_[kE2Stages_4_];
extern std::uint16_t E2_RandStgDeath_4_[kE2RandStages_4_];
extern std::uint16_t E2_StgDeath_4_[kE2Stages_4_];

void E2_InitAllJikiData_4_();
void E2_InitAllGlobalData_4_();
void E2_InitAllDeathData_4_();
std::uint16_t E2_MakeJikiCheckSum_4_();
std::uint16_t E2_MakeGlobalCheckSum_4_();
std::uint16_t E2_MakeDeathCheckSum_4_();
void E2_WriteAllJikiData_4_();
// Counts the day first (once per engine start, after 4 hours of frames).
void E2_WriteAllGlobalData_4_();
void E2_WriteAllDeathData_4_();
// 1 when the stored checksum matches; else the records are cleared, written
// back with a fresh checksum, and 0.
int E2_ReadAllJikiData_4_();
int E2_ReadAllGlobalData_4_();
int E2_ReadAllDeathData_4_();
void E2_WriteJikiData_4_(int ship);   // ship 1 to 6
void E2_WriteSetData_4_(int player);  // the ship of player 0 to 3
void E2_WriteModifyDeathData_4_();
void E2_CopyAllDeathData_4_();
void E2_WriteProgramCheckSum_4_(std::uint16_t v);
int E2_CheckProgramCheckSum_4_(std::uint16_t v);

// All records zero, as at process start (tests).
void BookkeepingReset_4_();
