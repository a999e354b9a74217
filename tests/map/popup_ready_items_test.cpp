// The ready screen's pre-stage item switches, the item shop it opens for an
// item none of which is held, and the detailed mission list.
#include "app/rules/purse.h"
#include "app/text/dates.h"
#include "app/texts/texts.h"
#include "map/popup_ready_item_shop.h"
#include "map/popup_ready_mission.h"
#include "map/ready_fixture.h"
#include "shop/popup_cash.h"

namespace testing_support {
namespace {

// These tests cover the way an item switch is restored, flipped, refused or turned into a
// purchase. Slot s of the screen maps to itemInfo[11 + s] for the number held and itemCheck[11 +
// s] for the switch, and to initTable[70 + s] for the price. Pressing a slot with nothing held
// puts the item shop on top of the ready screen; buying there changes the records at once, and
// closing it refreshes the badges below. Prices are paid out of itemInfo[1].
class PopupReadyItemsTest : public ReadyFixture {
protected:
    // 14336 is 2048 + 4096 + 8192, so slots 0, 1 and 2 are allowed and slots 3 to 5 are not.
    static constexpr const char* kAllowFirstThree = R"("item_use":14336)";  // bits 11, 12, 13

    bool checked(int s) const {
        eng::Node* check = inside(ready->itemTag(s), PopupReady2::kTagItemCheck);
        // A check mark that is missing and one that is hidden both count as off.
        return check && check->isVisible();
    }
    std::string description() const { return label(ready->itemTextTag(), ready->itemTextLabel()); }
    void pressItem(int s) { ready->onItem_B(button(ready->itemTag(s))); }
    static std::string noItemText() { return MessageText[134]; }

    PopupReadyItemShop* openShop(int slot) {
        pressItem(slot);
        // The result is null if the press did not open the shop, so callers assert on it before
        // use.
        auto* shop = topAs<PopupReadyItemShop>();
        settle();
        return shop;
    }
    static std::string shopCount(PopupReadyItemShop* shop) {
        CRSprite* picture = shop->getButton(shop->pictureTag());
        eng::Node* badge = picture ? picture->getChildByTag(PopupReadyItemShop::kTagBadge) : nullptr;
        auto* l = badge ? dynamic_cast<eng::Label*>(badge->getChildByTag(PopupReadyItemShop::kTagCount)) : nullptr;
        return l ? l->getString() : "<none>";
    }
};

// A switch survives only when both conditions hold. Slot 0, allowed with 2 held, stays on; slot 1
// is allowed but empty and goes off; slot 3 has 5 held but is not allowed and goes off too.
TEST_F(PopupReadyItemsTest, ASwitchFromAnEarlierVisitStaysOnOnlyWhenAllowedAndHeld) {
    struct Slot {
        int held;
        bool before, after, allowed;
    } slots[6] = {
        {2, true, true, true},   {0, true, false, true},   {1, false, false, true},
        {5, true, false, false}, {0, false, false, false}, {3, false, false, false},
    };
    // The store on its files, so that the switches come back from the item file.
    SaveManager::In()->load("ready-device-0001");
    flyPlane(5);
    setNMS(itemInfo[0], 3);
    // No wing due: the currency bar's refill would save the items over the planted file.
    setNMS(itemInfo[kItemNextWing], std::int32_t(getsecond() + kWingRefillSeconds));
    for (int s = 0; s < 6; ++s) {
        setNMS(itemInfo[11 + s], slots[s].held);
        itemCheck[11 + s] = slots[s].before;
    }
    // The file gets the switches as planted, including those that must not survive; the loop after
    // it clears the ones in memory, so a switch that is on later came from the file.
    SaveManager::In()->saveItemInfo(1);
    for (int s = 0; s < 6; ++s) itemCheck[11 + s] = 0;  // read back from the file

    ASSERT_TRUE(openReady(5, kAllowFirstThree));
    for (int s = 0; s < 6; ++s) {
        const Slot& c = slots[s];
        EXPECT_EQ(itemCheck[11 + s] != 0, c.after) << s;
        EXPECT_EQ(checked(s), c.after) << s;
        EXPECT_TRUE(shows(button(ready->itemTag(s)), name(c.after ? "ready_btn_item_sel0%d" : "ready_btn_item0%d", s)));
        // Being allowed decides whether the button works, not the number held: slot 1 is empty but
        // stays enabled, since a press there leads to the shop.
        EXPECT_EQ(button(ready->itemTag(s))->isEnable(), c.allowed) << s;
        auto* picture = dynamic_cast<eng::Sprite*>(inside(ready->itemTag(s), PopupReady2::kTagItemPicture));
        ASSERT_TRUE(picture) << s;
        EXPECT_TRUE(shows(picture, name("+/ready_spr_item0%d", s))) << s;
        EXPECT_EQ(picture->getShaderName(), c.allowed ? eng::kShaderNormal : eng::kShaderGrey) << s;
        // The badge depends on the number held alone, so slots 3 and 5 show their counts although
        // they are greyed out.
        EXPECT_TRUE(shows(inside(ready->itemTag(s), PopupReady2::kTagItemBadge),
                          c.held ? "+/ready_icon_number" : "+/ready_icon_itembuy"))
            << s;
        ASSERT_TRUE(itemCount(s)) << s;
        // The count label exists at zero as well; it is hidden, not left out.
        EXPECT_EQ(itemCount(s)->isVisible(), c.held != 0) << s;
        if (c.held) {
            EXPECT_EQ(itemCount(s)->getString(), std::to_string(c.held)) << s;
        }
    }
    // The first switched-on slot's description (the item table has no text for it yet).
    EXPECT_EQ(description(), "");
}

TEST_F(PopupReadyItemsTest, APressFlipsAHeldItemWithoutSavingAndOpensTheShopForOneNotHeld) {
    setNMS(itemInfo[13], 1);
    ASSERT_TRUE(openReady(5, kAllowFirstThree));
    EXPECT_EQ(description(), noItemText());
    // Flipping changes itemCheck in memory and must not write the item file, so the count is
    // compared after both presses.
    const int writes = SaveManager::In()->itemFileWrites;

    pressItem(2);
    EXPECT_EQ(itemCheck[13], 1);
    EXPECT_TRUE(checked(2));
    EXPECT_TRUE(shows(button(ready->itemTag(2)), "ready_btn_item_sel02"));
    // With an item switched on, the description is that item's text, which is empty here; with
    // none switched on it is the no-item message.
    EXPECT_EQ(description(), "");
    pressItem(2);
    EXPECT_EQ(itemCheck[13], 0);
    EXPECT_FALSE(checked(2));
    EXPECT_TRUE(shows(button(ready->itemTag(2)), "ready_btn_item02"));
    EXPECT_EQ(description(), noItemText());
    EXPECT_EQ(SaveManager::In()->itemFileWrites, writes);

    // None held: the shop for that slot, nothing flipped.
    pressItem(0);
    auto* shop = topAs<PopupReadyItemShop>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->getLocalZOrder(), 11130);
    EXPECT_EQ(shop->slot(), 0);
    // The press that opens the shop must not switch on an item that is not held.
    EXPECT_EQ(itemCheck[11], 0);
    EXPECT_FALSE(checked(0));
    EXPECT_EQ(description(), noItemText());
}

TEST_F(PopupReadyItemsTest, OnStageTwoTheFirstItemPressEndsTheItemArrow) {
    userInfo[23 + 14] = 1;  // the stage's own chapter is done
    setNMS(itemInfo[11], 1);
    ASSERT_TRUE(openReady(1, kAllowFirstThree));
    // The arrow is set by hand; a tag other than 0 means that one is showing.
    ready->setArrow(1);
    const int arrow = ready->arrowTag();
    ASSERT_NE(arrow, 0);
    EXPECT_TRUE(ready->getChildByTag(arrow));
    const int profiles = SaveManager::In()->dataStructSaves;
    pressItem(0);
    // Flag 46 is 43 + 3, in the range of the arrow flags. The first press sets it, saves the
    // profile once and removes the arrow.
    EXPECT_EQ(userInfo[46], 1);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, profiles + 1);
    EXPECT_FALSE(ready->getChildByTag(arrow));
    // Set once: the arrow is not put back and a press saves nothing more.
    ready->setArrow(1);
    EXPECT_EQ(ready->arrowTag(), 0);
    // This press flips the item back off, which again causes no save.
    pressItem(0);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, profiles + 1);
}

// The second argument picks one item (0) or the pack of ten (1). A unit price of 333 gives 3330
// for ten, less 666, so 2664; -5 gives -50 and then -40. The cases would show a result that is one
// off after the conversion to a whole number.
TEST_F(PopupReadyItemsTest, PackPricesAreTenUnitsLessAFifthInSinglePrecision) {
    struct Case {
        int unit, one, ten;
    } cases[] = {{300, 300, 2400}, {7, 7, 56}, {-5, -5, -40}, {0, 0, 0}, {333, 333, 2664}};
    for (const Case& c : cases) {
        setNMS(initTable[72], c.unit);
        EXPECT_EQ(PopupReadyItemShop::packPrice(2, 0), c.one) << c.unit;
        EXPECT_EQ(PopupReadyItemShop::packPrice(2, 1), c.ten) << c.unit;
    }
}

TEST_F(PopupReadyItemsTest, BuyingAddsUpWhileTheShopStaysOpenAndItsCloseRefreshesTheReadyScreen) {
    setNMS(initTable[71], 300);
    ASSERT_TRUE(openReady(5, kAllowFirstThree));
    PopupReadyItemShop* shop = openShop(1);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shopCount(shop), "0");
    const int writes = SaveManager::In()->itemFileWrites;

    // buyTag(1) is the pack of ten: 3000 less a fifth is 2400, which takes the purse from 5000 to
    // 2600. The single item after it costs the full 300 and leaves 2300.
    shop->onItemBuy_B(shop->getButton(shop->buyTag(1)));
    step(3);
    EXPECT_EQ(fItemCountFast(1), 2600);
    EXPECT_EQ(fItemCountFast(12), 10);
    EXPECT_GT(SaveManager::In()->itemFileWrites, writes);
    EXPECT_EQ(shopCount(shop), "10");
    shop->onItemBuy_B(shop->getButton(shop->buyTag(0)));
    step(3);
    EXPECT_EQ(fItemCountFast(1), 2300);
    EXPECT_EQ(fItemCountFast(12), 11);
    EXPECT_EQ(shopCount(shop), "11");
    EXPECT_EQ(top(), shop);
    // The ready screen's badge is refreshed only when the shop closes.
    EXPECT_FALSE(itemCount(1)->isVisible());

    // The reference keeps the shop alive between the two close calls, as the second one takes it
    // off the stack.
    eng::RefPtr<PopupReadyItemShop> held(shop);
    shop->onClose_B(nullptr);
    shop->onClose_P(nullptr);
    EXPECT_EQ(top(), ready);
    EXPECT_TRUE(itemCount(1)->isVisible());
    EXPECT_EQ(itemCount(1)->getString(), "11");
    EXPECT_TRUE(shows(inside(ready->itemTag(1), PopupReady2::kTagItemBadge), "+/ready_icon_number"));
    // Bought, not switched on.
    EXPECT_EQ(itemCheck[12], 0);
}

TEST_F(PopupReadyItemsTest, AShortfallToastsOpensTheGoldShopAndLeavesTheItemShopOpen) {
    setNMS(initTable[70], 300);
    // 2000 would pay for one item at 300 but not for the pack at 2400, so the refusal depends on
    // the pack's price.
    setNMS(itemInfo[1], 2000);
    ASSERT_TRUE(openReady(5, kAllowFirstThree));
    PopupReadyItemShop* shop = openShop(0);
    ASSERT_TRUE(shop);
    const int writes = SaveManager::In()->itemFileWrites;
    platform::jni::Bridge::instance().clearCalls();
    shop->onItemBuy_B(shop->getButton(shop->buyTag(1)));
    step(3);
    EXPECT_EQ(javaCalls("JniToastMessage"), 1);
    auto* cash = topAs<PopupCash>();
    ASSERT_TRUE(cash);
    // Tab 1 is the gold shop; a missing wing opens tab 0 instead.
    EXPECT_EQ(cash->tab(), 1);
    // The item shop stays underneath, so the player returns to it after the gold shop.
    EXPECT_TRUE(onStack(shop));
    EXPECT_EQ(fItemCountFast(1), 2000);
    EXPECT_EQ(fItemCountFast(11), 0);
    EXPECT_EQ(SaveManager::In()->itemFileWrites, writes);
}

// first_item is shown until the current mode has a star, and reward_item after that. The word 1u
// << 28 is a normal star and gives 5; 1u << 30 is a hard star, which leaves the normal list at 7.
TEST_F(PopupReadyItemsTest, TheMissionListShowsTheRewardOfTheModeAndTheMissingMissions) {
    struct Case {
        std::uint32_t word;
        int reward;
    } cases[] = {{0, 7}, {1u << 28, 5}, {1u << 30, 7}};
    for (const Case& c : cases) {
        scoreInfo[76 + 5] = std::int32_t(c.word);
        ASSERT_TRUE(openReady(5, R"("reward_item":5,"first_item":7,"star0":3,"star0_val":40)"));
        ready->onMission_B(nullptr);
        PopupReadyMission* list = ready->missionList();
        ASSERT_TRUE(list);
        step(2);
        EXPECT_EQ(list->layerId(), 10012);
        EXPECT_FALSE(list->noInit());
        CRSprite* gold = list->getButton(list->rewardBoxTag(0));
        CRSprite* reward = list->getButton(list->rewardBoxTag(1));
        ASSERT_TRUE(gold && reward);
        // The first box shows the same picture in all three cases; only the second follows the
        // reward.
        EXPECT_TRUE(shows(gold->getChildByTag(PopupReadyMission::kTagReward), "+/result_icon2_01"));
        EXPECT_TRUE(shows(reward->getChildByTag(PopupReadyMission::kTagReward), name("+/result_icon2_%02d", c.reward)))
            << c.word;
        // Only star0 is defined, so the other two count as missing.
        EXPECT_EQ(list->noMissionCount(), 2);
        MenuLayer::clearPopup(true);
    }

    ASSERT_TRUE(openReady(5, R"("star0":3,"star0_val":40,"star1":2,"star1_val":4,"star2":0)"));
    ready->onMission_B(nullptr);
    step(2);
    // Two missions are defined and star2 is 0, which counts as missing just like an absent key.
    EXPECT_EQ(ready->missionList()->noMissionCount(), 1);
}

}  // namespace
}  // namespace testing_support
