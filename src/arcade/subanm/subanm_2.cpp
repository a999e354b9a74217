/*
 * Gives copy 2 its own effect pool, spawners and frame step, and leaves most of the work to the
 * shared subanm code, which reaches this copy's state through kCopy2. A spawner takes an effect,
 * starts it on a picture and then sets loop, life and priority; the manager steps and draws it on
 * later frames. SubAnmInit_2_ resets the pool and finds the picture table. The ship explosion is a
 * separate task that spawns its effects over several calls.
 */
#include "app/core/random.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_copy.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/subanm/subanm_spawn.h"

SubAnmWork SubAnm_2_[kSubAnm_2_];
std::uint16_t SubAnmBlank_2_[kSubAnm_2_];
std::int16_t SubBlankPtr_2_ = 0;
std::int16_t NowTick_HitMark_2_ = 0;
const std::uint8_t* AnmPtr_2_ = nullptr;

namespace {

constexpr const char* kWhere = "subanm_2.c";

// Copy 2 reports its own invariants; the blinking stops above pause 30.
constexpr std::uint16_t kBlinkPauseMax_2_ = 30;

}  // namespace

// The initialiser is positional, so its order must follow subanm::Copy. It holds addresses of the
// stack top and the table pointer, so shared code sees their current values.
const subanm::Copy subanm::kCopy2 = {
    2, SubAnm_2_, SubAnmBlank_2_, &SubBlankPtr_2_, kSubAnm_2_, kSubAnmLimit_2_, kSubAnmLimit_2_, false,
    nullptr, nullptr, &AnmPtr_2_, kVdcCopy_2_, kWhere,
};

void SubAnmInit_2_() {
    subanm::Init(subanm::kCopy2);
    NowTick_HitMark_2_ = 0;
    // Table entries are 4 bytes wide, hence the factor; without sequence data the pointer stays
    // null.
    AnmPtr_2_ = Sequence_Ptr_2_ ? DataImageAddressAt(2, Sequence_Ptr_2_ + 4 * kAnmPtrHeaderWord) : nullptr;
}

// Pieces tasks are removed as well, so that none goes on working with the emptied pool.
void SubAnmEnd_2_() {
    SubAnmInit_2_();
    RemoveProcess_2_(ManyPiecesEntry_2_);
}

void SubAnmInawake_2_(int index) {
    subanm::Inawake(subanm::kCopy2, index);
}

void SubAnmManager_2_() {
    NowTick_HitMark_2_ = 0;
    const subanm::Lists l = {Sub_Prt_2_, kSubPrt_2_, &SubPrtCnt_2_, &SubUnderPrtCnt_2_, nullptr, 0,
                             &TopSubCnt_2_, nullptr, 0, nullptr, kBlinkPauseMax_2_};
    subanm::Manager(subanm::kCopy2, l, true);
}

SubAnmWork* NewSubAnm_2_(int picture, int frames, int interval, int loop, int lifetime, int vx, int vy,
                         std::int16_t x, std::int16_t y, int priority) {
    return subanm::Generic(subanm::kCopy2, picture, frames, interval, loop, lifetime, vx, vy, x, y, priority);
}

// Picks the picture range from the low four bits of d[1]: 0x23 gives set 3, which starts at entry
// 30 and has 16 frames. Returns 0 when the descriptor or its set is refused.
int NewExplosion_2_(const std::uint8_t* d, std::int16_t x, std::int16_t y, int mode) {
    static constexpr std::int16_t kEntries[7] = {-1, 0, 15, 30, 46, 204, 218};
    static constexpr std::int16_t kFrames[7] = {0, 15, 15, 16, 12, 14, 20};
    // The ten bytes checked cover d[1] and d[8], read below; the null test must come first.
    if (!d || !DataImageHolds(2, d, 10)) {
        AssertLog(1, kWhere, "explosion descriptor outside the data image", x);
        return 0;
    }
    const int set = d[1] & 0x0F;
    if (set < 1 || set > 6) {
        AssertLog(1, kWhere, "Unknown Expl Mode", set);
        return 0;
    }
    if (d[8] > 2) return 0;
    return subanm::Explosion(subanm::kCopy2, d, kEntries[set], kFrames[set], x, y, mode);
}

// The position in kValues selects the picture: 1000 is at index 2, so entry 188 + 4 = 192. A value
// not listed is reported and makes no effect.
SubAnmWork* NewBonusPoint_2_(std::int32_t value, std::int16_t x, std::int16_t y) {
    static constexpr std::int32_t kValues[6] = {200, 500, 1000, 2000, 4000, 10000};
    for (int i = 0; i < 6; ++i) {
        if (kValues[i] != value) continue;
        SubAnmWork* e = subanm::TakeGeneral(subanm::kCopy2, x);
        if (!e) return nullptr;
        subanm::Start(subanm::kCopy2, e, 188 + 2 * i, 2, 10, x, y);
        // 16.16 speed: one pixel a frame.
        e->vy = 0x10000;
        e->loop = kSubAnmLoopRepeat;
        e->life = 36;
        e->priority = 85;
        return e;
    }
    AssertLog(1, kWhere, "Point is Unknown", value);
    return nullptr;
}

// Kinds 1 to 6 index both tables directly; slot 0 is a filler that the range test keeps out. Kind
// 4 reuses kind 1's picture, with interval 1 instead of 4.
SubAnmWork* ShellErase_2_(int kind, std::int16_t x, std::int16_t y) {
    static constexpr std::int16_t kEntries[7] = {-1, 238, 239, 240, 238, 241, 242};
    static constexpr std::int16_t kFrames[7] = {0, 6, 6, 5, 6, 8, 10};
    if (kind < 1 || kind > 6) return nullptr;
    SubAnmWork* e = subanm::TakeGeneral(subanm::kCopy2, x);
    if (!e) return nullptr;
    subanm::Start(subanm::kCopy2, e, kEntries[kind], kFrames[kind], kind == 4 ? 1 : 4, x, y);
    e->loop = kSubAnmLoopOnce;
    e->priority = 114;
    return e;
}

namespace {

// One spark a frame: the manager opens the next frame's.
bool hitMark_2_(std::int16_t x, std::int16_t y) {
    if (NowTick_HitMark_2_) return false;
    SubAnmWork* e = subanm::TakeGeneral(subanm::kCopy2, x);
    if (!e) return false;
    // Set after the effect has been taken, so a failed take leaves this frame's spark available to
    // a later call.
    NowTick_HitMark_2_ = 1;
    subanm::Start(subanm::kCopy2, e, 7, 18, 2, x, y);
    e->loop = kSubAnmLoopOnce;
    e->priority = 56;
    e->display = std::uint8_t(3 | (Random(2) ? kSubAnmFlipX : 0));
    return true;
}

}  // namespace

void NewHitMarkPosi_2_(std::int16_t x, std::int16_t y) {
    FrameTrace("NewHitMarkPosi_2_");
    hitMark_2_(x, y);
}

int NewHitMark_2_() {
    std::int16_t x, y;
    subanm::RegionPoint(&x, &y);
    return hitMark_2_(x, y) ? 1 : 0;
}

void NewDamage_2_(PlayerRec* ship) {
    FrameTrace("NewDamage_2_");
    subanm::Damage(subanm::kCopy2, ship);
}

// The multiplier selects consecutive pictures: n = 3 uses kTimesPicture_2_ + 1. Other values than
// 2 to 4 return null, as does a failed spawn, so callers must test the result.
SubAnmWork* NewTimes_2_(int n, std::int16_t x, std::int16_t y, bool big) {
    if (n < 2 || n > 4) return nullptr;
    SubAnmWork* e = subanm::Floating(subanm::kCopy2, kTimesPicture_2_ + n - 2, 10, 0x10000, 85, x, y);
    if (e && big) {
        e->zoomX = e->zoomY = 127;  // twice 1:1
        e->life = 120;
    }
    return e;
}

void NewSmallRing_2_(std::int16_t x, std::int16_t y) {
    FrameTrace("NewSmallRing_2_");
    subanm::SmallRing(subanm::kCopy2, kSmallRingPicture_2_, x, y);
}

// --- Ship explosion ----------------------------------------------------------

namespace {

struct ShipExplosion {
    std::int16_t x, y;
    std::int16_t count;
};
// The struct is laid over the task's owner bytes by a cast, so a new field must still fit there.
static_assert(sizeof(ShipExplosion) <= kActvOwnerSize);

ShipExplosion& shipExplosionOf(ActvTask* a) {
    return *reinterpret_cast<ShipExplosion*>(a->owner);
}

const std::uint8_t* systemRecord(int entry) {
    return SysGraph_2_ ? DataImageAddressAt(2, SysGraph_2_ + 4 * entry) : nullptr;
}

void shipExplosionStart(ActvTask* a) {
    shipExplosionOf(a).count = 0;
    Effect(111);
}

}  // namespace

const ActvDesc JikiBakuEntry_2_ = {JikiBakuAction_2_, nullptr, shipExplosionStart, nullptr};

void JikiBaku_2_(std::int16_t x, std::int16_t y) {
    FrameTrace("JikiBaku_2_");
    ActvTask* a = Summon_2_(&JikiBakuEntry_2_, nullptr);
    if (!a) return;
    shipExplosionOf(a).x = x;
    shipExplosionOf(a).y = y;
}

// Runs once per call on the current task, with count as its clock. The first call just counts from
// 0 to 1, the second spawns both explosions, and the twelfth, with count at 11, adds the ring and
// pieces and ends the task.
void JikiBakuAction_2_() {
    ActvTask* a = NowActv_2_;
    ShipExplosion& t = shipExplosionOf(a);
    if (t.count == 1) {
        for (int entry : {kJikiBigExpEntry_2_, kJikiSmallExpEntry_2_})
            if (const std::uint8_t* d = systemRecord(entry)) NewExplosion_2_(d, t.x, t.y, 2);
    }
    if (t.count > 10) {
        NewSmallRing_2_(t.x, t.y);
        NewManyPiece_2_(systemRecord(kShipPieces_2_), t.x, t.y, 0);
        // Position is read from the task's own bytes, so the dismissal comes after the last spawn,
        // and the return keeps count from being touched afterwards.
        dismiss_2_(a);
        return;
    }
    ++t.count;
}
