/*
 * Sets up and tears down the game, each stage and the start of play for copies 2, 3 and 4. The
 * copy-2 functions lead: GameInit_2_, G_StageInit_2_, G_Game_2_ and G_Exit_2_ also call the
 * matching functions of the other two, whose returned modes they drop. All three copies get their
 * managers reset, but only the copy named by MapVer gets its background reset and its stage
 * schedule started. Stage set-up has to come before the start of play, as it settles MapVer and
 * clears the actors that the schedule then joins.
 */
#include "arcade/game/stage_setup.h"

#include <algorithm>
#include <iterator>

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/boot_state.h"
#include "arcade/color/color.h"
#include "arcade/directory.h"
#include "arcade/dispatch.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/game/boot.h"
#include "arcade/game/drivers.h"
#include "arcade/game/machine.h"
#include "arcade/game/machine_3.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/host.h"
#include "arcade/item/item_reset.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/stage_sched_4.h"
#include "arcade/seq/seq_reset.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/settings.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/subanm/subanm_reset.h"

namespace {

constexpr int kMixClearTime = 500;
constexpr std::uint32_t kBlack = 0;

// Endless ramp: from run stage 17 on, every 8 stages the bullets get faster
// and the players' damage lower.
constexpr int kEndlessRotateFrom = 2;
// The first ramp step covers run stages 17 to 24, the second 25 to 32, and so on.
constexpr int kEndlessRampFrom = 17;
constexpr int kEndlessRampStep = 8;
// Byte offset in the stage record; the six values fill bytes 118 to 129, low byte first.
constexpr int kBulletSpeedAt = 118;  // six 16-bit values
constexpr int kBulletSpeeds = 6;
// Byte offsets in the stage record, each set to 1 during the ramp.
constexpr int kSingleBullets[] = {130, 131, 132, 137, 138, 139, 144, 145, 146, 151, 152, 153};

// Palette blocks loaded at the start of every map: first palette, arcade
// address of the block list.
struct PaletteBlock {
    int first;
    std::uint32_t list;
};
constexpr PaletteBlock kBlocks_2_[] = {{0, 0x0007A8C8},  {8, 0x0007A9D8},  {16, 0x0007A90C},
                                       {32, 0x0007A950}, {48, 0x0007A994}, {64, 0x0007A9E4},
                                       {80, 0x0007AA28}, {96, 0x0007AA6C}};
constexpr PaletteBlock kBlocks_3_[] = {{0, 0x250428BC},  {16, 0x25042900}, {32, 0x25042944}, {48, 0x25042988},
                                       {64, 0x25042A2C}, {80, 0x25042A70}, {96, 0x25042AB4}};
constexpr PaletteBlock kBlocks_4_[] = {{0, 0x260B6290},  {16, 0x260B62D4}, {32, 0x260B6318}, {48, 0x260B635C},
                                       {64, 0x260B6428}, {80, 0x260B646C}, {96, 0x260B64B0}};

void dismissFades() {
    if (NowFade_2_) dismiss_2_(NowFade_2_);
    if (NowFade) dismiss(NowFade);
    if (NowFade_4_) dismiss_4_(NowFade_4_);
}

// These counters are shared by the copies, so each copy's stage set-up clears the same three.
void clearTargets() {
    NowLockPoint = 0;
    SrchNowLstCnt = 0;
    SrchOldLstCnt = 0;
}

// The list at word `word` of a system-graphics table, or null without one.
const std::uint8_t* sysGraphList(int copy, const std::uint8_t* table, int word) {
    // Entries are 4 bytes each: word 64 lies at byte 256.
    return table ? DataImageAddressAt(copy, table + 4 * word) : nullptr;
}

std::uint8_t mapBank() {
    // The mask keeps the bank within 0 to 7, also for a negative one: -1 gives 7.
    return std::uint8_t(StageBank(mapCnt) & 7);
}

void endlessStageRecord() {
    fEndlessStage(endlessStage);
    // Read only after fEndlessStage has run, since the rest of the set-up picks the copy by
    // MapVer.
    MapVer = stepData[kStageMapVer];
    if (endlessStage >= kEndlessRampFrom) {
        // Run stage 33 gives k = (33 - 17) / 8 = 2: speed 1200, stored as B0 04, and damage 85.
        // Damage reaches 0 at k = 19, run stage 169.
        const int k = (endlessStage - kEndlessRampFrom) / kEndlessRampStep;
        stepData[kStageNumber] = MapVer == 4 ? 13 : 15;
        const int speed = 1000 + 100 * k;
        for (int i = 0; i < kBulletSpeeds; ++i) {
            stepData[kBulletSpeedAt + 2 * i] = std::uint8_t(speed);
            stepData[kBulletSpeedAt + 2 * i + 1] = std::uint8_t(speed >> 8);
        }
        for (int at : kSingleBullets) stepData[at] = 1;
        // The damage share stops at 0: from k = 20 on it would turn negative.
        const int damage = std::max(0, 95 - 5 * k);
        for (int i = 0; i < 4; ++i) gameInfo[i] = damage;
    }
    NowStage = std::int8_t(stepData[kStageNumber]);
    // Copy 4 has 7 stages to a round, the others 8: stage 13 of copy 4 and stage 15 elsewhere both
    // give Round 1.
    Round = std::int8_t(MapVer == 4 ? NowStage / 7 : NowStage / 8);
    difficultyStage = NowStage;
}

void multiPlayers() {
    for (const MultiHeroRec& hero : multiHero) {
        // A negative order marks a record without a player.
        if (hero.order < 0) continue;
        const int i = hero.playerIndex;
        // The index comes from a peer: one outside the four records is dropped.
        if (i < 0 || i >= kPlayers) {
            AssertLog(1, "game.c  G_Game_3_()", "player index out of range", i);
            continue;
        }
        Player[i].PlayFlags = kPlayInGame;
        PlayerStartInit(i, 1);
        Player[i].JikiFlags = 0;
        RetryTimer[i] = -1;
    }
    // Comes after the loop so that it overrides any bomb count PlayerStartInit stored for player
    // 0.
    setNMS(Player[0].BombsSlot, 0);
}

}  // namespace

// Resets copy 2 completely and runs one of its frames with the display off before switching it on.
// Copies 3 and 4 follow, and their displays stay off here.
void GameInit_2_() {
    dismissFades();
    SystemTimer = 0;
    DisplayOff_2_();
    BackColorSet_2_(kBlack, kBlack, 0, 255, 0);
    MixClear_2_(kMixClearTime);
    NogoDebugerInit_2_();
    ActvInit_2_();
    AnmObjInit_2_();
    CycleInit_2_();
    SubAnmInit_2_();
    ShotManagerInit_2_();
    FireManagerInit_2_();
    HitManagerInit_2_();
    SeqInit_2_();
    PlayerStartupInit_2_();
    NowGameMode_2_ = kModeGameInit;
    Round = 0;
    WaitDisplayFrame_G_2_();
    DisplayOn_2_();
    MusicSkipOff();
    EffectSkipOff();
    GameInit();
    GameInit_4_();
}

// Shared by copy 3's own machine, which calls it for each new game, and by GameInit_2_.
// NowGameMode is copy 3's mode, separate from NowGameMode_2_.
void GameInit() {
    SystemTimer = 0;
    DisplayOff();
    BackColorSet(kBlack, kBlack, 0, 255);
    MixClear(kMixClearTime);
    ActvInit();
    AnmObjInit();
    CycleInit();
    SubAnmInit();
    MixRestart();
    ShotManagerInit();
    FireManagerInit();
    HitManagerInit();
    SeqInit();
    PlayerStartupInit();
    NowGameMode = kModeGameInit;
    Round = 0;
    Players = 0;
    NowStageCrear = 0;
    // The difficulty is taken from the settings at each game set-up, so a change made during a
    // game does not reach Param through here before the next one.
    Param = EEPROM_Setting[kSettingDifficulty];
}

// Round, Players, SystemTimer and NowStageCrear are shared with copy 3 and simply cleared a second
// time.
void GameInit_4_() {
    SystemTimer = 0;
    DisplayOff_4_();
    BackColorSet_4_(kBlack, kBlack, 0, 255);
    MixClear_4_(kMixClearTime);
    ActvInit_4_();
    AnmObjInit_4_();
    CycleInit_4_();
    SubAnmInit_4_();
    MixRestart_4_();
    ShotManagerInit_4_();
    FireManagerInit_4_();
    HitManagerInit_4_();
    SeqInit_4_();
    PlayerStartupInit_4_();
    Round = 0;
    Modosi_4_ = 0;
    PushButtonPosition_4_ = 0;
    Players = 0;
    NowStageCrear = 0;
    MusicSkipOff();
    EffectSkipOff();
}

int G_StageInit_2_() {
    // Must be first: it may change MapVer and NowStage, which choose the background reset below
    // and the stage copies 3 and 4 see. Run stage 1 keeps the record already loaded.
    if (endlessMode && endlessStage >= kEndlessRotateFrom) endlessStageRecord();
    std::fill(std::begin(SyncSeq_2_), std::end(SyncSeq_2_), nullptr);
    dismissFades();
    MixClear_2_(kMixClearTime);
    ActvInit_2_();
    AnmObjInit_2_();
    // Covers all player records, while the set-ups of copies 3 and 4 touch only players 0 and 1.
    for (PlayerRec& p : Player) {
        p.BodySprite = 0xFFFF;
        p.Guard = 0;
    }
    CycleInit_2_();
    SubAnmInit_2_();
    ShotManagerInit_2_();
    FireManagerInit_2_();
    HitManagerInit_2_();
    SeqInit_2_();
    if (MapVer == 2) BgManInit_2_();
    SystemTimer = 0;
    // GameTimer starts at 2, not 0, so stage events timed for frames 0 and 1 are never matched.
    GameTimer = 2;
    RankCalcTimer_2_ = 1;
    UnderSubAnmPrt_2_ = 12;
    BackColorSet_2_(kBlack, kBlack, 0, 255, 0);
    gameInfo[40] = 0;
    ShadowSize_2_ = ShadowLengthV_2_ = ShadowLengthH_2_ = 0;
    clearTargets();
    // Both are called for their resets; the modes they return belong to other machines.
    G_StageInit();
    G_StageInit_4_();
    // The map time limit counts in enemyZakoSkip, so a value left from the last map would shorten
    // the next one.
    enemyZakoSkip = 0;
    enemyBossSkip = 0;
    MusicInit();
    EffectInit();
    MusicStop();
    return kModeGame;
}

int G_StageInit() {
    MixClear(kMixClearTime);
    ActvInit();
    AnmObjInit();
    DispJikiAnmUnSet(0);
    DispJikiAnmUnSet(1);
    Player[0].Guard = Player[1].Guard = 0;
    CycleInit();
    SubAnmInit();
    // Items are reset only in this copy's stage set-up; copy 2 relies on its call of this function
    // for that.
    ItemManagerInit();
    ShotManagerInit();
    FireManagerInit();
    HitManagerInit();
    SeqInit();
    if (MapVer == 3) BgManInit();
    RankCalcTimer = 1;
    BackColorSet(kBlack, kBlack, 0, 255);
    ShadowSize = ShadowLengthV = ShadowLengthH = 0;
    clearTargets();
    GameReward();
    // Read by copy 3's machine alone: stage 0 goes straight to play (10), later stages pass
    // through the stage demo (8).
    return NowStage == 0 ? 10 : 8;
}

// Same sequence as copy 3's, with copy 4's managers and without the items and the reward call. The
// returned mode depends on Round and NowStage, but G_StageInit_2_ ignores it.
int G_StageInit_4_() {
    MixClear_4_(kMixClearTime);
    ActvInit_4_();
    AnmObjInit_4_();
    for (int i = 0; i < 2; ++i) {
        Player[i].BodySprite = 0xFFFF;
        Player[i].Guard = 0;
    }
    CycleInit_4_();
    SubAnmInit_4_();
    ShotManagerInit_4_();
    FireManagerInit_4_();
    HitManagerInit_4_();
    SeqInit_4_();
    if (MapVer == 4) BgManInit_4_();
    RankCalcTimer_4_ = 1;
    UnderSubAnmPrt_4_ = 12;
    BackColorSet_4_(kBlack, kBlack, 0, 255);
    ShadowSize_4_ = ShadowLengthV_4_ = ShadowLengthH_4_ = 0;
    clearTargets();
    return Round == 0 && NowStage != 0 ? 5 : 6;
}

// Runs at each start of play, from G_Game_2_ as well as from copy 3's G_GameEntry. The work words
// are cleared before StageSchedAwake so that the schedule script starts on zeros.
int G_Game_3_() {
    SetSprite2(mapBank());
    NowStageCrear = 0;
    Stg6WarpEnd = 0;
    ExitWait = RoundOutcome = 0;
    if (multiMode) multiPlayers();
    std::fill(std::begin(GlobalWork), std::end(GlobalWork), 0);
    SetItemColorCicle();
    GlobalWork[19] = 0;
    if (MapVer == 3) {
        StageSchedAwake();
        FadeColorSet(255);
    }
    return 10;
}

int G_Game_4_() {
    PushButtonPosition_4_ = 308;
    std::fill(std::begin(GlobalWork_4_), std::end(GlobalWork_4_), 0);
    // Without the list the colour cycle is left out and the set-up goes on.
    if (const std::uint8_t* colours = sysGraphList(4, SysGraph_4_, 21)) CycleColorSet_4_(14, 14, 8, colours);
    GlobalWork_4_[17] = 0;
    if (MapVer == 4) {
        StageSchedAwake_4_();
        FadeColorSet_4_(255);
    }
    return 6;
}

// The first state of play: copies 3 and 4 are prepared, then the player, palettes and schedule of
// copy 2, and last the flags and sprites of the current map. It ends by running the lead-in state
// in the same step.
int G_Game_2_() {
    G_Game_3_();
    G_Game_4_();
    PlayResult_2_ = 0;
    EffectStop();
    MusicStop();
    MusicVolume(7);
    NowStageCrear = 0;
    Stg6WarpEnd = 0;
    SetPlayerInit(1);
    std::fill(std::begin(GlobalWork_2_), std::end(GlobalWork_2_), 0);
    // The palettes of all three copies are loaded whatever MapVer says.
    for (const PaletteBlock& b : kBlocks_2_) PltBlockSet_2_(b.first, _NativePtr_2_(b.list));
    for (const PaletteBlock& b : kBlocks_3_) PltBlockSet(b.first, _NativePtr_3_(b.list));
    for (const PaletteBlock& b : kBlocks_4_) PltBlockSet_4_(b.first, _NativePtr_4_(b.list));
    if (MapVer == 2) StageSchedAwake_2_();
    if (const std::uint8_t* colours = sysGraphList(2, SysGraph_2_, 64)) CycleColorSet_2_(1, 14, 8, colours);
    GameOver = GameBreak = GameExit = BattleEnd = StageEnd = 0;
    // The flags are applied after the clearing above, or GameExit would be lost. Flags 0x11 give
    // screenFrame 1 and GameExit 1; flags 0x10 give screenFrame 0 and GameExit 1.
    const std::uint8_t flags = StageFlags(mapCnt);
    screenFrame = flags & kMapDouble;
    if (flags & kMapExit) GameExit = 1;
    if (MapVer == 2) SetSprite2(mapBank());
    if (MapVer == 3) SetSprite3(mapBank());
    if (MapVer == 4) SetSprite4(mapBank());
    StateTimer_2_ = 0;
    // Stored before the call, so that a successor the lead-in state stores is not overwritten.
    GameFunc_2_ = G_Game_1_2_;
    return G_Game_1_2_();
}

// Goes from the map counter to its bank, from the bank to a 4-byte table entry, and from there to
// the script. A missing table returns null silently; the other failures are reported first. On
// null the callers start no schedule.
const std::uint8_t* StageScheduleScript(int copy, const std::uint8_t* table, const char* where) {
    if (!table) return nullptr;
    // The map counter indexes the stage record: a counter past it reads no
    // schedule number.
    if (mapCnt < 0 || kStageBank + mapCnt >= kStepDataBytes) {
        AssertLog(1, where, "map counter past the stage record", mapCnt);
        return nullptr;
    }
    const int number = StageBank(mapCnt);
    // Bank 5 reads bytes 20 to 23 of the table. The entry is checked against the image before its
    // address is read.
    const std::uint8_t* entry = table + 4 * std::ptrdiff_t(number);
    if (number < 0 || !DataImageHolds(copy, entry, 4)) {
        AssertLog(1, where, "no stage schedule for this bank", number);
        return nullptr;
    }
    const std::uint8_t* script = DataImageAddressAt(copy, entry);
    if (!script) AssertLog(1, where, "stage schedule entry names no script", number);
    return script;
}

void StageSchedAwake_2_() {
    // Copy 2's pointer leads to the address of the table, one step more than copy 3's
    // SEQPTR_SEQSTG.
    const std::uint8_t* table = Sequence_Ptr_2_ ? DataImageAddressAt(2, Sequence_Ptr_2_) : nullptr;
    if (const std::uint8_t* script =
            StageScheduleScript(2, table, "game.c  StageSchedAwake_2_()"))
        SequenceAwake_2_(kSeqKindSchedule, script);
}

void StageSchedAwake() {
    if (SysGraph) ProgPltSet(sysGraphList(3, SysGraph, 70));
    if (const std::uint8_t* script =
            StageScheduleScript(3, SEQPTR_SEQSTG, "game.c  StageSchedAwake()"))
        SequenceAwake(kSeqKindSchedule, script);
}

// Shuts copy 2 down with its display off and its vblank functions cleared before the actors and
// managers go, then does the same for copies 3 and 4.
int G_Exit_2_() {
    SystemTimer = 0;
    BackColorSet_2_(kBlack, kBlack, 0, 255, 0);
    DisplayOff_2_();
    VblankFuncClear_2_();
    ActvInit_2_();
    // The waiting states test the fade pointers, and one left set after the actor reset would hold
    // them back in the next game.
    NowFade_2_ = nullptr;
    if (MapVer == 2) BgManInit_2_();
    AnmObjInit_2_();
    CycleInit_2_();
    HitManagerInit_2_();
    ShotManagerInit_2_();
    FireManagerInit_2_();
    MixClear_2_(kMixClearTime);
    SubAnmInit_2_();
    SeqInit_2_();
    PlayerStartupInit_2_();
    EffectStop();
    MusicStop();
    MusicVolume(7);
    BattleEnd = 0;
    DisplayOn_2_();
    G_Exit();
    G_Exit_4_();
    return kModeExit;
}

// Called by G_Exit_2_ and also directly by GameLoop when copy 3's game is left; neither uses the
// returned 0.
int G_Exit() {
    SystemTimer = 0;
    BackColorSet(kBlack, kBlack, 0, 255);
    DisplayOff();
    VblankFuncClear();
    ActvInit();
    NowFade = nullptr;
    if (MapVer == 3) BgManInit();
    AnmObjInit();
    CycleInit();
    HitManagerInit();
    ItemManagerInit();
    ShotManagerInit();
    FireManagerInit();
    MixClear(kMixClearTime);
    SubAnmInit();
    SeqInit();
    PlayerStartupInit();
    EffectStop();
    MusicStop();
    MusicVolume(7);
    DisplayOn();
    return 0;
}

// Unlike the other two exits, this one does not call a PlayerStartupInit.
int G_Exit_4_() {
    SystemTimer = 0;
    BackColorSet_4_(kBlack, kBlack, 0, 255);
    DisplayOff_4_();
    VblankFuncClear_4_();
    ActvInit_4_();
    NowFade_4_ = nullptr;
    if (MapVer == 4) BgManInit_4_();
    AnmObjInit_4_();
    CycleInit_4_();
    HitManagerInit_4_();
    ShotManagerInit_4_();
    FireManagerInit_4_();
    MixClear_4_(kMixClearTime);
    SubAnmInit_4_();
    SeqInit_4_();
    EffectStop();
    MusicStop();
    MusicVolume(7);
    DisplayOn_4_();
    return 9;
}

void GameStageInit() {}

// Advances both stage counters and returns the next mode for G_Game_6: 3 for an ending, 1 for the
// next stage set-up. RewardBonus runs after the step and so sees the new numbers.
int NextStage() {
    ++NowStage;
    ++difficultyStage;
    RewardBonus();
    // difficultyStage decides whether an ending comes, NowStage which one G_Ending_1 shows. Going
    // from 7 to 8 gives an ending; from 8 to 9 just the next stage.
    switch (difficultyStage) {
        case 8:
        case 16:
        case 32:
            return 3;
        case 24:
            // Of the four ending points only this one sets Round.
            Round = 1;
            return 3;
        default:
            return 1;
    }
}
