/*
 * Checks the game manager's clocks, language codes and calls into Java. Time and device language
 * are pinned through the platform hooks, and Java methods are faked so that their calls can be
 * read back. The manager is a single object that keeps what it learned at creation or on first
 * use, so pins must be set before In() is first called, and loops over several settings reset it
 * for each case.
 */
#include "app/core/game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

#include "app/core_fixture.h"
#include "app/texts/texts.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/base/system.h"
#include "platform/engine/director.h"
#include "ui/menu_layer.h"

namespace {

using platform::jni::Answer;
using platform::jni::Call;
namespace sys = platform::sys;

constexpr std::int64_t kDayMs = 86'400'000;

class GameManagerTest : public testing_support::CoreFixture {};

TEST_F(GameManagerTest, InIsCreatedOnceAndKeepsTheBootEpoch) {
    // Both clocks are pinned before the first In(), because the boot epoch is worked out when the
    // manager is created: UTC time less uptime.
    sys::pinUtcMillis(1'700'000'000'000);
    sys::pinUptimeMillis(40'000);
    GameManager* gm = GameManager::In();
    EXPECT_EQ(GameManager::In(), gm);
    EXPECT_EQ(gm->getBootEpoch(), 1'700'000'000'000 - 40'000);
    EXPECT_EQ(gm->getServerClockOffset(), 0);
}

TEST_F(GameManagerTest, UtcIsTheBootTimeAdvancedByTheUptimeUntilTheServerTimeArrives) {
    constexpr std::int64_t kBoot = 1'700'000'000'000;  // device UTC time at creation
    sys::pinUtcMillis(kBoot);
    sys::pinUptimeMillis(40'000);
    GameManager* gm = GameManager::In();
    EXPECT_EQ(gm->getUtcMillis(), kBoot);
    // The start lies 80,000 seconds into its UTC day, so the five seconds added below cannot cross
    // midnight and change the date.
    const std::int64_t bootDay = gm->getUtcDate();

    // The player moves the device clock a day ahead, then five seconds pass:
    // only the uptime counts, and the UTC day stays.
    sys::pinUtcMillis(kBoot + kDayMs);
    sys::pinUptimeMillis(45'000);
    EXPECT_EQ(gm->getUtcMillis(), kBoot + 5'000);
    EXPECT_EQ(gm->getUtcSecond(), (kBoot + 5'000) / 1000);
    EXPECT_EQ(gm->getUtcDate(), bootDay);
    // This sum holds before and after the server time arrives. Here the offset is 0 and the epoch
    // is kBoot - 40,000, so an uptime of 45,000 gives kBoot + 5,000.
    EXPECT_EQ(gm->getUtcMillis(), gm->getServerClockOffset() + gm->getBootEpoch() + gm->getSystemUptimeMillis());

    // The server says the true time; from then on only the uptime moves it.
    gm->setServerTime(1'700'000'006'000);
    // The server time moves the whole base into the offset: the epoch drops to 0, and the offset
    // becomes the server time less the uptime at that moment. If the epoch stayed, the sum would
    // count it twice.
    EXPECT_EQ(gm->getBootEpoch(), 0);
    EXPECT_EQ(gm->getServerClockOffset(), 1'700'000'006'000 - 45'000);
    EXPECT_EQ(gm->getUtcMillis(), 1'700'000'006'000);
    sys::pinUtcMillis(1'900'000'000'000);
    EXPECT_EQ(gm->getUtcMillis(), 1'700'000'006'000) << "a device clock change is ignored";
    sys::pinUptimeMillis(47'500);
    // The uptime grew by 2,500 ms since the server time was set, and the result grows by the same
    // amount.
    EXPECT_EQ(gm->getUtcMillis(), 1'700'000'008'500);
    EXPECT_EQ(gm->getUtcMillis(), gm->getServerClockOffset() + gm->getBootEpoch() + gm->getSystemUptimeMillis());
    // The half second is dropped, not rounded up.
    EXPECT_EQ(gm->getUtcSecond(), 1'700'000'008);
    EXPECT_EQ(gm->getUtcDate(), 1'700'000'008'500 / kDayMs);
}

TEST_F(GameManagerTest, UptimeComesFromTheActivityWhenItOffersIt) {
    // No activity is defined yet, so the uptime comes from the platform's own clock.
    sys::pinUptimeMillis(9'000);
    auto* gm = GameManager::In();
    EXPECT_EQ(gm->getSystemUptimeMillis(), 9'000);
    EXPECT_EQ(gm->getSystemUptime(), 9);

    java().defineActivity();
    java().answer(platform::jni::kActivityClass, "JniGetSystemUptimeMillis", "()J", std::int64_t(123'456), true);
    java().answer(platform::jni::kActivityClass, "JniGetSystemUptime", "()J", std::int64_t(123), true);
    // The same manager object now gives the Java answers, so the uptime source is chosen again on
    // each call and not kept. Milliseconds and seconds come from two separate Java methods.
    EXPECT_EQ(gm->getSystemUptimeMillis(), 123'456);
    EXPECT_EQ(gm->getSystemUptime(), 123);
}

// The count as 32-bit arithmetic makes it, every step wrapping.
std::int32_t remainIn32Bits(std::int64_t day, std::int64_t clockSeconds) {
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. For day
    // 30,000 the end is 30,001 * 86,400 = 2,592,086,400, beyond a signed 32-bit number, yet the
    // difference to a clock near it still comes out right.
    const std::uint32_t end = (std::uint32_t(day) + 1u) * 86'400u;
    return std::int32_t(end - std::uint32_t(clockSeconds));
}

TEST_F(GameManagerTest, RemainClockIsThe32BitCountWhereverTheDifferenceFits) {
    // The stored day is written to userInfo further down, so the records are made first.
    InitUserInfo();
    struct Case {
        std::int64_t day;  // the stored "lastday_clock" day
        std::int64_t clockDay;
        std::int64_t secondOfDay;
        std::int64_t remain;
    };
    // The count expected when the true difference is below the 32-bit range. Day 0 against day
    // 30,000 gives 86,400 - 2,592,000,000 = -2,591,913,600, which is held at the minimum.
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    // Day 30000 is in 2052: (day + 1) * 86400 and the clock pass 32 bits, and
    // the count still fits. A stored day 0 against a clock in 2052 does not fit.
    const Case cases[] = {
        {19'000, 19'000, 3'600, 86'400 - 3'600}, {19'000, 19'000, 0, 86'400},
        {30'000, 30'000, 86'399, 1},             {30'000, 30'000, 60, 86'400 - 60},
        {30'000, 29'999, 0, 2 * 86'400},         {0, 30'000, 0, kMin},
    };
    for (const Case& c : cases) {
        // A new manager for each case, since the previous one keeps the base of its own clock.
        GameManager::reset();
        const std::int64_t clock = c.clockDay * 86'400 + c.secondOfDay;
        sys::pinUptimeMillis(10'000);
        sys::pinUtcMillis(clock * 1000);
        auto* gm = GameManager::In();
        EXPECT_EQ(gm->getClock(), 10);
        setNMS(userInfo[4], std::int32_t(c.day));
        EXPECT_EQ(gm->getClockDate(), c.clockDay);
        EXPECT_EQ(gm->getRemainClock(), c.remain) << "day " << c.day;
        if (c.remain != kMin) {
            EXPECT_EQ(gm->getRemainClock(), remainIn32Bits(c.day, clock)) << "day " << c.day;
        } else {
            // Wrapping would turn -2,591,913,600 into 1,703,053,696, a long wait still to come
            // instead of a day long past.
            EXPECT_NE(remainIn32Bits(c.day, clock), c.remain);  // the 32-bit form wraps
        }
        // The clock as fixed by getClock goes on with the uptime, not with the device clock.
        sys::pinUtcMillis(0);
        sys::pinUptimeMillis(11'000);
        if (c.remain != kMin) {
            // One more second of uptime leaves one second less, although the device clock has just
            // been set to 0. The held minimum is left out because it does not count down.
            EXPECT_EQ(gm->getRemainClock(), c.remain - 1);
        }
    }
}

TEST_F(GameManagerTest, DeviceLanguageMapsToTheGameLanguage) {
    struct Case {
        int device, game;
    };
    // The device and the game number languages differently: device code 8 becomes 1, and 2 becomes
    // 4. Codes without a language of their own, -1 included, fall back to 0.
    const Case cases[] = {{0, 0},  {1, 0},  {2, 4},  {3, 10}, {4, 5},  {5, 6},   {6, 0},  {7, 7},
                          {8, 1},  {9, 3},  {10, 0}, {11, 8}, {12, 0}, {15, 15}, {16, 0}, {18, 0},
                          {19, 2}, {20, 9}, {21, 13}, {22, 12}, {23, 0}, {24, 11}, {25, 0}, {-1, 0}};
    for (const Case& c : cases) {
        // The country code is kept after its first use, so without the reset later cases would
        // read the first one's answer.
        GameManager::reset();
        app::engineHooks().deviceLanguage = [&c] { return c.device; };
        EXPECT_EQ(GameManager::In()->getLanguageCode(), c.game) << "device language " << c.device;
        EXPECT_EQ(GameManager::In()->getCountryCode(), c.game);
    }
}

TEST_F(GameManagerTest, CountryCodeIsCachedAfterTheFirstCall) {
    int device = 8;
    app::engineHooks().deviceLanguage = [&device] { return device; };
    auto* gm = GameManager::In();
    EXPECT_EQ(gm->getCountryCode(), 1);
    device = 9;
    // Device code 9 would map to 3; the answer stays 1 because the code was kept at the first
    // call.
    EXPECT_EQ(gm->getCountryCode(), 1);
}

TEST_F(GameManagerTest, CohortEventsByKindAndRange) {
    defineJava("JniAdbrixCohort", "(Ljava/lang/String;I)V");
    struct Case {
        int kind, value;
        const char* event;  // null: nothing is sent
    };
    // Values sit on both sides of the range edges: 15 is still in the first level range and 16
    // opens the second. Levels end at 45, visits have no upper end, and 11,000 itself still counts
    // as under. A value below the ranges or an unknown kind sends nothing.
    const Case cases[] = {
        {1, 1, "level_1_15"},           {1, 15, "level_1_15"},          {1, 16, "level_16_30"},
        {1, 45, "level_31_45"},         {1, 46, nullptr},               {1, 0, nullptr},
        {2, 0, nullptr},                {2, 10, "visit_1_10_times"},    {2, 11, "visit_11_20_times"},
        {2, 21, "visit_21_inf_times"},  {2, 1'000'000, "visit_21_inf_times"},
        {3, 11000, "under_11000_won"},  {3, 11001, "under_55000_won"},  {3, 55001, "over_55000_won"},
        {3, -5, nullptr},               {4, 5, nullptr},
    };
    for (const Case& c : cases) {
        // The record is emptied so that the count below belongs to this case alone.
        java().clearCalls();
        GameManager::In()->adbrixCohort(c.kind, c.value);
        auto calls = java().callsTo("JniAdbrixCohort");
        if (!c.event) {
            EXPECT_TRUE(calls.empty()) << c.kind << "/" << c.value;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.kind << "/" << c.value;
        EXPECT_EQ(calls[0].stringArg(0), c.event);
        // The kind travels beside the event name as the second argument; the value itself is not
        // sent.
        EXPECT_EQ(calls[0].intArg(1), c.kind);
    }
}

TEST_F(GameManagerTest, ToastSpeaksTheDeviceLanguageAndRefusesUnknownRows) {
    defineJava("JniToastMessage", "(Ljava/lang/String;)V");
    defineJava("JniToastCenterMessage", "(Ljava/lang/String;)V");
    app::engineHooks().deviceLanguage = [] { return 8; };  // Korean device
    // The two settings disagree on purpose. Device code 8 maps to game language 1, so the expected
    // text is column 1 of row 3, not column 0.
    optionInfo.country = 0;                                   // the player chose English

    auto* gm = GameManager::In();
    gm->toast(3);
    gm->toastCenter(3);
    // Row 9 lies past the end and -1 before the start; neither may reach Java, so one call remains
    // for each kind of toast.
    gm->toast(9);
    gm->toast(-1);
    gm->toastCenter(1000);

    auto toasts = java().callsTo("JniToastMessage");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].stringArg(0), multiText(popupLackMsg, 3, 1));
    auto centred = java().callsTo("JniToastCenterMessage");
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred[0].stringArg(0), multiText(popupLackMsg, 3, 1));
}

TEST_F(GameManagerTest, JavaCallsCarryTheirArguments) {
    // One row for each call: what to run, then the Java method, signature and arguments it must
    // produce. The signature has to match the defined method exactly, and the arguments are
    // compared by type as well as value.
    struct Case {
        std::function<void(GameManager*)> act;
        const char* method;
        const char* sig;
        std::vector<platform::jni::Arg> args;
    };
    const std::string S = "(Ljava/lang/String;)V";
    const std::string V = "()V";
    const Case cases[] = {
        {[](GameManager* g) { g->runAppStart(); }, "JniActStart", "()V", {}},
        {[](GameManager* g) { g->inAppPurchaseHold(); }, "JniPurchaseHold", "()V", {}},
        {[](GameManager* g) { g->inAppPurchaseBegin(); }, "JniPurchaseBegin", "()V", {}},
        {[](GameManager* g) { g->toast(std::string("hi")); }, "JniToastMessage", "(Ljava/lang/String;)V",
         {std::string("hi")}},
        {[](GameManager* g) { g->keepScreenOn(); }, "JniKeepScreenOn", "()V", {}},
        {[](GameManager* g) { g->stopScreenOn(); }, "JniStopScreenOn", "()V", {}},
        {[](GameManager* g) { g->OpenUrl("https://example.org"); }, "JniOpenUrl", "(Ljava/lang/String;)V",
         {std::string("https://example.org")}},
        {[](GameManager* g) { g->OpenAds("ad"); }, "JniOpenAds", "(Ljava/lang/String;)V", {std::string("ad")}},
        {[](GameManager* g) { g->OpenShare("look"); }, "JniOpenShare", "(Ljava/lang/String;)V",
         {std::string("look")}},
        {[](GameManager* g) { g->OpenReview(); }, "JniOpenReview", "()V", {}},
        {[](GameManager* g) { g->OpenMarket(); }, "JniOpenMarket", "()V", {}},
        {[](GameManager* g) { g->findISO3166Code(); }, "JniGetISO3166Code", "()V", {}},
        {[](GameManager* g) { g->firstTimeExperience("tutorial"); }, "JniFirstTimeExperience",
         "(Ljava/lang/String;)V", {std::string("tutorial")}},
        {[](GameManager* g) { g->adbrixRetention("stage"); }, "JniAdbrixRetention1", "(Ljava/lang/String;)V",
         {std::string("stage")}},
        {[](GameManager* g) { g->adbrixRetention("stage", "3"); }, "JniAdbrixRetention2",
         "(Ljava/lang/String;Ljava/lang/String;)V", {std::string("stage"), std::string("3")}},
        {[](GameManager* g) { g->SingularEvent("open"); }, "JniSingularEvent", "(Ljava/lang/String;)V",
         {std::string("open")}},
        {[](GameManager* g) { g->SingularEvent_Purchase("ruby", 5); }, "JniSingularEvent_Purchase",
         "(Ljava/lang/String;I)V", {std::string("ruby"), std::int32_t(5)}},
        {[](GameManager* g) { g->SingularEvent_UseCash("gacha", 30); }, "JniSingularEvent_UseCash",
         "(Ljava/lang/String;I)V", {std::string("gacha"), std::int32_t(30)}},
    };
    for (const Case& c : cases) {
        // The reset also removes the method defined for the row before, so the first run meets a
        // Java side without it and must pass over the call quietly. The second run, with the
        // method defined, must make exactly one call.
        java().reset();
        c.act(GameManager::In());
        EXPECT_EQ(java().calls().size(), 0u) << c.method << " is absent: no call";
        defineJava(c.method, c.sig);
        c.act(GameManager::In());
        auto calls = java().calls();
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].name, c.method);
        EXPECT_EQ(calls[0].sig, c.sig);
        // The call goes to a static method, not to one of an object.
        EXPECT_FALSE(calls[0].instance);
        EXPECT_EQ(calls[0].args, c.args) << c.method;
    }
}

class PurchaseTest : public GameManagerTest {
protected:
    // Both methods are defined up front because a call to an absent Java method is skipped, and
    // the tests would then find nothing recorded.
    void SetUp() override {
        GameManagerTest::SetUp();
        InitUserInfo();
        defineJava("JniPurchase", "(Ljava/lang/String;)V");
        defineJava("JniPurchaseInit", "(Ljava/lang/String;)V");
    }
};

TEST_F(PurchaseTest, ProductIdsAreReadFromThePriceTable) {
    // Gives each of the ten products an id; entries 8 and 9 are then replaced by the two longest
    // lengths.
    for (int i = 0; i < 10; ++i) setProductId(i, "ruby_0" + std::to_string(i));
    setProductId(8, "eleven_char");   // 11 characters and the end byte
    setProductId(9, "twelve_chars");  // 12 characters fill the three words
    // The ids go to Java as one text, joined by commas in index order. An id of 12 characters
    // leaves no room for an end byte, so the reader must stop at the field's length or it would
    // run into what follows.
    GameManager::In()->inAppPurchaseInit();
    auto calls = java().callsTo("JniPurchaseInit");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].stringArg(0),
              "ruby_00,ruby_01,ruby_02,ruby_03,ruby_04,ruby_05,ruby_06,ruby_07,eleven_char,twelve_chars");
}

TEST_F(PurchaseTest, APurchaseAsksForItsProductWithTheWaitOverlayOn) {
    setProductId(3, "ruby_pack_3");
    // Sets up a running scene for the wait overlay: this thread counts as the engine thread, the
    // layer sits under tag 0, and one frame is stepped so that the scene has taken over.
    platform::setEngineThread(std::this_thread::get_id());
    eng::Scene* scene = eng::Scene::create();
    auto* layer = eng::createAutoreleased<MenuLayer>();
    scene->addChild(layer, 0, 0);
    eng::Director::getInstance()->runWithScene(scene);
    platform::FrameLoop::instance().step();

    auto* gm = GameManager::In();
    // The valid indexes are 0 to 9, so 10 and -1 are the nearest ones outside.
    gm->inAppPurchase(10);
    gm->inAppPurchase(-1);
    EXPECT_FALSE(layer->m_bLock) << "an index outside the ten products waits for nothing";
    gm->inAppPurchase(3);
    auto calls = java().callsTo("JniPurchase");
    ASSERT_EQ(calls.size(), 1u) << "an index outside the ten products asks for nothing";
    EXPECT_EQ(calls[0].stringArg(0), "ruby_pack_3");
    // The wait shows on the running layer in two ways: its lock is set and a dimming child is
    // added.
    EXPECT_TRUE(layer->m_bLock);
    EXPECT_NE(layer->getChildByTag(MenuLayer::kTagDim), nullptr);
}

TEST_F(GameManagerTest, ScreenCaptureBecomesATextureOnlyWhenTheBytesCoverTheScreen) {
    java().defineActivity();
    // A screen of 4 x 2 pixels at 4 bytes each needs 32 bytes.
    app::engineHooks().screenPixels = [] { return std::pair<int, int>{4, 2}; };
    auto* gm = GameManager::In();

    // The activity exists but has no capture method yet, so the answer is null.
    EXPECT_EQ(gm->screenCapture(), nullptr) << "no capture method";

    java().answer(platform::jni::kActivityClass, "JniScreenCapture", "()[B", platform::jni::Bytes(31, 7), true);
    EXPECT_EQ(gm->screenCapture(), nullptr) << "31 bytes do not cover 4 x 2 pixels";
    // The short capture was dropped before the engine was asked for a texture.
    EXPECT_TRUE(app::engineCalls().empty());

    // The Java side hands the array over as a reference; it is copied and let go.
    java().react(
        platform::jni::kActivityClass, "JniScreenCapture", "()[B",
        [](const Call&) -> Answer { return java().newBytes(platform::jni::Bytes(32, 9)).id; }, true);
    EXPECT_NE(gm->screenCapture(), nullptr);
    EXPECT_EQ(app::engineCalls(), std::vector<std::string>{"addRawTexture /screen_capture 4x2 32"});
    // The array reference and the hold on its bytes must both be given back; Java references left
    // behind would pile up with each capture.
    EXPECT_EQ(java().liveRefs(), 0);
    EXPECT_EQ(java().liveAcquisitions(), 0);
}

}  // namespace
