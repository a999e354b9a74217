// Copy 4's own owner pool and box tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "arcade/assert_log.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_own_4.h"
#include "arcade/hit/hit_reset.h"

namespace {

// Works copy 4's owner pools directly, without a collision pass. The owner() helper takes an owner
// and its area nodes from the blank stacks and pushes the owner onto the lists it has areas for;
// list() walks one list into a vector so that its members and their order can be compared. The
// tests then clear or free owners and check lists, stack pointers and log together. Pools and log
// are global, so they are reset both before and after each test. The last test needs no owners and
// compares the two box checks.
class HitOwn4Test : public ::testing::Test {
  protected:
    void SetUp() override {
        HitManagerInit_4_();
        AssertLogClear();
    }
    void TearDown() override {
        HitManagerInit_4_();
        AssertLogClear();
    }
    // An owner taken from the stacks, linked at the head of the lists of its
    // side, with `n[c]` areas in chain c.
    HitPointa* owner(bool player, std::initializer_list<int> n) {
        // The entries below the stack pointer are the owners in use. The pointer stands at 1 after
        // the init, so the first owner taken is entry 1 and two owners leave it at 3.
        const std::int16_t i = HitPointaBlank_4_[HitPointaBlankPtr_4_++];
        HitPointa* o = &HitPointaBuf_4_[i];
        *o = HitPointa{};
        o->index = i;
        int c = 0;
        for (int count : n) {
            for (int k = 0; k < count; ++k) {
                const std::int16_t a = HitBlank_4_[HitBlankPtr_4_++];
                HitBuf_4_[a] = HitArea{};
                HitBuf_4_[a].index = a;
                HitBuf_4_[a].next = o->link[c].chain;
                o->link[c].chain = &HitBuf_4_[a];
            }
            if (count) {
                // A side's lists follow the order of the chains, so base plus c picks the list.
                // list() goes back with l % 3, which needs each side's first list number to be a
                // multiple of three.
                HitPointa*& top = HitListTop_4_[(player ? kHitPAtk : kHitEAtk) + c];
                o->link[c].next = top;
                if (top) top->link[c].prev = o;
                top = o;
                o->link[c].linked = true;
            }
            ++c;
        }
        return o;
    }
    static std::vector<const HitPointa*> list(int l) {
        std::vector<const HitPointa*> r;
        const int chain = l % 3;
        for (const HitPointa* o = HitListTop_4_[l]; o; o = o->link[chain].next) r.push_back(o);
        return r;
    }
};

TEST_F(HitOwn4Test, ClearingAnOwnerUnlinksItAndReturnsItsAreaNodes) {
    HitPointa* a = owner(true, {1, 2, 0});
    HitPointa* b = owner(true, {1, 0, 1});
    ASSERT_EQ(HitBlankPtr_4_, 5);
    HitPlayerBufClear_4_(a);
    EXPECT_EQ(list(kHitPAtk), (std::vector<const HitPointa*>{b}));
    EXPECT_TRUE(list(kHitPDmg).empty());
    EXPECT_EQ(list(kHitPExist), (std::vector<const HitPointa*>{b}));
    EXPECT_EQ(HitBlankPtr_4_, 2);
    for (const auto& l : a->link) EXPECT_EQ(l.chain, nullptr);
    EXPECT_EQ(HitPointaBlankPtr_4_, 3) << "the owner itself stays taken";

    // The enemy clear works on the enemy lists only.
    HitPointa* e = owner(false, {0, 1, 0});
    HitEnemyBufClear_4_(e);
    EXPECT_TRUE(list(kHitEDmg).empty());
    EXPECT_EQ(HitBlankPtr_4_, 2);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(HitOwn4Test, FreeingAnEnemyOwnerKeepsTheActiveOwnersPacked) {
    HitPointa* a = owner(false, {1, 1, 1});
    HitPointa* b = owner(false, {0, 1, 0});
    HitPointa* c = owner(false, {1, 0, 0});
    // Entries 1, 2, 3 hold a, b, c and the pointer is 4. Freeing a moves c into entry 1, puts a in
    // entry 3 and lowers the pointer to 3; its three area nodes bring the area pointer from 5 to
    // 2.
    HitEnemyInawake_4_(a->index);  // a middle one: the last active takes its place
    EXPECT_EQ(HitPointaBlankPtr_4_, 3);
    EXPECT_EQ(HitPointaBlank_4_[1], c->index);
    EXPECT_EQ(HitPointaBlank_4_[2], b->index);
    EXPECT_EQ(HitPointaBlank_4_[3], a->index);
    EXPECT_EQ(list(kHitEAtk), (std::vector<const HitPointa*>{c}));
    EXPECT_EQ(HitBlankPtr_4_, 2);
    HitEnemyInawake_4_(b->index);  // the last active one
    EXPECT_EQ(HitPointaBlankPtr_4_, 2);
    EXPECT_EQ(HitPointaBlank_4_[1], c->index);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(HitOwn4Test, FreeingAnOwnerThatIsNotActiveIsReportedAndChangesNothing) {
    HitEnemyInawake_4_(1);  // none active
    EXPECT_TRUE(AssertLogHas("HitPointaBuf_4_ UnderFlow"));
    EXPECT_EQ(HitPointaBlankPtr_4_, 1);
    HitPointa* a = owner(false, {1, 0, 0});
    AssertLogClear();
    for (std::int16_t bad : {std::int16_t(0), std::int16_t(5), std::int16_t(-3), std::int16_t(kHitOwners)}) {
        HitEnemyInawake_4_(bad);
    }
    EXPECT_EQ(AssertLogCount(), 4);
    EXPECT_EQ(HitPointaBlankPtr_4_, 2);
    EXPECT_EQ(list(kHitEAtk), (std::vector<const HitPointa*>{a}));
    EXPECT_EQ(HitBlankPtr_4_, 1);
}

TEST_F(HitOwn4Test, BoxTestsUseTheStrictOverlapRuleAndTheSlowOneStoresTheRegion) {
    struct Case {
        HitBox a, b;
        int hit;
    };
    // Edges that only touch do not count: a box at x -5 of width 5 ends at 0 and misses, while
    // width 6 ends at 1 and hits.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, 1},  {{5, 5, 10, 10}, {0, 0, 10, 10}, 1},
        {{0, 0, 10, 10}, {10, 0, 10, 10}, 0}, {{0, 0, 10, 10}, {0, 10, 10, 10}, 0},
        {{0, 0, 10, 10}, {9, 9, 1, 1}, 1},    {{0, 0, 10, 10}, {-5, 2, 5, 2}, 0},
        {{0, 0, 10, 10}, {-5, 2, 6, 2}, 1},
    };
    for (const Case& c : cases) {
        const HitBoxPair pair{c.a, c.b};
        // The -1 is a marker: it must survive the quick check in every case and the slow check on
        // a miss.
        HitRegion = {-1, -1, -1, -1};
        EXPECT_EQ(HitCheckQuick_4_(&pair), c.hit);
        EXPECT_EQ(HitRegion.x0, -1);
        EXPECT_EQ(HitCheckSlow_4_(&pair), c.hit);
        if (c.hit) {
            EXPECT_EQ(HitRegion.x0, std::max(c.a.x, c.b.x));
            EXPECT_EQ(HitRegion.y1, std::min(c.a.y + c.a.h, c.b.y + c.b.h));
        } else {
            EXPECT_EQ(HitRegion.x0, -1);
        }
    }
    EXPECT_EQ(HitCheckQuick_4_(nullptr), 0);
}

}  // namespace
