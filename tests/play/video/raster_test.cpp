/*
 * Checks the bitmap, palette and graphics element types of the raster code by their sizes,
 * pointers and pixel values. Bitmaps either own aligned memory with a margin around it or wrap
 * memory held elsewhere, and the tests follow who frees what through wrap, resize and reset.
 * Palettes are reference counted: bitmaps and clients each hold a reference, and raw colours pass
 * through contrast, brightness and gamma into an adjusted list per group. Clients then collect
 * which adjusted entries changed since they last asked. Graphics elements are checked as plain
 * descriptions of tile data, without any drawing.
 */
#include "play/video/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/log.h"
#include "play/video/raster_gfx.h"
#include "play/video/raster_palette.h"

namespace {

// Addresses are compared as integers, which allows the remainder by 128 and an ordering between
// pointers that may not lie in the same array.
std::uintptr_t addr(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

void expect_clip(const bitmap_t& b, int min_x, int max_x, int min_y, int max_y) {
    EXPECT_EQ(b.cliprect().min_x, min_x);
    EXPECT_EQ(b.cliprect().max_x, max_x);
    EXPECT_EQ(b.cliprect().min_y, min_y);
    EXPECT_EQ(b.cliprect().max_y, max_y);
}

// Clip bounds are inclusive, so 0 to -1 is the empty range. The pixel pointers are left out here;
// callers check base() and owned() themselves where it matters.
void expect_empty(const bitmap_t& b) {
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.height(), 0);
    EXPECT_EQ(b.rowpixels(), 0);
    expect_clip(b, 0, -1, 0, -1);
}

// ---- bitmaps ----

TEST(RasterBitmapTest, AllocateAlignsRowsAndClearsMemory) {
    struct Case {
        int bpp, width, height, xslop, yslop;
        int rowpixels;
    };
    // Each row holds the width plus the slop on both sides, rounded up to whole 128-byte blocks.
    // At 16 bits, 10 + 2 * 4 = 18 pixels round up to 64, which is 128 bytes; at 32 bits, 33 pixels
    // need 132 bytes and so take two blocks, 64 pixels.
    const Case cases[] = {
        {32, 320, 224, 0, 0, 320},  // ten 128-byte blocks a row
        {8, 100, 10, 2, 0, 128},   {16, 10, 5, 4, 3, 64}, {64, 3, 2, 1, 1, 16},
        {32, 33, 1, 0, 0, 64},     {4, 10, 10, 0, 0, 0},  // below a byte a pixel rows have no length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bpp << " bits " << c.width << " x " << c.height);
        bitmap_t b(BITMAP_FORMAT_INVALID, c.bpp, c.width, c.height, c.xslop, c.yslop);
        EXPECT_EQ(b.rowpixels(), c.rowpixels);
        EXPECT_EQ(b.width(), c.width);
        EXPECT_EQ(b.height(), c.height);
        EXPECT_EQ(b.bpp(), c.bpp);
        expect_clip(b, 0, c.width - 1, 0, c.height - 1);
        // The extra 127 bytes leave room to move the base up to the next multiple of 128. For the
        // 16-bit case this is 16 * (5 + 6) * 64 / 8 + 127 = 1535 bytes.
        const int bytes = c.bpp * (c.height + 2 * c.yslop) * c.rowpixels / 8 + 127;
        ASSERT_EQ(b.owned_bytes(), bytes);
        EXPECT_EQ(addr(b.base()) % 128, 0u);
        const auto* mem = static_cast<const std::uint8_t*>(b.owned());
        // Bytes in front of pixel (0, 0): the top slop rows and the left slop of its own row. For
        // the 16-bit case that is 2 * (4 + 64 * 3) = 392. The base is the first aligned address at
        // or after it, hence less than 128 bytes further on.
        const std::size_t lead = static_cast<std::size_t>(c.bpp / 8) * (c.xslop + c.rowpixels * c.yslop);
        EXPECT_GE(addr(b.base()), addr(mem) + lead);
        EXPECT_LT(addr(b.base()), addr(mem) + lead + 128);
        for (int i = 0; i < bytes; ++i) ASSERT_EQ(mem[i], 0) << i;
    }
}

TEST(RasterBitmapTest, SlopTakesDrawingPastEveryEdge) {
    bitmap_t b(BITMAP_FORMAT_INVALID, 16, 20, 6, 4, 3);
    const auto lo = addr(b.owned());
    const auto hi = lo + static_cast<std::uintptr_t>(b.owned_bytes());
    // One past each edge and the far corners of the margin.
    const int points[][2] = {{-1, 0}, {20, 0}, {0, -1}, {0, 6}, {-1, -1}, {20, 6}, {-4, -3}, {23, 8}};
    for (const auto& p : points) {
        // pix() takes the row first, so the pair is swapped.
        std::uint16_t& px = b.pix<std::uint16_t>(p[1], p[0]);
        ASSERT_GE(addr(&px), lo);
        ASSERT_LE(addr(&px) + 2, hi);
        px = 0xBEEF;
    }
    EXPECT_EQ(b.pix<std::uint16_t>(-3, -4), 0xBEEF);
}

TEST(RasterBitmapTest, EmptySizesStayEmpty) {
    // A zero or negative size on either axis empties both axes, so no bitmap ends up with a width
    // but no height.
    const int sizes[][2] = {{0, 10}, {10, 0}, {-5, 10}, {10, -1}};
    for (const auto& s : sizes) {
        bitmap_t b(BITMAP_FORMAT_RGB32, 32, s[0], s[1]);
        expect_empty(b);
        EXPECT_EQ(b.base(), nullptr);
        EXPECT_EQ(b.owned(), nullptr);
        b.fill(0x11223344, {0, 9, 0, 9});  // nothing to fill, nothing touched
    }
}

TEST(RasterBitmapTest, SizesThatCannotBeHeldLeaveItEmpty) {
    struct Case {
        int bpp, width, height, xslop, yslop;
    };
    // The sizes have to be worked out in something wider than int: 65536 * 32768 pixels of 4 bytes
    // are 2^33 bytes, and a wrapped product could look like a small, valid request.
    const Case cases[] = {
        {32, 1 << 16, 1 << 15, 0, 0},  // 8 GiB
        {64, INT_MAX, 1, 0, 0},        // the row length does not fit
        {8, 10, INT_MAX, 0, INT_MAX},  // rows past any size
        {32, 10, 10, -1, 0},           // a negative margin would start before the memory
        {32, 10, 10, 0, -2},
    };
    for (const Case& c : cases) {
        // Clearing the log for each case makes sure the message found below comes from this
        // allocation and not from the one before.
        platform::clearLog();
        bitmap_t b(BITMAP_FORMAT_INVALID, c.bpp, 4, 4);
        // The bitmap already owns 4 x 4 pixels. A failed allocation must give those up too, and
        // not keep the old memory under the new size.
        b.allocate(c.width, c.height, c.xslop, c.yslop);
        expect_empty(b);
        EXPECT_EQ(b.owned(), nullptr);
        EXPECT_TRUE(platform::logContains("cannot be held")) << c.width << " x " << c.height;

        // resize() has its own path for reusing memory, so it gets the same impossible sizes on a
        // bitmap that already owns some.
        bitmap_t r(BITMAP_FORMAT_INVALID, c.bpp, 4, 4);
        r.resize(c.width, c.height, c.xslop, c.yslop);
        expect_empty(r);
        EXPECT_EQ(r.owned(), nullptr);
    }
}

TEST(RasterBitmapTest, WrapFreesOwnedMemoryOnceAndNeverForeignMemory) {
    std::vector<std::uint32_t> first(64 * 8), second(40 * 10);
    auto* b = new bitmap_t(BITMAP_FORMAT_RGB32, 32, 50, 50);
    ASSERT_NE(b->owned(), nullptr);
    // The 50 x 50 pixels the bitmap owned are freed here. From now on it merely points into the
    // vector, so owned() is null while base() is not.
    b->wrap(first.data(), 60, 8, 64);
    EXPECT_EQ(b->owned(), nullptr);
    EXPECT_EQ(b->owned_bytes(), 0);
    EXPECT_EQ(b->base(), first.data());
    EXPECT_EQ(b->rowpixels(), 64);
    expect_clip(*b, 0, 59, 0, 7);
    // The second wrap replaces a foreign pointer, so there must be nothing to free this time.
    b->wrap(second.data(), 40, 10, 40);
    EXPECT_EQ(b->base(), second.data());
    EXPECT_EQ(b->format(), BITMAP_FORMAT_RGB32);
    EXPECT_EQ(b->bpp(), 32);
    expect_clip(*b, 0, 39, 0, 9);
    // Row 9, column 39 is element 9 * 40 + 39 = 399, the last one of the vector; a wrong row
    // length would write somewhere else.
    b->pix<std::uint32_t>(9, 39) = 7;
    delete b;  // the sanitizers see a foreign free or a leak
    EXPECT_EQ(second.back(), 7u);

    bitmap_t foreign(BITMAP_FORMAT_RGB32, 32, first.data(), 64, 8, 64);
    EXPECT_EQ(foreign.base(), first.data());
    EXPECT_EQ(foreign.owned(), nullptr);
    expect_clip(foreign, 0, 63, 0, 7);
}

// Fills an 8 x 6 picture inside a foreign buffer with 12-pixel rows, and
// checks every byte of the buffer: the overlap takes the colour, the rest
// (including the ends of the rows) keeps its marker.
template <typename T>
void check_fill(int bpp, std::uint32_t colour, const rectangle& rect, const rectangle& painted) {
    // Rows are 12 pixels long but only 8 belong to the picture, so a fill that runs past the right
    // edge shows up in columns 8 to 11.
    constexpr int kRow = 12, kW = 8, kH = 6;
    std::vector<T> mem(kRow * kH);
    std::memset(mem.data(), 0xEE, mem.size() * sizeof(T));
    T marker;
    // Built from bytes in the same way as the buffer, so the marker is right for any pixel width.
    // None of the fill colours used here turns into it, so painted and untouched pixels can't be
    // confused.
    std::memset(&marker, 0xEE, sizeof(T));
    bitmap_t b(BITMAP_FORMAT_INVALID, bpp, mem.data(), kW, kH, kRow);
    b.fill(colour, rect);
    // Narrow pixels keep the low bits and wide ones are zero-extended: 0x11223344 becomes 0x44,
    // 0x3344, 0x11223344 and 0x0000000011223344.
    const T want = static_cast<T>(colour);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kRow; ++x) {
            const bool in = !painted.empty() && x >= painted.min_x && x <= painted.max_x &&
                            y >= painted.min_y && y <= painted.max_y;
            ASSERT_EQ(mem[static_cast<std::size_t>(y * kRow + x)], in ? want : marker)
                << bpp << " bits, colour " << std::hex << colour << std::dec << " at " << x << "," << y;
        }
    }
}

TEST(RasterBitmapTest, FillCoversOnlyTheOverlapWithTheClip) {
    struct Area {
        rectangle rect, painted;
    };
    // Each pair is the rectangle asked for and what it leaves after clipping to columns 0 to 7 and
    // rows 0 to 5. So 5..20 by -3..2 paints 5..7 by 0..2.
    const Area areas[] = {
        {{2, 5, 1, 3}, {2, 5, 1, 3}},    {{5, 20, -3, 2}, {5, 7, 0, 2}},  // past the right and top edges
        {{-4, 0, 4, 9}, {0, 0, 4, 5}},   {{-100, 100, -100, 100}, {0, 7, 0, 5}},
        {{8, 12, 0, 5}, {0, -1, 0, -1}},                                  // entirely outside
        {{0, 7, 6, 6}, {0, -1, 0, -1}},  {{4, 3, 0, 5}, {0, -1, 0, -1}},  // inverted
    };
    // The first two colours repeat one byte, which a plain byte fill could handle; the third has
    // four different bytes and shows whether the pixel width is respected.
    for (std::uint32_t colour : {0x00000000u, 0x11111111u, 0x11223344u}) {
        for (const Area& a : areas) {
            check_fill<std::uint8_t>(8, colour, a.rect, a.painted);
            check_fill<std::uint16_t>(16, colour, a.rect, a.painted);
            check_fill<std::uint32_t>(32, colour, a.rect, a.painted);
            // 64 bits: every colour zero-extended, not only the ones that repeat a byte.
            check_fill<std::uint64_t>(64, colour, a.rect, a.painted);
        }
    }
    check_fill<std::uint16_t>(16, 0x5A5A0102u, {0, 7, 0, 5}, {0, 7, 0, 5});  // only the low half counts
}

TEST(RasterBitmapTest, ViewsStayInsideTheirSource) {
    bitmap_t src(BITMAP_FORMAT_INVALID, 16, 40, 30, 2, 2);
    auto* base = static_cast<std::uint8_t*>(src.base());
    // The row step in bytes. 40 + 2 * 2 = 44 pixels round up to 64, so a step is 128 bytes.
    const std::ptrdiff_t row = src.rowpixels() * 2;

    struct Case {
        rectangle sub;
        int x, y, width, height;  // where the view lands; width 0 for none
    };
    // The view starts at the rectangle's corner after clipping. 30..60 by -5..4 is cut to 30..39
    // by 0..4, which is 10 x 5 pixels starting at column 30, row 0. Rectangles beside the source
    // or turned inside out give an empty view.
    const Case cases[] = {
        {{5, 14, 3, 7}, 5, 3, 10, 5},     {{30, 60, -5, 4}, 30, 0, 10, 5},  // clipped to the source
        {{40, 50, 0, 10}, 0, 0, 0, 0},                                      // beside it
        {{-20, -1, -20, -1}, 0, 0, 0, 0}, {{10, 9, 0, 5}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sub.min_x << ".." << c.sub.max_x << ", " << c.sub.min_y << ".." << c.sub.max_y);
        // Views can be made by the constructor or by wrap(). The wrapped one starts with 8 x 8
        // pixels of its own, so the wrap must also free those.
        bitmap_t made(BITMAP_FORMAT_INVALID, 16, src, c.sub);
        bitmap_t wrapped(BITMAP_FORMAT_INVALID, 16, 8, 8);
        wrapped.wrap(src, c.sub);
        for (const bitmap_t* v : {&made, &wrapped}) {
            EXPECT_EQ(v->width(), c.width);
            EXPECT_EQ(v->height(), c.height);
            if (c.width == 0) {
                EXPECT_EQ(v->base(), nullptr);
                expect_empty(*v);
                continue;
            }
            // A view shares the source's memory and its row length; only the starting point moves.
            // For the first case that is 3 * 128 + 5 * 2 = 394 bytes past the base.
            EXPECT_EQ(v->base(), base + c.y * row + c.x * 2);
            EXPECT_EQ(v->rowpixels(), src.rowpixels());
            expect_clip(*v, 0, c.width - 1, 0, c.height - 1);
        }
        EXPECT_EQ(wrapped.owned(), nullptr);
        // The rectangle is far larger than any view, so the view's own clip has to stop the fill.
        wrapped.fill(0x7777, {0, 100, 0, 100});
    }
    // The views painted inside the source only.
    EXPECT_EQ(src.pix<std::uint16_t>(0, 39), 0x7777);
    EXPECT_EQ(src.pix<std::uint16_t>(4, 30), 0x7777);
    EXPECT_EQ(src.pix<std::uint16_t>(0, 40), 0);
    EXPECT_EQ(src.pix<std::uint16_t>(-1, 39), 0);
    EXPECT_EQ(src.pix<std::uint16_t>(5, 30), 0);
}

TEST(RasterBitmapTest, OnlyTheWrappedViewHoldsThePalette) {
    // A new palette starts with one reference, held by the caller. set_palette() takes a second
    // one, so the caller can give up its own and leave the bitmap in charge.
    palette_t* pal = palette_alloc(4, 1);
    auto* src = new bitmap_t(BITMAP_FORMAT_INVALID, 32, 16, 16);
    src->set_palette(pal);
    palette_deref(pal);  // the source's reference is the only one now

    // The constructor makes a view of the pixels alone, while wrap() also takes a reference to the
    // source's palette.
    bitmap_t made(BITMAP_FORMAT_INVALID, 32, *src, {0, 3, 0, 3});
    EXPECT_EQ(made.palette(), nullptr);
    std::vector<std::uint32_t> keep(16 * 16);
    bitmap_t wrapped(BITMAP_FORMAT_INVALID, 32, keep.data(), 16, 16, 16);
    wrapped.wrap(*src, {0, 3, 0, 3});
    EXPECT_EQ(wrapped.palette(), pal);
    // The pixels go away with the source, because a view doesn't own them. After this only the
    // palette may be looked at through the view.
    delete src;
    // Still alive through the view (the sanitizers would see a use after free).
    EXPECT_EQ(palette_get_num_colors(wrapped.palette()), 4);

    // A view of itself keeps the memory it lies in.
    bitmap_t self(BITMAP_FORMAT_INVALID, 8, 16, 16);
    self.pix<std::uint8_t>(5, 6) = 9;
    // Wrapping normally frees owned memory first, which here would pull it out from under the new
    // view. The view starts at column 4, row 5, so the marked pixel at row 5, column 6 moves to
    // row 0, column 2.
    self.wrap(self, {4, 15, 5, 15});
    EXPECT_EQ(self.width(), 12);
    EXPECT_EQ(self.pix<std::uint8_t>(0, 2), 9);
}

TEST(RasterBitmapTest, ResizeReusesMemoryAndKeepsThePalette) {
    palette_t* pal = palette_alloc(2, 1);
    bitmap_t b(BITMAP_FORMAT_INVALID, 32, 64, 32);
    b.set_palette(pal);
    const void* mem = b.owned();
    const int bytes = b.owned_bytes();

    // This needs 32 * (8 + 2) * 4 + 127 = 1407 bytes, and 64 * 32 * 4 + 127 = 8319 are there, so
    // the memory stays. The base still has to move: 2 pixels and one row of 32 of slop put it at
    // least 136 bytes in.
    b.resize(16, 8, 2, 1);
    EXPECT_EQ(b.owned(), mem);
    EXPECT_EQ(b.owned_bytes(), bytes);
    EXPECT_EQ(b.rowpixels(), 32);
    EXPECT_EQ(b.width(), 16);
    expect_clip(b, 0, 15, 0, 7);
    EXPECT_EQ(addr(b.base()) % 128, 0u);
    EXPECT_GE(addr(b.base()), addr(mem) + 4 * (2 + 32));
    EXPECT_EQ(b.palette(), pal);

    // An empty size hides the pixels but keeps the block, so a later resize can use it again.
    b.resize(0, 8);
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.height(), 0);
    expect_clip(b, 0, -1, 0, -1);
    EXPECT_EQ(b.owned(), mem);

    // 100 pixels round up to a row of 128, and 128 * 40 * 4 + 127 = 20607 bytes no longer fit, so
    // a larger block replaces the old one. The palette must survive the exchange.
    b.resize(100, 40);
    EXPECT_GT(b.owned_bytes(), bytes);
    EXPECT_EQ(b.rowpixels(), 128);
    expect_clip(b, 0, 99, 0, 39);
    EXPECT_EQ(b.palette(), pal);
    // Writing the last pixel lets a memory checker notice a block that is too small.
    b.pix<std::uint32_t>(39, 99) = 1;

    b.reset();
    expect_empty(b);
    EXPECT_EQ(b.palette(), nullptr);
    EXPECT_EQ(b.owned(), nullptr);
    EXPECT_EQ(palette_get_num_colors(pal), 2);  // the reference given back, ours still held
    palette_deref(pal);
}

TEST(RasterBitmapTest, FrameBitmapWrapsTheScreenBuffer) {
    EXPECT_EQ(g_bitmap.format(), BITMAP_FORMAT_RGB32);
    EXPECT_EQ(g_bitmap.bpp(), 32);
    // g_bitmap is global, so this holds only if other tests leave it reset, as this one does at
    // its end.
    expect_empty(g_bitmap);
    EXPECT_EQ(g_bitmap.base(), nullptr);

    // 0x46000 bytes is 320 * 224 * 4, exactly one frame with no slop or padding.
    std::vector<std::uint8_t> screen(0x46000);
    g_bitmap.wrap(screen.data(), 320, 224, 320);
    EXPECT_EQ(g_bitmap.width(), 320);
    EXPECT_EQ(g_bitmap.height(), 224);
    EXPECT_EQ(g_bitmap.rowpixels(), 320);
    expect_clip(g_bitmap, 0, 319, 0, 223);
    EXPECT_EQ(g_bitmap.palette(), nullptr);
    EXPECT_EQ(g_bitmap.format(), 5);
    // The last pixel of the bitmap has to end on the last byte of the buffer.
    g_bitmap.pix<std::uint32_t>(223, 319) = 0xFFFFFFFF;
    EXPECT_EQ(screen[0x46000 - 1], 0xFF);
    g_bitmap.wrap(screen.data(), 320, 224, 320);  // every stage start wraps again
    EXPECT_EQ(g_bitmap.base(), screen.data());
    g_bitmap.reset();
}

// ---- palettes ----

struct PaletteDeleter {
    // Drops a single reference, so a palette that a client or bitmap still holds outlives the
    // smart pointer.
    void operator()(palette_t* p) const { palette_deref(p); }
};
using PalettePtr = std::unique_ptr<palette_t, PaletteDeleter>;

TEST(RasterPaletteTest, StartsNeutralWithBlackAndWhiteAtTheEnd) {
    // Each group has its own adjusted copy of the 5 colours, so entries 0 to 14 are 3 groups of 5.
    // Black and white follow at 15 and 16, which makes 17 in all.
    PalettePtr p(palette_alloc(5, 3));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(palette_get_num_colors(p.get()), 5);
    EXPECT_EQ(palette_get_num_groups(p.get()), 3);
    EXPECT_EQ(palette_get_max_index(p.get()), 17);
    EXPECT_EQ(palette_get_black_entry(p.get()), 15);
    EXPECT_EQ(palette_get_white_entry(p.get()), 16);
    // Raw colours and their contrasts exist once per colour, not once per group, so this loop
    // stops at 5.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(palette_entry_list_raw(p.get())[i], 0xFF000000u);
        EXPECT_EQ(palette_entry_get_contrast(p.get(), i), 1.0f);
    }
    for (int i = 0; i < 16; ++i) EXPECT_EQ(palette_entry_list_adjusted(p.get())[i], 0xFF000000u) << i;
    EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), 16), 0xFFFFFFFFu);
    EXPECT_EQ(palette_entry_list_adjusted_rgb15(p.get())[15], 0);
    EXPECT_EQ(palette_entry_list_adjusted_rgb15(p.get())[16], 0x7FFF);
}

TEST(RasterPaletteTest, CountsThatCannotBeHeldGiveNone) {
    EXPECT_EQ(palette_alloc(-1, 1), nullptr);
    EXPECT_EQ(palette_alloc(4, -2), nullptr);
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would pass for an empty palette if
    // the product weren't checked.
    EXPECT_EQ(palette_alloc(1 << 16, 1 << 16), nullptr);
    EXPECT_EQ(palette_alloc(INT_MAX, 1), nullptr);  // no room for the two extra entries
    // No colours is a valid count, unlike a negative one. Only the two fixed entries remain, black
    // at 0 and white at 1.
    PalettePtr none(palette_alloc(0, 4));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(palette_get_max_index(none.get()), 2);
    EXPECT_EQ(palette_entry_get_adjusted_color(none.get(), 1), 0xFFFFFFFFu);
}

TEST(RasterPaletteTest, AdjustmentsOfAGrey) {
    struct Case {
        const char* name;
        void (*apply)(palette_t*);
        std::uint32_t raw, adjusted;
    };
    // A channel is multiplied by the contrasts, then brightness adds (b - 1) * 256, and the result
    // is held to 0..255. The combined case gives 0x40 = 64, times 0.5 * 2 * 0.5 is 32, plus 0.0625
    // * 256 = 16 makes 48, or 0x30. Gamma 2.2 raises 128 / 255 to the power 1 / 2.2, about 0.731,
    // which is 186 or 0xBA. The unusual alphas show that none of this touches the top byte.
    const Case cases[] = {
        {"brightness 1.5 adds 128", [](palette_t* p) { palette_set_brightness(p, 1.5f); }, 0xFF404040,
         0xFFC0C0C0},
        {"brightness 0 takes 256", [](palette_t* p) { palette_set_brightness(p, 0.0f); }, 0xFFFFFFFF,
         0xFF000000},
        {"contrast 0.5", [](palette_t* p) { palette_set_contrast(p, 0.5f); }, 0xFF404040, 0xFF202020},
        {"contrast past the top", [](palette_t* p) { palette_set_contrast(p, 8.0f); }, 0xFF404040,
         0xFFFFFFFF},
        {"gamma 2.2", [](palette_t* p) { palette_set_gamma(p, 2.2f); }, 0xFF808080, 0xFFBABABA},
        {"gamma 1", [](palette_t* p) { palette_set_gamma(p, 1.0f); }, 0x80123456, 0x80123456},
        {"colour contrast", [](palette_t* p) { palette_entry_set_contrast(p, 1, 0.25f); }, 0xFF404040,
         0xFF101010},
        {"every factor multiplies",
         [](palette_t* p) {
             palette_set_contrast(p, 0.5f);
             palette_group_set_contrast(p, 0, 2.0f);
             palette_entry_set_contrast(p, 1, 0.5f);
             palette_group_set_brightness(p, 0, 1.0625f);
         },
         0xFF404040, 0xFF303030},
        {"alpha stays", [](palette_t* p) { palette_set_brightness(p, 1.25f); }, 0x12000040, 0x12404080},
    };
    for (const Case& c : cases) {
        PalettePtr p(palette_alloc(2, 2));
        palette_entry_set_color(p.get(), 1, c.raw);
        // The colour is set before the adjustment, so each setter has to recompute entries that
        // already exist.
        c.apply(p.get());
        EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), 1), c.adjusted) << c.name;
        const std::uint32_t a = c.adjusted;
        // The 15-bit form keeps the top five bits of each channel, red highest. 0xC0 becomes 0xC0
        // >> 3 = 24 in each field.
        const std::uint16_t rgb15 =
            static_cast<std::uint16_t>(((a >> 19) & 31) << 10 | ((a >> 11) & 31) << 5 | ((a >> 3) & 31));
        EXPECT_EQ(palette_entry_list_adjusted_rgb15(p.get())[1], rgb15) << c.name;
        // The raw colour must stay as given; otherwise repeated adjustments would build on each
        // other's results.
        EXPECT_EQ(palette_entry_get_color(p.get(), 1), c.raw) << c.name;
    }
}

TEST(RasterPaletteTest, GroupsAdjustOnlyTheirOwnColours) {
    PalettePtr p(palette_alloc(3, 2));
    for (int i = 0; i < 3; ++i) palette_entry_set_color(p.get(), i, 0xFF404040);
    palette_group_set_brightness(p.get(), 1, 1.25f);
    palette_group_set_contrast(p.get(), 0, 0.5f);
    // Colour i of group g sits at g * 3 + i. Group 0 halves 0x40 to 0x20, and group 1 adds 0.25 *
    // 256 = 64 to reach 0x80.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), i), 0xFF202020u);
        EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), 3 + i), 0xFF808080u);
    }
    // Black and white never change.
    palette_set_brightness(p.get(), 1.5f);
    EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), 6), 0xFF000000u);
    EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), 7), 0xFFFFFFFFu);
}

TEST(RasterPaletteTest, ClientsSeeEachChangeOnce) {
    // 40 colours in 2 groups make 80 entries, one bit each, so the dirty list fills two words and
    // half of a third.
    PalettePtr p(palette_alloc(40, 2));
    palette_client* a = palette_client_alloc(p.get());
    palette_client* b = palette_client_alloc(p.get());
    EXPECT_EQ(palette_client_get_palette(a), p.get());
    int lo = -1, hi = -1;

    // At first everything is changed.
    const std::uint32_t* bits = palette_client_get_dirty_list(a, &lo, &hi);
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 79);
    EXPECT_EQ(bits[0], 0xFFFFFFFFu);
    // Entries 64 to 79 use the low 16 bits. The range ends at 79 because black and white never
    // change and are not reported.
    EXPECT_EQ(bits[2], 0xFFFFu);
    // Asking for the list also clears it, so a second call with no change in between returns null.
    EXPECT_EQ(palette_client_get_dirty_list(a, &lo, &hi), nullptr);

    palette_entry_set_color(p.get(), 33, 0xFF102030);
    bits = palette_client_get_dirty_list(a, &lo, &hi);
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(lo, 33);
    // The range spans 33 to 73, but the entries between are clean, so the bits have to be
    // consulted too. 73 is word 2, bit 9, because 73 - 64 = 9.
    EXPECT_EQ(hi, 73);  // the same colour in the second group
    EXPECT_EQ(bits[0], 0u);
    EXPECT_EQ(bits[1], 1u << 1);
    EXPECT_EQ(bits[2], 1u << 9);
    EXPECT_EQ(palette_client_get_dirty_list(a, &lo, &hi), nullptr);

    // One group's colour: the range [i, i] once.
    palette_group_set_contrast(p.get(), 0, 0.0f);
    palette_client_get_dirty_list(a, &lo, &hi);
    palette_entry_set_color(p.get(), 7, 0xFF808080);
    bits = palette_client_get_dirty_list(a, &lo, &hi);
    ASSERT_NE(bits, nullptr);
    // Colour 7 is still black in group 0 and so isn't dirty there; just 40 + 7 = 47 changes, which
    // is word 1, bit 15.
    EXPECT_EQ(lo, 47);
    EXPECT_EQ(hi, 47);
    EXPECT_EQ(bits[1], 1u << 15);
    EXPECT_EQ(bits[0], 0u);  // the first gathering's bits are gone
    EXPECT_EQ(palette_client_get_dirty_list(a, &lo, &hi), nullptr);

    // The same colour again changes nothing.
    palette_entry_set_color(p.get(), 7, 0xFF808080);
    EXPECT_EQ(palette_client_get_dirty_list(a, &lo, &hi), nullptr);

    // The other client gathered everything since it began.
    bits = palette_client_get_dirty_list(b, &lo, &hi);
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 79);

    palette_client_free(a);
    // Changing a colour after a client is freed checks that the palette no longer writes to it.
    // Group 0 stays black at contrast 0, so entry 40 alone becomes dirty.
    palette_entry_set_color(p.get(), 0, 0xFFFFFFFF);
    bits = palette_client_get_dirty_list(b, &lo, &hi);
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(lo, 40);
    EXPECT_EQ(hi, 40);

    // A client keeps its palette alive.
    palette_t* raw = p.release();
    palette_deref(raw);
    EXPECT_EQ(palette_get_num_colors(palette_client_get_palette(b)), 40);
    palette_client_free(b);
}

TEST(RasterPaletteTest, OutOfRangeSettersChangeNothing) {
    PalettePtr p(palette_alloc(4, 2));
    palette_entry_set_color(p.get(), 2, 0xFF404040);
    palette_client* c = palette_client_alloc(p.get());
    int lo, hi;
    // Takes away the initial everything-changed state. Without this, the null expected at the end
    // could not show that the setters changed nothing.
    palette_client_get_dirty_list(c, &lo, &hi);
    const std::vector<std::uint32_t> before(palette_entry_list_adjusted(p.get()),
                                            palette_entry_list_adjusted(p.get()) + 10);

    // 4, 8 and 9 are valid places in the adjusted list, the second group and black and white, but
    // not valid raw colours. Checking against the longer list would let them through.
    for (int bad : {-1, 4, 8, 9, INT_MIN, INT_MAX}) palette_entry_set_color(p.get(), bad, 0xFFFFFFFF);
    for (int bad : {-1, 4, INT_MAX}) palette_entry_set_contrast(p.get(), bad, 4.0f);
    for (int bad : {-1, 2, INT_MIN}) {
        palette_group_set_brightness(p.get(), bad, 2.0f);
        palette_group_set_contrast(p.get(), bad, 4.0f);
    }
    // The first range begins past the last colour and the second is reversed, so both are empty
    // once clipped.
    palette_normalize_range(p.get(), 4, 10, 0, 255);
    palette_normalize_range(p.get(), 3, 1, 0, 255);
    EXPECT_EQ(std::vector<std::uint32_t>(palette_entry_list_adjusted(p.get()),
                                         palette_entry_list_adjusted(p.get()) + 10),
              before);
    EXPECT_EQ(palette_client_get_dirty_list(c, &lo, &hi), nullptr);

    // Reading out of range gives neutral values instead: opaque black for a colour and 1 for a
    // contrast.
    for (int bad : {-1, 4, INT_MAX}) {
        EXPECT_EQ(palette_entry_get_color(p.get(), bad), 0xFF000000u);
        EXPECT_EQ(palette_entry_get_contrast(p.get(), bad), 1.0f);
    }
    for (int bad : {-1, 10, INT_MAX}) EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), bad), 0xFF000000u);
    palette_client_free(c);
}

TEST(RasterPaletteTest, NormalizeSpreadsLuminanceUpToTheTop) {
    PalettePtr p(palette_alloc(4, 2));
    palette_entry_set_color(p.get(), 0, 0xFF000000);
    palette_entry_set_color(p.get(), 1, 0xFFFFFFFF);
    palette_entry_set_color(p.get(), 2, 0xFF808080);
    palette_entry_set_color(p.get(), 3, 0xFF00FF00);  // outside the range
    // The range -3 to 1 is clipped to colours 0 and 1. Their luminances, 0 and 255, are stretched
    // onto 10 to 200, which are 0x0A and 0xC8.
    palette_normalize_range(p.get(), -3, 1, 10, 200);
    EXPECT_EQ(palette_entry_get_color(p.get(), 0), 0xFF0A0A0Au);
    EXPECT_EQ(palette_entry_get_color(p.get(), 1), 0xFFC8C8C8u);  // not 201
    EXPECT_EQ(palette_entry_get_color(p.get(), 2), 0xFF808080u);
    EXPECT_EQ(palette_entry_get_color(p.get(), 3), 0xFF00FF00u);
    // Both groups show the new colours.
    EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), 1), 0xFFC8C8C8u);
    EXPECT_EQ(palette_entry_get_adjusted_color(p.get(), 5), 0xFFC8C8C8u);

    // Without limits greys keep their luminance, and the range may run past the end.
    const std::uint32_t greys[] = {0xFF000000, 0xFF404040, 0xFF808080, 0xFFC8C8C8, 0xFFFEFEFE, 0xFFFFFFFF};
    PalettePtr q(palette_alloc(6, 1));
    for (int i = 0; i < 6; ++i) palette_entry_set_color(q.get(), i, greys[i]);
    // A limit of -1 stands for the luminance found in the range itself. These greys already reach
    // from 0 to 255, so each is mapped onto itself, including the near-white 0xFE, which must not
    // round up.
    palette_normalize_range(q.get(), 0, 100, -1, -1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(palette_entry_get_color(q.get(), i), greys[i]) << i;

    // A lone colour takes lum_min and keeps its hue, fully opaque.
    palette_entry_set_color(q.get(), 0, 0x40FF0000);
    // With a single colour the luminance range has no width, so dividing by it has to be avoided.
    // The red comes back as 254 rather than 255, and the alpha of 0x40 becomes 0xFF.
    palette_normalize_range(q.get(), 0, 0, -1, -1);
    EXPECT_EQ(palette_entry_get_color(q.get(), 0), 0xFFFE0000u);
    palette_entry_set_color(q.get(), 0, 0xFF808080);
    // The lone grey takes the lower limit, 50 or 0x32, even though its own luminance of 128 lies
    // above both limits.
    palette_normalize_range(q.get(), 0, 0, 50, 60);
    EXPECT_EQ(palette_entry_get_color(q.get(), 0), 0xFF323232u);
}

// ---- graphics elements ----

TEST(RasterGfxTest, ElementsDescribeTheirTiles) {
    // Offsets are in bits. A row is two bytes, each with four pixels: plane 0 in one half of the
    // byte and plane 1 four bits on, which is why pixel 4 jumps to bit 8. Eight rows of 16 bits
    // make the 16 bytes of a tile.
    static const std::uint32_t planes[] = {0, 4};
    static const std::uint32_t xs[] = {0, 1, 2, 3, 8, 9, 10, 11};
    static const std::uint32_t ys[] = {0, 16, 32, 48, 64, 80, 96, 112};
    const gfx_layout layout{8, 8, 256, 2, planes, xs, ys, 16};
    // One tile's worth of bytes is enough although the layout declares 256 elements, since the
    // element is only described here and nothing is decoded.
    const std::uint8_t data[16] = {};
    gfx_init();

    gfx_element e(layout, data);
    EXPECT_FALSE(e.raw());
    EXPECT_EQ(e.source(), data);
    EXPECT_EQ(e.elements(), 256);
    EXPECT_EQ(e.planes(), 2);
    EXPECT_EQ(e.tilebytes(), 16);
    // The element refers to the offset tables by pointer, so a layout's tables have to live as
    // long as the element; here they are static.
    EXPECT_EQ(e.layout().xoffset, xs);
    EXPECT_EQ(e.width(), 8);
    EXPECT_EQ(e.height(), 8);

    struct Clip {
        int x, w, y, h;
        int want_x, want_w, want_y, want_h;
    };
    // The start is held to 0..8 first, then the end. For x = 6 and w = 10 the end stops at 8 and
    // leaves 2; for y = -3 and h = 20 the end at 17 is cut to 8. A start past the edge leaves a
    // size of 0.
    const Clip clips[] = {
        {2, 4, 1, 6, 2, 4, 1, 6},
        {6, 10, -3, 20, 6, 2, 0, 8},  // held inside the tile
        {9, 1, 8, 1, 8, 0, 8, 0},
    };
    for (const Clip& c : clips) {
        e.set_source_clip(c.x, c.w, c.y, c.h);
        EXPECT_EQ(e.xoffs(), c.want_x);
        EXPECT_EQ(e.width(), c.want_w);
        EXPECT_EQ(e.yoffs(), c.want_y);
        EXPECT_EQ(e.height(), c.want_h);
        // Clipping narrows the part that is used but not the tile's own size, so a later clip can
        // widen it again.
        EXPECT_EQ(e.origwidth(), 8);
    }

    // The last clip left the element with width 0, so this also checks that a new layout opens the
    // clip to the full 16 x 4 tile. The 128 bytes of a tile are 4 rows of 32.
    e.set_raw_layout(data, 16, 4, 3, 32, 128);
    EXPECT_TRUE(e.raw());
    EXPECT_EQ(e.origwidth(), 16);
    EXPECT_EQ(e.width(), 16);
    EXPECT_EQ(e.height(), 4);
    EXPECT_EQ(e.elements(), 3);
    EXPECT_EQ(e.rowbytes(), 32);
    EXPECT_EQ(e.tilebytes(), 128);
    // Raw data has no bit planes to gather, so the old plane table must be gone and not left
    // pointing at the previous layout.
    EXPECT_EQ(e.layout().planeoffset, nullptr);
}

}  // namespace
