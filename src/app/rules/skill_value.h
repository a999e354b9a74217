#pragma once
// The skill values of the play's operators and plane: eighteen signed 16-bit
// slots filled at stage start. The arcade side reads a few of them.
#include <cstdint>

inline constexpr int kSkillValues = 18;
inline constexpr int kSkillSubPower = 9;  // sub-shot power added to copy 4's attack set

extern std::int16_t skillValue[kSkillValues];
