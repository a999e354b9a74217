#pragma once
// The arcade video renderer: once per drawn frame it turns the emulated video
// memory (sprite records and the merged sprite list, tile layers, the line
// table, video registers, palettes) into the 320 x 224 frame. Eight priority
// passes each draw their sprites, then their tile layers, then the line blend;
// a 16-bit depth buffer orders sprites among themselves, so a later list entry
// covers an earlier one whatever their priorities.
//
// The frame's pixels are 32-bit colours as the palettes hold them. Nothing is
// allocated per frame: the canvas for zoomed sprites exists from video start
// to video end, the depth buffer with the other video memory.
#include <cstdint>

#include "play/video/raster.h"

struct GfxWindow;

inline constexpr int kVdcCanvasSide = 256;  // zoomed sprites are laid out here first
inline constexpr std::uint32_t kVdcZoomOne = 1024;

// The renderer's view of the video memory.
struct VdcState {
    const std::uint32_t* spriteram = nullptr;  // 256 KiB: records, list, tile and line pages
    std::uint16_t* spritelist = nullptr;       // byte 0x3800 of the sprite RAM
    const std::uint8_t* tileram = nullptr;     // byte 0x4000 of the sprite RAM
    const std::uint16_t* zoomtable = nullptr;  // 256 zoom values of the running copy
    const std::uint8_t* videoregs = nullptr;   // 32 bytes
    std::uint8_t* workarea = nullptr;          // 256 x 256 pens
    std::uint16_t* depthbuffer = nullptr;      // 320 x 224
    std::uint8_t alphatable[256] = {};
};

extern VdcState varneksh_state;

// Points the state at the allocated video memory (VDCAtb_Addr, VDCPrt_Addr,
// the video registers, the depth buffer, VDCConst_Addr); all null when the
// memory does not exist. Called at stage start and by tests.
void varneksh_state_set_memory();
// Allocates the canvas and fills the alpha table.
void varneksh_state_video_start();
// Frees the canvas.
void varneksh_state_video_end();

// Where the machine has AVX2 the rows run on wider vectors, with the same
// pixels. false turns them off (for tests of the plain rows), true back on;
// returns whether they are now used.
bool varneksh_use_wide_rows(bool on);

// Renders one frame into the bitmap inside the clip. Draws nothing (and says
// so once) when the bitmap has no pixels, the video memory or the canvas is
// missing.
void varneksh_state_screen_update_varneksh(bitmap_rgb32& bitmap, const rectangle& clip);

// One sprite of wide x high tiles from the window, drawn at (column, row) in
// the frame with 1024-based zooms (larger values shrink). alpha: 255 opaque,
// -1 the per-pen table, else a constant; depth is tested and stored.
void varneksh_drawgfxzoom(bitmap_rgb32& dest, const rectangle& clip, bool bpp8, std::uint32_t code,
                          const GfxWindow& gfx, const std::uint32_t* palette, bool flip_x, bool flip_y,
                          int column, int row, int alpha, std::uint32_t zoom_x, std::uint32_t zoom_y,
                          int wide, int high, std::uint16_t depth);
// One 16 x 16 tile (128 bytes of 4-bit pixels or 256 of 8-bit ones), no flip,
// zoom or depth.
void drawgfx_alphatable(bitmap_rgb32& dest, const rectangle& clip, bool bpp8, const std::uint8_t* tile,
                        const std::uint32_t* palette, int column, int row, int alpha);

// The blend of source over destination at a (0..256); the top byte is 0.
inline std::uint32_t varneksh_blend(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    return ((((s & 0xFF00FF) * a + (d & 0xFF00FF) * (256 - a)) >> 8) & 0xFF00FF) |
           ((((s & 0xFF00) * a + (d & 0xFF00) * (256 - a)) >> 8) & 0xFF00);
}

// A 6-bit shade (0 opaque .. 63 clear) as an 8-bit alpha.
inline int varneksh_shade_alpha(int shade) {
    const int v = 63 - (shade & 63);
    return v * 4 + v / 16;
}
