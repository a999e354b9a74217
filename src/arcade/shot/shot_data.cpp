/*
 * Decodes shot records into plain structs, proving each byte range inside the copy's image before
 * reading it. Addresses stored in a record are translated by DataImageAddressAt and then checked
 * in their turn. ReadShotPower hands on the address of a spawn record, which ReadShotSpawn
 * range-checks when it reads it, along with the pattern and rectangle it points to. Callers should
 * use the output only after a true result, since a failed spawn read may have filled part of it.
 */
#include "arcade/shot/shot_data.h"

#include <algorithm>

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/anm_part.h"

namespace {

bool holds(int copy, const std::uint8_t* p, std::size_t n, const char* what) {
    if (p && DataImageHolds(copy, p, n)) return true;
    AssertLog(1, "shot_data.cpp", what, std::int64_t(copy));
    return false;
}

}  // namespace

bool ReadShotPower(int copy, const std::uint8_t* table, int ship, int level, ShotPower* out) {
    // The table is six 4-byte addresses. A ship outside 1..6 fails before holds is reached, so it
    // is not logged.
    if (ship < 1 || ship > 6 || !holds(copy, table, 24, "shot table outside the image")) return false;
    const std::uint8_t* list = DataImageAddressAt(copy, table + 4 * (ship - 1));
    // Ship 3 at level 5 takes the address at table + 8, clamps the level to 3 and reads the record
    // 60 bytes into that list.
    const std::uint8_t* rec = list ? list + kShotPowerSize * std::size_t(std::clamp(level, 0, 3)) : nullptr;
    if (!holds(copy, rec, kShotPowerSize, "shot power record outside the image")) return false;
    out->spawn = DataImageAddressAt(copy, rec);
    out->power = std::int32_t(ReadBE32(rec + 4));
    out->perVolley = std::int16_t(ReadBE16(rec + 8));
    out->mostMain = std::int16_t(ReadBE16(rec + 10));
    out->mostSub = std::int16_t(ReadBE16(rec + 12));
    out->subPerVolley = std::int16_t(ReadBE16(rec + 14));
    out->phases = std::int16_t(ReadBE16(rec + 16));
    return true;
}

bool ReadShotRect(int copy, const std::uint8_t* rect, std::int16_t out[4], int* count) {
    if (!holds(copy, rect, kHitRectSize, "shot rectangle outside the image")) return false;
    // The count sits inside the first rectangle, so those eight bytes are checked before it is
    // read and the whole list after.
    const int n = rect[6];
    if (n > 1 && !holds(copy, rect, kHitRectSize * std::size_t(n), "shot rectangle list outside the image"))
        return false;
    out[0] = std::int16_t(ReadBE16(rect));
    out[1] = std::int16_t(ReadBE16(rect + 2));
    // The last two values are single unsigned bytes, 0..255, unlike the signed words before them.
    out[2] = rect[5];
    out[3] = rect[7];
    if (count) *count = n;
    return true;
}

const std::uint8_t* CheckedShotPattern(int copy, const std::uint8_t* pattern) {
    if (!holds(copy, pattern, kAnmPartSize, "shot pattern outside the image")) return nullptr;
    // The first part must be in range before its part count can be read. A count below 1 is
    // treated as one part.
    const std::size_t n = std::size_t(std::max(1, AnmPatternParts(pattern)));
    if (!holds(copy, pattern, kAnmPartSize * n, "shot pattern run outside the image")) return nullptr;
    return pattern;
}

bool ReadShotSpawn(int copy, const std::uint8_t* rec, ShotSpawn* out, int phase) {
    if (!holds(copy, rec, kShotSpawnSize, "shot spawn record outside the image")) return false;
    const std::uint8_t* pattern = DataImageAddressAt(copy, rec);
    // A negative phase counts as 0. A null address is left null so that CheckedShotPattern reports
    // it.
    if (pattern) pattern += kAnmPartSize * std::size_t(std::max(phase, 0));
    out->pattern = CheckedShotPattern(copy, pattern);
    if (!out->pattern) return false;
    if (!ReadShotRect(copy, DataImageAddressAt(copy, rec + 4), out->rect, nullptr)) return false;
    out->speed = std::int32_t(ReadBE32(rec + 8));
    out->angle = ReadBE16(rec + 12);
    out->dx = std::int16_t(ReadBE16(rec + 14));
    out->dy = std::int16_t(ReadBE16(rec + 16));
    out->flip = std::int16_t(ReadBE16(rec + 18));
    return true;
}
