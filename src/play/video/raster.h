#pragma once
// Bitmaps for the arcade picture. The renderer draws each frame into
// g_bitmap, which wraps the screen object's pixel buffer; the rest of the
// interface (owned memory with guard margins, views, fills) serves other
// raster users. A bitmap over foreign memory never frees it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

struct palette_t;

// Inclusive on all four sides; empty when max x < min x or max y < min y.
struct rectangle {
    int min_x = 0;
    int max_x = 0;
    int min_y = 0;
    int max_y = 0;

    bool empty() const { return max_x < min_x || max_y < min_y; }
    // The overlap of the two; empty when they do not meet.
    rectangle operator&(const rectangle& o) const {
        return {std::max(min_x, o.min_x), std::min(max_x, o.max_x), std::max(min_y, o.min_y),
                std::min(max_y, o.max_y)};
    }
};

enum bitmap_format : int {
    BITMAP_FORMAT_INVALID = 0,
    BITMAP_FORMAT_RGB32 = 5,  // the 32-bit frame of the arcade picture
};

class bitmap_t {
  public:
    // Owns its memory: width x height with xslop spare pixels left and right
    // and yslop spare rows above and below, cleared to 0.
    bitmap_t(bitmap_format format, int bpp, int width, int height, int xslop = 0, int yslop = 0);
    // Over foreign memory; as wrap().
    bitmap_t(bitmap_format format, int bpp, void* base, int width, int height, int rowpixels);
    // A view of part of source, sharing its memory; takes no palette reference.
    bitmap_t(bitmap_format format, int bpp, bitmap_t& source, const rectangle& sub);
    virtual ~bitmap_t();

    bitmap_t(const bitmap_t&) = delete;
    bitmap_t& operator=(const bitmap_t&) = delete;

    // Drops the palette and owned memory, then points at foreign pixels.
    // Format and depth stay.
    void wrap(void* base, int width, int height, int rowpixels);
    // Drops the palette and owned memory, then views the part of source inside
    // its clip (empty when they do not meet), holding source's palette.
    void wrap(const bitmap_t& source, const rectangle& sub);

    // Empties the bitmap, then owns fresh memory as the owning constructor.
    // A size that cannot be held (or no memory) leaves it empty and is logged.
    void allocate(int width, int height, int xslop = 0, int yslop = 0);
    // As allocate, but keeps the palette and reuses the owned memory when it
    // is large enough (its contents are left as they are).
    void resize(int width, int height, int xslop = 0, int yslop = 0);
    // Drops palette and owned memory; 0 x 0 with an empty clip.
    void reset();

    // Drops the old palette reference and takes one on the new (null allowed).
    void set_palette(palette_t* palette);

    // Fills the part of rect inside the clip with the colour (its low bits at
    // depths below 32, zero-extended at 64).
    void fill(std::uint32_t colour, const rectangle& rect);

    void* base() const { return m_base; }
    int rowpixels() const { return m_rowpixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bitmap_format format() const { return m_format; }
    int bpp() const { return m_bpp; }
    palette_t* palette() const { return m_palette; }
    const rectangle& cliprect() const { return m_cliprect; }
    // Owned memory and its size; null and 0 over foreign memory.
    const void* owned() const { return m_alloc; }
    int owned_bytes() const { return m_allocbytes; }

    // The pixel at (x, y); the pixel type must match the depth.
    template <typename T>
    T& pix(int y, int x = 0) const {
        return *reinterpret_cast<T*>(static_cast<std::uint8_t*>(m_base) + offset_of(x, y));
    }

  private:
    std::ptrdiff_t offset_of(int x, int y) const {
        return (static_cast<std::ptrdiff_t>(x) + static_cast<std::ptrdiff_t>(y) * m_rowpixels) * m_bpp / 8;
    }
    // Drops palette and owned memory, keeping nothing of the old pixels.
    void release();
    void set_size(int width, int height, int rowpixels);
    // Points at the part of source inside its clip; empty when they do not meet.
    void view_of(const bitmap_t& source, const rectangle& sub);
    // The owned layout for a size; false when it does not fit an int.
    bool layout_for(int width, int height, int xslop, int yslop, int& rowpixels, int& bytes) const;
    void place_base(int xslop, int yslop, int rowpixels);

    std::uint8_t* m_alloc = nullptr;
    int m_allocbytes = 0;
    void* m_base = nullptr;
    int m_rowpixels = 0;
    int m_width = 0;
    int m_height = 0;
    bitmap_format m_format;
    int m_bpp;
    palette_t* m_palette = nullptr;
    rectangle m_cliprect{0, -1, 0, -1};
};

class bitmap_rgb32 : public bitmap_t {
  public:
    using bitmap_t::bitmap_t;
    ~bitmap_rgb32() override;
};

// The arcade frame: empty until a stage start wraps the screen buffer.
extern bitmap_rgb32 g_bitmap;
