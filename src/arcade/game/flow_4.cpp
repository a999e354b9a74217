/*
 * Runs copy 4's game as a machine of state functions, one call of GameLoop_4_ per step. The
 * current function in GameFunc_4_ normally runs a frame through a driver and returns a mode
 * number. Inside a mode the functions chain by storing the next one in GameFunc_4_; when the
 * returned number differs from NowGameMode_4_, the loop installs the first function of the new
 * mode. The stage demo, the endings and the tutorial are such chains and share StateTimer_4_ as
 * their counter. Their scripts are found through DemoTable_4_, which demoSetUp must load first.
 */
#include "arcade/game/flow_4.h"

#include <algorithm>
#include <iterator>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/color/blend.h"
#include "arcade/color/cycle.h"
#include "arcade/color/fade.h"
#include "arcade/color/screen.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/game/boot.h"
#include "arcade/game/drivers.h"
#include "arcade/game/flow_4_steps.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/key.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/player_4.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/stage_sched_4.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"

std::int32_t NowGameMode_4_ = 0;
// Null means that no game is running: the next GameLoop_4_ call initialises everything and starts
// from G_GameInit_4_.
GameStateFn GameFunc_4_ = nullptr;
const std::uint8_t* DemoTable_4_ = nullptr;
std::int16_t PlayResult_4_ = kPlay4Playing;
// One counter serves all chains, so a state has to zero it before handing over to one that counts.
std::int32_t StateTimer_4_ = 0;
const std::uint8_t* StageDemoList_4_ = nullptr;
ActvTask* DemoActor_4_ = nullptr;
// Index of each ship's row in the script lists. Row 1 covers ship 1 with partners 1 to 6 (0 to 5),
// row 2 covers partners 2 to 6 (6 to 10), and so on to the single entry 20. A lone ship uses the
// first entry of its row.
const std::int16_t PairTable_4_[kShips_4_] = {0, 6, 11, 15, 18, 20};
std::int32_t tuto_sw_robot_4_ = 0;
std::int32_t tuto_sw_zako_4_ = 0;
std::int32_t tuto_sw_jewel_4_ = 0;
std::int32_t game_jewel_x_4_ = 0;

namespace {

constexpr int kSeqKindPlain = 2;
constexpr int kMixClearTime = 500;
constexpr int kDemoLeadFrames = 4;  // frames of the demo before a press may end it
constexpr int kPlayFadeFrames = 10;

// Words of the demo table and of copy 4's sequence directory.
constexpr int kSeqDirDemoTable = 2;
constexpr int kDemoStageLists = 0;
constexpr int kDemoEndings = 4;
constexpr int kDemoFinal = 5;
constexpr int kDemoTalks = 8;

// What the demo and ending scripts are told, in their first work registers:
// player 1's ship (-1 out of play) and player 2's (255 out of play); the
// ending's number of players.
constexpr int kRegShip1 = 0;
constexpr int kRegShip2 = 1;
constexpr int kRegPlayers = 0;
constexpr std::int32_t kNoShip1 = -1;
constexpr std::int32_t kNoShip2 = 255;

// From this difficulty stage the game's end brings the bonuses and the final
// script; from the second one it leaves the machine.
constexpr std::int32_t kFinalStage = 35;
constexpr std::int32_t kLastStage = 42;
// End-of-game bonuses: per spare life, bomb and remaining shield of each
// playing ship; for player 1 also per power level above the first.
constexpr std::int64_t kBonusPerUnit = 10000;
constexpr std::int64_t kBonusPerPower = 1000;

// Tutorial: ten steps of undrawn frames before player 1 starts.
constexpr int kTutoSteps = 10;
constexpr int kTutoStepFrames = 360;
constexpr std::int16_t kTutoButtonPosition = 308;
constexpr std::int32_t kTutoFireAngle = 0;
constexpr std::uint32_t kTutoFireLength = 22500;
constexpr std::uint32_t kTutoFireLengthEx = 2304;

// Slot m - 1 holds the state of mode m.
const GameStateFn kModeTable_4_[8] = {G_StageInit_4_, G_Exit_4_,     G_Ending_4_, G_GameInit_4_,
                                   G_StageDemo_4_, G_Game_4_,     G_Game_4_,   G_Tuto_4_};

// A number outside 1 to 8 falls back to the game state, so the table is never read out of bounds.
GameStateFn stateOf(std::int32_t m) {
    return m >= 1 && m <= 8 ? kModeTable_4_[m - 1] : G_Game_4_;
}

void frame() {
    WaitDisplayFrame_4_();
}

void soundStop() {
    MusicStop();
    EffectStop();
}

// The demo table, state 0 and the start button position 0: the set-up of
// the demo and the endings.
void demoSetUp() {
    // Reloaded on each entry, because the script lookups below all start from this pointer.
    DemoTable_4_ = flow4::TableEntry(Sequence_Ptr_4_, kSeqDirDemoTable, "game_4.c  demo table");
    PlayResult_4_ = kPlay4Playing;
    StateTimer_4_ = 0;
}

// The pair index of the ships in play; none in play counts as player 1 alone.
int pairInPlay() {
    // Gives -1 for ships out of range, which callers must test before using it as a list index.
    const bool one = flow4::InPlay(0);
    const bool two = flow4::InPlay(1);
    if (one && two) {
        // Ship 0 would read as no second ship: it is out of range like any other.
        if (Player[1].Ship == 0) {
            AssertLog(1, "game_4.c  pair index", "ship out of range", 0);
            return -1;
        }
        return PairIndex_4_(Player[0].Ship, Player[1].Ship);
    }
    return PairIndex_4_(two ? Player[1].Ship : Player[0].Ship, 0);
}

int playersInPlay() {
    return int(flow4::InPlay(0)) + int(flow4::InPlay(1));
}

// Two ships in play, one of them ship 6: the ending is player 1's alone.
bool endingAlone() {
    return playersInPlay() == 2 && (Player[0].Ship == kShips_4_ || Player[1].Ship == kShips_4_);
}

ActvTask* startPlain(const std::uint8_t* script) {
    // No script means no actor. The null result is accepted by tell, so a missing list entry
    // leaves the demo running without its script.
    return script ? SequenceAwake_4_(kSeqKindPlain, script) : nullptr;
}

void tell(ActvTask* actor, int reg, std::int32_t value) {
    if (actor) SeqActvOf(actor)->Work[reg] = value;
}

// --- stage demo ---

int demoLoop1();
int demoLoop2();
int demoLoop3();
int demoLoop5();

int demoLoop1() {
    // While a fade runs, FadeFrame has already advanced the frame, so the state returns at once.
    // When it gives false no frame has run yet, and the code below has to run its own.
    if (flow4::FadeFrame(WaitDisplayFrame_4_)) return kMode4StageDemo;
    DemoActor_4_ = startPlain(StageDemoScript_4_());
    // The registers are filled before frame() runs the tasks, so the script finds the ships there
    // on that frame.
    tell(DemoActor_4_, kRegShip1, flow4::InPlay(0) ? Player[0].Ship : kNoShip1);
    tell(DemoActor_4_, kRegShip2, flow4::InPlay(1) ? Player[1].Ship : kNoShip2);
    FadeColorSet_4_(255);
    frame();
    StateTimer_4_ = 0;
    GameFunc_4_ = demoLoop2;
    return kMode4StageDemo;
}

int demoLoop2() {
    frame();
    // The counter reaches 5 on the fifth call, and only the state after it looks at the buttons.
    if (++StateTimer_4_ > kDemoLeadFrames) GameFunc_4_ = demoLoop3;
    return kMode4StageDemo;
}

// A playing player's press ends the demo; a waiting player's only with a
// credit to start.
bool demoEnds() {
    if (StageEnd) return true;
    for (int i = 0; i < 2; ++i) {
        if (!flow4::Button0(i)) continue;
        // InPlay is tested first, so CreditCheck_4_ is asked only about a waiting player who has
        // pressed.
        if (flow4::InPlay(i) || CreditCheck_4_(i, 0)) return true;
    }
    return false;
}

int demoLoop3() {
    frame();
    if (!demoEnds()) return kMode4StageDemo;
    MixClear_4_(kMixClearTime);
    GameFunc_4_ = demoLoop5;
    return kMode4StageDemo;
}

int demoLoop5() {
    if (flow4::FadeFrame(WaitDisplayFrame_4_)) return kMode4StageDemo;
    RemoveAllProcess_4_();
    frame();
    EffectStop();
    // The changed mode number is enough to move on: GameLoop_4_ replaces GameFunc_4_ when it sees
    // it.
    return kMode4Game;
}

// --- endings ---

int endingStep1();
int endingStep2();
int endingStep2Wait();
int endingStep2Out();

// Must run once per ending, as each call adds to the scores. With 2 lives, 1 bomb and 1 shield a
// ship gets 4 * 10000 = 40000; player 1 at power 3 gets 2 * 1000 more, 42000 in all. Negative
// slots count as 0.
void endGameBonuses() {
    for (int i = 0; i < 2; ++i) {
        if (!flow4::InPlay(i)) continue;
        const PlayerRec& p = Player[i];
        std::int64_t units = 0;
        for (std::int32_t slot : {p.LivesSlot, p.BombsSlot, p.ShieldSlot}) units += std::max(0, getNMS(slot));
        std::int64_t bonus = kBonusPerUnit * units;
        if (i == 0) bonus += kBonusPerPower * std::max(0, getNMS(p.PowerSlot) - 1);
        satNMS(p.ScoreSlot, bonus);
    }
}

int endingStep1() {
    if (flow4::FadeFrame(WaitDisplayFrame_4_)) return kMode4Ending;
    // Called for its set-up only; the mode it returns is ignored, and GameFunc_4_ is set further
    // down so that the ending chain continues.
    G_StageInit_4_();
    // endingStep2Wait takes a non-zero StageEnd as the end of the script, so an old value would
    // cut the ending short.
    StageEnd = 0;
    soundStop();
    // Stage 34 still gets the ending of the ships in play; 35 and above get the bonuses and the
    // common final script.
    if (difficultyStage < kFinalStage) {
        DemoActor_4_ = startPlain(EndingScript_4_());
        tell(DemoActor_4_, kRegPlayers, endingAlone() ? 1 : playersInPlay());
    } else {
        endGameBonuses();
        DemoActor_4_ = startPlain(FinalScript_4_());
        flow4::CycleColours();
    }
    FadeColorSet_4_(0xFFFFFFFF);
    StateTimer_4_ = 0;
    GameFunc_4_ = endingStep2;
    return kMode4Ending;
}

int endingStep2() {
    frame();
    // Four calls return here and the fifth starts the fade-in, which gives the new script a few
    // frames to run first.
    if (++StateTimer_4_ < 5) return kMode4Ending;
    ScreenFadeSet_4_(kFadeInWhite, 60, 0, 6);
    GameFunc_4_ = endingStep2Wait;
    return kMode4Ending;
}

int endingStep2Wait() {
    frame();
    // Only players in play can skip the ending; unlike in the demo, a waiting player's credit does
    // not matter.
    const bool pressed = (flow4::InPlay(0) && flow4::Button0(0)) || (flow4::InPlay(1) && flow4::Button0(1));
    if (!pressed && !StageEnd) return kMode4Ending;
    ScreenFadeSet_4_(kFadeOutBlack, 30, 0, 6);
    GameFunc_4_ = endingStep2Out;
    return kMode4Ending;
}

int endingStep2Out() {
    if (flow4::FadeFrame(WaitDisplayFrame_4_)) return kMode4Ending;
    SetKanjiCrOffSet_4_(19);
    RemoveAllProcess_4_();
    soundStop();
    // Stages 35 to 41 show the final script but still go on to another round below; from 42 the
    // machine leaves and GameLoop_4_ returns -1.
    if (difficultyStage >= kLastStage) {
        GameFunc_4_ = nullptr;
        return kMode4Leave;
    }
    // The next round depends on the mode just finished: 0 goes to mode 2 at round 0, 2 goes to
    // mode 4 at stage 7 of round 1, and 4 repeats from that same point. Other modes keep their
    // values.
    switch (difficultyMode) {
        case 4:
            NowStage = 7;
            Round = 1;
            break;
        case 2:
            NowStage = 7;
            Round = 1;
            difficultyMode = 4;
            break;
        case 0:
            difficultyMode = 2;
            Round = 0;
            NowStage = 0;
            break;
        default:
            break;
    }
    // Runs after the switch so that the stage set-up sees the new values; its result is the next
    // mode.
    return G_StageInit_4_();
}

// --- tutorial ---

int tutoStep1();
int tutoStep2();
int tutoStep3();
int tutoStep4();

// The tutorial calls this twice, before and after the undrawn frames, so an end flag raised during
// them does not carry into play.
void startOfPlay() {
    ScreenFadeSet_4_(kFadeInBlack, 20, 0, 6);
    BattleEnd = StageEnd = 0;
    DisPause_4_();
    StringCrOffsetSet_4_(15);
}

int tutoStep1() {
    if (flow4::FadeFrame(WaitDisplayFrame_4_)) return kMode4Tuto;
    flow4::PlaySetUp();
    StageSchedAwake_4_();
    FadeColorSet_4_(255);
    frame();
    StateTimer_4_ = 0;
    GameFunc_4_ = tutoStep2;
    return kMode4Tuto;
}

int tutoStep2() {
    frame();
    if (++StateTimer_4_ < kPlayFadeFrames) return kMode4Tuto;
    startOfPlay();
    StateTimer_4_ = 0;
    GameFunc_4_ = tutoStep3;
    return kMode4Tuto;
}

// Ten steps of undrawn frames without input or players; the step after them
// starts play.
int tutoStep3() {
    if (StateTimer_4_ < kTutoSteps) {
        // One call runs 360 frames, so the ten steps pass 3600 frames and the eleventh call starts
        // play. Each frame also counts SystemTimer.
        for (int i = 0; i < kTutoStepFrames; ++i) WaitDisplayFrame_T_4_();
        ++StateTimer_4_;
        return kMode4Tuto;
    }
    // Hits, shots and bullets left by the undrawn frames are reset before the player appears among
    // them.
    HitManagerInit_4_();
    ShotManagerInit_4_();
    FireManagerInit_4_();
    FireAllowAngle_4_ = kTutoFireAngle;
    FireAllowLength_4_ = kTutoFireLength;
    FireAllowLengthEx_4_ = kTutoFireLengthEx;
    // Ends the skipping that G_Tuto_4_ switched on for the undrawn frames.
    EffectSkipOff();
    PlayerStartInit_4_(0, 0, 0, 0, 1);
    // Has to follow PlayerStartInit_4_, so that 0 is the value that stands whatever the start-up
    // stored.
    Player[0].JikiFlags = 0;
    startOfPlay();
    GameFunc_4_ = tutoStep4;
    return kMode4Tuto;
}

int tutoStep4() {
    // Zero means off; otherwise the value is a SystemTimer reading and the difference is the
    // frames since then, 30 for 3700 at timer 3730. The unsigned subtraction stays right when the
    // timer wraps.
    if (tuto_sw_jewel_4_) AddJumpPatternTuto_4_(int(SystemTimer - std::uint32_t(tuto_sw_jewel_4_)));
    WaitDisplayFrame_G_4_();
    EffectPost();
    TargetListsRoll();
    if (BattleEnd) BattleEndLocks();
    return kMode4Tuto;
}

}  // namespace

namespace flow4 {

const std::uint8_t* TableEntry(const std::uint8_t* table, std::int64_t k, const char* where) {
    return DataImageTableEntry(4, table, k, where);
}

// Tells a caller whether this step was spent on the fade: true after running one frame of the
// given driver, false without running any.
bool FadeFrame(int (*driver)()) {
    if (!NowFade_4_) return false;
    driver();
    return true;
}

// Any index but 0 reads player 2's keys.
bool Button0(int i) {
    return ((i == 0 ? Key1Rep : Key2Rep) & 0x01) != 0;
}

bool InPlay(int i) {
    return (Player[i].PlayFlags & kPlayInGame) != 0;
}

void CycleColours() {
    if (const std::uint8_t* colours = TableEntry(SysGraph_4_, 21, "game_4.c  cycle colours"))
        CycleColorSet_4_(14, 14, 8, colours);
}

void PlaySetUp() {
    CycleColours();
    if (SysReg_Addr) {
        // Replaces the 0x35 that the boot wrote to byte 8 of the video block; byte 9 keeps the
        // boot's value of 0x67.
        SysReg_Addr[kVideoRegOffset + 8] = 0x13;
        SysReg_Addr[kVideoRegOffset + 9] = 0x67;
    }
    GlobalWork_4_[17] = 0;
}

}  // namespace flow4

int PairIndex_4_(int a, int b) {
    if (a < 1 || a > kShips_4_ || b < 0 || b > kShips_4_) {
        AssertLog(1, "game_4.c  pair index", "ship out of range", a * 10 + b);
        return -1;
    }
    if (b == 0) return PairTable_4_[a - 1];
    // The table covers each pair once, lower ship first. Ships 4 and 2 become 2 and 4 and give 6 +
    // 2 = 8; two equal ships give the same index as one alone.
    if (b < a) std::swap(a, b);
    return PairTable_4_[a - 1] + (b - a);
}

const std::uint8_t* StageDemoScript_4_() {
    const std::uint8_t* lists = flow4::TableEntry(DemoTable_4_, kDemoStageLists, "game_4.c  demo lists");
    // NowStage counts from 1 and the list from 0, so stage 3 reads entry 2.
    StageDemoList_4_ = flow4::TableEntry(lists, std::int64_t(NowStage) - 1, "game_4.c  stage demo list");
    const int pair = pairInPlay();
    return pair < 0 ? nullptr : flow4::TableEntry(StageDemoList_4_, pair, "game_4.c  stage demo script");
}

const std::uint8_t* EndingScript_4_() {
    // With ship 6 in a pair, player 1's own ending is shown.
    const int pair = endingAlone() ? PairIndex_4_(Player[0].Ship, 0) : pairInPlay();
    // A negative pair must stop here, or it would be used as an index. For ships 2 and 6 the pair
    // is 6, player 1's own entry, and not 10.
    if (pair < 0) return nullptr;
    const std::uint8_t* list = flow4::TableEntry(DemoTable_4_, kDemoEndings, "game_4.c  ending list");
    return flow4::TableEntry(list, pair, "game_4.c  ending script");
}

const std::uint8_t* FinalScript_4_() {
    return flow4::TableEntry(DemoTable_4_, kDemoFinal, "game_4.c  final script");
}

const std::uint8_t* TalkScript_4_() {
    // The talk scripts follow the fixed words of the table, so a work value of 0 selects word 8.
    return flow4::TableEntry(DemoTable_4_, std::int64_t(GlobalWork_4_[22]) + kDemoTalks, "game_4.c  talk script");
}

int GameLoop_4_() {
    ++EffectFrame;
    if (!GameFunc_4_) {
        EffectFrameInit();
        GameInit_4_();
        NowGameMode_4_ = kMode4GameInit;
        SystemTimer = 0;
        GameFunc_4_ = G_GameInit_4_;
    }
    const int m = GameFunc_4_();
    if (m == kMode4Leave) {
        GameFunc_4_ = nullptr;
        return -1;
    }
    // An unchanged mode leaves GameFunc_4_ alone, which is what lets a state choose its own
    // successor.
    if (m == NowGameMode_4_) return 1;
    EffectFrameInit();
    NowGameMode_4_ = m;
    // The new state first runs on the next call.
    GameFunc_4_ = stateOf(m);
    return 1;
}

// Prepares the same start as the null branch of GameLoop_4_, but runs no state and does not call
// EffectFrameInit.
void GameLoopInit_4_() {
    NowGameMode_4_ = kMode4GameInit;
    SystemTimer = 0;
    GameInit_4_();
    GameFunc_4_ = G_GameInit_4_;
}

void GameFuncNew_4_() {
    // Restarts the current mode from its first state, dropping the step its chain had reached.
    GameFunc_4_ = stateOf(NowGameMode_4_);
}

int G_GameInit_4_() {
    // Set before the demo starts so that GameLoop_4_ sees no change of mode; otherwise it would
    // install G_StageDemo_4_ again and start the demo a second time.
    NowGameMode_4_ = kMode4StageDemo;
    return G_StageDemo_4_();
}

int G_StageDemo_4_() {
    demoSetUp();
    StageEnd = 0;
    PushButtonPosition_4_ = 0;
    GameFunc_4_ = demoLoop1;
    // The first step runs in the same call, so entering the mode does not cost a step without a
    // frame.
    return demoLoop1();
}

int G_Ending_4_() {
    demoSetUp();
    DisPause_4_();
    PushButtonPosition_4_ = 0;
    GameFunc_4_ = endingStep1;
    return endingStep1();
}

int G_Tuto_4_() {
    demoSetUp();
    MusicStop();
    MusicVolume(7);
    NowStageCrear = 0;
    RetryTimer[0] = RetryTimer[1] = -1;
    PushButtonPosition_4_ = kTutoButtonPosition;
    std::fill(std::begin(GlobalWork_4_), std::end(GlobalWork_4_), 0);
    MusicSkipOn();
    EffectSkipOn();
    // Cleared on entry so that a reading from an earlier tutorial does not trigger the jump
    // pattern in tutoStep4.
    tuto_sw_robot_4_ = tuto_sw_zako_4_ = tuto_sw_jewel_4_ = 0;
    GameFunc_4_ = tutoStep1;
    return tutoStep1();
}

void Flow4Reset() {
    NowGameMode_4_ = 0;
    // With this null, the next GameLoop_4_ call goes through the full initialisation.
    GameFunc_4_ = nullptr;
    DemoTable_4_ = nullptr;
    PlayResult_4_ = kPlay4Playing;
    StateTimer_4_ = 0;
    StageDemoList_4_ = nullptr;
    DemoActor_4_ = nullptr;
    tuto_sw_robot_4_ = tuto_sw_zako_4_ = tuto_sw_jewel_4_ = 0;
    game_jewel_x_4_ = 0;
}
