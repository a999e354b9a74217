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
