#include "play/stars_check.h"

#include <algorithm>

#include "app/core/records.h"
#include "app/core/values.h"
#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "play/bridge.h"
#include "save/step_data.h"

namespace {

// gameInfo words naming value slots: the play's total score, the stage's end score.
constexpr int kTotalScoreCell = 22;
constexpr int kStageScoreCell = 19;

std::int32_t slotValue(int cell) {
    return gameInfo ? getNMS(gameInfo[cell]) : 0;
}

// c[a] x 100 / c[b]; nothing when c[b] is 0. In 64 bits: the counters may be
// large enough for the product to overflow.
bool rate(int a, int b, std::int64_t* out) {
    if (starVal[b] == 0) return false;
    *out = std::int64_t{starVal[a]} * 100 / starVal[b];
    return true;
}

// The hit ratio c[a] x 100 / (c[a] + c[a + 1]); nothing while c[a] is 0.
bool share(int a, std::int64_t* out) {
    if (starVal[a] == 0) return false;
    const std::int64_t sum = std::int64_t{starVal[a]} + starVal[a + 1];
    if (sum == 0) return false;
    *out = std::int64_t{starVal[a]} * 100 / sum;
    return true;
}

// Player 1's health in percent of its base (0 without a base), in 64 bits so
// that an indestructible ship (0x7FFFFFFF) reads 100.
std::int64_t hpPercent() {
    if (Player1->HpBase == 0) return 0;
    return std::int64_t{Player1->Hp} * 100 / Player1->HpBase;
}

// Partners (players 2 to playerCount) still in the stage.
int partnersLeft() {
    int n = 0;
    for (int i = 1; i < std::min<int>(playerCount, kPlayers); ++i) n += Player[i].IsPartner == 1;
    return n;
}

// The counter word of the plain count types 11, 13, 21, 23, 25, 27, 29,
// 41..47, 61, 62; -1 for the others.
int countWord(int t) {
    switch (t) {
        case 11: return 2;
        case 13: return 5;
        case 21: return 9;
        case 23: return 11;
        case 25: return 13;
        case 27: return 15;
        case 29: return 19;
        case 61: return 7;
        case 62: return 8;
        default: return t >= 41 && t <= 47 ? 20 + (t - 41) : -1;
    }
}

// The first word of the share types 22, 24, 26, 28; -1 for the others.
int shareWord(int t) {
    return t >= 22 && t <= 28 && t % 2 == 0 ? 9 + (t - 22) : -1;
}

}  // namespace

bool ConfirmStarSwitch(int n) {
    if (n < 0 || n >= kStarMissions) {
        AssertLog(1, "stars_check.cpp ConfirmStarSwitch", "mission out of range", n);
        return false;
    }
    const int t = stepData[step_at::kStar + n];
    const std::int64_t v = stepI32(step_at::kStarVal + 4 * n);
    std::int64_t r = 0;
    if (const int w = countWord(t); w >= 0) return starVal[w] >= v;
    if (const int w = shareWord(t); w >= 0) return share(w, &r) && r >= v;
    switch (t) {
        case 1: return slotValue(kTotalScoreCell) >= v;
        case 2: return hpPercent() >= v;
        case 3: return starVal[0] == 0;
        case 12: return rate(2, 1, &r) && r >= v;
        case 14: return rate(5, 4, &r) && r >= v;
        case 30: return starVal[18] > v;
        case 51: return starVal[kStarBombs] == 0;
        case 52: return starVal[kStarCharges] == 0;
        case 98: return starVal[27] != 0;
        case 99: return partnersLeft() >= v;
        default: return true;
    }
}

std::int32_t starValue(int type) {
    std::int64_t r = 0;
    if (const int w = countWord(type); w >= 0) return starVal[w];
    if (const int w = shareWord(type); w >= 0) return share(w, &r) ? std::int32_t(r) : 0;
    switch (type) {
        case 1: return StageClear ? slotValue(kStageScoreCell) : getNMS(Player1->ScoreSlot);
        case 2: return std::int32_t(std::clamp<std::int64_t>(hpPercent(), 0, 100));
        case 3: return starVal[0];
        case 12: return rate(2, 1, &r) ? std::int32_t(r) : 0;
        case 14: return rate(5, 4, &r) ? std::int32_t(r) : 0;
        case 30: return starVal[18] >= 2 ? starVal[18] - 1 : 0;
        case 51: return starVal[kStarBombs];
        case 52: return starVal[kStarCharges];
        case 98: return starVal[27];
        case 99: return partnersLeft();
        default: return 0;
    }
}

bool starDisplay(int type) {
    return (type >= 1 && type <= 3) || (type >= 11 && type <= 14) || (type >= 21 && type <= 30) ||
           (type >= 41 && type <= 47) || type == 51 || type == 52 || type == 61 || type == 62 || type == 98 ||
           type == 99;
}
