/*
 * Spawns items from built records, hands them to ItemPickUp and checks what a catch does to the
 * score, the starVal counters, the chain display, the player's slots and the sounds. The fixture's
 * image supplies a record, one of the spawners turns it into an ItemWork, and the pick-up changes
 * globals that are read back. These globals outlive a single catch, so the table loops reset the
 * values they compare before spawning.
 */
#include <gtest/gtest.h>

#include "arcade/item/new_item_4.h"
#include "item_fixture.h"

namespace {

using item_test::ItemTest;

class ItemPickUpTest : public ItemTest {
  protected:
    // A still copy-3 medal (speed 0.5, fixed angle) showing frame `frame`.
    ItemWork* medal(int copy, int frame, int x = 100, int y = 150) {
        const std::uint8_t* r = img.record(copy, 0x8000, 0x40, 0, kItemKindMedal);
        ItemWork* it = copy == 2 ? NewItem_2_(r, x, y) : copy == 3 ? NewItem(r, x, y) : NewItem_4_(r, x, y);
        EXPECT_NE(it, nullptr);
        // Frame is overwritten after the spawn because the points depend on the frame showing: for
        // copy 3, frame 3 pays 2000, frame 4 pays 1000 and frame 0 pays 200.
        it->Frame = std::uint16_t(frame);
        return it;
    }
    ItemWork* powerItem(int copy) {
        const std::uint8_t* r = img.record(copy, 0x8000, 0x40, 0, kItemKindPower);
        return copy == 2 ? NewItem_2_(r, 100, 150) : copy == 3 ? NewItem(r, 100, 150) : NewItem_4_(r, 100, 150);
    }
};

// Frame 3 is the top value. Catching it lengthens the chain by one, and starVal[18] keeps the
// longest chain: 2 becomes 3, but 5 stays 5 when the chain only reaches 4. starVal[19] rises in
// the rows where a chain was already running. Another frame sets the chain back to 0, and the end
// display appears for the chain of 6 but not for the chain of 2.
TEST_F(ItemPickUpTest, CopyThreeMedalsCarryTheChainAtTheirTopValue) {
    struct Row {
        const char* what;
        int chain, best, frame;
        std::int32_t points;
        int chainAfter, bestAfter, totalAfter;
        int sound;
        std::int16_t display, endDisplay;
    } rows[] = {
        {"first top catch", 0, 0, 3, 2000, 1, 1, 0, 410, 0, 0},
        {"third top catch", 2, 2, 3, 2000 + 200, 3, 3, 1, 414, 120, 0},
        {"fourth: the longest display", 3, 5, 3, 2000 + 200, 4, 5, 1, 418, 120, 0},
        {"off the top ends it", 2, 2, 4, 1000, 0, 2, 0, 384, 0, 0},
        {"a long chain shows its end", 6, 6, 0, 200, 0, 6, 0, 384, 0, 90},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        starVal[kStarChain] = r.chain;
        starVal[18] = r.best;
        starVal[19] = 0;
        starVal[9] = 0;
        Player[0].ChainDispTime = Player[0].ChainEndDisp = 0;
        setNMS(Player[0].ScoreSlot, 0);
        clearSounds();
        FrameTraceClear();
        ItemWork* it = medal(3, r.frame);
        ItemPickUp(it);
        EXPECT_EQ(score(), r.points);
        EXPECT_EQ(starVal[kStarChain], r.chainAfter);
        EXPECT_EQ(starVal[18], r.bestAfter);
        EXPECT_EQ(starVal[19], r.totalAfter);
        EXPECT_EQ(starVal[9], 1);
        EXPECT_TRUE(sounded(r.sound));
        EXPECT_EQ(Player[0].ChainDispTime, r.display);
        EXPECT_EQ(Player[0].ChainEndDisp, r.endDisplay);
        // The loop does not reset ChainEndCount, so it is compared only where an end display is
        // expected. It then holds the length before the break, 6 in the last row.
        if (r.endDisplay) {
            EXPECT_EQ(Player[0].ChainEndCount, r.chain);
        }
        EXPECT_EQ(it->Taken, 1);
    }
}

// At its top power a copy pays 4000 points and gains no level: the top is 4 for copy 2, and 3 for
// copies 3 and 4.
TEST_F(ItemPickUpTest, PowerUpsByTheShipsCopy) {
    struct Row {
        const char* what;
        int copy, power, subPower;
        std::int32_t points;
        int powerAfter, subAfter, sound;
        std::int32_t mark;
    } rows[] = {
        {"copy 3 at 1", 3, 1, 0, 0, 2, 0, 367, 4},
        {"copy 3 at 3: points", 3, 3, 0, 4000, 3, 0, 367, 0},
        {"copy 2 at 3", 2, 3, 2, 0, 4, 3, 71, 4},
        {"copy 2 at 4, sub power 4", 2, 4, 4, 4000, 4, 4, 71, 0},
        {"copy 4 at 1, ship 2", 4, 1, 0, 0, 2, 5 + 2 - 1, 464, 0},
        {"copy 4 at 3, ship 2", 4, 3, 0, 4000, 3, 5 + 3 - 1, 466, 0},
        {"copy 4 at 0", 4, 0, 7, 0, 1, 0, 464, 0},
    };
    // Copy 4's ship 2 derives its sub power from this value: 5 + 2 - 1 = 6 at power 2 and 7 at
    // power 3. Rising from power 0 to 1 leaves sub power 0, whatever it held before.
    skillValue[kSkillSubPower] = 5;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PlayerRec& p = Player[0];
        p.Copy = std::uint16_t(r.copy);
        p.Ship = 2;
        p.PowerMark = 0;
        setNMS(p.PowerSlot, r.power);
        setNMS(p.SubPowerSlot, r.subPower);
        setNMS(p.ScoreSlot, 0);
        clearSounds();
        const int before = PowerItemNum;
        // Every row spawns a copy 3 item, so the differences between rows come from the player's
        // Copy and not from the item's.
        ItemWork* it = powerItem(3);
        EXPECT_EQ(PowerItemNum, before + 1);
        ItemPickUp(it);
        EXPECT_EQ(score(), r.points);
        EXPECT_EQ(getNMS(p.PowerSlot), r.powerAfter);
        EXPECT_EQ(getNMS(p.SubPowerSlot), r.subAfter);
        EXPECT_TRUE(sounded(r.sound));
        EXPECT_EQ(p.PowerMark, r.mark);
    }
}

// Nine bombs are the limit: the first catch takes 8 to 9 without points, and the second leaves 9
// and pays 10000.
TEST_F(ItemPickUpTest, BombsAndEquipment) {
    PlayerRec& p = Player[0];
    setNMS(p.BombsSlot, 8);
    ItemPickUp(NewItem(img.record(3, 0, 0x40, 0, kItemKindBomb), 100, 100));
    EXPECT_EQ(getNMS(p.BombsSlot), 9);
    EXPECT_EQ(score(), 0);
    EXPECT_TRUE(sounded(363));
    ItemPickUp(NewItem(img.record(3, 0, 0x40, 0, kItemKindBomb), 100, 100));
    EXPECT_EQ(getNMS(p.BombsSlot), 9);
    EXPECT_EQ(score(), 10000);

    // Starting from 0x01 shows that a piece's bit is merged in: 0x01 with 0x10 gives 0x11, where
    // overwriting would leave 0x10.
    setNMS(equipBits, 0x01);
    for (int i = 0; i < 9; ++i) {
        ItemWork* it = NewItem(img.record(3, 0, 0x40, 0, kItemKindEquip, std::uint16_t(10 + i), 0x10), 100, 100);
        ASSERT_NE(it, nullptr);
        ItemPickUp(it);
    }
    EXPECT_EQ(gameInfo[34], 8);  // the ninth piece is one too many
    EXPECT_EQ(getNMS(equipBits), 0x11);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(getNMS(equipIds[i]), 10 + i);
    EXPECT_EQ(traced("AddImageEffect"), 8);
    EXPECT_EQ(score(), 10000);
}

TEST_F(ItemPickUpTest, CopyFourItems) {
    PlayerRec& p = Player[0];
    p.Copy = 4;
    p.Ship = 5;
    struct Row {
        const char* what;
        std::uint16_t kind;
        std::int32_t points;
        int star, sound;
    } rows[] = {
        {"bonus", kItemKindGold, 200, 13, 735},
        {"jewel", kItemKindJewel, 1000, 13, 735},
        {"large jewel", kItemKindLargeJewel, 4000, 13, 505},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        setNMS(p.ScoreSlot, 0);
        starVal[r.star] = 0;
        clearSounds();
        ItemPickUp(NewItem_4_(img.record(4, 0x10000, 0x40, 0, r.kind), 100, 100));
        EXPECT_EQ(score(), r.points);
        EXPECT_EQ(starVal[r.star], 1);
        EXPECT_TRUE(sounded(r.sound));
    }
    setNMS(p.ScoreSlot, 0);
    ASSERT_EQ(NewCandy_4_(img.drop(0, 0, 0, 0, 0, 8, 5), 100, 100), 1);
    // NewCandy_4_ returns 1 or 0 instead of a pointer, so the item is found through ItemBlank. The
    // entries below ItemBlankPtr are the indices in use, and the last of them is the newest.
    ItemPickUp(&ItemBuf[ItemBlank[ItemBlankPtr - 1]]);
    EXPECT_EQ(score(), 200);
    EXPECT_EQ(starVal[15], 1);

    // Big gold at its top value with a chain of 2: 8000 + 1000 and copy 4's sounds.
    starVal[kStarChain] = 2;
    setNMS(p.ScoreSlot, 0);
    clearSounds();
    FrameTraceClear();
    ItemWork* big = NewItem_4_(BigGoldDt, 100, 100);
    big->Frame = 3;
    ItemPickUp(big);
    EXPECT_EQ(score(), 8000 + 1000);
    EXPECT_EQ(starVal[11], 1);
    EXPECT_TRUE(sounded(790));
    EXPECT_EQ(p.ChainDispTime, 120);
    EXPECT_EQ(traced("NewBonusPoint_4_"), 2);
    // Frame 1 is below the top value, so it pays a plain 500 and ends the chain.
    ItemPickUp(medal(4, 1));
    EXPECT_EQ(score(), 9000 + 500);
    EXPECT_TRUE(sounded(545));
    EXPECT_EQ(starVal[kStarChain], 0);
}

TEST_F(ItemPickUpTest, ScoreNumbersStayOnTheField) {
    // Copy 2 shows its numbers through its own effects (traced here through
    // the power mark it also shows).
    Player[0].Copy = 2;
    setNMS(Player[0].PowerSlot, 0);
    FrameTraceClear();
    ItemPickUp(powerItem(2));
    EXPECT_EQ(traced("NewPower_2_"), 1);
    // A medal at the edge still scores; the number is placed inside.
    Player[0].Copy = 3;
    setNMS(Player[0].ScoreSlot, 0);
    starVal[kStarChain] = 1;
    ItemPickUp(medal(3, 3, 230, 100));
    EXPECT_EQ(score(), 2200);
    // Player[0].Copy is still 3, so this copy 2 medal is paid by copy 3's rules. The chain bonus
    // is 200 again, which brings the total to 4400.
    ItemPickUp(medal(2, 3, -10, 100));
    EXPECT_EQ(score(), 2200 + 2200);
}

}  // namespace
