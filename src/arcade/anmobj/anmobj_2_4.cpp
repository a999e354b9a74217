// Animation objects of copies 2 and 4: one record layout, the objects' records
// counting-sorted by level into the copy's object list.
#include "arcade/anmobj/anmobj_core.h"
#include "arcade/game_state.h"
#include "arcade/vram.h"

using namespace anmobj_detail;

namespace {

// The extra element makes number -1 a real record, since objectAt lets -1 through: settings made
// with the -1 of a failed awake land there and are not drawn.
AnmObjRec g_objs_2_[kAnmObjs + 1];
AnmObjRec g_objs_4_[kAnmObjs + 1];
// No slot for -1 is needed here: the manager pass takes its numbers from the stack, which holds 0
// to kAnmObjs - 1.
PictureFault g_faults_2_[kAnmObjs];
PictureFault g_faults_4_[kAnmObjs];

}  // namespace

AnmObjRec* const AnmObjBuf_2_ = g_objs_2_ + 1;
AnmObjRec* const AnmObjBuf_4_ = g_objs_4_ + 1;
// A stack of object numbers: the first AnmObjCnt_2_ entries are in use, the rest are free. Freeing
// 0 from {0, 1, 2} with count 3 leaves {2, 1, 0} with count 2, so the next awake returns 0 again.
// The pass walks the same order, so freeing one object can change the drawing order of others. The
// array starts as zeros and needs AnmObjInit_2_ before the first awake.
std::uint16_t BufBlank_2_[kAnmObjs];
std::uint16_t BufBlank_4_[kAnmObjs];
std::int16_t AnmObjCnt_2_ = 0;
std::int16_t AnmObjCnt_4_ = 0;
// Highest stack position an awake may take; lowering it keeps the numbers above it for text
// objects.
std::int16_t StrBlankPtr_2_ = kAnmObjs - 1;
std::int16_t StrBlankPtr_4_ = kAnmObjs - 1;
// Counts awakes; its parity gives successive objects blink phases 2 and 1, so that they blink on
// opposite frames. The object reset leaves it running.
std::uint32_t BlinkPan_2_ = 0;
std::uint32_t BlinkPan_4_ = 0;
// sortedPass stores in JikiInt the number of records below level PrtJiki, and in SubInt the number
// up to and including UnderSubAnmPrt. With both at 12, the level 12 records lie between the two.
std::int16_t PrtJiki_2_ = 12;
std::int16_t UnderSubAnmPrt_2_ = 12;
std::int16_t PrtJiki_4_ = 12;
std::int16_t UnderSubAnmPrt_4_ = 12;
std::uint8_t StringPrt_2_ = 127;
std::uint8_t StringPrt_4_ = 127;

namespace {

// The counters are held by address, so the shared code and users of the globals see the same
// values. The 21 is the pause level from which objects are drawn on both parities; false makes
// loops restart at pattern 0 and ignores ping-pong.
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
    {"AnmObjAwake_2_", "AnmObjInawake_2_()", "AnmObjManager_2_()", "AnmObjSet_2_", "AnmObjBuf_2_ is OverFlow",
     "AnmObjBuf_2_ UnderFlow"},
    2,
    g_faults_2_};

// With true, a three-pattern ping-pong without kAnmLoop runs 0, 1, 2, 1, 0, 1. A loop start must
// be stored after the animation is set, because setAnimation zeroes it.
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
    {"AnmObjAwake_4_", "AnmObjInawake_4_()", "AnmObjManager_4_()", "AnmObjSet_4_", "AnmObjBuf_4_ is OverFlow",
     "AnmObjBuf_4_ UnderFlow"},
    4,
    g_faults_4_};

// The order must follow SortLists: several neighbours share a type, so a swapped pair would still
// compile. UnderSubAnmPrt is also the shadow level in kCopy, so changing it moves the shadows too.
const SortLists kSort_2_{Normal_Prt_2_, &NormalPrtCnt_2_,   &SubInt_2_, &JikiInt_2_,
                         &InfoInt_2_,   &UnderSubAnmPrt_2_, &PrtJiki_2_};
const SortLists kSort_4_{Normal_Prt_4_, &NormalPrtCnt_4_,   &SubInt_4_, &JikiInt_4_,
                         &InfoInt_4_,   &UnderSubAnmPrt_4_, &PrtJiki_4_};

template <int C>
const AnmCopy<AnmObjRec>& copy() {
    if constexpr (C == 2)
        return kCopy_2_;
    else
        return kCopy_4_;
}

template <int C>
const SortLists& sortLists() {
    if constexpr (C == 2)
        return kSort_2_;
    else
        return kSort_4_;
}

// Runs f on object n of copy C unless the number is out of range.
template <int C, class F>
void with(std::int16_t n, F&& f) {
    // The null location makes objectAt report under the copy's set name.
    if (AnmObjRec* r = objectAt(copy<C>(), n, nullptr)) f(*r);
}

// What the two copies do alike.

template <int C>
void init() {
    VdcAtbHeaders(copy<C>().copyField);
    resetCopy(copy<C>());
    // These levels are written by name because AnmCopy and SortLists reach them only through
    // pointers to const.
    if constexpr (C == 2) {
        PrtListReset_2_();
        StringPrt_2_ = 127;
        PrtJiki_2_ = UnderSubAnmPrt_2_ = 12;
    } else {
        PrtListReset_4_();
        StringPrt_4_ = 127;
        PrtJiki_4_ = UnderSubAnmPrt_4_ = 12;
    }
    *copy<C>().strBlank = kAnmObjs - 1;
}

template <int C>
std::int16_t awake() {
    AnmObjRec* r = nullptr;
    const std::int16_t n = awakeObject(copy<C>(), r);
    // awakeObject leaves this field alone, so a reused number would otherwise keep its former
    // owner's flips and group. Data and position do stay as they were until a picture is set.
    if (r) r->attribute = 1;  // group 1, no flips
    return n;
}

template <int C>
void initBuf(std::int16_t n) {
    // This also ends a held state, but neither takes a number from the stack nor changes the
    // flags.
    with<C>(n, [](AnmObjRec& r) { initObject(r); });
}
template <int C>
void objSet(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t pattern) {
    with<C>(n, [&](AnmObjRec& r) { setPicture(r, x, y, data, pattern); });
}
template <int C>
void anmSet(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
            std::int16_t interval, std::uint16_t flags, std::uint16_t kept, std::uint16_t forced) {
    // Flag bits in `kept` come from the argument, the others stay, and `forced` is added last. The
    // frame count starts at interval + 1 because the pass steps before it draws: with interval 3,
    // pattern 0 is drawn on three passes and the fourth moves on.
    with<C>(n, [&](AnmObjRec& r) { setAnimation(r, x, y, data, count, interval, flags, kept, forced); });
}
template <int C>
void disp(std::int16_t n, bool shown) {
    with<C>(n, [&](AnmObjRec& r) {
        // Hiding stops only the drawing; an animating object keeps stepping and may come back on a
        // later pattern.
        r.flags = shown ? std::uint16_t(r.flags & ~kAnmHidden) : std::uint16_t(r.flags | kAnmHidden);
    });
}
template <int C>
void zoomSet(std::int16_t n, std::uint8_t zx, std::uint8_t zy) {
    with<C>(n, [&](AnmObjRec& r) { r.zoomX = zx, r.zoomY = zy; });
}
template <int C>
void arrySet(std::int16_t n, std::int16_t x, std::int16_t y) {
    with<C>(n, [&](AnmObjRec& r) { r.x = x, r.y = y; });
}
template <int C>
void pltSet(std::int16_t n, std::uint8_t palette) {
    // Palette 0 lets each part use its own palette.
    with<C>(n, [&](AnmObjRec& r) { r.palette = palette; });
}
template <int C>
void prtSet(std::int16_t n, std::uint8_t level) {
    // A level out of range is accepted here; the pass reports and clamps it.
    with<C>(n, [&](AnmObjRec& r) { r.level = level; });
}
template <int C>
void hardPrtSet(std::int16_t n, std::uint8_t group) {
    // Only the low two bits change: attribute 0x0D with group 2 becomes 0x0E.
    with<C>(n, [&](AnmObjRec& r) { r.attribute = std::uint8_t((r.attribute & ~3) | (group & 3)); });
}
template <int C>
void invSet(std::int16_t n, std::uint8_t flips) {
    // Both flips are replaced together, so one that is not passed is cleared: 0x09 with flips 0x04
    // becomes 0x05.
    with<C>(n, [&](AnmObjRec& r) { r.attribute = std::uint8_t((r.attribute & ~0x0C) | (flips & 0x0C)); });
}
template <int C>
void typeSet(std::int16_t n, std::uint16_t mask, std::uint16_t bits) {
    // The mask only clears; `bits` is not limited by it. Flags 0x0300 with mask 0x0100 and bits
    // 0x0400 become 0x0600.
    with<C>(n, [&](AnmObjRec& r) { r.flags = std::uint16_t((r.flags & ~mask) | bits); });
}
template <int C>
void patSet(std::int16_t n, std::int16_t count) {
    with<C>(n, [&](AnmObjRec& r) { r.patternCount = count; });
}

}  // namespace

// Copy 2.

void AnmObjInit_2_() {
    init<2>();
}
std::int16_t AnmObjAwake_2_() {
    return awake<2>();
}
void AnmObjInawake_2_(std::int16_t n) {
    // A -1 is ignored silently, while a number not in use is reported and refused.
    inawakeObject(kCopy_2_, n);
}
void InitAnmObjBuf_2_(std::int16_t n) {
    initBuf<2>(n);
}
void ObjSet_2_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data) {
    objSet<2>(n, x, y, data, 0);
}
void AnmSet_2_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
               std::int16_t interval, std::uint16_t flags) {
    // The animation starts hidden and needs ObjDisp_2_ to appear.
    anmSet<2>(n, x, y, data, count, interval, flags, 0x0F00, kAnmHidden);
}
void ObjDisp_2_(std::int16_t n) {
    disp<2>(n, true);
}
void ObjUndisp_2_(std::int16_t n) {
    disp<2>(n, false);
}
void AnmZoomSet_2_(std::int16_t n, std::uint8_t zx, std::uint8_t zy) {
    zoomSet<2>(n, zx, zy);
}
void AnmArrySet_2_(std::int16_t n, std::int16_t x, std::int16_t y) {
    arrySet<2>(n, x, y);
}
void AnmPltSet_2_(std::int16_t n, std::uint8_t palette) {
    pltSet<2>(n, palette);
}
void AnmPrtSet_2_(std::int16_t n, std::uint8_t level) {
    prtSet<2>(n, level);
}
void AnmHardPrtSet_2_(std::int16_t n, std::uint8_t group) {
    hardPrtSet<2>(n, group);
}
void AnmInvSet_2_(std::int16_t n, std::uint8_t flips) {
    invSet<2>(n, flips);
}
void AnmTypeSet_2_(std::int16_t n, std::uint16_t mask, std::uint16_t bits) {
    typeSet<2>(n, mask, bits);
}
void AnmPatSet_2_(std::int16_t n, std::int16_t count) {
    patSet<2>(n, count);
}
void AnmObjManager_2_() {
    // Overflow reports are on for this copy only, as their texts in sortedPass name copy 2.
    sortedPass(kCopy_2_, sortLists<2>(), true);
}

// Copy 4.

void AnmObjInit_4_() {
    init<4>();
}
std::int16_t AnmObjAwake_4_() {
    return awake<4>();
}
void AnmObjInawake_4_(std::int16_t n) {
    inawakeObject(kCopy_4_, n);
}
void InitAnmObjBuf_4_(std::int16_t n) {
    initBuf<4>(n);
}
void ObjSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data) {
    objSet<4>(n, x, y, data, 0);
}
void ObjSetPatNo_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data,
                    std::int16_t pattern) {
    objSet<4>(n, x, y, data, pattern);
}
void AnmSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
               std::int16_t interval, std::uint16_t flags) {
    anmSet<4>(n, x, y, data, count, interval, flags, 0x0F00, kAnmHidden);
}
void NAnmSet_4_(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
                std::int16_t interval, std::uint16_t flags) {
    // Unlike AnmSet_4_, this takes bit 15 from the argument as well and does not force kAnmHidden.
    anmSet<4>(n, x, y, data, count, interval, flags, 0x8F00, 0);
}
void ObjDisp_4_(std::int16_t n) {
    disp<4>(n, true);
}
void ObjUndisp_4_(std::int16_t n) {
    disp<4>(n, false);
}
void AnmZoomSet_4_(std::int16_t n, std::uint8_t zx, std::uint8_t zy) {
    zoomSet<4>(n, zx, zy);
}
void AnmArrySet_4_(std::int16_t n, std::int16_t x, std::int16_t y) {
    arrySet<4>(n, x, y);
}
void AnmPltSet_4_(std::int16_t n, std::uint8_t palette) {
    pltSet<4>(n, palette);
}
void AnmPrtSet_4_(std::int16_t n, std::uint8_t level) {
    prtSet<4>(n, level);
}
void AnmHardPrtSet_4_(std::int16_t n, std::uint8_t group) {
    hardPrtSet<4>(n, group);
}
void AnmInvSet_4_(std::int16_t n, std::uint8_t flips) {
    invSet<4>(n, flips);
}
void AnmTypeSet_4_(std::int16_t n, std::uint16_t mask, std::uint16_t bits) {
    typeSet<4>(n, mask, bits);
}
void AnmPatSet_4_(std::int16_t n, std::int16_t count) {
    patSet<4>(n, count);
}
void AnmObjManager_4_() {
    sortedPass(kCopy_4_, sortLists<4>(), false);
}
