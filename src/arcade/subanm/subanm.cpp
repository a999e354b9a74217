/*
 * Steps and draws copy 3's live effects, whose pool indices fill SubAnmBlank below SubBlankPtr.
 * One pass per frame moves each effect, releases it when its step reports the end, and otherwise
 * writes one sprite per part of its current picture frame.
 */
#include "arcade/subanm/subanm.h"

#include "arcade/assert_log.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcobjatbreg.h"
#include "arcade/subanm/subanm_core.h"
#include "arcade/subanm/subanm_pool.h"

namespace {

// Copy 3's effects move only below this pause level.
constexpr std::uint16_t kSubAnmPauseAt = 40;

// NowFrame2 + 1 is the parity mask: with NowFrame2 at 0 it tests bit 0, at 1 bit 1, so display 3
// draws on both.
void draw(SubAnmWork& e) {
    if (!e.picture || !(e.display & (NowFrame2 + 1))) return;
    int parts = 0;
    const std::uint8_t* p = subanm::CurrentFrame(3, e, parts, "subanm SubAnmManager");
    if (!p) return;
    SetPriority(e.priority, parts);
    const int ex = std::int16_t(e.x >> 16);
    const int ey = std::int16_t(e.y >> 16);
    const bool fx = e.display & kSubAnmFlipX;
    const bool fy = e.display & kSubAnmFlipY;
    VdcAtbSource s;
    s.zoomX = e.zoomX;
    s.zoomY = e.zoomY;
    s.flipX = fx ? 0x80 : 0;
    s.flipY = fy ? 0x40 : 0;
    s.palette = e.colour;
    for (int i = 0; i < parts; ++i, p += kAnmPartSize) {
        int ox = 0, oy = 0;
        subanm::PartOffsets(e, p, ox, oy);
        e.part = p;
        e.partX = std::int16_t(ex + ox);
        e.partY = std::int16_t(ey + oy);
        e.flipX = s.flipX;
        e.flipY = s.flipY;
        s.part = p;
        s.x = e.partX;
        s.y = e.partY;
        VdcObjAtbReg(4, &s);
    }
}

}  // namespace

void SubAnmManager() {
    // From pause level 40 on, effects are still drawn but not stepped, so none is released here.
    const bool moving = NowPause < kSubAnmPauseAt;
    for (int i = 0; i < SubBlankPtr;) {
        SubAnmWork& e = SubAnm[SubAnmBlank[i]];
        if (moving && !subanm::Step(e, [] {})) {
            SubAnmReleaseAt(i);
            continue;  // the swapped-in effect is visited here too
        }
        draw(e);
        ++i;
    }
}
