#pragma once
// The parsing steps of the social network's profile answers (JSON objects),
// run on the engine thread. Every value is type-tested before use: a text
// that does not parse, or whose root is not an object, does nothing.
#include <cstdint>
#include <optional>
#include <string_view>

// The own profile: the owner's friend entry, its name and country.
void fetchMeStep(std::string_view json);
// One friend's profile: its picture and the friends popups.
void fetchUserStep(std::string_view json);
// The friends list: every friend with a decimal id, then the friends file.
void friendsInfoStep(std::string_view json);

// A decimal text of digits only that fits a signed 64-bit number.
std::optional<long long> parseSocialId(std::string_view text);
// Letters 3 and 4 of a language_REGION code in lower case, as
// letter 3 + 256 x letter 4; nothing when the text is shorter than 5 or
// either is not an ASCII letter (the word later names a picture file).
std::optional<std::int32_t> localeCountry(std::string_view locale);
