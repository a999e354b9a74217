#pragma once
// The global game-state records of the meta-game. They are allocated once by
// InitUserInfo and live for the whole process; the save code fills them.
#include <cstdint>

#include "app/rules/missions.h"

inline constexpr int kGameInfoCells = 44;
inline constexpr int kRecoInfoCells = 36;
inline constexpr int kStepInfoCells = 254;
inline constexpr int kLoginInfoBytes = 47;
// The score record at start-up: 76 entries, 105 stage words, two spare entries.
inline constexpr int kScoreInfoCells = 183;
inline constexpr int kUserInfoCells = 63;
inline constexpr int kItemInfoCells = 45;

extern std::int32_t* gameInfo;   // cells 19..33 and 35 hold slots of one play's result counters
extern std::int32_t* recoInfo;   // cells 4..15 hold slots of the per-mode score and stage keys
extern std::int32_t* stepInfo;   // progress record of the stage map
extern std::uint8_t* loginInfo;  // login record
extern std::int32_t* scoreInfo;  // stage scores and Infinite Duel entries; see scoreInfoCells()
extern std::int32_t* userInfo;   // cells 0..9 and 11 hold slots, the rest plain values
extern StrokeRow* strokeData;    // the mission rows, copied from the built-in table
extern int strokeCount;
extern std::int32_t itemInfo[kItemInfoCells];  // a slot per item kind; 34..42 are 64-bit slots
extern std::int32_t itemOpus;                  // slot of the pre-stage items in use

// The entries scoreInfo holds now: 76 + its stage words + 2.
int scoreInfoCells();
// Remakes scoreInfo with room for that many stage words, all 0, keeping its
// first 76 entries; false (and the record as it was) when the room cannot be had.
bool resizeScoreInfo(int stageWords);

// Allocates the records, opens the value store, gives every counter its slot,
// then loads the price table and builds the achievement table.
void InitUserInfo();
