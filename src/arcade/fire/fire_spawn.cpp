// The spawners of the three copies: origin, aim, rank test, speed, quotas and
// the slots of one pattern.
#include <algorithm>

#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_detail.h"
#include "arcade/game/flow_4.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/math.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seq_actv.h"

namespace fire_detail {

// Fetches the address held in one entry of a table of 4-byte entries, or null when the image does
// not hold the whole entry: word 25 needs 104 bytes of room. The negative test must stay, since
// word -1 would ask for 0 bytes and pass the room test.
const std::uint8_t* SysGraphWord(int copy, const std::uint8_t* table, int word) {
    if (!table || word < 0 || DataImageRoom(copy, table) < std::size_t(4 * word + 4)) return nullptr;
    return DataImageAddressAt(copy, table + 4 * word);
}

}  // namespace fire_detail

using namespace fire_detail;

namespace {

// With mode 0 only speed counts; any other mode also uses accel and limit.
struct SpeedRec {
    std::int32_t speed, accel, limit;
    std::uint16_t mode;
};

// Leaves out untouched and answers false when the record is null or its 16 bytes are not all in
// the image.
bool readSpeed(int copy, const std::uint8_t* rec, SpeedRec* out) {
    if (!rec || !DataImageHolds(copy, rec, 16)) return false;
    out->speed = std::int32_t(ReadBE32(rec));
    out->accel = std::int32_t(ReadBE32(rec + 4));
    out->limit = std::int32_t(ReadBE32(rec + 8));
    out->mode = ReadBE16(rec + 12);
    return true;
}

// What one pattern's bullets share once origin, aim and speed are known.
struct Pattern {
    const CopyTables* t;
    int cls;
    int count;
    int spread;  // signed in copies 3 and 4, 0..255 in copy 2
    // Moved on from bullet to bullet by place, so afterwards they no longer hold the pattern's
    // origin.
    std::int32_t ox, oy;  // origin, pixels
    std::int32_t sx, sy;  // lateral step of the rotated mode
    std::uint16_t angle;  // the first bullet's
    SpeedRec sp;
    // May be null: the bullets are then placed without a frame table.
    const std::uint8_t* picture;
};

// Half of a pattern's extent, rounded down: a row of an even count with a
// negative step starts half a step past the aim, not short of it.
std::int32_t floorHalf(std::int32_t v) {
    // Plain division rounds toward zero, so -5 / 2 is -2; this gives -3, and 2 for 5. Two bullets
    // around angle 64 thus start at 62 for spread 5 and at 67 for spread -5, covering the same two
    // angles.
    return v >= 0 ? v / 2 : -((1 - v) / 2);
}

// Applies the rank factor to the values that set the pace in each mode: speed for 0, accel and
// limit for 1, limit alone for the others.
void scaleSpeed(SpeedRec& sp, std::int32_t f, std::int32_t cap) {
    if (sp.mode == 0) {
        sp.speed = DMul(sp.speed, f);
    } else {
        if (sp.mode == 1) sp.accel = DMul(sp.accel, f);
        sp.limit = std::min(DMul(sp.limit, f), cap);
    }
    // The cap is an upper bound only and covers the start speed in every mode, even where the
    // factor left it alone.
    sp.speed = std::min(sp.speed, cap);
}

// Turns a claimed slot into a live bullet heading along angle. It reads the origin from the
// pattern, so place must call it before moving p.ox and p.oy on.
void fill(FireWork& w, const Pattern& p, std::uint16_t angle) {
    const CopyTables& t = *p.t;
    w.remove = 0;
    w.speedMode = p.sp.mode;
    w.sizeClass = t.sizeClass[p.cls];
    // Copy 2 numbers its groups backwards: class 0 goes to group 3, class 3 to group 0.
    w.group = std::int16_t(t.copy == 2 ? 3 - p.cls : p.cls);
    w.angle = angle;
    w.frames = t.frames[p.cls];
    w.frameTable = p.picture;
    w.flip = w.flip4 = 0;
    if (t.copy != 2 && p.cls >= t.firstDirectional && p.picture) {
        std::uint16_t flip = 0;
        const int set = DirectionalSet(angle, w.frames, &flip);
        // Frame sets lie one after another, each w.frames long, so set 2 of a 4-frame class starts
        // 8 frames in.
        w.frameTable = p.picture + std::size_t(set) * std::size_t(w.frames) * kFireFrameSize;
        (t.copy == 3 ? w.flip : w.flip4) = flip;
    }
    // The frames it will show must lie in the image; checked once here, so
    // the per-frame pass only draws.
    const std::size_t shown = t.copy == 2 ? 1 : std::size_t(w.frames);
    // A failed test costs the bullet its picture, not its slot: it stays live with a null
    // frameTable.
    if (w.frameTable && !DataImageHolds(t.copy, w.frameTable, shown * kFireFrameSize)) {
        AssertLog(1, "fire.c  NewFire()", "Fire frames outside image", p.cls);
        w.frameTable = nullptr;
    }
    w.speed = p.sp.speed;
    // Sine drives x and cosine y, so angle 0 points along the y axis and 64, a quarter of the
    // 256-step circle, along x.
    w.vx = DMul(Sin(angle), w.speed);
    w.vy = DMul(Cos(angle), w.speed);
    w.accel = w.limit = w.ax = w.ay = 0;
    w.next = nullptr;
    w.sprite = -1;
    w.copy = std::uint16_t(t.copy);
    if (t.copy == 2) {
        w.frame = 0;
        w.phase = FireAnmCnt_2_;
        // Whole pixels become 16.16. The shift is done unsigned because later bullets of a row can
        // lie at negative pixels.
        w.x = std::int32_t(std::uint32_t(p.ox) << 16);
        w.y = std::int32_t(std::uint32_t(p.oy) << 16);
        if (p.sp.mode) w.accel = p.sp.accel, w.limit = p.sp.limit;
        // Copy 2 takes no step back from the origin and leaves ax and ay at 0, keeping only the
        // scalar accel and limit.
        return;
    }
    std::int16_t& initPtn = t.copy == 3 ? FireAnmInitPtn : FireAnmInitPtn_4_;
    w.frame = initPtn;
    w.phase = t.copy == 3 ? FireAnmCnt : FireAnmCnt_4_;
    // Starts one velocity step behind the origin, so adding the velocity once gives the origin
    // exactly: for y 100 and vy 2.0 the record starts at 98.0.
    w.x = std::int32_t((std::uint32_t(p.ox) << 16) - std::uint32_t(w.vx));
    w.y = std::int32_t((std::uint32_t(p.oy) << 16) - std::uint32_t(w.vy));
    if (p.sp.mode) {
        w.accel = p.sp.accel;
        w.limit = p.sp.limit;
        w.ax = DMul(Sin(angle), w.accel);
        w.ay = DMul(Cos(angle), w.accel);
    }
    // Runs 0, 1, 2, 3, 0 across patterns, so bullets filled in succession start on different
    // frames. A bullet dropped by its quota does not advance it.
    initPtn = std::int16_t((initPtn + 1) & 3);
}

// Steps 9 of every copy: the slots of the pattern; 0 when the pool ran out.
int place(Pattern& p, bool quotaEach) {
    // Bullets placed before the pool runs out stay live although the answer is 0. A count of 0, or
    // a pattern whose bullets are all dropped, still answers 1.
    std::uint16_t angle = p.angle;
    for (int i = 0; i < p.count; ++i) {
        // Callers ask for this only with two or more bullets, having stepped the counter for a
        // single one themselves; a test here would count that one twice.
        const bool dropped = quotaEach && QuotaStep(QuotaCounter(*p.t, p.cls));
        if (!dropped) {
            const std::uint16_t slot = FireAwake();
            if (slot == kFireNone) return 0;
            fill(FireBuf[slot], p, angle);
        }
        // Done for dropped bullets too, so a quota leaves a gap in the row or fan instead of
        // closing it up.
        p.ox = std::int16_t(p.ox + p.sx);
        p.oy = std::int16_t(p.oy + p.sy);
        // The mask wraps the sum either way: 2 with spread -4 gives 254.
        angle = std::uint16_t((angle + p.spread) & 0xFF);
    }
    return 1;
}

// Must pass before cls indexes the per-class tables.
bool badClass(const CopyTables& t, int cls, const char* where) {
    const bool bad = cls < 0 || cls >= t.classes;
    AssertLog(bad, where, "Illegal Fire Class", cls);
    return bad;
}

// Must pass before v indexes an actor's Work.
bool badRegister(int v, const char* where) {
    const bool bad = v < 0 || v >= kSeqLocalWords;
    AssertLog(bad, where, "Too big LocalNo", v);
    return bad;
}

// The rotated origin: base point y pixels forward along theta, lateral step
// from x; the row of n bullets is centred on the base point.
void rotated(Pattern& p, const SeqActv* s, std::uint8_t theta, std::int32_t fwd, std::int32_t side) {
    // The factor 65536 lifts pixels to 16.16 for DMul and the shift drops the fraction again.
    // p.count has to be set by now, as the centring below needs it.
    const std::int32_t bx = std::int16_t(s->x + (DMul(fwd * 65536, Sin(theta)) >> 16));
    const std::int32_t by = std::int16_t(s->y + (DMul(fwd * 65536, Cos(theta)) >> 16));
    // The row runs a quarter turn from theta: at theta 0 a side of 8 steps 8 in x and 0 in y.
    p.sx = std::int16_t(DMul(side * 65536, Sin(theta + 64)) >> 16);
    p.sy = std::int16_t(DMul(side * 65536, Cos(theta + 64)) >> 16);
    if (p.count <= 1) {
        // One bullet has no row to centre, so the lateral step serves as an offset and is
        // subtracted whole.
        p.ox = std::int16_t(bx - p.sx), p.oy = std::int16_t(by - p.sy);
    } else {
        // Three bullets 8 apart sit at -8, 0 and 8 from the base point, four at -12, -4, 4 and 12.
        p.ox = std::int16_t(bx - floorHalf((p.count - 1) * p.sx));
        p.oy = std::int16_t(by - floorHalf((p.count - 1) * p.sy));
    }
}

bool offField(std::int32_t x, std::int32_t y) {
    // The unsigned casts turn a negative coordinate into a large one, -1 into 65535, so one
    // comparison covers both edges. 0 and the limits themselves count as on the field.
    return std::uint16_t(y) > 320 || std::uint16_t(x) > 224;
}

// What sets copies 3 and 4 apart, read from their globals at the moment of the call so that
// newFire34 can serve both.
struct Copy34 {
    const CopyTables& t;
    ActvTask* actor;
    const std::uint8_t* sysGraph;
    // The SysGraph entry of class 0: with 23, class 2 finds its picture in entry 25.
    int pictureWord;
    const std::int32_t* accel;
    std::int32_t cap;
    std::int16_t rank;
    const char* where;
};

// The command is big-endian: an address word leading to the speed record, count at byte 4, spread
// at 5, x and y at 6 and 8, source mode at 10, aim at 12, class at 14. The tests before place
// answer 0 without taking a slot.
int newFire34(const Copy34& c, const std::uint8_t* cmd, std::int16_t rankKind) {
    if (!cmd) return 0;
    const int cls = std::int16_t(ReadBE16(cmd + 14));
    if (badClass(c.t, cls, c.where)) return 0;
    Pattern p{};
    p.t = &c.t;
    p.cls = cls;
    p.count = cmd[4];
    p.spread = std::int8_t(cmd[5]);
    const std::int16_t x = std::int16_t(ReadBE16(cmd + 6));
    const std::int16_t y = std::int16_t(ReadBE16(cmd + 8));
    const std::int16_t mode = std::int16_t(ReadBE16(cmd + 10));
    const std::uint16_t aim = ReadBE16(cmd + 12);
    // Stepped ahead of the field and rank tests, so a single shot refused by those has already had
    // its quota step.
    if (p.count == 1 && QuotaStep(QuotaCounter(c.t, cls))) return 0;
    const SeqActv* s = Actor(c.actor);
    if (mode == 0) {
        p.ox = std::int16_t(s->x + x), p.oy = std::int16_t(s->y + y);
    } else if (mode == 3) {
        if (badRegister(x, c.where) || badRegister(y, c.where)) return 0;
        p.ox = std::int16_t(s->Work[x]), p.oy = std::int16_t(s->Work[y]);
    } else if (mode == 2) {
        // Mode 2 goes by the actor's motion angle unless aim mode 5 names a register; y is the
        // forward distance and x the lateral step.
        std::uint8_t theta = std::uint8_t(MotionAngle(s));
        if ((aim >> 8) == 5) {
            if (badRegister(aim & 0xFF, c.where)) return 0;
            theta = std::uint8_t(s->Work[aim & 0xFF]);
        }
        rotated(p, s, theta, y, x);
    } else {
        p.ox = x, p.oy = y;
    }
    // Tests the first bullet's origin alone; the rest of a row may start off the field.
    if (offField(p.ox, p.oy)) return 0;
    // Source mode 2 has tested this register already; the other modes first meet the test here.
    if ((aim >> 8) == 5 && badRegister(aim & 0xFF, c.where)) return 0;
    const std::uint16_t a = c.t.copy == 3 ? CalcDMode(aim, std::int16_t(p.ox), std::int16_t(p.oy))
                                          : CalcDMode_4_(cmd, std::int16_t(p.ox), std::int16_t(p.oy));
    // Kind 0 skips the rank test. The test gets the pattern's aim, not the first bullet's angle as
    // in copy 2.
    if (rankKind != 0) {
        const int ok = c.t.copy == 3 ? FireRankCompare(std::int16_t(p.ox), std::int16_t(p.oy), a, rankKind)
                                     : FireRankCompare_4_(std::int16_t(p.ox), std::int16_t(p.oy), a, rankKind);
        if (!ok) return 0;
    }
    if (!readSpeed(c.t.copy, DataImageAddressAt(c.t.copy, cmd), &p.sp)) return 0;
    scaleSpeed(p.sp, SpeedFactor(c.accel, cls, c.t.speedGroup[cls], c.rank), c.cap);
    // Centres the fan on the aim: three bullets 8 apart around 64 start at 56 and end at 72.
    p.angle = std::uint16_t((a - floorHalf((p.count - 1) * p.spread)) & 0xFF);
    p.picture = SysGraphWord(c.t.copy, c.sysGraph, cls + c.pictureWord);
    AssertLog(!p.picture, c.where, "Fire without picture", cls);
    if (!place(p, p.count >= 2)) return 0;
    // Comes after place so that a pattern cut short by a full pool stays silent; a 0 entry means
    // no sound.
    if (c.t.sound[cls]) Effect(c.t.sound[cls]);
    return 1;
}

bool refused() {
    return enemyBossSkip != 0 || enemyZakoSkip != 0 || BattleEnd != 0;
}

}  // namespace

int NewFire(const std::uint8_t* command, std::int16_t rankKind) {
    if (refused()) return 0;
    return newFire34({kTables3, NowActv, SysGraph, 23, FireAccel, FireSpeedLimit, EnemyRank, "fire.c  NewFire()"},
                     command, rankKind);
}

int NewFire_4_(const std::uint8_t* command, std::int16_t rankKind) {
    if (refused() || NowGameMode_4_ == 7) return 0;
    return newFire34({kTables4, NowActv_4_, SysGraph_4_, 66, FireAccel_4_, FireSpeedLimit_4_, EnemyRank_4_,
                      "fire_4.c  NewFire_4_()"},
                     command, rankKind);
}

namespace {

// Copy 2's aim; the target point when a mode aims at one.
std::uint16_t aim_2_(const SeqActv* s, std::uint16_t aim, std::int32_t x, std::int32_t y, std::uint16_t rotatedTheta,
                     const char* where) {
    // The low byte's sense depends on the mode: an angle in 0, an offset from the motion angle in
    // 2, a register number in 3, and a value handed to AimAt in the modes that aim at a player.
    const std::uint8_t v = std::uint8_t(aim);
    auto toward = [&](const PlayerRec* p) { return AimAt(p, std::int16_t(x), std::int16_t(y), v); };
    auto longLife = [&] { return toward(LongLifePlayer_2_()); };
    switch (aim >> 8) {
        case 0:
            return v;
        case 1:
            return longLife();
        case 2:
            return std::uint16_t((v + MotionAngle(s)) & 0xFF);
        case 3:
            if (badRegister(v, where)) return rotatedTheta;
            return std::uint16_t(s->Work[v] & 0xFF);
        case 4:
            if (OnField(Player1)) return toward(Player1);
            if (OnField(Player2)) return toward(Player2);
            return longLife();
        case 5:
            if (OnField(Player2)) return toward(Player2);
            return longLife();
        default:
            // The shot is not refused: it takes rotatedTheta, which the caller passes as 0 unless
            // the source mode is 2.
            AssertLog(1, where, "Illegal Destination Mode", aim >> 8);
            return rotatedTheta;
    }
}

int newFire_2_(const std::uint8_t* speed, std::uint16_t countSpread, std::int16_t x, std::int16_t y,
               std::int16_t srcMode, std::uint16_t aim, std::int16_t cls, int rankKind, const char* where) {
    if (refused()) return 0;
    if (badClass(kTables2, cls, where)) return 0;
    Pattern p{};
    p.t = &kTables2;
    p.cls = cls;
    // The high byte is the count and the low byte the spread: 0x0308 is three bullets 8 apart.
    p.count = countSpread >> 8;
    p.spread = countSpread & 0xFF;
    if (p.count == 1 && QuotaStep(QuotaCounter(kTables2, cls))) return 0;
    const SeqActv* s = Actor(NowActv_2_);
    std::uint16_t theta = MotionAngle(s);
    if (srcMode == 0) {
        p.ox = std::int16_t(s->x + x), p.oy = std::int16_t(s->y + y);
    } else if (srcMode == 2) {
        if ((aim >> 8) == 3) {
            if (badRegister(aim & 0xFF, where)) return 0;
            theta = std::uint8_t(s->Work[aim & 0xFF]);
        }
        // Here x is the forward distance and y the lateral step, the reverse of copies 3 and 4.
        rotated(p, s, std::uint8_t(theta), x, y);
    } else {
        // Mode 1 is the plain absolute position; an unknown mode is reported and then handled the
        // same way.
        AssertLog(srcMode != 1, where, "Illegal Source Mode", srcMode);
        p.ox = x, p.oy = y;
    }
    if (offField(p.ox, p.oy)) return 0;
    if ((aim >> 8) == 3 && badRegister(aim & 0xFF, where)) return 0;
    const std::uint16_t a = aim_2_(s, aim, p.ox, p.oy, srcMode == 2 ? theta : 0, where);
    p.angle = std::uint16_t((a - floorHalf((p.count - 1) * p.spread)) & 0xFF);
    // A negative kind skips the whole test. The smaller of the two distances decides, and the
    // allowed length is compared with a squared distance.
    if (rankKind >= 0) {
        const std::uint32_t none = 65535;
        const std::int32_t d = std::int32_t(std::min(SquaredDistance(Player1, std::int16_t(p.ox), std::int16_t(p.oy), none),
                                                     SquaredDistance(Player2, std::int16_t(p.ox), std::int16_t(p.oy), none)));
        if (d < (rankKind == 0 ? FireAllowLength_2_ : FireAllowLengthEx_2_)) return 0;
        const std::int16_t allow = rankKind == 0 ? FireAllowAngle_2_ : FireAllowAngleEx_2_;
        // Needs p.angle set above. The 256 angles share 32 entries, so angle 100 falls in entry
        // 12.
        if (allow < FireAngleValue_2_[p.angle / 8]) return 0;
    }
    if (!readSpeed(2, speed, &p.sp)) return 0;
    scaleSpeed(p.sp, SpeedFactor(FireAccel_2_, cls, kTables2.speedGroup[cls], EnemyRank_2_), FireSpeedLimit_2_);
    p.picture = SysGraphWord(2, SysGraph_2_, 3 + cls);
    AssertLog(!p.picture, where, "Fire without picture", cls);
    return place(p, p.count >= 2);
}

}  // namespace

int NewFire_2_(const std::uint8_t* speed, std::uint16_t countSpread, std::int16_t x, std::int16_t y,
               std::int16_t srcMode, std::uint16_t aim, std::int16_t cls) {
    return newFire_2_(speed, countSpread, x, y, srcMode, aim, cls, -1, "fire.c  NewFire_2_()");
}

int NewRankFire_2_(const std::uint8_t* speed, std::uint16_t countSpread, std::int16_t x, std::int16_t y,
                   std::int16_t srcMode, std::uint16_t aim, std::int16_t cls, std::int16_t rankKind) {
    // Folding to 0 or 1 keeps a negative rankKind from acting as the -1 that skips the test.
    return newFire_2_(speed, countSpread, x, y, srcMode, aim, cls, rankKind != 0 ? 1 : 0,
                      "fire.c  NewRankFire_2_()");
}
