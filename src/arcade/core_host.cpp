// The engine's side of the core's port: its player records, the play's
// mission counters and the multiplayer room's hold on the records.
#include "app/core/host.h"

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_copies.h"

// Each call takes six new slots per player and overwrites the numbers held before, so it has to
// run before code that reads or sets values through them.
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

namespace {
constexpr int kPeerHitSound = 113;
constexpr std::int16_t kPeerHitFrames = 60;
// Guards the Player index for the multiplayer calls below, which ignore a player out of range.
bool validPlayer(int p) { return p >= 0 && p < kPlayers; }
}  // namespace

bool multiStageRunning() { return SystemMode == 1 && NowGameMode_2_ == 9; }

bool multiStageEnded() { return StageEnd != 0; }

void multiPlayerTarget(int p, std::int32_t x, std::int32_t y) {
    if (!validPlayer(p)) return;
    Player[p].MultiTargetX = x;
    Player[p].MultiTargetY = y;
}

// The bits are independent: events 5 makes a power item of kind 0 and also starts the hit
// recovery.
void multiPlayerEvents(int p, std::uint32_t events) {
    if (!validPlayer(p)) return;
    PlayerRec& r = Player[p];
    // The upper 16 bits of a position are its whole part: 0x00780000 gives 120.
    const auto x = std::int16_t(r.PosX >> 16), y = std::int16_t(r.PosY >> 16);
    if (events & 4u) NewPower_2_(0, x, y);
    if (events & 2u) NewPower_2_(1, x, y);
    if (events & 1u) {
        r.HitRecover = kPeerHitFrames;
        EffectFramePost[0] = kPeerHitSound;
    }
}

void multiPlayerDone(int p) {
    if (!validPlayer(p)) return;
    // Replaces the whole flag word, so the choosing and waiting bits go too; with 0x20 set,
    // ReturnCredit_2_ refuses this player.
    Player[p].PlayFlags = 0x21;
    Player[p].MultiEnd = 1;
}

void multiPlayerRank(int p, std::int32_t rank) {
    if (validPlayer(p)) Player[p].MultiRank = std::int16_t(rank);
}

std::uint32_t arcadeFrames() { return GameTimer; }
