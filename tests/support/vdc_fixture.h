#pragma once
// Synthetic video memory for renderer tests: the regions allocated and the
// renderer started, each copy's palette filled with distinct colours, small
// tile images in the graphics windows, and helpers that write sprite records,
// the sprite list, video registers, tile layers and the line table. Everything
// the fixture changes is put back when it goes.
//
// Test tiles show their code and orientation: the top row is pen 2, the left
// column pen 3 (the top-left corner pen 4), the rest the code's fill pen, with
// a pen-0 hole at rows and columns 6..9.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "arcade/sprite/vdcatb.h"
#include "play/video/gfx_windows.h"
#include "play/video/raster.h"

namespace testing_support {

inline constexpr std::uint8_t kPenTop = 2;
inline constexpr std::uint8_t kPenLeft = 3;
inline constexpr std::uint8_t kPenCorner = 4;

// The fill pen of a test tile: 5..14 at 4 bits a pixel, 192..255 at 8 (the
// per-pen alpha table's blended entries).
std::uint8_t TileFillPen(std::uint32_t code, bool bpp8);
// The pen at (x, y) of a test tile.
std::uint8_t TilePen(std::uint32_t code, bool bpp8, int x, int y);
// The colour of palette entry e in copy c's palette as the fixture fills it.
std::uint32_t FixtureColour(int copy, int entry);

class VdcFixture {
  public:
    VdcFixture();
    ~VdcFixture();
    VdcFixture(const VdcFixture&) = delete;
    VdcFixture& operator=(const VdcFixture&) = delete;

    // Renders the frame into frame() over the whole screen.
    void render();
    bitmap_rgb32& frame() { return m_frame; }
    std::uint32_t pixel(int x, int y) const { return m_frame.pix<std::uint32_t>(y, x); }

    // An image of test tiles first..first + count - 1 in a window. A base
    // window keeps its start offset; other windows start at the first tile and
    // serve [that, finish) (finish 0: to the end of the image). bytes, when
    // not 0, cuts the image short.
    void loadTiles(GfxWindow& window, std::uint32_t first, int count, bool bpp8, std::uint32_t finish = 0,
                   std::size_t bytes = 0);

    // Sprite records and the list: the records in list order from entry 2.
    void record(int n, const VdcAtb& rec) { VdcAtbStore(n, rec); }
    void list(std::initializer_list<int> records);
    // Video register byte k (0..31).
    void reg(int k, std::uint8_t v);
    // Groups 0..3's priorities (register bytes 8 and 9).
    void spritePriorities(int g0, int g1, int g2, int g3);

    // Tile layer j: shown with the switch nibble bits (8 on, 4 8-bit, 1 32
    // rows), its control and scroll words in control page cpage, its map in
    // page mpage filled from the table (row-major, 32 words a row).
    struct Layer {
        int cpage = 9;
        int mpage = 10;
        int priority = 0;
        bool bpp8 = false;
        bool rows32 = false;
        int shade = 0;        // 0 opaque .. 63 clear
        bool perPen = false;  // control bit 15
        int hscroll = 0;
        int vscroll = 0;
    };
    void layer(int j, const Layer& desc);
    // Tile word at map row l, column m of a map page.
    void mapWord(int mpage, int l, int m, std::uint32_t word);

    // Line table in page, line blend at the priority; word per frame row.
    void linePage(int page, int priority);
    void lineWord(int page, int y, std::uint32_t word);

    // Sprite RAM word at a byte offset.
    void ramWord(std::size_t offset, std::uint32_t word);

  private:
    bitmap_rgb32 m_frame;
    std::vector<std::unique_ptr<std::uint8_t[]>> m_images;
    std::int32_t m_mapVer;
    const std::uint16_t* m_zoom;
    std::uint16_t m_prtCnt;
};

// A sprite record of copy field (0 copy 2, 1 copy 3, 2 copy 4) at frame row
// and column with the code; 1 x 1 tile, 1:1, opaque bank 0.
VdcAtb SpriteAt(int copyField, int row, int column, std::uint32_t code);

}  // namespace testing_support
