#pragma once
// The generated stages' art: 16 x 16 tiles drawn as rows of pen characters
// ('.' is pen 0, transparent; '1'..'9' and 'a'..'f' pens 1..15), packed into
// the 4-bit tile format the renderer reads, and each copy's own palettes, so
// that a sprite drawn from the wrong bank or the wrong copy's palette memory
// shows in a wrong colour. Everything here is fixed data: the same bytes on
// every run.
#include <array>
#include <cstdint>

#include "platform/base/files.h"

namespace stage_art {

inline constexpr int kTileSide = 16;
inline constexpr int kTileBytes = 128;  // 4 bits a pixel, the left pixel in the high nibble

// The sprite pictures, one tile each, in the order they lie in a copy's
// sprite graphics.
enum Picture : int {
    kShip,     // points along -row: the frame's up is the craft's nose
    kEnemy,
    kShot,
    kBullet,   // round
    kItem,     // the power-up
    kSpark,    // the effects the stage starts
    kBlast0,   // the explosion's frames, small to large
    kBlast1,
    kBlast2,
    kPictures,
};
inline constexpr int kBlastFrames = 3;

// The background tiles: two of ground that alternate, and the top layer's
// cloud (mostly pen 0, so the ground shows through).
enum Ground : int { kGroundA, kGroundB, kCloud, kGroundTiles };

// The palette each picture and tile is drawn in, counted from a copy's first
// art palette.
enum Bank : int { kShipBank, kEnemyBank, kFxBank, kGroundBank, kTopBank, kBanks };
int BankOf(Picture p);

using Rows = std::array<const char*, kTileSide>;
const Rows& PictureRows(Picture p);
const Rows& GroundRows(Ground g);

// The pen at column x, row y of the drawing, as the screen shows it.
int Pen(const Rows& rows, int x, int y);
// The pen at column x, row y of the packed tile, as the renderer reads it.
int TilePen(const Rows& rows, int x, int y);
// One tile in the renderer's 4-bit format.
std::array<std::uint8_t, kTileBytes> Pack(const Rows& rows);
// Every picture, then every ground tile, packed one after another.
platform::Bytes SpriteTiles();
platform::Bytes GroundTiles();

// A copy's palettes: 16 colour words each (red in the low byte), bank by bank.
using Palette = std::array<std::uint32_t, 16>;
const std::array<Palette, kBanks>& PalettesOf(int copy);
// A copy's palettes as palette memory holds them (64 bytes a bank), the
// bytes a palette block list points at.
platform::Bytes PaletteBytes(int copy);

}  // namespace stage_art
