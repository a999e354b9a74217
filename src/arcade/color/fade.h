#pragma once
// The screen fade of each copy: a task that moves the blend factor of the
// line-colour table one level a frame (in 16.16 steps, 128 levels in `time`
// frames), paused or not, and queues the table's new word each frame.
//
// Fade types: 0 in from black, 1 in from white, 2 out to black, 3 out to
// white, 4 stop. A fade-in starts fully covered (from 128 when the start
// level is 0) and ends clear; a fade-out starts at the start level and ends
// fully covered. Copy 3's fade-in ends on a dark-grey back colour under every
// layer unless bit 15 of the priority asked to keep the priority.
//
// A fade started while one runs takes over its task. A time of 0 or less
// ends the fade at once, on its end colour.
#include <cstdint>

#include "arcade/actv.h"

// What the fade task keeps in its slot's owner area.
struct FadeTaskWork {
    std::uint32_t color;   // the line word painted; low byte = level
    std::int16_t start;    // start level
    std::int8_t stepByte;  // copy 2: 128 / time, negative for fade-ins
    std::int32_t level;    // 16.16
    std::int32_t step;     // 16.16: 0x800000 / time, negative for fade-ins
    std::int16_t keep;     // copy 3: bit 15 of the priority
};
static_assert(sizeof(FadeTaskWork) <= kActvOwnerSize);

inline FadeTaskWork* FadeWorkOf(ActvTask* a) {
    return reinterpret_cast<FadeTaskWork*>(a->owner);
}

inline constexpr int kFadeInBlack = 0;
inline constexpr int kFadeInWhite = 1;
inline constexpr int kFadeOutBlack = 2;
inline constexpr int kFadeOutWhite = 3;
inline constexpr int kFadeStop = 4;
// Copy 3's line word after a fade-in: every line dark grey under all layers.
inline constexpr std::uint32_t kFadeBackGrey = 0x111111FF;
inline constexpr std::int16_t kFadeKeep = std::int16_t(0x8000);

// The running fade of each copy, or null; waiters test it.
extern ActvTask* NowFade_2_;
extern ActvTask* NowFade;
extern ActvTask* NowFade_4_;

// Fades go on while the game is paused: the action is also the pause action.
extern const ActvDesc FadeEntry_2_;
extern const ActvDesc FadeEntry;
extern const ActvDesc FadeEntry_4_;

void FadeActv_2_();
void FadeActv();
void FadeActv_4_();
// Queues the end colour and clears the copy's fade pointer.
void FadeDest_2_();
void FadeDest();
void FadeDest_4_();

// Copy 3's entry is the one the game flow and the scripts use: it hands the
// call to copy 4's or copy 2's fade when MapVer names that copy.
void ScreenFadeSet_2_(int type, int time, int start, int priority);
void ScreenFadeSet(int type, int time, int start, int priority);
void ScreenFadeSet_4_(int type, int time, int start, int priority);
