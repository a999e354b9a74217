/*
 * Steps a 16-word state and shapes its raw 32-bit output into integer and float ranges. The shared
 * draws each take exactly one step of g_rng whatever their arguments, so the order of calls
 * decides which value each caller gets. SeedState and RandomKeyOf run the same arithmetic on a
 * state the caller owns.
 */
#include "app/core/random.h"

#include <bit>

namespace {

// All zero before the first Seed: the generator then yields 0 until seeded.
RandomState g_rng{};

constexpr std::uint32_t kTemperMask = 0xDA442D20u;
// Single-precision values nearest 1/65535 and 2/65535.
constexpr float kK1 = std::bit_cast<float>(0x37800080u);
constexpr float kK2 = std::bit_cast<float>(0x38000080u);

std::uint32_t next(RandomState& g) {
    auto& s = g.state;
    const std::uint32_t i = g.index;
    const std::uint32_t s0 = s[i];
    const std::uint32_t s13 = s[(i + 13) & 15];
    const std::uint32_t z1 = s0 ^ s13 ^ (s0 << 16) ^ (s13 << 15);
    const std::uint32_t s9 = s[(i + 9) & 15];
    const std::uint32_t z2 = s9 ^ (s9 >> 11);
    const std::uint32_t fresh = z1 ^ z2;
    s[i] = fresh;
    // Adding 15 modulo 16 moves the index back by one, with 0 going to 15.
    g.index = (i + 15) & 15;
    const std::uint32_t s15 = s[g.index];
    const std::uint32_t out =
        s15 ^ (s15 << 2) ^ z2 ^ (z2 << 28) ^ ((s0 ^ s13) << 18) ^ ((fresh << 5) & kTemperMask);
    // The output is also stored, and the next step reads it as its s0.
    s[g.index] = out;
    return out;
}

std::uint32_t next() { return next(g_rng); }

// The remainder is at most 65534, which keeps the result below 1.
float unit(std::uint32_t r) { return float(r % 65535u) * kK1; }

}  // namespace

void SeedState(RandomState& g, std::uint32_t seed) {
    g.index = 0;
    g.state[0] = seed;
    // Seed 1 gives the words 1, 75, 223 and so on, wrapping at 32 bits.
    for (int k = 1; k < 16; ++k) g.state[k] = 2 * g.state[k - 1] + 73;
}

std::uint32_t RandomKeyOf(RandomState& g) { return next(g); }

void Seed(std::uint32_t seed) { SeedState(g_rng, seed); }

std::uint32_t RandomKey() { return next(); }

std::uint32_t Random(std::uint32_t n) {
    const std::uint32_t r = next();
    return n == 0 ? 0 : r % n;
}

std::int32_t RandomRange(std::int32_t a, std::int32_t b) {
    const std::uint32_t r = next();
    // Unsigned arithmetic avoids signed overflow: -2 to 3 gives 6 values. With b = a - 1 it gives
    // 0, which must not reach the remainder.
    const std::uint32_t m = std::uint32_t(b) - std::uint32_t(a) + 1;
    if (m == 0) return a;
    return std::int32_t(std::uint32_t(a) + r % m);
}

float RandomF(float x) { return unit(next()) * x; }

float RandomRangeF(float lo, float hi) { return lo + (hi - lo) * unit(next()); }

float RandomS(float x) { return (float(next() % 65535u) * kK2 - 1.0f) * x; }

RandomState RandomSnapshot() { return g_rng; }

void RandomClear() { g_rng = RandomState{}; }
