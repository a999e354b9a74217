// The video renderer over a crowded frame, against a plain per-pixel renderer
// written here from the drawing rules: each pixel computes its zoomed source
// position, looks its tile up in the window, tests depth and goes through one
// general blend. Both render the frame once first and must agree bit for bit.
// The ratio case times rounds of both in one run (the thread's own time, the
// best round of each): the renderer should reach at least 6 times the
// reference's frames a second and 2,000 frames a second on one core, with no
// allocation in a frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "arcade/bigendian.h"
#include "arcade/boot_state.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "bench/counting_new.h"
#include "play/video/gfx_windows.h"
#include "play/video/video_renderer.h"
#include "support/vdc_fixture.h"
#include "time_target.h"

namespace {

using testing_support::VdcFixture;

// A tile is 16 x 16 pixels, so it takes 128 bytes at 4 bits a pixel and 256 at 8. Dividing a byte
// offset by that size gives the tile number that sprite records and map words carry: 0x10700 / 128
// is tile 0x20E.
constexpr std::uint32_t kBase0 = 0x10700 / 128;    // copy 2's base 0, 4 bits
constexpr std::uint32_t kStage8 = 0x2DB600 / 256;  // copy 2's stage range, 8 bits
constexpr std::uint32_t kMap = 0x182CA00 / 128;    // copy 2's map range, 4 bits
constexpr int kCodes = 64;
constexpr int kLinePage = 40;

// ---- the fixture ----

struct Scene {
    VdcFixture f;
    std::uint16_t list[kVdcPrtEntries] = {};

    Scene() {
        // The fixed seed gives each benchmark the same scene. All picks share one generator, so
        // adding or moving one changes everything picked after it.
        std::mt19937 rnd(20261231);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
        f.loadTiles(SprBase0_2_, kBase0, kCodes, false);
        f.loadTiles(SprStage_2_, kStage8, kCodes, true, 0x34A100);
        f.loadTiles(SprMap_2_, kMap, kCodes, false);
        // These priorities interleave with the layer priorities 0, 2 and 4 set below, so that
        // sprites and layers cover each other in turn.
        f.spritePriorities(1, 3, 5, 6);
        f.reg(1, 20);    // constant
        f.reg(2, 0x80);  // per pen
        for (int rec = 2; rec < kVdcAtbRecords; ++rec) {
            const bool bpp8 = pick(0, 1) == 1;
            // The first tile stops four short of the end, because a 2 x 2 sprite uses four tiles
            // in a row: the highest pick, 60, reaches tile 63 of the 64 loaded.
            const std::uint32_t code = (bpp8 ? kStage8 : kBase0) + std::uint32_t(pick(0, kCodes - 4));
            VdcAtb r = testing_support::SpriteAt(0, pick(-24, 230), pick(-24, 326), code);
            const int wide = pick(1, 2), high = pick(1, 2);
            // The names run crosswise: sizeX takes the height and the vertical flip, sizeY the
            // width, the horizontal flip and, in bits 4 and 5, the priority group.
            r.sizeX = std::uint8_t((high - 1) | (pick(0, 1) ? 0x80 : 0));
            r.sizeY = std::uint8_t((wide - 1) | pick(0, 3) << 4 | (pick(0, 1) ? 0x80 : 0));
            // Three in four zoomed, 0.7x to 1.6x (indexes 44..101 of the table).
            if (pick(0, 3) != 0) {
                r.zoomX = std::uint8_t(pick(44, 101));
                r.zoomY = std::uint8_t(pick(44, 101));
            }
            r.palette = std::uint8_t(pick(0, 15));
            const int mode = pick(0, 3);  // a quarter constant, a quarter per pen
            // Bits 4 to 6 choose the blend register and bit 7 marks 8-bit tiles. Modes 0 and 3
            // both choose register 0. The OR keeps the low bits already in bank, where the top of
            // the tile code is read from.
            r.bank = std::uint8_t(r.bank | (mode == 1 ? 1 : mode == 2 ? 2 : 0) << 4 | (bpp8 ? 0x80 : 0));
            f.record(rec, r);
        }
        // 1022 entries over records 2..895, the first ones listed twice.
        VDCPrt_Addr[0] = 0;
        VDCPrt_Addr[1] = 1;
        // Entry 895 names record 895 and entry 896 wraps round to record 2.
        for (int k = 2; k < kVdcPrtEntries; ++k)
            VDCPrt_Addr[k] = std::uint16_t(2 + (k - 2) % (kVdcAtbRecords - 2));
        Prt_Cnt = kVdcPrtEntries;
        std::memcpy(list, VDCPrt_Addr, sizeof list);

        VdcFixture::Layer opaque;
        opaque.cpage = 9, opaque.mpage = 10, opaque.priority = 0, opaque.hscroll = 37, opaque.vscroll = 11;
        VdcFixture::Layer perPen;
        // A 32-row map is 32 x 32 words of 4 bytes, which fills pages 12 and 13, so the next map
        // can start no earlier than page 14.
        perPen.cpage = 9, perPen.mpage = 12, perPen.priority = 2, perPen.bpp8 = true, perPen.rows32 = true;
        perPen.perPen = true, perPen.hscroll = 100, perPen.vscroll = 300;
        VdcFixture::Layer constant;
        constant.cpage = 9, constant.mpage = 14, constant.priority = 4, constant.shade = 40;
        constant.hscroll = 200, constant.vscroll = 50;
        const VdcFixture::Layer* layers[] = {&opaque, &perPen, &constant};
        for (int j = 0; j < 3; ++j) {
            const VdcFixture::Layer& desc = *layers[j];
            f.layer(j, desc);
            for (int l = 0; l < (desc.rows32 ? 32 : 16); ++l)
                for (int m = 0; m < 32; ++m)
                    f.mapWord(desc.mpage, l, m,
                              ((desc.bpp8 ? kStage8 : kMap) + std::uint32_t(pick(0, kCodes - 1))) |
                                  std::uint32_t(pick(0, 15)) << 24);
        }
        f.linePage(kLinePage, 7);
        for (int y = 0; y < kFrameHeight; ++y) {
            // A word with bit 7 set replaces the row with its colour, 1 to 127 in the low bits
            // blends the colour in, and zero leaves the row alone. Row 21 divides by both 7 and 3
            // and is replaced, because that test comes first.
            std::uint32_t word = 0;
            if (y % 7 == 0)
                word = std::uint32_t(pick(0, 0xFFFFFF)) << 8 | 0x80;
            else if (y % 3 == 0)
                word = std::uint32_t(pick(0, 0xFFFFFF)) << 8 | std::uint32_t(pick(1, 127));
            f.lineWord(kLinePage, y, word);
        }
    }

    // The kernel lists anew for every drawn frame; the renderer rewrites it.
    void relist() {
        // A second frame would otherwise take a rewritten entry for a fresh one: record 5 at
        // priority 3 becomes 3 * 4096 + 20, whose low ten bits would then name record 20.
        std::memcpy(VDCPrt_Addr, list, sizeof list);
        Prt_Cnt = kVdcPrtEntries;
    }
};

// ---- the reference ----

std::uint32_t generalPixel(int alpha, std::uint32_t colour, std::uint32_t dest, std::uint32_t pen) {
    // Blends one pixel at a weight out of 256. An alpha of -1 takes the weight from the table by
    // pen; 255 from either source becomes 256, which returns the colour without blending.
    std::uint32_t a;
    if (alpha == 255)
        a = 256;
    else if (alpha == -1)
        a = varneksh_state.alphatable[pen] == 255 ? 256 : varneksh_state.alphatable[pen];
    else
        a = std::uint32_t(alpha);
    if (a == 256) return colour;
    return varneksh_blend(colour, dest, a);
}

// An 8-bit tile has 16 bytes a row, a 4-bit tile 8 with the even pixel in the high nibble. Pixel
// (5, 2) of a 4-bit tile is the low nibble of byte 2 * 8 + 2 = 18.
std::uint32_t pixelPen(const std::uint8_t* tile, bool bpp8, int x, int y) {
    if (bpp8) return tile[y * 16 + x];
    const std::uint8_t b = tile[y * 8 + x / 2];
    return (x & 1) ? b & 15u : std::uint32_t(b >> 4);
}

// Draws the sprite of one list entry, which referenceFrame must have rewritten first: the record
// number is read from bits 2 to 11. The entry's index also serves as the sprite's depth.
void referenceSprite(bitmap_rgb32& bm, const rectangle& clip, int index) {
    const std::uint32_t rec = (VDCPrt_Addr[index] & 0xFFF) >> 2;
    const std::uint8_t* p = VDCAtb_Addr + rec * 16;
    const std::uint32_t w0 = ReadHost32(p), w1 = ReadHost32(p + 4), w2 = ReadHost32(p + 8);
    const std::uint32_t code = (w2 >> 16) | ((w2 >> 8) & 7) << 16;
    const std::uint32_t zx = VDCConst_Addr[w1 >> 24], zy = VDCConst_Addr[(w1 >> 8) & 0xFF];
    // A zero zoom step must leave here, since the output size below divides by it.
    if (code == 0 || zx == 0 || zy == 0) return;
    const int owner = int((w0 >> 12) & 7);
    // The owner bits pick the copy that both the tiles and the palette come from; every owner
    // above 1 uses copy 4.
    const int copy = owner == 0 ? 2 : owner == 1 ? 3 : 4;
    const bool bpp8 = (w2 & 0x8000) != 0;
    const std::uint32_t size = bpp8 ? 256 : 128;
    const GfxWindow* gfx = SpriteWindow(copy, code * size);
    if (gfx == nullptr) return;
    const std::uint8_t* pltBytes = copy == 2 ? VDCPlt_Addr_2_ : copy == 3 ? VDCPlt_Addr_3_ : VDCPlt_Addr_4_;
    const auto* pal = reinterpret_cast<const std::uint32_t*>(pltBytes) + 16 * (w2 & 0xFF);
    const std::uint8_t reg = SysReg_Addr[kVideoRegOffset + ((w2 >> 12) & 7)];
    const int alpha = (reg & 0x80) ? -1 : varneksh_shade_alpha(reg);
    const bool flipX = (w1 & 0x800000) != 0, flipY = (w1 & 0x80) != 0;
    const int column = VdcSigned10(std::uint16_t(w0 >> 16)), row = VdcSigned10(std::uint16_t(w0));
    const int wide = int((w1 >> 16) & 15) + 1, high = int(w1 & 15) + 1;
    // The zoom value is the source step for one output pixel, in 1/1024ths, and the size is
    // rounded to the nearest pixel. For one tile, a step of 1024 gives 16 pixels, and 768 gives
    // 21, the last of which reads source pixel 20 * 768 >> 10 = 15, still inside the tile.
    const int outW = int(((std::uint32_t(wide) << 24) / zx + 512) >> 10);
    const int outH = int(((std::uint32_t(high) << 24) / zy + 512) >> 10);
    for (int oy = 0; oy < outH; ++oy) {
        const int y = row + oy;
        if (y < clip.min_y || y > clip.max_y) continue;
        // A flip counts from the far end of the zoomed output, not of the source, so rounding
        // falls differently from a mirrored copy of the unflipped sprite.
        const int sy = (flipY ? (outH - 1 - oy) * int(zy) : oy * int(zy)) >> 10;
        for (int ox = 0; ox < outW; ++ox) {
            const int x = column + ox;
            if (x < clip.min_x || x > clip.max_x) continue;
            const int sx = (flipX ? (outW - 1 - ox) * int(zx) : ox * int(zx)) >> 10;
            // Tiles run row by row through the sprite: in one two tiles wide, source pixel (20,
            // 17) lies in tile code + 1 * 2 + 1.
            const std::uint32_t c = code + std::uint32_t((sy >> 4) * wide + (sx >> 4));
            const std::uint8_t* tile = gfx->bytes(c * size, size);
            if (tile == nullptr) continue;
            const std::uint32_t pen = pixelPen(tile, bpp8, sx & 15, sy & 15);
            if (pen == 0) continue;
            // Later list entries win whatever pass they are drawn in: where entry 50 was drawn at
            // priority 1, entry 30 at priority 3 is rejected. Transparent pens leave before this
            // point and do not claim the depth; translucent pixels do claim it.
            std::uint16_t& z = VdcZBuffer[y * kFrameWidth + x];
            if (index < z) continue;
            z = std::uint16_t(index);
            std::uint32_t& d = bm.pix<std::uint32_t>(y, x);
            d = generalPixel(alpha, pal[pen], d, pen);
        }
    }
}

// Draws one unzoomed tile. Layers neither test nor set the depth buffer, so only the order of the
// passes decides what they cover.
void referenceTile(bitmap_rgb32& bm, const rectangle& clip, bool bpp8, const std::uint8_t* tile,
                   const std::uint32_t* pal, int column, int row, int alpha) {
    for (int ty = 0; ty < 16; ++ty)
        for (int tx = 0; tx < 16; ++tx) {
            const int x = column + tx, y = row + ty;
            if (x < clip.min_x || x > clip.max_x || y < clip.min_y || y > clip.max_y) continue;
            const std::uint32_t pen = pixelPen(tile, bpp8, tx, ty);
            if (pen == 0) continue;
            std::uint32_t& d = bm.pix<std::uint32_t>(y, x);
            d = generalPixel(alpha, pal[pen], d, pen);
        }
}

void referenceLayer(bitmap_rgb32& bm, const rectangle& clip, int j, int priority) {
    const std::uint8_t* regs = SysReg_Addr + kVideoRegOffset;
    const std::uint32_t sw = std::uint32_t(regs[30]) << 8 | regs[31];
    // Each layer has four bits of the switch word, layer 0 the highest: 8 turns it on, 4 means
    // 8-bit tiles and 1 means 32 rows.
    const std::uint32_t nibble = (sw >> (12 - 4 * j)) & 15;
    if (!(nibble & 8)) return;
    const std::uint8_t* page = VDCAtb_Addr + std::size_t(regs[24 + j] & 0x7F) * 0x800;
    const std::uint32_t control = ReadHost32(page + 0x7F0 + 4 * j), scroll = ReadHost32(page + 0x3F0 + 4 * j);
    const std::uint32_t mapPage = control & 0xFF;
    if (int(control >> 24) != priority || mapPage < 10 || mapPage > 31) return;
    const int alpha = (control & 0x8000) ? -1 : varneksh_shade_alpha(int(control >> 8));
    const bool bpp8 = (nibble & 4) != 0;
    const int rows = (nibble & 1) ? 32 : 16, height = rows * 16;
    const int hs = int(scroll & 0x1FF), vs = int((scroll >> 16) & 0x3FF);
    const std::uint32_t size = bpp8 ? 256 : 128;
    const auto* pal = reinterpret_cast<const std::uint32_t*>(VDCPlt_Addr_2_);
    for (int l = 0; l < rows; ++l)
        for (int m = 0; m < 32; ++m) {
            const std::uint32_t word = ReadHost32(VDCAtb_Addr + mapPage * 0x800 + 4 * (l * 32 + m));
            const std::uint32_t t = (word & 0x7FFFF) * size;
            const GfxWindow* gfx = TileWindow(2, t);
            const std::uint8_t* tile = gfx ? gfx->bytes(t, size) : nullptr;
            if (tile == nullptr) continue;
            // A scrolled tile can straddle the edge of the 512-pixel plane, so it is drawn again
            // one plane back. With a scroll of 37, column 29 lands at 501 and its copy at -11,
            // which supplies pixels 0 to 4. Without scroll no tile straddles, and the copy is
            // skipped.
            const int x = (hs + 16 * m) & 511, y = (vs + 16 * l) & (height - 1);
            for (int dx : {0, 512})
                for (int dy : {0, height}) {
                    if ((dx && !hs) || (dy && !vs)) continue;
                    referenceTile(bm, clip, bpp8, tile, pal + 16 * (word >> 24), x - dx, y - dy, alpha);
                }
        }
}

void referenceFrame(bitmap_rgb32& bm) {
    const rectangle clip{0, kFrameWidth - 1, 0, kFrameHeight - 1};
    // Depths left from the last frame would reject this frame's lower entries.
    std::memset(VdcZBuffer, 0, kZBufferSize);
    bm.fill(0, clip);
    const std::uint8_t* regs = SysReg_Addr + kVideoRegOffset;
    const std::uint32_t pri =
        std::uint32_t(regs[8]) << 24 | std::uint32_t(regs[9]) << 16 | std::uint32_t(regs[10]) << 8 | regs[11];
    if (Prt_Cnt > kVdcPrtEntries) Prt_Cnt = kVdcPrtEntries;
    for (int k = 2; k < Prt_Cnt; ++k) {
        // The entry becomes priority * 4096 + record * 4. The record part stays below 4096, so the
        // drawing loop can read the priority from the top four bits.
        const std::uint32_t rec = VDCPrt_Addr[k] & 0x3FF;
        const std::uint32_t group = (ReadHost32(VDCAtb_Addr + rec * 16 + 4) >> 20) & 3;
        VDCPrt_Addr[k] = std::uint16_t(((pri >> (28 - 4 * group)) & 15) * 4096 + rec * 4);
    }
    // Within a priority, sprites come first, then layers 0 to 3, then the line page. A sprite
    // priority above 7 matches no pass and is not drawn.
    for (int i = 0; i < 8; ++i) {
        for (int k = 2; k < Prt_Cnt; ++k)
            if ((VDCPrt_Addr[k] >> 12) == i) referenceSprite(bm, clip, k);
        for (int j = 0; j < 4; ++j) referenceLayer(bm, clip, j, i);
        if ((regs[11] & 15) != i || regs[28] >= 128) continue;
        for (int y = 0; y < kFrameHeight; ++y) {
            const std::uint32_t L = ReadHost32(VDCAtb_Addr + regs[28] * 0x800 + 0x400 + 4 * y);
            for (int x = 0; x < kFrameWidth; ++x) {
                std::uint32_t& d = bm.pix<std::uint32_t>(y, x);
                if (L & 0x80)
                    d = L >> 8;
                else if (L & 0x7F)
                    d = varneksh_blend(L >> 8, d, (L & 0x7F) * 2);
            }
        }
    }
}

// ---- the benchmarks ----

void renderFrame(Scene& s) {
    s.relist();
    s.f.render();
}

void referenceRender(Scene& s) {
    s.relist();
    referenceFrame(s.f.frame());
}

// Renders with both and compares; the frame holds what the renderer drew.
bool agree(Scene& s) {
    // Both draw into the same bitmap, so the reference's pixels are copied out before the renderer
    // overwrites them.
    referenceRender(s);
    const bitmap_rgb32& bm = s.f.frame();
    std::vector<std::uint32_t> expected(std::size_t(kFrameWidth) * kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) expected[std::size_t(y) * kFrameWidth + x] = s.f.pixel(x, y);
    renderFrame(s);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            if (expected[std::size_t(y) * kFrameWidth + x] != bm.pix<std::uint32_t>(y, x)) return false;
    return true;
}

// Checks the picture once, then times Render. The count of allocations starts after the check,
// which allocates a vector of its own.
template <void (*Render)(Scene&)>
void runFrames(benchmark::State& state) {
    Scene scene;
    if (!agree(scene)) {
        state.SkipWithError("the renderer and the reference disagree");
        return;
    }
    const long before = g_news.load();
    for (auto _ : state) {
        Render(scene);
        benchmark::DoNotOptimize(scene.f.pixel(160, 112));
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    state.counters["frames"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (allocated != 0) state.SkipWithError("a frame allocated");
}

void BM_RenderFrame(benchmark::State& state) {
    runFrames<renderFrame>(state);
}

// The same frame on the plain rows, where the machine has wider ones.
void BM_RenderFramePlainRows(benchmark::State& state) {
    // The switch outlives this function, so it is set before the agreement check, to cover the
    // plain rows too, and put back for the benchmarks that follow.
    varneksh_use_wide_rows(false);
    runFrames<renderFrame>(state);
    varneksh_use_wide_rows(true);
}

void BM_RenderFrameReference(benchmark::State& state) {
    runFrames<referenceRender>(state);
}

double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Gives the mean seconds a frame, so that rounds of different lengths can be compared.
template <void (*Render)(Scene&)>
double roundSeconds(Scene& scene, int frames) {
    const double t0 = threadSeconds();
    for (int i = 0; i < frames; ++i) {
        Render(scene);
        benchmark::DoNotOptimize(scene.f.pixel(160, 112));
    }
    return (threadSeconds() - t0) / frames;
}

void BM_RenderFrameRatio(benchmark::State& state) {
    Scene scene;
    if (!agree(scene)) {
        state.SkipWithError("the renderer and the reference disagree");
        return;
    }
    double fast = 1e300, reference = 1e300;
    const long before = g_news.load();
    for (auto _ : state) {
        fast = std::min(fast, roundSeconds<renderFrame>(scene, 20));
        reference = std::min(reference, roundSeconds<referenceRender>(scene, 4));
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("a frame allocated");
    // Both targets are worked out before they are combined, so a missed speedup does not skip the
    // frame rate. At 0.4 ms against 3 ms a frame, the speedup is 7.5 and the rate 2,500, and both
    // hold.
    const bool faster = Target(state, "speedup", fast > 0 ? reference / fast : 0, Bound::AtLeast, 6);
    const bool rate = Target(state, "frames/s", fast > 0 ? 1 / fast : 0, Bound::AtLeast, 2000);
    TimeTarget(state, faster && rate, "under 6 times the reference, or under 2,000 frames a second");
}

}  // namespace

BENCHMARK(BM_RenderFrame);
BENCHMARK(BM_RenderFramePlainRows);
BENCHMARK(BM_RenderFrameReference);
BENCHMARK(BM_RenderFrameRatio);
