#pragma once
// What the ranking popups share: their keyboard's keys and, about countries, the code word of a table
// entry, the flag of a code (the unknown flag when its picture is missing),
// the current language's country name, and the country field that the
// pickers' callers draw and redraw on every choice.
#include <cstdint>
#include <string>

#include "platform/engine/sprite.h"
#include "ui/core_layer.h"

namespace ranking {

// The ranking keyboards' 36 keys, "A" to "Z" then "0" to "9", in the order of
// their buttons.
inline constexpr int kKeys = 36;
extern const char* const kKeyNames[kKeys];

// The keyboard's keys at z, then its send and delete buttons, all on release;
// returns the first key's tag (the keys' tags follow it in order).
int addKeyboard(CoreLayer* layer, int z, SEL_CRButton key, SEL_CRButton send, SEL_CRButton erase);
// The name frame at cursor (tags from firstFrame) flickers; the previous one,
// when another, stops and stays in view.
void flickerFrame(CoreLayer* layer, int firstFrame, int previous, int cursor);

// "zz": the unknown country.
inline constexpr std::int32_t kUnknownCode = 31354;
// The country field's flag inside its holder, and its name label.
inline constexpr int kTagFieldFlag = 100, kTagFieldName = 101;

// The code word of table entry index (the two letters low first); "zz" outside the table.
std::int32_t countryCodeWord(int index);
// The code word of a two-letter text (a shorter text keeps zero bytes).
std::int32_t countryCodeOf(const char* text);
// The two-letter text of a code word (up to four bytes, stopping at a zero).
std::string countryText(std::int32_t code);
// CountryName entry index, "" before the texts are chosen or outside the table.
const char* countryName(int index);
// MessageText entry n, "" outside the table.
const char* messageText(int n);
// A new flag sprite of the code, or of "zz" when that picture is missing;
// null only when neither exists.
eng::Sprite* flagSprite(std::int32_t code);
// Replaces the flag and the name on a caller's country field (the holder of
// tag field): the flag of code at x -210 (scale 0.6), CountryName index at x -175 (size 22).
void drawCountryField(CoreLayer* layer, int field, std::int32_t code, int index);

}  // namespace ranking
