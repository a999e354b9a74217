// Copy 2's own shot step: its pool's take, the frame routines' revisits, the
// plain move, draw and free.
#include <gtest/gtest.h>

#include <vector>

#include "arcade/shot/shot_2.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "support/shot_data_2.h"

namespace {

using testing_support::Shot2DataTest;

// Pool indexes in the order the routines ran. It is shared because a routine is handed nothing but
// an index; SetUp empties it before each test.
std::vector<int> visited;
// Frees its shot before it answers 1, so the manager must look at the same place in the list
// again, where another shot may now stand.
int freesItself(int index) {
    visited.push_back(index);
    ShotInawake_2_(index);
    return 1;
}
int keeps(int index) {
    visited.push_back(index);
    return 0;
}
// Answers "freed" without freeing.
int lies(int index) {
    visited.push_back(index);
    return 1;
}

class ShotManager2Test : public Shot2DataTest {
  protected:
    void SetUp() override {
        Shot2DataTest::SetUp();
        visited.clear();
        NextFrame();
    }
    // A shot of kind 2 (no owner count) at (x, y) pixels with a speed.
    ShotRec_2_& shot(int x, int y, int vx, int vy, ShotFunc_2_ f = nullptr) {
        const std::uint16_t i = ShotAwake_2_();
        EXPECT_NE(i, 0xFFFF);
        ShotRec_2_& s = ShotBuf_2_[i];
        s.kind = 2;
        s.pattern = Picture(3);
        s.x = x << 16, s.y = y << 16;
        s.vx = vx << 16, s.vy = vy << 16;
        s.func = f;
        return s;
    }
};

TEST_F(ShotManager2Test, A257thShotIsRefusedAndChangesNothing) {
    for (int i = 0; i < kShots_2_; ++i) ASSERT_EQ(ShotAwake_2_(), i);
    ShotBuf_2_[5].x = 1234;
    EXPECT_EQ(ShotAwake_2_(), 0xFFFF);
    EXPECT_EQ(ShotBlankPtr_2_, kShots_2_);
    // The value survives, so a refused take does not clear a shot in use.
    EXPECT_EQ(ShotBuf_2_[5].x, 1234);
}

TEST_F(ShotManager2Test, ARoutineThatFreesItsShotHasTheSamePlaceVisitedAgain) {
    shot(10, 10, 0, 0, freesItself);
    shot(20, 10, 0, 0, keeps);
    shot(30, 10, 0, 0, freesItself);
    shot(40, 10, 0, 0, keeps);
    ShotManager_2_();
    // 0 frees: 3 moves into its place; 3 keeps; 1 keeps; 2 frees and is last.
    EXPECT_EQ(visited, (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(ShotBlankPtr_2_, 2);
    EXPECT_EQ(ShotPrtCnt_2_, 0) << "routines draw for themselves";
    visited.clear();
    // Live indexes stand first in the list, free ones behind them. After the pass above it reads
    // 3, 1, 2, 0 with two live, so this shot gets index 2 and is visited last.
    shot(50, 10, 0, 0, lies);
    ShotManager_2_();
    // The live count did not fall, so the manager must move on; going by the answer alone would
    // visit the same place for ever.
    EXPECT_EQ(visited, (std::vector<int>{3, 1, 2})) << "a routine that answers so falsely runs once";
}

TEST_F(ShotManager2Test, APlainShotMovesIsDrawnAndIsFreedOutsideTheField) {
    ShotRec_2_& s = shot(100, 200, 3, -4);
    s.flip[0] = 0x80;
    ShotManager_2_();
    EXPECT_EQ(s.x >> 16, 103);
    EXPECT_EQ(s.y >> 16, 196);
    ASSERT_EQ(ShotPrtCnt_2_, 1);
    const VdcAtb r = VdcAtbLoad(Shot_Prt_2_[0]);
    EXPECT_EQ(r.x, (103 - 8) & 0x3FF);
    EXPECT_EQ(r.y, (196 - 8) & 0x3FF);
    EXPECT_EQ(r.code, 0x2103);
    EXPECT_EQ(r.sizeX & 0x80, 0x80);
    EXPECT_EQ(r.sizeY & 0x20, 0x20);
    EXPECT_EQ(r.zoomX, 63);
    EXPECT_EQ(r.zoomY, 63);

    // The field's edges: x -16..240, y -16..336 stay; one step past goes.
    struct Case {
        int x, y;
        bool stays;
    };
    const Case cases[] = {{-16, 0, true}, {-17, 0, false}, {240, 0, true}, {241, 0, false},
                          {0, -16, true}, {0, -17, false}, {0, 336, true}, {0, 337, false}};
    for (const Case& c : cases) {
        // Each case needs an empty pool, so that the count afterwards speaks for its one shot.
        // With no speed, the edge is tested at exactly the place given.
        ShotManagerInit_2_();
        NextFrame();
        shot(c.x, c.y, 0, 0);
        ShotManager_2_();
        EXPECT_EQ(ShotBlankPtr_2_, c.stays ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(ShotPrtCnt_2_, 1) << "drawn before it is freed";
    }
}

}  // namespace
