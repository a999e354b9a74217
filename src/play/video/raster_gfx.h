#pragma once
// Graphics elements: a set of equally sized tiles over source data, either
// described bit by bit by a layout (planes and the bit offsets of each plane,
// column and row) or used as they are (one byte a pixel, rows and tiles a
// given number of bytes apart). An element only describes its tiles; the
// source data stays the caller's, as do a layout's offset tables.
#include <cstdint>

struct gfx_layout {
    int width = 0;  // tile size in pixels
    int height = 0;
    int total = 0;                               // tiles
    int planes = 0;                              // bits a pixel
    const std::uint32_t* planeoffset = nullptr;  // bit offset of each plane in a tile (planes entries)
    const std::uint32_t* xoffset = nullptr;      // bit offset of each column (width entries)
    const std::uint32_t* yoffset = nullptr;      // bit offset of each row (height entries)
    int tilebytes = 0;                           // from one tile to the next
};

class gfx_element {
  public:
    gfx_element() = default;
    gfx_element(const gfx_layout& layout, const std::uint8_t* source) { set_layout(layout, source); }

    // Decoded by the layout; the source clip becomes the whole tile.
    void set_layout(const gfx_layout& layout, const std::uint8_t* source);
    // Used undecoded; the source clip becomes the whole tile.
    void set_raw_layout(const std::uint8_t* source, int width, int height, int total, int rowbytes,
                        int tilebytes);
    // Shows only the part of each tile from (xoffs, yoffs) of size width x
    // height, held inside the tile.
    void set_source_clip(int xoffs, int width, int yoffs, int height);

    const gfx_layout& layout() const { return m_layout; }
    const std::uint8_t* source() const { return m_source; }
    bool raw() const { return m_raw; }
    int elements() const { return m_layout.total; }
    int planes() const { return m_layout.planes; }
    int origwidth() const { return m_layout.width; }
    int origheight() const { return m_layout.height; }
    // Raw layout: bytes from one row of a tile to the next.
    int rowbytes() const { return m_rowbytes; }
    int tilebytes() const { return m_layout.tilebytes; }
    // The source clip.
    int xoffs() const { return m_xoffs; }
    int yoffs() const { return m_yoffs; }
    int width() const { return m_width; }
    int height() const { return m_height; }

  private:
    gfx_layout m_layout;
    const std::uint8_t* m_source = nullptr;
    bool m_raw = false;
    int m_rowbytes = 0;
    int m_xoffs = 0;
    int m_yoffs = 0;
    int m_width = 0;
    int m_height = 0;
};

// Nothing to prepare; kept for the callers that start the raster layer.
void gfx_init();
