/*
 * Opens the purchase confirmation from a row of the shop and checks its wording, the payment, the
 * refusals and an early close. A purchase has two stages: the price is taken as soon as OK is
 * handled, while the goods, the toast and the closing follow some frames later. Checks on the
 * credit therefore run frames first, and checks on the payment do not. The tests share the shop
 * and the popup through two members that ask() sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/records.h"
#include "save/save_manager.h"
#include "shop/popup_cash.h"
#include "shop/popup_cash_buy.h"
#include "shop/shop_fixture.h"

namespace {

using testing_support::ShopFixture;

class PopupCashBuyTest : public ShopFixture {
protected:
    // The shop on the tab, and the confirmation of row r over it.
    PopupCashBuy* ask(int tab, int r) {
        // Removes what an earlier case left open, so that ask() can be called repeatedly in a
        // loop.
        MenuLayer::clearPopup(true);
        // Only the wings tab has its own way in here; any other value opens the shop on gold.
        shop = openShop(tab == PopupCash::kTabWings ? &MenuLayer::onWing_B : &MenuLayer::onGold_B);
        if (!shop) return nullptr;
        press(rowAt(r));
        settle();
        // The reference keeps the popup alive after it leaves the stack, so the tests can still
        // read its parent. It is null when the touch opened no confirmation, which callers must
        // check.
        held = topAs<PopupCashBuy>();
        return held.get();
    }
    static std::string question(PopupCashBuy* popup) {
        // Returns the first text found on the children tagged from 200 up to, but not including,
        // m_nTag, and an empty string when there is none.
        for (int tag = 200; tag < popup->m_nTag; ++tag)
            for (const std::string& s : stringsOn(popup->getChildByTag(tag))) return s;
        return {};
    }

    PopupCash* shop = nullptr;
    eng::RefPtr<PopupCashBuy> held;
};

// Only the order of the two numbers depends on the language; the words here are the same for all.
// Wings row 2 is 30 wings for 300 gold: language 0 puts the amount first, while language 1 puts
// the price first and so reads "300 Wings for 30 Gold". Languages 3 and 15 also start with the
// price, and 4 with the amount.
TEST_F(PopupCashBuyTest, TheQuestionNamesAmountAndPriceInTheLanguagesOrder) {
    struct Case {
        int language, tab, row;
        std::string text;
    };
    const Case cases[] = {
        {0, PopupCash::kTabWings, 2, "Purchase 30 Wings for 300 Gold?"},
        {0, PopupCash::kTabGold, 1, "Purchase 2000 Gold for 20 Ruby?"},
        {1, PopupCash::kTabWings, 2, "Purchase 300 Wings for 30 Gold?"},
        {3, PopupCash::kTabGold, 1, "Purchase 20 Gold for 2000 Ruby?"},
        {4, PopupCash::kTabWings, 0, "Purchase 10 Wings for 100 Gold?"},
        {15, PopupCash::kTabWings, 0, "Purchase 100 Wings for 10 Gold?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set before ask(), since the question's text is made when the popup opens.
        optionInfo.country = std::int8_t(c.language);
        PopupCashBuy* popup = ask(c.tab, c.row);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(question(popup), c.text);
    }
}

TEST_F(PopupCashBuyTest, OkPaysAndCreditsAFrameLaterAndCloses) {
    struct Case {
        int tab, row;
        int paidKind, paid, gotKind, got;
        std::string toast;
        int itemSaves;
    };
    const Case cases[] = {
        {PopupCash::kTabWings, 1, kItemGold, 200, kItemWings, 20, "Purchase completed and gained 20 Wings.", 1},
        {PopupCash::kTabGold, 4, kItemRubies, 50, kItemGold, 5000, "Purchase completed and gained 5000 Gold.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        setHeld(kItemGold, 1000);
        setHeld(kItemRubies, 100);
        setHeld(kItemWings, 0);
        step(2);
        const std::int32_t paidBefore = goods(c.paidKind), gotBefore = goods(c.gotKind);
        PopupCashBuy* popup = ask(c.tab, c.row);
        ASSERT_NE(popup, nullptr);
        // Cleared after the popup is open, so that the toast list holds only what the purchase
        // sends.
        java().clearCalls();
        const int saves = SaveManager::In()->itemChangeCount;
        // The OK button's tag follows the cancel button's. No frame runs between this call and the
        // next three checks, which is what separates the payment from the credit.
        popup->onCashBuy_B(popup->getButton(popup->cancelTag() + 1));
        EXPECT_EQ(goods(c.paidKind), paidBefore - c.paid) << "booked at once";
        EXPECT_EQ(goods(c.gotKind), gotBefore) << "credited a frame later";
        EXPECT_TRUE(onStack(popup));
        step(3);
        EXPECT_EQ(goods(c.gotKind), gotBefore + c.got);
        EXPECT_EQ(sent("JniToastMessage"), std::vector<std::string>{c.toast});
        EXPECT_FALSE(onStack(popup));
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(top(), shop);
        // The wings save the items themselves; the booked gold is saved by its own step.
        EXPECT_GE(SaveManager::In()->itemChangeCount - saves, c.itemSaves);
    }
}

// 599 gold does not pay for wings row 5, and 9 rubies do not pay for gold row 0. In both cases the
// shop turns to the tab that sells the missing kind.
TEST_F(PopupCashBuyTest, TooLittleToPayClosesTheQuestionAndTurnsTheShopToWhatIsMissing) {
    struct Case {
        int tab, row, shortKind, heldShort, nextTab;
    };
    const Case cases[] = {
        {PopupCash::kTabWings, 5, kItemGold, 599, PopupCash::kTabGold},
        {PopupCash::kTabGold, 0, kItemRubies, 9, PopupCash::kTabRubies},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextTab);
        setHeld(kItemGold, 0);
        setHeld(kItemRubies, 0);
        // Has to come after the two zeroes, one of which would otherwise wipe this amount.
        setHeld(c.shortKind, c.heldShort);
        PopupCashBuy* popup = ask(c.tab, c.row);
        ASSERT_NE(popup, nullptr);
        press(kOk);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(top(), shop);
        EXPECT_EQ(shop->tab(), c.nextTab);
        EXPECT_FALSE(shop->getButton(shop->radioTag(c.nextTab))->isOff());
        // As many frames as the paid purchase above needs for its credit, so a late charge or
        // credit would show by now.
        step(3);
        EXPECT_EQ(goods(c.shortKind), c.heldShort) << "nothing charged";
        EXPECT_EQ(goods(kItemWings), 0);
    }
}

// A sale that would pass the cap is refused whole, with no part credited and no ruby taken. Unlike
// a lack of money, it leaves the question open, and Cancel must still close it.
TEST_F(PopupCashBuyTest, GoldPastTheCapIsNotSold) {
    setHeld(kItemGold, 999'999'990);
    setHeld(kItemRubies, 100);
    PopupCashBuy* popup = ask(PopupCash::kTabGold, 0);
    ASSERT_NE(popup, nullptr);
    press(kOk);
    step(3);
    EXPECT_EQ(top(), popup) << "the question stays";
    EXPECT_EQ(goods(kItemRubies), 100);
    EXPECT_EQ(goods(kItemGold), 999'999'990);

    press(kCancel);
    EXPECT_EQ(top(), shop);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PopupCashBuyTest, ATouchOutsideBeforeTheCreditLosesNothing) {
    setHeld(kItemGold, 1000);
    PopupCashBuy* popup = ask(PopupCash::kTabWings, 0);
    ASSERT_NE(popup, nullptr);
    popup->onCashBuy_B(popup->getButton(popup->cancelTag() + 1));
    tap(kOutside);  // closes the question before the credit's frame
    EXPECT_FALSE(onStack(popup));
    // From here on popup must not be used, as the credit step may release it. That step has to
    // keep the popup alive by itself until the wings are booked.
    held = nullptr;  // only the credit step holds it now
    step(20);
    EXPECT_EQ(goods(kItemWings), 10);
    EXPECT_EQ(goods(kItemGold), 900);
    EXPECT_EQ(sent("JniToastMessage"), std::vector<std::string>{"Purchase completed and gained 10 Wings."});
    // The credit step normally closes the question. With the question already gone it must not
    // close whatever is on top instead.
    EXPECT_EQ(top(), shop) << "the shop is not closed in its place";
}

// Kinds 0 and 3 and rows -1 and 6 are refused by create itself, which returns null, so a caller
// has to test the result before using it.
TEST_F(PopupCashBuyTest, NoSuchRowOrKindOpensNothing) {
    for (auto [kind, row] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{1, -1}, std::pair{2, 6}})
        EXPECT_EQ(PopupCashBuy::create(kind, row), nullptr) << kind << " " << row;
}

}  // namespace
