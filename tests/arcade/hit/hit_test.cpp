/*
 * Registers owners, ships, items and bullets with small area boxes, runs HitManager and compares
 * the reactions called, their order and the overlap left in HitRegion. HitTest puts recording
 * functions into the global reaction table; the item and bullet fixtures build on it and add their
 * own pools. Most tests place things first and then run a pass, while a few call a predicate or
 * reaction directly. The pools, player records and stage flags are global, so the fixtures and
 * many of the loops reset them before reuse. Tables and positions go in by pointer and must
 * outlive the registration.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "app/core/values.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/fire/fire_fixture.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "app/core/random.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_own_4.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/item/item.h"
#include "arcade/item/item_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_reset.h"

namespace {

using testing_support::FireCmd;

// One area entry of the 8-byte form.
struct Rect {
    std::int16_t x, y;
    // The flags are a sum of the area kinds below, so one rectangle can serve several purposes.
    std::uint8_t flags, w, h;
};

// Each bit set costs one area from the pool: a rectangle with all three takes three.
constexpr std::uint8_t kAtk = 1, kDmg = 2, kBody = 4;

// One reaction call: the slot of the table it came through, then the two owners as indexOf names
// them, in the order of the reaction's arguments.
struct Call {
    int slot, other, own;
    bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

int indexOf(const HitPointa* o) {
    // Bullets have no owner of their own and appear through this proxy. -9 cannot be mistaken for
    // a pool index or for the -1 of a failed registration.
    if (o == &FireProxy) return -9;
    return o->index;
}
// A reaction is a plain function pointer and is not told its slot, so each slot gets its own
// instance with the number built in.
template <int Slot>
void record(HitPointa* other, HitPointa* own) {
    calls.push_back({Slot, indexOf(other), indexOf(own)});
}

class HitTest : public testing_support::FireTest {
  protected:
    void SetUp() override {
        FireTest::SetUp();
        HitManagerInit();
        calls.clear();
        for (auto& r : HitReactTbl) r.func[0] = record<0>, r.func[1] = record<1>, r.func[2] = record<2>;
        NowPause = 0;
        StageEnd = 0;
        AssertLogClear();
    }
    void TearDown() override {
        // The table is global; emptied entries keep later tests from calling these recorders.
        for (auto& r : HitReactTbl) r = HitReaction{};
        FireTest::TearDown();
    }
    // A table of entries, kept alive by the test.
    const std::uint8_t* table(std::initializer_list<Rect> rects) {
        auto& t = tables_.emplace_back();
        for (const Rect& r : rects) {
            t.insert(t.end(), {std::uint8_t(std::uint16_t(r.x) >> 8), std::uint8_t(r.x), std::uint8_t(std::uint16_t(r.y) >> 8),
                               std::uint8_t(r.y), r.flags, r.w, 0, r.h});
        }
        // Byte 6 of the first entry is the number of entries. An empty list becomes one zeroed
        // entry, which gives a valid pointer with a count of 0, so an owner can be registered
        // without using any area.
        if (!t.empty()) t[6] = std::uint8_t(rects.size());
        else t.assign(8, 0);
        return t.data();
    }
    const std::uint8_t* atb(int side, int type, int sub = 0) {
        // Side 1 is the player's and 2 the enemies'. The attributes share the deque with the
        // tables, where adding an element leaves the earlier pointers valid.
        auto& a = tables_.emplace_back(std::vector<std::uint8_t>{0, std::uint8_t(side), 0, std::uint8_t(sub), 0,
                                                                 std::uint8_t(type), 0, 0});
        return a.data();
    }
    // An owner of the side at (x, y) with one rectangle.
    struct Thing {
        // HitAwake gets the addresses of these, so a Thing must not move while it is registered.
        // Whole pixels, unlike a ship's 16.16 position.
        std::int16_t x = 0, y = 0;
        int index = -1;
    };
    // index is -1 when the registration fails; the tests on full pools read it for that.
    Thing& thing(int side, int type, std::int16_t x, std::int16_t y, std::initializer_list<Rect> rects) {
        Thing& t = things_.emplace_back();
        t.x = x, t.y = y;
        t.index = HitAwake(table(rects), atb(side, type), &t, &t.x, &t.y);
        return t;
    }
    int ship(PlayerRec* p, std::int16_t x, std::int16_t y, std::initializer_list<Rect> rects) {
        p->PosX = x << 16, p->PosY = y << 16;
        return JikiHitAwake(table(rects), Player_HitAtb, p, &p->PosX, &p->PosY);
    }

    std::deque<std::vector<std::uint8_t>> tables_;
    std::deque<Thing> things_;
};

TEST_F(HitTest, OwnersRunOutWithOneReportAndIndexZeroIsNeverHandedOut) {
    std::vector<int> got;
    // Owners without areas, so the owner pool fills up while the area pool stays untouched. The
    // indices run from 1 to 127, and the 128th request fails with one report.
    for (int i = 0; i < 127; ++i) got.push_back(thing(2, 1, 0, 0, {}).index);
    for (int i = 0; i < 127; ++i) EXPECT_EQ(got[i], i + 1);
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(thing(2, 1, 0, 0, {}).index, -1);
    EXPECT_EQ(AssertLogCount(), 1);

    // 0, a negative index and one past the end are ignored without a report. Callers can so pass
    // on the index of a registration that failed.
    HitInawake(0);
    HitInawake(-3);
    HitInawake(128);
    EXPECT_EQ(HitPointaBlankPtr, 128);
    EXPECT_EQ(AssertLogCount(), 1);
    HitInawake(5);
    EXPECT_EQ(HitPointaBlankPtr, 127);
    // A second release is reported and changes nothing. If it were accepted, index 5 would be in
    // the free list twice and two owners could share it.
    HitInawake(5);  // twice
    EXPECT_EQ(HitPointaBlankPtr, 127);
    EXPECT_EQ(AssertLogCount(), 2);
    EXPECT_EQ(thing(2, 1, 0, 0, {}).index, 5);
}

TEST_F(HitTest, AreasRunOutAndTheOwnerIsGivenBack) {
    // 42 rectangles with three flags each use 42 x 3 = 126 areas, while 42 owners are far from
    // filling their own pool. The next failure therefore comes from the areas.
    for (int i = 0; i < 42; ++i) ASSERT_GT(thing(2, 1, 0, 0, {{0, 0, kAtk | kDmg | kBody, 4, 4}}).index, 0);
    EXPECT_EQ(HitBlankPtr, 126);
    const int owners = HitPointaBlankPtr;
    EXPECT_EQ(thing(2, 1, 0, 0, {{0, 0, kAtk | kDmg | kBody, 4, 4}}).index, -1);
    EXPECT_EQ(HitBlankPtr, 126);
    // The owner is part of what a failed registration undoes; otherwise each failure would cost an
    // index.
    EXPECT_EQ(HitPointaBlankPtr, owners);
    EXPECT_TRUE(AssertLogHas("HitArea OverFlow"));
    // Releases give every area back.
    for (int i = 1; i <= 42; ++i) HitInawake(std::int16_t(i));
    EXPECT_EQ(HitBlankPtr, 0);
    EXPECT_EQ(HitPointaBlankPtr, 1);
    // With all owners released no list may keep a head, or the next pass would walk through freed
    // entries.
    for (int l = 0; l < kHitLists; ++l) EXPECT_EQ(HitListTop[l], nullptr);
}

TEST_F(HitTest, BadTablesAndTypes) {
    EXPECT_EQ(HitAwake(nullptr, atb(2, 1), nullptr, nullptr, nullptr), -1);
    std::int16_t x = 0, y = 0;
    EXPECT_EQ(HitAwake(table({{0, 0, kDmg, 4, 4}}), nullptr, nullptr, &x, &y), -1);
    EXPECT_EQ(AssertLogCount(), 2);
    // A table in an image must end inside it.
    std::uint8_t* tail = world.image(3).data() + world.image(3).size() - 8;
    // The count in byte 6 says 3, so the table would need 24 bytes, but just the last 8 of the
    // image are left. It has to be turned down before the second entry is read.
    const std::uint8_t entry[8] = {0, 0, 0, 0, kDmg, 4, 3, 4};
    std::memcpy(tail, entry, 8);
    EXPECT_EQ(HitAwake(tail, atb(2, 1), nullptr, &x, &y), -1);
    // A type out of range is not fatal: the owner is registered as type 0 and the problem is
    // reported.
    const int i = HitAwake(table({{0, 0, kDmg, 4, 4}}), atb(2, 12), nullptr, &x, &y);
    ASSERT_GT(i, 0);
    EXPECT_EQ(HitPointaBuf[i].type, 0);
    EXPECT_TRUE(AssertLogHas("Illegal Hit Type"));
}

TEST_F(HitTest, AttackAreasAreClippedToTheField) {
    Thing& enemy = thing(2, 1, 0, 100, {{0, 0, kDmg, 250, 10}});
    Thing& out = thing(1, 4, -10, 100, {{0, 0, kAtk, 12, 10}});  // ends at x 2
    Thing& across = thing(1, 4, 210, 100, {{0, 0, kAtk, 30, 10}});
    // The enemy's area starts at x 0, so the first attacker, spanning -10..2, would hit it if its
    // box were not cut at 4. The second spans 210..240 and is cut to 220.
    HitManager();
    // A hit calls two reactions: slot 0 for the attacker, then slot 1 for the victim, each with
    // the opposite owner as the first argument.
    EXPECT_EQ(calls, (std::vector<Call>{{0, enemy.index, across.index}, {1, across.index, enemy.index}}));
    EXPECT_EQ(HitRegion.x0, 210);
    EXPECT_EQ(HitRegion.x1, 220);
    (void)out;
}

TEST_F(HitTest, ChainsAreTestedFromTheLastEntry) {
    Thing& enemy = thing(2, 1, 100, 100, {{0, 0, kDmg, 50, 50}});
    thing(1, 4, 100, 100, {{0, 0, kAtk, 5, 5}, {10, 0, kAtk, 5, 5}, {20, 0, kAtk, 5, 5}});
    // The attack boxes begin at 100, 110 and 120, and all lie on the enemy. The one at 120 is
    // tried first, and its hit ends the search for this pair.
    HitManager();
    ASSERT_EQ(calls.size(), 2u);  // one hit per attacker and victim
    EXPECT_EQ(HitRegion.x0, 120);
    (void)enemy;
}

TEST_F(HitTest, AnEnemyAttackHitsOnlyTheFirstShipRegistered) {
    const int first = ship(Player1, 100, 100, {{-8, -8, kDmg | kBody, 16, 16}});
    const int second = ship(Player2, 100, 100, {{-8, -8, kDmg | kBody, 16, 16}});
    Thing& enemy = thing(2, 2, 100, 100, {{-4, -4, kAtk, 8, 8}});
    // Both ships stand under the attack, but one hit uses it up. Ships are met in the order of
    // registration, unlike enemies, where the newest comes first.
    HitManager();
    EXPECT_EQ(calls, (std::vector<Call>{{0, first, enemy.index}, {1, enemy.index, first}}));
    // After a restart the first ship goes to the end.
    HitInawake(std::int16_t(first));
    const int again = ship(Player1, 100, 100, {{-8, -8, kDmg, 16, 16}});
    calls.clear();
    HitManager();
    EXPECT_EQ(calls, (std::vector<Call>{{0, second, enemy.index}, {1, enemy.index, second}}));
    EXPECT_NE(again, -1);
}

TEST_F(HitTest, ShipsDamageAreasGrowWithAShieldOrAsAnEscort) {
    // The ship's damage box is 40 wide from x - 20: at 3/4 it reaches x + 14 (0.75 x 20 = 15, minus one).
    struct Case {
        PlayerRec* p;
        int shield, escort;
        bool hit;
    };
    // For Player1 either the shield or the escort is enough for the larger box. Player2 has both
    // in the last case and still gets the smaller one.
    for (const Case& c : {Case{Player1, 0, 0, false}, Case{Player1, 1, 0, true}, Case{Player1, 0, 1, true},
                          Case{Player2, 1, 1, false}}) {
        HitManagerInit();
        calls.clear();
        // The shield is not a plain field: the record holds the number of a slot, and setNMS
        // writes the value into that slot.
        c.p->ShieldSlot = newNMS();
        setNMS(c.p->ShieldSlot, c.shield);
        c.p->Escort = std::int16_t(c.escort);
        ship(c.p, 100, 100, {{-20, -20, kDmg, 40, 40}});
        // An attack box starting 20 pixels to the right: inside 5/4 (x + 25), outside 3/4 (x + 15).
        thing(2, 2, 120, 100, {{0, 0, kAtk, 4, 4}});
        HitManager();
        EXPECT_EQ(!calls.empty(), c.hit) << (c.p == Player1 ? 1 : 2) << " shield " << c.shield << " escort " << c.escort;
        // The same player records are used by the next case, so what this one set must not carry
        // over.
        c.p->Escort = 0;
        c.p->ShieldSlot = 0;
    }
}

TEST_F(HitTest, PauseAndStageEndLimitThePasses) {
    ship(Player1, 100, 100, {{-8, -8, kDmg | kBody, 16, 16}});
    thing(2, 2, 100, 100, {{-4, -4, kAtk | kBody, 8, 8}});
    // 31 stops every pass and 30 does not yet, so the two values enclose the limit.
    NowPause = 31;
    HitManager();
    EXPECT_TRUE(calls.empty());
    NowPause = 30;
    StageEnd = 1;
    // The enemy's attack still lies on the ship's damage area. Just the contact reactions arrive
    // because the stage end holds back the damage pass.
    HitManager();
    // The contact pass only: slot 2 on both.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].slot, 2);
    EXPECT_EQ(calls[1].slot, 2);
    StageEnd = 0;
}

TEST_F(HitTest, BulletsRemovedOnHitExceptOnASparedShip) {
    FireHitArea[0] = {-2, -2, 4, 4};
    const int s = ship(Player1, 100, 100, {{-8, -8, kDmg, 16, 16}});
    speed(3, 0, 0, 0, 0);
    FireCmd c = cmd(3);
    c.x = 100, c.y = 100;
    ASSERT_EQ(fire3(c), 1);
    frame();
    // An invincible ship still has its damage reaction called with the bullet's proxy. What
    // changes is that the bullet is not marked for removal.
    Player1->Invincible = 10;
    HitManager();
    EXPECT_EQ(live(0).remove, 0);
    EXPECT_EQ(calls, (std::vector<Call>{{1, -9, s}}));
    Player1->Invincible = 0;
    calls.clear();
    HitManager();
    EXPECT_EQ(live(0).remove, 1);
    EXPECT_EQ(calls, (std::vector<Call>{{1, -9, s}}));
    // The hit pass only marks the bullet; its slot is given back when the bullets next run.
    frame();
    EXPECT_EQ(FireBlankPtr, 0);
}

TEST_F(HitTest, ABulletMeetsAShipUpToTheEdgesOfBothBoxes) {
    FireHitArea[0] = {-2, -2, 4, 4};
    // The right edge is the sum of position, offset and width, which can leave the 16-bit range
    // for boxes of this size.
    FireHitArea[1] = {-2, -2, 20000, 4};  // too wide for 16-bit sums to be taken on trust
    ship(Player1, 100, 100, {{-8, -8, kDmg, 16, 16}});  // seen by bullets as 12 x 12 from 94
    speed(3, 0, 0, 0, 0);
    FireCmd c = cmd(3);
    c.x = 100, c.y = 100;
    ASSERT_EQ(fire3(c), 1);
    frame();
    struct Case {
        std::int16_t cls;
        int x, y;
        bool hit;
    };
    // The ship spans 94..106 and a class 0 bullet reaches two pixels each way. At 93 it covers
    // 91..95 and overlaps; at 92 it ends at 94 and merely touches, which is no hit. On the other
    // side 107 starts at 105 and hits, 108 starts at 106 and misses. The wide class ends at 95
    // from x -19903 and at 94 from -19904.
    const Case cases[] = {
        {0, 93, 100, true},   {0, 92, 100, false},  {0, 107, 100, true},    {0, 108, 100, false},
        {0, 100, 93, true},   {0, 100, 92, false},  {0, 100, 107, true},    {0, 100, 108, false},
        {0, 93, 107, true},   {0, 108, 92, false},  {1, 50, 100, true},     {1, -19903, 100, true},
        {1, -19904, 100, false}, {1, 108, 100, false},
    };
    for (const Case& k : cases) {
        // One live bullet is moved and re-marked by hand for each case, so no new firing or frame
        // step can alter its position.
        FireWork& w = live(0);
        w.sizeClass = k.cls;
        w.x = std::int32_t(std::uint32_t(k.x) << 16);
        w.y = std::int32_t(std::uint32_t(k.y) << 16);
        w.remove = 0;
        HitManager();
        EXPECT_EQ(w.remove != 0, k.hit) << "class " << k.cls << " at " << k.x << ", " << k.y;
    }
}

// Stands in for the enemies' damage routine. Slot 7 is not used by the recorders, and the attacker
// is noted by its type, not its index. Setting the health to 0 makes each hit a kill.
void giantDamage(HitPointa* attacker, HitPointa* enemy) {
    calls.push_back({7, attacker->type, indexOf(enemy)});
    static_cast<SeqActv*>(enemy->work)->health = 0;
}

TEST_F(HitTest, AnEscortsDoubledBodyHitsLiveEnemiesAndCountsItsKills) {
    HitEnemyDamage = giantDamage;
    Player1->Escort = 1;
    // Body 8 x 8 at -4: doubled, 16 x 16 at -8 reaches the enemy 6 pixels off.
    const int s = ship(Player1, 100, 100, {{-4, -4, kBody, 8, 8}});
    SeqActv actors[3] = {};
    const std::uint8_t* enemyAtb = atb(2, 1);
    std::vector<int> owners;
    for (int i = 0; i < 3; ++i) {
        actors[i].x = 106, actors[i].y = 100;
        // Health is 16.16 fixed point: 0x10000 is exactly 1 and enough to be hit, while 0xFFFF is
        // just below 1 and counts as dead already.
        actors[i].health = i == 0 ? 0xFFFF : 0x10000;  // the first has less than 1 left
        actors[i].large = i == 2;
        owners.push_back(HitAwake(table({{0, 0, kDmg, 4, 4}}), enemyAtb, &actors[i], &actors[i].x, &actors[i].y));
    }
    // These counters are global and the pass adds to them, so they must start from zero.
    starVal[7] = starVal[8] = 0;
    // The spark is seen through the trace: the pass leaves an entry with its name, and the loop
    // below counts those entries.
    FrameTraceOn = true;
    FrameTraceClear();
    HitManager();
    // List heads are the last registered: enemies 3 and 2 take it, not enemy 1.
    EXPECT_EQ(calls, (std::vector<Call>{{7, kHitTypeShip, owners[2]}, {7, kHitTypeShip, owners[1]}}));
    int sparks = 0;
    for (int i = 0; i < FrameTraceCnt; ++i) sparks += std::string(FrameTraceBuf[i].name) == "NewHitMark";
    EXPECT_EQ(sparks, 2) << "a hit spark for each enemy hit";
    FrameTraceReset();
    // Both enemies hit were killed, and one of them is large, which gives 2 here and 1 in the next
    // counter.
    EXPECT_EQ(starVal[7], 2);
    EXPECT_EQ(starVal[8], 1);
    // The doubled body spans 92..108 and the enemies begin at 106. The undoubled one would end at
    // 104 and miss them.
    EXPECT_EQ(HitRegion.x0, 106);
    EXPECT_NE(s, -1);
    // A global hook; left in place, it would cast the work of other tests' owners to an actor.
    HitEnemyDamage = nullptr;
    Player1->Escort = 0;
}

TEST_F(HitTest, Copy3ClassesWithoutEraseKindAreStillRemoved) {
    FireHitArea[8] = FireHitArea[0] = {-2, -2, 4, 4};
    ship(Player1, 100, 100, {{-8, -8, kDmg, 16, 16}});
    speed(3, 0, 0, 0, 0);
    // Class 0 has an erase kind and class 8 has none. Firing both shows that the report comes from
    // one of them while both are removed.
    for (std::int16_t cls : {0, 8}) {
        FireCmd c = cmd(3);
        c.x = 100, c.y = 100, c.cls = cls;
        ASSERT_EQ(fire3(c), 1);
    }
    frame();
    // Leaves the count to the hit pass alone.
    AssertLogClear();
    HitManager();
    EXPECT_EQ(live(0).remove, 1);
    EXPECT_EQ(live(1).remove, 1);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("No erase kind"));
}

TEST_F(HitTest, OverlapPredicate) {
    struct Case {
        HitBoxPair pair;
        int hit;
    };
    // Boxes are half-open: 0..10 meets a box starting at 9 but not one starting at 10, whichever
    // of the two comes first. A box of width 0 still counts as a hit when its position lies inside
    // the other, as the last case shows.
    for (const Case& c : {Case{{{0, 0, 10, 10}, {9, 9, 5, 5}}, 1}, Case{{{0, 0, 10, 10}, {10, 0, 5, 5}}, 0},
                          Case{{{10, 0, 5, 5}, {0, 0, 11, 5}}, 1}, Case{{{10, 0, 5, 5}, {0, 0, 10, 5}}, 0},
                          Case{{{-5, -5, 6, 6}, {0, 0, 1, 1}}, 1}, Case{{{0, 0, 0, 10}, {0, 0, 10, 10}}, 1}}) {
        EXPECT_EQ(HitCheckQuick(&c.pair), c.hit) << c.pair.a.x << "," << c.pair.b.x;
    }
    EXPECT_EQ(HitCheckQuick(nullptr), 0);
}

}  // namespace

namespace {

// Adds items to the ships of HitTest. Pick-ups are followed through the frame trace, so it has to
// be on and empty when a test starts.
class HitItemTest : public HitTest {
  protected:
    void SetUp() override {
        HitTest::SetUp();
        ItemStateClear();
        FrameTraceReset();
        FrameTraceOn = true;
        // The rows start at kind 1, so kind 8, which item() uses, reads row 7.
        ItemHitArea_4_[7] = {-8, -8, 16, 16};  // candy
        GameOver = StageClear = 0;
    }
    void TearDown() override {
        FrameTraceReset();
        ItemStateClear();
        HitTest::TearDown();
    }
    static ItemWork& item(std::int16_t x, std::int16_t y) {
        // The return value is used as an index straight away; the tests here keep at most a few
        // items alive, after a clear of the pool.
        const std::uint16_t n = ItemAwake(false);
        ItemWork& it = ItemBuf[n];
        it.Copy = 4;
        it.Kind = 8;
        it.PosX = x << 16;
        it.PosY = y << 16;
        return it;
    }
    // Counts the trace entries since the last clear, so a test with several cases has to clear the
    // trace between them.
    static int pickUps() {
        int n = 0;
        for (int i = 0; i < FrameTraceCnt; ++i) n += std::string(FrameTraceBuf[i].name) == "ItemPickUp";
        return n;
    }
};

TEST_F(HitItemTest, Player1sShipPicksUpTheItemsItTouches) {
    ship(Player1, 100, 100, {{-8, -8, kBody, 16, 16}});
    ItemWork& near = item(104, 104);
    ItemWork& far = item(180, 100);
    // The ship covers 92..108 in both directions. The near item covers 96..112 and overlaps; the
    // far one starts at x 172.
    HitManager();
    EXPECT_EQ(near.Taken, 1);
    EXPECT_EQ(far.Taken, 0);
    EXPECT_EQ(pickUps(), 1);
    ASSERT_EQ(calls.size(), 1u) << "the ship's contact reaction sees the item";
    EXPECT_EQ(calls[0].slot, 2);
    // Taken already: touched again, not picked up again.
    calls.clear();
    // Contact and pick-up are separate: the reaction runs each time the boxes meet, and Taken
    // keeps the item from being picked up twice.
    HitManager();
    EXPECT_EQ(pickUps(), 1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(HitItemTest, NoPickUpForOtherShipsTheFlagOrTheEndOfPlay) {
    struct Case {
        PlayerRec* ship;
        std::uint16_t flags;
        std::int16_t over, clear;
    };
    // The item lies right on the ship in each case, so the one changed condition is what prevents
    // the pick-up: the other ship, the 0x40 flag, game over or stage clear.
    for (const Case& c : {Case{Player2, 0, 0, 0}, Case{Player1, 0x40, 0, 0}, Case{Player1, 0, 1, 0},
                          Case{Player1, 0, 0, 1}}) {
        HitManagerInit();
        ItemStateClear();
        FrameTraceClear();
        c.ship->JikiFlags = c.flags;
        GameOver = c.over;
        StageClear = c.clear;
        ship(c.ship, 100, 100, {{-8, -8, kBody, 16, 16}});
        ItemWork& it = item(100, 100);
        HitManager();
        EXPECT_EQ(it.Taken, 0);
        EXPECT_EQ(pickUps(), 0);
        // Player records are not cleared by the resets at the top of the loop, so the flag is
        // taken back here.
        c.ship->JikiFlags = 0;
    }
    GameOver = StageClear = 0;
}

TEST_F(HitItemTest, AnItemBelowTheFieldIsClippedAwayAndAKindWithoutABoxIsReported) {
    ship(Player1, 100, 318, {{-8, -8, kBody, 16, 16}});
    // The item's box covers y 322..338 and the ship's 310..326. They would overlap from 322 to 326
    // if the item's box were not cut off at 314.
    ItemWork& low = item(100, 330);  // its box starts below y 314
    HitManager();
    EXPECT_EQ(low.Taken, 0);
    // Such a kind must be caught before the table is read, since its row would lie past the end.
    low.Kind = 13;  // copy 4's table holds 12 rows
    AssertLogClear();
    HitManager();
    EXPECT_TRUE(AssertLogHas("item kind without a box"));
}

}  // namespace

namespace {

// Bullets against the player side's actors and shields: every copy's erase
// puff, and copy 4's bullet-cancel drops, with the real pools.
class HitBulletTest : public HitTest {
  protected:
    // Five drop records of 32 bytes end at 0x80A0. They go into copy 4's image, and the class
    // records below into copy 2's.
    static constexpr std::size_t kDropsAt = 0x8000;
    static constexpr std::size_t kClassAt = 0x8100;

    void SetUp() override {
        HitTest::SetUp();
        // Equal boxes for every class, so a class changes the puff and not whether a bullet is
        // hit.
        for (HitBox& r : FireHitArea) r = {-2, -2, 4, 4};
        // No speed, so a bullet is still at its firing point after frame() and its puff can be
        // compared with exact coordinates.
        for (int copy = 2; copy <= 4; ++copy) speed(copy, 0, 0, 0, 0);
        SubAnmInit_2_();
        SubAnmInit();
        SubAnmInit_4_();
        ItemStateClear();
        // Copy 4's candy (41..43) and rose (44, 45) drop records, and their
        // pictures (entries 35 and 38) on the bullets' frame records.
        for (int i = 0; i < 5; ++i) {
            // Record i belongs to table entry 41 + i: entry 41 is at 0x8000 and entry 45 at
            // 0x8080. The table holds 4-byte addresses, and the item kind is the third word from
            // offset 16.
            const std::size_t at = kDropsAt + 32 * std::size_t(i);
            world.words(4, at + 16, {0, 0, std::uint16_t(i < 3 ? kItemKindCandy : kItemKindRose), 0});
            world.put32(4, kSysAt + 4 * std::size_t(41 + i), world.address(4, at));
        }
        for (int entry : {35, 38}) world.put32(4, kSysAt + 4 * std::size_t(entry), world.address(4, kFramesAt));
    }
    void TearDown() override {
        ItemStateClear();
        SubAnmInit_2_();
        SubAnmInit();
        SubAnmInit_4_();
        HitTest::TearDown();
    }
    // One bullet of the copy and class standing at (x, y).
    void bullet(int copy, std::int16_t cls, std::int16_t x, std::int16_t y) {
        FireCmd c = cmd(copy);
        c.x = x, c.y = y, c.cls = cls;
        // A failed ASSERT leaves just this helper, not the test that called it, and it needs a
        // function returning void.
        ASSERT_EQ(copy == 2 ? fire2(c) : copy == 3 ? fire3(c) : fire4(c), 1);
    }
    // A player-side actor of the copy with a damage area over the field;
    // copy 2's data record starts with its class.
    SeqActv& actor(int copy, int type, int subKind = 0, int class2 = 0) {
        SeqActv& a = actors_.emplace_back();
        a.copy = std::int16_t(copy);
        // With the offsets -112 and -160 the area begins at (0, 0) and spans 224 by 255. The
        // height is the largest a byte can hold, so bullets must stay above y 255 to be caught.
        a.x = 112, a.y = 160;
        if (copy == 2) {
            // The new actor is already counted, so the first record lies at kClassAt + 32. Each
            // later actor gets the next 32 bytes and its own class.
            const std::size_t at = kClassAt + 32 * actors_.size();
            world.words(2, at, {std::uint16_t(class2), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            a.dt = world.at(2, at);
        }
        // EXPECT and not ASSERT, because a function that returns a reference cannot use the
        // latter.
        EXPECT_GT(HitAwake(table({{-112, -160, kDmg, 224, 255}}), atb(1, type, subKind), &a, &a.x, &a.y), 0);
        return a;
    }
    struct Puff {
        int x, y, frames, interval;
    };
    // Reads the pool of the given copy. The first n entries of its index list are the slots in
    // use, and positions are reduced to whole pixels.
    static std::vector<Puff> puffs(int copy) {
        std::vector<Puff> r;
        const int n = copy == 2 ? SubBlankPtr_2_ : copy == 3 ? SubBlankPtr : SubBlankPtr_4_;
        for (int i = 0; i < n; ++i) {
            const SubAnmWork& e = copy == 2   ? SubAnm_2_[SubAnmBlank_2_[i]]
                                  : copy == 3 ? SubAnm[SubAnmBlank[i]]
                                              : SubAnm_4_[SubAnmBlank_4_[i]];
            r.push_back({e.x >> 16, e.y >> 16, e.frames, e.interval});
        }
        return r;
    }

    std::deque<SeqActv> actors_;
};

TEST_F(HitBulletTest, ABombClearingBulletsStartsEachCopysErasePuffOfTheMappedGroup) {
    // One actor serves all cases: the loop resets bullets and sub-animations but leaves the hit
    // lists as they are.
    actor(3, kHitTypeAttacker);
    struct Case {
        int copy;
        std::int16_t cls;
        int frames, interval;
    };
    const Case cases[] = {
        // Copy 3: groups 0..7 map to kinds 0, 1, 2, 1, 1, 2, 0, 1; kind 2 is the 8-frame puff.
        {3, 0, 5, 4}, {3, 1, 5, 4}, {3, 2, 8, 4}, {3, 3, 5, 4}, {3, 4, 5, 4}, {3, 5, 8, 4}, {3, 6, 5, 4}, {3, 7, 5, 4},
        // Copy 4: each group its own kind.
        {4, 0, 5, 4}, {4, 1, 6, 4}, {4, 2, 6, 4}, {4, 3, 5, 4}, {4, 4, 6, 1}, {4, 5, 8, 4}, {4, 6, 10, 4},
        // Copy 2: classes 0, 1, 2 are groups 3, 2, 1.
        {2, 0, 5, 4}, {2, 1, 6, 4}, {2, 2, 6, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("copy " + std::to_string(k.copy) + " class " + std::to_string(k.cls));
        FireManagerInit();
        SubAnmInit_2_();
        SubAnmInit();
        SubAnmInit_4_();
        // The position depends on the class, 40 for class 0 and 110 for class 7, so a puff left
        // over from another class would not match.
        bullet(k.copy, k.cls, std::int16_t(40 + 10 * k.cls), 120);
        frame();
        HitManager();
        EXPECT_EQ(live(0).remove, 1);
        const std::vector<Puff> got = puffs(k.copy);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].x, 40 + 10 * k.cls);
        EXPECT_EQ(got[0].y, 120);
        EXPECT_EQ(got[0].frames, k.frames);
        EXPECT_EQ(got[0].interval, k.interval);
        // A puff must go into the pool of the bullet's own copy, although the actor that erased
        // the bullet is of copy 3 throughout.
        for (int other = 2; other <= 4; ++other) {
            if (other != k.copy) {
                EXPECT_TRUE(puffs(other).empty()) << other;
            }
        }
    }
}

TEST_F(HitBulletTest, BulletCancelActorsDropARoseOrACandyInsteadOfAPuff) {
    struct Case {
        const char* what;
        int copy, type, subKind, class2;
        int puffs;                 // copy 4's bullet's erase puffs
        std::uint16_t dropKind;    // 0: no drop
    };
    // The drop needs an attacker and a bullet both of copy 4, with sub-kind 7 or 8. Other actors
    // leave the normal puff, apart from a copy-2 actor of class 7, where the bullet goes without
    // puff or drop.
    const Case cases[] = {
        {"copy-4 actor, sub-kind 8", 4, kHitTypeAttacker, 8, 0, 0, kItemKindRose},
        {"copy-4 actor, sub-kind 7", 4, kHitTypeAttacker, 7, 0, 0, kItemKindCandy},
        {"copy-4 actor, another sub-kind", 4, kHitTypeAttacker, 12, 0, 1, 0},
        {"copy-3 actor", 3, kHitTypeAttacker, 8, 0, 1, 0},
        {"copy-2 actor of the player side", 2, kHitTypeAttacker, 0, 6, 1, 0},
        {"copy-2 actor of the enemy side", 2, kHitTypeAttacker, 0, 7, 0, 0},
        {"a shield", 3, kHitTypeShield, 8, 0, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HitManagerInit();
        FireManagerInit();
        SubAnmInit_4_();
        ItemStateClear();
        // Safe to free only after HitManagerInit has emptied the lists that point at these actors.
        // It also starts copy 2's class records from the first place again.
        actors_.clear();
        actor(k.copy, k.type, k.subKind, k.class2);
        bullet(4, 0, 100, 150);
        frame();
        HitManager();
        EXPECT_EQ(live(0).remove, 1) << "removed in every case";
        EXPECT_EQ(int(puffs(4).size()), k.puffs);
        EXPECT_EQ(ItemBlankPtr, k.dropKind ? 1 : 0);
        if (k.dropKind && ItemBlankPtr == 1) {
            const ItemWork& it = ItemBuf[ItemBlank[0]];
            // A rose may be either of two kinds, picked at random, and a candy any kind from the
            // candy's up to the one before the rose.
            EXPECT_GE(it.Kind, k.dropKind);
            EXPECT_LT(it.Kind, k.dropKind == kItemKindRose ? kItemKindRose + 2 : kItemKindRose);
            EXPECT_EQ(it.PosX >> 16, 100);
            EXPECT_EQ(it.PosY >> 16, 150);
        }
    }
}

TEST_F(HitBulletTest, ABulletOnASparedShipLeavesNoPuffAndOnAShipItsPuff) {
    FireHitArea[0] = {-2, -2, 4, 4};
    ship(Player1, 100, 100, {{-8, -8, kDmg, 16, 16}});
    bullet(3, 0, 100, 100);
    frame();
    Player1->Guard = 1;
    HitManager();
    EXPECT_EQ(live(0).remove, 0);
    EXPECT_TRUE(puffs(3).empty());
    Player1->Guard = 0;
    // The same bullet is tested again without a new frame, so the guard is the one difference
    // between the two passes.
    HitManager();
    EXPECT_EQ(live(0).remove, 1);
    EXPECT_EQ(puffs(3).size(), 1u);
}


// Copy 4's own bullet reaction, by the type of the owner that touched it.
TEST_F(HitBulletTest, Copy4sBulletReactionFollowsTheOtherOwnersType) {
    struct Case {
        const char* what;
        std::int16_t type, subKind;
        std::uint16_t guard;
        std::int16_t invincible;
        int removed, puffs;
        std::uint16_t dropKind;
    };
    const Case cases[] = {
        {"a shield erases", kHitTypeShield, 0, 0, 0, 1, 1, 0},
        {"an attacker of sub-type 0x800 drops a rose", kHitTypeAttacker, 8, 0, 0, 1, 0, kItemKindRose},
        {"one of 0x700 a candy", kHitTypeAttacker, 7, 0, 0, 1, 0, kItemKindCandy},
        {"another attacker erases", kHitTypeAttacker, 12, 0, 0, 1, 1, 0},
        {"a ship erases", kHitTypeShip, 0, 0, 0, 1, 1, 0},
        {"a ship in its bomb leaves it in play", kHitTypeShip, 0, 1, 0, 0, 0, 0},
        {"an invincible ship too", kHitTypeShip, 0, 0, 3, 0, 0, 0},
        {"an enemy only marks it", kHitTypeEnemy, 8, 0, 0, 1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        FireManagerInit();
        SubAnmInit_4_();
        ItemStateClear();
        // Guard and Invincible are set anew below, but the clear also removes whatever else an
        // earlier case left in the records.
        PlayerRecordsClear();
        Player1->Guard = k.guard;
        Player1->Invincible = k.invincible;
        bullet(4, 2, 100, 150);
        HitPointa other{};
        other.type = k.type;
        other.subKind = k.subKind;
        // The guard and the invincibility are found through the ship's work pointer, so a ship
        // must have its record here. The other types are given none.
        other.work = k.type == kHitTypeShip ? static_cast<void*>(Player1) : nullptr;
        HitFire_4_(&live(0), &other);
        EXPECT_EQ(live(0).remove, k.removed);
        EXPECT_EQ(int(puffs(4).size()), k.puffs);
        EXPECT_EQ(ItemBlankPtr, k.dropKind ? 1 : 0);
        if (k.dropKind && ItemBlankPtr == 1) {
            EXPECT_EQ(ItemBuf[ItemBlank[0]].PosX >> 16, 100);
        }
        // A bullet already marked is left as it is.
        const int before = int(puffs(4).size());
        // Set by hand for the rows where the bullet was left in play; in the others it is marked
        // already. The second call must then add no further puff.
        live(0).remove = 1;
        HitFire_4_(&live(0), &other);
        EXPECT_EQ(int(puffs(4).size()), before);
    }
}

TEST_F(HitBulletTest, Copy4sRoseComesFromEntry44Or45ByTheGenerator) {
    HitPointa rose{};
    rose.type = kHitTypeAttacker;
    rose.subKind = 8;
    // Entry 45's record gives the second rose kind (and its picture entry).
    world.words(4, kDropsAt + 32 * 4 + 16, {0, 0, std::uint16_t(kItemKindRose + 1), 0});
    // The second rose kind uses picture entry 39, one after the first rose's 38.
    world.put32(4, kSysAt + 4 * 39, world.address(4, kFramesAt));
    bool seen[2] = {};
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // Seeding twice lets the test look ahead: the first draw after the seed is read here, then
        // the generator is put back so that the reaction draws the same number. It holds as long
        // as nothing between the second Seed and the pick draws from the generator.
        Seed(seed);
        const int pick = int(Random(2));
        seen[pick] = true;
        Seed(seed);
        FireManagerInit();
        ItemStateClear();
        bullet(4, 0, 60, 70);
        HitFire_4_(&live(0), &rose);
        ASSERT_EQ(ItemBlankPtr, 1);
        EXPECT_EQ(ItemBuf[ItemBlank[0]].Kind, kItemKindRose + pick) << seed;
    }
    // Shows that the eight seeds led to both outcomes, so neither rose went untested.
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(HitBulletTest, Copy4sBombValuationCountsEachCaughtBulletAndEachAttackOwnerOnce) {
    for (HitBox& r : FireHitArea_4_) r = {-2, -2, 4, 4};
    bullet(4, 0, 100, 100);
    bullet(4, 1, 108, 108);
    bullet(4, 0, 140, 100);  // outside
    bullet(3, 0, 100, 100);  // not copy 4's
    // Enemy attack owners of copy 4: one with two areas inside, one outside.
    std::int16_t pos[2][2] = {{100, 100}, {300, 300}};
    HitArea areas[3];
    HitPointa owners[2]{};
    for (int o = 0; o < 2; ++o) {
        for (int k = 0; k < (o == 0 ? 2 : 1); ++k) {
            // Owner 0 uses areas 0 and 1, owner 1 uses area 2. Each area is put in front of its
            // owner's chain.
            HitArea& a = areas[o * 2 + k];
            a = HitArea{};
            a.x = {&pos[o][0], false}, a.y = {&pos[o][1], false};
            // Owner 0's areas span x 96..100 and 100..104, both within the tested 90..110, to show
            // that two areas of one owner add 1 and not 2.
            a.ox = std::int16_t(-4 + 4 * k), a.oy = -4, a.w = 4, a.h = 4;
            a.next = owners[o].link[kHitAttack].chain;
            owners[o].link[kHitAttack].chain = &a;
        }
    }
    owners[0].link[kHitAttack].next = &owners[1];
    // The list is built by hand from local objects, without HitAwake, so the pool counts do not
    // change. The head has to be cleared again before these arrays go out of scope.
    HitListTop_4_[kHitEAtk] = &owners[0];
    // (90, 90) 20 x 20: offsets (-10, -10), widths with a high byte that does not count.
    const std::uint8_t area[8] = {0xFF, 0xF6, 0xFF, 0xF6, 0x01, 20, 0x7F, 20};
    // Two bullets and one owner make 3. The bullet at (108, 108) covers 106..110 and lies just
    // inside.
    EXPECT_EQ(GetNiceBombValuation_4_(area, 100, 100), 3);
    EXPECT_EQ(live(0).remove, 1);
    EXPECT_EQ(live(1).remove, 1);
    EXPECT_EQ(live(2).remove, 0);
    EXPECT_EQ(live(3).remove, 0);
    EXPECT_EQ(puffs(4).size(), 2u);
    // The 1 that remains is the attack owner, which is not marked by the first call and counts
    // again.
    EXPECT_EQ(GetNiceBombValuation_4_(area, 100, 100), 1) << "caught bullets are not counted again";
    EXPECT_EQ(GetNiceBombValuation_4_(nullptr, 100, 100), 0);
    HitListTop_4_[kHitEAtk] = nullptr;
}

}  // namespace
