// Ship 1's homing missiles: a braking launch, then a run of aims at last
// frame's target list, then a straight run at top speed.
#include <algorithm>
#include <new>

#include "app/sound/sound.h"
#include "arcade/game/frame_trace.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/shot/shot_3_common.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_data.h"

using namespace shot3;

namespace {

// Drives each missile through three states kept in its own work area: launch, homing and run.
// Jk0NewSubShot passes the volley check, validates one parameter record and fills a Jk0Work for
// each shot; Jk0SubShotFunc then runs once a frame and returns 1 when the shot is to be freed.
// Only the homing state calls aim, which changes heading and hard, and the frame routine turns
// those into angle, speed and picture group.
constexpr int kJk0Record = 80;
constexpr std::size_t kJk0RecordSize = 104;
// The record has room for four shots: angles at 64..71, speeds at 72..87 and offsets at 88..103,
// which ends exactly at the record size of 104.
constexpr int kJk0Volley = 4;
constexpr int kGroupUp = 16;  // the seventeenth picture group

// Record fields.
constexpr std::size_t kPower = 12, kGroupPictures = 20, kPicturePeriod = 22;
constexpr std::size_t kLaunchFloor = 24, kLaunchBrake = 28, kLaunchFrames = 32;
constexpr std::size_t kHomingHeading = 36, kHomingSpeed = 38;
constexpr std::size_t kHardFloor = 40, kHardBrake = 44, kTopSpeed = 48, kAccel = 52;
constexpr std::size_t kAimFrames = 56, kAims = 58, kLargestTurn = 60, kHardTurn = 62;
constexpr std::size_t kLaunchAngle = 64, kLaunchSpeed = 72, kOffset = 88;

enum : std::int16_t { kLaunch = 0, kHoming = 1, kRun = 2 };

// Lives inside ShotWork::work, so it has to fit kShotWorkArea; newWork and workOf check that when
// compiling.
struct Jk0Work {
    ShotAnm anm;
    ActvTask* target;
    std::int16_t targetIndex;
    std::int16_t state;
    std::uint16_t launch;
    std::int16_t aims;
    std::int16_t aimWait;
    // Set by the latest aim and kept until the next one, so a sharp turn brakes for the whole
    // interval.
    std::int16_t hard;
    std::int16_t heading;  // signed; may leave 0..255, Sin and Cos use its low byte
    const std::uint8_t* rec;
};

// One aim: turn toward the next listed target (or the one held).
void aim(ShotWork* s, Jk0Work* w) {
    const std::int32_t t = GetNewSearch();
    // An index out of range or an empty slot means no target: the held one is dropped too and the
    // heading stays as it is.
    ActvTask* listed = t >= 0 && t < kSrchLstEntries ? SrchOldLstBuf[t] : nullptr;
    if (!listed) {
        w->target = nullptr;
        w->hard = 0;
        return;
    }
    if (!w->target) {
        w->target = listed;
        w->targetIndex = std::int16_t(t);
    }
    const SeqWork* tw = SeqWorkOf(w->target, 0);
    // Angles run 256 to the circle, and the signed bytes pick the shorter way round: heading 250
    // and direction 10 give -240, which wraps to a turn of +16.
    const auto dir = std::int8_t(GetTrueAngle(px(tw->x) - px(s->x), px(tw->y) - px(s->y)));
    const auto d = std::int8_t(dir - w->heading);
    const int mag = d < 0 ? -int(d) : int(d);
    const int largest = recHalf(w->rec, kLargestTurn);
    if (std::uint8_t(dir) != std::uint8_t(w->heading)) {
        if (mag <= largest)
            w->heading = dir;
        else
            w->heading = std::int16_t(w->heading + (d < 0 ? -largest : largest));
    }
    w->hard = mag > recHalf(w->rec, kHardTurn) ? 1 : 0;
}

}  // namespace

int Jk0NewSubShot(int player) {
    FrameTrace("Jk0NewSubShot");
    SubVolley v;
    if (!subVolley(player, [](int limit) { return limit + 4; }, &v)) return 0;
    const std::uint8_t* rec = subRecord(kJk0Record, kJk0RecordSize);
    ShotWork looks;
    // Everything is validated before the sound and the first shot, so a refused volley leaves no
    // trace.
    if (!rec || !shotLooks(rec, rec + 4, &looks)) return 0;
    Effect(256);
    PlayerRec* p = v.p;
    const int count = std::min(v.count, kJk0Volley);
    for (int k = 0; k < count; ++k) {
        ShotWork* s = takeSubShot(v, looks, Jk0SubShotFunc);
        // Shots already taken stay alive and counted when the pool runs out here.
        if (!s) return 0;
        s->power = recWord(rec, kPower + 4 * std::size_t(v.level));
        s->angle = std::uint16_t(recHalf(rec, kLaunchAngle + 2 * std::size_t(k)));
        s->speed = recWord(rec, kLaunchSpeed + 4 * std::size_t(k));
        s->x = p->PosX + fixed(recHalf(rec, kOffset + 4 * std::size_t(k)));
        s->y = p->PosY + fixed(recHalf(rec, kOffset + 2 + 4 * std::size_t(k)));
        stepBack(s);
        const auto period = std::uint16_t(recHalf(rec, kPicturePeriod));
        Jk0Work w{};
        w.anm = ShotAnm{kShotAnmForward | 0x01, 0, std::uint16_t(recHalf(rec, kGroupPictures)), 0, period, period};
        w.targetIndex = -1;
        w.state = kLaunch;
        w.launch = std::uint16_t(recWord(rec, kLaunchFrames));
        // The frame routine overwrites angle with heading every frame, so heading must carry the
        // launch angle from the start.
        w.heading = std::int16_t(s->angle);
        w.rec = rec;
        newWork(s, w);
    }
    return 1;
}

int Jk0SubShotFunc(ShotWork* s) {
    Jk0Work* w = workOf<Jk0Work>(s);
    const std::uint8_t* rec = w->rec;
    if (s->hit || outside(s, -48, 272, -8, 328)) return 1;
    switch (w->state) {
        case kLaunch:
            if (w->launch) {
                --w->launch;
                s->speed = fall(s->speed, recWord(rec, kLaunchBrake), recWord(rec, kLaunchFloor));
            } else {
                w->state = kHoming;
                w->aims = recHalf(rec, kAims);
                w->aimWait = recHalf(rec, kAimFrames);
                w->hard = 0;
                w->heading = recHalf(rec, kHomingHeading);
                s->speed = recHalf(rec, kHomingSpeed);
            }
            break;
        case kHoming:
            if (w->aimWait) {
                --w->aimWait;
            } else {
                // The wait is reset on the aim frame itself. With a wait of 4 and 3 aims, homing
                // frames 5, 10 and 15 aim, and frame 20 enters the run.
                w->aimWait = recHalf(rec, kAimFrames);
                if (w->aims > 0) {
                    --w->aims;
                    aim(s, w);
                } else {
                    w->state = kRun;
                }
            }
            if (w->hard)
                s->speed = fall(s->speed, recWord(rec, kHardBrake), recWord(rec, kHardFloor));
            else
                s->speed = rise(s->speed, recWord(rec, kAccel), recWord(rec, kTopSpeed));
            break;
        default: s->speed = rise(s->speed, recWord(rec, kAccel), recWord(rec, kTopSpeed)); break;
    }
    s->angle = std::uint16_t(w->heading);
    setVelocity(s);
    move(s);
    if (w->state != kLaunch) {
        // Each group covers 16 angle steps: heading 64 gives group 4 and 240 gives 15, while 241
        // and up take the extra group.
        const int group = w->heading < 241 ? (w->heading >> 4) & 15 : kGroupUp;
        w->anm.first = std::uint16_t(group * w->anm.count);
        // The running picture is kept while it lies in the group; with 2 pictures each, group 4
        // spans 8..9 and anything else restarts at 8.
        if (w->anm.current < w->anm.first || w->anm.current >= w->anm.first + w->anm.count)
            w->anm.current = w->anm.first;
    }
    const std::uint8_t* pattern = StepShotAnm(&w->anm, s->pattern);
    DrawShotPattern(CheckedShotPattern(3, pattern), px(s->x), px(s->y), 0, 0, s->mirror);
    return 0;
}

const std::uint8_t* shot3::Jk0MissileRecord(const ShotWork* s) {
    // The work area holds a Jk0Work only while this frame routine owns the shot, so func is tested
    // before the cast.
    if (!s || s->func != Jk0SubShotFunc) return nullptr;
    return std::launder(reinterpret_cast<const Jk0Work*>(s->work))->rec;
}
