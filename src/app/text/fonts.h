#pragma once
// Font files, the bold system font, the font-size factor and the paths of
// language- and country-dependent pictures. Path results are in the text ring.
#include <cstdint>
#include <string>
#include <string_view>

// "fhd/NAME.txt": a bitmap-font description.
const char* fontFile(std::string_view name);
// The bold system font the Java side handed over at start; empty until then.
std::string fontBold();
// Stores the bold font's path. Safe from any thread.
void setFontPath(std::string_view path);

// size x the factor of the player's language (1 for every language); the factor goes to *factor.
float calcFontSize(float size, float* factor = nullptr);

// "flag/f_CC.png" for a country code held as up to four characters in memory
// order; the unknown flag "flag/f_zz.png" for an empty code or one that is
// not all letters.
const char* strFlagPng(std::int32_t code);
// fmt (one "%s" and one "%d") filled with the language picture folder and n.
const char* strCountry(const char* fmt, int n);
