// The lucky box popups: one box opened into one prize, and the received box's ways out.
#include <gtest/gtest.h>

#include <array>

#include "app/core/random.h"
#include "hangar/popup_lucky_box.h"
#include "map/item_fixture.h"
#include "ui/menu_interstitial.h"

namespace testing_support {
namespace {

// Draws lucky boxes with a prepared random seed and checks what each popup does to item counts,
// saved files and the next scene. A test holds boxes, has seedFor place the generator just before
// a draw that hits a known prize row, then adds the popup, which draws while it opens. Counts and
// the file write counter are read beforehand, so the checks compare differences. The generator and
// MenuLayer::nextScene are shared state, so no other draw may come between seeding and opening,
// and the scene must go back to -1 after each test.
class PopupLuckyBoxTest : public ItemFixture {
protected:
    void TearDown() override {
        MenuLayer::nextScene = -1;
        ItemFixture::TearDown();
    }
    // A seed whose first draw of 1000 lands on the prize row `row`.
    static std::uint32_t seedFor(int row) {
        for (std::uint32_t s = 1; s < 100000; ++s) {
            Seed(s);
            // Comparing addresses names the row itself, so two rows with equal contents could not
            // be confused.
            if (fLuckBoxToData() == &g_aLuckyboxRate[row]) {
                // The check above used up the draw. Seeding again rewinds the generator, so the
                // popup's own draw is the one that hits the row.
                Seed(s);
                return s;
            }
        }
        // ADD_FAILURE does not return, which lets a function with a return value report a failure;
        // the ASSERT macros need a void function.
        ADD_FAILURE() << "no seed for row " << row;
        return 0;
    }
    PopupLuckyBoxOpen* openBox() {
        auto* p = dynamic_cast<PopupLuckyBoxOpen*>(
            MenuLayer::addPopup(eng::createAutoreleased<PopupLuckyBoxOpen>(), PopupLuckyBoxOpen::kLayerId));
        return p;
    }
    // Covers every item kind, so comparing two snapshots reveals a change in any of them.
    static std::array<std::int32_t, kItemKinds> counts() {
        std::array<std::int32_t, kItemKinds> out{};
        for (int k = 0; k < kItemKinds; ++k) out[std::size_t(k)] = fItemCountReal(k);
        return out;
    }
    // A gainLabel of 0 means no label was made; the result is then an empty text.
    static std::string gainText(PopupLuckyBoxOpen* p) {
        eng::Label* l = p->gainLabel() ? p->getLabel(p->boxTag(), p->gainLabel()) : nullptr;
        return l ? l->getString() : "";
    }
};

TEST_F(PopupLuckyBoxTest, OpeningOneHeldBoxLeavesNoneAndGrantsOnePrize) {
    ASSERT_TRUE(runItems());
    hold(PopupLuckyBoxOpen::kItemBoxes, 1);
    seedFor(0);  // 1 Fuel Tank
    // Starting from 4 shows that the prize is added to the stock: 4 + 1 = 5.
    hold(31, 4);
    const int saves = SaveManager::In()->itemFileWrites;
    PopupLuckyBoxOpen* p = openBox();
    ASSERT_TRUE(p);
    EXPECT_EQ(fItemCountFast(PopupLuckyBoxOpen::kItemBoxes), 0);
    ASSERT_EQ(p->prize(), &g_aLuckyboxRate[0]);
    EXPECT_EQ(fItemCountFast(31), 5);
    EXPECT_EQ(gainText(p), "Gained x1!");
    EXPECT_GT(SaveManager::In()->itemFileWrites, saves);
    eng::Node* icon = p->getChildByTag(p->iconTag());
    ASSERT_TRUE(icon);
    bool prizeIcon = false;
    // The prize picture may be any child of the icon node, so the results are combined over all of
    // them.
    for (eng::Node* c : icon->getChildren()) prizeIcon |= shows(c, "item_31");
    EXPECT_TRUE(prizeIcon);
    // Closing keeps the prize and opens nothing more.
    step(40);
    close(p);
    EXPECT_EQ(fItemCountFast(31), 5);
    EXPECT_EQ(fItemCountFast(PopupLuckyBoxOpen::kItemBoxes), 0);
}

TEST_F(PopupLuckyBoxTest, TheFifteenThousandGoldRowBooksItsGoldAsPending) {
    ASSERT_TRUE(runItems());
    hold(PopupLuckyBoxOpen::kItemBoxes, 2);
    hold(kItemPendingGold, 0);
    const std::int32_t gold = fItemCountReal(kItemGold);
    seedFor(14);
    // Stops the test here if row 14 of the table is no longer the 15000 prize.
    ASSERT_EQ(g_aLuckyboxRate[14].count, 15000);
    PopupLuckyBoxOpen* p = openBox();
    ASSERT_TRUE(p);
    // Right after opening, the amount sits in the pending item; the gold itself is checked a few
    // frames later.
    EXPECT_EQ(fItemCountReal(kItemPendingGold), 15000);
    EXPECT_EQ(gainText(p), "Gained x15000!");
    EXPECT_EQ(fItemCountFast(PopupLuckyBoxOpen::kItemBoxes), 1);
    step(5);  // the booking applied
    EXPECT_EQ(fItemCountReal(kItemGold), gold + 15000);
}

TEST_F(PopupLuckyBoxTest, OpeningWithNoBoxHeldGrantsNothingAndShowsNoGain) {
    ASSERT_TRUE(runItems());
    hold(PopupLuckyBoxOpen::kItemBoxes, 0);
    Seed(7);
    // Taken after hold, so setting the box count to 0 is not part of the difference.
    const auto before = counts();
    const int saves = SaveManager::In()->itemFileWrites;
    PopupLuckyBoxOpen* p = openBox();
    ASSERT_TRUE(p);
    step(5);
    EXPECT_FALSE(p->prize());
    EXPECT_EQ(p->gainLabel(), 0);
    EXPECT_TRUE(p->getChildByTag(p->iconTag()));
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(SaveManager::In()->itemFileWrites, saves);
    // The popup still closes from its button.
    p->onOk_B(nullptr);
    step(2);
    EXPECT_FALSE(onStack(p));
}

TEST_F(PopupLuckyBoxTest, EveryWayOutOfTheReceivedBoxGoesThroughTheInterstitial) {
    enum Way { Close, Outside, Back, Receive };
    struct Case {
        Way way;
        int scene;
    } cases[] = {{Close, 15}, {Outside, 15}, {Back, 15}, {Receive, 16}};
    for (const Case& c : cases) {
        ASSERT_TRUE(runMap(0));
        step(40);
        MenuLayer::clearPopup(true);
        // Without this reset, the 15 left by one case would satisfy the next case even if its way
        // out did nothing.
        MenuLayer::nextScene = -1;
        auto* p = dynamic_cast<PopupLuckyBoxGet*>(
            MenuLayer::addPopup(eng::createAutoreleased<PopupLuckyBoxGet>(), PopupLuckyBoxGet::kLayerId));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->getLocalZOrder(), 11180);
        settle();
        switch (c.way) {
            case Close: press(kClose); break;
            case Outside: press(kOutside); break;
            case Back: back(); break;
            case Receive: press(eng::Vec2(384, 480)); break;
        }
        // The scene is already set when the input returns, before the frames below run.
        EXPECT_EQ(MenuLayer::nextScene, c.scene) << c.way;
        bool ad = false;
        // Looks before the first step and then once a frame, for at most 20 frames, and stops as
        // soon as the interstitial is the layer.
        for (int f = 0; f < 20 && !ad; ++f, step()) ad = dynamic_cast<MenuInterstitial*>(MenuLayer::getLayerNoTransition()) != nullptr;
        EXPECT_TRUE(ad) << c.way;
        MenuLayer::clearPopup(false);
    }
}

TEST_F(PopupLuckyBoxTest, ATapOnTheReceivedBoxItselfStays) {
    ASSERT_TRUE(runMap(0));
    step(40);
    MenuLayer::nextScene = -1;
    ASSERT_TRUE(MenuLayer::addPopup(eng::createAutoreleased<PopupLuckyBoxGet>(), PopupLuckyBoxGet::kLayerId));
    settle();
    press(kOnBox);
    step(20);
    EXPECT_EQ(MenuLayer::nextScene, -1);
    EXPECT_TRUE(dynamic_cast<MenuMap*>(MenuLayer::getLayer()));
}

}  // namespace
}  // namespace testing_support
