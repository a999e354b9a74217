// The display instructions of copies 3 and 4: text objects, the actor's
// sprite object, the background layer it owns, and the palette, blend,
// colour-cycle and fade services.
//
// Most read their operands and make one kernel call. The sprite instructions
// act only on the objects 0..255: an actor without one (-1: a background
// owner, or no free object at its spawn) changes no object. Script numbers
// that would index a table here (a play mode, a sync pointer, a register, a
// text table entry) are checked, reported and the instruction skipped; the
// numbers passed on (layers, screens, parameters, plug-ins, palettes) are the
// services' to refuse. Engine thread only; nothing allocates.
#include <cstdint>
#include <type_traits>

#include "arcade/anmobj/anmobj.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/boot_state.h"
#include "arcade/color/blend.h"
#include "arcade/color/cycle.h"
#include "arcade/color/fade.h"
#include "arcade/color/palette.h"
#include "arcade/color/screen.h"
#include "arcade/now_frame.h"
#include "arcade/seq/seqcode_ops.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"

namespace seq_detail {
namespace {

// The play modes of the animation instructions, by mode operand.
constexpr std::uint16_t AnimModeTbl[6] = {0x200, 0, 0xA00, 0x800, 0x400, 0xC00};
constexpr std::uint16_t kPlayBits = 0x0E00;
constexpr std::uint16_t kDrawnBits = kAnmShowEven | kAnmShowOdd;

// The copy's display services.
template <int C>
struct Kernel;
template <>
struct Kernel<3> {
    using Rec = AnmObjRec3;
    static Rec* objects() { return AnmObjBuf; }
    static std::uint32_t& blinkPan() { return ShadowPan; }
    static constexpr auto kanji = KanjiStringPrint;
    static constexpr auto print = StringPrint;
    static constexpr auto crOffset = StringCrOffsetSet;
    static constexpr auto kanjiOffset = SetKanjiCrOffSet;
    static constexpr auto animate = NAnmSet;
    static constexpr auto disp = BgDisp;
    static constexpr auto prio = BgPrioSet;
    static constexpr auto shade = BgShadeSet;
    static constexpr auto cfd = BgCfdSet;
    static constexpr auto fullScreen = BgFullScreenSet;
    static constexpr auto screenNo = BgScreenNoSet;
    static constexpr auto scrollParam = BgScrollParamSet;
    static constexpr auto entryUP = BgMapEntryUP;
    static constexpr auto entryU = BgMapEntryU;
    static constexpr auto entryP = BgMapEntryP;
    static constexpr auto entry = BgMapEntry;
    static constexpr auto backClear = BgMapListBkClr;
    static constexpr auto update = BgUpdate;
    static constexpr auto changeChar = BgChangeChar;
    static constexpr auto plugin = BgPluginFuncSet;
    static constexpr auto pltSet = PltSet;
    static constexpr auto pltBlock = PltBlockSet;
    static constexpr auto fadePrio = FadePrioSet;
    static constexpr auto fadeColor = FadeColorSet;
    static constexpr auto backColor = BackColorSet;
    static constexpr auto mix = MixTimeSet;
    static constexpr auto mixClear = MixClear;
    static constexpr auto cycle = CycleColorSet;
    static constexpr auto cycleStop = CycleColorStop;
    static constexpr auto fade = FadeSet;
};
template <>
struct Kernel<4> {
    using Rec = AnmObjRec;
    static Rec* objects() { return AnmObjBuf_4_; }
    static std::uint32_t& blinkPan() { return BlinkPan_4_; }
    static constexpr auto kanji = KanjiStringPrint_4_;
    static constexpr auto print = StringPrint_4_;
    static constexpr auto crOffset = StringCrOffsetSet_4_;
    static constexpr auto kanjiOffset = SetKanjiCrOffSet_4_;
    static constexpr auto animate = NAnmSet_4_;
    static constexpr auto disp = BgDisp_4_;
    static constexpr auto prio = BgPrioSet_4_;
    static constexpr auto shade = BgShadeSet_4_;
    static constexpr auto cfd = BgCfdSet_4_;
    static constexpr auto fullScreen = BgFullScreenSet_4_;
    static constexpr auto screenNo = BgScreenNoSet_4_;
    static constexpr auto scrollParam = BgScrollParamSet_4_;
    static constexpr auto entryUP = BgMapEntryUP_4_;
    static constexpr auto entryU = BgMapEntryU_4_;
    static constexpr auto entryP = BgMapEntryP_4_;
    static constexpr auto entry = BgMapEntry_4_;
    static constexpr auto backClear = BgMapListBkClr_4_;
    static constexpr auto update = BgUpdate_4_;
    static constexpr auto changeChar = BgChangeChar_4_;
    static constexpr auto plugin = BgPluginFuncSet_4_;
    static constexpr auto pltSet = PltSet_4_;
    static constexpr auto pltBlock = PltBlockSet_4_;
    static constexpr auto fadePrio = FadePrioSet_4_;
    static constexpr auto fadeColor = FadeColorSet_4_;
    static constexpr auto backColor = BackColorSet_4_;
    static constexpr auto mix = MixTimeSet_4_;
    static constexpr auto mixClear = MixClear_4_;
    static constexpr auto cycle = CycleColorSet_4_;
    static constexpr auto cycleStop = CycleColorStop_4_;
    static constexpr auto fade = FadeSet_4_;
};

// --- Operands ----------------------------------------------------------------

// An address operand: the pointer through the copy's windows, null for 0 or
// an address they refuse (the services refuse null).
struct Addr {
    const std::uint8_t* p = nullptr;
};
// A w/r operand: a constant, or (top bit set) a local register.
struct WordReg {
    std::uint16_t raw = 0;
};

template <int C>
bool readOne(SeqWork* w, std::uint16_t& v) {
    return op16<C>(w, v);
}
template <int C>
bool readOne(SeqWork* w, std::uint32_t& v) {
    return op32<C>(w, v);
}
template <int C>
bool readOne(SeqWork* w, Addr& v) {
    std::uint32_t a = 0;
    return opAddr<C>(w, a, v.p);
}
template <int C>
bool readOne(SeqWork* w, WordReg& v) {
    return op16<C>(w, v.raw);
}
// The operands in order; false when one could not be read.
template <int C, class... T>
bool operands(SeqWork* w, T&... v) {
    return (readOne<C>(w, v) && ...);
}

// Local register r, or false (reported) for a number outside the registers.
template <int C>
bool reg(SeqActv* s, int r, std::int32_t*& out, const char* what) {
    if (r < 0 || r >= kSeqLocalWords) {
        report<C>(what, r);
        return false;
    }
    out = &s->Work[r];
    return true;
}
template <int C>
bool value(SeqActv* s, WordReg v, std::int32_t& out, const char* what) {
    if (!(v.raw & 0x8000)) {
        out = v.raw;
        return true;
    }
    std::int32_t* r = nullptr;
    if (!reg<C>(s, v.raw & 0x7FFF, r, what)) return false;
    out = *r;
    return true;
}

// --- The actor's sprite object -----------------------------------------------

template <int C>
typename Kernel<C>::Rec* object(std::int16_t n) {
    return n >= 0 && n < kAnmObjs ? &Kernel<C>::objects()[n] : nullptr;
}
template <int C>
typename Kernel<C>::Rec* own(const Ctx& x) {
    return object<C>(x.s->sprite);
}

// Copy 3 writes the fields, copy 4 goes through its setters where it has one.
template <int C>
void setShown(std::int16_t n, bool shown) {
    auto* r = object<C>(n);
    if (!r) return;
    if constexpr (C == 3) {
        r->flags = shown ? std::uint16_t(r->flags & ~kAnmHidden) : std::uint16_t(r->flags | kAnmHidden);
    } else {
        shown ? ObjDisp_4_(n) : ObjUndisp_4_(n);
    }
}
template <int C>
void setFlags(std::int16_t n, std::uint16_t mask, std::uint16_t bits) {
    auto* r = object<C>(n);
    if (!r) return;
    if constexpr (C == 3) r->flags = std::uint16_t((r->flags & ~mask) | bits);
    if constexpr (C == 4) AnmTypeSet_4_(n, mask, bits);
}
template <int C>
void setPalette(std::int16_t n, std::uint8_t palette) {
    if (!object<C>(n)) return;
    if constexpr (C == 3) AnmObjBuf[n].palette = palette;
    if constexpr (C == 4) AnmPltSet_4_(n, palette);
}
template <int C>
void setLevel(std::int16_t n, std::uint8_t level) {
    if (!object<C>(n)) return;
    if constexpr (C == 3) AnmObjBuf[n].level = level;
    if constexpr (C == 4) AnmPrtSet_4_(n, level);
}
template <int C>
void setGroup(std::int16_t n, std::uint8_t group) {
    if (!object<C>(n)) return;
    if constexpr (C == 3) AnmObjBuf[n].group = group & 3;
    if constexpr (C == 4) AnmHardPrtSet_4_(n, group);
}

// A play mode operand, or false (reported) past the table.
template <int C>
bool playMode(std::uint16_t mode, const char* what) {
    if (mode < std::size(AnimModeTbl)) return true;
    report<C>(what, mode);
    return false;
}

// The angle source of 107 and 108: top bit the work's angle, else the low
// byte of a local register.
template <int C>
bool angleOf(const Ctx& x, std::uint16_t source, std::int32_t& angle, const char* what) {
    if (source & 0x8000) {
        angle = x.w->angle;
        return true;
    }
    std::int32_t* r = nullptr;
    if (!reg<C>(x.s, source, r, what)) return false;
    angle = *r & 0xFF;
    return true;
}

// --- Text --------------------------------------------------------------------

// A text object just printed, or null when the print made none: a refused
// print answers 0xFFFF and a centred print that printed nothing answers 0,
// which may be another actor's object.
template <int C>
typename Kernel<C>::Rec* printed(std::uint16_t n) {
    auto* r = n < kAnmObjs ? &Kernel<C>::objects()[n] : nullptr;
    return r && r->state == kAnmText ? r : nullptr;
}

// 60: the text at entry `index` of the table whose address is in register
// `table`. Copy 3's entries are 8 bytes apart, copy 4's 4. A table or entry
// outside the image is reported and nothing printed.
template <int C>
void kanjiTableCode() {
    const Ctx x = ctx<C>();
    std::uint16_t rt = 0, ri = 0, px = 0, py = 0;
    if (!operands<C>(x.w, rt, ri, px, py)) return;
    std::int32_t *table = nullptr, *index = nullptr;
    if (!reg<C>(x.s, rt, table, "KanjiTableCode: register") ||
        !reg<C>(x.s, ri, index, "KanjiTableCode: register")) {
        return;
    }
    const std::uint8_t* const base = SeqAccess<C>::pointer(std::uint32_t(*table));
    const SeqSpan span = SeqSpanAt<C>(base);  // the whole image that holds the table
    const std::int64_t room =
        span.holds(base, 1) ? std::int64_t(span.end - reinterpret_cast<std::uintptr_t>(base)) : 0;
    const std::int64_t offset = std::int64_t(*index) * (C == 3 ? 8 : 4);
    if (offset < 0 || offset + 4 > room) {
        return report<C>("KanjiTableCode: table entry outside the data image", *index);
    }
    std::uint32_t text = 0;
    SeqAccess<C>::read32(base + offset, text);
    Kernel<C>::kanji(SeqAccess<C>::pointer(text), std::int16_t(px), std::int16_t(py));
}

// 61: copy 3 prints the region's centred text or the large-font text; copy 4
// reads the same operands and prints nothing.
template <int C>
void textCode() {
    const Ctx x = ctx<C>();
    Addr text, region;
    std::uint16_t px = 0, py = 0, attr = 0;
    if (!operands<C>(x.w, text, region, px, py, attr)) return;
    if constexpr (C == 3) {
        std::uint16_t n = kStrNone;
        if (National) {
            StringCrOffsetSet(15);
            n = CenterStringPrintCR(region.p, std::int16_t(std::int16_t(py) - 3), 15, std::int16_t(attr));
        } else {
            n = KanjiStringPrint(text.p, std::int16_t(px), std::int16_t(py));
        }
        if (AnmObjRec3* r = printed<3>(n)) {
            r->group = attr & 3;
            r->flip = 0;
        }
    }
}

// 62
template <int C>
void skipThreeCode() {
    const Ctx x = ctx<C>();
    std::uint16_t a = 0, b = 0, c = 0;
    operands<C>(x.w, a, b, c);
}

// 63
template <int C>
void stringCode() {
    const Ctx x = ctx<C>();
    Addr text;
    std::uint16_t px = 0, py = 0, palette = 0;
    if (!operands<C>(x.w, text, px, py, palette)) return;
    Kernel<C>::crOffset(15);
    const std::uint16_t n = Kernel<C>::print(text.p, std::int16_t(px), std::int16_t(py));
    if (printed<C>(n)) setPalette<C>(std::int16_t(n), std::uint8_t(palette));
}

// --- Sprite object -------------------------------------------------------------

// 96 and 98: a still picture at the actor's place.
template <int C, bool Show>
void pictureCode() {
    const Ctx x = ctx<C>();
    Addr picture;
    if (!operands<C>(x.w, picture)) return;
    x.s->picture = picture.p;
    const std::int16_t n = x.s->sprite;
    if (!own<C>(x)) return;
    if constexpr (C == 3) ObjSet(n, x.s->x, x.s->y, picture.p);
    if constexpr (C == 4) ObjSet_4_(n, x.s->x, x.s->y, picture.p);
    if (Show) setShown<C>(n, true);
}

// 97 and 99: an animation of |frames| patterns; a negative count also moves
// the blink phase counter on. A mode past the table is reported and skipped.
template <int C>
void animCode() {
    const Ctx x = ctx<C>();
    Addr animation;
    std::uint16_t frames = 0, interval = 0, mode = 0;
    if (!operands<C>(x.w, animation, frames, interval, mode)) return;
    if (!playMode<C>(mode, "AnimShowCode: play mode")) return;
    const std::int32_t count = std::int16_t(frames);
    x.s->picture = animation.p;
    if (own<C>(x)) {
        Kernel<C>::animate(x.s->sprite, x.s->x, x.s->y, animation.p, std::int16_t(count < 0 ? -count : count),
                           std::int16_t(interval), AnimModeTbl[mode]);
    }
    if (count < 0) ++Kernel<C>::blinkPan();
}

// 100 and 101
template <int C, bool Shown>
void showCode() {
    setShown<C>(ctx<C>().s->sprite, Shown);
}

// 104
template <int C>
void animIntervalCode() {
    const Ctx x = ctx<C>();
    WordReg v;
    std::int32_t interval = 0;
    if (!operands<C>(x.w, v) || !value<C>(x.s, v, interval, "AnimIntervalCode: register")) return;
    if (auto* r = own<C>(x)) r->interval = std::int16_t(interval);
}

// 105: animating, in the mode's play, drawn every frame.
template <int C>
void animModeCode() {
    const Ctx x = ctx<C>();
    std::uint16_t mode = 0;
    if (!operands<C>(x.w, mode) || !playMode<C>(mode, "AnimModeCode: play mode")) return;
    auto* r = own<C>(x);
    if (!r) return;
    r->state = kAnmAnimating;
    setFlags<C>(x.s->sprite, kPlayBits | kDrawnBits, std::uint16_t(AnimModeTbl[mode] | kDrawnBits));
}

// 106: 1 mirrors vertically, 2 horizontally, 3 both, anything else neither.
template <int C>
void invertCode() {
    const Ctx x = ctx<C>();
    std::uint16_t n = 0;
    if (!operands<C>(x.w, n)) return;
    auto* r = own<C>(x);
    if (!r) return;
    const bool vertical = n == 1 || n == 3;
    const bool horizontal = n == 2 || n == 3;
    if constexpr (C == 3) {
        r->flip = std::uint16_t((r->flip & ~0x8080) | (vertical ? 0x0080 : 0) | (horizontal ? 0x8000 : 0));
    } else {
        AnmInvSet_4_(x.s->sprite, std::uint8_t((vertical ? 0x08 : 0) | (horizontal ? 0x04 : 0)));
    }
}

// 107: the pattern for the angle, n patterns a turn.
template <int C>
void frameAngleCode() {
    const Ctx x = ctx<C>();
    Addr animation;
    std::uint16_t n = 0, source = 0;
    std::int32_t angle = 0;
    if (!operands<C>(x.w, animation, n, source) || !angleOf<C>(x, source, angle, "FrameAngleCode: register")) {
        return;
    }
    auto* r = own<C>(x);
    if (!r) return;
    r->data = animation.p;
    r->pattern = std::int16_t((angle * std::int16_t(n)) >> 8);
}

// 108: the set of l patterns of the nearest of n directions, keeping the
// phase within the set. Copy 4 works unsigned.
template <int C>
void frameDirCode() {
    const Ctx x = ctx<C>();
    Addr animation;
    std::uint16_t n = 0, source = 0, l = 0;
    std::int32_t angle = 0;
    if (!operands<C>(x.w, animation, n, source, l) || !angleOf<C>(x, source, angle, "FrameDirCode: register")) {
        return;
    }
    auto* r = own<C>(x);
    if (!r) return;
    std::int32_t first = 0;
    if constexpr (C == 3) {
        const std::int32_t dirs = std::int16_t(n);
        const std::int32_t half = dirs == 0 ? 0 : (256 / dirs) / 2;
        const std::int32_t dir = (dirs * ((angle + half) & 0xFF)) / 256;
        first = dir * l;
    } else {
        const std::uint32_t dirs = n;
        const std::uint32_t half = dirs == 0 ? 0 : (256u / dirs) / 2;
        const std::uint32_t dir = (dirs * ((std::uint32_t(angle) + half) & 0xFF)) / 256;
        first = std::int32_t(dir * l);
    }
    r->loopStart = std::int16_t(first);
    r->patternCount = std::int16_t(first + l);
    if (l != 0) r->pattern = std::int16_t(r->pattern % std::int32_t(l) + first);
    r->data = animation.p;
}

// 109
template <int C>
void patternToRegCode() {
    const Ctx x = ctx<C>();
    std::uint16_t u = 0;
    std::int32_t* out = nullptr;
    if (!operands<C>(x.w, u) || !reg<C>(x.s, u, out, "PatternToRegCode: register")) return;
    if (auto* r = own<C>(x)) *out = r->pattern;
}

// 112, 116, 117
template <int C>
void paletteCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (operands<C>(x.w, v)) setPalette<C>(x.s->sprite, std::uint8_t(v));
}
template <int C>
void priorityCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (operands<C>(x.w, v)) setLevel<C>(x.s->sprite, std::uint8_t(v));
}
template <int C>
void hardPriorityCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (operands<C>(x.w, v)) setGroup<C>(x.s->sprite, std::uint8_t(v & 3));
}

// 113: the blend select in bits 4..6 of the attribute byte.
template <int C>
void blendSelectCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (!operands<C>(x.w, v)) return;
    if (auto* r = own<C>(x)) r->alpha = std::uint8_t((r->alpha & ~0x70) | ((v & 7) << 4));
}

// 114
template <int C>
void zoomCode() {
    const Ctx x = ctx<C>();
    std::uint16_t zx = 0, zy = 0;
    if (!operands<C>(x.w, zx, zy)) return;
    auto* r = own<C>(x);
    if (!r) return;
    if constexpr (C == 3) r->zoomX = std::uint8_t(zx), r->zoomY = std::uint8_t(zy);
    if constexpr (C == 4) AnmZoomSet_4_(x.s->sprite, std::uint8_t(zx), std::uint8_t(zy));
}

// 118: one of the four sprite-group priority nibbles of the video registers
// (select 0 and 1 the high and low nibble of byte 232, 2 and 3 of byte 233).
template <int C>
void layerPriorityCode() {
    const Ctx x = ctx<C>();
    std::uint16_t select = 0, v = 0;
    if (!operands<C>(x.w, select, v) || select > 3 || !SysReg_Addr) return;
    std::uint8_t& b = SysReg_Addr[kVideoRegSpritePri + select / 2];
    const int nibble = v & 0x0F;
    b = (select & 1) ? std::uint8_t((b & 0xF0) | nibble) : std::uint8_t((b & 0x0F) | (nibble << 4));
}

// 119: the parent's object's priority plus the byte.
template <int C>
void parentPriorityCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (!operands<C>(x.w, v) || !x.a->parent) return;
    const auto* parent = object<C>(SeqActvOf(x.a->parent)->sprite);
    if (parent) setLevel<C>(x.s->sprite, std::uint8_t(parent->level + v));
}

// 120: the actor's picture only.
template <int C>
void pictureDataCode() {
    const Ctx x = ctx<C>();
    Addr picture;
    if (operands<C>(x.w, picture)) x.s->picture = picture.p;
}

// 124: drawn every other frame; 2 on even frames, 1 on odd ones, else copy 3
// alternates by the actor's column and copy 4 starts on the frame's parity.
template <int C>
void blinkModeCode() {
    const Ctx x = ctx<C>();
    std::uint16_t m = 0;
    if (!operands<C>(x.w, m) || !own<C>(x)) return;
    std::uint16_t bits = kAnmShowEven;
    if (m == 2) {
        bits = kAnmShowEven;
    } else if (m == 1) {
        bits = kAnmShowOdd;
    } else if constexpr (C == 3) {
        bits = BlinkCheckV(x.s->x) == 1 ? kAnmShowOdd : kAnmShowEven;
    } else {
        bits = NowFrame2 == 0 ? kAnmShowEven : kAnmShowOdd;
    }
    setFlags<C>(x.s->sprite, kDrawnBits, bits);
}

// 125
template <int C>
void normalLookCode() {
    setFlags<C>(ctx<C>().s->sprite, kDrawnBits, kDrawnBits);
}

// 252: the animation stops on its current pattern.
template <int C>
void spriteType2Code() {
    if (auto* r = own<C>(ctx<C>())) r->state = kAnmStill;
}

// --- Background layer ----------------------------------------------------------

// The layer a background owner holds.
inline int layerOf(const Ctx& x) {
    return x.s->BgLayer;
}

// 128, 129, 142
template <int C, int Shown>
void bgDispCode() {
    Kernel<C>::disp(layerOf(ctx<C>()), Shown);
}
template <int C>
void bgMapListClearCode() {
    Kernel<C>::backClear(layerOf(ctx<C>()));
}

// 132, 134, 136, 144: one word to a setter of the layer.
template <int C, auto Setter>
void bgWordCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (operands<C>(x.w, v)) Setter(layerOf(x), v);
}

// 133
template <int C>
void bgShadeCode() {
    const Ctx x = ctx<C>();
    WordReg v;
    std::int32_t shade = 0;
    if (operands<C>(x.w, v) && value<C>(x.s, v, shade, "BgShadeCode: register")) {
        Kernel<C>::shade(layerOf(x), shade);
    }
}

// 135: the word is read; the paste takes only the layer.
template <int C>
void bgFullScreenCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (operands<C>(x.w, v)) Kernel<C>::fullScreen(layerOf(x));
}

// 137
template <int C>
void bgScrollParamCode() {
    const Ctx x = ctx<C>();
    std::uint16_t p = 0;
    WordReg v;
    std::int32_t param = 0;
    if (operands<C>(x.w, p, v) && value<C>(x.s, v, param, "BgScrollParamCode: register")) {
        Kernel<C>::scrollParam(layerOf(x), p, param);
    }
}

// 138 and 140: a map list and two pixel offsets; 139 and 141 the list alone.
template <int C, bool Update>
void bgMapEntryOffsetCode() {
    const Ctx x = ctx<C>();
    Addr map;
    std::uint32_t p = 0, q = 0;
    if (!operands<C>(x.w, map, p, q)) return;
    if (Update) Kernel<C>::entryUP(layerOf(x), map.p, std::int32_t(p), std::int32_t(q));
    if (!Update) Kernel<C>::entryP(layerOf(x), map.p, std::int32_t(p), std::int32_t(q));
}
template <int C, bool Update>
void bgMapEntryCode() {
    const Ctx x = ctx<C>();
    Addr map;
    if (!operands<C>(x.w, map)) return;
    if (Update) Kernel<C>::entryU(layerOf(x), map.p);
    if (!Update) Kernel<C>::entry(layerOf(x), map.p);
}

// 149, and 148 on the layer of the actor in a sync pointer (a number outside
// the pointers, or an empty one, is reported and skipped).
template <int C>
void changeChar(const Ctx& x, int layer, const Addr& chars, WordReg p, WordReg q, const char* what) {
    std::int32_t y = 0, z = 0;
    if (value<C>(x.s, p, y, what) && value<C>(x.s, q, z, what)) Kernel<C>::changeChar(layer, chars.p, y, z);
}
template <int C>
void bgCharOtherCode() {
    const Ctx x = ctx<C>();
    Addr chars;
    WordReg p, q;
    std::uint16_t n = 0;
    if (!operands<C>(x.w, chars, p, q, n)) return;
    if (n >= kSyncSeqs) return report<C>("BgCharOtherCode: sync number", std::int16_t(n));
    ActvTask* const other = syncActor<C>(n);
    if (!other) return report<C>("BgCharOtherCode: no actor in the sync pointer", n);
    changeChar<C>(x, SeqActvOf(other)->BgLayer, chars, p, q, "BgCharOtherCode: register");
}
template <int C>
void bgCharCode() {
    const Ctx x = ctx<C>();
    Addr chars;
    WordReg p, q;
    if (operands<C>(x.w, chars, p, q)) changeChar<C>(x, layerOf(x), chars, p, q, "BgCharCode: register");
}

// 152
template <int C>
void bgPluginCode() {
    const Ctx x = ctx<C>();
    std::uint16_t f = 0, p = 0;
    if (operands<C>(x.w, f, p)) Kernel<C>::plugin(layerOf(x), f, p);
}

// --- Palette, blends, cycles and fades -------------------------------------------

// 160 and 161
template <int C, bool Block>
void paletteSetCode() {
    const Ctx x = ctx<C>();
    std::uint16_t n = 0;
    Addr data;
    if (!operands<C>(x.w, n, data)) return;
    if (Block) Kernel<C>::pltBlock(n & 0xFF, data.p);
    if (!Block) Kernel<C>::pltSet(n & 0xFF, 1, data.p);
}

// 168: one service for both copies; it fades the copy whose stage runs.
template <int C>
void screenFadeCode() {
    const Ctx x = ctx<C>();
    std::uint16_t time = 0, mode = 0, flags = 0;
    if (operands<C>(x.w, time, mode, flags)) ScreenFadeSet(mode, time, 0, flags);
}

// 169, 170
template <int C>
void fadePrioCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (operands<C>(x.w, v)) Kernel<C>::fadePrio(v);
}
template <int C>
void fadeColorCode() {
    const Ctx x = ctx<C>();
    std::uint32_t colour = 0;
    if (operands<C>(x.w, colour)) Kernel<C>::fadeColor(colour);
}

// 172
template <int C>
void backColorCode() {
    const Ctx x = ctx<C>();
    std::uint32_t a = 0, b = 0;
    std::uint16_t p = 0, q = 0;
    if (operands<C>(x.w, a, b, p, q)) Kernel<C>::backColor(a, b, p & 0xFF, q & 0xFF);
}

// 176 (with an amount) and 177 (amount 1); copy 4 takes the id's low byte.
template <int C, bool Once>
void mixCode() {
    const Ctx x = ctx<C>();
    std::uint16_t id = 0, time = 0, mode = 0, amount = 1;
    Addr from, to;
    if (!operands<C>(x.w, id, time, from, to, mode)) return;
    if (!Once && !operands<C>(x.w, amount)) return;
    const int palette = C == 4 ? (id & 0xFF) : id;
    Kernel<C>::mix(palette, from.p, to.p, time, mode & 0xFF, Once ? 1 : (amount & 0xFF), 63);
}

// 178
template <int C>
void mixClearCode() {
    const Ctx x = ctx<C>();
    std::uint16_t id = 0;
    if (operands<C>(x.w, id)) Kernel<C>::mixClear(id);
}

// 180, 181
template <int C>
void colorCycleCode() {
    const Ctx x = ctx<C>();
    std::uint16_t palette = 0, entry = 0, interval = 0;
    Addr list;
    if (operands<C>(x.w, palette, entry, interval, list)) Kernel<C>::cycle(palette, entry, interval, list.p);
}
template <int C>
void colorCycleStopCode() {
    const Ctx x = ctx<C>();
    std::uint16_t palette = 0, entry = 0;
    if (operands<C>(x.w, palette, entry)) Kernel<C>::cycleStop(palette, entry);
}

// 184: copy 3 has one word that nothing reads.
template <int C>
void fadeCode() {
    if constexpr (C == 3) {
        std::uint16_t unused = 0;
        if (!operands<C>(ctx<C>().w, unused)) return;
    }
    Kernel<C>::fade();
}

// 185
template <int C>
void kanjiLineOffsetCode() {
    const Ctx x = ctx<C>();
    std::uint16_t v = 0;
    if (operands<C>(x.w, v)) Kernel<C>::kanjiOffset(std::int16_t(v));
}

template <int C>
void install(SeqFunc* t) {
    t[60] = kanjiTableCode<C>;
    t[61] = textCode<C>;
    t[62] = skipThreeCode<C>;
    t[63] = stringCode<C>;

    t[96] = pictureCode<C, true>;
    t[97] = animCode<C>;
    t[98] = pictureCode<C, false>;
    t[99] = animCode<C>;
    t[100] = showCode<C, false>;
    t[101] = showCode<C, true>;
    t[104] = animIntervalCode<C>;
    t[105] = animModeCode<C>;
    t[106] = invertCode<C>;
    t[107] = frameAngleCode<C>;
    t[108] = frameDirCode<C>;
    t[109] = patternToRegCode<C>;
    t[112] = paletteCode<C>;
    t[113] = blendSelectCode<C>;
    t[114] = zoomCode<C>;
    t[116] = priorityCode<C>;
    t[117] = hardPriorityCode<C>;
    t[118] = layerPriorityCode<C>;
    t[119] = parentPriorityCode<C>;
    t[120] = pictureDataCode<C>;
    t[124] = blinkModeCode<C>;
    t[125] = normalLookCode<C>;
    t[252] = spriteType2Code<C>;

    t[128] = bgDispCode<C, 1>;
    t[129] = bgDispCode<C, 0>;
    t[132] = bgWordCode<C, Kernel<C>::prio>;
    t[133] = bgShadeCode<C>;
    t[134] = bgWordCode<C, Kernel<C>::cfd>;
    t[135] = bgFullScreenCode<C>;
    t[136] = bgWordCode<C, Kernel<C>::screenNo>;
    t[137] = bgScrollParamCode<C>;
    t[138] = bgMapEntryOffsetCode<C, true>;
    t[139] = bgMapEntryCode<C, true>;
    t[140] = bgMapEntryOffsetCode<C, false>;
    t[141] = bgMapEntryCode<C, false>;
    t[142] = bgMapListClearCode<C>;
    t[144] = bgWordCode<C, Kernel<C>::update>;
    t[148] = bgCharOtherCode<C>;
    t[149] = bgCharCode<C>;
    t[152] = bgPluginCode<C>;

    t[160] = paletteSetCode<C, false>;
    t[161] = paletteSetCode<C, true>;
    t[168] = screenFadeCode<C>;
    t[169] = fadePrioCode<C>;
    t[170] = fadeColorCode<C>;
    t[172] = backColorCode<C>;
    t[176] = mixCode<C, false>;
    t[177] = mixCode<C, true>;
    t[178] = mixClearCode<C>;
    t[180] = colorCycleCode<C>;
    t[181] = colorCycleStopCode<C>;
    t[184] = fadeCode<C>;
    t[185] = kanjiLineOffsetCode<C>;
}

}  // namespace
}  // namespace seq_detail

void SeqCodeDisplayInstall(SeqFunc* table, int copy) {
    if (copy == 3) seq_detail::install<3>(table);
    if (copy == 4) seq_detail::install<4>(table);
}
