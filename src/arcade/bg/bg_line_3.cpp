/*
 * Distorts a copy 3 background layer line by line by refilling its scroll and attribute tables on
 * each call. The per-frame effects take the layer's record as a word and go through effect(),
 * which finds the layer and its current block and starts from the write page's position. The setup
 * calls use the calling script actor's layer instead, except for the line mode toggle, which takes
 * a record, and the two speed flags, which touch no layer. Phases, flags and the acceleration are
 * globals, so layers running the same effect share them and each call advances them.
 */
#include "arcade/bg/bg_line_3.h"

#include <algorithm>
#include <array>

#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_copies.h"
#include "arcade/bg/bg_format.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/math.h"
#include "arcade/seq/seq_actv.h"

std::int16_t SpdScaleFlg = 0;
std::int16_t SpdAccelFlg = 0;
std::int32_t AccelValue = 0;
std::int32_t BgLineGravityPhase = 0;
std::int32_t BgLineMirrorPhase = 0;
// Runs 1, 2, 3, 4, 3, 2, 1 and so on, changing each time the mirror phase reaches 256; at 0 the
// phase would stand still.
std::int32_t BgLineMirrorStep = 1;
std::int32_t BgLineMirrorStepDir = 1;
std::uint16_t BgLineRippleCount = 0;

namespace {

constexpr std::int32_t kAccelStep = 32;
// 511 pixels in units of 1/256 pixel, reached after 4088 steps of 32.
constexpr std::int32_t kAccelMax = 0x1FF00;
constexpr std::uint16_t kZoomBits = 0x3F00;
constexpr std::int32_t kActorRegisters = 24;

// The layer a plug-in was given, or null (reported) for a word that names none.
BgLineLayer* layerOf(std::int64_t record, const char* where) {
    // The word is only compared with the records' own words, never turned back into a pointer, so
    // a wrong one is reported and not followed.
    for (auto& l : BgBuff)
        if (VblankArg(&l) == record) return &l;
    AssertLog(1, where, "not a BG layer record", 0);
    return nullptr;
}

// The calling actor's layer, or null (reported).
BgLineLayer* actorLayer(const char* where, SeqActv** actor = nullptr) {
    if (!NowActv) {
        AssertLog(1, where, "no current script actor", 0);
        return nullptr;
    }
    SeqActv* a = SeqActvOf(NowActv);
    // Stored before the layer number is checked, so the caller can hold an actor even when the
    // result is null.
    if (actor) *actor = a;
    const int n = a->BgLayer;
    if (n < 0 || n >= kBgLayers) {
        AssertLog(1, where, "BG layer number out of range", n);
        return nullptr;
    }
    return &BgBuff[n];
}

// int(mul(v, pixels)) with the amplitude in whole pixels.
std::int32_t px(std::int32_t v, std::int32_t pixels) {
    // The shift rounds down, not towards zero: 15.5 gives 15, but -15.5 gives -16.
    return DMul(v, std::int32_t(std::uint32_t(pixels) << 16)) >> 16;
}
// int(mul(v, a)) with a 16.16 operand.
std::int32_t raw(std::int32_t v, std::int32_t a) {
    return DMul(v, a) >> 16;
}

std::uint32_t scrollWord(std::int32_t x, std::int32_t y) {
    // x takes bits 0 to 9 and y bits 16 to 25. The masks wrap negative values, so -1 becomes 0x3FF
    // instead of spilling into the other half.
    return (std::uint32_t(x) & 0x3FF) | (std::uint32_t(y) & 0x3FF) << 16;
}

// What every per-frame effect reads of the layer's current screen.
struct Frame {
    BgLineLayer& l;
    std::int32_t X, Y;
    std::uint32_t base;
    void put(int i, std::int32_t x, std::int32_t y, std::uint32_t atb) {
        l.lineScroll[i] = scrollWord(x, y);
        l.lineAtb[i] = atb;
    }
};

// Runs the body once with the layer's frame values. A layer without a current block is skipped, so
// its tables and the shared phases stay as they were.
template <typename Fn>
int effect(std::int64_t record, const char* where, Fn&& body) {
    BgLineLayer* l = layerOf(record, where);
    const BgMapBlock* B = l ? bg_detail::CurrentBlock<3>(*l) : nullptr;
    if (!B) return 0;
    // Position and bank must come from the same page, and the write page is the one that streaming
    // moves.
    const int p = B->writePage & 1;
    Frame f{*l, B->x[p], B->y[p],
            BgAttrWord(l->priority, l->colorOffset, l->shade, std::uint32_t(B->bank[p]))};
    body(f);
    return 0;
}

std::uint32_t zoomed(std::uint32_t base, std::int32_t z) {
    return base + std::uint32_t(z) * 65536;
}

// Zoom swells over the lines' halves.
template <typename Zoom>
int swell(std::int64_t record, const char* where, bool keepY, Zoom&& zoom) {
    return effect(record, where, [&](Frame& f) {
        for (int i = 0; i < kRasLines; ++i) {
            // The mask keeps the table index within 0..255. With amplitude 200 in
            // FncBgLineModeFunc6, 128 - 200 = -72 becomes 184.
            const std::int32_t z = zoom(i) & 0xFF;
            f.put(i, f.X - RasHTbl[std::size_t(z)], keepY ? f.Y : 0, zoomed(f.base, z));
        }
    });
}

// The drifting waves' angle and amplitude for the pair starting at line k.
struct Drift {
    std::uint32_t e = 0;
    std::int32_t step(const BgLineLayer& l) {
        // A param[2] of 512 turns the angle by one step per pair. Negative values work through
        // unsigned wrap: -512 gives 0x7FFFFF after the shift, whose low byte is 255, one step back
        // on a 256-step circle.
        const std::int32_t a = std::int32_t(std::uint16_t(l.param[0]) >> 8) + std::int32_t(e >> 9);
        const std::int32_t s = px(Sin(a), l.param[1] >> 8);
        e += std::uint32_t(std::int32_t(l.param[2]));
        return s;
    }
};

}  // namespace

// Toggles line mode. Switching on swaps the register block for a fresh one, and switching off
// returns it to block 0, which is shared and so must never be deleted.
int FncBgLineModeSet(std::int64_t record) {
    BgLineLayer* l = layerOf(record, "bg_line_3.cpp:FncBgLineModeSet");
    if (!l) return 0;
    if (!(l->lineMode & 1)) {
        // Freed before the request below, so that this block can be handed out again when no other
        // is left.
        if (l->regBlock != 0) BgBlockDelete(l->regBlock);
        l->regBlock = 0;
        const std::uint16_t b = BgBlockNew();
        // Without a block of its own the layer would write its line tables
        // over the shared register page.
        if (b == kBgNone) {
            AssertLog(1, "bg_line_3.cpp:FncBgLineModeSet", "no free BG block for line mode", 0);
            l->lineMode = 0;
            return 0;
        }
        l->lineMode = 1;
        l->regBlock = std::int16_t(b);
    } else {
        l->lineMode = 0;
        if (l->regBlock != 0) BgBlockDelete(l->regBlock);
        l->regBlock = 0;
    }
    return 0;
}

// Repaints the actor's layer at a size packed in work register k: 0x00100020 asks for 32 columns
// (low half) by 16 rows (high half).
int FncBgLineModeScreenSet(std::int64_t k) {
    constexpr const char* where = "bg_line_3.cpp:FncBgLineModeScreenSet";
    SeqActv* a = nullptr;
    BgLineLayer* l = actorLayer(where, &a);
    if (!l) return 0;
    if (k < 0 || k >= kActorRegisters) {
        AssertLog(1, where, "work register number out of range", k);
        return 0;
    }
    if (!bg_detail::CurrentBlock<3>(*l)) return 0;
    const std::uint32_t w = std::uint32_t(a->Work[k]);
    ScrnSzReqH = std::int16_t(w & 0xFFFF);
    ScrnSzReqW = std::int16_t(w >> 16);
    // Raised only around this paste, because any other full paste made while it is set would be
    // cut to the same size.
    ScrnSzReqFlg = 1;
    BgFullScreenSet(int(l - BgBuff));
    ScrnSzReqFlg = 0;
    return 0;
}

// Restarts the speed effect from rest. The attribute table is left for the next move to rewrite,
// and without a current block not even the global flags are reset.
int FncBgLineModeSpdInit(std::int64_t) {
    BgLineLayer* l = actorLayer("bg_line_3.cpp:FncBgLineModeSpdInit");
    if (!l || !bg_detail::CurrentBlock<3>(*l)) return 0;
    ScrnSzReqFlg = ScrnSzReqW = ScrnSzReqH = 0;
    SpdScaleFlg = 0;
    SpdAccelFlg = 0;
    AccelValue = 0;
    std::fill(std::begin(l->lineScroll), std::end(l->lineScroll), 0u);
    std::fill(std::begin(l->lineSpeed), std::end(l->lineSpeed), 0);
    std::fill(std::begin(l->lineZoom), std::end(l->lineZoom), std::uint16_t(0));
    return 0;
}

int FncBgLineModeSpdScale(std::int64_t v) {
    SpdScaleFlg = v != 0 ? 1 : 0;
    return 0;
}
int FncBgLineModeSpdAccel(std::int64_t v) {
    SpdAccelFlg = v != 0 ? 1 : 0;
    return 0;
}

// lineSpeed holds the distance travelled in 1/256 pixel, not a speed: a table step of 256 moves
// its line one pixel per call. Acceleration grows once per call, before the loop, so all lines get
// the same addition.
int FncBgLineModeSpdMove(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeSpdMove", [](Frame& f) {
        if (SpdAccelFlg) AccelValue = std::min(AccelValue + kAccelStep, kAccelMax);
        for (int i = 0; i < kRasLines; ++i) {
            const std::uint16_t step = RasSpdTbl[std::size_t(i)];
            // Added as unsigned because the distance is never reset here and signed overflow would
            // be undefined.
            std::uint32_t speed = std::uint32_t(f.l.lineSpeed[i]) + step;
            if (SpdAccelFlg) speed += std::uint32_t(AccelValue);
            f.l.lineSpeed[i] = std::int32_t(speed);
            std::uint16_t& zoom = f.l.lineZoom[i];
            // Zoom counts in 1/256 steps and sticks at 63: once the high byte passes 62 it is set
            // to 0x3F00, and this test then skips it.
            if (SpdScaleFlg && (zoom & kZoomBits) != kZoomBits) {
                zoom = std::uint16_t(zoom + step);
                if ((zoom >> 8) > 62) zoom = kZoomBits;
            }
            const std::int32_t x = f.X - ((f.l.lineSpeed[i] >> 8) & 511);
            f.put(i, x, f.Y, zoomed(f.base, (zoom >> 8) & 63));
        }
    });
}

int FncBgLineModeGravity(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeGravity", [](Frame& f) {
        for (int i = 0; i < kRasLines; ++i) {
            // Three angle steps per line and three per call, so each line takes over the next
            // line's angle and the wave travels one line per call.
            const std::int32_t a = BgLineGravityPhase + 3 * i;
            // With x cut to 10 bits, adding 960 equals subtracting 64.
            f.put(i, f.X + 960 - px(Sin(a), 31), f.Y - px(Cos(a), 15), f.base);
        }
        BgLineGravityPhase = (BgLineGravityPhase + 3) & 0xFF;
    });
}

// Fills the lines in pairs outwards from the middle, 112 + i and 111 - i. Both get Y - t plus
// their own line number, so the two halves mirror each other while t scrolls.
int FncBgLineModeFunc1(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeFunc1", [](Frame& f) {
        const std::int32_t phi = BgLineMirrorPhase;
        const std::int32_t count = f.l.lineCount;
        for (int i = 0; i < kRasLines / 2; ++i) {
            const std::int32_t z = std::max(0, 64 - px(Sin(64 + i / 4), 64));
            const std::uint32_t atb = zoomed(f.base, z);
            std::int32_t t = i + count;
            // One subtraction is enough, as i is at most 111 and the count at most 223: i = 30
            // with count 200 gives 230, then 6.
            if (t > 223) t -= 224;
            const int shift = RasHTbl[std::size_t(z)];
            f.put(112 + i, f.X - px(Sin(phi + i), 16) - shift, f.Y - t + i + 112, atb);
            f.put(111 - i, f.X - px(Sin(phi - i), 16) - shift, f.Y - t - i + 111, atb);
        }
        // The second modulo keeps the count in 0..223 when the difference is negative: 0 - 1 gives
        // 223.
        f.l.lineCount = ((count - f.l.param[0]) % kRasLines + kRasLines) % kRasLines;
        BgLineMirrorPhase += BgLineMirrorStep;
        if (BgLineMirrorPhase >= 256) {
            // The direction is turned before it is added, which holds the step within 1..4.
            if (BgLineMirrorStep == 1) BgLineMirrorStepDir = 1;
            if (BgLineMirrorStep == 4) BgLineMirrorStepDir = -1;
            BgLineMirrorStep += BgLineMirrorStepDir;
            BgLineMirrorPhase %= 256;
        }
    });
}

int FncBgLineModeFunc2(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeFunc2", [](Frame& f) {
        const std::int32_t P0 = f.l.param[0], P1 = f.l.param[1], P2 = f.l.param[2], P3 = f.l.param[3];
        for (int i = 0; i < kRasLines; ++i) {
            // Amplitudes are in 1/16 pixel: P1 = 16 gives 65536, one whole pixel in 16.16.
            const std::int32_t x = P1 ? f.X + raw(Sin(i + P0), P1 * 4096) : f.X;
            std::int32_t y = f.Y;
            if (P3) {
                const std::int32_t s = raw(Sin(i + P2), P3 * 4096);
                // The shift applies only where the shifted row stays within the screen's lines;
                // elsewhere the line keeps its plain y.
                if (f.Y + s + i >= 0 && f.Y + s + i < kRasLines) y = f.Y + s;
            }
            f.put(i, x & 511, y & 255, f.base);
        }
    });
}

// The vertical half of FncBgLineModeFunc2, driven by params 0 and 1. It needs no zero test, since
// amplitude 0 gives s = 0.
int FncBgLineModeFunc3(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeFunc3", [](Frame& f) {
        const std::int32_t P0 = f.l.param[0], P1 = f.l.param[1];
        for (int i = 0; i < kRasLines; ++i) {
            const std::int32_t s = raw(Sin(i + P0), P1 * 4096);
            const std::int32_t y = f.Y + s + i >= 0 && f.Y + s + i < kRasLines ? f.Y + s : f.Y;
            f.put(i, f.X & 511, y & 255, f.base);
        }
    });
}

int FncBgLineModeFunc4(std::int64_t) {
    return 0;
}

int FncBgLineModeFunc5(std::int64_t record) {
    // Half steps over the lines run the angle from 136 to 247, the sine's negative half, so zoom
    // dips to about 1 mid-screen and rises again towards both edges.
    return swell(record, "bg_line_3.cpp:FncBgLineModeFunc5", false,
                 [](int i) { return px(Sin(136 + i / 2), 127) + 128; });
}

int FncBgLineModeFunc6(std::int64_t record) {
    BgLineLayer* l = layerOf(record, "bg_line_3.cpp:FncBgLineModeFunc6");
    if (!l) return 0;
    // Read before swell() runs; an unknown record returns above, so it is reported once and not
    // twice.
    const std::int32_t amplitude = (std::uint16_t(l->param[0]) >> 8) & 0xFF;
    return swell(record, "bg_line_3.cpp:FncBgLineModeFunc6", true,
                 [amplitude](int i) { return px(Sin(136 + i / 2), amplitude) + 128; });
}

int FncBgLineModeFunc7(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeFunc7", [](Frame& f) {
        const std::int32_t r = f.l.param[1] >> 8;
        for (int k = 0; k < kRasLines; k += 2) {
            // The cast makes the start angle 0..255 even for a negative param: 0xC000 gives 192,
            // not -64.
            const std::int32_t a = std::int32_t(std::uint16_t(f.l.param[0]) >> 8) + k;
            const std::int32_t x = f.X - px(Sin(a), r), y = f.Y - px(Cos(a), r);
            f.put(k, x, y, f.base);
            // As k is even, 223 - k is odd: one wave fills the even lines from the top, the other
            // the odd lines from the bottom, and each line is written once.
            f.put(223 - k, x, y, f.base);
        }
    });
}

int FncBgLineModeFunc8(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeFunc8", [](Frame& f) {
        // Built anew on each call, so the wave moves between frames only when param[0] changes.
        Drift d;
        for (int k = 0; k < kRasLines; k += 2) {
            const std::int32_t s = d.step(f.l);
            f.put(k, f.X - s, f.Y - s, f.base);
            f.put(223 - k, f.X - s, f.Y - s, f.base);
        }
    });
}

int FncBgLineModeFunc9(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeFunc9", [](Frame& f) {
        // Takes the shade out of the attribute word so that two others can be put in, wrapped at
        // 64: shade 20 gives 4 for near and 8 for far.
        const std::uint32_t plain = f.base - std::uint32_t(f.l.shade) * 256;
        const std::uint32_t near = plain + ((std::uint32_t(f.l.shade) + 48) % 64) * 256;
        const std::uint32_t far = plain + ((std::uint32_t(f.l.shade) + 52) % 64) * 256;
        Drift d;
        for (int k = 0; k < kRasLines; k += 2) {
            const std::int32_t s = d.step(f.l);
            f.put(k, f.X - s, f.Y - s, near);
            // The odd lines move against the even ones, so the layer parts into two interleaved
            // images.
            f.put(223 - k, f.X + s, f.Y + s, far);
        }
    });
}

int FncBgLineModeFunc10(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeFunc10", [](Frame& f) {
        const std::int32_t P0 = f.l.param[0] >> 8, P1 = f.l.param[1] >> 8, P2 = f.l.param[2] >> 8;
        for (int i = 0; i < kRasLines; ++i) {
            const std::int32_t v = px(Cos(P0 + i), P1);
            // The sine is negative over these angles, so zoom stays within 0..255, lowest
            // mid-screen.
            const std::int32_t z = 255 + px(Sin(136 + i / 2), 255);
            f.put(i, f.X, f.Y + P2 - v, zoomed(f.base, z));
        }
    });
}

int FncBgLineModeFunc11(std::int64_t record) {
    return effect(record, "bg_line_3.cpp:FncBgLineModeFunc11", [](Frame& f) {
        // Half a step per call. When the 16-bit count wraps, kappa falls from 32767 to 0, which
        // continues smoothly on a 256-step circle.
        const std::int32_t kappa = BgLineRippleCount / 2;
        for (int i = 0; i < kRasLines; ++i) {
            const std::int32_t z = (px(Sin(136 + i / 2), 63) + 63) & 0xFF;
            // param[0] selects which way the ripple travels: 0 runs the angle up with the line
            // number, any other value down.
            const std::int32_t a = (f.l.param[0] == 0 ? i : -i) + kappa;
            f.put(i, f.X - RasHTbl[std::size_t(z)], f.Y - px(Sin(a), 32), zoomed(f.base, z));
        }
        ++BgLineRippleCount;
    });
}

// Restores the globals' starting values only; the layers' own line tables, counts and zooms are
// not touched.
void BgLine3StateClear() {
    SpdScaleFlg = 0;
    SpdAccelFlg = 0;
    AccelValue = 0;
    BgLineGravityPhase = 0;
    BgLineMirrorPhase = 0;
    BgLineMirrorStep = 1;
    BgLineMirrorStepDir = 1;
    BgLineRippleCount = 0;
}
