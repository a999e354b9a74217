/*
 * Runs a timed screen fade as a task of the copy's task system. The setter reuses or summons the
 * task and fills its work area, the action moves the level by one step per call and sends the new
 * line word, and the end callback sends the final word. The level is 16.16 fixed point, and its
 * whole part becomes the low byte of the colour word. The copy's fade pointer ties these together:
 * the setter fills it, the end callback clears it, and while it is set a new fade takes over the
 * same task.
 */
#include "arcade/color/fade.h"

#include <algorithm>

#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/color/screen.h"

ActvTask* NowFade_2_ = nullptr;
ActvTask* NowFade = nullptr;
ActvTask* NowFade_4_ = nullptr;

const ActvDesc FadeEntry_2_ = {FadeActv_2_, FadeActv_2_, nullptr, FadeDest_2_};
const ActvDesc FadeEntry = {FadeActv, FadeActv, nullptr, FadeDest};
const ActvDesc FadeEntry_4_ = {FadeActv_4_, FadeActv_4_, nullptr, FadeDest_4_};

namespace {

// Binds the shared fade code to one copy's task calls, line table and messages. now() returns a
// reference because the setter and the end callback assign the copy's pointer through it.
template <int C>
struct FadeCopy;

template <>
struct FadeCopy<2> {
    static ActvTask*& now() { return NowFade_2_; }
    static ActvTask* current() { return NowActv_2_; }
    static ActvTask* summon() { return Summon_2_(&FadeEntry_2_, nullptr); }
    static void end(ActvTask* a) { dismiss_2_(a); }
    static void lineTable() { FadeSet_2_(); }
    static void priority(int p) { FadePrioSet_2_(p); }
    static void color(std::uint32_t w) { FadeColorSet_2_(w); }
    static constexpr const char* location = "color.c  ScreenFadeSet_2_()";
};

template <>
struct FadeCopy<3> {
    static ActvTask*& now() { return NowFade; }
    static ActvTask* current() { return NowActv; }
    static ActvTask* summon() { return Summon(&FadeEntry, nullptr); }
    static void end(ActvTask* a) { dismiss(a); }
    static void lineTable() { FadeSet(); }
    static void priority(int p) { FadePrioSet(p); }
    static void color(std::uint32_t w) { FadeColorSet(w); }
    static constexpr const char* location = "color.c  ScreenFadeSet()";
};

template <>
struct FadeCopy<4> {
    static ActvTask*& now() { return NowFade_4_; }
    static ActvTask* current() { return NowActv_4_; }
    static ActvTask* summon() { return Summon_4_(&FadeEntry_4_, nullptr); }
    static void end(ActvTask* a) { dismiss_4_(a); }
    static void lineTable() { FadeSet_4_(); }
    static void priority(int p) { FadePrioSet_4_(p); }
    static void color(std::uint32_t w) { FadeColorSet_4_(w); }
    static constexpr const char* location = "color.c  ScreenFadeSet_4_()";
};

constexpr std::int32_t kFadeRange = 0x800000;  // 128 levels in 16.16
constexpr int kFadeLevels = 128;

template <int C>
void screenFade(int type, int timeWord, int startWord, int priorityWord) {
    using F = FadeCopy<C>;
    // Only the low 16 bits count, taken as signed. A priority of 0x8000 becomes -32768, so copy
    // 4's test for 1 or more leaves the priority alone.
    const std::int16_t time = std::int16_t(timeWord);
    const std::int16_t start = std::int16_t(startWord);
    const std::int16_t priority = std::int16_t(priorityWord);

    ActvTask*& now = F::now();
    // A stop without a running fade does nothing. Otherwise the pointer is also cleared here, so
    // it is null on return whatever the dismissal does.
    if (type == kFadeStop) {
        if (now) {
            F::end(now);
            now = nullptr;
        }
        return;
    }
    // A task taken over keeps its work area, which an unknown type relies on for its colour and
    // start level.
    ActvTask* task = now;
    if (task) {
        if constexpr (C == 2) AssertLog(1, F::location, "Now Fading", type);
    } else {
        task = F::summon();
        if (!task) {
            AssertLog(1, F::location, "no task left for the fade", type);
            return;
        }
        now = task;
    }
    FadeTaskWork* w = FadeWorkOf(task);

    // A time of 0 or less has no step: it ends at once, as a one-frame fade.
    const bool atOnce = time <= 0;
    const int frames = atOnce ? 1 : time;
    // The division rounds down. For 60 frames the step is 139810, and 60 steps make 8388600, 8
    // short of the full range: a fade-in from 128 ends on step 60, a fade-out from 0 on step 61.
    const std::int32_t step = kFadeRange / frames;
    // 128 / 1 does not fit the signed byte: it would turn a fade-out's sign.
    const int stepByte = std::min(kFadeLevels / frames, 127);
    if constexpr (C == 2) {
        AssertLog(stepByte == 0, "color.c  ScreenFade()", "FadeTime is so long", time);
        AssertLog(start > 254, "color.c  ScreenFade()", "Cannot Continue Fade", start);
    }

    F::lineTable();
    if constexpr (C == 2) {
        F::priority(priority);
    } else if constexpr (C == 3) {
        // The low three bits are the priority, with 0 meaning no change, and bit 15 is stored for
        // the end callback. 0x8003 sets priority 3 and keeps it after a fade-in.
        if (priority & 7) F::priority(priority & 7);
        w->keep = std::int16_t(priority & kFadeKeep);
    } else {
        if (priority >= 1) F::priority(priority);
    }

    bool fadeIn = false;
    switch (type) {
        case kFadeInBlack:
        case kFadeInWhite:
            w->color = type == kFadeInBlack ? 0x000000FFu : 0xFFFFFFFFu;
            // A fade-in from level 0 would end on its first step, so 0 stands for the full 128.
            w->start = start ? start : std::int16_t(kFadeLevels);
            fadeIn = true;
            break;
        case kFadeOutBlack:
        case kFadeOutWhite:
            w->color = type == kFadeOutBlack ? 0x00000000u : 0xFFFFFF00u;
            w->start = start;
            break;
        default:
            // Colour and start level stay as the task had them.
            if constexpr (C == 2) AssertLog(1, F::location, "Fade Mode Illegal", type);
            break;
    }
    // An unknown type counts upwards like a fade-out, because fadeIn stays false.
    w->step = fadeIn ? -step : step;
    if constexpr (C == 2) w->stepByte = std::int8_t(fadeIn ? -stepByte : stepByte);
    // No 16-bit start overflows: -32768 * 65536 is exactly the lowest 32-bit value.
    w->level = std::int32_t(w->start) * 65536;
    F::color(w->color);
    // Has to come last, because the end callback picks its word from the colour, step and keep
    // values stored above.
    if (atOnce) F::end(task);
}

template <int C>
void fadeActv() {
    using F = FadeCopy<C>;
    ActvTask* a = F::current();
    if (!a) return;
    FadeTaskWork* w = FadeWorkOf(a);
    if constexpr (C == 2) w->start = std::int16_t(w->start + w->stepByte);
    // Wrapping, not overflowing, on a start level far out of range.
    w->level = std::int32_t(std::uint32_t(w->level) + std::uint32_t(w->step));
    const int level = w->level / 65536;
    // The sign of the step tells which end to test. A fade-out from 0 in 4 frames passes levels
    // 32, 64 and 96, and the fourth call reaches 128 and ends it without painting that level.
    if ((w->step >= 1 && level >= kFadeLevels) || (w->step <= 0 && level <= 0)) {
        F::end(a);
        return;
    }
    // Only the low byte changes; the upper three keep the fade colour, from which the end word is
    // built.
    w->color = (w->color & 0xFFFFFF00u) | (std::uint32_t(level) & 0xFF);
    F::color(w->color);
}

template <int C>
void fadeDest() {
    using F = FadeCopy<C>;
    ActvTask* a = F::current();
    if (a) {
        const FadeTaskWork* w = FadeWorkOf(a);
        bool covered;
        if constexpr (C == 2) {
            covered = w->stepByte > 0;
        } else {
            covered = w->step / 65536 > 0;
        }
        // Covered sets the low byte to 0xFF and clear sets it to 0: a fade-out to black ends on
        // 0x000000FF, a fade-in from white on 0xFFFFFF00.
        std::uint32_t end = covered ? (w->color | 0xFF) : (w->color & 0xFFFFFF00u);
        if constexpr (C == 3) {
            if (!covered && !w->keep) {
                F::priority(0);
                end = kFadeBackGrey;
            }
        }
        F::color(end);
    }
    // Cleared even when there is no current task, so the next start summons a new one.
    F::now() = nullptr;
}

}  // namespace

void FadeActv_2_() {
    fadeActv<2>();
}
void FadeActv() {
    fadeActv<3>();
}
void FadeActv_4_() {
    fadeActv<4>();
}
void FadeDest_2_() {
    fadeDest<2>();
}
void FadeDest() {
    fadeDest<3>();
}
void FadeDest_4_() {
    fadeDest<4>();
}

void ScreenFadeSet_2_(int type, int time, int start, int priority) {
    screenFade<2>(type, time, start, priority);
}
void ScreenFadeSet_4_(int type, int time, int start, int priority) {
    screenFade<4>(type, time, start, priority);
}

void ScreenFadeSet(int type, int time, int start, int priority) {
    if (MapVer == 4) {
        ScreenFadeSet_4_(type, time, start, priority);
    } else if (MapVer == 2) {
        ScreenFadeSet_2_(type, time, start, priority);
    } else {
        screenFade<3>(type, time, start, priority);
    }
}
