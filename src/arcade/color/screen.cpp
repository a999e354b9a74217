/*
 * Writes the line-colour and back-colour tables behind VDCAtb_Addr and the two register bytes that
 * place the line table. A Fade request goes through ColorCopy<N>::queue with its V twin as the
 * callback and the value as first argument; the twin does the writing when it is called.
 * DisplayOff, DisplayOn and BackColorSet bypass the queue and write at once. A null VDCAtb_Addr or
 * SysReg_Addr turns the writes that depend on it into no-ops.
 */
#include "arcade/color/screen.h"

#include <utility>

#include "arcade/assert_log.h"
#include "arcade/color/copies.h"
#include "arcade/color/words.h"

namespace {

std::uint8_t* lineTable() {
    return VDCAtb_Addr ? VDCAtb_Addr + kLineColorOffset : nullptr;
}

void selectLineTable() {
    if (SysReg_Addr) SysReg_Addr[kVideoRegLineBank] = kLineColorBank;
}

// Replaces the low three bits and keeps the upper five, which belong to other settings in the same
// byte. A p of 9 is stored as 1.
void setLinePriority(int p) {
    if (!SysReg_Addr) return;
    std::uint8_t& reg = SysReg_Addr[kVideoRegLinePri];
    reg = std::uint8_t((reg & ~0x07) | (p & 0x07));
}

void fillLineTable(std::uint32_t w) {
    std::uint8_t* t = lineTable();
    if (!t) return;
    for (int y = 0; y < kLineWords; ++y) StoreColorWord(t + y * kColorWordSize, w);
}

// Raises the line priority to 7 and leaves it there: DisplayOn clears the words but does not bring
// back an earlier priority.
void display(std::uint32_t w) {
    if (SysReg_Addr) SysReg_Addr[kVideoRegLinePri] |= 0x07;
    fillLineTable(w);
}

// Bits 8..15, 16..23 and 24..31 of a colour, as signed numbers.
int channel(std::uint32_t c, int i) {
    // The result is a signed int so that a falling channel gives a negative difference in
    // backColorSet instead of wrapping.
    return int((c >> (8 + 8 * i)) & 0xFF);
}

// C only picks how the finished channels are packed; the line range and the interpolation are the
// same for each copy.
template <int C>
void backColorSet(std::uint32_t colorA, std::uint32_t colorB, int lineA, int lineB) {
    int first = lineA & 0xFF, end = lineB & 0xFF;
    std::uint32_t from = colorA, to = colorB;
    // Equal lines also have to leave before the division by lines below.
    if (first == end || !VDCAtb_Addr) return;
    if (first > end) {
        std::swap(first, end);
        std::swap(from, to);
    }
    const int lines = end - first;
    std::uint8_t* table = VDCAtb_Addr + kBackColorOffset;
    for (int k = 0; k < lines; ++k) {
        std::uint32_t ch[3];
        for (int i = 0; i < 3; ++i) {
            const int s = channel(from, i);
            // Multiplying before dividing keeps the fraction. From 0 to 255 over 4 lines the
            // channel runs 0, 63, 127, 191; the end colour itself is never reached.
            ch[i] = std::uint32_t(s + k * (channel(to, i) - s) / lines) & 0xFF;
        }
        // ch[0] is the channel from bits 8..15, ch[2] the one from 24..31.
        const std::uint32_t word =
            C == 4 ? (ch[0] << 8) | (ch[1] << 16) | (ch[2] << 24) : ch[2] | (ch[1] << 8) | (ch[0] << 16);
        // Channels 0x10, 0x20, 0x30 become 0x30201000 for copy 4 and 0x00102030 for the others.
        StoreColorWord(table + (first + k) * kColorWordSize, word);
    }
}

}  // namespace

void FadeSetV_2_(std::int64_t, std::int64_t, std::int64_t) {
    selectLineTable();
}
void FadeSetV(std::int64_t, std::int64_t, std::int64_t) {
    selectLineTable();
}
void FadeSetV_4_(std::int64_t, std::int64_t, std::int64_t) {
    selectLineTable();
}
void FadePrioSetV_2_(std::int64_t p, std::int64_t, std::int64_t) {
    setLinePriority(int(p));
}
void FadePrioSetV(std::int64_t p, std::int64_t, std::int64_t) {
    setLinePriority(int(p));
}
void FadePrioSetV_4_(std::int64_t p, std::int64_t, std::int64_t) {
    setLinePriority(int(p));
}
// The word travels through the queue as 64 bits; the cast takes its low 32 back unchanged.
void FadeColorSetV_2_(std::int64_t w, std::int64_t, std::int64_t) {
    fillLineTable(std::uint32_t(w));
}
void FadeColorSetV(std::int64_t w, std::int64_t, std::int64_t) {
    fillLineTable(std::uint32_t(w));
}
void FadeColorSetV_4_(std::int64_t w, std::int64_t, std::int64_t) {
    fillLineTable(std::uint32_t(w));
}

void FadeSet_2_() {
    ColorCopy<2>::queue(FadeSetV_2_);
}
void FadeSet() {
    ColorCopy<3>::queue(FadeSetV);
}
void FadeSet_4_() {
    ColorCopy<4>::queue(FadeSetV_4_);
}

void FadePrioSet_2_(int priority) {
    AssertLog(priority > 7, "color.c  FadePrioSet_2_()", "Prioryty is Too large", priority);
    ColorCopy<2>::queue(FadePrioSetV_2_, priority);
}
void FadePrioSet(int priority) {
    ColorCopy<3>::queue(FadePrioSetV, priority);
}
void FadePrioSet_4_(int priority) {
    ColorCopy<4>::queue(FadePrioSetV_4_, priority);
}

void FadeColorSet_2_(std::uint32_t lineWord, int extra) {
    ColorCopy<2>::queue(FadeColorSetV_2_, lineWord, extra & 0xFF);
}
void FadeColorSet(std::uint32_t lineWord) {
    ColorCopy<3>::queue(FadeColorSetV, lineWord);
}
void FadeColorSet_4_(std::uint32_t lineWord) {
    ColorCopy<4>::queue(FadeColorSetV_4_, lineWord);
}

void DisplayOff_2_() {
    display(kLineBlack);
}
void DisplayOff() {
    display(kLineBlack);
}
void DisplayOff_4_() {
    display(kLineBlack);
}
void DisplayOn_2_() {
    display(kLineClear);
}
void DisplayOn() {
    display(kLineClear);
}
void DisplayOn_4_() {
    display(kLineClear);
}

void BackColorSet_2_(std::uint32_t colorA, std::uint32_t colorB, int lineA, int lineB, int) {
    backColorSet<2>(colorA, colorB, lineA, lineB);
}
void BackColorSet(std::uint32_t colorA, std::uint32_t colorB, int lineA, int lineB) {
    backColorSet<3>(colorA, colorB, lineA, lineB);
}
void BackColorSet_4_(std::uint32_t colorA, std::uint32_t colorB, int lineA, int lineB) {
    backColorSet<4>(colorA, colorB, lineA, lineB);
}
