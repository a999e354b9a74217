#pragma once
// The line-colour table that the three copies share, and the registers that
// put it over the picture: whole-screen fades, flashes and blackouts, the
// display switches, and the back-colour gradient.
//
// A line word holds a blend factor f in bits 0..6, a replace bit in bit 7 and
// the colour's red, green and blue in bits 8..15, 16..23 and 24..31. The
// renderer blends each line toward its colour with weight 2f / 256, or paints
// it when bit 7 is set, right after the layers of the priority in the low
// three bits of video register byte 11.
//
// The queueing functions (FadeSet, FadePrioSet, FadeColorSet) only fill one
// entry of the copy's vblank queue; their V twins are what the queue runs.
#include <cstddef>
#include <cstdint>

#include "arcade/vram.h"

inline constexpr int kLineWords = 256;
inline constexpr std::size_t kBackColorOffset = kVdcTileOffset;         // 0x4000 in VDCAtb_Addr
inline constexpr std::size_t kLineColorOffset = kVdcLineOffset;         // 0x4400
inline constexpr std::size_t kVideoRegLinePri = kVideoRegOffset + 11;   // low three bits
inline constexpr std::size_t kVideoRegLineBank = kVideoRegOffset + 28;  // table bank
inline constexpr std::uint8_t kLineColorBank = 8;                       // the table at 0x4400

// Line words the kernel uses.
inline constexpr std::uint32_t kLineBlack = 0x000000FF;  // every line painted black
inline constexpr std::uint32_t kLineClear = 0x00000000;  // nothing painted

// Run from the queue: byte 28 selects the line-colour table; byte 11's low
// three bits = p & 7; all 256 words of the table = w.
void FadeSetV_2_(std::int64_t, std::int64_t, std::int64_t);
void FadeSetV(std::int64_t, std::int64_t, std::int64_t);
void FadeSetV_4_(std::int64_t, std::int64_t, std::int64_t);
void FadePrioSetV_2_(std::int64_t p, std::int64_t, std::int64_t);
void FadePrioSetV(std::int64_t p, std::int64_t, std::int64_t);
void FadePrioSetV_4_(std::int64_t p, std::int64_t, std::int64_t);
void FadeColorSetV_2_(std::int64_t w, std::int64_t, std::int64_t);
void FadeColorSetV(std::int64_t w, std::int64_t, std::int64_t);
void FadeColorSetV_4_(std::int64_t w, std::int64_t, std::int64_t);

void FadeSet_2_();
void FadeSet();
void FadeSet_4_();
// Copy 2 reports a priority above 7; the queued part keeps its low three bits.
void FadePrioSet_2_(int priority);
void FadePrioSet(int priority);
void FadePrioSet_4_(int priority);
// Copy 2's second byte is carried in the entry and not used.
void FadeColorSet_2_(std::uint32_t lineWord, int extra = 0);
void FadeColorSet(std::uint32_t lineWord);
void FadeColorSet_4_(std::uint32_t lineWord);

// At once, not queued: the table over every layer, all lines black (Off) or
// untouched (On).
void DisplayOff_2_();
void DisplayOff();
void DisplayOff_4_();
void DisplayOn_2_();
void DisplayOn();
void DisplayOn_4_();

// Writes the back-colour table from the lower of the two lines up to, not
// including, the higher one, each channel (bits 8..15, 16..23, 24..31 of the
// colours) running from the lower line's colour toward the higher line's.
// Copies 2 and 3 store the channels reversed into bits 0..23, copy 4 in their
// own bits. Copy 2's callers pass a fifth word, which it does not use.
void BackColorSet_2_(std::uint32_t colorA, std::uint32_t colorB, int lineA, int lineB, int unused = 0);
void BackColorSet(std::uint32_t colorA, std::uint32_t colorB, int lineA, int lineB);
void BackColorSet_4_(std::uint32_t colorA, std::uint32_t colorB, int lineA, int lineB);
