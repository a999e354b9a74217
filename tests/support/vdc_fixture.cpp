/*
 * Builds video memory by hand so that the renderer can be run on known input. Construction saves
 * three globals, allocates the memory, starts the renderer and fills the palettes; tests then
 * write tiles, records, registers and map words, and render() draws them into the fixture's
 * bitmap. The fixture owns the tile images, because the windows are set up from raw pointers to
 * them. The video state is global, so two fixtures alive at once would share it.
 */
#include "support/vdc_fixture.h"

#include <cstring>

#include "arcade/boot_state.h"
#include "arcade/vram.h"
#include "play/video/video_renderer.h"

namespace testing_support {

// Code 70 gives 192 + 6 = 198 at 8 bits and 5 + 0 = 5 at 4 bits; codes 64 or 10 apart share a pen.
std::uint8_t TileFillPen(std::uint32_t code, bool bpp8) {
    return bpp8 ? std::uint8_t(192 + code % 64) : std::uint8_t(5 + code % 10);
}

std::uint8_t TilePen(std::uint32_t code, bool bpp8, int x, int y) {
    if (x >= 6 && x <= 9 && y >= 6 && y <= 9) return 0;
    if (x == 0 && y == 0) return kPenCorner;
    if (y == 0) return kPenTop;
    if (x == 0) return kPenLeft;
    return TileFillPen(code, bpp8);
}

// Red sits in the low byte: copy 2, entry 1 gives r 217, g 241 and b 273 & 255 = 17, so 0x11F1D9.
std::uint32_t FixtureColour(int copy, int entry) {
    const std::uint32_t e = std::uint32_t(entry);
    const std::uint32_t c = std::uint32_t(copy);
    const std::uint32_t r = (e * 37 + c * 70 + 40) & 0xFF;
    const std::uint32_t g = (e * 91 + c * 30 + 90) & 0xFF;
    const std::uint32_t b = (e * 53 + c * 110) & 0xFF;
    return r | g << 8 | b << 16;
}

VdcFixture::VdcFixture()
    : m_frame(BITMAP_FORMAT_RGB32, 32, kFrameWidth, kFrameHeight),
      m_mapVer(MapVer),
      m_zoom(VDCConst_Addr),
      m_prtCnt(Prt_Cnt) {
    VdcMemoryAlloc();
    varneksh_state_video_start();
    varneksh_state_set_memory();
    GfxWindowsReset();
    MapVer = 2;
    std::uint8_t* const plt[] = {VDCPlt_Addr_2_, VDCPlt_Addr_3_, VDCPlt_Addr_4_};
    for (int copy = 2; copy <= 4; ++copy) {
        auto* p = reinterpret_cast<std::uint32_t*>(plt[copy - 2]);
        for (int e = 0; e < int(kVdcPltSize / 4); ++e) p[e] = FixtureColour(copy, e % 4096);
    }
    list({});
}

// The windows are reset in the body, before the members, and with them the tile images, are
// destroyed.
VdcFixture::~VdcFixture() {
    GfxWindowsReset();
    varneksh_state_video_end();
    VdcMemoryFree();
    varneksh_state_set_memory();
    MapVer = m_mapVer;
    VDCConst_Addr = m_zoom;
    Prt_Cnt = m_prtCnt;
}

void VdcFixture::render() {
    varneksh_state_screen_update_varneksh(m_frame, rectangle{0, kFrameWidth - 1, 0, kFrameHeight - 1});
}

void VdcFixture::loadTiles(GfxWindow& window, std::uint32_t first, int count, bool bpp8, std::uint32_t finish,
                           std::size_t bytes) {
    const std::uint32_t size = bpp8 ? 256 : 128;
    const bool base = &window == &SprBase0_2_ || &window == &SprBase1_2_ || &window == &SprBase0_3_ ||
                      &window == &SprBase0_4_ || &window == &SprBase1_4_ || &window == &SprZako_4_;
    // Tiles 16 and 17 at 4 bits take 128 bytes each: an ordinary window starts at byte 2048 with a
    // 256-byte image, while a base window with adjust 0 needs 2304 bytes, the tiles before the
    // first left zero. The adjust must not lie beyond the first tile.
    const std::uint32_t start = base ? window.adjust : first * size;
    const std::size_t full = std::size_t(first + std::uint32_t(count)) * size - start;
    auto image = std::make_unique<std::uint8_t[]>(full);
    std::memset(image.get(), 0, full);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t code = first + std::uint32_t(i);
        std::uint8_t* t = image.get() + (code * size - start);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const std::uint8_t pen = TilePen(code, bpp8, x, y);
                // At 4 bits a row is 8 bytes and the even column takes the high nibble; the OR
                // relies on the cleared image.
                if (bpp8)
                    t[y * 16 + x] = pen;
                else
                    t[y * 8 + x / 2] |= std::uint8_t((x & 1) ? pen : pen << 4);
            }
        }
    }
    const std::size_t loaded = bytes ? bytes : full;
    if (base)
        SetSprBase(window, image.get(), loaded);
    else
        SetGfxWindow(window, image.get(), loaded, start, finish ? finish : std::uint32_t(start + full));
    m_images.push_back(std::move(image));
}

// The records {5, 7} store the words 0, 1, 5, 7 and a count of 4, so the count includes the two
// leading words.
void VdcFixture::list(std::initializer_list<int> records) {
    VDCPrt_Addr[0] = 0;
    VDCPrt_Addr[1] = 1;
    int k = 2;
    for (int r : records) VDCPrt_Addr[k++] = std::uint16_t(r);
    Prt_Cnt = std::uint16_t(k);
}

void VdcFixture::reg(int k, std::uint8_t v) {
    SysReg_Addr[kVideoRegOffset + std::size_t(k)] = v;
}

void VdcFixture::spritePriorities(int g0, int g1, int g2, int g3) {
    reg(8, std::uint8_t(g0 << 4 | g1));
    reg(9, std::uint8_t(g2 << 4 | g3));
}

void VdcFixture::ramWord(std::size_t offset, std::uint32_t word) {
    std::memcpy(VDCAtb_Addr + offset, &word, 4);
}

void VdcFixture::layer(int j, const Layer& desc) {
    reg(24 + j, std::uint8_t(desc.cpage));
    // Two layers share a switch byte, the even one in the high nibble, so the other's nibble is
    // kept; 8-bit tiles with 32 rows give 8 + 4 + 1 = 13.
    const int nibble = 8 | (desc.bpp8 ? 4 : 0) | (desc.rows32 ? 1 : 0);
    std::uint8_t* sw = SysReg_Addr + kVideoRegOffset + 30 + j / 2;
    const int shift = (j % 2) ? 0 : 4;
    *sw = std::uint8_t((*sw & ~(15 << shift)) | nibble << shift);
    const std::size_t page = std::size_t(desc.cpage) * kVdcBankSize;
    // Priority 3, shade 16 and map page 10 without perPen give 0x0300100A.
    ramWord(page + 0x7F0 + 4 * std::size_t(j),
            std::uint32_t(desc.priority) << 24 | std::uint32_t(desc.perPen ? 0x8000 : 0) |
                std::uint32_t(desc.shade & 63) << 8 | std::uint32_t(desc.mpage));
    ramWord(page + 0x3F0 + 4 * std::size_t(j),
            std::uint32_t(desc.vscroll) << 16 | std::uint32_t(desc.hscroll));
}

void VdcFixture::mapWord(int mpage, int l, int m, std::uint32_t word) {
    ramWord(std::size_t(mpage) * kVdcBankSize + 4 * std::size_t(l * 32 + m), word);
}

void VdcFixture::linePage(int page, int priority) {
    reg(28, std::uint8_t(page));
    reg(11, std::uint8_t((SysReg_Addr[kVideoRegOffset + 11] & 0xF0) | (priority & 15)));
}

void VdcFixture::lineWord(int page, int y, std::uint32_t word) {
    ramWord(std::size_t(page) * kVdcBankSize + 0x400 + 4 * std::size_t(y), word);
}

// The row goes into x and the column into y; code 0x21234 splits into 0x1234 and bank 2.
VdcAtb SpriteAt(int copyField, int row, int column, std::uint32_t code) {
    VdcAtb r;
    r.x = std::uint16_t((row & 0x3FF) | copyField << 12);
    r.y = std::uint16_t(column & 0x3FF);
    r.code = std::uint16_t(code);
    r.bank = std::uint8_t((code >> 16) & 7);
    return r;
}

}  // namespace testing_support
