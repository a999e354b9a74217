#pragma once
// The game manager: the process-wide service object of the meta-game. It
// keeps the clocks (device clock, uptime, the server-corrected UTC time), the
// device id, account and language, and it is the caller of the Java side for
// the store, toasts, web and store pages, sharing, the screen-on control and
// the analytics events. Created on first use by In() and kept for the whole
// process; everything but the country code runs on the engine thread.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "app/core/engine_hooks.h"

class GameManager {
public:
    // One plain, non-recursive mutex for the whole process. It guards every
    // value-slot access (one access per lock) and every save-file read and
    // write; never hold it while calling a slot operation.
    static std::mutex _mutex;

    static GameManager* In();
    // Forgets the object, so that the next In() makes a fresh one (tests).
    static void reset();

    // --- clocks ---
    std::int64_t getSystemUptime();        // seconds since boot
    std::int64_t getSystemUptimeMillis();  // milliseconds since boot
    // Server clock offset + boot epoch + uptime: the device's UTC time at
    // creation advanced by the uptime until the server time is known, afterwards
    // the server's time advanced by the uptime. Moving the device clock during
    // the run never moves it.
    std::int64_t getUtcMillis();
    std::int64_t getUtcSecond() { return getUtcMillis() / 1000; }
    std::int64_t getUtcDate() { return getUtcMillis() / 86'400'000; }
    // The server's answer: its UTC time in milliseconds.
    void setServerTime(std::int64_t serverMillis);
    // Milliseconds; 0 while the server time is not known.
    std::int64_t getServerClockOffset() const { return m_llServerOffset; }
    std::int64_t getBootEpoch() const { return m_llBootEpoch; }
    // Fixes the device clock against the uptime; returns the uptime in seconds.
    std::int64_t getClock();
    std::int32_t getClockDate();
    // Seconds left until the end of the day held in the "lastday_clock" slot,
    // by the device clock as fixed at the last getClock.
    std::int32_t getRemainClock();
    std::int32_t getRemainUTC() { return 0; }
    std::int32_t checkNewday() { return 0; }
    std::int32_t isHD() { return 0; }
    std::int32_t loadedCount() { return 0; }
    void loadedValue(std::int32_t n) { m_nLoadedValue = n - 1; }

    // --- device and language ---
    // The game language of the device language.
    std::int32_t getLanguageCode();
    // The device's language index, the first language choice and the language of toasts.
    std::int32_t getCountryCode();
    void findISO3166Code();
    // The two-letter country code as two bytes in memory order, zero above.
    std::int32_t getISO3166Code();
    // Takes the first two bytes of the text. Safe from any thread.
    static void setISO3166Code(const std::string& text);
    void setDeviceId(const std::string& id) { m_strDeviceId = id; }
    const std::string& getDeviceId() const { return m_strDeviceId; }
    void setAccountName(const std::string& name) { m_strAccountName = name; }
    const std::string& getAccountName() const { return m_strAccountName; }
    void setLanguageFolderCode(const std::string& code) { m_strLangFolder = code; }
    const std::string& getLanguageFolderCode() const { return m_strLangFolder; }
    bool isPurchaseHeld() const { return m_bPurchaseHeld; }
    void setPurchaseHeld(bool held) { m_bPurchaseHeld = held; }

    // --- Java calls ---
    void runAppStart();
    void inAppPurchaseInit();
    void inAppPurchase(int i);
    void inAppPurchaseHold();
    void inAppPurchaseBegin();
    void toast(int n);
    void toast(const std::string& text);
    void toastCenter(int n);
    void toastCenter(const std::string& text);
    void keepScreenOn();
    void stopScreenOn();
    void OpenUrl(const std::string& url);
    void OpenAds(const std::string& link);
    void OpenShare(const std::string& text);
    void OpenReview();
    void OpenMarket();
    void firstTimeExperience(const std::string& name);
    void adbrixRetention(const std::string& name);
    void adbrixRetention(const std::string& name, const std::string& detail);
    void adbrixCohort(int kind, int value);
    void SingularEvent(const std::string& name);
    void SingularEvent_Purchase(const std::string& name, int n);
    void SingularEvent_UseCash(const std::string& name, int n);
    // The screen as a texture under "/screen_capture"; null when the Java side
    // gave no picture or one smaller than the screen.
    app::TextureHandle screenCapture();
    void Pause();

    void agreeInfo() {}
    void actMarketApp(const std::string&) {}
    void actPelquin() {}
    void easyTracker(const std::string&) {}
    template <typename... Args>
    void easyCategory(Args&&...) {}

    // The country code, as two bytes in memory order.
    static std::atomic<std::int32_t> m_nISO3166;

private:
    GameManager();
    // The toast text n in the device's language; null for a row that does not exist.
    const char* lackMessage(int n);

    static GameManager* m_instance;

    std::string m_strDeviceId;
    bool m_bPurchaseHeld = false;
    std::int64_t m_llServerOffset = 0;
    std::int64_t m_llBootEpoch = 0;
    std::int64_t m_llClockOffset = 0;
    std::int32_t m_nLoadedValue = 0;
    std::int32_t m_nCountryIdx = -1;
    std::int32_t m_nLanguageIdx = -1;
    std::string m_strAccountName;
    std::string m_strLangFolder;
};
