#pragma once
// SEED in CBC mode and the block padding every CBC use shares: n = 16 - (length
// mod 16) bytes of value n, so a text of whole blocks gains a whole block.
#include <cstdint>

#include "app/cipher/seed.h"

inline constexpr int kSeedBlock = 16;

// Both take whole blocks and leave the IV as it is; in and out may be the same
// buffer. Encryption takes any multiple of 16 (0 does nothing), decryption a
// positive one. False, with nothing written, for any other length or a null
// buffer.
bool E_SEED_CBC_Encrypt(const std::uint8_t* in, std::uint8_t* out, const seed_key_struct* schedule, int length,
                        const std::uint8_t* iv);
bool E_SEED_CBC_Decrypt(const std::uint8_t* in, std::uint8_t* out, const seed_key_struct* schedule, int length,
                        const std::uint8_t* iv);

// Appends the padding for the block size (1 to 255) to the length bytes of the
// buffer, which has room for them; returns the new length, -1 for a bad block
// size or length.
int doPadding(std::uint8_t* buffer, int length, int blockSize);

// The length a text of the given length has once padded; -1 when it would not fit an int.
int paddedLength(int length);

// The length of the text before the padding of a deciphered buffer of whole
// blocks: -1 when the last byte is not 1 to 16 or the pad bytes differ.
int unpaddedLength(const std::uint8_t* buffer, int length);
