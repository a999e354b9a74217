/*
 * Turns big-endian integers inside the loaded data images into the machine's order, in place. A
 * public pass first asks firstRun whether the copy's image generation is new to it, then lets a
 * Pass object walk the tables: an address is followed, its range is checked, and then the fields
 * are swapped. The Pass keeps a sticky ok flag, so its checks and steps do nothing more after the
 * first fault. Counts, flags and table addresses are read as big-endian before their own bytes are
 * turned, and that order must stay.
 */
#include "arcade/byteorder.h"

#include <algorithm>
#include <span>

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/settings.h"

namespace {

// Fields first..last (byte offsets, inclusive) of one width.
struct SwapRun {
    // A run steps from first to last by width, so {28, 50, 2} covers the twelve 16-bit fields at
    // 28, 30 and so on to 50. Offsets that no run names keep their bytes.
    int first;
    int last;
    int width;
};
using Layout = std::span<const SwapRun>;

constexpr SwapRun kShip2[] = {{0, 12, 4}, {28, 50, 2}};
constexpr SwapRun kShip3[] = {{0, 60, 4}, {96, 96, 4}, {76, 94, 2}, {100, 146, 2}};
constexpr SwapRun kShip4[] = {{0, 60, 4}, {72, 118, 2}};

constexpr SwapRun kSys3At320[] = {{12, 16, 4}, {24, 32, 4}, {40, 52, 4}, {72, 84, 4},
                                  {20, 22, 2}, {36, 38, 2}, {56, 70, 2}, {88, 102, 2}};
constexpr SwapRun kSys3At328[] = {{16, 20, 4}, {24, 42, 2}};
constexpr SwapRun kSys3At332[] = {{16, 20, 4}, {32, 48, 4}, {84, 88, 4}, {100, 104, 4},
                                  {24, 30, 2}, {52, 66, 2}, {92, 96, 2}};
constexpr SwapRun kSys3At336[] = {{16, 20, 4}, {28, 32, 4}, {40, 48, 4}, {72, 84, 4},
                                  {24, 26, 2}, {36, 38, 2}, {52, 54, 2}, {88, 96, 2}};
constexpr SwapRun kSys3At340[] = {{16, 32, 4}, {36, 52, 2}};

constexpr SwapRun kSys4At236[] = {{8, 12, 4}, {16, 18, 2}};
constexpr SwapRun kSys4At240[] = {{8, 24, 4}, {28, 38, 2}};
constexpr SwapRun kSys4At244[] = {{8, 40, 4}, {44, 70, 2}};
constexpr SwapRun kSys4At248[] = {{8, 12, 4}, {16, 34, 2}};
constexpr SwapRun kSys4At252[] = {{8, 40, 4}, {44, 62, 2}};
constexpr SwapRun kSys4At256[] = {{12, 28, 4}, {40, 40, 4}, {32, 38, 2}, {44, 46, 2}};

struct SysSlot {
    int at;     // byte of the system-graphics table
    bool pair;  // the slot holds the address of two record addresses
    Layout layout;
};

constexpr SysSlot kSys3[] = {
    {320, false, kSys3At320}, {328, false, kSys3At328}, {332, false, kSys3At332},
    {336, false, kSys3At336}, {340, false, kSys3At340},
};
constexpr SysSlot kSys4[] = {
    {236, true, kSys4At236}, {240, false, kSys4At240}, {244, false, kSys4At244},
    {248, true, kSys4At248}, {252, false, kSys4At252}, {256, true, kSys4At256},
};

constexpr int kShips = 6;
constexpr std::size_t kFixedMapAt4 = 511676;  // after Sequence_Ptr_4_
constexpr std::uint32_t kMapWideCells = 0x100000;
constexpr int kPartSize = 12;

// The size is set by the run that reaches furthest, since runs are grouped by width and not sorted
// by offset: kShip2 gives 50 + 2 = 52 bytes.
std::size_t recordSize(Layout layout) {
    std::size_t size = 0;
    for (const auto& r : layout) size = std::max(size, std::size_t(r.last + r.width));
    return size;
}

// One run of a pass over one copy's images; stops at the first fault.
struct Pass {
    int copy;
    const char* where;
    bool ok = true;

    // The first failure is reported with the wanted size and clears ok; later calls then return
    // false without a second report.
    bool need(const std::uint8_t* p, std::size_t size, const char* what) {
        if (!ok) return false;
        if (DataImageHolds(copy, p, size)) return true;
        AssertLog(1, where, what, std::int64_t(size));
        ok = false;
        return false;
    }

    std::uint8_t* address(const std::uint8_t* at) { return ok ? DataImageAddressAt(copy, at) : nullptr; }

    void record(std::uint8_t* rec, Layout layout) {
        // The whole record is checked before the first swap, so one that runs out of the image is
        // left entirely unturned.
        if (!rec || !need(rec, recordSize(layout), "record runs past the end of the data image")) return;
        for (const auto& r : layout) {
            for (int at = r.first; at <= r.last; at += r.width) {
                if (r.width == 4)
                    SwapField32(rec + at);
                else
                    SwapField16(rec + at);
            }
        }
    }

    void words(std::uint8_t* table, int count) {
        if (!table || !need(table, std::size_t(count) * 4, "table runs past the end of the data image"))
            return;
        for (int i = 0; i < count; ++i) SwapField32(table + 4 * i);
    }

    // A table of six ship-record addresses; returns the records it turned.
    // Entries may share a record: it is turned once, as a second turn would
    // put it back into the image's order.
    int ships(std::uint8_t* table, Layout layout, std::uint8_t** turned) {
        if (!table || !need(table, 4 * kShips, "ship table runs past the end of the data image")) return 0;
        int n = 0;
        for (int i = 0; i < kShips && ok; ++i) {
            std::uint8_t* rec = address(table + 4 * i);
            // A zero entry is an empty place and is passed over. A null result for a non-zero word
            // means the address could not be followed, and the pass stops there.
            if (!rec && ReadBE32(table + 4 * i) != 0) {
                // The window has reported the address; say which table held it.
                AssertLog(1, where, "ship table entry outside the data images", i + 1);
                ok = false;
                return n;
            }
            if (rec && std::find(turned, turned + n, rec) != turned + n) continue;
            record(rec, layout);
            // Listed after the swap succeeded, so the caller may read the record's fields in host
            // order. The array needs room for six.
            if (rec && ok) turned[n++] = rec;
        }
        return n;
    }

    void map(std::uint8_t* m) {
        if (!m || !need(m, 8, "map header runs past the end of the data image")) return;
        const std::uint32_t flags = ReadBE32(m);
        // Two signed sides: 32 by 16 gives 512 cells, so 1032 bytes with narrow cells or 2056 with
        // wide ones. A zero or negative product leaves count at 0, and just the header is turned.
        const std::int32_t cells =
            std::int32_t(std::int16_t(ReadBE16(m + 4))) * std::int16_t(ReadBE16(m + 6));
        const int cellSize = flags & kMapWideCells ? 4 : 2;
        const std::size_t count = cells > 0 ? std::size_t(cells) : 0;
        if (!need(m, 8 + count * std::size_t(cellSize), "map cells run past the end of the data image"))
            return;
        SwapField32(m);
        SwapField16(m + 4);
        SwapField16(m + 6);
        for (std::size_t i = 0; i < count; ++i) {
            if (cellSize == 4)
                SwapField32(m + 8 + 4 * i);
            else
                SwapField16(m + 8 + 2 * i);
        }
    }

    // The steps every copy takes on its resource image.
    void resource(std::uint8_t* res) {
        if (!need(res, kResHeaderSize, "resource header cut short")) return;
        const int patterns = ReadBE16(res + kResCntObjDtPacked);
        if (patterns > 0) parts(address(res + kResPtrObjDt), patterns);
        const int maps = ReadBE16(res + kResCntBg);
        std::uint8_t* table = maps > 0 ? address(res + kResPtrBgTbl) : nullptr;
        if (table && need(table, std::size_t(maps) * 4, "BG table runs past the end of the data image")) {
            // The table's own entries stay unswapped; the maps they lead to are turned.
            for (int i = 0; i < maps && ok; ++i) map(address(table + 4 * i));
        }
    }

    // Patterns are runs of 12-byte parts; the first part of each tells how
    // many parts the pattern has. Count them all, then turn them.
    void parts(std::uint8_t* first, int patterns) {
        if (!first) return;
        std::size_t total = 0;
        for (int i = 0; i < patterns; ++i) {
            const std::uint8_t* p = first + total * kPartSize;
            if (!need(p, 4, "animation patterns run past the end of the data image")) return;
            // The top six bits of the second halfword: 0x0C00 >> 10 is 3, so this pattern takes 36
            // bytes and the next begins right after it. A count of 0 leaves total alone, and the
            // next pattern then reads the same part.
            const std::size_t count = (ReadBE16(p + 2) >> 10) & 0x3F;
            if (!need(p, count * kPartSize, "animation parts run past the end of the data image")) return;
            total += count;
        }
        // Swapping waits until the counts are all known, because it turns the very halfword that
        // holds them. A fault found while counting therefore leaves the parts untouched.
        for (std::size_t i = 0; i < total; ++i) {
            std::uint8_t* part = first + i * kPartSize;
            SwapField16(part);
            SwapField16(part + 2);
            SwapField16(part + 10);
        }
    }

    void systemGraphics(std::uint8_t* table, std::span<const SysSlot> slots) {
        if (!table) return;
        // The last slot sets the checked size, so slot lists must stay in rising order of at:
        // kSys4 needs 256 + 4 = 260 bytes.
        const std::size_t size = std::size_t(slots.back().at) + 4;
        if (!need(table, size, "system-graphics table runs past the end of the data image")) return;
        for (const auto& slot : slots) {
            std::uint8_t* at = address(table + slot.at);
            if (!slot.pair) {
                record(at, slot.layout);
                continue;
            }
            // A pair slot takes one more hop: it leads to 8 bytes holding two addresses, and both
            // records use the slot's one layout.
            if (!at || !need(at, 8, "record pair runs past the end of the data image")) continue;
            record(address(at), slot.layout);
            record(address(at + 4), slot.layout);
        }
    }
};

enum PassId { kByteOrder2, kJikiOrder2, kByteOrder3, kJikiOrder3, kByteOrder4, kPassCount };
// The image generation each pass last ran on. 0 stands for none, so a loaded image needs another
// number to be accepted.
std::uint32_t g_ranOn[kPassCount] = {};

// True when the pass may run on the copy's current images; marks it as run.
bool firstRun(PassId id, int copy, const std::uint8_t* image, const char* where) {
    if (!image) {
        AssertLog(1, where, "no data image loaded", copy);
        return false;
    }
    const std::uint32_t generation = DataImageGeneration(copy);
    if (g_ranOn[id] == generation) {
        AssertLog(1, where, "byte order already fixed on this image", copy);
        return false;
    }
    // Marked before the work begins, so a pass that stopped on a fault is refused on the same
    // image and cannot swap its finished part back.
    g_ranOn[id] = generation;
    return true;
}

// Floor of two thirds.
std::int16_t twoThirds(std::int16_t v) {
    // Division rounds toward zero, so a negative value is made positive and rounded up first: -4
    // gives t = -8, then (8 + 2) / 3 = 3, and the result is -3. For 5 it is 10 / 3 = 3.
    const int t = 2 * v;
    return std::int16_t(t >= 0 ? t / 3 : -((-t + 2) / 3));
}

}  // namespace

// Clears the marks, not the swaps: a pass run again on images already turned would put their
// fields back.
void ByteOrderReset() {
    for (auto& r : g_ranOn) r = 0;
}

void ByteOrder_2_() {
    constexpr const char* kWhere = "byteorder.cpp:ByteOrder_2_";
    if (!firstRun(kByteOrder2, 2, Resource_Ptr_2_, kWhere)) return;
    // Written after firstRun, so a refused call leaves the setting alone.
    EEPROM_Setting_2_[kSettingFighters] = 2;
    Pass{2, kWhere}.resource(Resource_Ptr_2_);
}

void JikiOrder_2_() {
    constexpr const char* kWhere = "byteorder.cpp:JikiOrder_2_";
    // This pass has its own id, so it does not depend on ByteOrder_2_ having run. The resource
    // pointer stands for the copy's images here, although the tables turned below hang off the
    // sequence image.
    if (!firstRun(kJikiOrder2, 2, Resource_Ptr_2_, kWhere)) return;
    Pass pass{2, kWhere};
    std::uint8_t* seq = Sequence_Ptr_2_;
    if (!pass.need(seq, kSeqHeaderSize, "sequence header cut short")) return;
    std::uint8_t* turned[kShips];
    pass.ships(pass.address(seq + kSeqShipTable), kShip2, turned);
    pass.words(pass.address(seq + kSeqConstTable), kConstWords_2_);
}

void ByteOrder() {
    constexpr const char* kWhere = "byteorder.cpp:ByteOrder";
    if (!firstRun(kByteOrder3, 3, Resource_Ptr_3_, kWhere)) return;
    EEPROM_Setting[kSettingFighters] = 2;
    Pass{3, kWhere}.resource(Resource_Ptr_3_);
}

void JikiOrder() {
    constexpr const char* kWhere = "byteorder.cpp:JikiOrder";
    if (!firstRun(kJikiOrder3, 3, Resource_Ptr_3_, kWhere)) return;
    // One Pass serves the three tables, so a fault in the ship records also skips the constants
    // and the system graphics.
    Pass pass{3, kWhere};
    std::uint8_t* turned[kShips];
    pass.ships(SEQPTR_JIKDAT, kShip3, turned);
    pass.words(SEQPTR_CSTDAT, kConstWords);
    pass.systemGraphics(SEQPTR_SYSGRP, kSys3);
}

void ByteOrder_4_() {
    constexpr const char* kWhere = "byteorder.cpp:ByteOrder_4_";
    if (!firstRun(kByteOrder4, 4, Resource_Ptr_4_, kWhere)) return;
    Pass pass{4, kWhere};
    pass.resource(Resource_Ptr_4_);
    std::uint8_t* seq = Sequence_Ptr_4_;
    if (!pass.need(seq, kSeqHeaderSize, "sequence header cut short")) return;
    std::uint8_t* turned[kShips];
    const int ships = pass.ships(pass.address(seq + kSeqShipTable), kShip4, turned);
    // The field at 72 is scaled after its swap, hence the host-order access. Working from turned
    // and not from the six table entries scales a shared record once: 90 becomes 60, not 40.
    for (int i = 0; i < ships; ++i)
        WriteHost16(turned[i] + 72, std::uint16_t(twoThirds(std::int16_t(ReadHost16(turned[i] + 72)))));
    pass.words(pass.address(seq + kSeqConstTable), kConstWords_4_);
    pass.systemGraphics(SysGraph_4_, kSys4);
    if (!pass.ok) return;
    // This map is found by a fixed offset, so the room is compared before a pointer that far in is
    // formed. The call to need asks for the 8 header bytes, which cannot fit, and so makes the
    // report.
    if (DataImageRoom(4, seq) <= kFixedMapAt4) {
        pass.need(seq, kFixedMapAt4 + 8, "sequence image too short for its fixed map");
        return;
    }
    pass.map(seq + kFixedMapAt4);
}
