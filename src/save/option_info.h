#pragma once
// The options record, saved as "option.bin" by the save layer. Only the
// fields the application core reads are named so far; the save layer owns
// the record and fills in the rest of its layout and its reset values.
#include <cstddef>
#include <cstdint>

struct OptionInfo {
    std::int8_t sound = 1;         // "sound": effect sounds on (1) or off (0)
    std::int8_t music = 1;         // "music": background music on (1) or off (0)
    std::int8_t reserved2[6] = {}; // bytes 2..7, the control settings
    std::int8_t soundVolume = 100; // "soundVolume": signed percent
    std::int8_t musicVolume = 100; // "musicVolume": percent
    std::int8_t reserved10 = 0;    // byte 10
    std::int8_t country = -1;      // "country": the text language, -1 until chosen
    std::int32_t versionCode = 0;  // the app's version code from the Java side, 0 until handed over
};
static_assert(offsetof(OptionInfo, soundVolume) == 8);
static_assert(offsetof(OptionInfo, country) == 11);

extern OptionInfo optionInfo;
