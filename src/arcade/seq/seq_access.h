#pragma once
// Checked reads of the script engine: every script word, operand, record and
// table entry is read through the accessor of its copy (2, 3 or 4), which
// reads only bytes inside one of the copy's loaded data images. A failed read
// yields nothing and reports; an address that maps nowhere is null.
#include <cstddef>
#include <cstdint>

#include "arcade/seq/seq_actv.h"

template <int C>
struct SeqAccess {
    // True when [p, p + n) lies inside one of the copy's images.
    static bool holds(const void* p, std::size_t n);
    // Big-endian reads at p; false (v untouched) when p is outside.
    static bool read16(const std::uint8_t* p, std::uint16_t& v);
    static bool read32(const std::uint8_t* p, std::uint32_t& v);
    // The pointer for an arcade address through the copy's windows (0: null).
    static const std::uint8_t* pointer(std::uint32_t address);
    // The arcade address of a pointer into the copy's images (0: none).
    static std::uint32_t address(const void* p);
    // An operand at the work's cursor: the cursor moves past it whether or
    // not it could be read.
    static bool operand16(SeqWork* w, std::uint16_t& v);
    static bool operand32(SeqWork* w, std::uint32_t& v);
    // A field of a SeqDt record (offset in bytes); 0 when it cannot be read.
    static std::uint16_t dt16(const std::uint8_t* dt, std::uint16_t offset);
    static std::uint32_t dt32(const std::uint8_t* dt, std::uint16_t offset);
};

// The bytes from p to the end of the copy's image that holds it, as a span
// of addresses; empty when p lies in none.
struct SeqSpan {
    std::uintptr_t from, end;
};
template <int C>
SeqSpan SeqSpanAt(const std::uint8_t* p);
// Reports a script word that could not be read.
template <int C>
void SeqReportWord(const std::uint8_t* p);

// Reads script words one after another: the span found for one position
// serves the next ones, so a run of words costs one image lookup.
template <int C>
struct SeqWordReader {
    std::uintptr_t from = 0;  // [from, end) lies in one image
    std::uintptr_t end = 0;
    // Finds the span at p; false when p is in no image.
    bool start(const std::uint8_t* p) {
        const SeqSpan s = SeqSpanAt<C>(p);
        from = s.from, end = s.end;
        return end - from >= 2;
    }
    // The word at p, p moved past it; -1 (p kept, and a report) when it
    // cannot be read.
    std::int32_t read(const std::uint8_t*& p) {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        if (!(at >= from && at + 2 <= end) && !start(p)) [[unlikely]] {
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

