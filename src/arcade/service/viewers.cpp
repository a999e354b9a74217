/*
 * Runs copy 3's object viewer and holds the picture walk and key repeat it is built on. BitmapDump
 * enters through RunViewer, which runs the set-up BitmapDump_1 while no state function is
 * installed; the set-up then installs BitmapDump_2 as the step for each frame. A step filters the
 * keys, moves through pictures, positions and palettes, and sets the object anew. All of this
 * state is in the bm_ globals, which ObjWalk changes through references.
 */
#include "arcade/service/viewers.h"

#include "arcade/bigendian.h"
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
// Negative means no object; the code that writes to AnmObjBuf tests for it first.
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
std::int32_t entriesIn(int copy, const std::uint8_t* list) {
    return list ? std::int32_t(DataImageRoom(copy, list) / kEntry) : 0;
}

void zoomReset() {
    bm_zoomV = bm_zoomH = kAnmZoom1;
}

// The first entry of the last picture: the runs of the pictures before it.
std::int32_t lastPictureEntry(int copy, const std::uint8_t* list, std::int32_t pictures) {
    // Passes over the runs of all pictures but the last. If the data ends sooner than the count
    // says, it stays on the last run that starts inside the image.
    const std::int32_t entries = entriesIn(copy, list);
    std::int32_t e = 0;
    for (std::int32_t i = 1; i < pictures; ++i) {
        const std::int32_t next = e + ObjRunLength(copy, list, e);
        if (next >= entries) break;
        e = next;
    }
    return e;
}

}  // namespace

int ObjRunLength(int copy, const std::uint8_t* list, std::int32_t k) {
    if (k < 0 || k >= entriesIn(copy, list)) return 1;
    const int n = AnmPatternParts(list + kEntry * std::size_t(k));
    // A length of at least 1 keeps every walk moving; a run of 0 would hold it on the same entry.
    return n == 0 ? 1 : n;
}

int ObjStepCount(std::uint16_t hold) {
    return hold < 240 ? 1 : hold < 360 ? 2 : 5;
}

ObjList ObjListFromHeader(int copy, const std::uint8_t* res) {
    if (!res || !DataImageHolds(copy, res, kResHeaderSize)) return {nullptr, 0};
    return {DataImageAddressAt(copy, res + kResPtrObjDt), ReadBE16(res + kResCntObjDtPacked)};
}

void ObjWalk::forward() const {
    const std::int32_t next = entry + ObjRunLength(copy, list, entry);
    // Either limit wraps, the picture count or the end of the data, because the count may promise
    // more runs than the image holds.
    if (picture + 1 >= pictures || next >= entriesIn(copy, list)) {
        picture = 0;
        entry = 0;
        hold = 0;
        return;
    }
    ++picture;
    entry = next;
}

void ObjWalk::back() const {
    if (picture <= 0 || entry <= 0) {
        picture = std::int16_t(pictures > 0 ? pictures - 1 : 0);
        entry = last >= 0 ? last : lastPictureEntry(copy, list, pictures);
        hold = 0;
        return;
    }
    --picture;
    // The entry just before this one is the last of the previous run and carries the same count as
    // its first. At entry 7, if entry 6 says 3, the previous picture starts at 4.
    const std::int32_t prev = entry - ObjRunLength(copy, list, entry - 1);
    entry = prev < 0 ? 0 : prev;
}

void ObjWalk::steps(bool ahead) const {
    // The step count is taken once, before a wrap can set hold to 0. Stopping at the wrap keeps a
    // fast walk from running past picture 0 or the last picture unseen: five steps ahead from the
    // last but one end at picture 0 after two.
    for (int i = ObjStepCount(hold); i > 0; --i) {
        // Noted before the move, since back() changes picture and the wrap could not be told
        // afterwards.
        const bool wraps = !ahead && picture <= 0;
        ahead ? forward() : back();
        if (ahead ? picture == 0 : wraps) break;  // past either end
    }
}

const std::uint8_t* ObjWalk::first() const {
    if (entry < 0 || entry >= entriesIn(copy, list)) return nullptr;
    return list + kEntry * std::size_t(entry);
}

namespace {

ObjWalk walk3() {
    // The walk is built anew for each use, but its references reach the globals, so a later
    // picture() sees the move.
    return {3, bm_atb_ptr, bm_objdt_max, bm_obj_no, bm_objdt_num, bm_b_push, bm_MaxObjDtNo};
}

const std::uint8_t* picture() {
    return walk3().first();
}

void hidden(std::int16_t n, bool hide) {
    if (n < 0 || n >= kAnmObjs) return;
    std::uint16_t& f = AnmObjBuf[n].flags;
    f = hide ? std::uint16_t(f | kAnmHidden) : std::uint16_t(f & ~kAnmHidden);
}

}  // namespace

void ViewerKeyRepeat(std::int16_t& wait, std::initializer_list<RepeatChannel> channels, std::uint16_t* hold,
                     int holdChannels) {
    // The stored nibbles are left alone during the silence, so a button still held at its end
    // counts as a change unless it equals the one stored.
    if (wait < kSilentSteps) {
        ++wait;
        for (const RepeatChannel& c : channels) *c.out = 0;
        return;
    }
    wait = kSilentSteps + 1;
    int n = 0;
    for (const RepeatChannel& c : channels) {
        // n++ comes first so that it counts the channel even when hold is null.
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
        // After a change the count is 16, so the 17th unchanged step is the first to pass; from
        // then on the restart at 1 lets every second step through.
        if (--*c.count < 0) {
            *c.count = 1;
            *c.out = c.key;
            continue;
        }
        *c.out = c.key & 0xF0;
    }
}

void BitmapKeyRepeat() {
    // Both 1P channels feed bm_b_push, so it rises by 2 a step: a held button reaches 240, and two
    // pictures at a time, after 120 steps.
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
    // Needs the list and picture count set above. Found once here, it spares a walk over all the
    // data at each wrap below picture 0.
    bm_MaxObjDtNo = lastPictureEntry(3, bm_atb_ptr, bm_objdt_max);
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
    // Both calls may correct the same number: copy 2's starts from what copy 3's left and fits it
    // to its own count.
    TestPltSet(&bm_pal_num);
    TestPltSet_2_(&bm_pal_num);
    // From here on RunViewer calls the step; bm_break_flg, set above, makes it go on after the
    // set-up.
    BitmapDumpFunc = BitmapDump_2;
}

void BitmapDump_2() {
    Frame<3>();
    BitmapKeyRepeat();
    if (bm_DispFlg) {
        PrintCentred<3>("- Obj Test -", 300, kColourSelected);
        LabelValue<3>("ObjDt No.", 10, 284, &bm_obj_no, 90);
        LabelValue<3>("Palette No.", 10, 268, &bm_pal_num, 90);
        LabelValue<3>("v =", 160, 284, &bm_posiv, 186);
        LabelValue<3>("h =", 160, 268, &bm_posih, 186);
    }
    if (bm_rkey1 & kKeyButton1) {
        walk3().steps(true);
        zoomReset();
    } else if (bm_rkey2 & 0x04) {
        walk3().steps(false);
        zoomReset();
    }
    // Movement reads the raw keys of both players, not the repeat's output, so a held direction
    // moves 10 pixels in each step.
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
    // Comes after the key handling so that this step's picture and position are the ones set. With
    // no picture in the image the object keeps what it had.
    if (const std::uint8_t* p = picture()) ObjSet(bm_anmobj, bm_posiv, bm_posih, p);
    if (Key[0] & kKeyStart) bm_break_flg = 0;
}

void RunViewer(void (*&state)(), void (*setUp)(), const std::int16_t& breakFlag) {
    // state is a reference and is read again on each turn, so the step that a set-up installs runs
    // next. The flag is tested after the call, so at least one call is made.
    if (!state) state = setUp;
    do state();
    while (breakFlag);
}

void BitmapDump() {
    RunViewer(BitmapDumpFunc, BitmapDump_1, bm_break_flg);
}

void ViewerReset() {
    // With the state functions empty, the next visit runs the set-up again, which fills in the
    // values cleared below.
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
    ObjViewerReset_2_();
    ObjViewerReset_4_();
    BgViewerReset();
}
