/*
 * Runs a game as a chain of small state functions, one GameLoop call at a time, from set-up and
 * ship select through stage set-up and play to the next stage, an ending or game over. A state
 * that returns NowGameMode stores its own successor in GameFunc, or stays; a state that returns
 * another mode lets the loop pick the function through stateOf. Waiting states watch GameStep,
 * NowFade or PlayerExit. Play collects its result in RoundOutcome, which G_Game_6 turns into the
 * next mode. Player records, StageEnd and NowStage are shared with the stage set-up code.
 */
#include "arcade/game/machine_3.h"

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/color/fade.h"
#include "arcade/color/screen.h"
#include "arcade/credit.h"
#include "arcade/directory.h"
#include "arcade/func/func.h"
#include "arcade/game/drivers.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/host.h"
#include "arcade/item/item_reset.h"
#include "arcade/key.h"
#include "arcade/phoneptr.h"
#include "arcade/player/jiki.h"
#include "arcade/player/manager.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"

GameStateFn GameFunc = nullptr;
std::int32_t GameStep = 0;
std::int16_t ExitWait = 0;
std::int16_t RoundOutcome = 0;
std::uint8_t EndingSkip = 0;
const std::uint8_t* SysGraphDir = nullptr;
const std::uint8_t* DemoDir = nullptr;
PlayerRec* GamePlayer1 = nullptr;
PlayerRec* GamePlayer2 = nullptr;
ActvTask* EndingActor = nullptr;

namespace {

constexpr int kScreenFrames = 5;  // the select screen's, and the endings' before their fade
constexpr int kLeadInFrames = 10;
constexpr int kFinalEndingFrames = 421;
constexpr std::int16_t kRankFrames = 120;
constexpr int kStageClearMusic = 27;
constexpr int kFinalStage = 16;
constexpr std::int32_t kLifeBonus = 100000;
constexpr std::int32_t kBombBonus = 50000;
constexpr std::int32_t kPowerBonus = 10000;
constexpr std::int32_t kScoreCap = 99999900;  // plus the continue count in the last two digits

// GameLoop catches modes 2 and 11 before it asks here, so those two rows serve GameFuncNew. Modes
// 4 and 6 keep the function already set; an unlisted mode, play (10) among them, enters at
// G_GameEntry.
GameStateFn stateOf(std::int32_t m) {
    switch (m) {
        case kModeStageInit: return G_StageInit;
        case kModeExit: return G_Leave;
        case kMode3Ending: return G_Ending;
        case 4:
        case 6: return GameFunc;
        case kModeGameInit: return G_GameInit;
        case kMode3Demo: return G_StageDemo;
        case kMode3Select: return G_Select;
        case kMode3Over: return nullptr;
        default: return G_GameEntry;
    }
}

// A waiting state's frame: the plain one outside play, the in-game one in it.
int stayPlain() {
    WaitDisplayFrame();
    return NowGameMode;
}
int stayInGame() {
    WaitDisplayFrame_G();
    return NowGameMode;
}

// A counted wait: while GameStep is below n, one plain frame, GameStep + 1
// and true (the state stays).
bool countedFrame(int n) {
    // A caller that has run the first frame itself comes in with GameStep 1: for n = 10, G_Game_1
    // runs one frame and G_Game_2 the other nine.
    if (GameStep >= n) return false;
    WaitDisplayFrame();
    ++GameStep;
    return true;
}

// The script at word `word` of one of copy 3's directories, started as a
// plain actor; null (reported) without a directory or with a word outside
// the image, and null when no actor could start.
ActvTask* startScript(const std::uint8_t* dir, int word, const char* where) {
    if (!dir) {
        AssertLog(1, where, "no script directory", word);
        return nullptr;
    }
    const std::uint8_t* script = DataImageTableEntry(3, dir, word, where);
    return script ? SequenceAwake(2, script) : nullptr;
}

// Also true while the player chooses a ship or waits for a continue; playing() excludes both.
bool inPlay(const PlayerRec& p) {
    return (p.PlayFlags & kPlayInGame) != 0;
}

// In play, neither choosing a ship nor waiting for a continue.
bool playing(const PlayerRec& p) {
    return (p.PlayFlags & 0x07) == kPlayInGame;
}

bool startPressed(int player) {
    return ((player == 0 ? Key1Rep : Key2Rep) & 0x01) != 0;
}

void timeLimit() {
    StageEnd = 1;
    TimeUpShips();
    if (multiMode) {
        multiAction = 0;
        multiAlive = 0;
        // Past the limit this runs on each play frame until the stage clears, so only a zero
        // doneTimer is filled and the first time stays.
        if (multiHero[0].doneTimer == 0) multiHero[0].doneTimer = std::int32_t(GameTimer);
    }
}

// A stage that has ended is cleared once a ship flies and no bomb runs: the
// flying ships leave the screen. True when the fly-out started.
bool stageClear() {
    PlayerRec& p0 = Player[0];
    PlayerRec& p1 = Player[1];
    // A false return leaves StageEnd set, and G_Game_3 asks again after its next frame.
    if (!(ShipFlies(p0) || ShipFlies(p1)) || p0.Guard || p1.Guard) return false;
    ExitWait = 0;
    // ExitWait ends as the number of ships sent off. With 0, G_Game_4 goes on at once, since 0 < 0
    // is false.
    if (p0.PlayFlags & kPlayFlying) {
        ExitWait = 1;
        p0.PlayFlags = kPlayFlyOut;
    }
    // In multi mode only record 0's ship is sent off and waited for.
    if (!multiMode && (p1.PlayFlags & kPlayFlying)) {
        p1.PlayFlags = kPlayFlyOut;
        ExitWait = std::int16_t(ExitWait + 1);
    }
    StageClearTime = std::int32_t(GameTimer);
    PlayerExit = 0;
    NowStageCrear = 1;
    MusicVolume(7);
    MusicSet(kStageClearMusic);
    GameResult();
    GameFunc = G_Game_4;
    return true;
}

// One chgNMS a unit, counted in game_Tmp.
void addUnits(std::int32_t slot, std::int32_t units, std::int32_t each) {
    game_Tmp = 0;
    // A count of 0 or less adds nothing and leaves game_Tmp at 0.
    for (std::int32_t i = 0; i < units; ++i) {
        chgNMS(slot, each);
        game_Tmp = std::int16_t(i + 1);
    }
}

// The final ending's bonus of a player still playing: lives beyond the one
// in play, bombs and power levels.
void finalBonus(PlayerRec& p) {
    if (!playing(p)) return;
    // Three lives give (3 - 1) * 100000 = 200000; a player on the last life gets nothing here.
    addUnits(p.ScoreSlot, getNMS(p.LivesSlot) - 1, kLifeBonus);
    addUnits(p.ScoreSlot, getNMS(p.BombsSlot), kBombBonus);
    addUnits(p.ScoreSlot, getNMS(p.PowerSlot), kPowerBonus);
    const std::int32_t score = getNMS(p.ScoreSlot);
    // The last two digits survive the cap: 123456702 becomes 99999902.
    if (score > kScoreCap) setNMS(p.ScoreSlot, kScoreCap + score % 100);
}

// Stages 7 and 15 leave G_Game_5 even while a fade runs; G_Game_6 then does the waiting.
bool fadeEnds() {
    return NowStage == 7 || NowStage == 15 || !NowFade;
}

}  // namespace

// Runs one state and then settles the mode. EffectFrame is restarted at a new game and at each
// change of mode, so it counts calls within a mode.
int GameLoop() {
    ++EffectFrame;
    if (!GameFunc) {
        EffectFrameInit();
        GameInit();
        NowGameMode = kModeGameInit;
        GameFunc = G_GameInit;
    }
    const int m = GameFunc();
    // Game over still returns 1. The null GameFunc makes the next call run GameInit and start
    // again from set-up.
    if (m == kMode3Over) {
        GameFunc = nullptr;
        NowGameMode = kMode3Over;
        return 1;
    }
    EffectPost();
    if (m == kModeExit) {
        G_Exit();
        GameFunc = nullptr;
        return 0;
    }
    // Within a mode the state has already stored its successor; asking stateOf here would throw
    // the mode back to its first state.
    if (m == NowGameMode) return 1;
    EffectFrameInit();
    NowGameMode = m;
    GameFunc = stateOf(m);
    return 1;
}

void GameLoopInit() {
    GameInit();
    NowGameMode = kModeGameInit;
    GameFunc = G_GameInit;
}

void GameFuncNew() {
    GameFunc = stateOf(NowGameMode);
}

int G_Leave() {
    return kModeExit;
}

int G_GameInit() {
    GameStageInit();
    MusicInit();
    EffectInit();
    DemoDir = SEQPTR_SEQDEM;
    // Set before G_Select, which returns NowGameMode: the loop then sees no change of mode and
    // leaves G_Select_1 in place instead of running the select set-up twice.
    NowGameMode = kMode3Select;
    return G_Select();
}

int G_Select() {
    SysGraphDir = SEQPTR_SYSGRP;
    DemoDir = SEQPTR_SEQDEM;
    EndingSkip = 1;
    StageEnd = 0;
    EffectStop();
    MusicStop();
    MusicVolume(7);
    CmdHst = CmdHstPos = 0;
    SetSprite2(9);
    startScript(SysGraphDir, kSysGraphSelect, "game.c  G_Select()");
    GameStep = 0;
    GameFunc = G_Select_1;
    WaitDisplayFrame();
    ++GameStep;
    return NowGameMode;
}

// Waits out the five select frames, the first of which G_Select ran, then clears the debug and
// option switches before the game starts.
int G_Select_1() {
    if (countedFrame(kScreenFrames)) return NowGameMode;
    BombMany = SokuTame = DebugWrite = DisposalBar = 0;
    HitRegionDisp = 0;
    if (multiMode)
        MultiStart();
    else
        GameStart();
    return kModeStageInit;
}

// Holds until the running fade is over, then removes the processes and gives them one plain frame
// before play is entered.
int G_StageDemo() {
    if (NowFade) return stayPlain();
    EffectStop();
    RemoveAllProcess();
    WaitDisplayFrame();
    return kMode3Play;
}

int G_GameEntry() {
    // Has to come before G_Game_1: it clears ExitWait and RoundOutcome from the previous stage
    // and, on a copy-3 map, starts the stage schedule.
    G_Game_3_();
    GameFunc = G_Game_1;
    return G_Game_1();
}

int G_Game_1() {
    if (NowFade) return stayPlain();
    SetItemColorCicle();
    if (SysReg_Addr) {
        SysReg_Addr[kVideoRegSpritePri] = 0x13;
        SysReg_Addr[kVideoRegSpritePri + 1] = 0x67;
    }
    GlobalWork[19] = 0;
    FadeColorSet(255);
    GameStep = 0;
    GameFunc = G_Game_2;
    WaitDisplayFrame();
    ++GameStep;
    return NowGameMode;
}

int G_Game_2() {
    if (countedFrame(kLeadInFrames)) return NowGameMode;
    // Cleared only after the lead-in, so an end flag raised during those frames cannot finish the
    // stage on its first play frame.
    BattleEnd = StageEnd = 0;
    RankCalc();
    DisPause();
    StringCrOffsetSet(15);
    GamePlayer1 = &Player[0];
    GamePlayer2 = &Player[1];
    GameFunc = G_Game_3;
    return G_Game_3();
}

// One frame of play, followed by the rules in a fixed order: targets, rank, Start buttons,
// battle-end locks, time limit, then the tests that leave play.
int G_Game_3() {
    WaitDisplayFrame_G();
    TargetListsRoll();
    GameStep = 16;
    // The test is below 0, so a timer of 120 gives a calculation every 121 frames. After stage
    // set-up the timer is 1 and the first one comes on the second play frame.
    if (--RankCalcTimer < 0) {
        RankCalc();
        RankCalcTimer = kRankFrames;
    }
    // The outcome is passed through both calls: a player with nothing to report returns what came
    // in, so player 1's check keeps player 0's result.
    RoundOutcome = pl_start_check(0, RoundOutcome);
    RoundOutcome = pl_start_check(1, RoundOutcome);
    if (BattleEnd) BattleEndLocks();
    pl_timelimit();
    // Tested after the Start checks and the time limit, so a StageEnd set by either is acted on in
    // the same frame.
    if (StageEnd && stageClear()) return NowGameMode;
    // Record 0 alone decides here; record 1 still being in play does not keep the stage going.
    if (!inPlay(Player[0])) {
        RoundOutcome = kRoundOver;
        GameFunc = G_Game_5;
    } else if (RoundOutcome != 0 && RoundOutcome != kRoundDebugChoose) {
        GameFunc = G_Game_5;
    }
    return NowGameMode;
}

int G_Game_4() {
    // PlayerExit is zeroed before each frame, so the ships that are off must all be counted within
    // one frame; counts do not add up over several.
    if (PlayerExit < ExitWait) {
        PlayerExit = 0;
        return stayInGame();
    }
    RoundOutcome = inPlay(Player[0]) || inPlay(Player[1]) ? kRoundCleared : kRoundOver;
    GameFunc = G_Game_5;
    return G_Game_5();
}

int G_Game_5() {
    if (!fadeEnds()) return stayInGame();
    GameFunc = G_Game_6;
    return G_Game_6();
}

// Waits for the last fade, clears the stage away and maps RoundOutcome to a mode: game over,
// whatever NextStage chooses, or the exit for other values.
int G_Game_6() {
    if (NowFade) return stayInGame();
    RemoveAllProcess();
    NowStageCrear = 0;
    EffectStop();
    switch (RoundOutcome) {
        case kRoundOver:
            GameFunc = nullptr;
            MusicStop();
            return kMode3Over;
        case kRoundCleared:
            for (int n = 0; n < 2; ++n) {
                PlayerRec& p = Player[n];
                if (p.PlayFlags & kPlayBody) DispJikiClean(n);
                // Written before NextStage advances NowStage: clearing stage 3 stores 4.
                if (p.PlayFlags & 0x2A) p.OverStage = std::int16_t(NowStage + 1);
                // A multi-mode game ends after one stage: record 0 is tidied up, then neither
                // record 1 nor NextStage is reached.
                if (n == 0 && multiMode) return kMode3Over;
            }
            return NextStage();
        default:
            return kModeExit;
    }
}

std::int16_t pl_start_check(int player, std::int16_t outcome) {
    if (!startPressed(player)) return outcome;
    PlayerRec& p = Player[player];
    if (!inPlay(p)) {
        // StartCredit is tried even for a player who is choosing; that flag only holds back the
        // sound. Ships count from 1, so ship 1 takes entry 0 of SelEffTbl.
        if (StartCredit(player) && !(p.PlayFlags & kPlayChoosing)) {
            const int ship = p.Ship;
            if (ship >= 1 && ship <= 6) Effect(SelEffTbl[ship - 1]);
        }
        return outcome;
    }
    if ((p.PlayFlags & kPlayWaiting) && RetryTimer[player] == -1) {
        const int other = player ^ 1;
        // With both players waiting, the continue is taken only once the other's RetryTimer is at
        // -1 too.
        if (!(Player[other].PlayFlags & kPlayWaiting) || RetryTimer[other] == -1) ReturnCredit(player);
        return outcome;
    }
    if (DebugOk && HitRegionDisp) {
        // While a ship is being chosen only the outcome is reported and StageEnd stays as it was;
        // G_Game_3 does not leave play for this value.
        if (p.PlayFlags & kPlayChoosing) return kRoundDebugChoose;
        StageEnd = 1;
    }
    return outcome;
}

void pl_timelimit() {
    // G_Game_3 calls this after each frame. The comparison is strict, so frame 216000 is still
    // played normally.
    if (GameTimer > kStageTimeLimit3) timeLimit();
}

int G_Ending() {
    SetSprite2(12);
    // G_Select leaves this at 1; without the reset G_Ending_3 would end on its first call.
    EndingSkip = 0;
    DemoDir = SEQPTR_SEQDEM;
    DisPause();
    GameFunc = G_Ending_1;
    return G_Ending_1();
}

int G_Ending_1() {
    if (NowFade) return stayPlain();
    // Called for its resets only; the mode it returns is dropped and the ending stays in mode 3.
    G_StageInit();
    StageEnd = 0;
    EffectStop();
    MusicStop();
    MusicVolume(7);
    // NextStage has already advanced NowStage, so 16 means that stages 0 to 15 are done.
    if (NowStage < kFinalStage) {
        EndingActor = startScript(DemoDir, kDemoRoundEnd, "game.c  G_Ending_1() round end");
        if (EndingActor) SeqParamWord(SeqActvOf(EndingActor)) = EndDemoStg5Bos;
    } else {
        // GameStep serves as the player index here, and is set back to 0 below before G_Ending_2
        // counts with it.
        for (GameStep = 0; GameStep < 2; ++GameStep) finalBonus(Player[GameStep]);
        EndingActor = startScript(DemoDir, kDemoFinal, "game.c  G_Ending_1() final");
        SetItemColorCicle();
    }
    FadeColorSet(0xFFFFFFFF);
    GameStep = 0;
    GameFunc = G_Ending_2;
    return G_Ending_2();
}

int G_Ending_2() {
    if (countedFrame(kScreenFrames)) return NowGameMode;
    ScreenFadeSet(1, 60, 0, 6);
    GameFunc = G_Ending_3;
    return G_Ending_3();
}

int G_Ending_3() {
    WaitDisplayFrame();
    for (int n = 0; n < 2; ++n)
        if (playing(Player[n]) && startPressed(n)) EndingSkip = 1;
    // An ending before the final one has no frame limit of its own: it lasts until StageEnd is set
    // or a playing player presses Start.
    if (StageEnd || EndingSkip) {
        GameFunc = G_Ending_4;
    } else if (NowStage >= kFinalStage) {
        // GameStep still holds the 5 from G_Ending_2, so the limit of 421 is met on the 417th call
        // of this state.
        if (GameStep++ >= kFinalEndingFrames) GameFunc = G_Ending_4;
    }
    return NowGameMode;
}

int G_Ending_4() {
    if (NowFade) return stayPlain();
    ScreenFadeSet(2, 30, 0, 6);
    GameFunc = G_Ending_5;
    // If no fade could be started there is nothing to wait for, and the ending closes in the same
    // call.
    if (!NowFade) return G_Ending_5();
    return stayPlain();
}

int G_Ending_5() {
    if (NowFade) return stayPlain();
    SetKanjiCrOffSet(19);
    MusicStop();
    RemoveAllProcess();
    return kMode3Over;
}

// NowGameMode is left alone; the null GameFunc makes the next GameLoop call set it.
void Machine3Reset() {
    GameFunc = nullptr;
    GameStep = 0;
    ExitWait = RoundOutcome = 0;
    EndingSkip = 0;
    SysGraphDir = DemoDir = nullptr;
    GamePlayer1 = GamePlayer2 = nullptr;
    EndingActor = nullptr;
}
