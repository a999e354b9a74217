/*
 * Runs the pods of copy 3 from their data block in the game image. SetOptionWork comes first: it
 * finds the block and stores the pod count in the sub-power value; DispOpInit then gives each pod
 * a sprite. From there OptionManager updates visibility, places, animation and sprites every
 * frame. All pods of a player share one frame counter and one wait counter, kept here and not in
 * the record. In the charge statuses the end of an animation moves NowStatus on through
 * AddNowStatus, so the pods also time the charge.
 */
#include "arcade/player/option.h"

#include <algorithm>
#include <cstddef>

#include "app/core/values.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/jiki.h"
#include "arcade/player/jiki_common.h"

using namespace jiki_detail;

namespace {

// The pod data of a ship.
constexpr std::size_t kOptAppearList = 0;
constexpr std::size_t kOptReleaseList = 4;
constexpr std::size_t kOptShownList = 8;
constexpr std::size_t kOptAppearFrames = 16;
constexpr std::size_t kOptAppearTime = 17;
constexpr std::size_t kOptLoopFrames = 18;
constexpr std::size_t kOptLoopTime = 19;
constexpr std::size_t kOptPoseBase = 21;
constexpr std::size_t kOptCount = 24;
constexpr std::size_t kOptFormation = 28;
constexpr std::size_t kOptSpread = 60;
// Covers every offset read below. Each pod has two 32-bit words, x then y, so four pods take 32
// bytes from offset 60 and the block is 92 bytes long.
constexpr std::size_t kOptDatSize = kOptSpread + 8 * kOptions;
constexpr std::size_t kPicture = 12;

constexpr int kPodShips = 5;
constexpr std::uint8_t kPodLevel = 99;
constexpr int kFirstPicture = 23;
constexpr int kYMin = 24, kYMax = 278;
constexpr int kTrailGap = 8;
constexpr std::uint16_t kAppearing = 1, kGoing = 2;
// Any bit in the high byte makes NowStatus at least 0x0100, so one comparison separates the charge
// statuses from the rest.
constexpr std::uint16_t kStatusCharges = 0x0100;
constexpr std::uint16_t kStatusBurning = kStatusCharge | kStatusChargeOver;
constexpr std::uint16_t kStatusSpread = kStatusCharging6 | kStatusReleased;
constexpr std::uint16_t kJikiAttack = 0x4000;
constexpr std::uint16_t kPlayAway = 0x38;
constexpr RollSteps kTrailRoll{6, 4, 3, 51, false};  // settles at level
constexpr const char* kWhere = "option  OptionManager()";

std::int16_t g_frame[kPlayers];
std::int16_t g_wait[kPlayers];

// p must point into Player, since the subtraction is only defined there. The fallback of 0 keeps
// the counters' index in range.
int indexOf(const PlayerRec* p) {
    const std::ptrdiff_t i = p - Player;
    return i >= 0 && i < kPlayers ? int(i) : 0;
}

bool podShip(const PlayerRec* p) {
    return p->Ship >= 1 && p->Ship <= kPodShips;
}

// The pod data is read only once it is known to lie inside the image.
bool dataOk(const PlayerRec* p) {
    return p->OptData && DataImageHolds(3, p->OptData, kOptDatSize);
}

// Does not check the pointer: dataOk must have passed first, here and in wordAt.
int byteAt(const PlayerRec* p, std::size_t at) {
    return p->OptData[at];
}

// No byte-order pass turns the pod data: its words stay big-endian.
std::int32_t wordAt(const PlayerRec* p, std::size_t at) {
    return std::int32_t(ReadBE32(p->OptData + at));
}

// The count lives in the value store, where other code can write it, so it is clamped before it
// indexes Opt.
int podCount(const PlayerRec* p) {
    return std::clamp(int(fastNMS(p->SubPowerSlot)), 0, kOptions);
}

int appearFrames(const PlayerRec* p) {
    return byteAt(p, kOptAppearFrames);
}
// Ten appear frames give 7. Runs that count down start here, and the kStatusOptions run counts up
// to it.
int gatherTop(const PlayerRec* p) {
    return std::max(appearFrames(p) - 3, 0);
}

AnmObjRec3* object(std::uint16_t n) {
    return n < kAnmObjs ? &AnmObjBuf[n] : nullptr;
}

void showAll(PlayerRec* p, std::uint16_t shown) {
    for (OptSlot& o : p->Opt) o.OptShown = shown;
}

// The pod's place off the ship by the offset pair at `at` (integer parts).
void placeOff(const PlayerRec* p, OptSlot& o, std::size_t at, bool clampY) {
    // Fractions are dropped before adding: a ship at 100.75 with an offset of 8.5 puts the pod at
    // 108, not 109.25.
    const int x = Whole(p->PosX) + Whole(wordAt(p, at));
    int y = Whole(p->PosY) + Whole(wordAt(p, at + 4));
    if (clampY) y = std::clamp(y, kYMin, kYMax);
    // Shifted as unsigned because a pod left of or above the origin has a negative coordinate.
    o.OptX = std::int32_t(std::uint32_t(x) << 16);
    o.OptY = std::int32_t(std::uint32_t(y) << 16);
}

// Entry i (12 bytes) of the picture list at `at`, or null (reported) when
// the list or the entry lies outside the image.
const std::uint8_t* picture(const PlayerRec* p, std::size_t at, int i) {
    const std::uint8_t* list = DataImageAddressAt(3, p->OptData + at);
    const std::uint8_t* e = list && i >= 0 ? list + std::size_t(i) * kPicture : nullptr;
    if (!e || !DataImageHolds(3, e, kPicture)) {
        AssertLog(1, kWhere, "pod picture outside the data image", i);
        return nullptr;
    }
    return e;
}

// Call only after OptDispStatus has its new value, since the starting frame is chosen from it.
void startAnimation(PlayerRec* p) {
    OpAnmCntClr(p);
}

void byGauge(PlayerRec* p) {
    // The gauge value is 16.16 fixed point, so its integer part is compared with the first
    // threshold.
    const bool full = (p->ChargeValue >> 16) >= p->ChargeStep1;
    if (p->NowStatus >= kStatusCharges) {
        showAll(p, (p->NowStatus & kStatusBurning) ? 0 : 1);
        return;
    }
    std::uint16_t& st = p->OptDispStatus;
    // A running animation is not started again.
    if (!full && st != kOptHidden && st != kGoing && st != p->OptDispPrev) {
        // If the gauge drops while the pods are still appearing, the disappearing run starts from
        // its top frame, not from the frame reached. The pods stay shown until animate finishes
        // that run.
        p->OptDispPrev = st;
        st = kGoing;
        startAnimation(p);
    } else if (full && st != kOptShown && st != kAppearing && st != p->OptDispPrev) {
        p->OptDispPrev = st;
        st = kAppearing;
        // The pods were hidden at the end of the last disappearing run, so they must be shown
        // before the new one can be seen.
        showAll(p, 1);
        startAnimation(p);
    }
}

void blink(PlayerRec* p) {
    if ((p->ChargeValue >> 16) < p->ChargeStep1 || (p->NowStatus & kStatusBurning)) return;
    const AnmObjRec3* body = object(p->BodySprite);
    // Blinks by the body sprite's blinkPhase. With a phase of 2, NowFrame2 values 1 and 2 show the
    // pods, 3 and 4 hide them.
    const bool on = p->Invincible < 1 || (body && (body->blinkPhase & (NowFrame2 + 1)));
    if (on)
        showAll(p, 1);
    else if (!NowDemo)
        showAll(p, 0);
}

void trail(PlayerRec* p, int pods) {
    for (int j = 0; j < pods; ++j) {
        OptSlot& o = p->Opt[j];
        // HstCount is the next slot to write, so the newest entry is one before it and pod j
        // follows 8 * (j + 1) entries behind that. With HstCount 20, pod 0 reads slot 11 and pod 1
        // slot 3. Pod 2 gets -5, which the next line wraps to the end of the ring. The gap counts
        // recorded moves, not frames: nothing is recorded while the ship stands still, so the pods
        // stop too.
        int slot = (int(p->HstCount) - 1 - kTrailGap * (j + 1)) % kPosHistory;
        if (slot < 0) slot += kPosHistory;
        const PosHstRec& h = p->PosHst[slot];
        // Measured before OptX is overwritten; the sign of the move decides which way the pod
        // rolls.
        const int dx = Whole(h.x) - Whole(o.OptX);
        o.OptRoll = StepRoll(o.OptRoll, dx > 0 ? 1 : dx < 0 ? -1 : 0, kTrailRoll);
        o.OptRollPtn = GetDirectToDirLev(o.OptRoll);
        o.OptX = h.x;
        o.OptY = h.y;
    }
}

// The spread comes first and applies to every pod ship, trailing ones included. Otherwise ships 1
// to 3 use the formation offsets, held to the vertical limits only during kStatusCharge.
void positions(PlayerRec* p, int pods) {
    if (p->NowStatus & kStatusSpread) {
        for (int j = 0; j < pods; ++j) placeOff(p, p->Opt[j], kOptSpread + 8 * std::size_t(j), true);
    } else if (p->Ship <= 3) {
        const bool clampY = p->NowStatus & kStatusCharge;
        for (int j = 0; j < pods; ++j) placeOff(p, p->Opt[j], kOptFormation + 8 * std::size_t(j), clampY);
    } else {
        trail(p, pods);
    }
}

void animate(PlayerRec* p) {
    const int n = indexOf(p);
    std::int16_t& frame = g_frame[n];
    std::int16_t& wait = g_wait[n];
    const std::uint16_t s = p->NowStatus;
    std::uint16_t& st = p->OptDispStatus;
    const bool appearTimes = s >= kStatusCharges ? (s & (kStatusCharging | kStatusCharging6 | kStatusOptions))
                                                 : (st == kAppearing || st == kGoing);
    const int time = byteAt(p, appearTimes ? kOptAppearTime : kOptLoopTime);
    // A time of 3 moves the frame on every third call; 0 and 1 both move it on every call.
    if (++wait < time) return;
    wait = 0;
    if (s < kStatusCharges) {
        if (st == kAppearing) {
            if (++frame >= appearFrames(p)) {
                frame = 0;
                st = kOptShown;
                p->OptDispPrev = kAppearing;
            }
        } else if (st == kGoing) {
            // Counts down through frame 0 and hides the pods one step later, so the last picture
            // is still drawn. From a top of 7 the eighth step hides them.
            if (--frame < 0) {
                frame = 0;
                st = kOptHidden;
                p->OptDispPrev = kGoing;
                showAll(p, 0);
            }
        } else if (++frame >= byteAt(p, kOptLoopFrames)) {
            frame = 0;
        }
        return;
    }
    if (s & kStatusCharging) {
        if (--frame <= 0) {
            // The status must change before the counters are cleared. OpAnmCntClr reads NowStatus,
            // and with the old status it would start at the gather top again.
            AddNowStatus(p, kStatusCharging6);  // the pods have gathered
            OpAnmCntClr(p);
        }
    } else if (s & kStatusCharging6) {
        // Opening out takes the full number of appear frames, while the kStatusOptions run below
        // stops at gatherTop, normally three earlier.
        if (++frame >= appearFrames(p)) {
            AddNowStatus(p, kStatusReleased);
            OpAnmCntClr(p);
        }
    } else if (s & kStatusOptions) {
        if (++frame >= gatherTop(p)) {
            AddNowStatus(p, kStatusAttackOver);
            OpAnmCntClr(p);
        }
    } else if (++frame >= byteAt(p, kOptLoopFrames)) {
        frame = 0;
    }
}

// The low byte is the roll level and 0x100 the side. With a base of 2 the results run 0, 1, 2, 3,
// 4 from one extreme to the other: level 3 is the middle, level 2 one step out, and other levels
// the outermost pose.
int pose(const PlayerRec* p, std::uint16_t rollPtn) {
    const int base = byteAt(p, kOptPoseBase);
    const int level = rollPtn & 0xFF;
    const bool plus = rollPtn & 0x100;
    if (level == 3) return base;
    if (level == 2) return plus ? base + 1 : 1;
    return plus ? base + 2 : 0;
}

// The picture of pod j this frame, or null.
const std::uint8_t* podPicture(const PlayerRec* p, int j) {
    const int frame = g_frame[indexOf(p)];
    const std::uint16_t s = p->NowStatus;
    std::size_t list = kOptShownList;
    if (s < kStatusCharges) {
        // Appearing and disappearing share one list; the direction comes from the frame counter
        // running up or down.
        if (p->OptDispStatus == kAppearing || p->OptDispStatus == kGoing) return picture(p, kOptAppearList, frame);
    } else if (s & (kStatusCharging | kStatusCharging6 | kStatusOptions)) {
        return picture(p, kOptAppearList, frame);
    } else if (s & kStatusReleased) {
        list = kOptReleaseList;
    }
    // Trailing pods use the roll worked out from their own movement, except once released, when
    // they follow the ship's like the others.
    const bool own = p->Ship > 3 && !(s & kStatusReleased);
    const int ps = pose(p, own ? p->Opt[j].OptRollPtn : p->RollPtn);
    // Each pose holds one whole loop of pictures: with 4 loop frames, pose 2 and frame 3 pick
    // entry 11.
    return picture(p, list, byteAt(p, kOptLoopFrames) * ps + frame);
}

void draw(PlayerRec* p, int pods) {
    // In other states the sprites are left exactly as they were, neither moved nor hidden.
    if (p->JikiState != kJikiFlying) return;
    const bool formation = p->Ship <= 3;
    for (int j = 0; j < pods; ++j) {
        OptSlot& o = p->Opt[j];
        AnmObjRec3* obj = object(o.OptSprite);
        if (!obj) continue;
        // For formation ships pod 0 decides for all: when it is hidden, the rest are not drawn
        // either.
        const bool shown = o.OptShown && !(formation && !p->Opt[0].OptShown);
        const std::uint8_t* pic = shown ? podPicture(p, j) : nullptr;
        if (!pic) {
            obj->flags |= kAnmHidden;
            continue;
        }
        obj->flags = std::uint16_t(obj->flags & ~kAnmHidden);
        ObjSetNoCood(std::int16_t(o.OptSprite), pic);
        obj->x = Whole(o.OptX);
        obj->y = Whole(o.OptY);
    }
}

// Ship 6 and ships of other copies are passed over. kJikiAttack also stops the pods, unless
// PlayFlags has one of the 0x38 bits.
bool managed(const PlayerRec& p) {
    return p.Copy == 3 && p.BodySprite != 0xFFFF && fastNMS(p.LivesSlot) > 0 && (p.PlayFlags & kPlayInGame) &&
           podShip(&p) && ((p.PlayFlags & kPlayAway) || !(p.JikiFlags & kJikiAttack));
}

}  // namespace

void OptionStartupInit(PlayerRec* p) {
    for (OptSlot& o : p->Opt) o = OptSlot{};
}

void SetOptionWork(PlayerRec* p, int keep) {
    FrameTrace("SetOptionWork");
    int pods = 0;
    if ((p->PlayFlags & kPlayInGame) && podShip(p)) {
        // The table holds one 4-byte address per ship, so ship 3's is at offset 8.
        const std::uint8_t* at = SEQPTR_OPTDAT ? SEQPTR_OPTDAT + 4 * std::size_t(p->Ship - 1) : nullptr;
        p->OptData = at && DataImageHolds(3, at, 4) ? DataImageAddressAt(3, at) : nullptr;
        if (!dataOk(p)) {
            AssertLog(1, "option  SetOptionWork()", "pod data outside the data image", p->Ship);
            // A null here makes dataOk fail from now on, so the per-frame code skips the player
            // instead of reading bad data.
            p->OptData = nullptr;
        }
        // OptSprite is deliberately absent from this reset: DispOpInit goes on using a sprite the
        // pod already has.
        for (OptSlot& o : p->Opt) {
            o.OptX = o.OptY = 0;
            o.OptRoll = 0;
            o.OptRollPtn = 0;
            o.OptShown = 0;
            o.OptShotWait = 0;
            if (!keep) o.OptShotLive = 0;
        }
        // The data holds a 32-bit count for four slots.
        if (p->OptData) pods = std::clamp(int(wordAt(p, kOptCount)), 0, kOptions);
    }
    setNMS(p->SubPowerSlot, pods);
}

// Needs SetOptionWork beforehand, since the pod data and the count both come from it.
void DispOpInit(int n) {
    FrameTrace("DispOpInit");
    if (n < 0 || n >= kPlayers) return;
    PlayerRec* p = &Player[n];
    if (!(p->PlayFlags & kPlayInGame) || !podShip(p) || !dataOk(p)) return;
    const int pods = podCount(p);
    if (pods == 0) return;
    const std::uint8_t* first = picture(p, kOptShownList, kFirstPicture);
    for (int j = 0; j < pods; ++j) {
        OptSlot& o = p->Opt[j];
        if (o.OptSprite == 0xFFFF) {
            const std::int16_t obj = AnmObjAwake();
            // Without a free sprite the slot stays at 0xFFFF, and a later call tries again.
            if (obj < 0) continue;
            o.OptSprite = std::uint16_t(obj);
            AnmObjBuf[obj].level = kPodLevel;
            if (p->ShipAnti) AnmObjAnti(obj);
        }
        placeOff(p, o, kOptFormation + 8 * std::size_t(j), false);
        if (first)
            ObjSet(std::int16_t(o.OptSprite), Whole(o.OptX), Whole(o.OptY), first);
        else if (AnmObjRec3* obj = object(o.OptSprite))
            obj->flags |= kAnmHidden;
        o.OptShown = 1;
    }
    if (p->NowStatus < kStatusCharges) {
        p->OptDispStatus = kOptShown;
        p->OptDispPrev = kAppearing;
    }
    OpAnmCntClr(p);
}

void OpSetAllDispFlag(PlayerRec* p) {
    showAll(p, 1);
}
void OpObjAllDisp(PlayerRec* p) {
    showAll(p, 1);
}
void OpClrAllDispFlag(PlayerRec* p) {
    showAll(p, 0);
}
void OpObjAllUndisp(PlayerRec* p) {
    showAll(p, 0);
}

// Runs that count down must start at the top: disappearing outside the charge statuses, and
// kStatusCharging. Others start at 0, as does a player whose pod data cannot be read.
void OpAnmCntClr(PlayerRec* p) {
    const int n = indexOf(p);
    g_wait[n] = 0;
    const bool top = (p->NowStatus < kStatusCharges && p->OptDispStatus == kGoing) || (p->NowStatus & kStatusCharging);
    g_frame[n] = std::int16_t(top && dataOk(p) ? gatherTop(p) : 0);
}

void ClrOptDispStatus(PlayerRec* p, std::uint16_t status, std::uint16_t prev) {
    // In the charge statuses the display follows NowStatus, so requests from outside are dropped.
    if (p->NowStatus >= kStatusCharges) return;
    p->OptDispStatus = status;
    p->OptDispPrev = prev;
}

void SetOptDispStatus(PlayerRec* p, std::uint16_t status) {
    if (p->NowStatus >= kStatusCharges) return;
    p->OptDispPrev = p->OptDispStatus;
    p->OptDispStatus = status;
    if (status == kAppearing) showAll(p, 1);
    if (status == kOptHidden) showAll(p, 0);
    OpAnmCntClr(p);
}

void OptionManager() {
    for (PlayerRec& p : Player) {
        if (!managed(p) || !dataOk(&p)) continue;
        const int pods = podCount(&p);
        // The order matters: blink may override what byGauge showed, and draw comes last so that
        // it uses this frame's places, frame number and visibility.
        byGauge(&p);
        blink(&p);
        positions(&p, pods);
        animate(&p);
        draw(&p, pods);
    }
}

void OptionStateClear() {
    for (int n = 0; n < kPlayers; ++n) g_frame[n] = g_wait[n] = 0;
}
