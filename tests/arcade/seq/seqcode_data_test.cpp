/*
 * Checks the instructions that attach a data record to an actor, play music and sound, set the
 * stage flags, skip debug text and call table functions. SeqDataTest writes a record into a copy's
 * image, and a one-line script then loads it with SetDtCode, whose mode decides the actor's kind.
 * Results are read from the actor, from global counters and from the assert log. Several globals
 * keep their value from one script to the next, so tests set them before a run or compare against
 * an earlier reading.
 */
#include <cstdint>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/func/fnctbl.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/player/rank.h"
#include "arcade/star_val.h"
#include "seqcode_fixture.h"
#include "support/seq_harness.h"

using namespace seqcode_test;
using testing_support::SeqLive;

namespace {

class SeqDataTest : public SeqCodeTest {
  protected:
    // A SeqDt of copies 3 and 4 at the offset: hit points by rank, the
    // timeout and parent-ended scripts, the time limit and the two words
    // kept as they lie (+10, +28).
    void record(int copy, std::size_t at, std::uint16_t hp0, std::uint16_t hp, std::uint32_t timeout = 0,
                std::uint16_t limit = 0, bool classWord = false) {
        // The record takes 32 bytes: four longs, the four hit point words from +16, the 100 at
        // +24, the limit at +26 and the word 0x0201 at +28.
        SeqAsm r(world, copy, at);
        r.lng(0).lng(timeout).lng(0).lng(0).word(hp0).word(hp).word(hp).word(hp).word(100).word(limit);
        r.word(0x0201).word(0);
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this
        // helper.
        ASSERT_TRUE(r.finish());
        // Copy 4's bound class shares +10 with the low half of the timeout script.
        if (classWord) world.image(copy)[at + 10] = 0x04, world.image(copy)[at + 11] = 0x00;
    }
    std::string setDt(int copy, std::size_t at, int mode) {
        return "SetDtCode " + std::to_string(world.address(copy, at)) + " " + std::to_string(mode) + "\nwait 1000";
    }
};

TEST_F(SeqDataTest, EnemyHitPointsByRankAndCopyThreesBonus) {
    // With rank 2 the points come from hp, not hp0, as the last row shows with 30. Copy 3 raises
    // 40 to 60, or to 80 with multiMode set, but not in the rows where a time limit is given or hp
    // differs from hp0. Copy 4 keeps 40 either way.
    struct Case {
        int copy;
        std::uint16_t hp0, hp;
        std::uint16_t limit;
        int multi;
        std::int16_t want;
    } cases[] = {
        {3, 40, 40, 0, 0, 60}, {3, 40, 40, 0, 1, 80}, {4, 40, 40, 0, 0, 40}, {4, 40, 40, 0, 1, 40},
        {3, 40, 40, 5, 0, 40}, {3, 40, 30, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "copy " << c.copy << " hp " << c.hp << " multi " << c.multi);
        EnemyRank = EnemyRank_4_ = 2;
        multiMode = c.multi;
        record(c.copy, 0x800, c.hp0, c.hp, 0, c.limit);
        // The count carries over between rows, so only the difference is checked.
        const std::int32_t enemies = starVal[kStarEnemies];
        ActvTask* a = run(c.copy, setDt(c.copy, 0x800, 1), 1, 1);
        EXPECT_EQ(S(a)->kind, kSeqKindEnemy);
        EXPECT_EQ(S(a)->HitPoint, c.want);
        // Health holds the hit points in its upper 16 bits; 60 points are 60 << 16 = 3932160.
        EXPECT_EQ(S(a)->health, std::int32_t(c.want) << 16);
        EXPECT_EQ(S(a)->dt, world.at(c.copy, 0x800));
        EXPECT_EQ(starVal[kStarEnemies], enemies + 1);
        EXPECT_EQ(S(a)->timeLimit, c.copy == 3 ? c.limit : 0);
        c.copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
    multiMode = 0;
}

// The wait 1 and the zero frames let the test put stale values into the actor before SetDtCode
// runs in the second frame. All rank words are 141, so the rank doesn't matter.
TEST_F(SeqDataTest, EnemySetUpClearsItsStateAndCountsLargeEnemies) {
    Defense[0] = 77;
    record(3, 0x800, 141, 141);
    ActvTask* a = run(3, "wait 1\n" + setDt(3, 0x800, 1), 0, 1);
    S(a)->hitParam[1] = 5;
    S(a)->age = 9;
    AnmObjBuf[S(a)->sprite].flags |= 0x2000;
    SeqWorld::frame();
    SeqWorld::frame();
    EXPECT_EQ(S(a)->hitParam[1], 0);
    EXPECT_EQ(S(a)->defence, 77u);
    EXPECT_EQ(AnmObjBuf[S(a)->sprite].flags & 0x2000, 0);
    EXPECT_EQ(S(a)->large, 1);
    EXPECT_EQ(starVal[kStarLargeEnemies], 1);
}

// The two records sit on either side of the limit: 399 points lose all health at once, while 400
// stay whole.
TEST_F(SeqDataTest, TheBossFastForwardDestroysSmallEnemiesAtOnce) {
    enemyBossSkip = 100;
    record(3, 0x800, 399, 399);
    ActvTask* a = run(3, setDt(3, 0x800, 1), 1, 1);
    // Saved now because dismissal changes the serial in the record.
    const std::uint16_t serial = a->serial;
    EXPECT_EQ(S(a)->health, 0);
    SeqWorld::frame();
    EXPECT_FALSE(SeqLive(a, serial)) << "destroyed in its first frame as an enemy";
    record(3, 0x900, 400, 400);
    ActvTask* b = run(3, setDt(3, 0x900, 1), 1, 1);
    EXPECT_EQ(S(b)->health, 400 << 16);
}

TEST_F(SeqDataTest, BoundAndHelperModesAndOtherModes) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        record(copy, 0x800, 12, 12, 0, 0, true);
        ActvTask* b = run(copy, setDt(copy, 0x800, 2));
        EXPECT_EQ(S(b)->kind, kSeqKindBound);
        // The word 0x0201 comes back with its bytes exchanged, as 0x0102.
        EXPECT_EQ(S(b)->ReactState, 0x0102) << "first byte the low one";
        // Only copy 4 reads the word at +10, here 4, into the age.
        EXPECT_EQ(S(b)->age, copy == 4 ? 4 : 0);
        ActvTask* h = run(copy, setDt(copy, 0x800, 3));
        EXPECT_EQ(S(h)->kind, kSeqKindHelper);
        EXPECT_EQ(S(h)->HitPoint, 12);
        EXPECT_EQ(S(h)->health, 12 << 16);
        // Mode 7 has no set-up of its own: the actor stays plain but keeps the record pointer.
        ActvTask* o = run(copy, setDt(copy, 0x800, 7));
        EXPECT_EQ(S(o)->kind, kSeqKindPlain);
        EXPECT_EQ(S(o)->dt, world.at(copy, 0x800));
    }
}

TEST_F(SeqDataTest, ARecordOutsideTheImageIsRefused) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        const std::size_t size = world.image(copy).size();
        // The second address starts inside the image but leaves only 10 bytes, so the whole record
        // must be checked and not just its start.
        for (std::uint32_t address : {0x00FFFFF0u, world.address(copy, size - 10)}) {
            // Cleared for each address so that an earlier report can't satisfy the check.
            AssertLogClear();
            ActvTask* a = run(copy, "SetDtCode " + std::to_string(address) + " 1\nwait 1000");
            EXPECT_EQ(S(a)->dt, nullptr);
            EXPECT_EQ(S(a)->kind, kSeqKindPlain);
            EXPECT_TRUE(AssertLogHas("actor data record outside the data image"));
            copy == 3 ? dismiss(a) : dismiss_4_(a);
        }
    }
}

TEST_F(SeqDataTest, MusicSoundAndStageFlags) {
    struct Case {
        int copy;
        const char* text;
        int music;  // NowPlayMusic after, from 200
    } cases[] = {
        {3, "MusicCode 17", 200}, {3, "MusicCode -1", 200}, {3, "MusicCode 3", 20},
        {4, "MusicCode 17", 57},  {4, "MusicCode -1", 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 200 is a marker: a row that expects 200 expects no change. In copy 4 the results lie 40
        // above the operand, 17 giving 57 and -1 giving 39.
        NowPlayMusic = 200;
        ActvTask* a = run(c.copy, std::string(c.text) + "\nwait 1000");
        EXPECT_EQ(NowPlayMusic, c.music);
        c.copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
    for (int copy : {3, 4}) {
        const int n = copy == 3 ? 171 : 462;
        // The table entry takes the current EffectFrame when the sound is requested. Zeroing the
        // entry first makes the 9 proof of this run.
        EffectFrame = 9;
        EffectFrameTable[n] = 0;
        run(copy, "SoundCode 5\nStageEndCode\nBattleEndCode\nwait 1000");
        EXPECT_EQ(EffectFrameTable[n], 9) << copy;
    }
    EXPECT_EQ(StageEnd, 1);
    EXPECT_EQ(BattleEnd, 1);
}

// The cursor must step over the text words that follow the instruction. Only then does the next
// instruction write its 1.
TEST_F(SeqDataTest, DebugStringSkipsItsText) {
    for (int copy : {3, 4}) {
        ActvTask* a = run(copy, "DebugStringCode 3\nCalcWorkCode 8 4 0 1:1\nwait 1000");
        EXPECT_EQ(S(a)->Work[0], 1) << copy << listing(copy);
        EXPECT_EQ(a->child, nullptr) << "the text words are not run";
        copy == 3 ? dismiss(a) : dismiss_4_(a);
    }
}

std::int64_t g_arg = 0;
int g_calls = 0;
int recordCall(std::int64_t v) {
    g_arg = v;
    ++g_calls;
    return 0;
}

TEST_F(SeqDataTest, FuncCallPassesTheSignExtendedArgument) {
    // The table is shared with other tests, so entry 7 is put back right after the run.
    const FncEntry saved = FncTbl[7];
    FncTbl[7] = recordCall;
    run(3, "FuncCallCode 7 0xFFFFFFFE\nFuncCallCode 500 1\nCalcWorkCode 8 4 0 1:1\nwait 1000");
    FncTbl[7] = saved;
    EXPECT_EQ(g_calls, 1);
    // The 32-bit operand 0xFFFFFFFE must widen to -2; without sign extension it would arrive as
    // 4294967294.
    EXPECT_EQ(g_arg, -2);
    EXPECT_EQ(AssertLogCount(), 1) << "a number past the table";
}

}  // namespace
