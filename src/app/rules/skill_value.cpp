/*
 * Defines the shared skill slots, all zero until something writes them.
 */
#include "app/rules/skill_value.h"

std::int16_t skillValue[kSkillValues] = {};
