#pragma once
// The ending of script actors. Least forms: the death is traced.
#include <cstdint>

#include "arcade/seq/seq_actv.h"

inline constexpr std::int16_t kSeqKindEnemy = 1;

// Marks the running actor as ending with the death mode; the caller dismisses it.
void DeathSequence_2_(std::uint16_t mode);
void DeathSequence(std::uint16_t mode);
void DeathSequence_4_(std::uint16_t mode);
