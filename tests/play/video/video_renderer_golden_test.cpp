// Whole frames of the renderer against baselines under tests/golden/renderer/.
// Each scene also checks a few pixels against the drawing rules, so a
// baseline written by GOLDEN_UPDATE=1 is only accepted when those hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "arcade/boot_state.h"
#include "arcade/vram.h"
#include "play/video/gfx_windows.h"
#include "play/video/video_renderer.h"
#include "support/golden.h"
#include "support/vdc_fixture.h"

namespace {

using testing_support::FixtureColour;
using testing_support::GoldenFrame;
using testing_support::kPenCorner;
using testing_support::kPenLeft;
using testing_support::kPenTop;
using testing_support::SpriteAt;
using testing_support::TileFillPen;
using testing_support::TilePen;
using testing_support::VdcFixture;

// Tile codes are byte offsets divided by the size of one 16 x 16 tile: 128 bytes at 4 bits a
// pixel, 256 at 8 bits. So 0x10700 / 128 = 0x20E, while the 8-bit stage code is 0x2DB600 / 256 =
// 0x2DB6.
constexpr std::uint32_t kBase0_2_ = 0x10700 / 128;       // copy 2, base 0, 4 bits
constexpr std::uint32_t kStage8_2_ = 0x2DB600 / 256;     // copy 2, stage range, 8 bits
constexpr std::uint32_t kBase1_2_ = 0x17A100 / 128;      // copy 2, base 1
constexpr std::uint32_t kBase0_3_ = 1;                   // copy 3, base 0
constexpr std::uint32_t kZako_4_ = 0x1550400 / 128 + 1;  // copy 4, small enemies
constexpr std::uint32_t kMap_3_ = 0x2D9EB00 / 128;       // copy 3's map range

// The number beside each value is the source step for one output pixel, in 1024ths of a pixel:
// 2048 skips every other source pixel, 512 shows each one twice.
constexpr std::uint8_t kZoomHalf = 31;    // 2048
constexpr std::uint8_t kZoomTwice = 127;  // 512

// A bank is 16 pens wide, so bank 3, pen 5 is palette index 53. The 8-bit scenes pass bank 0 and
// let the pen alone reach past 15.
std::uint32_t colour(int copy, int bank, int pen) {
    return FixtureColour(copy, 16 * bank + pen);
}

VdcAtb sprite(int copyField, int row, int column, std::uint32_t code, int wide, int high, bool flipH,
              bool flipV, int palette = 0, bool bpp8 = false) {
    VdcAtb r = SpriteAt(copyField, row, column, code);
    // The record's X runs down the screen and its Y across it, so sizeX takes the height and sizeY
    // the width. Each holds the tile count less one, with the flip in bit 7: two tiles wide and
    // flipped gives sizeY = 0x81. Bits 4 and 5 of sizeY are the priority group, left at 0 here for
    // the tests to set.
    r.sizeX = std::uint8_t((high - 1) | (flipV ? 0x80 : 0));
    r.sizeY = std::uint8_t((wide - 1) | (flipH ? 0x80 : 0));
    r.palette = std::uint8_t(palette);
    // Bit 7 marks 8-bit tiles. It is ORed in to keep what SpriteAt put in the bank byte; tests add
    // the alpha mode the same way in bits 4 and 5.
    if (bpp8) r.bank = std::uint8_t(r.bank | 0x80);
    return r;
}

// A layer of one tile code over the whole map.
void fillLayer(VdcFixture& f, int j, const VdcFixture::Layer& desc, std::uint32_t word) {
    f.layer(j, desc);
    // Sixteen rows of 16 lines make 256, enough for the frame's height; a rows32 map is 512 lines
    // high, and its lower half needs filling too.
    const int rows = desc.rows32 ? 32 : 16;
    for (int l = 0; l < rows; ++l)
        for (int m = 0; m < 32; ++m) f.mapWord(desc.mpage, l, m, word);
}

// Four sprites of 2 x 2 tiles, one for each pair of flips; the corner pen
// follows the flips to the sprite's matching corner.
void flipScene(bool bpp8, const char* name) {
    VdcFixture f;
    const std::uint32_t code = bpp8 ? kStage8_2_ : kBase0_2_;
    if (bpp8)
        f.loadTiles(SprStage_2_, code, 4, true, 0x34A100);
    else
        f.loadTiles(SprBase0_2_, code, 4, false);
    // The 4-bit scene uses a bank other than 0, so a renderer that ignored the palette field would
    // show pen p at index p instead of 48 + p.
    const int bank = bpp8 ? 0 : 3;
    const struct {
        int row, column;
        bool h, v;
    } at[] = {{20, 20, false, false}, {20, 80, true, false}, {80, 20, false, true}, {80, 80, true, true}};
    int n = 2;
    for (const auto& s : at) f.record(n++, sprite(0, s.row, s.column, code, 2, 2, s.h, s.v, bank, bpp8));
    f.list({2, 3, 4, 5});
    f.render();
    EXPECT_TRUE(GoldenFrame(std::string("renderer/") + name, f.frame()));
    // pixel() takes x first, while the table above gives row, then column. Two tiles span 32
    // pixels, so the far edge of a sprite at 80 is 80 + 31 = 111.
    const std::uint32_t corner = colour(2, bank, kPenCorner);
    EXPECT_EQ(f.pixel(20, 20), corner);
    EXPECT_EQ(f.pixel(80 + 31, 20), corner);
    EXPECT_EQ(f.pixel(20, 80 + 31), corner);
    EXPECT_EQ(f.pixel(80 + 31, 80 + 31), corner);
    // The tile at the unflipped sprite's tile row 1, column 0 is code + 2;
    // flipped both ways it lands at the top right, mirrored.
    EXPECT_EQ(f.pixel(80 + 16 + 1, 80 + 1), colour(2, bank, TileFillPen(code + 2, bpp8)));
}

TEST(VideoRendererGoldenTest, FourBitSpritesWithEachFlip) {
    // The harness test below builds this same scene by hand and compares it with this baseline, so
    // a change to the 4-bit scene must be made in both places.
    flipScene(false, "sprites_4bit_flips");
}

TEST(VideoRendererGoldenTest, EightBitSpritesWithEachFlip) {
    flipScene(true, "sprites_8bit_flips");
}

TEST(VideoRendererGoldenTest, ZoomedSpritesWithFlipsAndClips) {
    VdcFixture f;
    f.loadTiles(SprBase0_2_, kBase0_2_, 4, false);
    // At x2 a sprite of 2 x 1 tiles covers 64 x 32 pixels, at x1/2 one of 2 x 2 covers 16 x 16.
    // The last three start at a negative row or column, so their first pixels fall outside the
    // frame.
    const struct {
        int row, column, wide, high;
        bool h, v;
        std::uint8_t zoom;
    } at[] = {
        {10, 10, 2, 1, false, false, kZoomTwice},  {10, 100, 2, 1, true, true, kZoomTwice},
        {60, 200, 2, 2, false, false, kZoomHalf},  {60, 240, 2, 2, true, false, kZoomHalf},
        {60, 280, 2, 2, false, true, kZoomHalf},   {120, -10, 1, 1, false, false, kZoomTwice},
        {-7, 250, 1, 1, false, false, kZoomTwice}, {160, -10, 2, 1, true, true, kZoomTwice},
    };
    int n = 2;
    for (const auto& s : at) {
        VdcAtb r = sprite(0, s.row, s.column, kBase0_2_, s.wide, s.high, s.h, s.v, 1);
        r.zoomX = r.zoomY = s.zoom;
        f.record(n++, r);
    }
    f.list({2, 3, 4, 5, 6, 7, 8, 9});
    f.render();
    EXPECT_TRUE(GoldenFrame("renderer/zoom_flips_clips", f.frame()));
    // x and y are inside one 16 x 16 tile, so a source column of 16 or more moves on to the next
    // code. Output column 33 reads 33 x 512 >> 10 = 16, which is column 0 of code + 1; output row
    // 3 reads row 1.
    auto pen = [&](std::uint32_t code, int x, int y) { return colour(2, 1, TilePen(code, false, x, y)); };
    // x2: output pixel k reads source pixel k * 512 >> 10.
    EXPECT_EQ(f.pixel(10 + 33, 10 + 3), pen(kBase0_2_ + 1, 0, 1));
    // x2 flipped both ways: output 0 reads (64 - 1) * 512 >> 10 = 31.
    EXPECT_EQ(f.pixel(100, 10), pen(kBase0_2_ + 1, 15, 15));
    // x1/2: size (2 x 2^24 / 2048 + 512) >> 10 = 16, source k * 2.
    EXPECT_EQ(f.pixel(200 + 8, 60 + 1), pen(kBase0_2_ + 1, 0, 2));
    // The sprite's 16 output columns are 200 to 215, so 216 must still be background; a width
    // rounded up by one would show here.
    EXPECT_EQ(f.pixel(200 + 16, 60), 0u);
    // Left clip: column 0 is output pixel 10, source 5; top clip: row 0 is
    // output 7, source 3.
    EXPECT_EQ(f.pixel(0, 120 + 2), pen(kBase0_2_, 5, 1));
    EXPECT_EQ(f.pixel(250 + 2, 0), pen(kBase0_2_, 1, 3));
    // Left clip of a flipped sprite: output 10 reads (63 - 10) x 512 >> 10 =
    // 26, column 10 of tile column 1.
    EXPECT_EQ(f.pixel(0, 160), pen(kBase0_2_ + 1, 10, 15));
}

TEST(VideoRendererGoldenTest, ThreeAlphaModes) {
    VdcFixture f;
    f.loadTiles(SprMap_2_, 100, 1, false);
    f.loadTiles(SprBase0_2_, kBase0_2_, 1, false);
    f.loadTiles(SprStage_2_, kStage8_2_, 1, true, 0x34A100);
    VdcFixture::Layer desc;
    // A map word holds the tile code in its low bits and the palette bank from bit 24 up, here
    // code 100 in bank 5.
    fillLayer(f, 0, desc, 100 | 5u << 24);
    // With all four groups at 1 the sprites come after the layer, so the blending ones have its
    // pixels to mix with.
    f.spritePriorities(1, 1, 1, 1);
    f.reg(1, 0x20);  // shade 32: a = 31 x 4 + 1
    f.reg(2, 0x80);  // per pen
    VdcAtb opaque = sprite(0, 40, 40, kBase0_2_, 1, 1, false, false, 2);
    VdcAtb constant = sprite(0, 40, 80, kBase0_2_, 1, 1, false, false, 2);
    // Bits 4 and 5 of the bank byte choose the alpha mode: 0 copies, 1 blends by the constant from
    // register 1, 2 looks the weight up by pen. Mode 3 is in the edge case scene.
    constant.bank |= 1 << 4;
    VdcAtb perPen = sprite(0, 40, 120, kStage8_2_, 1, 1, false, false, 0, true);
    perPen.bank |= 2 << 4;
    VdcAtb perPen4 = sprite(0, 40, 160, kBase0_2_, 1, 1, false, false, 2);
    perPen4.bank |= 2 << 4;
    f.record(2, opaque);
    f.record(3, constant);
    f.record(4, perPen);
    f.record(5, perPen4);
    f.list({2, 3, 4, 5});
    f.render();
    EXPECT_TRUE(GoldenFrame("renderer/alpha_modes", f.frame()));
    // The checks read three pixels in from a tile's top and left, where the fill pen lies; row 0
    // and column 0 carry marker pens.
    const std::uint32_t bg = colour(2, 5, TileFillPen(100, false));
    const std::uint32_t fill = colour(2, 2, TileFillPen(kBase0_2_, false));
    EXPECT_EQ(f.pixel(43, 43), fill);
    EXPECT_EQ(f.pixel(83, 43), varneksh_blend(fill, bg, 125));
    const int pen8 = TileFillPen(kStage8_2_, true);
    // The weight is read from the table the renderer used, so this line checks which entry the
    // 8-bit pen selects, not what the entry holds.
    EXPECT_EQ(f.pixel(123, 43), varneksh_blend(colour(2, 0, pen8), bg, varneksh_state.alphatable[pen8]));
    EXPECT_EQ(f.pixel(121, 40), colour(2, 0, kPenTop)) << "per-pen 255 copies";
    EXPECT_EQ(f.pixel(163, 43), fill) << "4-bit pens are all opaque in the table";
}

TEST(VideoRendererGoldenTest, SpritesAgainstLayersAcrossPasses) {
    VdcFixture f;
    f.loadTiles(SprMap_2_, 100, 2, false);
    f.loadTiles(SprBase0_2_, kBase0_2_, 1, false);
    VdcFixture::Layer low;
    low.priority = 2;
    low.mpage = 10;
    fillLayer(f, 0, low, 100 | 1u << 24);
    VdcFixture::Layer high;
    high.priority = 4;
    high.mpage = 12;
    high.hscroll = 8;
    high.vscroll = 8;
    f.layer(1, high);
    // With the scroll of 8, map columns 10 to 13 and rows 2 to 5 cover x 168 to 231 and y 40 to
    // 103. The third sprite, at x 170, y 70, lies inside that patch.
    for (int m = 10; m < 14; ++m)
        for (int l = 2; l < 6; ++l) f.mapWord(high.mpage, l, m, 101 | 2u << 24);
    // One priority for each group, placed between the layers' 2 and 4: group 0 goes under both,
    // group 1 between them, group 2 above both.
    f.spritePriorities(1, 3, 5, 7);
    // Groups 0..2 at priorities 1, 3 and 5, all across both layers.
    for (int g = 0; g < 3; ++g) {
        const int column[] = {60, 80, 170};
        VdcAtb r = sprite(0, 30 + 20 * g, column[g], kBase0_2_, 1, 1, false, false, 3 + g);
        // The whole byte is replaced, which is harmless for a sprite one tile wide without a flip,
        // whose other bits are 0. A wider one would lose its width.
        r.sizeY = std::uint8_t(g << 4);
        f.record(2 + g, r);
    }
    f.list({2, 3, 4});
    f.render();
    EXPECT_TRUE(GoldenFrame("renderer/passes", f.frame()));
    const std::uint32_t lowFill = colour(2, 1, TileFillPen(100, false));
    EXPECT_EQ(f.pixel(63, 33), lowFill) << "priority 1 under the priority 2 layer";
    // Group 1 has priority 3, so it covers the priority 2 layer; its palette is 3 + 1 = 4.
    EXPECT_EQ(f.pixel(83, 53), colour(2, 4, TileFillPen(kBase0_2_, false)));
    EXPECT_EQ(f.pixel(173, 73), colour(2, 5, TileFillPen(kBase0_2_, false))) << "priority 5 over both";
    // Map column 10 and row 2 start at 160 and 32, moved by the scroll of 8. Both layers have a
    // tile here and priority 4 wins over 2.
    EXPECT_EQ(f.pixel(8 + 160 + 1, 8 + 32 + 1), colour(2, 2, TileFillPen(101, false)));
}

TEST(VideoRendererGoldenTest, ThirtyTwoRowLayerWithVerticalScroll) {
    VdcFixture f;
    f.loadTiles(SprMap_2_, 100, 4, false);
    VdcFixture::Layer desc;
    desc.rows32 = true;
    desc.vscroll = 100;
    desc.hscroll = 300;
    f.layer(2, desc);
    for (int l = 0; l < 32; ++l)
        for (int m = 0; m < 32; ++m)
            f.mapWord(desc.mpage, l, m, (100 + std::uint32_t(l % 4)) | std::uint32_t(l & 7) << 24);
    f.render();
    EXPECT_TRUE(GoldenFrame("renderer/layer_32rows_vscroll", f.frame()));
    // Row 25 lies at 100 + 400 = 500 and again 512 higher, at -12.
    EXPECT_EQ(f.pixel(1, 0), colour(2, 25 & 7, TileFillPen(100 + 25 % 4, false)));
    // Row 26 wraps to 516 & 511 = 4; column 0 of the map lies at 300.
    EXPECT_EQ(f.pixel(300, 4), colour(2, 26 & 7, kPenCorner));
}

TEST(VideoRendererGoldenTest, EightBitLayerFromTheStageWindow) {
    VdcFixture f;
    f.loadTiles(SprStage_2_, kStage8_2_, 2, true, 0x34A100);
    VdcFixture::Layer desc;
    desc.bpp8 = true;
    f.layer(3, desc);
    // Two codes alternate like a checkerboard, so reading the wrong neighbour changes the colour.
    // The words carry no palette bits, hence bank 0 in the check.
    for (int l = 0; l < 16; ++l)
        for (int m = 0; m < 32; ++m) f.mapWord(desc.mpage, l, m, kStage8_2_ + std::uint32_t((l + m) % 2));
    f.render();
    EXPECT_TRUE(GoldenFrame("renderer/layer_8bit", f.frame()));
    EXPECT_EQ(f.pixel(16 + 3, 3), colour(2, 0, TileFillPen(kStage8_2_ + 1, true)));
    EXPECT_EQ(f.pixel(16 + 7, 7), 0u);
}

TEST(VideoRendererGoldenTest, LineRowsReplaceBlendAndLeave) {
    VdcFixture f;
    f.loadTiles(SprMap_2_, 100, 1, false);
    VdcFixture::Layer desc;
    fillLayer(f, 0, desc, 100 | 6u << 24);
    f.linePage(60, 0);
    // A line word has its colour in the upper three bytes and its mode in the lowest: 0x80
    // replaces the line, smaller values blend by level. The lines given 0 keep the layer as drawn.
    for (int y = 0; y < kFrameHeight; ++y) {
        std::uint32_t word = 0;
        if (y >= 40 && y < 60) word = 0x0000FF80;                           // replace by 0x0000FF (red)
        if (y >= 80 && y < 120) word = 0xFF000000 | std::uint32_t(y - 80);  // blend levels 0..39
        f.lineWord(60, y, word);
    }
    f.render();
    EXPECT_TRUE(GoldenFrame("renderer/line_rows", f.frame()));
    const std::uint32_t fill = colour(2, 6, TileFillPen(100, false));
    EXPECT_EQ(f.pixel(7, 40), 0x0000FFu);
    EXPECT_EQ(f.pixel(3, 80), colour(2, 6, kPenTop)) << "level 0";
    EXPECT_EQ(f.pixel(3, 99), varneksh_blend(0xFF0000, fill, 38));
    EXPECT_EQ(f.pixel(3, 20), fill);
}

TEST(VideoRendererGoldenTest, WindowsAndPalettesPerCopy) {
    VdcFixture f;
    // This picks the copy whose tiles and palette the layers use; each sprite chooses by its own
    // copy field, where 0 is copy 2 and 1 is copy 3.
    MapVer = 3;
    f.loadTiles(SprBase1_2_, kBase1_2_, 1, false);
    f.loadTiles(SprBase0_3_, kBase0_3_, 1, false);
    f.loadTiles(SprZako_4_, kZako_4_, 1, false);
    f.loadTiles(SprMap_3_, kMap_3_, 1, false);
    VdcFixture::Layer desc;
    f.layer(0, desc);
    for (int m = 0; m < 32; ++m) f.mapWord(desc.mpage, 10, m, kMap_3_ | 1u << 24);
    f.record(2, sprite(0, 40, 40, kBase1_2_, 1, 1, false, false, 1));
    f.record(3, sprite(1, 40, 80, kBase0_3_, 1, 1, false, false, 1));
    f.record(4, sprite(2, 40, 120, kZako_4_, 1, 1, false, false, 1));
    f.record(5, sprite(7, 40, 160, kZako_4_, 1, 1, false, false, 1));   // any other owner is copy 4
    f.record(6, sprite(1, 40, 200, kBase1_2_, 1, 1, false, false, 1));  // not in copy 3's short image
    f.list({2, 3, 4, 5, 6});
    f.render();
    EXPECT_TRUE(GoldenFrame("renderer/windows_per_copy", f.frame()));
    EXPECT_EQ(f.pixel(43, 43), colour(2, 1, TileFillPen(kBase1_2_, false)));
    EXPECT_EQ(f.pixel(83, 43), colour(3, 1, TileFillPen(kBase0_3_, false)));
    EXPECT_EQ(f.pixel(123, 43), colour(4, 1, TileFillPen(kZako_4_, false)));
    EXPECT_EQ(f.pixel(163, 43), colour(4, 1, TileFillPen(kZako_4_, false)));
    EXPECT_EQ(f.pixel(203, 43), 0u);
    EXPECT_EQ(f.pixel(3, 163), colour(3, 1, TileFillPen(kMap_3_, false))) << "tiles take MapVer's palette";
}

// The renderer's own edge cases in one frame.
TEST(VideoRendererGoldenTest, EdgeCases) {
    VdcFixture f;
    f.loadTiles(SprMap_2_, 100, 2, false);
    f.loadTiles(SprBase0_2_, kBase0_2_, 2, false);
    VdcFixture::Layer wrapped;
    wrapped.priority = 0;
    wrapped.hscroll = 5;
    f.layer(0, wrapped);
    // Column 31 alone has code 101. It starts at 31 x 16 + 5 = 501 and wraps to -11, so it fills x
    // 0 to 4, left of column 0.
    for (int m = 0; m < 32; ++m) f.mapWord(wrapped.mpage, 12, m, m == 31 ? 101u : 100u);
    f.spritePriorities(2, 1, 0, 0);
    f.reg(3, 63);
    VdcAtb earlier = sprite(0, 30, 30, kBase0_2_, 2, 2, false, false, 1);
    VdcAtb later = sprite(0, 40, 40, kBase0_2_ + 1, 2, 2, false, false, 2);
    later.sizeY |= 1 << 4;  // priority 1: drawn first, still on top
    VdcAtb invisible = sprite(0, 30, 130, kBase0_2_, 2, 2, false, false, 3);
    // Mode 3 draws nothing but still claims its pixels, so a sprite listed before it stays hidden
    // there even when drawn in a later pass.
    invisible.bank |= 3 << 4;
    invisible.sizeY |= 1 << 4;  // priority 1: before the entry it hides
    VdcAtb underneath = sprite(0, 30, 120, kBase0_2_, 2, 2, false, false, 4);
    VdcAtb zeroZoom = sprite(0, 100, 100, kBase0_2_, 1, 1, false, false, 1);
    zeroZoom.zoomY = 0;
    f.record(2, earlier);
    f.record(3, later);
    f.record(4, underneath);
    f.record(5, invisible);
    f.record(6, zeroZoom);
    f.list({2, 3, 4, 5, 6});
    f.linePage(50, 2);
    f.lineWord(50, 130, 0x80);
    f.lineWord(50, 140, 0xFF000040);
    f.render();
    EXPECT_TRUE(GoldenFrame("renderer/edge_cases", f.frame()));
    // The two sprites overlap from 40 to 61 both ways. This pixel is (10, 10) of the later one, in
    // its first tile.
    EXPECT_EQ(f.pixel(50, 50), colour(2, 2, TileFillPen(kBase0_2_ + 1, false)));
    EXPECT_EQ(f.pixel(140, 40), 0u) << "the invisible later entry hides the earlier one";
    // Only x 130 to 151 is shared with the invisible sprite; x 122 lies to the left of it and
    // still shows.
    EXPECT_EQ(f.pixel(122, 40), colour(2, 4, TileFillPen(kBase0_2_, false)));
    EXPECT_EQ(f.pixel(2, 12 * 16 + 3), colour(2, 0, TileFillPen(101, false)));
    EXPECT_EQ(f.pixel(200, 130), 0u);
    EXPECT_EQ(f.pixel(100, 100), 0u);
}

// ---- the harness itself ----

bool updating() {
    // getenv gives null for an unset variable, and building a std::string from null is undefined,
    // so the null test must come first.
    const char* v = std::getenv("GOLDEN_UPDATE");
    return v != nullptr && std::string(v) == "1";
}

TEST(GoldenHarnessTest, OneChangedPixelFailsWithADiffInTheBuildFolder) {
    // In update mode the second comparison below would write the altered frame as the baseline.
    if (updating()) GTEST_SKIP() << "baselines are being rewritten";
    VdcFixture f;
    f.loadTiles(SprBase0_2_, kBase0_2_, 4, false);
    const int at[][2] = {{20, 20}, {20, 80}, {80, 20}, {80, 80}};
    // Bit 0 of i is the horizontal flip and bit 1 the vertical one, giving the same order of flips
    // as flipScene.
    for (int i = 0; i < 4; ++i)
        f.record(2 + i, sprite(0, at[i][0], at[i][1], kBase0_2_, 2, 2, i & 1, i & 2, 3));
    f.list({2, 3, 4, 5});
    f.render();
    // The untouched frame has to match first; only then is the failure further down due to the one
    // changed pixel.
    ASSERT_TRUE(GoldenFrame("renderer/sprites_4bit_flips", f.frame()));
    // pix() takes the row before the column, so this is the pixel the message reports as (300, 7).
    // The three colour bytes stay equal, so a comparison that masked off the top byte would miss
    // it.
    f.frame().pix<std::uint32_t>(7, 300) ^= 0x01000000;  // only the inverted alpha byte
    const auto result = GoldenFrame("renderer/sprites_4bit_flips", f.frame());
    ASSERT_FALSE(result);
    const std::string actual = testing_support::GoldenOutPath("renderer/sprites_4bit_flips", ".actual");
    const std::string diff = testing_support::GoldenOutPath("renderer/sprites_4bit_flips", ".diff");
    const std::string message = result.message();
    EXPECT_NE(message.find("1 pixels differ, the first at (300, 7)"), std::string::npos) << message;
    EXPECT_NE(message.find(actual), std::string::npos);
    EXPECT_NE(message.find(diff), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(actual));
    EXPECT_TRUE(std::filesystem::exists(diff));
    EXPECT_EQ(actual.find(std::string(std::getenv("QV_TEST_SOURCE_DIR")) + "/tests/"), std::string::npos);

    PngImage diffImage;
    std::string error;
    ASSERT_TRUE(PngRead(diff, diffImage, error)) << error;
    EXPECT_EQ(testing_support::PngPixel(diffImage, 300, 7), 0x00FF00FFu);
    // Matching pixels appear in the diff at half brightness. The mask clears the bit that the
    // shift carries from one colour byte into the next.
    EXPECT_EQ(testing_support::PngPixel(diffImage, 20, 20), (colour(2, 3, kPenCorner) >> 1) & 0x7F7F7F);
}

TEST(GoldenHarnessTest, MissingBaselineFails) {
    if (updating()) GTEST_SKIP() << "baselines are being rewritten";
    bitmap_rgb32 frame(BITMAP_FORMAT_RGB32, 32, 4, 4);
    const auto result = GoldenFrame("renderer/no_such_frame", frame);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("GOLDEN_UPDATE=1"), std::string::npos);
    // If a failed comparison left a baseline behind, the next run would pass against it.
    EXPECT_FALSE(std::filesystem::exists(testing_support::GoldenBaselinePath("renderer/no_such_frame")));
}

TEST(GoldenHarnessTest, EveryThirtyTwoBitValueSurvivesThePng) {
    bitmap_rgb32 frame(BITMAP_FORMAT_RGB32, 32, 4, 1);
    // The top byte is stored as 255 less its value, so 0xFF000000 becomes alpha 0 and 0x12345678
    // alpha 237. Scaling colours by alpha on the way would spoil the last two values.
    const std::uint32_t values[] = {0x00000000, 0xFF000000, 0x12345678, 0x80FFFFFF};
    for (int x = 0; x < 4; ++x) frame.pix<std::uint32_t>(0, x) = values[x];
    const PngImage image = testing_support::FrameToPng(frame);
    const std::string path = testing_support::GoldenOutPath("harness/round_trip", "");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string error;
    ASSERT_TRUE(PngWrite(path, image, error)) << error;
    PngImage back;
    ASSERT_TRUE(PngRead(path, back, error)) << error;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(testing_support::PngPixel(back, x, 0), values[x]) << x;
    EXPECT_EQ(image.rgba[0 * 4 + 3], 255) << "frame byte 3 is 255 - alpha";
    EXPECT_FALSE(PngRead(path + ".missing", back, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
