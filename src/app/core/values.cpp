#include "app/core/values.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "app/core/game_manager.h"
#include "platform/base/log.h"

namespace {

// Each slot is an atomic 64-bit cell: the locked operations make the
// read-modify-write steps atomic with respect to each other, and the atomic
// cell lets the unlocked read run beside them without a data race.
std::unique_ptr<std::atomic<std::int64_t>[]> g_slots;
std::atomic<int> g_count{0};

// The operations that name a slot, each with its own record of what it reported.
enum Op { kGet, kSet, kChg, kClr, kSat, kTake, kGet64, kSet64, kFast, kOps };
constexpr const char* kOpNames[kOps] = {"getNMS", "setNMS", "chgNMS", "clrNMS", "satNMS",
                                        "takeNMS", "getNMS64", "setNMS64", "fastNMS"};

// A missing slot is reported once per slot number and operation until the
// store is made again: a per-frame reader of a missing slot would otherwise
// log every frame. Bit 0 stands for slot 0 (a cell never given a slot), the
// two past the capacity for every larger and every negative number. Atomic
// words, as the unlocked read reports too.
constexpr int kAboveBit = kValueSlotCapacity + 1;
constexpr int kNegativeBit = kValueSlotCapacity + 2;
constexpr int kReportWords = (kNegativeBit + 32) / 32;
std::atomic<std::uint32_t> g_reported[kOps][kReportWords];

bool firstReport(Op op, std::int32_t n) {
    const int bit = n < 0 ? kNegativeBit : n > kValueSlotCapacity ? kAboveBit : n;
    const std::uint32_t mask = std::uint32_t(1) << (bit % 32);
    return (g_reported[op][bit / 32].fetch_or(mask, std::memory_order_relaxed) & mask) == 0;
}

void clearReports() {
    for (auto& words : g_reported)
        for (auto& w : words) w.store(0, std::memory_order_relaxed);
}

// Slot numbers start at 1, so a zero-filled record cell never names a slot.
std::atomic<std::int64_t>* slot(std::int32_t n, Op op) {
    if (!g_slots || n < 1 || n > g_count.load(std::memory_order_acquire)) {
        if (firstReport(op, n))
            platform::log(platform::LogLevel::Error, "values", "%s: no value slot %d", kOpNames[op], n);
        return nullptr;
    }
    return &g_slots[n - 1];
}

std::int32_t make(std::int64_t v) {
    std::lock_guard lock(GameManager::_mutex);
    int count = g_count.load(std::memory_order_relaxed);
    if (!g_slots || count >= kValueSlotCapacity) {
        platform::log(platform::LogLevel::Error, "values", "value store full or closed (%d slots)", count);
        return -1;
    }
    g_slots[count].store(v, std::memory_order_relaxed);
    g_count.store(count + 1, std::memory_order_release);
    return count + 1;
}

}  // namespace

void initNMS() {
    std::lock_guard lock(GameManager::_mutex);
    g_slots = std::make_unique<std::atomic<std::int64_t>[]>(kValueSlotCapacity);
    for (int i = 0; i < kValueSlotCapacity; ++i) g_slots[i].store(0, std::memory_order_relaxed);
    g_count.store(0, std::memory_order_release);
    clearReports();
}

void exitNMS() {
    std::lock_guard lock(GameManager::_mutex);
    g_count.store(0, std::memory_order_release);
    g_slots.reset();
}

std::int32_t newNMS() { return make(0); }
std::int32_t valNMS(std::int32_t v) { return make(v); }

std::int32_t getNMS(std::int32_t n) {
    std::lock_guard lock(GameManager::_mutex);
    auto* s = slot(n, kGet);
    return s ? std::int32_t(s->load(std::memory_order_relaxed)) : 0;
}

void setNMS(std::int32_t n, std::int32_t v) {
    std::lock_guard lock(GameManager::_mutex);
    if (auto* s = slot(n, kSet)) s->store(v, std::memory_order_relaxed);
}

void chgNMS(std::int32_t n, std::int32_t d) {
    std::lock_guard lock(GameManager::_mutex);
    if (auto* s = slot(n, kChg)) {
        // 32-bit counters wrap as 32-bit integers do.
        auto v = std::uint32_t(std::int32_t(s->load(std::memory_order_relaxed))) + std::uint32_t(d);
        s->store(std::int32_t(v), std::memory_order_relaxed);
    }
}

std::int32_t clrNMS(std::int32_t n) {
    std::lock_guard lock(GameManager::_mutex);
    auto* s = slot(n, kClr);
    return s ? std::int32_t(s->exchange(0, std::memory_order_relaxed)) : 0;
}

std::int32_t satNMS(std::int32_t n, std::int64_t d, std::int32_t lo) {
    std::lock_guard lock(GameManager::_mutex);
    auto* s = slot(n, kSat);
    if (!s) return 0;
    // Any change past 2^40 saturates anyway; bounding it keeps the sum in 64 bits.
    d = std::clamp<std::int64_t>(d, -(std::int64_t(1) << 40), std::int64_t(1) << 40);
    const std::int64_t old = std::int32_t(s->load(std::memory_order_relaxed));
    // The floor stops a change going down; a value already under it is not raised.
    const std::int64_t v = std::clamp<std::int64_t>(old + d, std::min<std::int64_t>(lo, old), INT32_MAX);
    s->store(v, std::memory_order_relaxed);
    return std::int32_t(v);
}

std::int32_t takeNMS(std::int32_t n, int sign) {
    std::lock_guard lock(GameManager::_mutex);
    auto* s = slot(n, kTake);
    if (!s) return 0;
    auto v = std::int32_t(s->load(std::memory_order_relaxed));
    if ((sign > 0 && v > 0) || (sign < 0 && v < 0)) {
        s->store(0, std::memory_order_relaxed);
        return v;
    }
    return 0;
}

std::int64_t getNMS64(std::int32_t n) {
    std::lock_guard lock(GameManager::_mutex);
    auto* s = slot(n, kGet64);
    return s ? s->load(std::memory_order_relaxed) : 0;
}

void setNMS64(std::int32_t n, std::int64_t v) {
    std::lock_guard lock(GameManager::_mutex);
    if (auto* s = slot(n, kSet64)) s->store(v, std::memory_order_relaxed);
}

std::int32_t fastNMS(std::int32_t n) {
    auto* s = slot(n, kFast);
    return s ? std::int32_t(s->load(std::memory_order_relaxed)) : 0;
}

int countNMS() { return g_count.load(std::memory_order_acquire); }
