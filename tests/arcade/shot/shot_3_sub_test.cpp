/*
 * Launches ship 6's sub shots and the special shot of CreateJk0SpShot from prepared data and
 * checks their aim, limits, flight, pictures and release. The launch tests read the new records
 * before the manager has run, adding one step of velocity by hand; the flight tests call NextFrame
 * and ShotManager and then read sprite record 2. The tests share the shot pool, its index list and
 * the players' live counts, so ShotManagerInit empties the pool wherever a test starts over.
 */
#include "arcade/shot/shot_3_sub.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/vdcatb.h"
#include "support/shot_data.h"

namespace {

using testing_support::ShotDataTest;

class Ship6SubShotTest : public ShotDataTest {
  protected:
    void SetUp() override {
        ShotDataTest::SetUp();
        SrchOldLstCnt = 0;
        NowLockPoint = 0;
        skillValue[kSkillSubPower] = 0;
    }
    void TearDown() override {
        SrchOldLstCnt = 0;
        skillValue[kSkillSubPower] = 0;
        ShotDataTest::TearDown();
    }
    static const ShotWork& Shot(int k) { return ExShotBuf[ExShotBlank[k]]; }
    // Where shot k stands once its first move is made.
    static int X(int k) { return (Shot(k).x + Shot(k).vx) >> 16; }
    static int Y(int k) { return (Shot(k).y + Shot(k).vy) >> 16; }
};

TEST_F(Ship6SubShotTest, WithoutTargetFliesAtTheRecordAngleStartingOut) {
    for (int power : {2, 3}) {
        ShotManagerInit();
        PlayerRec& p = Fly(0, 6, power, 100, 100);
        NextFrame();
        EXPECT_EQ(Jk5NewSubShot(0), 1);
        EXPECT_TRUE(Sounded(267));
        ASSERT_EQ(ExShotBlankPtr, 2);
        EXPECT_EQ(p.LiveSub, 2);
        // The distance covers the starting offset and the first move together. At power 3, shot 1
        // heads along x from 104 and reaches 119 while y stays at 105.
        const int out = power == 2 ? 7 : 15;
        EXPECT_EQ(Shot(0).angle, 0);
        EXPECT_EQ(X(0), 96);
        EXPECT_EQ(Y(0), 105 + out) << "power " << power;
        EXPECT_EQ(Shot(1).angle, 64);
        EXPECT_EQ(X(1), 104 + out);
        EXPECT_EQ(Y(1), 105);
        EXPECT_EQ(Shot(0).power, power == 2 ? 20 : 30);
        EXPECT_EQ(Shot(0).score, 2);
        EXPECT_EQ(Shot(0).kind, kShotSub);
    }
}

TEST_F(Ship6SubShotTest, AimsAtTheListedTarget) {
    ActvTask target{};
    SeqWorkOf(&target, 0)->x = 104 << 16;
    SeqWorkOf(&target, 0)->y = 205 << 16;
    SrchOldLstBuf[0] = &target;
    SrchOldLstCnt = 1;
    Fly(0, 6, 3, 100, 100);
    ASSERT_EQ(Jk5NewSubShot(0), 1);
    // Shot 1 starts at (104, 105) with the target straight up: 15 px out along y.
    EXPECT_EQ(Shot(1).angle, 0) << "aimed, not the record's 64";
    EXPECT_EQ(X(1), 104);
    EXPECT_EQ(Y(1), 105 + 15);
    // From x 96 the target is 8 across and 100 up, about 3 units of 256, so the angle must be
    // small but not zero.
    EXPECT_GT(Shot(0).angle, 0) << "shot 0 turns right toward it";
    EXPECT_LT(Shot(0).angle, 16);
}

TEST_F(Ship6SubShotTest, LimitAndSkillAndPool) {
    PlayerRec& p = Fly(0, 6, 2);
    p.LiveSub = 7;  // 7 + 2 > 8
    EXPECT_EQ(Jk5NewSubShot(0), 0);
    EXPECT_EQ(ExShotBlankPtr, 0);
    skillValue[kSkillSubPower] = 1;  // limit 12
    EXPECT_EQ(Jk5NewSubShot(0), 1);
    EXPECT_EQ(p.LiveSub, 9);

    ShotManagerInit();
    p.LiveSub = 0;
    // Leaves one free record for a volley of two. The first shot is made and counted before the
    // second fails, so a result of 0 does not mean that nothing was launched.
    for (int i = 0; i < kExShots - 1; ++i) ExShotAwake();
    EXPECT_EQ(Jk5NewSubShot(0), 0) << "the pool ran out mid-volley";
    EXPECT_EQ(p.LiveSub, 1) << "the shot made stays counted";
}

TEST_F(Ship6SubShotTest, AcceleratesPicksItsPictureByQuadrantAndLeaves) {
    // In the second and fourth quadrants the pictures run backward: 12 units in gives picture 3 at
    // angle 12 but picture 0 at 76. The flips then mirror the same four pictures round the circle.
    struct Case {
        int angle, picture, flipX, flipY;
    } cases[] = {{0, 0, 0, 0}, {12, 3, 0, 0}, {64, 3, 0, 1}, {76, 0, 0, 1}, {128, 0, 1, 1}, {200, 1, 1, 0}};
    for (const Case& c : cases) {
        ShotManagerInit();
        NextFrame();
        Fly(0, 6, 2);
        ASSERT_EQ(Jk5NewSubShot(0), 1);
        ShotWork& s = ExShotBuf[ExShotBlank[0]];
        s.angle = std::uint16_t(c.angle);
        // Cuts shot 1 from the list without freeing it, so LiveSub stays at 2 and the single
        // release at the end brings it to 1.
        ExShotBlankPtr = 1;
        ShotManager();
        EXPECT_EQ(s.speed, 3 << 16);
        const VdcAtb r = VdcAtbLoad(2);
        EXPECT_EQ(r.code, 0x3100 + c.picture) << c.angle;
        EXPECT_EQ((r.sizeX & 0x80) != 0, c.flipX != 0) << c.angle;
        EXPECT_EQ((r.sizeY & 0x80) != 0, c.flipY != 0) << c.angle;
    }
    ShotWork& s = ExShotBuf[ExShotBlank[0]];
    s.x = 235 << 16;
    ShotManager();
    EXPECT_EQ(ExShotBlankPtr, 0);
    EXPECT_EQ(Player[0].LiveSub, 1) << "freed as a counted sub shot";
}

}  // namespace

namespace {

using Jk0SpShotTest = testing_support::ShotDataTest;

TEST_F(Jk0SpShotTest, WaitsThenAcceleratesCyclingItsPictures) {
    ShotWork* s = CreateJk0SpShot(1, 100, 50, seq3.data() + spShotAt);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Player[1].LiveSpecial, 1);
    EXPECT_EQ(s->kind, kShotSpecial);
    EXPECT_EQ(s->power, 9);
    std::vector<int> ys, codes;
    for (int f = 0; f < 6; ++f) {
        NextFrame();
        ShotManager();
        ys.push_back(s->y >> 16);
        codes.push_back(VdcAtbLoad(2).code - 0x3100);
    }
    // From y 50 it moves 1 pixel a frame twice, then 2, then holds at 3.
    EXPECT_EQ(ys, (std::vector<int>{51, 52, 54, 57, 60, 63}));
    // Picture 0 shows for one frame at the start, later ones for two, and after picture 2 the
    // cycle returns to 0.
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 1, 2, 2, 0}));
    s->hit = 1;
    ShotManager();
    EXPECT_EQ(ExShotBlankPtr, 0);
    EXPECT_EQ(Player[1].LiveSpecial, 0);
    ShotManagerInit();
    for (int i = 0; i < kExShots; ++i) ExShotAwake();
    EXPECT_EQ(CreateJk0SpShot(1, 100, 50, seq3.data() + spShotAt), nullptr);
    EXPECT_EQ(Player[1].LiveSpecial, 0);
}

}  // namespace
