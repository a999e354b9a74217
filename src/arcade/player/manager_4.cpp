/*
 * Builds, places and steps the players of copy 4. PlayerManager_4_ counts down invincibility and
 * guard, picks one step per player from PlayFlags, and draws everyone in a single call after the
 * loop. In play, alive() runs the actions and the loss check but no move of its own.
 * PlayerStartSet_4_ must fill ShipData4 before PlayerStartInit_4_ or PlayerReturnInit_4_ places
 * the ship, and both of these set Copy to 4 so that this manager takes the record.
 */
#include <algorithm>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"
#include "arcade/color/screen.h"
#include "arcade/dispatch.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/host.h"
#include "arcade/player/charge.h"
#include "arcade/player/jiki_4.h"
#include "arcade/player/manager.h"
#include "arcade/player/manager_common.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/rank.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "arcade/shot/new_shot.h"

using namespace manager_detail;

namespace {

// Offsets into copy 4's ship record. The four main waits fill the space from 80 up to the sub
// waits at 88, two bytes each.
constexpr std::size_t kRecHitArea = 68;
constexpr std::size_t kRecBombWait = 74;
constexpr std::size_t kRecTameWait = 76;
constexpr std::size_t kRecMainWait = 80;  // by power 0..3
constexpr std::size_t kRecSubWait = 88;   // sub power 1, then more than 1
constexpr std::size_t kRecDownScript = 136;
constexpr int kInvincibleWord = 70;
constexpr int kInvincibleExtra = 180;
constexpr std::uint16_t kBackWithoutInvincible = 0x10;
constexpr std::uint16_t kPauseActions = 20;
// Higher than kPauseActions: NowPause values from 20 to 34 stop the actions while invincibility
// still counts down, and above 34 the count stands still too.
constexpr std::uint16_t kPauseBlink = 34;
constexpr std::uint16_t kStatusNormal_4_ = 3;
constexpr int kDownWordFirst = 17;
constexpr std::int32_t kWaitLast = 899;
constexpr int kTalkAsked = 2;
constexpr int kTalkBack = 3;

bool stageCleared() {
    return NowStageCrear != 0;
}
bool encount(PlayerRec*, int n) {
    return JikiEncount_4_(n);
}

// Copy 4 has its own settings and its own hit attributes, where copies 2 and 3 share
// Player_HitAtb.
const CopyOps kOps4 = {4,       SetPause_4_,       FadePrioSet_4_,   FadeColorSet_4_, stageCleared,
                       encount, EEPROM_Setting_4_, Player_HitAtb_4_, kRecHitArea};

std::int16_t mainWait(const PlayerRec* p) {
    return RecordWord(p->ShipData4, kRecMainWait, PowerIndex(p->PowerSlot, 0, 3));
}
// Sub power 1, or more than 1.
std::int16_t subWait(const PlayerRec* p, std::int32_t sub) {
    // A sub power of 1 or less reads the first word, 2 and up the second.
    return RecordWord(p->ShipData4, kRecSubWait, sub > 1 ? 1 : 0);
}
const VolleyOps kVolleys4 = {NewMainShot_4_, NewSubShot_4_, mainWait, subWait};

// Neither the lives nor the continue setting is tested here, and AfterLoss gets the fixed
// kWaitLast where the other copies pass ContinueFrames.
void loss(PlayerRec* p, int n) {
    if (const std::uint8_t* script = ShipAddress(4, p->ShipData4, kRecDownScript)) SeqAwakeSet_4_(n, script);
    GlobalWork_4_[kDownWordFirst + (n == 0 ? 0 : 1)] = 1;
    ++p->LifeNo;
    ++p->MissCount;
    p->JikiFlags |= kJikiHidden;
    ++DeadPlayer_4_;
    JikiNormalize_4_(n);
    DispJikiClean_4_(n);
    RetryTimer[n] = kRetryWait;
    AfterLoss(p, n, PlayerReturnInit_4_, kWaitLast);
}

void alive(PlayerRec* p, int n) {
    ++p->LifeTime;
    if (NowPause < kPauseActions && p->ShipData4) {
        JikiSeqEnd_4_(p);
        JikiBomb_4_(p);
        JikiTame_4_(p);
        JikiChargeKey_4_(p);
        Volleys(p, n, kVolleys4);
    }
    // Outside the pause and record test, so a ship that is down is lost even during a pause.
    if (p->JikiState == kJikiDown) loss(p, n);
}

void playerReturn(int n) {
    const int ship = Player[n].Ship;
    if (ship >= 1 && ship <= kShips) Effect(PlSelectEffectNo_4_[ship - 1]);
    // Only a talk state of 2 moves on to 3; any other value is left alone.
    if (GlobalWork_4_[kGlobalWorkTalk_4_] == kTalkAsked) GlobalWork_4_[kGlobalWorkTalk_4_] = kTalkBack;
    // Build first, then place: PlayerReturnInit_4_ hands ShipData4 to Place.
    PlayerReturnSet_4_(n);
    PlayerReturnInit_4_(n);
}

std::int16_t invincibleFrames() {
    return std::int16_t(ConstWord(4, kInvincibleWord) + kInvincibleExtra);
}

void sprites(PlayerRec* p, int n) {
    // PlayerHitSet_4_ skips a player who already has an owner, so the old one is dropped first.
    p->HitOwner = -1;
    DispJikiInit_4_(n);
    PlayerHitSet_4_(n);
}

}  // namespace

void PlayerStartupInit_4_() {
    FrameTrace("PlayerStartupInit_4_");
    for (int n = 0; n < kPlayers; ++n) {
        PlayerRec* p = &Player[n];
        StartupRecord(p, n);
        SelectingChar_4_[n] = 0;
        p->LifeNo = 1;
        p->NowStatus = kStatusNormal_4_;
        p->EffSprite1 = p->EffSprite2 = 0xFFFF;
    }
    WriteHost32(Player_HitAtb_4_, 256);
    WriteHost16(Player_HitAtb_4_ + 4, 1536);
    PrtJiki_4_ = 47;
}

int PlayerStartSet_4_(int n, int ship) {
    if (n < 0 || n >= kPlayers) return 0;
    PlayerRec* p = &Player[n];
    // When no record is taken, the earlier speeds and waits stay in force, yet the steps after
    // this block still run.
    if (TakeRecord(p, 4, ship, false, "player  PlayerSet_4_()")) {
        NormalSpeeds(p, p->ShipData4);
        p->MainShotWait = mainWait(p);
        p->BombWait = ShipWord16(p->ShipData4, kRecBombWait);
        p->TameWait = ShipWord16(p->ShipData4, kRecTameWait);
    }
    // A built ship starts at 1 here, where the other copies use 0; PlayerReturnInit_4_ sets it
    // back to 0 after a return.
    p->LifeTime = 1;
    BuiltShip(p, n, 4);
    RankCalc_4_();
    DisPause_4_();
    // While Modosi_4_ is nonzero, the current fade colour is kept.
    if (Modosi_4_ == 0) FadeColorSet_4_(0);
    return 0;
}

void PlayerReturnSet_4_(int n) {
    if (n >= 0 && n < kPlayers) PlayerStartSet_4_(n, Player[n].Ship);
}

void PlayerStartInit_4_(int n, int given, int x, int y, int full) {
    FrameTrace("PlayerStartInit_4_");
    if (n < 0 || n >= kPlayers || !(Player[n].PlayFlags & kPlayInGame)) return;
    PlayerRec* p = &Player[n];
    Place(p, n, given, x, y, p->ShipData4);
    ClearShotCounts(p);
    StartGuard(p, invincibleFrames());
    InitNowStatus(p, kStatusNormal_4_, kStatusNormal_4_);
    p->Copy = 4;
    if (full) sprites(p, n);
}

void PlayerReturnInit_4_(int n) {
    if (n < 0 || n >= kPlayers || !(Player[n].PlayFlags & kPlayInGame)) return;
    // Comes after the range and in-game tests, so a rejected call doesn't touch the input state.
    InitTouchValue();
    PlayerRec* p = &Player[n];
    // Must be read before Place, since a run-in start rewrites PlayFlags without this bit.
    const bool plain = p->PlayFlags & kBackWithoutInvincible;
    Place(p, n, false, 0, 0, p->ShipData4);
    p->LifeTime = 0;
    InitNowStatus(p, kStatusNormal_4_, kStatusNormal_4_);
    p->Copy = 4;
    sprites(p, n);
    RestartGuard(p, plain, invincibleFrames());
}

void PlayerHitSet_4_(int n) {
    if (n >= 0 && n < kPlayers) HitSet(&Player[n], n, kOps4, false);
}

void ShotDisable_4_(int cancel) {
    DisableShots();
    if (!cancel) return;
    // Acts on player 1 whether charging or not, unlike copy 2, which looks for a running charge.
    Player1->NowStatus = kStatusNormal_4_;
    JikiNormalize_4_(0);
}

void PlayerAttackSet_4_(int n, int power) {
    if (n < 0 || n >= kPlayers) return;
    PlayerRec* p = &Player[n];
    setNMS(p->PowerSlot, power);
    // Below power 2 the sub power is 0. From there it is one less than power plus the skill value:
    // power 2 with skill 0 gives 1, power 3 with skill 1 gives 3.
    setNMS(p->SubPowerSlot, power < 2 ? 0 : power + skillValue[kSkillSubPower] - 1);
}

void PlayerManager_4_() {
    DeadPlayer_4_ = 0;
    for (int n = 0; n < kPlayers; ++n) {
        PlayerRec* p = &Player[n];
        if (p->Copy != 4) continue;
        ReadKeys(p, n);
        if (p->PlayFlags & kPlayInGame) {
            ++p->PlayFrames;
            if (NowPause <= kPauseBlink && p->Invincible > 0 && --p->Invincible == 0) p->DispFlag = 1;
            // Guard is cleared only on the step from 1 to 0, so a guard set without a timer stays
            // on.
            if (p->GuardTimer > 0 && --p->GuardTimer == 0) p->Guard = 0;
            const std::uint16_t flags = p->PlayFlags;
            if (flags & kPlayBody)
                alive(p, n);
            else if (flags & kPlayRunIn)
                RunInStep(p, n, kOps4);
            else if (flags & 0x04)
                ContinueStep(p, n, kOps4);
            else if (flags & 0x40)
                playerReturn(n);
        }
        HideWhenOut(p);
    }
    // Called once per frame, even when no record belongs to copy 4.
    DispJiki_4_();
}
