// The BG viewers of the three copies ("Bg Test" of their developer menus,
// copy 2's "BG Test"): any background map of the copy full-screen, with a
// palette set and a scroll position. Copy 4's runs its own loop until 1P
// holds Start; those of copies 2 and 3 are a set-up and a step reached
// through BgTestFunc and BgTestFunc_2_ (screens.h), repeated by their menu
// entries while their break flags are set.
#include <cstring>

#include "arcade/bg/bg_2.h"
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

std::int16_t bg_break_flg_2_ = 0;

namespace {

// What one copy's viewer keeps.
struct BgViewer {
    std::uint8_t mapList[16];  // the map list given to the layer
    std::int16_t map, palette, shownV, shownH, sizeV, sizeH;  // shown live
    int x, y;
    bool texts;
    std::uint16_t layer;
};
BgViewer g_view2, g_view3, g_view4;

// Copy 3's viewer key repeat (1P and 2P) and break flag.
std::int16_t bg_break_flg = 0;
std::int16_t bg_key_wait = 0;
std::uint8_t bg_olkey1 = 0, bg_olkey2 = 0;
std::int16_t bg_cnt1 = 0, bg_cnt2 = 0;
std::uint8_t bg_lkey1 = 0, bg_lkey2 = 0;
std::uint16_t bg_b_push = 0;

// Copy 2's.
std::int16_t bg_key_wait_2_ = 0;
std::uint8_t bg_olkey1_2_ = 0, bg_olkey2_2_ = 0;
std::int16_t bg_cnt1_2_ = 0, bg_cnt2_2_ = 0;
std::uint8_t bg_lkey1_2_ = 0, bg_lkey2_2_ = 0;
std::uint16_t bg_b_push_2_ = 0;
// Copy 2 shows the expansion words of the layer too.
std::int16_t bg_ExpV_2_ = 0, bg_ExpH_2_ = 0;

struct MapTable {
    const std::uint8_t* table = nullptr;
    int count = 0;
};

// Copy 3's from its directory values, those of copies 2 and 4 from their
// header (count at byte 18, table at byte 36); the count is held to the
// table's room.
template <int C>
MapTable mapTable() {
    MapTable t;
    std::size_t count = 0;
    if constexpr (C == 3) {
        t.table = RESPTR_BGTBL;
        count = RESCNT_BG;
    } else {
        const std::uint8_t* res = C == 2 ? Resource_Ptr_2_ : Resource_Ptr_4_;
        if (!res || !DataImageHolds(C, res, kResHeaderSize)) return t;
        t.table = DataImageAddressAt(C, res + kResPtrBgTbl);
        count = ReadBE16(res + kResCntBg);
    }
    if (!t.table) return t;
    const std::size_t fit = DataImageRoom(C, t.table) / 4;
    t.count = int(count < fit ? count : fit);
    return t;
}

template <int C>
BgViewer& view() {
    if constexpr (C == 2) return g_view2;
    if constexpr (C == 3) return g_view3;
    if constexpr (C == 4) return g_view4;
}

// Copy 2's layer from a one-entry map list of its own form (the map, no
// loop, the map's width per line), or without maps when there is none.
// It repaints its view every frame, as the viewer moves its scroll words
// itself.
std::uint16_t newLayer_2_(BgViewer& v, const std::uint8_t* entry) {
    if (entry) {
        std::memcpy(v.mapList, entry, 4);
        WriteBE32(v.mapList + 4, 0);
        WriteBE32(v.mapList + 8, 0);
    }
    const std::uint16_t layer = BgNew_2_(entry ? v.mapList : nullptr, 0, 0, 0, 0, 0, 0);
    if (layer >= kBgLayers_2_) return kBgNone;
    BgLineModeSet_2_(layer, 0);
    BgDisp_2_(layer, 1);
    BgMan_2_[layer].fullSet = 1;
    return layer;
}

// A new layer showing the current map; the map's size words for the texts.
template <int C>
void showMap(const MapTable& t) {
    BgViewer& v = view<C>();
    v.sizeV = v.sizeH = 0;
    const bool known = v.map >= 0 && v.map < t.count;
    const std::uint8_t* entry = known ? t.table + 4 * std::size_t(v.map) : nullptr;
    if constexpr (C == 2) {
        const std::uint8_t* map = entry ? DataImageAddressAt(C, entry) : nullptr;
        v.layer = newLayer_2_(v, map && DataImageHolds(C, map, 8) ? entry : nullptr);
    } else {
        v.layer = C == 3 ? BgNew() : BgNew_4_();
    }
    if (v.layer == kBgNone || !entry) return;
    if (const std::uint8_t* map = DataImageAddressAt(C, entry); map && DataImageHolds(C, map, 8)) {
        v.sizeV = std::int16_t(ReadHost16(map + 4));
        v.sizeH = std::int16_t(ReadHost16(map + 6));
    }
    if constexpr (C == 2) return;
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
    if constexpr (C == 2) TestPltSet_2_(set);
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
    if constexpr (C == 2) BgManInit_2_();
    if constexpr (C == 3) BgManInit();
    if constexpr (C == 4) BgManInit_4_();
    showMap<C>(mapTable<C>());
}

// Copy 2 moves the words of its layer's record by 1: 1P's held directions
// the scroll words (the integer halves of the positions), 2P's the two
// expansion words (the layer's first two parameters); Up and Right lower
// them, Down and Left raise them.
void move_2_(std::uint16_t layer) {
    if (layer >= kBgLayers_2_) return;
    BgLayer_2_& l = BgMan_2_[layer];
    auto by = [](std::uint8_t held, std::uint8_t lower, std::uint8_t raise) {
        return ((held & raise) ? 1 : 0) - ((held & lower) ? 1 : 0);
    };
    const std::uint8_t p1 = Key[0], p2 = Key[1];
    l.hPos = std::int32_t(std::uint32_t(l.hPos) + (std::uint32_t(by(p1, kKeyUp, kKeyDown)) << 16));
    l.vPos = std::int32_t(std::uint32_t(l.vPos) + (std::uint32_t(by(p1, kKeyRight, kKeyLeft)) << 16));
    l.param[0] = std::int16_t(l.param[0] + by(p2, kKeyRight, kKeyLeft));
    l.param[1] = std::int16_t(l.param[1] + by(p2, kKeyUp, kKeyDown));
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
            if (v.layer != kBgNone) {
                if constexpr (C == 2) BgDelete_2_(v.layer);
                if constexpr (C == 3) BgDelete(v.layer);
                if constexpr (C == 4) BgDelete_4_(v.layer);
            }
            showMap<C>(maps);
            v.x = v.y = 0;
        }
    } else if constexpr (C == 2) {
        move_2_(v.layer);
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
    if constexpr (C == 2) {
        const bool has = v.layer < kBgLayers_2_;
        const BgLayer_2_& l = BgMan_2_[has ? v.layer : 0];
        v.shownV = has ? std::int16_t(l.vPos >> 16) : 0;
        v.shownH = has ? std::int16_t(l.hPos >> 16) : 0;
        bg_ExpV_2_ = has ? l.param[0] : 0;
        bg_ExpH_2_ = has ? l.param[1] : 0;
    } else {
        v.shownV = std::int16_t(-v.x);
        v.shownH = std::int16_t(-v.y);
    }
    if (v.texts) {
        PrintCentred<C>("- BG Test -", 300, kColourSelected);
        LabelValue<C>("BgNo", 10, 284, &v.map, 90);
        LabelValue<C>("Palette No.", 10, 268, &v.palette, 90);
        LabelValue<C>("v =", 152, 284, &v.shownV, 178);
        LabelValue<C>("h =", 152, 268, &v.shownH, 178);
        LabelValue<C>("SizeV =", 120, 252, &v.sizeV, 178);
        LabelValue<C>("SizeH =", 120, 236, &v.sizeH, 178);
        if constexpr (C == 2) {
            LabelValue<C>("ExpV =", 120, 220, &bg_ExpV_2_, 178);
            LabelValue<C>("ExpH =", 120, 204, &bg_ExpH_2_, 178);
        }
        if (C != 3) PrintCentred<C>("EXIT  =  1P-START", 0, kColourHelp);
    }
    if (v.layer == kBgNone) return;
    if constexpr (C == 3) BgPointSet(v.layer, v.x, v.y);
    if constexpr (C == 4) BgPointSet_4_(v.layer, v.x, v.y);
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

void BgTest_1_2_() {
    TestLoopInit_2_();
    bg_break_flg_2_ = 1;
    bg_key_wait_2_ = 0;
    setUp<2>();
    BgTestFunc_2_ = BgTest_2_2_;
}

void BgTest_2_2_() {
    Driver<2>();
    ViewerKeyRepeat(bg_key_wait_2_,
                    {{Key[0], &bg_olkey1_2_, &bg_cnt1_2_, &bg_lkey1_2_}, {Key[1], &bg_olkey2_2_, &bg_cnt2_2_, &bg_lkey2_2_}},
                    &bg_b_push_2_, 1);
    step<2>(1);
    if (Key[0] & kKeyStart) bg_break_flg_2_ = 0;
}

void BgTestMenu_2_() {
    RunViewer(BgTestFunc_2_, BgTest_1_2_, bg_break_flg_2_);
}

void BgViewerReset() {
    g_view2 = BgViewer{};
    g_view3 = BgViewer{};
    g_view4 = BgViewer{};
    bg_break_flg = bg_key_wait = 0;
    bg_olkey1 = bg_olkey2 = 0;
    bg_cnt1 = bg_cnt2 = 0;
    bg_lkey1 = bg_lkey2 = 0;
    bg_b_push = 0;
    bg_break_flg_2_ = bg_key_wait_2_ = 0;
    bg_olkey1_2_ = bg_olkey2_2_ = 0;
    bg_cnt1_2_ = bg_cnt2_2_ = 0;
    bg_lkey1_2_ = bg_lkey2_2_ = 0;
    bg_b_push_2_ = 0;
    bg_ExpV_2_ = bg_ExpH_2_ = 0;
}
