/*
 * Carries the steps of a ship's life that the player managers share: start-up, building, placing,
 * firing, run-in, loss and the continue wait. What differs by copy arrives through the callbacks
 * in CopyOps and VolleyOps, or through a copy number that picks the ship record and constant
 * table. RetryTimer links frames: RunInStep and ContinueStep both count it down and both treat -1
 * as a resting value. A loss passes through AfterLoss to the restart callback or to LastLife,
 * which sets the flags and LifeTime that ContinueStep reads.
 */
#include "arcade/player/manager_common.h"

#include <algorithm>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "arcade/assert_log.h"
#include "arcade/dispatch.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/host.h"
#include "arcade/key.h"
#include "arcade/player/manager.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/ship_rec.h"
#include "arcade/settings.h"
#include "arcade/shot/shot.h"
#include "save/step_data.h"

namespace manager_detail {

namespace {

constexpr int kShotsCell = 8;       // gameInfo 8 + n: bit 0 main shots, bit 1 sub shots
constexpr int kNoContinueCell = 18;  // gameInfo 18 > 0: no continue
constexpr int kNoContinueByte = 180;
constexpr std::int32_t kWaitShort = 120;
constexpr std::int32_t kWaitLong = 899;
constexpr std::uint16_t kFlagsContinue = 0x05;
constexpr std::uint16_t kWarpFlags = 0x127;
constexpr std::uint16_t kRestartFlags = 0x23;

// Answers false without game info or for a player number out of range, so callers need no check of
// their own.
bool shots(int n, int bit) {
    return gameInfo && n >= 0 && n < kPlayers && (gameInfo[kShotsCell + n] & bit);
}

// Starts at index 1, so player 1 is left alone; ships with ShipAnti set are skipped too.
void shootDownOthers() {
    for (int i = 1; i < kPlayers; ++i)
        if (Player[i].ShipAnti == 0) PlayerDead(&Player[i]);
}

bool noContinue() {
    return (gameInfo && gameInfo[kNoContinueCell] > 0) || GameExit || stepData[kNoContinueByte];
}

// Player 1's continue countdown ran out: the continue screen or the end.
void endOfCountdown(PlayerRec* p, const CopyOps& ops) {
    ops.setPause(40);
    ops.fadePrio(6);
    ops.fadeColor(72);
    // Endless mode never reaches GameRelay: a break ends the game at once, and otherwise the
    // result follows.
    if (endlessMode) {
        p->PlayFlags &= std::uint16_t(~kPlayInGame);
        shootDownOthers();
        if (GameBreak)
            GameOver = 1;
        else
            GameEndlessResult();
    } else if (noContinue()) {
        shootDownOthers();
        GameOver = 1;
    } else {
        GameRelay();
    }
}

}  // namespace

// A copy number other than 2 or 3 falls through to copy 4's record. The result is null until
// TakeRecord has stored one.
const std::uint8_t* RecordOf(const PlayerRec* p, int copy) {
    return copy == 2 ? p->ShipData2 : copy == 3 ? p->ShipData : p->ShipData4;
}

std::int32_t ConstWord(int copy, int index) {
    const std::int32_t* table = copy == 2 ? ConstTbl_2_ : copy == 3 ? ConstTbl : ConstTbl_4_;
    if (!table) {
        AssertLog(1, "player  ConstWord()", "no constant table", copy);
        return 0;
    }
    // The index is not checked here; the caller keeps it inside the table.
    return table[index];
}

// Needs lo <= hi, as std::clamp does. With 0..4, a stored 7 gives 4 and a stored -1 gives 0.
int PowerIndex(std::int32_t slot, int lo, int hi) {
    return std::clamp(int(fastNMS(slot)), lo, hi);
}

std::int16_t RecordWord(const std::uint8_t* rec, std::size_t at, int index) {
    return ShipWord16(rec, at + 2 * std::size_t(index));
}

// The value slots must already be assigned, because zeros are written through them. -1 in HitOwner
// means no hit area yet, which HitSet tests for.
void StartupRecord(PlayerRec* p, int n) {
    p->SpeedH = p->SpeedV = p->SpeedDiagV = p->SpeedDiagH = 0;
    p->PlayFlags = 0;
    p->BodySprite = 0xFFFF;
    p->HitOwner = -1;
    for (std::int32_t slot : {p->LivesSlot, p->BombsSlot, p->ScoreSlot, p->SubPowerSlot, p->PowerSlot})
        setNMS(slot, 0);
    p->ShipData = p->ShipData2 = p->ShipData4 = nullptr;
    p->Ship = -1;
    p->PlayerNo = std::int8_t(n);
    p->JikiState = kJikiFlying;
    p->OverStage = -1;
    p->JikiFlags = kJikiHidden;
    p->LifeTime = 0;
}

// Ship and the record pointer change together. A bad number or a missing record leaves both as
// they were, so the result can be true on the strength of the record held before.
bool TakeRecord(PlayerRec* p, int copy, int ship, bool report, const char* where) {
    if (ship < 1 || ship > kShips) {
        if (report) AssertLog(1, where, "Unknown Charactor", ship);
    } else if (const std::uint8_t* rec = ShipRecord(copy, ship)) {
        p->Ship = std::int8_t(ship);
        if (copy == 2) p->ShipData2 = rec;
        if (copy == 3) p->ShipData = rec;
        if (copy == 4) p->ShipData4 = rec;
    }
    return RecordOf(p, copy) != nullptr;
}

void NormalSpeeds(PlayerRec* p, const std::uint8_t* rec) {
    if (!rec) return;
    p->SpeedH = ShipWord32(rec, 0);
    p->SpeedV = ShipWord32(rec, 4);
    p->SpeedDiagV = ShipWord32(rec, 8);
    p->SpeedDiagH = ShipWord32(rec, 12);
}

void BuiltShip(PlayerRec* p, int n, int copy) {
    setNMS(p->LivesSlot, 1);
    p->Escort = 0;
    p->Copy = std::uint16_t(copy);
    // Reads Copy and Ship, so it has to come after Copy is stored and after TakeRecord.
    SetChargeSteps(p);
    p->PlayFlags = kPlayInGame;
    // -1 makes RunInStep call encount on its next frame instead of waiting.
    RetryTimer[n] = -1;
}

// Lives, powers, score and the charge value are not touched, so they outlast the reset.
void ClearLife(PlayerRec* p) {
    p->Roll = 0;
    p->RollPtn = 0;
    p->ShotTimer = p->MainShotWait = p->SubShotWait = 0;
    p->BombWait = 0;
    p->ChargeHold = p->ChargeHold2 = p->ChargeHold3 = 0;
    p->RollLock = 0;
    p->ChargeCancel = 0;
    p->KeyNow = p->KeyOld = 0;
    p->Guard = 0;
    p->GuardTimer = 0;
    for (auto& d : p->SeqDone) d = 0;
    p->SpecialBusy = 0;
    p->ExitBoost = 0;
    p->JikiState = kJikiFlying;
}

void Place(PlayerRec* p, int n, bool given, int x, int y, const std::uint8_t* rec) {
    if (given) {
        // Positions are 16.16 fixed point: x = 112 is stored as 0x700000. Multiplying also works
        // for negative coordinates.
        p->PosX = x * 0x10000;
        p->PosY = y * 0x10000;
        p->PlayFlags = kPlayPlaying;
    } else {
        SetPlayerInitPos(p, n);
    }
    ClearLife(p);
    NormalSpeeds(p, rec);
}

void ClearShotCounts(PlayerRec* p) {
    pl_shotwork_init(p);
    for (OptSlot& o : p->Opt) o.OptShotLive = 0;
}

void StartGuard(PlayerRec* p, std::int16_t frames) {
    if (GetStg6Warp()) {
        p->JikiFlags = kWarpFlags;
        // -1 is below 1, so the pods' blink treats the ship as not invincible and keeps them
        // steadily shown.
        p->Invincible = -1;
    } else {
        p->JikiFlags = 0;
        p->Invincible = frames;
    }
}

void RestartGuard(PlayerRec* p, bool plain, std::int16_t frames) {
    if (plain) {
        p->JikiFlags = 0;
        p->Invincible = 0;
    } else {
        // These flags include 0x01, which holds back both volleys; RunInStep clears them when the
        // run-in ends.
        p->JikiFlags = kRestartFlags;
        p->Invincible = GetStg6Warp() ? 0 : frames;
    }
}

void AfterLoss(PlayerRec* p, int n, void (*restart)(int), std::int32_t wait) {
    // The ship just lost is still counted: a value of 2 restarts, 1 goes to the continue wait.
    if (fastNMS(p->LivesSlot) > 1) {
        restart(n);
        Players = 0;
        return;
    }
    LastLife(p, n, wait);
}

void Volleys(PlayerRec* p, int n, const VolleyOps& v) {
    // Taken before the decrement, so a ShotTimer of 1 still fires on this frame.
    const bool firing = p->ShotTimer > 0;
    if (firing) --p->ShotTimer;
    // The wait runs down whether or not the ship is firing. A wait of 3 is used up over the next
    // three frames and the fourth may fire again.
    if (p->MainShotWait > 0) {
        --p->MainShotWait;
    } else if (firing && !(p->JikiFlags & 0x01) && MainShotsOn(n) && !p->Escort) {
        v.main(p);
        p->MainShotWait = v.mainWait(p);
    }
    const std::int32_t sub = fastNMS(p->SubPowerSlot);
    // Only the frame on which the key goes down counts. Holding it does not repeat, and a press
    // made during SubShotWait is not remembered.
    const bool pressed = (p->KeyNow & 0x08) && !(p->KeyOld & 0x08);
    if (p->SubShotWait > 0) {
        --p->SubShotWait;
    } else if (firing && !(p->JikiFlags & 0x101) && sub != 0 && pressed && SubShotsOn(n)) {
        // The wait is set only when a volley started, so a failed attempt can be repeated at the
        // next press.
        if (v.sub(p)) p->SubShotWait = v.subWait(p, sub);
    }
}

void DisableShots() {
    for (PlayerRec* p : {Player1, Player2}) {
        // Bit 0x01 among these blocks both volleys in Volleys, even if ShotTimer is filled again.
        p->JikiFlags |= 0x07;
        p->ShotTimer = 0;
    }
}

// Call once per frame, before Volleys. A second call would make KeyOld equal KeyNow and lose the
// press.
void ReadKeys(PlayerRec* p, int n) {
    p->KeyOld = p->KeyNow;
    p->KeyNow = Key[n];
}

bool MainShotsOn(int n) {
    return shots(n, 1);
}
bool SubShotsOn(int n) {
    return shots(n, 2);
}

void HitSet(PlayerRec* p, int n, const CopyOps& ops, bool onlyFirstInMulti) {
    // Keeps one hit entry per ship. If JikiHitAwake gives a negative number, HitOwner stays below
    // 0 and the next call tries again.
    if (p->HitOwner >= 0) return;
    if (onlyFirstInMulti && multiMode && n != 0) return;
    const std::uint8_t* area = ShipAddress(ops.copy, RecordOf(p, ops.copy), ops.hitArea);
    if (!area) return;
    p->HitOwner = std::int16_t(JikiHitAwake(area, ops.hitAtb, p, &p->PosX, &p->PosY));
}

// A timer of 2 goes 1, 0, -1 over three frames, and encount first runs on the fourth. A positive
// timer keeps counting even when the stage is cleared.
void RunInStep(PlayerRec* p, int n, const CopyOps& ops) {
    std::int16_t& r = RetryTimer[n];
    if (ops.cleared() && r == -1) {
        if (ops.encount(p, n)) ++PlayerExit;
    } else if (r == 0) {
        r = -1;
    } else if (r == -1) {
        if (ops.encount(p, n)) {
            p->PlayFlags = kPlayPlaying;
            p->JikiState = kJikiFlying;
            p->JikiFlags = 0;
        }
    } else if (r > 0) {
        --r;
    }
}

void ContinueStep(PlayerRec* p, int n, const CopyOps& ops) {
    if (NowDemo) return;
    if (p->LifeTime < 1) {
        p->PlayFlags = 0;
        return;
    }
    std::int16_t& r = RetryTimer[n];
    if (r == -1) return;
    if (r > 0) {
        --r;
        return;
    }
    if (r < 0) return;
    // Only player 1's expiry decides the fate of the game; another player merely stops being a
    // partner. The -1 stored afterwards keeps this from running twice.
    if (n == 0)
        endOfCountdown(p, ops);
    else
        p->IsPartner = 0;
    r = -1;
}

std::int32_t ContinueFrames(const CopyOps& ops) {
    return ops.settings[kSettingContinue] ? kWaitShort : kWaitLong;
}

void LastLife(PlayerRec* p, int n, std::int32_t wait) {
    setNMS(p->LivesSlot, 0);
    p->PlayFlags = kFlagsContinue;
    YesNoCount = 2;
    YesNoPosi = -1;
    p->OverStage = NowStage;
    p->LifeTime = wait;
    // n ^ 1 pairs players 0 with 1 and 2 with 3. The other one gets the same wait unless it is
    // still in the game and not itself waiting to continue.
    PlayerRec& other = Player[n ^ 1];
    if ((other.PlayFlags & kFlagsContinue) != kPlayInGame) other.LifeTime = wait;
}

// Only ever clears DispFlag; showing the ship again is left to others, such as JkSetDispFlag.
void HideWhenOut(PlayerRec* p) {
    if ((p->JikiFlags & kJikiHidden) || !(p->PlayFlags & 0x38)) p->DispFlag = 0;
}

}  // namespace manager_detail
