#include "app/entry/java_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/callbacks_fixture.h"
#include "app/core/game_manager.h"
#include "app/entry/platform_callbacks.h"
#include "app/rules/achievements.h"
#include "platform/jni/bridge.h"
#include "shop/popup_home_option.h"
#include "ui/popup_box.h"

namespace {

namespace Utils = com::zembrel::utils::NativeUtils;

class JavaEntriesTest : public testing_support::CallbacksFixture {
protected:
    void SetUp() override {
        CallbacksFixture::SetUp();
        initAchievement();
    }
    void TearDown() override {
        MenuLayer::clearPopup(false);
        resetAchievements();
        CallbacksFixture::TearDown();
    }

    static platform::jni::Bridge& java() { return platform::jni::Bridge::instance(); }
    static void defineJava(const char* name, const char* sig) {
        java().define(platform::jni::kActivityClass, name, sig);
    }
    static int topBoxCode() {
        auto* box = dynamic_cast<PopupBox*>(MenuLayer::getPopup());
        return box ? box->code() : -1;
    }
    static int unlockedRows() {
        int n = 0;
        for (int i = 0; i < kAchiRows; ++i) n += achiInfo[i].unlocked != 0;
        return n;
    }
    // Runs the entry as the Java side does, on a thread of its own.
    template <class F>
    static void fromJava(F entry) {
        std::thread java(entry);
        java.join();
    }
};

// The permission reports each show their box at the next frame, as a popup
// at the box layer; the go-ahead shows none and continues the flow.
TEST_F(JavaEntriesTest, ThePermissionReportsShowTheirBoxAtTheNextFrame) {
    defineJava("JniRequestPermissionProgress", "()V");
    struct Row {
        const char* name;
        void (*entry)(std::int32_t);
        std::int32_t value;
        int box;  // -1: none
        std::size_t progress;
    } rows[] = {
        {"refused for good", AppActivity::nativePermissionRefused, 0, 0x4118, 0},
        {"refused, may ask again", AppActivity::nativePermissionRefused, 5, 0x4417, 0},
        {"refused, a value past one byte", AppActivity::nativePermissionRefused, 256, 0x4417, 0},
        {"to be explained", AppActivity::nativePermissionConfirm, 1, 0xC116, 0},
        {"to be explained, a value past one byte", AppActivity::nativePermissionConfirm, 256, 0xC116, 0},
        {"granted", AppActivity::nativePermissionConfirm, 0, -1, 1},
    };
    runLayer<MenuLayer>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MenuLayer::clearPopup(false);
        java().clearCalls();
        fromJava([&r] { r.entry(r.value); });
        EXPECT_EQ(topBoxCode(), -1) << "nothing before the frame";
        EXPECT_EQ(java().callCount("JniRequestPermissionProgress"), 0u);
        frame();
        EXPECT_EQ(topBoxCode(), r.box);
        if (r.box != -1) {
            EXPECT_EQ(MenuLayer::getPopup()->getLocalZOrder(), MenuLayer::kIdBox);
        }
        EXPECT_EQ(java().callCount("JniRequestPermissionProgress"), r.progress);
    }
}

// The unlock report marks the first row of that id only, at the next frame;
// an id no row has marks none.
TEST_F(JavaEntriesTest, AnUnlockReportMarksItsRowAtTheNextFrame) {
    const std::string id = achiInfo[4].id;
    fromJava([] { Utils::nativeUnlockedAchievement("no-such-achievement"); });
    frame();
    EXPECT_EQ(unlockedRows(), 0);

    fromJava([id] { Utils::nativeUnlockedAchievement(id); });
    EXPECT_EQ(unlockedRows(), 0) << "nothing before the frame";
    frame();
    EXPECT_EQ(achiInfo[4].unlocked, 1);
    EXPECT_EQ(unlockedRows(), 1);

    // A report before the table exists changes nothing and does not fail.
    resetAchievements();
    Utils::nativeUnlockedAchievement(id);
    frame();
    EXPECT_EQ(achiInfo, nullptr);
}

TEST_F(JavaEntriesTest, TheAccountNameIsStoredAtTheNextFrame) {
    GameManager::In()->setAccountName("old");
    fromJava([] { Utils::nativeAccountName("a@b"); });
    EXPECT_EQ(GameManager::In()->getAccountName(), "old");
    frame();
    EXPECT_EQ(GameManager::In()->getAccountName(), "a@b");
    for (const auto& line : platform::logLines()) EXPECT_EQ(line.text.find("a@b"), std::string::npos) << line.text;
}

// The sign-in report redraws the game-service buttons of the options popup
// and the home tab, signed in or out as reported.
TEST_F(JavaEntriesTest, TheSignInReportRedrawsTheButtons) {
    runMap();
    openPopup<PopupHomeOption>();
    fromJava([] { Utils::nativeLeaveSignIn(0, true); });
    EXPECT_TRUE(calls().empty());
    frame();
    EXPECT_EQ(calls(), (Calls{"PopupHomeOption.changePlatformButton 0 0", "MenuMapHome.changePlatformButton 0"}));
    platform::clearLog();
    fromJava([] { Utils::nativeLeaveSignIn(9, false); });
    frame();
    EXPECT_EQ(calls(), (Calls{"PopupHomeOption.changePlatformButton 1 0", "MenuMapHome.changePlatformButton 1"}));
}

TEST_F(JavaEntriesTest, TheNoVideoReportToastsAtTheNextFrame) {
    defineJava("JniToastMessage", "(Ljava/lang/String;)V");
    fromJava([] { Utils::nativeShowNoVideoToast(); });
    EXPECT_EQ(java().callCount("JniToastMessage"), 0u);
    frame();
    const auto toasts = java().callsTo("JniToastMessage");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].stringArg(0), "No playable videos. Please try again later.");
    EXPECT_EQ(toasts[0].thread, std::this_thread::get_id()) << "toasted from the engine thread";
}

// The ad reports: the video's kind 2 is written at once, kind 3 pays at the
// next frame; the start of a video and its becoming playable act at the next
// frame; the reports that mean nothing change nothing.
TEST_F(JavaEntriesTest, TheAdReports) {
    runMap();
    storeVungleOn(0);
    fromJava([] {
        AppVungle::nativeVungleAdUnavailable("no fill");
        Utils::nativeLeaveAdMiddle();
        Utils::nativeRewardVideoAdFlag(2);
        AppVungle::nativeVungleAdPlayableChanged(true);
        AppVungle::nativeVungleAdStart();
    });
    EXPECT_EQ(loadVungleOn(), 1) << "kind 2 is written by the Java thread itself";
    EXPECT_FALSE(map->isScheduled(kAdPlayWaitKey));
    EXPECT_EQ(platform::HandoverQueue::instance().pending(), 2u) << "one step for the playable ad, one for the start";
    frame();
    EXPECT_TRUE(map->isScheduled(kAdPlayWaitKey));
}

}  // namespace
