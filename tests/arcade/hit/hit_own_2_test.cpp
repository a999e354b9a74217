// Copy 2's own hit pool and hit manager on small boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_own_2.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/player/player.h"
#include "arcade/subanm/subanm_reset.h"

namespace {

// The records' data: the probes' own ids.
int ids[8] = {0, 1, 2, 3, 4, 5, 6, 7};
// Gives -1 for no owner and for an owner without data. The cast holds only for probe records,
// whose data points into ids.
int idOf(const HitOwner_2_* o) {
    return o && o->work ? *static_cast<const int*>(o->work) : -1;
}

struct Call {
    int code, own, other, partner;
    bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

// The partner is recorded during the reaction because HitPartner_2_ is null again once the manager
// has returned.
void probe(int code, HitOwner_2_* own, HitOwner_2_* other) {
    calls.push_back({code, idOf(own), idOf(other), HitPartner_2_ ? idOf(&HitPartner_2_->owner) : -1});
}

// A record as a test lays it out; kinds other than the probe carry no data,
// so their reactions do nothing.
enum Kind { kProbe, kPlayer, kHelper, kBullet };
struct Box {
    Kind kind;
    std::int16_t x, y, w, h;
    std::uint16_t flags;
    std::int16_t group = 0;
};

class HitOwn2Test : public ::testing::Test {
  protected:
    void SetUp() override {
        HitManagerInit_2_();
        PlayerRecordsClear();
        SubAnmInit_2_();
        calls.clear();
        NowPause = 0;
        StageEnd = 0;
        AssertLogClear();
    }
    void TearDown() override {
        HitManagerInit_2_();
        PlayerRecordsClear();
        SubAnmInit_2_();
        HitTimeFlag_2_[0] = HitTimeFlag_2_[1] = 0;
        StageEnd = 0;
        NowPause = 0;
        AssertLogClear();
    }
    // Record k of the boxes: its position words are pos_[k].
    int add(int k, const Box& b) {
        const std::uint16_t i = HitAwake_2_();
        EXPECT_NE(i, kHitNone_2_);
        HitRec_2_& r = HitBuf_2_[i];
        // Indexed by Kind, so this list and the enum must stay in the same order.
        static const HitFunc_2_ funcs[] = {probe, HitActP_2_, HitActH_2_, HitActF_2_};
        r.owner = {funcs[b.kind], b.kind == kProbe ? &ids[k] : nullptr};
        pos_[k][0] = b.x, pos_[k][1] = b.y;
        r.x = {&pos_[k][0], false};
        r.y = {&pos_[k][1], false};
        r.w = b.w, r.h = b.h;
        r.flags = b.flags;
        r.group = b.group;
        return i;
    }
    static std::vector<std::int16_t> active() {
        // Two pointers cannot be read as a list of numbers, so the braces pick the constructor
        // that copies the range of active indices.
        return {HitBlank_2_, HitBlank_2_ + HitBlankPtr_2_};
    }
    std::int16_t pos_[8][2] = {};
};

constexpr std::uint16_t S = kHitStrike_2_, T = kHitStruck_2_, B = kHitBody_2_;

TEST_F(HitOwn2Test, ThePoolKeepsItsActiveIndicesPackedAtTheFront) {
    for (int i = 0; i < kHitIndices_2_; ++i) ASSERT_EQ(HitAwake_2_(), i);
    const std::vector<std::int16_t> full = active();
    EXPECT_EQ(HitAwake_2_(), kHitNone_2_) << "a 257th";
    EXPECT_EQ(active(), full);

    // Freeing moves the last active index into the gap. From 0, 1, 2, 3, freeing 3 leaves 0, 1, 2;
    // freeing 0 then moves 2 to the front and leaves 0 as the next to be handed out. The order
    // among active records is therefore not kept.
    HitManagerInit_2_();
    for (int i = 0; i < 4; ++i) HitAwake_2_();
    HitInawake_2_(3);  // the last active one
    EXPECT_EQ(active(), (std::vector<std::int16_t>{0, 1, 2}));
    HitInawake_2_(0);  // a middle one: the last active index takes its slot
    EXPECT_EQ(active(), (std::vector<std::int16_t>{2, 1}));
    EXPECT_EQ(HitAwake_2_(), 0) << "the freed index is the next one taken";
}

TEST_F(HitOwn2Test, FreeingAnIndexThatIsNotActiveIsReportedAndChangesNothing) {
    HitInawake_2_(0);  // none active
    EXPECT_TRUE(AssertLogHas("HitBuf_2_ UnderFlow"));
    EXPECT_EQ(HitBlankPtr_2_, 0);
    HitAwake_2_();
    HitAwake_2_();
    AssertLogClear();
    // Index 7 was never taken here and -1 can be no index at all; both must leave the active list
    // and the next index alone.
    HitInawake_2_(7);
    HitInawake_2_(-1);
    EXPECT_EQ(AssertLogCount(), 2);
    EXPECT_EQ(active(), (std::vector<std::int16_t>{0, 1}));
    EXPECT_EQ(HitAwake_2_(), 2);
}

// Code -2 goes to the striking record and -1 to the struck one, each with the other as partner; -3
// reports a body contact to the probe. Owners without data appear as -1. Calls come in rising
// group order with group 0, the player group, last, whatever order the records were added in, and
// in each group only the first overlapping member is hit.
TEST_F(HitOwn2Test, CollisionCasesGiveTheirCallsCodesAndPartners) {
    struct Case {
        const char* what;
        std::vector<Box> boxes;
        int stageEnd, pause;
        std::vector<Call> calls;
    };
    // Edges are exclusive: 0 to 10 and 10 to 20 share no pixel, so there is no hit. The field
    // limit works on the clipped striking box: one starting at 221 has nothing left before 220,
    // while one starting at 215 still reaches the target at 210 to 218.
    const Case cases[] = {
        {"a striking box over two members of one group hits the first",
         {{kProbe, 0, 0, 10, 10, S}, {kProbe, 5, 5, 10, 10, T, 1}, {kProbe, 6, 6, 10, 10, T, 1}},
         0, 0, {{-2, 0, 1, 1}, {-1, 1, 0, 0}}},
        {"and one member of each group",
         {{kProbe, 0, 0, 10, 10, S}, {kProbe, 5, 5, 10, 10, T, 2}, {kProbe, 6, 6, 10, 10, T, 1}},
         0, 0, {{-2, 0, 2, 2}, {-1, 2, 0, 0}, {-2, 0, 1, 1}, {-1, 1, 0, 0}}},
        {"boxes that only touch do not overlap",
         {{kProbe, 0, 0, 10, 10, S}, {kProbe, 10, 0, 10, 10, T}, {kProbe, 0, 10, 10, 10, T, 3}}, 0, 0, {}},
        {"a striking box clipped away at x 220 strikes nothing",
         {{kProbe, 221, 50, 10, 10, S}, {kProbe, 222, 50, 10, 10, T}}, 0, 0, {}},
        {"one reaching into the field strikes",
         {{kProbe, 215, 50, 10, 10, S}, {kProbe, 210, 50, 8, 10, T}}, 0, 0, {{-2, 0, 1, 1}, {-1, 1, 0, 0}}},
        {"below y 316 nothing is left",
         {{kProbe, 50, 317, 10, 10, S}, {kProbe, 50, 318, 10, 10, T}}, 0, 0, {}},
        {"with StageEnd no striking hit, but bodies still touch",
         {{kProbe, 50, 50, 10, 10, S}, {kProbe, 50, 50, 10, 10, T}, {kHelper, 80, 80, 8, 8, B},
          {kProbe, 84, 84, 8, 8, B}},
         1, 0, {{-3, 3, -1, -1}}},
        {"a body contact with an intersection starting at x 0 is none",
         {{kPlayer, 0, 80, 8, 8, B}, {kProbe, 0, 84, 8, 8, B}}, 0, 0, {}},
        {"two bodies of the other side do not touch each other",
         {{kProbe, 80, 80, 8, 8, B}, {kProbe, 84, 84, 8, 8, B}}, 0, 0, {}},
        {"at NowPause 31 nothing happens",
         {{kProbe, 50, 50, 10, 10, S}, {kProbe, 50, 50, 10, 10, T}, {kPlayer, 80, 80, 8, 8, B},
          {kProbe, 84, 84, 8, 8, B}},
         0, 31, {}},
        {"at 30 everything does",
         {{kProbe, 50, 50, 10, 10, S}, {kProbe, 50, 50, 10, 10, T}, {kPlayer, 80, 80, 8, 8, B},
          {kProbe, 84, 84, 8, 8, B}},
         0, 30, {{-2, 0, 1, 1}, {-1, 1, 0, 0}, {-3, 3, -1, -1}}},
        {"a far bullet still strikes the other groups, never the player group",
         {{kBullet, 50, 50, 10, 10, S}, {kProbe, 50, 50, 10, 10, T, 4}, {kPlayer, 50, 50, 10, 10, T}},
         0, 0, {{-1, 1, -1, -1}}},
        {"a player box struck by a probe comes after the other groups",
         {{kProbe, 50, 50, 10, 10, S}, {kPlayer, 50, 50, 10, 10, T}, {kProbe, 50, 50, 10, 10, T, 255}},
         0, 0, {{-2, 0, 2, 2}, {-1, 2, 0, 0}, {-2, 0, -1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HitManagerInit_2_();
        calls.clear();
        for (std::size_t k = 0; k < c.boxes.size(); ++k) add(int(k), c.boxes[k]);
        StageEnd = std::int16_t(c.stageEnd);
        NowPause = std::int16_t(c.pause);
        HitManager_2_();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(HitPartner_2_, nullptr);
    }
}

TEST_F(HitOwn2Test, HitRegionHoldsTheIntersectionOfTheOverlap) {
    // In x the boxes span 10 to 40 and 25 to 55, giving 25 to 40; in y 20 to 60 and 30 to 35,
    // giving 30 to 35. The region holds two corners, not a size.
    add(0, {kProbe, 10, 20, 30, 40, S});
    add(1, {kProbe, 25, 30, 30, 5, T});
    HitManager_2_();
    EXPECT_EQ(HitRegion.x0, 25);
    EXPECT_EQ(HitRegion.y0, 30);
    EXPECT_EQ(HitRegion.x1, 40);
    EXPECT_EQ(HitRegion.y1, 35);
}

TEST_F(HitOwn2Test, ARecordOfAGroupPastTheTablesTakesPartInNoPassAndIsReportedOnce) {
    // This record carries all three flags and overlaps the others, so only its group of 300 keeps
    // it out of each pass.
    add(0, {kProbe, 50, 50, 10, 10, S | T | B, 300});
    add(1, {kProbe, 50, 50, 10, 10, T, 1});
    add(2, {kProbe, 50, 50, 10, 10, S, 1});
    add(3, {kHelper, 50, 50, 10, 10, B, -1});
    add(4, {kProbe, 50, 50, 10, 10, B, 2});
    // Three frames run so that the count of 2 proves each bad record is reported once and not in
    // each frame.
    for (int f = 0; f < 3; ++f) HitManager_2_();
    // Only 2 striking 1 (each frame); 3 touches no body and 0 is nowhere.
    std::vector<Call> frame = {{-2, 2, 1, 1}, {-1, 1, 2, 2}};
    std::vector<Call> want;
    for (int f = 0; f < 3; ++f) want.insert(want.end(), frame.begin(), frame.end());
    EXPECT_EQ(calls, want);
    EXPECT_EQ(AssertLogCount(), 2) << "once for each of the two records";
}

// Enemy bullets against a live ship's box: only those within 9 pixels of the
// ship on both axes are tested against it (the real reactions: the bullet
// marks the ship's hit time, the ship's reaction then makes it blink).
TEST_F(HitOwn2Test, OnlyBulletsNearALiveShipAreTestedAgainstItsBox) {
    struct Case {
        const char* what;
        int dx, dy;
        bool alive, hit;
    };
    const Case cases[] = {
        {"9 pixels across", 9, 0, true, true},    {"10 pixels across", 10, 0, true, false},
        {"9 pixels along", -9, 9, true, true},    {"10 pixels along", 0, -10, true, false},
        {"over a ship not alive", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HitManagerInit_2_();
        PlayerRecordsClear();
        PlayerRec* p = Player2;
        p->PosX = 100 << 16, p->PosY = 200 << 16;
        // Bit 0x08 is the one difference between the ship that counts as alive and the one that
        // does not.
        p->PlayFlags = c.alive ? 0x09 : 0x01;
        HitRec_2_& ship = HitBuf_2_[HitAwake_2_()];
        ship.owner = {HitActP_2_, p};
        // The flag beside each pointer is true here because these positions are fixed point, with
        // the pixel in the upper 16 bits; the plain 16-bit words used by add() take false.
        ship.x = {&p->PosX, true}, ship.y = {&p->PosY, true};
        // The ship's box reaches 20 pixels each way, so a bullet 10 pixels off still overlaps it;
        // the misses at 10 come from the distance test, not from the boxes.
        ship.ox = ship.oy = -20, ship.w = ship.h = 40;
        ship.flags = T;
        FireWork w{};
        w.x = (100 + c.dx) << 16, w.y = (200 + c.dy) << 16;
        // The record points into w, a local of this pass of the loop, so the pool has to be
        // emptied before the manager runs again, as the next pass and TearDown do.
        HitRec_2_& bullet = HitBuf_2_[HitAwake_2_()];
        bullet.owner = {HitActF_2_, &w};
        bullet.x = {&w.x, true}, bullet.y = {&w.y, true};
        bullet.ox = bullet.oy = -2, bullet.w = bullet.h = 4;
        bullet.flags = S;
        HitManager_2_();
        EXPECT_EQ(p->DamageWobble, c.hit ? 60 : 0);
    }
}

}  // namespace
