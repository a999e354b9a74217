// The print functions, widths, freeing, centring and defaults of the three copies.
#include <algorithm>
#include <cstring>

#include "arcade/assert_log.h"
#include "arcade/string/string_core.h"

// Default palettes. Layout takes them for records whose palette is 0, so a change also reaches
// texts that are printed but not yet laid out.
std::uint8_t StringPlt_2_ = 0;
std::uint8_t StringPlt = 0;
std::uint8_t StringPlt_4_ = 0;
// Line offsets of the byte fonts, copied into each record by print. Code 254 lowers y by the
// offset, so while it is 0 a break goes back to the text's x at the same height.
std::int16_t StringCrOff_2_ = 0;
std::int16_t StringCrOff = 0;
std::int16_t StringCrOff_4_ = 0;
std::int16_t KanjiCrOff = 19;
std::int16_t KanjiCrOff_4_ = 19;
// Lines split off by CenterStringPrintCR. The storage must outlive the call, because the text
// objects point into it until layout reads them.
std::uint8_t CenterStringBuff[kCenterLines][kCenterLineBytes];

namespace string_detail {

namespace {

// One table per copy lets the templates below serve all three. It holds the addresses of the
// copy's counters and defaults, so a call sees their current values. Normal and debug texts share
// StringPrt_2_ here, and the extended widths are null because kRules2 does not lay that font out.
const TextCopy<AnmObjRec> kCopy2{2,
                                 AnmObjBuf_2_,
                                 BufBlank_2_,
                                 &AnmObjCnt_2_,
                                 &StrBlankPtr_2_,
                                 &StringPrt_2_,
                                 &StringPrt_2_,
                                 &StringPlt_2_,
                                 &StringCrOff_2_,
                                 FontOffset_2_,
                                 nullptr,
                                 "StringManager_2_"};
// Copy 3 alone has a separate level for debug texts, DebStringPrt. Its records are of another type
// too, so the shared functions are templates on Rec.
const TextCopy<AnmObjRec3> kCopy3{
    3,          AnmObjBuf,    BufBlank,   &AnmObjCnt,    &StrBlankPtr,   &StringPrt, &DebStringPrt,
    &StringPlt, &StringCrOff, FontOffset, ExtFontOffset, "StringManager"};
const TextCopy<AnmObjRec> kCopy4{4,
                                 AnmObjBuf_4_,
                                 BufBlank_4_,
                                 &AnmObjCnt_4_,
                                 &StrBlankPtr_4_,
                                 &StringPrt_4_,
                                 &StringPrt_4_,
                                 &StringPlt_4_,
                                 &StringCrOff_4_,
                                 FontOffset_4_,
                                 ExtFontOffset_4_,
                                 "StringManager_4_"};

}  // namespace

// The tables are local to this file; layout reaches them through these three functions.
const TextCopy<AnmObjRec>& Copy2() {
    return kCopy2;
}
const TextCopy<AnmObjRec3>& Copy3() {
    return kCopy3;
}
const TextCopy<AnmObjRec>& Copy4() {
    return kCopy4;
}

}  // namespace string_detail

using namespace string_detail;

namespace {

template <int C>
const auto& tc() {
    // Copy 3's table has another type than the other two, so the branch must be chosen at compile
    // time. With a plain if the deduced return types would clash.
    if constexpr (C == 2)
        return Copy2();
    else if constexpr (C == 3)
        return Copy3();
    else
        return Copy4();
}

template <int C>
std::int16_t kanjiLineOffset() {
    // Read at print time, so a new offset counts for later texts only.
    if constexpr (C == 2)
        return 19;
    else if constexpr (C == 3)
        return KanjiCrOff;
    else
        return KanjiCrOff_4_;
}

// Takes the number at the top of the free stack and makes it a text or a
// number. The entry at the top index must not be one the animation objects
// hold (they fill the stack from the bottom up to their count).
template <class Rec>
std::uint16_t print(const TextCopy<Rec>& c, const void* data, std::int16_t x, std::int16_t y,
                    std::uint8_t type, std::int16_t mode, std::uint8_t level, std::int16_t lineOffset,
                    std::uint8_t valueFlags, bool clearPalette, const char* where) {
    // Null is refused before the stack is touched, so a failed print uses up no object.
    if (!data) {
        AssertLog(1, where, "String Data is NULL", mode);
        return kStrNone;
    }
    const int top = *c.top;
    // The free numbers lie in blank from index *c.count up to *c.top. With 10 animation objects
    // and top at 10, one number is left; taking it brings top to 9, and the next print fails here
    // because 9 < 10. The other two tests keep the index inside blank.
    if (top < 0 || top >= kAnmObjs || top < *c.count) {
        AssertLog(1, where, "String Buffer OverFlow", top);
        return kStrNone;
    }
    const std::uint16_t n = c.blank[top];
    *c.top = std::int16_t(top - 1);
    Rec& r = c.buf[n];
    // Only the pointer is kept. Layout reads the characters or the number through it later, so the
    // data must stay in place until then, and a number shows the value it has at layout.
    r.data = static_cast<const std::uint8_t*>(data);
    r.x = x;
    r.y = y;
    r.state = type;
    r.mode = mode;
    r.lineOffset = lineOffset;
    r.valueFlags = valueFlags;
    // Freeing leaves the hidden flag set, so a reused record has to lose it here.
    r.flags = std::uint16_t(r.flags & ~kAnmHidden);
    setGroup(r, 3);
    r.zoomX = r.zoomY = kAnmZoom1;
    r.level = level;
    // When this is skipped, a reused record keeps the palette last stored in it, since layout
    // fills in the default only where it finds 0.
    if (clearPalette) r.palette = 0;
    r.alpha = 0;
    return n;
}

template <int C>
std::uint16_t text(const std::uint8_t* t, std::int16_t x, std::int16_t y, std::int16_t mode,
                   const char* where) {
    const auto& c = tc<C>();
    // Level and line offset are copied into the record, so later calls of the setters leave this
    // text as it is.
    const std::uint8_t level = mode == kStrDebug ? *c.debPrt : *c.prt;
    const std::int16_t offset = mode == kStrKanji ? kanjiLineOffset<C>() : *c.crOff;
    return print(c, t, x, y, kAnmText, mode, level, offset, 0, C != 3, where);
}

template <int C>
std::uint16_t value(const void* v, std::int16_t x, std::int16_t y, std::int16_t mode, std::int16_t align,
                    const char* where) {
    const auto& c = tc<C>();
    // The low hex digit of mode tells layout the kind: 4 to 6 are hex of 1, 2 and 4 bytes, 7 to 9
    // decimal of the same sizes. kValDebug on top of it picks the debug font and its level.
    const std::uint8_t level = (mode & kValDebug) ? *c.debPrt : *c.prt;
    // With right alignment x is where a decimal's last character goes. Layout moves the start left
    // by 9 for each character after the first, so four digits at x 100 start at 73 and end with
    // one at 100.
    const std::uint8_t flags = align == kValAlignRight ? kValRight : 0;
    return print(c, v, x, y, kAnmValue, mode, level, *c.crOff, flags, C != 3, where);
}

void reportPastEnd(const char* where) {
    AssertLog(1, where, "String Data runs past the end of the data image", 0);
}

// The sum of the normal-font widths up to the end 0.
int sumWidths(const std::int16_t* widths, const std::uint8_t* t, const char* where) {
    // Only 0 ends this sum. Codes 254 and 255, which layout takes as break and end, go through
    // fontWidth like other characters, so the result is meant for single lines ended by 0.
    if (!t) return 0;
    const TextBytes b(t);
    int sum = 0;
    for (std::size_t i = 0;; ++i) {
        const int ch = b.at(i);
        // A negative value means the text ran out of its data image. That is reported, and the sum
        // so far is returned.
        if (ch < 0) reportPastEnd(where);
        if (ch <= 0) return sum;
        sum += fontWidth(widths, ch);
    }
}

std::int16_t wholeLength(const std::int16_t* widths, const std::uint8_t* t, const char* where) {
    const int sum = sumWidths(widths, t, where);
    // A sum from 32768 to 65535 has bit 15 set and would come out negative in 16 bits, so it gives
    // 0 instead.
    return (sum & 0x8000) ? std::int16_t(0) : std::int16_t(sum);
}

// The widest line; `width` gives a character's width.
template <class Width>
std::int16_t widestLine(const std::uint8_t* t, bool countAfterBreak, Width&& width, const char* where) {
    if (!t) return 0;
    const TextBytes b(t);
    int widest = 0, line = 0;
    for (std::size_t i = 0;; ++i) {
        int ch = b.at(i);
        if (ch == 254) {
            widest = std::max(widest, line);
            line = 0;
            // Without countAfterBreak the next turn treats the character as usual, so a second 254
            // in a row is another break. With it, 254 254 makes one break, and the second 254 adds
            // its width to the new line.
            if (!countAfterBreak) continue;
            // The character after a break counts whatever it is; an end
            // code still ends the text after it has been counted.
            ch = b.at(++i);
            if (ch < 0) {
                reportPastEnd(where);
                break;
            }
            line += width(ch);
            if (ch == 0 || ch == 255) break;
            continue;
        }
        if (ch < 0) reportPastEnd(where);
        if (ch < 0 || ch == 0 || ch == 255) break;
        line += width(ch);
    }
    // The last line has no break after it, so it is compared here. Lines of 16, 40 and 24 give 40.
    return std::int16_t(std::max(widest, line));
}

std::int16_t extLength(const std::int16_t* extWidths, const std::uint8_t* t, const char* where) {
    // Letters A to Z have their own widths and other characters take 9, as when layout steps over
    // them. In copy 4 "AB-" gives 10 + 8 + 9 = 27.
    return widestLine(
        t, false, [&](int ch) { return ch >= 'A' && ch <= 'Z' ? extWidths[ch - 'A'] : 9; }, where);
}

std::int16_t kanjiLength(const std::uint8_t* codes, bool bigEndian, const char* where) {
    if (!codes) return 0;
    const TextBytes b(codes);
    int longest = 0, line = 0;
    for (std::size_t i = 0;; ++i) {
        const long code = b.code(i, bigEndian);
        if (code < 0) reportPastEnd(where);
        if (code < 0 || code == 0xFFFF) break;
        if (code == 0xFFFE) {
            longest = std::max(longest, line);
            line = 0;
            continue;
        }
        // Counts the space code 0xFFFD as well, as layout moves on 15 for it just as for a glyph.
        // Three codes, a break and five codes give 75.
        ++line;
    }
    return std::int16_t(15 * std::max(longest, line));
}

// x of a text of this width centred across the 224 pixels, rounded down.
std::int16_t centredX(int width) {
    // Division in C++ rounds towards 0, so a text wider than the screen needs its own branch to
    // round down. Width 101 gives 123 / 2 = 61; width 229 gives d = -5 and -(6 / 2) = -3.
    const int d = 224 - width;
    return std::int16_t(d >= 0 ? d / 2 : -((1 - d) / 2));
}

template <int C>
std::uint16_t centred(const std::uint8_t* t, std::int16_t y, const char* where) {
    // A null text has width 0 here and is then refused and reported by print.
    const int width = sumWidths(tc<C>().widths, t, where);
    return text<C>(t, centredX(width), y, kStrNormal, where);
}

template <class Rec>
void freeAll(const TextCopy<Rec>& c) {
    const int top = *c.top;
    // Only copy 2 reports a top index beyond the stack. The loop then has nothing to free, and the
    // index is put back to the last entry.
    if (c.copy == 2) AssertLog(top > kAnmObjs - 1, "string.c  StringValueInawake_2_()", "Buf UnderFlow", top);
    // Texts and numbers in use are the entries above top; the animation objects' entries lie below
    // and are not touched. The numbers stay where they are in blank, so moving the index up is
    // enough to make them free again.
    for (int i = std::max(top + 1, 0); i < kAnmObjs; ++i) {
        Rec& r = c.buf[c.blank[i]];
        r.state = kAnmFree;
        r.flags = kAnmHidden;
    }
    *c.top = kAnmObjs - 1;
}

// Frees the objects of one type; the others move down so that they stay
// together above the top index.
template <class Rec>
void freeType(const TextCopy<Rec>& c, std::uint8_t type) {
    // Everything up to top is free, and top grows by one for each object freed. It never passes i,
    // so the swap only moves entries already looked at.
    int top = std::max(int(*c.top), -1);
    for (int i = top + 1; i < kAnmObjs; ++i) {
        Rec& r = c.buf[c.blank[i]];
        if (r.state != type) continue;
        r.state = kAnmFree;
        r.flags = kAnmHidden;
        ++top;
        // Text, number, text above top becomes text, text, number when texts are freed, with top
        // on the second text. The entries left can change their order: T1 V1 V2 T2 becomes T1 T2
        // V2 V1, and layout then walks V2 first.
        std::swap(c.blank[i], c.blank[top]);
    }
    *c.top = std::int16_t(top);
}

}  // namespace

// Copy 2.

std::uint16_t StringPrint_2_(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    // Each wrapper hands down its own name, so a report carries the function that was called.
    return text<2>(t, x, y, kStrNormal, "StringPrint_2_");
}
// The text takes an object as usual, but kRules2 has no extended font: layout draws nothing for it
// and reports its characters as of an unknown mode.
std::uint16_t ExtStringPrint_2_(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    return text<2>(t, x, y, kStrExtended, "ExtStringPrint_2_");
}
std::uint16_t KanjiStringPrint_2_(const std::uint8_t* codes, std::int16_t x, std::int16_t y) {
    return text<2>(codes, x, y, kStrKanji, "KanjiStringPrint_2_");
}
std::uint16_t DebStringPrint_2_(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    return text<2>(t, x, y, kStrDebug, "DebStringPrint_2_");
}
std::uint16_t CenterStringPrint_2_(const std::uint8_t* t, std::int16_t y) {
    return centred<2>(t, y, "CenterStringPrint_2_");
}

// The numbers of a copy: NAME ## suffix for the six normal and six debug ones.
#define QV_VALUE_PRINTS(C, S)                                                                                \
    std::uint16_t ValuePrintHexB##S(const std::int8_t* v, std::int16_t x, std::int16_t y, std::int16_t a) {  \
        return value<C>(v, x, y, 4, a, "ValuePrintHexB" #S);                                                 \
    }                                                                                                        \
    std::uint16_t ValuePrintHexW##S(const std::int16_t* v, std::int16_t x, std::int16_t y, std::int16_t a) { \
        return value<C>(v, x, y, 5, a, "ValuePrintHexW" #S);                                                 \
    }                                                                                                        \
    std::uint16_t ValuePrintHexL##S(const std::int32_t* v, std::int16_t x, std::int16_t y, std::int16_t a) { \
        return value<C>(v, x, y, 6, a, "ValuePrintHexL" #S);                                                 \
    }                                                                                                        \
    std::uint16_t ValuePrintDecB##S(const std::int8_t* v, std::int16_t x, std::int16_t y, std::int16_t a) {  \
        return value<C>(v, x, y, 7, a, "ValuePrintDecB" #S);                                                 \
    }                                                                                                        \
    std::uint16_t ValuePrintDecW##S(const std::int16_t* v, std::int16_t x, std::int16_t y, std::int16_t a) { \
        return value<C>(v, x, y, 8, a, "ValuePrintDecW" #S);                                                 \
    }                                                                                                        \
    std::uint16_t ValuePrintDecL##S(const std::int32_t* v, std::int16_t x, std::int16_t y, std::int16_t a) { \
        return value<C>(v, x, y, 9, a, "ValuePrintDecL" #S);                                                 \
    }                                                                                                        \
    std::uint16_t DebValuePrintHexB##S(const std::int8_t* v, std::int16_t x, std::int16_t y) {               \
        return value<C>(v, x, y, kValDebug | 4, 0, "DebValuePrintHexB" #S);                                  \
    }                                                                                                        \
    std::uint16_t DebValuePrintHexW##S(const std::int16_t* v, std::int16_t x, std::int16_t y) {              \
        return value<C>(v, x, y, kValDebug | 5, 0, "DebValuePrintHexW" #S);                                  \
    }                                                                                                        \
    std::uint16_t DebValuePrintHexL##S(const std::int32_t* v, std::int16_t x, std::int16_t y) {              \
        return value<C>(v, x, y, kValDebug | 6, 0, "DebValuePrintHexL" #S);                                  \
    }                                                                                                        \
    std::uint16_t DebValuePrintDecB##S(const std::int8_t* v, std::int16_t x, std::int16_t y) {               \
        return value<C>(v, x, y, kValDebug | 7, 0, "DebValuePrintDecB" #S);                                  \
    }                                                                                                        \
    std::uint16_t DebValuePrintDecW##S(const std::int16_t* v, std::int16_t x, std::int16_t y) {              \
        return value<C>(v, x, y, kValDebug | 8, 0, "DebValuePrintDecW" #S);                                  \
    }                                                                                                        \
    std::uint16_t DebValuePrintDecL##S(const std::int32_t* v, std::int16_t x, std::int16_t y) {              \
        return value<C>(v, x, y, kValDebug | 9, 0, "DebValuePrintDecL" #S);                                  \
    }

// Makes twelve functions per copy; the empty suffix gives copy 3 its plain names. The pointer type
// must match the kind, because numberChars reads 1, 2 or 4 bytes by the kind alone. The debug
// versions pass 0 for the alignment.
QV_VALUE_PRINTS(2, _2_)
QV_VALUE_PRINTS(3, )
QV_VALUE_PRINTS(4, _4_)
#undef QV_VALUE_PRINTS

std::uint16_t ExtValuePrintDec_2_(const std::int16_t* v, std::int16_t x, std::int16_t y) {
    // Layout takes the kind from the mode's low four bits and draws the digits in the normal font,
    // 9 apart.
    return value<2>(v, x, y, kValExtDecW, 0, "ExtValuePrintDec_2_");
}
std::uint16_t ExtValuePrintDecL_2_(const std::int32_t* v, std::int16_t x, std::int16_t y) {
    return value<2>(v, x, y, kValExtDecL, 0, "ExtValuePrintDecL_2_");
}
std::int16_t StringLength_2_(const std::uint8_t* t) {
    return wholeLength(FontOffset_2_, t, "StringLength_2_");
}
std::int16_t KanjiLength_2_(const std::uint8_t* codes) {
    // Copy 2 reads its large-font codes big-endian, the others little-endian. The flag must agree
    // with kanjiBigEndian in the copy's LayoutRules, or the end and break codes would not be
    // recognised.
    return kanjiLength(codes, true, "KanjiLength_2_");
}
void StringValueInawake_2_() {
    freeAll(Copy2());
}
void StringCrOffsetSet_2_(std::int16_t offset) {
    StringCrOff_2_ = offset;
}
void StringPltSet_2_(std::uint8_t palette) {
    StringPlt_2_ = palette;
}
void StringPrtSet_2_(std::uint8_t level) {
    // Also sets the level of copy 2's debug texts, as both pointers in kCopy2 lead here.
    StringPrt_2_ = level;
}

// Copy 3.

std::uint16_t StringPrint(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    // Copy 3's prints leave the record's palette alone, unlike those of copies 2 and 4.
    return text<3>(t, x, y, kStrNormal, "StringPrint");
}
std::uint16_t ExtStringPrint(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    return text<3>(t, x, y, kStrExtended, "ExtStringPrint");
}
std::uint16_t KanjiStringPrint(const std::uint8_t* codes, std::int16_t x, std::int16_t y) {
    return text<3>(codes, x, y, kStrKanji, "KanjiStringPrint");
}
std::uint16_t DebStringPrint(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    return text<3>(t, x, y, kStrDebug, "DebStringPrint");
}

// Prints each line ended by 254 or 255 as a text object of its own, the first at y and each next
// one step lower: y 200 and step 16 give 200, 184, 168. Returns the last object made, or 0 if
// there was none. The lines are put in CenterStringBuff from its start, so a second call before
// layout rewrites the texts of the first.
std::uint16_t CenterStringPrintCR(const std::uint8_t* t, std::int16_t y, std::int16_t step,
                                  std::int16_t group) {
    constexpr const char* kWhere = "CenterStringPrintCR";
    if (!t) {
        AssertLog(1, kWhere, "String Data is NULL", 0);
        return 0;
    }
    const TextBytes b(t);
    std::uint16_t last = 0;
    int line = 0;
    std::size_t length = 0;
    bool cut = false, dropped = false;
    for (std::size_t i = 0;; ++i) {
        const int ch = b.at(i);
        if (ch < 0) reportPastEnd(kWhere);
        if (ch <= 0) break;  // a last line ended by 0 is not printed
        if (ch == 254 || ch == 255) {
            if (line < kCenterLines) {
                std::uint8_t* buf = CenterStringBuff[line++];
                // length is at most kCenterLineBytes - 1, so the end 0 still fits.
                buf[length] = 0;
                // The copy in buf holds a single line without a break, so its widest line is the
                // line itself.
                const std::int16_t x = centredX(StringLength(buf));
                // Clears the palette, unlike text<3>, so these lines take the default at layout.
                const std::uint16_t n =
                    print(Copy3(), buf, x, y, kAnmText, kStrNormal, StringPrt, StringCrOff, 0, true, kWhere);
                if (n != kStrNone) {
                    // print has just set group 3; the caller's group replaces it, cut to its two
                    // low bits.
                    setGroup(AnmObjBuf[n], group & 3);
                    last = n;
                }
            } else {
                dropped = true;
            }
            y = std::int16_t(y - step);
            length = 0;
            if (ch == 255) break;
            continue;
        }
        // Past the last buffer the characters are skipped, but the scan goes on so that the next
        // break or end marks the line as dropped.
        if (line >= kCenterLines) continue;
        if (length < kCenterLineBytes - 1)
            CenterStringBuff[line][length++] = std::uint8_t(ch);
        else
            cut = true;
    }
    // Reported after the scan, so a text with several cut or dropped lines gives one report of
    // each sort.
    AssertLog(cut, kWhere, "Line Buffer OverFlow: line cut", kCenterLineBytes - 1);
    AssertLog(dropped, kWhere, "Line Buffer OverFlow: lines dropped", kCenterLines);
    return last;
}

std::int16_t StringLength(const std::uint8_t* t) {
    // Codes 250 to 253 count 10 each. The character right after a break is added without being
    // tested for a break.
    return widestLine(
        t, true, [](int ch) { return ch >= 250 && ch <= 253 ? 10 : fontWidth(FontOffset, ch); },
        "StringLength");
}
std::int16_t ExStringLength(const std::uint8_t* t) {
    return extLength(ExtFontOffset, t, "ExStringLength");
}
std::int16_t KanjiLength(const std::uint8_t* codes) {
    return kanjiLength(codes, false, "KanjiLength");
}
void StringValueInawake() {
    freeAll(Copy3());
}
void StringInawake() {
    // Numbers stay in use; freeType gathers them at the upper end of the stack.
    freeType(Copy3(), kAnmText);
}
void ValueInawake() {
    freeType(Copy3(), kAnmValue);
}
void StringCrOffsetSet(std::int16_t offset) {
    StringCrOff = offset;
}
void SetKanjiCrOffSet(std::int16_t offset) {
    // Texts already printed keep the offset that was copied into them.
    KanjiCrOff = offset;
}
void StringPltSet(std::uint8_t palette) {
    // Not copied by print: the value set when layout runs is the one used, and layout stores it in
    // copy 3's records that have palette 0.
    StringPlt = palette;
}
void StringPrtSet(std::uint8_t level) {
    StringPrt = level;
}
void DebStringPrtSet(std::uint8_t level) {
    // Read for kStrDebug texts and kValDebug numbers only; the others use StringPrt.
    DebStringPrt = level;
}

// Copy 4.

std::uint16_t StringPrint_4_(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    return text<4>(t, x, y, kStrNormal, "StringPrint_4_");
}
std::uint16_t ExtStringPrint_4_(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    return text<4>(t, x, y, kStrExtended, "ExtStringPrint_4_");
}
std::uint16_t KanjiStringPrint_4_(const std::uint8_t* codes, std::int16_t x, std::int16_t y) {
    return text<4>(codes, x, y, kStrKanji, "KanjiStringPrint_4_");
}
std::uint16_t DebStringPrint_4_(const std::uint8_t* t, std::int16_t x, std::int16_t y) {
    // The checksum screen prints through this on each call, with lines that live in its own static
    // store.
    return text<4>(t, x, y, kStrDebug, "DebStringPrint_4_");
}
std::uint16_t CenterStringPrint_4_(const std::uint8_t* t, std::int16_t y) {
    return centred<4>(t, y, "CenterStringPrint_4_");
}
std::uint16_t ExtValuePrintDec_4_(const std::int16_t* v, std::int16_t x, std::int16_t y) {
    return value<4>(v, x, y, kValExtDecW, 0, "ExtValuePrintDec_4_");
}
std::uint16_t ExtValuePrintDecL_4_(const std::int32_t* v, std::int16_t x, std::int16_t y) {
    return value<4>(v, x, y, kValExtDecL, 0, "ExtValuePrintDecL_4_");
}
std::int16_t StringLength_4_(const std::uint8_t* t) {
    // Adds up the whole text up to its 0, unlike copy 3's StringLength, which gives the widest
    // line.
    return wholeLength(FontOffset_4_, t, "StringLength_4_");
}
std::int16_t ExStringLength_4_(const std::uint8_t* t) {
    return extLength(ExtFontOffset_4_, t, "ExStringLength_4_");
}
std::int16_t KanjiLength_4_(const std::uint8_t* codes) {
    return kanjiLength(codes, false, "KanjiLength_4_");
}
void StringValueInawake_4_() {
    // After this the objects' numbers can be handed out again, so numbers returned by earlier
    // prints must not be used any more.
    freeAll(Copy4());
}
void StringInawake_4_() {
    freeType(Copy4(), kAnmText);
}
void ValueInawake_4_() {
    freeType(Copy4(), kAnmValue);
}
void StringCrOffsetSet_4_(std::int16_t offset) {
    StringCrOff_4_ = offset;
}
void SetKanjiCrOffSet_4_(std::int16_t offset) {
    KanjiCrOff_4_ = offset;
}
void StringPltSet_4_(std::uint8_t palette) {
    StringPlt_4_ = palette;
}
void StringPrtSet_4_(std::uint8_t level) {
    // Counts for normal and debug texts of copy 4 alike, from the next print on.
    StringPrt_4_ = level;
}

// Puts back palettes, line offsets and line buffers, but neither the priority levels nor the
// objects in use. Lines of CenterStringPrintCR still waiting for layout become empty, since their
// buffers are zeroed. FontsReset forgets the font look-ups, so a missing font is reported once
// more.
void StringReset() {
    StringPlt_2_ = StringPlt = StringPlt_4_ = 0;
    StringCrOff_2_ = StringCrOff = StringCrOff_4_ = 0;
    KanjiCrOff = KanjiCrOff_4_ = 19;
    std::memset(CenterStringBuff, 0, sizeof CenterStringBuff);
    FontsReset();
}
