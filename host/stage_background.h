#pragma once
// The generated stages' background: two maps of the art's ground and cloud
// tiles, their lists, and the scripts of the two actors that own the layers
// and scroll them down the screen for the whole stage. The maps hold 32-bit
// cells (the tile word itself: code and palette) of 4-bit tiles and lie in
// the resource image, listed in its background table, so the boot's
// byte-order pass turns them as it turns packaged maps.
//
// A map's line is one 16-pixel row of the upright screen, its places run
// across it; the arcade streams the lines in as the owner's position falls.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/stage_art.h"
#include "platform/base/files.h"
#include "support/arcade_image.h"

namespace stage_background {

// Places across a line: the 224-pixel width of the screen.
inline constexpr int kPlaces = 14;
inline constexpr int kGroundLines = 2;
inline constexpr int kTopLines = 8;
// The priority both layers take, under every sprite group (drawn at 1, 3, 6
// and 7). Copy 3's fade-in leaves its back colour painted over priority 0, so
// there the layers lie at 1 and the stage moves the lowest group, its
// effects, up to kLowGroupPriority3 over them. The ground's owner starts
// first and takes the lower layer number, and the layers of one priority are
// drawn in their order, so the clouds lie over the ground.
int LayerPriority(int copy);
inline constexpr int kLowGroupPriority3 = 2;
// How fast each layer falls, in sixteenths of a pixel a frame: the clouds,
// nearer, pass faster.
inline constexpr int kGroundSpeed = 16;
inline constexpr int kTopSpeed = 32;
// Times a list shows its map before it starts again (copies 3 and 4): more
// lines than any stage scrolls.
inline constexpr int kRepeats = 512;

// The art's tile at a place of a line: the ground alternates its two tiles;
// the top layer is mostly empty (-1) with a cloud here and there.
int GroundAt(int line, int place);
int TopAt(int line, int place);

// The first tile code the art's ground tiles (GroundTiles(), in their
// order) take, and the copy's first art palette.
struct Codes {
    std::uint32_t firstTile;
    int firstPalette;
};
// The tiles open the map graphics of the stage's bank: its first code.
std::uint32_t FirstTileOf(int copy, int bank);
// The map graphics of the bank, as long as its window, the tiles first.
platform::Bytes MapGraphics(int copy, int bank);
// The tile word of a ground tile in its bank's palette.
std::uint32_t TileWord(const Codes& c, stage_art::Ground g);

// The two maps, appended to the resource image; their offsets.
struct Maps {
    std::size_t ground = 0, top = 0;
};
Maps AddMaps(testing_support::ArcadeImage& res, const Codes& c);
// The resource image's background table of the two maps; its offset.
std::size_t AddMapTable(testing_support::ArcadeImage& res, const Maps& m);

// A list of one map shown kRepeats times (copies 3 and 4), in script data;
// its offset.
std::size_t AddList34(testing_support::ArcadeImage& seq, std::uint32_t map);
// A list of one map that loops for ever (copy 2); its offset.
std::size_t AddList2(testing_support::ArcadeImage& img, std::uint32_t map);

// The owner's script text, from the label `name` (copies 3 and 4): enters
// the list, paints the screen, shows the layer at its priority and falls at
// its speed; it never ends, since an owner that ends takes its layer with it.
std::string OwnerScript34(const std::string& name, std::uint32_t list, int priority, int speed);
// The same for copy 2, whose layer takes its list with one tile window.
std::string OwnerScript2(const std::string& name, std::uint32_t list, int priority, int speed);

}  // namespace stage_background
