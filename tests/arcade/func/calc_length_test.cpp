/*
 * Checks which player the distance query picks, and the offset and length it reports, for copies 3
 * and 4. The query takes no actor: it measures from the copy's current one, so the fixture keeps
 * one current per copy, and players must be placed in the shared records before asking. A selector
 * goes through ask() to the copy's own query, which returns the chosen player and fills a
 * PlayerVector. The length is the squared distance, dx * dx + dy * dy, so the expected values are
 * exact integers.
 */
#include "arcade/func/calc_length.h"

#include <gtest/gtest.h>

#include "arcade/actv.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq.h"
#include "support/seq_harness.h"

namespace {

using testing_support::SeqWorld;

// An actor of each copy at (100, 100) made current, players placed by hand.
class CalcLengthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerRecordsClear();
        world.image(3)[0x101] = world.image(4)[0x101] = 0x01;  // the end word
        for (int copy : {3, 4}) {
            ActvTask* a = SeqWorld::spawn(copy, 2, world.at(copy, 0x100));
            ASSERT_NE(a, nullptr);
            SeqActvOf(a)->x = 100;
            SeqActvOf(a)->y = 100;
            (copy == 3 ? NowActv : NowActv_4_) = a;
        }
    }
    void TearDown() override {
        // The current-actor pointers and the player records are globals that outlive the fixture,
        // so they are reset here for the next test.
        NowActv = NowActv_4_ = nullptr;
        PlayerRecordsClear();
    }
    static void place(PlayerRec* p, int x, int y, std::uint16_t flags = kPlayPlaying) {
        // The shift is done unsigned so that negative coordinates such as -32000 keep their bit
        // pattern. The added half pixel must not show up in dx.
        p->PosX = std::int32_t(std::uint32_t(x) << 16) | 0x8000;  // the fraction is not measured
        p->PosY = std::int32_t(std::uint32_t(y) << 16);
        p->PlayFlags = flags;
    }
    static SeqActv* actor(int copy) { return SeqActvOf(copy == 3 ? NowActv : NowActv_4_); }
    static PlayerRec* ask(int copy, int selector, PlayerVector& v) {
        return copy == 3 ? CalcLength(selector, v) : CalcLength_4_(selector, v);
    }
    SeqWorld world;
};

TEST_F(CalcLengthTest, NearestPicksPlayerOneOnATie) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        PlayerVector v;
        place(Player1, 112, 116);  // 12, 16: 400
        place(Player2, 120, 100);  // 20, 0: 400
        EXPECT_EQ(ask(copy, 6, v), Player1);
        EXPECT_EQ(v.length, 400);
        EXPECT_EQ(v.dx, 12);
        EXPECT_EQ(v.dy, 16);
        place(Player1, 120, 101);  // 401
        EXPECT_EQ(ask(copy, 7, v), Player2);
        EXPECT_EQ(v.length, 400);
        // Only one on the field: that one, however far.
        place(Player2, 120, 100, kPlayInGame);
        EXPECT_EQ(ask(copy, 6, v), Player1);
    }
}

// What the query answers with nobody on the field: copy 3's default still
// names player 1; copy 4's names nobody while player 1 neither flies nor runs in.
TEST_F(CalcLengthTest, WithoutPlayersTheFixedPoint) {
    struct Case {
        int copy, selector;
        bool player1;  // else the fixed point
        std::int32_t length;
    };
    // Player 1 stands on the actor, hence length 0 where he is named. The fixed point is the
    // offset (12, -20): copy 3 reports its length, 144 + 400 = 544, while copy 4 reports 0 with
    // the same offset.
    const Case cases[] = {
        {3, 6, false, 12 * 12 + 20 * 20}, {3, 7, false, 12 * 12 + 20 * 20}, {3, 0, true, 0},
        {3, 1, true, 0},                  {3, 8, true, 0},                  {3, 3, true, 0},
        {3, -1, true, 0},                 {4, 6, false, 0},                 {4, 0, false, 0},
        {4, 8, false, 0},                 {4, 9, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.copy << " selector " << k.selector);
        place(Player1, 100, 100, kPlayInGame);
        place(Player2, 150, 150, kPlayInGame);
        PlayerVector v;
        PlayerRec* p = ask(k.copy, k.selector, v);
        EXPECT_EQ(p, k.player1 ? Player1 : nullptr);
        EXPECT_EQ(v.length, k.length);
        if (!k.player1) {
            EXPECT_EQ(v.dx, 12);
            EXPECT_EQ(v.dy, -20);
        }
    }
}

TEST_F(CalcLengthTest, SelectorsPreferTheirPlayer) {
    struct Case {
        int selector;
        bool one, two;  // on the field
        PlayerRec* target;
        PlayerRec* want;
    };
    const Case cases[] = {
        {0, true, true, nullptr, Player1},   {0, false, true, nullptr, Player2},
        {1, true, true, nullptr, Player2},   {1, true, false, nullptr, Player1},
        {8, true, true, Player2, Player2},   {8, true, true, nullptr, Player1},
        {8, true, false, Player2, Player2},  // off the field, yet kept while the default has one
        {5, false, true, Player2, Player1},  // the default: the long-lived player
    };
    for (int copy : {3, 4}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << copy << " selector " << k.selector);
            // Player 1 off the field is running in rather than merely in the game, because copy
            // 4's default names him only while he flies or runs in. That lets one table serve both
            // copies.
            place(Player1, 90, 130, k.one ? kPlayPlaying : kPlayRunIn);
            place(Player2, 40, 60, k.two ? kPlayPlaying : kPlayInGame);
            actor(copy)->target = k.target;
            PlayerVector v;
            EXPECT_EQ(ask(copy, k.selector, v), k.want);
            // From (100, 100), player 1 at (90, 130) gives (-10, 30) and player 2 at (40, 60)
            // gives (-60, -40), so the offset also proves which player was measured.
            const bool one = k.want == Player1;
            EXPECT_EQ(v.dx, one ? -10 : -60);
            EXPECT_EQ(v.dy, one ? 30 : -40);
            EXPECT_EQ(v.length, v.dx * v.dx + v.dy * v.dy);
            EXPECT_EQ(actor(copy)->target, k.target) << "the query leaves the target alone";
        }
    }
}

TEST_F(CalcLengthTest, GivenPlayerOfCopyFour) {
    place(Player2, 130, 90, kPlayInGame);  // off the field
    PlayerVector v;
    // Selector 0 turns down a player who is off the field, whereas selector 2 below measures him
    // anyway.
    EXPECT_EQ(CalcPLength_4_(Player2, 0, v), nullptr);
    EXPECT_EQ(v.length, 0);
    EXPECT_EQ(v.dx, 12);
    EXPECT_EQ(v.dy, -20);
    EXPECT_EQ(CalcPLength_4_(Player2, 2, v), Player2) << "measured wherever it is";
    EXPECT_EQ(v.length, 30 * 30 + 10 * 10);
    EXPECT_EQ(CalcPLength_4_(nullptr, 2, v), nullptr);
    EXPECT_EQ(v.length, 0);
    // Far corners: the squares add up in 32 bits.
    place(Player2, -32000, -32000);
    EXPECT_EQ(CalcPLength_4_(Player2, 6, v), Player2);
    // Each difference is 100 + 32000 = 32100, and the two squares sum to 2060820000, just under
    // 2^31.
    EXPECT_EQ(std::uint32_t(v.length), 2u * 32100u * 32100u);
}

}  // namespace
