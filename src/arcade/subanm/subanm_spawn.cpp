/*
 * Places copy 3's effects: a spawner takes a free record, then fills in picture, timing and
 * motion, and the manager moves it from there. Some fill the record here through the local start;
 * the others hand kCopy3 and their picture entry to the shared spawners. A taken record already
 * counts as in use, so the checks that can refuse come before the take. Explosion sets come from
 * one table, read by both NewExplosion and SetSubAnmParam.
 */
#include "arcade/subanm/subanm_spawn.h"

#include "app/core/random.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/subanm/subanm_copy.h"
#include "arcade/subanm/subanm_pool.h"

namespace {

constexpr std::int32_t kOnePixel = 0x10000;
constexpr int kFieldRight = 224;

// Picture entry and frame count of an explosion set; entry -1: none.
struct ExplSet {
    std::int16_t entry;
    std::int16_t frames;
    // Such a set must not be shown upside down, so the Y flip is cleared after it is chosen.
    bool noFlipY;
};
// Indexed by set number; 0, 17 and 18 have no picture.
constexpr ExplSet kExplSets[21] = {
    {-1, 0, false}, {0, 15, false},  {1, 15, false},  {3, 16, true},   {4, 12, false},
    {6, 14, false}, {2, 20, true},   {5, 12, false},  {9, 12, true},   {10, 12, true},
    {11, 12, true}, {12, 10, false}, {13, 11, false}, {14, 12, false}, {15, 12, false},
    {16, 12, false}, {20, 12, false}, {-1, 0, false}, {-1, 0, false}, {56, 7, false},
    {57, 7, false},
};

// The set whose record holds one frame table a frame.
constexpr int kChainSet = 6;

bool explSetKnown(int set) {
    // The range test comes first and keeps the index inside the table.
    return set >= 1 && set <= 20 && kExplSets[set].entry >= 0;
}

// The common start of an effect with a picture, its frames and interval.
void start(SubAnmWork* e, int entry, int frames, int interval, std::int16_t x, std::int16_t y) {
    e->picture = SubAnmPicture(entry);
    e->frames = std::uint16_t(frames);
    e->interval = std::uint16_t(interval);
    // A full interval, so the first frame shows as long as the later ones.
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
    // From 1/16 pixel to 16.16: 16 gives 65536, one pixel a frame.
    e->vx = vx * 4096;
    e->vy = vy * 4096;
    e->priority = std::uint8_t(priority);
    return e;
}

bool SetSubAnmParam(SubAnmWork* e, int set) {
    if (!e || !explSetKnown(set)) return false;
    const ExplSet& s = kExplSets[set];
    e->picture = SubAnmPicture(s.entry);
    // Frame look-up prefers chain to picture, so for the other sets it must be cleared, or an
    // effect changed from set 6 would keep showing the old frames. The current frame index and
    // countdown are left as they stand.
    e->chain = set == kChainSet ? e->picture : nullptr;
    e->frames = std::uint16_t(s.frames);
    if (s.noFlipY) e->display = std::uint8_t(e->display & ~kSubAnmFlipY);
    return true;
}

int NewExplosion(const std::uint8_t* d, std::int16_t x, std::int16_t y, int mode) {
    // Ten bytes must be readable before the set and motion mode are taken from them.
    if (!d || !DataImageHolds(3, d, 10)) {
        AssertLog(1, "subanm NewExplosion", "explosion descriptor outside the data image", x);
        return 0;
    }
    // The top bit is not part of the set number: 0x86 means set 6.
    const int set = d[1] & 0x7F;
    if (!explSetKnown(set) || d[8] > 2) return 0;
    const ExplSet& s = kExplSets[set];
    if (!subanm::Explosion(subanm::kCopy3, d, s.entry, s.frames, x, y, mode)) return 0;
    // The shared step returns only success, so the new effect is found as the top of the used
    // stack. Nothing may take or release an effect in between.
    SubAnmWork& e = SubAnm[SubAnmBlank[SubBlankPtr - 1]];
    if (set == kChainSet) e.chain = e.picture;
    if (s.noFlipY) e.display &= std::uint8_t(~kSubAnmFlipY);
    return 1;
}

// --- Numbers, marks, sparks, puffs -------------------------------------------

SubAnmWork* NewBonusPoint(std::int32_t value, std::int16_t x, std::int16_t y) {
    const int row = subanm::BonusRow(value);
    if (row < 0) return nullptr;  // no picture for it
    return subanm::Floating(subanm::kCopy3, 37 + row, 10, kOnePixel, 85, x, y);
}

SubAnmWork* NewPower(int mode, std::int16_t x, std::int16_t y) {
    if (mode != 0 && mode != 1) return nullptr;
    // The two modes drift in opposite directions, mode 0 toward larger y and mode 1 toward
    // smaller.
    return subanm::Floating(subanm::kCopy3, mode == 0 ? 50 : 51, 6, mode == 0 ? kOnePixel : -kOnePixel, 80, x, y);
}

SubAnmWork* NewChainMsg(std::int16_t x, std::int16_t y) {
    return subanm::Floating(subanm::kCopy3, 52, 2, kOnePixel, 56, x, y);
}

int NewHitMark() {
    FrameTrace("NewHitMark");
    return subanm::SparkInRegion(subanm::kCopy3, 7) ? 1 : 0;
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
    // Kind 2 plays 8 frames at interval 4, 32 game frames in all; kind 3 plays 5 at interval 1, so
    // 5; other kinds play 5 at 4, so 20.
    start(e, kind == 2 ? 35 : 36, kind == 2 ? 8 : 5, kind == 3 ? 1 : 4, x, y);
    e->loop = kSubAnmLoopOnce;
    e->priority = 114;
    return e;
}

SubAnmWork* NewStg0Smk(std::int16_t x, std::int16_t y, int angle, int speed) {
    return subanm::Smoke(subanm::kCopy3, 6, x, y, angle, speed);
}

SubAnmWork* NewStg2Snow() {
    // Taken without the x test, and before any random draw, so a refused call uses up no random
    // numbers.
    SubAnmWork* e = SubAnmTake(kSubAnmGeneralLimit);
    if (!e) return nullptr;
    static constexpr std::uint16_t kAngles[3] = {96, 94, 92};
    static constexpr std::int16_t kSpeeds[3] = {80, 96, 120};  // 5.0, 6.0, 7.5
    const int picture = 53 + int(Random(3));
    // One draw picks angle and speed together, so angle 94 goes with speed 96, 6 pixels a frame.
    const int way = int(Random(3));
    start(e, picture, 1, 120, -80, std::int16_t(200 + Random(400)));
    e->angle = kAngles[way];
    e->speed = kSpeeds[way];
    SubAnmVelocity(e);
    // Needed for the start at x -80: other loop modes end an effect below -64, while this one
    // tests only the far edges. It also skips the animation, so the interval of 120 never runs
    // down.
    e->loop = kSubAnmLoopWide;
    e->priority = 108;
    e->colour = 139;
    return e;
}
