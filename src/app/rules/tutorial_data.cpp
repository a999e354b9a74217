/*
 * Holds the tutorial's rows in one constant table and finds a row by its chapter and step. The
 * lookup walks the table from the top until it meets the wanted pair or the closing row, so a miss
 * costs a pass over all 147 rows. No state is kept between calls: a caller can go through a
 * chapter by asking for step 1, then 2 and so on, until it gets null.
 */
#include "app/rules/tutorial_data.h"

// The tutorial's script. Maintainers' data: kinds 1 (a blinking focus frame),
// 2 (a hand the player must tap) and 3 (a line of narration); the text number
// of a narration row, a TableText entry, is kNarration until its text is
// written; param 1 closes the overlay after the row (a screen opens the next
// one), 0 keeps it open, and 60 and 570 are the frame counts at which the
// stage opens rows (3, 1) and (3, 13).
namespace {
// The same -1 stands in the text of the focus and hand rows, so a narration row is known by its
// kind, not by this value. To give one line its text, replace the name in that row; changing the
// value here would give every narration row the same text.
constexpr std::int32_t kNarration = -1;
}  // namespace

// The chapters are not in numeric order (4, 13, 5 and 8, 14, 18, 9), so no index can be computed
// from a chapter. kTutorialRows must grow with the table: a row too many does not compile, while a
// count set too high adds zeroed rows after the closing row, where the lookup does not go. The
// closing row must stay last, as rows after it are not found.
const TutorialRow g_aTutorialData[kTutorialRows + 1] = {
    // chapter, step, kind, -, text, param
    // chapter 1
    {1, 1, 3, 0, kNarration, 0},
    {1, 2, 3, 0, kNarration, 0},
    // chapter 2
    {2, 1, 2, 0, -1, 1},
    {2, 2, 2, 0, -1, 1},
    {2, 3, 3, 0, kNarration, 0},
    {2, 4, 1, 0, -1, 0},
    {2, 5, 3, 0, kNarration, 0},
    {2, 6, 1, 0, -1, 0},
    {2, 7, 3, 0, kNarration, 0},
    {2, 8, 1, 0, -1, 0},
    {2, 9, 3, 0, kNarration, 0},
    {2, 10, 1, 0, -1, 0},
    {2, 11, 3, 0, kNarration, 0},
    {2, 12, 3, 0, kNarration, 0},
    {2, 13, 2, 0, -1, 1},
    // chapter 3
    {3, 1, 3, 0, kNarration, 60},
    {3, 2, 1, 0, -1, 0},
    {3, 3, 3, 0, kNarration, 0},
    {3, 4, 1, 0, -1, 0},
    {3, 5, 3, 0, kNarration, 0},
    {3, 6, 3, 0, kNarration, 0},
    {3, 7, 3, 0, kNarration, 0},
    {3, 8, 1, 0, -1, 0},
    {3, 9, 3, 0, kNarration, 0},
    {3, 10, 1, 0, -1, 0},
    {3, 11, 3, 0, kNarration, 0},
    {3, 12, 3, 0, kNarration, 1},
    {3, 13, 1, 0, -1, 570},
    {3, 14, 3, 0, kNarration, 0},
    {3, 15, 3, 0, kNarration, 0},
    {3, 16, 3, 0, kNarration, 1},
    {3, 17, 3, 0, kNarration, 0},
    {3, 18, 1, 0, -1, 0},
    {3, 19, 3, 0, kNarration, 0},
    {3, 20, 3, 0, kNarration, 0},
    {3, 21, 2, 0, -1, 1},
    // chapter 4
    {4, 1, 3, 0, kNarration, 0},
    {4, 2, 3, 0, kNarration, 1},
    // chapter 13
    {13, 1, 3, 0, kNarration, 0},
    {13, 2, 3, 0, kNarration, 0},
    {13, 3, 2, 0, -1, 1},
    // chapter 5
    {5, 1, 3, 0, kNarration, 0},
    {5, 2, 3, 0, kNarration, 0},
    {5, 3, 3, 0, kNarration, 0},
    {5, 4, 2, 0, -1, 1},
    {5, 5, 2, 0, -1, 0},
    {5, 6, 2, 0, -1, 1},
    // chapter 6
    {6, 1, 3, 0, kNarration, 0},
    {6, 2, 3, 0, kNarration, 0},
    {6, 3, 2, 0, -1, 1},
    {6, 4, 3, 0, kNarration, 0},
    {6, 5, 3, 0, kNarration, 0},
    {6, 6, 2, 0, -1, 0},
    {6, 7, 2, 0, -1, 1},
    {6, 8, 2, 0, -1, 1},
    {6, 9, 3, 0, kNarration, 1},
    // chapter 7
    {7, 1, 3, 0, kNarration, 0},
    {7, 2, 3, 0, kNarration, 0},
    {7, 3, 2, 0, -1, 1},
    {7, 4, 2, 0, -1, 1},
    {7, 5, 3, 0, kNarration, 0},
    // chapter 8
    {8, 1, 3, 0, kNarration, 0},
    {8, 2, 3, 0, kNarration, 0},
    {8, 3, 3, 0, kNarration, 0},
    {8, 4, 3, 0, kNarration, 1},
    // chapter 14
    {14, 1, 3, 0, kNarration, 0},
    {14, 2, 3, 0, kNarration, 0},
    {14, 3, 3, 0, kNarration, 0},
    {14, 4, 2, 0, -1, 0},
    {14, 5, 3, 0, kNarration, 0},
    {14, 6, 3, 0, kNarration, 0},
    {14, 7, 3, 0, kNarration, 1},
    // chapter 18
    {18, 1, 3, 0, kNarration, 0},
    {18, 2, 3, 0, kNarration, 0},
    {18, 3, 3, 0, kNarration, 0},
    {18, 4, 2, 0, -1, 1},
    {18, 5, 2, 0, -1, 1},
    // chapter 9
    {9, 1, 3, 0, kNarration, 0},
    {9, 2, 3, 0, kNarration, 0},
    {9, 3, 3, 0, kNarration, 0},
    {9, 4, 2, 0, -1, 1},
    // chapter 10
    {10, 1, 3, 0, kNarration, 0},
    {10, 2, 3, 0, kNarration, 0},
    {10, 3, 3, 0, kNarration, 0},
    {10, 4, 2, 0, -1, 1},
    {10, 5, 3, 0, kNarration, 0},
    {10, 6, 3, 0, kNarration, 0},
    {10, 7, 2, 0, -1, 1},
    {10, 8, 3, 0, kNarration, 0},
    {10, 9, 3, 0, kNarration, 0},
    {10, 10, 3, 0, kNarration, 0},
    {10, 11, 2, 0, -1, 0},
    {10, 12, 2, 0, -1, 1},
    {10, 13, 3, 0, kNarration, 0},
    {10, 14, 3, 0, kNarration, 0},
    {10, 15, 3, 0, kNarration, 0},
    {10, 16, 2, 0, -1, 1},
    // chapter 15
    {15, 1, 3, 0, kNarration, 0},
    {15, 2, 3, 0, kNarration, 0},
    {15, 3, 3, 0, kNarration, 1},
    // chapter 11
    {11, 1, 3, 0, kNarration, 0},
    {11, 2, 3, 0, kNarration, 0},
    {11, 3, 2, 0, -1, 1},
    {11, 4, 2, 0, -1, 1},
    {11, 5, 2, 0, -1, 1},
    {11, 6, 3, 0, kNarration, 0},
    {11, 7, 3, 0, kNarration, 0},
    {11, 8, 3, 0, kNarration, 0},
    {11, 9, 3, 0, kNarration, 0},
    {11, 10, 3, 0, kNarration, 0},
    {11, 11, 2, 0, -1, 1},
    {11, 12, 3, 0, kNarration, 0},
    {11, 13, 3, 0, kNarration, 0},
    {11, 14, 2, 0, -1, 1},
    {11, 15, 3, 0, kNarration, 0},
    {11, 16, 3, 0, kNarration, 0},
    {11, 17, 3, 0, kNarration, 0},
    {11, 18, 2, 0, -1, 0},
    {11, 19, 2, 0, -1, 1},
    {11, 20, 1, 0, -1, 0},
    {11, 21, 3, 0, kNarration, 0},
    {11, 22, 3, 0, kNarration, 1},
    // chapter 19
    {19, 1, 2, 0, -1, 1},
    {19, 2, 2, 0, -1, 1},
    // chapter 16
    {16, 1, 3, 0, kNarration, 0},
    {16, 2, 3, 0, kNarration, 1},
    // chapter 17
    {17, 1, 3, 0, kNarration, 0},
    {17, 2, 3, 0, kNarration, 0},
    {17, 3, 3, 0, kNarration, 0},
    {17, 4, 3, 0, kNarration, 0},
    {17, 5, 3, 0, kNarration, 0},
    {17, 6, 3, 0, kNarration, 0},
    {17, 7, 3, 0, kNarration, 0},
    {17, 8, 3, 0, kNarration, 1},
    // chapter 12
    {12, 1, 3, 0, kNarration, 0},
    {12, 2, 3, 0, kNarration, 0},
    {12, 3, 3, 0, kNarration, 0},
    {12, 4, 2, 0, -1, 0},
    {12, 5, 3, 0, kNarration, 0},
    {12, 6, 3, 0, kNarration, 0},
    {12, 7, 2, 0, -1, 0},
    {12, 8, 3, 0, kNarration, 0},
    {12, 9, 3, 0, kNarration, 0},
    {12, 10, 3, 0, kNarration, 0},
    {12, 11, 2, 0, -1, 0},
    {12, 12, 2, 0, -1, 0},
    {12, 13, 3, 0, kNarration, 1},
    {-1, 0, 0, 0, -1, -1},
};

// For (13, 1) the search passes the 38 rows of chapters 1 to 4 and returns the next one. The
// pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed.
const TutorialRow* getTutorialData(int chapter, int step) {
    // The sign is tested before the row is compared, so the closing row is not returned even for
    // (-1, 0), the pair it holds. Without that row the walk would leave the array.
    for (const TutorialRow* row = g_aTutorialData; row->chapter >= 0; ++row) {
        // Both small fields widen to int here, so chapter 257 matches nothing instead of wrapping
        // to 1.
        if (row->chapter == chapter && row->step == step) return row;
    }
    // Reached for a step past the chapter's last, such as (4, 3), and for a chapter without rows,
    // such as 0 or 20.
    return nullptr;
}
