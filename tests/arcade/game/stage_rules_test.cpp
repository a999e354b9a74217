/*
 * Checks the rules applied during play without the state machine around them: the tests set
 * GameTimer, the map record and the step data by hand, then call ConfirmFrame, PatternChest or
 * PatternEnemy. Results are read back from globals, the item log, the frame trace or the actor
 * list. Patterns and chests act when GameTimer matches their entry, so the timer is set before the
 * call, and random picks are made repeatable by seeding first.
 */
#include "arcade/game/stage_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/fire/fire.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/stage_record.h"
#include "arcade/game_state.h"
#include "arcade/item/new_item.h"
#include "arcade/seq/seq_actv.h"
#include "save/step_data.h"
#include "support/arcade_engine.h"
#include "support/seq_harness.h"

namespace {

class StageRulesTest : public testing_support::ArcadeEngineTest {
  protected:
    void SetUp() override {
        ArcadeEngineTest::SetUp();
        gameInfo[35] = newNMS();
    }
    // One frame as copy 2's game step runs it: GameTimer advances, then the rules.
    static void frame() {
        ++GameTimer;
        ConfirmFrame();
    }
    // Takes the first free bullet slot: remove at 0 makes it live and FireBlankPtr at 1 counts one
    // slot as handed out. Setting FireBlankPtr back to 0 returns it.
    static void liveBullet() {
        FireBuf[FireBlank[0]].remove = 0;
        FireBlankPtr = 1;
    }
    static void setChest(int i, int kind, int x, int y, int frm) {
        // The kind is a single byte and the other fields are 16-bit, hence the doubled index:
        // chest 5's x lies at kChestX + 10.
        setStep8(step_at::kChest + i, kind);
        setStep16(step_at::kChestX + 2 * i, x);
        setStep16(step_at::kChestY + 2 * i, y);
        setStep16(step_at::kChestFrm + 2 * i, frm);
    }
};

TEST_F(StageRulesTest, BossFastForwardCountsDownToZero) {
    enemyBossSkip = 2;
    ConfirmFrame();
    ConfirmFrame();
    ConfirmFrame();
    EXPECT_EQ(enemyBossSkip, 0);
}

// Copy 2's map 3 has 8 seconds. Without bullets the map ends at the call
// that brings the count to 480; with one flying throughout, 240 calls later.
TEST_F(StageRulesTest, MapTimeLimitEndsTheMap) {
    struct Row {
        bool bullet;
        std::int32_t endsAt;
    };
    // The limit is 8 * 60 = 480 counts, and a live bullet holds the map for 240 more, 720 in all.
    // SetMap's last value, 10, is the GameTimer at which timing starts; the count is then set to
    // 1, so nothing carries over from the first row.
    for (const Row& row : {Row{false, 480}, Row{true, 720}}) {
        SCOPED_TRACE(row.bullet);
        GameTimer = 0;
        BattleEnd = StageEnd = 0;
        MapVer = 2;
        SetMap(0, 3, 0, 10);
        if (row.bullet) liveBullet();
        while (GameTimer < 10) frame();
        EXPECT_EQ(StageSkip(0), kMapTimed);
        EXPECT_EQ(enemyZakoSkip, 2) << "set to 1, then counted";
        while (enemyZakoSkip < row.endsAt - 1) frame();
        EXPECT_EQ(StageEnd, 0);
        EXPECT_EQ(BattleEnd, 0);
        frame();
        EXPECT_EQ(enemyZakoSkip, row.endsAt);
        EXPECT_EQ(StageEnd, 1);
        EXPECT_EQ(BattleEnd, 1);
        FireBlankPtr = 0;
    }
}

TEST_F(StageRulesTest, ABulletBeingErasedDoesNotHoldTheMap) {
    MapVer = 4;
    SetMap(0, 1, 0, kMapTimed);  // 2 seconds
    // One short of the limit, 2 * 60 = 120, so a single call reaches it. A bullet that counted as
    // flying would keep StageEnd at 0.
    enemyZakoSkip = 119;
    liveBullet();
    FireBuf[FireBlank[0]].remove = 1;
    ConfirmFrame();
    EXPECT_EQ(StageEnd, 1);
}

TEST_F(StageRulesTest, ACopyOrMapEntryOutsideTheTablesAppliesNoLimit) {
    struct Row {
        int mapVer;
        int map;
    };
    for (const Row& row : {Row{5, 0}, Row{0, 0}, Row{2, 4}, Row{2, -1}}) {
        SCOPED_TRACE(row.mapVer * 10 + row.map);
        AssertLogClear();
        MapVer = row.mapVer;
        mapCnt = row.map;
        SetMap(0, 3, 0, kMapTimed);
        // So high a count would end the map at once if a limit from the table were applied.
        enemyZakoSkip = 100000;
        ConfirmFrame();
        EXPECT_EQ(StageEnd, 0);
        EXPECT_EQ(AssertLogCount(), 1);
    }
    EXPECT_EQ(MapTimeLimit(3, 15), 3) << "the map number's low three bits";
}

TEST_F(StageRulesTest, ARunOfPatternsStartsTheOneTheGeneratorPicks) {
    // Only entry 1 of the run starts an actor: whether one starts shows the pick.
    std::set<bool> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        std::span<StepPattern> list = stepDataNewPatterns(5);
        list[0] = {0, 1, 5, 0, 0};
        list[1] = {0, 0, 5, 0, 0};
        list[2] = {0, 2, 5, 0, 0};
        list[3] = {0, 0, 9, 0, 0};
        list[4] = {1, 0, 9, 0, 0};
        patternCnt = 0;
        Seed(seed);
        // Draws the pick in advance; seeding again then gives ConfirmFrame the same number. A 1
        // means the kind-0 entry, the only one of the three that starts an actor.
        const bool picked = Random(3) == 1;
        Seed(seed);
        GameTimer = 5;
        FrameTraceClear();
        ConfirmFrame();
        EXPECT_EQ(patternCnt, 3) << "all three consumed";
        EXPECT_EQ(FrameTraceCnt, picked ? 1 : 0);
        seen.insert(picked);
        // Both frame-9 entries are of kind 0, so either pick starts one actor.
        GameTimer = 9;
        FrameTraceClear();
        ConfirmFrame();
        EXPECT_EQ(patternCnt, 5) << "entries of the same frame run together whatever their map";
        EXPECT_EQ(FrameTraceCnt, 1);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_STREQ(FrameTraceBuf[0].name, "SequenceAwake_4_");
}

TEST_F(StageRulesTest, APatternWaitsForItsMapAndFrame) {
    std::span<StepPattern> list = stepDataNewPatterns(1);
    list[0] = {1, 0, 5, 0, 0};
    GameTimer = 5;
    ConfirmFrame();
    EXPECT_EQ(patternCnt, 0) << "map entry 1's pattern";
    mapCnt = 1;
    GameTimer = 4;
    ConfirmFrame();
    EXPECT_EQ(patternCnt, 0);
    GameTimer = 5;
    ConfirmFrame();
    EXPECT_EQ(patternCnt, 1);
    ConfirmFrame();
    EXPECT_EQ(patternCnt, 1) << "past the list's end";
}

TEST_F(StageRulesTest, ChestsDropOnceAndAreClearedTakenOrNot) {
    // Bit 2 stands for chest 2, which therefore drops nothing at its frame, 12. Chest 0's item
    // carries 1 << 0 as its equipBit, and its zeroed kind keeps the second call from dropping it
    // again.
    setNMS(gameInfo[35], 0x04);  // chest 2 taken in an earlier play
    setChest(0, 6, 40, 250, 12);
    setChest(2, 3, 80, 150, 12);
    setChest(5, 2, 10, 10, 13);
    GameTimer = 12;
    PatternChest();
    ASSERT_EQ(NewItemLogCnt, 1);
    EXPECT_EQ(NewItemLog[0].copy, 3);
    EXPECT_EQ(NewItemLog[0].record, EquipDt);
    EXPECT_EQ(NewItemLog[0].x, 40);
    EXPECT_EQ(NewItemLog[0].y, 250);
    EXPECT_EQ(NewItemLog[0].equipId, 6);
    EXPECT_EQ(NewItemLog[0].equipBit, 0x01);
    EXPECT_EQ(stepData[step_at::kChest + 0], 0);
    EXPECT_EQ(stepData[step_at::kChest + 2], 0) << "cleared though not dropped";
    EXPECT_EQ(stepData[step_at::kChest + 5], 2) << "not due yet";
    PatternChest();
    EXPECT_EQ(NewItemLogCnt, 1);
}

TEST_F(StageRulesTest, AChestAtTheOriginLandsOnARandomEdge) {
    std::set<std::pair<int, int>> edges;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // A drop clears the chest's kind, so it is set again for each seed. Position 0, 0 asks for
        // an edge: y 330 with x from 0 to 223, or x 233 or -10 with y from 200 to 319.
        setChest(7, 1, 0, 0, 3);
        GameTimer = 3;
        NewItemLogClear();
        Seed(seed);
        PatternChest();
        ASSERT_EQ(NewItemLogCnt, 1);
        const int x = NewItemLog[0].x;
        const int y = NewItemLog[0].y;
        EXPECT_EQ(NewItemLog[0].equipBit, 0x80);
        if (y == 330) {
            EXPECT_TRUE(x >= 0 && x < 224) << x;
            edges.insert({0, 330});
        } else {
            EXPECT_TRUE(x == 233 || x == -10) << x;
            EXPECT_TRUE(y >= 200 && y < 320) << y;
            edges.insert({x, 0});
        }
    }
    EXPECT_EQ(edges.size(), 3u) << "the top and both sides";
}

// A copy-4 script image that reaches the pattern's script address, so that
// the kind-0 pattern really starts an actor.
TEST(PatternEnemyTest, AKindZeroPatternStartsCopy4sScriptAtItsPlace) {
    testing_support::SeqWorld world(0x80000);
    // Turns the script's address into an offset in copy 4's image; the assertion keeps the two
    // words, 4 bytes, inside it.
    const std::size_t at = kPatternScript_4_ - world.address(4, 0);
    ASSERT_LT(at + 4, world.image(4).size());
    world.words(4, at, {0x8100, 0x0001});  // wait, then the end
    struct Row {
        std::int16_t v, h, x, y;
    };
    for (const Row& row : {Row{0, 0, kPatternStartX, kPatternStartY}, Row{40, 12, 40, 12}}) {
        SCOPED_TRACE(row.v * 1000 + row.h);
        ActvTask* before = nullptr;
        // A new actor joins the end of the list, so the last one is compared before and after;
        // before stays null if the list is empty.
        for (ActvTask* a = ActivityTop_4_; a; a = a->next) before = a;
        PatternEnemy(StepPattern{0, 0, 5, row.v, row.h});
        ActvTask* made = nullptr;
        for (ActvTask* a = ActivityTop_4_; a; a = a->next) made = a;
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made, before) << "a new actor";
        EXPECT_EQ(SeqActvOf(made)->kind, kSeqKindEnemy);
        EXPECT_EQ(SeqActvOf(made)->x, row.x);
        EXPECT_EQ(SeqActvOf(made)->y, row.y);
        // The work record keeps positions with 16 fraction bits: 40 becomes 40 * 65536 = 2621440.
        EXPECT_EQ(SeqWorkOf(made, 0)->x, std::int32_t(row.x) << 16);
        EXPECT_EQ(SeqWorkOf(made, 0)->y, std::int32_t(row.y) << 16);
    }
    for (std::int8_t kind : {1, 2, 3, 7}) {
        int actors = 0, after = 0;
        for (ActvTask* a = ActivityTop_4_; a; a = a->next) ++actors;
        PatternEnemy(StepPattern{0, kind, 5, 0, 0});
        for (ActvTask* a = ActivityTop_4_; a; a = a->next) ++after;
        EXPECT_EQ(after, actors) << "kind " << int(kind) << " starts nothing";
    }
}

}  // namespace
