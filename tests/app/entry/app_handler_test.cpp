/*
 * Checks how calls from the Java side reach the game. Purchases, purchase errors, prices, held
 * purchases and the device id are handed over and act when the engine thread runs a frame, while
 * the font path, country code and version code are stored at once. Most tests put a menu layer on
 * screen with its network wait on, call an entry, step one frame, and then look at the layer's
 * lock, the popup on top, the stored values and the logged steps. The log and the singletons
 * outlive a single call, so the tests clear what they are about to read.
 */
#include "app/entry/app_handler.h"
#include "support/fake_cloud_db.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "app/core_fixture.h"
#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "save/save_manager.h"
#include "ui/menu_layer.h"
#include "ui/popup_box.h"

namespace {

// Gives ids to products 0, 2 and 6 only. The gaps matter: a lookup that returned a position in
// some list instead of the product index would land on the wrong product.
class AppHandlerTest : public testing_support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        InitUserInfo();
        setProductId(0, "ruby_small");
        setProductId(2, "ruby_big");
        setProductId(6, "starter");
        SaveManager::In()->priceTexts = {};
    }
    void TearDown() override {
        // These are static or singleton values that would otherwise carry over into the next test,
        // so they are put back before the base fixture is torn down.
        MenuLayer::clearPopup(false);
        MenuLayer::onceIn = 0;
        SaveManager::In()->priceTexts = {};
        setFontPath("");
        CoreFixture::TearDown();
    }

    static void frame() { platform::FrameLoop::instance().step(); }

    // A running menu layer with the network wait on, as a purchase leaves it.
    static MenuLayer* waitingLayer() {
        // The calling thread is named as the engine thread before any engine object is made. The
        // frame has to run before networkOn, so that the wait starts on a layer whose scene is
        // already running.
        platform::setEngineThread(std::this_thread::get_id());
        eng::Scene* scene = eng::Scene::create();
        auto* layer = eng::createAutoreleased<MenuLayer>();
        scene->addChild(layer, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        frame();
        MenuLayer::networkOn();
        return layer;
    }

    // The texts of the placeholder steps that were logged, in order.
    static std::vector<std::string> steps() {
        std::vector<std::string> out;
        for (const auto& line : platform::logLines()) {
            // Lines under other tags are skipped, so an empty result means that none of these
            // three logged a step, not that the log is empty.
            if (line.tag == "MenuLayer" || line.tag == "SaveManager" || line.tag == "FirebaseManager")
                out.push_back(line.text);
        }
        return out;
    }

    // The message box on top of the popup stack, or null.
    static PopupBox* topBox() {
        // The cast also yields null when a popup of another type is on top, so null does not prove
        // that the stack is empty.
        return MenuLayer::popupArray.empty() ? nullptr : dynamic_cast<PopupBox*>(MenuLayer::popupArray.back().get());
    }

    using Steps = std::vector<std::string>;
};

TEST_F(AppHandlerTest, APurchaseFromAJavaThreadCreditsOnlyWhenAFrameRuns) {
    MenuLayer* layer = waitingLayer();
    // The table entry is negative and the credit positive: -300 here becomes the 300 rubies
    // expected below.
    setNMS(initTable[36 + 2], -300);  // product 2 credits 300 rubies
    platform::clearLog();
    std::thread java([] { AppHandler::nativePurchase("ruby_big"); });
    // Joining first makes sure the entry has returned, so the checks that follow show that the
    // call itself changed nothing, not that it was still running.
    java.join();
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(topBox(), nullptr);
    EXPECT_TRUE(layer->m_bLock);
    frame();
    EXPECT_FALSE(layer->m_bLock) << "the wait ends";
    // The sum is compared because the test leaves open how the credit is split between the pending
    // and the plain counter.
    EXPECT_EQ(fItemCountReal(kItemPendingRubies) + fItemCountReal(kItemRubies), 300);
    ASSERT_NE(topBox(), nullptr);
    EXPECT_EQ(topBox()->message(), 25);
    EXPECT_EQ(topBox()->value(), 300);
    EXPECT_EQ(steps(), (Steps{"saveDataStruct"}));
}

TEST_F(AppHandlerTest, AnUnknownProductCreditsNothing) {
    MenuLayer* layer = waitingLayer();
    // Near misses of a real id: one character run too long, one letter short, empty, and in the
    // wrong case. The match must be exact, yet the wait has to end for each of them.
    for (const char* id : {"ruby_bigger", "ruby_bi", "", "RUBY_BIG"}) {
        MenuLayer::networkOn();
        platform::clearLog();
        AppHandler::nativePurchase(id);
        frame();
        EXPECT_FALSE(layer->m_bLock) << "'" << id << "'";
        EXPECT_TRUE(steps().empty()) << "'" << id << "'";
    }
}

TEST_F(AppHandlerTest, APurchaseErrorWithoutARunningMenuChangesNothing) {
    // No layer is running here, so the step must cope with having no menu to unlock or to show a
    // box on.
    AppHandler::nativePurchaseError(-1002);
    frame();
    EXPECT_TRUE(steps().empty());
}

TEST_F(AppHandlerTest, APurchaseErrorEndsTheWaitAndReportsOnTheRunningMenu) {
    MenuLayer* layer = waitingLayer();
    MenuLayer::onceIn = 4;  // the map was shown
    AppHandler::nativePurchaseError(-1002);
    frame();
    EXPECT_FALSE(layer->m_bLock);
    ASSERT_NE(topBox(), nullptr);
    EXPECT_EQ(topBox()->code(), 8475);
}

TEST_F(AppHandlerTest, PricesGoToTheirProductsAndAreSaved) {
    struct Case {
        const char* ids;
        const char* prices;
        std::array<const char*, 3> expected;  // products 0, 2, 6
        bool saved;
    };
    // Ids and prices are paired by position, then stored by product index. In the first row "$2"
    // goes to ruby_big, so to index 2, "$6" to index 6 and "$0" to index 0. An unknown id still
    // uses up its price: "nothing" takes "$x" and starter gets "$6". Surplus prices are ignored.
    // The save depends on the ids alone, so an empty price list is still saved.
    const Case cases[] = {
        {"ruby_big|starter|ruby_small", "$2|$6|$0", {"$0", "$2", "$6"}, true},
        // A price list shorter than the id list: the ids without a price keep their text.
        {"ruby_big|starter|ruby_small", "$2", {"", "$2", ""}, true},
        {"ruby_big|nothing|starter", "$2|$x|$6", {"", "$2", "$6"}, true},
        {"ruby_big", "$2|$3|$4", {"", "$2", ""}, true},
        {"", "$1", {"", "", ""}, false},
        {"starter", "", {"", "", ""}, true},
    };
    MenuLayer* layer = waitingLayer();
    for (const Case& c : cases) {
        // Without this reset a price from an earlier row could pass for one stored by this row.
        SaveManager::In()->priceTexts = {};
        MenuLayer::networkOn();
        platform::clearLog();
        AppHandler::nativePurchasePrice(c.ids, c.prices);
        frame();
        EXPECT_FALSE(layer->m_bLock) << c.ids << " / " << c.prices;
        const auto& texts = SaveManager::In()->priceTexts;
        EXPECT_EQ(texts[0], c.expected[0]) << c.ids << " / " << c.prices;
        EXPECT_EQ(texts[2], c.expected[1]) << c.ids << " / " << c.prices;
        EXPECT_EQ(texts[6], c.expected[2]) << c.ids << " / " << c.prices;
        Steps expected;
        if (c.saved) expected.push_back("savePriceInfo");
        EXPECT_EQ(steps(), expected) << c.ids << " / " << c.prices;
    }
}

TEST_F(AppHandlerTest, HeldPurchasesGoOnToTheVersionCheckOnceTheVersionIsKnown) {
    MenuLayer* layer = waitingLayer();
    platform::clearLog();
    AppHandler::nativePurchaseHeld();
    EXPECT_FALSE(GameManager::In()->isPurchaseHeld());
    frame();
    EXPECT_TRUE(GameManager::In()->isPurchaseHeld());
    EXPECT_FALSE(layer->m_bLock);
    EXPECT_TRUE(steps().empty());

    MenuLayer::networkOn();
    platform::clearLog();
    testing_support::FakeCloudDb db;
    // The version is stored at once, so it is already known when the held-purchase step runs in
    // the frame below. In the first half it was unknown, and the step just ended the wait.
    AppHandler::nativeVersionCode(140);
    AppHandler::nativePurchaseHeld();
    frame();
    EXPECT_TRUE(layer->m_bLock) << "the version check keeps the wait";
    ASSERT_EQ(db.pending().size(), 1u);
    EXPECT_EQ(db.pending()[0].path, "__options/android/version");
}

TEST_F(AppHandlerTest, TheDeviceIdArrivesOnTheEngineThread) {
    std::thread java([] { AppHandler::nativeDeviceId("device-42"); });
    java.join();
    EXPECT_EQ(GameManager::In()->getDeviceId(), "");
    frame();
    EXPECT_EQ(GameManager::In()->getDeviceId(), "device-42");
}

// The three entries that store one value do it at once on the Java thread;
// the engine thread reading meanwhile sees an old or a new value, never a mix.
TEST_F(AppHandlerTest, PlainValuesFromAJavaThreadAreNeverSeenHalfWritten) {
    // Both paths have the same length and differ in every character, so a copy mixed from the two
    // equals neither.
    const std::string pathA(300, 'a'), pathB(300, 'b');
    auto code = [](const char* letters) {
        std::int32_t v = 0;
        // Two letters are copied into the first two bytes of a zeroed integer. On a little-endian
        // machine "kr" gives 0x726B, or 29291.
        std::memcpy(&v, letters, 2);
        return v;
    };
    const std::int32_t kr = code("kr"), us = code("us");
    std::atomic<bool> done{false};
    std::thread java([&] {
        // The last round is i = 19999, which is odd, so the values left at the end are pathA, "kr"
        // and 1111, as checked after the join.
        for (int i = 0; i < 20'000; ++i) {
            bool odd = i & 1;
            AppHandler::nativeFontPath(odd ? pathA : pathB);
            AppHandler::nativeISO3166Code(odd ? "kr" : "us");
            AppHandler::nativeVersionCode(odd ? 1111 : 2222);
        }
        done = true;
    });
    int bad = 0;
    while (!done) {
        std::string path = fontBold();
        std::int32_t iso = GameManager::In()->getISO3166Code();
        std::int32_t version = loadVersionCode();
        // The empty path and the zeros are allowed because the reader may get here before the
        // first write.
        bad += !(path.empty() || path == pathA || path == pathB);
        bad += !(iso == 0 || iso == kr || iso == us);
        bad += !(version == 0 || version == 1111 || version == 2222);
    }
    java.join();
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(fontBold(), pathA);
    EXPECT_EQ(GameManager::In()->getISO3166Code(), kr);
    EXPECT_EQ(loadVersionCode(), 1111);
}

TEST_F(AppHandlerTest, TheCountryCodeKeepsTwoBytes) {
    struct Case {
        const char* text;
        const char* flag;
    };
    // "usa" is cut to "us", a single letter stands alone, and an empty code falls back to the zz
    // flag.
    for (Case c : {Case{"kr", "flag/f_kr.png"}, Case{"usa", "flag/f_us.png"}, Case{"j", "flag/f_j.png"},
                   Case{"", "flag/f_zz.png"}}) {
        AppHandler::nativeISO3166Code(c.text);
        EXPECT_STREQ(strFlagPng(GameManager::In()->getISO3166Code()), c.flag) << c.text;
    }
}

}  // namespace
