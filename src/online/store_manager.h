#pragma once
// The store of downloaded rankings. So far only what the application core
// uses: the area-ranking list and today's Infinite Duel lists with the
// player's own entry. Created on first use and kept for the whole process;
// engine thread only.
#include <memory>
#include <vector>

#include "infinite/area_score.h"
#include "infinite/infinite_ranking.h"

class StoreManager {
public:
    static StoreManager* In();

    // Every area's entries in one list; the list owns them.
    std::vector<std::unique_ptr<AreaScore>> areaScores;

    // Today's top and around-me lists, and the player's own entry of today
    // (null when absent); each owns its entries.
    std::vector<std::unique_ptr<InfiniteRanking>> currTopRanking;
    std::vector<std::unique_ptr<InfiniteRanking>> currMyRanking;
    std::unique_ptr<InfiniteRanking> currOwnerRanking;

    // Destroy every entry of today's top or around-me list and empty it.
    static void clearCurrTopRanking();
    static void clearCurrMyRanking();

private:
    StoreManager() = default;
};
