#pragma once
// The value store: numbered integer slots that hold every counter of the
// economy. A record cell that refers to a counter keeps its slot number, never
// its value. Slots are made in order and only freed all at once.
#include <cstdint>

inline constexpr int kValueSlotCapacity = 500;

void initNMS();
void exitNMS();

// Make the next slot (holding 0, or v); -1 when the store is full or closed.
std::int32_t newNMS();
std::int32_t valNMS(std::int32_t v);

// Locked accessors: each takes GameManager::_mutex for the one access.
std::int32_t getNMS(std::int32_t n);
void setNMS(std::int32_t n, std::int32_t v);
void chgNMS(std::int32_t n, std::int32_t d);
std::int32_t clrNMS(std::int32_t n);
// Adds d under the lock, stopping at the largest 32-bit value instead of
// wrapping, and going down no further than lo (a value already below lo is
// kept); returns the new value (0 for a missing slot).
std::int32_t satNMS(std::int32_t n, std::int64_t d, std::int32_t lo = INT32_MIN);
// Under the lock: when the slot holds a value of the sign of `sign` (> 0 or
// < 0), clears it and returns that value; otherwise leaves it and returns 0.
std::int32_t takeNMS(std::int32_t n, int sign);
std::int64_t getNMS64(std::int32_t n);
void setNMS64(std::int32_t n, std::int64_t v);

// Unlocked read for per-frame readers; may be one booking old, never torn.
std::int32_t fastNMS(std::int32_t n);

// How many slots are made.
int countNMS();
