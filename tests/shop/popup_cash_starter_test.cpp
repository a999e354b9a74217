/*
 * Checks PopupCashStarter in its two forms, the receipt after a purchase and the offer before one.
 * The fixture's helper opens the popup in the form and kind asked for, and the tests then read its
 * frames, labels and positions, or press canvas points and look at what is left on the popup
 * stack. Calls to the Java side are recorded, so events and purchases are compared as lists of
 * strings. The last test goes the whole way from the shop's pack button through the purchase to
 * the receipt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/records.h"
#include "shop/popup_cash.h"
#include "shop/popup_cash_starter.h"
#include "shop/popup_termsof_use.h"
#include "shop/shop_fixture.h"

namespace {

using testing_support::ShopFixture;

class PopupCashStarterTest : public ShopFixture {
protected:
    // Clears the stack first, so a test can call this in a loop and find one popup over an empty
    // stack. The popup is read back from the top instead of being kept from create(), which also
    // shows that it was really added. For a receipt, a is the amount on the item_01 row and b the
    // amount on the item_03 row; a zero leaves its row out.
    PopupCashStarter* open(bool bought, int kind, int a = 0, int b = 0) {
        MenuLayer::clearPopup(true);
        MenuLayer::addPopup(PopupCashStarter::create(bought, kind, a, b), PopupCashStarter::kLayerId);
        settle();
        held = topAs<PopupCashStarter>();
        return held.get();
    }
    // A counted reference, so the pointer open() returned can still be asked for its parent after
    // a press has closed the popup. It lasts until the next open() replaces it.
    eng::RefPtr<PopupCashStarter> held;
};

// The rows are centred on y -30 whatever their number: the first stands at 30 * (count - 2) and
// the next ones 60 lower each, so one row is at -30, two are at 0 and -60, and three at 30, -30
// and -90.
TEST_F(PopupCashStarterTest, TheReceiptShowsWhatThePackGave) {
    struct Row {
        std::string icon, text;
        float y;
    };
    struct Case {
        int kind, a, b;
        std::string box, title, ok;
        eng::Vec2 titleAt;
        std::vector<Row> rows;
    };
    // Product 6 + kind credits 20 × (7 + kind) rubies.
    const Case cases[] = {
        {1, 7000, 0, "popup_box_s", "Received purchased Lucky Pack product.", "popup_btn_center_empty_s", {0, 100},
         {{"item_02", "Gained x160!", 0}, {"item_01", "Gained x7000!", -60}}},
        {2, 40000, 0, "popup_box_s", "Received purchased Lucky Pack product.", "popup_btn_center_empty_s", {0, 100},
         {{"item_02", "Gained x180!", 0}, {"item_01", "Gained x40000!", -60}}},
        {3, 500000, 100, "popup_box_s", "TIME EVENT", "popup_btn_center_empty_s", {0, 100},
         {{"item_02", "Gained x200!", 30}, {"item_01", "Gained x500000!", -30}, {"item_03", "Gained x100!", -90}}},
        {1, 0, 0, "popup_box_s", "Received purchased Lucky Pack product.", "popup_btn_center_empty_s", {0, 100},
         {{"item_02", "Gained x160!", -30}}},
        {0, 0, 0, "popup_box_l", "Received purchased Starter Pack product.", "popup_btn_center_empty_l", {0, 150}, {}},
        // A kind past the four packs is shown as the starter pack.
        {7, 0, 0, "popup_box_l", "Received purchased Starter Pack product.", "popup_btn_center_empty_l", {0, 150}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " a " << c.a);
        PopupCashStarter* receipt = open(true, c.kind, c.a, c.b);
        ASSERT_NE(receipt, nullptr);
        const auto boxes = holdersOf(receipt, c.box);
        ASSERT_EQ(boxes.size(), 1u);
        const auto texts = textsOn(boxes[0]);
        // The title comes first among the box's labels, then the rows from top to bottom, so row n
        // is text 1 + n. The size is asserted before any indexing, because a short list would be
        // read past its end.
        ASSERT_EQ(texts.size(), 1 + c.rows.size());
        EXPECT_EQ(texts[0].text, c.title);
        EXPECT_EQ(texts[0].at, c.titleAt);
        EXPECT_EQ(texts[0].size, 22);
        for (std::size_t n = 0; n < c.rows.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(texts[1 + n].text, c.rows[n].text);
            EXPECT_EQ(texts[1 + n].at, eng::Vec2(-25, c.rows[n].y));
            EXPECT_EQ(texts[1 + n].size, 20);
            const auto icons = holdersOf(receipt, c.rows[n].icon);
            ASSERT_EQ(icons.size(), 1u);
            // The icons share one frame place: each stands at its row's offset from it.
            const float base = holdersOf(receipt, c.rows[0].icon)[0]->getPositionY() - c.rows[0].y;
            // Taking the first row as the zero point makes this a check of distances: for kind 3
            // the gold icon must lie 60 below the ruby one, and the badge 120 below it.
            EXPECT_FLOAT_EQ(icons[0]->getPositionY() - base, c.rows[n].y);
            EXPECT_FLOAT_EQ(icons[0]->getPositionX(), holdersOf(receipt, c.rows[0].icon)[0]->getPositionX());
        }
        // The starter pack's receipt names no amounts; one picture takes the place of the item
        // rows.
        if (c.rows.empty()) {
            for (const char* icon : {"item_01", "item_02", "item_03"}) EXPECT_TRUE(holdersOf(receipt, icon).empty());
            EXPECT_EQ(holdersOf(receipt, "starter_img_buy_ok").size(), 1u);
        }
        const auto ok = holdersOf(receipt, c.ok);
        ASSERT_EQ(ok.size(), 1u);
        EXPECT_EQ(stringsOn(ok[0]), std::vector<std::string>{"OK"});
    }
}

TEST_F(PopupCashStarterTest, TheReceiptsRowsStepDownFromTheirFirst) {
    // Kind 3 with both amounts set gives all three rows.
    PopupCashStarter* receipt = open(true, 3, 500000, 100);
    ASSERT_NE(receipt, nullptr);
    const float ruby = holdersOf(receipt, "item_02")[0]->getPositionY();
    const float gold = holdersOf(receipt, "item_01")[0]->getPositionY();
    const float badge = holdersOf(receipt, "item_03")[0]->getPositionY();
    // The icon frames sit on the canvas centre (y 512): row n stands 30 - 60 n from it.
    EXPECT_FLOAT_EQ(ruby - gold, 60);
    EXPECT_FLOAT_EQ(gold - badge, 60);
    // Adding the terms back, the icon's x is 320 + 64 - 60 = 324.
    EXPECT_FLOAT_EQ(holdersOf(receipt, "item_02")[0]->getPositionX() - 320 - 64, -60);
}

TEST_F(PopupCashStarterTest, BothReceiptButtonsClose) {
    // Two fixed points and one at kOutside must all close the receipt. It is opened anew for every
    // point, because the press before has taken the last one off the stack.
    for (eng::Vec2 p : {eng::Vec2(384, 400), eng::Vec2(574, 640), kOutside}) {
        PopupCashStarter* receipt = open(true, 1, 7000);
        ASSERT_NE(receipt, nullptr);
        press(p);
        EXPECT_EQ(top(), nullptr);
        EXPECT_EQ(receipt->getParent(), nullptr);
    }
}

TEST_F(PopupCashStarterTest, TheOfferShowsThePacksTextsAndPriceAndSendsItsEvent) {
    struct Case {
        int kind, bought;
        std::string picture;
        std::vector<std::string> texts;
        std::vector<eng::Vec2> at;
        bool black;
    };
    // A kind outside 0 to 3, here 9, falls back to the starter pack's picture, texts and price.
    // Only the two lucky packs show a purchase count, out of ten.
    const Case cases[] = {
        {0, 0, "starter_img_product", {"You can buy only once by each account.", "$6.99"}, {{270, -270}, {50, -110}}, true},
        {1, 4, "luckypack_starter_img_product",
         {"Number of purchases : 4/10", "* You may get up to 10K Gold.", "$7.99"}, {{-230, 180}, {0, -40}, {50, -110}}, true},
        {2, 3, "luckypack_2_starter_img_product",
         {"Number of purchases : 3/10", "* You may get up to 50K Gold.", "$8.99"}, {{-230, 180}, {0, -40}, {50, -110}}, true},
        {3, 0, "featured_event_img_produck", {"100K Download EVENT", "$9.99"}, {{0, -40}, {50, -110}}, false},
        {9, 0, "starter_img_product", {"You can buy only once by each account.", "$6.99"}, {{270, -270}, {50, -110}}, true},
    };
    // Collects the expected events over the whole loop, because the recorded Java calls are not
    // cleared between the cases.
    std::vector<std::string> events;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The counter that does not belong to the case gets another value, so a text built from
        // the wrong one would show: for kind 2 the first counter is 1 while the text must say
        // 3/10.
        optionInfo.buyLuckyPack = std::int8_t(c.kind == 1 ? c.bought : 1);
        optionInfo.buyLuckyPack2 = std::int8_t(c.kind == 2 ? c.bought : 0);
        PopupCashStarter* offer = open(false, c.kind);
        ASSERT_NE(offer, nullptr);
        const auto pictures = holdersOf(offer, c.picture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->getLocalZOrder(), 201);
        const auto texts = textsOn(pictures[0]);
        ASSERT_EQ(texts.size(), c.texts.size());
        for (std::size_t n = 0; n < texts.size(); ++n) {
            EXPECT_EQ(texts[n].text, c.texts[n]);
            EXPECT_EQ(texts[n].at, c.at[n]);
        }
        // The price has to be the picture's last child; if a node that is no label came last, the
        // cast would give null and stop the test.
        const auto* price = dynamic_cast<const eng::Label*>(pictures[0]->getChildren().back());
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getTextColor() == eng::Color4B(0, 0, 0, 255), c.black);
        const auto check = holdersOf(offer, "starter_btn_check");
        ASSERT_EQ(check.size(), 1u);
        EXPECT_TRUE(CoreLayer::buttonOf(check[0])->isEmpty());
        // Tag 0 means that no notice was made.
        EXPECT_EQ(offer->noticeTag(), 0);
        events.push_back(c.kind == 0 || c.kind == 9 ? "StarterPackPopup"
                         : c.kind == 1              ? "LuckyPack1Popup"
                         : c.kind == 2              ? "LuckyPack2Popup"
                                                    : "FeaturedEventPackPopup");
    }
    // A second opening of a kind already shown adds a sixth event, so sending the event once per
    // kind would fail here.
    open(false, 1);
    events.push_back("LuckyPack1Popup");
    EXPECT_EQ(sent("JniAdbrixRetention1"), events) << "every opening sends its event";
}

TEST_F(PopupCashStarterTest, InKoreanTheOfferCarriesTheNoticeAndItsTerms) {
    // Set before opening, so that the popup is built with the notice.
    optionInfo.country = 1;
    PopupCashStarter* offer = open(false, 2);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->noticeTag(), 0);
    EXPECT_EQ(stringsOn(offer->getChildByTag(offer->noticeTag())), std::vector<std::string>{MessageText[186]});
    press(kOfferMore);
    auto* terms = topAs<PopupTermsofUse>();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->kind(), 0);
    EXPECT_EQ(terms->getLocalZOrder(), 31982);
    // The terms are a child of the offer, not a popup beside it.
    EXPECT_EQ(terms->getParent(), offer);
}

TEST_F(PopupCashStarterTest, BuyClosesTheOfferAndBuysItsProductWithinTheCap) {
    struct Case {
        int kind, rubies;
        std::vector<std::string> bought;
    };
    // Kind k buys product 6 + k for k from 0 to 3, and kinds 7 and -1 buy the starter pack's
    // product 6. In the last case 9,999,990 + 160 = 10,000,150 rubies would pass the cap, so no
    // purchase goes out.
    const Case cases[] = {
        {0, 0, {productName(6)}},          {1, 0, {productName(7)}},          {2, 0, {productName(8)}},
        {3, 0, {productName(9)}},          {7, 0, {productName(6)}},          {-1, 0, {productName(6)}},
        {1, 9'999'990, {}},  // lucky pack 1 would credit 160 rubies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        setHeld(kItemRubies, c.rubies);
        MenuLayer::networkOff();  // the last purchase's wait
        // Leaves just this case's purchase in the record, which would otherwise grow from case to
        // case.
        java().clearCalls();
        PopupCashStarter* offer = open(false, c.kind);
        ASSERT_NE(offer, nullptr);
        press(kOfferBuy);
        EXPECT_EQ(offer->getParent(), nullptr) << "the offer closes in every case";
        EXPECT_EQ(top(), nullptr);
        EXPECT_EQ(sent("JniPurchase"), c.bought);
    }
}

TEST_F(PopupCashStarterTest, ABoughtPackOpensItsReceipt) {
    PopupCash* shop = openShop(&MenuLayer::onRuby_B);
    ASSERT_NE(shop, nullptr);
    press(packAt(0));
    settle();
    press(kOfferBuy);
    ASSERT_EQ(sent("JniPurchase"), std::vector<std::string>{productName(6)});
    // The test plays the store's part here and reports product 6, the starter pack, as paid.
    MenuLayer::costSuccess(6);
    settle();
    // This receipt was not opened through open(), so held does not keep it; being a child of the
    // shop does.
    auto* receipt = topAs<PopupCashStarter>();
    ASSERT_NE(receipt, nullptr);
    EXPECT_TRUE(receipt->bought());
    EXPECT_EQ(receipt->getParent(), shop);
    EXPECT_EQ(holdersOf(receipt, "popup_box_l").size(), 1u);
    // The starter pack sells once, so the shop behind the receipt has already dropped its button.
    EXPECT_FALSE(shop->isVisibled(shop->starterTag()));
}

}  // namespace
