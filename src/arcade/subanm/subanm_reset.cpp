/*
 * Owns copy 3's effect pool, its index stack and its band counters, and binds them into kCopy3,
 * through which the shared steps reach them. Most functions here only pass kCopy3 on. SubAnmInit
 * must run before any spawn, as the picture table is null until then.
 */
#include "arcade/subanm/subanm_reset.h"

#include "arcade/directory.h"
#include "arcade/math.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_copy.h"
#include "arcade/subanm/subanm_pool.h"
#include "arcade/subanm/subanm_spawn.h"

SubAnmWork SubAnm[kSubAnm];
// Entries below SubBlankPtr are the effects in use, the newest on top; the rest are free.
std::uint16_t SubAnmBlank[kSubAnm];
std::int16_t SubBlankPtr = 0;
std::int16_t SubAnmBand[kSubAnmBands];
std::int16_t SubAnmBandCnt = 0;
const std::uint8_t* SubAnmPicTable = nullptr;

const subanm::Copy subanm::kCopy3 = {
    3, SubAnm, SubAnmBlank, &SubBlankPtr, kSubAnm, kSubAnmGeneralLimit, kSubAnm, true,
    SubAnmBand, &SubAnmBandCnt, &SubAnmPicTable, kVdcCopy_3_, "subanm",
};

void SubAnmInit() {
    subanm::Init(subanm::kCopy3);
    SubAnmPicTable = SEQPTR_SUBANM;
}

void SubAnmEnd() {
    SubAnmInit();
    // A shower left running would go on placing pieces in the pool just reset.
    RemoveProcess(ManyPieces);
}

SubAnmWork* SubAnmTake(int limit) {
    return subanm::Take(subanm::kCopy3, limit);
}

SubAnmWork* SubAnmTakeBanded(std::int16_t x, int bandLimit) {
    return subanm::TakeBanded(subanm::kCopy3, x, bandLimit);
}

void SubAnmInawake(int index) {
    subanm::Inawake(subanm::kCopy3, index);
}

void SubAnmReleaseAt(int pos) {
    subanm::ReleaseAt(subanm::kCopy3, pos);
}

void SubAnmVelocity(SubAnmWork* e) {
    // Scales 1/16 pixel to 16.16: speed 16 becomes 65536, one pixel a frame.
    const std::int32_t s = std::int32_t(e->speed) * 4096;
    e->vx = DMul(Sin(e->angle), s);
    e->vy = DMul(Cos(e->angle), s);
}

const std::uint8_t* SubAnmPicture(int entry) {
    return subanm::Picture(subanm::kCopy3, entry);
}
