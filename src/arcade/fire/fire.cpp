/*
 * Hands out bullet slots and settles what a new bullet needs: whether its quota drops it, whether
 * rank lets its pattern fire, its speed factor, its aim and its frame set. FireBlank stays a
 * permutation of 0..383 whose first FireBlankPtr entries are the slots in use, so taking and
 * releasing never lose a number. The copies share the same steps and differ in the CopyTables or
 * RankSet they pass in. The quota counters in FireControl are common to the copies and run on from
 * call to call, so asking about a quota changes later answers.
 */
#include "arcade/fire/fire.h"
#include <algorithm>

#include "app/core/records.h"
#include "app/rules/bombs.h"
#include "app/rules/skill_value.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/fire/fire_detail.h"
#include "arcade/game_state.h"
#include "arcade/math.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seq_actv.h"
#include "save/step_data.h"

FireWork FireBuf[kFireSlots];
std::int16_t FireBlank[kFireSlots];
namespace {
// The stack holds 0..383 from the start, as after a reset.
const bool kBlankFilled = [] {
    for (int i = 0; i < kFireSlots; ++i) FireBlank[i] = std::int16_t(i);
    return true;
}();
}  // namespace
std::uint32_t FireControl[kFireCounters];

// Runs 0, 1, 2 and round again, one step per FireManager pass; a bullet animates when it equals
// the bullet's phase.
std::int16_t FireAnmCnt = 0;
std::int16_t FireAnmInitPtn = 0;
std::int16_t FireAnmInitPtn_4_ = 0;
std::int16_t FireAnmCnt_2_ = 0;
std::int16_t FireAnmCnt_4_ = 0;

// Chain heads by size class, rebuilt by each FireManager pass. The links point into FireBuf, so
// they hold only until the next pass frees or relinks records.
FireWork* FirePriTbl[kFireClasses];
FireWork* FirePriTbl_4_[kFireClasses_4_];
// Names each of the seven groups once; a group left out would never reach the sprite list.
const std::int16_t SortPri_4_[kFireClasses_4_] = {2, 3, 6, 5, 1, 4, 0};
const std::int16_t FireMaxPtn_4_[kFireClasses_4_] = {12, 12, 12, 12, 8, 8, 8};

const std::int16_t EnemyFirePosiH[4] = {110, 100, 50, 20};
const std::int16_t EnemyFirePosiH_4_[4] = {110, 100, 50, 20};
const std::int16_t FireAngleValue[32] = {45, 44, 43, 42, 41, 40, 39, 38, 34, 30, 26, 21, 20, 19, 18, 17,
                                         16, 17, 18, 19, 20, 21, 26, 30, 34, 38, 39, 40, 41, 42, 43, 44};
// Lower than the normal table around sector 16, so one allowance opens a wider arc: 20 admits
// sectors 9 to 23 here, but only 12 to 20 in FireAngleValue.
const std::int16_t FireAngleValueEx[32] = {45, 44, 43, 42, 41, 40, 39, 30, 26, 20, 18, 16, 14, 12, 11, 10,
                                           9,  10, 11, 12, 14, 16, 18, 20, 26, 30, 39, 40, 41, 42, 43, 44};
const std::int16_t FireAngleValue_4_[32] = {45, 44, 43, 42, 41, 40, 39, 38, 34, 30, 26, 21, 20, 19, 18, 17,
                                            16, 17, 18, 19, 20, 21, 26, 30, 34, 38, 39, 40, 41, 42, 43, 44};
const std::int16_t FireAngleValueEx_4_[32] = {45, 44, 43, 42, 41, 40, 39, 30, 26, 20, 18, 16, 14, 12, 11, 10,
                                              9,  10, 11, 12, 14, 16, 18, 20, 26, 30, 39, 40, 41, 42, 43, 44};
const std::int16_t FireAngleValue_2_[32] = {42, 40, 38, 36, 34, 32, 30, 28, 26, 24, 22, 21, 20, 19, 18, 17,
                                            16, 17, 18, 19, 20, 21, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};

namespace fire_detail {

// Classes 0, 4, 5 and 9 share quota counter 0, so bullets of one class use up the quota of the
// others.
const CopyTables kTables3 = {
    3,
    kFireClasses,
    {0, 1, 2, 3, 0, 0, 4, 5, 6, 0},
    {0, 1, 2, 2, 1, 1, 0, 1, 2, 1},
    {12, 12, 12, 12, 12, 12, 8, 8, 8, 6},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {0, 376, 373, 371, 0, 0, 375, 374, 377, 0},
    6,
};
// Size classes jump from 3 to 6 where the directional classes begin; draw4 relies on this gap when
// it tests for 4 or more.
const CopyTables kTables4 = {
    4, kFireClasses_4_, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 2, 0, 1, 2}, {12, 12, 12, 12, 8, 8, 8},
    {0, 1, 2, 3, 6, 7, 8}, {}, 4,
};
// The first directional class equals the class count, so no class of copy 2 is directional.
const CopyTables kTables2 = {
    2, kFireClasses_2_, {0, 1, 2}, {0, 1, 2}, {9, 9, 9}, {0, 1, 2}, {}, kFireClasses_2_,
};

// Any non-zero byte becomes 1, which keeps the offsets built from it within two sets of
// stage-record values.
int BossPhase() {
    return (gameInfo && gameInfo[kGameInfoBossPhase] != 0) ? 1 : 0;
}

// Lets the first t of every d bullets through. With divisor 4 and threshold 3, counts 0, 1 and 2
// pass, 3 is dropped and 4 passes again. The counter also advances for dropped bullets, otherwise
// the cycle would stick at the first drop.
int QuotaStep(int counter) {
    if (counter < 0 || counter >= kFireCounters) counter = 0;
    const std::uint32_t n = FireControl[counter]++;
    const int p = BossPhase();
    const std::uint32_t d = std::uint32_t(std::int32_t(stepI8(kStepFireDivisor + 7 * p + counter)));
    const std::uint32_t t = std::uint32_t(std::int32_t(stepI8(kStepFireThreshold + 7 * p + counter)));
    // Divisor 0 means no cycle: the first t bullets pass and later ones are dropped until the
    // counter wraps.
    const std::uint32_t r = d == 0 ? n : n % d;
    return r >= t ? 1 : 0;
}

int QuotaCounter(const CopyTables& t, int cls) {
    return (cls >= 0 && cls < t.classes) ? t.counter[cls] : 0;
}

// Each class has a row of eight factors: four ranks for round 0, then four for later rounds. The
// stage scales the factor in thousandths and the slow-down then takes p percent off: 65536 with
// 500 gives 32768, and p = 10 takes off 3276, leaving 29492.
std::int32_t SpeedFactor(const std::int32_t* accel, int cls, int group, int rank) {
    const int col = (rank & 3) + (Round != 0 ? 4 : 0);
    // Product in 64 bits, since a 16.16 factor times the stage value can exceed 32 bits before the
    // division.
    const std::int64_t a = accel[cls * 8 + col];
    const std::int64_t b = stepI16(kStepFireFactor + 6 * BossPhase() + 2 * group);
    const std::int32_t e = std::int32_t((a * b) / 1000);
    const std::int32_t p = std::int32_t(skillValue[kSkillFireSlow]) + 10 * fOpusReal(kOpusFireSlow);
    return std::int32_t(e - (std::int64_t(e) * p) / 100);
}

bool OnField(const PlayerRec* p) {
    return p && (p->PlayFlags & kPlayBody);
}

// Squared pixels, so limits compared with it must be squared too. A player who is null or off the
// field yields `none`, which lets the caller choose how a missing player counts.
std::uint32_t SquaredDistance(const PlayerRec* p, std::int16_t x, std::int16_t y, std::uint32_t none) {
    if (!OnField(p)) return none;
    const std::int32_t dx = std::int16_t(std::int16_t(p->PosX >> 16) - x);
    const std::int32_t dy = std::int16_t(std::int16_t(p->PosY >> 16) - y);
    return std::uint32_t(dx * dx + dy * dy);
}

std::uint16_t AimAt(const PlayerRec* p, std::int16_t x, std::int16_t y, std::uint8_t v) {
    // The fallback point is midway between the side borders and beyond kFireMinY, so without a
    // target the shot still crosses the field.
    std::int32_t tx = 112, ty = -32;
    if (p) tx = std::int16_t(p->PosX >> 16), ty = std::int16_t(p->PosY >> 16);
    return std::uint16_t((v + GetTrueAngle(std::int16_t(tx - x), std::int16_t(ty - y))) & 0xFF);
}

SeqActv* Actor(ActvTask* task) {
    // One shared record for all calls without an actor; writing to it would change what later
    // callers read.
    static SeqActv none{};
    return task ? SeqActvOf(task) : &none;
}

std::uint16_t MotionAngle(const SeqActv* s) {
    return s->work ? std::uint16_t(s->work->angle & 0xFF) : 0;
}

// Only a quarter turn of pictures exists; the other quarters mirror it. Angle 70 with 8 frames
// gives b = 74, quarter 1 and j = 1, hence set 7 with flip 0x0080.
int DirectionalSet(std::uint16_t angle, int frames, std::uint16_t* flip) {
    // Adding 4 rounds to the nearest of the 8-unit steps, and the mask brings angles 252 to 255
    // round to set 0.
    const int b = (angle + 4) & 0xFF;
    const int q = b / 64;
    int j, sets;
    if (frames == 6) {
        j = (b / 16) % 4, sets = 4;
    } else {
        j = (b / 8) % 8, sets = 8;
    }
    static const std::uint16_t flips[4] = {0x0000, 0x0080, 0x8080, 0x8000};
    *flip = flips[q];
    // Mirrored quarters count backwards from `sets`, so the result can equal `sets` and the table
    // needs one set more than the steps in a quarter.
    return (q == 0 || q == 2) ? j : sets - j;
}

}  // namespace fire_detail

using namespace fire_detail;

// The record is not cleared, so it still holds the values of the bullet that last used the slot.
std::uint16_t FireAwake() {
    if (FireBlankPtr < 0 || FireBlankPtr >= kFireSlots) return kFireNone;
    return std::uint16_t(FireBlank[FireBlankPtr++]);
}

// Swaps the slot with the last one in use and then shortens the used part. The order of live
// bullets changes, and a slot released twice is not found the second time.
void FireInawake(std::int16_t slot) {
    for (int i = 0; i < FireBlankPtr; ++i) {
        if (FireBlank[i] != slot) continue;
        const int last = --FireBlankPtr;
        FireBlank[i] = FireBlank[last];
        FireBlank[last] = slot;
        return;
    }
    AssertLog(1, "fire.c  FireInawake()", "Free fire released", slot);
}

// Counts a bullet each time it is asked, so ask once per bullet.
int CancelFire(std::int16_t cls) {
    return QuotaStep(QuotaCounter(kTables3, cls));
}
int CancelFire_2_(std::int16_t cls) {
    return QuotaStep(QuotaCounter(kTables2, cls));
}
int CancelFire_4_(std::int16_t cls) {
    return QuotaStep(QuotaCounter(kTables4, cls));
}

namespace fire_detail {

// Three tests in turn: the source must be above the rank's height, the angle's sector must be
// within the allowance, and no player considered may be closer than the limit. An angle of 128
// falls in sector 16, the lowest table value and so the easiest to pass.
int RankTest(const RankSet& r, std::int16_t x, std::int16_t y, std::uint16_t angle, bool ex, bool both) {
    if (y <= r.height[r.rank & 3]) return 0;
    const int sector = (angle & 0xFF) / 8;
    if (r.allowAngle < (ex ? r.angleEx : r.angle)[sector]) return 0;
    // Stands for a player who is not on the field: so far away that the distance test passes for
    // any smaller limit.
    constexpr std::uint32_t kNone = 0x0FFFFFFF;
    std::uint32_t d = SquaredDistance(Player1, x, y, kNone);
    if (both) d = std::min(d, SquaredDistance(Player2, x, y, kNone));
    return d < std::uint32_t(ex ? r.allowLengthEx : r.allowLength) ? 0 : 1;
}

RankSet Rank3() {
    return {EnemyRank, EnemyFirePosiH, FireAngleValue, FireAngleValueEx, FireAllowAngle, FireAllowLength,
            FireAllowLengthEx};
}
RankSet Rank4() {
    return {EnemyRank_4_,     EnemyFirePosiH_4_, FireAngleValue_4_,   FireAngleValueEx_4_,
            FireAllowAngle_4_, FireAllowLength_4_, FireAllowLengthEx_4_};
}

}  // namespace fire_detail

int FireRankCompare(std::int16_t x, std::int16_t y, std::uint16_t angle, std::int16_t kind) {
    return RankTest(Rank3(), x, y, angle, kind == 2, true);
}
int FireRankCompare_4_(std::int16_t x, std::int16_t y, std::uint16_t angle, std::int16_t kind) {
    return RankTest(Rank4(), x, y, angle, kind == 2, false);
}

namespace {

// The aim modes of copies 3 and 4 that need no target: 2 the angle v, 4 v +
// the actor's motion angle, 5 local register v; any other angle 0.
std::uint16_t FixedAim(const SeqActv* s, std::uint16_t aim) {
    // The low byte is the operand: 0x0210 gives angle 16, and 0x0440 gives 64 plus the motion
    // angle.
    const std::uint8_t v = std::uint8_t(aim);
    switch (aim >> 8) {
        case 2:
            return v;
        case 4:
            return std::uint16_t((v + MotionAngle(s)) & 0xFF);
        case 5:
            // A register number past the local words gives angle 0 instead of reading beyond the
            // array.
            return v < kSeqLocalWords ? std::uint16_t(s->Work[v] & 0xFF) : 0;
        default:
            return 0;
    }
}

}  // namespace

std::uint16_t CalcDMode(std::uint16_t aim, std::int16_t x, std::int16_t y) {
    const SeqActv* s = Actor(NowActv);
    const std::uint8_t v = std::uint8_t(aim);
    switch (aim >> 8) {
        case 0:
            // LongLifePlayer is asked only when player 1 is off the field.
            return AimAt(OnField(Player1) ? Player1 : LongLifePlayer(), x, y, v);
        case 1:
            return 0;
        case 3:
            return AimAt(LongLifePlayer(), x, y, v);
        default:
            return FixedAim(s, aim);
    }
}

std::uint16_t CalcDMode_4_(const std::uint8_t* command, std::int16_t x, std::int16_t y) {
    const SeqActv* s = Actor(NowActv_4_);
    const std::uint16_t aim = std::uint16_t(command[12] << 8 | command[13]);
    const std::uint8_t v = std::uint8_t(aim);
    // Accepts player 1 also with flag 0x20 alone, which OnField does not; failing that, the aim
    // goes to AimAt's fixed point.
    auto third = [&] {
        const bool p1 = Player1 && (Player1->PlayFlags & (kPlayBody | 0x20));
        return AimAt(p1 ? Player1 : nullptr, x, y, v);
    };
    switch (aim >> 8) {
        case 0:
        // Mode 1 aims like mode 0 here, whereas in copy 3 it gives angle 0. The actor's own target
        // comes first and is used without an on-field test.
        case 1:
            if (s->target) return AimAt(s->target, x, y, v);
            if (OnField(Player1)) return AimAt(Player1, x, y, v);
            return third();
        case 3:
            return third();
        default:
            return FixedAim(s, aim);
    }
}

int AnmAngleSelect8_4_(std::uint16_t angle, std::uint16_t* flip) {
    return DirectionalSet(angle, 8, flip);
}

// Works as DirectionalSet does with steps of 4 units, so adding 2 rounds to the nearest. Angle 66
// gives b = 68, quarter 1 and j = 1, hence set 15; results run from 0 to 16.
int AnmAngleSelect16_4_(std::uint16_t angle, std::uint16_t* flip) {
    const int b = (angle + 2) & 0xFF;
    const int q = b / 64;
    const int j = (b / 4) % 16;
    static const std::uint16_t flips[4] = {0x0000, 0x0080, 0x8080, 0x8000};
    *flip = flips[q];
    return (q == 0 || q == 2) ? j : 16 - j;
}
