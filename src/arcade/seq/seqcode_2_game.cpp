// Copy 2's instructions over the rest of the engine: motion, sprites,
// backgrounds, palette and fades, text, sound and the game calls.
#include <cstdint>

#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bg/bg_2.h"
#include "arcade/boot_state.h"
#include "arcade/color/blend.h"
#include "arcade/color/cycle.h"
#include "arcade/color/fade.h"
#include "arcade/color/palette.h"
#include "arcade/color/screen.h"
#include "arcade/fire/fire.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/item/new_item.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seqcode_ops.h"
#include "arcade/shot/shot_2.h"
#include "arcade/star_val.h"
#include "arcade/string/string.h"
#include "arcade/subanm/subanm_copies.h"
#include "arcade/subanm/subanm_spawn.h"
#include "arcade/vram.h"
#include "save/step_data.h"

namespace seq_detail {

namespace {

// Reporting does not stop an instruction. A caller that cannot go on returns by itself after the
// report, while others, such as hardPriorityCode, go on with the reported value.
void report2(const char* what, std::int64_t v) {
    AssertLog(1, "seqcode.c", what, v);
}

// A value-or-register operand: bit 15 names a local register (0..23).
bool opValue(const Ctx& x, std::int32_t& v, bool byte) {
    std::uint16_t u = 0;
    if (!op16<2>(x.w, u)) return false;
    // The operand 0x8005 reads Work[5], while 0x0005 is the constant 5. Constants therefore run
    // from 0 to 0x7FFF, and a negative value can come only from a register.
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
    // The mask applies to both sources, so a register holding -1 gives 255. seqShotCode relies on
    // this to get an angle within one turn of 256 steps.
    if (byte) v &= 0xFF;
    return true;
}

// A word operand whose high byte is skipped.
bool opByte(SeqWork* w, std::uint8_t& b) {
    std::uint16_t u = 0;
    if (!op16<2>(w, u)) return false;
    // The operand fills a whole word in the script, so the word is read and cut down: 0x1234 gives
    // 0x34. Reading a single byte would put every later operand out of step.
    b = std::uint8_t(u);
    return true;
}

// --- Sprites --------------------------------------------------------------------

void pictureCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    // The picture is noted in the actor's record alone. The sprite is not set here, unlike in
    // placePicture, which does both.
    if (opAddr<2>(x.w, at, p)) x.s->picture = p;
}

void priorityCode() {
    const Ctx x = ctx<2>();
    std::uint8_t b = 0;
    if (opByte(x.w, b)) AnmPrtSet_2_(x.s->sprite, b);
}

// Shared by the showing and the hidden form. The operand is read before anything changes, so a
// failed read leaves both the record and the sprite as they were. With show false no display call
// is made, and a script can use showCode for that later.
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

// Picked by the low two bits of the script's index, so 5 acts as 1. Bit 0x0200 is on for entries 0
// and 2, bit 0x0800 for entries 2 and 3. None of the entries touches bits 0x10 and 0x20, which
// animate adds itself.
constexpr std::uint16_t kAnimFlags[4] = {0x0200, 0x0000, 0x0A00, 0x0800};

void animate(const Ctx& x, bool show) {
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    std::uint16_t count = 0, interval = 0, index = 0;
    if (!opAddr<2>(x.w, at, p) || !op16<2>(x.w, count) || !op16<2>(x.w, interval) || !op16<2>(x.w, index)) return;
    x.s->picture = p;
    std::uint16_t flags = kAnimFlags[index & 3];
    // The sign of the count carries a second meaning. A negative count takes one of the bits 0x10
    // and 0x20 by the parity of BlinkPan_2_, a counter shared by all actors, so successive
    // animations of this sort alternate between the two. Any other count sets both bits.
    if (count & 0x8000) {
        flags |= (BlinkPan_2_++ & 1) ? 0x10 : 0x20;
    } else {
        flags |= 0x30;
    }
    const auto n = std::int16_t(count);
    // The sign has done its work by now, so the magnitude is passed on: 0xFFFD is -3 and gives a
    // count of 3.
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
    // With bit 15 set the script names no register and the actor's movement angle, taken above,
    // stands. Otherwise the register's low byte replaces it.
    if (!(reg & 0x8000)) {
        if (reg >= kSeqLocalWords) {
            report2("Illegal Local No", reg);
            return;
        }
        angle = std::uint32_t(x.s->Work[reg]) & 0xFF;
    }
    x.s->picture = p;
    const std::int16_t n = x.s->sprite;
    // AnmObjBuf_2_ is indexed directly below, so the sprite number has to be checked here. The
    // actor's record has its new picture by then, even if it owns no sprite in range.
    if (n < 0 || n >= kAnmObjs) return;
    AnmObjBuf_2_[n].data = p;
    // A full turn is 256, so step is the number of patterns spread around the circle. With step 16
    // and angle 64 the product is 1024 and the pattern 4; the largest angle, 255, gives 15, so the
    // result stays below step.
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
    // Operand 1 picks 0x20 and operand 2 picks 0x10 whatever the frame. Any other value follows
    // NowFrame2, with 0x10 when it is 0 and 0x20 otherwise.
    const bool half = v == 2 || (v != 1 && NowFrame2 == 0);
    AnmTypeSet_2_(x.s->sprite, 0x30, half ? 0x10 : 0x20);
}

void blendOffCode() {
    const std::int16_t n = ctx<2>().s->sprite;
    // Turning both bits on is the state animate gives for a count that is not negative, so this
    // undoes the single bit chosen by blendCode. The flags are written directly, hence the range
    // check.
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
    // The two bits are independent: 3 is the sum of 1 and 2 here as well. Any other operand, 0
    // included, clears both.
    const std::uint8_t bits = n == 1 ? 0x08 : n == 2 ? 0x04 : n == 3 ? 0x0C : 0;
    AnmInvSet_2_(x.s->sprite, bits);
}

void hardPriorityCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    // The report is a notice; the low byte of the value is set all the same.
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
    // The level sits in bits 4 to 6 and the rest of the attribute is kept. Level 5 is stored as
    // 0x50; a 9 is reported above and then stored as 1, because only its low three bits are used.
    a = std::uint8_t((a & ~0x70) | (v & 7) << 4);
}

void jikiPrtSetCode() {
    const Ctx x = ctx<2>();
    std::uint8_t b = 0;
    // The operand is an offset from the base that jikiPrtChangeCode sets, and the sum wraps within
    // a byte, so 255 means one below the base. The base is read at this moment: a later change of
    // it does not come back to this sprite through here.
    if (opByte(x.w, b)) AnmPrtSet_2_(x.s->sprite, std::uint8_t(b + PrtJiki_2_));
}

void underSubPrtCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    if (v > 127) report2("Priority Value is Illegal", v);
    // This changes a shared value and no sprite. The script's range is 0 to 127, but a larger
    // value is reported and stored nonetheless.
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
    // Zero is taken up by the stop, so numbers in scripts are one higher than those of the sound
    // calls: operand 1 plays MusicSet(0).
    if (v == 0) {
        MusicStop();
    } else {
        MusicSet(v - 1);
    }
}

void effectCode() {
    std::uint16_t v = 0;
    if (!op16<2>(ctx<2>().w, v)) return;
    // Numbered as in musicCode, with 0 for stop and the effects shifted by one.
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
    // The chain of && fixes the reading order, which has to match the order of the operands in the
    // script. The palette is set only when both reads succeeded.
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
    // The single form has no operand for s2, which then keeps this initial 1. It must not be read
    // in that form, or the cursor would move into whatever follows the instruction.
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

void fadeCode() {
    std::uint8_t b = 0;
    // The operand's value is not used, yet it has to be read to take the cursor past it.
    if (opByte(ctx<2>().w, b)) FadeSet_2_();
}

void screenFadeCode() {
    const Ctx x = ctx<2>();
    std::uint16_t a = 0, b = 0;
    // The fade of whichever copy's stage runs.
    if (op16<2>(x.w, a) && op16<2>(x.w, b)) ScreenFadeSet(b, a, 0, 6);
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
    // Three checks in a row: the address must translate, all 4 bytes must lie within the window
    // and the read must succeed. A start just before a window's end can pass the first and fail
    // the second.
    const std::uint8_t* const p = SeqAccess<2>::pointer(address + offset);
    std::uint32_t v = 0;
    if (!p || !SeqAccess<2>::holds(p, 4) || !SeqAccess<2>::read32(p, v)) return nullptr;
    // A zero entry means no text and gives null without being translated.
    return v ? SeqAccess<2>::pointer(v) : nullptr;
}

void kanjiTableCode() {
    const Ctx x = ctx<2>();
    std::uint16_t treg = 0, ireg = 0, px = 0, py = 0;
    if (!op16<2>(x.w, treg) || !op16<2>(x.w, ireg) || !op16<2>(x.w, px) || !op16<2>(x.w, py)) return;
    // These operands are plain register numbers, without the marker bit that opValue takes, so
    // 0x8005 is refused here. When both are wrong, the first one is reported.
    if (treg >= kSeqLocalWords || ireg >= kSeqLocalWords) {
        report2("Local No is too large", treg >= kSeqLocalWords ? treg : ireg);
        return;
    }
    // One register holds the table's address, the other the entry's number, at 4 bytes an entry:
    // entry 3 is read at address + 12. The unsigned arithmetic wraps, so entry -1 gives the word
    // just before the table.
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
    // Both texts are read from the script whatever the region, so that the position words after
    // them are found. Region 0 prints the first as kanji; the others print the second with the
    // plain font, moved by -4 and -3, so 100, 50 becomes 96, 47.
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
    // StringPrint_2_ returns the number of the sprite it made, which is how the palette reaches
    // the text. The colour offset has to be set before the printing, and it is left at 15 even
    // when there is no text.
    const std::uint16_t obj = StringPrint_2_(p, std::int16_t(px), std::int16_t(py));
    AnmPltSet_2_(std::int16_t(obj), palette);
}

// --- Backgrounds ----------------------------------------------------------------

template <void (*F)(int, int)>
void bgWord() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    // The layer comes from the actor and not from the script. As F is a template argument, each
    // background call gets a plain function of its own for the table. The word is signed, so
    // 0xFFFF arrives as -1.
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
    // The value may come from a register, so a script can compute the shade step by step. Neither
    // the range nor the sign is checked here.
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
    // The synced form changes the layer of another actor, named by a sync number that follows the
    // usual operands. The registers for cx and cy are still those of the running actor. If no
    // actor holds that number, nothing is changed.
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


// --- Motion of copy 2's own ------------------------------------------------------

void angleCode() {
    const Ctx x = ctx<2>();
    std::uint16_t a = 0;
    if (!op16<2>(x.w, a)) return;
    x.w->angle = a;
    // The speed is worked out from the angle, so the new angle has to be stored first.
    calcSpeedVector<2>(x.w);
    // Positions have 16 fraction bits, and this drops them so that the new course starts on a
    // whole pixel: 0x00123456 becomes 0x00120000. Clearing bits rounds down for negative values
    // too, so -0.5 becomes -1.
    x.w->x = std::int32_t(std::uint32_t(x.w->x) & 0xFFFF0000u);
    x.w->y = std::int32_t(std::uint32_t(x.w->y) & 0xFFFF0000u);
}

void spinPointCode() {
    const Ctx x = ctx<2>();
    std::uint16_t radius = 0, source = 0, dest = 0;
    if (!op16<2>(x.w, radius) || !op16<2>(x.w, source) || !op16<2>(x.w, dest)) return;
    // The result takes two registers, dest for x and the next for y, so the last register cannot
    // be the destination: with 24 registers, 22 is accepted and 23 refused.
    if (dest + 1 >= kSeqLocalWords) {
        report2("Illegal LocalWork No", dest);
        return;
    }
    int angle = x.w->angle & 0xFF;
    // The source has three readings. Below 256 it is the angle itself; from there on its low seven
    // bits name a register, so 0x0105 takes Work[5]; and where that number is out of range, as in
    // 0x017F, the movement angle set above stands.
    if (source < 256) {
        angle = source;
    } else if ((source & 0x7F) < kSeqLocalWords) {
        angle = x.s->Work[source & 0x7F] & 0xFF;
    }
    const std::int32_t r = std::int16_t(radius);
    // The product is made in 64 bits so that it cannot overflow before the shift takes the 16
    // fraction bits off. The radius is signed, and a negative one puts the point on the opposite
    // side of the actor.
    x.s->Work[dest] = x.s->x + std::int32_t((std::int64_t(Sin(angle)) * r) >> 16);
    x.s->Work[dest + 1] = x.s->y + std::int32_t((std::int64_t(Cos(angle)) * r) >> 16);
}

// --- The actor data record -------------------------------------------------------

constexpr std::size_t kSeqDtBytes_2_ = 24;

void setDtCode() {
    const Ctx x = ctx<2>();
    std::uint32_t address = 0;
    const std::uint8_t* dt = nullptr;
    std::uint16_t kind = 0;
    if (!opAddr<2>(x.w, address, dt) || !op16<2>(x.w, kind)) return;
    SeqActv* const s = x.s;
    // A record that does not fit whole into its window counts as none. Later readers such as
    // scoreCode can then test for null alone.
    if (dt && !SeqAccess<2>::holds(dt, kSeqDtBytes_2_)) dt = nullptr;
    s->dt = dt;
    // The record is stored by now, so a kind outside 1 to 3 serves to change the record without
    // changing what the actor is.
    if (kind < 1 || kind > 3) return;
    // An actor turns from plain into another kind once. A second attempt is reported, but the
    // record it brought stays in place.
    if (s->kind != kSeqKindPlain) {
        report2("Already not D_Sequence_2_", s->kind);
        return;
    }
    // This finds the actor's task slot by the function it runs. The new function is written into
    // that same slot below, after the check for a missing record, so every failure up to there
    // leaves the actor running as a plain one.
    ActvFunc* const task = ActvChkTask_2_(x.a, OnD_Sequence_2_);
    if (!task) {
        report2("D_Sequence_2_ cannot find", kind);
        return;
    }
    if (!dt) {
        // Nothing to read the actor's values from: it stays a plain actor.
        report2("SeqDt is NULL", address);
        return;
    }
    *task = kind == 2 ? OnB_Sequence_2_ : OnE_Sequence_2_;
    using A = SeqAccess<2>;
    // The hit points lie one 16-bit word per rank, so rank 3 is read 6 bytes after rank 0.
    const auto hp = [&](int rank) { return std::int16_t(A::dt16(dt, std::uint16_t(kSeqDt_2_.hitPoints + 2 * rank))); };
    std::uint16_t* const flags = anmFlags<2>(s->sprite);
    // A bound actor takes its reaction state from the record and leaves here, so its hit points,
    // health, death mode and age are not touched.
    if (kind == 2) {
        if (std::uint8_t* const st = anmState<2>(s->sprite)) *st = 8;
        s->kind = kSeqKindBound;
        s->ReactState = std::int16_t(A::dt16(dt, kSeqDt_2_.initialState));
        return;
    }
    s->deathMode = 0;
    s->age = 0;
    if (flags) *flags &= std::uint16_t(~0x2000u);
    if (kind == 3) {
        s->kind = kSeqKindHelper;
        s->HitPoint = hp(0);
        // Health is the hit points in the upper 16 bits with a fraction below: 100 becomes
        // 0x00640000. The shift is done unsigned so that a negative value is well defined. A
        // helper takes the entry of rank 0 whatever the current rank.
        s->health = std::int32_t(std::uint32_t(std::int32_t(s->HitPoint)) << 16);
        s->defence = 0;
        return;
    }
    s->kind = kSeqKindEnemy;
    int rank = EnemyRank_2_;
    // The rank picks a word of the record, so it is brought into 0 to 3 after the report: -2
    // becomes 0 and 7 becomes 3.
    if (rank < 0 || rank > 3) {
        report2("EnemyRank_2_ is Illegal", rank);
        rank = rank < 0 ? 0 : 3;
    }
    s->HitPoint = hp(rank);
    const std::int32_t at = 7 + mapCnt;
    // An index outside the step data gives area 0 instead of a read past its end.
    const int area = at >= 0 && at < kStepDataBytes ? stepData[at] & 7 : 0;
    // With the skip at 100, an enemy of up to 399 hit points starts with no health, except in area
    // 4; one with 400 keeps its own. HitPoint holds the record's value in either case.
    const bool skipped = enemyBossSkip == 100 && s->HitPoint <= 399 && area != 4;
    s->health = skipped ? 0 : std::int32_t(std::uint32_t(std::int32_t(s->HitPoint)) << 16);
    s->hitParam[0] = s->hitParam[1] = s->hitParam[2] = 0;
    s->defence = std::uint32_t(Defense_2_[0]);
    ++starVal[kStarEnemies];
    // Size is judged by the hit points of rank 0, not of the current rank, so the same enemy is
    // counted alike at every rank. The limit is passed from 141 on. The flag set here makes
    // scoreCode raise its second counter.
    if (hp(0) > 140 && (!gameInfo || gameInfo[40] == 0)) {
        s->large = 1;
        ++starVal[kStarLargeEnemies];
    }
}

// --- Game calls -------------------------------------------------------------------

void shadowCode() {
    const Ctx x = ctx<2>();
    std::uint16_t size = 0, v = 0, h = 0;
    if (!op16<2>(x.w, size) || !op16<2>(x.w, v) || !op16<2>(x.w, h)) return;
    if (size > 63) report2("Shadow Size is too Large !", size);
    // The three values are globals, not fields of the actor, so the last script to run this
    // decides them for all who read them. A size above 63 is reported but stored.
    ShadowSize_2_ = std::int16_t(size);
    ShadowLengthV_2_ = std::int16_t(v);
    ShadowLengthH_2_ = std::int16_t(h);
}

// Copy 2's actors carry no attribute record of their own: the kind chooses
// one (side, sub-kind, reaction type; big-endian as in the images). A bound
// actor's class (the first word of its record) puts it on the enemy side
// from 7 on; without a record it stays on the enemy side.
constexpr std::uint8_t kHitAtbEnemy_2_[8] = {0, 0, 0, 0, 0, 1, 0, 0};
constexpr std::uint8_t kHitAtbPlain_2_[8] = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t kHitAtbEnemyAttack_2_[8] = {0, 0, 0, 0, 0, 2, 0, 0};
constexpr std::uint8_t kHitAtbPlayerAttack_2_[8] = {0, 1, 0, 0, 0, 4, 0, 0};
constexpr std::uint8_t kHitAtbHelper_2_[8] = {0, 1, 0, 0, 0, 3, 0, 0};
constexpr std::int16_t kKind48_2_ = 48;
constexpr std::uint16_t kEnemyClass_2_ = 7;

// The records returned are constants with static lifetime, so the pointer stays valid after the
// call. A null result means a kind without a record, which hitAreaCode reports.
const std::uint8_t* hitAtbOf_2_(const SeqActv* s) {
    switch (s->kind) {
        case kSeqKindEnemy:
            return kHitAtbEnemy_2_;
        case kSeqKindPlain:
        case kKind48_2_:
            return kHitAtbPlain_2_;
        case kSeqKindBound:
            return s->dt && SeqAccess<2>::dt16(s->dt, 0) < kEnemyClass_2_ ? kHitAtbPlayerAttack_2_
                                                                          : kHitAtbEnemyAttack_2_;
        case kSeqKindHelper:
            return kHitAtbHelper_2_;
        default:
            return nullptr;
    }
}

// The actor's hit owner freed, and a new one taken from the area table.
void hitAreaCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    // The result is kept instead of returning at once, because the old owner has to be freed even
    // when the read fails. Address 0 is also how a script gives up its hit area without taking a
    // new one.
    const bool read = opAddr<2>(x.w, at, p);
    if (x.s->hitOwner != -1) HitOwnerInawake_2_(x.s->hitOwner);
    // Cleared before the early returns below, so that a freed number cannot stay in the record and
    // be freed again by the next call.
    x.s->hitOwner = -1;
    if (!read || at == 0) return;
    const std::uint8_t* atb = hitAtbOf_2_(x.s);
    if (!atb) {
        report2("Illegal Sequence Type", x.s->kind);
        return;
    }
    const int owner = HitAwake(p, atb, x.s, &x.s->x, &x.s->y);
    // A negative result means that no owner was given, and hitOwner then stays at -1.
    if (owner >= 0) x.s->hitOwner = std::int16_t(owner);
}

void hitMarkCode() {
    const Ctx x = ctx<2>();
    NewHitMarkPosi_2_(x.s->x, x.s->y);
}

// The player whose number a local register holds (0..3), or null (reported).
PlayerRec* playerIn(const Ctx& x, std::uint16_t r, const char* what) {
    // Two things can be out of range, the register's number and the player number found in it.
    // Both are reported with the caller's text, so the logged value is either the one or the
    // other.
    if (r >= kSeqLocalWords) {
        report2(what, r);
        return nullptr;
    }
    const std::int32_t n = x.s->Work[r];
    if (n < 0 || n >= kPlayers) {
        report2(what, n);
        return nullptr;
    }
    return &Player[n];
}

void bombSealCode() {
    const Ctx x = ctx<2>();
    std::uint16_t r = 0, on = 0;
    if (!op16<2>(x.w, r) || !op16<2>(x.w, on)) return;
    PlayerRec* const p = playerIn(x, r, "LocalWork No is too big");
    if (!p) return;
    // Any operand but 0 sets the bit, 0 clears it, and the other flags are kept.
    p->PlayFlags = std::uint16_t(on ? p->PlayFlags | 0x04 : p->PlayFlags & ~0x04);
}

void seqShotCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* rec = nullptr;
    std::uint16_t r = 0, dx = 0, dy = 0;
    std::int32_t angle = 0;
    if (!opAddr<2>(x.w, at, rec) || !op16<2>(x.w, r) || !opValue(x, angle, true) || !op16<2>(x.w, dx) ||
        !op16<2>(x.w, dy)) {
        return;
    }
    PlayerRec* const p = playerIn(x, r, "Set WorkNo is too big");
    if (!p || !rec) return;
    // The player's number is recovered from the pointer's place in Player. The offsets are signed,
    // so a dx of 0xFFF0 puts the shot 16 to the side of lower x, and each sum is cut back to 16
    // bits.
    NewSeqShot_2_(int(p - Player), rec, std::uint16_t(angle), std::int16_t(x.s->x + std::int16_t(dx)),
                  std::int16_t(x.s->y + std::int16_t(dy)));
}

void subShotCountDecCode() {
    const Ctx x = ctx<2>();
    std::int32_t n = 0;
    if (!opValue(x, n, false)) return;
    if (n < 0 || n > 1) {
        report2("Set PlayerNo is too big", n);
        return;
    }
    SubShotNoDec_2_(n);
    // Register 21 holds the option's number plus one, so 1 means Opt[0], and 0 or less means that
    // no option is involved. The player's own count has been lowered before this, whatever the
    // register holds.
    const std::int32_t opt = x.s->Work[21];
    if (opt <= 0) return;
    if (opt > kOptions) {
        report2("OptShotNum is too big", opt);
        return;
    }
    std::uint16_t& count = Player[n].Opt[opt - 1].OptShotLive;
    // The count is an unsigned 16-bit value, so lowering it from 0 would wrap to 65535. It is
    // reported and stays at 0 instead.
    if (count == 0) {
        report2("OptShotNum UnderFlow !", count);
        count = 0;
        return;
    }
    --count;
}

void bombPrtChangeCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    if (v > 127) report2("Too large BombPrt", v);
    // The new priority is stored for later use: a sprite gets it when its script runs
    // bombPrtSetCode. Sprites that took the earlier value are not changed here.
    UnderBombAnmPrt_2_ = std::int16_t(v);
}
void bombPrtSetCode() { AnmPrtSet_2_(ctx<2>().s->sprite, std::uint8_t(UnderBombAnmPrt_2_)); }

void jikiPrtChangeCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v = 0;
    if (!op16<2>(x.w, v)) return;
    if (v > 127) report2("Too large JikiPrt", v);
    PrtJiki_2_ = std::int16_t(v);
    // Outside multi mode just the first two player records are looked at.
    const int count = multiMode ? kPlayers : 2;
    for (int n = 0; n < count; ++n) {
        const PlayerRec& p = Player[n];
        // A player with flag bit 0 clear, or with 0xFFFF as the body sprite, has nothing to
        // update. The sprites of the others are changed at once, since they took their priority
        // from the old base.
        if (!(p.PlayFlags & 1) || p.BodySprite == 0xFFFF) continue;
        AnmPrtSet_2_(std::int16_t(p.BodySprite), std::uint8_t(v));
        // Adding 255 and cutting to a byte subtracts one, so at a base of 40 the effect sprite
        // gets 39. A base of 0 wraps to 255.
        AnmPrtSet_2_(std::int16_t(p.EffSprite1), std::uint8_t(v + 255));
    }
}

void stageEndCode() {
    StageEnd = 1;
    if (!multiMode) return;
    // These three values belong to multi mode and are left alone in a single game, where StageEnd
    // is all that changes.
    multiAction = 0;
    multiAlive = 0;
    // The own record keeps the frame its stage first ended.
    if (multiHero[0].doneTimer == 0) multiHero[0].doneTimer = std::int32_t(GameTimer);
}

void shellEraseCode() {
    const Ctx x = ctx<2>();
    std::uint16_t type = 0;
    if (!op16<2>(x.w, type)) return;
    // Type 0 is refused as well, so the accepted types are 1 to 6.
    if (type == 0 || type > 6) {
        report2("Erase Anim Type is Illegal", type);
        return;
    }
    ShellErase_2_(type, x.s->x, x.s->y);
}

void explosion(bool typed) {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    // The form without a type operand keeps the 2 given here.
    std::uint16_t dx = 0, dy = 0, type = 2;
    if (!opAddr<2>(x.w, at, p) || !op16<2>(x.w, dx) || !op16<2>(x.w, dy) || (typed && !op16<2>(x.w, type))) return;
    // Tested after the operands are read, so the cursor has passed them even when no explosion is
    // made.
    if (enemyBossSkip == 100 || !p) return;
    NewExplosion_2_(p, std::int16_t(x.s->x + std::int16_t(dx)), std::int16_t(x.s->y + std::int16_t(dy)), type);
}
void explosionCode() { explosion(false); }
void explosionTypeCode() { explosion(true); }

void piecesCode() {
    const Ctx x = ctx<2>();
    std::uint32_t a[3] = {};
    const std::uint8_t* p[3] = {};
    std::uint16_t n = 0;
    for (int i = 0; i < 3; ++i) {
        if (!opAddr<2>(x.w, a[i], p[i])) return;
    }
    if (!op16<2>(x.w, n) || enemyBossSkip == 100) return;
    const std::uint8_t* chosen = p[0];
    // The choice looks at the script's addresses. With a second address, one of the three is
    // drawn; with only a third, there is an even chance of nothing or the first; with neither, the
    // first is used. A drawn entry that is null makes no pieces.
    if (a[1] != 0) {
        chosen = p[Random(3) % 3];
    } else if (a[2] != 0) {
        chosen = Random(2) == 0 ? nullptr : p[0];
    }
    // The position comes from the work's fixed-point values, whose upper 16 bits are the whole
    // pixels.
    if (chosen) NewManyPiece_2_(chosen, std::int16_t(x.w->x >> 16), std::int16_t(x.w->y >> 16), n);
}

void itemCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* rec = nullptr;
    std::uint16_t dx = 0, dy = 0;
    if (!opAddr<2>(x.w, at, rec) || !op16<2>(x.w, dx) || !op16<2>(x.w, dy)) return;
    // Address 0 in the script stands for the item the actor itself carries. If it has none either,
    // nothing is made.
    if (at == 0) rec = x.s->item;
    if (rec) NewItem_2_(rec, x.s->x + std::int16_t(dx), x.s->y + std::int16_t(dy), &x.s->x, &x.s->y);
}

template <int Rank>
void fireCode() {
    const Ctx x = ctx<2>();
    std::uint32_t at = 0;
    const std::uint8_t* p = nullptr;
    std::uint16_t v[6] = {};
    if (!opAddr<2>(x.w, at, p)) return;
    // All six words are read before the pointer is tested, so a null record still leaves the
    // cursor after the instruction.
    for (std::uint16_t& w : v) {
        if (!op16<2>(x.w, w)) return;
    }
    if (!p) return;
    const auto sx = std::int16_t(v[1]), sy = std::int16_t(v[2]);
    // Rank is fixed when the template is instantiated: -1 means the call without a rank, and 0 or
    // 1 is handed on as the last argument.
    if (Rank < 0) {
        NewFire_2_(p, v[0], sx, sy, std::int16_t(v[3]), v[4], std::int16_t(v[5]));
    } else {
        NewRankFire_2_(p, v[0], sx, sy, std::int16_t(v[3]), v[4], std::int16_t(v[5]), Rank);
    }
}

void powerCheckCode() {
    const Ctx x = ctx<2>();
    std::uint16_t r = 0;
    if (!op16<2>(x.w, r)) return;
    if (r >= kSeqLocalWords) {
        report2("Local No is too large", r);
        return;
    }
    const PlayerRec* const p = Player1;
    // Without a player or a power slot the power counts as 999, which makes the answer 0.
    const std::int64_t power = p && p->PowerSlot > 0 ? getNMS(p->PowerSlot) : 999;
    // Items already out count along with the power. A power of 1 with one item gives 2 and the
    // answer 1; a power of 2 with one item gives 3 and the answer 0.
    x.s->Work[r] = power + PowerItemNum < 3 ? 1 : 0;
}

void rankCode() {
    const Ctx x = ctx<2>();
    std::uint16_t v[4] = {};
    // All four words are collected first, so a failed read leaves the rank as it was.
    for (std::uint16_t& w : v) {
        if (!op16<2>(x.w, w)) return;
    }
    ExRankCalc_2_(std::int16_t(v[0]), std::int16_t(v[1]), std::int16_t(v[2]), std::int16_t(v[3]));
}

constexpr std::int64_t kScoreCap = 99999900;

void scoreCode() {
    SeqActv* const s = ctx<2>().s;
    // Points are given for an actor with a record that was destroyed, and not once its counted
    // value is above 3. A skip value of 99 or more turns the whole instruction off, counters
    // included.
    if (enemyBossSkip > 98 || !s->dt || s->deathMode != kSeqDeathDestroyed || s->counted > 3) return;
    PlayerRec* const p = Player1;
    // A player without lives, or without the slots, gets no points, but the counters below still
    // rise.
    if (p && p->LivesSlot > 0 && getNMS(p->LivesSlot) > 0 && p->ScoreSlot > 0) {
        std::int64_t score = std::int64_t(getNMS(p->ScoreSlot)) + SeqAccess<2>::dt16(s->dt, kSeqDt_2_.points);
        // Above the cap the last two digits survive: 100000050 becomes 99999950. The sum is made
        // in 64 bits, so it cannot overflow before this test.
        if (score > kScoreCap) score = kScoreCap + score % 100;
        setNMS(p->ScoreSlot, std::int32_t(score));
    }
    ++starVal[2];
    if (s->large) ++starVal[5];
}

void playerSpeedCode() {
    const SeqActv* const s = ctx<2>().s;
    if (s->kind != 16) report2("Non Execute Code in This SeqType", s->kind);
}

void groupPriorityCode() {
    const Ctx x = ctx<2>();
    std::uint16_t g = 0, p = 0;
    if (!op16<2>(x.w, g) || !op16<2>(x.w, p)) return;
    if (g > 3) {
        report2("Group_2_ No Illegal", g);
        return;
    }
    if (p > 7) report2("Too large Priority", p);
    if (!SysReg_Addr) return;
    std::uint8_t& reg = SysReg_Addr[kVideoRegSpritePri + g / 2];
    // Each register byte holds two groups, the even one in the high half and the odd one in the
    // low half. Group 2 with priority 5 writes 5 into the high half of the second byte and keeps
    // group 3 beside it.
    const int shift = (g & 1) ? 0 : 4;
    reg = std::uint8_t((reg & ~(0x0F << shift)) | (p & 0x0F) << shift);
}

}  // namespace

}  // namespace seq_detail

// Written by bombPrtChangeCode and applied by bombPrtSetCode, which uses its low byte. It is 0
// until a script sets it.
std::int16_t UnderBombAnmPrt_2_ = 0;

// Fills the caller's table, where the index is the instruction's number in the scripts. The
// highest index written is 148, so the table needs at least 149 entries. No index appears twice,
// so the order of the lines does not matter, and slots not named here keep what they held.
void SeqCode2GameInstall(SeqFunc* t) {
    using namespace seq_detail;
    t[10] = pictureCode;
    t[13] = setDtCode;
    t[14] = shadowCode;
    t[18] = hitAreaCode;
    t[27] = hitMarkCode;
    t[65] = fadeCode;
    t[30] = angleCode;
    t[36] = spinPointCode;
    t[40] = bombSealCode;
    t[51] = jikiPrtChangeCode;
    t[52] = seqShotCode;
    t[53] = bombPrtChangeCode;
    t[54] = bombPrtSetCode;
    t[58] = subShotCountDecCode;
    t[63] = stageEndCode;
    t[64] = shellEraseCode;
    t[71] = explosionCode;
    t[72] = piecesCode;
    t[73] = explosionTypeCode;
    t[77] = itemCode;
    // The three forms of fire are not adjacent: 78 has no rank, 79 is rank 0 and 81 is rank 1,
    // with the power check between them at 80.
    t[78] = fireCode<-1>;
    t[79] = fireCode<0>;
    t[80] = powerCheckCode;
    t[81] = fireCode<1>;
    t[82] = rankCode;
    t[87] = scoreCode;
    t[134] = playerSpeedCode;
    t[138] = groupPriorityCode;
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
