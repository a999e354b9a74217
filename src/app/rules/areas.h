#pragma once
// Area scores: the campaign's stages are grouped in areas of 15. The player's
// area score is the sum of its stage scores plus a bonus for hard-mode stars;
// the downloaded area rankings (StoreManager's area-score list) are kept
// sorted and ranked here. Engine thread only.
#include <vector>

#include "online/area_score.h"

inline constexpr int kAreaStages = 15;
inline constexpr int kAreas = 7;

// stage / 15 + 1 for stage indexes 0 to 89; 0 from 90 on (the seventh area).
int hAreaInStage(int stage);
// The player's score of area 1 to 7 over the stages up to the highest
// reached; 0 for any other area. The hard-star bonuses are price-table
// entries 76 to 78, read on the first call and kept.
int hAreaUserScore(int area);
// Areas 1 to 3 together: the leaderboard total.
int fScoreSubmitTotal();

// Sorts the list by area, then score from the highest, and ranks each area
// from 1; an entry with the score of the one before it takes its rank.
void hAreaScoresSort();
// The entries of one area in list order. One list, refilled on every call and
// valid until the next; it owns nothing.
const std::vector<AreaScore*>& hAreaGetScores(int area);
// Removes and destroys the entries of one area (and drops them from the list
// that hAreaGetScores handed out).
void hAreaRemoveScores(int area);
// The 1-based place of the player's own entry among its area's entries; 0
// when absent.
int hAreaUserOrder(int area);
// The index in the whole list of the player's own entry of the area; -1 when absent.
int hAreaUserIndex(int area);

// Forgets the bonuses read, so the next hAreaUserScore reads them again (tests).
void resetAreaBonus();
