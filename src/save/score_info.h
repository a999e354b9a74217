#pragma once
// The layout of the score record scoreInfo (signed 32-bit entries; the stage
// words from entry 76 are described in app/stage_score.h) and the stage score
// string that carries the stage words in text.
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/rules/stage_score.h"

namespace score_info {
inline constexpr int kLimStage = kScoreLimStage;  // "lim_stage": highest cleared stage index, -1 none
inline constexpr int kLimFirst = 1;               // "lim_first"
inline constexpr int kCurStage = 2;               // "cur_stage"
inline constexpr int kMaxStage = kScoreMaxStage;  // "max_stage": the number of stage words
inline constexpr int kNickByte = 16;              // "nick": 7 bytes and a zero
inline constexpr int kNickChars = 7;
inline constexpr int kCountry = 6;                // "country"
inline constexpr int kArea = 7;                   // "area": 7 entries
inline constexpr int kAreas = 7;
inline constexpr int kInfiniteNickByte = 56;      // "infinite_nick": 199 bytes and a zero
inline constexpr int kInfiniteNickChars = 199;
inline constexpr int kInfiniteCountry = 64;       // "infinite_country"
inline constexpr int kFacebookLoginByte = 260;    // "infinite_facebookLogin": signed 8-bit
inline constexpr int kFacebookIdByte = 264;       // "infinite_facebookId": signed 64-bit
inline constexpr int kOperators = 68;             // "infinite_operator": 4 entries
inline constexpr int kFighters = 72;              // "infinite_fighter": 4 entries
inline constexpr int kInfiniteSlots = 4;
// The stage counts a file may set; below them the count stays what it was.
inline constexpr int kMinMaxStage = 106;
inline constexpr int kMaxMaxStage = 1999;
}  // namespace score_info

// The values of a stage score string: pieces at ",", each 1 to 16 hexadecimal
// digits giving its low 32 bits. Reading stops at the first piece that is not
// one (empty, longer, or with another character), keeping the values before it.
std::vector<std::uint32_t> splitScoreWords(std::string_view text);

// A stage word from its value in the string: the inverse of fScoreString.
constexpr std::uint32_t scoreWordOf(std::uint32_t v) { return (v << 28) | (v >> 8) | (((v >> 4) & 0xF) << 24); }
