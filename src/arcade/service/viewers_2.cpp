// Copy 2's object viewer ("BitMap Dump" of its developer menu): a set-up and
// a step through BitmapDumpFunc_2_, repeated by the menu's call while the
// break flag is set, on the in-play frame driver of all three copies.
#include "arcade/bigendian.h"
#include "arcade/color/palette.h"
#include "arcade/directory.h"
#include "arcade/game/drivers.h"
#include "arcade/game_state.h"
#include "arcade/host.h"
#include "arcade/phoneptr.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"
#include "arcade/service/test_data.h"
#include "arcade/service/viewers.h"

using namespace service_detail;

std::int16_t bm_obj_no_2_ = 0;
std::int32_t bm_objdt_num_2_ = 0;
std::int32_t bm_objdt_max_2_ = 0;
const std::uint8_t* bm_atb_ptr_2_ = nullptr;
std::int16_t bm_posiv_2_ = 0, bm_posih_2_ = 0;
std::uint8_t bm_zoomV_2_ = kAnmZoom1, bm_zoomH_2_ = kAnmZoom1;
std::int16_t bm_pal_num_2_ = 0;
std::int16_t bm_anmobj_2_ = -1, bm_meshobj_2_ = -1;
std::int16_t bm_mesh_flg_2_ = 0;
std::int16_t bm_break_flg_2_ = 0;
std::int16_t bm_key_wait_2_ = 0;
std::uint8_t bm_orkey1_2_ = 0, bm_orkey2_2_ = 0, bm_orkey3_2_ = 0, bm_orkey4_2_ = 0;
std::int16_t bm_cnt1_2_ = 0, bm_cnt2_2_ = 0, bm_cnt3_2_ = 0, bm_cnt4_2_ = 0;
std::uint8_t bm_rkey1_2_ = 0, bm_rkey2_2_ = 0, bm_rkey3_2_ = 0, bm_rkey4_2_ = 0;
std::uint16_t bm_b_push_2_ = 0;
std::int32_t bm_obj_code_2_ = 0;

namespace {

constexpr int kJumpAhead = 400;
constexpr std::int16_t kRepeatStart = 16;

// Copy 2 finds the last picture by walking from entry 0 when it needs it.
ObjWalk walk2() {
    // Each call builds the walk afresh from the globals, so it picks up a list pointer and maximum
    // that set-up has just replaced. The temporary itself keeps nothing between calls.
    return {2, bm_atb_ptr_2_, bm_objdt_max_2_, bm_obj_no_2_, bm_objdt_num_2_, bm_b_push_2_, -1};
}

std::int32_t entryNumber_2_;  // shown live

// The code number is 19 bits wide: the low three bits of byte 9 stand above the 16-bit word at
// byte 10. Byte 9 = 0x0A and word 0x1234 give 0x21234, printed as 135732. Without a first entry
// the number is 0.
void code() {
    const std::uint8_t* p = walk2().first();
    bm_obj_code_2_ = p ? std::int32_t(((p[9] & 7) << 16) | ReadHost16(p + 10)) : 0;
}

}  // namespace

// Set-up, run as one call: it resets the state, finds the object list, shows the first picture and
// then points BitmapDumpFunc_2_ at the step.
void BitmapDump_1_2_() {
    SetSprite2(8);
    TestLoopInit();
    TestLoopInit_2_();
    TestLoopInit_4_();
    bm_pal_num_2_ = 0;
    // This flag keeps the viewer running until the step clears it.
    bm_break_flg_2_ = 1;
    bm_obj_no_2_ = 0;
    bm_objdt_num_2_ = 0;
    bm_posiv_2_ = 112;
    bm_posih_2_ = 160;
    bm_mesh_flg_2_ = 0;
    bm_key_wait_2_ = 0;
    bm_zoomV_2_ = bm_zoomH_2_ = kAnmZoom1;
    // The list and its picture count must be stored before walk2() is used below, since the walk
    // reads both.
    const ObjList objects = ObjListFromHeader(2, Resource_Ptr_2_);
    bm_atb_ptr_2_ = objects.list;
    bm_objdt_max_2_ = objects.pictures;
    WaitFade<2>();
    Fade<2>(kFadeInBlack, 4, 0, 6);
    PltSet_2_(0, 1, strcolor_2_.data());
    CursorShown<2>(false);
    ViewerObjects<2>(bm_anmobj_2_, bm_meshobj_2_, bm_posiv_2_, bm_posih_2_, walk2().first(),
                     TestDataEntry(2, kTestMesh));
    bm_cnt1_2_ = bm_cnt2_2_ = bm_cnt3_2_ = bm_cnt4_2_ = kRepeatStart;
    ShadowSize = 34;
    ShadowLengthV = 48;
    ShadowLengthH = -48;
    TestPltSet_2_(&bm_pal_num_2_);
    BitmapDumpFunc_2_ = BitmapDump_2_2_;
    // This comes after ViewerObjects, so the objects are built from entry 0 while the first step
    // already starts from where 400 forward moves lead.
    for (int i = 0; i < kJumpAhead; ++i) walk2().forward();
}

// One frame of the viewer: input first, then the texts and the object, so what is drawn reflects
// this frame's keys.
void BitmapDump_2_2_() {
    WaitDisplayFrame_G_2_();
    StringValueInawake_2_();
    // Each pad's key word feeds two repeat channels with their own old keys, counter and result,
    // so the two directions of stepping repeat independently. The rkey bytes tested below are this
    // call's results.
    ViewerKeyRepeat(bm_key_wait_2_,
                    {{Key[0], &bm_orkey1_2_, &bm_cnt1_2_, &bm_rkey1_2_},
                     {Key[0], &bm_orkey2_2_, &bm_cnt2_2_, &bm_rkey2_2_},
                     {Key[1], &bm_orkey3_2_, &bm_cnt3_2_, &bm_rkey3_2_},
                     {Key[1], &bm_orkey4_2_, &bm_cnt4_2_, &bm_rkey4_2_}},
                    &bm_b_push_2_, 2);
    // Pad 0 steps through pictures, and button 1 wins when both directions report. A new picture
    // starts again at normal zoom.
    if (bm_rkey1_2_ & kKeyButton1) {
        walk2().steps(true);
        bm_zoomV_2_ = bm_zoomH_2_ = kAnmZoom1;
    } else if (bm_rkey2_2_ & 0x04) {
        walk2().steps(false);
        bm_zoomV_2_ = bm_zoomH_2_ = kAnmZoom1;
    }
    // Either pad moves the object by one a frame, without a limit here. Up and down change
    // bm_posih_2_, left and right bm_posiv_2_: from h = 160, ten frames of up give 170.
    const std::uint8_t held = Key[0] | Key[1];
    if (held & kKeyUp)
        ++bm_posih_2_;
    else if (held & kKeyDown)
        --bm_posih_2_;
    if (held & kKeyLeft)
        --bm_posiv_2_;
    else if (held & kKeyRight)
        ++bm_posiv_2_;
    // Pad 1 steps the palette number, and the palette is loaded again only when the number
    // changes.
    if (bm_rkey3_2_ & kKeyButton1) {
        ++bm_pal_num_2_;
        TestPltSet_2_(&bm_pal_num_2_);
    } else if (bm_rkey4_2_ & 0x04) {
        --bm_pal_num_2_;
        TestPltSet_2_(&bm_pal_num_2_);
    }
    if (Key1Rep & 0x02) {
        bm_mesh_flg_2_ ^= 1;
        bm_mesh_flg_2_ ? ObjDisp_2_(bm_meshobj_2_) : ObjUndisp_2_(bm_meshobj_2_);
    }
    // Taken after the stepping above, so the code belongs to the picture now selected.
    code();
    entryNumber_2_ = bm_objdt_num_2_;
    PrintCentred<2>("- BitMap  Test -", 300, kColourSelected);
    LabelValue<2>("ObjDt No.", 10, 284, &bm_obj_no_2_, 90);
    LabelValue<2>("Palette No.", 10, 268, &bm_pal_num_2_, 90);
    LabelValue<2>("v =", 160, 284, &bm_posiv_2_, 186);
    LabelValue<2>("h =", 160, 268, &bm_posih_2_, 186);
    Print<2>("ObjDt Num.", 10, 252, kColourSelected);
    ValuePrintDecL_2_(&entryNumber_2_, 90, 252, 0);
    Print<2>("Code Num.", 10, 236, kColourSelected);
    ValuePrintDecL_2_(&bm_obj_code_2_, 90, 236, 0);
    AnmZoomSet_2_(bm_anmobj_2_, bm_zoomV_2_, bm_zoomH_2_);
    // With no entry to show, the object is not set again.
    if (const std::uint8_t* p = walk2().first()) ObjSet_2_(bm_anmobj_2_, bm_posiv_2_, bm_posih_2_, p);
    // Only pad 0's start button ends the viewer, after this frame has been completed.
    if (Key[0] & kKeyStart) bm_break_flg_2_ = 0;
}

void BitmapDumpMenu_2_() {
    RunViewer(BitmapDumpFunc_2_, BitmapDump_1_2_, bm_break_flg_2_);
}

// Returns the state to its start values. The object numbers become -1 without any call to release
// the objects, and entryNumber_2_ can stay because the step rewrites it before printing.
void ObjViewerReset_2_() {
    bm_obj_no_2_ = 0;
    bm_objdt_num_2_ = bm_objdt_max_2_ = 0;
    bm_atb_ptr_2_ = nullptr;
    bm_posiv_2_ = bm_posih_2_ = 0;
    bm_zoomV_2_ = bm_zoomH_2_ = kAnmZoom1;
    bm_pal_num_2_ = 0;
    bm_anmobj_2_ = bm_meshobj_2_ = -1;
    bm_mesh_flg_2_ = bm_break_flg_2_ = bm_key_wait_2_ = 0;
    bm_orkey1_2_ = bm_orkey2_2_ = bm_orkey3_2_ = bm_orkey4_2_ = 0;
    bm_cnt1_2_ = bm_cnt2_2_ = bm_cnt3_2_ = bm_cnt4_2_ = 0;
    bm_rkey1_2_ = bm_rkey2_2_ = bm_rkey3_2_ = bm_rkey4_2_ = 0;
    bm_b_push_2_ = 0;
    bm_obj_code_2_ = 0;
}
