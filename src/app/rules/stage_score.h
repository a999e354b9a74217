#pragma once
// Stage results. Each campaign stage index keeps one score word in
// scoreInfo, from entry 76: bits 0 to 23 the best score, 24 to 27 a 4-bit
// value of the last improving play, 28 and 29 the normal-mode stars, 30 and
// 31 the hard-mode stars. The words count only up to entry 0, the highest
// stage index reached; entry 3 is the number of stages.
#include <cstdint>

inline constexpr int kScoreWordBase = 76;
inline constexpr int kScoreLimStage = 0;  // "lim_stage"
inline constexpr int kScoreMaxStage = 3;  // "max_stage"
inline constexpr std::int32_t kBestScoreMax = 0xFFFFFF;

// Records the result of a campaign stage: stage index, the play's score, its
// stars (the count in bits 0 and 1 in normal mode, in bits 2 and 3 in hard
// mode; negative when not cleared) and the 4-bit extra value. Counts the
// achievements and sends the analytics events. Returns -1 for a new stage
// reached or a mode's first stars, 1 when the stars or the best score rose,
// 0 when nothing is new or the stage index is not a stage; the caller saves
// the score file when the result is not 0.
int fScoreSubmit(int stage, int score, int stars, int extra);

// The friends' score list's text of a score word: the score in bits 8 to
// 31, the extra value in bits 4 to 7, the stars in bits 0 to 3, in hex.
const char* fScoreString(std::int32_t word);
