// Copy 3's option pods: pod data, sprites, showing and hiding by the gauge,
// formation and trailing, the charge's gather and spread, pictures by pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/core/values.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/player/jiki.h"
#include "arcade/player/option.h"
#include "support/action_fixture.h"

namespace {

using testing_support::ActionTest;

// Several tests put the gauge exactly on this value or one below it, because a gauge equal to the
// threshold already shows the pods.
constexpr int kT1 = 120;  // copy 3's first threshold

class OptionTest : public ActionTest {
  protected:
    // Player 1 on `ship` with its body and pods, the gauge at `gauge`.
    PlayerRec& Ready(int ship, std::int32_t gauge = 200, int x = 100, int y = 150) {
        PlayerRec& p = Fly(0, 3, ship, x, y);
        setNMS(p.LivesSlot, 2);
        SetGaugeOf(p, gauge);
        p.RollPtn = 3;  // level
        // SetOptionWork comes before DispOpInit because it sets the pod count and data pointer
        // that the sprites are made from. The default gauge of 200 lies above the first threshold
        // of 120, so the pods start out shown.
        SetOptionWork(&p, 0);
        DispJkInit(0);
        DispOpInit(0);
        return p;
    }
    // OptSprite is used as an index without a check, so this and the two helpers below suit only a
    // slot that owns a sprite; a slot without one holds 0xFFFF.
    static const AnmObjRec3& Pod(const PlayerRec& p, int j) { return AnmObjBuf[p.Opt[j].OptSprite]; }
    static bool Drawn(const PlayerRec& p, int j) { return !(Pod(p, j).flags & kAnmHidden); }
    static std::uint16_t Code(const PlayerRec& p, int j) { return Code3(p.Opt[j].OptSprite); }
    static std::uint16_t Entry(std::size_t list, int i) { return PictureCode(5, list, i); }
    static void Frames(int n) {
        for (int f = 0; f < n; ++f) OptionManager();
    }
};

TEST_F(OptionTest, ThePodCountComesFromThePodDataCappedAtFourSlots) {
    struct Row {
        int ship;
        std::int32_t count;
        std::uint16_t flags;
        int pods;
    };
    for (const Row r : {Row{1, 4, kPlayPlaying, 4}, Row{5, 2, kPlayPlaying, 2}, Row{2, 6, kPlayPlaying, 4},
                        Row{3, -1, kPlayPlaying, 0}, Row{6, 4, kPlayPlaying, 0}, Row{1, 4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << r.ship << " " << r.count);
        // Only ships 1 to 5 get a count written. It is a big-endian word at byte 24 of the pod
        // data; -1 goes in as 0xFFFFFFFF and must give no pods, not the cap of four.
        if (r.ship <= 5) WriteBE32(OptDat(r.ship) + 24, std::uint32_t(r.count));
        PlayerRec& p = Fly(0, 3, r.ship);
        p.PlayFlags = r.flags;
        // Nonzero markers show which fields the call resets: with 1 as second argument OptX is
        // zeroed but the live shot count survives, while 0 clears that count too.
        p.Opt[0].OptShotLive = 2;
        p.Opt[0].OptX = 5;
        SetOptionWork(&p, 1);
        EXPECT_EQ(fastNMS(p.SubPowerSlot), r.pods);
        if (r.ship <= 5 && r.flags) {
            EXPECT_EQ(p.OptData, OptDat(r.ship));
            EXPECT_EQ(p.Opt[0].OptX, 0);
            EXPECT_EQ(p.Opt[0].OptShotLive, 2) << "kept";
            SetOptionWork(&p, 0);
            EXPECT_EQ(p.Opt[0].OptShotLive, 0);
        }
    }
}

TEST_F(OptionTest, PodDataOutsideTheImageIsReportedAndGivesNoPods) {
    // Each ship has a four-byte address here, counted from ship 1, so ship 3 is index 2.
    std::memset(SEQPTR_OPTDAT + 4 * 2, 0xFF, 4);  // ship 3's entry
    PlayerRec& p = Fly(0, 3, 3);
    const std::int64_t before = AssertLogCount();
    SetOptionWork(&p, 0);
    EXPECT_GT(AssertLogCount(), before);
    EXPECT_EQ(p.OptData, nullptr);
    EXPECT_EQ(fastNMS(p.SubPowerSlot), 0);
    // With a pod count of zero no sprite is made, and the slot keeps its "none" value 0xFFFF.
    DispOpInit(0);
    EXPECT_EQ(p.Opt[0].OptSprite, 0xFFFF);
}

TEST_F(OptionTest, PodSpritesStartInFormationWithTheirFirstPicture) {
    PlayerRec& p = Ready(1);
    EXPECT_EQ(p.OptDispStatus, kOptShown);
    EXPECT_EQ(p.OptDispPrev, 1);
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        ASSERT_NE(p.Opt[j].OptSprite, 0xFFFF);
        EXPECT_EQ(Pod(p, j).level, 99);
        // Ship 1's pods step 10 right and 5 up per slot from the ship at (100, 150), so pod 0 sits
        // at (110, 145) and pod 3 at (140, 130).
        EXPECT_EQ(Pod(p, j).x, 100 + 10 * (j + 1));
        EXPECT_EQ(Pod(p, j).y, 150 - 5 * (j + 1));
        EXPECT_EQ(Code(p, j), Entry(8, 23));
        EXPECT_EQ(p.Opt[j].OptShown, 1);
    }
    const std::uint16_t first = p.Opt[0].OptSprite;
    DispOpInit(0);
    EXPECT_EQ(p.Opt[0].OptSprite, first) << "existing sprites are kept";
    const std::int16_t objects = AnmObjCnt;
    DispJikiClean(0);
    EXPECT_EQ(AnmObjCnt, objects - 6) << "body, mark and four pods freed";
    EXPECT_EQ(p.Opt[3].OptSprite, 0xFFFF);

    PlayerRec& q = Fly(1, 3, 6);
    setNMS(q.LivesSlot, 2);
    SetOptionWork(&q, 0);
    DispOpInit(1);
    EXPECT_EQ(q.Opt[0].OptSprite, 0xFFFF) << "ship 6 flies without pods";
    EXPECT_EQ(fastNMS(q.SubPowerSlot), 0);
}

TEST_F(OptionTest, AFallingGaugeStartsOneDisappearAnimationEndingHidden) {
    PlayerRec& p = Ready(1);
    // 119 is one below the threshold, so the next frame starts the disappear animation and moves
    // the shown status into OptDispPrev.
    SetGaugeOf(p, kT1 - 1);
    OptionManager();
    EXPECT_EQ(p.OptDispStatus, 2);
    EXPECT_EQ(p.OptDispPrev, kOptShown);
    EXPECT_EQ(Code(p, 0), Entry(0, 2)) << "from the top (6 - 3) backward";
    OptionManager();
    EXPECT_EQ(Code(p, 0), Entry(0, 1)) << "not started again";
    // Four frames in all: entries 2 and 1 were seen on the first two, and by the fourth the pods
    // are hidden.
    Frames(2);
    EXPECT_EQ(p.OptDispStatus, kOptHidden);
    EXPECT_EQ(p.OptDispPrev, 2);
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(Drawn(p, j)) << j;

    SetGaugeOf(p, kT1);
    OptionManager();
    EXPECT_EQ(p.OptDispStatus, 1) << "appearing";
    EXPECT_TRUE(Drawn(p, 0));
    // The frame that started the appearing counts as the first, so five more complete its six
    // frames.
    Frames(5);
    EXPECT_EQ(p.OptDispStatus, kOptShown);
    OptionManager();
    // Each pose has two loop pictures: pose 2 times 2 plus loop frame 1 is entry 5.
    EXPECT_EQ(Code(p, 0), Entry(8, 2 * 2 + 1)) << "level pose (the base), loop frame 1";
}

TEST_F(OptionTest, TheChargeGathersThePodsThenSpreadsThem) {
    // A ship at y 260 is low enough for the field limit to act: with 30 per slot even pod 0 would
    // be at 290, so all four pods are held at 278, while x still spreads from 120 to 180.
    PlayerRec& p = Ready(2, 400, 100, 260);
    p.NowStatus = kStatusCharging;
    OpAnmCntClr(&p);
    Frames(3);
    EXPECT_EQ(p.NowStatus, kStatusCharging6) << "gathered";
    OptionManager();
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(Pod(p, j).x, 100 + 20 * (j + 1)) << j;
        EXPECT_EQ(Pod(p, j).y, std::min(260 + 30 * (j + 1), 278)) << "held inside the field";
    }
    // Together with the spread frame above this makes five, so the status must still be unchanged;
    // the sixth call below releases it.
    Frames(4);
    EXPECT_EQ(p.NowStatus, kStatusCharging6);
    OptionManager();
    EXPECT_EQ(p.NowStatus, kStatusReleased) << "after the six appear frames";
    OptionManager();
    EXPECT_EQ(Code(p, 0), Entry(4, 2 * 2 + 1)) << "the release pictures by pose";

    AddNowStatus(&p, kStatusCharge);
    OptionManager();
    EXPECT_FALSE(Drawn(p, 0)) << "hidden while the shot burns";
}

TEST_F(OptionTest, TrailingPodsFollowThePathAndStandStillWithTheShip) {
    PlayerRec& p = Ready(4);
    // Positions are 16.16 fixed point, so the ship moves one pixel right per frame, from 100 to
    // 120. Registering before OptionManager lets the pods see the newest position; twenty entries
    // are enough for pod 1, which trails by sixteen and lands on 104.
    for (int f = 0; f < 20; ++f) {
        p.PosX += 0x10000;
        PlayerPosHstRegist(&p);
        OptionManager();
    }
    EXPECT_EQ(Pod(p, 0).x, 120 - 8) << "eight slots behind the newest";
    EXPECT_EQ(Pod(p, 1).x, 120 - 16);
    EXPECT_GT(p.Opt[0].OptRoll, 0) << "banks toward the move";
    const std::int16_t x0 = Pod(p, 0).x, x1 = Pod(p, 1).x;
    // An unchanged position adds nothing to the history, so the trailing slots keep naming the
    // same places. The pods therefore do not close up on the ship, but their roll still runs back
    // to level.
    for (int f = 0; f < 30; ++f) {
        PlayerPosHstRegist(&p);
        OptionManager();
    }
    EXPECT_EQ(Pod(p, 0).x, x0);
    EXPECT_EQ(Pod(p, 1).x, x1);
    EXPECT_EQ(p.Opt[0].OptRoll, 0) << "levelled again";
}

TEST_F(OptionTest, PodsBlinkWithTheShipAndFormationPodsHideWithTheFirst) {
    PlayerRec& p = Ready(3);
    p.Invincible = 10;
    // The body's blink phase is set by hand so that NowFrame2 alone decides the result: 0 draws
    // the pods and 1 hides them.
    AnmObjBuf[p.BodySprite].blinkPhase = 1;
    NowFrame2 = 0;
    OptionManager();
    EXPECT_TRUE(Drawn(p, 2));
    NowFrame2 = 1;
    OptionManager();
    EXPECT_FALSE(Drawn(p, 2)) << "off with the body's blink";
    // NowFrame2 stays at 1, so the pods return only because the invincible time has run out.
    p.Invincible = 0;
    OptionManager();
    EXPECT_TRUE(Drawn(p, 2));
    NowDemo = 1;  // a demo does not blink the pods off
    p.Invincible = 10;
    OptionManager();
    EXPECT_TRUE(Drawn(p, 2));
    // Only slot 0 is cleared; pod 2 keeps its own OptShown and must still disappear.
    p.Opt[0].OptShown = 0;
    OptionManager();
    EXPECT_FALSE(Drawn(p, 2)) << "the formation hides with its first pod";
    // NowDemo is a global, so it is put back to zero before the test ends.
    NowDemo = 0;
}

TEST_F(OptionTest, APictureOutsideTheImageIsReportedAndNotDrawn) {
    PlayerRec& p = Ready(1);
    // The address is spoiled after Ready, so the setup still finds its pictures and the bad one is
    // met only while the pods are being drawn.
    std::memset(OptDat(1) + 8, 0xFF, 4);  // the shown list: an address outside every image
    const std::int64_t before = AssertLogCount();
    Frames(2);
    EXPECT_GT(AssertLogCount(), before);
    EXPECT_FALSE(Drawn(p, 0));
}

TEST_F(OptionTest, TheDisplayStatusSettersActOnlyOutsideTheCharge) {
    PlayerRec& p = Ready(1);
    SetOptDispStatus(&p, kOptHidden);
    EXPECT_EQ(p.OptDispStatus, kOptHidden);
    EXPECT_EQ(p.OptDispPrev, kOptShown);
    EXPECT_EQ(p.Opt[0].OptShown, 0);
    // One call sets OptShown for the whole row of slots, which is why the last slot is checked as
    // well as the first.
    SetOptDispStatus(&p, 1);
    EXPECT_EQ(p.Opt[3].OptShown, 1);
    // During the charge both setters must leave the status alone, so it stays at the 1 set just
    // above.
    p.NowStatus = kStatusCharging;
    SetOptDispStatus(&p, kOptHidden);
    ClrOptDispStatus(&p, 2, 2);
    EXPECT_EQ(p.OptDispStatus, 1);
}

}  // namespace
