#pragma once
// Where the cipher keys come from: built-in values, each of which a setting
// can replace, so that assets, saves and peers made with other keys can be
// read. The settings are read once, at the first key step after start (or
// after forgetKeySettings): first the file kKeySettingsFile in the writable
// folder, then the environment variable kKeySettingsEnv, whose entries win.
//
// Both hold entries "name = value", one a line or separated by ";"; "#" starts
// a comment line. Names: netwKey1..4, multiKey1..4, zip2Key1..4, zip3Key1..4,
// saveKey1..4 (a 32-bit number, "0x" and up to 8 hexadecimal digits or
// decimal), zipIV (the asset IV text, 32 hexadecimal characters) and saveIV
// (the fixed IV of the save files and stage definitions, 16 printable
// characters without spaces, ";" or "#"). A bad
// entry is logged by its place, never by its text, and the built-in value
// stays. No key value is ever logged.
#include <cstdint>

inline constexpr char kKeySettingsFile[] = "keys.cfg";
inline constexpr char kKeySettingsEnv[] = "QV_CIPHER_KEYS";
inline constexpr int kKeyIVTextLength = 32;
inline constexpr int kSaveIVLength = 16;

enum class KeyWord : int {
    NetwKey1, NetwKey2, NetwKey3, NetwKey4,
    MultiKey1, MultiKey2, MultiKey3, MultiKey4,
    Zip2Key1, Zip2Key2, Zip2Key3, Zip2Key4,
    Zip3Key1, Zip3Key2, Zip3Key3, Zip3Key4,
    SaveKey1, SaveKey2, SaveKey3, SaveKey4,
    Count
};

// The value a key step stores for the word.
std::uint32_t keySetting(KeyWord word);
// Copies the asset IV text (kKeyIVTextLength characters and a zero) to out.
void keySettingIV(char* out);
// Copies the fixed save IV (kSaveIVLength characters and a zero) to out.
void keySettingSaveIV(char* out);
// Drops what was read; the next call reads the settings again.
void forgetKeySettings();
