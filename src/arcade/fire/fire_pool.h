#pragma once
// The shared enemy-bullet pool: the records and the free-index stack. Only
// the part of the record that the stage rules read and write so far.
#include <cstdint>

inline constexpr int kFireSlots = 384;

struct FireWork {
    std::int16_t remove = 0;  // 0 while live; any other value removes it at the next manager pass
};

extern FireWork FireBuf[kFireSlots];
// Entries 0 .. FireBlankPtr - 1 are the slots in use.
extern std::int16_t FireBlank[kFireSlots];
extern std::int16_t FireBlankPtr;

// The bullet in use at stack position i (0 .. FireBlankPtr - 1).
inline FireWork& FireInUse(int i) {
    return FireBuf[FireBlank[i]];
}
