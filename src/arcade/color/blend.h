#pragma once
// Palette blends: a palette moves from a source set of 16 colours toward a
// target set in timed steps, once, repeating, to and fro, or backwards. The
// level runs from 0 (the source) to 64 (the target) over the top six bits of
// each channel; results carry 0 in the fourth byte.
//
// Copies 2 and 4 keep one entry per palette and recompute the colours from the
// level at each step. Copy 3 keeps 32 slots found by palette number and
// carries running colour sums from step to step, so its first colours are one
// step along the way. No blend steps while the pause level is 30 or more or
// while the copy's stop flag is set.
#include <cstdint>

#include "arcade/color/words.h"
#include "arcade/vram.h"

// Blend forms (the mode byte). Bit 6 marks a running blend of copies 2 and 4;
// their bit 7 asks to show the source once while the blend does not step.
inline constexpr int kMixOneShot = 0x40;         // forward once, then stop
inline constexpr int kMixRepeat = 0x41;          // forward, again from 0
inline constexpr int kMixPingPong = 0x42;        // forward and back
inline constexpr int kMixReverse = 0x43;         // back; copies 2, 4 then hold the source
inline constexpr int kMixOneShotReverse = 0x44;  // back once, then stop
inline constexpr int kMixRunning = 0x40;
inline constexpr int kMixRestore = 0x80;
inline constexpr int kMixFormMask = 0x7F;
// Blends wait at and above this pause level.
inline constexpr int kMixPauseAt = 30;
// MixClear with a number from here on clears every blend.
inline constexpr int kMixClearAll = 256;

// Copies 2 and 4: entry p blends palette p from SrcPal p toward DstPal p.
struct MixEntry {
    std::int16_t interval;   // frames between steps
    std::int16_t countdown;  // frames to the next step
    std::int16_t mode;
    std::int16_t step;   // level change per step
    std::int16_t level;  // 0..64
    std::int16_t limit;  // where a forward form ends; 0 for the reverse forms
};
inline constexpr std::size_t kMixSetBytes = std::size_t(kVdcPalettes) * kPaletteBytes;

extern MixEntry FadeWork_2_[kVdcPalettes];
extern std::uint8_t SrcPal_2_[kMixSetBytes];
extern std::uint8_t DstPal_2_[kMixSetBytes];
extern MixEntry FadeWork_4_[kVdcPalettes];
extern std::uint8_t SrcPal_4_[kMixSetBytes];
extern std::uint8_t DstPal_4_[kMixSetBytes];

// Copy 3: a slot is in use while its palette is 0 or more; a start takes the
// slot of its palette, else the first whose mode is 0. Zeroed slots would all
// claim palette 0: copy 3's boot frees them with MixInit.
struct MixSlot {
    std::int16_t interval;
    std::int16_t countdown;
    std::int16_t palette;  // -1: free
    std::int16_t mode;     // 0: free to take
    std::int16_t step;
    std::int16_t level;
    std::int16_t limit;
    std::int16_t spare;
    std::uint8_t source[kPaletteBytes];
    std::uint8_t target[kPaletteBytes];
    // Red, green, blue of each colour: the six-bit channel in bits 10..15.
    std::uint16_t sums[kPaletteColors * 3];
    std::int16_t deltas[kPaletteColors * 3];  // change of each sum per step
};
inline constexpr int kMixSlots = 32;
extern MixSlot FadeWork[kMixSlots];

// Set by MixStop, cleared by MixRestart. Copy 3 tests bit 0.
extern std::uint8_t MixStopFlag_2_;
extern std::uint8_t MixStopFlag;
extern std::uint8_t MixStopFlag_4_;

// Once per frame, after the copy's vblank queue.
void MixManager_2_();
void MixManager();
void MixManager_4_();

// Starts (or restarts) the blend of a palette. Palette, mode, step and limit
// are bytes; source and target point at 16 colour words. Copy 3 refuses and
// reports a start when all 32 slots are taken.
void MixTimeSet_2_(int palette, const std::uint8_t* source, const std::uint8_t* target, int interval,
                   int mode, int step, int limit);
void MixTimeSet(int palette, const std::uint8_t* source, const std::uint8_t* target, int interval, int mode,
                int step, int limit);
void MixTimeSet_4_(int palette, const std::uint8_t* source, const std::uint8_t* target, int interval,
                   int mode, int step, int limit);

// Stops the blend of palette n, or every blend for n >= 256; the palettes
// keep the colours last written.
void MixClear_2_(int n);
void MixClear(int n);
void MixClear_4_(int n);
// Copy 3: every slot free.
void MixInit();

void MixStop_2_();
void MixStop();
void MixStop_4_();
void MixRestart_2_();
void MixRestart();
void MixRestart_4_();

// Queues palettes first .. first + count - 1 to become the blends of source
// set i and target set i at a fixed level.
void MixSet_2_(int first, int count, int level, const std::uint8_t* source, const std::uint8_t* target);
void MixSet(int first, int count, int level, const std::uint8_t* source, const std::uint8_t* target);
void MixSet_4_(int first, int count, int level, const std::uint8_t* source, const std::uint8_t* target);
// The queued part: packed = first (bits 0..7) | count (16..23) | level (24..31).
void MixSetV_2_(std::int64_t packed, std::int64_t source, std::int64_t target);
void MixSetV(std::int64_t packed, std::int64_t source, std::int64_t target);
void MixSetV_4_(std::int64_t packed, std::int64_t source, std::int64_t target);
