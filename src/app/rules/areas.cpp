/*
 * Computes the player's area scores from the packed stage words in scoreInfo, and sorts, ranks and
 * searches the ranking entries that StoreManager owns. Lookups of the player's place go by list
 * order, so hAreaScoresSort has to run after the list changes and before they are asked. Pointers
 * handed out here are borrowed from that list.
 */
#include "app/rules/areas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/stage_score.h"
#include "online/store_manager.h"

namespace {

constexpr int kBonusEntry = 76;  // price-table entries 76..78: 1, 2 and 3 hard stars
constexpr int kLastAreaStage = 90;

std::optional<std::array<int, 4>> g_bonus;  // by hard stars
std::vector<AreaScore*> g_areaList;          // what hAreaGetScores handed out

std::array<int, 4> bonus() {
    if (!initTable) return {};  // no price table yet: no bonus, and nothing kept
    if (!g_bonus) {
        g_bonus = std::array<int, 4>{0, getNMS(initTable[kBonusEntry]), getNMS(initTable[kBonusEntry + 1]),
                                     getNMS(initTable[kBonusEntry + 2])};
    }
    return *g_bonus;
}

std::vector<std::unique_ptr<AreaScore>>& entries() { return StoreManager::In()->areaScores; }

}  // namespace

int hAreaInStage(int stage) { return stage >= 0 && stage < kLastAreaStage ? stage / kAreaStages + 1 : 0; }

int hAreaUserScore(int area) {
    if (area < 1 || area > kAreas) return 0;
    int total = 0;
    for (int s = kAreaStages * (area - 1); s < kAreaStages * area; ++s) {
        // Stages past the highest one reached do not count, and as s only rises, the rest of the
        // area can be skipped.
        if (s > scoreInfo[kScoreLimStage]) break;
        const auto w = static_cast<std::uint32_t>(scoreInfo[kScoreWordBase + s]);
        // The low bits hold the best score and the top two the hard stars, 0 to 3, which index the
        // bonus: 3 stars add price entry 78. The unsigned word keeps the shift from dragging in a
        // sign.
        total += static_cast<int>(w & kBestScoreMax) + bonus()[w >> 30];
    }
    return total;
}

int fScoreSubmitTotal() { return hAreaUserScore(1) + hAreaUserScore(2) + hAreaUserScore(3); }

void hAreaScoresSort() {
    auto& list = entries();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Entries equal in both may come out in any order, which does not change their ranks.
        return a->area != b->area ? a->area < b->area : a->score > b->score;
    });
    const AreaScore* before = nullptr;
    int place = 0;
    for (auto& e : list) {
        place = before && before->area == e->area ? place + 1 : 1;
        // The place keeps counting through a tie: scores 900, 900, 800 get ranks 1, 1, 3.
        e->rank = before && before->area == e->area && before->score == e->score ? before->rank : place;
        before = e.get();
    }
}

const std::vector<AreaScore*>& hAreaGetScores(int area) {
    g_areaList.clear();
    for (auto& e : entries()) {
        if (e->area == area) g_areaList.push_back(e.get());
    }
    return g_areaList;
}

// The borrowed list is filtered first because its test reads e->area, which needs the entry to be
// still alive.
void hAreaRemoveScores(int area) {
    // The handed-out list must not keep pointers to the entries destroyed here.
    std::erase_if(g_areaList, [area](const AreaScore* e) { return e->area == area; });
    std::erase_if(entries(), [area](const auto& e) { return e->area == area; });
}

// Counts entries rather than reading rank, so a player listed second in a tie for first gets 2
// although the rank is 1.
int hAreaUserOrder(int area) {
    int place = 0;
    for (auto& e : entries()) {
        if (e->area != area) continue;
        ++place;
        if (e->mine) return place;
    }
    return 0;
}

// Counts across all areas, unlike hAreaUserOrder, so the result indexes the full list and not the
// one from hAreaGetScores.
int hAreaUserIndex(int area) {
    const auto& list = entries();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->area == area && list[i]->mine) return static_cast<int>(i);
    }
    return -1;
}

void resetAreaBonus() { g_bonus.reset(); }
