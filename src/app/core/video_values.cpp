/*
 * Wraps one plain userInfo cell in atomic references; a reader that sees a stored value also sees
 * what the writing thread wrote before it.
 */
#include "app/core/video_values.h"

#include <atomic>

#include "app/core/records.h"

static_assert(std::atomic_ref<std::int32_t>::required_alignment <= alignof(std::int32_t),
              "userInfo cells must be usable through an atomic reference");

std::int32_t loadVungleOn() {
    return std::atomic_ref<std::int32_t>(userInfo[kUserVungleOn]).load(std::memory_order_acquire);
}

void storeVungleOn(std::int32_t v) {
    std::atomic_ref<std::int32_t>(userInfo[kUserVungleOn]).store(v, std::memory_order_release);
}
