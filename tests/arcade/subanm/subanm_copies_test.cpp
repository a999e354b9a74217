/*
 * Exercises the effect pools of copies 2 and 4 against small images built in the test. The usual
 * path is to add descriptors to an image, install it, reset the pool with SubAnmInit, spawn
 * effects, run the manager and then look at pool records, sprite lists and VDC records.
 * SubBlankPtr counts the effects in use, and SubAnm[SubAnmBlank[i]] reaches the i-th of them, so
 * expected indexes follow the spawn order until an effect ends. Debris and the ship explosion need
 * ActvManager as well, because a task places their effects over several frames.
 */
#include "arcade/subanm/subanm_copies.h"

#include <gtest/gtest.h>

#include "app/core/random.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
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
using testing_support::EffectImage;

namespace {

// An actor body that does nothing: the lost-actor test needs a live actor whose position changes
// only when the test writes it.
void Idle() {}
const ActvDesc kIdleActor = {Idle, nullptr, nullptr, nullptr};

// Holds the memory and the frame state that both copies share. VDC memory and the actor tables are
// allocated before the actor lists are set up, and are freed in the opposite order before the base
// class tears down. The fixed seed makes the random choices repeat from run to run.
class SubAnmCopiesTest : public testing_support::ArcadeDataTest {
  protected:
    void SetUp() override {
        ArcadeDataTest::SetUp();
        VdcMemoryAlloc();
        ActvBlankAlloc();
        ActvInit_2_();
        ActvInit_4_();
        NowPause = 0;
        NowFrame2 = 0;
        // An explosion can bind itself to the current actor, so both pointers start out null; a
        // test that wants a bound explosion sets one around the spawn.
        NowActv_2_ = NowActv_4_ = nullptr;
        Seed(11);
    }
    void TearDown() override {
        NowActv_2_ = NowActv_4_ = nullptr;
        ActvBlankFree();
        VdcMemoryFree();
        ArcadeDataTest::TearDown();
    }
    // Starts a frame for either copy. Atb_Cnt goes back to 2, so the first sprite drawn lands in
    // record 2, which is why tests read VdcAtbLoad(2). The assert log is cleared too, so a message
    // has to be checked before the next call.
    static void newFrame() {
        Atb_Cnt = 2;
        PrtListReset_2_();
        PrtListReset_4_();
        AssertLogClear();
    }
};

// Compares how the two copies refuse effects: by pool limit, by x position and by unknown set,
// kind or mode. A refusal must leave SubBlankPtr as it was, since a record taken for a refused
// effect would stay in use.
TEST_F(SubAnmCopiesTest, RefusalLimitsAndSets) {
    EffectImage two(2), four(4);
    const std::size_t d2[] = {two.explosion(63, 6, 2, 0, 0, 0, 9), two.explosion(63, 7, 2, 0, 0, 0, 9)};
    // In copy 4 the set comes from the low four bits: 7 is known, 8 is not, and 0x10 | 3 is 19,
    // whose low bits give set 3 with its 16 frames.
    const std::size_t d4[] = {four.explosion(63, 7, 2, 0, 0, 0, 9), four.explosion(63, 8, 2, 0, 0, 0, 9),
                              four.explosion(63, 0x10 | 3, 2, 0, 0, 0, 9)};
    two.install();
    four.install();
    SubAnmInit_2_();
    SubAnmInit_4_();
    ASSERT_NE(AnmPtr_2_, nullptr);
    ASSERT_NE(AnmPtr_4_, nullptr);

    // Copy 2: no x test; the 224th effect (223 in use) and explosions with it are refused.
    EXPECT_NE(NewSubAnm_2_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 300, 10, 1), nullptr);
    while (SubBlankPtr_2_ < 223) ASSERT_NE(NewSubAnm_2_(0, 1, 1, 0, 0, 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(NewSubAnm_2_(0, 1, 1, 0, 0, 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(NewExplosion_2_(two.at(d2[0]), 10, 10, 0), 0);
    // The same descriptor that was refused with 223 in use is placed after the reset, which shows
    // that the pool limit and not the descriptor caused the refusal.
    SubAnmInit_2_();
    EXPECT_EQ(NewExplosion_2_(two.at(d2[0]), 10, 10, 0), 1);
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[0]].frames, 20);
    newFrame();
    SubAnmManager_2_();
    EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(218, 0));
    EXPECT_EQ(NewExplosion_2_(two.at(d2[1]), 10, 10, 0), 0);
    EXPECT_TRUE(AssertLogHas("Unknown Expl Mode"));
    // The one effect in use is the set 6 explosion. Set 7, unknown to copy 2, was reported and
    // took no record.
    EXPECT_EQ(SubBlankPtr_2_, 1);

    // Copy 4: 232 for the general spawners, explosions until full; sets 1..7
    // from bits 0-3.
    while (SubBlankPtr_4_ < 232) ASSERT_NE(NewSubAnm_4_(0, 1, 1, 0, 0, 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(NewSubAnm_4_(0, 1, 1, 0, 0, 0, 0, 10, 10, 1), nullptr);
    EXPECT_EQ(NewExplosion_4_(four.at(d4[0]), 10, 10, 0), 1);
    // With 232 in use the next free place has index 232, so this is the explosion that got in
    // after NewSubAnm_4_ had begun to refuse.
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[232]].frames, 12);
    EXPECT_EQ(NewExplosion_4_(four.at(d4[1]), 10, 10, 0), 0);
    EXPECT_EQ(NewExplosion_4_(four.at(d4[2]), 10, 10, 0), 1);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[233]].frames, 16);
    SubAnmInit_4_();
    // The pool is empty here, so x alone is the reason for the refusal: copy 4 turns away 224,
    // while copy 2 placed an effect at 300 above.
    EXPECT_EQ(NewSubAnm_4_(0, 1, 1, 0, 0, 0, 0, 224, 10, 1), nullptr);
    EXPECT_EQ(NewPower_4_(2, 10, 10), nullptr);
    EXPECT_EQ(Jiki5SubHitMark_4_(10, 10, 3, 1), 0);
    EXPECT_EQ(SubBlankPtr_4_, 0);
    EXPECT_EQ(Jiki5SubHitMark_4_(10, 10, 2, 2), 1);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[0]].colour, 87);
    // Velocities are 16.16 fixed point, so 2 * 4096 = 8192 is an eighth of a pixel a frame.
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[0]].vx, 2 * 4096);
    EXPECT_EQ(NewPower_4_(1, 10, 10)->vy, -0x10000);
}

// Checks the bonus values that copy 2 knows, then its rule of one hit spark between two manager
// runs.
TEST_F(SubAnmCopiesTest, Copy2BonusValuesAndOneSparkAFrame) {
    EffectImage two(2);
    two.install();
    SubAnmInit_2_();
    const std::int32_t values[] = {200, 500, 1000, 2000, 4000, 10000};
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(NewBonusPoint_2_(values[i], 10, 10), nullptr) << values[i];
        newFrame();
        SubAnmManager_2_();
        // The pictures lie two entries apart in the order of the values: 200 gives 188, 500 gives
        // 190 and 10000, at index 5, gives 198.
        EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(188 + 2 * i, 0)) << values[i];
        SubAnmInit_2_();
    }
    // The pool without a suffix has a picture for 3000, but copy 2 has none: it returns null and
    // logs the value as unknown.
    EXPECT_EQ(NewBonusPoint_2_(3000, 10, 10), nullptr);
    EXPECT_TRUE(AssertLogHas("Point is Unknown"));

    NewHitMarkPosi_2_(50, 50);
    NewHitMarkPosi_2_(60, 50);
    // The second spark was dropped although it lies ten pixels away. The manager run below, with
    // no newFrame and no change of NowFrame2, is what lets the next one in, and the count goes
    // from 1 to 2.
    EXPECT_EQ(SubBlankPtr_2_, 1);
    SubAnmManager_2_();
    NewHitMarkPosi_2_(60, 50);
    EXPECT_EQ(SubBlankPtr_2_, 2);
}

// Overfills copy 2's sprite list, which is filled from both ends, and checks that neither end
// writes over the other.
TEST_F(SubAnmCopiesTest, Copy2ListsStopAtTheirMeetingPoint) {
    EffectImage two(2);
    // Three parts a frame.
    two.picture(0, {{AnmPartDesc{.code = 1}, AnmPartDesc{.code = 2}, AnmPartDesc{.code = 3}}});
    two.install();
    SubAnmInit_2_();
    // 223 is the most that copy 2 accepts. At three parts each they ask for 669 sprites, which do
    // not all fit, as the expected "list full" message shows.
    for (int i = 0; i < 223; ++i) {
        SubAnmWork* e = NewSubAnm_2_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1);
        ASSERT_NE(e, nullptr);
        // The layer is written after the spawn to spread the effects over three lists: layer 0
        // gets 75 of them, layers 1 and 2 get 74 each.
        e->layer = std::uint8_t(i % 3);
    }
    // The second pass shows that a full list does not carry over: after newFrame the same effects
    // must fill it in the same way and log one message again.
    for (int run = 0; run < 2; ++run) {
        newFrame();
        SubAnmManager_2_();
        // SubUnderPrtCnt_2_ is not a count but the next free index, moving down from the end of
        // the list. Empty, it stands at kSubPrt_2_ - 1, so back is 0; after one back sprite it
        // stands at kSubPrt_2_ - 2 and back is 1.
        const int front = SubPrtCnt_2_, top = TopSubCnt_2_, back = kSubPrt_2_ - 1 - SubUnderPrtCnt_2_;
        EXPECT_EQ(front + top + back, kSubPrt_2_);
        EXPECT_LE(top, kSubAnmTopLimit_2_);
        // The lowest slot taken from the back is this index plus one, and it must not lie below
        // the end of the front and top sprites. When the list is exactly full the two sides are
        // equal.
        EXPECT_GE(int(SubUnderPrtCnt_2_) + 1, front + top);
        // Every listed record is a distinct written one.
        std::vector<bool> seen(Atb_Cnt, false);
        for (int i = 0; i < kSubPrt_2_; ++i) {
            const int n = Sub_Prt_2_[i];
            // These bounds have to be ASSERTs because n indexes seen just below; going on with a
            // value of Atb_Cnt or more would reach past the vector. Records 0 and 1 lie below the
            // point where newFrame starts the counter.
            ASSERT_GE(n, 2);
            ASSERT_LT(n, Atb_Cnt);
            EXPECT_FALSE(seen[std::size_t(n)]) << i;
            seen[std::size_t(n)] = true;
        }
        EXPECT_EQ(AssertLogCount(), 1);  // once a frame
        EXPECT_TRUE(AssertLogHas("SubAnm list full"));
    }
}

// Places one effect for each sprite list of copy 4 and one with an unknown layer, then counts the
// lists on both frame parities.
TEST_F(SubAnmCopiesTest, Copy4ListsByLayer) {
    EffectImage four(4);
    four.install();
    SubAnmInit_4_();
    ASSERT_NE(ShellErase_4_(1, 10, 10), nullptr);  // top
    ASSERT_NE(ShellErase_4_(7, 20, 10), nullptr);  // front, every other frame
    SubAnmWork* back = NewSubAnm_4_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1);
    back->layer = kSubAnmBack;
    SubAnmWork* info = NewSubAnm_4_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1);
    info->layer = kSubAnmInfo;
    SubAnmWork* odd = NewSubAnm_4_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 10, 10, 1);
    // Layer 9 belongs to no list. The effect stays in the pool but must add to none of the four
    // counts and must log nothing.
    odd->layer = 9;
    int frontDrawn = 0;
    for (int parity = 0; parity < 2; ++parity) {
        newFrame();
        NowFrame2 = std::uint16_t(parity);
        SubAnmManager_4_();
        EXPECT_EQ(TopSubCnt_4_, 1);
        EXPECT_EQ(SubUnderPrtCnt_4_, kSubPrt_4_ - 2);
        EXPECT_EQ(InfoPrtCnt_4_, 1);
        // The sum over both parities has to be 1, so the test holds whichever parity the blinking
        // puff is shown on.
        frontDrawn += SubPrtCnt_4_;
        // Back sprites fill the list from its end, so the last slot names the back effect's
        // record. Bits 12 and 13 of its x carry the mark of copy 4.
        EXPECT_EQ(VdcAtbLoad(Sub_Prt_4_[kSubPrt_4_ - 1]).x & 0x3000, kVdcCopy_4_);
        EXPECT_EQ(AssertLogCount(), 0);
    }
    EXPECT_EQ(frontDrawn, 1);  // on one parity only
}

// Follows an explosion with motion 2, which stays at a fixed offset from the actor that was
// current at its spawn and ends once that actor is gone.
TEST_F(SubAnmCopiesTest, Copy2LostActorIsReported) {
    EffectImage two(2);
    const std::size_t fixed = two.explosion(63, 1, 50, 0, 0, 2, 9);
    two.install();
    SubAnmInit_2_();
    ActvTask* actor = Summon_2_(&kIdleActor, nullptr);
    ASSERT_NE(actor, nullptr);
    // The actor stands at x 40 and the explosion is spawned at 45, so the offset is 5 and the
    // first run must leave it at 40 + 5 = 45.
    SeqWorkOf(actor, 0)->x = 40 << 16;
    NowActv_2_ = actor;
    ASSERT_EQ(NewExplosion_2_(two.at(fixed), 45, 0, 0), 1);
    NowActv_2_ = nullptr;
    newFrame();
    SubAnmManager_2_();
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[0]].x >> 16, 45);
    dismiss_2_(actor);
    // At an interval of 50 the animation cannot have finished by the second run, so the empty pool
    // comes from the dismissed actor.
    SubAnmManager_2_();
    EXPECT_EQ(SubBlankPtr_2_, 0);
    EXPECT_TRUE(AssertLogHas("SyncPtr Sequencer is lost !"));
}

TEST_F(SubAnmCopiesTest, Copy2DamageDrifts) {
    EffectImage two(2);
    two.install();
    SubAnmInit_2_();
    PlayerRec ship;
    ship.PosX = 100 << 16;
    ship.PosY = 60 << 16;
    NewDamage_2_(&ship);
    ASSERT_EQ(SubBlankPtr_2_, 1);
    for (int i = 0; i < 11; ++i) SubAnmManager_2_();
    // Moving one pixel a frame towards lower y, the mark goes from 60 to 60 - 11 = 49 in eleven
    // runs; the twelfth run then removes it.
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[0]].y >> 16, 49);
    SubAnmManager_2_();
    EXPECT_EQ(SubBlankPtr_2_, 0);  // its 12 frames played
}

}  // namespace

namespace {

TEST_F(SubAnmCopiesTest, Copy4MarksPictures) {
    EffectImage four(4);
    four.install();
    SubAnmInit_4_();
    // Lambdas without captures convert to plain function pointers, so spawners with different
    // parameters fit one table. The entry is the index into the picture table that the drawn
    // sprite code must match.
    struct Case {
        SubAnmWork* (*spawn)();
        int entry;
    } cases[] = {
        {[] { return NewNicePoint_4_(3, 10, 10); }, 258},
        {[] { return NewNicePoint_4_(12, 10, 10); }, 264},
        {[] { return NewNiceBom_4_(10, 10); }, 273},
        {[] { return NewChainMsg_4_(10, 10); }, 399},
        {[] { return NewPower_4_(0, 10, 10); }, 200},
        {[] { return NewKiraKiraBomb_4_(10, 10, 64, 16); }, 79},
    };
    for (const Case& c : cases) {
        // The pool is emptied for each case, so the sprite in record 2 can only come from the
        // spawner under test.
        SubAnmInit_4_();
        newFrame();
        ASSERT_NE(c.spawn(), nullptr) << c.entry;
        SubAnmManager_4_();
        EXPECT_EQ(VdcAtbLoad(2).code, EffectCode(c.entry, 0)) << c.entry;
    }
    SubAnmInit_4_();
    ASSERT_EQ(Jiki2SpHitMark_4_(100, 10, true), 1);
    // The flag picks the side: the mark is placed 12 pixels from the given x, at 112 for true and
    // at 88 for false. Both marks add to the band total.
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[0]].x >> 16, 112);
    ASSERT_EQ(Jiki2SpHitMark_4_(100, 10, false), 1);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[1]].x >> 16, 88);
    EXPECT_EQ(SubAnmBandCnt_4_, 2);
}

}  // namespace

namespace {

// Runs an effect on a hand-written orbit record through four frames, from the centre outwards. The
// 28-byte record holds the tilt at 2, the turn per frame at 6, the limits of the two radii at 12
// and 16, and their growth per frame at 24 and 20.
TEST_F(SubAnmCopiesTest, Copy4OrbitTurnsAndSwitchesLayerByDepth) {
    EffectImage four(4);
    testing_support::ArcadeImage& data = four.resource();
    const std::size_t rec = data.append(28);
    data.put16(rec + 2, 64);         // tilt: sin 1
    data.put16(rec + 6, 64);         // a quarter turn a frame
    data.put32(rec + 12, 10 << 16);  // r1 up to 10, all at once
    data.put32(rec + 24, 10 << 16);
    data.put32(rec + 16, 20 << 16);  // r2 up to 20 by 5
    data.put32(rec + 20, 5 << 16);
    four.install();
    SubAnmInit_4_();
    SubAnmWork* e = NewSubAnm_4_(0, 1, 1, kSubAnmLoopStill, 0, 0, 0, 100, 100, 1);
    ASSERT_NE(e, nullptr);
    e->zoomX = e->zoomY = 50;
    ASSERT_TRUE(SubAnmOrbit_4_(e, four.at(rec), 100, 100, 8));
    // With a quarter turn a frame and r1 at 10, x goes 100, 110, 100, 90. The y offsets 5 and 15
    // on the second and fourth frames are one and three steps of r2. The zoom grows by 8 a frame
    // from 50, to 58, and then stops at 63 instead of reaching 66.
    struct Expect {
        int x, y, layer, zoom;
    } frames[] = {{100, 100, 0, 58}, {110, 105, 0, 63}, {100, 100, 3, 63}, {90, 115, 0, 63}};
    for (const Expect& f : frames) {
        newFrame();
        SubAnmManager_4_();
        EXPECT_EQ(e->x >> 16, f.x);
        EXPECT_EQ(e->y >> 16, f.y);
        EXPECT_EQ(e->layer, f.layer);
        EXPECT_EQ(e->zoomX, f.zoom);
        // Layer 3 sends the sprite to the info list, so the count is 1 on the third frame alone;
        // newFrame has reset it before each run.
        EXPECT_EQ(InfoPrtCnt_4_, f.layer == 3 ? 1 : 0);
    }
    // Eight bytes are left before the end of the image, too few for a 28-byte record, so the orbit
    // is refused and logged.
    EXPECT_FALSE(SubAnmOrbit_4_(e, four.at(data.size() - 8), 100, 100, 8));
    EXPECT_TRUE(AssertLogHas("orbit record outside the data image"));
}

}  // namespace

namespace {

TEST_F(SubAnmCopiesTest, Copy4ShipMarksAndNumbers) {
    EffectImage four(4);
    four.install();
    SubAnmInit_4_();
    PlayerRec ship;
    ship.PosX = 100 << 16;
    ship.PosY = 60 << 16;
    // Every spawner takes the ship so that one table serves them all, though just NewDamage_4_
    // uses it. The refused cases are a value without a picture (1500), an x off the field (224)
    // and a null ship.
    struct Case {
        SubAnmWork* (*spawn)(PlayerRec*);
        int entry;  // -1 refused
    } cases[] = {
        {[](PlayerRec*) { return NewBonusPoint_4_(200, 10, 10); }, kBonusPicture_4_},
        {[](PlayerRec*) { return NewBonusPoint_4_(300, 10, 10); }, kBonusPicture_4_ + 1},
        {[](PlayerRec*) { return NewBonusPoint_4_(4000, 10, 10); }, kBonusPicture_4_ + 5},
        {[](PlayerRec*) { return NewBonusPoint_4_(100000, 10, 10); }, kBonusPicture_4_ + 12},
        {[](PlayerRec*) { return NewBonusPoint_4_(1500, 10, 10); }, -1},
        {[](PlayerRec*) { return NewNearlyHitMark_4_(10, 10); }, 400},
        {[](PlayerRec*) { return NewNearlyHitMark_4_(224, 10); }, -1},
        {[](PlayerRec*) { return NewJikiExpl_4_(10, 10, 3); }, kJikiExplPicture_4_},
        {[](PlayerRec* p) { return NewDamage_4_(p); }, 76},
        {[](PlayerRec*) { return NewDamage_4_(nullptr); }, -1},
        {[](PlayerRec*) { return NewStg0Smk_4_(10, 10, 0, 16); }, kStg0SmkPicture_4_},
        {[](PlayerRec*) { return Jiki3SpSmk_4_(10, 10, 128, 1 << 16, 1); }, 306},
    };
    for (const Case& c : cases) {
        SubAnmInit_4_();
        newFrame();
        SubAnmWork* e = c.spawn(&ship);
        if (c.entry < 0) {
            EXPECT_EQ(e, nullptr);
            EXPECT_EQ(SubBlankPtr_4_, 0);
            // Moves on before e is dereferenced below, as it is null for a refused case.
            continue;
        }
        ASSERT_NE(e, nullptr) << c.entry;
        // The picture table holds four-byte addresses, so entry n starts 4 * n bytes after
        // AnmPtr_4_, and the record must hold the address stored there.
        EXPECT_EQ(e->picture, DataImageAddressAt(4, AnmPtr_4_ + 4 * c.entry)) << c.entry;
    }

    SubAnmInit_4_();
    SubAnmWork* expl = NewJikiExpl_4_(10, 10, 3);
    EXPECT_EQ(expl->interval, 3);
    EXPECT_EQ(expl->loop, kSubAnmLoopOnce);
    SubAnmWork* damage = NewDamage_4_(&ship);
    EXPECT_EQ(damage->x >> 16, 100);
    EXPECT_EQ(damage->vy, -0x10000);
    // Ship 3's smoke runs backward along its angle, flipped on side 1, and
    // is not started at pause level 35.
    SubAnmWork* smoke = Jiki3SpSmk_4_(50, 50, 128, 3 << 15, 1);
    // 3 << 15 is 98304, one and a half pixels a frame; at angle 128, half a turn, the whole of it
    // goes into negative y.
    EXPECT_EQ(smoke->vy, -3 << 15);
    EXPECT_EQ(smoke->vx, 0);
    EXPECT_TRUE(smoke->display & kSubAnmFlipY);
    EXPECT_FALSE(Jiki3SpSmk_4_(50, 50, 128, 1 << 16, 0)->display & kSubAnmFlipY);
    NowPause = 35;
    EXPECT_EQ(Jiki3SpSmk_4_(50, 50, 128, 1 << 16, 0), nullptr);
    NowPause = 0;

    // Ship 5's sub-shot mark asks for its sound when placed only.
    EffectFrameTable[560] = std::int16_t(EffectFrame - 1);
    EXPECT_EQ(Jiki5SubHitMark_4_(10, 10, 3, 0), 0);
    // The table entry was set to the frame before, so it equals EffectFrame only if a sound
    // request has stamped it. The refused kind 3 must leave it alone, and kind 0 must then stamp
    // it.
    EXPECT_NE(EffectFrameTable[560], EffectFrame);
    EXPECT_EQ(Jiki5SubHitMark_4_(10, 10, 0, 0), 1);
    EXPECT_EQ(EffectFrameTable[560], EffectFrame);
}

TEST_F(SubAnmCopiesTest, Copy4HitSparkInTheOverlapAndSmallRing) {
    EffectImage four(4);
    four.install();
    SubAnmInit_4_();
    // The overlap is given as left, top, right, bottom. The spark's x must fall from 40 up to but
    // not including 48.
    HitRegion = {40, 80, 48, 90};
    ASSERT_EQ(NewHitMark_4_(), 1);
    const SubAnmWork& e = SubAnm_4_[SubAnmBlank_4_[0]];
    EXPECT_EQ(e.picture, AnmPtr_4_ ? DataImageAddressAt(4, AnmPtr_4_ + 4 * 58) : nullptr);
    EXPECT_GE(e.x >> 16, 40);
    EXPECT_LT(e.x >> 16, 48);
    EXPECT_EQ(SubAnmBandCnt_4_, 1);
    NewSmallRing_4_(60, 60);
    ASSERT_EQ(SubBlankPtr_4_, 2);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[1]].picture, DataImageAddressAt(4, AnmPtr_4_ + 4 * kSmallRingPicture_4_));
}

// Spawns eight petals for each flag, checks the picture group and the zoom growth, and then runs
// them to the end of their lifetime.
TEST_F(SubAnmCopiesTest, Copy4PetalsOrbitOnTheirRecord) {
    EffectImage four(4);
    testing_support::ArcadeImage& data = four.resource();
    const std::size_t rec = data.append(28);
    data.put16(rec + 6, 8);
    data.put32(rec + 12, 30 << 16);
    data.put32(rec + 24, 3 << 16);
    four.install();
    SubAnmInit_4_();
    for (int flag = 0; flag < 2; ++flag) {
        for (int i = 0; i < 8; ++i) {
            SubAnmWork* e = Jiki5BombPetal_4_(100, 100, flag, four.at(rec));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->mode, kSubAnmOrbit);
            EXPECT_EQ(e->zoomX, kPetalZoom_4_);
            // The picture may be any of four in a row, 265 to 268 with the flag set and 269 to 272
            // without, so the test accepts each member of the group.
            bool known = false;
            for (int p = 0; p < 4; ++p)
                known |= e->picture == DataImageAddressAt(4, AnmPtr_4_ + 4 * ((flag ? 265 : 269) + p));
            EXPECT_TRUE(known) << flag;
        }
    }
    SubAnmWork* e = &SubAnm_4_[SubAnmBlank_4_[0]];
    newFrame();
    SubAnmManager_4_();
    EXPECT_EQ(e->zoomX, kPetalZoom_4_ + kPetalZoomStep_4_);
    // Counting starts at 1 because the run above was already the first, which makes
    // kPetalLifetime_4_ runs in all.
    for (int i = 1; i < kPetalLifetime_4_; ++i) SubAnmManager_4_();
    EXPECT_EQ(SubBlankPtr_4_, 0);  // their lifetime ran out
    // A record outside the image places nothing.
    EXPECT_EQ(Jiki5BombPetal_4_(100, 100, 0, four.at(data.size() - 4)), nullptr);
    EXPECT_EQ(SubBlankPtr_4_, 0);
}

// Multipliers 2 to 4 have pictures in consecutive entries, and 1 and 5 are refused. The large form
// lives 120 frames instead of 36 and has zoom 127 instead of 63; as a zoom z scales by (z + 1) /
// 64, that is double size.
TEST_F(SubAnmCopiesTest, Copy2MultiplierSigns) {
    EffectImage two(2);
    two.install();
    SubAnmInit_2_();
    for (int n = 2; n <= 4; ++n) {
        SubAnmWork* e = NewTimes_2_(n, 10, 10, false);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->picture, DataImageAddressAt(2, AnmPtr_2_ + 4 * (kTimesPicture_2_ + n - 2)));
        EXPECT_EQ(e->life, 36);
        EXPECT_EQ(e->zoomX, 63);
    }
    SubAnmWork* big = NewTimes_2_(3, 10, 10, true);
    EXPECT_EQ(big->life, 120);
    EXPECT_EQ(big->zoomX, 127);
    EXPECT_EQ(big->zoomY, 127);
    EXPECT_EQ(NewTimes_2_(5, 10, 10, false), nullptr);
    EXPECT_EQ(NewTimes_2_(1, 10, 10, true), nullptr);
}

// Sends a debris list through each copy. A list holds pairs of piece and wait and ends with {0,
// 0}; with waits of 0 a single task run places the pieces and finishes the task.
TEST_F(SubAnmCopiesTest, DebrisOfCopies2And4) {
    EffectImage two(2), four(4);
    const std::size_t p2[] = {two.piece(0, 0, 3, 0, 2, 16, 0), two.piece(0, 0, 11, 0, 2, 16, 0),
                              two.piece(0, 0, 12, 0, 2, 16, 0)};
    const std::size_t l2 = two.debris({{p2[0], 0}, {p2[1], 0}, {p2[2], 0}, {0, 0}});
    const std::size_t p4[] = {four.piece(0, 0, 1, 0, 2, 16, 0), four.piece(0, 0, 12, 0, 2, 16, 0),
                              four.piece(30, 0, 0, 0, 2, 16, 0)};
    const std::size_t l4 = four.debris({{p4[0], 0}, {p4[1], 0}, {p4[2], 0}, {0, 0}});
    two.install();
    four.install();
    SubAnmInit_2_();
    SubAnmInit_4_();
    auto picture = [](int copy, const std::uint8_t* table, int entry) {
        return DataImageAddressAt(copy, table + 4 * entry);
    };

    NewManyPiece_2_(two.at(l2), 210, 50, 7);  // copy 2 tests no x
    ActvManager_2_();
    ASSERT_EQ(SubBlankPtr_2_, 3);
    struct Expect {
        int entry, frames;
    } two_[] = {{112, 8}, {178, 10}, {160, 8}};  // kind 12 is shown as 9
    for (int i = 0; i < 3; ++i) {
        const SubAnmWork& e = SubAnm_2_[SubAnmBlank_2_[i]];
        EXPECT_EQ(e.picture, picture(2, AnmPtr_2_, two_[i].entry)) << i;
        EXPECT_EQ(e.frames, two_[i].frames) << i;
        EXPECT_EQ(e.colour, 7);
    }
    EXPECT_EQ(ActvCnt_2_, 0);

    NewManyPiece_4_(four.at(l4), 200, 50, 0);  // the third piece lands at 230
    // Copy 4 refuses the third piece, at 200 + 30 = 230, and still ends up with the other two.
    // Kind 1 uses entry 88 + 1 = 89, and kind 12, shown as 9, uses 88 + 9 = 97.
    ActvManager_4_();
    ASSERT_EQ(SubBlankPtr_4_, 2);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[0]].picture, picture(4, AnmPtr_4_, 89));
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[0]].frames, 19);
    EXPECT_EQ(SubAnm_4_[SubAnmBlank_4_[1]].picture, picture(4, AnmPtr_4_, 97));

    // The copies' ends stop their running showers.
    NewManyPiece_2_(two.at(l2), 10, 10, 0);
    NewManyPiece_4_(four.at(l4), 10, 10, 0);
    // A shower counts as a task from the moment it is asked for, before any run, so each End
    // function has one to stop here.
    EXPECT_EQ(ActvCnt_2_, 1);
    EXPECT_EQ(ActvCnt_4_, 1);
    SubAnmEnd_2_();
    SubAnmEnd_4_();
    EXPECT_EQ(ActvCnt_2_, 0);
    EXPECT_EQ(ActvCnt_4_, 0);
}

// Steps the ship explosion task frame by frame. SubAnmManager_2_ is not called, so no effect moves
// or ends and SubBlankPtr_2_ counts all that the task has placed.
TEST_F(SubAnmCopiesTest, Copy2ShipExplosionTask) {
    EffectImage two(2);
    testing_support::ArcadeImage& data = two.resource();
    const std::size_t big = two.explosion(63, 5, 4, 0, 0, 0, 9);
    const std::size_t small = two.explosion(31, 1, 4, 0, 0, 0, 9);
    const std::size_t piece = two.piece(0, 0, 0, 0, 2, 16, 0);
    const std::size_t list = two.debris({{piece, 0}, {piece, 0}, {0, 0}});
    const std::size_t table = data.append(4 * 64);
    data.putAddress(table + 4 * kJikiBigExpEntry_2_, big);
    data.putAddress(table + 4 * kJikiSmallExpEntry_2_, small);
    data.putAddress(table + 4 * kShipPieces_2_, list);
    two.install();
    SysGraph_2_ = data.data() + table;
    SubAnmInit_2_();
    // Set one frame back, so that the check after JikiBaku_2_ can tell a fresh sound request from
    // an old one.
    EffectFrameTable[111] = std::int16_t(EffectFrame - 1);

    JikiBaku_2_(120, 200);
    EXPECT_EQ(EffectFrameTable[111], EffectFrame);
    ASSERT_EQ(ActvCnt_2_, 1);
    ActvManager_2_();
    EXPECT_EQ(SubBlankPtr_2_, 0);
    ActvManager_2_();  // its second frame: both explosions
    ASSERT_EQ(SubBlankPtr_2_, 2);
    const SubAnmWork& b = SubAnm_2_[SubAnmBlank_2_[0]];
    EXPECT_EQ(b.frames, 14);
    EXPECT_EQ(b.x >> 16, 120);
    EXPECT_EQ(b.callerMode, 2);
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[1]].zoomX, 31);
    // Nine more runs bring the total to eleven, and nothing may be added in between.
    for (int f = 2; f < 11; ++f) ActvManager_2_();
    EXPECT_EQ(SubBlankPtr_2_, 2);
    ActvManager_2_();  // the 12th: the ring and the pieces (their task runs at once), and the end
    // Two explosions, one ring and two pieces make five. The ring comes before the pieces, so it
    // has index 2 and the first piece has index 3.
    EXPECT_EQ(SubBlankPtr_2_, 5);
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[2]].picture, DataImageAddressAt(2, AnmPtr_2_ + 4 * kSmallRingPicture_2_));
    EXPECT_EQ(SubAnm_2_[SubAnmBlank_2_[3]].picture, DataImageAddressAt(2, AnmPtr_2_ + 4 * 88));
    EXPECT_EQ(ActvCnt_2_, 0);
    // The pointer leads into this test's own image, which goes away at the end of the test, so it
    // must not stay set.
    SysGraph_2_ = nullptr;
}

}  // namespace

namespace {

// The mode chooses both the picture and the direction: 0 moves towards higher y, 1 towards lower
// y, one pixel a frame, and 2 is refused without taking a record.
TEST_F(SubAnmCopiesTest, Copy2PowerMarkRisesOrFalls) {
    EffectImage two(2);
    two.install();
    SubAnmInit_2_();
    struct Case {
        int mode;
        int picture;
        std::int32_t vy;
    } cases[] = {{0, kPowerPicture_2_, 0x10000}, {1, kPowerPicture_2_ + 1, -0x10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SubAnmWork* e = NewPower_2_(c.mode, 100, 60);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->picture, DataImageAddressAt(2, AnmPtr_2_ + 4 * c.picture));
        EXPECT_EQ(e->vy, c.vy);
        EXPECT_EQ(e->life, 36);
        EXPECT_EQ(e->priority, 80);
    }
    EXPECT_EQ(NewPower_2_(2, 100, 60), nullptr);
    EXPECT_EQ(SubBlankPtr_2_, 2);
    // Both marks were spawned before the first run and live 36 frames, so the same run removes
    // them.
    for (int i = 0; i < 36; ++i) SubAnmManager_2_();
    EXPECT_EQ(SubBlankPtr_2_, 0) << "both marks end with their lifetime";
}

}  // namespace
