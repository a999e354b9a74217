#include "arcade/subanm/subanm_spawn.h"

#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"
#include "arcade/math.h"
#include "arcade/game/frame_trace.h"
#include "arcade/phoneptr.h"
#include "arcade/random.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/subanm/subanm_copy.h"
#include "arcade/subanm/subanm_pool.h"
#include "play/assert_log.h"
#include "play/now_frame.h"

namespace {

constexpr std::int32_t kOnePixel = 0x10000;
constexpr int kFieldRight = 224;

// Picture entry and frame count of an explosion set; entry -1: none.
struct ExplSet {
    std::int16_t entry;
    std::int16_t frames;
    bool noFlipY;
};
constexpr ExplSet kExplSets[21] = {
    {-1, 0, false}, {0, 15, false},  {1, 15, false},  {3, 16, true},   {4, 12, false},
    {6, 14, false}, {2, 20, true},   {5, 12, false},  {9, 12, true},   {10, 12, true},
    {11, 12, true}, {12, 10, false}, {13, 11, false}, {14, 12, false}, {15, 12, false},
    {16, 12, false}, {20, 12, false}, {-1, 0, false}, {-1, 0, false}, {56, 7, false},
    {57, 7, false},
};

bool explSetKnown(int set) {
    return set >= 1 && set <= 20 && kExplSets[set].entry >= 0;
}

// The common start of an effect with a picture, its frames and interval.
void start(SubAnmWork* e, int entry, int frames, int interval, std::int16_t x, std::int16_t y) {
    e->picture = SubAnmPicture(entry);
    e->frames = std::uint16_t(frames);
    e->interval = std::uint16_t(interval);
    e->countdown = std::uint16_t(interval);
    e->x = std::int32_t(x) * kOnePixel;
    e->y = std::int32_t(y) * kOnePixel;
}

SubAnmWork* takeGeneral(std::int16_t x) {
    if (x >= kFieldRight) return nullptr;
    return SubAnmTake(kSubAnmGeneralLimit);
}




}  // namespace

SubAnmWork* NewSubAnm(int picture, int frames, int interval, int loop, int lifetime, int vx, int vy,
                      std::int16_t x, std::int16_t y, int priority) {
    SubAnmWork* e = takeGeneral(x);
    if (!e) return nullptr;
    start(e, picture, frames, interval, x, y);
    e->loop = std::uint8_t(loop);
    e->life = std::int16_t(lifetime);
    e->vx = vx * 4096;
    e->vy = vy * 4096;
    e->priority = std::uint8_t(priority);
    return e;
}

bool SetSubAnmParam(SubAnmWork* e, int set) {
    if (!e || !explSetKnown(set)) return false;
    const ExplSet& s = kExplSets[set];
    e->picture = SubAnmPicture(s.entry);
    e->frames = std::uint16_t(s.frames);
    if (s.noFlipY) e->display = std::uint8_t(e->display & ~kSubAnmFlipY);
    return true;
}

int NewExplosion(const std::uint8_t* d, std::int16_t x, std::int16_t y, int mode) {
    if (!d || !DataImageHolds(3, d, 10)) {
        AssertLog(1, "subanm NewExplosion", "explosion descriptor outside the data image", x);
        return 0;
    }
    const int set = d[1] & 0x7F;
    if (!explSetKnown(set) || d[8] > 2) return 0;
    const ExplSet& s = kExplSets[set];
    if (!subanm::Explosion(subanm::kCopy3, d, s.entry, s.frames, x, y, mode)) return 0;
    if (s.noFlipY) SubAnm[SubAnmBlank[SubBlankPtr - 1]].display &= std::uint8_t(~kSubAnmFlipY);
    return 1;
}

// --- Debris ------------------------------------------------------------------

namespace {

struct PieceTask {
    const std::uint8_t* list;
    std::int16_t x, y;
    std::int16_t wait;
    std::uint8_t colour;
};
static_assert(sizeof(PieceTask) <= kActvOwnerSize);

PieceTask* pieceTaskOf(ActvTask* a) {
    return reinterpret_cast<PieceTask*>(a->owner);
}

constexpr std::size_t kPieceEntry = 6;
constexpr std::size_t kPieceRecord = 10;

void placePiece(const std::uint8_t* r, const PieceTask& t) {
    const std::int16_t x = std::int16_t(t.x + std::int8_t(r[0]));
    const std::int16_t y = std::int16_t(t.y + std::int8_t(r[1]));
    SubAnmWork* e = takeGeneral(x);
    if (!e) return;
    int kind = r[2];
    if (kind > 12) kind = 9;
    const int frames = kind == 1 ? 19 : kind == 5 ? 21 : 16;
    start(e, 21 + kind, frames, ReadBE16(r + 4), x, y);
    e->angle = r[3];
    e->speed = std::int16_t(ReadBE16(r + 6));
    e->decel = std::int16_t(ReadBE16(r + 8));
    SubAnmVelocity(e);
    e->colour = t.colour;
    e->loop = kSubAnmLoopOnce;
    e->priority = 56;
}

}  // namespace

const ActvDesc ManyPiecesEntry = {ManyPieces, nullptr, nullptr, nullptr};

void NewManyPiece(const std::uint8_t* list, std::int16_t x, std::int16_t y, std::uint8_t colour) {
    FrameTrace("NewManyPiece");
    if (!list) return;
    ActvTask* a = Summon(&ManyPiecesEntry, nullptr);
    if (!a) return;
    *pieceTaskOf(a) = PieceTask{list, x, y, 0, colour};
}

void ManyPieces() {
    ActvTask* a = NowActv;
    PieceTask& t = *pieceTaskOf(a);
    if (--t.wait > 0) return;
    do {
        if (!DataImageHolds(3, t.list, kPieceEntry)) {
            AssertLog(1, "subanm ManyPieces", "debris list runs past the data image", t.x);
            dismiss(a);
            return;
        }
        const std::uint32_t at = ReadBE32(t.list);
        if (at == 0) {
            dismiss(a);
            return;
        }
        const std::uint8_t* r = _NativePtr_3_(at);
        t.wait = std::int16_t(ReadBE16(t.list + 4));
        t.list += kPieceEntry;
        if (r && DataImageHolds(3, r, kPieceRecord))
            placePiece(r, t);
        else
            AssertLog(1, "subanm ManyPieces", "debris piece outside the data image", std::int64_t(at));
    } while (t.wait <= 0);
}

// --- Numbers, marks, sparks, puffs -------------------------------------------

SubAnmWork* NewBonusPoint(std::int32_t value, std::int16_t x, std::int16_t y) {
    int entry;
    if (value == 200)
        entry = 37;
    else if (value == 100000)
        entry = 49;
    else if (value < 1000)
        entry = 38;
    else if (value % 1000 == 0 && value / 1000 <= 10)
        entry = 38 + value / 1000;
    else
        return nullptr;  // no picture for it
    return subanm::Floating(subanm::kCopy3, entry, 10, kOnePixel, 85, x, y);
}

SubAnmWork* NewPower(int mode, std::int16_t x, std::int16_t y) {
    if (mode != 0 && mode != 1) return nullptr;
    return subanm::Floating(subanm::kCopy3, mode == 0 ? 50 : 51, 6, mode == 0 ? kOnePixel : -kOnePixel, 80, x, y);
}

SubAnmWork* NewChainMsg(std::int16_t x, std::int16_t y) {
    return subanm::Floating(subanm::kCopy3, 52, 2, kOnePixel, 56, x, y);
}

int NewHitMark() {
    FrameTrace("NewHitMark");
    return 0;
}

int NewHitMarkPosi(std::int16_t x, std::int16_t y) {
    FrameTrace("NewHitMarkPosi");
    return subanm::Spark(subanm::kCopy3, 7, x, y) ? 1 : 0;
}

SubAnmWork* NewSmallRing(std::int16_t x, std::int16_t y) {
    FrameTrace("NewSmallRing");
    return subanm::SmallRing(subanm::kCopy3, 8, x, y);
}

SubAnmWork* ShellErase(int kind, std::int16_t x, std::int16_t y) {
    SubAnmWork* e = SubAnmTakeBanded(x, kSubAnmBandPuffs);
    if (!e) return nullptr;
    start(e, kind == 2 ? 35 : 36, kind == 2 ? 8 : 5, kind == 3 ? 1 : 4, x, y);
    e->loop = kSubAnmLoopOnce;
    e->priority = 114;
    return e;
}

SubAnmWork* NewStg0Smk(std::int16_t x, std::int16_t y, int angle, int speed) {
    return subanm::Smoke(subanm::kCopy3, 6, x, y, angle, speed);
}

SubAnmWork* NewStg2Snow() {
    SubAnmWork* e = SubAnmTake(kSubAnmGeneralLimit);
    if (!e) return nullptr;
    static constexpr std::uint16_t kAngles[3] = {96, 94, 92};
    static constexpr std::int16_t kSpeeds[3] = {80, 96, 120};  // 5.0, 6.0, 7.5
    const int picture = 53 + int(Random(3));
    const int way = int(Random(3));
    start(e, picture, 1, 120, -80, std::int16_t(200 + Random(400)));
    e->angle = kAngles[way];
    e->speed = kSpeeds[way];
    SubAnmVelocity(e);
    e->loop = kSubAnmLoopWide;
    e->priority = 108;
    e->colour = 139;
    return e;
}

void NewSmallRing_4_(std::int16_t, std::int16_t) {
    FrameTrace("NewSmallRing_4_");
}
void NewManyPiece_4_(const std::uint8_t*, std::int16_t, std::int16_t, int) {
    FrameTrace("NewManyPiece_4_");
}
void JikiBaku_2_(std::int16_t, std::int16_t) {
    FrameTrace("JikiBaku_2_");
}
