// Ship 4's missiles that burst where they hit, and ship 5's carrier that
// drops bomblets. Bursts and bomblets are children the owner's live sub
// shots do not count.
#include <algorithm>

#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/game/frame_trace.h"
#include "arcade/shot/shot_3_common.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_data.h"
#include "arcade/subanm/subanm_spawn.h"

using namespace shot3;

namespace {

// --- Ship 4 -------------------------------------------------------------------
constexpr int kJk3Record = 83;
constexpr std::size_t kJk3RecordSize = 108;
// The launch angle, turn and offset tables hold two entries each. A third missile would read its
// offset from byte 68, where kBurstPattern starts.
constexpr int kJk3Volley = 2;
constexpr std::size_t kMissilePattern = 0, kMissileRect = 8, kMissilePower = 16, kMissilePictures = 24;
constexpr std::size_t kMissilePeriod = 26, kPriority = 28, kLaunchFrames = 30, kLaunchSpeed = 32;
constexpr std::size_t kLaunchFloor = 36, kLaunchBrake = 40, kTopSpeed = 44, kAccel = 48;
constexpr std::size_t kLaunchAngle = 52, kTurnTo = 56, kOffset = 60;
constexpr std::size_t kBurstPattern = 68, kBurstRect = 76, kBurstPower = 84, kBurstPictures = 92;
constexpr std::size_t kBurstPeriod = 94, kBurstAngle = 96, kBurstSpeed = 100;
constexpr int kHitSound = 227;

// State 0 is the braking launch, state 1 the acceleration along turnTo. launch counts the braking
// frames left.
struct Jk3Work {
    ShotAnm anm;
    std::int16_t state;
    std::int16_t launch;
    std::uint16_t turnTo;
    std::int16_t level;
    const std::uint8_t* rec;
};

// --- Ship 5 -------------------------------------------------------------------
constexpr int kJk4Record = 84;
// kDropFrames, two bytes at 96, ends the record at 98.
constexpr std::size_t kJk4RecordSize = 98;
constexpr std::size_t kCarrierPattern = 0, kCarrierRect = 8, kCarrierPower = 16, kCarrierPictures = 24;
constexpr std::size_t kCarrierPeriod = 26, kCarrierFloor = 28, kCarrierBrake = 32, kBrakeFrames = 36;
constexpr std::size_t kHeading = 38, kCarrierLaunchSpeed = 40, kCarrierSpeed = 44, kCarrierOffset = 52;
constexpr std::size_t kBombletPattern = 56, kBombletRect = 64, kBombletPower = 72, kBombletSpeed = 80;
constexpr std::size_t kBombletPictures = 88, kBombletPeriod = 92, kDropFactor = 94, kDropFrames = 96;

// State 0 is the launch, state 1 the bomb run. launch and brakeWait serve the first; life and
// dropWait are set when the second begins.
struct Jk4Work {
    ShotAnm anm;
    std::int16_t state;
    std::int16_t launch;
    std::int16_t brakeWait;
    std::int16_t dropWait;
    // Wider than the other counters because it is a product of two record values.
    std::int32_t life;
    std::int16_t level;
    const std::uint8_t* rec;
};

ShotAnm animation(std::uint16_t flags, int pictures, int period) {
    return ShotAnm{flags, 0, std::uint16_t(pictures), 0, std::uint16_t(period), std::uint16_t(period)};
}

// A child of a sub shot at (x, y) 16.16: uncounted, blinking, living for its
// animation; null when the pool is full or its picture is outside the image.
ShotWork* newChild(int player, std::int32_t x, std::int32_t y, const std::uint8_t* patternAt,
                   const std::uint8_t* rectAt, ShotFunc func, const BlinkWork& blink) {
    ShotWork looks;
    // The pictures are checked before a shot is taken from the pool, so a bad one uses up no slot.
    if (!shotLooks(patternAt, rectAt, &looks)) return nullptr;
    ShotWork* s = ExShotAwake();
    if (!s) return nullptr;
    subShotBase(s, &Player[player & (kPlayers - 1)]);
    s->uncounted = 1;
    s->pattern = looks.pattern;
    std::copy(looks.rect, looks.rect + 4, s->rect);
    s->form = 1;
    s->x = x;
    s->y = y;
    BlinkWork w = blink;
    // Replaces whatever blink value the caller passed, since it depends on the child's own x.
    w.blink = std::int16_t(BlinkCheckV(px(x)));
    newWork(s, w);
    s->func = func;
    return s;
}

}  // namespace

int Jk3NewSubShot(int player) {
    FrameTrace("Jk3NewSubShot");
    SubVolley v;
    if (!subVolley(player, [](int limit) { return limit + 2; }, &v)) return 0;
    const std::uint8_t* rec = subRecord(kJk3Record, kJk3RecordSize);
    const std::size_t l = std::size_t(v.level);
    ShotWork looks;
    if (!rec || !shotLooks(rec + kMissilePattern + 4 * l, rec + kMissileRect + 4 * l, &looks)) return 0;
    Effect(v.level ? 264 : 263);
    PlayerRec* p = v.p;
    const int count = std::min(v.count, kJk3Volley);
    for (int k = 0; k < count; ++k) {
        ShotWork* s = takeSubShot(v, looks, Jk3SubShotFunc);
        if (!s) return 0;
        const std::size_t kk = std::size_t(k);
        s->power = recWord(rec, kMissilePower + 4 * l);
        s->speed = recWord(rec, kLaunchSpeed);
        s->angle = std::uint16_t(recHalf(rec, kLaunchAngle + 2 * kk));
        s->x = p->PosX + fixed(recHalf(rec, kOffset + 4 * kk));
        s->y = p->PosY + fixed(recHalf(rec, kOffset + 2 + 4 * kk));
        // stepBack gets nothing but the shot, so speed, angle and position have to be set before
        // it.
        stepBack(s);
        newWork(s, Jk3Work{animation(kShotAnmForward | 0x01, recHalf(rec, kMissilePictures),
                                     recHalf(rec, kMissilePeriod)),
                           0, recHalf(rec, kLaunchFrames), std::uint16_t(recHalf(rec, kTurnTo + 2 * kk)),
                           std::int16_t(v.level), rec});
    }
    return 1;
}

// With kLaunchFrames 3 the missile brakes for three frames, spends the fourth turning to its new
// angle at the speed it has left, and accelerates from the fifth.
int Jk3SubShotFunc(ShotWork* s) {
    Jk3Work* w = workOf<Jk3Work>(s);
    const std::uint8_t* rec = w->rec;
    // Tested before the bounds, so a missile that hits while beyond the margin still bursts. It
    // ends here even if no child could be made for the burst.
    if (s->hit) {
        if (NewHitMark()) Effect(kHitSound);
        RegExplSshot_Jk3(s->player, s->x, s->y, w->level);
        return 1;
    }
    if (outside(s, -32, 256, -32, 352)) return 1;
    if (w->state == 0) {
        if (w->launch > 0) {
            --w->launch;
            s->speed = fall(s->speed, recWord(rec, kLaunchBrake), recWord(rec, kLaunchFloor));
        } else {
            s->angle = w->turnTo;
            w->state = 1;
        }
    } else {
        s->speed = rise(s->speed, recWord(rec, kAccel), recWord(rec, kTopSpeed));
    }
    // Needed every frame, because the speed or the angle may have changed in either state.
    setVelocity(s);
    move(s);
    const std::uint8_t* pattern = StepShotAnm(&w->anm, s->pattern);
    DrawShotPatternPri(CheckedShotPattern(3, pattern), px(s->x), px(s->y), recHalf(rec, kPriority), s->mirror);
    return 0;
}

// Takes a position rather than a missile, so the burst doesn't depend on the shot that is about to
// end. Returns 0 when the record, the pictures or a free shot can't be had.
int RegExplSshot_Jk3(int player, std::int32_t x, std::int32_t y, int level) {
    const std::uint8_t* rec = subRecord(kJk3Record, kJk3RecordSize);
    if (!rec) return 0;
    // The level indexes tables of two entries, so it is held to 0 or 1.
    const std::size_t l = std::size_t(std::clamp(level, 0, 1));
    const int pictures = recHalf(rec, kBurstPictures);
    const int period = recHalf(rec, kBurstPeriod);
    // The burst lives as long as its animation plays once: 6 pictures of 3 frames give 18.
    BlinkWork blink{animation(kShotAnmForward | kShotAnmOnce, pictures, period), std::int16_t(pictures * period),
                    0, recHalf(rec, kPriority)};
    ShotWork* s = newChild(player, x, y, rec + kBurstPattern + 4 * l, rec + kBurstRect + 4 * l, Jk3ExplFunc, blink);
    if (!s) return 0;
    s->power = recWord(rec, kBurstPower + 4 * l);
    s->angle = std::uint16_t(recHalf(rec, kBurstAngle));
    s->speed = recWord(rec, kBurstSpeed + 4 * l);
    stepBack(s);
    return 1;
}

int Jk3ExplFunc(ShotWork* s) {
    return blinkingFrame(s);
}

// The launch is timed by the carrier's opening animation: 4 pictures of 3 frames give a launch
// count of 11. Pictures and period are the same for both levels; the power is not.
int Jk4NewSubShot(int player) {
    FrameTrace("Jk4NewSubShot");
    SubVolley v;
    if (!subVolley(player, [](int limit) { return limit + 1; }, &v)) return 0;
    const std::uint8_t* rec = subRecord(kJk4Record, kJk4RecordSize);
    const std::size_t l = std::size_t(v.level);
    ShotWork looks;
    if (!rec || !shotLooks(rec + kCarrierPattern + 4 * l, rec + kCarrierRect + 4 * l, &looks)) return 0;
    Effect(265);
    PlayerRec* p = v.p;
    const int pictures = recHalf(rec, kCarrierPictures);
    const int period = recHalf(rec, kCarrierPeriod);
    for (int k = 0; k < v.count; ++k) {
        ShotWork* s = takeSubShot(v, looks, Jk4SubShotFunc);
        if (!s) return 0;
        s->power = recWord(rec, kCarrierPower + 4 * l);
        s->speed = recWord(rec, kCarrierLaunchSpeed);
        s->angle = std::uint16_t(recHalf(rec, kHeading));
        s->x = p->PosX + fixed(recHalf(rec, kCarrierOffset));
        s->y = p->PosY + fixed(recHalf(rec, kCarrierOffset + 2));
        stepBack(s);
        newWork(s, Jk4Work{animation(kShotAnmForward | kShotAnmOnce, pictures, period), 0,
                           std::int16_t(pictures * period - 1), std::int16_t(recHalf(rec, kBrakeFrames) - 1), 0,
                           0, std::int16_t(v.level), rec});
    }
    return 1;
}

// The carrier flies out while braking, then changes once into a bomb run that drops bomblets at a
// fixed interval until its life is used up. Leaving the screen margin ends it in either state.
int Jk4SubShotFunc(ShotWork* s) {
    Jk4Work* w = workOf<Jk4Work>(s);
    const std::uint8_t* rec = w->rec;
    const std::size_t l = std::size_t(w->level);
    // A hit cuts the launch short, and the branch below starts the bomb run in this same frame at
    // the point of the hit. Later hits are ignored here.
    if (w->state == 0 && s->hit) w->launch = 0;
    if (outside(s, -8, 232, -8, 328)) return 1;
    if (w->state == 0) {
        if (w->launch > 0) {
            --w->launch;
            // The wait restarts at kBrakeFrames - 1, so a value of 3 brakes on every third frame.
            // The carrier moves on the frames between as well.
            if (w->brakeWait > 0) {
                --w->brakeWait;
            } else {
                w->brakeWait = std::int16_t(recHalf(rec, kBrakeFrames) - 1);
                s->speed = fall(s->speed, recWord(rec, kCarrierBrake), recWord(rec, kCarrierFloor));
                setVelocity(s);
            }
            move(s);
        } else {
            // The launch is over: the carrier itself does no more damage.
            s->power = 0;
            s->speed = recWord(rec, kCarrierSpeed + 4 * l);
            setVelocity(s);
            w->state = 1;
            // Jumps to the last picture, which matters when a hit ended the launch early: with a
            // count of 4 that is first + 3. The max covers a count of 0.
            w->anm.current = std::uint16_t(w->anm.first + std::max(int(w->anm.count) - 1, 0));
            // This gives 2 * kDropFactor drops: a factor of 3 and an interval of 10 make 60 frames
            // and six bomblets.
            w->life = 2 * recHalf(rec, kDropFactor) * recHalf(rec, kDropFrames);
            // Zero makes the first bomblet fall on the first frame of the run.
            w->dropWait = 0;
        }
    } else {
        if (w->life <= 0) return 1;
        --w->life;
        if (w->dropWait > 0) {
            --w->dropWait;
        } else {
            // Set before the child is made, so a drop that finds no free shot is skipped, not
            // tried again on the next frame.
            w->dropWait = std::int16_t(recHalf(rec, kDropFrames) - 1);
            const int pictures = recHalf(rec, kBombletPictures + 2 * l);
            const int period = recHalf(rec, kBombletPeriod);
            // The life is one less than the animation's length: 5 pictures of 4 frames give 19.
            BlinkWork blink{animation(kShotAnmForward | kShotAnmOnce, pictures, period),
                            std::int16_t(pictures * period - 1), 0, kShotPriority};
            if (ShotWork* b = newChild(s->player, s->x, s->y, rec + kBombletPattern + 4 * l,
                                       rec + kBombletRect + 4 * l, Jk4BombletFunc, blink)) {
                b->power = recWord(rec, kBombletPower + 4 * l);
                // Bomblets share the carrier's heading; their speed is their own and depends on
                // the level.
                b->angle = std::uint16_t(recHalf(rec, kHeading));
                b->speed = recWord(rec, kBombletSpeed + 4 * l);
                stepBack(b);
            }
        }
        // Comes after the drop, so a bomblet starts from the carrier's position before this
        // frame's move.
        move(s);
    }
    const std::uint8_t* pattern = StepShotAnm(&w->anm, s->pattern);
    DrawShotPattern(CheckedShotPattern(3, pattern), px(s->x), px(s->y), 0, 0, s->mirror);
    return 0;
}

// Runs on the same routine as the missile's burst; the two differ in the BlinkWork and the shot
// values set when the child is made.
int Jk4BombletFunc(ShotWork* s) {
    return blinkingFrame(s);
}
