// Animation objects of copy 3: its own record layout with a mirror, parts
// drawn from the last one, and its records linked straight into its levels.
#include "arcade/anmobj/anmobj_core.h"
#include "arcade/game_state.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcobjatbreg.h"
#include "arcade/vram.h"

using namespace anmobj_detail;

namespace {

// Element 0 is the dummy record that AnmObjBuf reaches as number -1.
AnmObjRec3 g_objs[kAnmObjs + 1];
PictureFault g_faults[kAnmObjs];

// Level of the shadows of copy 3's objects.
const std::int16_t kShadowLevel = 49;

// Counters of the 16-pixel bands of BlinkCheckV.
constexpr int kBlinkBands = 14;
// Nothing here resets these, so each band's alternation carries on across AnmObjInit.
std::uint32_t g_bandCounters[kBlinkBands];

}  // namespace

AnmObjRec3* const AnmObjBuf = g_objs + 1;
std::uint16_t BufBlank[kAnmObjs];
std::int16_t AnmObjCnt = 0;
std::int16_t StrBlankPtr = kAnmObjs - 1;
// Despite its name, this is the copy's awake counter, whose parity picks each new object's blink
// phase.
std::uint32_t ShadowPan = 0;
std::uint8_t StringPrt = 125;
std::uint8_t DebStringPrt = 127;

namespace {

// Objects are drawn on both parities from pause level 40 on. The shadow level is passed by
// address, so kShadowLevel must be an object that outlives this table.
const AnmCopy<AnmObjRec3> kCopy{AnmObjBuf,
                                BufBlank,
                                &AnmObjCnt,
                                &StrBlankPtr,
                                &ShadowPan,
                                kVdcCopy_3_,
                                ConstTable.data(),
                                40,
                                true,
                                &ShadowSize,
                                &ShadowLengthV,
                                &ShadowLengthH,
                                &kShadowLevel,
                                {"AnmObjAwake", "AnmObjInawake()", "AnmObjManager()", "AnmObjSet",
                                 "AnmObjBuf is OverFlow", "AnmObjBuf UnderFlow"},
                                3,
                                g_faults};

template <class F>
void with(std::int16_t n, F&& f) {
    if (AnmObjRec3* r = objectAt(kCopy, n, nullptr)) f(*r);
}

}  // namespace

void AnmObjInit() {
    // The header records go through copy 3's writer, which restarts the records.
    VdcObjAtbReg(1, nullptr);
    // This also empties the stack of numbers in use, so numbers handed out earlier must not be
    // used afterwards.
    resetCopy(kCopy);
    StrBlankPtr = kAnmObjs - 1;
    StringPrt = 125;
    DebStringPrt = 127;
}

std::int16_t AnmObjAwake() {
    AnmObjRec3* r = nullptr;
    const std::int16_t n = awakeObject(kCopy, r);
    // These three fields belong to this layout and awakeObject does not set them; without this a
    // reused number could come up flipped or mirrored.
    if (r) {
        r->group = 1;
        r->flip = 0;
        r->mirror = 0;
    }
    return n;
}

void AnmObjInawake(std::int16_t n) {
    inawakeObject(kCopy, n);
}
void InitAnmObjBuf(std::int16_t n) {
    with(n, [](AnmObjRec3& r) { initObject(r); });
}
void ObjSet(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data) {
    with(n, [&](AnmObjRec3& r) { setPicture(r, x, y, data, 0); });
}
void ObjSetNoCood(std::int16_t n, const std::uint8_t* data) {
    // Passing the record's own position back changes the picture and leaves the object where it
    // is.
    with(n, [&](AnmObjRec3& r) { setPicture(r, r.x, r.y, data, 0); });
}
void ObjSetPatNo(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data,
                 std::int16_t pattern) {
    with(n, [&](AnmObjRec3& r) { setPicture(r, x, y, data, pattern); });
}
void AnmSet(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
            std::int16_t interval, std::uint16_t flags) {
    with(n, [&](AnmObjRec3& r) { setAnimation(r, x, y, data, count, interval, flags, 0x0F00, kAnmHidden); });
}
void NAnmSet(std::int16_t n, std::int16_t x, std::int16_t y, const std::uint8_t* data, std::int16_t count,
             std::int16_t interval, std::uint16_t flags) {
    // Bit 15 also comes from the argument, and the object is not forced hidden as in AnmSet.
    with(n, [&](AnmObjRec3& r) { setAnimation(r, x, y, data, count, interval, flags, 0x8F00, 0); });
}
void AnmObjAnti(std::int16_t n) {
    // The stored y stays as it is; drawing uses 319 - y, so 100 becomes 219, and the vertical flip
    // is inverted. Later positions are mirrored too, until the number is awoken again.
    with(n, [](AnmObjRec3& r) { r.mirror = 0x80; });
}

// Returns 0 and 1 in turn for successive calls in the same band, so callers sharing a band get
// alternating answers.
int BlinkCheckV(std::int16_t y) {
    // y 40 falls in band 2. Values above the screen go to band 0, and 224 or more to band 13.
    int band = y / 16;
    if (band < 0) band = 0;
    if (band >= kBlinkBands) band = kBlinkBands - 1;
    return int(g_bandCounters[band]++ & 1);
}

void AnmObjManager() {
    // Each record, shadows included, gets its SetPriority call before the append, while Atb_Cnt
    // does not yet count it. No sort follows, and the level is passed on without the clamping of
    // sortedPass.
    managerPass(kCopy, [](const VdcAtb& rec, int level) {
        SetPriority(level, 1);
        VdcAtbAppend(rec);
    });
}
