/*
 * Brings the engine's global state to a known start, opens what a run needs and turns the frame
 * trace into strings that tests can count. The same clearing function runs at both ends of a test,
 * before the allocations in set-up and after the frees in teardown. A test sets the stage record,
 * boots, then steps; each step yields its own trace, from which the frame counts are taken.
 */
#include "support/arcade_engine.h"

#include <algorithm>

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
#include "arcade/color/color.h"
#include "arcade/directory.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/game/boot.h"
#include "arcade/game/flow_4.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/machine.h"
#include "arcade/game/machine_3.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/item/item_reset.h"
#include "arcade/item/new_item.h"
#include "arcade/key.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seq_work.h"
#include "arcade/service/menu.h"
#include "arcade/settings.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/vram.h"
#include "play/bridge.h"
#include "play/stars_check.h"
#include "save/step_data.h"

namespace testing_support {

void clearArcadeEngine() {
    ActvStateClear();
    ColorStateClear();
    KeyReset();
    GameStateClear();
    MachineReset();
    Machine3Reset();
    Flow4Reset();
    FireAllowClear_4_();
    FireManagerInit();
    ItemStateClear();
    StarValClear();
    PlayerResetClear();
    RankReset();
    SeqWorkClear();
    BridgeReset();
    SettingsReset();
    ServiceReset();
    DataImagesReset();
    DirectoryReset();
    GameDataReset();
    // Shots and effects left by a run point into its images: emptied with them.
    ShotManagerInit_2_();
    ShotManagerInit();
    ShotManagerInit_4_();
    // Collision owners point at the enemies and shots of the run: a stale one
    // would be found before the next run's stage set-up empties the lists.
    HitManagerInit_2_();
    HitManagerInit();
    HitManagerInit_4_();
    SubAnmInit_2_();
    SubAnmInit();
    SubAnmInit_4_();
    resetSound();
    for (PlayerRec& p : Player) p = PlayerRec{};
    for (MultiHeroRec& h : multiHero) h = MultiHeroRec{};
    multiMode = multiAction = multiAlive = 0;
    endlessMode = endlessStage = 0;
    stepDataClear();
    mapCnt = patternCnt = playerCount = 0;
    screenFrame = 0;
    National = 0;
    MapVer = 0;
    VDCConst_Addr = ConstTable_2_.data();
    FrameTraceReset();
    AssertLogClear();
}

// The order matters: the clearing resets Player, gameInfo's companions and MapVer, so the score
// slot, the map version and the trace switch are set after it. The slots can be taken only once
// initNMS has opened the store.
void ArcadeEngineTest::SetUp() {
    FreshPlatform::SetUp();
    clearArcadeEngine();
    VdcMemoryAlloc();
    ActvBlankAlloc();
    initNMS();
    scoreSlot = newNMS();
    stageScoreSlot = newNMS();
    Player[0].ScoreSlot = scoreSlot;
    std::fill(std::begin(cells_), std::end(cells_), 0);
    // The engine finds the stage score's slot through cell 19 of gameInfo, whereas the player's
    // score slot sits in the player record.
    cells_[19] = stageScoreSlot;
    gameInfo = cells_;
    // One map with bank 0; no map after it.
    for (int map = 1; map < 4; ++map) SetMap(map, -1);
    MapVer = 2;
    FrameTraceOn = true;
}

// Undoes set-up in reverse. gameInfo is dropped first because it points into this fixture, which
// is destroyed after the test.
void ArcadeEngineTest::TearDown() {
    gameInfo = nullptr;
    exitNMS();
    ActvBlankFree();
    VdcMemoryFree();
    clearArcadeEngine();
    FreshPlatform::TearDown();
}

void ArcadeEngineTest::Boot() {
    GameMain_2_();
    SystemMode = 1;
    NowGameMode_2_ = 0;
}

std::vector<std::string> ArcadeEngineTest::Step() {
    FrameTraceClear();
    MainLoop_2_();
    // The names are copied into strings, so a trace stays usable after the next step clears the
    // buffer.
    std::vector<std::string> trace;
    for (int i = 0; i < FrameTraceCnt; ++i) trace.emplace_back(FrameTraceBuf[i].name);
    // The marker goes last and matches no frame entry, so the counting helpers can tell a cut
    // trace from a complete one.
    if (FrameTraceDropped) trace.emplace_back(kTraceCut);
    return trace;
}

int ArcadeEngineTest::Count(const std::vector<std::string>& trace, const std::string& name) {
    return int(std::count(trace.begin(), trace.end(), name));
}

int ArcadeEngineTest::Frames(const std::vector<std::string>& trace) {
    // A cut trace would give too low a count. The expectation marks the test as failed but does
    // not stop it, and the partial count is still returned.
    EXPECT_EQ(Count(trace, kTraceCut), 0) << "the step ran past the trace: count its frames by SystemTimer";
    return Count(trace, "SystemTimer += 1");
}

int ArcadeEngineTest::DrawnFrames(const std::vector<std::string>& trace) {
    EXPECT_EQ(Count(trace, kTraceCut), 0) << "the step ran past the trace";
    return Count(trace, "RealDrawing = 1");
}

// Maps 0 to 3 fit: banks take bytes 7 to 10, flags 11 to 14 and skips 16 to 23, so map 4's bank
// would land on map 0's flags. Bank -1 is stored as 0xFF. The skip is low byte first: 0x1234 for
// map 1 puts 0x34 in byte 18 and 0x12 in byte 19.
void ArcadeEngineTest::SetMap(int map, int bank, std::uint8_t flags, std::uint16_t skip) {
    stepData[7 + map] = std::uint8_t(std::int8_t(bank));
    stepData[11 + map] = flags;
    stepData[16 + 2 * map] = std::uint8_t(skip);
    stepData[17 + 2 * map] = std::uint8_t(skip >> 8);
}

}  // namespace testing_support
