#pragma once
// The cipher's uses, each with its own key from keys.h: network texts (Base64,
// zero IV), save files and stage definitions (the caller's IV), the asset
// images of set 2 and set 3 (their fixed IV) and the multiplayer blocks.
//
// Every result is a new buffer owned by the caller; a deciphered result is one
// byte longer than its text, which ends with a zero byte. A decryption gives
// null when its input is not a positive multiple of 16 bytes or its padding is
// not 1 to 16 equal bytes of that count (a damaged input or a wrong key), and
// never writes outside its buffer.
#include <cstdint>
#include <memory>

using CipherBytes = std::unique_ptr<std::uint8_t[]>;
using CipherText = std::unique_ptr<char[]>;

// Network: the text up to its zero byte, padded, enciphered, in Base64.
CipherText encrypt_base64(const char* text);
CipherText decrypt_base64(const char* text, int length);

// Save files: iv is 16 bytes; length receives the enciphered length.
CipherBytes encrypt(const char* text, const char* iv, int* length);
CipherText decrypt(const std::uint8_t* bytes, const char* iv, int length);

// Asset images. plainLength, when given, receives the length before the padding.
CipherBytes decrypt_file2(const std::uint8_t* bytes, int length, int* plainLength = nullptr);
CipherBytes decrypt_file3(const std::uint8_t* bytes, int length, int* plainLength = nullptr);
// Their inverses, for the tools and tests that make assets; the game never calls them.
CipherBytes encrypt_file2(const std::uint8_t* bytes, int length, int* outLength);
CipherBytes encrypt_file3(const std::uint8_t* bytes, int length, int* outLength);

// Multiplayer: the process-wide schedule from g_multiKey1..4, made when a game
// starts; then one block of four words in place, masked with the salt and the
// first 16 bytes of keyText (a shorter text counts as padded with zero bytes).
void init_seed_multikey();
std::int32_t* encrypt_multi(std::int32_t block[4], const char* keyText, std::int32_t salt);
std::int32_t* decrypt_multi(std::int32_t block[4], const char* keyText, std::int32_t salt);

// Tests: forgets the multiplayer schedule.
void resetMultiKey();
