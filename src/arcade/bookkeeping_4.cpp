/*
 * Keeps the ship records, the coin and day counters and the stage results in memory and mirrors
 * them in an EEPROM chip. Each of these three groups is stored with a 16-bit sum. Reading a group
 * recomputes its sum, and on a mismatch the group is cleared in memory and written out again. For
 * the stage results a second copy remembers what the chip holds, so an update writes just the
 * changed words. Sums are made from memory, so a group must be read in before part of it is
 * written.
 */
#include "arcade/bookkeeping_4.h"

#include <cstring>

#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/player/player.h"
#include "arcade/settings.h"

std::uint16_t JikiE2Data_4_[kE2Ships_4_][kE2JikiWords_4_] = {};
std::uint32_t CoinCounter_4_ = 0;
std::uint16_t DayCounter_4_ = 0;
std::uint16_t HiddenCharFlg_4_ = 0;
std::uint16_t RandStgClear_4_[kE2RandStages_4_] = {};
std::uint16_t StgClear_4_[kE2Stages_4_] = {};
std::uint16_t RandStgDeath_4_[kE2RandStages_4_] = {};
std::uint16_t StgDeath_4_[kE2Stages_4_] = {};
std::uint16_t E2_RandStgClear_4_[kE2RandStages_4_] = {};
std::uint16_t E2_StgClear_4_[kE2Stages_4_] = {};
std::uint16_t E2_RandStgDeath_4_[kE2RandStages_4_] = {};
std::uint16_t E2_StgDeath_4_[kE2Stages_4_] = {};

namespace {

// The four death and clear records, in chip order, with their last-known copies.
struct DeathRecord {
    std::uint16_t* words;
    std::uint16_t* known;
    int count;
    // A byte offset: word i of the record lies at chipAt + 2 * i.
    int chipAt;
};

const DeathRecord kDeathRecords[] = {
    {RandStgClear_4_, E2_RandStgClear_4_, kE2RandStages_4_, kE2RandStgClearAt_4_},
    {StgClear_4_, E2_StgClear_4_, kE2Stages_4_, kE2StgClearAt_4_},
    {RandStgDeath_4_, E2_RandStgDeath_4_, kE2RandStages_4_, kE2RandStgDeathAt_4_},
    {StgDeath_4_, E2_StgDeath_4_, kE2Stages_4_, kE2StgDeathAt_4_},
};

// Wraps at 65536, so the sum fits the one word kept on the chip.
std::uint16_t sum(const std::uint16_t* words, int count) {
    std::uint16_t s = 0;
    for (int i = 0; i < count; ++i) s = std::uint16_t(s + words[i]);
    return s;
}

std::uint16_t readWord(int at) {
    std::uint16_t v = 0;
    EEP_ReadS_4_(at, &v, sizeof v);
    return v;
}

void writeWord(int at, std::uint16_t v) {
    EEP_WriteS_4_(at, &v, sizeof v);
}

void readJiki() {
    for (int k = 0; k < kE2Ships_4_; ++k) {
        EEP_ReadS_4_(kE2JikiAt_4_ + kE2JikiStride_4_ * k, JikiE2Data_4_[k], sizeof JikiE2Data_4_[k]);
    }
}

void writeJikiRecord(int k) {
    EEP_WriteS_4_(kE2JikiAt_4_ + kE2JikiStride_4_ * k, JikiE2Data_4_[k], sizeof JikiE2Data_4_[k]);
}

void writeGlobalRecords() {
    EEP_WriteS_4_(kE2CoinCounterAt_4_, &CoinCounter_4_, sizeof CoinCounter_4_);
    writeWord(kE2DayCounterAt_4_, DayCounter_4_);
    writeWord(kE2HiddenCharAt_4_, HiddenCharFlg_4_);
    writeWord(kE2GlobalSumAt_4_, E2_MakeGlobalCheckSum_4_());
}

}  // namespace

// Clears memory only; the chip keeps its contents.
void BookkeepingReset_4_() {
    E2_InitAllJikiData_4_();
    E2_InitAllGlobalData_4_();
    E2_InitAllDeathData_4_();
}

void E2_InitAllJikiData_4_() {
    std::memset(JikiE2Data_4_, 0, sizeof JikiE2Data_4_);
}

void E2_InitAllGlobalData_4_() {
    CoinCounter_4_ = 0;
    DayCounter_4_ = 0;
    HiddenCharFlg_4_ = 0;
}

// The last-known copies are cleared too, so E2_WriteModifyDeathData_4_ would find no difference
// afterwards. To clear the chip as well, follow this with E2_WriteAllDeathData_4_.
void E2_InitAllDeathData_4_() {
    for (const auto& r : kDeathRecords) {
        std::memset(r.words, 0, sizeof(std::uint16_t) * std::size_t(r.count));
        std::memset(r.known, 0, sizeof(std::uint16_t) * std::size_t(r.count));
    }
}

std::uint16_t E2_MakeJikiCheckSum_4_() {
    return sum(&JikiE2Data_4_[0][0], kE2Ships_4_ * kE2JikiWords_4_);
}

// Only the low 16 bits of the coin counter count: 65537 coins, 2 days and flag 0 give 3.
std::uint16_t E2_MakeGlobalCheckSum_4_() {
    return std::uint16_t(CoinCounter_4_ + DayCounter_4_ + HiddenCharFlg_4_);
}

std::uint16_t E2_MakeDeathCheckSum_4_() {
    std::uint16_t s = 0;
    for (const auto& r : kDeathRecords) s = std::uint16_t(s + sum(r.words, r.count));
    return s;
}

void E2_WriteAllJikiData_4_() {
    for (int k = 0; k < kE2Ships_4_; ++k) writeJikiRecord(k);
    writeWord(kE2JikiSumAt_4_, E2_MakeJikiCheckSum_4_());
}

void E2_WriteAllGlobalData_4_() {
    // IncDayCounter_4_ is the latch that stops later calls from counting the same day again.
    if (IncDayCounter_4_ == 0 && LifeTimer_4_ >= kDayFrames_4_) {
        // The addition is done in int, so the counter stops at its limit instead of wrapping.
        DayCounter_4_ =
            DayCounter_4_ + 1 >= kDayCounterLimit_4_ ? kDayCounterLimit_4_ : std::uint16_t(DayCounter_4_ + 1);
        IncDayCounter_4_ = 1;
        // The order lets the flag pass both stages in one call: flag 0 with a count that reaches
        // 30 becomes 1 here and 2 on the next line.
        if (HiddenCharFlg_4_ == 0 && DayCounter_4_ >= 7) HiddenCharFlg_4_ = 1;
        if (HiddenCharFlg_4_ == 1 && DayCounter_4_ >= 30) HiddenCharFlg_4_ = 2;
    }
    writeGlobalRecords();
}

void E2_WriteAllDeathData_4_() {
    for (const auto& r : kDeathRecords) {
        EEP_WriteS_4_(r.chipAt, r.words, int(sizeof(std::uint16_t)) * r.count);
    }
    writeWord(kE2DeathSumAt_4_, E2_MakeDeathCheckSum_4_());
}

// Returns 1 when the stored sum matches, 0 when the records had to be cleared and rewritten.
int E2_ReadAllJikiData_4_() {
    readJiki();
    if (readWord(kE2JikiSumAt_4_) == E2_MakeJikiCheckSum_4_()) return 1;
    E2_InitAllJikiData_4_();
    E2_WriteAllJikiData_4_();
    return 0;
}

int E2_ReadAllGlobalData_4_() {
    EEP_ReadS_4_(kE2CoinCounterAt_4_, &CoinCounter_4_, sizeof CoinCounter_4_);
    DayCounter_4_ = readWord(kE2DayCounterAt_4_);
    HiddenCharFlg_4_ = readWord(kE2HiddenCharAt_4_);
    if (readWord(kE2GlobalSumAt_4_) == E2_MakeGlobalCheckSum_4_()) return 1;
    E2_InitAllGlobalData_4_();
    // Writes the cleared values directly, because E2_WriteAllGlobalData_4_ could count a day
    // first.
    writeGlobalRecords();
    return 0;
}

int E2_ReadAllDeathData_4_() {
    for (const auto& r : kDeathRecords) {
        EEP_ReadS_4_(r.chipAt, r.words, int(sizeof(std::uint16_t)) * r.count);
    }
    const bool ok = readWord(kE2DeathSumAt_4_) == E2_MakeDeathCheckSum_4_();
    if (!ok) {
        E2_InitAllDeathData_4_();
        E2_WriteAllDeathData_4_();
    }
    // Needed on both paths: the last-known copies must equal the chip before changes are looked
    // for.
    E2_CopyAllDeathData_4_();
    return ok ? 1 : 0;
}

// Ships are numbered from 1, records from 0. The sum covers all ships, so it is written again even
// though one record changed.
void E2_WriteJikiData_4_(int ship) {
    if (ship < 1 || ship > kE2Ships_4_) {
        AssertLog(1, "bookkeeping_4.cpp:E2_WriteJikiData_4_", "ship number out of range", ship);
        return;
    }
    writeJikiRecord(ship - 1);
    writeWord(kE2JikiSumAt_4_, E2_MakeJikiCheckSum_4_());
}

void E2_WriteSetData_4_(int player) {
    if (player < 0 || player >= kPlayers) {
        AssertLog(1, "bookkeeping_4.cpp:E2_WriteSetData_4_", "player number out of range", player);
        return;
    }
    // With Ship at -1 nothing is written and nothing reported; other bad numbers are reported by
    // E2_WriteJikiData_4_.
    if (Player[player].Ship == -1) return;
    E2_WriteJikiData_4_(Player[player].Ship);
}

void E2_WriteModifyDeathData_4_() {
    // Made from the live words, so it already fits the state the chip has after the loop below.
    writeWord(kE2DeathSumAt_4_, E2_MakeDeathCheckSum_4_());
    for (const auto& r : kDeathRecords) {
        for (int i = 0; i < r.count; ++i) {
            if (r.words[i] != r.known[i]) writeWord(r.chipAt + 2 * i, r.words[i]);
        }
    }
    // Without this the same words would be written again on the next call.
    E2_CopyAllDeathData_4_();
}

void E2_CopyAllDeathData_4_() {
    for (const auto& r : kDeathRecords)
        std::memcpy(r.known, r.words, sizeof(std::uint16_t) * std::size_t(r.count));
}

void E2_WriteProgramCheckSum_4_(std::uint16_t v) {
    writeWord(kE2ProgramSumAt_4_, v);
}

// Returns 1 when the stored program sum equals v; this word belongs to none of the group sums.
int E2_CheckProgramCheckSum_4_(std::uint16_t v) {
    return readWord(kE2ProgramSumAt_4_) == v ? 1 : 0;
}
