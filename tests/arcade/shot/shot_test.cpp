/*
 * Checks the shared shot code: volleys into the main pool, option and sub fire with their gates,
 * the frame pass, drawing, and shots started from sequence records. Fly sets up a player,
 * NewMainShot, NewOptionShot and NewSubShot fire for it, and ShotManager then moves, draws and
 * frees what is in the pools. Much of what is checked is bookkeeping: the live counts in Player
 * must follow the shots from the take to the free. ShotTest can also place a single main shot by
 * hand, and SeqShotTest adds a sequence record and cleans up the target list.
 */
#include "arcade/shot/shot.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/core/values.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/option.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/shot/new_shot.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "support/shot_data.h"

namespace {

using testing_support::ShotDataTest;

// Counts the trace entries with this name; string_view makes it compare the text, not the
// pointers. Tracing must be switched on first, as SubFireGates does.
int Traced(const char* name) {
    int n = 0;
    for (int i = 0; i < FrameTraceCnt; ++i) n += std::string_view(FrameTraceBuf[i].name) == name;
    return n;
}

class ShotTest : public ShotDataTest {
  protected:
    // A main-pool shot of player 0 at (x, y) moving by (vx, vy) pixels.
    MainShotWork* Place(int x, int y, int vx = 0, int vy = 0, int form = 3) {
        MainShotWork* s = MainShotAwake();
        s->pattern = Picture(0);
        s->player = 0;
        // 16.16 fixed point, multiplied rather than shifted because places such as -16 are
        // negative.
        s->x = x * 0x10000;
        s->y = y * 0x10000;
        s->vx = vx * 0x10000;
        s->vy = vy * 0x10000;
        s->form = std::uint16_t(form);
        // MainShotAwake only takes the entry. The live count is raised here, so that the free in
        // ShotManager has something to take back.
        ++Player[0].LiveMain;
        return s;
    }
    // A frame's count starts at 2, which is why the tests load record 2 for the first shot drawn.
    static int Drawn() { return Atb_Cnt - 2; }
};

TEST(TurnToAngle, TurnsTheShortWayAndStopsAtTheTarget) {
    struct Case {
        int step, current, target, want;
    } cases[] = {{4, 250, 10, 254}, {4, 8, 10, 10}, {4, 10, 250, 6}, {4, 100, 110, 104}, {4, 110, 100, 106},
                 {16, 0, 0, 0}};
    // Angles run round a circle of 256. From 250 to 10 the short way is 16 up, through 0, so a
    // step of 4 gives 254; from 8 to 10 only 2 are left, and the step is cut to land on 10.
    for (const Case& c : cases) EXPECT_EQ(TurnToAngle(c.step, c.current, c.target), c.want) << c.current;
}

TEST_F(ShotTest, VolleyMakesShotsFromItsSpawnChainOneStepBack) {
    PlayerRec& p = Fly(0, 1, 0, 100, 50);
    p.ShipAnti = 1;
    NewMainShot(&p);
    ASSERT_EQ(MainShotBlankPtr, 5);
    EXPECT_EQ(p.LiveMain, 5);
    for (int k = 0; k < 5; ++k) {
        const MainShotWork& s = MainShotBuf[MainShotBlank[k]];
        EXPECT_EQ(s.x, (100 + k * 4 - 8) * 0x10000) << k;
        // ShotManager moves a shot before it draws it, so one stored at 56 with a speed of 4 is
        // first seen at 60.
        EXPECT_EQ(s.y, 60 * 0x10000 - 4 * 0x10000) << "one step back";
        EXPECT_EQ(s.vy, 4 * 0x10000);
        EXPECT_EQ(s.power, 10);
        EXPECT_EQ(s.kind, 0);
        EXPECT_EQ(s.score, 1);
        EXPECT_EQ(s.form, 3);
        EXPECT_EQ(s.flags, 1) << "mirror flag";
        EXPECT_EQ(s.rect[0], -2);
        EXPECT_EQ(s.rect[2], 4);
        EXPECT_EQ(s.rect[3], 6);
        EXPECT_EQ(s.pattern, Picture(0));
    }
    EXPECT_EQ(p.MainPhase, 1);
    NewMainShot(&p);
    EXPECT_EQ(MainShotBuf[MainShotBlank[5]].pattern, Picture(1)) << "the phase picks the picture";
    NewMainShot(&p);
    EXPECT_EQ(p.MainPhase, 0) << "wraps at the phase count";
}

TEST_F(ShotTest, FullPoolCutsTheVolleyAndMostLiveRefusesItWhole) {
    PlayerRec& p = Fly(0, 2, 1);
    for (int i = 0; i < kMainShots - 2; ++i) MainShotAwake();  // other players' shots
    NewMainShot(&p);
    // The volley of five finds two free entries: two shots are made and counted, the rest are
    // dropped.
    EXPECT_EQ(p.LiveMain, 2);
    EXPECT_EQ(MainShotBlankPtr, kMainShots);
    NewMainShot(&p);
    EXPECT_EQ(p.LiveMain, 2) << "a full pool makes nothing";

    ShotManagerInit();
    // The limit is tested for the whole volley before its first shot: 36 + 5 = 41 fires none,
    // while 35 + 5 = 40 below fires all five.
    p.LiveMain = 36;  // 36 + 5 > 40
    NewMainShot(&p);
    EXPECT_EQ(MainShotBlankPtr, 0);
    EXPECT_EQ(p.LiveMain, 36);
    EXPECT_EQ(p.MainPhase, 0);
    p.LiveMain = 35;
    NewMainShot(&p);
    EXPECT_EQ(p.LiveMain, 40);
}

TEST_F(ShotTest, MainFireWaitsAndStopsOnItsFlag) {
    PlayerRec& p = Fly(0, 1, 1);
    p.MainShotWait = 2;
    NewMainShot(&p);
    EXPECT_EQ(p.MainShotWait, 1);
    EXPECT_EQ(MainShotBlankPtr, 0);
    p.MainShotWait = 0;
    p.JikiFlags = 0x01;
    NewMainShot(&p);
    EXPECT_EQ(MainShotBlankPtr, 0);
    // The intervals are 16-bit values from 84 on in the ship's record, one for each power, so that
    // of power 1 is 2 bytes in.
    WriteHost16(shipRecord + 84 + 2, 6);
    p.JikiFlags = 0;
    NewMainShot(&p);
    EXPECT_EQ(p.MainShotWait, 6) << "the interval of power 1";
}

TEST_F(ShotTest, SoundIsThinnedUnderSteadyFireAtPowersTwoAndThree) {
    struct Case {
        int ship, power, sound;
        std::vector<int> played;  // volleys 1..12 that sound
    } cases[] = {
        {1, 0, 210, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {3, 1, 174, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {2, 2, 179, {1, 5, 9}},
        {6, 3, 189, {1, 6, 11}},
        {4, 5, 187, {1, 6, 11}},  // a power past the tables fires with power 3's
    };
    for (const Case& c : cases) {
        ShotManagerInit();
        PlayerRec& p = Fly(0, c.ship, c.power);
        p.ShotSoundCount = 0;
        std::vector<int> played;
        for (int v = 1; v <= 12; ++v) {
            NextFrame();
            // Without this the volleys would add up to the limit of 40 live shots and be refused.
            p.LiveMain = 0;
            NewMainShot(&p);
            if (Sounded(c.sound)) played.push_back(v);
        }
        EXPECT_EQ(played, c.played) << "ship " << c.ship << " power " << c.power;
    }
    // A pause of 13 frames sounds the next volley.
    PlayerRec& p = Fly(1, 2, 2);
    NewMainShot(&p);
    for (int i = 0; i < 12; ++i) NextFrame();
    p.LiveMain = 0;
    NewMainShot(&p);
    EXPECT_FALSE(Sounded(179)) << "12 frames is no pause";
    for (int i = 0; i < 13; ++i) NextFrame();
    p.LiveMain = 0;
    NewMainShot(&p);
    EXPECT_TRUE(Sounded(179));
}

// The ship was placed again (its counts cleared) while a shot still flew:
// that shot leaving the field keeps the count at 0.
TEST_F(ShotTest, AShotOfAClearedCountLeavesItAtZero) {
    ShotManagerInit();
    NextFrame();
    Place(241, 100, 0, 0);
    // Cleared after Place has raised it, so the free finds nothing to take back and must not go
    // below 0.
    Player[0].LiveMain = 0;
    ShotManager();
    EXPECT_EQ(MainShotBlankPtr, 0);
    EXPECT_EQ(Player[0].LiveMain, 0);
}

TEST_F(ShotTest, ShiplessRowSounds166) {
    PlayerRec& p = Fly(0, 1, 0);
    p.Ship = 0;  // no ship: no shot table, nothing fired
    NewMainShot(&p);
    EXPECT_EQ(MainShotBlankPtr, 0);
    EXPECT_EQ(MainShotEffectNo[0], 166);
    EXPECT_EQ(MainShotEffectNo[3], 166);
}

TEST_F(ShotTest, FramePassFreesBeforeItMoves) {
    struct Case {
        int x, y, vx, vy;
        bool drawn, kept;
        int drawnX, drawnY;
    } cases[] = {
        {241, 100, 0, 0, false, false, 0, 0}, {238, 100, 4, 0, true, true, 242, 100},
        {240, 100, 0, 0, true, true, 240, 100}, {100, 320, 0, 0, true, true, 100, 320},
        {-16, -16, 0, 0, true, true, -16, -16}, {-17, 100, 0, 0, false, false, 0, 0},
        {100, 321, 0, 0, false, false, 0, 0},
    };
    // The edges are tested on the stored place, before the move: 238 moves by 4 and is drawn at
    // 242, past the edge of 240, while a shot stored at 241 goes undrawn. Copy 2's manager works
    // the other way round and draws before it frees.
    for (const Case& c : cases) {
        ShotManagerInit();
        NextFrame();
        Place(c.x, c.y, c.vx, c.vy);
        ShotManager();
        EXPECT_EQ(Drawn(), c.drawn ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(MainShotBlankPtr, c.kept ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(Player[0].LiveMain, c.kept ? 1 : 0);
        if (c.drawn) {
            const VdcAtb r = VdcAtbLoad(2);
            // The record keeps ten bits, so -16 - 8 = -24 is stored as 1000; VdcSigned10 turns it
            // back.
            EXPECT_EQ(VdcSigned10(r.x), c.drawnX - 8) << c.x;
            EXPECT_EQ(VdcSigned10(r.y), c.drawnY - 8) << c.y;
        }
    }
    // Drawn at 242, freed undrawn in the next frame.
    ShotManagerInit();
    NextFrame();
    Place(238, 100, 4, 0);
    ShotManager();
    NextFrame();
    ShotManager();
    EXPECT_EQ(Drawn(), 0);
    EXPECT_EQ(MainShotBlankPtr, 0);
}

TEST_F(ShotTest, ShotThatHitIsFreedInTheNextFrameUnmoved) {
    MainShotWork* s = Place(100, 100, 0, 2);
    ShotManager();
    EXPECT_EQ(Drawn(), 1);
    s->hit = 1;  // the collision pass of frame N
    NextFrame();
    ShotManager();
    EXPECT_EQ(Drawn(), 0);
    EXPECT_EQ(MainShotBlankPtr, 0);
    // The first pass moved it from 100 to 102; 104 would mean a move in the frame that freed it.
    // The entry can still be read, as the free leaves its place alone.
    EXPECT_EQ(s->y, 102 * 0x10000);
}

TEST_F(ShotTest, FreeingMidWalkVisitsTheMovedEntry) {
    Place(300, 100);  // leaves at once
    Place(100, 100);
    Place(400, 100);
    Place(120, 100);
    // When the first shot is freed, the last one moves into its place. If the walk simply went on,
    // that shot would be passed over and Drawn() would be 1.
    ShotManager();
    EXPECT_EQ(MainShotBlankPtr, 2);
    EXPECT_EQ(Drawn(), 2);
    EXPECT_EQ(Player[0].LiveMain, 2);
}

TEST_F(ShotTest, OptionShotsLowerTheirPodsCount) {
    MainShotWork* s = Place(300, 100);
    // The high byte of `kind` is the pod and the low byte the class, so this is an option shot of
    // pod 2.
    s->kind = 2 * 256 + kShotOption;
    Player[0].Opt[2].OptShotLive = 3;
    ShotManager();
    EXPECT_EQ(Player[0].Opt[2].OptShotLive, 2);
    EXPECT_EQ(Player[0].LiveMain, 1) << "not a main shot";
}

TEST_F(ShotTest, MirroredShotDrawsReflectedAndFlipped) {
    NextFrame();
    MainShotWork* s = Place(100, 100);
    s->flags = 1;
    ShotManager();
    ASSERT_EQ(Drawn(), 1);
    const VdcAtb r = VdcAtbLoad(2);
    // The piece (-8, -8), 16 high: flipped, dy = -(-8 + 16) = -8, at 319 - 100.
    EXPECT_EQ(VdcSigned10(r.y), 219 - 8);
    EXPECT_EQ(r.sizeY & 0x80, 0x80);
    EXPECT_EQ(r.sizeY & 0x10, 0x10);
    EXPECT_EQ(r.code, 0x3100);
    EXPECT_EQ(r.x & 0x7000, 0x1000) << "copy 3's record";
    EXPECT_EQ(PriorityTbl[kShotPriority], 2);

    // Unmirrored with a horizontal flip.
    NextFrame();
    s->flags = 0;
    s->flip = 1;
    ShotManager();
    const VdcAtb f = VdcAtbLoad(2);
    EXPECT_EQ(VdcSigned10(f.y), 100 - 8);
    EXPECT_EQ(VdcSigned10(f.x), 100 - 8);
    EXPECT_EQ(f.sizeX & 0x80, 0x80);
    EXPECT_EQ(f.sizeY & 0x80, 0);
}

TEST_F(ShotTest, CopyTwoFormKeepsItsHeightAndStopsWhereTheListsMeet) {
    NextFrame();
    MainShotWork* s = Place(100, 100, 0, 0, 2);
    s->flags = 1;  // ShipAnti 1
    ShotManager();
    ASSERT_EQ(Drawn(), 1);
    const VdcAtb r = VdcAtbLoad(2);
    EXPECT_EQ(r.sizeY & 0x0F, 0) << "height kept";
    EXPECT_EQ(r.sizeY & 0x80, 0x80);
    EXPECT_EQ(r.sizeY & 0x20, 0x20);
    EXPECT_EQ(r.palette, 0x20);
    EXPECT_EQ(r.zoomX, 63);
    // 319 - 100 - 8 = 211, the same place that the mirrored form 3 shot gets in the test above.
    EXPECT_EQ(VdcSigned10(r.y), -8 + 319 - 100);
    EXPECT_EQ(ShotPrtCnt_2_, 1);
    EXPECT_EQ(Shot_Prt_2_[0], 2);

    NextFrame();
    // Two lists fill Shot_Prt_2_ from opposite ends, and 100 against 99 means that they have met.
    // The first shot is still in the pool, so two shots are turned away here and yet only one
    // report is logged.
    ShotPrtCnt_2_ = 100;
    ShotUpperPrtCnt_2_ = 99;
    Shot_Prt_2_[100] = 0xABCD;
    Place(120, 100, 0, 0, 2);
    ShotManager();
    EXPECT_EQ(Drawn(), 0);
    EXPECT_EQ(Shot_Prt_2_[100], 0xABCD);
    EXPECT_EQ(AssertLogCount(), 1) << "reported once a frame";
}

TEST_F(ShotTest, BadSpawnChainIsReportedAndMakesNothing) {
    PlayerRec& p = Fly(0, 1, 0);
    // Spawn records are 20 bytes long, so 20 * 2 is the third. The two shots made before it stay
    // in the pool and stay counted.
    seq3.put32(spawnAt + 20 * 2, 0x7FFFFF00);  // shot 3's picture outside every image
    NewMainShot(&p);
    EXPECT_EQ(p.LiveMain, 2);
    EXPECT_GE(AssertLogCount(), 1);
}

TEST_F(ShotTest, OptionShotGates) {
    PlayerRec& p = Fly(0, 1, 3);
    setNMS(p.SubPowerSlot, 2);
    p.NowStatus = kStatusNormal;
    p.ChargeStep1 = 10;
    // ChargeValue is 16.16 fixed point, while ChargeStep1 is a whole number: 9 is below the step,
    // and exactly 10 is enough further down.
    p.ChargeValue = 9 << 16;
    NewOptionShot(&p);
    EXPECT_EQ(MainShotBlankPtr, 0) << "charge below step 1";
    p.ChargeValue = 10 << 16;
    SetPower(p, 2);
    NewOptionShot(&p);
    EXPECT_EQ(MainShotBlankPtr, 0) << "power 2";
    SetPower(p, 3);
    p.NowStatus = kStatusBomb;
    NewOptionShot(&p);
    EXPECT_EQ(MainShotBlankPtr, 0) << "not normal status";
    p.NowStatus = kStatusNormal;
    NewOptionShot(&p);
    EXPECT_EQ(MainShotBlankPtr, 4);
    EXPECT_EQ(p.Opt[0].OptShotLive, 2);
    EXPECT_EQ(p.Opt[1].OptShotLive, 2);
    EXPECT_EQ(p.Opt[1].OptShotWait, 5);
    EXPECT_EQ(MainShotBuf[MainShotBlank[2]].kind, 256 + kShotOption);
    EXPECT_EQ(MainShotBuf[MainShotBlank[2]].x, MainShotBuf[MainShotBlank[3]].x) << "a pod keeps its spawn record";
    EXPECT_EQ(MainShotBuf[MainShotBlank[2]].x >> 16, 112 - 4) << "pod 1 fires from spawn record 1";
    EXPECT_EQ(p.LiveMain, 0);

    p.Opt[0].OptShotWait = p.Opt[1].OptShotWait = 0;
    NewOptionShot(&p);
    EXPECT_EQ(p.Opt[0].OptShotLive, 4);
    p.Opt[0].OptShotWait = 0;
    NewOptionShot(&p);
    EXPECT_EQ(p.Opt[0].OptShotLive, 4) << "at most 4 a pod";

    p.Opt[0].OptShotWait = 0;
    // Wait and count are both cleared, so that only the flag can be what holds the pod back.
    p.Opt[0].OptShotLive = 0;
    p.JikiFlags = 0x4000;
    NewOptionShot(&p);
    EXPECT_EQ(p.Opt[0].OptShotLive, 0) << "a charge attack runs";
}

TEST_F(ShotTest, PodsOfShipsFourAndFiveFireFromThemselves) {
    for (int ship : {4, 5, 1}) {
        ShotManagerInit();
        PlayerRec& p = Fly(0, ship, 3, 100, 100);
        setNMS(p.SubPowerSlot, 1);
        p.NowStatus = ship == 4 ? 0x0040 : kStatusNormal;
        p.Opt[0].OptX = 50 << 16;
        p.Opt[0].OptY = 70 << 16;
        NewOptionShot(&p);
        ASSERT_EQ(MainShotBlankPtr, 2) << ship;
        const MainShotWork& s = MainShotBuf[MainShotBlank[0]];
        // Pod 0 is at 50 and the ship at 100. Ships 4 and 5 measure from the pod, ship 1 from
        // itself, and the shot is stored 8 pixels left of either.
        EXPECT_EQ(s.x >> 16, (ship == 1 ? 100 : 50) - 8) << ship;
    }
}

TEST_F(ShotTest, SubFireGates) {
    FrameTraceOn = true;
    PlayerRec& p = Fly(0, 1, 1);
    p.KeyNow = 0x08;
    NewSubShot(&p);
    EXPECT_EQ(Traced("Jk0NewSubShot"), 0) << "power 1";
    SetPower(p, 2);
    p.KeyOld = 0x08;
    NewSubShot(&p);
    EXPECT_EQ(Traced("Jk0NewSubShot"), 0) << "no new press";
    p.KeyOld = 0;
    p.JikiFlags = 0x100;
    NewSubShot(&p);
    EXPECT_EQ(Traced("Jk0NewSubShot"), 0) << "sub fire off";
    p.JikiFlags = 0;
    NewSubShot(&p);
    EXPECT_EQ(Traced("Jk0NewSubShot"), 1);
    EXPECT_EQ(p.SubShotWait, 7) << "reloaded though the volley was refused";
    // While a wait is left the call only lowers it, here from 7 to 6. It has to be cleared before
    // the next volley can be tried.
    NewSubShot(&p);
    EXPECT_EQ(p.SubShotWait, 6);
    p.SubShotWait = 0;
    p.KeyNow = 0x02;
    SetPower(p, 3);
    NewSubShot(&p);
    EXPECT_EQ(Traced("Jk0NewSubShot"), 2) << "rapid fire is a press too";
    EXPECT_EQ(p.SubShotWait, 9);
}

TEST_F(ShotTest, ExtraShotsKeepTheLiveCountsOfTheirClass) {
    struct Case {
        std::uint16_t kind, uncounted;
        int sub, special;
    } cases[] = {{kShotSub, 0, 4, 5}, {kShotSub, 1, 5, 5}, {kShotSpecial, 0, 5, 4}, {kShotCharge, 0, 5, 5}};
    for (const Case& c : cases) {
        ShotManagerInit();
        // Starting at 5 shows a drop, to 4, as well as a count that must not be touched.
        Player[1].LiveSub = 5;
        Player[1].LiveSpecial = 5;
        ShotWork* s = ExShotAwake();
        ASSERT_NE(s, nullptr);
        s->player = 1;
        s->kind = c.kind;
        s->uncounted = c.uncounted;
        // Answering 1 has the manager free the shot. The manager then lowers the count of its
        // class, unless `uncounted` is set or the class has no count, as with kShotCharge.
        s->func = [](ShotWork*) { return 1; };
        ShotManager();
        EXPECT_EQ(ExShotBlankPtr, 0);
        EXPECT_EQ(Player[1].LiveSub, c.sub) << c.kind << "/" << c.uncounted;
        EXPECT_EQ(Player[1].LiveSpecial, c.special) << c.kind;
    }
    ShotManagerInit();
    for (int i = 0; i < kExShots; ++i) ASSERT_NE(ExShotAwake(), nullptr);
    EXPECT_EQ(ExShotAwake(), nullptr);
}

TEST_F(ShotTest, AnimationStepsForwardAndStopsOrLoops) {
    // An interval of 2 holds a picture for two calls. The first call already counts down, so
    // picture 0 is seen once at the start but twice after the loop.
    ShotAnm loop{kShotAnmForward | 1, 0, 3, 0, 2, 2};
    ShotAnm once{kShotAnmForward | kShotAnmOnce, 0, 3, 0, 1, 1};
    std::vector<int> seen;
    for (int f = 0; f < 8; ++f) {
        StepShotAnm(&loop, Picture(0));
        seen.push_back(loop.current);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1}));
    const std::uint8_t* p = nullptr;
    // The second call reaches picture 2, the last one; the three calls after it must change
    // nothing.
    for (int f = 0; f < 5; ++f) p = StepShotAnm(&once, Picture(0));
    EXPECT_EQ(once.current, 2);
    EXPECT_TRUE(once.flags & kShotAnmStopped);
    EXPECT_EQ(p, Picture(2));
}

}  // namespace

namespace {

class SeqShotTest : public ShotTest {
  protected:
    void TearDown() override {
        // The list points at a target that lives only inside one test, so it must be empty before
        // another test can search it.
        SrchOldLstCnt = 0;
        ShotTest::TearDown();
    }
    const std::uint8_t* Record(int aim, int kind = kShotSub) {
        // There is one record, rewritten by each call, so a pointer from an earlier call sees the
        // new kind and aim too.
        seq3.put16(seqShotAt + 18, std::uint16_t(kind));
        seq3.put16(seqShotAt + 22, std::uint16_t(aim));
        return seq3.data() + seqShotAt;
    }
};

TEST_F(SeqShotTest, AimModesPickTheAngleAndPicture) {
    SrchOldLstCnt = 0;
    ShotWork* fixed = NewSeqShot(1, Record(0), 50, 60);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->pattern, Picture(0));
    EXPECT_EQ(fixed->angle, 40);
    EXPECT_EQ(fixed->x + fixed->vx, 50 << 16) << "one step back";
    EXPECT_EQ(fixed->power, 7);
    EXPECT_EQ(Player[1].LiveSub, 1);
    EXPECT_EQ(NewSeqShot(1, Record(1), 50, 60)->pattern, Picture(2)) << "40 / 16";
    EXPECT_EQ(NewSeqShot(1, Record(2), 50, 60)->pattern, Picture(0)) << "no target";

    ActvTask target{};
    SeqWorkOf(&target, 0)->x = 50 << 16;
    SeqWorkOf(&target, 0)->y = 0;
    SrchOldLstBuf[0] = &target;
    SrchOldLstCnt = 1;
    ShotWork* aimed = NewSeqShot(1, Record(2, kShotSpecial), 50, 60);
    // The target has the shot's x and lies at y 0 against its 60. That direction is half the
    // circle, 128, and 128 / 16 gives picture 8.
    EXPECT_EQ(aimed->angle, 128) << "straight down to the target";
    EXPECT_EQ(aimed->pattern, Picture(8));
    EXPECT_EQ(Player[1].LiveSpecial, 1);
    // The three shots before it were sub shots; the aimed one raised only the special count.
    EXPECT_EQ(Player[1].LiveSub, 3);
}

TEST_F(SeqShotTest, FreedOnAHitOrOutsideItsArea) {
    ShotWork* s = NewSeqShot(0, Record(0), 100, 100);
    ShotManager();
    EXPECT_EQ(ExShotBlankPtr, 1);
    EXPECT_EQ(Drawn(), 1);
    s->hit = 1;
    ShotManager();
    EXPECT_EQ(ExShotBlankPtr, 0);
    EXPECT_EQ(Player[0].LiveSub, 0);
    NewSeqShot(0, Record(0), 233, 100);  // stored one step back, inside
    ShotManager();
    EXPECT_EQ(ExShotBlankPtr, 1) << "drawn at 233";
    // The area is tested before the move, so the first pass carries the shot to 233 and only this
    // one finds it outside.
    ShotManager();
    EXPECT_EQ(ExShotBlankPtr, 0);
}

}  // namespace
