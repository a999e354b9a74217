/*
 * Exercises the effect pool whose names carry no copy suffix, from the spawners through the
 * manager to the sprite records. Spawners fill a SubAnm record and count it in SubBlankPtr;
 * SubAnmManager then moves, animates and draws the effects and frees those that are finished.
 * Showers of debris take one more step, as ActvManager runs the task that places their pieces.
 * Tests add pictures and descriptors to img first, call install(), which also resets the pool, and
 * then spawn.
 */
#include "arcade/subanm/subanm.h"

#include <gtest/gtest.h>

#include "app/core/random.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/hit/hit.h"
#include "arcade/now_frame.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/subanm/subanm_spawn.h"
#include "arcade/vram.h"
#include "support/arcade_data_test.h"
#include "support/effect_data.h"

using testing_support::AnmPartDesc;
using testing_support::EffectCode;
using testing_support::EffectImage3;

namespace {

void Idle() {}
const ActvDesc kIdleActor = {Idle, nullptr, nullptr, nullptr};

// Sets up VDC memory, the actor tables and the priorities in that order, and frees the memory in
// reverse. The fixed seed keeps random positions, zooms and pictures the same from run to run.
class SubAnmTest : public testing_support::ArcadeDataTest {
  protected:
    void SetUp() override {
        ArcadeDataTest::SetUp();
        VdcMemoryAlloc();
        ActvBlankAlloc();
        ActvInit();
        PriorityInit();
        Atb_Cnt = 2;
        NowPause = 0;
        NowFrame2 = 0;
        NowActv = nullptr;
        Seed(7);
    }
    void TearDown() override {
        NowActv = nullptr;
        ActvBlankFree();
        VdcMemoryFree();
        ArcadeDataTest::TearDown();
    }
    void install() {
        img.install();
        SubAnmInit();
    }
    // One manager run on a fresh record list.
    void frame() {
        // With the counter back at 2, Atb_Cnt - 2 is the number of sprites this run has drawn. The
        // assert log is not cleared here, so a test that expects a message from one particular run
        // clears it first.
        Atb_Cnt = 2;
        SubAnmManager();
    }
    // The entry before SubBlankPtr belongs to the newest effect as long as none has ended since.
    // The pool must not be empty, or the index would be -1.
    static SubAnmWork* last() { return &SubAnm[SubAnmBlank[SubBlankPtr - 1]]; }
    // Fills the pool with still, long-lived effects up to `n` in use.
    static void fillTo(int n) {
        while (SubBlankPtr < n) ASSERT_NE(NewSubAnm(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1), nullptr);
    }

    EffectImage3 img;
};

// General spawners stop at 232 in use while explosions go on to kSubAnm, 256, which keeps 24
// records for explosions alone.
TEST_F(SubAnmTest, GeneralLimitKeepsTheLastRecordsForExplosions) {
    const std::size_t expl = img.explosion(63, 1, 2, 0, 0, 0, 9);
    install();
    fillTo(231);
    EXPECT_NE(NewBonusPoint(200, 20, 20), nullptr);  // 231 in use: still placed
    EXPECT_EQ(SubBlankPtr, 232);
    EXPECT_EQ(NewBonusPoint(200, 20, 20), nullptr);
    EXPECT_EQ(NewSmallRing(20, 20), nullptr);
    EXPECT_EQ(NewExplosion(img.at(expl), 20, 20, 0), 1);
    while (SubBlankPtr < kSubAnm) ASSERT_EQ(NewExplosion(img.at(expl), 20, 20, 0), 1);
    EXPECT_EQ(NewExplosion(img.at(expl), 20, 20, 0), 0);  // all 256 in use
}

// Covers the limits per vertical strip of the field. The band is x / 16, so 33 to 47 share band 2
// and 48 opens band 3. Sparks and puffs add to the same counts, but sparks stop at 8 in a band and
// puffs at 20.
TEST_F(SubAnmTest, BandLimits) {
    install();
    EXPECT_EQ(NewHitMarkPosi(230, 50), 0);  // right of the field
    EXPECT_EQ(SubBlankPtr, 0);
    // Sparks and puffs share a band's count: 8 sparks fill it for sparks...
    for (int i = 0; i < 8; ++i) ASSERT_EQ(NewHitMarkPosi(35, 50), 1);
    // x 40 is in band 2 like the eight sparks at 35. The different y does not help, as bands
    // divide the field by x alone.
    EXPECT_EQ(NewHitMarkPosi(40, 90), 0);
    // ...while puffs go on up to 20 in all.
    for (int i = 8; i < 20; ++i) ASSERT_NE(ShellErase(1, 33, 50), nullptr) << i;
    EXPECT_EQ(ShellErase(1, 47, 50), nullptr);  // the 21st in band 2
    EXPECT_NE(ShellErase(1, 48, 50), nullptr);  // band 3 is another band
    EXPECT_EQ(SubAnmBand[2], 20);
    // 192 band-counted effects in all.
    for (int band = 3; SubAnmBandCnt < kSubAnmBandTotal; band = band % 13 + 1)
        if (SubAnmBand[band] < 20) ShellErase(1, std::int16_t(band * 16), 50);
    // The loop steps through bands 1 to 13 and leaves out band 0. The refusals at x 0 that follow
    // therefore come from the total of 192 and not from a full band.
    EXPECT_EQ(SubAnmBandCnt, 192);
    EXPECT_EQ(ShellErase(1, 0, 50), nullptr);
    EXPECT_EQ(NewHitMarkPosi(0, 50), 0);
    // Ending one gives its counts back.
    const int band = SubAnm[SubAnmBlank[0]].band;
    const int inBand = SubAnmBand[band];
    // Freeing the first effect lowers both the total and the count of its own band, which is why
    // the band is read from the record beforehand. The room gained lets the puff at x 0 in at the
    // end.
    SubAnmInawake(SubAnmBlank[0]);
    EXPECT_EQ(SubAnmBandCnt, 191);
    EXPECT_EQ(SubAnmBand[band], inBand - 1);
    // The index at SubBlankPtr is the first one not in use. Freeing it must change nothing, or the
    // counts would drop below the number of live effects.
    SubAnmInawake(SubAnmBlank[SubBlankPtr]);  // free already: nothing
    EXPECT_EQ(SubAnmBandCnt, 191);
    EXPECT_NE(ShellErase(1, 0, 50), nullptr);
}

// Not every value has a picture of its own: 300 shares entry 38 with 500, while 1500 and 50000
// have none and are refused.
TEST_F(SubAnmTest, BonusPicturesByValue) {
    install();
    struct Case {
        std::int32_t value;
        int entry;  // -1 refused
    } cases[] = {{200, 37}, {500, 38}, {300, 38}, {1000, 39}, {3000, 41},
                 {10000, 48}, {100000, 49}, {1500, -1}, {50000, -1}};
    for (const Case& c : cases) {
        SubAnmWork* e = NewBonusPoint(c.value, 50, 50);
        if (c.entry < 0) {
            EXPECT_EQ(e, nullptr) << c.value;
            continue;
        }
        ASSERT_NE(e, nullptr) << c.value;
        EXPECT_EQ(e->picture, SubAnmPicture(c.entry)) << c.value;
        EXPECT_EQ(e->vy, 0x10000);
        EXPECT_EQ(e->life, 36);
        EXPECT_EQ(e->priority, 85);
    }
}

TEST_F(SubAnmTest, LifetimeEndsOnItsLastRun) {
    install();
    ASSERT_NE(NewBonusPoint(200, 50, 50), nullptr);
    for (int run = 1; run < 36; ++run) {
        frame();
        ASSERT_EQ(SubBlankPtr, 1) << run;
    }
    // After 35 runs at one pixel a run the mark has gone from y 50 to 85. The 36th run uses up its
    // lifetime and frees it.
    EXPECT_EQ(SubAnm[SubAnmBlank[0]].y >> 16, 50 + 35);
    frame();
    EXPECT_EQ(SubBlankPtr, 0);
}

TEST_F(SubAnmTest, PauseHoldsMotionButStillDraws) {
    install();
    SubAnmWork* e = NewChainMsg(50, 50);
    ASSERT_NE(e, nullptr);
    // 40 is the lowest pause level at which this mark stands still: at 39 the next run moves it
    // from 50 to 51. Atb_Cnt at 3 means that its one sprite was drawn even while held.
    NowPause = 40;
    frame();
    EXPECT_EQ(e->y >> 16, 50);
    EXPECT_EQ(Atb_Cnt, 3);  // drawn
    EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(52, 0));
    NowPause = 39;
    frame();
    EXPECT_EQ(e->y >> 16, 51);
}

// At interval 1 with two frames, the first run moves every effect to frame 1 and the second goes
// past the last frame. There the one-shot effects end and the repeating one wraps to frame 0.
TEST_F(SubAnmTest, AnimationEndsOrWrapsAndRemovalSkipsNone) {
    install();
    // Three one-shot effects of 2 frames every frame end together; the walk
    // must visit each swapped-in one.
    for (int i = 0; i < 3; ++i) ASSERT_NE(NewSubAnm(1, 2, 1, kSubAnmLoopOnce, 0, 0, 0, 10, 10, 1), nullptr);
    SubAnmWork* loop = NewSubAnm(2, 2, 1, kSubAnmLoopRepeat, 0, 0, 0, 10, 10, 1);
    ASSERT_NE(loop, nullptr);
    frame();
    EXPECT_EQ(SubBlankPtr, 4);
    EXPECT_EQ(loop->frame, 1);
    frame();
    EXPECT_EQ(SubBlankPtr, 1);
    // Removal moves an effect from the end of the used part into the gap, so the repeating effect,
    // spawned fourth, is now first. Had the walk passed over it, its frame would still be 1.
    EXPECT_EQ(&SubAnm[SubAnmBlank[0]], loop);
    EXPECT_EQ(loop->frame, 0);
}

// The margins are exact: x -64 stays and -65 ends, y 384 stays and 385 ends. The wide loop mode
// lifts the limits towards negative x and y, but 385 still ends the effect.
TEST_F(SubAnmTest, OffScreenMargins) {
    install();
    struct Case {
        int loop;
        std::int16_t x, y;
        bool stays;
    } cases[] = {{kSubAnmLoopStill, -64, 100, true},  {kSubAnmLoopStill, -65, 100, false},
                 {kSubAnmLoopStill, 100, 385, false}, {kSubAnmLoopStill, 100, 384, true},
                 {kSubAnmLoopWide, -200, -300, true}, {kSubAnmLoopWide, 100, 385, false}};
    for (const Case& c : cases) {
        SubAnmInit();
        SubAnmWork* e = NewSubAnm(0, 1, 1, c.loop, 0, 0, 0, 10, 10, 1);
        ASSERT_NE(e, nullptr);
        // The position is written straight into the record, so the check in the manager is what
        // decides, not any test made at the spawn.
        e->x = c.x * 0x10000;
        e->y = c.y * 0x10000;
        frame();
        EXPECT_EQ(SubBlankPtr == 1, c.stays) << c.x << "," << c.y;
    }
}

TEST_F(SubAnmTest, DrawingFlipsAndZooms) {
    img.picture(3, {{AnmPartDesc{.dx = -6, .dy = 9, .sizeX = 1, .sizeY = 0, .palette = 5, .code = 77},
                     AnmPartDesc{.dx = 10, .dy = -20, .sizeX = 0, .sizeY = 2, .code = 78}}});
    install();
    // A flip mirrors the part about the effect's position and takes its size off. Part one has dx
    // -6 and is 32 wide, so its x is 6 - 32 = -26; part two has dx 10 and is 16 wide, so -10 - 16
    // = -26 too. In y, -9 - 16 = -25 and 20 - 48 = -28.
    struct Case {
        std::uint8_t display, zoomX, zoomY;
        int x0, y0, x1, y1;
    } cases[] = {
        {3, 63, 63, 100 - 6, 50 + 9, 110, 30},
        {3 | kSubAnmFlipX, 63, 63, 100 - 26, 50 + 9, 100 - 26, 30},
        {3 | kSubAnmFlipY, 63, 63, 94, 50 - 25, 110, 50 - 28},
        {3, 31, 15, 97, 52, 105, 45},
    };
    for (const Case& c : cases) {
        SubAnmInit();
        SubAnmWork* e = NewSubAnm(3, 1, 1, kSubAnmLoopStill, 0, 0, 0, 100, 50, 7);
        ASSERT_NE(e, nullptr);
        e->display = c.display;
        // A zoom z scales offsets by (z + 1) / 64. At zoomX 31, dx -6 becomes -3 and gives 97; at
        // zoomY 15, dy 9 becomes 2 and gives 52, and dy -20 becomes -5 and gives 45.
        e->zoomX = c.zoomX;
        e->zoomY = c.zoomY;
        frame();
        ASSERT_EQ(Atb_Cnt, 4);
        const VdcAtb a = VdcAtbLoad(2), b = VdcAtbLoad(3);
        EXPECT_EQ(VdcSigned10(a.x), c.x0) << int(c.display);
        EXPECT_EQ(VdcSigned10(a.y), c.y0) << int(c.display);
        EXPECT_EQ(VdcSigned10(b.x), c.x1) << int(c.display);
        EXPECT_EQ(VdcSigned10(b.y), c.y1) << int(c.display);
        EXPECT_EQ(a.code, 77);
        // Bit 7 of each size byte carries the flip into the sprite record, so the hardware picture
        // is mirrored along with the position worked out above.
        EXPECT_EQ(bool(a.sizeX & 0x80), bool(c.display & kSubAnmFlipX));
        EXPECT_EQ(bool(a.sizeY & 0x80), bool(c.display & kSubAnmFlipY));
        EXPECT_EQ(a.zoomX, c.zoomX);
        EXPECT_NE(PriorityTbl[7], 0);
    }
    // Every other frame: drawn on one parity only.
    SubAnmInit();
    SubAnmWork* e = NewSubAnm(3, 1, 1, kSubAnmLoopStill, 0, 0, 0, 100, 50, 7);
    // The low two bits of display select the frame parities: 3 draws on both, 2 on odd values of
    // NowFrame2 alone. Both parts then appear, taking Atb_Cnt from 2 to 4.
    e->display = 2;
    NowFrame2 = 0;
    frame();
    EXPECT_EQ(Atb_Cnt, 2);
    NowFrame2 = 1;
    frame();
    EXPECT_EQ(Atb_Cnt, 4);
}

TEST_F(SubAnmTest, FrameTablePastItsImageIsReportedAndNotDrawn) {
    install();
    SubAnmWork* e = NewSubAnm(0, 30, 1, kSubAnmLoopStill, 0, 0, 0, 100, 50, 7);
    ASSERT_NE(e, nullptr);
    // Six bytes before the end of the image, the frame table is cut short. The effect must then be
    // reported and leave no sprite record behind.
    e->picture = img.resource().data() + img.resource().size() - 6;
    AssertLogClear();
    frame();
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_TRUE(AssertLogHas("runs past the data image"));
}

TEST_F(SubAnmTest, ExplosionSetsAndMotion) {
    // The arguments are zoom, set, interval, angle, speed, motion and priority. Speed counts
    // sixteenths of a pixel, so 16 at angle 64, a quarter turn, gives vx 16 * 4096 = 0x10000 and
    // vy 0.
    const std::size_t set7 = img.explosion(40, 7, 3, 64, 16, 0, 9);
    const std::size_t set3 = img.explosion(63, 3, 1, 0, 0, 0, 9);
    const std::size_t set17 = img.explosion(63, 17, 1, 0, 0, 0, 9);
    const std::size_t motion3 = img.explosion(63, 1, 1, 0, 0, 3, 9);
    // The high bit asks for blinking, and the bits below it still name set 2.
    const std::size_t blink = img.explosion(63, 0x80 | 2, 1, 0, 0, 0, 9);
    install();
    ASSERT_EQ(NewExplosion(img.at(set7), 100, 100, 5), 1);
    SubAnmWork* e = last();
    EXPECT_EQ(e->picture, SubAnmPicture(5));
    EXPECT_EQ(e->frames, 12);
    EXPECT_EQ(e->interval, 3);
    EXPECT_EQ(e->zoomX, 40);
    EXPECT_EQ(e->callerMode, 5);
    EXPECT_EQ(e->priority, 9);
    EXPECT_EQ(e->loop, kSubAnmLoopOnce);
    EXPECT_EQ(e->vx, 0x10000);  // 1 pixel to the right
    EXPECT_EQ(e->vy, 0);
    // Spawned twenty times because a flip that appeared on some spawns and not on others could
    // slip past a single check.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(NewExplosion(img.at(set3), 100, 100, 0), 1);
        EXPECT_FALSE(last()->display & kSubAnmFlipY);
    }
    // Blinking explosions at one x take turns on the two parities.
    ASSERT_EQ(NewExplosion(img.at(blink), 100, 100, 0), 1);
    const int parity = last()->display & 3;
    ASSERT_EQ(NewExplosion(img.at(blink), 100, 100, 0), 1);
    // The low display bits are 1 for one explosion and 2 for the other, in either order, so they
    // add up to 3.
    EXPECT_EQ((last()->display & 3) + parity, 3);
    const int used = SubBlankPtr;
    EXPECT_EQ(NewExplosion(img.at(set17), 100, 100, 0), 0);
    EXPECT_EQ(NewExplosion(img.at(motion3), 100, 100, 0), 0);
    EXPECT_EQ(NewExplosion(img.resource().data() + img.resource().size() - 4, 100, 100, 0), 0);
    EXPECT_TRUE(AssertLogHas("explosion descriptor outside the data image"));
    // An unknown set, an unknown motion and a descriptor cut off by the end of the image are all
    // refused without taking a record.
    EXPECT_EQ(SubBlankPtr, used);
}

// Compares two ways to follow an actor. Motion 2 keeps the offset from the actor and ends with it;
// motion 1 copies its speed and direction at the spawn and then goes on alone.
TEST_F(SubAnmTest, ExplosionFixedToAnActorEndsWithIt) {
    const std::size_t fixed = img.explosion(63, 4, 100, 0, 0, 2, 9);
    const std::size_t carried = img.explosion(63, 4, 100, 0, 0, 1, 9);
    install();
    ActvTask* actor = Summon(&kIdleActor, nullptr);
    ASSERT_NE(actor, nullptr);
    SeqWork* w = SeqWorkOf(actor, 0);
    w->x = 80 << 16;
    w->y = 90 << 16;
    w->speed = 2 << 16;
    w->angle = 128;
    NowActv = actor;
    ASSERT_EQ(NewExplosion(img.at(fixed), 85, 100, 0), 1);
    SubAnmWork* e = last();
    ASSERT_EQ(NewExplosion(img.at(carried), 85, 100, 0), 1);
    EXPECT_EQ(last()->vx, 0);
    EXPECT_EQ(last()->vy, -2 << 16);
    // The bond was made at the spawn, so the current actor no longer matters. The offset is (85 -
    // 80, 100 - 90) = (5, 10), and with the actor moved to x 120 the explosion must be at 125,
    // 100.
    NowActv = nullptr;
    w->x = 120 << 16;
    frame();
    EXPECT_EQ(e->x >> 16, 125);
    EXPECT_EQ(e->y >> 16, 100);
    dismiss(actor);
    frame();
    EXPECT_EQ(SubBlankPtr, 1);  // only the carried one is left
    EXPECT_NE(&SubAnm[SubAnmBlank[0]], e);
}

TEST_F(SubAnmTest, DebrisTaskPlacesItsPiecesByWaits) {
    const std::size_t p0 = img.piece(5, -3, 1, 64, 2, 32, 0);
    const std::size_t p1 = img.piece(0, 0, 13, 0, 2, 48, 8);
    // The second number of a pair is the wait after its piece. The first run places p0 and, as the
    // wait is 0, p1 as well; the wait of 2 leaves the second run empty, and the third run places
    // the last piece and ends the task.
    const std::size_t list = img.debris({{p0, 0}, {p1, 2}, {p0, 0}, {0, 0}});
    install();
    NewManyPiece(img.at(list), 100, 100, 33);
    ActvManager();  // first entry, and the next while the wait is 0
    ASSERT_EQ(SubBlankPtr, 2);
    const SubAnmWork& a = SubAnm[SubAnmBlank[0]];
    EXPECT_EQ(a.picture, SubAnmPicture(22));
    EXPECT_EQ(a.frames, 19);
    EXPECT_EQ(a.x >> 16, 105);
    EXPECT_EQ(a.y >> 16, 97);
    // A piece's speed is in sixteenths of a pixel too: 32 * 4096 is 2 << 16, two pixels a frame,
    // all of it in x at angle 64.
    EXPECT_EQ(a.vx, 2 << 16);
    EXPECT_EQ(a.colour, 33);
    EXPECT_EQ(a.priority, 56);
    const SubAnmWork& b = SubAnm[SubAnmBlank[1]];
    EXPECT_EQ(b.picture, SubAnmPicture(21 + 9));  // kind 13 is shown as 9
    EXPECT_EQ(b.decel, 8);
    ActvManager();
    EXPECT_EQ(SubBlankPtr, 2);
    ActvManager();  // the third piece, then the end
    EXPECT_EQ(SubBlankPtr, 3);
    EXPECT_EQ(ActvCnt, 0);
}

// The list is not checked when the shower is asked for: the task starts, and its first run finds
// too few bytes for an entry, reports that and ends.
TEST_F(SubAnmTest, DebrisListPastItsImageEndsTheTask) {
    install();
    NewManyPiece(img.resource().data() + img.resource().size() - 2, 100, 100, 0);
    EXPECT_EQ(ActvCnt, 1);
    ActvManager();
    EXPECT_EQ(ActvCnt, 0);
    EXPECT_TRUE(AssertLogHas("debris list runs past the data image"));
    // SubAnmEnd stops running showers.
    NewManyPiece(img.resource().data(), 100, 100, 0);
    // ActvManager has not run since the shower was asked for, so the bytes it points to are not
    // read as a list before the task is stopped.
    SubAnmEnd();
    EXPECT_EQ(ActvCnt, 0);
}

// Speed drops on every fourth run and not on each one: 20 holds for three runs and the fourth
// gives 14. Eight more runs bring 8 and then 2, which is raised to 4, and decel goes to 0 so that
// the piece keeps that speed.
TEST_F(SubAnmTest, DecelerationDownToSpeedFour) {
    const std::size_t p = img.piece(0, 0, 0, 64, 100, 20, 6);
    const std::size_t list = img.debris({{p, 0}, {0, 0}});
    install();
    NewManyPiece(img.at(list), 50, 100, 0);
    ActvManager();
    SubAnmWork& e = SubAnm[SubAnmBlank[0]];
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(e.speed, 20);
    frame();
    EXPECT_EQ(e.speed, 14);
    EXPECT_EQ(e.vx, 14 * 4096);
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(e.speed, 4);  // 2 would be too slow
    EXPECT_EQ(e.decel, 0);
    EXPECT_EQ(e.vx, 4 * 4096);
}

TEST_F(SubAnmTest, SparksPuffsAndMarks) {
    install();
    ASSERT_EQ(NewHitMarkPosi(60, 70), 1);
    SubAnmWork* s = last();
    EXPECT_EQ(s->picture, SubAnmPicture(7));
    EXPECT_EQ(s->frames, 18);
    EXPECT_GT(s->zoomX, 63 - 20);
    EXPECT_GT(s->zoomY, 63 - 10);
    struct Case {
        int kind, entry, frames, interval;
    } erase[] = {{1, 36, 5, 4}, {2, 35, 8, 4}, {3, 36, 5, 1}};
    // Kinds 1 and 3 share picture 36 and its five frames and differ in pace alone: four runs a
    // frame against one.
    for (const Case& c : erase) {
        SubAnmWork* e = ShellErase(c.kind, 60, 70);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->picture, SubAnmPicture(c.entry));
        EXPECT_EQ(e->frames, c.frames);
        EXPECT_EQ(e->interval, c.interval);
        EXPECT_EQ(e->priority, 114);
    }
    EXPECT_EQ(NewPower(0, 10, 10)->vy, 0x10000);
    EXPECT_EQ(NewPower(1, 10, 10)->picture, SubAnmPicture(51));
    EXPECT_EQ(NewPower(2, 10, 10), nullptr);
    SubAnmWork* snow = NewStg2Snow();
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->x >> 16, -80);
    EXPECT_GE(snow->y >> 16, 200);
    // The snow starts at x -80, beyond the -64 margin of the other loop modes, so without the wide
    // mode the manager would remove it before it came into view.
    EXPECT_EQ(snow->loop, kSubAnmLoopWide);
    SubAnmWork* smoke = NewStg0Smk(40, 40, 128, 16);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->vy, -0x10000);
    EXPECT_EQ(smoke->colour, 187);
    EXPECT_EQ(smoke->life, 56);
}

// The spark's place is drawn from the overlap with the right and bottom edges left out. Six sparks
// at x 100 to 103 fall in band 6, which stays below the limit of eight sparks a band.
TEST_F(SubAnmTest, HitSparkLandsInsideTheLastOverlap) {
    install();
    HitRegion = {100, 50, 104, 52};
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(NewHitMark(), 1);
        const SubAnmWork* e = last();
        EXPECT_GE(e->x >> 16, 100);
        EXPECT_LT(e->x >> 16, 104);
        EXPECT_GE(e->y >> 16, 50);
        EXPECT_LT(e->y >> 16, 52);
        EXPECT_EQ(e->picture, SubAnmPicture(7));
        EXPECT_EQ(e->mode, kSubAnmBanded);
    }
    // An overlap of no width sits on its edge; one right of the field is refused.
    HitRegion = {30, 40, 30, 40};
    ASSERT_EQ(NewHitMark(), 1);
    EXPECT_EQ(last()->x >> 16, 30);
    EXPECT_EQ(last()->y >> 16, 40);
    HitRegion = {226, 40, 240, 60};
    EXPECT_EQ(NewHitMark(), 0);
}

// Set 6 does not step through the frames of one table: it reads a chain of tables and shows the
// first frame of each. Frame f therefore draws EffectCode(40 + f, 0), where set 4 at frame 2 draws
// EffectCode(4, 2).
TEST_F(SubAnmTest, ExplosionSetSixPlaysOneFrameTableAFrame) {
    img.chain(2, {40, 41, 42});
    const std::size_t set6 = img.explosion(63, 6, 1, 0, 0, 0, 9);
    install();
    ASSERT_EQ(NewExplosion(img.at(set6), 100, 100, 0), 1);
    SubAnmWork* e = last();
    EXPECT_EQ(e->frames, 20);
    EXPECT_FALSE(e->display & kSubAnmFlipY);
    // At interval 1 an unpaused run would move the frame on; while paused, the frame written by
    // hand is the one drawn.
    NowPause = 40;  // drawn where it is
    for (int f = 0; f < 3; ++f) {
        e->frame = std::uint16_t(f);
        frame();
        ASSERT_EQ(Atb_Cnt, 3) << f;
        EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(40 + f, 0)) << f;
    }
    // Another set given later walks its own frame table again.
    ASSERT_TRUE(SetSubAnmParam(e, 4));
    e->frame = 2;
    frame();
    EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(4, 2));
    // Going to set 4 and back checks that the chain is dropped and taken up again with the set; a
    // chain left behind would have spoiled the drawing for set 4 above.
    ASSERT_TRUE(SetSubAnmParam(e, 6));
    e->frame = 1;
    frame();
    EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(41, 0));
    // A chain running past the image is reported and not drawn.
    e->chain = img.resource().data() + img.resource().size() - 2;
    e->frame = 0;
    AssertLogClear();
    frame();
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_TRUE(AssertLogHas("runs past the data image"));
}

}  // namespace

