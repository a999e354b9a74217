// Copy 2's instructions over the rest of the engine: motion, sprites,
// backgrounds, palette and fades, text, sound and the game calls.
#include <cstdint>

#include "app/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/boot_state.h"
#include "arcade/bg/bg_2.h"
#include "arcade/color/blend.h"
#include "arcade/color/cycle.h"
#include "arcade/color/fade.h"
#include "arcade/color/palette.h"
#include "arcade/color/screen.h"
#include "arcade/game_state.h"
#include "arcade/math.h"
#include "arcade/seq/seqcode_ops.h"
#include "arcade/string/string.h"
#include "arcade/subanm/subanm_spawn.h"
#include "play/now_frame.h"

namespace seq_detail {

namespace {

void report2(const char* what, std::int64_t v) {
    AssertLog(1, "seqcode.c", what, v);
}

// A value-or-register operand: bit 15 names a local register (0..23).
bool opValue(const Ctx& x, std::int32_t& v, bool byte) {
    std::uint16_t u = 0;
    if (!op16<2>(x.w, u)) return false;
    if (u & 0x8000) {
        const int n = u & 0x7FFF;
        if (n >= kSeqLocalWords) {
            report2("Local No is too large", n);
            return false;
        }
        v = x.s->Work[n];
    } else {
        v = u;
    }
    if (byte) v &= 0xFF;
    return true;
}

// A word operand whose high byte is skipped.
bool opByte(SeqWork* w, std::uint8_t& b) {
    std::uint16_t u = 0;
    if (!op16<2>(w, u)) return false;
    b = std::uint8_t(u);
    return true;
}

// --- Sprites --------------------------------------------------------------------

void pictureCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    if (opAddr<2>(x.w, at, p)) x.s->picture = p;
}

void priorityCode() {
    const Ctx x = ctx<2>();
    std::uint8_t b = 0;
    if (opByte(x.w, b)) AnmPrtSet_2_(x.s->sprite, b);
}

void placePicture(const Ctx& x, bool show) {
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    if (!opAddr<2>(x.w, at, p)) return;
    x.s->picture = p;
    ObjSet_2_(x.s->sprite, x.s->x, x.s->y, p);
    if (show) ObjDisp_2_(x.s->sprite);
}
void showPictureCode() { placePicture(ctx<2>(), true); }
void setPictureCode() { placePicture(ctx<2>(), false); }

constexpr std::uint16_t kAnimFlags[4] = {0x0200, 0x0000, 0x0A00, 0x0800};

void animate(const Ctx& x, bool show) {
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    std::uint16_t count = 0, interval = 0, index = 0;
    if (!opAddr<2>(x.w, at, p) || !op16<2>(x.w, count) || !op16<2>(x.w, interval) || !op16<2>(x.w, index)) return;
    x.s->picture = p;
    std::uint16_t flags = kAnimFlags[index & 3];
    if (count & 0x8000) {
        flags |= (BlinkPan_2_++ & 1) ? 0x10 : 0x20;
    } else {
        flags |= 0x30;
    }
    const auto n = std::int16_t(count);
    AnmSet_2_(x.s->sprite, x.s->x, x.s->y, p, std::int16_t(n < 0 ? -n : n), std::int16_t(interval), flags);
    if (show) ObjDisp_2_(x.s->sprite);
}
void animateCode() { animate(ctx<2>(), true); }
void animateHiddenCode() { animate(ctx<2>(), false); }

void patternByAngleCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    std::uint16_t step = 0, reg = 0;
    if (!opAddr<2>(x.w, at, p) || !op16<2>(x.w, step) || !op16<2>(x.w, reg)) return;
    std::uint32_t angle = x.w->angle & 0xFF;
    if (!(reg & 0x8000)) {
        if (reg >= kSeqLocalWords) {
            report2("Illegal Local No", reg);
            return;
        }
        angle = std::uint32_t(x.s->Work[reg]) & 0xFF;
    }
    x.s->picture = p;
    const std::int16_t n = x.s->sprite;
    if (n < 0 || n >= kAnmObjs) return;
    AnmObjBuf_2_[n].data = p;
    AnmPatSet_2_(n, std::int16_t((std::uint32_t(step) * angle) >> 8));
}

void hideCode() { ObjUndisp_2_(ctx<2>().s->sprite); }
void showCode() { ObjDisp_2_(ctx<2>().s->sprite); }

void zoomCode() {
    const Ctx x = ctx<2>();
    std::uint8_t zx = 0, zy = 0;
    if (opByte(x.w, zx) && opByte(x.w, zy)) AnmZoomSet_2_(x.s->sprite, zx, zy);
}

void blendCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    const bool half = v == 2 || (v != 1 && NowFrame2 == 0);
    AnmTypeSet_2_(x.s->sprite, 0x30, half ? 0x10 : 0x20);
}

void blendOffCode() {
    const std::int16_t n = ctx<2>().s->sprite;
    if (n >= 0 && n < kAnmObjs) AnmObjBuf_2_[n].flags |= 0x30;
}

void paletteCode() {
    const Ctx x = ctx<2>();
    std::uint8_t b = 0;
    if (opByte(x.w, b)) AnmPltSet_2_(x.s->sprite, b);
}

void flipCode() {
    const Ctx x = ctx<2>();
    std::uint16_t n = 0;
    if (!op16<2>(x.w, n)) return;
    const std::uint8_t bits = n == 1 ? 0x08 : n == 2 ? 0x04 : n == 3 ? 0x0C : 0;
    AnmInvSet_2_(x.s->sprite, bits);
}

void hardPriorityCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    if (v > 3) report2("Illegal Priority", v);
    AnmHardPrtSet_2_(x.s->sprite, std::uint8_t(v));
}

void shadeCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    if (v > 7) report2("Shade Level Illegal", v);
    const std::int16_t n = x.s->sprite;
    if (n < 0 || n >= kAnmObjs) return;
    std::uint8_t& a = AnmObjBuf_2_[n].attribute;
    a = std::uint8_t((a & ~0x70) | (v & 7) << 4);
}

void jikiPrtSetCode() {
    const Ctx x = ctx<2>();
    std::uint8_t b = 0;
    if (opByte(x.w, b)) AnmPrtSet_2_(x.s->sprite, std::uint8_t(b + PrtJiki_2_));
}

void underSubPrtCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    if (v > 127) report2("Priority Value is Illegal", v);
    UnderSubAnmPrt_2_ = std::int16_t(v);
}

// --- Sound ----------------------------------------------------------------------

void musicVolumeCode() {
    std::uint16_t v = 0;
    if (!op16<2>(ctx<2>().w, v)) return;
    if (v > 7) report2("Sound Volume Illegal", v);
    MusicVolume(v);
}

void musicCode() {
    std::uint16_t v = 0;
    if (!op16<2>(ctx<2>().w, v)) return;
    if (v == 0) {
        MusicStop();
    } else {
        MusicSet(v - 1);
    }
}

void effectCode() {
    std::uint16_t v = 0;
    if (!op16<2>(ctx<2>().w, v)) return;
    if (v == 0) {
        EffectStop();
    } else {
        Effect(v - 1);
    }
}

// --- Palette and fades ----------------------------------------------------------

void paletteSetCode() {
    const Ctx x = ctx<2>();
    std::uint8_t bank = 0;
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    if (opByte(x.w, bank) && opAddr<2>(x.w, at, p)) PltSet_2_(bank, 16, p);
}

void paletteBlockCode() {
    const Ctx x = ctx<2>();
    std::uint8_t bank = 0;
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    if (opByte(x.w, bank) && opAddr<2>(x.w, at, p)) PltBlockSet_2_(bank, p);
}

void mixTime(bool single) {
    const Ctx x = ctx<2>();
    std::uint8_t m = 0, s1 = 0, s2 = 1;
    std::uint16_t time = 0;
    std::uint32_t pa = 0, qa = 0;
    const std::uint8_t *p = nullptr, *q = nullptr;
    if (!opByte(x.w, m) || !op16<2>(x.w, time) || !opAddr<2>(x.w, pa, p) || !opAddr<2>(x.w, qa, q) ||
        !opByte(x.w, s1) || (!single && !opByte(x.w, s2))) {
        return;
    }
    MixTimeSet_2_(m, p, q, time, s1, s2, 63);
}
void mixTimeCode() { mixTime(false); }
void mixTimeSingleCode() { mixTime(true); }

void mixClearCode() {
    std::uint16_t v = 0;
    if (op16<2>(ctx<2>().w, v)) MixClear_2_(v);
}

void cycleCode() {
    const Ctx x = ctx<2>();
    std::uint16_t a = 0, b = 0, c = 0;
    std::uint32_t at = 0;
    const std::uint8_t* list = nullptr;
    if (op16<2>(x.w, a) && op16<2>(x.w, b) && op16<2>(x.w, c) && opAddr<2>(x.w, at, list)) {
        CycleColorSet_2_(a, b, c, list);
    }
}

void cycleStopCode() {
    const Ctx x = ctx<2>();
    std::uint16_t a = 0, b = 0;
    if (op16<2>(x.w, a) && op16<2>(x.w, b)) CycleColorStop_2_(a, b);
}

void screenFadeCode() {
    const Ctx x = ctx<2>();
    std::uint16_t a = 0, b = 0;
    if (op16<2>(x.w, a) && op16<2>(x.w, b)) ScreenFadeSet_2_(b, a, 0, 6);
}

void backColorCode() {
    const Ctx x = ctx<2>();
    std::uint32_t first = 0, second = 0;
    std::uint8_t third = 0, fourth = 0;
    if (op32<2>(x.w, first) && op32<2>(x.w, second) && opByte(x.w, third) && opByte(x.w, fourth)) {
        BackColorSet_2_(first, second, third, fourth, 0);
    }
}

// --- Text -----------------------------------------------------------------------

// The 32-bit word at an arcade address plus an offset, as a pointer; null
// when either lies outside the windows.
const std::uint8_t* pointerAt(std::uint32_t address, std::uint32_t offset) {
    const std::uint8_t* const p = SeqAccess<2>::pointer(address + offset);
    std::uint32_t v = 0;
    if (!p || !SeqAccess<2>::holds(p, 4) || !SeqAccess<2>::read32(p, v)) return nullptr;
    return v ? SeqAccess<2>::pointer(v) : nullptr;
}

void kanjiTableCode() {
    const Ctx x = ctx<2>();
    std::uint16_t treg = 0, ireg = 0, px = 0, py = 0;
    if (!op16<2>(x.w, treg) || !op16<2>(x.w, ireg) || !op16<2>(x.w, px) || !op16<2>(x.w, py)) return;
    if (treg >= kSeqLocalWords || ireg >= kSeqLocalWords) {
        report2("Local No is too large", treg >= kSeqLocalWords ? treg : ireg);
        return;
    }
    const std::uint8_t* const text =
        pointerAt(std::uint32_t(x.s->Work[treg]), 4u * std::uint32_t(x.s->Work[ireg]));
    if (text) KanjiStringPrint_2_(text, std::int16_t(px), std::int16_t(py));
}

void regionTextCode() {
    const Ctx x = ctx<2>();
    std::uint32_t aa = 0, ba = 0;
    const std::uint8_t *a = nullptr, *b = nullptr;
    std::uint16_t px = 0, py = 0;
    if (!opAddr<2>(x.w, aa, a) || !opAddr<2>(x.w, ba, b) || !op16<2>(x.w, px) || !op16<2>(x.w, py)) return;
    if (National == 0) {
        if (a) KanjiStringPrint_2_(a, std::int16_t(px), std::int16_t(py));
        return;
    }
    StringCrOffsetSet_2_(15);
    if (b) StringPrint_2_(b, std::int16_t(px - 4), std::int16_t(py - 3));
}

void paletteTextCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    std::uint16_t px = 0, py = 0;
    std::uint8_t palette = 0;
    if (!opAddr<2>(x.w, at, p) || !op16<2>(x.w, px) || !op16<2>(x.w, py) || !opByte(x.w, palette)) return;
    StringCrOffsetSet_2_(15);
    if (!p) return;
    const std::uint16_t obj = StringPrint_2_(p, std::int16_t(px), std::int16_t(py));
    AnmPltSet_2_(std::int16_t(obj), palette);
}

// --- Backgrounds ----------------------------------------------------------------

template <void (*F)(int, int)>
void bgWord() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (op16<2>(x.w, v)) F(x.s->BgLayer, std::int16_t(v));
}
template <void (*F)(int, int, int)>
void bgTwoWords() {
    const Ctx x = ctx<2>();
    std::uint16_t a = 0, b = 0;
    if (op16<2>(x.w, a) && op16<2>(x.w, b)) F(x.s->BgLayer, std::int16_t(a), std::int16_t(b));
}
void bgLineModeCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (op16<2>(x.w, v)) BgLineModeSet_2_(x.s->BgLayer, std::int16_t(v));
}
void bgShowCode() { BgDisp_2_(ctx<2>().s->BgLayer, 1); }
void bgHideCode() { BgDisp_2_(ctx<2>().s->BgLayer, 0); }
void bgShadeCode() {
    const Ctx x = ctx<2>();
    std::int32_t v = 0;
    if (opValue(x, v, false)) BgShadeSet_2_(x.s->BgLayer, v);
}
void bgScrollParamCode() {
    const Ctx x = ctx<2>();
    std::uint16_t which = 0;
    std::int32_t v = 0;
    if (op16<2>(x.w, which) && opValue(x, v, false)) BgScrollParamSet_2_(x.s->BgLayer, which, v);
}

void bgChar(const Ctx& x, bool synced) {
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    std::int32_t cx = 0, cy = 0;
    std::uint16_t n = 0;
    if (!opAddr<2>(x.w, at, p) || !opValue(x, cx, false) || !opValue(x, cy, false)) return;
    int layer = x.s->BgLayer;
    if (synced) {
        if (!op16<2>(x.w, n)) return;
        if (n >= kSyncSeqs) {
            report2("Not exist that SyncNo", n);
            return;
        }
        ActvTask* const t = syncActor<2>(n);
        if (!t) return;
        layer = SeqActvOf(t)->BgLayer;
    }
    BgChangeChar_2_(layer, p, cx, cy);
}
void bgCharSyncCode() { bgChar(ctx<2>(), true); }
void bgCharCode() { bgChar(ctx<2>(), false); }

void bgMapListCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0, l = 0;
    const std::uint8_t* p = nullptr;
    if (opAddr<2>(x.w, at, p) && op32<2>(x.w, l)) BgMapListSet_2_(x.s->BgLayer, p, int(l));
}

}  // namespace

}  // namespace seq_detail

void SeqCode2GameInstall(SeqFunc* t) {
    using namespace seq_detail;
    t[10] = pictureCode;
    t[16] = musicVolumeCode;
    t[21] = priorityCode;
    t[22] = showPictureCode;
    t[23] = animateCode;
    t[24] = patternByAngleCode;
    t[25] = hideCode;
    t[26] = showCode;
    t[28] = zoomCode;
    t[59] = jikiPrtSetCode;
    t[61] = kanjiTableCode;
    t[66] = blendCode;
    t[67] = blendOffCode;
    t[84] = mixTimeCode;
    t[85] = mixTimeSingleCode;
    t[86] = musicCode;
    t[92] = paletteSetCode;
    t[97] = bgCharSyncCode;
    t[98] = bgCharCode;
    t[99] = bgWord<BgTranceSizeSet_2_>;
    t[101] = bgTwoWords<BgPluginFuncSet_2_>;
    t[102] = bgWord<BgPrioSet_2_>;
    t[103] = bgShowCode;
    t[104] = bgHideCode;
    t[105] = bgShadeCode;
    t[106] = bgWord<BgCfdSet_2_>;
    t[107] = bgTwoWords<BgLoopFlgSet_2_>;
    t[108] = bgWord<BgChangePltSet_2_>;
    t[109] = bgLineModeCode;
    t[110] = bgWord<BgScreenNoSet_2_>;
    t[111] = bgScrollParamCode;
    t[112] = bgWord<BgUpdate_2_>;
    t[113] = bgWord<BgHScreenSizeSet_2_>;
    t[114] = effectCode;
    t[115] = paletteCode;
    t[118] = mixClearCode;
    t[123] = paletteBlockCode;
    t[124] = cycleCode;
    t[125] = cycleStopCode;
    t[133] = underSubPrtCode;
    t[135] = regionTextCode;
    t[136] = flipCode;
    t[137] = hardPriorityCode;
    t[139] = screenFadeCode;
    t[140] = backColorCode;
    t[143] = setPictureCode;
    t[144] = animateHiddenCode;
    t[146] = paletteTextCode;
    t[147] = bgMapListCode;
    t[148] = shadeCode;
}
