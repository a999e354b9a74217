#pragma once
// The player's options record. Only the fields the application core reads are
// declared so far; the save code owns the record and its file.
#include <atomic>
#include <cstdint>

struct OptionInfo {
    std::int8_t country = -1;  // the text language, saved as "country"; -1 until chosen
    // The app's version code as the Java side handed it over (0 until then).
    // Written on a Java thread: use the two accessors below, never the field.
    alignas(std::atomic_ref<std::int32_t>::required_alignment) std::int32_t versionCode = 0;
};

extern OptionInfo optionInfo;

inline std::int32_t loadVersionCode() {
    return std::atomic_ref<std::int32_t>(optionInfo.versionCode).load(std::memory_order_acquire);
}
inline void storeVersionCode(std::int32_t v) {
    std::atomic_ref<std::int32_t>(optionInfo.versionCode).store(v, std::memory_order_release);
}
