#pragma once
// The keys of the five cipher uses. No key sits anywhere as a key: each word is
// written into its own global by its own step at start-up, from the key
// settings (key_settings.h). Every word is 0 until its step has run; a step
// stores the same value each time it runs.
#include <cstdint>

extern std::uint32_t g_netwKey1, g_netwKey2, g_netwKey3, g_netwKey4;      // network texts
extern std::uint32_t g_multiKey1, g_multiKey2, g_multiKey3, g_multiKey4;  // multiplayer blocks
extern std::uint32_t g_zip2Key1, g_zip2Key2, g_zip2Key3, g_zip2Key4;      // copy 2 and 4 images, price table
extern std::uint32_t g_zip3Key1, g_zip3Key2, g_zip3Key3, g_zip3Key4;      // copy 3 images
extern std::uint32_t g_saveKey1, g_saveKey2, g_saveKey3, g_saveKey4;      // save files, stage definitions

// Both asset uses share one IV text of 32 hexadecimal characters, of which the
// IV is the first 16 characters as bytes. Empty until an asset key step runs.
extern const char* const g_zip2IV;
extern const char* const g_zip3IV;

// Copies the fixed IV of the save files of mode -1 and of the stage
// definitions (16 characters and a zero byte) into out, which holds 17 bytes.
void ivKey(char* out);

// Word n of the network key and word n of the multiplayer key.
void netwKey1();
void netwKey2();
void netwKey3();
void netwKey4();
// Word n of asset key 2, of asset key 3, of the save key; the asset steps also
// set the IV text.
void zip2Key1();
void zip2Key2();
void zip2Key3();
void zip2Key4();
void zip3Key1();
void zip3Key2();
void zip3Key3();
void zip3Key4();
void saveKey1();
void saveKey2();
void saveKey3();
void saveKey4();

// The sixteen steps in start-up order: netwKey1..4, zip2Key1..4, zip3Key1..4, saveKey1..4.
void buildAllKeys();

// Every word and the IV text back to 0; the settings are read again by the next step.
void resetKeys();
