// The badge shop: the offered rows, the buy button's touch area, a purchase
// with exactly the price, a purchase short of badges.
#include "infinite/popup_infinite_shop.h"

#include <array>

#include "app/rules/item_data.h"
#include "infinite/infinite_popup_fixture.h"
#include "platform/engine/scroll_view.h"
#include "ui/popup_box.h"

namespace testing_support {
namespace {

// Buys from the shop by touch point or by row number and checks badges, goods, record writes and
// the count on screen. A purchase has two stages: the badges leave at once and the goods arrive
// with the next frame, so the tests step a frame before looking at the goods. The item counts are
// shared state, and the badge grant comes before the shop opens so that the count drawn matches
// it.
constexpr int kBadges = 3;

class PopupInfiniteShopTest : public InfinitePopupFixture {
protected:
    // A point on the list: x from its left, the offset from the top of row.
    static eng::Vec2 onRow(int row, float x, float offset) { return {x, float(row * PopupInfiniteShop::kRowPitch) + offset}; }
    // Goes from the list layer to the row tagged with its position and then to the row's content
    // holder. A missing layer or row gives null.
    static const eng::Node* content(PopupInfiniteShop* shop, int row) {
        CoreLayer* inner = shop->getScrollViewLayer();
        const eng::Node* node = inner ? inner->getChildByTag(row) : nullptr;
        return node ? node->getChildByTag(PopupInfiniteShop::kTagContent) : nullptr;
    }
    // The fallback text can't equal a number, so a missing label fails the comparison instead of
    // crashing the test.
    static std::string count(PopupInfiniteShop* shop) {
        const eng::Label* l = shop->getLabel(shop->medalTag(), shop->medalLabel());
        return l ? l->getString() : "(none)";
    }
};

TEST_F(PopupInfiniteShopTest, ExactlyThePriceBuysTheRowAndLeavesNoBadges) {
    ASSERT_EQ(fItemAdd(kBadges, 300), 1);
    const int tickets = fItemCountReal(18);
    auto* shop = openOnTop<PopupInfiniteShop>();
    EXPECT_EQ(count(shop), "300");
    // Read after the badges were granted, so that the grant's own write isn't counted. The later
    // check for one more write covers payment and goods together.
    const int writes = itemWrites();

    shop->pushItem(onRow(0, 412, 48));
    EXPECT_EQ(fItemCountReal(kBadges), 0) << "the badges go at once";
    EXPECT_EQ(fItemCountReal(18), tickets) << "the goods come with the next frame";
    step();
    EXPECT_EQ(fItemCountReal(18), tickets + 1);
    EXPECT_EQ(itemWrites(), writes + 1);
    EXPECT_EQ(count(shop), "0");
    // The spent amount is a separate label on the same holder as the count, so it is looked up by
    // its text.
    const eng::Label* spent = labelOn(shop->getChildByTag(shop->medalTag()), "-300");
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->getColor(), eng::Color3B(250, 38, 3));
    EXPECT_EQ(top(), shop) << "no box";

    // The spent amount floats off and goes.
    step(70);
    EXPECT_EQ(labelOn(shop->getChildByTag(shop->medalTag()), "-300"), nullptr);
}

TEST_F(PopupInfiniteShopTest, ShortOfBadgesTheBoxOpensAndNothingChanges) {
    // One badge below row 0's price of 300, the nearest amount that must be refused.
    ASSERT_EQ(fItemAdd(kBadges, 299), 1);
    const int tickets = fItemCountReal(18);
    auto* shop = openOnTop<PopupInfiniteShop>();
    const int writes = itemWrites();
    // Calls the purchase directly, without the touch test in between.
    shop->onBuyItem(0);
    auto* box = topAs<PopupBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->code(), 16676);
    EXPECT_FALSE(box->closable());
    // Goods from a successful purchase come a frame late, so the unchanged counts mean something
    // only after some frames have passed.
    step(2);
    EXPECT_EQ(fItemCountReal(kBadges), 299);
    EXPECT_EQ(fItemCountReal(18), tickets);
    EXPECT_EQ(itemWrites(), writes);
    EXPECT_EQ(count(shop), "299");
}

TEST_F(PopupInfiniteShopTest, OnlyATouchOnTheBuyButtonBuys) {
    ASSERT_EQ(fItemAdd(kBadges, 999), 1);
    auto* shop = openOnTop<PopupInfiniteShop>();
    struct Case {
        eng::Vec2 p;
        bool buys;
    };
    // The points sit on both sides of the button's edges: x 360 misses and 361 hits, 462.5 hits
    // and 463 misses; from the row's top, 16 misses and 17 hits, 78.5 hits and 79 misses. Row 9
    // lies past the last row, and y -40 lies above the first.
    const Case cases[] = {
        {onRow(0, 360, 48), false},   {onRow(0, 463, 48), false}, {onRow(0, 412, 16), false},
        {onRow(0, 412, 79), false},   {onRow(1, 412, 16), false}, {onRow(9, 412, 48), false},
        {{412, -40}, false},          {onRow(0, 361, 17), true},  {onRow(8, 462.5f, 78.5f), true},
    };
    // The cases share one shop and one badge count, so each compares with the count just before
    // its own touch. The two hits take 999 to 699 and then to 698.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        const int before = fItemCountReal(kBadges);
        shop->pushItem(c.p);
        step();
        EXPECT_EQ(fItemCountReal(kBadges) < before, c.buys);
        EXPECT_EQ(top(), shop);
    }
    // Row 8 is the cheapest: one badge.
    EXPECT_EQ(fItemCountReal(kBadges), 999 - 300 - 1);
}

TEST_F(PopupInfiniteShopTest, OnlyShownRowsAreListedInTableOrder) {
    // The offered list holds pointers into this array, so it has to outlive the shop's use of it.
    std::array<IfWarMedalShopRow, kIfWarMedalShopRows> table{};
    for (int r = 0; r < kIfWarMedalShopRows; ++r) table[std::size_t(r)] = g_aIfWarMedalShopData[r];
    table[4].shown = 0;
    auto* shop = openOnTop<PopupInfiniteShop>(std::span<const IfWarMedalShopRow>(table));
    ASSERT_EQ(shop->offered().size(), 8u);
    // Hiding row 4 closes the gap: positions 0 to 3 keep their rows, and position 4 points at
    // table row 5.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(shop->offered()[std::size_t(k)], &table[std::size_t(k < 4 ? k : k + 1)]);
    eng::ScrollView* list = shop->getScrollView();
    ASSERT_NE(list, nullptr);
    // Eight rows at 85 plus 6 make 686. The rows are tagged 0 to 7, which is why tag 8 finds
    // nothing.
    EXPECT_EQ(list->getContentSize().height, 8 * 85 + 6);
    EXPECT_EQ(shop->getScrollViewLayer()->getChildByTag(8), nullptr);

    // The fifth row shows what the table's sixth row sells.
    const std::string name = std::string(itemName(table[5].kind)) + " x 1";
    // Filling the row by hand makes the check independent of what the list has scrolled into view.
    shop->createItem(shop->getScrollViewLayer()->getChildByTag(4), 4);
    EXPECT_EQ(labelsOn(content(shop, 4)), (std::vector<std::string>{name, itemDescription(table[5].kind), "3"}));
    // Destroying a row hides and empties its content holder but leaves the holder in place.
    shop->destroyItem(shop->getScrollViewLayer()->getChildByTag(4));
    EXPECT_FALSE(content(shop, 4)->isVisible());
    EXPECT_TRUE(content(shop, 4)->getChildren().empty());

    // The balance table offers all nine.
    EXPECT_EQ(openOnTop<PopupInfiniteShop>()->offered().size(), 9u);
}

TEST_F(PopupInfiniteShopTest, APurchaseFinishedAfterTheShopClosedStillGivesTheGoods) {
    ASSERT_EQ(fItemAdd(kBadges, 100), 1);
    const int tickets = fItemCountReal(10);
    auto* shop = openOnTop<PopupInfiniteShop>();
    shop->onBuyItem(1);
    // Both closing steps run before the next frame, while the badges are already paid and the
    // goods still owed.
    shop->onClose_B(nullptr);
    shop->onClose_P(nullptr);
    step();
    EXPECT_EQ(fItemCountReal(10), tickets + 1);
    EXPECT_EQ(fItemCountReal(kBadges), 0);
    EXPECT_EQ(labelOn(shop->getChildByTag(shop->medalTag()), "-100"), nullptr) << "no count shown on a closed shop";
}

}  // namespace
}  // namespace testing_support
