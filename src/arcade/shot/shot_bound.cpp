/*
 * Draws one bound object per DrawBoundObject call, with the differences between copies supplied by
 * a BoundForm. The held animation is stepped first, then the frame's visibility is tested, and
 * BoundPattern finds the current picture inside the copy's image. Each piece is turned into a
 * sprite record, appended, and listed through the form's callback. g_faults carries state between
 * calls so that a damaged picture does not fill the log on every frame.
 */
#include "arcade/shot/shot_bound.h"

#include <cstddef>

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/vdcatb.h"

namespace shot_detail {

namespace {

// Unlike a loop with a start point, a forward loop here goes back to pattern 0. A forward run
// without a loop stops on its last pattern in the state the form names, and a backward one ends on
// 0 in kAnmStill.
void stepHeld(AnmObjRec& r, std::uint8_t forwardEnd) {
    if (r.state != kAnmHeldAnimating || --r.frameCount >= 1) return;
    r.frameCount = r.interval;
    const int last = r.patternCount - 1;
    if (r.flags & kAnmBackward) {
        if (r.pattern > 0) --r.pattern;
        else if (r.flags & kAnmLoop) r.pattern = std::int16_t(last);
        else r.pattern = 0, r.state = kAnmStill;
    } else {
        if (r.pattern < last) ++r.pattern;
        else if (r.flags & kAnmLoop) r.pattern = 0;
        else r.pattern = std::int16_t(last), r.state = forwardEnd;
    }
}

VdcAtb record(const AnmObjRec& r, const std::uint8_t* piece, std::uint16_t copyField) {
    const bool fx = r.attribute & 0x04;
    const bool fy = r.attribute & 0x08;
    int dx = AnmPartOffsetX(piece);
    int dy = AnmPartOffsetY(piece);
    if (fx) dx = -(dx + AnmSizePixels(piece[4]));
    if (fy) dy = -(dy + AnmSizePixels(piece[6]));
    if (r.zoomX != kAnmZoom1 || r.zoomY != kAnmZoom1) {
        dx = BoundZoomed(dx, r.zoomX);
        dy = BoundZoomed(dy, r.zoomY);
    }
    VdcAtb rec;
    // copyField is ORed in after the mask, which would otherwise strip any of its bits outside the
    // position field.
    rec.x = std::uint16_t(((r.x + dx) & kVdcPosMask) | copyField);
    rec.y = std::uint16_t((r.y + dy) & kVdcPosMask);
    rec.sizeX = std::uint8_t(piece[4] ^ (fx ? 0x80 : 0));
    rec.zoomX = r.zoomX;
    rec.sizeY = std::uint8_t((((r.attribute & 3) << 4) | (piece[6] & 0xCF)) ^ (fy ? 0x80 : 0));
    rec.zoomY = r.zoomY;
    rec.palette = r.palette ? r.palette : piece[8];
    rec.bank = std::uint8_t((r.alpha & 0x70) | (piece[9] & 0x8F));
    rec.code = AnmPartCode(piece);
    return rec;
}

// The picture and pattern of each copy's objects as last reported.
struct Fault {
    const std::uint8_t* data;
    int pattern;
};
// Indexed by copy - 2, so it serves copies 2 to 4 only.
Fault g_faults[3][kAnmObjs];

}  // namespace

const std::uint8_t* BoundPattern(int copy, int object, const std::uint8_t* data, int pattern, int& parts,
                                 const char* where) {
    const char* fault = nullptr;
    const std::uint8_t* p = AnmPatternInImage(copy, data, pattern, parts, fault);
    if (p) return p;
    parts = 0;
    // A copy or object outside the table has no slot to remember it, so its failure is logged on
    // each call.
    if (copy < 2 || copy > 4 || object < 0 || object >= kAnmObjs) {
        AssertLog(1, where, fault, object);
        return nullptr;
    }
    Fault& last = g_faults[copy - 2][object];
    // Each slot keeps just the latest failure: the same picture and pattern stay quiet, while a
    // change in either is logged and replaces the entry.
    if (last.data != data || last.pattern != pattern) {
        last = Fault{data, pattern};
        AssertLog(1, where, fault, object);
    }
    return nullptr;
}

void DrawBoundObject(AnmObjRec& r, int object, const BoundForm& form, int code) {
    stepHeld(r, form.forwardEnd);
    // At a pause level of 21 or more the parity flags are bypassed, so such an object is drawn
    // whichever parity NowFrame2 holds.
    const bool paused = form.showsWhilePaused && NowPause > 20;
    if (!paused && !(r.flags & (NowFrame2 ? kAnmShowOdd : kAnmShowEven))) return;
    int parts = 0;
    const std::uint8_t* pattern = BoundPattern(form.copy, object, r.data, r.pattern, parts, form.where);
    if (!pattern) return;
    for (int k = 0; k < parts; ++k) {
        // Room in the list is asked for before the record is appended, so no record is made that
        // cannot be listed. A full list drops the remaining pieces.
        if (!form.list(code, -1)) return;
        const int i = form.lastPieceFirst ? parts - 1 - k : k;
        const int n = VdcAtbAppend(record(r, pattern + kAnmPartSize * std::size_t(i), form.copyField));
        // A negative index from the append means there is no record to list.
        if (n >= 0) form.list(code, n);
    }
}

}  // namespace shot_detail
