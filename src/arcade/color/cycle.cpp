/*
 * Steps palette entries through colour lists, with each operation written once as a template over
 * the copy number and thin public functions that pick the copy. A start fills a slot in the copy's
 * table, the per-frame manager counts the slot down and writes straight into palette memory, and a
 * stop clears the slot's list pointer. A slot counts as free exactly when its list is null, and
 * the search, the start and the manager all rely on that test.
 */
#include "arcade/color/cycle.h"

#include "arcade/assert_log.h"
#include "arcade/color/copies.h"
#include "arcade/color/words.h"

CycleSlot CycleWork_2_[kCycleSlots] = {};
CycleSlot CycleWork[kCycleSlots] = {};
CycleSlot CycleWork_4_[kCycleSlots] = {};

namespace {

// The general template has no body, so a copy number other than 2, 3 or 4 does not compile.
template <int C>
struct CycleCopy;

template <>
struct CycleCopy<2> {
    static CycleSlot* slots() { return CycleWork_2_; }
    static constexpr const char* setLocation = "color.c  CycleColorSet_2_()";
    static constexpr const char* runLocation = "color.c  CycleManager_2_()";
};

template <>
struct CycleCopy<3> {
    static CycleSlot* slots() { return CycleWork; }
    static constexpr const char* setLocation = "color.c  CycleColorSet()";
    static constexpr const char* runLocation = "color.c  CycleManager()";
};

template <>
struct CycleCopy<4> {
    static CycleSlot* slots() { return CycleWork_4_; }
    static constexpr const char* setLocation = "color.c  CycleColorSet_4_()";
    static constexpr const char* runLocation = "color.c  CycleManager_4_()";
};

// Null while the copy has no palette memory, so callers test the result. Palette 2, colour 3 lies
// at byte 2 * 64 + 3 * 4 = 140.
template <int C>
std::uint8_t* entryOf(int palette, int color) {
    std::uint8_t* pal = ColorCopy<C>::palette();
    return pal ? pal + std::size_t(palette) * kPaletteBytes + std::size_t(color) * kColorWordSize : nullptr;
}

// The list has to be tested along with the target: a slot stopped in copy 2 or 4 keeps its old
// target and would otherwise still match.
template <int C>
CycleSlot* runningSlot(const std::uint8_t* target) {
    for (int i = 0; i < kCycleSlots; ++i) {
        CycleSlot& s = CycleCopy<C>::slots()[i];
        if (s.list && s.target == target) return &s;
    }
    return nullptr;
}

template <int C>
void cycleColorSet(int palette, int color, int interval, const std::uint8_t* list) {
    constexpr const char* where = CycleCopy<C>::setLocation;
    // Neither check returns, so a palette of 256 goes on as palette 0 once it is cut to its low
    // byte.
    if constexpr (C == 2) {
        AssertLog(palette > 255, where, "Illegal Palette No", palette);
        AssertLog(interval < 1 || interval > 127, where, "Illegal interval", interval);
    }
    // Colour 16 on would be another palette's entry.
    if ((color & 0xFF) > 15) {
        AssertLog(1, where, "Illegal Color No", color & 0xFF);
        return;
    }
    std::uint8_t* target = entryOf<C>(palette & 0xFF, color & 0xFF);
    if (!target || !list) {
        AssertLog(1, where, target ? "no colour list" : "no palette memory", 0);
        return;
    }
    // In copies 2 and 4 a second start on the same entry takes another slot, and both then write
    // the entry. In copy 3 a slot found here skips the search for a free one.
    CycleSlot* slot = C == 3 ? runningSlot<C>(target) : nullptr;
    for (int i = 0; !slot && i < kCycleSlots; ++i) {
        if (!CycleCopy<C>::slots()[i].list) slot = &CycleCopy<C>::slots()[i];
    }
    if (!slot) {
        AssertLog(1, where, "CycleBuffer not remain", kCycleSlots);
        return;
    }
    slot->list = list;
    slot->target = target;
    slot->interval = std::int16_t(interval);
    // Sign extension leaves 1 to 127 unchanged, so for those intervals the first wait is as long
    // as the later ones.
    slot->countdown = std::uint16_t(std::int8_t(interval));
    slot->index = 0;
}

template <int C>
void cycleManager() {
    for (int i = 0; i < kCycleSlots; ++i) {
        CycleSlot& s = CycleCopy<C>::slots()[i];
        if (!s.list) continue;
        // With an interval of 3 the counter goes 2, 1, 0, and the third call writes a colour.
        s.countdown = std::uint16_t(s.countdown - 1);
        if (s.countdown != 0) continue;
        // Reloaded before the range check, so a list that is cut short also waits a full interval
        // before it starts over.
        s.countdown = std::uint16_t(s.interval);
        const std::size_t offset = std::size_t(s.index) * kColorWordSize;
        // A list in an image without its last word starts over at the image's end.
        if (!ColorDataReadable(C, s.list, offset + kColorWordSize)) {
            AssertLog(1, CycleCopy<C>::runLocation, "colour list runs past the data image", s.index);
            s.index = 0;
            continue;
        }
        const std::uint32_t word = LoadColorWord(s.list + offset);
        StoreColorWord(s.target, word & 0xFFFFFF00u);
        // The end mark is tested after the write, so the last colour is shown for a full interval
        // too. A word 0x12345601 is written as 0x12345600 and sends the index back to 0.
        s.index = (word & 0xFF) ? 0 : std::uint16_t(s.index + 1);
    }
}

// Frees one slot per call, the first that matches. If copy 2 or 4 has two cycles on the entry, the
// other goes on.
template <int C>
void cycleColorStop(int palette, int color) {
    const std::uint8_t* target = entryOf<C>(palette & 0xFF, color & 0xFF);
    CycleSlot* s = target ? runningSlot<C>(target) : nullptr;
    if (!s) {
        if constexpr (C == 2) AssertLog(1, "color.c  CycleColorStop_2_()", "Cannot find This Color", color);
        return;
    }
    s->list = nullptr;
    if constexpr (C == 3) s->target = nullptr;
}

// Palette memory is not touched, so entries keep the colour last written.
template <int C>
void cycleInit() {
    for (int i = 0; i < kCycleSlots; ++i) CycleCopy<C>::slots()[i] = CycleSlot{};
}

}  // namespace

void CycleManager_2_() {
    cycleManager<2>();
}
void CycleManager() {
    cycleManager<3>();
}
void CycleManager_4_() {
    cycleManager<4>();
}
void CycleInit_2_() {
    cycleInit<2>();
}
void CycleInit() {
    cycleInit<3>();
}
void CycleInit_4_() {
    cycleInit<4>();
}

void CycleColorSet_2_(int palette, int color, int interval, const std::uint8_t* list) {
    cycleColorSet<2>(palette, color, interval, list);
}
void CycleColorSet(int palette, int color, int interval, const std::uint8_t* list) {
    cycleColorSet<3>(palette, color, interval, list);
}
void CycleColorSet_4_(int palette, int color, int interval, const std::uint8_t* list) {
    cycleColorSet<4>(palette, color, interval, list);
}

void CycleColorStop_2_(int palette, int color) {
    cycleColorStop<2>(palette, color);
}
void CycleColorStop(int palette, int color) {
    cycleColorStop<3>(palette, color);
}
void CycleColorStop_4_(int palette, int color) {
    cycleColorStop<4>(palette, color);
}
