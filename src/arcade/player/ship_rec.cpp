/*
 * Looks up ship data in the copies' data images, checking each range before it is read. ShipRecord
 * goes from the copy's table of six addresses to a record, ShipAddress follows an address field in
 * that record, and ShipPattern walks the list found there. A null result can be handed on to the
 * next call, which returns null without a second report.
 */
#include "arcade/player/ship_rec.h"

#include "arcade/assert_log.h"
#include "arcade/directory.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/anm_part.h"

namespace {

constexpr const char* kWhere = "jiki  ShipRecord()";
constexpr int kShips = 6;

const std::uint8_t* shipTable(int copy) {
    switch (copy) {
        case 2:
            return Sequence_Ptr_2_ ? DataImageAddressAt(2, Sequence_Ptr_2_ + kSeqShipTable) : nullptr;
        case 3:
            return SEQPTR_JIKDAT;
        case 4:
            return Sequence_Ptr_4_ ? DataImageAddressAt(4, Sequence_Ptr_4_ + kSeqShipTable) : nullptr;
        default:
            return nullptr;
    }
}

std::size_t recordSize(int copy) {
    return copy == 2 ? kShipRecSize_2_ : copy == 4 ? kShipRecSize_4_ : kShipRecSize;
}

}  // namespace

const std::uint8_t* ShipRecord(int copy, int ship) {
    if (copy < 2 || copy > 4 || ship < 1 || ship > kShips) {
        AssertLog(1, kWhere, "Illegal Ship", ship);
        return nullptr;
    }
    const std::uint8_t* table = shipTable(copy);
    if (!table || !DataImageHolds(copy, table, 4 * kShips)) {
        AssertLog(1, kWhere, "ship table outside the data image", copy);
        return nullptr;
    }
    // Table entries are 4-byte addresses and ships count from 1, so ship 3's entry is at byte 8.
    const std::uint8_t* rec = DataImageAddressAt(copy, table + 4 * (ship - 1));
    if (!rec || !DataImageHolds(copy, rec, recordSize(copy))) {
        AssertLog(1, kWhere, "ship record outside the data image", ship);
        return nullptr;
    }
    return rec;
}

const std::uint8_t* ShipAddress(int copy, const std::uint8_t* rec, std::size_t at) {
    if (!rec) return nullptr;
    const std::uint8_t* p = DataImageAddressAt(copy, rec + at);
    if (!p) AssertLog(1, "jiki  ShipAddress()", "picture list outside the data image", std::int64_t(at));
    return p;
}

const std::uint8_t* ShipPattern(int copy, const std::uint8_t* list, int index) {
    if (!list) return nullptr;
    const std::uint8_t* p = list;
    for (int k = 0;; ++k) {
        // The first part must be inside the image before AnmPatternParts reads it; the whole
        // pattern is checked once its size is known.
        if (!DataImageHolds(copy, p, kAnmPartSize)) break;
        const int parts = AnmPatternParts(p);
        // Counting at least one part keeps the walk moving. After patterns of 2 and 3 parts, index
        // 2 lies at byte 60.
        const std::size_t size = std::size_t(parts > 0 ? parts : 1) * kAnmPartSize;
        if (!DataImageHolds(copy, p, size)) break;
        if (k >= index) return p;
        p += size;
    }
    AssertLog(1, "jiki  ShipPattern()", "picture outside the data image", index);
    return nullptr;
}
