// The player shots against the enemies' damage areas.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <vector>

#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_own_4.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_4.h"
#include "arcade/shot/shot_pool.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/subanm/subanm.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_reset.h"
#include "support/shot_data.h"

namespace {

// Offsets are signed and relative to the owner's or shot's position; sizes are bytes. A width such
// as -1 or 0x8004 does not fit here, which is why the shot helpers take a separate 16-bit w.
struct Rect {
    std::int16_t x, y;
    std::uint8_t w, h;
};

// What a victim's damage reaction saw of the shot proxy (or of an owner).
struct Seen {
    // The pool index of the owner whose reaction ran, so a list of these also shows the order in
    // which victims were reached.
    int victim;
    std::int16_t type, subKind;
    const void* work;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> seen;

// Fills slot 1 of the reaction rows. The proxy is one shared object that stands for whichever shot
// is being tested, so its work pointer has to be copied during the call. For a real owner null is
// stored, so an expected entry with a shot pointer cannot match it.
void onDamage(HitPointa* other, HitPointa* own) {
    seen.push_back({own->index, other->type, other->subKind, other == &ShotProxy ? other->work : nullptr});
}

class HitShotTest : public testing_support::ShotDataTest {
  protected:
    void SetUp() override {
        ShotDataTest::SetUp();
        res2.resize(64);
        res2.put16(0, 7);  // a copy-2 record of the enemy side
        res2.put16(8, 6);  // and one of the player side
        Install2(res2);
        HitManagerInit();
        SubAnmInit();
        SubAnmInit_2_();
        SubAnmInit_4_();
        // Every row gets the recorder, so a victim of any type shows up in seen. A test about
        // shields or attackers needs no setup of its own.
        for (auto& r : HitReactTbl) r.func[1] = onDamage;
        NowPause = 0;
        StageEnd = 0;
        seen.clear();
        AssertLogClear();
    }
    // The reaction table and the pools are global and outlive the fixture. Emptying them drops the
    // pointers to onDamage and to the enemies' tables and actors before those go away.
    void TearDown() override {
        for (auto& r : HitReactTbl) r = HitReaction{};
        HitManagerInit();
        SubAnmInit();
        ShotManagerInit_2_();
        ShotManagerInit_4_();
        ShotDataTest::TearDown();
    }

    // An enemy-side owner at (x, y) with these damage areas; its work is its
    // actor.
    struct Enemy {
        SeqActv actor{};
        std::vector<std::uint8_t> table, atb;
        int index = -1;
    };
    // Builds the byte table that HitAwake takes, eight bytes per area with the high byte of each
    // coordinate first. {-8, -8, 16, 16} becomes FF F8 FF F8 02 10 00 10. The list must hold at
    // least one rectangle, since the count is written into the first entry.
    Enemy& enemy(std::int16_t x, std::int16_t y, std::initializer_list<Rect> rects, int type = 1, int subKind = 0) {
        Enemy& e = enemies_.emplace_back();
        e.actor.x = x, e.actor.y = y;
        for (const Rect& r : rects) {
            e.table.insert(e.table.end(), {std::uint8_t(std::uint16_t(r.x) >> 8), std::uint8_t(r.x),
                                           std::uint8_t(std::uint16_t(r.y) >> 8), std::uint8_t(r.y), 2, r.w, 0, r.h});
        }
        // Byte 6 of the first entry holds the number of areas, so it is set once the loop has
        // added them. One area turns the example's 00 into 01.
        e.table[6] = std::uint8_t(rects.size());
        // Byte 1 is the side, with 2 for the enemies, byte 3 the sub-kind and byte 5 the type.
        e.atb = {0, 2, 0, std::uint8_t(subKind), 0, std::uint8_t(type), 0, 0};
        // The owner gets pointers into this element, not copies, so the position and actor fields
        // can still be changed after registration. The element must stay where it is in memory
        // while it is registered.
        e.index = HitAwake(e.table.data(), e.atb.data(), &e.actor, &e.actor.x, &e.actor.y);
        return e;
    }

    // Positions are 16.16 fixed point. The shift is done on the unsigned value so that negative
    // pixels work: -10 becomes 0xFFF60000, and >> 16 gives -10 again.
    static void place(std::int32_t& x, std::int32_t& y, std::int16_t* rect, int px, int py, const Rect& r,
                      std::int16_t w) {
        x = std::int32_t(std::uint32_t(px) << 16);
        y = std::int32_t(std::uint32_t(py) << 16);
        rect[0] = r.x, rect[1] = r.y, rect[2] = w, rect[3] = r.h;
    }
    // A w of 0 means "use the rectangle's own width", so a width of zero cannot be asked for
    // through this parameter. The whole record is cleared first, which leaves hit at its starting
    // value.
    static MainShotWork* mainShot(int x, int y, Rect r, std::int16_t w = 0) {
        MainShotWork* s = MainShotAwake();
        *s = MainShotWork{};
        place(s->x, s->y, s->rect, x, y, r, w ? w : r.w);
        return s;
    }
    static ShotWork* exShot(int x, int y, Rect r, std::uint16_t kind = kShotSub, std::int16_t ship = 2,
                            std::int16_t w = 0) {
        ShotWork* s = ExShotAwake();
        place(s->x, s->y, s->rect, x, y, r, w ? w : r.w);
        // form counts the shot's rectangles, box 0 included, so 1 means there is no list of extra
        // ones. The ship number is kept in flip.
        s->kind = kind, s->flip = ship, s->form = 1;
        return s;
    }
    // Takes a slot from copy 4's own pool and clears it before use. Unlike exShot it does not set
    // form, which keeps the value of a fresh ShotWork.
    static ShotWork* shot4(int x, int y, Rect r, std::uint16_t kind = kShotSub, std::int16_t ship = 2,
                           std::int16_t w = 0) {
        ShotWork& s = ExShotBuf_4_[ShotPoolTake(ExShotBlank_4_, kExShots_4_, ExShotBlankPtr_4_)];
        s = ShotWork{};
        place(s.x, s.y, s.rect, x, y, r, w ? w : r.w);
        s.kind = kind, s.flip = ship, s.copy = 4;
        return &s;
    }
    // Does nothing. What matters to the tests is that func is not null, because a copy-2 shot with
    // a routine is treated differently when it hits.
    static int keep2(int) { return 0; }
    // A copy-2 record; with a frame routine unless `routine` is false.
    static ShotRec_2_* shot2(int x, int y, Rect r, bool routine = true, std::int16_t w = 0) {
        ShotRec_2_* s = shot2_detail::Awake();
        // A record with a null pattern is skipped by the hit pass, so a shot that is to hit
        // anything needs one.
        s->pattern = kShotByObject_2_;
        s->kind = 2;  // a script's special shot: no live count to keep
        if (routine) s->func = keep2;
        place(s->x, s->y, s->rect, x, y, r, w ? w : r.w);
        return s;
    }

    testing_support::ArcadeImage res2{testing_support::ArcadeWindow::Resource2};
    // A deque, because emplace_back leaves existing elements in place. The hit lists hold pointers
    // into them, and a vector would move them as it grew.
    std::deque<Enemy> enemies_;
};

TEST_F(HitShotTest, AMainShotHitsEveryEnemyUnderItAndMarksOnlyItsFirstHit) {
    Enemy& a = enemy(100, -20, {{-8, -8, 16, 16}});
    Enemy& b = enemy(104, -14, {{-8, -8, 16, 16}});
    // Above the top of the screen: only the bottom of a shot's box is clipped.
    MainShotWork* s = mainShot(100, -10, {-2, -12, 4, 8});
    // The shot covers x 98..102 and y -22..-14, which lies wholly inside both enemies' areas. The
    // enemy registered last heads the list, so b is reported before a.
    HitManager();
    EXPECT_EQ(seen, (std::vector<Seen>{{b.index, kHitTypeMainShot, 0, s}, {a.index, kHitTypeMainShot, 0, s}}));
    EXPECT_EQ(s->hit, 1);
    EXPECT_EQ(SubBlankPtr, 1);
    EXPECT_TRUE(Sounded(227));
    // The spark lies in the overlap of the last hit.
    EXPECT_EQ((std::vector<int>{HitRegion.x0, HitRegion.y0, HitRegion.x1, HitRegion.y1}),
              (std::vector<int>{98, -22, 102, -14}));
    const SubAnmWork& spark = SubAnm[SubAnmBlank[0]];
    // Just the range is checked, since the spark may lie anywhere across the overlap's width: x 98
    // to 101.
    EXPECT_GE(spark.x >> 16, 98);
    EXPECT_LT(spark.x >> 16, 102);

    // Still hitting next frame, without a second spark.
    NextFrame();
    // The enemies' reaction runs in each pass while the boxes overlap; the shot's hit flag holds
    // back the spark and the sound.
    seen.clear();
    HitManager();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(SubBlankPtr, 1);
    EXPECT_FALSE(Sounded(227));
}

// Every shot pool clips the same way: x to 4..220, y only at 314.
TEST_F(HitShotTest, ShotBoxesAreClippedToTheFieldInEveryPool) {
    struct Case {
        const char* what;
        int x, y;
        Rect box;
        std::int16_t w;  // the box's width when not its byte
        Rect target;     // the enemy's area, at (0, 0)
        bool hit;
    };
    // The targets reach past the limits, so a result shows the clipping and not a plain miss. In
    // the first row the shot spans x -10..2 and the enemy 0..8: they overlap, but nothing of the
    // shot is left from x 4 on. In the second it ends at 6, which leaves 4..6 to hit with. In the
    // last two rows a box 4 wide would hit, but the 16-bit width is negative.
    const Case cases[] = {
        {"ends at x 2", -10, 100, {0, 0, 12, 10}, 0, {0, 95, 8, 20}, false},
        {"ends at x 6", -10, 100, {0, 0, 16, 10}, 0, {0, 95, 8, 20}, true},
        {"straddles 220, enemy past it", 215, 100, {0, 0, 15, 10}, 0, {221, 95, 20, 20}, false},
        {"straddles 220, enemy before it", 215, 100, {0, 0, 15, 10}, 0, {218, 95, 20, 20}, true},
        {"past the bottom", 100, 310, {0, 0, 4, 20}, 0, {98, 315, 8, 20}, false},
        {"reaching the bottom", 100, 310, {0, 0, 4, 20}, 0, {98, 312, 8, 20}, true},
        {"above the top", 100, -40, {0, 0, 4, 10}, 0, {98, -36, 8, 4}, true},
        {"switched off", 100, 100, {0, 0, 4, 10}, -1, {90, 90, 30, 30}, false},
        {"top bit of the width", 100, 100, {0, 0, 4, 10}, std::int16_t(0x8004), {90, 90, 30, 30}, false},
    };
    enum Pool { kMain, kCopy2, kCopy3, kCopy4 };
    for (const Case& c : cases) {
        for (Pool pool : {kMain, kCopy2, kCopy3, kCopy4}) {
            // Each round empties the hit lists and the shot pools again, so one enemy and one shot
            // are live and the count can come from no earlier round.
            HitManagerInit();
            ShotManagerInit();
            ShotManagerInit_2_();
            ShotManagerInit_4_();
            for (auto& r : HitReactTbl) r.func[1] = onDamage;
            seen.clear();
            // With the owner at (0, 0) the target's offsets are also its screen coordinates.
            enemy(0, 0, {c.target});
            switch (pool) {
                case kMain: mainShot(c.x, c.y, c.box, c.w); break;
                case kCopy2: shot2(c.x, c.y, c.box, true, c.w); break;
                case kCopy3: exShot(c.x, c.y, c.box, kShotSub, 2, c.w); break;
                case kCopy4: shot4(c.x, c.y, c.box, kShotSub, 2, c.w); break;
            }
            HitManager();
            EXPECT_EQ(seen.size(), c.hit ? 1u : 0u) << c.what << ", pool " << pool;
        }
    }
}

TEST_F(HitShotTest, ThePassesRunInOrderAndNotAtStageEnd) {
    Enemy& e = enemy(100, 100, {{-8, -8, 16, 16}});
    MainShotWork* m = mainShot(100, 100, {0, 0, 4, 4});
    ShotRec_2_* two = shot2(100, 100, {0, 0, 4, 4});
    ShotWork* three = exShot(100, 100, {0, 0, 4, 4});
    ShotWork* four = shot4(100, 100, {0, 0, 4, 4});
    // Everything lies on the same spot, so the order in seen is the order of the passes: main
    // shots, copy 2, the extra shots, copy 4. Copy 2 reports itself with the main shots' type, and
    // the last two with the sub-shots' type.
    HitManager();
    EXPECT_EQ(seen, (std::vector<Seen>{{e.index, kHitTypeMainShot, 0, m},
                                       {e.index, kHitTypeMainShot, 0, two},
                                       {e.index, kHitTypeSubShot, 0, three},
                                       {e.index, kHitTypeSubShot, 0, four}}));
    seen.clear();
    // The shots and the enemy have not moved, so the empty list comes from this flag alone.
    StageEnd = 1;
    HitManager();
    EXPECT_TRUE(seen.empty());
}

TEST_F(HitShotTest, AnExtraShotHitsOnceForEachDamageAreaItOverlaps) {
    // Chains run from the last entry: areas at x 140, 120, 100.
    Enemy& e = enemy(100, 100, {{0, 0, 8, 8}, {20, 0, 8, 8}, {40, 0, 8, 8}});
    // Box 0 over the first area; the first extra box over the second; the
    // second extra box, over the third, is switched off by its width.
    static const std::int16_t extra[2][4] = {{18, 0, 4, 4}, {40, 0, std::int16_t(0x8008), 8}};
    ShotWork* s = exShot(100, 100, {0, 0, 10, 10});
    // The list is read as rows of four values: x, y, width, height. With form 3 it must supply two
    // rows, since box 0 is the first of the three.
    s->exRects = &extra[0][0];
    s->form = 3;
    // The area at 140 is tried first and missed, then 120 is met by the box from 118 to 122, then
    // 100 by box 0. The last overlap is therefore x 100..108, the value left in HitRegion.
    HitManager();
    EXPECT_EQ(seen, (std::vector<Seen>{{e.index, kHitTypeSubShot, 0, s}, {e.index, kHitTypeSubShot, 0, s}}));
    EXPECT_EQ((std::vector<int>{HitRegion.x0, HitRegion.y0, HitRegion.x1, HitRegion.y1}),
              (std::vector<int>{100, 100, 108, 108}));
    EXPECT_EQ(s->hit, 1);
    EXPECT_EQ(SubBlankPtr, 1);  // one spark for the first hit

    // A count past the shot's rectangles reads no further than them: without
    // a list only box 0 is tried.
    seen.clear();
    // form still says 3 here, so it is the missing list that limits the test to box 0, which
    // overlaps the area at 100.
    s->exRects = nullptr;
    HitManager();
    EXPECT_EQ(seen.size(), 1u);

    // A shot that says it has no rectangles cannot hit.
    seen.clear();
    s->form = 0;
    HitManager();
    EXPECT_TRUE(seen.empty());
}

TEST_F(HitShotTest, AnExtraShotsFirstHitIsMarkedByItsKindAndShip) {
    struct Case {
        std::uint16_t kind;
        std::int16_t ship;
        bool spark;
    };
    const Case cases[] = {
        {kShotSpecial, 2, true}, {kShotSpecial, 5, true}, {kShotBomb, 1, true},  {kShotBomb, 6, false},
        {kShotSub, 2, true},     {kShotSub, 3, false},    {kShotSub, 6, false},  {kShotMain, 2, false},
        {kShotCharge, 1, false},
    };
    for (const Case& c : cases) {
        SubAnmInit();
        ShotManagerInit();
        NextFrame();
        seen.clear();
        // Registered in the first round only. The loop resets shots and sub-animations but not the
        // hit lists, so a second enemy would double the count in seen.
        if (enemies_.empty()) enemy(100, 100, {{-8, -8, 16, 16}});
        ShotWork* s = exShot(100, 100, {0, 0, 4, 4}, c.kind, c.ship);
        HitManager();
        // The flag is set even where no spark belongs to the kind and ship. It records the first
        // contact, not that a mark was shown.
        EXPECT_EQ(s->hit, 1) << c.kind << "/" << c.ship;
        EXPECT_EQ(SubBlankPtr, c.spark ? 1 : 0) << c.kind << "/" << c.ship;
        EXPECT_EQ(Sounded(227), c.spark) << c.kind << "/" << c.ship;
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].subKind, 0);
        // Marked once only.
        NextFrame();
        HitManager();
        EXPECT_EQ(SubBlankPtr, c.spark ? 1 : 0) << c.kind << "/" << c.ship;
        EXPECT_FALSE(Sounded(227));
    }
}

TEST_F(HitShotTest, Ship1sSpecialShotExplodesThroughItsRecord) {
    Fly(0, 1, 2, 100, 200);
    // The explosion descriptor takes the place of the last picture, which
    // nothing here draws.
    const std::size_t desc = picturesAt + 12 * (kPictures - 1);
    const std::uint8_t bytes[10] = {63, 1, 0, 2, 0, 0, 0, 0, 0, 9};
    std::copy(bytes, bytes + 10, seq3.data() + desc);
    // The record holds the descriptor's address at offset 8. CreateJk0SpShot is given the record
    // itself, and ShotRecordOf finds it again from the shot.
    seq3.putAddress(spShotAt + 8, desc);
    enemy(100, 100, {{-8, -8, 16, 16}});
    ShotWork* s = CreateJk0SpShot(0, 100, 100, seq3.data() + spShotAt);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ShotRecordOf(s), seq3.data() + spShotAt);
    HitManager();
    EXPECT_EQ(s->hit, 1);
    EXPECT_EQ(SubBlankPtr, 1);
    EXPECT_EQ(SubAnm[SubAnmBlank[0]].x >> 16, 100);  // at the shot, not in the overlap
    EXPECT_TRUE(Sounded(227));

    // A record without a descriptor shows nothing and sounds nothing.
    SubAnmInit();
    NextFrame();
    seq3.put32(spShotAt + 8, 0);
    // Makes the next contact count as a first hit again. Without this the missing spark would
    // prove nothing, as a shot that has already hit shows none anyway.
    s->hit = 0;
    HitManager();
    EXPECT_EQ(SubBlankPtr, 0);
    EXPECT_FALSE(Sounded(227));
}

TEST_F(HitShotTest, Copy4ShotsAreMarkedOnceByKindAndShip) {
    struct Case {
        std::uint16_t kind;
        std::int16_t ship;
        bool spark;  // a spark with sound 547
        bool mark5;  // ship 5's mark with its own sound
    };
    const Case cases[] = {
        {kShotSpecial, 1, false, true}, {kShotSpecial, 3, true, false}, {kShotSpecial, 5, true, false},
        {kShotSpecial, 2, false, false}, {kShotSub, 1, true, false},    {kShotSub, 5, true, false},
        {kShotSub, 6, false, false},     {kShotBomb, 1, false, false},
    };
    // Registered once for all rounds, because the loop leaves the hit lists alone.
    enemy(100, 100, {{-8, -8, 16, 16}});
    for (const Case& c : cases) {
        SubAnmInit_4_();
        ShotManagerInit_4_();
        NextFrame();
        seen.clear();
        ShotWork* s = shot4(100, 100, {0, 0, 4, 4}, c.kind, c.ship);
        HitManager();
        EXPECT_EQ(s->hit, 1);
        // A spark and the other mark each take one slot of copy 4's pool, so the count alone
        // cannot tell them apart; the sounds 547 and 560 do.
        EXPECT_EQ(SubBlankPtr_4_, c.spark || c.mark5 ? 1 : 0) << c.kind << "/" << c.ship;
        EXPECT_EQ(Sounded(547), c.spark) << c.kind << "/" << c.ship;
        EXPECT_EQ(Sounded(560), c.mark5) << c.kind << "/" << c.ship;
        NextFrame();
        HitManager();
        EXPECT_EQ(SubBlankPtr_4_, c.spark || c.mark5 ? 1 : 0) << c.kind << "/" << c.ship;
        EXPECT_EQ(seen.size(), 2u);
    }
}

TEST_F(HitShotTest, Copy4sMainShotReactionSparksOnTheShotsFirstHitOnly) {
    SubAnmInit_4_();
    NextFrame();
    MainShotWork shot{};
    shot.copy = 4;
    // No pass runs before the direct call, so the overlap it would have left is filled in by hand.
    HitRegion = {96, 96, 104, 104};
    HitActM_S_Quick_4_(nullptr, &shot);
    EXPECT_EQ(shot.hit, 1);
    EXPECT_EQ(SubBlankPtr_4_, 1);
    EXPECT_TRUE(Sounded(547));
    NextFrame();
    HitActM_S_Quick_4_(nullptr, &shot);
    EXPECT_EQ(SubBlankPtr_4_, 1);
    EXPECT_FALSE(Sounded(547));
    // Nothing is checked afterwards: a call without a shot just has to return.
    HitActM_S_Quick_4_(nullptr, nullptr);
}

TEST_F(HitShotTest, Copy2ShotsWithARoutineOnlyMarkTheHitForIt) {
    struct Case {
        const char* what;
        int type, subKind;
        int copy;       // of the victim's actor, 0 none
        int record;     // -1 none, else its offset in copy 2's image (0 enemy side, 8 player side)
        std::uint16_t state, after;
    };
    // A hit moves a shot from state 0 or 3 to state 1 and leaves state 2 alone. Shields do not
    // stop it. Attackers do so only in some cases: copy 3 needs a record and, in these rows,
    // sub-kind 0; copy 2 needs a record of the enemy side.
    const Case cases[] = {
        {"enemy, flying", 1, 0, 0, -1, 0, 1},
        {"plain, state 3", 0, 0, 0, -1, 3, 1},
        {"enemy, in a state of its own", 1, 0, 0, -1, 2, 2},
        {"shield", 3, 0, 0, -1, 0, 0},
        {"copy-3 attacker", 2, 0, 3, 0, 0, 1},
        {"copy-3 attacker of sub-kind 1", 2, 1, 3, 0, 0, 0},
        {"copy-3 attacker without a record", 2, 0, 3, -1, 0, 0},
        {"copy-2 attacker of the enemy side", 2, 0, 2, 0, 0, 1},
        {"copy-2 attacker of the player side", 2, 0, 2, 8, 3, 3},
    };
    for (const Case& c : cases) {
        HitManagerInit();
        ShotManagerInit_2_();
        seen.clear();
        Enemy& e = enemy(100, 100, {{-8, -8, 16, 16}}, c.type, c.subKind);
        // Set after HitAwake, which works because the owner refers to the actor by pointer and the
        // pass reads these fields when the hit happens.
        e.actor.copy = std::int16_t(c.copy);
        e.actor.dt = c.record < 0 ? nullptr : res2.data() + c.record;
        ShotRec_2_* s = shot2(100, 100, {0, 0, 4, 4});
        s->state = c.state;
        HitManager();
        EXPECT_EQ(s->state, c.after) << c.what;
        // The shot stays in its pool whatever the state says; with a routine the hit itself
        // removes nothing.
        EXPECT_EQ(ShotBlankPtr_2_, 1) << c.what;
        EXPECT_EQ(seen, (std::vector<Seen>{{e.index, kHitTypeMainShot, 0, s}})) << c.what;
    }
}

TEST_F(HitShotTest, Copy2ShotsWithoutARoutineAreRemovedByTheirFirstEnemy) {
    struct Case {
        const char* what;
        int type;
        bool removed;
        int sound;  // with a spark, 0 none
    };
    const Case cases[] = {
        {"enemy", 1, true, 67},
        {"plain", 0, true, 68},
        {"copy-2 attacker of the enemy side", 2, true, 0},
        {"shield", 3, false, 0},
    };
    for (const Case& c : cases) {
        HitManagerInit();
        ShotManagerInit_2_();
        SubAnmInit_2_();
        NextFrame();
        seen.clear();
        // Registered before e, so it comes after e in the list. It shows whether the pass goes on
        // to further victims once the first one has dealt with the shot.
        Enemy& first = enemy(100, 100, {{-8, -8, 16, 16}}, 3);  // a shield, second in the list
        Enemy& e = enemy(100, 100, {{-8, -8, 16, 16}}, c.type);
        e.actor.copy = 2;
        e.actor.dt = res2.data();
        ShotRec_2_* s = shot2(100, 100, {0, 0, 4, 4}, false);
        // Overlaps both owners like s does. It checks that removing s in the middle of the pass
        // does not make the loop step over the next shot.
        ShotRec_2_* other = shot2(101, 101, {0, 0, 4, 4}, false);
        HitManager();
        EXPECT_EQ(s->pattern == nullptr, c.removed) << c.what;
        EXPECT_EQ(other->pattern == nullptr, c.removed) << c.what;
        // A removed shot reaches the reaction of the victim that removed it
        // and no other; the shot that takes its place in the pool is still
        // tested in the same pass.
        const std::vector<Seen> expect =
            c.removed ? std::vector<Seen>{{e.index, kHitTypeMainShot, 0, s}, {e.index, kHitTypeMainShot, 0, other}}
                      : std::vector<Seen>{{e.index, kHitTypeMainShot, 0, s},
                                          {first.index, kHitTypeMainShot, 0, s},
                                          {e.index, kHitTypeMainShot, 0, other},
                                          {first.index, kHitTypeMainShot, 0, other}};
        EXPECT_EQ(seen, expect) << c.what;
        // Two shots are removed in the same frame, yet at most one spark is started. The attacker
        // row removes them with no spark at all.
        EXPECT_EQ(SubBlankPtr_2_, c.sound ? 1 : 0) << c.what;  // one spark a frame
        if (c.sound) {
            EXPECT_TRUE(Sounded(c.sound)) << c.what;
        }
        EXPECT_EQ(ShotBlankPtr_2_, c.removed ? 0 : 2) << c.what;
    }
}

TEST_F(HitShotTest, Copy2ShotsWithoutAPictureAreSkipped) {
    enemy(100, 100, {{-8, -8, 16, 16}});
    ShotRec_2_* s = shot2(100, 100, {0, 0, 4, 4});
    // A null pattern is also what marks a removed shot. The state must stay 0, so the routine is
    // not told of a hit either.
    s->pattern = nullptr;
    HitManager();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(s->state, 0);
}

}  // namespace
