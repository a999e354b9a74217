#include "arcade/service/viewers.h"

#include "arcade/color/palette.h"
#include "arcade/directory.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"
#include "arcade/service/test_data.h"
#include "arcade/sprite/anm_part.h"

using namespace service_detail;

void (*BitmapDumpFunc)() = nullptr;
void (*BgTestFunc)() = nullptr;
void (*BitmapDumpFunc_2_)() = nullptr;
void (*BgTestFunc_2_)() = nullptr;

std::int16_t bm_obj_no = 0;
std::int32_t bm_objdt_num = 0;
std::int32_t bm_objdt_max = 0;
std::int32_t bm_MaxObjDtNo = 0;
const std::uint8_t* bm_atb_ptr = nullptr;
std::int16_t bm_posiv = 0, bm_posih = 0;
std::uint8_t bm_zoomV = kAnmZoom1, bm_zoomH = kAnmZoom1;
std::int16_t bm_pal_num = 0;
std::int16_t bm_anmobj = -1, bm_meshobj = -1;
std::int16_t bm_mesh_flg = 0, bm_DispFlg = 0;
std::int16_t bm_break_flg = 0;
std::int16_t bm_key_wait = 0;
std::uint8_t bm_orkey1 = 0, bm_orkey2 = 0, bm_orkey3 = 0, bm_orkey4 = 0;
std::int16_t bm_cnt1 = 0, bm_cnt2 = 0, bm_cnt3 = 0, bm_cnt4 = 0;
std::uint8_t bm_rkey1 = 0, bm_rkey2 = 0, bm_rkey3 = 0, bm_rkey4 = 0;
std::uint16_t bm_b_push = 0;

namespace {

constexpr std::size_t kEntry = kAnmPartSize;
constexpr int kSilentSteps = 16;
constexpr std::int16_t kRepeatStart = 16;
constexpr std::uint16_t kHoldMask = 0x0FFF;
constexpr int kSysGraphPalettes = 70;

// Whole entries of the list inside its image.
std::int32_t entriesIn(const std::uint8_t* list) {
    return list ? std::int32_t(DataImageRoom(3, list) / kEntry) : 0;
}

std::int32_t stepCount() {
    return bm_b_push < 240 ? 1 : bm_b_push < 360 ? 2 : 5;
}

void zoomReset() {
    bm_zoomV = bm_zoomH = kAnmZoom1;
}

void forward() {
    const std::int32_t entries = entriesIn(bm_atb_ptr);
    const std::int32_t next = bm_objdt_num + BitmapRunLength(bm_atb_ptr, bm_objdt_num);
    if (bm_obj_no + 1 >= bm_objdt_max || next >= entries) {
        bm_obj_no = 0;
        bm_objdt_num = 0;
        bm_b_push = 0;
        return;
    }
    ++bm_obj_no;
    bm_objdt_num = next;
}

void back() {
    if (bm_obj_no <= 0 || bm_objdt_num <= 0) {
        bm_obj_no = std::int16_t(bm_objdt_max > 0 ? bm_objdt_max - 1 : 0);
        bm_objdt_num = bm_MaxObjDtNo;
        bm_b_push = 0;
        return;
    }
    --bm_obj_no;
    const std::int32_t prev = bm_objdt_num - BitmapRunLength(bm_atb_ptr, bm_objdt_num - 1);
    bm_objdt_num = prev < 0 ? 0 : prev;
}

const std::uint8_t* picture() {
    if (bm_objdt_num < 0 || bm_objdt_num >= entriesIn(bm_atb_ptr)) return nullptr;
    return bm_atb_ptr + kEntry * std::size_t(bm_objdt_num);
}

void hidden(std::int16_t n, bool hide) {
    if (n < 0 || n >= kAnmObjs) return;
    std::uint16_t& f = AnmObjBuf[n].flags;
    f = hide ? std::uint16_t(f | kAnmHidden) : std::uint16_t(f & ~kAnmHidden);
}

}  // namespace

int BitmapRunLength(const std::uint8_t* list, std::int32_t k) {
    if (k < 0 || k >= entriesIn(list)) return 1;
    const int n = AnmPatternParts(list + kEntry * std::size_t(k));
    return n == 0 ? 1 : n;
}

void ViewerKeyRepeat(std::int16_t& wait, std::initializer_list<RepeatChannel> channels, std::uint16_t* hold,
                     int holdChannels) {
    if (wait < kSilentSteps) {
        ++wait;
        for (const RepeatChannel& c : channels) *c.out = 0;
        return;
    }
    wait = kSilentSteps + 1;
    int n = 0;
    for (const RepeatChannel& c : channels) {
        const bool holds = n++ < holdChannels && hold;
        const std::uint8_t nibble = c.key & 0x0F;
        if (nibble != *c.old) {
            *c.old = nibble;
            *c.count = kRepeatStart;
            *c.out = c.key;
            if (holds) *hold = 0;
            continue;
        }
        if (holds) *hold = std::uint16_t((*hold + 1) & kHoldMask);
        if (--*c.count < 0) {
            *c.count = 1;
            *c.out = c.key;
            continue;
        }
        *c.out = c.key & 0xF0;
    }
}

void BitmapKeyRepeat() {
    ViewerKeyRepeat(bm_key_wait,
                    {{Key[0], &bm_orkey1, &bm_cnt1, &bm_rkey1},
                     {Key[0], &bm_orkey2, &bm_cnt2, &bm_rkey2},
                     {Key[1], &bm_orkey3, &bm_cnt3, &bm_rkey3},
                     {Key[1], &bm_orkey4, &bm_cnt4, &bm_rkey4}},
                    &bm_b_push, 2);
}

void BitmapDump_1() {
    NoRepOld1 = NoRepOld2 = 0;
    TestLoopInit();
    TestLoopInit_2_();
    bm_pal_num = 20;
    bm_break_flg = 1;
    bm_DispFlg = 1;
    bm_obj_no = 0;
    bm_objdt_num = 0;
    bm_posiv = 112;
    bm_posih = 160;
    bm_mesh_flg = 0;
    bm_key_wait = 0;
    zoomReset();
    bm_atb_ptr = RESPTR_OBJDT;
    bm_objdt_max = RESCNT_OBJDTPACKED;
    WaitFade<3>();
    // The last picture's first entry: the runs of the pictures before it.
    const std::int32_t entries = entriesIn(bm_atb_ptr);
    std::int32_t e = 0;
    for (std::int32_t i = 1; i < bm_objdt_max; ++i) {
        const std::int32_t next = e + BitmapRunLength(bm_atb_ptr, e);
        if (next >= entries) break;
        e = next;
    }
    bm_MaxObjDtNo = e;
    Fade<3>(kFadeInBlack, 4, 0, 0x8006);
    ProgPltSet(DataImageTableEntry(3, SysGraph, kSysGraphPalettes, "BitmapDump_1"));
    CursorShown<3>(false);
    bm_anmobj = AnmObjAwake();
    bm_meshobj = AnmObjAwake();
    if (const std::uint8_t* p = picture()) ObjSet(bm_anmobj, bm_posiv, bm_posih, p);
    if (const std::uint8_t* mesh = TestDataEntry(3, kTestMesh)) ObjSet(bm_meshobj, 112, 160, mesh);
    if (bm_meshobj >= 0) {
        AnmObjRec3& m = AnmObjBuf[bm_meshobj];
        m.alpha = 0x40;
        m.group = 0;
        m.level = 0;
    }
    hidden(bm_meshobj, true);
    hidden(bm_anmobj, picture() == nullptr);
    bm_cnt1 = bm_cnt2 = bm_cnt3 = bm_cnt4 = kRepeatStart;
    ShadowSize = 34;
    ShadowLengthV = 48;
    ShadowLengthH = -48;
    TestPltSet(&bm_pal_num);
    TestPltSet_2_(&bm_pal_num);
    BitmapDumpFunc = BitmapDump_2;
}

void BitmapDump_2() {
    Frame<3>();
    BitmapKeyRepeat();
    if (bm_DispFlg) {
        PrintCentred<3>("- Obj Test -", 300, kColourSelected);
        Print<3>("ObjDt No.", 10, 284, kColourSelected);
        ValuePrintDecW(&bm_obj_no, 90, 284, 0);
        Print<3>("Palette No.", 10, 268, kColourSelected);
        ValuePrintDecW(&bm_pal_num, 90, 268, 0);
        Print<3>("v =", 160, 284, kColourSelected);
        ValuePrintDecW(&bm_posiv, 186, 284, 0);
        Print<3>("h =", 160, 268, kColourSelected);
        ValuePrintDecW(&bm_posih, 186, 268, 0);
    }
    if (bm_rkey1 & kKeyButton1) {
        for (std::int32_t i = stepCount(); i > 0; --i) {
            forward();
            if (bm_obj_no == 0) break;  // past the last picture
        }
        zoomReset();
    } else if (bm_rkey2 & 0x04) {
        for (std::int32_t i = stepCount(); i > 0; --i) {
            const bool wraps = bm_obj_no <= 0;
            back();
            if (wraps) break;  // below picture 0: the last
        }
        zoomReset();
    }
    const std::uint8_t held = Key[0] | Key[1];
    if (held & kKeyUp)
        bm_posih = std::int16_t(bm_posih + 10);
    else if (held & kKeyDown)
        bm_posih = std::int16_t(bm_posih - 10);
    if (held & kKeyLeft)
        bm_posiv = std::int16_t(bm_posiv - 10);
    else if (held & kKeyRight)
        bm_posiv = std::int16_t(bm_posiv + 10);
    if (bm_rkey3 & kKeyButton1) {
        ++bm_pal_num;
        TestPltSet(&bm_pal_num);
    } else if (bm_rkey4 & 0x04) {
        --bm_pal_num;
        TestPltSet(&bm_pal_num);
    }
    if (NoRepNew1 & 0x02) {
        bm_mesh_flg ^= 1;
        hidden(bm_meshobj, !bm_mesh_flg);
    }
    if (NoRepNew2 & 0x02) bm_DispFlg ^= 1;
    if (bm_anmobj >= 0 && bm_anmobj < kAnmObjs) {
        AnmObjBuf[bm_anmobj].zoomX = bm_zoomV;
        AnmObjBuf[bm_anmobj].zoomY = bm_zoomH;
    }
    if (const std::uint8_t* p = picture()) ObjSet(bm_anmobj, bm_posiv, bm_posih, p);
    if (Key[0] & kKeyStart) bm_break_flg = 0;
}

void BitmapDump() {
    if (!BitmapDumpFunc) BitmapDumpFunc = BitmapDump_1;
    do BitmapDumpFunc();
    while (bm_break_flg);
}

void ViewerReset() {
    BitmapDumpFunc = BgTestFunc = BitmapDumpFunc_2_ = BgTestFunc_2_ = nullptr;
    bm_obj_no = 0;
    bm_objdt_num = bm_objdt_max = bm_MaxObjDtNo = 0;
    bm_atb_ptr = nullptr;
    bm_posiv = bm_posih = 0;
    zoomReset();
    bm_pal_num = 0;
    bm_anmobj = bm_meshobj = -1;
    bm_mesh_flg = bm_DispFlg = bm_break_flg = 0;
    bm_key_wait = 0;
    bm_orkey1 = bm_orkey2 = bm_orkey3 = bm_orkey4 = 0;
    bm_cnt1 = bm_cnt2 = bm_cnt3 = bm_cnt4 = 0;
    bm_rkey1 = bm_rkey2 = bm_rkey3 = bm_rkey4 = 0;
    bm_b_push = 0;
    BgViewerReset();
}
