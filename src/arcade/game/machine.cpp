/*
 * Runs copy 2's game machine: each GameLoop_2_ call runs the state in GameFunc_2_ once, and that
 * state either names its successor there itself or returns another mode, for which the loop takes
 * a state from kModeTable. Play goes through G_Game_1_2_ to G_Game_6_2_: lead-in, play, fly-out,
 * fade-out, clean-up and rest. PlayResult_2_ carries the reason play ended into the later states,
 * while StateTimer_2_ serves some states as a frame count and the fly-out as a count of ships. The
 * ship helpers in the middle are shared with copy 4's play loop.
 */
#include "arcade/game/machine.h"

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
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/color/fade.h"
#include "arcade/dispatch.h"
#include "arcade/game/drivers.h"
#include "arcade/game/stage_record.h"
#include "arcade/game/stage_rules.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/host.h"
#include "arcade/key.h"
#include "arcade/now_frame.h"
#include "arcade/player/charge.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"

GameStateFn GameFunc_2_ = nullptr;
std::int16_t PlayResult_2_ = 0;
std::int32_t StateTimer_2_ = 0;
std::int16_t RankCalcTimer_2_ = 0;

// clang-format off
const std::int16_t g_anMapBoss[3 * kMapBossBanks] = {
    2738, 4099, 3087, 4229, 3257, 5142, 7864, 5829, 2738, 4099, 3087, 4229, 3257, 5142, 7864, 5829,
    3388, 3472, 2724, 2171, 1389, 3130, 2365, 5061, 3388, 3472, 2724, 2171, 1389, 3130, 2365, 5061,
    3978, 3022, 2876, 2945, 2495, 4386, 7396, 8311, 3978, 3022, 2876, 2945, 2495, 4386, 7396, 8311,
};
// clang-format on

namespace {

// Slot m - 1 holds the state of mode m; the masks say which slots are taken.
const GameStateFn kModeTable[9] = {G_StageInit_2_, G_Game_2_, G_Game_2_,   G_Game_2_, G_GameInit_2_,
                                G_Game_2_,      G_Game_2_, G_Select_2_, G_Game_2_};
const GameStateFn kModeTableNew[9] = {G_StageInit_2_, G_Exit_2_, G_Game_2_,   G_Game_2_, G_GameInit_2_,
                                   G_Game_2_,      G_Game_2_, G_Select_2_, G_Game_2_};
// Bit m - 1 stands for mode m: 0x191 has bits 0, 4, 7 and 8, so modes 1, 5, 8 and 9 are taken.
constexpr unsigned kModeMask = 0x191;
// Adds bit 1 to the other mask, for mode 2, whose slot in this table is G_Exit_2_.
constexpr unsigned kModeMaskNew = 0x193;

// Mode 5 tests bit 4 and returns slot 4, G_GameInit_2_. A mode out of range or not in the mask is
// reported and gets G_Game_2_, so the result is never null.
GameStateFn stateOf(const GameStateFn* table, unsigned mask, std::int32_t m, const char* where) {
    if (m >= 1 && m <= 9 && ((mask >> (m - 1)) & 1)) return table[m - 1];
    AssertLog(1, where, "Illegual GameMode", m);
    return G_Game_2_;
}

// Checks the fades of all three copies, because stages of another copy are played through this
// machine too.
bool anyFade() {
    return NowFade_2_ || NowFade || NowFade_4_;
}

void frame() {
    WaitDisplayFrame_G_2_();
}

void afterPlayedFrame() {
    if (NowPause <= kGameTimerPause) ++GameTimer;
    ConfirmFrame();
}

// The stage counts as cleared once its last map is reached; the stage score
// is kept for GameEnd then.
void clearRule() {
    if (endlessMode || StageClear) return;
    if (mapCnt > 2 || StageBank(mapCnt + 1) < 0) {
        StageClear = 1;
        setNMS(gameInfo[19], getNMS(Player[0].ScoreSlot));
    }
}

// Runs the frames up to the boss of the map, at most kBossSkipFrames a step;
// true while it goes on (the step ends). A copy or bank the time table has
// no row or column for ends the skip without fast-forwarding.
bool bossFastForward() {
    if (StageSkip(mapCnt) != kSkipToBoss) return false;
    const int bank = StageBank(mapCnt);
    if (MapVer < 2 || MapVer > 4 || bank < 0 || bank >= kMapBossBanks) {
        AssertLog(1, "game.c  G_Game_2_2_()", "no boss time for this map", MapVer * 100 + bank);
        StageSkipSet(mapCnt, 0);
        return false;
    }
    // The frames left to the boss. For MapVer 2 and bank 1 the entry is 4099, so at SystemTimer
    // 4000 there are 99 to run. Zero or less means the boss time is reached, and the skip is ended
    // below.
    const std::int64_t n = std::int64_t(g_anMapBoss[(MapVer - 2) * kMapBossBanks + bank]) - SystemTimer;
    if (n >= 1) {
        MusicSkipOn();
        EffectSkipOn();
        enemyBossSkip = 100;
        for (std::int64_t i = std::min<std::int64_t>(n, kBossSkipFrames); i > 0; --i)
            WaitDisplayFrame_G_Boss_2_();
        return true;
    }
    MusicSkipOff();
    EffectSkipOff();
    // Clears the skip request so that later steps play normally, then removes what the
    // fast-forward left on screen and fades in. The result is false, so normal play goes on in the
    // same step.
    StageSkipSet(mapCnt, 0);
    ClearFire();
    DismissEnemy();
    SetPlayerInit(0);
    ScreenFadeSet(0, 20, 0, 6);
    return false;
}

void timeUp() {
    StageEnd = 1;
    clearRule();
    if (multiMode) {
        multiAction = 0;
        multiAlive = 0;
        // Stored only while still 0, so a finishing time recorded earlier stands.
        if (multiHero[0].doneTimer == 0) multiHero[0].doneTimer = std::int32_t(GameTimer);
    }
    TimeUpShips();
}

// True when the fly-out has started (the step ends).
bool stageEnd() {
    if (!StageEnd || !(ShipFlies(Player[0]) || ShipFlies(Player[1]))) return false;
    clearRule();
    if (ShipActionsRunning()) return false;
    StateTimer_2_ = 0;
    const bool first = ShipFlies(Player[0]);
    if (first) {
        Player[0].PlayFlags = kPlayFlyOut;
        StateTimer_2_ = 1;
    }
    // In multi mode the second ship is neither sent off nor counted, so G_Game_3_2_ waits for the
    // first alone.
    if (!multiMode && ShipFlies(Player[1])) {
        Player[1].PlayFlags = kPlayFlyOut;
        StateTimer_2_ = first ? 2 : 1;
    }
    PlayerExit = 0;
    NowStageCrear = 1;
    GameFunc_2_ = G_Game_3_2_;
    return true;
}

// A test play of one stage ends after it; one of the full play goes on only
// while both players hold Start.
bool testPlayEnds() {
    constexpr std::uint8_t kStart = 0x01;
    if (TestPlayFlg == 1) return true;
    return TestPlayFlg == 2 && !((Key[0] & kStart) && (Key[1] & kStart));
}

}  // namespace

// Returns 1 while the machine runs and 0 once it has left. Leaving sets GameFunc_2_ to null, so a
// further call starts again from the set-up.
int GameLoop_2_() {
    ++CheckTimer;
    ++EffectFrame;
    if (!GameFunc_2_) {
        EffectFrameInit();
        GameInit_2_();
        NowGameMode_2_ = kModeGameInit;
        SystemTimer = 0;
        GameTimer = 2;
        GameFunc_2_ = G_GameInit_2_;
    }
    const int m = GameFunc_2_();
    EffectPost();
    if (m == kModeExit) {
        G_Exit_2_();
        GameFunc_2_ = nullptr;
        return 0;
    }
    // An unchanged mode keeps the state that the state function chose for itself. The table is
    // used only on a change of mode, and it overrides that choice.
    if (m == NowGameMode_2_) return 1;
    EffectFrameInit();
    NowGameMode_2_ = m;
    GameFunc_2_ = stateOf(kModeTable, kModeMask, m, "game.c  GameLoop_2_()");
    return 1;
}

// Only the count of the new list is reset; its entries stay in the buffer but no longer count.
void TargetListsRoll() {
    std::copy(std::begin(SrchNowLstBuf), std::end(SrchNowLstBuf), std::begin(SrchOldLstBuf));
    SrchOldLstCnt = SrchNowLstCnt;
    SrchNowLstCnt = 0;
}

bool ShipFlies(const PlayerRec& p) {
    return (p.PlayFlags & kPlayFlying) && p.JikiState != kJikiDown;
}

// Puts ships in the game back to flying, even downed ones, and drops guard and charge for both
// players, so that ShipActionsRunning no longer holds back the end of the stage.
void TimeUpShips() {
    for (int i = 0; i < 2; ++i) {
        PlayerRec& p = Player[i];
        if (p.PlayFlags & kPlayInGame) {
            p.PlayFlags = kPlayPlaying;
            p.JikiState = kJikiFlying;
        }
        p.Guard = 0;
        p.ChargeActor = nullptr;
    }
}

// More than a query: each call also asks a running charge attack to stop through its sequence's
// stop word. Both players are visited even when the first is busy, so both get the request.
bool ShipActionsRunning() {
    bool busy = false;
    for (int i = 0; i < 2; ++i) {
        PlayerRec& p = Player[i];
        if (p.ChargeActor) SeqStopWord(SeqActvOf(p.ChargeActor)) = 1;
        busy = busy || p.Guard || p.ChargeActor;
    }
    return busy;
}

void BattleEndLocks() {
    for (int i = 0; i < 2; ++i) {
        PlayerRec& p = Player[i];
        if (!(p.PlayFlags & kPlayInGame)) continue;
        p.JikiFlags |= kJikiBattleEndLocks;
        if (p.Copy == 3 && (p.NowStatus & kStatusCharge)) JikiChargeCancel(&p, 1);
    }
}

void GameStageInit_2_() {
    NowDemo = 0;
    StageClearTime = 0;
}

int G_GameInit_2_() {
    GameStageInit_2_();
    MusicInit();
    EffectInit();
    // Set here because G_Select_2_ runs in this same step. GameLoop_2_ then sees the mode it
    // already has and keeps G_Select_1_2_, instead of entering G_Select_2_ a second time.
    NowGameMode_2_ = kModeSelect;
    GameFunc_2_ = G_Select_2_;
    return G_Select_2_();
}

int G_Select_2_() {
    StageClear = 0;
    StageEnd = 0;
    SetSprite2(9);
    StateTimer_2_ = 0;
    GameFunc_2_ = G_Select_1_2_;
    return G_Select_1_2_();
}

int G_Select_1_2_() {
    // Counts 0 to 6 draw seven frames; the next call starts the game.
    if (StateTimer_2_ <= 6) {
        frame();
        ++StateTimer_2_;
        return kModeSelect;
    }
    if (multiMode)
        MultiStart();
    else
        GameStart();
    return kModeStageInit;
}

// Holds play back until the counter reaches 10 and no fade runs, whichever comes later, then plays
// the first step at once.
int G_Game_1_2_() {
    if (StateTimer_2_ < 10 || anyFade()) {
        frame();
        ++StateTimer_2_;
        return kModeGame;
    }
    ScreenFadeSet(0, 20, 0, 6);
    RankCalc_2_();
    DisPause_2_();
    GameFunc_2_ = G_Game_2_2_;
    return G_Game_2_2_();
}

int G_Game_2_2_() {
    if (bossFastForward()) return kModeGame;

    // Doubling plays an extra frame first, and each of the two frames advances GameTimer and is
    // confirmed on its own.
    if (screenFrame & kScreenDouble) {
        WaitDisplayFrame_G_Skip_2_();
        afterPlayedFrame();
    }
    if (screenFrame & kScreenNoDraw)
        WaitDisplayFrame_G_Skip_2_();
    else
        WaitDisplayFrame_G_2_();
    afterPlayedFrame();

    // The talk of copy 4's stages is not run here: a request is cancelled at once and the pause
    // lifted.
    if (GlobalWork_4_[kGlobalWorkTalk_4_] == 1) {
        DisPause_4_();
        GlobalWork_4_[kGlobalWorkTalk_4_] = 0;
    }

    TargetListsRoll();

    if (--RankCalcTimer_2_ < 0) {
        RankCalc_2_();
        // The test is for below 0, so a reload of 100 gives a recalculation every 101 steps.
        RankCalcTimer_2_ = 100;
    }

    if (BattleEnd) BattleEndLocks();
    if (GameTimer > kStageTimeLimit) timeUp();
    // Comes before the loss check, so a fly-out starting in this step is not turned into a lost
    // game.
    if (stageEnd()) return kModeGame;

    if (!(Player[0].PlayFlags & kPlayInGame)) {
        PlayResult_2_ = kPlayLost;
        GameFunc_2_ = G_Game_4_2_;
    } else if (PlayResult_2_ != 0) {
        GameFunc_2_ = G_Game_4_2_;
    }
    return kModeGame;
}

int G_Game_3_2_() {
    // PlayerExit is zeroed before each frame, so the count compared is that of the latest frame
    // alone.
    if (StateTimer_2_ > PlayerExit) {
        PlayerExit = 0;
        frame();
        return kModeGame;
    }
    PlayResult_2_ = kPlayCleared;
    GameFunc_2_ = G_Game_4_2_;
    return G_Game_4_2_();
}

int G_Game_4_2_() {
    if (anyFade()) {
        frame();
        return kModeGame;
    }
    // A lost game lifts the pauses of all three copies, whichever of them set one.
    if (PlayResult_2_ == kPlayLost) {
        ScreenFadeSet(2, 30, 72, 6);
        DisPause_2_();
        DisPause();
        DisPause_4_();
    } else {
        ScreenFadeSet(2, 20, 0, 6);
    }
    StateTimer_2_ = 0;
    GameFunc_2_ = G_Game_5_2_;
    return G_Game_5_2_();
}

int G_Game_5_2_() {
    if (anyFade()) {
        frame();
        return kModeGame;
    }
    RemoveAllProcess_2_();
    NowStageCrear = 0;
    EffectStop();
    MusicStop();
    MusicVolume(7);
    if (PlayResult_2_ == kPlayLost) {
        GameEnd();
        GameFunc_2_ = G_Game_6_2_;
        return kModeGame;
    }
    for (int i = 0; i < 2; ++i) {
        PlayerRec& p = Player[i];
        if (p.PlayFlags & kPlayBody) DispJikiClean_2_(&p);
        if (p.PlayFlags & 0x2A) p.OverStage = std::int16_t(NowStage + 1);
    }
    if (testPlayEnds()) {
        GameEnd();
        GameFunc_2_ = G_Game_6_2_;
        return kModeGame;
    }
    // Endless play counts its own stages and leaves mapCnt alone.
    if (endlessMode) {
        ++endlessStage;
        return kModeStageInit;
    }
    // The limit matches clearRule: from map 2 play goes on if map 3 has a bank, and from map 3 it
    // always ends.
    const int old = mapCnt++;
    if (old <= 2 && StageBank(mapCnt) >= 0) return kModeStageInit;
    GameEnd();
    GameFunc_2_ = G_Game_6_2_;
    return kModeGame;
}

// Rests after GameEnd: no frame is drawn and the mode stays, until GameFunc_2_ is set from
// elsewhere.
int G_Game_6_2_() {
    return kModeGame;
}

void GameLoopInit_2_() {
    GameInit_2_();
    NowGameMode_2_ = kModeGameInit;
    SystemTimer = 0;
    GameTimer = 2;
    GameFunc_2_ = G_GameInit_2_;
}

void GameFuncNew_2_() {
    GameFunc_2_ = stateOf(kModeTableNew, kModeMaskNew, NowGameMode_2_, "game.c  GameFuncNew_2_()");
}

// The null state makes the next GameLoop_2_ call do the whole set-up, which also sets the mode and
// the timers not reset here.
void MachineReset() {
    GameFunc_2_ = nullptr;
    PlayResult_2_ = 0;
    StateTimer_2_ = 0;
    RankCalcTimer_2_ = 0;
}
