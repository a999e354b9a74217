/*
 * Drives the purchase side of the menus on a running world map: the currency buttons and counters,
 * the goods each product credits, the popups that report a purchase and those put off until later.
 * A test calls costSuccess or costFailed as the store's answer would, then reads the word table,
 * the save counters, the recorded calls and the calls made to Java. Credited goods may sit in a
 * pending entry until a frame applies them, so amounts are read as held plus pending. The random
 * generator, the popup stack and the log are shared by all of this and are reset where a check
 * depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/price_table.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "box_fixture.h"
#include "infinite/menu_infinite.h"
#include "map/menu_map.h"
#include "map/menu_map_cash.h"
#include "map/menu_map_home.h"
#include "platform/base/files.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_cash.h"
#include "shop/popup_cash_starter.h"
#include "shop/popup_login.h"
#include "ui/menu_layer.h"
#include "ui/popup_box.h"

namespace {

using testing_support::BoxFixture;

// Holds the running map, its home tab and its currency bar for the tests.
class CashTest : public BoxFixture {
protected:
    void SetUp() override {
        // The base fixture comes first and the map last, so the Java methods are defined and the
        // plane list is empty by the time the map runs. TearDown goes the other way and leaves the
        // base fixture to the end.
        BoxFixture::SetUp();
        RandomClear();
        SaveManager::In()->planeList.clear();
        // These take one string and return nothing; the cohort method below takes an int as well.
        for (const char* name : {"JniAdbrixRetention1", "JniOpenUrl"}) defineJava(name, "(Ljava/lang/String;)V");
        defineJava("JniAdbrixCohort", "(Ljava/lang/String;I)V");
        defineJava("JniOpenReview", "()V");
        runMap();
    }
    void TearDown() override {
        SaveManager::In()->planeList.clear();
        RandomClear();
        BoxFixture::TearDown();
    }

    // The world map running with its home tab and its currency bar.
    void runMap() {
        const MapScreen s = runMapScreen();
        map = s.map;
        home = s.home;
        bar = s.bar;
    }

    // Writes a price entry through the table. Entry 36 + product holds what the product credits
    // and 46 + product the price added to the running total.
    static void setPrice(int entry, std::int32_t v) { setNMS(initTable[entry], v); }
    // Held and booked together: what the counter shows once the booking is applied.
    static std::int32_t goods(int kind) {
        // A kind other than gold or rubies is taken as wings, so only those three may be passed.
        const int pending = kind == kItemGold ? kItemPendingGold : kind == kItemRubies ? kItemPendingRubies : kItemPendingWings;
        return fItemCountReal(kind) + fItemCountReal(pending);
    }
    // Seeds the shared generator so that the next Random(100) + 1 is draw.
    static void seedForDraw(std::uint32_t draw) {
        // Tries seeds from 1 upwards until one gives the wanted draw, then seeds again, because
        // the trial itself used up that draw. The loop has no other way out: a value that
        // Random(100) + 1 cannot give would keep it running forever.
        for (std::uint32_t seed = 1;; ++seed) {
            Seed(seed);
            if (Random(100) + 1 == draw) {
                Seed(seed);
                return;
            }
        }
    }
    static std::vector<std::string> sent(const std::string& method) {
        std::vector<std::string> out;
        // Collects the first argument of each call to the method, in the order of the calls.
        for (const auto& call : java().callsTo(method)) out.push_back(call.stringArg(0));
        return out;
    }

    MenuMap* map = nullptr;
    MenuMapHome* home = nullptr;
    MenuMapCash* bar = nullptr;
};

// Calls each button through a member pointer and expects the shop on the matching tab: wings 0,
// gold 1, rubies 2. The tab is also kept in word 22.
TEST_F(CashTest, TheCurrencyButtonsOpenTheShopOnTheirTabAndLockTheBar) {
    struct Case {
        void (MenuLayer::*button)(CRSprite*);
        int tab;
    };
    const Case cases[] = {{&MenuLayer::onWing_B, 0}, {&MenuLayer::onGold_B, 1}, {&MenuLayer::onRuby_B, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        MenuLayer::clearPopup(true);
        // The previous case left the bar locked, so it is opened again to let this case show its
        // own lock.
        bar->enableTouch();
        (map->*c.button)(nullptr);
        auto* shop = topAs<PopupCash>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->tab(), c.tab);
        EXPECT_EQ(shop->getTag(), PopupCash::kLayerId);
        EXPECT_EQ(userInfo[22], c.tab);
        EXPECT_FALSE(bar->m_bTouchOn);
    }
    MenuLayer::enableUi();
    EXPECT_TRUE(bar->m_bTouchOn);
    MenuLayer::disableUi();
    EXPECT_FALSE(bar->m_bTouchOn);
}

TEST_F(CashTest, TheCountersOfTheMapAndOfTheDuelHubFollowTheGoods) {
    MenuLayer::editWing();
    MenuLayer::editGold();
    MenuLayer::editRuby();
    // The argument is the kind of goods, numbered like the shop's tabs.
    EXPECT_EQ(recorded(), (Calls{"MenuMapCash.editGoods 0", "MenuMapCash.editGoods 1", "MenuMapCash.editGoods 2"}));

    auto* hub = eng::createAutoreleased<MenuInfinite>();
    auto* hubBar = MenuMapCash::create();
    hub->addChild(hubBar, 0, MenuLayer::kIdCashBar);
    scene = eng::Scene::create();
    scene->addChild(hub, 0, 0);
    eng::Director::getInstance()->replaceScene(scene);
    step();
    // Clearing the log drops the calls recorded so far, so that only the hub's own update is
    // compared.
    platform::clearLog();
    MenuLayer::editGold();
    EXPECT_EQ(recorded(), (Calls{"MenuMapCash.editGoods 1"}));
    // The hub's bar is not the map's: the touch switches leave it alone.
    MenuLayer::disableUi();
    EXPECT_TRUE(hubBar->m_bTouchOn);
}

// A ruby product credits the amount of its entry with the sign turned, -300 giving 300 rubies, and
// adds its price to word 62. The box and the save come at once, while the bar's counter is checked
// after a frame.
TEST_F(CashTest, ARubyProductCreditsItsRubiesAndSaysSo) {
    setPrice(36 + 3, -300);
    setPrice(46 + 3, 5500);
    MenuLayer::costSuccess(3);
    auto* box = topAs<PopupBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->message(), 25);
    EXPECT_EQ(userInfo[62], 5500);
    // Compared before the step, while the save is still the only recorded call.
    EXPECT_EQ(recorded(), (Calls{"SaveManager.saveDataStruct"})) << "a ruby product saves no pack state";
    step();
    EXPECT_EQ(PopupBox::textFor(box->message(), box->value()), "Recharge completed and gained 300 Ruby.");
    EXPECT_EQ(goods(kItemRubies), 300);
    const Calls after = recorded();
    EXPECT_NE(std::find(after.begin(), after.end(), "MenuMapCash.editGoods 2"), after.end()) << "the bar counts";
}

// Forces chosen draws and checks the gold each one gives. Pack 7 changes between 15 and 16, from
// 6500 to 7000, and gives 10000 at 51; pack 8 changes between 50 and 51, from 40000 to 50000. The
// offer shown must carry the same amount.
TEST_F(CashTest, TheLuckyPacksDrawTheirGold) {
    struct Case {
        int product;
        std::uint32_t draw;
        int gold;
    };
    const Case cases[] = {{7, 15, 6500}, {7, 16, 7000}, {7, 51, 10000}, {7, 100, 10000}, {7, 1, 6500},
                          {8, 15, 30000}, {8, 50, 40000}, {8, 51, 50000}};
    int bought1 = 0, bought2 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.product << " draw " << c.draw);
        MenuLayer::clearPopup(true);
        // Gold adds up over the cases, so each one compares the difference.
        const std::int32_t before = goods(kItemGold);
        // Seeded right before the purchase, since any draw in between would use up the wanted one.
        seedForDraw(c.draw);
        MenuLayer::costSuccess(c.product);
        step();
        EXPECT_EQ(goods(kItemGold) - before, c.gold);
        auto* offer = topAs<PopupCashStarter>();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->bought());
        // The offer's kind is the product less 6, so 7 and 8 become 1 and 2.
        EXPECT_EQ(offer->kind(), c.product - 6);
        EXPECT_EQ(offer->amountA(), c.gold);
        (c.product == 7 ? bought1 : bought2)++;
        // Each pack has its own counter, and buying one must leave the other's count alone.
        EXPECT_EQ(optionInfo.buyLuckyPack, bought1);
        EXPECT_EQ(optionInfo.buyLuckyPack2, bought2);
    }
    EXPECT_EQ(sent("JniAdbrixRetention1"),
              (std::vector<std::string>{"LuckyPackBuy", "LuckyPackBuy", "LuckyPackBuy", "LuckyPackBuy", "LuckyPackBuy",
                                        "LuckyPack2Buy", "LuckyPack2Buy", "LuckyPack2Buy"}));
}

// Buys the starter pack while the shop is open. Its button in the shop and the pack buttons on the
// home tab both depend on the bought flag, so both must follow it without the shop being opened
// again.
TEST_F(CashTest, TheStarterPackOverTheShopRefreshesBothSetsOfPackButtons) {
    map->onGold_B(nullptr);
    auto* shop = topAs<PopupCash>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isVisibled(shop->starterTag()));
    SaveManager* save = SaveManager::In();
    const int optionSaves = save->optionSaves, optionChanges = save->optionChanges, itemChanges = save->itemChangeCount;
    // Opening the shop may have recorded calls of its own; the exact list below starts from here.
    platform::clearLog();
    MenuLayer::costSuccess(6);
    EXPECT_EQ(optionInfo.buyStarter, 1);
    EXPECT_EQ(save->optionSaves - optionSaves, 1);
    EXPECT_EQ(save->optionChanges - optionChanges, 1);
    EXPECT_EQ(save->itemChangeCount - itemChanges, 1);
    // The items saved, the flag saved, then both sets of pack buttons; the plane saves itself.
    EXPECT_EQ(recorded(), (Calls{"SaveManager.savePlaneInfo", "SaveManager.saveItemInfo", "SaveManager.saveOptionInfo",
                                 "MenuMapHome.setPacks", "SaveManager.saveDataStruct"}));
    EXPECT_FALSE(shop->isVisibled(shop->starterTag())) << "the shop's starter button follows the flag";
    // The goods are counted after two frames, once the purchase has had time to settle.
    step(2);

    // The goods: a plane, a ticket, gold, wings and five of each pre-stage item.
    ASSERT_EQ(save->planeList.size(), 1u);
    EXPECT_EQ(save->planeList[0]->id, 13);
    EXPECT_EQ(fItemCountReal(10), 1);
    EXPECT_EQ(goods(kItemGold), 30000);
    EXPECT_EQ(goods(kItemWings), 20);
    // Five each of items 11 to 16, six kinds in all.
    for (int item = 11; item <= 16; ++item) EXPECT_EQ(fItemCountReal(item), 5) << item;
    EXPECT_EQ(sent("JniAdbrixRetention1"), (std::vector<std::string>{"StarterPackBuy"}));
    auto* offer = topAs<PopupCashStarter>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->kind(), 0);
    EXPECT_EQ(offer->getTag(), PopupCashStarter::kLayerId);
}

// Product 9 credits gold and 100 of item 3, and its offer shows both amounts, the second in
// amountB. It sets no bought flag, so the options must not be saved.
TEST_F(CashTest, TheFeaturePackGivesGoldAndBadgesAndKeepsTheOptions) {
    const int optionSaves = SaveManager::In()->optionSaves;
    MenuLayer::costSuccess(9);
    step(2);
    EXPECT_EQ(goods(kItemGold), 500000);
    EXPECT_EQ(fItemCountReal(3), 100);
    EXPECT_EQ(SaveManager::In()->optionSaves, optionSaves);
    auto* offer = topAs<PopupCashStarter>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->kind(), 3);
    EXPECT_EQ(offer->amountA(), 500000);
    EXPECT_EQ(offer->amountB(), 100);
    EXPECT_EQ(sent("JniAdbrixRetention1"), (std::vector<std::string>{"FeaturePackBuy"}));
}

// Buys all ten products at rising prices and follows the total in word 62. The sums run 3000,
// 9000, 18000, 30000, 45000, 63000 and so on, so the cohort is the lowest for two purchases, the
// middle one for three and the highest from the sixth.
TEST_F(CashTest, TheTotalAndTheCohortFollowEveryProduct) {
    const int saves = SaveManager::In()->dataStructSaves;
    std::int32_t total = 0;
    std::vector<std::string> cohorts;
    for (int i = 0; i < 10; ++i) {
        setPrice(46 + i, 3000 * (i + 1));
        MenuLayer::costSuccess(i);
        total += 3000 * (i + 1);
        EXPECT_EQ(userInfo[62], total) << i;
        cohorts.push_back(total <= 11000 ? "under_11000_won" : total <= 55000 ? "under_55000_won" : "over_55000_won");
        // Leaves no popup behind, which the last check of this test needs.
        MenuLayer::clearPopup(true);
    }
    // One save of the data for each product, however many goods it credits.
    EXPECT_EQ(SaveManager::In()->dataStructSaves - saves, 10);
    EXPECT_EQ(sent("JniAdbrixCohort"), cohorts);

    // No such product: nothing credited, nothing counted.
    for (int i : {-1, 10}) MenuLayer::costSuccess(i);
    EXPECT_EQ(userInfo[62], total);
    EXPECT_EQ(top(), nullptr);
}

// Bit 4 of onceIn stands for the map having been shown. Without it a failure opens nothing; with
// it each code picks a box, and codes without a box of their own, such as -3 and 0, share 8474.
TEST_F(CashTest, AFailedPurchaseIsReportedOnlyOnceTheMapWasShown) {
    MenuLayer::onceIn = 2;  // the title, not yet the map
    MenuLayer::costFailed(-3);
    EXPECT_EQ(top(), nullptr);

    MenuLayer::onceIn = 2 | 4;
    struct Case {
        int code, box;
    };
    for (const Case& c : {Case{-1002, 8475}, Case{-2, 24873}, Case{-3, 8474}, Case{0, 8474}}) {
        MenuLayer::clearPopup(true);
        MenuLayer::costFailed(c.code);
        ASSERT_NE(topAs<PopupBox>(), nullptr) << c.code;
        EXPECT_EQ(topAs<PopupBox>()->code(), c.box) << c.code;
    }
}

// Queues thirteen texts and takes them off one call at a time. A text is a name and numbers parted
// by colons, the first number being the product, so "PopupCashStarter:9:500000:100" opens kind 9 -
// 6 = 3 with 500000 and 100. A text that cannot be used is taken off all the same and gives false,
// so it never blocks those behind it.
TEST_F(CashTest, DeferredPopups) {
    EXPECT_FALSE(MenuLayer::addPopupDelay()) << "none queued";
    struct Case {
        const char* text;
        bool opened;
        int kind, a, b;  // the offer's; kind -1: the credited box with a
    };
    // The fourth text shows that the name need only be contained in the first field, and that a
    // second amount is ignored for pack 8. Product 6 needs no amount, 7 and 8 need one and 9 needs
    // two. 99999999999 is refused because it does not fit 32 bits.
    const Case cases[] = {
        {"PopupCashStarter:9:500000:100", true, 3, 500000, 100},
        {"PopupCashStarter:6", true, 0, 0, 0},
        {"PopupCashStarter:7:6500", true, 1, 6500, 0},
        {"xPopupCashStarterx:8:40000:1", true, 2, 40000, 0},
        {"PurchaseSuccess:300", true, -1, 300, 0},
        // Dropped: amounts missing or not numbers, an unknown pack, another kind, one field.
        {"PopupCashStarter:7", false, 0, 0, 0},
        {"PopupCashStarter:9:500000", false, 0, 0, 0},
        {"PopupCashStarter:8:lots", false, 0, 0, 0},
        {"PopupCashStarter:9:99999999999:1", false, 0, 0, 0},
        {"PopupCashStarter:5:100", false, 0, 0, 0},
        {"PurchaseSuccess:x", false, 0, 0, 0},
        {"Mail:3", false, 0, 0, 0},
        {"PopupCashStarter", false, 0, 0, 0},
    };
    // All are queued before the first is taken, so the loop below also checks the order.
    for (const Case& c : cases) MenuLayer::popupDelay.push_back(c.text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MenuLayer::clearPopup(true);
        EXPECT_EQ(MenuLayer::addPopupDelay(), c.opened);
        if (!c.opened) {
            EXPECT_EQ(top(), nullptr);
        } else if (c.kind < 0) {
            ASSERT_NE(topAs<PopupBox>(), nullptr);
            EXPECT_EQ(topAs<PopupBox>()->code(), 8473);
            EXPECT_EQ(topAs<PopupBox>()->value(), c.a);
        } else {
            auto* offer = topAs<PopupCashStarter>();
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->kind(), c.kind);
            EXPECT_EQ(offer->amountA(), c.a);
            EXPECT_EQ(offer->amountB(), c.b);
        }
    }
    EXPECT_TRUE(MenuLayer::popupDelay.empty()) << "each text is used once, oldest first";
    EXPECT_TRUE(platform::logContains("\"PopupCashStarter:7\" dropped"));
}

// Calls the button handlers directly, as nothing on the map's layout is needed to reach them.
TEST_F(CashTest, TheUnboundButtons) {
    map->onLogin_B(nullptr);
    ASSERT_NE(topAs<PopupLogin>(), nullptr);
    EXPECT_EQ(topAs<PopupLogin>()->getTag(), PopupLogin::kLayerId);

    map->onReview_B(nullptr);
    EXPECT_EQ(java().callCount("JniOpenReview"), 1u);

    map->onFace_B(nullptr);
    EXPECT_EQ(java().callCount("JniOpenUrl"), 0u) << "no page set";
    // The file ends in a line break, which must not become part of the address handed to Java.
    platform::Files::instance().registerAsset("settings/social_page.txt",
                                              {'h', 't', 't', 'p', 's', ':', '/', '/', 'e', '.', 'x', '\n'});
    map->onFace_B(nullptr);
    EXPECT_EQ(sent("JniOpenUrl"), (std::vector<std::string>{"https://e.x"}));

    // These two carry no expectation; the test only shows that the calls return.
    map->onMore_B(nullptr);
    map->onShare_B(nullptr);
}

}  // namespace
