// The engine's side of the core's port: its player and item records, its
// angle tables and the play's mission counters.
#include "app/core/host.h"

#include "app/core/values.h"
#include "arcade/item/item.h"
#include "arcade/math.h"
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

std::int32_t playerOnePosX() { return Player1->PosX; }

std::int32_t playerOnePosY() { return Player1->PosY; }

std::int32_t& itemPosX(ItemWork* item) { return item->PosX; }

std::int32_t& itemPosY(ItemWork* item) { return item->PosY; }

std::int32_t& itemMagnetSpeed(ItemWork* item) { return item->MagnetSpeed; }

std::int32_t trueAngle(std::int32_t dx, std::int32_t dy) { return GetTrueAngle(dx, dy); }

std::int32_t angleSin(std::int32_t angle) { return Sin(angle); }

std::int32_t angleCos(std::int32_t angle) { return Cos(angle); }

std::int32_t missionCounter(int word) { return starVal[word]; }
