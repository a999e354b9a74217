#pragma once
// The one random generator of the whole application (WELL512 over 16 words).
// The arcade engine, the draws of the meta-game, the daily rounds and the
// multiplayer peers all advance the same sequence, and peers seeded alike
// must see the same draws, so the sequence for a seed never changes.
#include <cstdint>

void Seed(std::uint32_t seed);
std::uint32_t RandomKey();
// raw mod n; 0 for n = 0 (still advances the generator).
std::uint32_t Random(std::uint32_t n);
// a + raw mod (b - a + 1); a when that range is empty.
std::int32_t RandomRange(std::int32_t a, std::int32_t b);
float RandomF(float x);                  // [0, x)
float RandomRangeF(float lo, float hi);  // [lo, hi)
float RandomS(float x);                  // [-x, x)

// The generator's words, for tests and the multiplayer check.
struct RandomState {
    std::uint32_t state[16];
    std::uint32_t index;
};
RandomState RandomSnapshot();
// A generator of the caller's own with the same arithmetic as Seed and
// RandomKey, for draws that must not move the shared sequence.
void SeedState(RandomState& g, std::uint32_t seed);
std::uint32_t RandomKeyOf(RandomState& g);
// Back to the unseeded all-zero state of a fresh process (tests).
void RandomClear();
