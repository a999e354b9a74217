/*
 * Runs the effect sprites of several copies, with what differs between them passed in a Copy. The
 * blank list is a permutation of the record numbers: the first *used entries are in use and the
 * rest are free. Take, ReleaseAt and the band counters keep that state, and the spawners build on
 * them, calling Start and then setting the remaining fields. Manager steps the used records,
 * releases the finished ones and turns the others into sprite records entered in the layer lists.
 */
#include "arcade/subanm/subanm_copy.h"

#include "app/core/random.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bigendian.h"
#include "arcade/hit/hit.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_core.h"

namespace subanm {

namespace {

// Bands are 16 pixels wide, and x beyond either end goes to the nearest band: x = 40 gives band 2,
// x = -20 band 0.
int bandOf(std::int16_t x) {
    int band = x / 16;
    if (band < 0) band = 0;
    if (band >= kSubAnmBands) band = kSubAnmBands - 1;
    return band;
}

ActvTask* runningActor(int copy) {
    return copy == 2 ? NowActv_2_ : copy == 3 ? NowActv : NowActv_4_;
}

}  // namespace

void Init(const Copy& c) {
    for (int i = 0; i < c.size; ++i) {
        c.pool[i] = SubAnmWork{};
        // Holding each number once is what keeps two effects from sharing a record; ReleaseAt
        // preserves this by swapping.
        c.blank[i] = std::uint16_t(i);
    }
    *c.used = 0;
    if (c.band) {
        for (int b = 0; b < kSubAnmBands; ++b) c.band[b] = 0;
        *c.bandTotal = 0;
    }
}

// pos is a place in the blank list, not a record number, and must be below *used. With 5 in use,
// releasing place 1 swaps the numbers at places 1 and 4. The records themselves do not move, so
// pointers to the other effects still hold.
void ReleaseAt(const Copy& c, int pos) {
    const int index = c.blank[pos];
    SubAnmWork& e = c.pool[index];
    if (e.mode == kSubAnmBanded && c.band) {
        // Uses the band stored when the record was taken, since x may lie in another band by now.
        if (c.band[e.band] > 0) --c.band[e.band];
        if (*c.bandTotal > 0) --*c.bandTotal;
    }
    e.mode = kSubAnmFree;
    --*c.used;
    c.blank[pos] = c.blank[*c.used];
    c.blank[*c.used] = std::uint16_t(index);
}

// Looks up the place of a record number among those in use; a number that is free or out of range
// does nothing.
void Inawake(const Copy& c, int index) {
    if (index < 0 || index >= c.size) return;
    for (int i = 0; i < *c.used; ++i) {
        if (c.blank[i] == index) {
            ReleaseAt(c, i);
            return;
        }
    }
}

SubAnmWork* Take(const Copy& c, int limit) {
    if (*c.used >= limit || *c.used >= c.size) return nullptr;
    // The record is wiped before it is handed out, so a spawner need only set what differs from
    // the defaults of SubAnmWork.
    SubAnmWork* e = &c.pool[c.blank[(*c.used)++]];
    *e = SubAnmWork{};
    return e;
}

SubAnmWork* TakeGeneral(const Copy& c, std::int16_t x) {
    if (c.xTest && x >= 224) return nullptr;
    return Take(c, c.generalLimit);
}

SubAnmWork* TakeBanded(const Copy& c, std::int16_t x, int bandLimit) {
    if (!c.band) return TakeGeneral(c, x);
    if (x >= 224) return nullptr;
    const int band = bandOf(x);
    // Tested before Take and counted after it, so a refusal at either point leaves the counters as
    // they were.
    if (*c.bandTotal >= kSubAnmBandTotal || c.band[band] >= bandLimit) return nullptr;
    SubAnmWork* e = Take(c, c.generalLimit);
    if (!e) return nullptr;
    e->mode = kSubAnmBanded;
    e->band = std::int16_t(band);
    ++c.band[band];
    ++*c.bandTotal;
    return e;
}

const std::uint8_t* Picture(const Copy& c, int entry) {
    const std::uint8_t* table = *c.table;
    if (!table || entry < 0) return nullptr;
    // Entries are 4-byte addresses, so entry 58 lies at byte 232. Where this function gives null,
    // draw skips the effect.
    const std::uint8_t* at = table + 4 * entry;
    if (!DataImageHolds(c.copy, at, 4)) {
        AssertLog(1, c.where, "picture entry outside the data image", entry);
        return nullptr;
    }
    return DataImageAddressAt(c.copy, at);
}

void Start(const Copy& c, SubAnmWork* e, int entry, int frames, int interval, std::int16_t x,
           std::int16_t y) {
    e->picture = entry >= 0 ? Picture(c, entry) : nullptr;
    e->frames = std::uint16_t(frames);
    e->interval = std::uint16_t(interval);
    e->countdown = std::uint16_t(interval);
    e->x = std::int32_t(x) * 0x10000;
    e->y = std::int32_t(y) * 0x10000;
}

SubAnmWork* Generic(const Copy& c, int picture, int frames, int interval, int loop, int lifetime, int vx,
                    int vy, std::int16_t x, std::int16_t y, int priority) {
    SubAnmWork* e = TakeGeneral(c, x);
    if (!e) return nullptr;
    Start(c, e, picture, frames, interval, x, y);
    e->loop = std::uint8_t(loop);
    e->life = std::int16_t(lifetime);
    e->vx = vx * 4096;
    e->vy = vy * 4096;
    e->priority = std::uint8_t(priority);
    return e;
}

SubAnmWork* Floating(const Copy& c, int entry, int interval, std::int32_t vy, int priority, std::int16_t x,
                     std::int16_t y) {
    SubAnmWork* e = TakeGeneral(c, x);
    if (!e) return nullptr;
    Start(c, e, entry, 2, interval, x, y);
    e->vy = vy;
    e->loop = kSubAnmLoopRepeat;
    e->life = 36;
    e->priority = std::uint8_t(priority);
    return e;
}

SubAnmWork* Spark(const Copy& c, int entry, std::int16_t x, std::int16_t y) {
    SubAnmWork* e = TakeBanded(c, x, kSubAnmBandSparks);
    if (!e) return nullptr;
    Start(c, e, entry, 18, 2, x, y);
    e->loop = kSubAnmLoopOnce;
    e->priority = 56;
    e->display = std::uint8_t(3 | (Random(2) ? kSubAnmFlipX : 0));
    e->zoomX = std::uint8_t(63 - Random(20));
    e->zoomY = std::uint8_t(63 - Random(10));
    return e;
}

int BonusRow(std::int32_t value) {
    if (value == 200) return 0;
    if (value == 100000) return 12;
    if (value < 1000) return 1;
    if (value % 1000 == 0 && value / 1000 <= 10) return 1 + value / 1000;
    return -1;
}

void RegionPoint(std::int16_t* x, std::int16_t* y) {
    // The far edges are excluded: x0 = 10 and x1 = 14 give 10..13. An empty or reversed span
    // yields x0 or y0 and never asks Random for a range of 0.
    const int w = HitRegion.x1 - HitRegion.x0;
    const int h = HitRegion.y1 - HitRegion.y0;
    *x = std::int16_t(HitRegion.x0 + (w > 0 ? int(Random(std::uint32_t(w))) : 0));
    *y = std::int16_t(HitRegion.y0 + (h > 0 ? int(Random(std::uint32_t(h))) : 0));
}

SubAnmWork* SparkInRegion(const Copy& c, int entry) {
    std::int16_t x, y;
    RegionPoint(&x, &y);
    return Spark(c, entry, x, y);
}

SubAnmWork* Mark(const Copy& c, int entry, int frames, int interval, std::int16_t x, std::int16_t y) {
    SubAnmWork* e = TakeGeneral(c, x);
    if (!e) return nullptr;
    Start(c, e, entry, frames, interval, x, y);
    e->loop = kSubAnmLoopOnce;
    e->priority = 56;
    return e;
}

SubAnmWork* Damage(const Copy& c, const PlayerRec* ship) {
    if (!ship) return nullptr;
    SubAnmWork* e = Mark(c, 76, 12, 1, std::int16_t(ship->PosX >> 16), std::int16_t(ship->PosY >> 16));
    if (e) e->vy = -0x10000;
    return e;
}

SubAnmWork* SmallRing(const Copy& c, int entry, std::int16_t x, std::int16_t y) {
    SubAnmWork* e = TakeGeneral(c, x);
    if (!e) return nullptr;
    Start(c, e, entry, 10, 4, x, y);
    e->loop = kSubAnmLoopOnce;
    e->priority = 28;
    // The low bits choose the blink phase, and Random(4) << 6 fills bits 6 and 7 with a random
    // flip.
    e->display = std::uint8_t((1 + BlinkCheckV(x)) | (Random(4) << 6));
    return e;
}

SubAnmWork* Smoke(const Copy& c, int entry, std::int16_t x, std::int16_t y, int angle, int speed) {
    SubAnmWork* e = TakeGeneral(c, x);
    if (!e) return nullptr;
    Start(c, e, entry, 14, 2, x, y);
    e->angle = std::uint16_t(angle & 0xFF);
    e->speed = std::int16_t(speed);
    // Works from the angle and speed just stored, so it must follow them.
    SubAnmVelocity(e);
    e->loop = kSubAnmLoopOnce;
    e->life = 56;
    e->priority = 5;
    e->colour = 187;
    e->display = std::uint8_t((1 + BlinkCheckV(x)) | (NowFrame2 == 1 ? kSubAnmFlipY : 0));
    return e;
}

// Tests no x and has a limit of its own, unlike the spawners that go through TakeGeneral. It reads
// d[0] to d[9] unchecked, so the caller must have verified ten bytes.
int Explosion(const Copy& c, const std::uint8_t* d, int entry, int frames, std::int16_t x, std::int16_t y,
              int mode) {
    SubAnmWork* e = Take(c, c.explosionLimit);
    if (!e) return 0;
    Start(c, e, entry, frames, ReadBE16(d + 2), x, y);
    e->display = std::uint8_t(((d[1] & 0x80) ? 1 + BlinkCheckV(x) : 3) | (Random(4) << 6));
    e->zoomX = e->zoomY = d[0];
    e->loop = kSubAnmLoopOnce;
    e->callerMode = std::int16_t(mode);
    e->priority = d[9];
    ActvTask* actor = runningActor(c.copy);
    SeqWork* w = actor ? SeqWorkOf(actor, 0) : nullptr;
    if (w) {
        // The distance from the running actor: x = 120 with the actor at 100 gives 20. Without an
        // actor, motion kinds 1 and 2 match no branch below and set neither velocity nor mode.
        e->offX = std::int16_t(x - (w->x >> 16));
        e->offY = std::int16_t(y - (w->y >> 16));
    }
    if (d[8] == 0) {
        e->angle = d[4];
        e->speed = std::int16_t(ReadBE16(d + 6));
        SubAnmVelocity(e);
    } else if (d[8] == 1 && w) {
        e->vx = DMul(Sin(w->angle), w->speed);
        e->vy = DMul(Cos(w->angle), w->speed);
    } else if (d[8] == 2 && w) {
        e->mode = kSubAnmFixed;
        e->actor = actor;
        // These point into the actor's work rather than copying its position, so the effect
        // depends on that work while it lives.
        e->actorX = &w->x;
        e->actorY = &w->y;
    }
    return 1;
}

namespace {

// The list slots of one manager run. Copy 2's top entries wait in `topHeld`
// until the front is complete, since they follow it in the same array.
struct ListRun {
    const Lists& l;
    const Copy& c;
    std::uint16_t topHeld[kSubAnmTopLimit_2_];
    int topHeldCnt = 0;
    bool dropped = false;

    // Entries of the shared front/back array in use (copy 2's held top included).
    int shared() const { return *l.frontCnt + topHeldCnt + (l.frontSize - 1 - *l.backCnt); }

    void drop() {
        if (!dropped) AssertLog(1, c.where, "SubAnm list full", *c.used);
        dropped = true;
    }

    // Room for one more entry of the layer; reported (once) when there is none.
    bool room(std::uint8_t layer) {
        switch (layer) {
        case kSubAnmFront:
        case kSubAnmBack:
            // Front grows up from 0 and back grows down from frontSize - 1, so one sum tells
            // whether they would meet. backCnt is the next free place: with size 224 and backCnt
            // 220, three back entries are in use.
            if (shared() < l.frontSize) return true;
            break;
        case kSubAnmTop:
            // Held top entries have their own limit and also count in shared(), because finish
            // places them between front and back.
            if (l.top ? *l.topCnt < l.topSize : topHeldCnt < kSubAnmTopLimit_2_ && shared() < l.frontSize)
                return true;
            break;
        case kSubAnmInfo:
            if (l.info && *l.infoCnt < l.infoSize) return true;
            break;
        }
        drop();
        return false;
    }

    // Makes no bounds test, so room must have agreed for the same layer first. The default case
    // relies on draw having rejected unknown layers.
    void enter(std::uint8_t layer, std::uint16_t record) {
        switch (layer) {
        case kSubAnmFront:
            l.front[(*l.frontCnt)++] = record;
            break;
        case kSubAnmBack:
            l.front[(*l.backCnt)--] = record;
            break;
        case kSubAnmTop:
            if (l.top)
                l.top[(*l.topCnt)++] = record;
            else
                topHeld[topHeldCnt++] = record;
            break;
        default:
            l.info[(*l.infoCnt)++] = record;
            break;
        }
    }

    void finish() {
        if (l.top) return;
        // Has to wait for the last front entry, as the place behind the front is not final before
        // that.
        for (int i = 0; i < topHeldCnt; ++i) l.front[*l.frontCnt + *l.topCnt + i] = topHeld[i];
        *l.topCnt = std::uint16_t(*l.topCnt + topHeldCnt);
    }
};

bool knownLayer(const Lists& l, std::uint8_t layer) {
    return layer <= kSubAnmTop || (layer == kSubAnmInfo && l.info);
}

void draw(const Copy& c, const Lists& l, ListRun& run, SubAnmWork& e) {
    if (!e.picture) return;
    // With NowFrame2 at 0 or 1 this tests bit 0 or bit 1: display 1 shows on the first, 2 on the
    // second and 3 on both.
    const bool blinkShown = (e.display & (NowFrame2 + 1)) || NowPause > l.blinkPauseMax;
    if (!blinkShown) return;
    if (!knownLayer(l, e.layer)) {
        if (c.copy == 2) AssertLog(1, c.where, "Unknown SubAnm_2_", e.layer);
        return;
    }
    int parts = 0;
    const std::uint8_t* p = CurrentFrame(c.copy, e, parts, c.where);
    if (!p) return;
    const int ex = std::int16_t(e.x >> 16);
    const int ey = std::int16_t(e.y >> 16);
    const bool fx = e.display & kSubAnmFlipX;
    const bool fy = e.display & kSubAnmFlipY;
    for (int i = 0; i < parts; ++i, p += kAnmPartSize) {
        // Asked before VdcAtbAppend, so no sprite record is spent on a part that no list can take.
        // Parts already entered stay when a later one is dropped.
        if (!run.room(e.layer)) return;
        int ox = 0, oy = 0;
        PartOffsets(e, p, ox, oy);
        VdcAtb rec;
        rec.x = std::uint16_t(((ex + ox) & kVdcPosMask) | c.copyField);
        rec.y = std::uint16_t((ey + oy) & kVdcPosMask);
        rec.sizeX = std::uint8_t((p[4] & 0x7F) | (fx ? 0x80 : 0));
        rec.zoomX = e.zoomX;
        rec.sizeY = std::uint8_t((p[6] & 0x7F) | (fy ? 0x80 : 0));
        rec.zoomY = e.zoomY;
        rec.palette = e.colour ? e.colour : p[8];
        rec.bank = p[9];
        rec.code = AnmPartCode(p);
        const int n = VdcAtbAppend(rec);
        if (n < 0) return;
        run.enter(e.layer, std::uint16_t(n));
    }
}

}  // namespace

void Manager(const Copy& c, const Lists& l, bool reportLost) {
    // At pause 40 and above nothing steps or ends, but effects are still drawn where they stand.
    const bool moving = NowPause < 40;
    ListRun run{l, c, {}, 0, false};
    for (int i = 0; i < *c.used;) {
        SubAnmWork& e = c.pool[c.blank[i]];
        const auto lost = [&] {
            if (reportLost) AssertLog(1, c.where, "SyncPtr Sequencer is lost !", c.blank[i]);
        };
        if (moving && !Step(e, lost)) {
            // The last used record has moved into place i, so i stays the same; advancing it would
            // skip that record for this run.
            ReleaseAt(c, i);
            continue;
        }
        draw(c, l, run, e);
        ++i;
    }
    // Without this call the top entries held for copy 2 would never reach its list.
    run.finish();
}

}  // namespace subanm
