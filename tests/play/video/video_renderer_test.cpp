#include "play/video/video_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/vram.h"
#include "play/video/gfx_windows.h"
#include "support/vdc_fixture.h"

namespace {

using testing_support::FixtureColour;
using testing_support::SpriteAt;
using testing_support::TileFillPen;
using testing_support::VdcFixture;

// Codes whose tiles lie in the windows the fixtures load.
constexpr std::uint32_t kBase0Code_2_ = 0x10700 / 128;  // copy 2's base 0, 4 bits

// Zoom-table indexes of the landed tables.
constexpr std::uint8_t kZoom1 = 63;       // 1024
constexpr std::uint8_t kZoomHalf = 31;    // 2048: half size
constexpr std::uint8_t kZoomTwice = 127;  // 512: twice the size

std::uint32_t colour2(int bank, int pen) {
    return FixtureColour(2, 16 * bank + pen);
}

// A sprite of wide x high tiles with its zooms and flips.
VdcAtb sprite(int row, int column, std::uint32_t code, int wide = 1, int high = 1, bool flipH = false,
              bool flipV = false) {
    VdcAtb r = SpriteAt(0, row, column, code);
    r.sizeX = std::uint8_t((high - 1) | (flipV ? 0x80 : 0));
    r.sizeY = std::uint8_t((wide - 1) | (flipH ? 0x80 : 0));
    return r;
}

// The bounding box of the non-black pixels.
rectangle drawnBox(const VdcFixture& f) {
    rectangle r{kFrameWidth, -1, kFrameHeight, -1};
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            if (f.pixel(x, y) != 0) {
                r.min_x = std::min(r.min_x, x), r.max_x = std::max(r.max_x, x);
                r.min_y = std::min(r.min_y, y), r.max_y = std::max(r.max_y, y);
            }
    return r;
}

// ---- the list, the tables and the blend ----

TEST(VideoRendererTest, ListIsClampedAndRewrittenWithGroupPriorities) {
    VdcFixture f;
    f.reg(8, 0x13);
    f.reg(9, 0x67);
    VdcAtb rec = sprite(0, 0, 0);  // code 0: listed but not drawn
    const int records[] = {34, 35, 37, 36};
    for (int g = 0; g < 4; ++g) {
        rec.sizeY = std::uint8_t(g << 4);
        f.record(records[g], rec);
    }
    f.list({34, 35, 37, 36});
    f.render();
    const std::uint16_t expected[] = {0x1000 + 34 * 4, 0x3000 + 35 * 4, 0x6000 + 37 * 4, 0x7000 + 36 * 4};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(VDCPrt_Addr[2 + k], expected[k]) << k;
    EXPECT_EQ(VDCPrt_Addr[4], 0x6094);
    EXPECT_EQ(VDCPrt_Addr[0], 0) << "the header entries are left alone";

    Prt_Cnt = 1100;
    f.render();
    EXPECT_EQ(Prt_Cnt, 1024);
}

TEST(VideoRendererTest, AlphaTableAndShadesAndBlend) {
    VdcFixture f;
    const std::uint8_t* t = varneksh_state.alphatable;
    const struct {
        int entry, value;
    } table[] = {{0, 255}, {191, 255}, {192, 255}, {193, 251}, {207, 195}, {208, 190}, {224, 125}, {255, 0}};
    for (const auto& c : table) EXPECT_EQ(t[c.entry], c.value) << c.entry;
    EXPECT_EQ(varneksh_shade_alpha(0), 255);
    EXPECT_EQ(varneksh_shade_alpha(63), 0);
    EXPECT_EQ(varneksh_shade_alpha(31), 32 * 4 + 2);
    EXPECT_EQ(varneksh_shade_alpha(0x40), 255) << "only six bits are read";
    EXPECT_EQ(varneksh_blend(0x00FF0000, 0x000000FF, 128), 0x007F007Fu);
    EXPECT_EQ(varneksh_blend(0xAB123456, 0xCD654321, 0), 0x00654321u) << "the top byte is 0";
    EXPECT_EQ(varneksh_blend(0x00123456, 0x00654321, 256), 0x00123456u);
}

TEST(VideoRendererTest, BlendedTileRowsMatchTheOnePixelBlend) {
    VdcFixture f;
    std::uint8_t* t = varneksh_state.alphatable;
    std::uint8_t saved[256];
    std::memcpy(saved, t, sizeof saved);
    std::uint8_t tile8[256], tile4[128];
    std::uint32_t pal[256];
    for (int i = 0; i < 256; ++i) {
        tile8[i] = std::uint8_t(i % 5 == 0 ? 0 : i % 3 == 0 ? 192 + i % 64 : i);
        pal[i] = 0xA5000000u | std::uint32_t(i) * 0x010305u;
    }
    for (int i = 0; i < 128; ++i) tile4[i] = std::uint8_t(i * 37);
    const rectangle all{0, kFrameWidth - 1, 0, kFrameHeight - 1};
    // A table changed since the last frame must be seen, whatever it holds.
    for (const int change : {0, 1}) {
        if (change) t[7] = 17, t[200] = 255, t[201] = 0, t[255] = 128;
        f.frame().fill(0x5A123456, all);
        // Whole rows, rows cut at the left edge and a constant 4-bit tile.
        drawgfx_alphatable(f.frame(), all, true, tile8, pal, 20, 10, -1);
        drawgfx_alphatable(f.frame(), all, true, tile8, pal, -5, 40, -1);
        drawgfx_alphatable(f.frame(), all, false, tile4, pal, 41, 70, 100);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const std::uint32_t p8 = tile8[y * 16 + x];
                const std::uint32_t want8 = p8 == 0        ? 0x5A123456u
                                            : t[p8] == 255 ? pal[p8]
                                                           : varneksh_blend(pal[p8], 0x5A123456, t[p8]);
                EXPECT_EQ(f.pixel(20 + x, 10 + y), want8) << change << ": " << x << ", " << y;
                if (x >= 5) {
                    EXPECT_EQ(f.pixel(x - 5, 40 + y), want8) << change << ": " << x << ", " << y;
                }
                const std::uint8_t b = tile4[y * 8 + x / 2];
                const std::uint32_t p4 = (x & 1) ? b & 15u : std::uint32_t(b >> 4);
                const std::uint32_t want4 = p4 == 0 ? 0x5A123456u : varneksh_blend(pal[p4], 0x5A123456, 100);
                EXPECT_EQ(f.pixel(41 + x, 70 + y), want4) << change << ": " << x << ", " << y;
            }
    }
    std::memcpy(t, saved, sizeof saved);
}

// The rows on wider vectors and the plain rows draw the same frame: sprites
// of both pen sizes at 1:1 and zoomed, each flip, cut at every edge, in the
// three alpha modes and over each other, and three scrolled layers.
TEST(VideoRendererTest, WideAndPlainRowsDrawTheSameFrame) {
    if (!varneksh_use_wide_rows(true)) GTEST_SKIP() << "no wider vectors on this machine";
    VdcFixture f;
    constexpr std::uint32_t kStage8 = 0x2DB600 / 256, kMap = 0x182CA00 / 128;
    f.loadTiles(SprBase0_2_, kBase0Code_2_, 8, false);
    f.loadTiles(SprStage_2_, kStage8, 8, true, 0x34A100);
    f.loadTiles(SprMap_2_, kMap, 8, false);
    f.spritePriorities(1, 3, 5, 6);
    f.reg(1, 20);
    f.reg(2, 0x80);
    // The renderer rewrites the list: it is written anew for each frame.
    auto list = [] {
        VDCPrt_Addr[0] = 0;
        VDCPrt_Addr[1] = 1;
        for (int k = 2; k < 202; ++k) VDCPrt_Addr[k] = std::uint16_t(k);
        Prt_Cnt = 202;
    };
    for (int n = 2; n < 202; ++n) {
        const bool bpp8 = n % 2 == 0;
        VdcAtb r = sprite((n * 37) % 260 - 20, (n * 53) % 360 - 20, (bpp8 ? kStage8 : kBase0Code_2_) + n % 6,
                          1 + n % 2, 1 + n / 2 % 2, n / 4 % 2 == 1, n / 8 % 2 == 1);
        if (n % 3 == 0) r.zoomX = r.zoomY = std::uint8_t(n % 2 ? kZoomHalf : kZoomTwice);
        r.palette = std::uint8_t(n % 16);
        r.bank = std::uint8_t(r.bank | (n % 5 == 1 ? 1 : n % 5 == 2 ? 2 : 0) << 4 | (bpp8 ? 0x80 : 0));
        r.sizeY = std::uint8_t(r.sizeY | (n % 4) << 4);
        f.record(n, r);
    }
    list();
    VdcFixture::Layer opaque;
    opaque.mpage = 10, opaque.priority = 0, opaque.hscroll = 37, opaque.vscroll = 11;
    VdcFixture::Layer perPen;
    perPen.mpage = 12, perPen.priority = 2, perPen.bpp8 = true, perPen.perPen = true, perPen.hscroll = 100;
    VdcFixture::Layer constant;
    constant.mpage = 14, constant.priority = 4, constant.shade = 40, constant.vscroll = 50;
    const VdcFixture::Layer* layers[] = {&opaque, &perPen, &constant};
    for (int j = 0; j < 3; ++j) {
        f.layer(j, *layers[j]);
        for (int l = 0; l < 16; ++l)
            for (int m = 0; m < 32; ++m)
                f.mapWord(layers[j]->mpage, l, m,
                          ((layers[j]->bpp8 ? kStage8 : kMap) + std::uint32_t(l + m) % 8) |
                              std::uint32_t((l * 3 + m) % 16) << 24);
    }
    f.render();
    std::vector<std::uint32_t> wide;
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) wide.push_back(f.pixel(x, y));
    varneksh_use_wide_rows(false);
    list();
    f.render();
    varneksh_use_wide_rows(true);
    int differ = 0;
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            if (f.pixel(x, y) != wide[std::size_t(y * kFrameWidth + x)] && differ++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
    EXPECT_EQ(differ, 0);
    EXPECT_NE(wide[std::size_t(112 * kFrameWidth + 160)], 0u) << "the scene draws";
}

// ---- sprites ----

TEST(VideoRendererTest, RecordPositionIsRowAndColumn) {
    VdcFixture f;
    f.loadTiles(SprBase0_2_, kBase0Code_2_, 1, false);
    f.record(2, sprite(10, 20, kBase0Code_2_));
    f.list({2});
    f.render();
    EXPECT_EQ(f.pixel(20, 10), colour2(0, testing_support::kPenCorner));
    EXPECT_EQ(f.pixel(19, 10), 0u);
    EXPECT_EQ(f.pixel(20, 9), 0u);
    EXPECT_EQ(f.pixel(21, 10), colour2(0, testing_support::kPenTop))
        << "the tile's top row runs along the row";
    EXPECT_EQ(f.pixel(20 + 7, 10 + 7), 0u) << "pen 0 is transparent";
}

TEST(VideoRendererTest, ZoomSetsTheOutputSize) {
    struct Case {
        std::uint8_t index;
        int side;  // 0: nothing drawn
    } cases[] = {{kZoom1, 16}, {kZoomHalf, 8}, {kZoomTwice, 32}, {0, 0}};
    for (const Case& c : cases) {
        VdcFixture f;
        f.loadTiles(SprBase0_2_, kBase0Code_2_, 1, false);
        VdcAtb rec = sprite(40, 50, kBase0Code_2_);
        rec.zoomX = rec.zoomY = c.index;
        f.record(2, rec);
        f.list({2});
        f.render();
        const rectangle box = drawnBox(f);
        if (c.side == 0) {
            EXPECT_TRUE(box.empty()) << int(c.index);
            continue;
        }
        EXPECT_EQ(box.min_x, 50) << int(c.index);
        EXPECT_EQ(box.min_y, 40);
        EXPECT_EQ(box.max_x - box.min_x + 1, c.side);
        EXPECT_EQ(box.max_y - box.min_y + 1, c.side);
    }
}

TEST(VideoRendererTest, ZeroZoomEntrySkipsTheSprite) {
    VdcFixture f;
    f.loadTiles(SprBase0_2_, kBase0Code_2_, 1, false);
    static const ZoomTable zeros = [] {
        ZoomTable t = ConstTable_2_;
        t[5] = 0;
        return t;
    }();
    VDCConst_Addr = zeros.data();
    VdcAtb rec = sprite(40, 50, kBase0Code_2_);
    rec.zoomY = 5;  // horizontal index only
    f.record(2, rec);
    f.record(3, sprite(100, 100, kBase0Code_2_));
    f.list({2, 3});
    f.render();
    EXPECT_TRUE((drawnBox(f) & rectangle{0, 90, 0, 90}).empty());
    EXPECT_NE(f.pixel(100, 100), 0u) << "the test's own table is read";
}

TEST(VideoRendererTest, DepthOrdersSpritesAcrossPasses) {
    VdcFixture f;
    f.loadTiles(SprBase0_2_, kBase0Code_2_, 2, false);
    f.spritePriorities(5, 2, 0, 0);
    const std::uint32_t colourA = colour2(1, TileFillPen(kBase0Code_2_, false));
    const std::uint32_t colourB = colour2(2, TileFillPen(kBase0Code_2_ + 1, false));
    // Entry 2 (depth 2) at priority 5; entry 3 (depth 3) at priority 2 lies
    // under it in pass order yet covers it.
    VdcAtb a = sprite(50, 50, kBase0Code_2_);
    a.palette = 1;
    VdcAtb b = sprite(54, 54, kBase0Code_2_ + 1);
    b.palette = 2;
    b.sizeY = 0x10;
    f.record(2, a);
    f.record(3, b);
    f.list({2, 3});
    f.render();
    EXPECT_EQ(f.pixel(64, 64), colourB);
    EXPECT_EQ(f.pixel(52, 52), colourA);
    EXPECT_EQ(f.pixel(62, 62), colourA) << "through the later sprite's hole";

    // Register 63 draws entry 3 invisibly, but its depth still hides entry 2
    // drawn in the later pass; register 0 is opaque.
    b.bank = std::uint8_t(b.bank | 1 << 4);
    f.record(3, b);
    f.reg(1, 63);
    f.list({2, 3});
    f.render();
    EXPECT_EQ(f.pixel(64, 64), 0u);
    EXPECT_EQ(f.pixel(68, 68), 0u) << "a blend at 0 keeps the black under it";
    EXPECT_EQ(f.pixel(52, 52), colourA);
}

// A sprite of a later pass but an earlier list entry is hidden only where a
// deeper one drew: on the rows that one reached it is tested pixel by pixel,
// on the others it draws at once; zoomed, blended and direct draws alike.
TEST(VideoRendererTest, DepthIsTestedWhereADeeperSpriteDrewAndOnlyThere) {
    VdcFixture f;
    f.loadTiles(SprBase0_2_, kBase0Code_2_, 2, false);
    f.spritePriorities(5, 2, 0, 0);
    const std::uint32_t colourA = colour2(1, TileFillPen(kBase0Code_2_, false));
    const std::uint32_t colourB = colour2(2, TileFillPen(kBase0Code_2_ + 1, false));
    // Entry 3 (depth 3, pass 2), opaque: 16 x 16 at rows 50..65 and columns
    // 54..69, its hole at rows 56..59 and columns 60..63.
    VdcAtb a = sprite(50, 54, kBase0Code_2_);
    a.palette = 1;
    a.sizeY = 0x10;
    a.bank = std::uint8_t(a.bank | 1 << 4);
    f.reg(1, 0);
    // Entry 2 (depth 2, pass 5): twice the size, 32 x 32 at rows and columns
    // 40..71, opaque or blended.
    VdcAtb b = sprite(40, 40, kBase0Code_2_ + 1);
    b.palette = 2;
    b.zoomX = b.zoomY = kZoomTwice;
    for (const int shade : {0, 20}) {
        f.record(2, b);
        f.record(3, a);
        f.reg(0, shade);
        f.list({2, 3});
        f.render();
        const auto alpha = std::uint32_t(varneksh_shade_alpha(shade));
        const std::uint32_t seenB = alpha == 255 ? colourB : varneksh_blend(colourB, 0, alpha);
        EXPECT_EQ(f.pixel(70, 45), seenB) << shade << ": a row the deeper sprite left alone";
        EXPECT_EQ(f.pixel(70, 68), seenB) << shade;
        EXPECT_EQ(f.pixel(50, 60), seenB) << shade << ": left of the deeper sprite on its rows";
        EXPECT_EQ(f.pixel(71, 60), seenB) << shade << ": right of it";
        EXPECT_EQ(f.pixel(66, 52), colourA) << shade << ": under the deeper sprite";
        EXPECT_EQ(f.pixel(56, 60), colourA) << shade;
        EXPECT_EQ(f.pixel(61, 57), seenB) << shade << ": through the deeper sprite's hole";
    }
    // Outside a frame every pixel is tested: a sprite of depth 2 drawn straight
    // over the frame covers depth 2 and leaves depth 3.
    const std::uint32_t* pal = reinterpret_cast<const std::uint32_t*>(VDCPlt_Addr_2_) + 16 * 3;
    varneksh_drawgfxzoom(f.frame(), rectangle{0, kFrameWidth - 1, 0, kFrameHeight - 1}, false, kBase0Code_2_,
                         SprBase0_2_, pal, false, false, 44, 44, 255, kVdcZoomOne, kVdcZoomOne, 2, 2, 2);
    EXPECT_EQ(f.pixel(56, 52), colourA);
    EXPECT_EQ(f.pixel(61, 57), colour2(3, TileFillPen(kBase0Code_2_ + 1, false)));
}

TEST(VideoRendererTest, SpritePastItsImageDrawsOnlyLoadedTiles) {
    VdcFixture f;
    // Two of the four tiles loaded: the image stops after the second.
    f.loadTiles(SprBase0_2_, kBase0Code_2_, 4, false, 0, 2 * 128);
    f.record(2, sprite(20, 20, kBase0Code_2_, 2, 2));
    VdcAtb zoomed = sprite(100, 100, kBase0Code_2_, 2, 2);
    zoomed.zoomX = zoomed.zoomY = kZoomTwice;
    f.record(3, zoomed);
    f.list({2, 3});
    f.render();
    EXPECT_NE(f.pixel(21, 21), 0u);
    EXPECT_NE(f.pixel(37, 21), 0u);
    EXPECT_EQ(f.pixel(21, 37), 0u) << "second tile row is past the image";
    EXPECT_EQ(f.pixel(37, 37), 0u);
    EXPECT_NE(f.pixel(101, 101), 0u);
    EXPECT_EQ(f.pixel(101, 101 + 32 + 1), 0u);

    // No image at all: nothing, and no read through the empty window.
    ClearGfxWindow(SprBase0_2_);
    f.render();
    EXPECT_TRUE(drawnBox(f).empty());
}

TEST(VideoRendererTest, SpriteWindowChoiceByOwnerAndOffset) {
    VdcFixture f;
    SetGfxWindow(SprStage_2_, nullptr, 0, 0x2DB600, 0x34A100);
    SetGfxWindow(SprSpare_2_, nullptr, 0, 0xF14E00, 0xF19000);
    SetGfxWindow(SprStage_3_, nullptr, 0, 0x61A900, 0x832900);
    SetGfxWindow(SprStage_4_, nullptr, 0, 0x1802900, 0x1985500);
    const struct {
        int copy;
        std::uint32_t t;
        const GfxWindow* window;
    } cases[] = {
        {2, 67327, nullptr},          {2, 67328, &SprBase0_2_},   {2, 615679, &SprBase0_2_},
        {2, 615680, nullptr},         {2, 1548544, &SprBase1_2_}, {2, 2995711, &SprBase1_2_},
        {2, 0x2DB600, &SprStage_2_},  {2, 0x34A100, nullptr},     {2, 0xF14E00, &SprSpare_2_},
        {3, 0, &SprBase0_3_},         {3, 6400255, &SprBase0_3_}, {3, 6400256, &SprStage_3_},
        {3, 0x832900, nullptr},       {4, 483327, nullptr},       {4, 483328, &SprBase0_4_},
        {4, 1782144, nullptr},        {4, 2004480, &SprBase1_4_}, {4, 5359359, &SprBase1_4_},
        {4, 22348799, nullptr},       {4, 22348800, &SprZako_4_}, {4, 25176319, &SprZako_4_},
        {4, 0x1802900, &SprStage_4_}, {4, 0x1985500, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(SpriteWindow(c.copy, c.t), c.window) << c.copy << " " << c.t;

    SetGfxWindow(SprMap_2_, nullptr, 0, 0x182CA00, 0x18A1400);
    SetGfxWindow(SprMap_3_, nullptr, 0, 0x2D9EB00, 0x2F12D00);
    EXPECT_EQ(TileWindow(2, 0x182CA00), &SprMap_2_);
    EXPECT_EQ(TileWindow(2, 0x2DB600), &SprStage_2_) << "copy 2's tiles fall back on the stage range";
    EXPECT_EQ(TileWindow(3, 0x2D9EB00), &SprMap_3_);
    EXPECT_EQ(TileWindow(3, 0x61A900), nullptr) << "copy 3's tiles have no fall-back";
    EXPECT_EQ(TileWindow(4, 0x1802900), &SprStage_4_);
    EXPECT_EQ(TileWindow(1, 0x182CA00), nullptr);
}

TEST(VideoRendererTest, WindowHandsOutOnlyWholeLoadedTiles) {
    static const std::uint8_t image[300] = {};
    GfxWindow w;
    SetGfxWindow(w, image, sizeof image, 1000, 5000);
    EXPECT_EQ(w.bytes(1000, 128), image);
    EXPECT_EQ(w.bytes(1172, 128), image + 172);
    EXPECT_EQ(w.bytes(1173, 128), nullptr);
    EXPECT_EQ(w.bytes(999, 1), nullptr);
    EXPECT_TRUE(w.serves(4999));
    EXPECT_FALSE(w.serves(5000));
    ClearGfxWindow(w);
    EXPECT_EQ(w.bytes(1000, 1), nullptr);
    EXPECT_FALSE(w.serves(0));
}

// ---- layers and lines ----

TEST(VideoRendererTest, HorizontalScrollWrapsTheLayer) {
    for (int scroll : {0, 5}) {
        VdcFixture f;
        f.loadTiles(SprMap_2_, 100, 2, false);
        VdcFixture::Layer desc;
        desc.hscroll = scroll;
        f.layer(0, desc);
        for (int m = 0; m < 32; ++m) f.mapWord(desc.mpage, 0, m, m == 31 ? 101 : 100);
        f.render();
        const std::uint32_t left = colour2(0, testing_support::kPenLeft);
        const std::uint32_t fill31 = colour2(0, TileFillPen(101, false));
        if (scroll == 0) {
            EXPECT_EQ(f.pixel(0, 1), left) << "drawn once, from column 0";
            EXPECT_EQ(f.pixel(4, 3), colour2(0, TileFillPen(100, false)));
        } else {
            for (int x = 0; x < 5; ++x) EXPECT_EQ(f.pixel(x, 3), fill31) << x;
            EXPECT_EQ(f.pixel(5, 3), left);
        }
    }
}

TEST(VideoRendererTest, LineTableReplacesAndBlendsRows) {
    VdcFixture f;
    f.loadTiles(SprMap_2_, 100, 1, false);
    VdcFixture::Layer desc;
    desc.priority = 1;
    f.layer(0, desc);
    for (int m = 0; m < 32; ++m)
        for (int l = 0; l < 16; ++l) f.mapWord(desc.mpage, l, m, 100);
    f.linePage(40, 1);
    f.lineWord(40, 3, 0xFF000040);
    f.lineWord(40, 4, 0x12345680);
    f.lineWord(40, 5, 0xFF000000);
    f.render();
    const std::uint32_t fill = colour2(0, TileFillPen(100, false));
    EXPECT_EQ(f.pixel(3, 3), varneksh_blend(0xFF0000, fill, 128));
    for (int x : {0, 7, 319}) EXPECT_EQ(f.pixel(x, 4), 0x123456u) << "a replaced row, even over holes";
    EXPECT_EQ(f.pixel(3, 5), fill) << "level 0 leaves the row";

    // The blend's formula on a plain colour.
    std::uint32_t px = 0x000000FF;
    px = varneksh_blend(0xFF000040u >> 8, px, (0x40 & 0x7F) * 2);
    EXPECT_EQ(px, 0x007F007Fu);

    // A line page past the sprite RAM draws no line blend that frame.
    f.linePage(200, 1);
    f.render();
    EXPECT_EQ(f.pixel(3, 4), fill);
}

// A row the line table fills is left undrawn beneath the fill only while no
// later sprite reads its depths: with a sprite in a later pass the row is
// drawn, and the depth of what lies under the fill still hides that sprite.
TEST(VideoRendererTest, FilledLinesKeepTheDepthsALaterPassReads) {
    VdcFixture f;
    f.loadTiles(SprBase0_2_, kBase0Code_2_, 2, false);
    f.spritePriorities(5, 2, 0, 0);
    const std::uint32_t colourA = colour2(1, TileFillPen(kBase0Code_2_, false));
    // Entry 3 (depth 3) in pass 2 at rows 50..65, entry 2 (depth 2) over the
    // same place in pass 5, which depth hides wherever entry 3 drew.
    VdcAtb a = sprite(50, 50, kBase0Code_2_);
    a.palette = 1;
    a.sizeY = 0x10;
    VdcAtb b = sprite(50, 50, kBase0Code_2_ + 1);
    b.palette = 2;
    f.lineWord(40, 52, 0x12345680);
    for (const int linePass : {3, 7}) {
        f.record(2, b);
        f.record(3, a);
        f.list({2, 3});
        f.linePage(40, linePass);
        f.render();
        EXPECT_EQ(f.pixel(51, 52), 0x123456u) << linePass << ": the filled row";
        EXPECT_EQ(f.pixel(51, 53), colourA) << linePass << ": the next row";
        EXPECT_EQ(f.pixel(51, 51), colourA) << linePass;
        EXPECT_EQ(f.pixel(200, 52), 0x123456u) << linePass << ": the fill spans the row";
    }
}

// ---- what the renderer refuses ----

TEST(VideoRendererTest, MissingBitmapMemoryOrCanvasDrawsNothingAndReportsOnce) {
    VdcFixture f;
    AssertLogClear();
    bitmap_rgb32 none(BITMAP_FORMAT_RGB32, 32, nullptr, 0, 0, 0);
    const rectangle clip{0, kFrameWidth - 1, 0, kFrameHeight - 1};
    varneksh_state_screen_update_varneksh(none, clip);
    varneksh_state_screen_update_varneksh(none, clip);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("no frame bitmap"));

    f.frame().fill(0x11223344, clip);
    varneksh_state_video_end();
    f.render();
    f.render();
    EXPECT_EQ(AssertLogCount(), 2);
    EXPECT_TRUE(AssertLogHas("no sprite canvas"));
    EXPECT_EQ(f.pixel(100, 100), 0x11223344u) << "nothing written";
    varneksh_state_video_start();
    f.render();
    EXPECT_EQ(f.pixel(100, 100), 0u);

    VdcMemoryFree();
    f.frame().fill(0x11223344, clip);
    f.render();
    EXPECT_TRUE(AssertLogHas("no video memory"));
    EXPECT_EQ(f.pixel(100, 100), 0x11223344u);
    VdcMemoryAlloc();
}

TEST(VideoRendererTest, ClipIsHeldInsideTheBitmap) {
    VdcFixture f;
    f.loadTiles(SprBase0_2_, kBase0Code_2_, 1, false);
    f.record(2, sprite(0, 310, kBase0Code_2_));
    f.list({2});
    // A 315-column view of the frame: the sprite must stop at its edge.
    bitmap_rgb32 narrow(BITMAP_FORMAT_RGB32, 32, f.frame().base(), 315, 224, kFrameWidth);
    f.frame().fill(0x55, rectangle{0, kFrameWidth - 1, 0, kFrameHeight - 1});
    varneksh_state_screen_update_varneksh(narrow, rectangle{0, 1000, -50, 1000});
    EXPECT_NE(f.pixel(314, 1), 0u);
    EXPECT_EQ(f.pixel(315, 1), 0x55u);
}

TEST(VideoRendererTest, MissingTilesFeedTheMarkers) {
    struct Case {
        int mapVer;
        std::uint32_t code;
        std::int32_t sta, end;
    } cases[] = {
        {2, 65386, -1, 0},  // low codes are not noted
        {2, 70000, 70000 * 128, 70000 * 128},
        {4, 0x2CF4500 / 128, -1, 0},  // the one offset copy 4 ignores
        {4, 300000, 300000 * 128, 300000 * 128 + 128},
        {4, 1000, -1, 1000 * 128 + 128},  // start only from 30000000 on
    };
    for (const Case& c : cases) {
        VdcFixture f;
        MapVer = c.mapVer;
        VdcFixture::Layer desc;
        f.layer(0, desc);
        f.mapWord(desc.mpage, 0, 0, c.code);
        f.render();
        EXPECT_EQ(bg_mem_sta, c.sta) << c.code;
        EXPECT_EQ(bg_mem_end, c.end) << c.code;
        EXPECT_EQ(sp_mem_sta, -1);
        EXPECT_EQ(sp_mem_end, 0);
    }
    VdcFixture f;
    MapVer = 2;
    VdcFixture::Layer desc;
    f.layer(0, desc);
    f.mapWord(desc.mpage, 0, 0, 70001);
    f.mapWord(desc.mpage, 0, 1, 70000);
    f.mapWord(desc.mpage, 0, 2, 300000);  // past the highest end copy 2 notes
    f.render();
    EXPECT_EQ(bg_mem_sta, 70000 * 128);
    EXPECT_EQ(bg_mem_end, 70001 * 128);
}

}  // namespace
