#pragma once
// Checked reads of the script engine: every script word, operand, record and
// table entry is read through the accessor of its copy (2, 3 or 4), which
// reads only bytes inside one of the copy's loaded data images. A failed read
// yields nothing and reports; an address that maps nowhere is null.
#include <cstddef>
#include <cstdint>

#include "arcade/bigendian.h"
#include "arcade/seq/seq_actv.h"

// The bytes of one of a copy's images, as a span of addresses, and the
// arcade addresses that map into it, [address, address + reach); all 0 when
// it names none.
struct SeqSpan {
    std::uintptr_t from, end;
    std::uint32_t address, reach;
    // True when [p, p + n) lies inside the span.
    bool holds(const void* p, std::size_t n) const {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        return at >= from && at < end && n <= end - at;
    }
};
// The whole image of the copy that holds p; empty when p lies in none.
template <int C>
SeqSpan SeqSpanAt(const std::uint8_t* p);
// Reports a script word that could not be read.
template <int C>
void SeqReportWord(const std::uint8_t* p);

// The image the running script step of each copy reads from (indexed by the
// copy), found by the step's own image lookup; empty outside a step. Reads
// that fall inside it need no lookup of their own, others take the full one.
extern SeqSpan SeqStepSpan[5];

template <int C>
struct SeqAccess {
    // True when [p, p + n) lies inside one of the copy's images.
    static bool holds(const void* p, std::size_t n) { return SeqStepSpan[C].holds(p, n) || holdsLookup(p, n); }
    // Big-endian reads at p; false (v untouched) when p is outside.
    static bool read16(const std::uint8_t* p, std::uint16_t& v) {
        if (!SeqStepSpan[C].holds(p, 2)) [[unlikely]] return read16Lookup(p, v);
        v = ReadBE16(p);
        return true;
    }
    static bool read32(const std::uint8_t* p, std::uint32_t& v) {
        if (!SeqStepSpan[C].holds(p, 4)) [[unlikely]] return read32Lookup(p, v);
        v = ReadBE32(p);
        return true;
    }
    // The pointer for an arcade address through the copy's windows (0: null).
    static const std::uint8_t* pointer(std::uint32_t address) {
        const SeqSpan& s = SeqStepSpan[C];
        const std::uint32_t offset = address - s.address;
        if (offset >= s.reach) [[unlikely]] return pointerLookup(address);
        return reinterpret_cast<const std::uint8_t*>(s.from) + offset;
    }
    // The arcade address of a pointer into the copy's images (0: none).
    static std::uint32_t address(const void* p);
    // An operand at the work's cursor: the cursor moves past it whether or
    // not it could be read.
    static bool operand16(SeqWork* w, std::uint16_t& v) {
        const std::uint8_t* const p = w->cursor;
        if (!SeqStepSpan[C].holds(p, 2)) [[unlikely]] return operand16Lookup(w, v);
        v = ReadBE16(p);
        w->cursor = p + 2;
        return true;
    }
    static bool operand32(SeqWork* w, std::uint32_t& v) {
        const std::uint8_t* const p = w->cursor;
        if (!SeqStepSpan[C].holds(p, 4)) [[unlikely]] return operand32Lookup(w, v);
        v = ReadBE32(p);
        w->cursor = p + 4;
        return true;
    }
    // A field of a SeqDt record (offset in bytes); 0 when it cannot be read.
    static std::uint16_t dt16(const std::uint8_t* dt, std::uint16_t offset);
    static std::uint32_t dt32(const std::uint8_t* dt, std::uint16_t offset);

    // The same, through the full image lookup.
    static const std::uint8_t* pointerLookup(std::uint32_t address);
    static bool holdsLookup(const void* p, std::size_t n);
    static bool read16Lookup(const std::uint8_t* p, std::uint16_t& v);
    static bool read32Lookup(const std::uint8_t* p, std::uint32_t& v);
    static bool operand16Lookup(SeqWork* w, std::uint16_t& v);
    static bool operand32Lookup(SeqWork* w, std::uint32_t& v);
};

// Reads a step's script words one after another. The image found for one
// position serves the next ones, so a run of words (and the instructions'
// operands, through SeqStepSpan) costs one image lookup. The enclosing
// step's image comes back when the reader goes.
template <int C>
struct SeqWordReader {
    // A word can be read at p when p - base < room (unsigned): room is the
    // image's size less one, 0 for no image.
    std::uintptr_t base = 0;
    std::uintptr_t room = 0;
    const SeqSpan outer = SeqStepSpan[C];
    SeqWordReader() = default;
    SeqWordReader(const SeqWordReader&) = delete;
    SeqWordReader& operator=(const SeqWordReader&) = delete;
    ~SeqWordReader() { SeqStepSpan[C] = outer; }
    // Finds the image at p; false when p is in none, or too near its end
    // for a word. Kept out of line: the step loop then reads base and room
    // from the reader itself and keeps its registers for its own state.
    [[gnu::noinline]] bool start(const std::uint8_t* p) {
        const SeqSpan s = SeqSpanAt<C>(p);
        SeqStepSpan[C] = s;
        base = s.from;
        room = s.end - s.from > 1 ? s.end - s.from - 1 : 0;
        return fits(p);
    }
    bool fits(const std::uint8_t* p) const { return reinterpret_cast<std::uintptr_t>(p) - base < room; }
    // The word at p, p moved past it; -1 (p kept, and a report) when it
    // cannot be read.
    std::int32_t read(const std::uint8_t*& p) {
        if (!fits(p) && !start(p)) [[unlikely]] {
            SeqReportWord<C>(p);
            return -1;
        }
        const std::int32_t v = std::int32_t(p[0]) << 8 | p[1];
        p += 2;
        return v;
    }
};

extern template struct SeqAccess<2>;
extern template struct SeqAccess<3>;
extern template struct SeqAccess<4>;

