// Copy 4's BG viewer ("Bg Test" of its developer menu): any background map
// of the copy full-screen, with a palette set and a scroll position, until
// 1P holds Start.
#include <cstring>

#include "arcade/bg/bg_layers.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/phoneptr.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"
#include "arcade/service/test_data.h"

using namespace service_detail;

namespace {

// The map list given to the layer: the map's address as the table holds it,
// shown once, then the end.
std::uint8_t g_mapList_4_[16];
// The values shown live.
std::int16_t g_map_4_, g_palette_4_, g_shownV_4_, g_shownH_4_, g_sizeV_4_, g_sizeH_4_;

struct MapTable {
    const std::uint8_t* table = nullptr;
    int count = 0;
};

// The count at byte 18 and the table at byte 36 of copy 4's header; the
// count is held to the table's room in the image.
MapTable mapTable_4_() {
    MapTable t;
    const std::uint8_t* res = Resource_Ptr_4_;
    if (!res || !DataImageHolds(4, res, kResHeaderSize)) return t;
    t.table = DataImageAddressAt(4, res + kResPtrBgTbl);
    if (!t.table) return t;
    const std::size_t fit = DataImageRoom(4, t.table) / 4;
    const std::size_t count = ReadBE16(res + kResCntBg);
    t.count = int(count < fit ? count : fit);
    return t;
}

// A new layer showing map n; the map's size words for the texts.
std::uint16_t showMap_4_(const MapTable& t, int n) {
    g_sizeV_4_ = g_sizeH_4_ = 0;
    const std::uint16_t layer = BgNew_4_();
    if (layer == kBgNone || n < 0 || n >= t.count) return layer;
    const std::uint8_t* entry = t.table + 4 * std::size_t(n);
    if (const std::uint8_t* map = DataImageAddressAt(4, entry); map && DataImageHolds(4, map, 8)) {
        g_sizeV_4_ = std::int16_t(ReadHost16(map + 4));
        g_sizeH_4_ = std::int16_t(ReadHost16(map + 6));
    }
    std::memcpy(g_mapList_4_, entry, 4);
    WriteBE32(g_mapList_4_ + 4, 1);
    WriteBE32(g_mapList_4_ + 8, 0);
    BgMapEntry_4_(layer, g_mapList_4_);
    BgFullScreenSet_4_(layer);
    BgDisp_4_(layer, 1);
    return layer;
}

void value_4_(const std::int16_t* v, int x, int y) {
    ValuePrintDecW_4_(v, std::int16_t(x), std::int16_t(y), 0);
}

}  // namespace

void BgTest_4_() {
    const MapTable maps = mapTable_4_();
    g_map_4_ = g_palette_4_ = 0;
    int x = 0, y = 0;
    bool texts = true;
    WaitFade<4>();
    Fade<4>(kFadeInBlack, 4, 0, 6);
    if (TestPaletteSets(4) != 0) TestPltSet_4_(&g_palette_4_);
    CursorShown<4>(false);
    BgManInit_4_();
    std::uint16_t layer = showMap_4_(maps, g_map_4_);
    for (;;) {
        Frame<4>();
        const bool next = NoRepNew1_4_ & kKeyButton1, before = NoRepNew1_4_ & 0x04;
        if ((next || before) && maps.count > 0) {
            g_map_4_ = std::int16_t(next ? (g_map_4_ + 1) % maps.count : (g_map_4_ + maps.count - 1) % maps.count);
            if (layer != kBgNone) BgDelete_4_(layer);
            layer = showMap_4_(maps, g_map_4_);
            x = y = 0;
        } else if (!next && !before) {
            const std::uint8_t held = Key[0] | Key[1];
            if (held & kKeyUp) ++y;
            if (held & kKeyDown) --y;
            if (held & kKeyLeft) --x;
            if (held & kKeyRight) ++x;
        }
        if (NoRepNew2_4_ & kKeyButton1) {
            ++g_palette_4_;
            TestPltSet_4_(&g_palette_4_);
        } else if (NoRepNew2_4_ & 0x04) {
            --g_palette_4_;
            TestPltSet_4_(&g_palette_4_);
        }
        if (NoRepNew2_4_ & 0x02) texts = !texts;
        g_shownV_4_ = std::int16_t(-x);
        g_shownH_4_ = std::int16_t(-y);
        if (texts) {
            PrintCentred<4>("- BG Test -", 300, kColourSelected);
            Print<4>("BgNo", 10, 284, kColourSelected);
            value_4_(&g_map_4_, 90, 284);
            Print<4>("Palette No.", 10, 268, kColourSelected);
            value_4_(&g_palette_4_, 90, 268);
            Print<4>("v =", 152, 284, kColourSelected);
            value_4_(&g_shownV_4_, 178, 284);
            Print<4>("h =", 152, 268, kColourSelected);
            value_4_(&g_shownH_4_, 178, 268);
            Print<4>("SizeV =", 120, 252, kColourSelected);
            value_4_(&g_sizeV_4_, 178, 252);
            Print<4>("SizeH =", 120, 236, kColourSelected);
            value_4_(&g_sizeH_4_, 178, 236);
            PrintCentred<4>("EXIT  =  1P-START", 0, kColourHelp);
        }
        if (layer != kBgNone) BgPointSet_4_(layer, x, y);
        if (Key[0] & kKeyStart) {
            BgManInit_4_();
            Driver<4>();
            return;
        }
    }
}
