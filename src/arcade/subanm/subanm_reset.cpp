#include "arcade/subanm/subanm_reset.h"

#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/subanm/subanm_pool.h"
#include "arcade/subanm/subanm_spawn.h"
#include "play/assert_log.h"

SubAnmWork SubAnm[kSubAnm];
std::uint16_t SubAnmBlank[kSubAnm];
std::int16_t SubBlankPtr = 0;
std::int16_t SubAnmBand[kSubAnmBands];
std::int16_t SubAnmBandCnt = 0;
const std::uint8_t* SubAnmPicTable = nullptr;

void SubAnmInit_2_() {}
void SubAnmInit_4_() {}

void SubAnmInit() {
    for (int i = 0; i < kSubAnm; ++i) {
        SubAnm[i] = SubAnmWork{};
        SubAnmBlank[i] = std::uint16_t(i);
    }
    SubBlankPtr = 0;
    for (auto& b : SubAnmBand) b = 0;
    SubAnmBandCnt = 0;
    SubAnmPicTable = SEQPTR_SUBANM;
}

void SubAnmEnd() {
    SubAnmInit();
    RemoveProcess(ManyPieces);
}

namespace {
int bandOf(std::int16_t x) {
    int band = x / 16;
    if (band < 0) band = 0;
    if (band >= kSubAnmBands) band = kSubAnmBands - 1;
    return band;
}
}  // namespace

SubAnmWork* SubAnmTake(int limit) {
    if (SubBlankPtr >= limit || SubBlankPtr >= kSubAnm) return nullptr;
    SubAnmWork* e = &SubAnm[SubAnmBlank[SubBlankPtr++]];
    *e = SubAnmWork{};
    return e;
}

SubAnmWork* SubAnmTakeBanded(std::int16_t x, int bandLimit) {
    if (x >= 224) return nullptr;
    const int band = bandOf(x);
    if (SubAnmBandCnt >= kSubAnmBandTotal || SubAnmBand[band] >= bandLimit) return nullptr;
    SubAnmWork* e = SubAnmTake(kSubAnmGeneralLimit);
    if (!e) return nullptr;
    e->mode = kSubAnmBanded;
    e->band = std::int16_t(band);
    ++SubAnmBand[band];
    ++SubAnmBandCnt;
    return e;
}

void SubAnmInawake(int index) {
    if (index < 0 || index >= kSubAnm) return;
    // Find the index among those in use; a free one is left alone.
    int pos = -1;
    for (int i = 0; i < SubBlankPtr; ++i) {
        if (SubAnmBlank[i] == index) {
            pos = i;
            break;
        }
    }
    if (pos >= 0) SubAnmReleaseAt(pos);
}

void SubAnmReleaseAt(int pos) {
    const int index = SubAnmBlank[pos];
    SubAnmWork& e = SubAnm[index];
    if (e.mode == kSubAnmBanded) {
        if (SubAnmBand[e.band] > 0) --SubAnmBand[e.band];
        if (SubAnmBandCnt > 0) --SubAnmBandCnt;
    }
    e.mode = kSubAnmFree;
    --SubBlankPtr;
    SubAnmBlank[pos] = SubAnmBlank[SubBlankPtr];
    SubAnmBlank[SubBlankPtr] = std::uint16_t(index);
}

void SubAnmVelocity(SubAnmWork* e) {
    const std::int32_t s = std::int32_t(e->speed) * 4096;
    e->vx = DMul(Sin(e->angle), s);
    e->vy = DMul(Cos(e->angle), s);
}

const std::uint8_t* SubAnmPicture(int entry) {
    if (!SubAnmPicTable || entry < 0) return nullptr;
    const std::uint8_t* at = SubAnmPicTable + 4 * entry;
    if (!DataImageHolds(3, at, 4)) {
        AssertLog(1, "subanm SubAnmPicture", "picture entry outside the data image", entry);
        return nullptr;
    }
    return DataImageAddressAt(3, at);
}
