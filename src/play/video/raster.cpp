/*
 * Manages where a bitmap's pixels live: in a block it owns, in foreign memory, or inside another
 * bitmap. Whichever way is used, m_base, the size and the row length are set to describe the same
 * pixels, and fill works from those and the clip. Only an owned block is ever freed, through
 * m_alloc, while the palette is held by a counted reference.
 */
#include "play/video/raster.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/base/log.h"
#include "play/video/raster_palette.h"

bitmap_rgb32 g_bitmap(BITMAP_FORMAT_RGB32, 32, 0, 0, 0, 0);

namespace {

// Owned rows start on this boundary and are whole multiples of it.
constexpr int kAlign = 128;

// Tells whether memset can produce the value: 0 and 0xFFFFFFFF pass, 0xFF000000 does not.
template <typename T>
bool bytes_all_equal(T value) {
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    return std::all_of(b, b + sizeof(T), [&](std::uint8_t x) { return x == b[0]; });
}

// Fills rows of w pixels, stride bytes apart: with a byte fill when every byte
// of the value is the same, else by copying the first row into the others.
template <typename T>
void fill_rows(std::uint8_t* first, std::ptrdiff_t stride, int w, int rows, T value) {
    const std::size_t rowbytes = static_cast<std::size_t>(w) * sizeof(T);
    if (bytes_all_equal(value)) {
        for (int y = 0; y < rows; ++y)
            std::memset(first + y * stride, static_cast<std::uint8_t>(value), rowbytes);
        return;
    }
    std::fill_n(reinterpret_cast<T*>(first), w, value);
    for (int y = 1; y < rows; ++y) std::memcpy(first + y * stride, first, rowbytes);
}

}  // namespace

// The depth must be set before the body runs, since layout_for and place_base compute from m_bpp.
bitmap_t::bitmap_t(bitmap_format format, int bpp, int width, int height, int xslop, int yslop)
    : m_format(format), m_bpp(bpp) {
    allocate(width, height, xslop, yslop);
}

bitmap_t::bitmap_t(bitmap_format format, int bpp, void* base, int width, int height, int rowpixels)
    : m_format(format), m_bpp(bpp) {
    wrap(base, width, height, rowpixels);
}

// Nothing ties the view to the source's lifetime, so the source's pixels must stay in place while
// the view is used.
bitmap_t::bitmap_t(bitmap_format format, int bpp, bitmap_t& source, const rectangle& sub)
    : m_format(format), m_bpp(bpp) {
    view_of(source, sub);
}

bitmap_t::~bitmap_t() {
    release();
}

bitmap_rgb32::~bitmap_rgb32() = default;

// Leaves m_base and the size as they were, possibly pointing at freed memory, so a caller that
// keeps the bitmap must set them next.
void bitmap_t::release() {
    if (m_palette) palette_deref(m_palette);
    m_palette = nullptr;
    delete[] m_alloc;
    m_alloc = nullptr;
    m_allocbytes = 0;
}

// The clip always becomes the whole picture; a size of 0 x 0 gives a maximum of -1 and so an empty
// clip.
void bitmap_t::set_size(int width, int height, int rowpixels) {
    m_width = width;
    m_height = height;
    m_rowpixels = rowpixels;
    m_cliprect = {0, width - 1, 0, height - 1};
}

void bitmap_t::reset() {
    release();
    m_base = nullptr;
    set_size(0, 0, 0);
}

// The old block is freed before base is stored, so base must not point into memory this bitmap
// owns.
void bitmap_t::wrap(void* base, int width, int height, int rowpixels) {
    release();
    m_base = base;
    set_size(width, height, rowpixels);
}

void bitmap_t::view_of(const bitmap_t& source, const rectangle& sub) {
    // Clipped to the source's picture, so the view never reaches outside its memory.
    const rectangle r = sub & source.m_cliprect;
    if (r.empty() || source.m_base == nullptr) {
        m_base = nullptr;
        set_size(0, 0, 0);
        return;
    }
    // With 32 bits a pixel, rows of 512 pixels and a corner at x 8, y 2, the offset is (8 + 2 *
    // 512) * 32 / 8 = 4128 bytes.
    const std::ptrdiff_t offset =
        (static_cast<std::ptrdiff_t>(r.min_x) + static_cast<std::ptrdiff_t>(r.min_y) * source.m_rowpixels) *
        source.m_bpp / 8;
    m_base = static_cast<std::uint8_t*>(source.m_base) + offset;
    // The row length stays the source's, because the view's rows are still that far apart in
    // memory.
    set_size(r.max_x - r.min_x + 1, r.max_y - r.min_y + 1, source.m_rowpixels);
}

void bitmap_t::wrap(const bitmap_t& source, const rectangle& sub) {
    palette_t* palette = source.m_palette;
    // Taken before the old reference is dropped: for a view of itself the count goes 1, 2, 1,
    // where the other order would reach 0 and free the palette.
    if (palette) palette_ref(palette);
    if (&source == this) {
        // A view of itself still lies in its own memory: keep that until the end.
        if (m_palette) palette_deref(m_palette);
    } else {
        release();
    }
    view_of(source, sub);
    m_palette = palette;
}

// Rounds the row up to a multiple of kAlign bytes. A 320 x 224 picture at 32 bits with xslop 8
// spans 336 pixels; k is 32, so a row takes 352 pixels and the block 224 * 352 * 4 + 127 = 315519
// bytes.
bool bitmap_t::layout_for(int width, int height, int xslop, int yslop, int& rowpixels, int& bytes) const {
    if (xslop < 0 || yslop < 0) return false;
    const std::int64_t k = m_bpp < 8 ? 0 : kAlign / (m_bpp / 8);
    std::int64_t rp = 0;
    if (k > 0) {
        const std::int64_t span = static_cast<std::int64_t>(width) + 2 * static_cast<std::int64_t>(xslop);
        rp = k * ((span + k - 1) / k);
    }
    const std::int64_t rows = static_cast<std::int64_t>(height) + 2 * static_cast<std::int64_t>(yslop);
    std::int64_t bits = 0;
    // Checked multiplication, since a signed overflow would be undefined before the range test
    // below could see it.
    if (__builtin_mul_overflow(rows, rp, &bits) ||
        __builtin_mul_overflow(bits, static_cast<std::int64_t>(m_bpp), &bits))
        return false;
    // place_base may push the first pixel up to kAlign - 1 bytes forward, and these extra bytes
    // make room for that.
    const std::int64_t total = bits / 8 + (kAlign - 1);
    // The first pixel's offset before alignment must leave the pixels inside the block.
    const std::int64_t lead = static_cast<std::int64_t>(m_bpp / 8) * (xslop + rp * yslop);
    if (rp > INT32_MAX || total > INT32_MAX || lead < 0 || lead > total - (kAlign - 1)) return false;
    rowpixels = static_cast<int>(rp);
    bytes = static_cast<int>(total);
    return true;
}

// Aligns the first visible pixel, not the start of the margin. If the address after the margins is
// 16 past a boundary, pad is 112; if it is on one, pad is 0. Rows from layout_for are whole
// multiples of kAlign, so the later rows line up too.
void bitmap_t::place_base(int xslop, int yslop, int rowpixels) {
    const std::ptrdiff_t lead =
        static_cast<std::ptrdiff_t>(m_bpp / 8) * (xslop + static_cast<std::ptrdiff_t>(rowpixels) * yslop);
    const auto at = reinterpret_cast<std::uintptr_t>(m_alloc) + static_cast<std::uintptr_t>(lead);
    const std::uintptr_t pad = (kAlign - at % kAlign) % kAlign;
    m_base = m_alloc + lead + static_cast<std::ptrdiff_t>(pad);
}

void bitmap_t::allocate(int width, int height, int xslop, int yslop) {
    reset();
    if (width <= 0 || height <= 0) return;
    int rowpixels = 0;
    int bytes = 0;
    if (!layout_for(width, height, xslop, yslop, rowpixels, bytes)) {
        platform::log(platform::LogLevel::Error, "bitmap",
                      "size %d x %d with slop %d, %d at %d bits cannot be held", width, height, xslop, yslop,
                      m_bpp);
        return;
    }
    m_alloc = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bytes)]();
    if (m_alloc == nullptr) {
        platform::log(platform::LogLevel::Error, "bitmap", "no memory for %d bytes", bytes);
        return;
    }
    m_allocbytes = bytes;
    set_size(width, height, rowpixels);
    place_base(xslop, yslop, rowpixels);
}

void bitmap_t::resize(int width, int height, int xslop, int yslop) {
    if (width < 1 || height < 1) {
        // The memory stays for a later resize.
        set_size(0, 0, 0);
        return;
    }
    int rowpixels = 0;
    int bytes = 0;
    // Over foreign memory m_allocbytes is 0, so this branch is taken and the foreign pixels are
    // not laid out anew. A size that does not fit comes here as well, and allocate then logs it
    // and leaves the bitmap empty.
    if (!layout_for(width, height, xslop, yslop, rowpixels, bytes) || m_allocbytes < bytes) {
        palette_t* keep = m_palette;  // the reference passes through allocate untouched
        m_palette = nullptr;
        allocate(width, height, xslop, yslop);
        m_palette = keep;
        return;
    }
    set_size(width, height, rowpixels);
    place_base(xslop, yslop, rowpixels);
}

void bitmap_t::set_palette(palette_t* palette) {
    // The new reference comes first, so setting the palette already held cannot free it in
    // between.
    if (palette) palette_ref(palette);
    if (m_palette) palette_deref(m_palette);
    m_palette = palette;
}

void bitmap_t::fill(std::uint32_t colour, const rectangle& rect) {
    const rectangle r = rect & m_cliprect;
    if (r.empty() || m_base == nullptr) return;
    std::uint8_t* first = static_cast<std::uint8_t*>(m_base) + offset_of(r.min_x, r.min_y);
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(m_rowpixels) * m_bpp / 8;
    const int w = r.max_x - r.min_x + 1;
    const int rows = r.max_y - r.min_y + 1;
    // The cast keeps the low bits: 0x12345678 fills as 0x78 at 8 bits and 0x5678 at 16. A depth
    // not listed draws nothing.
    switch (m_bpp) {
        case 8:
            fill_rows(first, stride, w, rows, static_cast<std::uint8_t>(colour));
            break;
        case 16:
            fill_rows(first, stride, w, rows, static_cast<std::uint16_t>(colour));
            break;
        case 32:
            fill_rows(first, stride, w, rows, colour);
            break;
        // Zero-extended; only colour 0 has all eight bytes equal.
        case 64:
            fill_rows(first, stride, w, rows, static_cast<std::uint64_t>(colour));
            break;
        default:
            break;
    }
}
