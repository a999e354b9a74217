// The generated stage as the player sees it (a program of its own, see
// tests/CMakeLists.txt): the uploaded frames, turned
// upright, show the ship where its position puts it and in its own palette's
// colours, the enemy where it stands, the shots between them after the first
// volley, the enemy's round bullet where the bullet pool puts it, the ground
// and cloud tiles where the layers' scroll puts them, and golden frames of
// the play and of the explosion.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/core/random.h"
#include "arcade/bg/bg_format.h"
#include "arcade/fire/fire.h"
#include "arcade/player/player.h"
#include "host/arcade_png.h"
#include "host/stage_art.h"
#include "host/stage_background.h"
#include "host/stage_images.h"
#include "host/stage_images_3_detail.h"
#include "play/video/czemgrp.h"
#include "support/golden.h"
#include "support/stage_run.h"

namespace {

using testing_support::StageRun;
namespace art = stage_art;

constexpr std::uint32_t kSeed = 74;

std::uint32_t colourAt(const PngImage& p, int x, int y) {
    const std::uint8_t* px = &p.rgba[std::size_t((y * p.width + x) * 4)];
    return std::uint32_t(px[0]) | std::uint32_t(px[1]) << 8 | std::uint32_t(px[2]) << 16;
}

std::set<std::uint32_t> coloursOf(const art::Palette& palette) {
    return {palette.begin() + 1, palette.end()};
}

// The box of the pixels in a set of colours, in a window of the picture.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, pixels = 0;
};
Box boxOf(const PngImage& p, const std::set<std::uint32_t>& colours, int x0, int y0, int x1, int y1) {
    Box b;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
            const std::uint32_t c = colourAt(p, x, y);
            if (c == 0 || !colours.count(c)) continue;
            b.left = std::min(b.left, x), b.right = std::max(b.right, x);
            b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            ++b.pixels;
        }
    return b;
}

// A copy's generated stage, where its enemy stands and the graphics bank
// it plays.
struct Copy {
    int copy, stage, plane, enemyX, enemyY, bank;
};
const Copy kCopies[] = {
    {2, kGeneratedStage_2_, 0, 112, 240, 1},
    {3, kGeneratedStage_3_, 10, stage3::kEnemyX, stage3::kEnemyY, stage3::kStageBank3},
    {4, kGeneratedStage_4_, 20, 112, 220, 1},
};

// A background layer as the video registers showed it in a frame: the
// scroll word, the tile page it names and its rows.
struct ShownLayer {
    bool shown = false;
    int scrollX = 0, scrollY = 0, rows = 16;
    std::array<std::uint32_t, kBgPageColumns * 32> cells{};
};
using ShownLayers = std::array<ShownLayer, 4>;

ShownLayers shownLayers() {
    ShownLayers out;
    if (!SysReg_Addr) return out;
    const std::uint32_t nibbles =
        std::uint32_t(SysReg_Addr[kVideoRegBgShow]) << 8 | SysReg_Addr[kVideoRegBgShow + 1];
    for (int n = 0; n < 4; ++n) {
        ShownLayer& l = out[std::size_t(n)];
        const std::uint32_t nibble = nibbles >> (12 - 4 * n) & 15;
        const std::uint8_t* regs = BgBank(SysReg_Addr[kVideoRegBgBank + n] & 0x7F);
        if (!(nibble & kBgNibbleShow) || !regs) continue;
        const std::uint32_t scroll = BgGetWord(regs, kBgScrollWord + n);
        const std::uint8_t* page = BgBank(int(BgGetWord(regs, kBgAttrWord + n) & 0xFF));
        if (!page) continue;
        l.shown = true;
        l.scrollX = int(scroll & 0x1FF);
        l.scrollY = int(scroll >> 16 & 0x3FF);
        l.rows = nibble & kBgNibble32Rows ? 32 : 16;
        for (int c = 0; c < l.rows * kBgPageColumns; ++c) l.cells[std::size_t(c)] = BgGetWord(page, c);
    }
    return out;
}

// Where a layer's tiles of one code lie whole on the upright picture, and
// how many of them show every pixel the tile draws in its bank's colours.
struct TilesSeen {
    int whole = 0, exact = 0;
};
TilesSeen tilesSeen(const PngImage& p, const ShownLayer& l, std::uint32_t code, const art::Rows& rows,
                    const art::Palette& colours) {
    TilesSeen seen;
    const int height = l.rows * 16;
    for (int r = 0; r < l.rows; ++r)
        for (int c = 0; c < kBgPageColumns; ++c) {
            if ((l.cells[std::size_t(r * kBgPageColumns + c)] & kBgTileCodeMask) != code) continue;
            // The frame's place of the cell, and its copies a page to the left
            // and up, as the tiles wrap.
            const int x = (l.scrollX + 16 * c) & 511, y = (l.scrollY + 16 * r) & (height - 1);
            for (const int fx : {x, x - 512})
                for (const int fy : {y, y - height}) {
                    if (fx < 0 || fx > 320 - 16 || fy < 0 || fy > 224 - 16) continue;
                    ++seen.whole;
                    // The frame's row fy is the picture's column; its column
                    // fx counts up from the picture's bottom.
                    const int left = fy, top = 319 - fx - 15;
                    bool exact = true;
                    for (int j = 0; j < 16 && exact; ++j)
                        for (int i = 0; i < 16 && exact; ++i) {
                            const int pen = art::Pen(rows, i, j);
                            if (pen != 0 && colourAt(p, left + i, top + j) != colours[std::size_t(pen)])
                                exact = false;
                        }
                    if (exact) ++seen.exact;
                }
        }
    return seen;
}

// A stage played in process with every upload kept upright.
class StagePicturesTest : public ::testing::TestWithParam<Copy> {
protected:
    void SetUp() override {
        CZEMGrp::uploadObserver = [this](const std::uint32_t* pixels, int w, int h) {
            last = ArcadeUpright(pixels, w, h);
            layers = shownLayers();
            ++uploads;
            // The explosion once the enemy has gone: the sparks of the
            // shots that hit it use the same colours.
            if (blast.rgba.empty() && boxOf(last, fire(), 0, 0, 224, 320).pixels > 20 && enemy().pixels == 0)
                blast = last;
        };
        ASSERT_TRUE(run.start(GetParam().stage, GetParam().plane)) << run.failure();
        // The explosion's pieces fly at random (the loading scene seeds from
        // the clock): one seed, the same frames. The ship's blink at the start
        // follows a phase that copy 2 carries from one stage to the next:
        // without it every frame shows the ship.
        Seed(kSeed);
        StageRun::player().Invincible = 0;
    }
    void TearDown() override { CZEMGrp::uploadObserver = nullptr; }

    // The upright picture's point of an arcade position (the field is 224
    // wide and 320 long, y counting up from the bottom).
    static int column(int x) { return x; }
    static int row(int y) { return 319 - y; }

    const art::Palette& bank(art::Bank b) const { return art::PalettesOf(GetParam().copy)[b]; }
    // The explosion's fire and smoke.
    std::set<std::uint32_t> fire() const {
        const auto& fx = bank(art::kFxBank);
        return {fx[7], fx[8], fx[9], fx[10]};
    }
    // The shots' white core between the ship and the enemy.
    Box shots() const {
        const int sx = column(StageRun::posX());
        return boxOf(last, {bank(art::kFxBank)[2]}, sx - 16, row(GetParam().enemyY) + 8, sx + 16,
                     row(StageRun::posY()) - 8);
    }

    // The enemy's own colours round where it stands.
    Box enemy() const {
        const int ex = column(GetParam().enemyX), ey = row(GetParam().enemyY);
        return boxOf(last, coloursOf(bank(art::kEnemyBank)), ex - 16, ey - 16, ex + 16, ey + 16);
    }

    // The bullets the pool holds and the frame shows: the round picture's
    // colours in the effects' bank, a round box centred where the bullet is
    // (a shot crossing it hides a few pixels).
    struct BulletSeen {
        int x, y;  // the picture's point of the bullet's position
        Box box;
    };
    std::vector<BulletSeen> bulletsSeen() const {
        const auto& fx = bank(art::kFxBank);
        const std::set<std::uint32_t> round = {fx[3], fx[4], fx[5]};
        std::vector<BulletSeen> seen;
        for (int i = 0; i < FireBlankPtr; ++i) {
            const FireWork& w = FireInUse(i);
            if (w.remove) continue;
            const int bx = column(w.x >> 16), by = row(w.y >> 16);
            if (bx < 8 || bx > 224 - 8 || by < 8 || by > 320 - 8) continue;
            const Box b = boxOf(last, round, bx - 10, by - 10, bx + 10, by + 10);
            const int wide = b.right - b.left + 1, tall = b.bottom - b.top + 1;
            if (b.pixels < 30 || wide > 9 || tall > 9 || std::abs(wide - tall) > 1) continue;
            if (std::abs((b.left + b.right) / 2.0 - bx) > 3.0 || std::abs((b.top + b.bottom) / 2.0 - by) > 3.0)
                continue;
            seen.push_back({bx, by, b});
        }
        return seen;
    }

    // A frame to look at: a shot on its way, the ship shown (it blinks while
    // it cannot be hit), the enemy standing and its bullet flying.
    bool inView() const {
        return uploads > 0 && shots().pixels > 0 &&
               boxOf(last, coloursOf(bank(art::kShipBank)), 0, 0, 224, 320).pixels > 0 && enemy().pixels > 60 &&
               !bulletsSeen().empty();
    }

    // The ground and the clouds in the last frame: most of the whole tiles of
    // each kind where the layer's scroll puts them, every pixel in its bank's
    // colour (a sprite or a cloud covers a few); returns the ground's scroll.
    int backgroundSeen() const {
        namespace bg = stage_background;
        const std::uint32_t first = bg::FirstTileOf(GetParam().copy, GetParam().bank);
        struct Kind {
            art::Ground tile;
            art::Bank bank;
            int least;    // whole tiles in the frame: the ground covers it
            int percent;  // of the whole tiles at least this many show
        };
        const Kind kinds[] = {{art::kGroundA, art::kGroundBank, 120, 80},
                              {art::kGroundB, art::kGroundBank, 120, 80},
                              {art::kCloud, art::kTopBank, 8, 75}};
        int groundScroll = -1;
        for (const Kind& k : kinds) {
            const ShownLayer* layer = nullptr;
            TilesSeen seen;
            for (const ShownLayer& l : layers) {
                if (!l.shown) continue;
                seen =
                    tilesSeen(last, l, first + std::uint32_t(k.tile), art::GroundRows(k.tile), bank(k.bank));
                if (seen.whole > 0) {
                    layer = &l;
                    break;
                }
            }
            if (!layer) {
                ADD_FAILURE() << "no layer shows tile " << k.tile << " whole";
                continue;
            }
            EXPECT_GE(seen.whole, k.least) << "tile " << k.tile;
            EXPECT_GE(100 * seen.exact, k.percent * seen.whole)
                << seen.exact << " of " << seen.whole << " whole; "
                << "tile " << k.tile << " at scroll " << layer->scrollX << "," << layer->scrollY;
            if (k.tile == art::kGroundA) groundScroll = layer->scrollX;
        }
        return groundScroll;
    }

    StageRun run;
    PngImage last;
    ShownLayers layers;  // as the last frame showed them
    PngImage blast;  // the explosion's first frame with the enemy gone
    int uploads = 0;
};

TEST_P(StagePicturesTest, ShipEnemyShotsAndBackgroundWhereThePlayPutsThemAndGoldenFrames) {
    const Copy& c = GetParam();
    // The first frame with a shot on its way to the enemy and its bullet on
    // its way to the ship.
    ASSERT_GE(run.stepUntil([&] { return inView(); }, 400), 0) << "no shot and bullet in view";
    ASSERT_EQ(last.width, 224);
    ASSERT_EQ(last.height, 320);

    // The ship: its palette's colours in a 16 x 16 box round its position,
    // nose up (the cockpit's colour in the box's upper half); no other
    // copy's ship colour anywhere.
    const int sx = column(StageRun::posX()), sy = row(StageRun::posY());
    const Box ship = boxOf(last, coloursOf(bank(art::kShipBank)), sx - 12, sy - 12, sx + 12, sy + 12);
    ASSERT_GT(ship.pixels, 60) << "ship at " << sx << "," << sy;
    EXPECT_LE(ship.right - ship.left, 15);
    EXPECT_LE(ship.bottom - ship.top, 15);
    EXPECT_NEAR((ship.left + ship.right) / 2.0, sx, 2.0);
    EXPECT_NEAR((ship.top + ship.bottom) / 2.0, sy, 2.0);
    const Box cockpit = boxOf(last, {bank(art::kShipBank)[5]}, ship.left, ship.top, ship.right + 1, ship.bottom + 1);
    ASSERT_GT(cockpit.pixels, 0);
    EXPECT_LT(cockpit.bottom, (ship.top + ship.bottom) / 2);
    for (int other : {2, 3, 4}) {
        if (other == c.copy) continue;
        EXPECT_EQ(boxOf(last, {art::PalettesOf(other)[art::kShipBank][2]}, 0, 0, 224, 320).pixels, 0)
            << "copy " << other << "'s ship colour";
    }

    // The enemy: its own palette's colours in a box round where it stands.
    const int ex = column(c.enemyX), ey = row(c.enemyY);
    const Box foe = enemy();
    EXPECT_GT(foe.pixels, 60) << "enemy at " << ex << "," << ey;
    EXPECT_NEAR((foe.left + foe.right) / 2.0, ex, 3.0);

    // The bullet: aimed at the ship, so on the line from the enemy down to
    // it, and nowhere else in the round picture's colours (but the ship's
    // fire at its nose).
    const std::vector<BulletSeen> bullets = bulletsSeen();
    ASSERT_FALSE(bullets.empty());
    for (const BulletSeen& b : bullets) {
        EXPECT_NEAR(b.x, ex, 3) << "bullet at " << b.x << "," << b.y;
        EXPECT_GT(b.y, ey) << "bullet at " << b.x << "," << b.y;
        EXPECT_LT(b.y, sy) << "bullet at " << b.x << "," << b.y;
        EXPECT_GE(b.box.pixels, 40);
    }

    // The shots between them, no wider than a volley.
    const Box s = shots();
    EXPECT_LE(s.right - s.left, 24);

    // The background under them, and in every golden frame, where the
    // scroll has moved it on.
    const int firstScroll = backgroundSeen();
    int scroll = firstScroll;

    // Golden frames from here on: three of the ship and the enemy firing at
    // each other, close together (copy 2's bullet flies for a fifth of a
    // second before the enemy falls), and the explosion's first. One stage a
    // process: a copy that played a stage before fires a frame off (copy 2
    // does), which these would see.
    const std::string name = "stage/copy" + std::to_string(c.copy) + "_";
    for (int k = 1; k <= 3; ++k) {
        ASSERT_GE(run.stepUntil([&] { return inView(); }, 12), 0) << k;
        EXPECT_TRUE(testing_support::GoldenPicture(name + "play" + std::to_string(k), last));
        scroll = backgroundSeen();
        run.step(1);
    }
    EXPECT_NE(scroll, firstScroll) << "the ground stood still";
    ASSERT_GE(run.stepUntil([&] { return !blast.rgba.empty(); }, 400), 0) << "no explosion";
    EXPECT_TRUE(testing_support::GoldenPicture(name + "explosion", blast));
}

INSTANTIATE_TEST_SUITE_P(Copies, StagePicturesTest, ::testing::ValuesIn(kCopies),
                         [](const ::testing::TestParamInfo<Copy>& i) { return "copy" + std::to_string(i.param.copy); });

}  // namespace
