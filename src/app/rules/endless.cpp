#include "app/rules/endless.h"

#include <cstring>

#include "app/core/game_manager.h"
#include "app/core/host.h"
#include "app/core/records.h"
#include "app/rules/infinite_registration.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "save/save_manager.h"

int endlessMode = 0;
int endlessStage = 0;
std::int8_t endlessGame[kEndlessSlots] = {};

namespace {

constexpr std::int64_t kDayMillis = 86'400'000;
constexpr int kHubScene = 6;
// Message 35 (no server time) and message 5 (sign in first; with value 1 its
// OK opens the options), OK only, not closable.
constexpr int kNoNetworkBox = 16675, kSignInNeededBox = 16645;

// Run stages after the 24th cycle through the last eight slots.
constexpr int kFirstSlots = 24;
constexpr int kCycleStart = 16;
constexpr int kCycleSlots = 8;
constexpr int kRows = 16;

}  // namespace

void hInfiniteEntryCheck() {
    if (GameManager::In()->getServerClockOffset() == 0) {
        showMessageBox(kNoNetworkBox, 0);
        return;
    }
    if (registration::nick().empty()) {
        openInfiniteLogin();
        return;
    }
    const bool social = registration::withFacebook();
    if (FBManager::In()->isSignedIn()) {
        if (!social)
            openInfiniteIdChange(false);
        else if (registration::socialIdNumber() == registration::facebookId())
            registration::enter();
        else
            openInfiniteIdChange(true);
        return;
    }
    if (!social) {
        registration::enter();
        return;
    }
    // Its OK opens the options, where the player signs in.
    showMessageBox(kSignInNeededBox, 1);
}

void fEndlessInit() {
    StoreManager::clearCurrTopRanking();
    StoreManager::clearCurrMyRanking();
    StoreManager::In()->currOwnerRanking.reset();

    GameManager* gm = GameManager::In();
    if (gm->getServerClockOffset() != 0) {
        const auto day = static_cast<std::int32_t>(gm->getUtcMillis() / kDayMillis);
        setEndlessDays(day);
        gm->adbrixRetention("InfinitePopup");
        FirebaseManager::In()->readEndlessTopRanking();
        closeDoorsTo(kHubScene);
        return;
    }
    // The day is the server's: without it the player enters again once it has come.
    showNoServerTimeBox();
    FirebaseManager::In()->readTime();
}

void fEndlessStage(int n) {
    if (n < 1) {
        // Run stages count from 1; anything lower would read before the slots.
        platform::log(platform::LogLevel::Warn, "fEndlessStage", "run stage %d is not a run stage", n);
        return;
    }
    const int slot = n <= kFirstSlots ? n - 1 : kCycleStart + (n - kFirstSlots - 1) % kCycleSlots;
    const int row = slot < kRows ? slot : slot - kCycleSlots;
    SaveManager::In()->loadRealStep(kEndlessStepBase + 3 * row + endlessGame[slot]);
}

void hInfiniteSetOperaotrNPlane() {
    scoreInfo[kScoreEndlessOperator] = fOperatorFindForUse(1);
    scoreInfo[kScoreEndlessPlane] = fPlaneFindForUse(1);
    SaveManager::In()->saveScoreInfo(1);
}

int hFindCountryNumber(std::int32_t code) {
    // The value's bytes, low first, read as a text.
    const auto bits = static_cast<std::uint32_t>(code);
    char text[5] = {};
    for (int b = 0; b < 4; ++b) text[b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
    for (int i = 0; i < kUnknownCountry; ++i) {
        if (std::strcmp(text, g_aCountryCode[i]) == 0) return i;
    }
    return kUnknownCountry;
}

int hInfiniteShopVisibleCount() {
    int n = 0;
    for (const IfWarMedalShopRow& row : g_aIfWarMedalShopData) n += row.shown != 0;
    return n;
}
