/*
 * Checks what one pass of FireManager does with bullets that are already live: removal at the
 * borders, animation, sprite records and draw lists. Bullets are spawned through the fixture, then
 * moved or marked by hand, and a pass is run. The three copies share one pool and one pass but end
 * up in different lists, so the tests follow each copy to its own. Running out of records or list
 * entries, or lacking a picture, costs a bullet its sprite but not its life.
 */
#include <gtest/gtest.h>

#include "arcade/fire/fire_fixture.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/vram.h"

namespace {

using testing_support::FireCmd;

class FireManagerTest : public testing_support::FireTest {
  protected:
    // A standing bullet of the copy placed at (x, y) before the next pass.
    FireWork& standing(int copy, int x, int y, int cls = 0) {
        // Speed 0 keeps the bullet where the test puts it, unless the test sets a velocity itself.
        speed(copy, 0, 0, 0, 0);
        FireCmd c = cmd(copy);
        c.cls = std::int16_t(cls);
        // A new bullet goes on top of the stack, so the old count is its position.
        const int before = FireBlankPtr;
        EXPECT_EQ(copy == 3 ? fire3(c) : copy == 4 ? fire4(c) : fire2(c), 1);
        FireWork& w = live(before);
        // Set after the spawn, because NewFire refuses origins outside the field, and some tests
        // need x = 232 or y = -8.
        w.x = x * kOne, w.y = y * kOne;
        return w;
    }
};

// The kept range is -8 to 232 in x and -8 to 328 in y, ends included. The bullet at 232 moves to
// 233 in this pass and is still live, because the check came before the move.
TEST_F(FireManagerTest, BulletsOutsideTheBordersAreRemovedBeforeTheyMove) {
    struct Case {
        int x, y;
        bool kept;
    };
    for (const Case& b : {Case{232, 328, true}, Case{-8, -8, true}, Case{233, 100, false}, Case{100, -9, false},
                          Case{-9, 100, false}, Case{100, 329, false}}) {
        FireManagerInit();
        FireWork& w = standing(3, b.x, b.y);
        w.vx = kOne;
        frame();
        EXPECT_EQ(FireBlankPtr, b.kept ? 1 : 0) << b.x << "," << b.y;
        if (b.kept) {
            EXPECT_EQ(px(w), b.x + 1);
            EXPECT_GE(w.sprite, 2);  // drawn
        }
    }
    // Marked ones go too; the stack position is looked at again after a swap.
    FireManagerInit();
    standing(3, 10, 10).remove = 1;
    standing(3, 20, 20).remove = 1;
    FireWork& kept = standing(3, 30, 30);
    frame();
    ASSERT_EQ(FireBlankPtr, 1);
    EXPECT_EQ(&live(0), &kept);
}

// The recorded frames show the step: two passes on the opening frame 2, then a jump to 4, the
// start of the loop, and a new frame every third pass.
TEST_F(FireManagerTest, OpeningFramesShowOnlyUntilTheFirstStep) {
    // Spawned while the clock is 1: phase 1, steps when the clock is back at 1.
    FireAnmCnt = 1;
    FireAnmInitPtn = 2;
    FireWork& w = standing(3, 100, 100);
    EXPECT_EQ(w.phase, 1);
    EXPECT_EQ(w.frame, 2);
    std::vector<int> frames;
    for (int f = 0; f < 10; ++f) {
        frame();
        frames.push_back(w.frame);
    }
    // 12 frames: 4..11 loop.
    EXPECT_EQ(frames, (std::vector<int>{2, 2, 4, 4, 4, 5, 5, 5, 6, 6}));
    EXPECT_EQ(FireAnmInitPtn, 3);
}

// The frame offset is -8 in both axes, so a bullet at (100, 50) is drawn from (92, 42). Copies 3
// and 4 also carry their copy mark in the x word; copy 2 has none.
TEST_F(FireManagerTest, SpriteRecordsOfTheThreeCopies) {
    standing(3, 100, 50, 0);
    FireWork& w4 = standing(4, 100, 50, 4);
    // Both mirror bits are set, and they come back as the 0x80 in sizeX and sizeY. The position
    // stays 92, since 100 - 16 + 8 gives the same as 100 - 8.
    w4.flip4 = 0x8080;
    standing(2, 100, 50, 1);
    frame();
    const VdcAtb r3 = VdcAtbLoad(live(0).sprite);
    EXPECT_EQ(r3.x, (92 & 0x3FF) | kVdcCopy_3_);
    EXPECT_EQ(r3.y, 42);
    EXPECT_EQ(r3.sizeY, 0x10);
    EXPECT_EQ(r3.palette, 0x40);
    EXPECT_EQ(r3.code, 0x100);
    EXPECT_EQ(PriorityTbl[115], live(0).sprite);

    const VdcAtb r4 = VdcAtbLoad(w4.sprite);
    // Mirrored in x and y: x - 16 - (int8)(-8).
    EXPECT_EQ(r4.x, (92 & 0x3FF) | kVdcCopy_4_);
    EXPECT_EQ(r4.y, 42);
    EXPECT_EQ(r4.sizeX, 0x80);
    EXPECT_EQ(r4.sizeY, 0x90);
    EXPECT_EQ(r4.zoomX, 63);
    EXPECT_EQ(r4.code, 0x104);

    const FireWork& w2 = live(2);
    const VdcAtb r2 = VdcAtbLoad(w2.sprite);
    EXPECT_EQ(r2.x, 92);
    EXPECT_EQ(r2.sizeY, 0x20);
    EXPECT_EQ(r2.palette, 2);
    // The table holds the same tile for each frame, so the frame number is added while drawing.
    EXPECT_EQ(r2.code, 0x101 + w2.frame);
    // The upper list is filled from its last entry downwards.
    EXPECT_EQ(Shot_Prt_2_[kShotPrt_2_ - 1], w2.sprite);
    EXPECT_EQ(ShotUpperPrtCnt_2_, kShotPrt_2_ - 2);
}

TEST_F(FireManagerTest, Copy4ChainsInSortOrderAndDroppedRecordsJoinNone) {
    // Classes 0..6, one bullet each, then more than the records hold.
    for (int cls = 0; cls < kFireClasses_4_; ++cls) standing(4, 100, 100, cls);
    frame();
    std::uint16_t list[16] = {};
    std::uint16_t* const saved = VDCPrt_Addr;
    std::uint16_t* out = saved + 100;
    // Writes from entry 100 on and returns the entry after the last one written: seven bullets end
    // at 107.
    const std::uint16_t end = FirePriSet_4_(100);
    ASSERT_EQ(end, 107);
    std::copy(out, out + 7, list);
    // Bullet i has class i, so this is the order of the classes in the list.
    const int order[7] = {2, 3, 6, 5, 1, 4, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(list[i], FireBuf[FireBlank[order[i]]].sprite) << i;
    // Only three entries are left for seven bullets, and the list stops at the end of the table.
    EXPECT_EQ(FirePriSet_4_(kVdcPrtEntries - 3), kVdcPrtEntries);

    // Records past 895 are dropped: those bullets are in no chain.
    FireManagerInit();
    for (int i = 0; i < 3; ++i) standing(4, 100, 100, 0);
    // The pass is set up by hand here, since frame() would put the count back to 2. One record is
    // left for three bullets.
    Atb_Cnt = kVdcAtbRecords - 1;
    PriorityInit();
    AssertLogClear();
    FireManager();
    EXPECT_EQ(FirePriSet_4_(0), 1);
    EXPECT_EQ(FireBlankPtr, 3);  // still live and moving
}

// The entries from kShotPrt_2_ - 3 up to the last one are free. Three bullets take them, the upper
// count ends just below the lower one, and the other two bullets are reported and not drawn.
TEST_F(FireManagerTest, Copy2UpperListStopsAtTheLowerOne) {
    for (int i = 0; i < 5; ++i) standing(2, 100, 100, 0);
    Atb_Cnt = 2;
    PriorityInit();
    ShotPrtCnt_2_ = kShotPrt_2_ - 3;  // room for three
    ShotUpperPrtCnt_2_ = kShotPrt_2_ - 1;
    AssertLogClear();
    FireManager();
    EXPECT_EQ(std::int16_t(ShotUpperPrtCnt_2_), kShotPrt_2_ - 4);
    EXPECT_TRUE(AssertLogHas("Shot_Prt_2_ OverFlow"));
    EXPECT_EQ(FireBlankPtr, 5);
}

TEST_F(FireManagerTest, FramesPastTheImageOrWithoutPictureAreNotDrawn) {
    // Class 0's frame table ends 6 bytes past the image; class 1 has no picture.
    const std::size_t end = world.image(3).size();
    // Class 0 has 12 frames of 12 bytes, 144 in all, so this start leaves the last frame 6 bytes
    // short.
    world.put32(3, kSysAt + 4 * 23, world.address(3, end - 12 * 12 + 6));
    world.put32(3, kSysAt + 4 * 24, 0);
    FireWork& w = standing(3, 100, 100, 0);
    FireWork& none = standing(3, 100, 100, 1);
    // Both reports come from the spawn, before a pass has run.
    EXPECT_EQ(AssertLogCount(), 2);
    frame();
    EXPECT_EQ(w.sprite, -1);
    EXPECT_EQ(none.sprite, -1);
    // No sprite record was used up for them.
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(FireBlankPtr, 2);  // still live
    // One that fits exactly is drawn.
    world.put32(3, kSysAt + 4 * 23, world.address(3, end - 12 * 12));
    FireWork& fits = standing(3, 100, 100, 0);
    frame();
    EXPECT_GE(fits.sprite, 2);
    EXPECT_EQ(AssertLogCount(), 2);
}

// Giving back the first of two slots moves the other into position 0, so the live ones stay
// together. Giving the same slot back again is reported and changes nothing.
TEST_F(FireManagerTest, InawakeGivesASlotBackAndIgnoresAFreeOne) {
    const std::uint16_t a = FireAwake();
    const std::uint16_t b = FireAwake();
    FireInawake(std::int16_t(a));
    EXPECT_EQ(FireBlankPtr, 1);
    EXPECT_EQ(FireBlank[0], std::int16_t(b));
    FireInawake(std::int16_t(a));
    EXPECT_EQ(FireBlankPtr, 1);
    EXPECT_EQ(AssertLogCount(), 1);
}

}  // namespace
