/*
 * Binds copy 4's pool of effect records to the shared subanm functions and supplies its picture
 * numbers, timings and priorities. SubAnmInit_4_ has to run before any spawner, since it fills the
 * list of free records and finds the picture table. A spawner takes a record and sets its start
 * values, or gives null or 0 when refused. SubAnmManager_4_ then steps, draws and releases the
 * records through kCopy4, whose pointers lead to the globals defined here.
 */
#include <cstddef>

#include "app/core/random.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_copy.h"
#include "arcade/subanm/subanm_pool.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/subanm/subanm_spawn.h"

SubAnmWork SubAnm_4_[kSubAnm_4_];
std::uint16_t SubAnmBlank_4_[kSubAnm_4_];
std::int16_t SubBlankPtr_4_ = 0;
std::int16_t SubAnmBand_4_[kSubAnmBands];
std::int16_t SubAnmBandCnt_4_ = 0;
const std::uint8_t* AnmPtr_4_ = nullptr;

namespace {
constexpr const char* kWhere = "subanm_4";
}  // namespace

// General and banded effects stop at kSubAnmGeneralLimit, while explosions may fill the whole
// pool, so the records above that limit are left to them.
const subanm::Copy subanm::kCopy4 = {
    4, SubAnm_4_, SubAnmBlank_4_, &SubBlankPtr_4_, kSubAnm_4_, kSubAnmGeneralLimit, kSubAnm_4_, true,
    SubAnmBand_4_, &SubAnmBandCnt_4_, &AnmPtr_4_, kVdcCopy_4_, kWhere,
};

void SubAnmInit_4_() {
    subanm::Init(subanm::kCopy4);
    // The header word is a 4-byte address at byte 4 * 11 = 44. Without a sequence header the table
    // is null, and effects then start without a picture and are not drawn.
    AnmPtr_4_ = Sequence_Ptr_4_ ? DataImageAddressAt(4, Sequence_Ptr_4_ + 4 * kAnmPtrHeaderWord) : nullptr;
}

void SubAnmEnd_4_() {
    SubAnmInit_4_();
    RemoveProcess_4_(ManyPieces_4_);
}

void SubAnmInawake_4_(int index) {
    subanm::Inawake(subanm::kCopy4, index);
}

void SubAnmManager_4_() {
    // Top and information entries have arrays of their own here, so only front and back share
    // Sub_Prt_4_. The last value is the pause level above which blinking is ignored.
    const subanm::Lists l = {Sub_Prt_4_,     kSubPrt_4_,  &SubPrtCnt_4_, &SubUnderPrtCnt_4_,
                             TopSub_Prt_4_,  kTopSubPrt_4_, &TopSubCnt_4_, Info_Prt_4_,
                             kInfoPrt,       &InfoPrtCnt_4_, 0xFFFF};
    subanm::Manager(subanm::kCopy4, l, false);
}

SubAnmWork* NewSubAnm_4_(int picture, int frames, int interval, int loop, int lifetime, int vx, int vy,
                         std::int16_t x, std::int16_t y, int priority) {
    return subanm::Generic(subanm::kCopy4, picture, frames, interval, loop, lifetime, vx, vy, x, y, priority);
}

int NewExplosion_4_(const std::uint8_t* d, std::int16_t x, std::int16_t y, int mode) {
    static constexpr std::int16_t kEntries[8] = {-1, 0, 15, 30, 46, 204, 218, 243};
    static constexpr std::int16_t kFrames[8] = {0, 15, 15, 16, 12, 14, 20, 12};
    // Ten bytes are checked because subanm::Explosion reads up to d[9] without a test of its own.
    if (!d || !DataImageHolds(4, d, 10)) {
        AssertLog(1, kWhere, "explosion descriptor outside the data image", x);
        return 0;
    }
    // Bits 0-3 choose the set, and slot 0 of both tables is a filler. For example d[1] = 0x83
    // gives set 3, picture 30 with 16 frames; its bit 7 is left for subanm::Explosion.
    const int set = d[1] & 0x0F;
    if (set < 1 || set > 7 || d[8] > 2) return 0;
    return subanm::Explosion(subanm::kCopy4, d, kEntries[set], kFrames[set], x, y, mode);
}

SubAnmWork* ShellErase_4_(int kind, std::int16_t x, std::int16_t y) {
    if (kind < 0 || kind > 7) return nullptr;
    SubAnmWork* e = subanm::TakeBanded(subanm::kCopy4, x, kSubAnmBandPuffs);
    if (!e) return nullptr;
    int entry = 240, frames = 5;
    switch (kind) {
    case 1: entry = 239, frames = 6; break;
    case 2:
    case 4: entry = 238, frames = 6; break;
    case 5: entry = 241, frames = 8; break;
    case 6:
    case 7: entry = 242, frames = 10; break;
    default: break;
    }
    const int interval = kind == 4 ? 1 : kind == 7 ? 8 : 4;
    subanm::Start(subanm::kCopy4, e, entry, frames, interval, x, y);
    e->loop = kSubAnmLoopOnce;
    e->priority = 114;
    if (kind == 7) {
        e->layer = kSubAnmFront;
        e->display = std::uint8_t(1 + BlinkCheckV(x));
    } else {
        e->layer = kSubAnmTop;
    }
    return e;
}

SubAnmWork* NewPower_4_(int mode, std::int16_t x, std::int16_t y) {
    if (mode != 0 && mode != 1) return nullptr;
    SubAnmWork* e = subanm::TakeGeneral(subanm::kCopy4, x);
    if (!e) return nullptr;
    subanm::Start(subanm::kCopy4, e, mode == 0 ? 200 : 202, 2, 6, x, y);
    e->vy = mode == 0 ? 0x10000 : -0x10000;
    e->loop = kSubAnmLoopRepeat;
    e->life = 36;
    e->priority = 80;
    return e;
}

int Jiki5SubHitMark_4_(std::int16_t x, std::int16_t y, int kind, int vx) {
    if (kind < 0 || kind > 2) return 0;
    SubAnmWork* e = subanm::TakeBanded(subanm::kCopy4, x, kSubAnmBandSparks);
    if (!e) return 0;
    subanm::Start(subanm::kCopy4, e, kind == 1 ? 82 : 81, 15, 4, x, y);
    // Kind 2 shares picture 81 with kind 0; a nonzero colour replaces the palette of each part
    // when drawn.
    if (kind == 2) e->colour = 87;
    // vx counts sixteenths of a pixel: 16 * 4096 = 0x10000, one pixel in 16.16.
    e->vx = vx * 4096;
    e->loop = kSubAnmLoopOnce;
    e->priority = 56;
    e->display = std::uint8_t(1 + BlinkCheckV(x));
    Effect(560);
    return 1;
}

int NewHitMark_4_() {
    return subanm::SparkInRegion(subanm::kCopy4, 58) ? 1 : 0;
}

void NewHitMarkPosi_4_(std::int16_t x, std::int16_t y) {
    FrameTrace("NewHitMarkPosi_4_");
    subanm::Spark(subanm::kCopy4, 58, x, y);
}

// Sparkles: picture 79, 9 frames.
void NewKiraKira_4_(std::int16_t x, std::int16_t y, std::int32_t phase) {
    FrameTrace("NewKiraKira_4_");
    SubAnmWork* e = subanm::TakeGeneral(subanm::kCopy4, x);
    if (!e) return;
    subanm::Start(subanm::kCopy4, e, 79, 9, 2, x, y);
    // The start frame wraps into 0..8, so phase 20 starts at frame 2. A negative phase becomes 0,
    // since its remainder could be negative and would turn into a huge unsigned frame.
    e->frame = std::uint16_t(phase >= 0 ? phase % 9 : 0);
    e->loop = kSubAnmLoopOnce;
    e->priority = 56;
}

// --- Copy 4's marks ----------------------------------------------------------

SubAnmWork* NewNicePoint_4_(int n, std::int16_t x, std::int16_t y) {
    // n is clamped to 0..9, so 12 shows picture 264 and -3 shows 255.
    return subanm::Floating(subanm::kCopy4, 255 + (n < 9 ? (n < 0 ? 0 : n) : 9), 10, 0x10000, 85, x, y);
}

SubAnmWork* NewNiceBom_4_(std::int16_t x, std::int16_t y) {
    return subanm::Floating(subanm::kCopy4, 273, 10, 0x10000, 85, x, y);
}

SubAnmWork* NewBonusPoint_4_(std::int32_t value, std::int16_t x, std::int16_t y) {
    FrameTrace("NewBonusPoint_4_");
    const int row = subanm::BonusRow(value);
    if (row < 0) return nullptr;
    // A value of 3000 gives row 4 and so picture 281.
    return subanm::Floating(subanm::kCopy4, kBonusPicture_4_ + row, 10, 0x10000, 85, x, y);
}

SubAnmWork* NewChainMsg_4_(std::int16_t x, std::int16_t y) {
    return subanm::Floating(subanm::kCopy4, 399, 2, 0x10000, 56, x, y);
}

int Jiki2SpHitMark_4_(std::int16_t x, std::int16_t y, bool right) {
    // The shift comes before the range test in TakeBanded: x = 215 with right set becomes 227 and
    // is refused.
    return subanm::Spark(subanm::kCopy4, 83, std::int16_t(x + (right ? 12 : -12)), y) ? 1 : 0;
}

SubAnmWork* NewKiraKiraBomb_4_(std::int16_t x, std::int16_t y, int angle, int speed) {
    SubAnmWork* e = subanm::TakeGeneral(subanm::kCopy4, x);
    if (!e) return nullptr;
    subanm::Start(subanm::kCopy4, e, 79, 9, 2, x, y);
    e->angle = std::uint16_t(angle & 0xFF);
    e->speed = std::int16_t(speed);
    SubAnmVelocity(e);
    e->loop = kSubAnmLoopOnce;
    e->priority = 56;
    return e;
}

// Needs an effect that is not banded, because writing mode would erase the mark by which ReleaseAt
// gives back the band count. Both tests come before the first write, which leaves e untouched on
// failure.
bool SubAnmOrbit_4_(SubAnmWork* e, const std::uint8_t* r, std::int16_t x, std::int16_t y,
                    std::uint8_t zoomSpeed) {
    constexpr std::size_t kOrbitRecord = 28;
    if (!e) return false;
    if (!r || !DataImageHolds(4, r, kOrbitRecord)) {
        AssertLog(1, kWhere, "orbit record outside the data image", x);
        return false;
    }
    e->mode = kSubAnmOrbit;
    e->centreX = std::int32_t(x) * 0x10000;
    e->centreY = std::int32_t(y) * 0x10000;
    e->tilt = ReadBE16(r + 2);
    e->turn = ReadBE16(r + 6);
    e->r1 = e->r2 = 0;
    e->r1Max = std::int32_t(ReadBE32(r + 12));
    e->r2Max = std::int32_t(ReadBE32(r + 16));
    // The growth words lie in the opposite order to the limits: r2's at 20, then r1's at 24, which
    // ends the 28-byte record.
    e->r2Grow = std::int32_t(ReadBE32(r + 20));
    e->r1Grow = std::int32_t(ReadBE32(r + 24));
    e->zoomSpeed = zoomSpeed;
    return true;
}

SubAnmWork* Jiki5BombPetal_4_(std::int16_t x, std::int16_t y, int flag, const std::uint8_t* record) {
    SubAnmWork* e = subanm::TakeGeneral(subanm::kCopy4, x);
    if (!e) return nullptr;
    subanm::Start(subanm::kCopy4, e, (flag ? 265 : 269) + int(Random(4)), 1, 1, x, y);
    e->loop = kSubAnmLoopStill;
    e->life = kPetalLifetime_4_;
    e->priority = 56;
    e->zoomX = e->zoomY = kPetalZoom_4_;
    if (!SubAnmOrbit_4_(e, record, x, y, kPetalZoomStep_4_)) {
        // Take puts the newest record at the last used place, so used - 1 is this petal as long as
        // nothing else is taken between the two calls.
        subanm::ReleaseAt(subanm::kCopy4, SubBlankPtr_4_ - 1);  // the one just taken
        return nullptr;
    }
    return e;
}
