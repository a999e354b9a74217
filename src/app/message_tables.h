#pragma once
// The texts of the meta-game. So far only the toasts' table; the message
// tables fill in the rest and the other languages.

inline constexpr int kLanguages = 16;     // columns of the multi-language tables
inline constexpr int kLackMessages = 9;

// Toast texts: row, then language column.
extern const char* popupLackMsg[kLackMessages][kLanguages];
