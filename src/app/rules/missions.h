#pragma once
// The in-game mission rows (strokes): one row per step of a mission chain.
#include <cstdint>

#pragma pack(push, 1)
struct StrokeRow {
    std::uint8_t group;         // 1..23; the rows of a group are consecutive
    std::uint8_t step;
    std::int16_t title;         // text index
    std::int8_t state;          // 0 hidden, 1 running, 2 reward ready, 9 reward taken
    std::uint8_t rewardKind;    // an item kind; 99 an operator id
    std::int16_t rewardPicture;
    std::int32_t rewardCount;   // the operator id for kind 99
    std::int32_t goal;
    std::int8_t counter;        // index into achievements
    std::uint8_t mark;
    std::uint16_t reserved;
};
#pragma pack(pop)
static_assert(sizeof(StrokeRow) == 20);

inline constexpr int kStrokeRows = 201;       // rows in use
inline constexpr int kStrokeTableRows = 208;  // rows of the built-in table

// The built-in mission table; its rows are data that the missions code owns.
extern const StrokeRow g_aStrokeData[kStrokeTableRows];

// ---- Stage missions ----
// One row per mission kind; texts are TableText numbers.
struct MissionRow {
    std::int8_t kind;  // negative ends the table
    std::uint8_t goalText;
    std::uint8_t commentText;
    std::uint8_t reserved3;
    std::uint16_t failText;
    std::uint8_t clearId;  // read by the in-play HUD
    std::uint8_t reserved7;
    std::uint8_t failId;   // read by the in-play HUD
    std::uint8_t reserved9;
    std::uint16_t detailText;
    std::uint16_t shortText;
};
static_assert(sizeof(MissionRow) == 14);

inline constexpr int kMissionKinds = 27;
extern const MissionRow g_aMissionData[kMissionKinds + 1];  // the last row ends the table

// The texts of a mission kind, formatted with the mission's number. The goal
// text falls back to the number with thousands separators for an unknown
// kind or an empty result; the others give " " for an unknown kind.
const char* fMissionText(int kind, int n);
const char* fMissionComment(int kind, int n);
const char* fMissionDetail(int kind, int n);
// Formatted with b for kind 2 (the life share), with a for every other kind.
const char* fMissionFail(int kind, int a, int b);
const char* fMissionShort(int kind);  // unformatted
// 255 for an unknown kind.
int fGetMissionClearId(int kind);
int fGetMissionFailId(int kind);

// ---- Achievements ----
// Asks the game service to unlock every platform achievement of this counter
// whose goal the counter has reached and that is not unlocked yet. Rows are
// not marked here: the service's answer sets the flag, so a row is asked
// again on each call until then.
void hAchievement(int counter);
// Recomputes every strokeData row: in each group the first row whose reward
// is not taken runs (1) or has its reward ready (2); the rest are hidden.
void hStrokeCalc();
