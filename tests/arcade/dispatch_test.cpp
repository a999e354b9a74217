/*
 * Checks calls that act on the players, bullets, enemies and items of the three copies, numbered
 * 2, 3 and 4, and hand the work to the routine of the right copy. The tests fill global state such
 * as Player, NowActv and the stage bytes, make the call and read the result back from the same
 * records. Which routine ran is read from the frame trace or the new-item logs, so these have to
 * be emptied just before the call under test. Where a copy's own routine defines the right result,
 * it is run first and its outcome is the expected value.
 */
#include "arcade/dispatch.h"

#include <gtest/gtest.h>

#include "app/core/random.h"
#include "app/core/records.h"
#include "arcade/actv.h"
#include "arcade/fire/fire.h"
#include "arcade/game/frame_trace.h"
#include "arcade/item/new_item.h"
#include "arcade/player/manager.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_actv.h"
#include "save/step_data.h"
#include "support/arcade_engine.h"

namespace {

void idle() {}
// Actors summoned with this have a routine that does nothing, so what changes in them comes from
// the calls a test makes.
const ActvDesc kIdle{idle, nullptr, nullptr, nullptr};

class DispatchTest : public testing_support::ArcadeEngineTest {
  protected:
    // Counts the trace entries whose whole name matches; each comparison adds 0 or 1. An entry
    // that carries an argument must be asked for with it, as in "PlayerDead(1)".
    static int traced(const char* name) {
        int n = 0;
        for (int i = 0; i < FrameTraceCnt; ++i) n += std::string(FrameTraceBuf[i].name) == name;
        return n;
    }
    // An actor of the copy's run list with kind, an actor data record or not,
    // and its first hit parameter.
    static ActvTask* actor(int copy, std::int16_t kind, bool dt = true, std::int32_t hit = 0) {
        // Copies 2 and 3 are picked by number, and anything else goes to copy 4.
        ActvTask* a = copy == 2 ? Summon_2_(&kIdle, nullptr) : copy == 3 ? Summon(&kIdle, nullptr)
                                                                          : Summon_4_(&kIdle, nullptr);
        EXPECT_NE(a, nullptr);
        SeqActv* s = SeqActvOf(a);
        s->kind = kind;
        // The value 100 sits in the upper 16 bits. It starts above zero so that a health of 0
        // later shows that a call took it.
        s->health = 100 << 16;
        s->dt = dt ? kRecord : nullptr;
        s->hitParam[0] = hit;
        return a;
    }
    // Shared by the actors that have a data record. The tests vary whether the pointer is null,
    // not what the bytes say.
    static inline const std::uint8_t kRecord[16] = {};
};

// The expected position and flags are not written down as numbers: the copy's own start runs on
// the same record first, and SetPlayerInit has to end in the same place apart from its own
// additions.
TEST_F(DispatchTest, SetPlayerInitStartsThePlayersInTheGameByTheirCopy) {
    struct Row {
        std::uint16_t copy, flags;
        void (*start)(int player, int flag);  // the copy's own start, as SetPlayerInit calls it
        bool clearsJikiFlags;
    };
    const Row rows[] = {
        {2, 0x09, [](int i, int f) { PlayerStartInit_2_(i, 0, 0, 0, f); }, true},
        {3, 0x01, [](int i, int f) { PlayerStartInit(i, f); }, false},
        {4, 0x29, [](int i, int f) { PlayerStartInit_4_(i, 0, 0, 0, f); }, true},
        {3, 0x02, nullptr, false},  // selecting: not in the game
    };
    // Puts player 1 into the same state before both runs. The values are non-zero so that a field
    // that was cleared can be told from one that was left alone.
    auto given = [](const Row& row) {
        RetryTimer[1] = 20;
        Player[1] = PlayerRec{};
        Player[1].Copy = row.copy;
        Player[1].PlayFlags = row.flags;
        Player[1].JikiFlags = 0x20;
        Player[1].Invincible = 100;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.copy * 100 + row.flags);
        // What the copy's start alone leaves in the record.
        given(row);
        if (row.start) row.start(1, 1);
        // Taken by value, because the next call to given overwrites the record.
        const PlayerRec started = Player[1];
        given(row);
        SetPlayerInit(1);
        // Holds for the selecting player too: the timer is reset even when no start runs.
        EXPECT_EQ(RetryTimer[1], -1);
        EXPECT_EQ(Player[1].PosX, started.PosX);
        EXPECT_EQ(Player[1].PosY, started.PosY);
        EXPECT_EQ(Player[1].JikiFlags, row.clearsJikiFlags ? 0 : started.JikiFlags);
        // A started player loses 50 from what the start gave, while the selecting one keeps the
        // 100 set above.
        EXPECT_EQ(Player[1].Invincible, row.start ? started.Invincible - 50 : 100);
    }
}

// The leader is player 0 with charge level 3. Players 1 and 2 are under control and receive that
// level. Player 3 differs from player 2 only in its flags, so it shows that the control flag
// decides.
TEST_F(DispatchTest, NewSpecialShotFiresThePartnersThatShootWithTheLeader) {
    Player[0].Copy = 3;
    Player[0].PlayFlags = 0x09;
    Player[0].ChargeLevel = 3;
    Player[0].NowStatus = 0x0401;
    Player[1].Copy = 4;
    Player[1].PlayFlags = 0x09;
    Player[2].Copy = 2;
    Player[2].PlayFlags = 0x09;
    Player[2].ChargeCount = 9;
    Player[3].Copy = 2;
    Player[3].PlayFlags = 0x01;  // not under control
    Player[3].ChargeCount = 9;
    gameInfo[9] = 0x08;
    gameInfo[10] = 0x08;
    gameInfo[11] = 0x08;
    FrameTraceClear();
    NewSpecialShot();
    EXPECT_EQ(Player[0].NowStatus, 0x0801);
    EXPECT_EQ(traced("UsedChargeShot"), 0) << "player 1 fires by itself";
    EXPECT_EQ(traced("UsedChargeShot_4_"), 1);
    // Players 2 and 3 are both copy 2, so a count of one means that only one of them fired; the
    // charge counts below tell which.
    EXPECT_EQ(traced("NewChargeShot_2_"), 1);
    EXPECT_EQ(Player[1].ChargeLevel, 3);
    EXPECT_EQ(Player[2].ChargeLevel, 3);
    EXPECT_EQ(Player[2].ChargeCount, 0);
    EXPECT_EQ(Player[3].ChargeCount, 9);
    EXPECT_EQ(Player[3].ChargeLevel, 0);
}

// FireBlank is a stack with the live slots below FireBlankPtr. With the pointer at 3, positions 0
// to 2 are live and position 3 is the first free one.
TEST_F(DispatchTest, ClearFireMarksEveryLiveBullet) {
    FireBlankPtr = 3;
    ClearFire();
    for (int i = 0; i < 3; ++i) EXPECT_NE(FireInUse(i).remove, 0);
    EXPECT_EQ(FireBuf[FireBlank[3]].remove, 0) << "a free slot is left alone";
}

// The two calls choose differently. ClearEnemy empties the health of the kind 1 actors checked
// here, including the one with hit parameter 5. DismissEnemy passes over that one, and also over
// the actor without a data record. The kind 2 actor is left alone by both.
TEST_F(DispatchTest, ClearEnemyAndDismissEnemyTakeTheEnemiesOfAllCopies) {
    ActvTask* e2 = actor(2, 1);
    ActvTask* e3 = actor(3, 1);
    ActvTask* spared = actor(4, 1, true, 5);
    ActvTask* noRecord = actor(4, 1, false);
    ActvTask* plain = actor(3, 2);
    ClearEnemy();
    EXPECT_EQ(SeqActvOf(e2)->health, 0);
    EXPECT_EQ(SeqActvOf(e3)->health, 0);
    EXPECT_EQ(SeqActvOf(spared)->health, 0);
    EXPECT_EQ(SeqActvOf(plain)->health, 100 << 16);
    FrameTraceClear();
    DismissEnemy();
    // Each ran its copy's death with mode 1 before it was dismissed.
    EXPECT_EQ(SeqActvOf(e2)->deathMode, kSeqDeathDestroyed);
    EXPECT_EQ(SeqActvOf(e3)->deathMode, kSeqDeathDestroyed);
    EXPECT_EQ(SeqActvOf(spared)->deathMode, 0);
    EXPECT_EQ(SeqActvOf(noRecord)->deathMode, 0);
    EXPECT_EQ(SeqActvOf(plain)->deathMode, 0);
    // A dismissed actor has serial 0, so a non-zero serial below means the actor is still in its
    // list.
    EXPECT_EQ(e2->serial, 0) << "dismissed";
    EXPECT_EQ(e3->serial, 0);
    EXPECT_NE(spared->serial, 0);
    EXPECT_NE(noRecord->serial, 0);
    EXPECT_NE(plain->serial, 0);
    // The walk over the actors must not leave one of them behind as the current actor.
    EXPECT_EQ(NowActv, nullptr);
}

// There are three outcomes. A null result keeps the item and its slot; kItemChangeNothing means
// the slot was given back without a new item to return; otherwise the result is the replacement.
// The rows cover both the item types and the copies.
TEST_F(DispatchTest, NewItemChangeByTheStagesItemBytes) {
    struct Row {
        int type;
        std::int8_t pzako, pheavy, bomb;
        bool large, anti;
        bool kept;                     // null: the item stays
        const std::uint8_t* record;    // the replacement, null none
        int copy;
    };
    const Row rows[] = {
        {1, 3, 4, 0, false, false, false, JewelDt, 3},
        {1, 3, 4, 0, true, false, false, LargeJewelDt, 3},
        {1, 3, 4, 0, false, true, true, nullptr, 3},   // a small mirrored enemy keeps its drop
        {1, 3, 4, 0, true, true, false, LargeJewelDt, 3},
        {1, 1, 1, 1, false, false, true, nullptr, 3},  // value 1 keeps
        {2, 1, 1, 0, false, false, false, BigGoldDt, 4},
        {2, 0, 0, 2, false, false, false, GoldDt_3_, 2},
        {2, 0, 0, 2, false, false, false, GoldDt_4_, 4},
        {2, 0, 0, 6, false, false, false, EquipDt, 3},
        {2, 0, 0, 20, false, false, false, EquipDt, 3},
        {2, 0, 0, -1, false, false, false, nullptr, 3},  // nothing
        {3, 3, 3, 3, false, false, true, nullptr, 3},
    };
    ActvTask* a = actor(3, 1);
    ActvTask* a2 = actor(2, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type * 1000 + row.bomb * 10 + row.copy);
        setStep8(step_at::kItemPzako, row.pzako);
        setStep8(step_at::kItemPzako + 1, row.pheavy);
        setStep8(step_at::kItemPzako + 2, row.bomb);
        SeqActvOf(a)->large = row.large;
        SeqActvOf(a)->anti = row.anti;
        // Both current-actor pointers are set because copy 2 has its own. The large and anti flags
        // are set only on the copy 3 actor.
        NowActv = a;
        NowActv_2_ = a2;
        // The checks below expect the counts of a single call, so the logs are emptied for each
        // row.
        NewItemLogClear();
        NewItemLogClear_4_();
        ItemWork* r = NewItemChange(row.type, 17, row.copy, 50, 60, nullptr, nullptr);
        NowActv = NowActv_2_ = nullptr;
        if (row.kept) {
            EXPECT_EQ(r, nullptr);
            EXPECT_EQ(ItemInawakeCnt, 0);
            continue;
        }
        EXPECT_EQ(ItemInawakeCnt, 1);
        // The slot given back is the 17 passed in the call.
        EXPECT_EQ(ItemInawakeLast, 17);
        // Without data images only copy 3's equipment, which has no picture,
        // can be made; the slot is gone either way.
        if (row.copy == 3 && row.record == EquipDt) {
            ASSERT_NE(r, kItemChangeNothing);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->Kind, 5);
            // Equipment numbers start at bomb value 5: a bomb of 6 gives id 1 and a bomb of 20
            // gives id 15.
            EXPECT_EQ(r->EquipId, row.bomb - 5);
        } else {
            EXPECT_EQ(r, kItemChangeNothing);
        }
        // Stays null unless exactly one creation was logged, which is also what the row with bomb
        // -1 expects. Copy 2 shares its log with copy 3, while copy 4 has its own.
        const std::uint8_t* made = nullptr;
        if (row.copy == 4 && NewItemLogCnt_4_ == 1) made = NewItemLog_4_[0].record;
        if (row.copy != 4 && NewItemLogCnt == 1) made = NewItemLog[0].record;
        EXPECT_EQ(made, row.record);
        if (row.copy != 4 && made == EquipDt) {
            EXPECT_EQ(NewItemLog[0].equipId, row.bomb - 5);
        }
        if (made) {
            EXPECT_EQ(row.copy == 4 ? NewItemLog_4_[0].x : NewItemLog[0].x, 50);
        }
    }
}

// The choice is random, so 30 seeds are tried and both results must turn up. The sum of 30 shows
// that no third result occurs.
TEST_F(DispatchTest, ABombOfEightGivesAJewelOrAnEquipment) {
    setStep8(step_at::kItemPzako + 2, 8);
    int jewels = 0, pieces = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Seed(seed);
        NewItemLogClear();
        NewItemChange(2, 0, 3, 0, 0, nullptr, nullptr);
        ASSERT_EQ(NewItemLogCnt, 1);
        if (NewItemLog[0].record == JewelDt) ++jewels;
        if (NewItemLog[0].record == EquipDt) {
            ++pieces;
            // Here the id is drawn from 0 to 2 and not worked out as the bomb value minus 5, which
            // would give 3.
            EXPECT_LT(NewItemLog[0].equipId, 3);
        }
    }
    EXPECT_GT(jewels, 0);
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(jewels + pieces, 30);
}

// The first call takes the ship from state 1 to 11, and the second finds state 11 and leaves the
// record alone.
TEST_F(DispatchTest, PlayerDeadExplodesAFlyingShipOnce) {
    struct Row {
        std::uint16_t copy;
        const char* blast;
    };
    for (const Row& row : {Row{2, "JikiBaku_2_"}, Row{3, "NewManyPiece"}, Row{4, "NewManyPiece_4_"}}) {
        SCOPED_TRACE(row.copy);
        PlayerRec& p = Player[1];
        // A full reset is needed in each round, since the round before left the ship in state 11.
        p = PlayerRec{};
        p.Copy = row.copy;
        p.PlayFlags = 0x21;  // running in
        p.JikiState = 1;
        p.Invincible = 90;
        FrameTraceClear();
        PlayerDead(&p);
        EXPECT_EQ(traced(row.blast), 1);
        EXPECT_EQ(p.JikiState, 11);
        EXPECT_EQ(p.PlayFlags, 0x09);
        EXPECT_EQ(p.Invincible, 0);
        FrameTraceClear();
        // A marker: the first call set this to 0, so a 5 that survives shows that the second call
        // did not run the death again.
        p.Invincible = 5;
        PlayerDead(&p);
        EXPECT_EQ(traced(row.blast), 0) << "shot down already";
        EXPECT_EQ(traced("PlayerDead(1)"), 1) << "the call itself is still traced";
        EXPECT_EQ(p.Invincible, 5);
    }
    PlayerRec& waiting = Player[2];
    waiting.Copy = 3;
    waiting.PlayFlags = 0x05;
    FrameTraceClear();
    PlayerDead(&waiting);
    EXPECT_EQ(traced("NewManyPiece"), 0) << "no ship on the field";
    EXPECT_EQ(traced("NewSmallRing"), 0);
    EXPECT_EQ(traced("PlayerDead(2)"), 1);
    EXPECT_EQ(waiting.JikiState, 0);
}

}  // namespace
