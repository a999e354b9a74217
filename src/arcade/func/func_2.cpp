// Copy 2's script functions (FncTbl_2_): copy 3's with the copy's own query,
// sprite objects and sound offsets, its background queries, its lock-on
// homing and the raster hooks its background layers run once a frame.
#include "arcade/func/func.h"
#include "arcade/func/func_common.h"
#include "arcade/player/ship_rec.h"

using namespace func_detail;

// Answers copy 2's script calls and rewrites the line tables of background layers. A script
// function gets one packed integer and either hands it to a shared template with the copy number,
// or works on the current actor's registers or a player record itself. The raster hooks get the
// address of a layer record in that integer instead and write scroll values straight into the tile
// memory. The St6 hooks share the five variables declared here: FncSt6RasterInit_2_ seeds them,
// the two scroll hooks advance them, and FncSt6ScrollChase_2_ applies the scroll and zoom left
// behind. FuncStateClear zeroes them along with state of copies 3 and 4.
std::int32_t RasterPara_2_[224] = {};
// 16.16 fixed point, like the entries of RasterPara_2_: the upper half is the zoom given to the
// layer, the lower half carries the fraction from one call to the next.
std::int32_t ZoomWork_2_ = 0;
// Counts calls of FncSt6RasterScrollAcc_2_ and serves as the zoom's speed, so the zoom grows
// faster with each call.
std::int16_t ZoomCount_2_ = 0;
// Whole-number scroll and zoom left for the layer that runs FncSt6ScrollChase_2_, so that it can
// follow without working through the line values itself.
std::int16_t ScrollChase_2_ = 0;
std::int16_t ZoomChase_2_ = 0;

// Gives the label that the helpers take as their where argument and pass on to AssertLog.
#define W(name) FNC_WHERE(name)

namespace {

// The actor's background layer, or null (reported).
BgLayer_2_* actorLayer(const Cur& x, const char* where) {
    const int n = x.s->BgLayer;
    if (n < 0 || n >= kBgLayers_2_) {
        AssertLog(1, where, "no background layer", n);
        return nullptr;
    }
    return &BgMan_2_[n];
}

// A layer hook's record: one of the layers, else null (reported).
BgLayer_2_* hookLayer(std::int64_t record, const char* where) {
    const auto* const p = reinterpret_cast<const std::uint8_t*>(std::intptr_t(record));
    const auto* const first = reinterpret_cast<const std::uint8_t*>(&BgMan_2_[0]);
    const auto* const last = reinterpret_cast<const std::uint8_t*>(&BgMan_2_[kBgLayers_2_]);
    // The remainder test refuses an address that lies inside the array but in the middle of a
    // record. The end address is exclusive, since it is one past the last layer.
    if (p < first || p >= last || (p - first) % std::ptrdiff_t(sizeof(BgLayer_2_)) != 0) {
        AssertLog(1, where, "not a background layer record", record);
        return nullptr;
    }
    // Dropping const is allowed here because BgMan_2_ itself is writable; the const pointers serve
    // just for the comparison.
    return const_cast<BgLayer_2_*>(reinterpret_cast<const BgLayer_2_*>(p));
}

// The layer's line table: 1024 words at a 2048-byte stride in the tile and
// line memory; null (reported) when the number puts it outside.
std::uint8_t* lineTable(const BgLayer_2_& l, const char* where) {
    // Worked out in 64 bits, so that a large or negative bank number can't overflow before the
    // range test sees it.
    const std::int64_t at = std::int64_t(l.regBank) * std::int64_t(kVdcBankSize);
    // The whole bank has to fit, not just its first byte. That lets the hooks write up to word 447
    // (bytes 894 and 895) with no further check.
    if (!VDCAtb_Addr || at < std::int64_t(kVdcTileOffset) || at + std::int64_t(kVdcBankSize) > std::int64_t(kVdcAtbSize)) {
        AssertLog(1, where, "line table outside the tile memory", l.regBank);
        return nullptr;
    }
    return VDCAtb_Addr + at;
}
// Words are stored high byte first whatever the host's byte order, and the upper 16 bits of v are
// dropped. For example -11 is stored as FF F5, which get reads back as -11.
inline void put(std::uint8_t* t, int word, std::int32_t v) {
    t[2 * word] = std::uint8_t(std::uint32_t(v) >> 8);
    t[2 * word + 1] = std::uint8_t(v);
}
inline std::int16_t get(const std::uint8_t* t, int word) {
    return std::int16_t(std::uint16_t(t[2 * word] << 8 | t[2 * word + 1]));
}
// The shift rounds down, not toward zero: 0x18000 (1.5) gives 1, while -0x8000 (-0.5) gives -1.
inline std::int32_t intPart(std::int32_t v) { return v >> 16; }
// Parameter i mirrored around the middle of the lines: words 447 - 2i and 1 + 2i.
inline void putMirrored(std::uint8_t* t, int i) {
    // The odd words hold the scroll values, word 1 + 2n for screen line n of 224. Parameter i
    // therefore reaches lines i and 223 - i: with i = 0 these are words 1 and 447, the top and
    // bottom line. The even words are left alone.
    const std::int32_t v = -intPart(RasterPara_2_[i]);
    put(t, 447 - 2 * i, v);
    put(t, 1 + 2 * i, v);
}

// Shared body of the four layer queries below. The value function must not capture anything,
// because it is passed as a plain function pointer. The result is 1 whether or not a value was
// found.
int layerLookup(std::int64_t a, const char* where, std::int32_t (*value)(const BgLayer_2_&)) {
    Cur x;
    if (!current<2>(x, where)) return 1;
    std::int32_t* const r = reg<2>(x.s, whole(a), where);
    const BgLayer_2_* const l = actorLayer(x, where);
    // Without a register or a layer nothing is written, so the script goes on with the register's
    // old content.
    if (r && l) *r = value(*l);
    return 1;
}
// Makes the number usable as an index into the layer's loop counters; one that is out of range
// falls back to map 0.
std::int16_t viewMap(const BgLayer_2_& l) {
    return l.viewMap >= 0 && l.viewMap < kBgListMax_2_ ? l.viewMap : 0;
}

// Copy 2's speeds from the first four words of the plane record.
void planeSpeeds(PlayerRec* p, const char* where) {
    // Four 32-bit words are read below, so 16 bytes must lie within copy 2's data. If they don't,
    // the player keeps the present speeds.
    if (!p->ShipData2 || !DataImageHolds(2, p->ShipData2, 16)) {
        AssertLog(1, where, "no plane record", 0);
        return;
    }
    p->SpeedH = ShipWord32(p->ShipData2, 0);
    p->SpeedV = ShipWord32(p->ShipData2, 4);
    // The record has the vertical diagonal speed before the horizontal one, the reverse of the
    // order of the straight speeds.
    p->SpeedDiagV = ShipWord32(p->ShipData2, 8);
    p->SpeedDiagH = ShipWord32(p->ShipData2, 12);
}

}  // namespace

// In these one-line functions the template argument selects the copy whose actors and registers
// are used.
int FncApplyAngle_2_(std::int64_t a) { return applyAngle<2>(a, W(FncApplyAngle_2_)); }
// Ignores its argument and leaves all registers as they are, as do the other functions here that
// just return 0.
int FncIamBoss_2_(std::int64_t) { return 0; }
int FncGetJkLength_2_(std::int64_t a) { return getJk<2>(a, JkRead::Length, W(FncGetJkLength_2_)); }
int FncGetJkPosi_2_(std::int64_t a) { return getJk<2>(a, JkRead::Posi, W(FncGetJkPosi_2_)); }
int FncGetJkAngle_2_(std::int64_t a) { return getJk<2>(a, JkRead::Angle, W(FncGetJkAngle_2_)); }
int FncEnemyHpCheck_2_(std::int64_t a) { return enemyHpCheck<2>(a, W(FncEnemyHpCheck_2_)); }
int FncRegionCheck_2_(std::int64_t a) { return regionCheck<2>(a, W(FncRegionCheck_2_)); }
int FncAngleGet_2_(std::int64_t a) { return angleGet<2>(a, W(FncAngleGet_2_)); }
int FncSpeedSet_2_(std::int64_t a) { return speedSet<2>(a, W(FncSpeedSet_2_)); }
int FncIdolInfoPosiSet_2_(std::int64_t) { return 0; }
int FncItemIDCheck_2_(std::int64_t a) { return itemIdCheck<2>(a, W(FncItemIDCheck_2_)); }
int FncPureJkPosi_2_(std::int64_t a) { return pureJkPosi<2>(a, W(FncPureJkPosi_2_)); }
int FncCalcAngle_2_(std::int64_t a) { return calcAngle<2>(a, W(FncCalcAngle_2_)); }
int FncCalcLength_2_(std::int64_t a) { return calcLength<2>(a, W(FncCalcLength_2_)); }
int FncDemoSound_2_(std::int64_t a) { return demoSound<2>(a); }
int FncDemoEffect_2_(std::int64_t a) { return demoEffect<2>(a); }
int FncEnableSound_2_(std::int64_t) { return 0; }
int FncDisableSound_2_(std::int64_t) { return 0; }
int FncNowStage_2_(std::int64_t a) { return nowStage<2>(a, W(FncNowStage_2_)); }
int FncBossAddPoint_2_(std::int64_t) { return 0; }
int FncDeathMethod_2_(std::int64_t a) { return deathMethod<2>(a, W(FncDeathMethod_2_)); }

int FncGetBgMapNo_2_(std::int64_t a) {
    // Hands out the raw number, even one out of range, whereas FncGetBgLoopCnt_2_ passes it
    // through viewMap before indexing.
    return layerLookup(a, W(FncGetBgMapNo_2_), [](const BgLayer_2_& l) -> std::int32_t { return l.viewMap; });
}
int FncGetBgLoopCnt_2_(std::int64_t a) {
    return layerLookup(a, W(FncGetBgLoopCnt_2_),
                       [](const BgLayer_2_& l) -> std::int32_t { return l.loop[viewMap(l)]; });
}
int FncGetBgScrollCnt_2_(std::int64_t a) {
    return layerLookup(a, W(FncGetBgScrollCnt_2_), [](const BgLayer_2_& l) -> std::int32_t { return l.passed; });
}
int FncGetBgMapCnt_2_(std::int64_t a) {
    return layerLookup(a, W(FncGetBgMapCnt_2_), [](const BgLayer_2_& l) -> std::int32_t { return l.mapCount; });
}
int FncShadeRegSet_2_(std::int64_t a) { return shadeRegSet<2>(a, W(FncShadeRegSet_2_)); }
int FncZoomByWork_2_(std::int64_t a) { return zoomByWork<2>(a, W(FncZoomByWork_2_)); }
int FncBgShadeByWork_2_(std::int64_t a) { return bgShadeByWork<2>(a, W(FncBgShadeByWork_2_)); }
int FncJumpByWork_2_(std::int64_t a) { return jumpByWork<2>(a, W(FncJumpByWork_2_)); }
int FncWaitByWork_2_(std::int64_t a) { return waitByWork<2>(a, W(FncWaitByWork_2_)); }
int FncGetMySpeed_2_(std::int64_t a) { return getMySpeed<2>(a, W(FncGetMySpeed_2_)); }

// --- Lock-on homing -------------------------------------------------------------------

namespace {

// Registers from k: handle, search index, angle, speed, turn step, window,
// acceleration, top speed, braking, lowest speed.
template <int C>
void lockAngleCalc(std::int64_t a, const char* where) {
    Cur x;
    if (!current<C>(x, where)) return;
    std::int32_t* const r = regs<C>(x.s, whole(a), 10, where);
    if (!r) return;
    ActvTask* const e = lockChoice<C>(r);
    if (!e) {
        // With no target the missile keeps its heading and picture and speeds up by r[6] to at
        // most r[7]. The zero handle tells the script that nothing is locked.
        r[0] = 0;
        r[3] = std::min(wrap(std::int64_t(r[3]) + r[6]), r[7]);
        return;
    }
    r[0] = lockHandle(e);
    const SeqActv* const t = SeqActvOf(e);
    // Angles have 256 steps to the turn, so the mask keeps the aim within 0 to 255.
    const std::int32_t aim = fastAngle<C>(s16(t->x - x.s->x), s16(t->y - x.s->y)) & 0xFF;
    const std::int32_t angle = r[2], turn = r[4], window = r[5];
    // Distance from heading to aim, counted upward around the circle. Up to 127 it is shorter to
    // turn up, above that to turn down; exactly half a turn (128) goes down.
    const std::int32_t d = (aim - angle) & 0xFF;
    std::int32_t next = 0;
    bool accelerate = false;
    if (d > 127) {
        next = angle - turn;
        accelerate = d >= 256 - window;
        // Inside the window a turn that would reach or pass the aim lands on it, which stops the
        // heading from swinging to and fro. Example: angle 10, aim 250, window 32, turn 20. Then d
        // is 240, which is at least 224, and 256 - 240 = 16 is within the turn, so the heading
        // becomes 250.
        if (accelerate && 256 - d <= turn) next = aim;
    } else {
        next = angle + turn;
        accelerate = d <= window;
        if (accelerate && d <= turn) next = aim;
    }
    std::int32_t v = r[3];
    // Speeds up while the aim lies within the window and brakes while it doesn't, so a wide turn
    // is flown slowly. The limits are r[7] above and r[9] below.
    if (accelerate) {
        v = std::min(wrap(std::int64_t(v) + r[6]), r[7]);
    } else {
        v = std::max(wrap(std::int64_t(v) - r[8]), r[9]);
    }
    // Stored within 0 to 255, because the direction sum below relies on that range.
    r[2] = next & 0xFF;
    r[3] = v;
    // 16 directions: a frame and its mirror.
    const int m = r[2] > 247 ? 0 : ((r[2] / 8) + 1) / 2;
    int frame = 0, mirror = 0;
    // Five pictures, 0 to 4, cover a quarter turn and mirroring supplies the rest. Angle 100 gives
    // 100 / 8 = 12, (12 + 1) / 2 = 6, hence frame 8 - 6 = 2 with mirror 8.
    if (m >= 12) {
        frame = 16 - m;
        mirror = 4;
    } else if (m >= 8) {
        frame = m - 8;
        mirror = 12;
    } else if (m < 5) {
        frame = m;
        mirror = 0;
    } else {
        frame = 8 - m;
        mirror = 8;
    }
    if constexpr (C == 2) {
        AnmPatSet_2_(x.s->sprite, std::int16_t(frame));
        AnmInvSet_2_(x.s->sprite, std::uint8_t(mirror));
    }
    if constexpr (C == 3) {
        // Copy 3 writes the sprite record directly, so the mirror bits are translated here: 4
        // becomes 0x8000 and 8 becomes 0x0080. Copies 2 and 4 pass the mirror value on to their
        // own setters.
        if (AnmObjRec3* const o = sprite<3>(x.s)) {
            o->pattern = std::int16_t(frame);
            o->flip = std::uint16_t(((mirror & 4) ? 0x8000 : 0) | ((mirror & 8) ? 0x0080 : 0));
        }
    }
    if constexpr (C == 4) {
        AnmPatSet_4_(x.s->sprite, std::int16_t(frame));
        AnmInvSet_4_(x.s->sprite, std::uint8_t(mirror));
    }
}

}  // namespace

int FncLILockAngleCalc_2_(std::int64_t a) {
    lockAngleCalc<2>(a, W(FncLILockAngleCalc_2_));
    return 0;
}
// The functions of copies 3 and 4 stand here because the template is local to this file. The
// return values differ: 0 for copies 2 and 3, 1 for copy 4.
int FncLILockAngleCalc(std::int64_t a) {
    lockAngleCalc<3>(a, W(FncLILockAngleCalc));
    return 0;
}
int FncLILockAngleCalc_4_(std::int64_t a) {
    lockAngleCalc<4>(a, W(FncLILockAngleCalc_4_));
    return 1;
}

int FncLockPosiGet_2_(std::int64_t a) {
    return on<2>(W(FncLockPosiGet_2_), [&](const Cur& x) {
        std::int32_t* const r = regs<2>(x.s, whole(a), 7, W(FncLockPosiGet_2_));
        if (!r) return;
        ActvTask* const e = lockChoice<2>(r);
        // Clears just the handle; the angle and position from the last target remain, so a script
        // has to test r[0] first.
        if (!e) {
            r[0] = 0;
            return;
        }
        r[0] = lockHandle(e);
        // The target position goes into the registers first, with r[2] added to y, and the
        // distance is then taken to that shifted point.
        r[5] = SeqActvOf(e)->x;
        r[6] = wrap(std::int64_t(SeqActvOf(e)->y) + r[2]);
        const std::int64_t dx = s16(r[5] - x.s->x), dy = s16(r[6] - x.s->y);
        // r[3] is a squared distance. With 400, an offset of (12, 16) gives exactly 400 and yields
        // -1, while (12, 17) gives 433 and yields an angle. The sum can reach 2^31, hence the
        // 64-bit products and the unsigned comparison.
        r[4] = std::uint32_t(dx * dx + dy * dy) > std::uint32_t(r[3]) ? fastAngle<2>(std::int32_t(dx), std::int32_t(dy)) : -1;
    });
}

int FncStgDemoStringInit_2_(std::int64_t) {
    demoInit<2>();
    return 0;
}
int FncStgDemoString_2_(std::int64_t a) {
    return on<2>(W(FncStgDemoString_2_), [&](const Cur& x) { demoString<2>(x, whole(a), W(FncStgDemoString_2_)); });
}
int FncStgDemoStringInc_2_(std::int64_t a) {
    return on<2>(W(FncStgDemoStringInc_2_),
                 [&](const Cur& x) { demoInc<2>(x, whole(a), W(FncStgDemoStringInc_2_)); });
}
int FncPancakeChargeEnd_2_(std::int64_t) {
    return on<2>(W(FncPancakeChargeEnd_2_), [&](const Cur& x) {
        // The player number comes from the actor's second work word, not from the argument.
        PlayerRec* const p = playerNo(s16(x.s->Work[1]), W(FncPancakeChargeEnd_2_));
        if (!p) return;
        p->ChargeActor = nullptr;
        p->JikiFlags &= std::uint16_t(~2u);
        // Comes last, so the charge is ended even if the plane record can't be read.
        planeSpeeds(p, W(FncPancakeChargeEnd_2_));
    });
}
int FncInvincible_2_(std::int64_t a) {
    // High half picks the player, low half is the value stored.
    return withPlayer<2>(a, hiHalf(a), W(FncInvincible_2_),
                         [&](const Cur&, PlayerRec* p) { p->Guard = std::uint16_t(loHalf(a)); });
}
int FncAnmModeFlip_2_(std::int64_t) { return anmModeFlip<2>(W(FncAnmModeFlip_2_)); }
int FncPlayerErase_2_(std::int64_t a) {
    return withPlayer<2>(a, hiHalf(a), W(FncPlayerErase_2_), [&](const Cur&, PlayerRec* p) {
        // Ship 5 has a separate charge sprite to hide and show along with the plane; 0xFFFF means
        // there is none.
        const bool five = p->Ship == 5 && p->ChargeSprite != 0xFFFF;
        if (loHalf(a) != 0) {
            p->JikiFlags |= 0x8161;
            if (five) ObjUndisp_2_(std::int16_t(p->ChargeSprite));
        } else {
            // 0x7E9E is the complement of 0x8161, so exactly the bits set by erasing are taken
            // away again.
            p->JikiFlags &= 0x7E9E;
            // The charge sprite comes back just while a charge is running, since otherwise it
            // would appear with nothing to show.
            if (five && ((p->JikiFlags & kJikiCharging_2_) || p->ChargeCount != 0))
                ObjDisp_2_(std::int16_t(p->ChargeSprite));
        }
    });
}
int FncRateCalc_2_(std::int64_t a) { return rateCalc<2>(a, W(FncRateCalc_2_)); }
int FncMakeRoll_2_(std::int64_t a) { return makeRoll<2>(a, W(FncMakeRoll_2_)); }
int FncAnkPrint_2_(std::int64_t a) {
    return on<2>(W(FncAnkPrint_2_), [&](const Cur& x) {
        const std::int32_t* const r = regs<2>(x.s, 0, 5, W(FncAnkPrint_2_));
        // Registers 0 to 4 are text address, x, y, alignment and flag bits. Alignment 0 starts at
        // x, 1 ends there and 2 is centred on it; other values print nothing.
        if (!r || r[3] < 0 || r[3] > 2) return;
        const std::uint8_t* const t = native<2>(std::uint32_t(r[0]), 1, W(FncAnkPrint_2_));
        if (!t) return;
        std::int16_t px = s16(r[1]);
        if (r[3] == 1) px = s16(px - StringLength_2_(t));
        if (r[3] == 2) px = s16(px - StringLength_2_(t) / 2);
        if (AnmObjRec* const o = anmObj<2>(StringPrint_2_(t, px, s16(r[2])))) {
            o->flags = std::uint16_t((o->flags & ~3u) | (std::uint32_t(r[4]) & 3u));
            // The argument's low three bits go into bits 4 to 6 and the rest of alpha is kept: 5
            // gives 0x50.
            o->alpha = std::uint8_t((o->alpha & 0x8F) | ((std::uint32_t(whole(a)) << 4) & 0x70));
        }
    });
}
int FncPrtSet_2_(std::int64_t a) { return prtSet<2>(a, W(FncPrtSet_2_)); }

// --- Raster hooks (called with a layer record) ------------------------------------------

int FncSt6RasterInit_2_(std::int64_t record) {
    BgLayer_2_* const l = hookLayer(record, W(FncSt6RasterInit_2_));
    std::uint8_t* const t = l ? lineTable(*l, W(FncSt6RasterInit_2_)) : nullptr;
    if (!t) return 0;
    for (int i = 0; i < 96; ++i) {
        RasterPara_2_[i] = -0xB0000 + i * 0xB000;
        putMirrored(t, i);
    }
    ZoomCount_2_ = 0;
    ZoomWork_2_ = 0;
    ZoomChase_2_ = 0;
    ScrollChase_2_ = s16(-intPart(RasterPara_2_[16]));
    return 0;
}

int FncSt6RasterScroll_2_(std::int64_t record) {
    BgLayer_2_* const l = hookLayer(record, W(FncSt6RasterScroll_2_));
    std::uint8_t* const t = l ? lineTable(*l, W(FncSt6RasterScroll_2_)) : nullptr;
    if (!t) return 1;
    std::int32_t g = 0x6000;
    for (int i = 0; i < 96; ++i) {
        // Outer lines move faster: entry 0 gains 0x11000 (1.0625) a call, entry 95 gains 0xB100
        // (about 0.69). Entry 16 gains exactly 0x10000, so the chase scroll falls by one a call.
        RasterPara_2_[i] = wrap(std::int64_t(RasterPara_2_[i]) + g + 0xB000);
        putMirrored(t, i);
        g -= 256;
    }
    ScrollChase_2_ = s16(-intPart(RasterPara_2_[16]));
    return 1;
}

int FncSt6RasterScrollAcc_2_(std::int64_t record) {
    BgLayer_2_* const l = hookLayer(record, W(FncSt6RasterScrollAcc_2_));
    std::uint8_t* const t = l ? lineTable(*l, W(FncSt6RasterScrollAcc_2_)) : nullptr;
    if (!t) return 1;
    const std::int64_t z = intPart(ZoomWork_2_);
    std::int64_t u = 0;
    // Up to zoom 3 the fraction counts too, in sixteenths: u goes from 208 at zoom 0 down to 160
    // at zoom 3. After that it is 208 - z, and 0 past 208.
    if (ZoomWork_2_ <= 0x30000) {
        u = (std::int64_t(0xD0000) - ZoomWork_2_) >> 12;
    } else if (z <= 208) {
        u = 208 - z;
    }
    // First step for the middle lines, in 16.16. At zoom 0 it is 208^4 / 16000 + 98816 = 215801,
    // about 3.3 lines; at zoom 208 it is -117504, so the lines run the other way. The fourth power
    // needs 64 bits.
    std::int64_t f = wrap(u * u * u * u / 16000 - 5 * z * z + 98816);
    for (int i = 0; i < 112; ++i) {
        std::int32_t& entry = RasterPara_2_[111 - i];
        entry = wrap(std::int64_t(entry) + f);
        const std::int32_t v = wrap(-(z / 2) - intPart(entry));
        put(t, 225 + 2 * i, v);
        put(t, 223 - 2 * i, v);
        f += 256;
    }
    ScrollChase_2_ = s16(-(z / 2) - intPart(RasterPara_2_[14]));
    ZoomCount_2_ = s16(ZoomCount_2_ + 1);
    if (z < 240) {
        // After n calls the zoom is n(n + 1) / 64. Call 123 brings it to 238 and call 124 to 242,
        // after which the test above holds it there.
        ZoomWork_2_ = wrap(std::int64_t(ZoomWork_2_) + std::int64_t(ZoomCount_2_) * 2048);
        const int layer = int(l - BgMan_2_);
        BgScrollParamSet_2_(layer, 0, intPart(ZoomWork_2_));
        BgScrollParamSet_2_(layer, 1, intPart(ZoomWork_2_));
        // Uses the zoom from before this step, the one the line values above were computed with.
        ZoomChase_2_ = s16(z);
    }
    return 1;
}

int FncSt6ScrollChase_2_(std::int64_t record) {
    BgLayer_2_* const l = hookLayer(record, W(FncSt6ScrollChase_2_));
    std::uint8_t* const t = l ? lineTable(*l, W(FncSt6ScrollChase_2_)) : nullptr;
    if (!t) return 0;
    for (int w = 1; w <= 111; w += 2) put(t, w, ScrollChase_2_);
    for (int w = 447; w >= 337; w -= 2) put(t, w, ScrollChase_2_);
    const int layer = int(l - BgMan_2_);
    BgScrollParamSet_2_(layer, 0, ZoomChase_2_);
    BgScrollParamSet_2_(layer, 1, ZoomChase_2_);
    return 0;
}

// A horizontal wave over the line values; phase and amplitude from the
// layer's first two parameters.
int FncSt7RasterScroll_2_(std::int64_t record) {
    BgLayer_2_* const l = hookLayer(record, W(FncSt7RasterScroll_2_));
    std::uint8_t* const t = l ? lineTable(*l, W(FncSt7RasterScroll_2_)) : nullptr;
    if (!t) return 1;
    const std::int32_t phase = l->param[0];
    const std::int32_t amplitude = wrap(std::int64_t(l->param[1]) * 4096);
    for (int i = 0; i < 224; ++i) {
        const int word = 1 + 2 * i;
        // Takes the upper 16 bits of the product as a signed offset. The sine index wraps at 256,
        // so the 224 lines show seven eighths of a wave.
        const std::int32_t wave = s16(std::uint32_t(DMul_2_(Sin_2_((i + phase) & 255), amplitude)) >> 16);
        // The wave is added to what the table holds, so base values must be written before each
        // call or the waves add up. The mask wraps the result to 0 to 511: -3 becomes 509.
        put(t, word, (get(t, word) + wave) & 0x1FF);
    }
    return 1;
}

// Resets state that outlives a single call. EndDemoStg5Bos belongs to copy 3 and the two Info
// variables to copy 4, so anything new of this kind in those copies needs its reset added here.
void FuncStateClear() {
    for (std::int32_t& v : RasterPara_2_) v = 0;
    ZoomWork_2_ = 0;
    ZoomCount_2_ = ZoomChase_2_ = ScrollChase_2_ = 0;
    EndDemoStg5Bos = 0;
    InfoBlinkTime_4_ = InfoDispFlg_4_ = 0;
    func_detail::demoInit<2>();
    func_detail::demoInit<3>();
    func_detail::demoInit<4>();
}
