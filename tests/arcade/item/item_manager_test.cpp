/*
 * Runs the item pool through whole frames and checks what becomes of the items: movement,
 * animation, removal, sprite records and the counters of lost ones. Tests spawn from records built
 * by img, step with frame(), which resets the sprite lists before calling ItemManager, and then
 * read the pool, codes() or the print lists. The timed-drop tests step the actor managers instead,
 * because there an actor task does the spawning. Copies 2, 3 and 4 have their own spawn functions
 * and lists but share ItemBuf and ItemBlank.
 */
#include <gtest/gtest.h>

#include "arcade/color/cycle.h"
#include "arcade/item/new_item_4.h"
#include "item_fixture.h"

namespace {

using item_test::ItemTest;
using testing_support::ItemAnmCode;
using testing_support::ItemCode;

// An actor that does nothing, so it stays until a test dismisses it.
void Idle() {}
const ActvDesc kIdle{Idle, nullptr, nullptr, nullptr};

// Positions are 16.16 fixed point; the cast to int16_t keeps the sign of the whole part.
int x(const ItemWork* it) { return std::int16_t(std::uint32_t(it->PosX) >> 16); }
int y(const ItemWork* it) { return std::int16_t(std::uint32_t(it->PosY) >> 16); }

TEST_F(ItemTest, ATakenItemIsDrawnInItsFrameAndGoneAfterTheNext) {
    ItemWork* it = NewItem(img.record(3, 0, 0x40, 0, kItemKindPower), 100, 150);
    ItemWork* next = NewItem(img.record(3, 0, 0x40, 0, kItemKindPower), 120, 150);
    EXPECT_EQ(PowerItemNum, 2);
    frame();  // spawned at a counter of 0: their first countdown is over at once
    EXPECT_EQ(codes(), (std::vector<std::uint16_t>{ItemCode(33, 1), ItemCode(33, 1)}));
    ItemPickUp(it);  // the collision pass, after the managers
    ItemPickUp(next);
    frame();
    EXPECT_EQ(ItemBlankPtr, 0);  // both go, the second not skipped by the first's removal
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(PowerItemNum, 0);
}

TEST_F(ItemTest, ItemsFreezeDuringThePauseButStillAnimateAndDraw) {
    ItemWork* it = NewItem(img.record(3, 0x20000, 0x40, 128, kItemKindMedal), 100, 150);
    it->Countdown = 1;
    // The freeze begins at 20: at 19 the same item moves again. Countdown 1 runs out in this
    // frame, so Frame steps to 1 while y stays at 150.
    NowPause = 20;
    frame();
    EXPECT_EQ(y(it), 150);
    EXPECT_EQ(it->Frame, 1);
    EXPECT_EQ(codes(), std::vector<std::uint16_t>{ItemCode(45, 1)});
    NowPause = 19;
    frame();
    EXPECT_EQ(y(it), 152);  // a flying medal moves along y at its speed
    // NowPause is global, so it is put back before another test runs.
    NowPause = 0;
}

TEST_F(ItemTest, PowerItemsBounceBetweenTheirLineAndTheBottomThenFlyOff) {
    ItemMovePoint[0] = 100;  // power 0's line
    ItemWork* it = NewItem(img.record(3, 0x40000, 0x40, 0, kItemKindPower), 112, 150);
    // The record is looked up by index in each round, and only after checking that the pool still
    // holds the item.
    const int index = ItemIndex(it);
    int low = 1000, high = -1000, frames = 0;
    while (ItemBlankPtr == 1 && frames < 2000) {
        frame();
        ++frames;
        // From 10 reversals on, the item ignores its limits and leaves the field, so those
        // positions must not count toward low and high.
        if (ItemBlankPtr == 0 || ItemBuf[index].Bounce >= 10) continue;
        low = std::min(low, y(&ItemBuf[index]));
        high = std::max(high, y(&ItemBuf[index]));
    }
    EXPECT_EQ(ItemBlankPtr, 0) << "flew off after its reversals";
    // At 4 pixels a frame a limit is passed by less than 4 before the item turns. Starting from
    // 150, the steps land on 98 at the line and on 278 at the bottom.
    EXPECT_GE(low, 100 - 4);
    EXPECT_LT(low, 100);
    EXPECT_GE(high, 275);
    EXPECT_LT(high, 275 + 4);
    EXPECT_EQ(PowerItemNum, 0);
}

TEST_F(ItemTest, GoldFallsAndCountsWhenLost) {
    ItemWork* it = NewItem(GoldDt_3_, 100, 20);
    ASSERT_NE(it, nullptr);
    for (int i = 0; i < 400 && ItemBlankPtr; ++i) frame();
    EXPECT_EQ(ItemBlankPtr, 0);
    EXPECT_EQ(starVal[10], 1);
}

TEST_F(ItemTest, ABoundMedalFollowsItsActorUntilTheActorGoes) {
    ActvTask* a = Summon(&kIdle, nullptr);
    // NewItem binds the medal to the actor in NowActv, so it is set just for the spawn. The medal
    // reads ax and ay through the pointers in later frames, so both must outlive it.
    NowActv = a;
    std::int16_t ax = 50, ay = 200;
    ItemWork* it = NewItem(img.record(3, 0, 0x40, 0, kItemKindMedal), 60, 190, &ax, &ay);
    NowActv = nullptr;
    ASSERT_NE(it, nullptr);
    ax = 70;
    ay = 180;
    frame();
    // The offset at the spawn is kept: 60 - 50 = 10 and 190 - 200 = -10, so an actor at 70, 180
    // puts the medal at 80, 170.
    EXPECT_EQ(x(it), 80);
    EXPECT_EQ(y(it), 170);
    dismiss(a);
    frame();
    EXPECT_EQ(ItemBlankPtr, 0);
    EXPECT_EQ(starVal[10], 0);  // gone with its actor, not lost
}

TEST_F(ItemTest, CopyFourPopUpsRiseSlowDownAndFall) {
    ItemWork* it = NewItem_4_(img.record(4, 0x30000, 0x40, 0, kItemKindGold, 0, 0, 0x100), 100, 100);
    ASSERT_NE(it, nullptr);
    it->Angle = 0;  // straight up for the test
    frame();
    // The speed drops before the move: 0x29000 is about 2.56 pixels, giving y 102, where the full
    // 0x30000 would give 103.
    EXPECT_EQ(it->Speed, 0x30000 - 0x7000);
    EXPECT_EQ(y(it), 102);
    while (it->Angle != 128) frame();
    // At the turn the speed restarts from 2048 rather than from what the slowing left, and then
    // grows by the record's 0x100 a frame.
    EXPECT_EQ(it->Speed, 2048);
    frame();
    EXPECT_EQ(it->Speed, 2048 + 0x100);
    for (int i = 0; i < 2000 && ItemBlankPtr; ++i) frame();
    EXPECT_EQ(ItemBlankPtr, 0);
    EXPECT_EQ(starVal[14], 1);
}

TEST_F(ItemTest, CandyWaitsSlowingThenFliesDownTheField) {
    const std::uint8_t* candy = img.drop(0x20000, 0x4000, 0x30000, 0, 0, 8, 3);
    ASSERT_EQ(NewCandy_4_(candy, 100, 100), 1);
    // NewCandy_4_ returns a count, not a pointer, so the item is found through the first entry of
    // ItemBlank.
    ItemWork* it = &ItemBuf[ItemBlank[0]];
    it->Wait = 3;
    frame();
    // Each waiting frame takes off 0x4000: 0x20000 becomes 0x1C000. The third frame uses up Wait
    // and turns the candy to angle 128.
    EXPECT_EQ(it->Speed, 0x1C000);
    EXPECT_EQ(it->State, kItemWaiting);
    frame();
    frame();
    EXPECT_EQ(it->State, kItemFlying);
    EXPECT_EQ(it->Angle, 128);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(it->Speed, 0x30000);  // held at the top speed
    for (int i = 0; i < 200 && ItemBlankPtr; ++i) frame();
    EXPECT_EQ(ItemBlankPtr, 0);
    EXPECT_EQ(starVal[16], 1);
    EXPECT_EQ(PosVCount[6], 0);
}

TEST_F(ItemTest, AMedalWithTheHoldSkillStaysLongerOnItsTopValue) {
    const std::uint8_t* r = img.record(3, 0, 0x40, 0, kItemKindGold);
    auto framesOnTop = [&](std::int16_t hold) {
        ItemStateClear();
        skillValue[12] = hold;
        ItemWork* it = NewItem(r, 100, 100);
        int on = 0;
        // One round of 8 pictures at 7 frames each. With a hold of 2 the top picture lasts (1 + 2)
        // * 7 = 21 frames and still ends within the 56, as it begins after two earlier pictures.
        for (int i = 0; i < 7 * 8; ++i) {
            frame();
            on += it->Frame == 3;
        }
        return on;
    };
    EXPECT_EQ(framesOnTop(0), 7);
    EXPECT_EQ(framesOnTop(2), 3 * 7);
}

TEST_F(ItemTest, EachCopyListsItsRecordsItsWay) {
    ItemWork* medal3 = NewItem(img.record(3, 0x100, 0x40, 0, kItemKindMedal), 100, 100);
    ASSERT_NE(medal3, nullptr);
    NewItem(img.record(3, 0, 0x40, 0, kItemKindBomb), 100, 100);
    medal3->Frame = 2;
    // A countdown of 5 keeps the picture at 2 through the next frame.
    medal3->Countdown = 5;
    frame();
    EXPECT_NE(PriorityTbl[40], 0);
    EXPECT_NE(PriorityTbl[84], 0);
    const VdcAtb first = VdcAtbLoad(PriorityTbl[40]);
    EXPECT_EQ(first.code, ItemCode(45, 2));
    // The item stands at 100, 100 and its speed of 0x100 is only 1/256 pixel a frame, so the extra
    // 2 and 3 do not come from movement.
    EXPECT_EQ(first.x & kVdcPosMask, 102);
    EXPECT_EQ(first.y & kVdcPosMask, 103);

    ItemStateClear();
    NewItem_4_(BigGoldDt, 100, 100);                                   // flying big gold: front
    NewItem_4_(img.record(4, 0, 0x40, 0, kItemKindMedal), 100, 100, nullptr, nullptr);  // refused (bound)
    NewItem_4_(img.record(4, 0x10000, 0x40, 0, kItemKindMedal), 100, 100);              // back
    NewItem_4_(img.record(4, 0x10000, 0x40, 0, kItemKindPower), 100, 100);              // front
    frame();
    // Front entries fill the list from index 0 upward and back entries from the last index
    // downward. ItemUnderPrtCnt_4_ is the next free back slot, so one back entry leaves it at
    // kItemPrt_4_ - 2.
    EXPECT_EQ(ItemPrtCnt_4_, 2);
    EXPECT_EQ(ItemUnderPrtCnt_4_, kItemPrt_4_ - 2);
    const VdcAtb back = VdcAtbLoad(Item_Prt_4_[kItemPrt_4_ - 1]);
    EXPECT_EQ(back.code, ItemCode(26, 1));
    EXPECT_EQ(back.palette & 0x10, 0x10);
    EXPECT_EQ(back.x & 0x3000, kVdcCopy_4_);
    EXPECT_EQ(VdcAtbLoad(Item_Prt_4_[0]).code, ItemAnmCode(1917, 1));

    ItemStateClear();
    NewItem_2_(img.record(2, 0x10000, 0x40, 0, kItemKindPower), 100, 100);
    NewItem_2_(img.record(2, 0x10000, 0x40, 0, kItemKindMedal), 100, 100);
    frame();
    EXPECT_EQ(VdcAtbLoad(Item_Prt_2_[0]).sizeY & 0x30, 0x20);
    EXPECT_EQ(VdcAtbLoad(Item_Prt_2_[kItemPrt_2_ - 1]).sizeY & 0x30, 0x10);
}

TEST_F(ItemTest, CopyTwosListStopsWhereItsEndsMeet) {
    const std::uint8_t* power = img.record(2, 0, 0x40, 0, kItemKindPower);
    const std::uint8_t* medal = img.record(2, 0x100, 0x40, 0, kItemKindMedal);
    // The 60 items outnumber the list's slots, and alternating the kinds makes both ends grow
    // toward each other.
    for (int i = 0; i < 30; ++i) {
        ASSERT_NE(NewItem_2_(power, 100, 100), nullptr);
        ASSERT_NE(NewItem_2_(medal, 100, 100), nullptr);
    }
    AssertLogClear();
    frame();
    // Atb_Cnt starts at 2 in newFrame(), so the difference is the number of records written.
    EXPECT_EQ(Atb_Cnt - 2, kItemPrt_2_);
    EXPECT_EQ(ItemPrtCnt_2_ + (kItemPrt_2_ - 1 - ItemUnderPrtCnt_2_), kItemPrt_2_);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("Item_Prt_2_ is full"));
}

TEST_F(ItemTest, AFrameRecordPastTheImageIsNotDrawn) {
    img.cutPicture(3, 33, 1);  // one frame record, at the image's end
    ItemWork* it = NewItem(img.record(3, 0, 0x40, 0, kItemKindPower), 100, 100);
    ASSERT_NE(it, nullptr);
    it->Countdown = 5;
    frame();
    EXPECT_EQ(codes().size(), 1u);
    it->Frame = 1;
    // Without a fresh countdown the picture could advance before drawing; Frame must stay at 1,
    // the first record past the end.
    it->Countdown = 5;
    AssertLogClear();
    frame();
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(AssertLogHas("item frame table runs past the data image"));
}

TEST_F(ItemTest, TimedDropsComeEveryElevenFramesAThenB) {
    const std::uint8_t* a = img.record(3, 0, 0x40, 0, kItemKindPower);
    const std::uint8_t* b = img.record(3, 0, 0x40, 0, kItemKindBomb);
    img.timedDrops(3, a, b);
    ActvTask* task = Summon(&NewItemInTime, nullptr);
    ASSERT_NE(task, nullptr);
    *ItemInTimeOf(task) = ItemInTimeTask{100, 150, 2, 1, 10};
    std::vector<int> dropped;  // frame of each drop
    // An interval of 10 gives a drop every 11 frames, so two A and one B fall at 11, 22 and 33.
    // Only ActvManager runs, so the items stay where they were dropped.
    for (int f = 1; f <= 40; ++f) {
        const int before = NewItemLogCnt;
        ActvManager();
        if (NewItemLogCnt != before) dropped.push_back(f);
    }
    EXPECT_EQ(dropped, (std::vector<int>{11, 22, 33}));
    ASSERT_EQ(ItemBlankPtr, 3);
    EXPECT_EQ(ItemBuf[ItemBlank[0]].Kind, kItemKindPower);
    EXPECT_EQ(ItemBuf[ItemBlank[2]].Kind, kItemKindBomb);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(std::abs(x(&ItemBuf[ItemBlank[i]]) - 100), 16);
        EXPECT_LE(std::abs(y(&ItemBuf[ItemBlank[i]]) - 150), 16);
    }
    EXPECT_EQ(task->serial, 0) << "dismissed after its last drop";

    ItemStateClear();
    ASSERT_NE(SlotItemAwake(60, 200), nullptr);
    for (int f = 0; f < 120; ++f) ActvManager();
    // The three earlier drops are not counted, because ItemStateClear also restarts the log. This
    // task drops three A and then five B.
    EXPECT_EQ(NewItemLogCnt, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(NewItemLog[i].x, 60);
        EXPECT_EQ(NewItemLog[i].record, i < 3 ? a : b);
    }
}

TEST_F(ItemTest, CopiesTwoAndFourDropFromTheirOwnTables) {
    struct Row {
        int copy;
        const ActvDesc* desc;
        ActvTask* (*summon)(const ActvDesc*, ActvTask*);
        void (*manager)();
    } rows[] = {
        {2, &NewItemInTime_2_, Summon_2_, ActvManager_2_},
        {4, &NewItemInTime_4_, Summon_4_, ActvManager_4_},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.copy);
        ItemStateClear();
        const std::uint8_t* a = img.record(r.copy, 0, 0x40, 0, kItemKindPower);
        const std::uint8_t* b = img.record(r.copy, 0, 0x40, 0, kItemKindBomb);
        img.timedDrops(r.copy, a, b);
        ActvTask* task = r.summon(r.desc, nullptr);
        ASSERT_NE(task, nullptr);
        *ItemInTimeOf(task) = ItemInTimeTask{100, 150, 1, 1, 10};
        // With one A and one B, the drops fall due at frames 11 and 22, so 30 frames also cover
        // the task's dismissal.
        for (int f = 0; f < 30; ++f) r.manager();
        ASSERT_EQ(ItemBlankPtr, 2);
        EXPECT_EQ(ItemBuf[ItemBlank[0]].Kind, kItemKindPower);
        EXPECT_EQ(ItemBuf[ItemBlank[1]].Kind, kItemKindBomb);
        EXPECT_EQ(ItemBuf[ItemBlank[1]].Copy, r.copy);
        EXPECT_EQ(task->serial, 0);
    }
}

TEST_F(ItemTest, TheColourCycleRunsThroughCopyThreesList) {
    SetItemColorCicle();
    bool found = false;
    // The cycle's slot is not assumed: all slots are searched for the address that entry 77, at
    // byte 308 of copy 3's table, leads to.
    for (const CycleSlot& s : CycleWork) found |= s.list == picture(3, 77);
    EXPECT_TRUE(found);
}

}  // namespace
