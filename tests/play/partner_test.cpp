#include "play/partner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/core/random.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/player/player.h"
#include "save/step_data.h"

namespace {

constexpr std::int32_t kPx = 65536;

class PartnerTest : public ::testing::Test {
  protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        PlayerRecordsClear();
        stepDataClear();
        PartnerReset();
        FireManagerInit();
        RandomClear();
    }
    // Player i's AI bytes of the stage record.
    static void Ai(int i, int kind, int order, int speed, int dist, int locate) {
        setStep8(step_at::kAi + i, kind);
        setStep8(step_at::kAi + 4 + i, order);
        setStep8(step_at::kAi + 8 + i, speed);
        setStep8(step_at::kAi + 12 + i, dist);
        setStep8(step_at::kAi + 16 + i, locate);
    }
    static void At(int i, int x, int y) {
        Player[i].PosX = x * kPx;
        Player[i].PosY = y * kPx;
    }
    // A live enemy bullet at (x, y) px moving by (vx, vy) px a step along `angle`.
    static FireWork& Bullet(int x, int y, double vx, double vy, int angle) {
        FireWork& b = FireBuf[FireAwake()];
        b = FireWork{};
        b.x = x * kPx;
        b.y = y * kPx;
        b.vx = std::int32_t(vx * kPx);
        b.vy = std::int32_t(vy * kPx);
        b.angle = std::uint16_t(angle);
        b.sizeClass = -1;
        return b;
    }
};

TEST_F(PartnerTest, InitPartInfoPicksTheRoutineAndItsTableValues) {
    struct Row {
        int kind, order, speed, dist, locate;
        MovePartnerFn routine;
        int leader;
        float speedFactor, offX, offY;
        int angle;
    } rows[] = {
        {1, 2, 3, 2, 0, MoveFollower, 2, 245000, 25, 28, 0},
        {4, 0, 0, 6, 5, MoveFollower, 0, 125000, -37, 0, 0},   // locate 5: right column, middle row
        {5, 3, 6, 0, 8, MoveAiFollower, 3, 335000, -19, -20, 0},
        {2, 0, 1, 3, 10, MoveSemicircle, 0, 145000, 45, 0, 272},  // locate 10: start 1, sign row 1
        {2, 0, 1, 3, 26, MoveSemicircle, 0, 145000, 45, -45, -192},
        {3, 1, 2, 1, 3, MoveCircle, 1, 165000, 37, 37, 47},
        // Bytes outside their tables: speed and distance clamped, locate taken
        // non-negative by mod and clamped by division, a leader past 3 is player 1.
        {1, 7, 12, -3, -4, MoveFollower, 0, 335000, -19, 20, 0},
        {3, -1, -2, 9, -5, MoveCircle, 0, 125000, 57, 57, 64},
    };
    for (const Row& r : rows) {
        Ai(1, r.kind, r.order, r.speed, r.dist, r.locate);
        PartAngle[1] = 0;
        InitPartInfo(1);
        const std::string at = "kind " + std::to_string(r.kind) + " locate " + std::to_string(r.locate);
        EXPECT_EQ(MovePartner[1], r.routine) << at;
        EXPECT_EQ(PartLeader[1], r.leader) << at;
        EXPECT_FLOAT_EQ(PartSpeed[1], r.speedFactor) << at;
        EXPECT_FLOAT_EQ(PartOffsetX[1], r.offX) << at;
        EXPECT_FLOAT_EQ(PartOffsetY[1], r.offY) << at;
        EXPECT_EQ(PartAngle[1], r.angle) << at;
    }
}

TEST_F(PartnerTest, KindsZeroSixAndUnknown) {
    EXPECT_EQ(MovePartner[2], &DontMove) << "a first stage starts with no movement";
    Ai(2, 9, 0, 0, 0, 0);
    InitPartInfo(2);
    EXPECT_EQ(MovePartner[2], &DontMove) << "an unknown kind keeps what the entry had";
    MovePartner[2](2);  // and it is callable

    Ai(2, 1, 0, 0, 4, 0);
    InitPartInfo(2);
    Ai(2, 6, 0, 5, 0, 0);
    InitPartInfo(2);
    EXPECT_EQ(MovePartner[2], &MoveFollower);
    EXPECT_FLOAT_EQ(PartSpeed[2], 305000);
    EXPECT_FLOAT_EQ(PartOffsetX[2], 31) << "kind 6 keeps the offsets";
    Ai(2, 9, 0, 0, 0, 0);
    InitPartInfo(2);
    EXPECT_EQ(MovePartner[2], &MoveFollower);
    Ai(2, 0, 0, 0, 0, 0);
    InitPartInfo(2);
    EXPECT_EQ(MovePartner[2], &DontMove);
}

TEST_F(PartnerTest, AShotDownLeaderIsPassedOverInTheSameStep) {
    Ai(1, 1, 3, 3, 0, 4);  // follows 3, no offset
    Ai(2, 1, 1, 3, 0, 4);  // follows 1
    Ai(3, 1, 0, 3, 0, 4);
    for (int i = 1; i <= 3; ++i) InitPartInfo(i);
    At(0, 100, 100);
    At(1, 50, 50);
    At(2, 60, 60);
    At(3, 150, 120);
    Player[1].JikiState = kJikiDown;
    MoveFollower(2);
    EXPECT_EQ(PartLeader[2], 3) << "the leader's leader, stored";
    EXPECT_EQ(Player[2].PartRef[0], Player[3].PosX);
    EXPECT_EQ(Player[2].PartRef[1], Player[3].PosY);
    EXPECT_GT(Player[2].PosX, 60 * kPx);

    // Shot down all round: the walk stops after three hops.
    Ai(1, 1, 2, 0, 0, 4);
    Ai(2, 1, 3, 0, 0, 4);
    Ai(3, 1, 1, 0, 0, 4);
    for (int i = 1; i <= 3; ++i) {
        InitPartInfo(i);
        Player[i].JikiState = kJikiDown;
    }
    EXPECT_EQ(PartnerLeader(1), 2);
    EXPECT_EQ(PartLeader[1], 2);
    // Player 1 ends the walk even when shot down.
    Ai(2, 1, 0, 0, 0, 4);
    InitPartInfo(2);
    Player[0].JikiState = kJikiDown;
    EXPECT_EQ(PartnerLeader(1), 0);
}

TEST_F(PartnerTest, FollowerSteersScalesAndDamps) {
    Ai(1, 1, 0, 3, 0, 4);  // speed 245000, no offset
    InitPartInfo(1);
    At(0, 100, 100);
    At(1, 100, 50);
    MoveFollower(1);
    // Pull 50 px x 0.0055 = 0.275 (below 1: not scaled), moved by x 245000, then x 0.82.
    EXPECT_NEAR(Player[1].PosY, 50 * kPx + 0.275 * 245000, 2);
    EXPECT_EQ(Player[1].PosX, 100 * kPx);
    EXPECT_NEAR(Player[1].PartVel[1], 0.275 * 0.82, 1e-5);

    // Far away: the velocity is brought to length 1.22.
    At(1, 100, -200);
    Player[1].PartVel[0] = Player[1].PartVel[1] = 0;
    MoveFollower(1);
    EXPECT_NEAR(Player[1].PosY, -200 * kPx + 1.22 * 245000, 2);
    EXPECT_NEAR(Player[1].PartVel[1], 1.22 * 0.82, 1e-5);
}

TEST_F(PartnerTest, WithoutBulletsTheAiFollowerIsAFollowerWithItsOwnConstants) {
    Ai(1, 5, 0, 0, 2, 0);  // offsets (25, 28)
    Ai(2, 1, 0, 0, 2, 0);
    InitPartInfo(1);
    InitPartInfo(2);
    PartSpeed[2] = 245000;
    At(0, 112, 150);
    At(1, 40, 30);
    At(2, 40, 30);
    for (int step = 0; step < 2; ++step) {
        const float v1 = Player[1].PartVel[1], v2 = Player[2].PartVel[1];
        EXPECT_NEAR(v1, v2 * std::pow(0.77f / 0.82f, float(step)), 1e-5) << "damping 0.77 against 0.82";
        MoveAiFollower(1);
        MoveFollower(2);
        if (step == 0) {
            EXPECT_EQ(Player[1].PosX, Player[2].PosX);
            EXPECT_EQ(Player[1].PosY, Player[2].PosY);
        }
        EXPECT_EQ(Player[1].PartRef[0], Player[0].PosX);
        EXPECT_EQ(PartDodge[1], 0);
    }
}

TEST_F(PartnerTest, DodgeStepWeighsTheBulletsInReach) {
    At(1, 112, 100);
    // No bullets: the reference is the ship itself.
    EXPECT_EQ(MoveAiStep1(&Player[1]), 0);
    EXPECT_EQ(Player[1].PartRef[0], Player[1].PosX);

    // 5 px above, falling 3 px a step: d2 25 gives class 3, speed 9 class 2,
    // weight 2 + 22 - 3 = 21. Straight at the ship with no velocity of its
    // own: the escape is h - 64, to the right.
    Bullet(112, 105, 0, -3, 128);
    EXPECT_EQ(MoveAiStep1(&Player[1]), 1);
    EXPECT_EQ(Player[1].PartRef[0], Player[1].PosX + 21 * kPx);
    EXPECT_EQ(Player[1].PartRef[1], Player[1].PosY);

    // Near the left edge the leftward escape is out of reach.
    FireManagerInit();
    At(1, 5, 100);
    Bullet(5, 105, 0, -3, 128);
    MoveAiStep1(&Player[1]);
    EXPECT_EQ(Player[1].PartRef[0], Player[1].PosX + 21 * kPx);
    At(1, 200, 100);
    FireManagerInit();
    Bullet(200, 105, 0, -3, 128);
    MoveAiStep1(&Player[1]);
    EXPECT_EQ(Player[1].PartRef[0], Player[1].PosX - 21 * kPx) << "near the right edge: to the left";
}

TEST_F(PartnerTest, LightBulletsDoNotMakeThePartnerDodge) {
    At(1, 112, 100);
    // 25 px above and slow: d2 625 is class 18, speed class 1: weight 5.
    Bullet(112, 125, 0, -0.5, 128);
    EXPECT_EQ(MoveAiStep1(&Player[1]), 0);
    EXPECT_EQ(Player[1].PartRef[0], Player[1].PosX);
    // Out of reach or behind: never counted.
    Bullet(112, 94, 0, -3, 128);   // falling, already below the ship
    Bullet(112, 140, 0, -3, 128);  // d2 1600
    Bullet(112, 106, 0, 3, 0);     // rising from above
    EXPECT_EQ(MoveAiStep1(&Player[1]), 0);
    // A second light bullet: 10 > 8.
    Bullet(113, 125, 0, -0.5, 128);
    EXPECT_EQ(MoveAiStep1(&Player[1]), 1);
}

TEST_F(PartnerTest, TheAiFollowerStopsOnItsFirstDodgeStep) {
    Ai(1, 5, 0, 0, 0, 4);
    InitPartInfo(1);
    At(0, 112, 200);
    At(1, 112, 100);
    Bullet(112, 105, 0, -3, 128);
    Player[1].PartVel[0] = 0.9f;
    Player[1].PartVel[1] = -0.9f;
    MoveAiFollower(1);
    EXPECT_EQ(PartDodge[1], 1);
    // From rest toward the dodge point 21 px to the right: 21 x 0.0055.
    EXPECT_NEAR(Player[1].PartVel[0], 21 * 0.0055 * 0.77, 1e-5);
    EXPECT_NEAR(Player[1].PartVel[1], 0, 1e-6);
    const float keep = Player[1].PartVel[0];
    MoveAiFollower(1);
    EXPECT_GT(Player[1].PartVel[0], keep) << "later dodging steps keep the velocity";
}

TEST_F(PartnerTest, CircleAndSemicircleAngles) {
    struct Row {
        MovePartnerFn routine;
        float speed;
        int from;
        int next, after;
    } rows[] = {
        {MoveSemicircle, 150000, 390, 391, 392},
        {MoveSemicircle, 150000, 392, -121, -122},  // 392 or more: on at -120
        {MoveSemicircle, 150000, -263, -264, 249},  // below -263: back to 248
        {MoveSemicircle, 250000, 390, 392, -122},
        {MoveCircle, 150000, 254, 255, 0},
        {MoveCircle, 200000, 255, 1, 3},
    };
    for (const Row& r : rows) {
        PartSpeed[1] = r.speed;
        PartAngle[1] = r.from;
        r.routine(1);
        EXPECT_EQ(PartAngle[1], r.next) << "from " << r.from;
        r.routine(1);
        EXPECT_EQ(PartAngle[1], r.after) << "from " << r.from;
    }
}

TEST_F(PartnerTest, ReverserMultiAndAvoider) {
    // The reverser steers to the mirrored point.
    At(1, 100, 100);
    Player[1].PartRef[0] = 24 * kPx;
    Player[1].PartRef[1] = 100 * kPx;
    MoveReverser(1);
    EXPECT_GT(Player[1].PosX, 100 * kPx);

    // The multiplayer steering has no length limit: 200 px x 0.007 = 1.4.
    At(2, 0, 100);
    Player[2].PartRef[0] = 200 * kPx;
    Player[2].PartRef[1] = 100 * kPx;
    MoveMulti(2);
    EXPECT_NEAR(Player[2].PosX, 1.4 * 140000, 2);

    // Close to player 1 the avoider backs away from its reference and
    // targets where it is.
    At(0, 100, 100);
    At(3, 110, 100);
    Player[3].PartRef[0] = 100 * kPx;
    Player[3].PartRef[1] = 100 * kPx;
    MoveAvoider(3);
    EXPECT_GT(Player[3].PosX, 110 * kPx);
    EXPECT_FLOAT_EQ(Player[3].PartTarget[0], float(Player[3].PosX >> 16));
    // Far away it heads for its target.
    At(3, 200, 100);
    Player[3].PartVel[0] = Player[3].PartVel[1] = 0;
    Player[3].PartTarget[0] = 200;
    Player[3].PartTarget[1] = 200;
    MoveAvoider(3);
    EXPECT_GT(Player[3].PosY, 100 * kPx);
}

TEST_F(PartnerTest, NewTargetsLeadBackIntoTheField) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Seed(seed);
        PosiNearest(1);
        EXPECT_GE(Player[1].PartTarget[0], 132);
        EXPECT_LT(Player[1].PartTarget[0], 188);
        EXPECT_GE(Player[1].PartTarget[1], 36);
        EXPECT_LT(Player[1].PartTarget[1], 92);

        struct Row {
            float x, y;
            int dx, dy;  // the sign each coordinate must move by
        } rows[] = {
            {10, 150, 1, 0},   // left edge: rightward
            {210, 150, -1, 0}, // right edge: leftward
            {10, 10, 1, 1},    // bottom left
            {210, 250, -1, -1},  // top right
            {100, 260, 0, -1},   // top middle
        };
        for (const Row& r : rows) {
            Player[1].PartTarget[0] = r.x;
            Player[1].PartTarget[1] = r.y;
            PosiAvoider(1);
            const float mx = Player[1].PartTarget[0] - r.x, my = Player[1].PartTarget[1] - r.y;
            EXPECT_NEAR(std::hypot(mx, my), 14, 0.01) << "seed " << seed;
            if (r.dx) {
                EXPECT_GT(mx * float(r.dx), 0) << "seed " << seed << " at " << r.x << "," << r.y;
            }
            if (r.dy) {
                EXPECT_GT(my * float(r.dy), 0) << "seed " << seed << " at " << r.x << "," << r.y;
            }
        }
    }
}

TEST_F(PartnerTest, MoveSteerScalesOnlyFromLengthOne) {
    Player[1].PartVel[0] = 0.6f;
    Player[1].PartVel[1] = 0.0f;
    MoveSteer(&Player[1], 2.0f, 100000);
    EXPECT_EQ(Player[1].PosX, 60000);
    Player[1].PartVel[0] = 3.0f;
    Player[1].PartVel[1] = 4.0f;
    MoveSteer(&Player[1], 2.0f, 100000);
    EXPECT_EQ(Player[1].PosX, 60000 + 120000);
    EXPECT_EQ(Player[1].PosY, 160000);
}

}  // namespace
