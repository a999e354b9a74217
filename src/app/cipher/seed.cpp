/*
 * Expands a 128-bit key into 32 round-key words and uses them to encipher or decipher one block in
 * place. Both directions share cryptBlock and one schedule, which E_SEED_KeySchedule must have
 * filled first; the template flag makes rounds take its keys in reverse.
 */
#include "app/cipher/seed.h"

#include "app/cipher/seed_rounds.h"

using namespace seed_detail;

namespace {

// A shift by 32 is undefined, so s = 0, which the first round passes, returns v unchanged.
std::uint32_t rotl(std::uint32_t v, int s) { return s ? (v << s) | (v >> (32 - s)) : v; }

template <bool Decrypt>
void cryptBlock(std::uint32_t block[4], const seed_key_struct* schedule) {
    std::uint8_t bytes[16];
    std::memcpy(bytes, block, 16);
    Lanes<1> b;
    for (int i = 0; i < 4; ++i) b[0][i] = loadBE(bytes + 4 * i);
    rounds<1, Decrypt>(b, schedule->data);
    for (int i = 0; i < 4; ++i) storeBE(bytes + 4 * i, b[0][i]);
    std::memcpy(block, bytes, 16);
}

}  // namespace

void E_SEED_KeySchedule(seed_key_struct* schedule, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3,
                        std::uint32_t w4) {
    // The standard reads the key bytes as big-endian words.
    std::uint32_t k0 = __builtin_bswap32(w1), k1 = __builtin_bswap32(w2);
    std::uint32_t k2 = __builtin_bswap32(w3), k3 = __builtin_bswap32(w4);
    for (int i = 0; i < 16; ++i) {
        // The constant turned left by i bits: 0x9e3779b9 for round 0, 0x3c6ef373 for round 1.
        std::uint32_t kc = rotl(0x9e3779b9u, i);
        schedule->data[2 * i] = G(k0 + k2 - kc);
        schedule->data[2 * i + 1] = G(k1 - k3 + kc);
        if (i % 2 == 0) {  // k0 k1 turn right by 8 bits as one 64-bit word
            // Keeps the old k0, whose low byte becomes the top byte of k1.
            std::uint32_t t = k0;
            k0 = (k0 >> 8) | (k1 << 24);
            k1 = (k1 >> 8) | (t << 24);
        } else {  // k2 k3 turn left by 8 bits
            std::uint32_t t = k2;
            k2 = (k2 << 8) | (k3 >> 24);
            k3 = (k3 << 8) | (t >> 24);
        }
    }
}

void E_SEED_Encrypt(std::uint32_t block[4], const seed_key_struct* schedule) {
    cryptBlock<false>(block, schedule);
}

void E_SEED_Decrypt(std::uint32_t block[4], const seed_key_struct* schedule) {
    cryptBlock<true>(block, schedule);
}
