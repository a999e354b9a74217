// The engine's side of the core's port: its player records and the play's
// mission counters.
#include "app/core/host.h"

#include "app/core/values.h"
#include "arcade/player/player.h"
#include "arcade/star_val.h"

void newPlayerSlots() {
    for (auto& p : Player) {
        p.LivesSlot = newNMS();
        p.BombsSlot = newNMS();
        p.ScoreSlot = newNMS();
        p.SubPowerSlot = newNMS();
        p.PowerSlot = newNMS();
        p.ShieldSlot = newNMS();
    }
}

int playerSlots() { return kPlayers; }

std::int32_t playerBombsSlot(int p) { return Player[p].BombsSlot; }

std::int32_t playerOneBombsSlot() { return Player1->BombsSlot; }

std::int32_t missionCounter(int word) { return starVal[word]; }
