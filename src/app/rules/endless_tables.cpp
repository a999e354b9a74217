/*
 * Fixed data of the mode: what the badge shop offers, what ranks, percentages and play counts pay,
 * and the country codes. hInfiniteShopVisibleCount and hFindCountryNumber walk the first and last
 * of these. The header fixes each array's size, so a missing row would still compile and be left
 * zeroed, or null among the codes.
 */
#include "app/rules/endless.h"

const IfWarMedalShopRow g_aIfWarMedalShopData[kIfWarMedalShopRows] = {
    {18, 1, 300, 1},  // skill-change ticket
    {10, 1, 100, 1},  // recruit ticket
    {19, 1, 50, 1},   // deck speed-up ticket
    {26, 1, 5, 1},    // material 7
    {23, 1, 5, 1},    // material 4
    {25, 1, 3, 1},    // material 6
    {22, 1, 3, 1},    // material 3
    {24, 1, 1, 1},    // material 5
    {21, 1, 1, 1},    // material 2
};

namespace {
constexpr std::int16_t kBadges = 3;
constexpr std::int16_t kRubies = 2;
}  // namespace

// Both from and to belong to the band, so rank 10 is in the second row and rank 11 in neither rank
// row. from is one byte and cannot start a band above 255.
const IfWarRewardRow g_aIfWarRewardData[kIfWarRewardRows] = {
    {1, 1, {}, 1, {kBadges, kRubies, -1}, {50, 30, -1}},      // rank 1
    {1, 2, {}, 10, {kBadges, kRubies, -1}, {40, 25, -1}},     // ranks 2 to 10
    {2, 1, {}, 1, {kBadges, kRubies, -1}, {30, 20, -1}},      // top 1 %
    {2, 2, {}, 10, {kBadges, kRubies, -1}, {20, 15, -1}},     // top 2 to 10 %
    {2, 11, {}, 50, {kBadges, kRubies, -1}, {15, 10, -1}},    // top 11 to 50 %
    {2, 51, {}, 100, {kBadges, kRubies, -1}, {10, 10, -1}},   // top 51 to 100 %
    {3, 3, {}, 9, {kBadges, -1, -1}, {5, -1, -1}},            // 3 to 9 plays
    {3, 10, {}, 99999, {kBadges, -1, -1}, {20, -1, -1}},      // 10 plays or more
};

// The position is the number saved for a player, so inserting or reordering codes changes the
// country of stored registrations. Example: the word 0x6564 reads low byte first as "de" and gives
// 35.
const char* const g_aCountryCode[kCountryCodes] = {
    "ae", "ag", "ai", "al", "am", "ao", "ar", "at", "au", "az", "bb", "be", "bf", "bg", "bh", "bj",
    "bm", "bn", "bo", "br", "bs", "bt", "bw", "by", "bz", "ca", "cg", "ch", "cl", "cn", "co", "cr",
    "cv", "cy", "cz", "de", "dk", "dm", "do", "dz", "ec", "ee", "eg", "es", "fi", "fj", "fm", "fr",
    "gb", "gd", "gh", "gm", "gr", "gt", "gw", "gy", "hk", "hn", "hr", "hu", "id", "ie", "il", "in",
    "is", "it", "jm", "jo", "jp", "ke", "kg", "kh", "kn", "kr", "kw", "ky", "kz", "la", "lb", "lc",
    "lk", "lr", "lt", "lu", "lv", "md", "mg", "mk", "ml", "mn", "mo", "mr", "ms", "mt", "mu", "mw",
    "mx", "my", "mz", "na", "ne", "ng", "ni", "nl", "no", "np", "nz", "om", "pa", "pe", "pg", "ph",
    "pk", "pl", "pt", "pw", "py", "qa", "ro", "ru", "sa", "sb", "sc", "se", "sg", "si", "sk", "sl",
    "sn", "sr", "st", "sv", "sz", "tc", "td", "th", "tj", "tm", "tn", "tr", "tt", "tw", "tz", "ua",
    "ug", "us", "uy", "uz", "vc", "ve", "vg", "vn", "ye", "za", "zw", "zz",
};
