#pragma once
// What the service screens do the same way in each copy, with each copy's
// own calls: the frame, the keys, the fade, the texts and the cursor.
// C is the copy: 2, 3 or 4.
#include <cstdint>

#include "arcade/anmobj/anmobj.h"
#include "arcade/color/fade.h"
#include "arcade/game/drivers.h"
#include "arcade/key.h"
#include "arcade/service/menu.h"
#include "arcade/settings.h"
#include "arcade/string/string.h"

namespace service_detail {

inline const std::uint8_t* T(const char* text) {
    return reinterpret_cast<const std::uint8_t*>(text);
}

// Colour attributes of the service texts.
inline constexpr std::uint8_t kColourSelected = 0x00;
inline constexpr std::uint8_t kColourOther = 0x40;
inline constexpr std::uint8_t kColourHelp = 0x20;
inline constexpr std::uint8_t kColourTied = 0x10;

// Keys as the screens compare them.
inline constexpr std::uint8_t kKeyStart = 0x01;
inline constexpr std::uint8_t kKeyButton1 = 0x08;
inline constexpr std::uint8_t kKeyButtons = 0x0E;
inline constexpr std::uint8_t kKeyLeft = 0x10;
inline constexpr std::uint8_t kKeyRight = 0x20;
inline constexpr std::uint8_t kKeyDown = 0x40;
inline constexpr std::uint8_t kKeyUp = 0x80;

inline constexpr std::int16_t kScreenWidth = 224;

// The copy's frame driver alone (the set-ups' frames).
template <int C>
void Driver() {
    if constexpr (C == 2) WaitDisplayFrame_2_();
    if constexpr (C == 3) WaitDisplayFrame();
    if constexpr (C == 4) WaitDisplayFrame_4_();
}
// A frame of a screen's loop: the driver, then the new presses.
// The new presses of copies 3 and 4 (copy 2 frees the frame's texts).
template <int C>
void AfterFrame() {
    if constexpr (C == 2) StringValueInawake_2_();
    if constexpr (C == 3) NoRepKey();
    if constexpr (C == 4) NoRepKey_4_();
}
template <int C>
void Frame() {
    Driver<C>();
    AfterFrame<C>();
}

// The keys a screen reads for a player this frame: copy 2's repeat-filtered
// bytes, the new presses of copies 3 and 4.
template <int C>
std::uint8_t Pressed(int player) {
    if constexpr (C == 2) return player == 0 ? Key1Rep : Key2Rep;
    if constexpr (C == 3) return player == 0 ? NoRepNew1 : NoRepNew2;
    if constexpr (C == 4) return player == 0 ? NoRepNew1_4_ : NoRepNew2_4_;
}
// Either player's byte is exactly `key`: a move that comes with another key
// in the same byte is no move.
template <int C>
bool Exactly(std::uint8_t key) {
    return Pressed<C>(0) == key || Pressed<C>(1) == key;
}
template <int C>
bool AnyOf(std::uint8_t mask) {
    return ((Pressed<C>(0) | Pressed<C>(1)) & mask) != 0;
}

template <int C>
bool Fading() {
    if constexpr (C == 2) return NowFade_2_ != nullptr;
    if constexpr (C == 3) return NowFade != nullptr;
    if constexpr (C == 4) return NowFade_4_ != nullptr;
}
template <int C>
void Fade(int type, int time, int level, int priority) {
    if constexpr (C == 2) ScreenFadeSet_2_(type, time, level, priority);
    if constexpr (C == 3) ScreenFadeSet(type, time, level, priority);
    if constexpr (C == 4) ScreenFadeSet_4_(type, time, level, priority);
}
template <int C>
void WaitFade() {
    while (Fading<C>()) Frame<C>();
}

template <int C>
std::int16_t* Settings() {
    if constexpr (C == 2) return EEPROM_Setting_2_;
    if constexpr (C == 3) return EEPROM_Setting;
    if constexpr (C == 4) return EEPROM_Setting_4_;
}

// A text object's colour attribute (its records' bank byte) and palette override.
template <int C>
void Colour(std::uint16_t n, std::uint8_t colour) {
    if (n >= kAnmObjs) return;  // a refused print
    if constexpr (C == 2) AnmObjBuf_2_[n].alpha = colour;
    if constexpr (C == 3) AnmObjBuf[n].alpha = colour;
    if constexpr (C == 4) AnmObjBuf_4_[n].alpha = colour;
}

template <int C>
void PaletteOverride(std::uint16_t n, std::uint8_t palette) {
    if (n >= kAnmObjs) return;
    if constexpr (C == 2) AnmObjBuf_2_[n].palette = palette;
    if constexpr (C == 3) AnmObjBuf[n].palette = palette;
    if constexpr (C == 4) AnmObjBuf_4_[n].palette = palette;
}

template <int C>
std::uint16_t Print(const std::uint8_t* text, int x, int y, std::uint8_t colour) {
    std::uint16_t n;
    if constexpr (C == 2) n = StringPrint_2_(text, std::int16_t(x), std::int16_t(y));
    if constexpr (C == 3) n = StringPrint(text, std::int16_t(x), std::int16_t(y));
    if constexpr (C == 4) n = StringPrint_4_(text, std::int16_t(x), std::int16_t(y));
    Colour<C>(n, colour);
    return n;
}
template <int C>
std::uint16_t Print(const char* text, int x, int y, std::uint8_t colour) {
    return Print<C>(T(text), x, y, colour);
}

// Centred on the screen's width; copy 3 measures the text itself.
template <int C>
std::uint16_t PrintCentred(const std::uint8_t* text, int y, std::uint8_t colour) {
    std::uint16_t n;
    if constexpr (C == 2) n = CenterStringPrint_2_(text, std::int16_t(y));
    if constexpr (C == 3) n = StringPrint(text, std::int16_t((kScreenWidth - StringLength(text)) / 2), std::int16_t(y));
    if constexpr (C == 4) n = CenterStringPrint_4_(text, std::int16_t(y));
    Colour<C>(n, colour);
    return n;
}
template <int C>
std::uint16_t PrintCentred(const char* text, int y, std::uint8_t colour) {
    return PrintCentred<C>(T(text), y, colour);
}

// A label and a live 16-bit number on its line (the viewers' read-outs).
template <int C>
void LabelValue(const char* label, int x, int y, const std::int16_t* v, int valueX) {
    Print<C>(label, x, y, kColourSelected);
    const std::int16_t vx = std::int16_t(valueX), vy = std::int16_t(y);
    if constexpr (C == 2) ValuePrintDecW_2_(v, vx, vy, 0);
    if constexpr (C == 3) ValuePrintDecW(v, vx, vy, 0);
    if constexpr (C == 4) ValuePrintDecW_4_(v, vx, vy, 0);
}

template <int C>
std::int16_t& CursorObject() {
    if constexpr (C == 2) return CursorObjNo_2_;
    if constexpr (C == 3) return CursorObjNo;
    if constexpr (C == 4) return CursorObjNo_4_;
}
template <int C>
void CursorAt(int x, int y) {
    const std::int16_t n = CursorObject<C>();
    if (n < -1 || n >= kAnmObjs) return;
    if constexpr (C == 2) {
        AnmObjBuf_2_[n].x = std::int16_t(x);
        AnmObjBuf_2_[n].y = std::int16_t(y);
    }
    if constexpr (C == 3) {
        AnmObjBuf[n].x = std::int16_t(x);
        AnmObjBuf[n].y = std::int16_t(y);
    }
    if constexpr (C == 4) {
        AnmObjBuf_4_[n].x = std::int16_t(x);
        AnmObjBuf_4_[n].y = std::int16_t(y);
    }
}
template <int C>
void CursorY(int y) {
    const std::int16_t n = CursorObject<C>();
    if (n < -1 || n >= kAnmObjs) return;
    if constexpr (C == 2) CursorAt<C>(AnmObjBuf_2_[n].x, y);
    if constexpr (C == 3) CursorAt<C>(AnmObjBuf[n].x, y);
    if constexpr (C == 4) CursorAt<C>(AnmObjBuf_4_[n].x, y);
}
// Copy 3's screens set the hidden bit themselves.
template <int C>
void CursorShown(bool shown) {
    const std::int16_t n = CursorObject<C>();
    if constexpr (C == 2) shown ? ObjDisp_2_(n) : ObjUndisp_2_(n);
    if constexpr (C == 4) shown ? ObjDisp_4_(n) : ObjUndisp_4_(n);
    if constexpr (C == 3) {
        if (n < -1 || n >= kAnmObjs) return;
        std::uint16_t& f = AnmObjBuf[n].flags;
        f = shown ? std::uint16_t(f & ~kAnmHidden) : std::uint16_t(f | kAnmHidden);
    }
}

// The object viewers' two objects in copies 2 and 4: the picture at (x, y),
// shown when there is one, and the mesh at (112, 160) in colour 0x40,
// hardware group and level 0, hidden.
template <int C>
void ViewerObjects(std::int16_t& picture, std::int16_t& mesh, int x, int y, const std::uint8_t* pic,
                   const std::uint8_t* grid) {
    static_assert(C == 2 || C == 4);
    auto& buf = C == 2 ? AnmObjBuf_2_ : AnmObjBuf_4_;
    picture = C == 2 ? AnmObjAwake_2_() : AnmObjAwake_4_();
    mesh = C == 2 ? AnmObjAwake_2_() : AnmObjAwake_4_();
    const auto set = C == 2 ? ObjSet_2_ : ObjSet_4_;
    if (pic) set(picture, std::int16_t(x), std::int16_t(y), pic);
    if (grid) set(mesh, 112, 160, grid);
    if (mesh >= 0 && mesh < kAnmObjs) buf[mesh].alpha = 0x40;
    (C == 2 ? AnmHardPrtSet_2_ : AnmHardPrtSet_4_)(mesh, 0);
    (C == 2 ? AnmPrtSet_2_ : AnmPrtSet_4_)(mesh, 0);
    (C == 2 ? ObjUndisp_2_ : ObjUndisp_4_)(mesh);
    if (pic) (C == 2 ? ObjDisp_2_ : ObjDisp_4_)(picture);
}

}  // namespace service_detail
