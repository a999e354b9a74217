#pragma once
// The Infinite Duel's core rules: entering the mode, the stage definition of
// a run stage, the operator and plane registered for the mode, and its badge
// shop, ranking rewards and country codes. Engine thread only.
#include <cstdint>

// While a run is played: nonzero mode, the run stage from 1, and the game
// copy (2, 3 or 4) drawn for each run stage slot.
inline constexpr int kEndlessSlots = 24;
extern int endlessMode;
extern int endlessStage;
extern std::int8_t endlessGame[kEndlessSlots];

// The mode's stage definitions: 90001 + 3 * row + (copy - 2), rows 0 to 15.
inline constexpr int kEndlessStepBase = 89999;

// scoreInfo entries of the registered operator and plane (owned-list indexes).
inline constexpr int kScoreEndlessOperator = 68;
inline constexpr int kScoreEndlessPlane = 72;

struct IfWarMedalShopRow {
    std::int8_t kind;    // item kind
    std::int8_t count;
    std::int16_t price;  // in badges
    std::int16_t shown;  // nonzero: offered
};
static_assert(sizeof(IfWarMedalShopRow) == 6);
inline constexpr int kIfWarMedalShopRows = 9;
extern const IfWarMedalShopRow g_aIfWarMedalShopData[kIfWarMedalShopRows];

struct IfWarRewardRow {
    std::uint8_t type;  // 1 rank, 2 top percentage, 3 number of plays
    std::uint8_t from;
    std::uint8_t reserved[2];
    std::int32_t to;
    std::int16_t kind[3];   // item kinds, -1 none
    std::int16_t count[3];  // -1 none
};
static_assert(sizeof(IfWarRewardRow) == 20);
inline constexpr int kIfWarRewardRows = 8;
extern const IfWarRewardRow g_aIfWarRewardData[kIfWarRewardRows];

// Two-letter country codes; the last, "zz", stands for an unknown country.
// A player's country is stored and sent as its index here.
inline constexpr int kCountryCodes = 156;
inline constexpr int kUnknownCountry = kCountryCodes - 1;
extern const char* const g_aCountryCode[kCountryCodes];

// Enters the mode from the map or after registration: with the server time
// known, sets the day numbers, reads today's ranking and closes the doors
// towards the hub; otherwise tells the player and asks for the time.
void fEndlessInit();
// The map's way into the mode: without the server time a box; unregistered
// the sign-up form; a registration of another kind or another social account
// than the one signed in, the move of the registration; a social
// registration signed out, the sign-in box; else the mode is entered.
void hInfiniteEntryCheck();
// Loads the stage definition of run stage n (from 1) into stepData.
void fEndlessStage(int n);
// Registers the cockpit operator and the flown plane for the mode, then saves
// the score file.
void hInfiniteSetOperaotrNPlane();
// The index of a two-letter code (its characters in the low two bytes, the
// rest zero), its bytes compared as a text; kUnknownCountry when absent or "zz".
int hFindCountryNumber(std::int32_t code);
// The number of badge shop rows offered.
int hInfiniteShopVisibleCount();
