/*
 * Finds each copy's tables through the address words in its image headers, then copies the bullet
 * and defence values out of the constant table into plain arrays. The DataAddressInit functions
 * must run first: they set the table pointers that the GameDataInit functions read, and a null
 * pointer makes those leave their arrays as they were. The table's length is checked once, when
 * its pointer is set, and the later word reads rely on that.
 */
#include "arcade/gamedata.h"

#include <cstring>

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/boot_state.h"
#include "arcade/directory.h"

std::uint8_t* SysGraph_2_ = nullptr;
std::uint8_t* SysGraph = nullptr;
std::int32_t* ConstTbl_2_ = nullptr;
std::int32_t* ConstTbl = nullptr;
std::int32_t* ConstTbl_4_ = nullptr;
std::uint8_t* anm_tbl_2_ = nullptr;
std::uint8_t* anm_tbl_3_ = nullptr;
std::uint8_t* anm_tbl_4_ = nullptr;

std::int16_t ItemMovePoint[8] = {};

std::int32_t DefenseDecTime_2_ = 0;
std::int32_t DefenseDecTime = 0;
std::int32_t DefenseDecTime_4_ = 0;
std::int32_t Defense_2_[kDefenseSteps] = {};
std::int32_t Defense[kDefenseSteps] = {};
std::int32_t Defense_4_[kDefenseSteps] = {};
std::int32_t FireAccel_2_[kFireAccel_2_] = {};
std::int32_t FireAccel[kFireAccel] = {};
std::int32_t FireAccel_4_[kFireAccel_4_] = {};
std::int32_t FireSpeedLimit_2_ = 0;
std::int32_t FireSpeedLimit = 0;
std::int32_t FireSpeedLimit_4_ = 0;

namespace {

// The n-th 32-bit word of a header or table, as an address of the copy.
std::uint8_t* addressWord(int copy, const std::uint8_t* table, int n) {
    if (!table) return nullptr;
    // The table is a byte pointer, hence the factor of 4: word 7 is read at byte 28.
    return DataImageAddressAt(copy, table + 4 * n);
}

// A missing table gives null quietly; one that is too short is reported too. Copy 3's 158 words,
// for example, need 632 bytes inside the image.
std::int32_t* constTable(int copy, std::uint8_t* table, int words, const char* where) {
    if (!table) return nullptr;
    if (!DataImageHolds(copy, table, std::size_t(words) * 4)) {
        AssertLog(1, where, "constant table runs past the end of the data image", words);
        return nullptr;
    }
    return reinterpret_cast<std::int32_t*>(table);
}

// Constant word n; the table may sit at any byte of the image.
std::int32_t word(const std::int32_t* table, int n) {
    // Goes back to a byte address because dereferencing the int32 pointer itself would need an
    // aligned table.
    return std::int32_t(ReadHost32(reinterpret_cast<const std::uint8_t*>(table) + 4 * n));
}

// Where a parameter set stands in a constant table: the words of the defence
// step time and speed limit, the first defence word, and the runs of words
// that make up the bullet speeds, in order.
struct WordRun {
    int first;
    int count;
};

struct ParamSet {
    int decTime;
    int defense;
    int speedLimit;
    // Unnamed runs are zero-filled, so their count of 0 makes takeSet pass over them.
    WordRun accel[3];
};

// The run counts of a set must add up to the size of the array it fills, as takeSet checks no
// bounds: 24 here, 8 + 16 in the second set.
constexpr ParamSet kSet2 = {110, 111, 109, {{85, 24}}};
constexpr ParamSet kSet2Second = {27, 28, 84, {{0, 8}, {53, 16}}};  // National 0
constexpr ParamSet kSet3 = {19, 20, 60, {{70, 80}}};
// 8 + 16 + 32 gives copy 4's 56 speeds; the last run ends at word 176, the last of the table's
// 177.
constexpr ParamSet kSet4 = {27, 28, 84, {{0, 8}, {53, 16}, {145, 32}}};

// The arrays one copy fills.
struct CopyArrays {
    std::int32_t* decTime;
    std::int32_t* defense;
    std::int32_t* speedLimit;
    std::int32_t* accel;
};

const CopyArrays kCopy2 = {&DefenseDecTime_2_, Defense_2_, &FireSpeedLimit_2_, FireAccel_2_};
const CopyArrays kCopy3 = {&DefenseDecTime, Defense, &FireSpeedLimit, FireAccel};
const CopyArrays kCopy4 = {&DefenseDecTime_4_, Defense_4_, &FireSpeedLimit_4_, FireAccel_4_};

void takeSet(const std::int32_t* table, const ParamSet& set, const CopyArrays& out) {
    *out.decTime = word(table, set.decTime);
    *out.speedLimit = word(table, set.speedLimit);
    for (int i = 0; i < kDefenseSteps; ++i) out.defense[i] = word(table, set.defense + i);
    // One output pointer runs on through all the runs, packing them together: with kSet4, word 53
    // lands in accel[8] and word 145 in accel[24].
    std::int32_t* accel = out.accel;
    for (const WordRun& run : set.accel) {
        for (int i = 0; i < run.count; ++i) *accel++ = word(table, run.first + i);
    }
}

}  // namespace

void GameDataReset() {
    SysGraph_2_ = SysGraph = nullptr;
    ConstTbl_2_ = ConstTbl = ConstTbl_4_ = nullptr;
    anm_tbl_2_ = anm_tbl_3_ = anm_tbl_4_ = nullptr;
    std::memset(ItemMovePoint, 0, sizeof ItemMovePoint);
    DefenseDecTime_2_ = DefenseDecTime = DefenseDecTime_4_ = 0;
    std::memset(Defense_2_, 0, sizeof Defense_2_);
    std::memset(Defense, 0, sizeof Defense);
    std::memset(Defense_4_, 0, sizeof Defense_4_);
    std::memset(FireAccel_2_, 0, sizeof FireAccel_2_);
    std::memset(FireAccel, 0, sizeof FireAccel);
    std::memset(FireAccel_4_, 0, sizeof FireAccel_4_);
    FireSpeedLimit_2_ = FireSpeedLimit = FireSpeedLimit_4_ = 0;
}

void DataAddressInit_2_() {
    SysGraph_2_ = addressWord(2, Sequence_Ptr_2_, 7);
    ConstTbl_2_ =
        constTable(2, addressWord(2, Sequence_Ptr_2_, 5), kConstWords_2_, "gamedata.cpp:DataAddressInit_2_");
    anm_tbl_2_ = addressWord(2, Resource_Ptr_2_, 12);
}

void DataAddressInit() {
    SysGraph = SEQPTR_SYSGRP;
    ConstTbl = constTable(3, SEQPTR_CSTDAT, kConstWords, "gamedata.cpp:DataAddressInit");
    anm_tbl_3_ = addressWord(3, Resource_Ptr_3_, 12);
    // Without a table ItemMovePoint keeps its earlier values.
    if (!ConstTbl) return;
    // Words 61 to 68, each cut to its low 16 bits.
    for (int i = 0; i < 8; ++i) ItemMovePoint[i] = std::int16_t(word(ConstTbl, 61 + i));
}

void DataAddressInit_4_() {
    SysGraph_4_ = addressWord(4, Sequence_Ptr_4_, 7);
    ConstTbl_4_ =
        constTable(4, addressWord(4, Sequence_Ptr_4_, 5), kConstWords_4_, "gamedata.cpp:DataAddressInit_4_");
    anm_tbl_4_ = addressWord(4, Resource_Ptr_4_, 12);
}

void GameDataInit_2_() {
    // National is read at this call only, so a later change has no effect until the copy is made
    // again.
    if (ConstTbl_2_) takeSet(ConstTbl_2_, National != 0 ? kSet2 : kSet2Second, kCopy2);
}

void GameDataInit() {
    if (ConstTbl) takeSet(ConstTbl, kSet3, kCopy3);
}

void GameDataInit_4_() {
    if (ConstTbl_4_) takeSet(ConstTbl_4_, kSet4, kCopy4);
}
