#pragma once
// SEED, the 128-bit block cipher of RFC 4269: key schedule and one-block
// encryption and decryption. Everything the game enciphers goes through it.
#include <cstdint>

// The 32 round-key words made from one key.
struct seed_key_struct {
    std::uint32_t data[32];
};

// The key bytes are the four words written little-endian, word 1 first.
void E_SEED_KeySchedule(seed_key_struct* schedule, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3,
                        std::uint32_t w4);

// One block in place: the 16 bytes of the four words, in memory order, are the
// standard's block bytes.
void E_SEED_Encrypt(std::uint32_t block[4], const seed_key_struct* schedule);
void E_SEED_Decrypt(std::uint32_t block[4], const seed_key_struct* schedule);
