/*
 * Turns drawings made of pen characters into the packed tiles and colour palettes of the generated
 * stages. SpriteTiles and GroundTiles send each drawing through Pack, which asks TilePen for the
 * pens in the renderer's turned layout; Pen reads the same drawing upright. Colours take a
 * separate path: palettes spreads a copy's hues over the banks, PalettesOf keeps the result and
 * PaletteBytes writes it out as bytes. A pen has no colour until a bank is chosen, and the order
 * of the enums fixes the order of the tables, the tiles and the banks.
 */
#include "host/stage_art.h"

#include <algorithm>
#include <cstddef>

namespace stage_art {

namespace {

// Ship: 1 outline, 2 body, 3 light, 4 wings, 5 cockpit, 6 engine flame.
constexpr Rows kShipRows = {
    ".......11.......",
    "......1331......",
    "......1551......",
    ".....135531.....",
    ".....123321.....",
    "....12233221....",
    "1...12333321...1",
    "41.1223333221.14",
    "4412223333222144",
    "4442223333222444",
    "1444222332224441",
    ".11122222222111.",
    "....12211221....",
    "....1661.1661...",
    ".....66...66....",
    "......6....6....",
};

// Enemy: 1 outline, 2 hull, 3 light, 4 eyes, 5 claws.
constexpr Rows kEnemyRows = {
    "..55........55..",
    ".5551......1555.",
    ".5512211112215..",
    "..122222222221..",
    ".12233333333221.",
    "1223344334433221",
    "1223344334433221",
    "1222333333332221",
    "1222222222222221",
    ".12221222212221.",
    "..121.1221.121..",
    "..55..1221..55..",
    ".55....11....55.",
    ".5............5.",
    "................",
    "................",
};

// Fx palette: 1 shot glow, 2 shot core, 3 bullet rim, 4 bullet body,
// 5 bullet core, 6..9 fire from white to deep red, a smoke, b item shell,
// c item letter, d spark.
constexpr Rows kShotRows = {
    "................",
    ".......11.......",
    "......1221......",
    "......1221......",
    "......1221......",
    "......1221......",
    "......1221......",
    "......1221......",
    "......1221......",
    "......1221......",
    ".......11.......",
    "................",
    "................",
    "................",
    "................",
    "................",
};

// The ball fills columns and rows 4 to 11 and is the same under a quarter turn or a mirroring, so
// its packed tile equals the drawing.
constexpr Rows kBulletRows = {
    "................",
    "................",
    "................",
    "................",
    "......3333......",
    ".....344443.....",
    "....34455443....",
    "....34555543....",
    "....34555543....",
    "....34455443....",
    ".....344443.....",
    "......3333......",
    "................",
    "................",
    "................",
    "................",
};

// The letter has no symmetry, so a wrong turn or mirroring in TilePen shows here at once.
constexpr Rows kItemRows = {
    "................",
    "....bbbbbbbb....",
    "...bbbbbbbbbb...",
    "..bbccccccbbbb..",
    "..bbccbbbbccbb..",
    "..bbccbbbbccbb..",
    "..bbccbbbbccbb..",
    "..bbccccccbbbb..",
    "..bbccbbbbbbbb..",
    "..bbccbbbbbbbb..",
    "..bbccbbbbbbbb..",
    "..bbccbbbbbbbb..",
    "...bbbbbbbbbb...",
    "....bbbbbbbb....",
    "................",
    "................",
};

constexpr Rows kSparkRows = {
    "................",
    "................",
    ".......d........",
    ".......d........",
    ".......d........",
    "...d...d...d....",
    "....d..6..d.....",
    ".....d666d......",
    "..ddd66666ddd...",
    ".....d666d......",
    "....d..6..d.....",
    "...d...d...d....",
    ".......d........",
    ".......d........",
    ".......d........",
    "................",
};

// The blast's frames grow from rows 5 to 10 here, over rows 2 to 13, to the whole tile. They must
// stay neighbours in Picture, since a run of patterns steps from kBlast0 by adding to it: of 24
// patterns the first 8 show this one.
constexpr Rows kBlast0Rows = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "......8..8......",
    ".....87778......",
    "....876667......",
    "....876667.8....",
    ".....87778......",
    "......8..8......",
    "................",
    "................",
    "................",
    "................",
    "................",
};

constexpr Rows kBlast1Rows = {
    "................",
    "................",
    "....9..99..9....",
    "...98988889.9...",
    "...8877777788...",
    "..987766667789..",
    "..987666666789..",
    ".9876666666678.9",
    ".9876666666678.9",
    "..987666666789..",
    "..987766667789..",
    "...8877777788...",
    "...98988889.9...",
    "....9..99..9....",
    "................",
    "................",
};

// Only smoke and the deepest red are left, around a middle of pen 0 that lets the background
// through.
constexpr Rows kBlast2Rows = {
    "....a..aa..a....",
    "..aaa9aaaa9aaa..",
    ".aa99a9999a99aa.",
    ".a99a......a99a.",
    "aa9a........a9aa",
    ".a9..........9a.",
    "a9a..........a9a",
    "a9............9a",
    "a9............9a",
    "a9a..........a9a",
    ".a9..........9a.",
    "aa9a........a9aa",
    ".a99a......a99a.",
    ".aa99a9999a99aa.",
    "..aaa9aaaa9aaa..",
    "....a..aa..a....",
};

// Ground: 1 soil, 2 soil light, 3 grass, 4 grass light, 5 rock.
constexpr Rows kGroundARows = {
    "3333343333333343",
    "3433333334333333",
    "3333333333333333",
    "3333311113333433",
    "3343122221333333",
    "3331222222133333",
    "3331225222133343",
    "3331222222133333",
    "4333122221333333",
    "3333311113333333",
    "3333333333343333",
    "3343333333333333",
    "3333333433333334",
    "3333333333333333",
    "3433333333433333",
    "3333343333333333",
};

// Like the other ground tile it has no '.', so the ground layer leaves no holes.
constexpr Rows kGroundBRows = {
    "3333333333333333",
    "3333433333333343",
    "3333333333333333",
    "3433333334333333",
    "3333333333333333",
    "3333333333333333",
    "3333334333333433",
    "3333333333333333",
    "3343333333333333",
    "3333333333343333",
    "3333333333333333",
    "3333343333333333",
    "3333333333333433",
    "3433333333333333",
    "3333333334333333",
    "3333333333333333",
};

// Cloud: 1 shade, 2 body, 3 light.
constexpr Rows kCloudRows = {
    "................",
    "................",
    "................",
    ".....2222.......",
    "...22333322.....",
    "..2233333322....",
    ".223333333322...",
    ".2223333332222..",
    "122222333222221.",
    "1222222222222221",
    ".11222222222211.",
    "...1111111111...",
    "................",
    "................",
    "................",
    "................",
};

// Indexed by Picture, so the entries follow the enum's order; a picture added there without an
// entry here would leave a null pointer for PictureRows to follow.
constexpr const Rows* kPictureRows[kPictures] = {&kShipRows,   &kEnemyRows,  &kShotRows,
                                                 &kBulletRows, &kItemRows,   &kSparkRows,
                                                 &kBlast0Rows, &kBlast1Rows, &kBlast2Rows};
constexpr const Rows* kGroundRows[kGroundTiles] = {&kGroundARows, &kGroundBRows, &kCloudRows};

// Digits give 1 to 9 and letters go on from 10, so 'b' is 11 and 'f' is 15. The result fits the
// four bits that Pack gives each pixel.
int penOf(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;  // '.' and anything else
}

// Red lies in the low byte and the top byte stays 0: rgb(200, 40, 40) is 0x2828C8. Nothing is
// masked, so a part above 255 would spill into the next one.
constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16);
}

// Each copy's hues: ship, enemy and ground differ between the copies, and
// every bank differs from the others of its copy.
struct Hues {
    std::uint32_t shipBody, shipLight, shipWing, enemyHull, enemyLight, enemyClaw, soil, grass, cloud;
};

// Indexed by the copy's number less 2. The values are matched to the fields of Hues by position
// alone.
constexpr Hues kHues[3] = {
    // copy 2: a red craft over desert
    {rgb(200, 40, 40), rgb(255, 150, 120), rgb(240, 200, 60), rgb(60, 150, 60), rgb(150, 230, 120),
     rgb(230, 230, 80), rgb(150, 100, 50), rgb(200, 170, 90), rgb(250, 230, 210)},
    // copy 3: a blue craft over grassland
    {rgb(40, 90, 220), rgb(140, 200, 255), rgb(250, 250, 250), rgb(170, 40, 170), rgb(240, 130, 240),
     rgb(250, 120, 40), rgb(110, 70, 40), rgb(50, 140, 50), rgb(235, 240, 255)},
    // copy 4: a green craft over the sea
    {rgb(40, 170, 70), rgb(160, 250, 160), rgb(250, 140, 0), rgb(170, 120, 40), rgb(250, 210, 120),
     rgb(210, 40, 40), rgb(20, 60, 130), rgb(40, 100, 190), rgb(220, 220, 220)},
};

std::uint32_t darker(std::uint32_t c) {
    // Halves the three channels in one shift. The mask drops the bit that falls out of one channel
    // into the top of the one below: 0x000100 shifts to 0x80, a false red, and is masked to 0.
    return ((c >> 1) & 0x7F7F7F);
}

// An entry's position in its list is the pen it colours, so entry 0 belongs to the transparent
// pen. Entries past the end of a list stay 0.
std::array<Palette, kBanks> palettes(const Hues& h) {
    std::array<Palette, kBanks> p{};
    p[kShipBank] = {0, rgb(20, 20, 40), h.shipBody, h.shipLight, h.shipWing, rgb(255, 255, 160), rgb(255, 150, 30)};
    p[kEnemyBank] = {0, rgb(30, 10, 10), h.enemyHull, h.enemyLight, rgb(255, 30, 30), h.enemyClaw};
    // Pen 1, the shot's glow, is the only entry here that follows the copy's hues.
    p[kFxBank] = {0,
                  darker(h.shipLight),
                  rgb(255, 255, 255),
                  rgb(200, 0, 80),
                  rgb(255, 80, 160),
                  rgb(255, 230, 240),
                  rgb(255, 255, 220),
                  rgb(255, 220, 60),
                  rgb(250, 120, 20),
                  rgb(180, 30, 10),
                  rgb(90, 80, 80),
                  rgb(255, 210, 0),
                  rgb(190, 50, 0),
                  rgb(255, 255, 120)};
    // The sum is made on the whole word, so a grass channel above 223 would carry into its
    // neighbour. The present hues stay below that: 200, 170, 90 becomes 232, 202, 122.
    p[kGroundBank] = {0, darker(h.soil), h.soil, h.grass, (h.grass + 0x202020) & 0xFFFFFF, rgb(120, 120, 120)};
    // Here the limit is at the other end: a cloud channel below 16 would borrow from the next one.
    p[kTopBank] = {0, darker(h.cloud) + 0x303030, (h.cloud - 0x101010) & 0xFFFFFF, h.cloud};
    return p;
}

}  // namespace

int BankOf(Picture p) {
    switch (p) {
        case kShip: return kShipBank;
        case kEnemy: return kEnemyBank;
        // The shot, bullet, item, spark and blasts share one bank, which is why their drawings
        // divide its pens among them.
        default: return kFxBank;
    }
}

const Rows& PictureRows(Picture p) {
    // There is no range check: kPictures is a count and must not be passed.
    return *kPictureRows[p];
}

const Rows& GroundRows(Ground g) {
    return *kGroundRows[g];
}

int Pen(const Rows& rows, int x, int y) {
    return penOf(rows[std::size_t(y)][x]);
}

std::array<std::uint8_t, kTileBytes> Pack(const Rows& rows) {
    // The screen shows the frame turned a quarter: a tile's rows become the
    // picture's columns. So the tile holds the drawing turned back, and the
    // rows above read as the player sees them.
    std::array<std::uint8_t, kTileBytes> t{};
    // The ship's nose, row 0 at columns 7 and 8 of the drawing, lands at column 15 of tile rows 7
    // and 8. Byte 63, the last of tile row 7, is then 0x31: pen 3 from drawing row 1, pen 1 from
    // row 0.
    const auto pen = [&](int x, int y) { return TilePen(rows, x, y); };
    // Two pixels share a byte, so a tile row takes 8 bytes and x goes in steps of two.
    for (int y = 0; y < kTileSide; ++y)
        for (int x = 0; x < kTileSide; x += 2)
            t[std::size_t(y * 8 + x / 2)] = std::uint8_t((pen(x, y) << 4) | pen(x + 1, y));
    return t;
}

int TilePen(const Rows& rows, int x, int y) {
    // The tile's row picks the drawing's column, and its column picks the drawing's row counted
    // from the bottom.
    return Pen(rows, y, kTileSide - 1 - x);
}

namespace {

// The tiles one after another, sized once: GCC 12's optimiser takes growing
// inserts here for overflows.
template <class RowsOf>
platform::Bytes PackAll(int count, RowsOf rowsOf) {
    platform::Bytes b(std::size_t(count) * kTileBytes);
    for (int k = 0; k < count; ++k) {
        const auto t = Pack(rowsOf(k));
        // Tile k starts at byte 128 * k, so a picture's tile code is the first code plus its enum
        // value; the bullet, picture 3, starts at byte 384.
        std::copy(t.begin(), t.end(), b.begin() + std::ptrdiff_t(k) * kTileBytes);
    }
    return b;
}

}  // namespace

platform::Bytes SpriteTiles() {
    return PackAll(kPictures, [](int p) -> const Rows& { return PictureRows(Picture(p)); });
}

platform::Bytes GroundTiles() {
    return PackAll(kGroundTiles, [](int g) -> const Rows& { return GroundRows(Ground(g)); });
}

const std::array<Palette, kBanks>& PalettesOf(int copy) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<std::array<Palette, kBanks>, 3> all = {palettes(kHues[0]), palettes(kHues[1]),
                                                                   palettes(kHues[2])};
    // Numbers outside 2 to 4 are clamped to the nearest copy: 1 gives copy 2's palettes and 7
    // gives copy 4's.
    return all[std::size_t(copy < 2 ? 0 : copy > 4 ? 2 : copy - 2)];
}

platform::Bytes PaletteBytes(int copy) {
    platform::Bytes b;
    // Shifting the bytes out low end first gives the same order on any machine: 0x2828C8 becomes
    // C8 28 28 00. A bank's palette starts at 64 times its number.
    for (const Palette& p : PalettesOf(copy))
        for (std::uint32_t c : p)
            for (int shift = 0; shift < 32; shift += 8) b.push_back(std::uint8_t(c >> shift));
    return b;
}

}  // namespace stage_art
