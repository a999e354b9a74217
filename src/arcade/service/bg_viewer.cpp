// The BG viewers of copies 3 and 4 ("Bg Test" of their developer menus): any
// background map of the copy full-screen, with a palette set and a scroll
// position. Copy 4's runs its own loop until 1P holds Start; copy 3's is a
// set-up and a step reached through BgTestFunc (screens.h), repeated by its
// menu entry while its break flag is set.
#include <cstring>

#include "arcade/bg/bg_layers.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game/drivers.h"
#include "arcade/phoneptr.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"
#include "arcade/service/test_data.h"
#include "arcade/service/viewers.h"

using namespace service_detail;

namespace {

// What one copy's viewer keeps.
struct BgViewer {
    std::uint8_t mapList[16];  // the map list given to the layer
    std::int16_t map, palette, shownV, shownH, sizeV, sizeH;  // shown live
    int x, y;
    bool texts;
    std::uint16_t layer;
};
BgViewer g_view3, g_view4;

// Copy 3's viewer key repeat (1P and 2P) and break flag.
std::int16_t bg_break_flg = 0;
std::int16_t bg_key_wait = 0;
std::uint8_t bg_olkey1 = 0, bg_olkey2 = 0;
std::int16_t bg_cnt1 = 0, bg_cnt2 = 0;
std::uint8_t bg_lkey1 = 0, bg_lkey2 = 0;
std::uint16_t bg_b_push = 0;

struct MapTable {
    const std::uint8_t* table = nullptr;
    int count = 0;
};

// Copy 3's from its directory values, copy 4's from its header (count at
// byte 18, table at byte 36); the count is held to the table's room.
template <int C>
MapTable mapTable() {
    MapTable t;
    std::size_t count = 0;
    if constexpr (C == 3) {
        t.table = RESPTR_BGTBL;
        count = RESCNT_BG;
    } else {
        const std::uint8_t* res = Resource_Ptr_4_;
        if (!res || !DataImageHolds(4, res, kResHeaderSize)) return t;
        t.table = DataImageAddressAt(4, res + kResPtrBgTbl);
        count = ReadBE16(res + kResCntBg);
    }
    if (!t.table) return t;
    const std::size_t fit = DataImageRoom(C, t.table) / 4;
    t.count = int(count < fit ? count : fit);
    return t;
}

template <int C>
BgViewer& view() {
    if constexpr (C == 3) return g_view3;
    if constexpr (C == 4) return g_view4;
}

// A new layer showing the current map; the map's size words for the texts.
template <int C>
void showMap(const MapTable& t) {
    BgViewer& v = view<C>();
    v.sizeV = v.sizeH = 0;
    v.layer = C == 3 ? BgNew() : BgNew_4_();
    if (v.layer == kBgNone || v.map < 0 || v.map >= t.count) return;
    const std::uint8_t* entry = t.table + 4 * std::size_t(v.map);
    if (const std::uint8_t* map = DataImageAddressAt(C, entry); map && DataImageHolds(C, map, 8)) {
        v.sizeV = std::int16_t(ReadHost16(map + 4));
        v.sizeH = std::int16_t(ReadHost16(map + 6));
    }
    std::memcpy(v.mapList, entry, 4);
    WriteBE32(v.mapList + 4, 1);
    WriteBE32(v.mapList + 8, 0);
    if constexpr (C == 3) {
        BgMapEntry(v.layer, v.mapList);
        BgFullScreenSet(v.layer);
        BgDisp(v.layer, 1);
    } else {
        BgMapEntry_4_(v.layer, v.mapList);
        BgFullScreenSet_4_(v.layer);
        BgDisp_4_(v.layer, 1);
    }
}

template <int C>
void palette(std::int16_t* set) {
    if constexpr (C == 3) TestPltSet(set);
    if constexpr (C == 4) TestPltSet_4_(set);
}

// Map 0, palette set 0, scroll 0/0, the fade in and the first map.
template <int C>
void setUp() {
    BgViewer& v = view<C>();
    v.map = v.palette = 0;
    v.x = v.y = 0;
    v.texts = true;
    WaitFade<C>();
    Fade<C>(kFadeInBlack, 4, 0, 6);
    if (TestPaletteSets(C) != 0) palette<C>(&v.palette);
    CursorShown<C>(false);
    if constexpr (C == 3) BgManInit();
    if constexpr (C == 4) BgManInit_4_();
    showMap<C>(mapTable<C>());
}

// One frame's keys and texts, after the frame: a map change by 1P's new
// Button1 or Button2 (scroll back at 0/0), else held directions scroll by
// `speed`; 2P's buttons change the palette set and switch the texts.
template <int C>
void step(int speed) {
    BgViewer& v = view<C>();
    const MapTable maps = mapTable<C>();
    const std::uint8_t p1 = Pressed<C>(0), p2 = Pressed<C>(1);
    const bool next = p1 & kKeyButton1, before = p1 & 0x04;
    if (next || before) {
        if (maps.count > 0) {
            v.map = std::int16_t(next ? (v.map + 1) % maps.count : (v.map + maps.count - 1) % maps.count);
            if (v.layer != kBgNone) C == 3 ? BgDelete(v.layer) : BgDelete_4_(v.layer);
            showMap<C>(maps);
            v.x = v.y = 0;
        }
    } else {
        const std::uint8_t held = Key[0] | Key[1];
        if (held & kKeyUp) v.y += speed;
        if (held & kKeyDown) v.y -= speed;
        if (held & kKeyLeft) v.x -= speed;
        if (held & kKeyRight) v.x += speed;
    }
    if (p2 & kKeyButton1) {
        ++v.palette;
        palette<C>(&v.palette);
    } else if (p2 & 0x04) {
        --v.palette;
        palette<C>(&v.palette);
    }
    if (p2 & 0x02) v.texts = !v.texts;
    v.shownV = std::int16_t(-v.x);
    v.shownH = std::int16_t(-v.y);
    if (v.texts) {
        PrintCentred<C>("- BG Test -", 300, kColourSelected);
        LabelValue<C>("BgNo", 10, 284, &v.map, 90);
        LabelValue<C>("Palette No.", 10, 268, &v.palette, 90);
        LabelValue<C>("v =", 152, 284, &v.shownV, 178);
        LabelValue<C>("h =", 152, 268, &v.shownH, 178);
        LabelValue<C>("SizeV =", 120, 252, &v.sizeV, 178);
        LabelValue<C>("SizeH =", 120, 236, &v.sizeH, 178);
        if (C == 4) PrintCentred<C>("EXIT  =  1P-START", 0, kColourHelp);
    }
    if (v.layer != kBgNone) C == 3 ? BgPointSet(v.layer, v.x, v.y) : BgPointSet_4_(v.layer, v.x, v.y);
}

}  // namespace

void BgTest_4_() {
    setUp<4>();
    for (;;) {
        Frame<4>();
        step<4>(1);
        if (Key[0] & kKeyStart) {
            BgManInit_4_();
            Driver<4>();
            return;
        }
    }
}

void BgTest_1() {
    NoRepOld1 = NoRepOld2 = 0;
    TestLoopInit();
    TestLoopInit_2_();
    TestLoopInit_4_();
    bg_break_flg = 1;
    bg_key_wait = 0;
    setUp<3>();
    BgTestFunc = BgTest_2;
}

void BgTest_2() {
    WaitDisplayFrame_G_2_();
    NoRepKey();
    ViewerKeyRepeat(bg_key_wait, {{Key[0], &bg_olkey1, &bg_cnt1, &bg_lkey1}, {Key[1], &bg_olkey2, &bg_cnt2, &bg_lkey2}},
                    &bg_b_push, 1);
    step<3>(12);
    // The viewer's one way back to the menu, as in the other viewers.
    if (Key[0] & kKeyStart) bg_break_flg = 0;
}

void BgTest() {
    RunViewer(BgTestFunc, BgTest_1, bg_break_flg);
}

void BgViewerReset() {
    g_view3 = BgViewer{};
    g_view4 = BgViewer{};
    bg_break_flg = bg_key_wait = 0;
    bg_olkey1 = bg_olkey2 = 0;
    bg_cnt1 = bg_cnt2 = 0;
    bg_lkey1 = bg_lkey2 = 0;
    bg_b_push = 0;
}
