/*
 * Writes tiny scripts and data records into the images of copies 2, 3 and 4, spawns actors on
 * them, runs whole frames and checks what the actors and the global counters hold afterwards. An
 * actor's state is split between its SeqActv record and the SeqWork of block 0, where its script
 * cursor and motion live. Instructions such as kCount and kLook report through the shared probe,
 * so a test can tell whether a script ran and which signals it saw. A serial of 0 marks an actor
 * that has ended.
 */
#include <gtest/gtest.h>

#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/math.h"
#include "arcade/seq/seq.h"
#include "arcade/star_val.h"
#include "support/seq_probes.h"

using namespace seq_test;
using testing_support::SeqLive;

namespace {

constexpr std::size_t kIdle = 0x100;    // waits for ever
constexpr std::size_t kRecord = 0x800;  // an actor data record
constexpr std::size_t kOther = 0x200;   // a second script

// The copy must be the one the actor was spawned in; a number other than 2 or 3 goes to copy 4.
void dismissOf(int copy, ActvTask* a) {
    copy == 2 ? dismiss_2_(a) : copy == 3 ? dismiss(a) : dismiss_4_(a);
}

// Puts the idle script into each copy's image before a test, so an actor can be spawned on kIdle
// at once and changes only through what the test or the frame code does to it.
class SeqActorTest : public SeqTest {
  protected:
    void SetUp() override {
        SeqTest::SetUp();
        for (int copy : {2, 3, 4}) world.words(copy, kIdle, {kWaitLong, kWaitLong});
    }
    // An enemy of the copy on the idle script with a record (copy 2: a plain
    // actor turned enemy as its record instruction does).
    ActvTask* enemy(int copy, std::int32_t health = 100 << 16, ActvTask* parent = nullptr) {
        // Copy 2 does not give an enemy for kind 1, so its actor starts as kind 0 and gets the
        // enemy function by hand. Health is fixed point with 16 fraction bits: 100 << 16 is 100
        // points.
        ActvTask* a = world.spawn(copy, copy == 2 ? 0 : 1, kIdle, parent);
        SeqActv* s = SeqActvOf(a);
        if (copy == 2) ActvEntry(a, 0)->func = OnE_Sequence_2_;
        s->kind = kSeqKindEnemy;
        s->dt = world.at(copy, kRecord);
        s->health = health;
        return a;
    }
    // Record field offsets of the copy.
    static const SeqDt& dt(int copy) { return copy == 2 ? kSeqDt_2_ : kSeqDt; }
    void setScript(int copy, std::uint16_t field, std::size_t script) {
        // A record holds the script's 32-bit image address, not a pointer. The field offset has to
        // come from the table of the same copy, kSeqDt_2_ for copy 2 and kSeqDt for the others.
        world.put32(copy, kRecord + field, world.address(copy, script));
    }
};

TEST_F(SeqActorTest, SpawningSetsTheRecordAndBlockZero) {
    SystemTimer = 77;
    for (int copy : {2, 3, 4}) {
        ActvTask* a = world.spawn(copy, 2, kIdle);
        ActvTask* b = world.spawn(copy, 3, kIdle);
        ASSERT_TRUE(a && b);
        SeqActv* s = SeqActvOf(a);
        EXPECT_EQ(s->copy, copy);
        EXPECT_EQ(s->kind, kSeqKindPlain);
        EXPECT_EQ(SeqActvOf(b)->kind, kSeqKindBound);
        EXPECT_EQ(SeqActvOf(b)->serialId, s->serialId + 1);
        EXPECT_EQ(s->group, -1);
        EXPECT_EQ(s->spawnTime, 77);
        EXPECT_EQ(a->blockOwner[0], 255);
        EXPECT_EQ(s->work, SeqWorkOf(a, 0));
        EXPECT_EQ(s->work->cursor, world.at(copy, kIdle));
        EXPECT_EQ(s->work->id, 1);
        EXPECT_GE(s->sprite, 0) << "plain actors take an animation object";
        EXPECT_EQ(s->hitOwner, copy == 4 ? 0 : -1);
        EXPECT_EQ(s->scoreMul, copy == 3 ? 1 : 0);
    }
    // The number passed to spawn is not the stored kind: 2 gives a plain actor, 3 a bound one, and
    // the meaning of 1 depends on the copy. In copy 2, kind 7 is stored as plain yet runs the
    // bound function.
    EXPECT_EQ(SeqActvOf(world.spawn(4, 5, kIdle))->kind, kSeqKindPlayer);
    EXPECT_EQ(SeqActvOf(world.spawn(3, 1, kIdle))->kind, kSeqKindEnemy);
    EXPECT_EQ(SeqActvOf(world.spawn(2, 1, kIdle))->kind, kSeqKindPlain) << "copy 2 has no enemy kind";
    EXPECT_EQ(SeqActvOf(world.spawn(2, 7, kIdle))->kind, kSeqKindPlain);
    EXPECT_EQ(ActvEntry(world.spawn(2, 7, kIdle), 0)->func, OnB_Sequence_2_) << "other kinds: bound";
}

TEST_F(SeqActorTest, BitFifteenOfTheKindGivesAPlainActorWithoutParent) {
    ActvTask* parent = world.spawn(3, 2, kIdle);
    ActvTask* child = world.spawn(3, 3, kIdle, parent);
    // The parent is passed here as well, so the null parent below is the work of bit 15 and not of
    // a missing argument.
    ActvTask* orphan = world.spawn(3, kSeqKindSchedule, kIdle, parent);
    EXPECT_EQ(child->parent, parent);
    EXPECT_EQ(orphan->parent, nullptr);
    EXPECT_EQ(SeqActvOf(orphan)->kind, kSeqKindPlain);
    EXPECT_EQ(ActvEntry(orphan, 0)->func, OnD_Sequence);
    // The low bits are 4, the kind that owns a background layer, but bit 15 wins and the actor is
    // plain.
    EXPECT_EQ(SeqActvOf(world.spawn(4, 0x8004, kIdle))->kind, kSeqKindPlain) << "no layer taken";
}

TEST_F(SeqActorTest, BoundAndPlayerSideActorsRunWhilePausedInCopiesThreeAndFour) {
    // The pause entry is the function run in place of the normal one while the game is paused;
    // null means the actor stands still.
    EXPECT_EQ(B_Sequence.pause, OnB_Sequence);
    EXPECT_EQ(B_Sequence_4_.pause, OnB_Sequence_4_);
    EXPECT_EQ(P_Sequence_4_.pause, OnP_Sequence_4_);
    EXPECT_EQ(B_Sequence_2_.pause, nullptr);
    EXPECT_EQ(E_Sequence.pause, nullptr);
    ActvTask* b = world.spawn(3, 3, kIdle);
    EXPECT_EQ(AnmObjBuf[SeqActvOf(b)->sprite].state, kAnmHeld);
    world.words(3, kOther, {kCount, kWaitLong});
    world.words(4, kOther, {kCount, kWaitLong});
    // Of these four actors only the kind 3 one of copy 3 and the kind 5 one of copy 4 run while
    // paused. The other two count once the pause is lifted, and the first two are by then waiting,
    // so the total goes from 2 to 4.
    world.spawn(3, 2, kOther);
    world.spawn(3, 3, kOther);
    world.spawn(4, 5, kOther);
    world.spawn(4, 1, kOther);
    SetPause(kActvPauseAt);
    SetPause_4_(kActvPauseAt_4_);
    frames(1);
    EXPECT_EQ(probe.count, 2) << "the bound and the player-side actor";
    DisPause();
    DisPause_4_();
    frames(1);
    EXPECT_EQ(probe.count, 4);
}

TEST_F(SeqActorTest, ASpawnIsRefusedWithoutAScriptInTheImagesOrAPlace) {
    std::uint8_t outside[4] = {};
    EXPECT_EQ(world.spawn(3, 2, nullptr), nullptr);
    EXPECT_EQ(world.spawn(3, 2, outside), nullptr);
    EXPECT_EQ(world.spawn(2, 2, world.at(3, kIdle)), nullptr) << "another copy's image";
    EXPECT_EQ(world.spawn(3, 9, kIdle), nullptr) << "past the kind table";
    // Each of the four refusals leaves one report, and none of them keeps a slot.
    EXPECT_EQ(AssertLogCount(), 4);
    EXPECT_EQ(ActvCnt + ActvCnt_2_, 0);
    // The pool full: null, and the caller goes on.
    int made = 0;
    while (world.spawn(4, 0xFFFF, kIdle)) ++made;
    // Filling the pool from copy 4 also makes the next spawn of copy 3 fail, so the two copies
    // draw on the same slots.
    EXPECT_EQ(made, kActvSlots);
    EXPECT_EQ(world.spawn(3, 2, kIdle), nullptr);
}

TEST_F(SeqActorTest, ABackgroundOwnerTakesALayerAndGivesNoneBackWhenAllAreTaken) {
    ActvTask* g = world.spawn(3, 4, kIdle);
    ASSERT_TRUE(g);
    const SeqActv* s = SeqActvOf(g);
    EXPECT_EQ(s->kind, kSeqKindBg);
    EXPECT_EQ(s->sprite, -1);
    EXPECT_EQ(BgBuff[s->BgLayer].owner, g);
    // The actor holds one layer and these three calls take the rest, so the next background owner
    // finds none.
    for (int i = 0; i < 3; ++i) BgNew();
    const auto before = ActvCnt;
    EXPECT_EQ(world.spawn(3, 4, kIdle), nullptr);
    EXPECT_EQ(ActvCnt, before) << "no slot kept";
    // Copy 2 reports it.
    for (int i = 0; i < 4; ++i) BgNew_2_(nullptr, 2, 0, 0, 0, 0, 0);
    EXPECT_EQ(world.spawn(2, 4, kIdle), nullptr);
    EXPECT_TRUE(AssertLogHas("BG Awake Error"));
    EXPECT_EQ(ActvCnt_2_, 0);
    // Its end gives the layer back.
    const int layer = s->BgLayer;
    // The layer number is read before the dismissal, since s points into the actor that is about
    // to go.
    dismiss(g);
    EXPECT_EQ(BgBuff[layer].use, 0);
}

TEST_F(SeqActorTest, TheTimeLimitEndsAnEnemyInTheFrameItsAgePassesItNeverWhileFrozen) {
    ActvTask* a = enemy(3);
    SeqActvOf(a)->timeLimit = 100;
    ActvTask* frozen = enemy(3);
    SeqActvOf(frozen)->timeLimit = 100;
    SeqActvOf(frozen)->ageFreeze = 1;
    // The serial is kept because the slot pointer stays valid after the actor ends; SeqLive needs
    // both to tell whether the same actor is still there.
    const auto serial = a->serial;
    // The limit has to be passed, not just reached: at age 100 with a limit of 100 the enemy
    // lives, and the next frame ends it.
    frames(100);
    EXPECT_TRUE(SeqLive(a, serial));
    EXPECT_EQ(SeqActvOf(a)->age, 100);
    frames(1);
    EXPECT_FALSE(SeqLive(a, serial));
    EXPECT_EQ(starVal[kStarEnemiesEscaped], 1);
    frames(200);
    EXPECT_TRUE(frozen->serial != 0);
    // Copy 4 reads its limit from the record every frame.
    ActvTask* b = enemy(4);
    world.words(4, kRecord + kSeqDt.timeLimit, {3});
    // With a limit of 3 the actor survives three frames and ends in the fourth, the same rule as
    // in copy 3.
    frames(3);
    EXPECT_NE(b->serial, 0);
    frames(1);
    EXPECT_EQ(b->serial, 0);
}

TEST_F(SeqActorTest, LostShipsTakeAShareOfAnEnemysHealth) {
    for (int copy : {2, 3, 4}) {
        ActvTask* a = enemy(copy);
        ActvTask* helper = enemy(copy);
        SeqActvOf(helper)->kind = kSeqKindHelper;
        (copy == 2 ? DeadPlayer_2_ : copy == 3 ? DeadPlayer : DeadPlayer_4_) = 2;
        frames(1);
        // Two lost ships cost 24 of 100 points in copy 2 and 50 in copies 3 and 4.
        EXPECT_EQ(SeqActvOf(a)->health >> 16, copy == 2 ? 76 : 50) << copy;
        EXPECT_EQ(SeqActvOf(helper)->health >> 16, 100) << "helpers take no player-death damage";
    }
}

TEST_F(SeqActorTest, DefenceDecaysByAgeAndStaysWithoutADecayTime) {
    // The values fall by one a step, so the defence read back tells the step used: 35 frames at 10
    // a step give step 3, hence 97. A very high age stops at step 24, hence 76.
    for (int i = 0; i < kDefenseSteps; ++i) Defense[i] = 100 - i;
    DefenseDecTime = 10;
    ActvTask* a = enemy(3);
    frames(35);
    EXPECT_EQ(SeqActvOf(a)->defence, 97u);
    SeqActvOf(a)->age = -50;
    frames(1);
    EXPECT_EQ(SeqActvOf(a)->defence, 100u) << "a negative age reads the first step";
    SeqActvOf(a)->age = 30000;
    frames(1);
    EXPECT_EQ(SeqActvOf(a)->defence, 76u) << "the last step";
    DefenseDecTime = 0;
    // 5 is not in the table, so a lookup made in spite of the zero or negative decay time would
    // show.
    SeqActvOf(a)->defence = 5;
    frames(1);
    EXPECT_EQ(SeqActvOf(a)->defence, 5u);
    DefenseDecTime = -3;
    frames(1);
    EXPECT_EQ(SeqActvOf(a)->defence, 5u);
}

TEST_F(SeqActorTest, ADestroyedEnemyWithoutADamageScriptGoesAtOnceItsChildrenSeeTheParentEnd) {
    ActvTask* parent = enemy(3, 0);
    // The child's script stores the signals it sees in the probe. It sees the parent's end in the
    // very frame the parent goes.
    world.words(3, kOther, {kLook, kWaitLong});
    ActvTask* child = world.spawn(3, 2, kOther, parent);
    frames(1);
    EXPECT_EQ(parent->serial, 0);
    EXPECT_EQ(probe.signals & kSeqSignalEnds, kSeqSignalParentEnded);
    EXPECT_NE(child->serial, 0) << "its mask does not allow the signal";
    EXPECT_EQ(starVal[kStarEnemiesEscaped], 0) << "destroyed enemies are not counted";
    // Copy 2: health 0x80000000 is destroyed without its script.
    setScript(2, kSeqDt_2_.damageScript, kIdle);
    // The record does hold a damage script here, so ending after one frame shows that this health
    // value bypasses it.
    ActvTask* c2 = enemy(2, INT32_MIN);
    frames(1);
    EXPECT_EQ(c2->serial, 0);
}

TEST_F(SeqActorTest, AParentsEndWordEndsAChildThatAllowsItInTheSameFrameCounted) {
    world.words(3, kOther, {kEnd});
    ActvTask* parent = world.spawn(3, 2, kOther);
    ActvTask* child = enemy(3, 100 << 16, parent);
    // Without a record the child has no script to change to, so the signal it allows ends it
    // outright.
    SeqActvOf(child)->dt = nullptr;
    SeqActvOf(child)->signalMask = kSeqSignalParentRemoved;
    ActvTask* deaf = world.spawn(3, 2, kIdle, parent);
    frames(1);
    EXPECT_EQ(parent->serial, 0);
    EXPECT_EQ(child->serial, 0);
    EXPECT_NE(deaf->serial, 0);
    // Parent and child both end in this frame, but only one escape is counted.
    EXPECT_EQ(starVal[kStarEnemiesEscaped], 1);
}

TEST_F(SeqActorTest, AnEnemyDestroyedWhileFlyingRightKeepsFlyingRightInItsDamageScript) {
    world.words(3, kOther, {kWaitLong});
    setScript(3, kSeqDt.damageScript, kOther);
    ActvTask* a = enemy(3);
    ActvTask* child = world.spawn(3, 2, kIdle, a);
    SeqWork* w = SeqWorkOf(a, 0);
    w->angle = 64;
    w->speed = 1 << 16;
    // The motion uses the vector, so it has to be computed after angle and speed are set. This one
    // moves the actor by one in x each frame.
    CalcSpeedVector(w);
    Group[2] = 1;
    SeqActvOf(a)->group = 2;
    frames(2);
    EXPECT_EQ(SeqActvOf(a)->x, 2);
    SeqActvOf(a)->health = 0;
    frames(1);
    const SeqActv* s = SeqActvOf(a);
    // Destruction does not end the actor when a damage script is set: it becomes a plain actor on
    // that script and keeps its slot, its work block and its speed. It leaves its group at once,
    // so Group[2] drops from 1 to 0.
    EXPECT_EQ(s->kind, kSeqKindPlain);
    EXPECT_EQ(s->deathMode, kSeqDeathDestroyed);
    EXPECT_EQ(ActvEntry(a, 0)->func, OnD_Sequence);
    EXPECT_EQ(w->cursor, world.at(3, kOther));
    EXPECT_EQ(s->x, 3) << "one more move before the new script";
    EXPECT_EQ(Group[2], 0);
    frames(1);
    EXPECT_EQ(SeqActvOf(a)->x, 4);
    // The parent's slot lives on as a plain actor, so the child has not lost its parent.
    EXPECT_NE(child->serial, 0);
    EXPECT_EQ(probe.count, 0);
}

TEST_F(SeqActorTest, ParentEndedAndTimedOutEnemiesRunTheirScripts) {
    world.words(3, kOther, {kCount, kWaitLong});
    setScript(3, kSeqDt.parentEndedScript, kOther);
    ActvTask* a = enemy(3);
    // Signal and mask are set by hand, so no real parent is needed. The signal acts only because
    // the mask allows the same bit.
    SeqActvOf(a)->signalMask = kSeqSignalParentEnded;
    SeqActvOf(a)->signals = kSeqSignalParentEnded;
    frames(1);
    EXPECT_EQ(SeqActvOf(a)->deathMode, kSeqDeathParentEnded);
    EXPECT_EQ(SeqActvOf(a)->signalMask, 0) << "the sequence-clear clears bits 8 and 9";
    EXPECT_EQ(starVal[kStarEnemiesEscaped], 1);
    // The switch to the new script takes the first frame; its first instruction runs in the
    // second.
    frames(1);
    EXPECT_EQ(probe.count, 1);
}

TEST_F(SeqActorTest, OffScreenEnemiesEndAndOnScreenOnesAreListedSixteenAFrame) {
    for (int i = 0; i < 17; ++i) {
        ActvTask* a = enemy(3);
        SeqActvOf(a)->hitOwner = 1;
        SeqWorkOf(a, 0)->x = (10 + i) << 16;
        SeqWorkOf(a, 0)->y = 100 << 16;
    }
    ActvTask* gone = enemy(3);
    SeqActv* s = SeqActvOf(gone);
    s->offScreen = 1;
    s->boxX0 = 0, s->boxY0 = 0, s->boxX1 = 223, s->boxY1 = 319;
    // The box ends at 223, so 224 is the first x outside it on the right.
    SeqWorkOf(gone, 0)->x = 224 << 16;
    frames(1);
    // Seventeen enemies are on screen, and the list stops at sixteen.
    EXPECT_EQ(SrchOldLstCnt, 16);
    EXPECT_EQ(gone->serial, 0);
    EXPECT_EQ(starVal[kStarEnemiesEscaped], 1);
}

TEST_F(SeqActorTest, TheSearchWindowOfCopyThreeTakesXZeroTheOthersDoNot) {
    for (int copy : {2, 3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = enemy(copy);
        SeqActvOf(a)->hitOwner = 1;
        // x stays at 0 and y is well inside, so only the left edge of the window decides.
        SeqWorkOf(a, 0)->y = 100 << 16;
        frames(1);
        EXPECT_EQ(SrchOldLstCnt, copy == 3 ? 1 : 0);
        // The actor is removed so that it cannot add to the count of the next copy.
        dismissOf(copy, a);
    }
}

TEST_F(SeqActorTest, BoundReactionStates) {
    world.words(3, kOther, {kCount, kWaitLong});
    struct Row {
        int copy;
        bool record;
        std::int16_t state;
        bool script;          // the state's script is set
        bool live;            // after the frame
        std::int16_t after;   // the state left, when live and no script started
        bool started;
    };
    // State 4 ends a copy 3 actor with a record. States 1 and 2 start their script if the record
    // has one. Without it, state 1 stays, while 2 is cleared in copy 3 but ends the actor in
    // copies 2 and 4. Clearing keeps bit 15: 0x8002 becomes 0x8000.
    const Row rows[] = {
        {3, true, 4, false, false, 0, false},
        {3, true, 1, true, true, 1, true},
        {3, true, 2, true, true, 2, true},
        {3, true, 1, false, true, 1, false},
        {3, true, std::int16_t(0x8002), false, true, std::int16_t(0x8000), false},
        {3, true, 6, false, true, 0, false},
        {3, false, 1, false, true, 1, false},
        {3, false, 2, false, true, 0, false},
        {4, true, 2, false, false, 0, false},
        {2, true, 2, false, false, 0, false},
        {2, true, 4, false, true, 0, false},
        {2, false, std::int16_t(0x8002), false, true, std::int16_t(0x8000), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "copy " << r.copy << " state " << r.state);
        world.words(r.copy, kOther, {kCount, kWaitLong});
        // The record is wiped for each row, as a script address from an earlier row would
        // otherwise start in the rows that expect none.
        for (std::size_t at = kRecord; at < kRecord + 32; at += 2) world.words(r.copy, at, {0});
        if (r.script) setScript(r.copy, r.state == 1 ? dt(r.copy).state1Script : dt(r.copy).state2Script, kOther);
        ActvTask* a = world.spawn(r.copy, 3, kIdle);
        SeqActvOf(a)->ReactState = r.state;
        if (r.record) SeqActvOf(a)->dt = world.at(r.copy, kRecord);
        probe.count = 0;
        frames(1);
        EXPECT_EQ(a->serial != 0, r.live);
        // An ended actor has no state left to compare and needs no dismissal.
        if (!r.live) continue;
        if (r.started) {
            EXPECT_EQ(SeqActvOf(a)->kind, kSeqKindPlain);
            frames(1);
            EXPECT_EQ(probe.count, 1);
        } else {
            EXPECT_EQ(SeqActvOf(a)->ReactState, r.after);
        }
        dismissOf(r.copy, a);
    }
}

TEST_F(SeqActorTest, ABoundActorLeavingItsBoxRunsItsOffScreenScriptAndShowsInTheShotLayer) {
    world.words(3, kOther, {kCount, kWaitLong});
    setScript(3, kSeqDt.offScreenScript, kOther);
    ActvTask* a = world.spawn(3, 3, kIdle);
    SeqActv* s = SeqActvOf(a);
    s->dt = world.at(3, kRecord);
    // The animation object has to be visible before the frame, as the trace is expected to show
    // its drawing call.
    AnmObjBuf[s->sprite].flags &= std::uint16_t(~kAnmHidden);
    FrameTraceOn = true;
    frames(1);
    EXPECT_EQ(FrameTraceCnt, 1);
    EXPECT_STREQ(FrameTraceBuf[0].name, "ShotAttributeSet");
    s->offScreen = 1;
    // The actor is still at x 0, so moving the left edge to 10 puts it outside without any motion.
    s->boxX0 = 10;
    frames(1);
    EXPECT_EQ(s->kind, kSeqKindPlain);
    EXPECT_EQ(AnmObjBuf[s->sprite].state, kAnmStill) << "the bound look ends";
    frames(1);
    EXPECT_EQ(probe.count, 1);
}

TEST_F(SeqActorTest, GroupsCountDownAndNeverBelowZeroInTheDestructor) {
    ActvTask* a = world.spawn(2, 2, kIdle);
    SeqActvOf(a)->group = 4;
    // The counter is already 0 while the actor still claims a place in the group, so its end must
    // report this and not go below zero.
    Group_2_[4] = 0;
    dismiss_2_(a);
    EXPECT_EQ(Group_2_[4], 0);
    EXPECT_TRUE(AssertLogHas("Group_2_ is Dead Over"));
    ActvTask* b = world.spawn(3, 2, kIdle);
    SeqActvOf(b)->group = 40;  // outside the counters
    dismiss(b);
    ActvTask* c = world.spawn(3, 2, kIdle);
    SeqActvOf(c)->group = 1;
    Group[1] = 3;
    // DeathSequence works on the running actor, so NowActv is set by hand and cleared again
    // afterwards.
    NowActv = c;
    DeathSequence(2);
    NowActv = nullptr;
    EXPECT_EQ(Group[1], 2);
    // The group is given up together with the count, so a later end of the actor cannot take from
    // Group[1] twice.
    EXPECT_EQ(SeqActvOf(c)->group, -1);
    EXPECT_EQ(SeqActvOf(c)->counted, kSeqCounted);
    EXPECT_EQ(starVal[kStarEnemiesEscaped], 1);
    SeqInit();
    EXPECT_EQ(Group[1], 0);
}

TEST_F(SeqActorTest, TheDestructorFreesTheSpriteAndPassesTheEndingOn) {
    ActvTask* a = world.spawn(4, 2, kIdle);
    ActvTask* child = world.spawn(4, 2, kIdle, a);
    const auto used = AnmObjCnt_4_;
    SeqActvOf(a)->deathMode = kSeqDeathEnded;
    dismiss_4_(a);
    EXPECT_EQ(AnmObjCnt_4_, used - 1);
    EXPECT_EQ(SeqActvOf(child)->signals, kSeqSignalParentRemoved);
    // The ended actor had no parent itself, so the child is left with null.
    EXPECT_EQ(child->parent, nullptr) << "handed to the parent's parent";
}

}  // namespace
