/*
 * Builds the two scrolling background layers of a generated stage as data and as script text.
 * FirstTileOf and MapGraphics place the art's ground tiles at the start of a bank's map window,
 * and AddMaps fills the map cells with words that point at those tiles. The maps' addresses then
 * go into the background table and into the lists, and a list's address goes into the script of
 * the actor that owns the layer. Each step needs the result of the one before it.
 */
#include "host/stage_background.h"

#include <algorithm>
#include <array>

#include "play/stage_banks.h"

namespace stage_background {

namespace {

using testing_support::ArcadeImage;

// Map flags: 32-bit cells, 4 bits a pixel.
constexpr std::uint32_t kWideCells = 0x100000;
constexpr std::uint32_t kFourBits = 0x200000;

// The clouds of the top layer's map: (line, place) of each.
constexpr std::array<std::array<int, 2>, 5> kClouds = {{{0, 2}, {1, 9}, {3, 5}, {5, 11}, {6, 1}}};

// Straight down the screen.
constexpr int kDown = 128;

// `place` is the copy's name of the instruction that sets the position.
std::string owner(const std::string& name, const char* place, const std::string& entry, int priority,
                  int speed) {
    // `entry` must end in a line break, as the next instruction follows it directly. The closing
    // label carries the owner's name, so owners with different names can share one script.
    return name + ": " + place + " 0 0\n" + entry +
           "BgPrioCode " + std::to_string(priority) + "\n"
           "BgShowCode\n"
           "AngleCode " + std::to_string(kDown) + "\n"
           "SpeedCode " + std::to_string(speed) + "\n" +
           name + "_KEEP: wait 1000\n"
           "JumpCode " + name + "_KEEP\n";
}

// The bank's map graphics: the last of its kinds.
const StageBankFile* mapRow(int copy, int bank) {
    // Gives null both for an unknown bank and for one whose last kind has no file name; callers
    // need only one test.
    const StageBankFile* row = StageBankRow(copy, bank);
    return row && row[kStageBankKinds - 1].name ? &row[kStageBankKinds - 1] : nullptr;
}

}  // namespace

std::uint32_t FirstTileOf(int copy, int bank) {
    const StageBankFile* m = mapRow(copy, bank);
    return m ? m->adjust / stage_art::kTileBytes : 0;
}

platform::Bytes MapGraphics(int copy, int bank) {
    const StageBankFile* m = mapRow(copy, bank);
    if (!m) return {};
    // The tiles are cut off if the window is shorter than they are, and what lies past them stays
    // zero, which is pen 0.
    platform::Bytes b(m->finish - m->adjust, 0);
    const platform::Bytes tiles = stage_art::GroundTiles();
    std::copy(tiles.begin(), tiles.begin() + std::ptrdiff_t(std::min(tiles.size(), b.size())), b.begin());
    return b;
}

int LayerPriority(int copy) {
    return copy == 3 ? 1 : 0;
}

int GroundAt(int line, int place) {
    // A checkerboard. With an even number of lines it goes on without a seam when the map repeats.
    return (line + place) % 2 == 0 ? stage_art::kGroundA : stage_art::kGroundB;
}

int TopAt(int line, int place) {
    for (const auto& c : kClouds)
        if (c[0] == line && c[1] == place) return stage_art::kCloud;
    return -1;
}

std::uint32_t TileWord(const Codes& c, stage_art::Ground g) {
    const int bank = g == stage_art::kCloud ? stage_art::kTopBank : stage_art::kGroundBank;
    // The palette sits in the top byte and the tile code below it: first tile 0x100 and first
    // palette 16 give kGroundB the word 0x13000101.
    return (c.firstTile + std::uint32_t(g)) | std::uint32_t(c.firstPalette + bank) << 24;
}

Maps AddMaps(ArcadeImage& res, const Codes& c) {
    const auto cell = [&](int (*at)(int, int)) {
        return [&c, at](int i) -> std::uint32_t {
            const int g = at(i / kPlaces, i % kPlaces);
            return g < 0 ? 0 : TileWord(c, stage_art::Ground(g));
        };
    };
    Maps m;
    m.ground = res.addMap(kWideCells | kFourBits, kPlaces, kGroundLines, cell(GroundAt));
    m.top = res.addMap(kWideCells | kFourBits, kPlaces, kTopLines, cell(TopAt));
    return m;
}

std::size_t AddMapTable(ArcadeImage& res, const Maps& m) {
    // The table holds addresses, while Maps holds offsets into the image.
    const std::array<std::uint32_t, 2> table = {res.address(m.ground), res.address(m.top)};
    return res.addWords(table);
}

std::size_t AddList34(ArcadeImage& seq, std::uint32_t map) {
    const std::array<std::uint32_t, 4> list = {map, kRepeats, 0, 0};
    return seq.addWords(list);
}

std::size_t AddList2(ArcadeImage& img, std::uint32_t map) {
    const std::array<std::uint32_t, 4> list = {map, 1u << 16, 0, 0};  // loops; every place of a line
    return img.addWords(list);
}

std::string OwnerScript34(const std::string& name, std::uint32_t list, int priority, int speed) {
    const std::string l = std::to_string(list);
    return owner(name, "PositionCode", "BgMapEntryCode " + l + "\nBgFullScreenCode 0\n", priority, speed);
}

std::string OwnerScript2(const std::string& name, std::uint32_t list, int priority, int speed) {
    // `list` is an address, so the offset that AddList2 returns has to go through address() first.
    return owner(name, "AppearPointCode", "BgMapListCode " + std::to_string(list) + " 1\n", priority, speed);
}

}  // namespace stage_background
