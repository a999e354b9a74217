/*
 * Records how tiles lie in the caller's data and which part of each is shown; no pixel is read or
 * decoded here.
 */
#include "play/video/raster_gfx.h"

#include <algorithm>

void gfx_element::set_layout(const gfx_layout& layout, const std::uint8_t* source) {
    m_layout = layout;
    m_source = source;
    m_raw = false;
    m_rowbytes = 0;
    set_source_clip(0, layout.width, 0, layout.height);
}

void gfx_element::set_raw_layout(const std::uint8_t* source, int width, int height, int total, int rowbytes,
                                 int tilebytes) {
    gfx_layout raw;
    raw.width = width;
    raw.height = height;
    raw.total = total;
    raw.planes = 8;
    raw.tilebytes = tilebytes;
    set_layout(raw, source);
    // Set after set_layout, which clears both raw fields.
    m_raw = true;
    m_rowbytes = rowbytes;
}

void gfx_element::set_source_clip(int xoffs, int width, int yoffs, int height) {
    const int tw = std::max(m_layout.width, 0);
    const int th = std::max(m_layout.height, 0);
    // The offsets are fixed first because they limit the size: in a 16-pixel tile, offset 12 and
    // width 8 leave a width of 4.
    m_xoffs = std::clamp(xoffs, 0, tw);
    m_yoffs = std::clamp(yoffs, 0, th);
    m_width = std::clamp(width, 0, tw - m_xoffs);
    m_height = std::clamp(height, 0, th - m_yoffs);
}

void gfx_init() {}
