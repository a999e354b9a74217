/*
 * Checks what the next bomb costs, which source fBombUsed takes it from, and the item switches and
 * partner choices made before a stage. A bomb comes from the player's own stock, then the free
 * bombs, then the armed bomb item, and is bought when none of these applies. The price functions
 * and fBombUsed read the same player, play and item cells, so they have to agree on that order. A
 * purchase is charged at once, unlike a debit booked with hCostSub, which is applied in a later
 * frame.
 */
#include "app/rules/bombs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/core_fixture.h"
#include "app/rules/purse.h"
#include "arcade/player/player.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "save/save_manager.h"

namespace {

// The sign selects the currency and the size is the cost: -10 takes 10 rubies, 200 takes 200 gold.
constexpr std::int32_t kFirstBomb = -10, kSecondBomb = 200, kThirdBomb = -30;

// Gives each test cleared players and item switches, known bomb prices and a baseline for counting
// saves.
class BombsTest : public testing_support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        std::fill(std::begin(Player), std::end(Player), PlayerRec{});
        Player1 = &Player[0];
        InitUserInfo();
        // Makes the test's own thread the engine thread, since the test steps the frames itself.
        platform::setEngineThread(std::this_thread::get_id());
        std::fill(std::begin(itemCheck), std::end(itemCheck), 0);
        readyPartner.clear();
        setNMS(initTable[kBombPriceEntry], kFirstBomb);
        setNMS(initTable[kBombPriceEntry + 1], kSecondBomb);
        setNMS(initTable[kBombPriceEntry + 2], kThirdBomb);
        // Taken last, so writes made during the set-up do not count as saves of the test.
        savesBefore_ = SaveManager::In()->itemFileWrites;
    }
    void TearDown() override {
        readyPartner.clear();
        CoreFixture::TearDown();
    }

    static void frame(int n = 1) { platform::FrameLoop::instance().step(n); }
    static void set(int kind, std::int32_t v) { setNMS(itemInfo[kind], v); }
    static std::int32_t held(int kind) { return getNMS(itemInfo[kind]); }
    static std::int32_t bombs(int p) { return getNMS(Player[p].BombsSlot); }
    int saves() const { return SaveManager::In()->itemFileWrites - savesBefore_; }

    // Every item counter, the players' bombs and the play's bomb cells.
    static std::vector<std::int64_t> snapshot() {
        std::vector<std::int64_t> out;
        for (int k = 0; k < kItemKinds; ++k) out.push_back(getNMS64(itemInfo[k]));
        for (int p = 0; p < kPlayers; ++p) out.push_back(bombs(p));
        for (int cell : {kGameBombItemArmed, kGameFreeBombs, kGameBombsBought}) out.push_back(gameInfo[cell]);
        return out;
    }

private:
    int savesBefore_ = 0;
};

// --- the price of the next bomb ---

TEST_F(BombsTest, NextBombPrice) {
    struct Case {
        std::int32_t player1Bombs, free, armed, bought, player2Bombs;
        std::int32_t price;
    };
    // A held, free or armed bomb makes the price 0, even after three purchases. Otherwise the
    // number already bought selects the price: 0, 1 and 2 give the three table entries, and 3 or
    // more gives kBombPriceNone.
    const Case cases[] = {
        {1, 0, 0, 3, 0, 0},           {0, 1, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0},           {0, 0, 0, 0, 0, kFirstBomb},
        {0, 0, 0, 1, 0, kSecondBomb}, {0, 0, 0, 2, 0, kThirdBomb},
        {0, 0, 0, 3, 0, kBombPriceNone}, {0, 0, 0, 9, 0, kBombPriceNone},
        {0, 0, 0, 0, 4, kFirstBomb},  // only player 1's count makes it free
        {0, 0, 0, -5, 0, kFirstBomb},  // a bad count never reads past the bomb prices
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bombs " + std::to_string(c.player1Bombs) + " free " + std::to_string(c.free) + " armed " +
                     std::to_string(c.armed) + " bought " + std::to_string(c.bought));
        setNMS(Player[0].BombsSlot, c.player1Bombs);
        setNMS(Player[1].BombsSlot, c.player2Bombs);
        gameInfo[kGameFreeBombs] = c.free;
        gameInfo[kGameBombItemArmed] = c.armed;
        gameInfo[kGameBombsBought] = c.bought;
        // Both functions must give the same answer for the same state.
        EXPECT_EQ(fBombPriceFast(), c.price);
        EXPECT_EQ(fBombPriceReal(), c.price);
    }
}

TEST_F(BombsTest, NoBalanceBuysAFourthBomb) {
    // As a signed number this is -2147483647, a cost of exactly INT32_MAX rubies. A balance equal
    // to the price normally suffices, so the check has to refuse this value even though the
    // balance below matches it.
    EXPECT_EQ(std::uint32_t(kBombPriceNone), 0x80000001u);
    gameInfo[kGameBombsBought] = 3;
    set(kItemRubies, INT32_MAX);
    set(kItemGold, INT32_MAX);
    EXPECT_EQ(fCostCheckSub(fBombPriceFast()), 0);
}

// --- where a bomb comes from ---

TEST_F(BombsTest, BombSourcesAreUsedInOrderAndTheBombItemOnlyOnce) {
    // All sources are filled at once, so the calls below show the order in which they are drawn
    // on.
    setNMS(Player[0].BombsSlot, 1);
    gameInfo[kGameFreeBombs] = 1;
    gameInfo[kGameBombItemArmed] = 1;
    set(kItemBomb, 2);
    set(kItemRubies, 100);
    set(kItemGold, 500);

    fBombUsed(0);
    EXPECT_EQ(bombs(0), 0);
    EXPECT_EQ(gameInfo[kGameFreeBombs], 1);
    EXPECT_EQ(saves(), 0) << "a held bomb saves nothing";

    fBombUsed(0);
    EXPECT_EQ(gameInfo[kGameFreeBombs], 0);
    EXPECT_EQ(gameInfo[kGameBombItemArmed], 1);
    EXPECT_EQ(saves(), 0);

    EXPECT_EQ(fBombPriceFast(), 0);
    // Using the item also clears the armed flag, which is why the second item still in stock is
    // not used by the next call.
    fBombUsed(0);
    EXPECT_EQ(held(kItemBomb), 1);
    EXPECT_EQ(gameInfo[kGameBombItemArmed], 0);
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(held(kItemRubies), 100);

    EXPECT_EQ(fBombPriceFast(), kFirstBomb) << "the next bomb is bought, though item 11 is still held";
    fBombUsed(0);
    EXPECT_EQ(held(kItemBomb), 1);
    EXPECT_EQ(held(kItemRubies), 90);
    EXPECT_EQ(gameInfo[kGameBombsBought], 1);
    EXPECT_EQ(saves(), 2);

    // The second purchase takes 200 gold, 500 - 200 = 300, and the third takes 30 rubies, 90 - 30
    // = 60. Each purchase writes the item file once.
    fBombUsed(0);
    EXPECT_EQ(held(kItemGold), 300);
    fBombUsed(0);
    EXPECT_EQ(held(kItemRubies), 60);
    EXPECT_EQ(gameInfo[kGameBombsBought], 3);
    EXPECT_EQ(saves(), 4);
    EXPECT_EQ(held(kItemPendingRubies), 0) << "a purchase is charged, not booked";
    EXPECT_EQ(held(kItemPendingGold), 0);
}

TEST_F(BombsTest, EachPlayerUsesItsOwnBombs) {
    setNMS(Player[3].BombsSlot, 2);
    fBombUsed(3);
    EXPECT_EQ(bombs(3), 1);
    EXPECT_EQ(gameInfo[kGameBombsBought], 0);
}

TEST_F(BombsTest, AnArmedBombItemThatIsNoLongerHeldGivesNothing) {
    gameInfo[kGameBombItemArmed] = 1;
    set(kItemRubies, 100);
    // The 100 rubies would cover the first price of 10, so an unchanged snapshot shows that the
    // call does not fall through to a purchase.
    const auto before = snapshot();
    fBombUsed(0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(saves(), 0);
}

TEST_F(BombsTest, APurchaseIsChargedAtOnceOnlyWhenCovered) {
    struct Case {
        std::int32_t price;
        int kind;
        std::int32_t held;
        bool bought;
    };
    // A balance equal to the price is enough and one less is not. A price of 0 still counts as a
    // purchase and is saved. INT32_MIN has no positive counterpart in 32 bits and is refused even
    // with the largest balance.
    const Case cases[] = {
        {-10, kItemRubies, 9, false}, {-10, kItemRubies, 10, true}, {50, kItemGold, 49, false},
        {50, kItemGold, 50, true},    {0, kItemGold, 0, true},     {INT32_MIN, kItemRubies, INT32_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("price " + std::to_string(c.price) + " held " + std::to_string(c.held));
        // Returns to the first price entry, the one that the case overwrites.
        gameInfo[kGameBombsBought] = 0;
        setNMS(initTable[kBombPriceEntry], c.price);
        set(c.kind, c.held);
        const int savesBefore = saves();
        const auto before = snapshot();
        fBombUsed(0);
        if (c.bought) {
            EXPECT_EQ(held(c.kind), c.held - std::abs(c.price)) << "no frame is needed";
            EXPECT_EQ(gameInfo[kGameBombsBought], 1);
            EXPECT_EQ(saves(), savesBefore + 1);
        } else {
            EXPECT_EQ(snapshot(), before);
            EXPECT_EQ(saves(), savesBefore);
        }
    }
}

TEST_F(BombsTest, ABookedDebitCountsAgainstTheBombPrice) {
    set(kItemRubies, 10);
    // Books 5 of the 10 rubies, leaving 5 available against a price of 10.
    ASSERT_EQ(hCostSub(-5, {}), 1);
    EXPECT_EQ(fCostCheckSub(fBombPriceFast()), 0) << "no bomb is dropped";

    // A bomb the purse lets drop is charged and leaves the balance at 0 or
    // more once the booked debit is applied.
    set(kItemRubies, 15);
    // Now 15 - 5 = 10 is available, which just covers the price.
    ASSERT_EQ(fCostCheckSub(fBombPriceFast()), 1);
    fBombUsed(0);
    EXPECT_EQ(held(kItemRubies), 5);
    // The bomb has already taken 10 of the 15 rubies; this frame applies the booked 5 and brings
    // the balance to 0.
    frame();
    EXPECT_EQ(held(kItemRubies), 0);
    EXPECT_EQ(held(kItemPendingRubies), 0);
}

TEST_F(BombsTest, APlayerOutsideTheFourIsIgnored) {
    setNMS(Player[0].BombsSlot, 1);
    set(kItemRubies, 100);
    const auto before = snapshot();
    // Tries the indexes just outside both ends and a huge one; none may touch player 0's bomb or
    // the purse.
    for (int p : {-1, kPlayers, INT_MAX}) fBombUsed(p);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(platform::logContains("bomb of player 4 ignored"));
}

// --- the active pre-stage items ---

TEST_F(BombsTest, ActivePreStageItems) {
    struct Case {
        std::uint32_t mask;
        int bit;
        int fast, real;
    };
    // fOpusFast takes the bit number modulo 32, so 45 and -19 both read bit 13. fOpusReal does not
    // wrap, and it gives 0 for bits 10, 17 and 31 even when they are set.
    const Case cases[] = {
        {1u << 13, 13, 1, 1}, {1u << 13, 45, 1, 0}, {1u << 13, -19, 1, 0}, {1u << 13, 12, 0, 0},
        {1u << 16, 16, 1, 1}, {1u << 17, 17, 1, 0}, {1u << 10, 10, 1, 0},  {1u << 31, 31, 1, 0},
        {0, 11, 0, 0},
    };
    gameInfo[kGameBombItemArmed] = 1;  // the bomb item alone sets no bit
    for (const Case& c : cases) {
        SCOPED_TRACE("mask " + std::to_string(c.mask) + " bit " + std::to_string(c.bit));
        setNMS(itemOpus, std::int32_t(c.mask));
        EXPECT_EQ(fOpusFast(c.bit), c.fast);
        EXPECT_EQ(fOpusReal(c.bit), c.real);
    }
}

TEST_F(BombsTest, ReadyScreenItemSwitches) {
    for (int kind : {10, 11, 16, 17}) {
        for (int on : {0, 1}) {
            for (int count : {0, 1}) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " on " + std::to_string(on) + " held " +
                             std::to_string(count));
                itemCheck[kind] = std::uint8_t(on);
                set(kind, count);
                // Kinds 10 and 17 never pass, even when switched on and held; 11 and 16 need both
                // conditions.
                const bool preStage = kind == 11 || kind == 16;
                EXPECT_EQ(fItemCheck(kind), preStage && on && count ? 1 : 0);
            }
        }
    }
    // Kinds just outside the item range give 0.
    EXPECT_EQ(fItemCheck(-1), 0);
    EXPECT_EQ(fItemCheck(kItemKinds), 0);
}

// --- the partner chosen per stage ---

TEST_F(BombsTest, ReadyPartnerChoices) {
    EXPECT_EQ(hReadyGetValue(7), 0);
    // Asking for a stage without a choice inserts an entry with 0, so reading changes the map.
    EXPECT_EQ(readyPartner, (std::map<int, int>{{7, 0}}));
    hReadySetValue(7, 3);
    EXPECT_EQ(hReadyGetValue(7), 3);
    hReadySetValue(2, 1);
    EXPECT_EQ(readyPartner, (std::map<int, int>{{2, 1}, {7, 3}}));
    // Reading and setting choices write nothing; clearing them does.
    EXPECT_EQ(saves(), 0);
    hReadyClear();
    EXPECT_TRUE(readyPartner.empty());
    EXPECT_EQ(saves(), 1);
}

}  // namespace
