#pragma once
// The free-index stacks of the shot pools.
#include <cstdint>

// Fills the stack with 0..n-1, none in use.
inline void ShotPoolReset(std::uint16_t* blank, int n, std::uint16_t& used) {
    for (int i = 0; i < n; ++i) blank[i] = std::uint16_t(i);
    used = 0;
}
// The next free index, or -1 when all n are in use.
inline int ShotPoolTake(std::uint16_t* blank, int n, std::uint16_t& used) {
    if (used >= n) return -1;
    return blank[used++];
}
// Frees `index` among the live entries: the last live entry takes its place.
// An index that is not live is left alone.
inline void ShotPoolFree(std::uint16_t* blank, std::uint16_t& used, int index) {
    for (int i = 0; i < used; ++i) {
        if (blank[i] != index) continue;
        --used;
        if (i != used) {
            blank[i] = blank[used];
            blank[used] = std::uint16_t(index);
        }
        return;
    }
}
