/*
 * Moves palettes from source colours toward target colours, in timed steps or at one fixed level.
 * A start call checks and copies both colour sets, then sets level, step and countdown; the copy's
 * manager later counts down, writes the colours to palette memory and handles the end of the
 * range. Copies 2 and 4 share templates that compute the colours afresh from the level, while copy
 * 3 adds deltas to running sums held in slots. The MixSet functions bypass this state: they pack
 * their arguments and queue a call that blends straight into palette memory.
 */
#include "arcade/color/blend.h"

#include <cstring>

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/color/copies.h"

MixEntry FadeWork_2_[kVdcPalettes] = {};
std::uint8_t SrcPal_2_[kMixSetBytes] = {};
std::uint8_t DstPal_2_[kMixSetBytes] = {};
MixEntry FadeWork_4_[kVdcPalettes] = {};
std::uint8_t SrcPal_4_[kMixSetBytes] = {};
std::uint8_t DstPal_4_[kMixSetBytes] = {};
MixSlot FadeWork[kMixSlots] = {};
std::uint8_t MixStopFlag_2_ = 0;
std::uint8_t MixStopFlag = 0;
std::uint8_t MixStopFlag_4_ = 0;

namespace {

// Gives the shared templates each copy's storage, stop flag, queued function and report names.
// Copy 3 has no entries, source or target here because it works from MixSlot, so the entry
// templates cannot be instantiated for it.
template <int C>
struct MixCopy;

template <>
struct MixCopy<2> {
    // Compiles in extra reports on the arguments. They report and carry on; the values are not
    // clamped.
    static constexpr bool logs = true;
    static constexpr VblankFunc setV = MixSetV_2_;
    static MixEntry* entries() { return FadeWork_2_; }
    static std::uint8_t* source() { return SrcPal_2_; }
    static std::uint8_t* target() { return DstPal_2_; }
    static std::uint8_t& stop() { return MixStopFlag_2_; }
    static constexpr const char* setLocation = "MixTimeSet_2_";
    static constexpr const char* setVLocation = "FadeSet_2_";
};

template <>
struct MixCopy<3> {
    static constexpr bool logs = false;
    static constexpr VblankFunc setV = MixSetV;
    static std::uint8_t& stop() { return MixStopFlag; }
    static constexpr const char* setLocation = "MixTimeSet";
    static constexpr const char* setVLocation = "MixSetV";
};

template <>
struct MixCopy<4> {
    static constexpr bool logs = false;
    static constexpr VblankFunc setV = MixSetV_4_;
    static MixEntry* entries() { return FadeWork_4_; }
    static std::uint8_t* source() { return SrcPal_4_; }
    static std::uint8_t* target() { return DstPal_4_; }
    static std::uint8_t& stop() { return MixStopFlag_4_; }
    static constexpr const char* setLocation = "MixTimeSet_4_";
    static constexpr const char* setVLocation = "MixSetV_4_";
};

// Works from the two full sets at the given level, so rounding in one step does not carry into the
// next.
void blendInto(std::uint8_t* out, const std::uint8_t* source, const std::uint8_t* target, int level) {
    for (int c = 0; c < kPaletteColors; ++c) {
        const std::size_t at = std::size_t(c) * kColorWordSize;
        StoreColorWord(out + at,
                       BlendColorWord(LoadColorWord(source + at), LoadColorWord(target + at), level));
    }
}

// Both sets must be there to start a blend.
template <int C>
bool setsReadable(const std::uint8_t* source, const std::uint8_t* target) {
    if (ColorDataReadable(C, source, kPaletteBytes) && ColorDataReadable(C, target, kPaletteBytes))
        return true;
    AssertLog(1, MixCopy<C>::setLocation, "blend colours missing or past the data image", 0);
    return false;
}

// Copies 2 and 4.

template <int C>
void mixTimeSetEntry(int palette, const std::uint8_t* source, const std::uint8_t* target, int interval,
                     int mode, int step, int limit) {
    palette &= 0xFF;
    mode &= 0xFF;
    step &= 0xFF;
    limit &= 0xFF;
    if constexpr (MixCopy<C>::logs) {
        AssertLog(limit > 63, "MixTimeSet_2_", "ScaleEnd is Too Big", limit);
        AssertLog(step == 0, "MixTimeSet_2_", "Step is ZERO", step);
    }
    // Checked before the entry is touched, so a refused start leaves a blend already running on
    // this palette as it was.
    if (!setsReadable<C>(source, target)) return;
    MixEntry& e = MixCopy<C>::entries()[palette];
    // Zero makes the first step fall on the next manager run that steps, whatever the interval.
    e.countdown = 0;
    e.mode = std::int16_t(mode);
    e.limit = std::int16_t(limit);
    // The mask drops bit 7, so 0xC1 is a repeating blend that also carries the restore request.
    // For a form not listed, interval, level and step keep their earlier values.
    switch (mode & kMixFormMask) {
        case kMixOneShot:
        case kMixRepeat:
        case kMixPingPong:
            e.interval = std::int16_t(interval);
            e.level = 0;
            e.step = std::int16_t(step);
            break;
        case kMixReverse:
        case kMixOneShotReverse:
            e.interval = std::int16_t(interval);
            // Backward forms start at the given limit and end at 0: limit 64 and step 16 draw
            // levels 64, 48, 32, 16 and 0, and then -16 ends the run.
            e.level = std::int16_t(limit);
            e.limit = 0;
            e.step = std::int16_t(-step);
            break;
        default:
            if constexpr (MixCopy<C>::logs) AssertLog(1, "MixFadeSet", "Unknown Mix Mode", mode);
            break;
    }
    const std::size_t at = std::size_t(palette) * kPaletteBytes;
    // The manager reads these copies on later frames, so the caller's colours are not needed after
    // the start.
    std::memcpy(MixCopy<C>::source() + at, source, kPaletteBytes);
    std::memcpy(MixCopy<C>::target() + at, target, kPaletteBytes);
}

// The end of the range, on the step that left it.
template <int C>
void entryEnd(MixEntry& e) {
    switch (e.mode & kMixFormMask) {
        case kMixOneShot:
        case kMixOneShotReverse:
            // Clearing the whole mode stops the entry and also drops a restore request still
            // waiting in bit 7.
            e.mode = 0;
            e.level = e.limit;
            break;
        case kMixRepeat:
            e.level = 0;
            break;
        case kMixPingPong:
            // With limit 64 and step 16 the level climbs to 80, is put back to 64 and turns round
            // with step -16, so each end level is drawn on two steps in a row.
            e.step = std::int16_t(-e.step);
            e.level = e.level < 0 ? 0 : e.limit;
            break;
        case kMixReverse:
            e.level = e.limit;  // 0: the source is held
            break;
        default:
            if constexpr (MixCopy<C>::logs) AssertLog(1, "MixManager_2_", "Unknown Mix Mode", e.mode);
            break;
    }
}

template <int C>
void mixManagerEntries() {
    std::uint8_t* pal = ColorCopy<C>::palette();
    MixEntry* entries = MixCopy<C>::entries();
    // While this is false, countdown and level stand still, so a running blend later goes on from
    // the same place.
    const bool stepping = NowPause < kMixPauseAt && MixCopy<C>::stop() == 0;
    for (int p = 0; p < kVdcPalettes; ++p) {
        MixEntry& e = entries[p];
        const std::size_t at = std::size_t(p) * kPaletteBytes;
        if (stepping && (e.mode & kMixRunning)) {
            e.countdown = std::int16_t(e.countdown - 1);
            // An interval of 3 gives a step every third frame; 0 and 1 both give one every frame.
            if (e.countdown > 0) continue;
            e.countdown = e.interval;
            if (pal) blendInto(pal + at, MixCopy<C>::source() + at, MixCopy<C>::target() + at, e.level);
            e.level = std::int16_t(e.level + e.step);
            // Colours are drawn before the level moves, so landing exactly on the limit is not yet
            // the end: that level is drawn on the next step. A step of 0 meets neither test and
            // holds its level until the entry is cleared or restarted.
            if ((e.step >= 1 && e.level > e.limit) || (e.step < 0 && e.level < 0)) entryEnd<C>(e);
        } else if (e.mode & kMixRestore) {
            if (pal) std::memcpy(pal + at, MixCopy<C>::source() + at, kPaletteBytes);
            // Dropping bit 7 makes the source copy happen once. Bit 6 survives, so a paused or
            // stopped blend can still resume.
            e.mode = std::int16_t(e.mode & ~kMixRestore);
        }
    }
}

template <int C>
void mixClearEntries(int n) {
    // A negative n turns large here, -1 becoming 65535, and so clears every entry.
    n &= 0xFFFF;
    MixEntry* entries = MixCopy<C>::entries();
    if (n < kMixClearAll) {
        entries[n].mode = 0;
        return;
    }
    for (int p = 0; p < kVdcPalettes; ++p) entries[p].mode = 0;
}

// Copy 3.

int channelOf(const std::uint8_t* colors, int c, int ch) {
    return colors[std::size_t(c) * kColorWordSize + std::size_t(ch)] & 0xFC;
}

void sumsFrom(MixSlot& s, const std::uint8_t* colors) {
    for (int c = 0; c < kPaletteColors; ++c) {
        for (int ch = 0; ch < 3; ++ch) s.sums[c * 3 + ch] = std::uint16_t(channelOf(colors, c, ch) << 8);
    }
}

void writeSums(const MixSlot& s, std::uint8_t* out) {
    for (int c = 0; c < kPaletteColors; ++c) {
        std::uint32_t w = 0;
        // Drops the ten fraction bits and puts the six channel bits back at the top of the byte:
        // 0x53FF >> 10 is 20, stored as 0x50.
        for (int ch = 0; ch < 3; ++ch) w |= std::uint32_t((s.sums[c * 3 + ch] >> 10) << 2) << (8 * ch);
        StoreColorWord(out + std::size_t(c) * kColorWordSize, w);
    }
}

// Both fields matter: MixManager skips a negative palette, while slotFor takes a slot whose mode
// is 0.
void freeSlot(MixSlot& s) {
    s.palette = -1;
    s.mode = 0;
}

MixSlot* slotFor(int palette) {
    // Looking for the palette first keeps it to one slot, and lets a restart succeed even when no
    // slot is free.
    for (MixSlot& s : FadeWork) {
        if (s.palette == palette) return &s;
    }
    for (MixSlot& s : FadeWork) {
        if (s.mode == 0) return &s;
    }
    return nullptr;
}

void slotEnd(MixSlot& s) {
    switch (s.mode) {
        case kMixRepeat:
            s.level = 0;
            // The sums must jump back together with the level, or the colours would run on past
            // the target.
            sumsFrom(s, s.source);
            break;
        case kMixPingPong:
            // The sums need no reload, as the same deltas are now added back. With limit 63 and
            // step 16, the fourth step brings the level to 64 and the sums to the target; four
            // steps back return them to the source.
            s.step = std::int16_t(-s.step);
            s.level = s.level < 0 ? 0 : s.limit;
            break;
        case kMixReverse:
            // Copy 3 keeps the limit of a reverse blend, so the run starts over from the target
            // colours.
            s.level = s.limit;
            sumsFrom(s, s.target);
            break;
        case kMixOneShot:
        case kMixOneShotReverse:
            freeSlot(s);
            s.level = s.limit;
            break;
        default:
            break;
    }
}

// MixSetV, all copies.
template <int C>
void mixSetV(std::uint32_t packed, const std::uint8_t* source, const std::uint8_t* target) {
    std::uint8_t* pal = ColorCopy<C>::palette();
    const int first = int(packed & 0xFF), count = int((packed >> 16) & 0xFF), level = int(packed >> 24);
    if (!pal || count == 0) return;
    const std::size_t bytes = std::size_t(count) * kPaletteBytes;
    // The sets are checked when the queued call runs, and for the full count at once, so a set
    // that is too short changes no palette at all.
    if (!ColorDataReadable(C, source, bytes) || !ColorDataReadable(C, target, bytes)) {
        AssertLog(1, MixCopy<C>::setVLocation, "blend colours missing or past the data image", count);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::size_t at = std::size_t(i) * kPaletteBytes;
        blendInto(pal + std::size_t(first + i) * kPaletteBytes, source + at, target + at, level);
    }
}

template <int C>
void mixSet(int first, int count, int level, const std::uint8_t* source, const std::uint8_t* target) {
    if constexpr (MixCopy<C>::logs) {
        AssertLog(count > 16, "FadeSet_2_", "Color Palette is too many", count);
        AssertLog(level > 63, "FadeSet_2_", "Fade Scale is too big", level);
    }
    // Each value is cut to a byte: first 2, count 3 and level 32 pack to 0x20030002. A count of
    // 256 becomes 0, which mixSetV ignores.
    const std::uint32_t packed = std::uint32_t(first & 0xFF) | (std::uint32_t(count & 0xFF) << 16) |
                                 (std::uint32_t(level & 0xFF) << 24);
    ColorCopy<C>::queue(MixCopy<C>::setV, packed, VblankArg(source), VblankArg(target));
}

}  // namespace

void MixManager_2_() {
    mixManagerEntries<2>();
}
void MixManager_4_() {
    mixManagerEntries<4>();
}

void MixManager() {
    if ((MixStopFlag & 1) || NowPause >= kMixPauseAt) return;
    std::uint8_t* pal = ColorCopy<3>::palette();
    for (MixSlot& s : FadeWork) {
        if (s.palette < 0) continue;
        s.countdown = std::int16_t(s.countdown - 1);
        if (s.countdown > 0) continue;
        s.countdown = s.interval;
        for (int i = 0; i < kPaletteColors * 3; ++i) {
            // Deltas are source minus target for a positive step, so going forward subtracts them
            // and going back adds them.
            s.sums[i] = std::uint16_t(s.step <= 0 ? s.sums[i] + s.deltas[i] : s.sums[i] - s.deltas[i]);
        }
        if (pal) writeSums(s, pal + std::size_t(s.palette) * kPaletteBytes);
        s.level = std::int16_t(s.level + s.step);
        if (s.level < 0 || s.level > s.limit) slotEnd(s);
    }
}

void MixTimeSet_2_(int palette, const std::uint8_t* source, const std::uint8_t* target, int interval,
                   int mode, int step, int limit) {
    mixTimeSetEntry<2>(palette, source, target, interval, mode, step, limit);
}
void MixTimeSet_4_(int palette, const std::uint8_t* source, const std::uint8_t* target, int interval,
                   int mode, int step, int limit) {
    mixTimeSetEntry<4>(palette, source, target, interval, mode, step, limit);
}

void MixTimeSet(int palette, const std::uint8_t* source, const std::uint8_t* target, int interval, int mode,
                int step, int limit) {
    const std::int16_t p = std::int16_t(palette);
    mode &= 0xFF;
    step &= 0xFF;
    limit &= 0xFF;
    // Palette p is written at byte p * 64: one past 1023 would leave the memory.
    if (p < 0 || std::size_t(p + 1) * kPaletteBytes > kVdcPltSize) {
        AssertLog(1, "MixTimeSet", "Illegal Palette No", p);
        return;
    }
    // Colours and slot are both settled before a field is written, so a refused start changes no
    // slot.
    if (!setsReadable<3>(source, target)) return;
    MixSlot* s = slotFor(p);
    if (!s) {
        AssertLog(1, "MixTimeSet", "MixBuffer not remain", p);
        return;
    }
    s->palette = p;
    s->countdown = 0;
    s->mode = std::int16_t(mode);
    s->limit = std::int16_t(limit);
    // The whole mode byte is compared, without the mask that copies 2 and 4 use.
    switch (mode) {
        case kMixOneShot:
        case kMixRepeat:
        case kMixPingPong:
            s->interval = std::int16_t(interval);
            s->level = 0;
            s->step = std::int16_t(step);
            break;
        case kMixReverse:
        case kMixOneShotReverse:
            s->interval = std::int16_t(interval);
            s->level = std::int16_t(limit);
            s->step = std::int16_t(-step);
            break;
        default:
            break;
    }
    std::memcpy(s->source, source, kPaletteBytes);
    std::memcpy(s->target, target, kPaletteBytes);
    // Needs the step and the colour copies set above: a forward blend starts at the source, a
    // backward one at the target.
    sumsFrom(*s, s->step > 0 ? s->source : s->target);
    for (int c = 0; c < kPaletteColors; ++c) {
        for (int ch = 0; ch < 3; ++ch) {
            // Source 64 and target 192 at step 8 give (-128 * 256 * 8) >> 6 = -4096, which moves
            // the channel by 16 a step. A change too big for 16 signed bits still works because
            // the sums wrap too: 64512 is kept as -1024, and 64512 + 1024 wraps to 0.
            const int diff = (channelOf(s->source, c, ch) - channelOf(s->target, c, ch)) * 256;
            // Rounded down: an arithmetic shift.
            s->deltas[c * 3 + ch] = std::int16_t((diff * step) >> 6);
        }
    }
}

void MixClear_2_(int n) {
    mixClearEntries<2>(n);
}
void MixClear_4_(int n) {
    mixClearEntries<4>(n);
}

void MixClear(int n) {
    n &= 0xFFFF;
    for (MixSlot& s : FadeWork) {
        // Palettes from 256 on can be started but not cleared singly, as such a number frees every
        // slot.
        if (n >= kMixClearAll) {
            freeSlot(s);
        } else if (s.palette == n) {
            freeSlot(s);
            // slotFor gives a palette one slot, so the search can end here.
            return;
        }
    }
}

void MixInit() {
    for (MixSlot& s : FadeWork) freeSlot(s);
}

void MixStop_2_() {
    MixStopFlag_2_ = 1;
}
void MixStop() {
    // Bit 0 is the one MixManager tests. Slots keep their countdown, level and sums, so MixRestart
    // continues the blend where it stood.
    MixStopFlag = 1;
}
void MixStop_4_() {
    MixStopFlag_4_ = 1;
}
void MixRestart_2_() {
    MixStopFlag_2_ = 0;
}
void MixRestart() {
    MixStopFlag = 0;
}
void MixRestart_4_() {
    MixStopFlag_4_ = 0;
}

void MixSet_2_(int first, int count, int level, const std::uint8_t* source, const std::uint8_t* target) {
    mixSet<2>(first, count, level, source, target);
}
void MixSet(int first, int count, int level, const std::uint8_t* source, const std::uint8_t* target) {
    mixSet<3>(first, count, level, source, target);
}
void MixSet_4_(int first, int count, int level, const std::uint8_t* source, const std::uint8_t* target) {
    mixSet<4>(first, count, level, source, target);
}

// Narrowing packed to unsigned 32 bits keeps the level, its top byte, in 0 to 255 when mixSetV
// shifts it down.
void MixSetV_2_(std::int64_t packed, std::int64_t source, std::int64_t target) {
    mixSetV<2>(std::uint32_t(packed), VblankBytes(source), VblankBytes(target));
}
void MixSetV(std::int64_t packed, std::int64_t source, std::int64_t target) {
    mixSetV<3>(std::uint32_t(packed), VblankBytes(source), VblankBytes(target));
}
void MixSetV_4_(std::int64_t packed, std::int64_t source, std::int64_t target) {
    mixSetV<4>(std::uint32_t(packed), VblankBytes(source), VblankBytes(target));
}
