// The items tab: material buttons, counts and tooltips, the sale, the lucky box button.
#include <gtest/gtest.h>

#include "hangar/popup_lucky_box.h"
#include "map/item_fixture.h"
#include "shop/popup_item_sell.h"

namespace testing_support {
namespace {

// Adds nothing to ItemFixture, whose helpers (runItems, material, gift, countText, toolTip, hold)
// the tests use directly; it gives the tests here their own suite name.
class MenuMapItemTest : public ItemFixture {};

// Gives null for a null parent, a missing child or a child that is not a sprite, so a lookup can
// be checked once at its end.
eng::Sprite* childSprite(eng::Node* n, int tag) { return n ? dynamic_cast<eng::Sprite*>(n->getChildByTag(tag)) : nullptr; }

TEST_F(MenuMapItemTest, TheLuckyBoxButtonStaysGreyAndStillWithoutABoxAndLightsUpOnceOneArrives) {
    MenuMapItem* tab = runItems();
    ASSERT_TRUE(tab);
    CRSprite* button = gift();
    ASSERT_TRUE(button);
    EXPECT_FALSE(tab->isEnabled(tab->m_nGiftTag));
    eng::Sprite* box = childSprite(button, MenuMapItem::kTagBox);
    eng::Sprite* caption = childSprite(button, MenuMapItem::kTagCaption);
    ASSERT_TRUE(box && caption);
    EXPECT_TRUE(grey(box));
    EXPECT_TRUE(grey(caption));
    EXPECT_EQ(box->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(button->getChildByTag(MenuMapItem::kTagLight1));
    EXPECT_FALSE(button->getChildByTag(MenuMapItem::kTagLight2));
    // Sounds from the entry are dropped first, so the zero after 120 steps shows that no shake is
    // running.
    clearSounds();
    step(120);
    EXPECT_EQ(played(MenuMapItem::kSoundShake), 0);

    // A box arrives from elsewhere; the tab sees it once a popup over it closes.
    ASSERT_EQ(fItemAdd(MenuMapItem::kItemBoxes, 1), 1);
    // The sale serves only as a popup that can close over the tab, because the closing makes the
    // tab read the box count again.
    MenuLayer* sell = MenuLayer::addPopup(PopupItemSell::create(2), PopupItemSell::kLayerId);
    ASSERT_TRUE(sell);
    step(40);
    close(sell);
    EXPECT_TRUE(tab->isEnabled(tab->m_nGiftTag));
    // The parts are built anew when the button changes state, so the earlier box pointer must not
    // be used here.
    box = childSprite(button, MenuMapItem::kTagBox);
    ASSERT_TRUE(box);
    EXPECT_FALSE(grey(box));
    EXPECT_FALSE(grey(childSprite(button, MenuMapItem::kTagCaption)));
    // One of each part: the old ones went.
    int boxes = 0;
    for (eng::Node* c : button->getChildren()) boxes += c->getTag() == MenuMapItem::kTagBox;
    EXPECT_EQ(boxes, 1);
    for (int tag : {MenuMapItem::kTagLight1, MenuMapItem::kTagLight2}) {
        eng::Node* light = button->getChildByTag(tag);
        ASSERT_TRUE(light) << tag;
        // The angle is compared before and after 30 steps, so the test asks for a turning light
        // without fixing its speed.
        const float before = light->getRotation();
        step(30);
        EXPECT_NE(light->getRotation(), before) << tag;
    }
    EXPECT_GE(played(MenuMapItem::kSoundShake), 1);
    // The shake starts from the rest: 803 falls after the lift and the first turn (0.33 s).
    tab->enableLuckybox(true);
    // Cleared after the restart, so a sound of the earlier shake is not counted. Thirty steps are
    // long enough for the first 803 and too short for a second.
    clearSounds();
    step(30);
    EXPECT_EQ(played(MenuMapItem::kSoundShake), 1);
    EXPECT_EQ(giftCount(), "x1");
}

TEST_F(MenuMapItemTest, CountsAreGroupedAndAMaterialNotOwnedIsGrey) {
    // Material i is item 21 + i: item 21 is the first button and item 33 the thirteenth, index 12.
    // The two ends are held and the eleven between them are not.
    hold(21, 1234);
    hold(33, 7);
    MenuMapItem* tab = runItems();
    ASSERT_TRUE(tab);
    EXPECT_EQ(countText(0), "1,234");
    EXPECT_EQ(countText(12), "7");
    EXPECT_EQ(countText(1), "0");
    EXPECT_FALSE(grey(material(0)));
    EXPECT_FALSE(grey(material(12)));
    for (int i = 1; i < 12; ++i) EXPECT_TRUE(grey(material(i))) << i;
    // The counts stand in boxes 2..14.
    EXPECT_TRUE(items()->getLabel(tab->m_nFirstBox + 1, tab->m_nFirstCount));
    // Box 1 is at m_nFirstBox, so count i stands at offset i + 1; for the last one, i = 12, that
    // is offset 13, box 14.
    EXPECT_TRUE(items()->getLabel(tab->m_nFirstBox + 13, tab->m_nFirstCount + 12));
}

TEST_F(MenuMapItemTest, ATapOnAMaterialNotOwnedShowsItsTooltipUntilItFades) {
    MenuMapItem* tab = runItems();
    ASSERT_TRUE(tab);
    tab->onItem_P(material(0));
    eng::Node* tip = toolTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tab->m_nToolTip, 0);
    EXPECT_EQ(tip->getLocalZOrder(), 501);
    const auto lines = texts(tip);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "Owned: 0");
    // The tooltip of material 0 stands on box 1, while its count is in box 2.
    EXPECT_EQ(tip->getPosition(), tab->getChildByTag(tab->m_nFirstBox)->getPosition());
    EXPECT_TRUE(MenuLayer::popupArray.empty());
    // The reference keeps the node alive after the tab removes it, so its parent can still be
    // asked for after the fade.
    eng::RefPtr<eng::Node> held(tip);
    step(180);
    EXPECT_EQ(tab->m_nToolTip, -1);
    EXPECT_FALSE(held->getParent());
    EXPECT_FALSE(toolTip());
}

TEST_F(MenuMapItemTest, ASecondTapClosesTheTooltipAndAnotherMaterialReplacesIt) {
    MenuMapItem* tab = runItems();
    ASSERT_TRUE(tab);
    tab->onItem_P(material(3));
    eng::RefPtr<eng::Node> first(toolTip());
    ASSERT_TRUE(first);
    // The same index again works as a switch: the tooltip closes at once and m_nToolTip goes back
    // to -1, the value for none.
    tab->onItem_P(material(3));
    EXPECT_EQ(tab->m_nToolTip, -1);
    EXPECT_FALSE(first->getParent());
    EXPECT_FALSE(toolTip());

    tab->onItem_P(material(3));
    eng::RefPtr<eng::Node> again(toolTip());
    step(60);  // part-way through its time
    tab->onItem_P(material(5));
    EXPECT_EQ(tab->m_nToolTip, 5);
    EXPECT_FALSE(again->getParent());
    eng::Node* other = toolTip();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->getPosition(), tab->getChildByTag(tab->m_nFirstBox + 5)->getPosition());
    // The replaced tooltip's timer is gone with it: the new one keeps its own full time.
    step(150);
    // By now 210 steps have passed since the first tooltip opened, more than a full life, but just
    // 150 since this one did. Forty more bring it to 190, and it is gone.
    EXPECT_EQ(tab->m_nToolTip, 5);
    step(40);
    EXPECT_EQ(tab->m_nToolTip, -1);
}

TEST_F(MenuMapItemTest, TheNinthMaterialsTooltipStandsInBoxEightMirrored) {
    MenuMapItem* tab = runItems();
    ASSERT_TRUE(tab);
    struct Case {
        // Materials count from 0 and boxes from 1, so material 7 stands in box 8 and material 9 in
        // box 10. Material 8 would fall in box 9 but shares box 8, with its picture flipped.
        int material, box;
        bool mirrored;
    } cases[] = {{7, 8, false}, {8, 8, true}, {9, 10, false}};
    for (const Case& c : cases) {
        tab->setToolTip(c.material);
        eng::Node* tip = toolTip();
        ASSERT_TRUE(tip) << c.material;
        // Boxes are counted from 1 and tags from m_nFirstBox, hence the minus one.
        EXPECT_EQ(tip->getPosition(), tab->getChildByTag(tab->m_nFirstBox + c.box - 1)->getPosition()) << c.material;
        eng::Sprite* sprite = nullptr;
        for (eng::Node* n : tip->getChildren())
            if (!sprite) sprite = dynamic_cast<eng::Sprite*>(n);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->isFlippedX(), c.mirrored) << c.material;
    }
    tab->setToolTip(-1);
    EXPECT_FALSE(toolTip());
    EXPECT_EQ(tab->m_nToolTip, -1);
}

TEST_F(MenuMapItemTest, AnOwnedMaterialOpensItsSaleAndSellingItAllGreysItsButton) {
    hold(24, 2);
    MenuMapItem* tab = runItems();
    ASSERT_TRUE(tab);
    EXPECT_FALSE(grey(material(3)));
    tab->onItem_P(material(3));
    auto* sell = topAs<PopupItemSell>();
    ASSERT_TRUE(sell);
    EXPECT_EQ(sell->getLocalZOrder(), MenuMapItem::kZSell);
    EXPECT_EQ(sell->layerId(), PopupItemSell::kLayerId);
    ASSERT_TRUE(sell->material());
    // The sale numbers its materials from 2, so button index 3 gives id 5, although the item held
    // is 24.
    EXPECT_EQ(sell->material()->id, 3 + 2);
    EXPECT_FALSE(toolTip());
    step(40);
    // The amount starts at 1, so one press on +1 reaches both pieces held; selling fewer would
    // leave the button lit.
    sell->onItemSellChange_B(sell->getButton(sell->firstStepTag() + 3));  // +1
    ASSERT_EQ(sell->amount(), 2);
    sell->onItemSell_B(sell->getButton(sell->cancelTag() + 1));
    step(2);
    EXPECT_EQ(fItemCountFast(24), 0);
    EXPECT_TRUE(grey(material(3)));
    EXPECT_EQ(countText(3), "0");
}

TEST_F(MenuMapItemTest, TheGiftButtonOpensOneBoxOnlyWithABoxHeld) {
    MenuMapItem* tab = runItems();
    ASSERT_TRUE(tab);
    tab->onGift_P(gift());
    EXPECT_TRUE(MenuLayer::popupArray.empty());

    hold(MenuMapItem::kItemBoxes, 1);
    // hold changes the count without telling the tab, so postPopup is called by hand to do what
    // the closing of a popup would.
    tab->postPopup();
    EXPECT_EQ(giftCount(), "x1");
    tab->onGift_P(gift());
    auto* open = topAs<PopupLuckyBoxOpen>();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->getLocalZOrder(), MenuMapItem::kZLuckyBox);
    step(40);
    // The box is already used up while the popup is open, not when it closes; the button itself is
    // checked for the change after the close.
    EXPECT_EQ(fItemCountFast(MenuMapItem::kItemBoxes), 0);
    EXPECT_TRUE(open->prize());
    close(open);
    EXPECT_FALSE(tab->isEnabled(tab->m_nGiftTag));
    EXPECT_EQ(giftCount(), "x0");
}

TEST_F(MenuMapItemTest, TheHomeButtonGoesBackToTheTabShownBefore) {
    // Starting on tab 1 rather than 0 tells a return to the previous tab from a plain jump to the
    // home tab.
    runMap(1);
    step(40);
    map->viewSubLayer(4, true);
    step(40);
    MenuMapItem* tab = items();
    ASSERT_TRUE(tab);
    tab->onHome_P(nullptr);
    step(40);
    EXPECT_EQ(map->viewTab(), 1);
}

}  // namespace
}  // namespace testing_support
