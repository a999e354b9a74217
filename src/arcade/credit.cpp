/*
 * Decides whether a player may join or continue, takes the credit and rewrites the player's
 * record. Each entry point tests its conditions before the credit is taken, so a refusal leaves
 * record and credits alone. A start then goes through keep or choose and ends in started; a
 * continue sets its own flags and score and uses enter. Score and power are reached through the
 * record's slots, which must exist by then.
 */
#include "arcade/credit.h"

#include <algorithm>

#include "app/core/values.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/game_state.h"
#include "arcade/key.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"

namespace {

constexpr int kShips = 6;
constexpr int kContinueBlockWord = 17;  // + player: a stage script forbids the continue
constexpr int kContinuesMax = 99;       // copy 3's continue count in the score's last two digits

bool validPlayer(int player, const char* where) {
    if (player == 0 || player == 1) return true;
    AssertLog(1, where, "no such player", player);
    return false;
}

bool continueOff(const std::int16_t* settings) {
    return settings[kSettingContinue] == 1;
}

// Clamped before narrowing: a NowStage of 20 is recorded as 15, a negative one as 0.
std::int8_t startStage() {
    return std::int8_t(std::clamp<int>(NowStage, 0, 15));
}

// The ship after `ship` in the order 1..6, 1 again after 6.
std::int16_t nextShip(int ship) {
    return std::int16_t(ship + 1 > kShips ? 1 : ship + 1);
}

// What every start and continue does to the ship: it enters hidden, with no
// power, and a key held now counts as held before.
void enter(PlayerRec& p) {
    p.JikiFlags |= kJikiHidden;
    p.JikiState = kJikiFlying;
    setNMS(p.PowerSlot, 0);
    setNMS(p.SubPowerSlot, 0);
    p.KeyOld = p.KeyNow;
}

// Zeroing the score also clears the continue count in its last two digits.
void started(PlayerRec& p) {
    enter(p);
    setNMS(p.ScoreSlot, 0);
    p.CreditCount16 = 0;
    p.OverStage = -1;
    p.StartStage = startStage();
}

void choose(PlayerRec& p) {
    p.PlayFlags = kPlayToChoose;
    p.LifeTime = kSelectFrames;
}

void keep(PlayerRec& p) {
    p.PlayFlags = kPlayReturning;
    p.LifeTime = kShipKept;
}

// The score's last two digits count the continues; the rest starts from 0.
std::int32_t continues(const PlayerRec& p) {
    const std::int32_t score = getNMS(p.ScoreSlot);
    // The second modulo keeps a negative score in range, so the result is 1 to 100: 12345 gives
    // 46, and -5 gives 96.
    return (score % 100 + 100) % 100 + 1;
}

}  // namespace

std::int16_t StartCredit(int player) {
    if (!validPlayer(player, "StartCredit")) return 0;
    PlayerRec& p = Player[player];
    // With continues switched off, a player who already has a ship cannot start again, since that
    // would amount to a continue.
    if ((p.Ship != -1 && continueOff(EEPROM_Setting)) || (p.PlayFlags & kPlayInGame) || !CreditCheck(player, 0) ||
        StageEnd)
        return 0;
    CreditDec(player, 0);
    // Forgetting the ship forces the choose branch below, whatever the player flew before.
    if (National) {
        p.Ship = -1;
        SelectingChar[player] = -1;
    }
    if (p.Ship != -1) {
        keep(p);
    } else {
        const int first = player == 0 ? 1 : 4;
        // Player 0 is offered ship 1 and player 1 ship 4; if the other player has that one, the
        // offer moves to 2 or 5.
        SelectingChar[player] = std::int8_t(Player[player ^ 1].Ship == first ? first + 1 : first);
        choose(p);
    }
    started(p);
    p.CreditCount32 = 0;
    return 1;
}

std::int16_t ReturnCredit(int player) {
    if (!validPlayer(player, "ReturnCredit")) return 0;
    PlayerRec& p = Player[player];
    if (continueOff(EEPROM_Setting) || !(p.PlayFlags & kPlayWaiting) || !CreditCheck(player, 1) ||
        GlobalWork[kContinueBlockWord + player] != 0)
        return 0;
    CreditDec(player, 1);
    p.LifeTime = kContinued;
    p.PlayFlags = kPlayReturning;
    // The cap holds the count at 99: a score ending in 99 would otherwise become 100 and read as 0
    // next time.
    setNMS(p.ScoreSlot, std::min(continues(p), kContinuesMax));
    enter(p);
    p.CreditCount32 = 0;
    return 1;
}

std::int16_t StartCredit_2_(int player) {
    if (!validPlayer(player, "StartCredit_2_")) return 0;
    PlayerRec& p = Player[player];
    if ((p.PlayFlags & kPlayInGame) || !CreditCheck_2_(player, 0)) return 0;
    CreditDec_2_(player, 0);
    if (National) {
        p.Ship = -1;
        SelectingChar_2_[player] = 0xFF;
    }
    if (p.Ship > 0) {
        keep(p);
    } else {
        const PlayerRec& other = Player[player ^ 1];
        // Offers the ship after the other player's, or after the one that player is pointing at
        // while none is taken: 6 leads to 1.
        SelectingChar_2_[player] = nextShip(other.Ship > 0 ? other.Ship : SelectingChar_2_[player ^ 1]);
        choose(p);
    }
    started(p);
    return 1;
}

std::int16_t ReturnCredit_2_(int player) {
    if (!validPlayer(player, "ReturnCredit_2_")) return 0;
    PlayerRec& p = Player[player];
    // The waiting bit must be set and bit 0x20 clear, so a flag word of 0x24 is refused.
    if ((p.PlayFlags & 0x24) != kPlayWaiting || !CreditCheck_2_(player, 1)) return 0;
    CreditDec_2_(player, 1);
    p.LifeTime = kContinued;
    p.PlayFlags = kPlayReturning;
    const std::int32_t score = continues(p);
    // Not capped, unlike in ReturnCredit: digits 99 give 100, and the following continue counts
    // from 1 again.
    setNMS(p.ScoreSlot, score);
    // The hundredth continue of a credit counts as a fresh start.
    if (score % 100 == 0) {
        p.OverStage = -1;
        p.StartStage = startStage();
    }
    enter(p);
    return 1;
}
