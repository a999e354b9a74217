/*
 * Connects the Java side's reports on ads, account and permission with the game. Ad and sign-in
 * reports go to the platform callbacks, which do their own posting; toast, achievement, account
 * name and permission boxes are posted from here. Popups and achievement rows are thus touched on
 * the engine thread alone.
 */
#include "app/entry/java_entries.h"

#include <functional>
#include <utility>

#include "app/core/game_manager.h"
#include "app/entry/platform_callbacks.h"
#include "app/rules/achievements.h"
#include "online/native_utils.h"
#include "platform/base/handover.h"
#include "ui/menu_layer.h"
#include "ui/popup_box.h"

namespace {

// Message 22, the storage permission explained: large, OK only, not closable.
constexpr int kPermissionAskBox = 0xC116;
// Message 23, the permission cancelled: the retry pair, not closable.
constexpr int kPermissionRetryBox = 0x4417;
// Message 24, the permission refused, the way to the settings: OK only, not closable.
constexpr int kPermissionSettingsBox = 0x4118;

constexpr const char* kNoVideoToast = "No playable videos. Please try again later.";

void onEngineThread(std::function<void()> step) { platform::HandoverQueue::instance().post(std::move(step)); }

void showBox(int code) { MenuLayer::addPopup(PopupBox::create(code, 0), MenuLayer::kIdBox); }

// Sets the row's flag in memory and saves nothing. An id that matches no row changes nothing.
void markUnlocked(const std::string& id) {
    // The table may not exist yet when the report comes in; the unlock is then dropped.
    if (!achiInfo) return;
    for (int i = 0; i < kAchiRows; ++i) {
        AchiInfo& row = achiInfo[i];
        // A row can lack a platform id, and comparing a std::string with a null pointer is
        // undefined, so the null test must come first.
        if (!row.id || id != row.id) continue;
        row.unlocked = 1;
        return;
    }
}

}  // namespace

namespace AppVungle {

void nativeVungleAdStart() { hVungleStartAd(); }

void nativeVungleAdUnavailable(const std::string&) {}

void nativeVungleAdPlayableChanged(bool playable) { hVunglePlayAbleChanged(playable); }

}  // namespace AppVungle

namespace com::zembrel::utils::NativeUtils {

void nativeLeaveAdMiddle() {}

void nativeRewardVideoAdFlag(std::int32_t flag) { hRewardVideoAdFlag(flag); }

// The flag tells of a sign-out: true leads to the sign-out callback, false to the sign-in one.
void nativeLeaveSignIn(std::int32_t, bool signedOut) {
    if (signedOut) {
        hPlatformAfterSignOut();
    } else {
        hPlatformAfterSignIn();
    }
}

void nativeShowNoVideoToast() {
    onEngineThread([] { GameManager::In()->toast(kNoVideoToast); });
}

void nativeUnlockedAchievement(const std::string& id) {
    onEngineThread([id] { markUnlocked(id); });
}

void nativeAccountName(const std::string& name) {
    onEngineThread([name] { GameManager::In()->setAccountName(name); });
}

}  // namespace com::zembrel::utils::NativeUtils

namespace AppActivity {

void nativePermissionConfirm(std::int32_t value) {
    // Any value but 0, negative ones included, asks for the explanation; 0 skips the box and goes
    // straight on with the permission request.
    const bool explain = value != 0;
    onEngineThread([explain] {
        if (explain) {
            showBox(kPermissionAskBox);
        } else {
            ::NativeUtils::requestPermissionProgress();
        }
    });
}

void nativePermissionRefused(std::int32_t again) {
    const bool retry = again != 0;
    onEngineThread([retry] { showBox(retry ? kPermissionRetryBox : kPermissionSettingsBox); });
}

}  // namespace AppActivity
