#pragma once
// The tutorial's script: one row per step of its 19 chapters, read by the
// tutorial popups and the map.
#include <cstdint>

struct TutorialRow {
    std::int8_t chapter;  // 1..19; negative ends the table
    std::int8_t step;     // from 1, contiguous within the chapter
    std::int8_t kind;     // 1 focus frame, 2 hand to tap, 3 narration
    std::uint8_t pad;
    std::int32_t text;    // narration: a TableText number (-1 while not written); -1 otherwise
    std::int32_t param;   // 0 stays open, 1 closes after the row; 60, 570 the stage frames of rows (3, 1), (3, 13)
};
static_assert(sizeof(TutorialRow) == 12);

inline constexpr int kTutorialRows = 147;
extern const TutorialRow g_aTutorialData[kTutorialRows + 1];  // the last row ends the table

// The first row of that chapter and step, or null.
const TutorialRow* getTutorialData(int chapter, int step);
