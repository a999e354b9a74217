#pragma once
// The options record, saved as "option.bin" (plain JSON) by the save layer.
// Signed bytes unless said, each at its fixed position; the default values
// are the reset values of a new player, except "mail_last" and the version
// code, which the reset leaves alone.
#include <atomic>
#include <cstddef>
#include <cstdint>

struct OptionInfo {
    std::int8_t sound = 1;          // "sound": effect sounds on (1) or off (0)
    std::int8_t music = 1;          // "music": background music on (1) or off (0)
    // The control settings.
    std::int8_t sensitivity = 1;    // "sensitivity": 0..2
    std::int8_t quality = 0;        // "quality": the doubled, smoothed arcade picture when not 0
    std::int8_t push = 1;           // "push"
    std::int8_t button = 1;         // "button": 0..3
    std::int8_t doubleTap = 0;      // "doubleTap": 0..3
    std::int8_t twoTap = 0;         // "twoTap": 0..3
    std::int8_t soundVolume = 100;  // "soundVolume": signed percent
    std::int8_t musicVolume = 100;  // "musicVolume": percent
    std::int8_t ranking = 0;        // "ranking": show the area ranking after a result
    std::int8_t country = -1;       // "country": the text language, -1 until chosen
    std::int8_t mailNew = 0;        // "mail_new": a new mail is waiting
    std::int64_t mailLast = 0;      // "mail_last"
    std::int8_t createAuth = 0;     // "create_auth"
    std::int8_t loginApp = 0;       // "login_app"
    std::int32_t countApp = 0;      // "count_app"
    std::int8_t dailyCheckFlag = 0; // "daily_check_flag": 0 none, 1 first gift due, 2 daily reward due
    // One-time flags that the stage clears of the tutorial course raise.
    std::int8_t joinStroke = 0;     // "join_stroke": the achievements list has been introduced
    std::int8_t freePartner = 0;    // "free_partner": the first partner draw is behind the player
    std::int8_t likeFacebook = 0;   // "like_facebook"
    // Purchase counts of the packs.
    std::int8_t buyStarter = 0;     // "buy_starter"
    std::int8_t buyLuckyPack = 0;   // "buy_luckyPack"
    std::int8_t buyLuckyPack2 = 0;  // "buy_luckyPack2"
    std::int8_t firstReward = 0;    // "first_reward"
    // The app's version code as the Java side handed it over (0 until then).
    // Written on a Java thread: use the two accessors below, never the field.
    alignas(std::atomic_ref<std::int32_t>::required_alignment) std::int32_t versionCode = 0;
};
static_assert(offsetof(OptionInfo, sound) == 0);
static_assert(offsetof(OptionInfo, music) == 1);
static_assert(offsetof(OptionInfo, sensitivity) == 2);
static_assert(offsetof(OptionInfo, quality) == 3);
static_assert(offsetof(OptionInfo, push) == 4);
static_assert(offsetof(OptionInfo, button) == 5);
static_assert(offsetof(OptionInfo, doubleTap) == 6);
static_assert(offsetof(OptionInfo, twoTap) == 7);
static_assert(offsetof(OptionInfo, soundVolume) == 8);
static_assert(offsetof(OptionInfo, musicVolume) == 9);
static_assert(offsetof(OptionInfo, ranking) == 10);
static_assert(offsetof(OptionInfo, country) == 11);
static_assert(offsetof(OptionInfo, mailNew) == 12);
static_assert(offsetof(OptionInfo, mailLast) == 16);
static_assert(offsetof(OptionInfo, createAuth) == 24);
static_assert(offsetof(OptionInfo, loginApp) == 25);
static_assert(offsetof(OptionInfo, countApp) == 28);
static_assert(offsetof(OptionInfo, dailyCheckFlag) == 32);
static_assert(offsetof(OptionInfo, joinStroke) == 33);
static_assert(offsetof(OptionInfo, freePartner) == 34);
static_assert(offsetof(OptionInfo, likeFacebook) == 35);
static_assert(offsetof(OptionInfo, buyStarter) == 36);
static_assert(offsetof(OptionInfo, buyLuckyPack) == 37);
static_assert(offsetof(OptionInfo, buyLuckyPack2) == 38);
static_assert(offsetof(OptionInfo, firstReward) == 39);
static_assert(offsetof(OptionInfo, versionCode) == 40);

extern OptionInfo optionInfo;

inline std::int32_t loadVersionCode() {
    return std::atomic_ref<std::int32_t>(optionInfo.versionCode).load(std::memory_order_acquire);
}
inline void storeVersionCode(std::int32_t v) {
    std::atomic_ref<std::int32_t>(optionInfo.versionCode).store(v, std::memory_order_release);
}
