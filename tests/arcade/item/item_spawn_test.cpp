/*
 * Checks when the item spawners refuse a record and what position, angle, motion and picture an
 * accepted one gets. A spawn takes the next index from ItemBlank and advances ItemBlankPtr, and
 * ItemInawake gives the index back. A spawner that turns an item down must not keep its slot, so
 * many refusals are followed by a check that ItemBlankPtr is 0. The running actor changes what is
 * spawned, so tests that set the NowActv pointers put them back to null before they end.
 */
#include <gtest/gtest.h>

#include "arcade/item/item_detail.h"
#include "arcade/item/new_item_4.h"
#include "arcade/math.h"
#include "arcade/seq/seq_actv.h"
#include "item_fixture.h"
#include "save/step_data.h"

namespace {

using item_test::ItemTest;

// A task body that does nothing; the tests only need an actor for the NowActv pointers to point
// to.
void Idle() {}
const ActvDesc kIdle{Idle, nullptr, nullptr, nullptr};

// The numbers follow from the buffer size: one medal on top of 245 makes 246, where small items
// stop. Power items then take the remaining slots, and as PowerItemNum ends at 10 there are 246 +
// 10 = 256 of them.
TEST_F(ItemTest, SmallItemsStopAt246InUseWhilePowerItemsTakeEverySlot) {
    const std::uint8_t* medal = img.record(3, 0x10000, 0x40, 128, kItemKindMedal);
    const std::uint8_t* power = img.record(3, 0x10000, 0x40, 128, kItemKindPower);
    fillTo(245);
    EXPECT_NE(NewItem(medal, 50, 50), nullptr);  // the 246th
    EXPECT_EQ(NewItem(medal, 50, 50), nullptr);
    // The refused medal must not have advanced the pointer.
    EXPECT_EQ(ItemBlankPtr, 246);
    while (ItemBlankPtr < kItemBufSize) ASSERT_NE(NewItem(power, 50, 50), nullptr);
    EXPECT_EQ(NewItem(power, 50, 50), nullptr);
    EXPECT_EQ(ItemAwake(true), kItemNone);
    EXPECT_EQ(PowerItemNum, 10);
}

// ItemBlank holds the indices in use first and the free ones behind them, with ItemBlankPtr as the
// border. A release swaps the freed index with the last one in use and moves the border down, so
// no other entries have to shift.
TEST_F(ItemTest, AReleaseSwapsTheLastIndexInAndIgnoresWhatIsNotInUse) {
    fillTo(4);
    ItemInawake(1);
    EXPECT_EQ(ItemBlankPtr, 3);
    EXPECT_EQ(ItemBlank[1], 3);  // the last index in use moves into the freed place
    EXPECT_EQ(ItemBlank[3], 1);
    for (int index : {1, 256, 300, -1}) ItemInawake(index);  // free already, or no slot at all
    EXPECT_EQ(ItemBlankPtr, 3);
    // The freed index now sits right at the border, so it is the next one handed out.
    EXPECT_EQ(ItemAwake(false), 1);
}

// Angles run in 256 steps per turn, with 0 pointing up the field. An aim closer than 48 steps to
// straight up is pushed out to 48 on the right or 256 - 48 = 208 on the left. In the second row
// the target is 88 to the left and 150 up, about 21 steps off the vertical, so the angle becomes
// 208.
TEST_F(ItemTest, AimedItemsNeverFlySteeplyUpTheField) {
    struct Row {
        int copy, x, y, line;
        std::uint16_t angle;
    } rows[] = {
        {3, 112, 50, 200, 48},   // straight up
        {3, 200, 50, 200, 208},  // up and to the left
        {3, 112, 250, 100, 128}, // straight down: left alone
        {4, 112, 50, 200, 48},
        {2, 112, 50, 200, 0},    // copy 2 is not clamped
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.copy * 1000 + r.x);
        ItemStateClear();
        // Giving eight entries the same line keeps the result independent of which of them the
        // spawner picks.
        for (int i = 0; i < 8; ++i) ItemMovePoint[i] = std::int16_t(r.line);
        const std::uint8_t* power = img.record(r.copy, 0x20000, 0, 0, kItemKindPower);
        ItemWork* it = r.copy == 2 ? NewItem_2_(power, r.x, r.y) : r.copy == 3 ? NewItem(power, r.x, r.y)
                                                                                 : NewItem_4_(power, r.x, r.y);
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->Angle, r.angle);
        // The velocity must come from the clamped angle; working it out before the clamp would
        // leave the item flying along the old aim.
        EXPECT_EQ(it->VX, DMul(Sin(r.angle), 0x20000));
        EXPECT_EQ(it->VY, DMul(Cos(r.angle), 0x20000));
    }
}

TEST_F(ItemTest, CopyThreeTargetLinesAndSpawnLimits) {
    setNMS(Player[0].PowerSlot, 3);
    const std::uint8_t* power = img.record(3, 0x10000, 0, 0, kItemKindPower);
    const std::uint8_t* medal = img.record(3, 0x10000, 0, 0, kItemKindMedal);
    // Power 3 aims power items at line 3; a medal aims at the power value.
    EXPECT_EQ(NewItem(power, 112, 0)->Angle, item::AimAngle(112, 0, 112, ItemMovePoint[3], true));
    EXPECT_EQ(NewItem(medal, 20, 0)->Angle, item::AimAngle(20, 0, 112, 3, true));
    gameInfo[17] = 300;
    EXPECT_EQ(NewItem(power, 0, 0)->Angle, item::AimAngle(0, 0, 112, 300, true));
    // Just off the left edge snaps to 0, just off the right to 224; power y stops at 320.
    const std::uint8_t* fixed = img.record(3, 0, 0x40, 0, kItemKindPower);
    EXPECT_EQ(NewItem(fixed, -3, 400)->PosX, 0);
    ItemWork* right = NewItem(fixed, 230, 100);
    // Positions are 16.16 fixed point, so the shift gives whole pixels.
    EXPECT_EQ(right->PosX >> 16, 224);
    EXPECT_EQ(NewItem(fixed, 50, 400)->PosY >> 16, 320);
    // Copy 2 does not apply the limit of 320: a y of 400 is kept.
    EXPECT_EQ(NewItem_2_(img.record(2, 0, 0x40, 0, kItemKindPower), 230, 400)->PosY >> 16, 400);
}

// The record's number chooses the target, counting players from 1. If that player is out, the
// other one is taken. A number that names nobody is reported and aims at (112, -32), the same
// point that is used when nobody plays.
TEST_F(ItemTest, CopyTwoAimsAtThePlayerItNames) {
    PlayerRec& p2 = Player[1];
    p2.PlayFlags = kPlayPlaying;
    p2.PosX = 20 << 16;
    p2.PosY = 300 << 16;
    struct Row {
        std::uint8_t number;
        bool p1InGame;
        int tx, ty;
        bool reported;
    } rows[] = {
        {2, true, 20, 300, false},
        {1, true, 112, 40, false},
        {1, false, 20, 300, false},  // player 1 out: the other one
        {3, true, 112, -32, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        Player[0].PlayFlags = r.p1InGame ? kPlayPlaying : 0;
        // Cleared for each row, since rows that expect no report would otherwise see an earlier
        // one.
        AssertLogClear();
        ItemWork* it = NewItem_2_(img.record(2, 0x10000, 0x80, r.number, kItemKindPower), 100, 100);
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->Angle, item::AimAngle(100, 100, r.tx, r.ty, false));
        EXPECT_EQ(AssertLogHas("Player No Illegal"), r.reported);
    }
    // No player in the game: the point above the field's bottom.
    Player[0].PlayFlags = p2.PlayFlags = 0;
    ItemWork* it = NewItem_2_(img.record(2, 0x10000, 0x80, 2, kItemKindPower), 100, 100);
    EXPECT_EQ(it->Angle, item::AimAngle(100, 100, 112, -32, false));
}

// Copy 2 reports a kind it does not know but still spawns, as a medal. Copy 3 logs the same text
// and spawns nothing, so the two must not be merged into one rule.
TEST_F(ItemTest, CopyTwoTakesAnUnknownKindForAMedal) {
    ItemWork* it = NewItem_2_(img.record(2, 0x10000, 0x40, 0, 9), 100, 100);
    ASSERT_NE(it, nullptr);
    EXPECT_TRUE(AssertLogHas("Item kind is Unknown"));
    EXPECT_EQ(it->Kind, kItemKindMedal);
    EXPECT_EQ(it->Picture, picture(2, 52));
}

TEST_F(ItemTest, KindsPicturesAndFields) {
    skillValue[12] = 2;
    const std::uint8_t* bomb2 = img.record(2, 0x10000, 0x40, 0, kItemKindBomb);
    ItemWork* b = NewItem_2_(bomb2, 50, 50);
    // Picture entries are 12 bytes long, so with skillValue[12] at 2 this bomb starts 8 entries
    // into its table.
    EXPECT_EQ(b->Picture, picture(2, 53) + 8 * 12);
    ItemWork* gold = NewItem(img.record(3, 0x8000, 0x40, 128, kItemKindGold, 0, 0, 0x100), 50, 50);
    EXPECT_EQ(gold->Picture, picture(3, 45));
    EXPECT_EQ(gold->VX, 0);
    // Gold's vertical speed is the record's speed as it stands, 0x8000.
    EXPECT_EQ(gold->VY, 0x8000);
    EXPECT_EQ(gold->Accel, 0x100);
    EXPECT_EQ(gold->Hold, 1);
    EXPECT_EQ(gold->Priority, 113);
    EXPECT_EQ(gold->FrameCount, 8);
    EXPECT_EQ(gold->Interval, 7);
    EXPECT_EQ(gold->Copy, 3);
    ItemWork* piece = NewItem(img.record(3, 0x10000, 0, 0, kItemKindEquip, 4, 0x20), 50, 50);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Picture, nullptr);  // the HUD shows it
    EXPECT_EQ(piece->EquipId, 4);
    EXPECT_EQ(piece->EquipBit, 0x20);
    EXPECT_EQ(traced("AddEquipItem"), 1);
    // Copy 4: pop-ups fall straight down without acceleration, else start up the field.
    ItemWork* jewel = NewItem_4_(img.record(4, 0x10000, 0, 0, kItemKindJewel, 0, 0, 0x1400), 50, 50);
    EXPECT_EQ(jewel->Picture, picture(4, 34));
    EXPECT_EQ(jewel->Interval, 1);
    EXPECT_EQ(jewel->FrameCount, 16);
    // The allowed range wraps through 0: 240 to 255 and 0 to 15, 32 steps in all, so a single
    // lower and upper bound would not do.
    EXPECT_TRUE(jewel->Angle >= 240 || jewel->Angle <= 15);
    EXPECT_EQ(NewItem_4_(img.record(4, 0x10000, 0, 0, kItemKindGold), 50, 50)->Angle, 128);
    EXPECT_EQ(NewItem_4_(img.record(4, 0x10000, 0, 0, kItemKindLargeJewel, 0, 0, 1), 50, 50)->Picture,
              picture(4, 119));
}

// Copy 4's big gold and gold records both end up as items of the medal kind, and AnmNo is what
// tells them apart. Code that looks only at Kind cannot distinguish them.
TEST_F(ItemTest, TheBuiltRecordsMakeCopyFoursGoldMedals) {
    ItemWork* big = NewItem_4_(BigGoldDt, 50, 50);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Kind, kItemKindMedal);
    EXPECT_EQ(big->AnmNo, kItemAnmBigGold);
    EXPECT_EQ(big->VY, 100000);
    EXPECT_EQ(big->Accel, 0x0A00);
    ItemWork* gold = NewItem_4_(GoldDt_4_, 50, 50);
    EXPECT_EQ(gold->AnmNo, kItemAnmGold);
    EXPECT_EQ(gold->Angle, 128);
    EXPECT_EQ(gold->Accel, 0x100);
    EXPECT_EQ(NewItem(GoldDt_3_, 50, 50)->Kind, kItemKindGold);
    EXPECT_EQ(NewItem_4_(JewelDt, 50, 50)->Speed, 0x80000);
    EXPECT_EQ(NewItem_4_(LargeJewelDt, 50, 50)->Kind, kItemKindLargeJewel);
    // Bound to the running actor: big gold shows its bound picture and follows.
    ActvTask* a = Summon_4_(&kIdle, nullptr);
    NowActv_4_ = a;
    std::int16_t ax = 40, ay = 60;
    // The item stores its distance from the actor: 45 - 40 = 5 across and 70 - 60 = 10 up.
    ItemWork* bound = NewItem_4_(img.record(4, 0, 0x40, 0, kItemKindBigGold), 45, 70, &ax, &ay);
    NowActv_4_ = nullptr;
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->AnmNo, kItemAnmBigGoldBound);
    EXPECT_EQ(bound->Actor, a);
    EXPECT_EQ(bound->OffX, 5);
    EXPECT_EQ(bound->OffY, 10);
}

TEST_F(ItemTest, ResetStartsPowerItemsAtNineHundredNinetyNineWhenTheStageDropsNone) {
    stepData[step_at::kItemPzako] = 0xFF;
    // The count is set up from the step data during this call, so the byte has to be written
    // first.
    ItemManagerInit();
    EXPECT_EQ(PowerItemNum, 999);
    stepData[step_at::kItemPzako] = 0;
    ItemManagerInit();
    EXPECT_EQ(PowerItemNum, 0);
}

TEST_F(ItemTest, NothingSpawnsDuringTheBossSkip) {
    enemyBossSkip = 100;
    EXPECT_EQ(NewItem(img.record(3, 0, 0x40, 0, kItemKindPower), 50, 50), nullptr);
    EXPECT_EQ(NewItem_2_(img.record(2, 0, 0x40, 0, kItemKindPower), 50, 50), nullptr);
    EXPECT_EQ(NewItem_4_(img.record(4, 0, 0x40, 0, kItemKindPower), 50, 50), nullptr);
    EXPECT_EQ(NewCandy_4_(img.drop(0, 0, 0, 0, 0, 8, 5), 50, 50), 0);
    EXPECT_EQ(ItemBlankPtr, 0);
    // Put back because the spawners called here refuse to work while it stands at 100.
    enemyBossSkip = 0;
}

// The exchange happens inside the spawner: the power item gives up its slot and the gold takes
// one, so a single slot is in use afterwards.
TEST_F(ItemTest, TheStagesExchangeReplacesAPowerItem) {
    stepData[step_at::kItemPzako] = 2;  // gold in place of power items
    ActvTask* a = Summon(&kIdle, nullptr);
    NowActv = a;
    ItemWork* it = NewItem(img.record(3, 0x10000, 0x40, 0, kItemKindPower), 50, 50);
    NowActv = nullptr;
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->Kind, kItemKindGold);
    EXPECT_EQ(it->PowerCount, 1);
    EXPECT_EQ(ItemBlankPtr, 1);  // the power item's slot went back
    EXPECT_EQ(PowerItemNum, 1);
    // The gold carries a PowerCount of 1, so it still counts as a power item, and its release must
    // take PowerItemNum from 1 back to 0.
    ItemInawake(ItemIndex(it));
    EXPECT_EQ(PowerItemNum, 0);
}

// Big gold, jewels and copy 4's gold have no picture, motion or pick-up in
// copy 3: its spawner reports them and leaves nothing, so a stage that swaps
// copy 3's power-ups for big gold loses them (copy 4 makes its gold medal).
TEST_F(ItemTest, CopyThreeLeavesNothingForTheKindsItHasNoPictureFor) {
    for (const std::uint16_t kind : {kItemKindJewel, kItemKindLargeJewel, kItemKindBigGold, kItemKindGold_4_}) {
        SCOPED_TRACE(kind);
        AssertLogClear();
        EXPECT_EQ(NewItem(img.record(3, 0x10000, 0x40, 0, kind), 50, 50), nullptr);
        EXPECT_TRUE(AssertLogHas("Item kind is Unknown"));
        EXPECT_EQ(ItemBlankPtr, 0);
    }
    stepData[step_at::kItemPzako] = 0;  // big gold in place of power items
    ActvTask* a = Summon(&kIdle, nullptr);
    NowActv = NowActv_4_ = a;
    AssertLogClear();
    EXPECT_EQ(NewItem(img.record(3, 0x10000, 0x40, 0, kItemKindPower), 50, 50), nullptr);
    EXPECT_TRUE(AssertLogHas("Item kind is Unknown"));
    EXPECT_EQ(ItemBlankPtr, 0);  // the power item's slot went back
    // The failed exchange must undo the count as well as the slot, or the lost item would go on
    // counting as a power item.
    EXPECT_EQ(PowerItemNum, 0);
    ItemWork* gold = NewItem_4_(img.record(4, 0x10000, 0x40, 0, kItemKindPower), 50, 50);
    NowActv = NowActv_4_ = nullptr;
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Kind, kItemKindMedal);
    EXPECT_EQ(gold->PowerCount, 1);
    EXPECT_EQ(PowerItemNum, 1);
}

// These records have speed 0 and name no position to follow. All three spawners then refuse the
// medal without using up a slot, while the last call passes pointers to the actor's x and y and
// NewItem accepts it.
TEST_F(ItemTest, ABoundMedalWithoutTheActorsPositionIsRefused) {
    ActvTask* a = Summon(&kIdle, nullptr);
    NowActv = a;
    NowActv_2_ = a;
    EXPECT_EQ(NewItem(img.record(3, 0, 0x40, 0, kItemKindMedal), 50, 50), nullptr);
    EXPECT_EQ(ItemBlankPtr, 0);
    // Cleared after copy 3's refusal, so that the report found below comes from copy 2.
    AssertLogClear();
    EXPECT_EQ(NewItem_2_(img.record(2, 0, 0x40, 0, kItemKindMedal), 50, 50), nullptr);
    EXPECT_TRUE(AssertLogHas("Illegal Kinkai"));
    EXPECT_EQ(NewItem_4_(img.record(4, 0, 0x40, 0, kItemKindMedal), 50, 50), nullptr);
    EXPECT_EQ(ItemBlankPtr, 0);
    std::int16_t ax = 10, ay = 20;
    EXPECT_NE(NewItem(img.record(3, 0, 0x40, 0, kItemKindMedal), 50, 50, &ax, &ay), nullptr);
    NowActv = NowActv_2_ = nullptr;
}

TEST_F(ItemTest, RecordsAndPicturesPastTheirImageSpawnNothing) {
    AssertLogClear();
    EXPECT_EQ(NewItem(img.cutRecord(3), 50, 50), nullptr);
    EXPECT_EQ(NewItem_2_(img.cutRecord(2), 50, 50), nullptr);
    EXPECT_EQ(NewItem_4_(img.cutRecord(4), 50, 50), nullptr);
    // This array is ordinary program memory, not part of the image, so the record is refused for
    // where it lies.
    static const std::uint8_t outside[16] = {0, 0, 0, 0, 0x40, 0, 0, 1};
    EXPECT_EQ(NewItem(outside, 50, 50), nullptr);
    EXPECT_EQ(NewCandy_4_(img.cutRecord(4), 50, 50), 0);
    EXPECT_TRUE(AssertLogHas("item record outside the data image"));
    img.cutPicture(3, 33, 0);  // the table starts at the image's end
    EXPECT_EQ(NewItem(img.record(3, 0, 0x40, 0, kItemKindPower), 50, 50), nullptr);
    img.cutPicture(2, 53, 8);  // the bomb's frames lie past the end
    EXPECT_EQ(NewItem_2_(img.record(2, 0, 0x40, 0, kItemKindBomb), 50, 50), nullptr);
    // Checked after all the refusals, so it covers the spawners that gave up over the picture as
    // well as those that gave up over the record.
    EXPECT_EQ(ItemBlankPtr, 0);
}

// A column is 16 pixels wide: 16 + i % 16 stays within 16 to 31, which is column 1. Candy and rose
// share the limit of 17, so a rose at x 31 is refused once candy has filled the column.
TEST_F(ItemTest, CandyAndRoseKeepToSeventeenAColumn) {
    const std::uint8_t* candy = img.drop(0x10000, 0x1000, 0x40000, 32, 16, 9, 20);
    for (int i = 0; i < 17; ++i) ASSERT_EQ(NewCandy_4_(candy, 16 + i % 16, 100), 1) << i;
    EXPECT_EQ(NewCandy_4_(candy, 20, 100), 0);  // the 18th in the column
    EXPECT_EQ(NewRose_4_(img.drop(0, 0, 0, 0, 0, 11, 20), 31, 100), 0);
    EXPECT_EQ(NewCandy_4_(candy, 32, 100), 1);   // the next column has room
    EXPECT_EQ(PosVCount[1], 17);
    ItemPickUp(&ItemBuf[ItemBlank[0]]);
    // The column's count is read again after a frame has run on the caught item; it has then
    // dropped from 17 to 16 and there is room for one more.
    frame();
    EXPECT_EQ(PosVCount[1], 16);
    EXPECT_EQ(NewCandy_4_(candy, 20, 100), 1);
    // Past the right edge, or left of the screen (a large 16-bit x): refused.
    EXPECT_EQ(NewCandy_4_(candy, 225, 100), 0);
    EXPECT_EQ(NewCandy_4_(candy, -1, 100), 0);
    // A rose record given to the candy spawner is reported.
    AssertLogClear();
    EXPECT_EQ(NewCandy_4_(img.drop(0, 0, 0, 0, 0, 12, 20), 100, 100), 0);
    EXPECT_TRUE(AssertLogHas("Item kind is Unknown"));
}

// Wait, angle and picture may differ from one spawn to the next, so they are checked as ranges.
// The wait starts at the record's 20 and may reach 35.
TEST_F(ItemTest, ACandyStartsWaitingWithAPictureOfItsKind) {
    const std::uint8_t* rose = img.drop(0x20000, 0x1000, 0x40000, 32, 16, 12, 20);
    ASSERT_EQ(NewRose_4_(rose, 100, 150), 1);
    const ItemWork& it = ItemBuf[ItemBlank[0]];
    EXPECT_EQ(it.Kind, 12);
    EXPECT_EQ(it.State, kItemWaiting);
    EXPECT_GE(it.Wait, 20);
    EXPECT_LE(it.Wait, 35);
    EXPECT_TRUE(it.Angle >= 240 || it.Angle < 16);
    EXPECT_EQ(it.Speed, 0x20000);
    EXPECT_EQ(it.FrameCount, 1);
    // x 100 divided by 16 gives column 6.
    EXPECT_EQ(it.Column, 6);
    const std::uint8_t* table = picture(4, 39);
    EXPECT_GE(it.Picture, table);
    EXPECT_LT(it.Picture, table + 6 * 12);
    // The picture may be any of the first six entries, but it has to point at the start of one; a
    // remainder would mean a pointer into the middle of an entry.
    EXPECT_EQ((it.Picture - table) % 12, 0);
}

}  // namespace
