/*
 * Adds up the bytes of the areas named in a table of the data image and prints one result line for
 * each readable entry. DispCheckSum_4_ works the sums out through takeSums only when the images
 * have changed, and keeps the finished lines in g_sums. It prints those kept lines anew on every
 * call, because a text object holds just a pointer to its line.
 */
#include "arcade/string/checksum_4.h"

#include <cstdio>

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/phoneptr.h"
#include "arcade/string/string.h"

namespace {

constexpr const char* kWhere = "DispCheckSum_4_";
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kTableHead = 4;
constexpr std::size_t kLineBytes = 32;

// The lines as the last look at the images made them; the text objects
// point at them until the frame's layout.
struct Sums {
    bool known = false;
    std::uint32_t generation = 0;
    const std::uint8_t* image = nullptr;
    int lines = 0;
    char text[kCheckSumLines][kLineBytes] = {};
};

Sums g_sums;

// The sum wraps at 32 bits: bytes FF and 02 give 00000101. Address 0 gives "Check" without being
// turned into a pointer.
const char* markOf(std::uint32_t address, std::uint32_t length, std::uint32_t stored) {
    const std::uint8_t* area = address ? _NativePtr_4_(address) : nullptr;
    if (!area || !DataImageHolds(4, area, length)) return "Check";
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i < length; ++i) sum += area[i];
    return sum == stored ? "OK" : "NG";
}

void takeSums() {
    g_sums.lines = 0;
    if (!DataImageHolds(4, Resource_Ptr_4_, kResHeaderSize)) {
        AssertLog(1, kWhere, "no resource header", 0);
        return;
    }
    const std::uint8_t* table = DataImageAddressAt(4, Resource_Ptr_4_ + kResPtrChkSum);
    if (!table || !DataImageHolds(4, table, kTableHead)) {
        AssertLog(1, kWhere, "CheckSum Table not found", 0);
        return;
    }
    const int count = ReadBE16(table);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* e = table + kTableHead + kEntrySize * std::size_t(i);
        if (!DataImageHolds(4, e, kEntrySize)) {
            AssertLog(1, kWhere, "CheckSum Table runs past the end of the data image", i);
            return;
        }
        const int kind = ReadBE16(e);
        if (kind != 0 && kind != 1) {
            AssertLog(1, kWhere, "Unknown CheckSum Kind", kind);
            continue;
        }
        // Tested after the kind, so entries of unknown kind use up no line.
        if (g_sums.lines == kCheckSumLines) {
            AssertLog(1, kWhere, "CheckSum Lines OverFlow", count);
            return;
        }
        const std::uint32_t stored = ReadBE32(e + 12);
        // The longest line, a "SOUND" with "Check", has 23 characters and fits with its end 0.
        std::snprintf(g_sums.text[g_sums.lines++], kLineBytes, "%-5s %02X %08X %s",
                      kind == 0 ? "CHAR" : "SOUND", unsigned(ReadBE16(e + 2) & 0xFF), unsigned(stored),
                      markOf(ReadBE32(e + 4), ReadBE32(e + 8), stored));
    }
}

}  // namespace

void DispCheckSum_4_() {
    const std::uint32_t generation = DataImageGeneration(4);
    if (!g_sums.known || g_sums.generation != generation || g_sums.image != Resource_Ptr_4_) {
        // Set before takeSums, so a missing or broken table is reported once for each set of
        // images and not on every call.
        g_sums.known = true;
        g_sums.generation = generation;
        g_sums.image = Resource_Ptr_4_;
        takeSums();
    }
    for (int i = 0; i < g_sums.lines; ++i)
        DebStringPrint_4_(reinterpret_cast<const std::uint8_t*>(g_sums.text[i]), 16,
                          std::int16_t(296 - 10 * i));
}

void CheckSumReset_4_() {
    g_sums = Sums{};
}
