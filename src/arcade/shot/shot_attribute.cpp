// Bound actors' animation objects drawn in the player-shot layer.
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/now_frame.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_bound.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcobjatbreg.h"

namespace {

constexpr const char* kWhere = "shot_attribute.cpp ShotAttributeSet";
constexpr std::uint16_t kFlipX = 0x8000;
constexpr std::uint16_t kFlipY = 0x0080;

// One step of a held object's animation.
void stepHeld(AnmObjRec3& r) {
    // The picture changes when the countdown runs out: with an interval of 3, on every third call.
    if (--r.frameCount > 0) return;
    r.frameCount = r.interval;
    const int last = r.patternCount - 1;
    if (!(r.flags & kAnmBackward)) {
        if (r.pattern < last) {
            ++r.pattern;
        } else if (r.flags & kAnmLoop) {
            // A forward loop returns to loopStart, so earlier patterns play once as a lead-in: 5
            // patterns with loopStart 2 run 0 1 2 3 4 2 3 4. A backward loop ignores loopStart and
            // wraps to the last pattern.
            r.pattern = r.loopStart;
        } else {
            // A patternCount of 0 makes last -1; the clamp keeps the pattern index from going
            // negative.
            r.pattern = std::int16_t(last < 0 ? 0 : last);
            r.state = kAnmHeld;
        }
    } else if (r.pattern > 0) {
        --r.pattern;
    } else if (r.flags & kAnmLoop) {
        r.pattern = std::int16_t(last < 0 ? 0 : last);
    } else {
        r.pattern = 0;
        r.state = kAnmStill;
    }
}

}  // namespace

void ShotAttributeSet(std::int16_t object) {
    FrameTrace("ShotAttributeSet");
    if (object < 0 || object >= kAnmObjs) return;
    AnmObjRec3& r = AnmObjBuf[object];
    // Stepping comes before the parity test, so the animation keeps its pace on frames where the
    // object is not shown.
    if (r.state == kAnmHeldAnimating) stepHeld(r);
    if (!(r.flags & (NowFrame2 ? kAnmShowOdd : kAnmShowEven))) return;
    if (!r.data) {
        AssertLog(1, kWhere, "bound object without data", object);
        return;
    }
    int n = 0;
    const std::uint8_t* pattern = shot_detail::BoundPattern(3, object, r.data, r.pattern, n, kWhere);
    if (!pattern) return;
    SetPriority(r.level, n);
    const bool fx = (r.flip & kFlipX) != 0;
    const bool fy = (r.flip & kFlipY) != 0;
    const bool zoomed = r.zoomX != kAnmZoom1 || r.zoomY != kAnmZoom1;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint8_t* p = pattern + kAnmPartSize * i;
        int dx = AnmPartOffsetX(p);
        int dy = AnmPartOffsetY(p);
        // A flipped piece is placed by its opposite edge: offset 4 and width 16 give -20. The zoom
        // must follow, as it scales this mirrored offset.
        if (fx) dx = -(dx + AnmSizePixels(p[4]));
        if (fy) dy = -(dy + AnmSizePixels(p[6]));
        if (zoomed) {
            dx = shot_detail::BoundZoomed(dx, r.zoomX);
            dy = shot_detail::BoundZoomed(dy, r.zoomY);
        }
        VdcAtbSource src;
        src.part = p;
        src.x = std::int16_t((r.x + dx) & 0x3FF);
        src.y = std::int16_t((r.y + dy) & 0x3FF);
        src.sizeX = std::uint8_t(p[4] ^ (fx ? 0x80 : 0));
        // The object's group replaces bits 4 and 5 of the piece's byte. The flip is XORed, so a
        // piece already flipped in the data turns back.
        src.sizeY = std::uint8_t(((p[6] & 0xCF) | ((r.group & 3) << 4)) ^ (fy ? 0x80 : 0));
        src.zoomX = r.zoomX;
        src.zoomY = r.zoomY;
        src.palette = std::uint8_t(r.palette ? r.palette : p[8]);
        src.bank = std::uint8_t((r.alpha & 0x70) | (p[9] & 0x8F));
        VdcObjAtbReg(5, &src);
    }
}
