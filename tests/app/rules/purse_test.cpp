/*
 * Checks the purse: gifts, spends and timers over the item counters. Gold, rubies and wings aren't
 * changed in the call itself; a call books the amount in a pending counter, and a step run in a
 * later frame applies it, saves the items file and runs the callback. So these tests look at the
 * pending counter first, call frame, then look at the held one. Other counted items change at once
 * and don't save. Gifts may come from another thread, but spends are accepted only on the engine
 * thread, which SetUp makes the test's own.
 */
#include "app/rules/purse.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/core_fixture.h"
#include "app/sound/sound.h"
#include "app/sound/sound_tables.h"
#include "map/menu_map.h"
#include "map/menu_map_cash.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/base/system.h"
#include "platform/engine/director.h"
#include "platform/engine/transition.h"
#include "save/save_manager.h"
#include "shop/popup_cash.h"
#include "ui/menu_layer.h"

namespace {

// Multiplied by 1000 this needs 64 bits. As seconds it still fits the 32-bit time counters, even
// with the 10,000 the tests add.
constexpr std::int64_t kNow = 1'800'000'000;  // wall-clock seconds the tests run at

class PurseTest : public testing_support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        InitUserInfo();
        resetSound();
        MenuLayer::popupArray.clear();
        // Spends and sounds depend on which thread is the engine's, so the test's own thread takes
        // that part.
        platform::setEngineThread(std::this_thread::get_id());
        // With the clock pinned, the timer tests can expect exact seconds.
        platform::sys::pinUtcMillis(kNow * 1000);
        platform::sys::pinUptimeMillis(5'000'000);
        platform::Files::instance().registerAsset(std::string("snd2/") + kEffectNames[kGiftSound] + ".ogg", {1});
        // Taken last, so that file writes made during the setup don't count in saves().
        savesBefore_ = SaveManager::In()->itemFileWrites;
    }
    void TearDown() override {
        // Popups and sound go first, while the platform set up by the base class is still there.
        MenuLayer::popupArray.clear();
        resetSound();
        CoreFixture::TearDown();
    }

    static void frame(int n = 1) { platform::FrameLoop::instance().step(n); }
    // Writes the counter directly, with no booking, sound or save, and so can create states the
    // rules would refuse.
    static void set(int kind, std::int32_t v) { setNMS(itemInfo[kind], v); }
    static std::int32_t held(int kind) { return getNMS(itemInfo[kind]); }
    int saves() const { return SaveManager::In()->itemFileWrites - savesBefore_; }
    static bool giftSounded() { return EffectId.count(kGiftSound) != 0; }

    // Every counter of kinds 0 to 44, the 64-bit ones in full.
    static std::vector<std::int64_t> snapshot() {
        std::vector<std::int64_t> out;
        for (int k = 0; k < kItemKinds; ++k) out.push_back(getNMS64(itemInfo[k]));
        return out;
    }

    // A running scene whose layer under tag 0 is a menu layer.
    static MenuLayer* runMenuScene(const std::string& name = "running") {
        eng::Scene* scene = eng::Scene::create();
        auto* layer = eng::createAutoreleased<MenuLayer>();
        layer->setName(name);
        scene->addChild(layer, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        // One frame passes before the layer is handed out, so a test starts with the scene
        // running.
        frame();
        return layer;
    }

    // The running world map with its currency bar.
    static MenuMap* runMapScene() {
        eng::Scene* scene = eng::Scene::create();
        auto* map = eng::createAutoreleased<MenuMap>();
        map->addChild(MenuMapCash::create(), 0, MenuLayer::kIdCashBar);
        scene->addChild(map, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        frame();
        return map;
    }

    // The shop on top of the popup stack, or null.
    static PopupCash* topShop() {
        // The cast gives null when the topmost popup is something other than the shop.
        return MenuLayer::popupArray.empty() ? nullptr : dynamic_cast<PopupCash*>(MenuLayer::popupArray.back().get());
    }

    static int logged(const std::string& text) {
        int n = 0;
        // Counts lines equal to the whole text, so a repeated refresh would show as 2.
        for (const auto& line : platform::logLines()) n += line.text == text;
        return n;
    }

private:
    int savesBefore_ = 0;
};

// --- gifts and takes ---

TEST_F(PurseTest, ItemGiftsOfEachKind) {
    struct Case {
        int kind, n, result;
        int changedKind;  // -1: nothing changes
        std::int32_t delta;
    };
    // A counted gift has to be 1 to 999. Gold, rubies and wings accept 0 but no negative number,
    // and land in their pending counters. Kinds 5, 17 and 44 are refused although they have
    // counters.
    const Case cases[] = {
        {3, 1000, 0, -1, 0},  {10, 0, 0, -1, 0},  {5, 1, 0, -1, 0},   {17, 1, 0, -1, 0}, {2, -5, 0, -1, 0},
        {1, -5, 0, -1, 0},    {0, -3, 0, -1, 0},  {1, 0, 1, -1, 0},   {3, 999, 1, 3, 999}, {43, 1, 1, 43, 1},
        {33, 2, 1, 33, 2},    {4, 1, 1, 4, 1},    {44, 1, 0, -1, 0},  {45, 1, 0, -1, 0}, {-1, 1, 0, -1, 0},
        {1, 70, 1, kItemPendingGold, 70}, {2, 9, 1, kItemPendingRubies, 9}, {0, 3, 1, kItemPendingWings, 3},
        {100, 6, 0, -1, 0},   {99, 1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " n " + std::to_string(c.n));
        // Starting each case afresh keeps one booking from adding to the next.
        InitUserInfo();
        const auto before = snapshot();
        EXPECT_EQ(fItemAdd(c.kind, c.n), c.result);
        auto expected = before;
        // Just one counter may differ, so a gift that also touched another one fails the
        // comparison.
        if (c.changedKind >= 0) expected[c.changedKind] += c.delta;
        EXPECT_EQ(snapshot(), expected);
    }
    // No frame runs here, so the booked gold, rubies and wings haven't reached the step that
    // saves.
    EXPECT_EQ(saves(), 0) << "gifts never save by themselves";
}

TEST_F(PurseTest, PlaneAndOperatorGiftsJoinTheOwnedLists) {
    auto& planes = SaveManager::In()->planeList;
    planes.clear();
    // For this kind the second argument is the plane's id and not a count.
    EXPECT_EQ(fItemAdd(kGiftPlane, 25), 1);
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes.back()->id, 25);
    planes.clear();
}

TEST_F(PurseTest, AGiftSoundsAndACountedGiftStopsAtTheLimit) {
    EXPECT_EQ(fItemAdd(20, 5), 1);
    EXPECT_TRUE(giftSounded());
    resetSound();
    EXPECT_EQ(fItemAdd(20, 1000), 0);
    EXPECT_FALSE(giftSounded()) << "a refused gift is silent";
    set(20, INT32_MAX - 1);
    // INT32_MAX - 1 plus 5 would overflow; the gift still succeeds and the count stays at the
    // largest value.
    EXPECT_EQ(fItemAdd(20, 5), 1);
    EXPECT_EQ(held(20), INT32_MAX);
}

TEST_F(PurseTest, TakingItems) {
    set(kItemWings, 3);
    // A wing goes through the booking, which is why a frame is needed before the count drops from
    // 3 to 2.
    EXPECT_EQ(fItemSubCount(kItemWings, 5), 1);
    frame();
    EXPECT_EQ(held(kItemWings), 2) << "kind 0 takes one wing whatever n is";

    set(12, 3);
    // Too large a take leaves the count as it was instead of taking the 3 that are there.
    EXPECT_EQ(fItemSubCount(12, 4), 0);
    EXPECT_EQ(held(12), 3);
    EXPECT_EQ(fItemSubCount(12, 3), 1);
    EXPECT_EQ(held(12), 0);
    EXPECT_EQ(fItemSub(12), 0);
    set(12, 2);
    EXPECT_EQ(fItemSubCount(12, -5), 0) << "a negative take would be a gift";
    EXPECT_EQ(held(12), 2);
    EXPECT_EQ(fItemSubCount(12, 0), 1);
    EXPECT_EQ(fItemSub(12), 1);
    EXPECT_EQ(held(12), 1);

    set(5, 4);
    EXPECT_EQ(fItemSub(5), 0);
    // Gold can't be taken by this call; its spends go through hCostSub.
    EXPECT_EQ(fItemSub(kItemGold), 0);
    EXPECT_EQ(fItemSub(99), 0);
    EXPECT_EQ(fItemSubCount(-3, 1), 0);
    EXPECT_EQ(held(5), 4);
    EXPECT_EQ(saves(), 1) << "only the wing's apply step saves";
}

TEST_F(PurseTest, CountsOutsideTheKindsReadZero) {
    set(43, 7);
    EXPECT_EQ(fItemCountFast(43), 7);
    EXPECT_EQ(fItemCountReal(43), 7);
    // The counters run from 0 to 44, so 45 is the first number past them and must not be used as
    // an index.
    for (int kind : {-1, 45, 99, 100, INT_MIN}) {
        EXPECT_EQ(fItemCountFast(kind), 0);
        EXPECT_EQ(fItemCountReal(kind), 0);
    }
}

// --- bookings and their apply steps ---

TEST_F(PurseTest, GiftsOfGoldAndRubiesAreAppliedInALaterFrameAndSaved) {
    // The sign picks the currency: a positive amount is gold, a negative one is that many rubies.
    fCostAdd(500);
    fCostAdd(-20);
    EXPECT_TRUE(giftSounded());
    EXPECT_EQ(held(kItemGold), 0) << "nothing is applied inside the call";
    EXPECT_EQ(held(kItemPendingGold), 500);
    EXPECT_EQ(held(kItemPendingRubies), 20);
    frame();
    EXPECT_EQ(held(kItemGold), 500);
    EXPECT_EQ(held(kItemRubies), 20);
    EXPECT_EQ(held(kItemPendingGold), 0);
    EXPECT_EQ(held(kItemPendingRubies), 0);
    EXPECT_EQ(saves(), 2) << "once per currency; the second gain step found nothing";

    // An amount of 0 books nothing, so no further save follows.
    fCostAdd(0);
    frame();
    EXPECT_EQ(saves(), 2);
}

TEST_F(PurseTest, BookingsStopAtTheLargestCount) {
    // 32 bits can't hold the positive counterpart of INT_MIN, so the booking ends at INT32_MAX,
    // one less.
    fCostAdd(INT_MIN);
    EXPECT_EQ(held(kItemPendingRubies), INT32_MAX);
    frame();
    EXPECT_EQ(held(kItemRubies), INT32_MAX);
    fCostAdd(INT32_MAX);
    fCostAdd(INT32_MAX);
    EXPECT_EQ(held(kItemPendingGold), INT32_MAX);
    set(kItemGold, 10);
    // Held 10 plus a full booking would overflow too, so the limit applies once more when the step
    // runs.
    frame();
    EXPECT_EQ(held(kItemGold), INT32_MAX);
}

TEST_F(PurseTest, ASpendIsCheckedAgainstWhatIsAlreadyBooked) {
    set(kItemRubies, 29);
    int calls = 0;
    std::int32_t seen = -1;
    auto callback = [&] {
        ++calls;
        seen = fItemCountReal(kItemRubies);
    };
    EXPECT_EQ(hCostSub(-30, callback), 0);
    // Two frames would give a wrongly posted callback time to run.
    frame(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(held(kItemPendingRubies), 0);

    set(kItemRubies, 30);
    EXPECT_EQ(hCostSub(-30, callback), 1);
    // 30 held less 30 booked leaves nothing, although the held counter still reads 30 until the
    // next frame.
    EXPECT_EQ(hCostSub(-30, callback), 0) << "the second tap in the same frame would overdraw";
    EXPECT_EQ(fCostCheckSub(-1), 0);
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 0) << "the callback runs after the counter changed";
    EXPECT_EQ(held(kItemRubies), 0);
    EXPECT_EQ(saves(), 1);

    set(kItemGold, 100);
    EXPECT_EQ(hCostSub(60, {}), 1);
    // Of 100 gold 60 are booked, so 50 is refused and 40 just fits. A price of 0 is accepted as
    // well and has its callback run.
    EXPECT_EQ(hCostSub(50, callback), 0);
    EXPECT_EQ(hCostSub(40, callback), 1);
    EXPECT_EQ(hCostSub(0, callback), 1);
    frame();
    EXPECT_EQ(held(kItemGold), 0);
    EXPECT_EQ(calls, 3) << "the callback runs also when its step found nothing";
}

TEST_F(PurseTest, APendingGiftDoesNotCoverASpend) {
    set(kItemGold, 10);
    fCostAdd(100);
    // Only the held 10 counts against the price of 50. Once the frame has applied the gift, 110 is
    // there.
    EXPECT_EQ(fCostCheckSub(50), 0);
    EXPECT_EQ(hCostSub(50, {}), 0);
    frame();
    EXPECT_EQ(fCostCheckSub(50), 1);
    EXPECT_EQ(hCostSub(50, {}), 1);
}

TEST_F(PurseTest, TheLargestRubyPricesAreNeverCovered) {
    set(kItemRubies, INT32_MAX);
    set(kItemGold, INT32_MAX);
    // Even a full purse doesn't cover these two ruby prices; the highest one accepted is INT32_MAX
    // - 1. Gold has no such gap and accepts INT32_MAX.
    for (std::int32_t price : {-INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(fCostCheckSub(price), 0);
        EXPECT_EQ(hCostSub(price, {}), 0);
    }
    EXPECT_EQ(fCostCheckSub(-INT32_MAX + 1), 1);
    EXPECT_EQ(fCostCheckSub(INT32_MAX), 1);
    EXPECT_EQ(held(kItemPendingRubies), 0);
}

TEST_F(PurseTest, CombinedSpend) {
    int calls = 0;
    static int* s_calls = nullptr;
    s_calls = &calls;
    // The plus sign turns the lambda into a plain function pointer. That rules out captures, so
    // the counter is reached through the static pointer.
    auto callback = +[] { ++*s_calls; };
    struct Case {
        std::int32_t gold, rubies, wings, result;
    };
    // -2 means rubies short, -1 gold short, 0 no wing, and 1 that the three are booked together.
    const Case cases[] = {{100, 9, 1, -2}, {99, 10, 1, -1}, {100, 10, 0, 0}, {100, 10, 1, 1}};
    for (const Case& c : cases) {
        set(kItemGold, c.gold);
        set(kItemRubies, c.rubies);
        set(kItemWings, c.wings);
        EXPECT_EQ(hGoldAndRubySub(100, 10, callback), c.result) << c.gold << " " << c.rubies << " " << c.wings;
    }
    // Negative prices are refused with the code of their currency; accepted, they would turn a
    // spend into a gift.
    EXPECT_EQ(hGoldAndRubySub(0, -1, callback), -2);
    EXPECT_EQ(hGoldAndRubySub(-1, 0, callback), -1);
    // Exactly one spend is booked, so the refused calls left nothing behind, not even the part
    // they could have paid.
    EXPECT_EQ(held(kItemPendingGold), -100);
    EXPECT_EQ(held(kItemPendingRubies), -10);
    frame();
    EXPECT_EQ(held(kItemGold), 0);
    EXPECT_EQ(held(kItemRubies), 0);
    EXPECT_EQ(held(kItemWings), 0);
    // Three currencies change in one step, hence one save and one callback.
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(calls, 1);

    set(kItemWings, 1);
    // A spend with both prices 0 still costs a wing, and the callback may be null.
    EXPECT_EQ(hGoldAndRubySub(0, 0, nullptr), 1);
    frame();
    EXPECT_EQ(held(kItemWings), 0);
}

TEST_F(PurseTest, WingSpendStartsTheTimerOnlyAtTheLimit) {
    set(kItemNextWing, 123);
    set(kItemWings, 4);
    // Below the limit of 5 a refill is already due, so the spend must leave its time alone; 123 is
    // planted to show that.
    EXPECT_EQ(fWingSub(), 1);
    frame();
    EXPECT_EQ(held(kItemWings), 3);
    EXPECT_EQ(held(kItemNextWing), 123);

    set(kItemWings, 5);
    // Dropping from 5 to 4 starts the refill, due 600 seconds from now.
    EXPECT_EQ(fWingSub(), 1);
    frame();
    EXPECT_EQ(held(kItemWings), 4);
    EXPECT_EQ(held(kItemNextWing), kNow + 600);
    EXPECT_EQ(saves(), 2);

    set(kItemWings, 1);
    EXPECT_EQ(fWingSub(), 1);
    EXPECT_EQ(fWingSub(), 0) << "the wing is already booked";
    frame();
    EXPECT_EQ(held(kItemWings), 0);
    EXPECT_EQ(fWingSub(), 0);
}

TEST_F(PurseTest, NegativeWingGiftsAreRefused) {
    set(kItemWings, 3);
    // Unlike fCostAdd, where the sign picks a currency, a negative number has no meaning for
    // wings.
    EXPECT_EQ(fWingAdd(-3), 0);
    EXPECT_EQ(held(kItemPendingWings), 0);
    frame();
    EXPECT_EQ(held(kItemWings), 3);
    // 0 is accepted but books nothing, so the save count at the end stays 0.
    EXPECT_EQ(fWingAdd(0), 1);
    frame();
    EXPECT_EQ(held(kItemWings), 3);
    EXPECT_EQ(saves(), 0);
}

TEST_F(PurseTest, AWingGiftAndSpendInOneFrameEndTwoHigherWhicheverStepRunsFirst) {
    for (bool giftFirst : {true, false}) {
        InitUserInfo();
        set(kItemWings, 1);
        if (giftFirst) {
            // The thread is joined at once, so the order of the two bookings is fixed and only the
            // way the gift arrives differs.
            std::thread([] { fWingAdd(3); }).join();
            EXPECT_EQ(fWingSub(), 1);
        } else {
            EXPECT_EQ(fWingSub(), 1);
            std::thread([] { fWingAdd(3); }).join();
        }
        frame(2);
        // 1 + 3 - 1 = 3 in either order. The spend alone brings the count to 0 and not below, so
        // no limit cuts in.
        EXPECT_EQ(held(kItemWings), 3) << (giftFirst ? "gift first" : "spend first");
        EXPECT_EQ(held(kItemPendingWings), 0);
    }
}

TEST_F(PurseTest, SpendsFromAnotherThreadAreRefused) {
    set(kItemGold, 100);
    set(kItemRubies, 100);
    set(kItemWings, 3);
    set(12, 3);
    // Each call answers with its ordinary refusal, so from another thread the -2 looks the same as
    // being short of rubies.
    std::thread([] {
        EXPECT_EQ(hCostSub(10, {}), 0);
        EXPECT_EQ(hGoldAndRubySub(1, 1, nullptr), -2);
        EXPECT_EQ(fWingSub(), 0);
        EXPECT_EQ(fItemSub(12), 0);
    }).join();
    frame();
    EXPECT_EQ(held(kItemGold), 100);
    EXPECT_EQ(held(kItemWings), 3);
    EXPECT_EQ(held(12), 3);
    EXPECT_EQ(held(kItemPendingGold), 0);
}

TEST_F(PurseTest, AGiftFromAnotherThreadSoundsOnTheEngineThread) {
    std::thread([] { fCostAdd(5); }).join();
    // The booking is made on the caller's thread, but the sound waits for the engine thread's next
    // frame.
    EXPECT_FALSE(giftSounded());
    frame();
    EXPECT_TRUE(giftSounded());
    EXPECT_EQ(held(kItemGold), 5);
}

TEST_F(PurseTest, GiftsFromTwoThreadsWhileFramesRunAreNeitherLostNorDoubled) {
    set(kItemGold, 1000);
    std::atomic<int> done{0};
    // Each thread books 10,000 single coins while frames apply them, so reading and emptying the
    // pending counter must not lose one booked in between: 1,000 + 2 * 10,000 = 21,000.
    auto book = [&] {
        for (int i = 0; i < 10'000; ++i) fCostAdd(1);
        ++done;
    };
    std::thread a(book), b(book);
    while (done.load() < 2) frame();
    a.join();
    b.join();
    // Applies whatever was booked after the loop's last frame.
    frame(2);
    EXPECT_EQ(held(kItemGold), 21'000);
    EXPECT_EQ(held(kItemPendingGold), 0);
}

TEST_F(PurseTest, AnOldDebitStopsAtZero) {
    set(kItemRubies, 5);
    set(kItemPendingRubies, -20);
    set(kItemWings, 1);
    set(kItemPendingWings, -3);
    // hCostSub would refuse such debits, so they are planted in the pending counters. 5 - 20 ends
    // at 0, and the log names the full debit.
    fCostPostPending();
    frame();
    EXPECT_EQ(held(kItemRubies), 0);
    EXPECT_EQ(held(kItemWings), 0);
    EXPECT_TRUE(platform::logContains("debit of 20 on item 2 stopped at 0"));
    EXPECT_TRUE(platform::logContains("debit of 3 on item 0 stopped at 0"));
}

TEST_F(PurseTest, BookingsLoadedFromTheItemsFileAreApplied) {
    set(kItemRubies, 50);
    set(kItemPendingGold, 500);
    set(kItemPendingRubies, -20);
    set(kItemPendingWings, 2);
    // This call only posts the apply steps for bookings found in the counters; the amounts move in
    // the next frame, here 50 - 20 = 30 rubies.
    fCostPostPending();
    EXPECT_EQ(held(kItemGold), 0);
    frame();
    EXPECT_EQ(held(kItemGold), 500);
    EXPECT_EQ(held(kItemRubies), 30);
    EXPECT_EQ(held(kItemWings), 2);
    EXPECT_EQ(saves(), 3) << "each currency once";
    fCostPostPending();
    frame();
    EXPECT_EQ(saves(), 3) << "nothing left to post";
}

// --- checks and the shortfall reaction ---

TEST_F(PurseTest, CapChecks) {
    struct Case {
        int kind;
        std::int32_t heldValue, price, result;
    };
    // The caps are 9,999,999 rubies and 999,999,999 gold, and reaching one exactly is allowed:
    // 999,999,000 + 999 passes, + 1000 doesn't. The sum of two INT32_MAX must not wrap round to a
    // small number. This is only a check; fCostAdd itself goes on up to INT32_MAX.
    const Case cases[] = {
        {kItemRubies, 9'999'999, -1, 0},   {kItemRubies, 9'999'998, -1, 1},  {kItemGold, 999'999'999, 0, 1},
        {kItemGold, 1'000'000'000, 0, 0},  {kItemGold, 999'999'000, 999, 1}, {kItemGold, 999'999'000, 1000, 0},
        {kItemRubies, 0, INT_MIN, 0},      {kItemGold, INT32_MAX, INT32_MAX, 0},
    };
    for (const Case& c : cases) {
        set(c.kind, c.heldValue);
        EXPECT_EQ(fCostCheckAdd(c.price), c.result) << c.heldValue << " " << c.price;
    }
}

TEST_F(PurseTest, ShortfallOpensTheShopOnTheShortCurrency) {
    MenuLayer* running = runMenuScene();
    fCostLack(-5);
    ASSERT_NE(topShop(), nullptr);
    EXPECT_EQ(topShop()->tab(), 2) << "rubies";
    EXPECT_EQ(topShop()->getParent(), running);
    // The shop is closed here so that the next call has to open a new one instead of switching the
    // tab.
    MenuLayer::clearPopup(true);
    fCostLack(5);
    ASSERT_NE(topShop(), nullptr);
    EXPECT_EQ(topShop()->tab(), 1) << "gold";
    MenuLayer::clearPopup(true);

    // Over another popup the shop opens on top of it.
    auto* other = eng::createAutoreleased<MenuLayer>(10500, false);
    MenuLayer::addPopup(other, 10500);
    fCostLack(-5);
    ASSERT_NE(topShop(), nullptr);
    EXPECT_EQ(topShop()->getParent(), other);
    EXPECT_EQ(MenuLayer::popupArray.size(), 2u);

    // With the shop on top it only switches its tab.
    PopupCash* shop = topShop();
    fCostLack(5);
    EXPECT_EQ(shop->tab(), 1) << "gold";
    fCostLack(-5);
    EXPECT_EQ(shop->tab(), 2) << "rubies";
    // The chosen tab is also kept in a userInfo cell, which has to follow the switch.
    EXPECT_EQ(userInfo[PopupCash::kTabCell], 2);
    EXPECT_EQ(MenuLayer::popupArray.size(), 2u) << "no second shop";
    EXPECT_EQ(topShop(), shop);
}

TEST_F(PurseTest, CountersAreRefreshedOnlyOnTheRunningMapsBar) {
    fCostAdd(5);
    fCostAdd(-5);
    fWingAdd(1);
    // No scene has been run yet, so the refresh must cope with having no layer at all.
    frame();
    runMenuScene();
    fCostAdd(5);
    frame();
    EXPECT_EQ(logged("editGoods 1"), 0) << "no bar on a plain menu layer";

    runMapScene();
    // Lines logged while the map was built would spoil the exact counts below.
    platform::clearLog();
    fCostAdd(5);
    fCostAdd(-5);
    fWingAdd(1);
    frame();
    EXPECT_EQ(logged("editGoods 1"), 1);
    EXPECT_EQ(logged("editGoods 2"), 1);
    EXPECT_EQ(logged("editGoods 0"), 1);

    eng::Scene* next = eng::Scene::create();
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, next));
    // The fade lasts a second, so after one frame it is still under way.
    frame();
    EXPECT_EQ(MenuLayer::getLayerNoTransition(), nullptr) << "no layer during a transition";
    platform::clearLog();
    fGoldEdit();
    EXPECT_EQ(logged("editGoods 1"), 0);
}

// --- timers ---

TEST_F(PurseTest, WingRefill) {
    struct Case {
        std::int32_t wings;
        std::int64_t dueIn;  // next-wing time less now
        int result;
        std::int32_t wingsAfter;
        std::int64_t nextAfter;  // less now
    };
    // Each refill due adds a wing and moves the time on by 600 seconds, up to 5 wings. With 2
    // wings due at -1300, wings come at -1300, -700 and -100; the count is then full, the time
    // becomes now - 1 and the result -1. A refill due exactly now counts: from -600 two wings are
    // added.
    const Case cases[] = {
        {2, -1300, -1, 5, -1}, {0, -50, 550, 1, 550}, {1, -600, 600, 3, 600},
        {0, 0, 600, 1, 600},   {3, -5000, -1, 5, -1}, {4, -1, -1, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wings) + " wings due in " + std::to_string(c.dueIn));
        set(kItemWings, c.wings);
        set(kItemNextWing, std::int32_t(kNow + c.dueIn));
        const int before = saves();
        EXPECT_EQ(fWingCalcSec(), c.result);
        EXPECT_EQ(held(kItemWings), c.wingsAfter);
        EXPECT_EQ(held(kItemNextWing), kNow + c.nextAfter);
        // One save per call, however many wings were added.
        EXPECT_EQ(saves(), before + 1);
    }
}

TEST_F(PurseTest, WingRefillWaitingOrFullChangesNothing) {
    struct Case {
        std::int32_t wings;
        std::int64_t dueIn;
        int result;
    };
    // A wait is reported as 600 seconds at most, but the stored 700 isn't changed. 7 wings are
    // over the limit and are kept.
    for (const Case& c : {Case{2, 700, 600}, Case{2, 30, 30}, Case{5, -5000, -1}, Case{7, 100, -1}}) {
        set(kItemWings, c.wings);
        set(kItemNextWing, std::int32_t(kNow + c.dueIn));
        EXPECT_EQ(fWingCalcSec(), c.result);
        EXPECT_EQ(held(kItemWings), c.wings);
        EXPECT_EQ(held(kItemNextWing), kNow + c.dueIn);
    }
    EXPECT_EQ(saves(), 0);
}

TEST_F(PurseTest, WingRefillOfACorruptCountEnds) {
    set(kItemWings, INT_MIN + 1);
    set(kItemNextWing, 0);
    // From time 0 to now about 1,800,000,000 / 600 = 3,000,000 wings come due, far too few to fill
    // a count two billion below zero. The time has to end the refill, and the count stays
    // negative.
    EXPECT_GT(fWingCalcSec(), 0);
    EXPECT_LT(held(kItemWings), 0);
}

TEST_F(PurseTest, FreeLuckyBoxAndDailyVideoCountDown) {
    // Until a server time is set, the full waits are reported, so nothing becomes free early.
    EXPECT_EQ(fLuckyboxCalcSec(), 7200) << "no server time yet";
    EXPECT_EQ(fAdDailyCalcSec(), 180);
    GameManager::In()->setServerTime(kNow * 1000);
    // Due times are set from the game's own server clock, the one these two countdowns follow, and
    // not from kNow.
    const std::int64_t now = GameManager::In()->getUtcSecond();
    struct Case {
        std::int64_t dueIn;
        int box, video;
    };
    // One due time serves both timers. 200 shows their different limits: the box reports 200, the
    // video at most 180. A time reached or passed gives -1.
    for (const Case& c : {Case{100, 100, 100}, Case{10'000, 7200, 180}, Case{0, -1, -1}, Case{-5, -1, -1},
                          Case{150, 150, 150}, Case{200, 200, 180}}) {
        setNMS(itemInfo[kItemLuckyboxTime], std::int32_t(now + c.dueIn));
        setNMS(userInfo[9], std::int32_t(now + c.dueIn));
        EXPECT_EQ(fLuckyboxCalcSec(), c.box) << c.dueIn;
        EXPECT_EQ(fAdDailyCalcSec(), c.video) << c.dueIn;
    }
}

TEST_F(PurseTest, LuckyBoxRows) {
    struct Case {
        std::uint32_t draw;
        int count, kind;
    };
    // Draws pair up around row edges: 29 and 30, 379 and 380, 849 and 850. 999 is the highest
    // value Random(1000) gives, and 1000 finds no row.
    for (const Case& c : {Case{0, 1, 31}, Case{29, 1, 31}, Case{30, 2, 31}, Case{379, 3, 32}, Case{380, 1, 2},
                          Case{749, 15000, 1}, Case{849, 3, 16}, Case{850, 3, 0}, Case{999, 5, 0}}) {
        const LuckyboxRate* row = fLuckBoxRowFor(c.draw);
        ASSERT_NE(row, nullptr) << c.draw;
        EXPECT_EQ(row->count, c.count) << c.draw;
        EXPECT_EQ(row->kind, c.kind) << c.draw;
    }
    EXPECT_EQ(fLuckBoxRowFor(1000), nullptr);

    // The same seed foretells the draw, so the drawn row can be compared with the row looked up
    // for that number.
    Seed(77);
    const std::uint32_t r = Random(1000);
    Seed(77);
    EXPECT_EQ(fLuckBoxToData(), fLuckBoxRowFor(r));
}

}  // namespace
