/*
 * Checks the popup that sells a further deck slot for 10 rubies: the purchase, the question asked,
 * the turn to the ruby shop when rubies are short, and the ways out that buy nothing. Only the
 * slot is passed to create(); the deck kind comes from the global g_nDeckType, so open() sets that
 * first. A purchase sets a flag in SaveManager's slotOpen, saves the planes once and sends one
 * event to Java. The fixture resets the flags and the deck kind, which outlive a popup.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/rules/deck_state.h"
#include "save/save_manager.h"
#include "shop/popup_cash.h"
#include "shop/popup_slot_buy.h"
#include "shop/shop_fixture.h"

namespace {

using testing_support::ShopFixture;
using Flags = std::array<std::int8_t, 9>;

class PopupSlotBuyTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        SaveManager::In()->slotOpen = kFirstSlots;
        setHeld(kItemRubies, 100);
        step(2);
    }
    void TearDown() override {
        // Both values are global and would otherwise carry over into the next test.
        g_nDeckType = 0;
        SaveManager::In()->slotOpen = kFirstSlots;
        ShopFixture::TearDown();
    }
    // Three flags for each deck kind, kinds 1 to 3 in order; at the start only slot 0 of each is
    // open.
    static constexpr Flags kFirstSlots{1, 0, 0, 1, 0, 0, 1, 0, 0};

    PopupSlotBuy* open(int deckType, int slot) {
        MenuLayer::clearPopup(true);
        g_nDeckType = deckType;
        MenuLayer::addPopup(PopupSlotBuy::create(slot), PopupSlotBuy::kLayerId);
        settle();
        held = topAs<PopupSlotBuy>();
        return held.get();
    }
    static Flags& flags() { return SaveManager::In()->slotOpen; }
    static int planeSaves() { return SaveManager::In()->planeSaves; }
    // Closed, with the 100 rubies, the first slots and the plane saves as they were.
    void expectClosedUnchanged(const PopupSlotBuy* popup, int saves) {
        // This fits only a test that left SetUp's 100 rubies alone, and saves has to be read
        // before the popup can act.
        step(2);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(top(), nullptr);
        EXPECT_EQ(goods(kItemRubies), 100);
        EXPECT_EQ(flags(), kFirstSlots);
        EXPECT_EQ(planeSaves(), saves);
    }

    eng::RefPtr<PopupSlotBuy> held;
};

TEST_F(PopupSlotBuyTest, BuyingASlotOpensItSendsItsEventAndSavesThePlanes) {
    struct Case {
        int deckType, slot;
        Flags before;
        std::string event;
    };
    // The event counts open slots rather than naming the one bought: kind 3, slot 2 sets flag 3 *
    // 2 + 2 = 8 but reports the second slot, because flag 7 is still 0.
    const Case cases[] = {
        {2, 1, kFirstSlots, "Upgrade_2ndSlot"},
        {2, 2, {1, 0, 0, 1, 1, 0, 1, 0, 0}, "Upgrade_3rdSlot"},
        {1, 1, kFirstSlots, "Manufacture_2ndSlot"},
        {1, 2, {1, 1, 0, 1, 0, 0, 1, 0, 0}, "Manufacture_3rdSlot"},
        {3, 2, kFirstSlots, "Dismantle_2ndSlot"},  // the second slot still closed
        {3, 1, {1, 0, 0, 1, 0, 0, 1, 0, 1}, "Dismantle_3rdSlot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        flags() = c.before;
        setHeld(kItemRubies, 25);
        step(2);
        java().clearCalls();
        const int saves = planeSaves();
        PopupSlotBuy* popup = open(c.deckType, c.slot);
        ASSERT_NE(popup, nullptr);
        press(kOk);
        step(2);
        Flags after = c.before;
        after[std::size_t(3 * (c.deckType - 1) + c.slot)] = 1;
        EXPECT_EQ(flags(), after);
        EXPECT_EQ(sent("JniAdbrixRetention1"), std::vector<std::string>{c.event});
        EXPECT_EQ(planeSaves() - saves, 1);
        EXPECT_EQ(goods(kItemRubies), 15);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(top(), nullptr);
    }
}

TEST_F(PopupSlotBuyTest, TheQuestionIsTheDeckKinds) {
    for (int deckType : {1, 2, 3}) {
        PopupSlotBuy* popup = open(deckType, 1);
        ASSERT_NE(popup, nullptr);
        // Kinds 1, 2 and 3 ask messages 138, 139 and 140.
        EXPECT_EQ(stringsOn(popup->getChildByTag(popup->questionTag())),
                  std::vector<std::string>{MessageText[137 + deckType]})
            << deckType;
    }
}

TEST_F(PopupSlotBuyTest, TenRubiesAreEnoughAndNineBringTheShop) {
    setHeld(kItemRubies, 10);
    step(2);
    PopupSlotBuy* popup = open(2, 1);
    ASSERT_NE(popup, nullptr);
    press(kOk);
    step(2);
    EXPECT_EQ(goods(kItemRubies), 0);
    // Deck kind 2, slot 1 is flag 3 * 1 + 1 = 4.
    EXPECT_EQ(flags()[4], 1);

    // The purchase above opened flag 4, so it is closed again before the try with 9 rubies, one
    // short of the price.
    flags() = kFirstSlots;
    setHeld(kItemRubies, 9);
    step(2);
    const int saves = planeSaves();
    popup = open(2, 1);
    ASSERT_NE(popup, nullptr);
    press(kOk);
    step(3);
    auto* shop = topAs<PopupCash>();
    ASSERT_NE(shop, nullptr) << "the shop comes forward";
    EXPECT_EQ(shop->tab(), PopupCash::kTabRubies);
    EXPECT_EQ(shop->getParent(), popup);
    EXPECT_TRUE(onStack(popup)) << "the slot popup stays";
    EXPECT_EQ(goods(kItemRubies), 9);
    EXPECT_EQ(flags(), kFirstSlots);
    EXPECT_EQ(planeSaves(), saves);
}

TEST_F(PopupSlotBuyTest, CancelTheCloseButtonAndATapOutsideChangeNothing) {
    for (eng::Vec2 p : {kCancel, kClose, kOutside}) {
        const int saves = planeSaves();
        PopupSlotBuy* popup = open(2, 1);
        ASSERT_NE(popup, nullptr);
        press(p);
        expectClosedUnchanged(popup, saves);
    }
    EXPECT_TRUE(sent("JniAdbrixRetention1").empty());
}

TEST_F(PopupSlotBuyTest, ATapOutsideBeforeTheStepStillOpensTheSlot) {
    PopupSlotBuy* popup = open(2, 2);
    ASSERT_NE(popup, nullptr);
    const int saves = planeSaves();
    // The handler leaves the purchase to a later step. The tap takes the popup off the stack
    // before that, and the purchase must still go through.
    popup->onSlotBuy_B(popup->getButton(popup->cancelTag() + 1));
    tap(kOutside);
    EXPECT_FALSE(onStack(popup));
    held = nullptr;  // only the step holds it now
    // The raw popup pointer is not used from here on, as the object may be freed once the step has
    // run.
    step(20);
    EXPECT_EQ(flags()[5], 1);
    EXPECT_EQ(planeSaves() - saves, 1);
    EXPECT_EQ(goods(kItemRubies), 90);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PopupSlotBuyTest, ASlotOrDeckKindOutsideTheFlagsSellsNothing) {
    struct Case {
        int deckType, slot;
    };
    // A check of the flag index alone would not do: kind 2 with slot 3 gives 6 and with slot -1
    // gives 2, both real flags of another kind. The others give -2, 9 and -4, outside the nine
    // flags. The popup still opens, with an empty question, and OK just closes it.
    const Case cases[] = {{2, 3}, {2, -1}, {0, 1}, {4, 0}, {-1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deckType << " " << c.slot);
        const int saves = planeSaves();
        PopupSlotBuy* popup = open(c.deckType, c.slot);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(stringsOn(popup->getChildByTag(popup->questionTag())), std::vector<std::string>{""});
        press(kOk);
        expectClosedUnchanged(popup, saves);
    }
}

}  // namespace
