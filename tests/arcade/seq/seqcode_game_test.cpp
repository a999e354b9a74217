// The game instructions of copies 3 and 4: hit settings, score, drops,
// bullets, the player side and the register instructions.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/item/new_item.h"
#include "arcade/now_frame.h"
#include "arcade/player/player.h"
#include "arcade/seq/seqcode_game.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_reset.h"
#include "seqcode_fixture.h"
#include "support/seq_harness.h"

using namespace seqcode_test;
using testing_support::SeqLive;

namespace {

// These are offsets into a copy's image. world.address turns one into the number that a script
// operand or a table entry carries, and world.at into the host pointer that the actor's fields are
// compared with.
constexpr std::size_t kDt = 0x800;     // an actor data record
constexpr std::size_t kAtb = 0x880;    // a hit attribute
constexpr std::size_t kAreas = 0x8A0;  // an area table

class SeqGameTest : public SeqCodeTest {
  protected:
    // The order matters: the number slots are taken only after initNMS, and Player1 gets them
    // after the records are cleared, so that the clearing cannot lose them. enemyBossSkip,
    // PowerItemNum and the trace are globals, reset here so that one test's values do not reach
    // the next.
    void SetUp() override {
        SeqCodeTest::SetUp();
        HitManagerInit();
        HitReactInstall();
        PlayerRecordsClear();
        initNMS();
        newNMS();  // slot 0 stands for none
        Player1->LivesSlot = valNMS(3);
        Player1->ScoreSlot = newNMS();
        Player1->PowerSlot = newNMS();
        enemyBossSkip = 0;
        PowerItemNum = 0;
        FrameTraceOn = true;
        FrameTraceClear();
    }
    void TearDown() override {
        exitNMS();
        FrameTraceReset();
    }
    // A data record worth `points`, whose first word names the attribute.
    const std::uint8_t* dt(int copy, std::uint16_t points = 0) {
        // The record names its attribute by image address, not by host pointer. A call writes
        // record, attribute and area afresh, so a test can call this once a round with other
        // points.
        world.put32(copy, kDt, world.address(copy, kAtb));
        world.words(copy, kDt + 24, {points});
        world.words(copy, kAtb, {2, 0, kHitTypeEnemy, 0});
        // One damage area 16 x 16 at (-8, -8).
        world.words(copy, kAreas, {0xFFF8, 0xFFF8, 0x0210, 0x0110});
        return world.at(copy, kDt);
    }
    // The actor on the text, its fields set by `prepare` before its first step.
    template <class F>
    ActvTask* runWith(int copy, const std::string& text, F prepare, int kind = 2) {
        last = assemble(copy, text);
        ActvTask* a = world.spawn(copy, kind, kMain);
        // ASSERT_NE cannot stand here: on failure it returns without a value, which a function
        // returning a pointer does not allow.
        EXPECT_NE(a, nullptr);
        // The first frame runs the text up to its first wait, so fields that those instructions
        // read have to be set between the spawn and that frame.
        prepare(S(a));
        SeqWorld::frame();
        return a;
    }
    // Searches the calls recorded since the last FrameTraceClear, so a test clears the trace first
    // where an earlier call could have left the same name. Names are compared by content, not by
    // pointer.
    static bool traced(const char* name) {
        for (int i = 0; i < FrameTraceCnt; ++i) {
            if (std::strcmp(FrameTraceBuf[i].name, name) == 0) return true;
        }
        return false;
    }
    static void end(int copy, ActvTask* a) { copy == 3 ? dismiss(a) : dismiss_4_(a); }
};

TEST_F(SeqGameTest, HitSettingsLandInTheActor) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        ActvTask* a = run(copy,
                          "HitParams3Code 256 -16 512\nAgeFreezeCode 3\nReserveWordCode 305419896\n"
                          "ShadowCode 2 5 -6\nwait 1000");
        EXPECT_EQ(S(a)->hitParam[0], 256);
        EXPECT_EQ(S(a)->hitParam[1], -16);
        EXPECT_EQ(S(a)->hitParam[2], 512);
        EXPECT_EQ(S(a)->ageFreeze, 3);
        // 305419896 is 0x12345678. Its four bytes differ, so a value cut to 16 bits (0x5678) or
        // stored with its bytes swapped would not pass.
        EXPECT_EQ(S(a)->reserve, 305419896);
        // The shadow settings are globals of each copy, not fields of the actor. Operand 2 arrives
        // as the size and -6 as the length; the 5 between them is not checked.
        EXPECT_EQ(copy == 3 ? ShadowLengthH : ShadowLengthH_4_, -6);
        EXPECT_EQ(copy == 3 ? ShadowSize : ShadowSize_4_, 2);
        end(copy, a);
    }
    ActvTask* a = run(3, "DefenseCode -2\nwait 1000");
    EXPECT_EQ(std::int32_t(S(a)->defence), -2);
    end(3, a);
    a = run(4, "AgeSetCode 77\nwait 1000");
    EXPECT_EQ(S(a)->age, 77);
    end(4, a);
}

TEST_F(SeqGameTest, HitOwnerRegistersFromTheRecordsAttributeAndRefusesWithoutOne) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // The copies mark "no hit owner" differently, -1 in copy 3 and 0 in copy 4, so a valid
        // owner has to be above 0 to differ from both.
        const std::int16_t none = copy == 3 ? -1 : 0;
        const std::uint32_t areas = world.address(copy, kAreas);
        const std::uint8_t* rec = dt(copy);
        // The wait splits the text over two frames. The frame inside runWith registers the owner,
        // and the next one runs HitOwnerExCode with 0, which gives the owner up.
        ActvTask* a = runWith(copy, "HitOwnerCode " + std::to_string(areas) + "\nwait 1\nHitOwnerExCode 0\nwait 1000",
                              [rec](SeqActv* s) { s->dt = rec; });
        const std::int16_t owner = S(a)->hitOwner;
        // This has to stop the test on failure, since owner is the index into HitPointaBuf on the
        // next lines and -1 would read before the buffer.
        ASSERT_GT(owner, 0);
        EXPECT_EQ(HitPointaBuf[owner].work, S(a));
        EXPECT_EQ(HitPointaBuf[owner].type, kHitTypeEnemy);
        SeqWorld::frame();
        EXPECT_EQ(S(a)->hitOwner, none);  // freed, none registered
        end(copy, a);

        AssertLogClear();
        // The same instruction with no record set: there is no attribute to register from, so the
        // owner stays at the copy's "none" value and one report is logged.
        a = runWith(copy, "HitOwnerCode " + std::to_string(areas) + "\nwait 1000", [](SeqActv*) {});
        EXPECT_EQ(S(a)->hitOwner, none);
        EXPECT_EQ(AssertLogCount(), 1);
        end(copy, a);
    }
}

struct ScoreCase {
    const char* what;
    std::uint8_t deathMode;
    std::int16_t mul;
    std::int32_t before, after;
};

// The record is worth 500 points in each case. Multiplier 0 counts as 1 and gives 500, multiplier
// 3 gives 1500. A sum over the cap is dropped whole and not clamped: 99999950 + 500 leaves
// 99999950. A timed-out death adds nothing.
TEST_F(SeqGameTest, ScoreAddsPointsTimesTheMultiplierUnderTheCap) {
    const ScoreCase cases[] = {
        {"multiplier 0 counts once", kSeqDeathDestroyed, 0, 0, 500},
        {"multiplier 3", kSeqDeathDestroyed, 3, 0, 1500},
        {"over the cap", kSeqDeathDestroyed, 0, 99999950, 99999950},
        {"timed out", kSeqDeathTimedOut, 1, 0, 0},
    };
    for (int copy : {3, 4}) {
        for (const ScoreCase& k : cases) {
            SCOPED_TRACE(std::to_string(copy) + " " + k.what);
            setNMS(Player1->ScoreSlot, k.before);
            StarValClear();
            FrameTraceClear();
            const std::uint8_t* rec = dt(copy, 500);
            // Taken before the run, because the number of sprites in use carries over from round
            // to round; only the difference tells whether this run made one.
            const std::int16_t effects = SubBlankPtr_4_;
            ActvTask* a = runWith(copy, "ScoreCode\nwait 1000", [&](SeqActv* s) {
                s->dt = rec;
                s->deathMode = k.deathMode;
                s->scoreMul = k.mul;
                s->large = 1;
            });
            EXPECT_EQ(getNMS(Player1->ScoreSlot), k.after);
            const bool scored = k.deathMode == kSeqDeathDestroyed;
            // Both star values count the kill and not the points, so they rise by one even when
            // the score itself stays put at the cap.
            EXPECT_EQ(starVal[2], scored ? 1 : 0);
            EXPECT_EQ(starVal[5], scored ? 1 : 0);
            EXPECT_EQ(SubBlankPtr_4_ - effects, copy == 4 && k.mul == 3 ? 1 : 0) << "the 4000 sprite";
            end(copy, a);
        }
    }
}

TEST_F(SeqGameTest, PowerCheckAsksForAPowerItemOnlyForAPlayerWhoNeedsIt) {
    struct PowerCase {
        std::uint16_t flags;
        std::int32_t power;
        std::int32_t onScreen;
        std::int32_t want;
    };
    // The player has to be in the body or run-in state and have power below 2. The run-in case
    // still wants 1 with an item already on screen, so PowerItemNum alone does not stop the
    // request.
    const PowerCase cases[] = {{0, 0, 0, 0}, {kPlayBody, 1, 0, 1}, {kPlayRunIn, 1, 1, 1}, {kPlayBody, 2, 1, 0}};
    for (const PowerCase& k : cases) {
        Player1->PlayFlags = k.flags;
        setNMS(Player1->PowerSlot, k.power);
        PowerItemNum = k.onScreen;
        // Operand 4 names the register that receives the answer.
        ActvTask* a = run(3, "PowerCheckCode 4\nwait 1000");
        EXPECT_EQ(S(a)->Work[4], k.want) << k.flags << " " << k.power;
        end(3, a);
    }
}

TEST_F(SeqGameTest, FireMovesTheCursorSixteenBytesWhateverTheBullet) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        SeqAsm s = assemble(copy, "FireCode");
        // Four longs make the 16 bytes of operands, all zero. If the instruction moved the cursor
        // by any other amount, the next one would be read from the wrong place and 99 would not
        // reach reserve.
        s.lng(0).lng(0).lng(0).lng(0);
        s.text("ReserveWordCode 99\nwait 1000");
        ASSERT_TRUE(s.finish());
        ActvTask* a = world.spawn(copy, 2, kMain);
        SeqWorld::frame();
        EXPECT_EQ(S(a)->reserve, 99);
        end(copy, a);

        // At the end of the image: no bullet, one report.
        AssertLogClear();
        // Three words fill the last six bytes of the image. Instruction 208, the one reported as
        // FireCode, therefore cannot find its 16 bytes of operands before the image ends.
        const std::size_t at = world.image(copy).size() - 6;
        world.words(copy, at, {208, 0, 0});
        a = world.spawn(copy, 2, at);
        SeqWorld::frame();
        EXPECT_TRUE(AssertLogHas("FireCode"));
        end(copy, a);
    }
}

TEST_F(SeqGameTest, ItemUsesTheActorsRecordForOperandZero) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        FrameTraceClear();
        ActvTask* a = run(copy, "ItemCode 0 0 0\nwait 1000");
        EXPECT_EQ(S(a)->item, nullptr);
        end(copy, a);
        const std::uint32_t rec = world.address(copy, kDt);
        // The script carries the record's image address and the actor ends up with the host
        // pointer to the same place, so world.address and world.at are given the same offset.
        a = run(copy, "ItemDataCode " + std::to_string(rec) + "\nwait 1000");
        EXPECT_EQ(S(a)->item, world.at(copy, kDt));
        end(copy, a);
    }
}

TEST_F(SeqGameTest, PiecesAndExplosionsWaitOutTheBossFastForward) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        const std::string p1 = std::to_string(world.address(copy, kDt));
        const char* name = copy == 3 ? "NewManyPiece" : "NewManyPiece_4_";
        FrameTraceClear();
        // Any value other than 0 would do less well as 1, which could run out within the frame;
        // 100 leaves the fast-forward on while the instruction runs.
        enemyBossSkip = 100;
        ActvTask* a = run(copy, "PiecesCode " + p1 + " 0 0 3\nwait 1000");
        EXPECT_FALSE(traced(name));
        end(copy, a);
        enemyBossSkip = 0;
        // The trace needs no clearing here: the check above has just shown that it does not hold
        // the name, so a match can only come from this run.
        a = run(copy, "PiecesCode " + p1 + " 0 0 3\nwait 1000");
        EXPECT_TRUE(traced(name));
        end(copy, a);
    }
}

TEST_F(SeqGameTest, PlayerNumbersFromRegistersOutsideTheRecordsAreReportedAndSkipped) {
    // The 5 in these texts is a register number, not a player number. Register 5 is set to 7
    // below, which lies outside the player records, so each instruction must be skipped with
    // exactly one report.
    const char* texts3[] = {"PlayerFlagCode 5 1", "SubShotCountDecCode 5", "Jk0SpShotCode 5 0 0 0",
                            "Jk4SpShotCode 5 0 0 0", "SeqShotCode 0 0 0 5", "PlayerPartsCode 0 5"};
    const char* texts4[] = {"PlayerFlagCode 5 1", "Jk2SpShotCode 0 0 0 5 1", "Jiki0SpShot2Code 0 5 0 0 0 0",
                            "Jiki3SpShotCode 0 5 0 0", "SeqShot4Code 0 0 0 5"};
    for (int copy : {3, 4}) {
        // The two lists differ in length and so in type; the spans give both branches of the
        // conditional one common type.
        for (const char* t : copy == 3 ? std::span<const char* const>(texts3) : std::span<const char* const>(texts4)) {
            SCOPED_TRACE(std::to_string(copy) + ": " + t);
            for (PlayerRec& p : Player) p.JikiFlags = 0;
            AssertLogClear();
            ActvTask* a = runWith(copy, std::string(t) + "\nwait 1000", [](SeqActv* s) { s->Work[5] = 7; });
            EXPECT_EQ(AssertLogCount(), 1);
            for (const PlayerRec& p : Player) EXPECT_EQ(p.JikiFlags, 0);
            end(copy, a);
        }
    }
    // The counterpart with a valid player: registers 5 and 6 both hold 2. Operand 1 sets flag 0x04
    // in that player's record and 0 takes it away, with a wait between them so that both states
    // can be seen.
    ActvTask* a = runWith(3, "PlayerFlagCode 5 1\nwait 1\nPlayerFlagCode 6 0\nwait 1000", [](SeqActv* s) {
        s->Work[5] = 2;
        s->Work[6] = 2;
    });
    EXPECT_EQ(Player[2].JikiFlags, 0x04);
    SeqWorld::frame();
    EXPECT_EQ(Player[2].JikiFlags, 0);
    end(3, a);
}

TEST_F(SeqGameTest, PlayerPartsSkipGroupsByTheShipsHeightAndDrawElevenGroups) {
    // Groups 0..9 of two records, then groups of one; each record's x offset
    // and code name its group.
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        std::size_t at = kDt;
        // Ten groups of two and fourteen of one make 34 records of 12 bytes, 408 in all. They run
        // over the attribute and area offsets too, which this test does not use.
        for (int g = 0; g < 24; ++g) {
            const int n = g < 10 ? 2 : 1;
            for (int r = 0; r < n; ++r, at += 12) {
                std::uint8_t rec[12] = {};
                // The second word holds the group's record count from bit 10 up: 0x0800 for two
                // records, 0x0400 for one.
                const std::uint16_t x = std::uint16_t(g), w = std::uint16_t(n << 10), code = std::uint16_t(100 + g);
                std::memcpy(rec, &x, 2);
                std::memcpy(rec + 2, &w, 2);
                std::memcpy(rec + 10, &code, 2);
                std::memcpy(world.image(copy).data() + at, rec, 12);
            }
        }
        const std::string list = std::to_string(world.address(copy, kDt));
        struct PartsCase {
            int y;
            int records;
            int firstGroup;
        };
        // Eleven groups are drawn in both cases. At y 320 they are groups 10 to 20 with one record
        // each, 11 records. At y 0 they are groups 0 to 10, ten times two and one more, 21
        // records.
        for (const PartsCase k : {PartsCase{320, 11, 10}, PartsCase{0, 21, 0}}) {
            SCOPED_TRACE(k.y);
            Player[2].PosX = 50 << 16;
            Player[2].PosY = k.y << 16;
            // Drawing appends from this index, so the first part lands in entry 2, which is where
            // the checks read it.
            Atb_Cnt = 2;
            ShotPrtCnt_4_ = 0;
            ActvTask* a = runWith(copy, "PlayerPartsCode " + list + " 5\nwait 1000", [](SeqActv* s) { s->Work[5] = 2; });
            EXPECT_EQ(Atb_Cnt - 2, k.records);
            const VdcAtb first = VdcAtbLoad(2);
            EXPECT_EQ(first.code, 100 + k.firstGroup);
            EXPECT_EQ(first.x & kVdcPosMask, 50 + k.firstGroup);
            if (copy == 4) {
                // Copy 4's own records, each listed in its shot layer's list.
                EXPECT_EQ(ShotPrtCnt_4_, k.records);
                EXPECT_EQ(Shot_Prt_4_[0], 2);
                EXPECT_EQ(first.x & 0x7000, kVdcCopy_4_);
            }
            end(copy, a);
        }
    }
    ShotPrtCnt_4_ = 0;
    // A list that runs past the image ends with a report.
    AssertLogClear();
    // Only the last 12 bytes are left, room for one record, while its count says four. The walk
    // must stop at the end of the image and report it.
    const std::size_t tail = world.image(3).size() - 12;
    std::uint8_t rec[12] = {};
    const std::uint16_t w = 4 << 10;
    std::memcpy(rec + 2, &w, 2);
    std::memcpy(world.image(3).data() + tail, rec, 12);
    Player[2].PosY = 0;
    ActvTask* a = runWith(3, "PlayerPartsCode " + std::to_string(world.address(3, tail)) + " 5\nwait 1000",
                          [](SeqActv* s) { s->Work[5] = 2; });
    EXPECT_TRUE(AssertLogHas("PlayerPartsCode"));
    end(3, a);
}

TEST_F(SeqGameTest, RegisterInstructions) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        // Speed 16 at angle 64 is one pixel to the right. RegMoveCode adds that vector to the
        // fixed-point pair in registers 4 and 5 and writes the whole pixels to 2 and 3: 10 + 1
        // gives 11, while 20 stays.
        ActvTask* a = runWith(copy, "SpeedCode 16\nAngleCode 64\nRegMoveCode 2 4\nwait 1000", [](SeqActv* s) {
            s->Work[4] = 10 << 16;
            s->Work[5] = 20 << 16;
        });
        EXPECT_EQ(S(a)->Work[4], 11 << 16);
        EXPECT_EQ(S(a)->Work[5], 20 << 16);
        EXPECT_EQ(S(a)->Work[2], 11);
        EXPECT_EQ(S(a)->Work[3], 20);
        end(copy, a);
        AssertLogClear();
        // A pair starting at register 23 would need register 24, one past the last, so the
        // instruction is refused.
        a = run(copy, "RegMoveCode 2 23\nwait 1000");
        EXPECT_EQ(AssertLogCount(), 1);
        end(copy, a);
    }
    // With a range of 1 the only possible result is 0, which makes the random instruction
    // checkable.
    ActvTask* a = run(3, "RandomCode 7 1\nwait 1000");
    EXPECT_EQ(S(a)->Work[7], 0);
    end(3, a);
}

TEST_F(SeqGameTest, SpritePrioritiesOfTheBombAndTheShips) {
    ActvTask* a = run(4, "UnderSubPrtCode 21\nJikiPrtChangeCode 30\nwait 1000");
    EXPECT_EQ(UnderSubAnmPrt_4_, 21);
    EXPECT_EQ(PrtJiki_4_, 30);
    end(4, a);
    a = run(3, "BombPrtChangeCode 44\nwait 1000");
    EXPECT_EQ(UnderBombAnmPrt, 44);
    end(3, a);
}

TEST_F(SeqGameTest, TheShipExplosionSoundsThenEndsTenRunsAfterItsFirst) {
    // Each copy's system graphics name its small explosion: copy 3's at
    // entry 81, copy 4's at entry 24.
    constexpr std::size_t kSys = 0x2000, kExp = 0x2400;
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        const int entry = copy == 3 ? 81 : 24;
        // Zoom 63, picture set 1, interval 7, still, priority 33.
        world.words(copy, kExp, {0x3F01, 7, 0, 0, 0x0021});
        world.put32(copy, kSys + 4 * std::size_t(entry), world.address(copy, kExp));
        (copy == 3 ? SysGraph : SysGraph_4_) = world.image(copy).data() + kSys;
        // HitManagerInit looks the explosion up through SysGraph, so the table pointer has to be
        // set first. With SysGraph null it leaves the explosion null, as the end of the test
        // checks.
        copy == 3 ? HitManagerInit() : HitManagerInit_4_();
        ASSERT_NE(copy == 3 ? JikiSmallExp : JikiSmallExp_4_, nullptr);
        copy == 3 ? SubAnmInit() : SubAnmInit_4_();
        // A reference, so that the checks below see the counter as it changes from frame to frame.
        const std::int16_t& used = copy == 3 ? SubBlankPtr : SubBlankPtr_4_;

        // A new frame number makes the sound table's entry equal to it only if the call below
        // stamps the entry now; a stamp from earlier no longer matches.
        ++EffectFrame;
        copy == 3 ? JikiBaku(100, 120) : JikiBaku_4_(100, 120);
        EXPECT_EQ(EffectFrameTable[365] == EffectFrame, copy == 3) << "only copy 3 sounds";
        FrameTraceClear();
        SeqWorld::frame();
        EXPECT_EQ(used, 0) << "nothing at count 0";
        SeqWorld::frame();
        ASSERT_EQ(used, 1) << "the small explosion at count 1";
        const SubAnmWork& e = copy == 3 ? SubAnm[SubAnmBlank[0]] : SubAnm_4_[SubAnmBlank_4_[0]];
        EXPECT_EQ(e.x >> 16, 100);
        EXPECT_EQ(e.y >> 16, 120);
        EXPECT_EQ(e.interval, 7);
        EXPECT_EQ(e.priority, 0x21);
        EXPECT_EQ(e.callerMode, 2);
        int frames = 2;
        bool ring = false;
        const char* ringName = copy == 3 ? "NewSmallRing" : "NewSmallRing_4_";
        // The bound turns a ring that never comes into a failed check instead of an endless loop.
        while (!ring && frames < 30) {
            SeqWorld::frame();
            ++frames;
            ring = traced(ringName);
        }
        EXPECT_TRUE(ring);
        EXPECT_TRUE(traced(copy == 3 ? "NewManyPiece" : "NewManyPiece_4_"));
        EXPECT_EQ(frames, 12);  // counts 0 and 1, then nine more, then the ring
        (copy == 3 ? SysGraph : SysGraph_4_) = nullptr;
    }
    // SysGraph is null again, so this drops the explosion pointers into this test's image before
    // another test can use them.
    HitManagerInit();
    HitManagerInit_4_();
    EXPECT_EQ(JikiSmallExp, nullptr);
    EXPECT_EQ(JikiSmallExp_4_, nullptr);
}

TEST_F(SeqGameTest, PiecesTakeTheOperandAsTheirColour) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        copy == 3 ? SubAnmInit() : SubAnmInit_4_();
        // A list of one piece (then the end), the piece of kind 1 at the point.
        world.put32(copy, kDt, world.address(copy, kDt + 16));
        world.words(copy, kDt + 4, {0, 0, 0});
        world.words(copy, kDt + 16, {0x0000, 0x0100, 4, 16, 0});
        ActvTask* a = run(copy, "PiecesCode " + std::to_string(world.address(copy, kDt)) + " 0 0 9\nwait 1000", 3);
        const int used = copy == 3 ? SubBlankPtr : SubBlankPtr_4_;
        // Stops before SubAnmBlank[0] is used as an index; it names the piece's entry only once
        // one is in use.
        ASSERT_EQ(used, 1);
        const SubAnmWork& e = copy == 3 ? SubAnm[SubAnmBlank[0]] : SubAnm_4_[SubAnmBlank_4_[0]];
        EXPECT_EQ(e.colour, 9);
        end(copy, a);
    }
}

}  // namespace
