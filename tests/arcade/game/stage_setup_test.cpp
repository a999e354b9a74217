/*
 * Calls the stage set-up and start-of-play functions directly and checks the global game state
 * they leave. Tests plant values in the globals, make one call, then read back its result, the
 * globals and, where needed, the frame trace and assertion log. State belongs to copy 2, 3 or 4 of
 * the game, and many names of copy 3 carry no number. The last tests build small data images to
 * check that a schedule is looked up only inside its table.
 */
#include "arcade/game/stage_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/color/fade.h"
#include "arcade/directory.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/machine.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_work.h"
#include "arcade/settings.h"
#include "play/bridge.h"
#include "save/save_manager.h"
#include "support/arcade_engine.h"
#include "support/arcade_image.h"
#include "support/stage_assets.h"

namespace {

using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;

class StageSetupTest : public testing_support::ArcadeEngineTest {
  protected:
    // The whole name must match, so counting SequenceAwake does not also count SequenceAwake_2_.
    static int traced(const std::string& name) {
        int n = 0;
        for (int i = 0; i < FrameTraceCnt; ++i) n += name == FrameTraceBuf[i].name;
        return n;
    }
    // Speed i takes two bytes of stepData, low byte first: speed 0 lies at 118 and 119, and 1000
    // is stored as 0xE8, 0x03.
    static int speed(int i) { return stepData[118 + 2 * i] | stepData[118 + 2 * i + 1] << 8; }
};

// In these rows, from stage 17 on, each block of eight stages adds 100 to the speed and takes 5
// off the damage, which stops at 0. Stage 161 is (161 - 17) / 8 = 18 blocks on, giving 1000 + 1800
// = 2800 and 95 - 90 = 5; stage 177 would give -5 and is expected as 0. Up to stage 16 the planted
// speed 777 and the preset 100 are expected unchanged.
TEST_F(StageSetupTest, EndlessStagesRotateAndRampUp) {
    struct Row {
        int stage;
        int mapVer;
        int stageNumber;
        int speed;
        int damage;
        int round;
    };
    const Row rows[] = {
        {2, 3, 5, 777, 100, 0},   {16, 3, 5, 777, 100, 0},  {17, 3, 15, 1000, 95, 1},
        {24, 3, 15, 1000, 95, 1}, {25, 3, 15, 1100, 90, 1}, {32, 3, 15, 1100, 90, 1},
        {17, 4, 13, 1000, 95, 1}, {161, 2, 15, 2800, 5, 1}, {169, 2, 15, 2900, 0, 1},
        {177, 2, 15, 3000, 0, 1}, {200, 2, 15, 3200, 0, 1},
    };
    endlessMode = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        endlessStage = row.stage;
        // The run stage's definition, under the number the set-up loads.
        fEndlessStage(row.stage);
        // The last entry of realStepLoads is the number fEndlessStage has just chosen, so the
        // definition can be planted only after that call.
        testing_support::plantStageDefinition(SaveManager::In()->realStepLoads.back(),
                                              "{\"game\":" + std::to_string(row.mapVer) +
                                                  ",\"map_list\":[{\"round\":5}],"
                                                  "\"diff_speed_0\":[777,777,777],\"diff_speed_1\":[777,777,777]}");
        for (int i = 0; i < 4; ++i) gameInfo[i] = 100;
        // Zero is no row's map version, so the check below proves that the set-up wrote it.
        MapVer = 0;

        EXPECT_EQ(G_StageInit_2_(), kModeGame);
        EXPECT_EQ(MapVer, row.mapVer);
        EXPECT_EQ(stepData[3], row.stageNumber);
        EXPECT_EQ(NowStage, row.stageNumber);
        EXPECT_EQ(difficultyStage, row.stageNumber);
        EXPECT_EQ(Round, row.round);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(speed(i), row.speed);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gameInfo[i], row.damage);
        if (row.stage >= 17) {
            for (int at : {130, 131, 132, 137, 138, 139, 144, 145, 146, 151, 152, 153})
                EXPECT_EQ(stepData[at], 1);
        } else {
            EXPECT_EQ(stepData[130] | stepData[153], 0);
        }
    }
}

// Mode 0 is tried with stage 30 and mode 1 with stage 1, so neither a high stage number nor
// endless mode alone may replace the map version and stage.
TEST_F(StageSetupTest, TheFirstEndlessStageAndOtherModesKeepTheirCopy) {
    stepData[2] = 4;
    stepData[3] = 6;
    NowStage = 2;
    for (int mode : {0, 1}) {
        endlessMode = mode;
        endlessStage = mode ? 1 : 30;
        MapVer = 3;
        G_StageInit_2_();
        EXPECT_EQ(MapVer, 3);
        EXPECT_EQ(NowStage, 2);
    }
}

// Only copy 2's set-up is called, yet fields of copies 3 and 4 are dirtied and checked as well,
// since that one call has to reset all three.
TEST_F(StageSetupTest, StageSetUpResetsTheThreeCopies) {
    for (PlayerRec& p : Player) {
        p.BodySprite = 4;
        p.Guard = 1;
    }
    SyncSeq_2_[5] = &ActvBlank[1];
    SystemTimer = 99;
    GameTimer = 500;
    RankCalcTimer_2_ = RankCalcTimer = RankCalcTimer_4_ = 50;
    UnderSubAnmPrt_2_ = UnderSubAnmPrt_4_ = 3;
    gameInfo[40] = 1;
    ShadowSize_2_ = ShadowSize = ShadowSize_4_ = 2;
    ShadowLengthV_4_ = ShadowLengthH = 2;
    NowLockPoint = 7;
    SrchNowLstCnt = SrchOldLstCnt = 3;
    enemyBossSkip = enemyZakoSkip = 5;
    ScreenFadeSet_2_(0, 20, 0, 6);
    ScreenFadeSet_4_(0, 20, 0, 6);

    EXPECT_EQ(G_StageInit_2_(), kModeGame);

    for (const PlayerRec& p : Player) {
        EXPECT_EQ(p.BodySprite, 0xFFFF);
        EXPECT_EQ(p.Guard, 0);
    }
    EXPECT_EQ(SyncSeq_2_[5], nullptr);
    EXPECT_EQ(NowFade_2_, nullptr);
    EXPECT_EQ(NowFade_4_, nullptr);
    EXPECT_EQ(SystemTimer, 0u);
    EXPECT_EQ(GameTimer, 2u);
    EXPECT_EQ(RankCalcTimer_2_, 1);
    EXPECT_EQ(RankCalcTimer, 1);
    EXPECT_EQ(RankCalcTimer_4_, 1);
    EXPECT_EQ(UnderSubAnmPrt_2_, 12);
    EXPECT_EQ(UnderSubAnmPrt_4_, 12);
    EXPECT_EQ(gameInfo[40], 0);
    EXPECT_EQ(ShadowSize_2_ | ShadowSize | ShadowSize_4_ | ShadowLengthV_4_ | ShadowLengthH, 0);
    EXPECT_EQ(NowLockPoint, 0);
    EXPECT_EQ(SrchNowLstCnt | SrchOldLstCnt, 0);
    EXPECT_EQ(enemyBossSkip | enemyZakoSkip, 0);
    EXPECT_EQ(traced("DispJikiAnmUnSet"), 2);
}

TEST_F(StageSetupTest, TheCopiesStageHooksAnswerByStageAndRound) {
    struct Row {
        int stage;
        int round;
        int copy3;
        int copy4;
    };
    // Copy 3's answer changes with the stage alone, 10 for stage 0 and 8 for stage 3. Copy 4's is
    // 5 for stage 3 in round 0 and 6 in the other rows.
    for (const Row row : {Row{0, 0, 10, 6}, Row{3, 0, 8, 5}, Row{3, 1, 8, 6}, Row{0, 1, 10, 6}}) {
        NowStage = std::int8_t(row.stage);
        Round = std::int8_t(row.round);
        EXPECT_EQ(G_StageInit(), row.copy3);
        EXPECT_EQ(G_StageInit_4_(), row.copy4);
    }
}

TEST_F(StageSetupTest, StartOfPlayTakesTheMapsFlagsAndGraphics) {
    struct Row {
        int mapVer;
        int bank;
        std::uint8_t flags;
        int bank2, bank3, bank4;
        unsigned screen;
        int exit;
    };
    // Copy 2 gets a bank in every row, copies 3 and 4 only when the map version is theirs,
    // otherwise -1. Bank 11 comes out as 3, while 5 and 2 stay as they are. Flag 0x01 goes with
    // screenFrame 1 and flag 0x10 with GameExit 1.
    const Row rows[] = {
        {2, 11, 0x00, 3, -1, -1, 0, 0},
        {3, 5, 0x01, 5, 5, -1, 1, 0},
        {4, 2, 0x11, 2, -1, 2, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mapVer);
        BridgeReset();
        mapCnt = 1;
        SetMap(1, row.bank, row.flags);
        MapVer = row.mapVer;
        GameOver = GameBreak = BattleEnd = StageEnd = 1;
        GlobalWork_2_[3] = GlobalWork[3] = GlobalWork_4_[3] = 1;
        PlayResult_2_ = 2;
        G_Game_2_();
        EXPECT_EQ(SprIndex_2_, row.bank2);
        EXPECT_EQ(SprIndex_3_, row.bank3);
        EXPECT_EQ(SprIndex_4_, row.bank4);
        EXPECT_EQ(screenFrame, row.screen);
        EXPECT_EQ(GameExit, row.exit);
        EXPECT_EQ(GameOver | GameBreak | BattleEnd | StageEnd, 0);
        EXPECT_EQ(GlobalWork_2_[3] | GlobalWork[3] | GlobalWork_4_[3], 0);
        EXPECT_EQ(PushButtonPosition_4_, 308);
        EXPECT_EQ(PlayResult_2_, 0);
        EXPECT_EQ(GameFunc_2_, &G_Game_1_2_);
        EXPECT_EQ(StateTimer_2_, 1) << "the first lead-in frame ran";
    }
}

TEST_F(StageSetupTest, MultiplayerStartPlacesThePeersShips) {
    // An order of 0 or more marks a peer as present, and playerIndex picks its record. Peers 0 and
    // 1 place records 0 and 2, peer 2 is skipped for its order of -1, and peer 3 is reported for
    // index 7, which leaves two PlayerStartInit calls.
    multiMode = 1;
    Player[0].BombsSlot = valNMS(3);
    multiHero[0].order = 0;
    multiHero[0].playerIndex = 0;
    multiHero[1].order = 1;
    multiHero[1].playerIndex = 2;
    multiHero[2].order = -1;
    multiHero[2].playerIndex = 1;
    multiHero[3].order = 2;
    multiHero[3].playerIndex = 7;  // not one of the four records
    Player[2].JikiFlags = 0x23;
    RetryTimer[2] = 40;
    EXPECT_EQ(G_Game_3_(), 10);
    EXPECT_EQ(Player[0].PlayFlags, 33) << "placed for the run-in";
    EXPECT_EQ(Player[2].PlayFlags, 33);
    EXPECT_EQ(Player[2].JikiFlags, 0);
    EXPECT_EQ(RetryTimer[2], -1);
    EXPECT_EQ(Player[1].PlayFlags, 0) << "an absent peer";
    EXPECT_EQ(traced("PlayerStartInit"), 2);
    EXPECT_TRUE(AssertLogHas("player index out of range"));
    EXPECT_EQ(getNMS(Player[0].BombsSlot), 0);
}

TEST_F(StageSetupTest, GameSetUpTakesCopy3sSettingAndClearsTheCopiesValues) {
    EEPROM_Setting[kSettingDifficulty] = 4;
    Round = 2;
    Players = 2;
    NowStageCrear = 1;
    Modosi_4_ = PushButtonPosition_4_ = 9;
    ScreenFadeSet(0, 20, 0, 6);
    GameInit_2_();
    EXPECT_EQ(Param, 4);
    EXPECT_EQ(Round, 0);
    EXPECT_EQ(Players, 0);
    EXPECT_EQ(NowStageCrear, 0);
    EXPECT_EQ(Modosi_4_ | PushButtonPosition_4_, 0);
    EXPECT_EQ(NowGameMode_2_, kModeGameInit);
    EXPECT_EQ(NowGameMode, kModeGameInit);
    EXPECT_EQ(NowFade_2_, nullptr);
    EXPECT_EQ(SystemTimer, 0u) << "copy 3's and copy 4's set-ups follow the frame";
    // One increment is traced although the timer reads 0, so the clearing has to come after the
    // frame's count.
    EXPECT_EQ(traced("SystemTimer += 1"), 1);
}

// Leaving difficulty stage 7, 15, 23 or 31 returns 3, the other rows return 1, and only 23 raises
// the round. Round is put back to 0 for each row because the row for 23 leaves it at 1.
TEST_F(StageSetupTest, NextStageEndsRoundsAtItsDifficultyStages) {
    struct Row {
        int from;
        int result;
        int round;
    };
    for (const Row row :
         {Row{1, 1, 0}, Row{7, 3, 0}, Row{15, 3, 0}, Row{23, 3, 1}, Row{31, 3, 0}, Row{8, 1, 0}}) {
        SCOPED_TRACE(row.from);
        difficultyStage = row.from;
        NowStage = 4;
        Round = 0;
        EXPECT_EQ(NextStage(), row.result);
        EXPECT_EQ(difficultyStage, row.from + 1);
        EXPECT_EQ(NowStage, 5);
        EXPECT_EQ(Round, row.round);
    }
}

// Copy 2's image with its sequence header, whose word 0 is the schedule
// table: `entries` addresses of scripts, the table ending the image.
ArcadeImage scheduleImage(int entries) {
    ArcadeImage img(ArcadeWindow::Resource2, testing_support::kArcadeSeqHeader2 + 64);
    const std::size_t script = img.append(16);
    const std::size_t table = img.append(4 * std::size_t(entries));
    for (int i = 0; i < entries; ++i) img.putAddress(table + 4 * std::size_t(i), script);
    img.putAddress(testing_support::kArcadeSeqHeader2, table);
    return img;
}

TEST_F(StageSetupTest, AScheduleIsStartedOnlyFromAnEntryOfTheTable) {
    ArcadeImage img = scheduleImage(2);
    SetDataImages_2_(img.data(), img.size());
    struct Row {
        int bank;
        int started;
    };
    // With two entries, banks 0 and 1 are valid. Bank 2 is the first past the end, and the
    // negative banks must be refused before they index memory in front of the table.
    for (const Row row : {Row{0, 1}, Row{1, 1}, Row{2, 0}, Row{-1, 0}, Row{-128, 0}}) {
        SCOPED_TRACE(row.bank);
        FrameTraceClear();
        AssertLogClear();
        SetMap(0, row.bank);
        StageSchedAwake_2_();
        EXPECT_EQ(traced("SequenceAwake_2_"), row.started);
        EXPECT_EQ(AssertLogHas("no stage schedule for this bank"), row.started == 0);
    }
}

TEST_F(StageSetupTest, Copy3sScheduleChecksItsTableToo) {
    ArcadeImage res(ArcadeWindow::Resource3, 64);
    ArcadeImage seq(ArcadeWindow::Sequence3, 64);
    SetDataImages_3_(res.data(), res.size(), seq.data(), seq.size());
    SEQPTR_SEQSTG = seq.data() + seq.size() - 4;  // one entry, the last word of the image
    // Bank 0 uses this word; bank 1 would start exactly at seq.size(), the first byte past the
    // image, and must be refused.
    seq.putAddress(seq.size() - 4, 0);
    SetMap(0, 1);
    StageSchedAwake();
    EXPECT_EQ(traced("SequenceAwake"), 0);
    EXPECT_TRUE(AssertLogHas("no stage schedule for this bank"));
    AssertLogClear();
    SetMap(0, 0);
    StageSchedAwake();
    EXPECT_EQ(traced("SequenceAwake"), 1);
    EXPECT_FALSE(AssertLogHas("no stage schedule for this bank"));
}

}  // namespace
