/*
 * Draws shot pictures piece by piece at full size and steps their looping or one-time animations.
 * Both public draw calls go through drawPattern, which sets the priority for the whole part count,
 * then registers each piece in order. It returns the address just past the last piece, or null for
 * a null pattern. StepShotAnm only picks the picture; drawing it is left to the caller.
 */
#include "arcade/shot/shot.h"

#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcobjatbreg.h"

namespace {

const std::uint8_t* drawPattern(const std::uint8_t* pattern, int x, int y, int priority, int hflip, int vflip,
                                int mirror) {
    if (!pattern) return nullptr;
    const int n = AnmPatternParts(pattern);
    SetPriority(priority, n);
    // A vertical flip and the mirror cancel out, so a flipped picture on a mirrored screen is
    // drawn upright.
    const bool vf = (vflip != 0) != (mirror != 0);
    // Mirroring reflects y within 0..319: 300 becomes 19.
    const int baseY = mirror ? 319 - y : y;
    const std::uint8_t* piece = pattern;
    for (int k = 0; k < n; ++k, piece += kAnmPartSize) {
        int dx = AnmPartOffsetX(piece);
        int dy = AnmPartOffsetY(piece);
        if (hflip) dx = -(dx + AnmSizePixels(piece[4]));
        if (vf) dy = -(dy + AnmSizePixels(piece[6]));
        VdcAtbSource src;
        src.part = piece;
        src.x = std::int16_t((x + dx) & 0x3FF);
        src.y = std::int16_t((dy + baseY) & 0x3FF);
        // The horizontal flip is ORed in, so a piece whose data already has this bit stays
        // flipped; the vertical one below is XORed and toggles.
        src.sizeX = std::uint8_t(piece[4] | (hflip ? 0x80 : 0));
        src.sizeY = std::uint8_t((piece[6] ^ (vf ? 0x80 : 0)) | 0x10);
        src.zoomX = src.zoomY = 63;
        src.palette = piece[8];
        src.bank = piece[9];
        VdcObjAtbReg(5, &src);
    }
    return piece;
}

}  // namespace

const std::uint8_t* DrawShotPattern(const std::uint8_t* pattern, std::int16_t x, std::int16_t y, int hflip,
                                    int vflip, int mirror) {
    return drawPattern(pattern, x, y, kShotPriority, hflip, vflip, mirror);
}

const std::uint8_t* DrawShotPatternPri(const std::uint8_t* pattern, std::int16_t x, std::int16_t y, int priority,
                                       int mirror) {
    return drawPattern(pattern, x, y, priority, 0, 0, mirror);
}

const std::uint8_t* StepShotAnm(ShotAnm* a, const std::uint8_t* base) {
    // A period of 4 keeps each picture for four calls.
    if (!(a->flags & kShotAnmStopped) && a->countdown > 1) {
        --a->countdown;
    } else if (!(a->flags & kShotAnmStopped)) {
        a->countdown = a->period;
        // With first 2 and count 3 the pictures run 2, 3, 4. A one-time run then stops on 4, and
        // others return to 2.
        if (a->current + 1 < a->first + a->count) {
            ++a->current;
        } else if (a->flags & kShotAnmOnce) {
            a->flags |= kShotAnmStopped;
        } else {
            a->current = a->first;
        }
    }
    const std::uint8_t* p = base;
    // Pictures are reached by walking from the base one at a time; a null on the way ends the walk
    // and is returned.
    for (int k = 0; p && k < a->current; ++k) p = AnmNextPattern(p);
    return p;
}
