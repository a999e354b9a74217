/*
 * Tests the shop popup PopupCash: which tab it shows, which pack buttons it offers and what a
 * press on a row leads to. The tests mostly open it through the menu's own buttons, then press
 * canvas points or call its methods, and read its children back by tag. Two things outside the
 * popup steer it, the tab kept in userInfo and the purchase counters in optionInfo. Wing and gold
 * rows lead to a PopupCashBuy question, ruby rows straight to the store, and pack buttons to a
 * PopupCashStarter offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/records.h"
#include "shop/popup_cash.h"
#include "shop/popup_cash_buy.h"
#include "shop/popup_cash_starter.h"
#include "shop/shop_fixture.h"
#include "ui/menu_layer.h"

namespace {

using testing_support::ShopFixture;

class PopupCashTest : public ShopFixture {
protected:
    // Which tabs' children show, and which radio is on.
    static void expectTab(PopupCash* shop, int tab) {
        // A tab's children take the tags right after its radio's, from radioTag(t) + 1 to
        // radioTag(t) + kTabChildren[t]. Going through all tabs shows both that the chosen one is
        // visible and that the others are hidden.
        for (int t = 0; t < PopupCash::kTabs; ++t) {
            SCOPED_TRACE(testing::Message() << "tab " << t);
            const CRSprite* radio = shop->getButton(shop->radioTag(t));
            // A failed ASSERT in a helper leaves just the helper; the calling test goes on.
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->isOff(), t != tab);
            for (int i = 1; i <= PopupCash::kTabChildren[t]; ++i)
                EXPECT_EQ(shop->isVisibled(shop->radioTag(t) + i), t == tab) << "child " << i;
        }
        EXPECT_EQ(shop->tab(), tab);
        // The tab is also written to userInfo, which is where a later shop finds it.
        EXPECT_EQ(userInfo[PopupCash::kTabCell], tab);
    }
};

TEST_F(PopupCashTest, OpenedFromTheGoldButtonItShowsOnlyTheGoldRows) {
    PopupCash* shop = openShop(&MenuLayer::onGold_B);
    ASSERT_NE(shop, nullptr);
    expectTab(shop, PopupCash::kTabGold);
    EXPECT_FALSE(bar->m_bTouchOn) << "the currency bar waits while the shop is open";
    EXPECT_EQ(shop->noticeTag(), 0) << "the notice is for Korean only";

    // Each tab's rows and badges, in their order, with the row's price on it.
    struct Case {
        int tab, child;
        std::string frame, price;
    };
    // Children count from 1, the rows first and the badges after them. Child 7 is the first badge
    // in all three tabs, but it is bonus 02 for wings and gold and bonus 01 for rubies, where just
    // row 0 has none; so the ruby badges run up to child 11.
    const Case cases[] = {
        {0, 1, "cash_btn_wing00", "100"},  {0, 6, "cash_btn_wing05", "600"},  {0, 7, "cash_bonus_wing_02", ""},
        {0, 10, "cash_bonus_wing_05", ""}, {1, 3, "cash_btn_gold02", "30"},   {1, 7, "cash_bonus_gold_02", ""},
        {2, 1, "cash_btn_ruby00", "$0.99"}, {2, 6, "cash_btn_ruby05", "$5.99"}, {2, 7, "cash_bonus_ruby_01", ""},
        {2, 11, "cash_bonus_ruby_05", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const int tag = shop->radioTag(c.tab) + c.child;
        eng::Node* child = shop->getChildByTag(tag);
        ASSERT_NE(child, nullptr);
        if (c.price.empty()) {
            EXPECT_TRUE(textsOn(child).empty());
            continue;
        }
        // Exactly one node may show the row's frame, and it has to be the child with this tag, so
        // a row drawn twice or under another tag fails.
        ASSERT_EQ(holdersOf(shop, c.frame), std::vector<eng::Node*>{child});
        const auto texts = textsOn(child);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.price);
        EXPECT_EQ(texts[0].at, eng::Vec2(63, -88));
    }
    EXPECT_EQ(holdersOf(shop, "cash_bonus_wing_01").size(), 0u) << "wing rows 0 and 1 have no badge";
}

TEST_F(PopupCashTest, TheTabFollowsTheRadiosAndTheShortfallsAndOutlivesTheShop) {
    optionInfo.country = 1;  // Korean: the notice goes with the ruby tab
    PopupCash* shop = openShop(&MenuLayer::onWing_B);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->noticeTag(), 0);
    EXPECT_EQ(stringsOn(shop->getChildByTag(shop->noticeTag())), std::vector<std::string>{MessageText[186]});
    expectTab(shop, PopupCash::kTabWings);
    EXPECT_FALSE(shop->isVisibled(shop->noticeTag()));

    // Read before the tab change, because the pop sets half the size at once; settle() then lets
    // it grow back to this value.
    const float scale = shop->getScaleX();
    shop->changeRuby();
    EXPECT_FLOAT_EQ(shop->getScaleX(), scale * 0.5f) << "the pop of style 2 starts at half size";
    settle();
    EXPECT_FLOAT_EQ(shop->getScaleX(), scale);
    expectTab(shop, PopupCash::kTabRubies);
    EXPECT_TRUE(shop->isVisibled(shop->noticeTag()));

    press(radioAt(PopupCash::kTabGold));
    expectTab(shop, PopupCash::kTabGold);
    EXPECT_FALSE(shop->isVisibled(shop->noticeTag()));

    // Closed by its home button, the shop gives the bar back; reopened, it shows the last tab.
    press(at({540, 900}, {60, 60}));
    EXPECT_EQ(top(), nullptr);
    // The bar gets its touch back within two frames of the close, not necessarily in the same one.
    step(2);
    EXPECT_TRUE(bar->m_bTouchOn);
    // Created without a menu button, so the tab has to come from what the last shop stored.
    MenuLayer::addPopup(PopupCash::create(), PopupCash::kLayerId);
    settle();
    shop = topAs<PopupCash>();
    ASSERT_NE(shop, nullptr);
    expectTab(shop, PopupCash::kTabGold);
}

TEST_F(PopupCashTest, ThePackButtonsFollowThePackCounters) {
    struct Case {
        int starter, lucky, lucky2;
        bool showStarter, showLucky, showLucky2;
    };
    // The starter button shows while its counter is 0, and lucky pack 1 while its counter is below
    // 10. Lucky pack 2 needs at least one purchase of pack 1 and fewer than 10 of its own, so the
    // counts 0, 10, 3 hide pack 1 but keep pack 2.
    const Case cases[] = {
        {0, 0, 0, true, true, false},   {1, 0, 0, false, true, false}, {0, 1, 0, true, true, true},
        {0, 9, 9, true, true, true},    {0, 10, 3, true, false, true}, {0, 10, 10, true, false, false},
        {1, 12, 0, false, false, true},
    };
    PopupCash* shop = openShop();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.starter << " " << c.lucky << " " << c.lucky2);
        optionInfo.buyStarter = std::int8_t(c.starter);
        optionInfo.buyLuckyPack = std::int8_t(c.lucky);
        optionInfo.buyLuckyPack2 = std::int8_t(c.lucky2);
        // The counters were changed by hand, so the shop has to be told to read them again.
        shop->setPacks();
        EXPECT_EQ(shop->isVisibled(shop->starterTag()), c.showStarter);
        EXPECT_EQ(shop->isVisibled(shop->luckyTag()), c.showLucky);
        EXPECT_EQ(shop->isVisibled(shop->lucky2Tag()), c.showLucky2);
    }

    // A bought lucky pack over the shop redraws its buttons from the new counts.
    optionInfo.buyStarter = 0;
    optionInfo.buyLuckyPack = 0;
    optionInfo.buyLuckyPack2 = 0;
    shop->setPacks();
    // Makes sure lucky pack 2 is hidden beforehand, so that its appearance below comes from the
    // purchase.
    ASSERT_FALSE(shop->isVisibled(shop->lucky2Tag()));
    MenuLayer::costSuccess(7);
    EXPECT_EQ(optionInfo.buyLuckyPack, 1);
    EXPECT_TRUE(shop->isVisibled(shop->luckyTag()));
    EXPECT_TRUE(shop->isVisibled(shop->lucky2Tag())) << "lucky pack 2 follows the first purchase";
    EXPECT_NE(topAs<PopupCashStarter>(), nullptr) << "the receipt over the shop";
    // The tenth purchase, with the shop on top again, takes lucky pack 1 away.
    MenuLayer::clearPopup(false);
    // The shop goes back on the cleared list directly, as it is an existing popup and not a new
    // one; clearPopup(false) has left it alive.
    MenuLayer::popupArray.emplace_back(shop);
    // One short of the limit, so the purchase takes the counter from 9 to 10.
    optionInfo.buyLuckyPack = 9;
    MenuLayer::costSuccess(7);
    EXPECT_FALSE(shop->isVisibled(shop->luckyTag()));
    EXPECT_TRUE(shop->isVisibled(shop->lucky2Tag()));

    // A new shop starts with the buttons the counters allow.
    MenuLayer::clearPopup(true);
    // The counters now stand at 0, 10 and 0, as the last purchase left them.
    shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isVisibled(shop->starterTag()));
    EXPECT_FALSE(shop->isVisibled(shop->luckyTag()));
    EXPECT_TRUE(shop->isVisibled(shop->lucky2Tag()));
}

TEST_F(PopupCashTest, ThePackButtonsOpenTheirOffersOverTheShop) {
    // Without one purchase of lucky pack 1 the button for kind 2 would be hidden and the press
    // would find nothing to open.
    optionInfo.buyLuckyPack = 1;
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        MenuLayer::clearPopup(true);
        PopupCash* shop = openShop();
        ASSERT_NE(shop, nullptr);
        press(packAt(kind));
        auto* offer = topAs<PopupCashStarter>();
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(offer->bought());
        EXPECT_EQ(offer->kind(), kind);
        EXPECT_EQ(offer->getParent(), shop);
        EXPECT_EQ(offer->getLocalZOrder(), PopupCashStarter::kLayerId);
    }
}

TEST_F(PopupCashTest, WingAndGoldRowsAskFirst) {
    struct Case {
        // The menu handler that opens the shop on the wanted tab.
        void (MenuLayer::*button)(CRSprite*);
        int row, kind;
    };
    // Rows count from 0, so 0 and 5 are the two ends of the wing list.
    const Case cases[] = {{&MenuLayer::onWing_B, 0, PopupCashBuy::ITEM_KIND_WING},
                          {&MenuLayer::onWing_B, 5, PopupCashBuy::ITEM_KIND_WING},
                          {&MenuLayer::onGold_B, 3, PopupCashBuy::ITEM_KIND_GOLD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MenuLayer::clearPopup(true);
        PopupCash* shop = openShop(c.button);
        ASSERT_NE(shop, nullptr);
        press(rowAt(c.row));
        auto* ask = topAs<PopupCashBuy>();
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->kind(), c.kind);
        EXPECT_EQ(ask->row(), c.row);
        EXPECT_EQ(ask->getParent(), shop);
        EXPECT_EQ(ask->getLocalZOrder(), PopupCashBuy::kLayerId);
    }
    // A button that is not one of the rows buys nothing.
    MenuLayer::clearPopup(true);
    PopupCash* shop = openShop();
    // The handler is called directly, once with a button whose tag is not a row's and once with
    // null. A question on top of the shop would show that one of them was taken for a row.
    shop->onBuyWing_B(shop->getButton(shop->starterTag()));
    shop->onBuyWing_B(nullptr);
    EXPECT_EQ(top(), shop);
}

TEST_F(PopupCashTest, ARubyRowBuysItsProductOnlyWithinTheCap) {
    PopupCash* shop = openShop(&MenuLayer::onRuby_B);
    ASSERT_NE(shop, nullptr);
    // 9,999,990 + 20 = 10,000,010 would pass the cap.
    setHeld(kItemRubies, 9'999'990);
    press(rowAt(0));  // product 0 credits 20 rubies
    EXPECT_TRUE(sent("JniPurchase").empty());
    EXPECT_EQ(top(), shop) << "ignored without a word";

    // 9,999,979 + 20 = 9,999,999 still fits, so this press does go to the store.
    setHeld(kItemRubies, 9'999'979);
    press(rowAt(0));
    MenuLayer::networkOff();  // the store answered
    setHeld(kItemRubies, 0);
    press(rowAt(3));
    // Three presses give two purchases, since the first was over the cap. A ruby row's index is
    // also its product number.
    EXPECT_EQ(sent("JniPurchase"), (std::vector<std::string>{productName(0), productName(3)}));
    EXPECT_EQ(top(), shop) << "the shop stays open while the store buys";
    EXPECT_NE(scene->getChildByTag(MenuLayer::kTagSpinner), nullptr) << "the network wait is up";
}

}  // namespace
