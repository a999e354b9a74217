/*
 * Turns a points total into insignia progress and ranks the multiplayer entries. The three
 * totalPoint functions each walk the bands afresh through bandOf, so their results agree for the
 * same total; sortScore works apart from them on multiHero.
 */
#include "app/rules/points.h"

#include "app/core/multi_hero.h"
#include "app/core/values.h"

const std::int32_t pointInsignia[16] = {0,   15,   30,   90,   120,  150,  300,  500,
                                        600, 700, 1000, 1500, 2000, 2500, 3000, 2147483647};

namespace {

struct Band {
    int filled;            // bands filled completely
    std::int64_t start;    // points at which the current band starts
};

Band bandOf(std::int64_t p) {
    Band b{0, 0};
    // The count is tested first, so the last table entry is never added. 50 points fill the bands
    // of 15 and 30, leaving 5 of the next 90.
    while (b.filled < kInsigniaBands && p >= b.start + pointInsignia[b.filled + 1]) {
        b.start += pointInsignia[b.filled + 1];
        ++b.filled;
    }
    return b;
}

}  // namespace

int totalPointToInsignia(std::int64_t p) { return bandOf(p).filled; }

std::int64_t totalPointToCurrent(std::int64_t p) {
    Band b = bandOf(p);
    return b.filled == kInsigniaBands ? 1 : p - b.start;
}

std::int64_t totalPointToNext(std::int64_t p) {
    Band b = bandOf(p);
    return b.filled == kInsigniaBands ? 1 : pointInsignia[b.filled + 1];
}

int todayPointToRuby(std::int64_t) { return 6; }
std::int64_t todayPointToCurrent(std::int64_t p) { return p; }
std::int64_t todayPointToNext(std::int64_t) { return 0; }

void sortScore() {
    std::int32_t score[4];
    for (int i = 0; i < 4; ++i) score[i] = multiHero[i].order >= 0 ? getNMS(multiHero[i].scoreSlot) : 0;
    for (int i = 0; i < 4; ++i) {
        MultiHeroRec& me = multiHero[i];
        if (me.order < 0) continue;
        int higher = 0, ahead = 0;
        for (int j = 0; j < 4; ++j) {
            const MultiHeroRec& other = multiHero[j];
            if (j == i || other.order < 0) continue;
            if (score[j] > score[i]) ++higher;
            // Scores 500, 300, 300 with order 1, 2, 3 give the second entry scoreAbove 1 but
            // scoreRank 2, and the third 1 and 1.
            if (score[j] > score[i] || (score[j] == score[i] && other.order > me.order)) ++ahead;
        }
        me.scoreAbove = higher;
        me.scoreRank = ahead;
    }
}
