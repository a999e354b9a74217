#pragma once
// Each copy's tuning values from its data image: pointers to its system
// graphics, constant and ship-picture tables, and the bullet and enemy-defence
// arrays copied out of the constant table once per engine start.
#include <cstdint>

#include "arcade/phoneptr.h"  // SysGraph_4_

// Tables in the images; SysGraph holds big-endian addresses, ConstTbl host-order
// words (the byte-order pass has turned them).
extern std::uint8_t* SysGraph_2_;
extern std::uint8_t* SysGraph;
extern std::int32_t* ConstTbl_2_;
extern std::int32_t* ConstTbl;
extern std::int32_t* ConstTbl_4_;
extern std::uint8_t* anm_tbl_2_;
extern std::uint8_t* anm_tbl_3_;
extern std::uint8_t* anm_tbl_4_;

// Words in each copy's constant table.
inline constexpr int kConstWords_2_ = 144;
inline constexpr int kConstWords = 158;
inline constexpr int kConstWords_4_ = 177;

inline constexpr int kDefenseSteps = 25;
inline constexpr int kFireAccel_2_ = 24;  // 3 speed classes of 8
inline constexpr int kFireAccel = 80;     // 10 classes
inline constexpr int kFireAccel_4_ = 56;  // 7 classes

extern std::int16_t ItemMovePoint[8];  // target heights of flying items (copy 3)

extern std::int32_t DefenseDecTime_2_;
extern std::int32_t DefenseDecTime;
extern std::int32_t DefenseDecTime_4_;
extern std::int32_t Defense_2_[kDefenseSteps];
extern std::int32_t Defense[kDefenseSteps];
extern std::int32_t Defense_4_[kDefenseSteps];
// Within a class: rank 0 to 3, plus 4 from the second round on.
extern std::int32_t FireAccel_2_[kFireAccel_2_];
extern std::int32_t FireAccel[kFireAccel];
extern std::int32_t FireAccel_4_[kFireAccel_4_];
extern std::int32_t FireSpeedLimit_2_;
extern std::int32_t FireSpeedLimit;
extern std::int32_t FireSpeedLimit_4_;

// Point the table globals into the images; a table that does not fit in its
// image is left null (and reported). Once per copy's boot.
void DataAddressInit_2_();
void DataAddressInit();
void DataAddressInit_4_();
// Copy the arrays out of the constant table; nothing without a table. Copy 2
// takes its second parameter set when National is 0.
void GameDataInit_2_();
void GameDataInit();
void GameDataInit_4_();

// Pointers null and arrays zero (tests).
void GameDataReset();
