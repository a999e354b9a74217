#pragma once
// The inner rounds of SEED, shared by the one-block calls and the CBC loops.
// The S-boxes are built at compile time from their algebraic form (a power in
// GF(2^8) followed by an affine map), then spread into the four 32-bit tables
// of the G function.
#include <array>
#include <cstdint>
#include <cstring>

namespace seed_detail {

// GF(2^8) modulo x^8 + x^6 + x^5 + x + 1.
constexpr std::uint8_t gfMul(std::uint8_t a, std::uint8_t b) {
    unsigned r = 0, x = a;
    for (; b; b >>= 1) {
        if (b & 1) r ^= x;
        x <<= 1;
        if (x & 0x100) x ^= 0x163;
    }
    return std::uint8_t(r);
}

constexpr std::uint8_t gfPow(std::uint8_t x, unsigned e) {
    std::uint8_t r = 1;
    for (; e; e >>= 1) {
        if (e & 1) r = gfMul(r, x);
        x = gfMul(x, x);
    }
    return r;
}

// S(x) = A * x^e + c, with A given by the images of the eight unit bits.
constexpr std::uint8_t sbox(std::uint8_t x, unsigned e, const std::array<std::uint8_t, 8>& columns,
                            std::uint8_t c) {
    std::uint8_t v = gfPow(x, e), r = c;
    for (int b = 0; b < 8; ++b) {
        if ((v >> b) & 1) r ^= columns[std::size_t(b)];
    }
    return r;
}

constexpr std::array<std::uint8_t, 8> kS1Columns{0x2c, 0xd0, 0x69, 0xc2, 0x41, 0x44, 0x58, 0xe2};
constexpr std::array<std::uint8_t, 8> kS2Columns{0xd0, 0x2a, 0xe1, 0x2c, 0x21, 0x30, 0xa2, 0x6c};

// Table t takes byte t of the G input: bytes 0 and 2 go through S1, 1 and 3
// through S2; each output byte keeps the bits of its mask.
constexpr std::array<std::array<std::uint32_t, 256>, 4> makeTables() {
    constexpr std::uint8_t m[4] = {0xfc, 0xf3, 0xcf, 0x3f};
    std::array<std::array<std::uint32_t, 256>, 4> t{};
    for (unsigned x = 0; x < 256; ++x) {
        std::uint8_t s1 = sbox(std::uint8_t(x), 247, kS1Columns, 169);
        std::uint8_t s2 = sbox(std::uint8_t(x), 251, kS2Columns, 56);
        for (int table = 0; table < 4; ++table) {
            std::uint8_t y = (table % 2 == 0) ? s1 : s2;
            std::uint32_t w = 0;
            for (int z = 0; z < 4; ++z) w |= std::uint32_t(y & m[(z + table) % 4]) << (8 * z);
            t[std::size_t(table)][x] = w;
        }
    }
    return t;
}

inline constexpr auto kSS = makeTables();

inline std::uint32_t G(std::uint32_t x) {
    return kSS[0][x & 0xff] ^ kSS[1][(x >> 8) & 0xff] ^ kSS[2][(x >> 16) & 0xff] ^ kSS[3][x >> 24];
}

inline std::uint32_t loadBE(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return __builtin_bswap32(v);
}

inline void storeBE(std::uint8_t* p, std::uint32_t v) {
    v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
}

// N blocks side by side, each as L0 L1 R0 R1. The rounds of one block depend on
// each other, the blocks do not: running several at once keeps the table
// lookups of the processor busy.
template <int N>
using Lanes = std::uint32_t[N][4];

// Half-round: words L ^= F(R, k).
template <int N, int L, int R>
inline void halfRound(Lanes<N>& b, const std::uint32_t* k) {
    std::uint32_t c[N], d[N];
    for (int n = 0; n < N; ++n) {
        c[n] = b[n][R] ^ k[0];
        d[n] = b[n][R + 1] ^ k[1];
    }
    for (int n = 0; n < N; ++n) d[n] = G(c[n] ^ d[n]);
    for (int n = 0; n < N; ++n) c[n] = G(c[n] + d[n]);
    for (int n = 0; n < N; ++n) d[n] = G(d[n] + c[n]);
    for (int n = 0; n < N; ++n) {
        c[n] += d[n];
        b[n][L] ^= c[n];
        b[n][L + 1] ^= d[n];
    }
}

// The sixteen rounds; decryption takes the round keys from the end. The
// output halves come out swapped.
template <int N, bool Decrypt>
inline void rounds(Lanes<N>& b, const std::uint32_t* rk) {
    for (int r = 0; r < 16; r += 2) {
        halfRound<N, 0, 2>(b, rk + (Decrypt ? 30 - 2 * r : 2 * r));
        halfRound<N, 2, 0>(b, rk + (Decrypt ? 28 - 2 * r : 2 * r + 2));
    }
    for (int n = 0; n < N; ++n) {
        std::uint32_t l0 = b[n][0], l1 = b[n][1];
        b[n][0] = b[n][2];
        b[n][1] = b[n][3];
        b[n][2] = l0;
        b[n][3] = l1;
    }
}

}  // namespace seed_detail
