#include "app/core/game_manager.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "app/core/host.h"
#include "app/core/products.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/text/dates.h"
#include "app/texts/texts.h"
#include "online/jni_helpers.h"
#include "platform/base/log.h"
#include "platform/base/system.h"
#include "platform/jni/bridge.h"

std::mutex GameManager::_mutex;
std::atomic<std::int32_t> GameManager::m_nISO3166{0};
GameManager* GameManager::m_instance = nullptr;

namespace {

// Device language as the engine numbers it -> game language.
constexpr std::int32_t kDeviceToGameLanguage[25] = {
    0,  0, 4,  10, 5,  6, 0, 7, 1, 3, 0, 8, 0,
    0,  0, 15, 0,  0,  0, 2, 9, 13, 12, 0, 11,
};

struct Cohort {
    int kind, low, high;  // high inclusive
    const char* name;
};

constexpr int kNoLimit = std::numeric_limits<int>::max();

constexpr Cohort kCohorts[] = {
    {1, 1, 15, "level_1_15"},
    {1, 16, 30, "level_16_30"},
    {1, 31, 45, "level_31_45"},
    {2, 1, 10, "visit_1_10_times"},
    {2, 11, 20, "visit_11_20_times"},
    {2, 21, kNoLimit, "visit_21_inf_times"},
    {3, 1, 11000, "under_11000_won"},
    {3, 11001, 55000, "under_55000_won"},
    {3, 55001, kNoLimit, "over_55000_won"},
};

// The uptime comes from the activity when the Java side offers it, else from
// the platform's own clock, which is the same source on the device.
bool activityHas(const char* method) {
    auto& bridge = platform::jni::Bridge::instance();
    return bridge.staticMethod(ACTIVITY_NAME, "JniGetActivity", "()Ljava/lang/Object;") &&
           bridge.instanceMethod(ACTIVITY_NAME, method, "()J");
}

void callS(const char* method, const std::string& text) {
    JniHelpers::jniCommonVoidCall_S(method, ACTIVITY_NAME, text);
}

}  // namespace

GameManager::GameManager() = default;

GameManager* GameManager::In() {
    if (!m_instance) {
        m_instance = new GameManager();
        m_instance->m_llServerOffset = 0;
        m_instance->m_llBootEpoch = platform::sys::utcMillis() - m_instance->getSystemUptimeMillis();
    }
    return m_instance;
}

void GameManager::reset() {
    delete m_instance;
    m_instance = nullptr;
    m_nISO3166.store(0);
}

// --- clocks ---

std::int64_t GameManager::getSystemUptime() {
    if (activityHas("JniGetSystemUptime")) return JniHelpers::jniLocalLongCall("JniGetSystemUptime", ACTIVITY_NAME);
    return platform::sys::uptimeMillis() / 1000;
}

std::int64_t GameManager::getSystemUptimeMillis() {
    if (activityHas("JniGetSystemUptimeMillis"))
        return JniHelpers::jniLocalLongCall("JniGetSystemUptimeMillis", ACTIVITY_NAME);
    return platform::sys::uptimeMillis();
}

std::int64_t GameManager::getUtcMillis() {
    // Until the server answers, the boot epoch carries the device's UTC time as
    // it was at creation, so the uptime alone moves the value: moving the device
    // clock during the run cannot move the UTC day (and the daily rewards).
    return m_llServerOffset + m_llBootEpoch + getSystemUptimeMillis();
}

void GameManager::setServerTime(std::int64_t serverMillis) {
    m_llBootEpoch = 0;
    m_llServerOffset = serverMillis - getSystemUptimeMillis();
}

std::int64_t GameManager::getClock() {
    std::int64_t uptime = getSystemUptime();
    m_llClockOffset = getsecond() - uptime;
    return uptime;
}

std::int32_t GameManager::getClockDate() {
    return std::int32_t((m_llClockOffset + getSystemUptime()) / 86400);
}

std::int32_t GameManager::getRemainClock() {
    // Computed in 64 bits. Wherever the true difference fits 32 bits this is
    // the same count as the 32-bit form (its wrap-arounds cancel out, in 2038
    // and after too); where it does not (a stored day far from the clock), the
    // 32-bit form would wrap to a meaningless count, and this clamps instead.
    std::int64_t day = userInfo ? getNMS(userInfo[4]) : 0;
    std::int64_t remain = (day + 1) * 86400 - (m_llClockOffset + getSystemUptime());
    return std::int32_t(std::clamp<std::int64_t>(remain, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// --- device and language ---

std::int32_t GameManager::getLanguageCode() {
    if (m_nLanguageIdx < 0) {
        int device = app::engineHooks().deviceLanguage();
        m_nLanguageIdx = device >= 0 && device < 25 ? kDeviceToGameLanguage[device] : 0;
    }
    return m_nLanguageIdx;
}

std::int32_t GameManager::getCountryCode() {
    if (m_nCountryIdx < 0) m_nCountryIdx = getLanguageCode();
    return m_nCountryIdx;
}

void GameManager::findISO3166Code() { JniHelpers::jniCommonVoidCall("JniGetISO3166Code", ACTIVITY_NAME); }

std::int32_t GameManager::getISO3166Code() { return m_nISO3166.load(); }

void GameManager::setISO3166Code(const std::string& text) {
    char bytes[4] = {};
    std::memcpy(bytes, text.data(), std::min<std::size_t>(text.size(), 2));
    std::int32_t code = 0;
    std::memcpy(&code, bytes, 4);
    m_nISO3166.store(code);  // one store: a reader sees both letters or neither
}

// --- Java calls ---

void GameManager::runAppStart() { JniHelpers::jniCommonVoidCall("JniActStart", ACTIVITY_NAME); }

void GameManager::inAppPurchaseInit() {
    std::string ids;
    for (int i = 0; i < kProducts; ++i) {
        if (i) ids += ",";
        ids += productId(i);
    }
    callS("JniPurchaseInit", ids);
}

void GameManager::inAppPurchase(int i) {
    if (i < 0 || i >= kProducts) {
        platform::log(platform::LogLevel::Warn, "GameManager", "no store product %d", i);
        return;
    }
    showNetworkWait();
    callS("JniPurchase", productId(i));
}

void GameManager::inAppPurchaseHold() { JniHelpers::jniCommonVoidCall("JniPurchaseHold", ACTIVITY_NAME); }

void GameManager::inAppPurchaseBegin() { JniHelpers::jniCommonVoidCall("JniPurchaseBegin", ACTIVITY_NAME); }

const char* GameManager::lackMessage(int n) {
    if (n < 0 || n >= kPopupLackRows) {
        platform::log(platform::LogLevel::Warn, "GameManager", "no toast text %d", n);
        return nullptr;
    }
    // Toasts speak the device's language, whatever the player chose for the screens.
    int language = getCountryCode();
    if (language < 0 || language >= kLanguages) language = 0;
    return multiText(popupLackMsg, n, language);
}

void GameManager::toast(int n) {
    if (const char* text = lackMessage(n)) toast(std::string(text));
}

void GameManager::toast(const std::string& text) { callS("JniToastMessage", text); }

void GameManager::toastCenter(int n) {
    if (const char* text = lackMessage(n)) toastCenter(std::string(text));
}

void GameManager::toastCenter(const std::string& text) { callS("JniToastCenterMessage", text); }

void GameManager::keepScreenOn() { JniHelpers::jniCommonVoidCall("JniKeepScreenOn", ACTIVITY_NAME); }

void GameManager::stopScreenOn() { JniHelpers::jniCommonVoidCall("JniStopScreenOn", ACTIVITY_NAME); }

void GameManager::OpenUrl(const std::string& url) { callS("JniOpenUrl", url); }

void GameManager::OpenAds(const std::string& link) { callS("JniOpenAds", link); }

void GameManager::OpenShare(const std::string& text) { callS("JniOpenShare", text); }

void GameManager::OpenReview() { JniHelpers::jniCommonVoidCall("JniOpenReview", ACTIVITY_NAME); }

void GameManager::OpenMarket() { JniHelpers::jniCommonVoidCall("JniOpenMarket", ACTIVITY_NAME); }

void GameManager::firstTimeExperience(const std::string& name) { callS("JniFirstTimeExperience", name); }

void GameManager::adbrixRetention(const std::string& name) { callS("JniAdbrixRetention1", name); }

void GameManager::adbrixRetention(const std::string& name, const std::string& detail) {
    JniHelpers::jniCommonVoidCall_SS("JniAdbrixRetention2", ACTIVITY_NAME, name, detail);
}

void GameManager::adbrixCohort(int kind, int value) {
    for (const auto& c : kCohorts) {
        if (c.kind == kind && value >= c.low && value <= c.high) {
            JniHelpers::jniCommonVoidCall_SI("JniAdbrixCohort", ACTIVITY_NAME, c.name, kind);
            return;
        }
    }
}

void GameManager::SingularEvent(const std::string& name) { callS("JniSingularEvent", name); }

void GameManager::SingularEvent_Purchase(const std::string& name, int n) {
    JniHelpers::jniCommonVoidCall_SI("JniSingularEvent_Purchase", ACTIVITY_NAME, name, n);
}

void GameManager::SingularEvent_UseCash(const std::string& name, int n) {
    JniHelpers::jniCommonVoidCall_SI("JniSingularEvent_UseCash", ACTIVITY_NAME, name, n);
}

app::TextureHandle GameManager::screenCapture() {
    auto pixels = JniHelpers::jniLocalByteArrayCall("JniScreenCapture", ACTIVITY_NAME);
    auto [width, height] = app::engineHooks().screenPixels();
    // Four bytes a pixel for the whole screen; anything shorter would be read past its end.
    std::int64_t need = std::int64_t(width) * height * 4;
    if (width <= 0 || height <= 0 || std::int64_t(pixels.size()) < need) {
        platform::log(platform::LogLevel::Warn, "GameManager", "screen capture of %zu bytes for %dx%d refused",
                      pixels.size(), width, height);
        return nullptr;
    }
    pixels.resize(std::size_t(need));
    return app::engineHooks().addRawTexture("/screen_capture", pixels, width, height);
}

void GameManager::Pause() { restartSignWait(); }
