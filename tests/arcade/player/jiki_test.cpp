/*
 * Checks how the player's ship steers, moves, enters and leaves a stage, and is drawn, mostly in
 * copy 3 with the variants of copies 2 and 4 beside it. The player record is the shared state:
 * movement writes the position and the roll, RollPtn holds the roll as a coarse bank code, and
 * DispJiki turns that code into a picture. Drawing also drives the logic, because the end of an
 * animation changes NowStatus, and the run-out takes its faster climb from a field set during the
 * leaving animation. DispJkInit has to run before DispJiki so that the ship has sprites. Pause
 * level, stage end and stage number are globals that the tests set directly.
 */
#include "arcade/player/jiki.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/player/jiki_2.h"
#include "arcade/player/jiki_4.h"
#include "arcade/seq/seq_actv.h"
#include "save/step_data.h"
#include "support/player_data.h"

namespace {

using testing_support::PlayerDataTest;

class JikiTest : public PlayerDataTest {
  protected:
    // Positions are 16.16 fixed point. The shift drops the fraction, so a value from Y or X can
    // hide a movement of less than one pixel.
    static std::int16_t Y(const PlayerRec& p) { return std::int16_t(p.PosY >> 16); }
    static std::int16_t X(const PlayerRec& p) { return std::int16_t(p.PosX >> 16); }
    // Player n's run-in from y -32 toward `target`.
    static void StartRunIn(int n, std::int16_t target) {
        // The four entries are x, starting y, target y, and a mark that becomes 1 once the
        // stage-six warp run-in has reached its target.
        EncountPosi[n][0] = 112;
        EncountPosi[n][1] = -32;
        EncountPosi[n][2] = target;
        EncountPosi[n][3] = 0;
    }
    static void StageSixWarp() {
        MapVer = 3;
        stepData[7] = 6;  // map 0's number
    }
};

struct SteerCase {
    const char* name;
    // Takes just the direction, so functions that also want a player record are wrapped in a
    // lambda in the table.
    std::function<void(int dir)> steer;
    // A function and not a pointer, so Player1 or Player2 is read while the case runs.
    PlayerRec* (*ship)();
    std::int16_t from;
    int dir;
    std::vector<std::int16_t> rolls;
};

TEST_F(JikiTest, RollSteeringTables) {
    auto p1 = [] { return Player1; };
    auto p2 = [] { return Player2; };
    // JikiDirect1 turns by 4, by 6 while the roll is still on the other side, and returns by 3
    // with a possible step across 0. From -10 this gives -4, 2, 6. The JikiDirect2 rows use three
    // times those steps: -20 goes to -2 and 16 by 18, then on by 12. The copy 2 and copy 4
    // versions stop at 0 on the way back.
    const SteerCase cases[] = {
        {"JikiDirect1 banks +", JikiDirect1, p1, 0, 0, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 52}},
        {"JikiDirect1 from the other side", JikiDirect1, p1, -10, 1, {-4, 2, 6}},
        {"JikiDirect1 banks -", JikiDirect1, p1, 10, 4, {4, -2, -6}},
        {"JikiDirect1 returns across 0", JikiDirect1, p1, 4, 2, {1, -2, 1, -2}},
        {"JikiDirect2", [](int d) { JikiDirect2(Player2, d); }, p2, -20, 7, {-2, 16, 28, 40, 52, 52}},
        {"JikiDirect2 returns", [](int d) { JikiDirect2(Player2, d); }, p2, 20, 6, {11, 2, -7}},
        {"JikiDirect1_2_", JikiDirect1_2_, p1, 34, 0, {38, 42, 42}},
        {"JikiDirect1_2_ returns to 0", JikiDirect1_2_, p1, 3, 0xFFFF, {1, 0, 0}},
        {"JikiDirect2_2_", [](int d) { JikiDirect2_2_(Player2, d); }, p2, 10, 5, {-8, -20, -32, -44, -44}},
        {"JikiDirect2_2_ returns", [](int d) { JikiDirect2_2_(Player2, d); }, p2, -10, 8, {-4, 0}},
        {"JikiDirect1_4_", JikiDirect1_4_, p1, -1, 0, {2, 4}},
        {"JikiDirect1_4_ returns", JikiDirect1_4_, p1, 2, 2, {1, 0, 0}},
        {"JikiDirect2_4_ steers player 2", JikiDirect2_4_, p2, 3, 3, {-6, -12}},
        {"JikiDirect2_4_ returns", JikiDirect2_4_, p2, -4, 6, {-1, 0}},
    };
    for (const SteerCase& c : cases) {
        // Clearing all rolls before each case also prepares the check after the loop: the last
        // cases steer player 2, so player 1 must still read 0.
        for (PlayerRec& p : Player) p.Roll = 0;
        c.ship()->Roll = c.from;
        std::vector<std::int16_t> got;
        for (std::size_t i = 0; i < c.rolls.size(); ++i) {
            c.steer(c.dir);
            got.push_back(c.ship()->Roll);
        }
        EXPECT_EQ(got, c.rolls) << c.name;
    }
    EXPECT_EQ(Player1->Roll, 0) << "JikiDirect2_4_ leaves player 1 alone";
}

TEST_F(JikiTest, SteeringAndMovementStopWhenPausedOrFrozen) {
    PlayerRec& p = Fly(0, 3, 1, 100, 100);
    p.Roll = 20;
    Press(0, 0x20);
    for (auto setup : {std::function<void()>([] { NowPause = 11; }),
                       std::function<void()>([&p] { p.JikiFlags = kJikiFrozen; })}) {
        // Pause and flags are reset before each setup, so one blocking condition at a time is
        // tested.
        NowPause = 0;
        p.JikiFlags = 0;
        setup();
        JikiDirect1(0);
        JikiDirect1_2_(0);
        EXPECT_EQ(MoveJiki(&p), 0);
        EXPECT_EQ(MoveJiki_2_(0), 0);
        EXPECT_EQ(p.Roll, 20);
        EXPECT_EQ(X(p), 100);
    }
    // Level 11 stopped the ship above and 10 does not, which fixes the limit between them.
    NowPause = 10;
    p.JikiFlags = 0;
    EXPECT_EQ(MoveJiki(&p), 1) << "pause level 10 still moves";
}

TEST_F(JikiTest, MoveJikiByTheKeyNibble) {
    // The offsets are in sixteenths of a pixel: 32 is 2 pixels and 48 is 3. A diagonal moves half
    // as far on both axes, and opposite keys cancel out.
    const struct {
        std::uint8_t keys;
        int dx16, dy16;  // in 1/16 pixel
    } cases[] = {
        {0x10, -32, 0}, {0x20, 32, 0}, {0x40, 0, -48}, {0x80, 0, 48}, {0x50, -16, -24},
        {0x60, 16, -24}, {0x90, -16, 24}, {0xA0, 16, 24}, {0x30, 0, 0}, {0xC0, 0, 0}, {0x08, 0, 0},
    };
    for (const auto& c : cases) {
        PlayerRec& p = Fly(0, 3, 1, 100, 100);
        Press(0, c.keys);
        const int moved = MoveJiki(&p);
        // Shifting sixteenths by 12 gives 16.16: 32 << 12 is 0x20000, or 2 pixels.
        EXPECT_EQ(p.PosX - (100 << 16), c.dx16 << 12) << std::hex << int(c.keys);
        EXPECT_EQ(p.PosY - (100 << 16), c.dy16 << 12) << std::hex << int(c.keys);
        EXPECT_EQ(moved, c.dx16 || c.dy16 ? 1 : 0);
        EXPECT_EQ(p.HstCount, moved) << "a move is kept in the history, a still ship is not";
    }
}

TEST_F(JikiTest, MoveJikiBanksClampsAndKeepsTheWobble) {
    PlayerRec& p = Fly(0, 3, 1, 100, 100);
    p.Roll = 10;
    std::vector<std::int16_t> rolls;
    for (int i = 0; i < 3; ++i) {
        Press(0, 0x10);
        MoveJiki(&p);
        rolls.push_back(p.Roll);
    }
    // From 10 the ship turns by 6 until it has crossed 0, then by 4.
    EXPECT_EQ(rolls, (std::vector<std::int16_t>{4, -2, -6}));
    EXPECT_EQ(p.RollPtn, 3);
    // The key stays pressed, so the roll goes on from -6 in steps of 4. At -50 it has not passed
    // -51 yet and takes one more step, which ends at -54.
    for (int i = 0; i < 20; ++i) MoveJiki(&p);
    EXPECT_EQ(p.Roll, -54) << "the small step stops once past -51";
    EXPECT_EQ(p.RollPtn, 0x200);

    Press(0, 0x00);
    MoveJiki(&p);
    EXPECT_EQ(p.Roll, -51) << "no key returns by 3";

    // The limits of the record: x 8..216, y 16..300, fractions kept.
    p.PosX = (8 << 16) | 0x8000;
    // The diagonal takes x from 8.5 to 7.5 and y from 300.25 to 301.75. The limit replaces the
    // whole pixels and leaves the fraction, giving 8.5 and 300.75.
    p.PosY = (300 << 16) | 0x4000;
    Press(0, 0x90);
    MoveJiki(&p);
    EXPECT_EQ(p.PosX, (8 << 16) | 0x8000) << "7.5 back to 8";
    EXPECT_EQ(p.PosY, (300 << 16) | 0xC000) << "301.75 back to 300";

    // While RollLock is nonzero, steering must leave the roll alone, or it would fight the swing
    // that DispJiki writes.
    p.RollLock = 5;
    p.Roll = 12;
    Press(0, 0x20);
    MoveJiki(&p);
    EXPECT_EQ(p.Roll, 12) << "the hit wobble owns the roll";
}

TEST_F(JikiTest, MoveJikiTwoUsesCopyTwosLimits) {
    // The ship starts one pixel inside both limits of this copy, x 10 and y 278, so the diagonal
    // moves run into them.
    PlayerRec& p = Fly(1, 2, 1, 11, 277);
    p.Roll = 38;
    Press(1, 0xA0);
    EXPECT_EQ(MoveJiki_2_(1), 1);
    EXPECT_EQ(p.Roll, 42);
    Press(1, 0x90);
    MoveJiki_2_(1);
    MoveJiki_2_(1);
    EXPECT_EQ(X(p), 10);
    EXPECT_EQ(Y(p), 278);
    // Two steps of 6 back from 42, since the roll is still on the side opposite to the turn.
    EXPECT_EQ(p.Roll, 30);
    EXPECT_EQ(p.HstCount, 0) << "copy 2 keeps no history";
    EXPECT_EQ(p.RollPtn, 0);
}

TEST_F(JikiTest, RollPatternCodes) {
    // The high byte holds the side and the low byte the strength, with 0 the steepest: 42 and more
    // is 0x100, 24 to 41 is 0x101, 12 to 23 is 0x102. Rolls within 11 of level give 3.
    const std::pair<std::int16_t, std::uint16_t> codes[] = {
        {42, 0x100}, {60, 0x100}, {41, 0x101}, {24, 0x101}, {12, 0x102}, {11, 3},   {0, 3},
        {-11, 3},    {-12, 0x202}, {-24, 0x201}, {-42, 0x200}, {-52, 0x200},
    };
    for (auto [roll, code] : codes) EXPECT_EQ(GetDirectToDirLev(roll), code) << roll;
    // The way back gives the mildest roll of the range, so a round trip loses detail: 60 becomes
    // 0x100 and then 42.
    const std::pair<std::uint16_t, std::int16_t> rolls[] = {{0x100, 42}, {0x101, 24}, {0x102, 12}, {3, 0},
                                                            {0x200, -42}, {0x201, -24}, {0x202, -12}};
    for (auto [code, roll] : rolls) EXPECT_EQ(GetDirLevToDirect(code), roll) << std::hex << code;

    PlayerRec& p = Fly(0, 3, 1);  // pattern base 2
    // The pose is the base plus or minus the lean: 0x100 gives 2 + 2 = 4 and 0x200 gives 0. The
    // mildest banks share the level pose.
    const std::pair<std::uint16_t, int> poses[] = {{0x100, 4}, {0x101, 3}, {0x102, 2}, {3, 2},
                                                   {0x200, 0}, {0x201, 1}, {0x202, 2}};
    for (auto [code, pose] : poses) {
        p.RollPtn = code;
        EXPECT_EQ(DispJikiBody_GetPtn(&p), pose) << std::hex << code;
    }
    // The results are positions in the twelve-step hit wobble, so the swing can start at the
    // current bank: position 3 is +42 and position 9 is -42. A code with neither side gives 0.
    const std::pair<std::uint16_t, int> phases[] = {{0x100, 3}, {0x101, 2}, {0x102, 1}, {0x200, 9},
                                                    {0x201, 8}, {0x202, 7}, {3, 0},     {0x300, 0}};
    for (auto [code, phase] : phases) {
        p.RollPtn = code;
        EXPECT_EQ(DutchRollDirInit(&p), phase) << std::hex << code;
    }
}

TEST_F(JikiTest, RunInArrivesAtTheTarget) {
    for (int copy : {2, 3, 4}) {
        PlayerRec& p = Fly(0, copy, 1);
        StartRunIn(0, 96);
        int arrived = 0;
        // The limit of 70 calls ends the loop if a run-in does not arrive; `arrived` then stays 0
        // and the check fails.
        for (int call = 1; call <= 70 && !arrived; ++call) {
            const bool done = copy == 3 ? JikiEncount(&p) : copy == 2 ? JikiEncount_2_(0) : JikiEncount_4_(0);
            if (done) arrived = call;
        }
        // From -32 to 96 is 128 pixels, which takes 64 calls at 2 pixels each.
        EXPECT_EQ(arrived, 64) << "copy " << copy;
        EXPECT_EQ(Y(p), 96);
        EXPECT_EQ(X(p), 112);
    }
}

TEST_F(JikiTest, RunInWithTheStageSixWarpWaitsForItsEnd) {
    StageSixWarp();
    PlayerRec& p = Fly(0, 3, 1);
    StartRunIn(0, 128);
    int at128 = 0, at96 = 0;
    for (int call = 1; call <= 200; ++call) {
        EXPECT_FALSE(JikiEncount(&p)) << "no arrival while the warp runs, call " << call;
        if (!at128 && Y(p) == 128) at128 = call;
        // The ship passes 96 on its way up to 128 as well, so that height is recorded only after
        // 128 has been reached.
        if (!at96 && at128 && Y(p) == 96) at96 = call;
    }
    EXPECT_EQ(at128, 80);
    // 160 pixels at 2 a call take 80 calls, and the 32 pixels back take 32 more at 1 a call.
    EXPECT_EQ(at96, 112);
    EXPECT_EQ(EncountPosi[0][3], 1);
    // The ship stands still for the remaining 88 calls and adds nothing to the history, whose
    // count wraps at kPosHistory.
    EXPECT_EQ(p.HstCount, 112 % kPosHistory) << "every move of copy 3's run-in is kept";
    Stg6WarpEnd = 1;
    EXPECT_TRUE(JikiEncount(&p));
    EXPECT_EQ(Y(p), 96);
}

TEST_F(JikiTest, RunInOfModeFourHoldsAtItsOwnTarget) {
    StageSixWarp();
    SetModeByte(1, 4);
    Fly(1, 2, 1);
    StartRunIn(1, 24);
    for (int call = 0; call < 100; ++call) EXPECT_FALSE(JikiEncount_2_(1));
    // 100 calls are more than the 56 pixels up to 24 need at the usual 2 a call, so the ship has
    // been waiting there without reporting an arrival.
    EXPECT_EQ(Y(Player[1]), 24);
    EXPECT_EQ(EncountPosi[1][3], 0);
}

TEST_F(JikiTest, RunOutStopsAtTheTop) {
    StageEnd = 1;
    const struct {
        int copy, ship, top;
    } cases[] = {{3, 1, 384}, {3, 4, 432}, {2, 4, 384}, {4, 4, 384}};
    for (const auto& c : cases) {
        PlayerRec& p = Fly(0, c.copy, c.ship, 100, 300);
        p.Roll = 20;
        bool done = false;
        int calls = 0;
        // The call limit keeps a run-out that does not finish from hanging the test; `done` stays
        // false and is reported below.
        while (!done && calls < 200) {
            done = c.copy == 3 ? JikiEncount(&p) : c.copy == 2 ? JikiEncount_2_(0) : JikiEncount_4_(0);
            ++calls;
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(p.Roll, 0);
        if (c.copy == 2)
            EXPECT_EQ(Y(p), 384) << "copy 2 climbs until above 383";
        else
            EXPECT_EQ(Y(p), c.top) << "copy " << c.copy << " ship " << c.ship;
    }
}

TEST_F(JikiTest, CopyThreeRunOutLevelsThenLeavesWithTheBoost) {
    StageEnd = 1;
    PlayerRec& p = Fly(0, 3, 1, 100, 100);
    DispJkInit(0);
    p.Roll = 7;
    JikiEncount(&p);
    EXPECT_EQ(p.Roll, 4);
    EXPECT_EQ(Y(p), 102);
    EXPECT_EQ(p.NowStatus, kStatusNormal);
    // The roll goes 7, 4, 1, 0, so the third call levels the ship, and the leaving status follows
    // in that same call.
    JikiEncount(&p);
    JikiEncount(&p);
    EXPECT_EQ(p.Roll, 0) << "returns to 0 without crossing";
    EXPECT_EQ(p.NowStatus, kStatusLeaving);
    // The leaving animation (8 frames of 1) sets the boost at its frame 6,
    // then the climb is 4.
    std::vector<int> climbs;
    for (int i = 0; i < 8; ++i) {
        const int y = Y(p);
        // Drawing comes before moving. The sixth draw sets the boost and the move right after it
        // already climbs by 4, which is why the sixth entry is a 4.
        DispJiki(&p);
        JikiEncount(&p);
        climbs.push_back(Y(p) - y);
    }
    EXPECT_EQ(climbs, (std::vector<int>{2, 2, 2, 2, 2, 4, 4, 4}));
    EXPECT_EQ(p.ExitBoost, 1);
    EXPECT_EQ(p.NowStatus, kStatusLeft) << "the end of the leaving animation";
    EXPECT_EQ(Code3(p.BodySprite), PictureCode(3, 64, 4)) << "then the level pose";
}

TEST_F(JikiTest, NormalizeClearsThePerLifeState) {
    for (int copy : {2, 3, 4}) {
        PlayerRec& p = Fly(2, copy, 3);
        // The speed is set to a wrong value first, so the 0x20000 below proves that normalizing
        // writes it.
        p.SpeedH = 0;
        p.Roll = 30, p.RollPtn = 0x101, p.ShotTimer = 5, p.MainShotWait = 6, p.SubShotWait = 7;
        p.BombWait = 8, p.ChargeHold = 9, p.ChargeHold2 = 1, p.ChargeHold3 = 2, p.RollLock = 3;
        p.JikiState = kJikiDown, p.JikiFlags = 0x2C, p.DamageWobble = 40;
        if (copy == 2) JikiNormalize_2_(2);
        if (copy == 3) JikiNormalize(2);
        if (copy == 4) JikiNormalize_4_(2);
        EXPECT_EQ(p.SpeedH, 0x20000);
        // Joining the fields with OR lets one check catch a leftover bit in any of them.
        EXPECT_EQ(p.Roll | p.RollPtn | p.ShotTimer | p.MainShotWait | p.SubShotWait | p.BombWait, 0);
        EXPECT_EQ(p.ChargeHold | p.ChargeHold2 | p.ChargeHold3 | p.RollLock, 0);
        EXPECT_EQ(p.JikiState, kJikiFlying);
        // Copy 2 clears bit 0x08 and leaves the rest, while copies 3 and 4 keep all three bits.
        // DamageWobble survives in copy 3 alone.
        EXPECT_EQ(p.JikiFlags, copy == 2 ? 0x24 : 0x2C) << copy;
        EXPECT_EQ(p.DamageWobble, copy == 3 ? 40 : 0) << copy;
    }
}

TEST_F(JikiTest, HitWobbleSwingsThroughItsTwelveSteps) {
    PlayerRec& p = Fly(0, 3, 1);
    DispJkInit(0);
    p.RollPtn = 3;
    p.WobblePhase = std::uint8_t(DutchRollDirInit(&p));
    p.RollLock = 60;
    std::vector<std::int16_t> rolls;
    for (int frame = 0; frame < 24; ++frame) {
        DispJiki(&p);
        // A step of the swing lasts two draws, so reading the roll on the second draw of each pair
        // gives twelve values for 24 frames.
        if (frame % 2 == 1) rolls.push_back(p.Roll);
    }
    EXPECT_EQ(rolls, (std::vector<std::int16_t>{0, 12, 24, 42, 24, 12, 0, -12, -24, -42, -24, -12}));
    EXPECT_EQ(p.RollLock, 36);
    // From a bank, the swing goes on from the matching step.
    PlayerRec& q = Fly(1, 3, 1);
    DispJkInit(1);
    // Code 0x201 gives phase 8, and step 8 of the list above is -24. A lock of 2 is just long
    // enough to show that one step.
    q.RollPtn = 0x201;
    q.WobblePhase = std::uint8_t(DutchRollDirInit(&q));
    q.RollLock = 2;
    DispJiki(&q);
    DispJiki(&q);
    EXPECT_EQ(q.Roll, -24);
    EXPECT_EQ(q.RollLock, 0);
}

TEST_F(JikiTest, CopyThreeBodyPictures) {
    PlayerRec& p = Fly(0, 3, 1, 50, 70);
    DispJkInit(0);
    const int body = p.BodySprite;
    EXPECT_EQ(AnmObjBuf[body].level, 100);
    EXPECT_EQ(AnmObjBuf[p.MarkSprite].level, 101);
    EXPECT_TRUE(AnmObjBuf[p.MarkSprite].flags & kAnmHidden);
    EXPECT_EQ(p.DispFlag, 1);
    // Pose 4 (0x100 with base 2), 2 frames a pose, frame time 3.
    p.RollPtn = 0x100;
    std::vector<std::uint16_t> codes;
    for (int i = 0; i < 7; ++i) {
        // Pose 4 with two pictures a pose starts at picture 8. The first picture is seen for two
        // draws and the later ones for the full three.
        DispJiki(&p);
        codes.push_back(Code3(body));
    }
    const auto pose = [](int i) { return PictureCode(3, 64, i); };
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{pose(8), pose(8), pose(9), pose(9), pose(9), pose(8), pose(8)}));
    EXPECT_EQ(AnmObjBuf[body].x, 50);
    EXPECT_EQ(AnmObjBuf[body].y, 70);
    EXPECT_EQ(AnmObjBuf[body].zoomX, 64);
    EXPECT_FALSE(AnmObjBuf[body].flags & kAnmHidden);

    JkClrDispFlag(&p);
    DispJiki(&p);
    EXPECT_TRUE(AnmObjBuf[body].flags & kAnmHidden);
    // The display flag is still off here, so being an escort overrides it.
    p.Escort = 1;
    DispJiki(&p);
    EXPECT_FALSE(AnmObjBuf[body].flags & kAnmHidden) << "an escort is always shown";
    EXPECT_EQ(AnmObjBuf[body].zoomX, 80);
}

TEST_F(JikiTest, ShipSixWalksItsChargeListsEntryByEntry) {
    PlayerRec& p = Fly(0, 3, 6);
    DispJkInit(0);
    p.ChargeLevel = 2;
    p.NowStatus = 0x0201;  // charging: 3 frames of 2
    std::vector<std::uint16_t> codes;
    // Three pictures of two draws end on the sixth, which moves the status on and already shows
    // the released picture: pose 2 * 2 + 0 = 4.
    for (int i = 0; i < 6; ++i) {
        DispJiki(&p);
        codes.push_back(Code3(p.BodySprite));
    }
    const auto charging = [](int i) { return PictureCode(3, 172, i); };
    // The end of the charging frames releases; released pictures are pose 2
    // x 2 frames a pose + frame.
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{charging(0), charging(1), charging(1), charging(2), charging(2),
                                                 PictureCode(3, 184, 4)}));
    EXPECT_EQ(p.NowStatus, 0x0401);
    EXPECT_EQ(p.RollPtn, 3);

    p.NowStatus = 0x2001;
    p.Roll = 30;
    // The count left by the charging animation is cleared, so that this one ends after exactly six
    // draws.
    JkAnmCntClr(0);
    for (int i = 0; i < 6; ++i) DispJiki(&p);
    EXPECT_EQ(p.NowStatus, 0x4001);
    EXPECT_EQ(p.Roll, 0);

    p.NowStatus = 0x0201;
    p.ChargeLevel = 0;
    // The picture is noted first, because an unusable level must leave the sprite as it was.
    const std::uint16_t before = Code3(p.BodySprite);
    DispJiki(&p);
    EXPECT_EQ(Code3(p.BodySprite), before) << "no list for a level outside 1..3";
}

TEST_F(JikiTest, ShipsOneToFiveFlashAtTheStartOfTheGather) {
    PlayerRec& p = Fly(0, 3, 2);
    DispJkInit(0);
    p.NowStatus = 0x0201;
    DispJiki(&p);
    EXPECT_EQ(AnmObjBuf[p.BodySprite].palette, 16);
    DispJiki(&p);
    DispJiki(&p);
    EXPECT_EQ(AnmObjBuf[p.BodySprite].palette, 0);
}

TEST_F(JikiTest, StageModeSixStartsPlayerOnesSmoke) {
    // The actor pool is shared by the whole program. It is allocated here only if nobody has done
    // so, and the same flag decides whether the test frees it.
    const bool ownPool = ActvBlank == nullptr;
    if (ownPool) ActvBlankAlloc();
    ActvInit();
    PlayerRec& p = Fly(0, 3, 1, 70, 130);
    DispJkInit(0);
    PlayerRec& q = Fly(1, 3, 1);
    DispJkInit(1);
    SetModeByte(0, 6);
    FrameTraceOn = true;
    // Counts since tracing began, so a total that stays at 1 means that no further smoke was
    // started.
    const auto smokes = [] {
        int n = 0;
        for (int i = 0; i < FrameTraceCnt; ++i) n += std::string(FrameTraceBuf[i].name) == "SequenceAwake";
        return n;
    };
    DispJiki(&p);
    EXPECT_EQ(smokes(), 0) << "only on the 31st-frame ticks";
    NowFrame31 = 1;
    DispJiki(&p);
    // Player 2 is drawn on the same tick, and the single smoke shows that the ship of player 2
    // starts none.
    DispJiki(&q);
    EXPECT_EQ(smokes(), 1);
    ASSERT_EQ(ActvCnt, 1);
    const SeqActv* s = SeqActvOf(ActivityTop);
    EXPECT_EQ(s->kind, kSeqKindPlain);
    EXPECT_EQ(s->x, 70) << "at the ship";
    EXPECT_EQ(s->y, 130);
    // The actor keeps whole pixels, but its script work keeps 16.16, hence the shift.
    EXPECT_EQ(SeqWorkOf(ActivityTop, 0)->x, 70 << 16) << "its script moves from the ship";
    EXPECT_EQ(SeqWorkOf(ActivityTop, 0)->y, 130 << 16);
    // The tick is still on, so the unchanged count is due to the mode alone.
    SetModeByte(0, 0);
    DispJiki(&p);
    EXPECT_EQ(smokes(), 1);
    if (ownPool) ActvBlankFree();
}

TEST_F(JikiTest, CleanAndUnsetTheSprites) {
    PlayerRec& p = Fly(0, 3, 1);
    const int freeBefore = AnmObjCnt;
    DispJkInit(0);
    EXPECT_EQ(AnmObjCnt, freeBefore + 2);
    p.HitOwner = 5;
    DispJikiClean(0);
    EXPECT_EQ(AnmObjCnt, freeBefore);
    EXPECT_EQ(p.BodySprite, 0xFFFF);
    EXPECT_EQ(p.HitOwner, -1);
    DispJkInit(0);
    // A made-up pod sprite number, to show that the pods are forgotten together with the body and
    // the mark.
    p.Opt[2].OptSprite = 7;
    DispJikiAnmUnSet(0);
    EXPECT_EQ(p.BodySprite, 0xFFFF);
    EXPECT_EQ(p.MarkSprite, 0xFFFF);
    EXPECT_EQ(p.Opt[2].OptSprite, 0xFFFF);
    EXPECT_EQ(AnmObjCnt, freeBefore + 2) << "forgotten, not freed";
}

TEST_F(JikiTest, BrokenPictureListsAreReportedNotRead) {
    PlayerRec& p = Fly(0, 3, 1);
    DispJkInit(0);
    std::uint8_t* rec = Record(3, 1);
    rec[64] = 0x00, rec[65] = 0x0F, rec[66] = 0xFF, rec[67] = 0xF0;  // past the sequence image
    // Cleared after init, so the entries counted below come from the draw.
    AssertLogClear();
    const std::uint16_t before = Code3(p.BodySprite);
    DispJiki(&p);
    EXPECT_EQ(Code3(p.BodySprite), before);
    EXPECT_GT(AssertLogCount(), 0);

    // A list whose patterns run off the image's end.
    PlayerRec& q = Fly(1, 3, 2);
    DispJkInit(1);
    q.RollPtn = 0x100;
    // The list itself can be found here, unlike ship 1's, so the draw gets as far as the picture
    // check. Using another ship keeps the broken list above out of this case.
    Put16(Record(3, 2), 112, 20000);
    AssertLogClear();
    DispJiki(&q);
    EXPECT_TRUE(AssertLogHas("picture outside the data image"));
}

}  // namespace
