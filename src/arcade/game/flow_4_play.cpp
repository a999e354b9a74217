// Copy 4's play loop, as its states stand: nothing links them into the
// machine (see flow_4.h).
#include <algorithm>

#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/boot_state.h"
#include "arcade/color/fade.h"
#include "arcade/color/screen.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/game/drivers.h"
#include "arcade/game/flow_4.h"
#include "arcade/game/flow_4_steps.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "arcade/player/player_4.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/rank.h"
#include "arcade/player/stage_sched_4.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/string/string.h"

namespace {

constexpr int kLeadInFrames = 10;
// Frames of play after which the stage ends (6 minutes).
constexpr std::uint32_t kPlayTimeLimit_4_ = 21600;
// The rank is recalculated every 121 frames.
constexpr std::int16_t kRankCalcReload_4_ = 120;
constexpr int kFlyOutMusic = 54;
// The in-stage talk: a script's request (1), running (2), over (3).
constexpr std::int32_t kTalkAsked = 1;
constexpr std::int32_t kTalkRunning = 2;
constexpr std::int32_t kTalkOver = 3;
constexpr int kSeqKindTalk_4_ = 5;
constexpr std::uint16_t kTalkPause = 35;
constexpr std::uint16_t kRetryPause = 40;
// After the talk player 1 is safe for a while and cannot bomb at once.
constexpr std::int16_t kAfterTalkFrames = 120;
constexpr std::uint16_t kReachedStageFlags = 0x2A;

int mode() {
    return NowGameMode_4_;
}

void frame() {
    WaitDisplayFrame_G_4_();
}

// The word goes from 1 to 2 here, to 3 elsewhere when the talk is over, and back to 0 here. A
// request that meets blank fire, a pause or a downed player 1 is not lost: the word stays 1 and is
// tried again next step.
void talk() {
    std::int32_t& word = GlobalWork_4_[kGlobalWorkTalk_4_];
    if (word == kTalkAsked && FireBlankPtr == 0 && GetPause_4_() == 0 && Player[0].JikiState != kJikiDown) {
        // Leaves triple speed, since G_GameLoop3_4_ picks its frame driver by this mode.
        NowGameMode_4_ = kMode4Game;
        word = kTalkRunning;
        if (const std::uint8_t* script = TalkScript_4_()) SequenceAwake_4_(kSeqKindTalk_4_, script);
        SetPause_4_(kTalkPause);
        Player[0].ShotTimer = Player[1].ShotTimer = 0;
    } else if (word == kTalkOver) {
        DisPause_4_();
        word = 0;
        FadeColorSet_4_(0);
        // The larger value wins, so a longer protection or bomb wait already running is not cut
        // short.
        Player[0].Invincible = std::max(Player[0].Invincible, kAfterTalkFrames);
        Player[0].BombWait = std::max(Player[0].BombWait, kAfterTalkFrames);
    }
}

// True when the fly-out has started; a bomb or a charge attack still
// running holds it back.
bool flyOut() {
    if (!StageEnd || !(ShipFlies(Player[0]) || ShipFlies(Player[1]))) return false;
    if (ShipActionsRunning()) return false;
    // Counts the ships sent off, 1 or 2, for G_GameLoop4_4_ to compare with PlayerExit.
    StateTimer_4_ = 0;
    for (int i = 0; i < 2; ++i) {
        if (!ShipFlies(Player[i])) continue;
        Player[i].PlayFlags = kPlayFlyOut;
        ++StateTimer_4_;
    }
    MusicSet(kFlyOutMusic);
    PlayerExit = 0;
    NowStageCrear = 1;
    GameFunc_4_ = G_GameLoop4_4_;
    return true;
}

void cleanShips() {
    for (int i = 0; i < 2; ++i)
        if (Player[i].PlayFlags & kPlayBody) DispJikiClean_4_(&Player[i]);
}

}  // namespace

int G_GameLoop1_4_() {
    if (flow4::FadeFrame(WaitDisplayFrame_G_4_)) return mode();
    flow4::PlaySetUp();
    if (MapVer == 4) {
        StageSchedAwake_4_();
        FadeColorSet_4_(255);
    }
    frame();
    StateTimer_4_ = 0;
    GameFunc_4_ = G_GameLoop2_4_;
    return mode();
}

// The counter rises after the frame, so the tenth call still draws one and then clears the end
// flags and lifts the pause before play.
int G_GameLoop2_4_() {
    frame();
    if (++StateTimer_4_ < kLeadInFrames) return mode();
    BattleEnd = 0;
    StageEnd = 0;
    RankCalc_4_();
    DisPause_4_();
    StringCrOffsetSet_4_(15);
    GameFunc_4_ = G_GameLoop3_4_;
    return mode();
}

int G_GameLoop3_4_() {
    if (NowGameMode_4_ == kMode4GameFast)
        WaitDisplayFrame_GT_4_();
    else
        frame();
    EffectPost();
    talk();
    TargetListsRoll();
    if (--RankCalcTimer_4_ < 0) {
        RankCalc_4_();
        RankCalcTimer_4_ = kRankCalcReload_4_;
    }
    if (BattleEnd) BattleEndLocks();
    // TimeUpShips clears Guard and ChargeActor, which ShipActionsRunning would otherwise wait for,
    // so flyOut just below is not held back by them.
    if (SystemTimer > kPlayTimeLimit_4_) {
        StageEnd = 1;
        TimeUpShips();
    }
    // Tested before the loss check, so a fly-out that starts in this step takes precedence over a
    // lost game.
    if (flyOut()) return mode();
    if (!flow4::InPlay(0)) {
        PlayResult_4_ = kPlay4Lost;
        GameFunc_4_ = G_GameLoop5_4_;
    } else if (PlayResult_4_ != kPlay4Playing) {
        GameFunc_4_ = G_GameLoop5_4_;
    }
    return mode();
}

// PlayerExit is zeroed before each frame and so holds only what that frame reports. With two ships
// flying out, a count of 1 keeps waiting and 2 ends the stage as cleared.
int G_GameLoop4_4_() {
    if (StateTimer_4_ > PlayerExit) {
        PlayerExit = 0;
        frame();
        return mode();
    }
    PlayResult_4_ = kPlay4Cleared;
    GameFunc_4_ = G_GameLoop5_4_;
    return G_GameLoop5_4_();
}

int G_GameLoop5_4_() {
    if (flow4::FadeFrame(WaitDisplayFrame_G_4_)) return mode();
    if (PlayResult_4_ == kPlay4Retry) SetPause_4_(kRetryPause);
    ScreenFadeSet_4_(kFadeOutBlack, 20, 0, 6);
    GameFunc_4_ = G_GameLoop6_4_;
    return mode();
}

// Waits for the fade-out to finish before the processes are removed, so the picture does not lose
// its actors while still visible. A retry sets the same stage up again, a cleared stage goes on to
// NextStage_4_, and every other result leaves the machine.
int G_GameLoop6_4_() {
    if (flow4::FadeFrame(WaitDisplayFrame_G_4_)) return mode();
    RemoveAllProcess_4_();
    NowStageCrear = 0;
    EffectStop();
    PushButtonPosition_4_ = 0;
    if (PlayResult_4_ == kPlay4Retry) {
        cleanShips();
        return G_StageInit_4_();
    }
    if (PlayResult_4_ != kPlay4Cleared) {
        // With no state set, the machine counts as left.
        GameFunc_4_ = nullptr;
        MusicStop();
        return kMode4Leave;
    }
    cleanShips();
    for (int i = 0; i < 2; ++i)
        if (Player[i].PlayFlags & kReachedStageFlags) Player[i].OverStage = std::int16_t(NowStage + 1);
    return NextStage_4_();
}
