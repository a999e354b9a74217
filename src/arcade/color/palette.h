#pragma once
// Palette loads. Each copy's palette memory holds 256 palettes of 16 colour
// words in its first 16 KiB (palette p at byte p * 64); an 8-bit graphic reads
// 256 colours on from its palette's first, so loads that go past palette 255
// land in the memory beyond. Loads are queued and written at the end of the
// frame by the copy's vblank queue, so the later of two loads of one palette
// in a frame wins.
//
// Data and lists are pointers into the copy's data images or into the
// program's own tables. Data inside an image is never read past the image's
// end: such a load is reported and skipped.
#include <array>
#include <cstdint>

#include "arcade/color/words.h"

// The bytes of 16 colour words, as the palette memory holds them.
using ColorSet = std::array<std::uint8_t, kPaletteBytes>;

// The boots' palette 0 (copy 2's text colours) and palette 1 (red shades).
extern const ColorSet strcolor_2_;
extern const ColorSet redcolor_2_;
extern const ColorSet redcolor;
// Copy 4 keeps its shades in the fourth byte: the palette shows black.
extern const ColorSet redcolor_4_;

// Block lists: 32-bit words, each the arcade address of 16 colour words in
// the image's byte order, for one palette after another; kPltBlockSkip leaves
// a palette as it is, kPltBlockEnd ends the list. Palette numbers wrap past 255.
inline constexpr std::uint32_t kPltBlockSkip = 0xFFFFFFFFu;
inline constexpr std::uint32_t kPltBlockEnd = 0;
// A program list is a run of the script instruction that loads a block list:
// a 16-bit tag (big-endian), a byte not used, the first palette and the
// big-endian arcade address of the list. The first other tag ends it.
inline constexpr std::uint16_t kPltProgTag_2_ = 0x007B;
inline constexpr std::uint16_t kPltProgTag = 0x00A1;
inline constexpr std::uint16_t kPltProgTag_4_ = 0x00A1;
inline constexpr std::size_t kPltProgEntry = 8;

// Queue count palettes (count * 16 colour words from data) into palettes
// first, first + 1, ... Copy 2 reports more than 16.
void PltSet_2_(int first, int count, const std::uint8_t* data);
void PltSet(int first, int count, const std::uint8_t* data);
void PltSet_4_(int first, int count, const std::uint8_t* data);
// Queue a block list from palette first on.
void PltBlockSet_2_(int first, const std::uint8_t* list);
void PltBlockSet(int first, const std::uint8_t* list);
void PltBlockSet_4_(int first, const std::uint8_t* list);
// Queue the block list of every entry of a program list.
void ProgPltSet_2_(const std::uint8_t* program);
void ProgPltSet(const std::uint8_t* program);
void ProgPltSet_4_(const std::uint8_t* program);
// All 256 palettes (16 KiB) at once into copy 2's palette memory and its
// blend sources; every blend of copy 2 stops.
void PltInit_2_(const std::uint8_t* data);

// The queued parts: (first, count, data) and (first, list).
void PltSetV_2_(std::int64_t first, std::int64_t count, std::int64_t data);
void PltSetV(std::int64_t first, std::int64_t count, std::int64_t data);
void PltSetV_4_(std::int64_t first, std::int64_t count, std::int64_t data);
void PltBlockSetV_2_(std::int64_t first, std::int64_t list, std::int64_t);
void PltBlockSetV(std::int64_t first, std::int64_t list, std::int64_t);
void PltBlockSetV_4_(std::int64_t first, std::int64_t list, std::int64_t);
