#pragma once
// The sorted sprite lists of the three copies, which the merge
// (priority_manager.h) writes into the one list the renderer draws.
//
// Copies 2 and 4 keep one list of record numbers per kind of sprite, some
// filled from the bottom (their counter counts up from 0) and some from the
// top (their counter counts down from the last entry). Copy 3 keeps 128
// priority levels as chains through the record numbers: each record written
// for a level is linked in front of it, so a chain holds its level's records
// newest first. Level 127 is never drawn.
#include <cstdint>

#include "arcade/vram.h"

inline constexpr int kNormalPrt = 1024;
inline constexpr int kSubPrt_2_ = 224;
inline constexpr int kSubPrt_4_ = 256;
inline constexpr int kTopSubPrt_4_ = 256;
inline constexpr int kItemPrt_2_ = 40;
inline constexpr int kItemPrt_4_ = 256;
inline constexpr int kShotPrt_2_ = 256;
inline constexpr int kShotPrt_4_ = 224;
inline constexpr int kFirePrt_4_ = 64;
inline constexpr int kInfoPrt = 128;
inline constexpr int kHitPrt_2_ = 1024;
inline constexpr int kPriorityLevels = 128;

// Animation objects from entry 0, sorted by level; text from entry 1023 down.
extern std::uint16_t Normal_Prt_2_[kNormalPrt];
extern std::uint16_t Normal_Prt_4_[kNormalPrt];
extern std::uint16_t NormalPrtCnt_2_;
extern std::uint16_t NormalPrtCnt_4_;
extern std::uint16_t StringPrtCnt_2_;  // text cursor, 1023 when there is no text
extern std::uint16_t StringPrtCnt_4_;
// Split points of the object list: below effects, below the players, info.
extern std::int16_t SubInt_2_;
extern std::int16_t JikiInt_2_;
extern std::int16_t InfoInt_2_;
extern std::int16_t SubInt_4_;
extern std::int16_t JikiInt_4_;
extern std::int16_t InfoInt_4_;

// Effects: normal from 0 up (copy 2's top effects after them), under effects
// from the top down.
extern std::uint16_t Sub_Prt_2_[kSubPrt_2_];
extern std::uint16_t SubPrtCnt_2_;
extern std::uint16_t TopSubCnt_2_;
extern std::uint16_t SubUnderPrtCnt_2_;
extern std::uint16_t Sub_Prt_4_[kSubPrt_4_];
extern std::uint16_t SubPrtCnt_4_;
extern std::uint16_t SubUnderPrtCnt_4_;
extern std::uint16_t TopSub_Prt_4_[kTopSubPrt_4_];
extern std::uint16_t TopSubCnt_4_;

// Items from 0 up; under items from the top down.
extern std::uint16_t Item_Prt_2_[kItemPrt_2_];
extern std::uint16_t ItemPrtCnt_2_;
extern std::uint16_t ItemUnderPrtCnt_2_;
extern std::uint16_t Item_Prt_4_[kItemPrt_4_];
extern std::uint16_t ItemPrtCnt_4_;
extern std::uint16_t ItemUnderPrtCnt_4_;

// Shots from 0 up; copy 2's upper shots from the top down.
extern std::uint16_t Shot_Prt_2_[kShotPrt_2_];
extern std::uint16_t ShotPrtCnt_2_;
extern std::uint16_t ShotUpperPrtCnt_2_;
extern std::uint16_t Shot_Prt_4_[kShotPrt_4_];
extern std::uint16_t ShotPrtCnt_4_;

// Copy 4's bullets drawn below its sorted bullets.
extern std::uint16_t Fire_Prt_4_[kFirePrt_4_];
extern std::uint16_t FirePrtCnt_4_;

// Information sprites.
extern std::uint16_t Info_Prt_2_[kInfoPrt];
extern std::uint16_t InfoPrtCnt_2_;
extern std::uint16_t Info_Prt_4_[kInfoPrt];
extern std::uint16_t InfoPrtCnt_4_;

// Hit boxes of the hit-region display, drawn (and reset) only while it is on.
extern std::uint16_t Hit_Prt_2_[kHitPrt_2_];
extern std::uint16_t HitPrtCnt_2_;
extern std::int32_t HitRegionDisp_2_;

// Copy 3's levels: chain heads (0 = empty) and one link per record number
// (0 ends a chain; record 0 is a header and never linked).
extern std::int16_t PriorityTbl[kPriorityLevels];
extern std::int16_t AtbLinkTbl[kVdcAtbRecords];

// Links the records that will be written next, Atb_Cnt .. Atb_Cnt + n - 1
// (one record for n of 0 or 1), as one block in front of copy 3's level; call
// it before writing them. A level above 127 is clamped to 127 and reported;
// record numbers past the last record are not linked.
void SetPriority(int level, int n);
// Empties level (level & 0xFF, clamped as above).
void ClrPriority(int level);
// Empties all 128 levels; the frame driver calls it every frame.
void PriorityInit();

// The counters of copy 2's and copy 4's lists at their frame-start values,
// as the object resets leave them (text, split points and levels excepted).
void PrtListReset_2_();
void PrtListReset_4_();
