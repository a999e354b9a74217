// Animation objects of copies 2 and 4: one record layout, the objects' records
// counting-sorted by level into the copy's object list.
#include "arcade/anmobj/anmobj_core.h"
#include "arcade/game_state.h"
#include "arcade/vram.h"

using namespace anmobj_detail;

namespace {

AnmObjRec g_objs_2_[kAnmObjs + 1];
AnmObjRec g_objs_4_[kAnmObjs + 1];

}  // namespace

AnmObjRec* const AnmObjBuf_2_ = g_objs_2_ + 1;
AnmObjRec* const AnmObjBuf_4_ = g_objs_4_ + 1;
std::uint16_t BufBlank_2_[kAnmObjs];
std::uint16_t BufBlank_4_[kAnmObjs];
std::int16_t AnmObjCnt_2_ = 0;
std::int16_t AnmObjCnt_4_ = 0;
std::int16_t StrBlankPtr_2_ = kAnmObjs - 1;
std::int16_t StrBlankPtr_4_ = kAnmObjs - 1;
std::uint32_t BlinkPan_2_ = 0;
std::uint32_t BlinkPan_4_ = 0;
std::int16_t PrtJiki_2_ = 12;
std::int16_t UnderSubAnmPrt_2_ = 12;
std::int16_t PrtJiki_4_ = 12;
std::int16_t UnderSubAnmPrt_4_ = 12;
std::uint8_t StringPrt_2_ = 127;
std::uint8_t StringPrt_4_ = 127;

namespace {

const AnmCopy<AnmObjRec> kCopy_2_{
    AnmObjBuf_2_,
    BufBlank_2_,
    &AnmObjCnt_2_,
    &StrBlankPtr_2_,
    &BlinkPan_2_,
    kVdcCopy_2_,
    ConstTable_2_.data(),
    21,
    false,
    &ShadowSize_2_,
    &ShadowLengthV_2_,
    &ShadowLengthH_2_,
    &UnderSubAnmPrt_2_,
    {"AnmObjAwake_2_", "AnmObjInawake_2_()", "AnmObjManager_2_()", "AnmObjSet_2_"}};

const AnmCopy<AnmObjRec> kCopy_4_{
    AnmObjBuf_4_,
    BufBlank_4_,
    &AnmObjCnt_4_,
    &StrBlankPtr_4_,
    &BlinkPan_4_,
    kVdcCopy_4_,
    ConstTable_4_.data(),
    36,
    true,
    &ShadowSize_4_,
    &ShadowLengthV_4_,
    &ShadowLengthH_4_,
    &UnderSubAnmPrt_4_,
    {"AnmObjAwake_4_", "AnmObjInawake_4_()", "AnmObjManager_4_()", "AnmObjSet_4_"}};

const SortLists kSort_2_{Normal_Prt_2_, &NormalPrtCnt_2_,   &SubInt_2_, &JikiInt_2_,
                         &InfoInt_2_,   &UnderSubAnmPrt_2_, &PrtJiki_2_};
const SortLists kSort_4_{Normal_Prt_4_, &NormalPrtCnt_4_,   &SubInt_4_, &JikiInt_4_,
                         &InfoInt_4_,   &UnderSubAnmPrt_4_, &PrtJiki_4_};

std::int16_t awake(const AnmCopy<AnmObjRec>& c) {
    AnmObjRec* r = nullptr;
    const std::int16_t n = awakeObject(c, r);
    if (r) r->attribute = 1;  // group 1, no flips
    return n;
}

// Runs f on object n unless the number is out of range.
template <class F>
void with(const AnmCopy<AnmObjRec>& c, std::int16_t n, F&& f) {
    if (AnmObjRec* r = objectAt(c, n, nullptr)) f(*r);
}

}  // namespace

// Copy 2.

void AnmObjInit_2_() {
    VdcAtbHeaders(kVdcCopy_2_);
    resetCopy(kCopy_2_);
    PrtListReset_2_();
    StringPrt_2_ = 127;
    StrBlankPtr_2_ = kAnmObjs - 1;
    PrtJiki_2_ = UnderSubAnmPrt_2_ = 12;
}

std::int16_t AnmObjAwake_2_() {
    return awake(kCopy_2_);
}
void AnmObjInawake_2_(std::int16_t n) {
    inawakeObject(kCopy_2_, n);
}
void InitAnmObjBuf_2_(std::int16_t n) {
    with(kCopy_2_, n, [](AnmObjRec& r) { initObject(r); });
}
void ObjSet_2_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data) {
    with(kCopy_2_, n, [&](AnmObjRec& r) { setPicture(r, x, y, data, 0); });
}
void AnmSet_2_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
               std::int16_t interval, std::uint16_t flags) {
    with(kCopy_2_, n,
         [&](AnmObjRec& r) { setAnimation(r, x, y, data, count, interval, flags, 0x0F00, kAnmHidden); });
}
void ObjDisp_2_(std::int16_t n) {
    with(kCopy_2_, n, [](AnmObjRec& r) { r.flags &= std::uint16_t(~kAnmHidden); });
}
void ObjUndisp_2_(std::int16_t n) {
    with(kCopy_2_, n, [](AnmObjRec& r) { r.flags |= kAnmHidden; });
}
void AnmZoomSet_2_(std::int16_t n, std::uint8_t zx, std::uint8_t zy) {
    with(kCopy_2_, n, [&](AnmObjRec& r) { r.zoomX = zx, r.zoomY = zy; });
}
void AnmArrySet_2_(std::int16_t n, std::int16_t x, std::int16_t y) {
    with(kCopy_2_, n, [&](AnmObjRec& r) { r.x = x, r.y = y; });
}
void AnmPltSet_2_(std::int16_t n, std::uint8_t palette) {
    with(kCopy_2_, n, [&](AnmObjRec& r) { r.palette = palette; });
}
void AnmPrtSet_2_(std::int16_t n, std::uint8_t level) {
    with(kCopy_2_, n, [&](AnmObjRec& r) { r.level = level; });
}
void AnmHardPrtSet_2_(std::int16_t n, std::uint8_t group) {
    with(kCopy_2_, n, [&](AnmObjRec& r) { r.attribute = std::uint8_t((r.attribute & ~3) | (group & 3)); });
}
void AnmInvSet_2_(std::int16_t n, std::uint8_t flips) {
    with(kCopy_2_, n,
         [&](AnmObjRec& r) { r.attribute = std::uint8_t((r.attribute & ~0x0C) | (flips & 0x0C)); });
}
void AnmTypeSet_2_(std::int16_t n, std::uint16_t mask, std::uint16_t bits) {
    with(kCopy_2_, n, [&](AnmObjRec& r) { r.flags = std::uint16_t((r.flags & ~mask) | bits); });
}
void AnmPatSet_2_(std::int16_t n, std::int16_t count) {
    with(kCopy_2_, n, [&](AnmObjRec& r) { r.patternCount = count; });
}
void AnmObjManager_2_() {
    sortedPass(kCopy_2_, kSort_2_, true);
}

// Copy 4.

void AnmObjInit_4_() {
    VdcAtbHeaders(kVdcCopy_4_);
    resetCopy(kCopy_4_);
    PrtListReset_4_();
    StringPrt_4_ = 127;
    StrBlankPtr_4_ = kAnmObjs - 1;
    PrtJiki_4_ = UnderSubAnmPrt_4_ = 12;
}

std::int16_t AnmObjAwake_4_() {
    return awake(kCopy_4_);
}
void AnmObjInawake_4_(std::int16_t n) {
    inawakeObject(kCopy_4_, n);
}
void InitAnmObjBuf_4_(std::int16_t n) {
    with(kCopy_4_, n, [](AnmObjRec& r) { initObject(r); });
}
void ObjSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { setPicture(r, x, y, data, 0); });
}
void ObjSetPatNo_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data,
                    std::int16_t pattern) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { setPicture(r, x, y, data, pattern); });
}
void AnmSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
               std::int16_t interval, std::uint16_t flags) {
    with(kCopy_4_, n,
         [&](AnmObjRec& r) { setAnimation(r, x, y, data, count, interval, flags, 0x0F00, kAnmHidden); });
}
void NAnmSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
                std::int16_t interval, std::uint16_t flags) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { setAnimation(r, x, y, data, count, interval, flags, 0x8F00, 0); });
}
void ObjDisp_4_(std::int16_t n) {
    with(kCopy_4_, n, [](AnmObjRec& r) { r.flags &= std::uint16_t(~kAnmHidden); });
}
void ObjUndisp_4_(std::int16_t n) {
    with(kCopy_4_, n, [](AnmObjRec& r) { r.flags |= kAnmHidden; });
}
void AnmZoomSet_4_(std::int16_t n, std::uint8_t zx, std::uint8_t zy) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { r.zoomX = zx, r.zoomY = zy; });
}
void AnmArrySet_4_(std::int16_t n, std::int16_t x, std::int16_t y) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { r.x = x, r.y = y; });
}
void AnmPltSet_4_(std::int16_t n, std::uint8_t palette) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { r.palette = palette; });
}
void AnmPrtSet_4_(std::int16_t n, std::uint8_t level) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { r.level = level; });
}
void AnmHardPrtSet_4_(std::int16_t n, std::uint8_t group) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { r.attribute = std::uint8_t((r.attribute & ~3) | (group & 3)); });
}
void AnmInvSet_4_(std::int16_t n, std::uint8_t flips) {
    with(kCopy_4_, n,
         [&](AnmObjRec& r) { r.attribute = std::uint8_t((r.attribute & ~0x0C) | (flips & 0x0C)); });
}
void AnmTypeSet_4_(std::int16_t n, std::uint16_t mask, std::uint16_t bits) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { r.flags = std::uint16_t((r.flags & ~mask) | bits); });
}
void AnmPatSet_4_(std::int16_t n, std::int16_t count) {
    with(kCopy_4_, n, [&](AnmObjRec& r) { r.patternCount = count; });
}
void AnmObjManager_4_() {
    sortedPass(kCopy_4_, kSort_4_, false);
}
