/*
 * Checks the popup that sells pieces of a plane material for gold: the amount picker, the texts on
 * the box, the sale itself, and the ways out that sell nothing. Tests that need a popup give the
 * player a stock through open(), which puts the popup on the menu stack, then press buttons by
 * screen position or call a handler directly. Results are read back from the popup, the item
 * counts and the save manager's write counter. The fixture keeps a reference to the popup, so a
 * test can still look at it after it has closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/rules/planes.h"
#include "save/save_manager.h"
#include "shop/popup_item_sell.h"
#include "shop/shop_fixture.h"

namespace {

using testing_support::ShopFixture;

// Material 4 sells for 500 gold a piece and is counted by item kind 23; material 2 for 100, kind 21.
constexpr int kMaterial = 4, kKind = 23, kCheapMaterial = 2, kCheapKind = 21;

class PopupItemSellTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Six step buttons in a row on the box, the sell button in the OK button's place.
        for (int i = 0; i < PopupItemSell::kSteps; ++i) addFrame(kSteps[i], {110.0f + 70 * float(i), 450}, {60, 40});
        addFrame("popup_btn_sell_s", {350, 370}, {160, 60});
        for (const char* frame : {"itemsale_box_item", "itemsale_box_amount", "itemsale_icon_gold", "item_23"})
            addFrame(frame, {150, 560}, {60, 60});
    }

    // Earlier popups are cleared first, since some tests open one after another in a loop, and the
    // stock is set before create() so that the popup starts from it. Callers assert that the
    // result is not null before they use it.
    PopupItemSell* open(int material, int kind, int owned) {
        MenuLayer::clearPopup(true);
        setHeld(kind, owned);
        MenuLayer::addPopup(PopupItemSell::create(material), PopupItemSell::kLayerId);
        settle();
        held = topAs<PopupItemSell>();
        return held.get();
    }
    // Aims at the middle of button i: 30 is half its width, and 470 is 450 plus half its height.
    // Button 3, the +1 step, is pressed at x = 110 + 210 + 30 + 64 = 414.
    static eng::Vec2 stepAt(int i) { return {110.0f + 70 * float(i) + 30 + 64, 470}; }
    // The step of the button, by its place in the row: -100, -10, -1, +1, +10, +100.
    static int stepIndex(int step) {
        for (int i = 0; i < PopupItemSell::kSteps; ++i)
            if (PopupItemSell::kStep[i] == step) return i;
        // With -1, stepAt() aims one place left of the first button, so a step missing from kStep
        // does not press another step by mistake.
        return -1;
    }
    static std::string labelOn(PopupItemSell* popup, int tag) {
        const auto texts = stringsOn(popup->getChildByTag(tag));
        return texts.empty() ? "" : texts[0];
    }

    // Keep this in the order of PopupItemSell::kStep: stepIndex() finds a place in that table, and
    // stepAt() presses the frame standing at the same place here.
    static constexpr const char* kSteps[PopupItemSell::kSteps] = {
        "itemsale_btn_minus_100", "itemsale_btn_minus_10", "itemsale_btn_minus_1",
        "itemsale_btn_plus_1",    "itemsale_btn_plus_10",  "itemsale_btn_plus_100"};
    // Keeps the popup alive for the getParent() checks made after it has closed.
    eng::RefPtr<PopupItemSell> held;
};

TEST_F(PopupItemSellTest, TheAmountStaysWithinOneAndTheOwnedCount) {
    struct Case {
        int owned;
        std::vector<int> presses;
        int amount;
        long long price;
    };
    // The amount opens at 1 and is clamped after each press, not once at the end: 7 owned with
    // +100, -1 goes 1, 7, 6. With 30 owned, three presses of +10 go 11, 21, 30, since 31 is too
    // many.
    const Case cases[] = {
        {7, {}, 1, 500},
        {7, {100}, 7, 3500},
        {7, {100, -1}, 6, 3000},
        {7, {100, -1, -100}, 1, 500},
        // From the opening 1: 211; one less is the 210 of the example that counts from 0.
        {250, {100, 100, 10}, 211, 105500},
        {250, {100, 100, 10, -1}, 210, 105000},
        {250, {100, 100, 100}, 250, 125000},
        {50, {-10}, 1, 500},
        {50, {10, 1, -1, -1}, 10, 5000},
        {30, {10, 10, 10}, 30, 15000},
        {1, {1}, 1, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owned << " then " << c.presses.size() << " presses");
        PopupItemSell* popup = open(kMaterial, kKind, c.owned);
        ASSERT_NE(popup, nullptr);
        for (int step : c.presses) press(stepAt(stepIndex(step)));
        EXPECT_EQ(popup->amount(), c.amount);
        EXPECT_EQ(popup->price(), c.price);
        EXPECT_EQ(labelOn(popup, popup->amountTag()), std::to_string(c.amount));
        EXPECT_EQ(labelOn(popup, popup->priceTag()), std::to_string(c.price));
    }
}

TEST_F(PopupItemSellTest, ItShowsTheMaterialAndWhatIsOwned) {
    // A stock above a thousand brings the grouping comma into the owned text.
    PopupItemSell* popup = open(kMaterial, kKind, 1250);
    ASSERT_NE(popup, nullptr);
    const PlaneMaterialData* m = fPlaneMaterialToData(kMaterial);
    ASSERT_EQ(popup->material(), m);
    const auto box = holdersOf(popup, "popup_box_s");
    ASSERT_EQ(box.size(), 1u);
    const auto texts = textsOn(box[0]);
    // The texts are compared by their order on the box, so a label added in between shifts the
    // indexes below.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, TableText[m->name]);
    EXPECT_EQ(texts[1].text, TableText[m->description]);
    EXPECT_EQ(texts[0].size, 16);
    EXPECT_EQ(texts[1].size, 16);
    EXPECT_EQ(texts[2].text, "Owned: 1,250");
    EXPECT_EQ(texts[3].text, "Selling Price");
    EXPECT_EQ(texts[4].text, "Sell now?");
    EXPECT_EQ(holdersOf(popup, "item_23").size(), 1u) << "the icon named by the item kind";
}

TEST_F(PopupItemSellTest, SellTakesThePiecesThenPays) {
    setHeld(kItemGold, 1000);
    PopupItemSell* popup = open(kMaterial, kKind, 250);
    ASSERT_NE(popup, nullptr);
    for (int step : {100, 100, 10, -1}) press(stepAt(stepIndex(step)));
    ASSERT_EQ(popup->amount(), 210);
    const int writes = SaveManager::In()->itemFileWrites;
    // Calling the handler directly lets the pieces (250 - 210 = 40) and the single save be checked
    // before another step runs; the gold is checked after three steps.
    popup->onItemSell_B(popup->getButton(popup->cancelTag() + 1));
    EXPECT_EQ(SaveManager::In()->itemFileWrites - writes, 1) << "the sale saves the items once";
    EXPECT_EQ(fItemCountReal(kKind), 40);
    step(3);
    EXPECT_EQ(goods(kItemGold), 1000 + 105000);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(top(), nullptr);

    // The sell button itself, on a cheaper material.
    popup = open(kCheapMaterial, kCheapKind, 3);
    ASSERT_NE(popup, nullptr);
    // One press takes the amount from 1 to 2, so 2 * 100 = 200 gold joins the first sale's, and 1
    // of the 3 pieces stays.
    press(stepAt(stepIndex(1)));
    press(kOk);
    step(3);
    EXPECT_EQ(fItemCountReal(kCheapKind), 1);
    EXPECT_EQ(goods(kItemGold), 1000 + 105000 + 200);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PopupItemSellTest, PiecesGoneMeanwhilePayNothing) {
    setHeld(kItemGold, 1000);
    PopupItemSell* popup = open(kMaterial, kKind, 10);
    ASSERT_NE(popup, nullptr);
    // Six presses from the opening 1 choose 7, more than the 3 pieces left at the time of the
    // sale. The sale is all or nothing: those 3 are not sold in part.
    for (int i = 0; i < 6; ++i) press(stepAt(stepIndex(1)));
    ASSERT_EQ(popup->amount(), 7);
    setHeld(kKind, 3);  // spent elsewhere while the popup was open
    // Read after setHeld(), so a write made by that helper would not count.
    const int writes = SaveManager::In()->itemFileWrites;
    press(kOk);
    step(3);
    EXPECT_EQ(fItemCountReal(kKind), 3);
    EXPECT_EQ(goods(kItemGold), 1000);
    EXPECT_EQ(SaveManager::In()->itemFileWrites, writes);
    EXPECT_EQ(popup->getParent(), nullptr) << "it closes all the same";
}

TEST_F(PopupItemSellTest, CancelAndATapOutsideSellNothing) {
    for (eng::Vec2 p : {kCancel, kOutside, kClose}) {
        setHeld(kItemGold, 1000);
        PopupItemSell* popup = open(kMaterial, kKind, 10);
        ASSERT_NE(popup, nullptr);
        // Chooses the whole stock (1 + 10, clamped to 10), so an unwanted sale would show in both
        // counts.
        press(stepAt(stepIndex(10)));
        press(p);
        step(3);
        EXPECT_EQ(fItemCountReal(kKind), 10);
        EXPECT_EQ(goods(kItemGold), 1000);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(PopupItemSellTest, AMaterialOutsideTheTableOpensNothing) {
    for (int id : {0, 15, -1}) EXPECT_EQ(PopupItemSell::create(id), nullptr) << id;
}

}  // namespace
