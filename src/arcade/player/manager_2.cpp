/*
 * Builds, places and steps the players of copy 2. PlayerManager_2_ picks one step per player from
 * PlayFlags, then moves the running charge actor along with the ship, and draws all players in a
 * single call after the loop. In play, alive() handles charge, bomb and rapid fire before the
 * shared Volleys, then the chime and the move, and the loss last. PlayerStartSet_2_ must fill
 * ShipData2 before a ship is placed, and placing sets Copy to 2, which is what lets this manager
 * step the record.
 */
#include <algorithm>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/color/screen.h"
#include "arcade/dispatch.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/charge.h"
#include "arcade/player/jiki_2.h"
#include "arcade/player/manager.h"
#include "arcade/player/manager_common.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/rank.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "arcade/shot/new_shot.h"

using namespace manager_detail;

namespace {

constexpr std::size_t kRecHitArea = 24;
constexpr std::size_t kRecBombWait = 30;
constexpr int kInvincibleWord = 70;
constexpr int kInvincibleExtra = 180;
// The limit also bounds real invincibility: invincibleFrames adds 180, so a constant word above
// 820 would be dropped on the first frame.
constexpr std::int16_t kInvincibleReset = 1000;  // longer counts are stale: dropped
constexpr std::uint16_t kBackWithoutInvincible = 0x10;
constexpr std::uint16_t kPauseActions = 20;
constexpr int kChimeSound = 155;
constexpr std::uint16_t kChimeDone = 100;
constexpr int kChargePlane = 2;  // the plane whose charge actor ends with the ship

// This copy watches StageEnd, where copies 3 and 4 test NowStageCrear.
bool stageEnded() {
    return StageEnd != 0;
}
bool encount(PlayerRec*, int n) {
    return JikiEncount_2_(n);
}
// Gives FadeColorSet_2_ the plain one-argument form that the table entry takes.
void fadeColor(std::uint32_t w) {
    FadeColorSet_2_(w);
}

const CopyOps kOps2 = {2,       SetPause_2_,       FadePrioSet_2_, fadeColor, stageEnded,
                       encount, EEPROM_Setting_2_, Player_HitAtb,  kRecHitArea};

// Player 1's chime as the gauge fills: once at the second threshold, and
// twice, five frames apart, at the third.
void chime(PlayerRec* p) {
    // ChargeChime goes from 0 to 1 at the second threshold and to 2 at the third. Then it counts:
    // set to 2 in frame 0, it reaches 6 in frame 4, and frame 5 plays the second sound and stores
    // 100. After that this function stays silent until the counter is put back from outside. A
    // gauge that jumps straight past the third threshold skips the single chime.
    const std::int32_t v = p->ChargeValue >> 16;
    std::uint16_t& s = p->ChargeChime;
    if (v >= p->ChargeStep3) {
        if (s <= 1) {
            Effect(kChimeSound);
            s = 2;
        } else if (s <= 5) {
            ++s;
        } else if (s == 6) {
            Effect(kChimeSound);
            s = kChimeDone;
        }
    } else if (v >= p->ChargeStep2 && s == 0) {
        Effect(kChimeSound);
        s = 1;
    }
}

// NewSubShot_2_ gives no result that is used here, so the volley is reported as 1 every time.
int subShot(PlayerRec* p) {
    NewSubShot_2_(p);
    return 1;
}
std::int16_t mainWait(const PlayerRec* p) {
    return ShipMainInterval_2_(p->ShipData2, PowerIndex(p->PowerSlot, 0, 4));
}
// The sub power passed in is ignored; the level is read from the player's own slot.
std::int16_t subWait(const PlayerRec* p, std::int32_t) {
    return ShipSubInterval_2_(p->ShipData2, PowerIndex(p->SubPowerSlot, 1, 4));
}
const VolleyOps kVolleys2 = {NewMainShot_2_, subShot, mainWait, subWait};

// Unlike the loss steps of copies 3 and 4, this one starts no shot-down script and leaves LifeNo
// and MissCount alone. What follows the loss is left to AfterLoss, which gets PlayerReturnInit_2_
// as the way to place the player again.
void loss(PlayerRec* p, int n) {
    if (p->Ship == kChargePlane && p->ChargeActor) SeqStopWord(SeqActvOf(p->ChargeActor)) = 1;
    p->JikiFlags |= kJikiHidden;
    ++DeadPlayer_2_;
    JikiNormalize_2_(n);
    DispJikiClean_2_(p);
    RetryTimer[n] = kRetryWait;
    // Copy 2 resets the choice to 0, as at startup, where copy 3 uses -1.
    if (EEPROM_Setting_2_[kSettingContinue] && fastNMS(p->LivesSlot) <= 1) SelectingChar_2_[n] = 0;
    AfterLoss(p, n, PlayerReturnInit_2_, ContinueFrames(kOps2));
}

void alive(PlayerRec* p, int n) {
    ++p->LifeTime;
    // A pause or a null ShipData2 stops only the actions; the chime, the move and the loss check
    // go on.
    if (NowPause < kPauseActions && p->ShipData2) {
        JikiChargeKey_2_(p);
        JikiBomb_2_(p);
        JikiRapidShot_2_(p, p->KeyNow);
        Volleys(p, n, kVolleys2);
    }
    if (n == 0) chime(p);
    MoveJiki_2_(n);
    if (!NoHit && p->JikiState == kJikiDown) loss(p, n);
}

// Recognises a sequence actor by the function of its first task. The null, serial and task count
// tests must come first, since entry 0 is read right after them. followShip relies on this before
// it treats the task's data as a SeqWork.
bool isActor_2_(ActvTask* a) {
    if (!a || a->serial == 0 || a->taskCount == 0) return false;
    const ActvFunc f = ActvEntry(a, 0)->func;
    return f == OnD_Sequence_2_ || f == OnE_Sequence_2_ || f == OnB_Sequence_2_ || f == OnG_Sequence_2_;
}

// The running charge actor stays on the ship; a plain one carries its child,
// and that child's child, by the same step. A slot that was freed or taken
// by another activity since is not written.
void followShip(PlayerRec* p) {
    ActvTask* a = p->ChargeActor;
    if (!a || a->serial != p->ChargeSerial || !isActor_2_(a)) return;
    SeqWork* w = SeqWorkOf(a, 0);
    // The step has to be taken before w->x and w->y are overwritten. With the actor at 100, the
    // ship at 103 and the child at 90, the child moves to 93. Unsigned arithmetic lets the
    // difference wrap, where signed overflow would be undefined.
    const std::uint32_t dx = std::uint32_t(p->PosX) - std::uint32_t(w->x);
    const std::uint32_t dy = std::uint32_t(p->PosY) - std::uint32_t(w->y);
    w->x = p->PosX;
    w->y = p->PosY;
    if (SeqActvOf(a)->kind != kSeqKindPlain) return;
    ActvTask* c = a->child;
    // Stops after two levels, or sooner at a null child or one that isn't a sequence actor.
    for (int depth = 0; depth < 2 && isActor_2_(c); ++depth, c = c->child) {
        SeqWork* cw = SeqWorkOf(c, 0);
        cw->x = std::int32_t(std::uint32_t(cw->x) + dx);
        cw->y = std::int32_t(std::uint32_t(cw->y) + dy);
    }
}

std::int16_t invincibleFrames() {
    return std::int16_t(ConstWord(2, kInvincibleWord) + kInvincibleExtra);
}

void sprites(PlayerRec* p, int n) {
    p->HitOwner = -1;
    DispJikiInit_2_(n);
    PlayerHitSet_2_(n);
}

}  // namespace

// The records cleared here are the ones all three copies use, so this also wipes the players of
// another copy.
void PlayerStartupInit_2_() {
    FrameTrace("PlayerStartupInit_2_");
    for (int n = 0; n < kPlayers; ++n) {
        StartupRecord(&Player[n], n);
        SelectingChar_2_[n] = 0;
    }
    PrtJiki_2_ = 47;
}

int PlayerStartSet_2_(int n, int ship) {
    if (n < 0 || n >= kPlayers) return 0;
    PlayerRec* p = &Player[n];
    if (TakeRecord(p, 2, ship, true, "player  PlayerSet_2_()")) {
        // Ships 1 to 6 use entries 0 to 5. The p->Ship test ties ChargeFunc to the ship the record
        // really holds, not just to the number asked for.
        if (ship >= 1 && ship <= kShips && p->Ship == ship) p->ChargeFunc = JikiChargeTbl_2_[ship - 1];
        NormalSpeeds(p, p->ShipData2);
        p->MainShotWait = mainWait(p);
        p->BombWait = ShipWord16(p->ShipData2, kRecBombWait);
    }
    p->LifeTime = 0;
    BuiltShip(p, n, 2);
    if (Player[n ^ 1].PlayFlags & kPlayBody) Players = 1;
    RankCalc_2_();
    DisPause_2_();
    FadeColorSet_2_(0);
    return 0;
}

void PlayerReturnSet_2_(int n) {
    if (n >= 0 && n < kPlayers) PlayerStartSet_2_(n, Player[n].Ship);
}

// No status is set here, while the matching functions of copies 3 and 4 call InitNowStatus.
void PlayerStartInit_2_(int n, int given, int x, int y, int full) {
    if (n < 0 || n >= kPlayers || !(Player[n].PlayFlags & kPlayInGame)) return;
    PlayerRec* p = &Player[n];
    Place(p, n, given, x, y, p->ShipData2);
    ClearShotCounts(p);
    StartGuard(p, invincibleFrames());
    p->Copy = 2;
    if (full) sprites(p, n);
}

void PlayerReturnInit_2_(int n) {
    if (n < 0 || n >= kPlayers || !(Player[n].PlayFlags & kPlayInGame)) return;
    PlayerRec* p = &Player[n];
    const bool plain = p->PlayFlags & kBackWithoutInvincible;
    Place(p, n, false, 0, 0, p->ShipData2);
    p->LifeTime = 0;
    p->Copy = 2;
    sprites(p, n);
    RestartGuard(p, plain, invincibleFrames());
}

void PlayerHitSet_2_(int n) {
    // The last argument is true for copies 2 and 3, which limit the owner to player 1 in
    // multiplayer play; copy 4 passes false.
    if (n >= 0 && n < kPlayers) HitSet(&Player[n], n, kOps2, true);
}

void ShotDisable_2_(int cancel) {
    DisableShots();
    if (!cancel) return;
    // Ends at most one charge: if players 0 and 1 are both charging, only player 0 is normalised.
    for (int n = 0; n < 2; ++n) {
        if (Player[n].JikiFlags & kJikiCharging_2_) {
            JikiNormalize_2_(n);
            break;
        }
    }
}

void PlayerManager_2_() {
    DeadPlayer_2_ = 0;
    for (int n = 0; n < kPlayers; ++n) {
        PlayerRec* p = &Player[n];
        if (p->Copy != 2) continue;
        ReadKeys(p, n);
        if (p->PlayFlags & kPlayInGame) {
            if (p->Invincible > kInvincibleReset) p->Invincible = 0;
            // Makes the ship visible as the count runs out, so it can't stay hidden by the last
            // blink.
            if (p->Invincible > 0 && --p->Invincible == 0) p->DispFlag = 1;
            const std::uint16_t flags = p->PlayFlags;
            if (flags & kPlayBody)
                alive(p, n);
            else if (flags & 0x02)
                ;  // ship select: the copy's own game flow, not run here
            else if (flags & kPlayRunIn)
                RunInStep(p, n, kOps2);
            else if (flags & 0x04)
                ContinueStep(p, n, kOps2);
            else if (flags & 0x40) {
                PlayerReturnSet_2_(n);
                PlayerReturnInit_2_(n);
            }
        }
        // Runs after the step, so the actor gets the position the ship has reached in this frame.
        followShip(p);
        HideWhenOut(p);
    }
    DispJiki_2_();
}
