/*
 * Builds, places and steps the players of copy 3, and holds the start-position code and shot
 * enabling that the copies share. Each frame PlayerManager reads the keys and runs at most one
 * step, chosen from PlayFlags: play, run-in, continue wait or return. In play, alive() fires,
 * moves the ship and then checks for its loss. PlayerStartSet has to come before PlayerStartInit
 * or PlayerReturnInit, because placing uses the ShipData that the builder took. The Player records
 * are common to all copies, and their Copy field decides which manager steps them.
 */
#include "arcade/player/manager.h"

#include <algorithm>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"
#include "arcade/color/screen.h"
#include "arcade/dispatch.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/charge.h"
#include "arcade/player/jiki.h"
#include "arcade/player/manager_common.h"
#include "arcade/player/option.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/rank.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "arcade/shot/new_shot.h"
#include "save/step_data.h"

using namespace manager_detail;

std::int16_t YesNoCount = 0;
std::int16_t YesNoPosi = 0;
std::int16_t NoHit = 0;
const std::int16_t SelEffTbl[kShips] = {212, 212, 212, 212, 212, 212};
std::int16_t PlSelectEffectNo_4_[kShips] = {-1, -1, -1, -1, -1, -1};

namespace {

// Offsets into copy 3's ship record. The other copies lay their records out differently, so these
// values can't be shared with them.
constexpr std::size_t kRecHitArea = 72;
constexpr std::size_t kRecBombWait = 80;
constexpr std::size_t kRecMainWait = 84;  // by power 0..3
constexpr std::size_t kRecDownScript = 164;
constexpr std::size_t kOptDownScript = 12;  // in the pod data
constexpr int kInvincibleWord = 46;
constexpr int kInvincibleExtra = 180;
constexpr std::uint16_t kBackWithoutInvincible = 0x10;
constexpr int kSeqKindShip = 2;
constexpr int kDownWordFirst = 17;  // GlobalWork 17 player 1, 18 the others
constexpr int kModeByte = 97;       // stepData 97 + n: player n's mode byte
constexpr std::uint8_t kModeStage6 = 6;
constexpr std::uint8_t kModeOwnTarget = 4;
constexpr std::int16_t kStartY = -32;
// From this NowPause value on, alive() skips shots, bombs and charging, but the ship still moves.
constexpr std::uint16_t kPauseActions = 20;

bool stageCleared() {
    return NowStageCrear != 0;
}
bool encount(PlayerRec* p, int) {
    return JikiEncount(p);
}

// Filled by position, so the entries must keep the member order of CopyOps.
const CopyOps kOps3 = {3,      SetPause,         FadePrioSet,        FadeColorSet, stageCleared,
                       encount, EEPROM_Setting,  Player_HitAtb,      kRecHitArea};

void writeHitAtb(std::uint8_t* atb) {
    WriteHost32(atb, 256);
    WriteHost16(atb + 4, 1536);
    WriteHost16(atb + 6, 0);
}

// The shot-down scripts of the ship's pods, one at each pod the sub power
// counts (four slots at most), with the ship's owner registers.
void podScripts(PlayerRec* p, std::int32_t& word) {
    if (p->Ship == kShips || p->OptDispStatus == kOptHidden) return;
    const int pods = PowerIndex(p->SubPowerSlot, 0, kOptions);
    const std::uint8_t* script = nullptr;
    // Sixteen bytes must lie inside the image before the address at offset 12 is taken. Otherwise
    // script stays null and no actor is started.
    if (p->OptData && DataImageHolds(3, p->OptData, kOptDownScript + 4))
        script = DataImageAddressAt(3, p->OptData + kOptDownScript);
    for (int i = 0; i < pods; ++i) {
        const OptSlot& o = p->Opt[i];
        if (script)
            PlaceActorAt(PlayerActionAwake(p, kSeqKindShip, script), std::int16_t(o.OptX >> 16),
                         std::int16_t(o.OptY >> 16));
        // Counted with or without a script. loss() has set the word to 1, so three pods leave it
        // at 4.
        ++word;
    }
}

void loss(PlayerRec* p, int n) {
    if (const std::uint8_t* script = ShipAddress(3, p->ShipData, kRecDownScript))
        PlayerActionAwake(p, kSeqKindShip, script);
    std::int32_t& word = GlobalWork[kDownWordFirst + (n == 0 ? 0 : 1)];
    // Must come before podScripts, which adds to this value.
    word = 1;
    podScripts(p, word);
    ++p->LifeNo;
    ++p->MissCount;
    p->JikiFlags |= kJikiHidden;
    // PlayerManager zeroes this at the start of its pass, so it holds the ships lost in the
    // current frame.
    ++DeadPlayer;
    JikiNormalize(n);
    DispJikiClean(n);
    RetryTimer[n] = kRetryWait;
    // On the last ship, with continues enabled, the choice goes back to -1, the value
    // PlayerStartupInit gives it.
    if (EEPROM_Setting[kSettingContinue] && fastNMS(p->LivesSlot) <= 1) SelectingChar[n] = -1;
    AfterLoss(p, n, PlayerReturnInit, ContinueFrames(kOps3));
}

// Counts Invincible down and shows the ship whenever a bit of blinkPhase is set in NowFrame2 + 1.
// With a blinkPhase of 4, NowFrame2 from 3 to 6 shows it and 7 to 10 hides it. At zero or below
// the ship is shown.
void blink(PlayerRec* p) {
    if (p->Invincible <= 0) {
        p->DispFlag = 1;
        return;
    }
    --p->Invincible;
    // The range test comes first so that AnmObjBuf isn't read past its end; a sprite number out of
    // range counts as the off phase. In a demo the off phase leaves DispFlag as it was.
    const bool on = p->BodySprite < kAnmObjs && (AnmObjBuf[p->BodySprite].blinkPhase & (NowFrame2 + 1));
    if (on)
        p->DispFlag = 1;
    else if (!NowDemo)
        p->DispFlag = 0;
}

void alive(PlayerRec* p, int n) {
    ++p->LifeTime;
    if (NowPause < kPauseActions) {
        JikiSeqEnd(p);
        JikiChargeKey(p);
        JikiBomb(p);
        JikiRapidFire(p);
        JikiChargeBurn(p);
        // One trigger lasts several frames: while the timer runs, each frame tries a main and an
        // option shot. An escort withholds just the main shot, and sub shots don't depend on the
        // timer.
        if (p->ShotTimer > 0) {
            --p->ShotTimer;
            if (MainShotsOn(n) && !p->Escort) NewMainShot(p);
            NewOptionShot(p);
        }
        if (SubShotsOn(n)) NewSubShot(p);
    }
    MoveJiki(p);
    // Tested after the actions and the move, so a ship that either of them brings down is handled
    // in the same frame.
    if (p->JikiState == kJikiDown) loss(p, n);
}

void playerReturn(int n) {
    const int ship = Player[n].Ship;
    if (ship >= 1 && ship <= kShips) Effect(SelEffTbl[ship - 1]);
    PlayerReturnSet(n);
    PlayerReturnInit(n);
}

// A constant word of 60 gives 240 frames. The sum is narrowed to 16 bits, so it must not pass
// 32767.
std::int16_t invincibleFrames() {
    return std::int16_t(ConstWord(3, kInvincibleWord) + kInvincibleExtra);
}

void sprites(PlayerRec* p, int n) {
    // Cleared before PlayerHitSet, which gives an owner only to a player that has none.
    p->HitOwner = -1;
    DispJkInit(n);
    DispOpInit(n);
    PlayerHitSet(n);
}

}  // namespace

void PlayerStartupInit() {
    FrameTrace("PlayerStartupInit");
    for (int n = 0; n < kPlayers; ++n) {
        PlayerRec* p = &Player[n];
        StartupRecord(p, n);
        SelectingChar[n] = -1;
        p->LifeNo = 1;
        InitNowStatus(p, kStatusNormal, kStatusNormal);
        OptionStartupInit(p);
    }
    writeHitAtb(Player_HitAtb);
}

int PlayerStartSet(int n, int ship) {
    if (n < 0 || n >= kPlayers) return 0;
    PlayerRec* p = &Player[n];
    // Speeds and waits are renewed only when a record was taken; the resets below run either way.
    // The return value is 0 in both cases, so callers can't tell them apart.
    if (TakeRecord(p, 3, ship, true, "player  PlayerSet()")) {
        SetNomlJikiSpeed(p);
        p->MainShotWait = RecordWord(p->ShipData, kRecMainWait, PowerIndex(p->PowerSlot, 0, 3));
        p->BombWait = ShipWord16(p->ShipData, kRecBombWait);
    }
    p->LifeTime = 0;
    BuiltShip(p, n, 3);
    // n ^ 1 pairs player 0 with 1 and 2 with 3, which keeps the index inside the four records.
    if (Player[n ^ 1].PlayFlags & kPlayBody) Players = 1;
    RankCalc();
    DisPause();
    FadeColorSet(0);
    return 0;
}

void PlayerReturnSet(int n) {
    if (n >= 0 && n < kPlayers) PlayerStartSet(n, Player[n].Ship);
}

void SetPlayerInitPos(PlayerRec* p, int n) {
    if (n < 0 || n >= kPlayers) return;
    const int count = playerCount;
    int x;
    // One player starts at 112, two at 64 and 160, 48 to either side of it. For more, the table
    // has a row of four per count: three players read entries 0 to 3, four or more read 4 to 7, by
    // EntryOrder.
    if ((n == 0 && stepData[kModeByte] == kModeStage6) || count < 2)
        x = 112;
    else if (count == 2)
        x = n == 0 ? 64 : 160;
    else
        x = JikiStartPosTbl[4 * (std::min(count, 4) - 3) + std::clamp(int(p->EntryOrder), 0, 3)];
    // Positions are 16.16 fixed point, so 112 is stored as 0x700000.
    p->PosX = x * 0x10000;
    p->PosY = kStartY * 0x10000;
    p->PlayFlags = 33;
    PlayerPosHstClear(p, p->PosX, p->PosY);
    std::int16_t target;
    if (stepData[kModeByte + n] == kModeOwnTarget)
        target = n == 0 ? 48 : 24;
    else
        target = GetStg6Warp() ? 128 : 96;
    // Whole units here, unlike the fixed-point PosX and PosY.
    EncountPosi[n][0] = std::int16_t(x);
    EncountPosi[n][1] = kStartY;
    EncountPosi[n][2] = target;
    EncountPosi[n][3] = 0;
    p->PartTarget[0] = p->PartTarget[1] = 0;
    p->PartVel[0] = p->PartVel[1] = 0;
    p->PartRef[0] = p->PosX;
    p->PartRef[1] = p->PosY;
}

void PlayerStartInit(int n, int full) {
    FrameTrace("PlayerStartInit");
    if (n < 0 || n >= kPlayers || !(Player[n].PlayFlags & kPlayInGame)) return;
    PlayerRec* p = &Player[n];
    Place(p, n, false, 0, 0, p->ShipData);
    ClearShotCounts(p);
    StartGuard(p, invincibleFrames());
    SetOptionWork(p, 0);
    InitNowStatus(p, kStatusNormal, kStatusNormal);
    // From here on PlayerManager steps this record and the managers of the other copies skip it.
    p->Copy = 3;
    if (full) sprites(p, n);
}

void PlayerReturnInit(int n) {
    if (n < 0 || n >= kPlayers || !(Player[n].PlayFlags & kPlayInGame)) return;
    PlayerRec* p = &Player[n];
    // Read before placing, because SetPlayerInitPos overwrites PlayFlags with 33, which lacks the
    // 0x10 bit.
    const bool plain = p->PlayFlags & kBackWithoutInvincible;
    Place(p, n, false, 0, 0, p->ShipData);
    p->LifeTime = 0;
    SetOptionWork(p, 1);
    InitNowStatus(p, kStatusNormal, kStatusNormal);
    p->Copy = 3;
    sprites(p, n);
    RestartGuard(p, plain, invincibleFrames());
}

void PlayerHitSet(int n) {
    if (n >= 0 && n < kPlayers) HitSet(&Player[n], n, kOps3, true);
}

void ShotEnable() {
    for (PlayerRec* p : {Player1, Player2}) p->JikiFlags &= std::uint16_t(~0x07);
}
void ShotEnable_2_() {
    ShotEnable();
}
void ShotEnable_4_() {
    ShotEnable();
}

void PlayerManager() {
    DeadPlayer = 0;
    for (int n = 0; n < kPlayers; ++n) {
        PlayerRec* p = &Player[n];
        if (p->Copy != 3) continue;
        ReadKeys(p, n);
        if (p->PlayFlags & kPlayInGame) {
            ++p->PlayFrames;
            blink(p);
            if (p->GuardTimer > 0 && --p->GuardTimer == 0) p->Guard = 0;
            // A snapshot, so a step that changes PlayFlags can't make a second step run in the
            // same frame.
            const std::uint16_t flags = p->PlayFlags;
            if (flags & kPlayBody)
                alive(p, n);
            else if (flags & 0x02)
                ;  // ship select: the copy's own game flow, not run here
            else if (flags & kPlayRunIn)
                RunInStep(p, n, kOps3);
            else if (flags & 0x04)
                ContinueStep(p, n, kOps3);
            else if (flags & 0x40)
                playerReturn(n);
        }
        // Outside the in-game test, so a player who is out still reaches both calls.
        HideWhenOut(p);
        DispJiki(p);
    }
}

void PlayerManagerClear() {
    YesNoCount = YesNoPosi = 0;
    NoHit = 0;
    DeadPlayer_2_ = DeadPlayer = DeadPlayer_4_ = 0;
    for (auto& e : PlSelectEffectNo_4_) e = -1;
}
