#pragma once
// The options record, saved as "option.bin" by the save layer. Only the
// fields the application core reads are named so far; the save layer owns
// the record and fills in the rest of its layout and its reset values.
#include <atomic>
#include <cstddef>
#include <cstdint>

struct OptionInfo {
    std::int8_t sound = 1;         // "sound": effect sounds on (1) or off (0)
    std::int8_t music = 1;         // "music": background music on (1) or off (0)
    // The control settings.
    std::int8_t sensitivity = 1;   // "sensitivity": 0..2
    std::int8_t quality = 0;       // "quality": the doubled, smoothed arcade picture when not 0
    std::int8_t push = 1;          // "push"
    std::int8_t button = 1;        // "button": 0..3
    std::int8_t doubleTap = 0;     // "doubleTap": 0..3
    std::int8_t twoTap = 0;        // "twoTap": 0..3
    std::int8_t soundVolume = 100; // "soundVolume": signed percent
    std::int8_t musicVolume = 100; // "musicVolume": percent
    std::int8_t reserved10 = 0;    // byte 10
    std::int8_t country = -1;      // "country": the text language, -1 until chosen
    // The app's version code as the Java side handed it over (0 until then).
    // Written on a Java thread: use the two accessors below, never the field.
    alignas(std::atomic_ref<std::int32_t>::required_alignment) std::int32_t versionCode = 0;

    // One-time flags that the stage clears of the tutorial course raise.
    std::int8_t joinStroke = 0;   // "join_stroke": the achievements list has been introduced
    std::int8_t freePartner = 0;  // "free_partner": the first partner draw is behind the player

    // Pack purchases: the starter pack bought, the lucky packs' counts (10 at most each).
    std::int8_t buyStarter = 0;     // "buy_starter"
    std::int8_t buyLuckyPack = 0;   // "buy_luckyPack"
    std::int8_t buyLuckyPack2 = 0;  // "buy_luckyPack2"
    // Launches of the app, counted by the boot step.
    std::int32_t countApp = 0;  // "count_app"
};
static_assert(offsetof(OptionInfo, sensitivity) == 2);
static_assert(offsetof(OptionInfo, quality) == 3);
static_assert(offsetof(OptionInfo, push) == 4);
static_assert(offsetof(OptionInfo, button) == 5);
static_assert(offsetof(OptionInfo, doubleTap) == 6);
static_assert(offsetof(OptionInfo, twoTap) == 7);
static_assert(offsetof(OptionInfo, soundVolume) == 8);
static_assert(offsetof(OptionInfo, country) == 11);

extern OptionInfo optionInfo;

inline std::int32_t loadVersionCode() {
    return std::atomic_ref<std::int32_t>(optionInfo.versionCode).load(std::memory_order_acquire);
}
inline void storeVersionCode(std::int32_t v) {
    std::atomic_ref<std::int32_t>(optionInfo.versionCode).store(v, std::memory_order_release);
}
