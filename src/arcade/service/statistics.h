#pragma once
// The book-keeping screens of the developer menu and the texts they show.
// Copy 4's "Play Status" (IncomeCheck_4_) and "Stage Status" (DeadCheck_4_)
// show and clear its statistics (bookkeeping_4.h); copy 3's "Stage Status"
// (DeadCheck) shows the labels alone. The screens themselves are declared
// with the other rows' in screens.h.
//
// Stage codes are the stage index (over both rounds) times 256 plus a
// fraction in 256ths; play times are frames at 60 a second. An average over
// a play count of 0 is 0.
#include <cstdint>

// Three characters and a NUL: "<round>-<stage>", or "ALL" from 0xE00 (copy 4,
// seven stages a round) or 0x1000 (copy 3, eight).
void MakeStageString(std::uint32_t code, char* out);
void MakeStageString_4_(std::uint32_t code, char* out);
// "hh:mm:ss" and a NUL, the frames first taken modulo 24 hours.
inline constexpr std::uint32_t kDayOfFrames = 5184000;
void MakeTimeString(std::uint32_t frames, char* out);
void MakeTimeString_4_(std::uint32_t frames, char* out);

// Copy 4's ship record fields (words of JikiE2Data_4_; the 32-bit fields in
// two words, as the record holds them in memory).
inline constexpr int kJikiPlayCount = 0;
inline constexpr int kJikiHighStage = 1;  // low byte: the stage index
inline constexpr int kJikiPlayTime = 2;
inline constexpr int kJikiStageSum = 4;
inline constexpr int kJikiHighScore = 6;
inline constexpr int kJikiChainMax = 8;
std::uint32_t JikiField32_4_(int ship, int word);
