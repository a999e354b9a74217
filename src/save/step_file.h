#pragma once
// The stage editor's working copy: stepInfo (254 signed 32-bit entries, one
// per value of a stage) and its pattern list, held here beside it. Entry 156
// is the list's length; entries 158 and 159 stay 0. The file "step.bin"
// (plain JSON) keeps the copy between runs; SaveManager reads and writes it.
#include <cstdint>
#include <span>

namespace Json {
class Value;
}

namespace step_info {
inline constexpr int kGame = 3;
inline constexpr int kSelHero = 20;
inline constexpr int kPatterns = 156;
inline constexpr int kItemPzako = 160;  // "item_pzako" .. "item_heavy": 160..165
inline constexpr int kStar2 = 166;      // "star2_%d"
inline constexpr int kStarVal = 169;    // "star%d_val"
inline constexpr int kBase = 172;       // "base_speed", "base_power", "base_hp", "base_bonus"
inline constexpr int kSkillUsed = 183;  // "askill_used"
inline constexpr int kSkills = 184;     // "askill": 18 values
inline constexpr int kSkillCount = 18;
inline constexpr int kExtend = 202;     // "aextend": 20 values
inline constexpr int kExtendCount = 20;
}  // namespace step_info

// One pattern of the working copy: eight values, the fourth unused.
struct StepInfoPattern {
    std::int32_t order, frame, kind, unused, v, h, repeat, addfrm;
};

// The working copy's patterns (as many as entry 156 says, never more than held).
std::span<const StepInfoPattern> stepInfoPatterns();
// Releases the list; entry 156 becomes 0.
void stepInfoClearPatterns();
// A new zeroed list of count entries; entry 156 becomes count.
std::span<StepInfoPattern> stepInfoNewPatterns(int count);

// The working copy as the object "step.bin" holds, with the operator-skill
// fields when withSkills.
Json::Value stepInfoObject(bool withSkills);
