/*
 * Backs the inline script reads with the slower path they take when an address lies outside the
 * running step's span. Each lookup asks whether the bytes belong to a data image of copy C, then
 * either reads them big-endian or reports and returns false. SeqSpanAt finds the whole image
 * around a pointer, which SeqWordReader puts in SeqStepSpan so that later reads stay on the inline
 * path. The templates are instantiated at the end for copies 2, 3 and 4.
 */
#include "arcade/seq/seq_access.h"

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/phoneptr.h"

namespace {

const char* location(int c) {
    return c == 2 ? "seq_2_:read" : c == 4 ? "seq_4_:read" : "seq:read";
}

}  // namespace

// Copy numbers index it directly. A zeroed span holds no byte and has a reach of 0, so reads
// outside a step go to the lookups.
SeqSpan SeqStepSpan[5] = {};

template <int C>
bool SeqAccess<C>::holdsLookup(const void* p, std::size_t n) {
    return p && DataImageHolds(C, p, n);
}

template <int C>
bool SeqAccess<C>::read16Lookup(const std::uint8_t* p, std::uint16_t& v) {
    if (!holdsLookup(p, 2)) {
        AssertLog(1, location(C), "script word outside the data image", std::int64_t(address(p)));
        return false;
    }
    v = ReadBE16(p);
    return true;
}

template <int C>
bool SeqAccess<C>::read32Lookup(const std::uint8_t* p, std::uint32_t& v) {
    if (!holdsLookup(p, 4)) {
        AssertLog(1, location(C), "script word outside the data image", std::int64_t(address(p)));
        return false;
    }
    v = ReadBE32(p);
    return true;
}

template <int C>
const std::uint8_t* SeqAccess<C>::pointerLookup(std::uint32_t a) {
    if constexpr (C == 2) return _NativePtr_2_(a);
    if constexpr (C == 3) return _NativePtr_3_(a);
    if constexpr (C == 4) return _NativePtr_4_(a);
}

template <int C>
std::uint32_t SeqAccess<C>::address(const void* p) {
    // One byte is enough here, so a word cut off by the image's end is still reported with its
    // address, while a null or foreign pointer is reported as 0.
    if (!p || !DataImageHolds(C, p, 1)) return 0;
    if constexpr (C == 2) return _OriginPtr_2_(p);
    if constexpr (C == 3) return _OriginPtr_3_(p);
    if constexpr (C == 4) return _OriginPtr_4_(p);
}

template <int C>
bool SeqAccess<C>::operand16Lookup(SeqWork* w, std::uint16_t& v) {
    const bool ok = read16Lookup(w->cursor, v);
    // Moved on failure too, so the next operand is read from its own place; a null cursor stays
    // null.
    if (w->cursor) w->cursor += 2;
    return ok;
}

template <int C>
bool SeqAccess<C>::operand32Lookup(SeqWork* w, std::uint32_t& v) {
    const bool ok = read32Lookup(w->cursor, v);
    if (w->cursor) w->cursor += 4;
    return ok;
}

template <int C>
std::uint16_t SeqAccess<C>::dt16(const std::uint8_t* dt, std::uint16_t offset) {
    std::uint16_t v = 0;
    return dt && read16(dt + offset, v) ? v : 0;
}

template <int C>
std::uint32_t SeqAccess<C>::dt32(const std::uint8_t* dt, std::uint16_t offset) {
    std::uint32_t v = 0;
    return dt && read32(dt + offset, v) ? v : 0;
}

template <int C>
SeqSpan SeqSpanAt(const std::uint8_t* p) {
    // The image found last serves while the copy's images are the ones it
    // was found among: most steps start in the image the previous one read.
    static SeqSpan last{0, 0, 0, 0};
    static std::uint32_t lastGeneration = 0;
    if (!p) return {0, 0, 0, 0};
    const std::uint32_t generation = DataImageGeneration(C);
    if (generation == lastGeneration && last.holds(p, 1)) return last;
    const DataImageBounds b = DataImageAt(C, p);
    const SeqSpan found{reinterpret_cast<std::uintptr_t>(b.from), reinterpret_cast<std::uintptr_t>(b.end), b.address,
                        b.reach};
    // A miss leaves the remembered image in place. The statics exist once per instantiation, so
    // the copies do not evict each other's image.
    if (b.from) last = found, lastGeneration = generation;
    return found;
}

template <int C>
void SeqReportWord(const std::uint8_t* p) {
    AssertLog(1, location(C), "script word outside the data image", std::int64_t(SeqAccess<C>::address(p)));
}

template struct SeqAccess<2>;
template struct SeqAccess<3>;
template struct SeqAccess<4>;
template SeqSpan SeqSpanAt<2>(const std::uint8_t*);
template SeqSpan SeqSpanAt<3>(const std::uint8_t*);
template SeqSpan SeqSpanAt<4>(const std::uint8_t*);
template void SeqReportWord<2>(const std::uint8_t*);
template void SeqReportWord<3>(const std::uint8_t*);
template void SeqReportWord<4>(const std::uint8_t*);
