// The frame's layout of the text objects of the three copies: one design,
// with the copies' differences in LayoutRules. Copies 2 and 4 append each
// glyph's record and list it at their text cursor; copy 3 links it into its
// object's priority level and writes it with its text writer.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "arcade/assert_log.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/sprite/vdcobjatbreg.h"
#include "arcade/string/string_core.h"
#include "arcade/vram.h"

using namespace string_detail;

namespace {

struct LayoutRules {
    bool extended;         // lays out the extended font
    bool kanjiBigEndian;   // large-font codes
    bool debugBigEndian;   // the debug font's first code
    bool debugRecordBank;  // debug glyphs take the font record's bank
    bool kernBeforeI;      // extended capitals move on 2 less before an 'I'
    bool extKeepsGroup;    // extended glyphs keep the object's priority group
    bool storesPalette;    // the default palette goes back into the object
    bool reportsUnknown;   // a text of an unknown mode reports every character
};

constexpr LayoutRules kRules2{false, true, true, false, false, false, false, true};
constexpr LayoutRules kRules3{true, false, true, true, true, true, true, false};
constexpr LayoutRules kRules4{true, false, false, true, false, false, false, false};

// What every glyph of one object carries.
struct Attrs {
    std::uint8_t palette;
    std::uint8_t bank;
    std::uint8_t zoomX, zoomY;
    std::uint8_t group;  // records' byte 6 bits 4..5
};

struct Glyph {
    int x, y;
    std::uint16_t code;
    std::uint8_t bank;
    std::uint8_t sizeX = 0;
    std::uint8_t sizeY;
};

std::uint16_t le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint16_t be16(const std::uint8_t* p) {
    return std::uint16_t((p[0] << 8) | p[1]);
}

// One object's walk: where the next glyph goes and how it is written.
template <class Rec, class Emit>
struct Pen {
    const TextCopy<Rec>& c;
    const LayoutRules& rules;
    Rec& r;
    Attrs a;
    Emit& emit;
    int x, y;

    void glyph(std::uint16_t code, std::uint8_t bank, std::uint8_t sizeX, std::uint8_t sizeY) {
        emit(r, a, Glyph{x, y, code, bank, sizeX, sizeY});
    }
    void plain(std::uint16_t code) { glyph(code, a.bank, 0, a.group); }

    // A debug-font glyph of character ch, if the copy's debug font is there.
    void debug(int ch) {
        if (const std::uint8_t* f = FontRecord(c.copy, Font::Debug, c.where)) {
            const std::uint16_t first = rules.debugBigEndian ? be16(f + 10) : le16(f + 10);
            const std::uint8_t bank =
                rules.debugRecordBank ? std::uint8_t((a.bank & 0xF0) | (f[9] & 0x0F)) : a.bank;
            glyph(std::uint16_t(first + ch - 32), bank, 0, a.group);
        }
    }

    void kanji(long ch) {
        if (const std::uint8_t* f = FontRecord(c.copy, Font::Kanji, c.where)) {
            const std::uint32_t code = std::uint32_t(f[9]) * 65536u + le16(f + 10) + std::uint32_t(ch);
            glyph(std::uint16_t(code), std::uint8_t((a.bank & 0xF0) | ((code >> 16) & 0x0F)), 0, a.group);
        }
        x += 15;
    }

    void extended(int ch, int next) {
        const std::uint8_t* table = FontRecord(c.copy, Font::Extended, c.where);
        auto draw = [&](int entry) {
            if (!table) return;
            const std::uint8_t* e = table + entry * kFontRecordSize;
            // Entry 0 gives every glyph's size and group bytes.
            std::uint8_t sizeY = table[6];
            if (rules.extKeepsGroup) sizeY = std::uint8_t((sizeY & 0xCF) | a.group);
            // The code is read as the image stores it, as the copies read
            // their other font codes.
            glyph(le16(e + 10), a.bank, table[4], sizeY);
        };
        if (ch == ' ') {
            x += 9;
        } else if (ch == '-') {
            draw(kExtHyphen);
            x += 9;
        } else if (ch >= 'A' && ch <= 'Z') {
            draw(ch - 'A');
            x += c.extWidths[ch - 'A'] - (rules.kernBeforeI && next == 'I' ? 2 : 0);
        } else {
            draw(kExtOther);
            x += 9;
        }
    }
};

void reportPastEnd(const char* where) {
    AssertLog(1, where, "String Data runs past the end of the data image", 0);
}

template <class P>
void byteText(P& pen) {
    const TextBytes t(pen.r.data);
    const int mode = pen.r.mode;
    for (std::size_t i = 0;; ++i) {
        const int ch = t.at(i);
        if (ch < 0) reportPastEnd(pen.c.where);
        if (ch <= 0 || ch == 255) return;
        if (ch == 254) {
            pen.x = pen.r.x;
            pen.y -= pen.r.lineOffset;
            continue;
        }
        if (ch == 253) {
            pen.x += 15;
            continue;
        }
        if (mode == kStrNormal) {
            if (ch < kFontWidths) pen.plain(std::uint16_t(ch));
            pen.x += fontWidth(pen.c.widths, ch);
        } else if (mode == kStrDebug) {
            pen.debug(ch);
            pen.x += 6;
        } else if (mode == kStrExtended && pen.rules.extended) {
            pen.extended(ch, t.at(i + 1));
        } else if (pen.rules.reportsUnknown) {
            AssertLog(1, pen.c.where, "Unknown String Mode", mode);
        }
    }
}

template <class P>
void kanjiText(P& pen) {
    const TextBytes t(pen.r.data);
    for (std::size_t i = 0;; ++i) {
        const long code = t.code(i, pen.rules.kanjiBigEndian);
        if (code < 0) reportPastEnd(pen.c.where);
        if (code < 0 || code == 0xFFFF) return;
        if (code == 0xFFFE) {
            pen.x = pen.r.x;
            pen.y -= pen.r.lineOffset;
        } else if (code == 0xFFFD) {
            pen.x += 15;
        } else {
            pen.kanji(code);
        }
    }
}

// The characters of a number's value, into out (10 bytes); returns their count.
int numberChars(const std::uint8_t* v, int kind, char* out) {
    const int bits = (kind == 4 || kind == 7) ? 8 : (kind == 5 || kind == 8) ? 16 : 32;
    std::int64_t value = 0;
    if (bits == 8) {
        value = std::int8_t(v[0]);
    } else if (bits == 16) {
        std::int16_t w;
        std::memcpy(&w, v, sizeof w);
        value = w;
    } else {
        std::int32_t l;
        std::memcpy(&l, v, sizeof l);
        value = l;
    }
    if (kind <= 6) {
        const int digits = bits / 4;
        const auto u = std::uint32_t(value) & (bits == 32 ? 0xFFFFFFFFu : ((1u << bits) - 1));
        for (int d = 0; d < digits; ++d) out[d] = "0123456789ABCDEF"[(u >> (4 * (digits - 1 - d))) & 15];
        return digits;
    }
    const std::int64_t magnitude = value < 0 ? -value : value;
    if (magnitude > 100000000) {
        std::memcpy(out, "Overflow", 8);
        return 8;
    }
    char digits[10];
    int n = 0;
    std::int64_t m = magnitude;
    do {
        digits[n++] = char('0' + m % 10);
        m /= 10;
    } while (m);
    int k = 0;
    if (value < 0) out[k++] = '-';
    while (n) out[k++] = digits[--n];
    return k;
}

template <class P>
void number(P& pen) {
    const int mode = std::uint16_t(pen.r.mode);
    int kind = 0;
    bool debug = false;
    if ((mode & 0x7FFF) >= 4 && (mode & 0x7FFF) <= 9) {
        kind = mode & 0x7FFF;
        debug = mode & 0x8000;
    } else if (mode == kValExtDecW || mode == kValExtDecL) {
        kind = mode & 0xF;  // laid out as the normal-font decimals
    } else {
        return;
    }
    char chars[10];
    const int n = numberChars(pen.r.data, kind, chars);
    const int step = debug ? 6 : kind <= 6 ? 10 : 9;
    if (pen.r.valueFlags & kValRight) pen.x -= (n - 1) * 9;
    for (int i = 0; i < n; ++i) {
        if (debug)
            pen.debug(chars[i]);
        else
            pen.plain(std::uint8_t(chars[i]));
        pen.x += step;
    }
}

template <class Rec, class Emit>
void layout(const TextCopy<Rec>& c, const LayoutRules& rules, Emit&& emit) {
    for (int i = std::max(int(*c.top) + 1, 0); i < kAnmObjs; ++i) {
        Rec& r = c.buf[c.blank[i]];
        if (r.x > 224 || r.y < -16) continue;
        if (r.state != kAnmText && r.state != kAnmValue) continue;
        if (!r.data) continue;
        if (r.palette == 0) {
            if (rules.storesPalette) r.palette = *c.palette;
        }
        const std::uint8_t palette = r.palette ? std::uint8_t(r.palette) : *c.palette;
        const Attrs a{palette, r.alpha, r.zoomX, r.zoomY, std::uint8_t(groupOf(r) << 4)};
        Pen<Rec, std::remove_reference_t<Emit>> pen{c, rules, r, a, emit, r.x, r.y};
        if (r.state == kAnmValue)
            number(pen);
        else if (r.mode == kStrKanji)
            kanjiText(pen);
        else
            byteText(pen);
    }
}

// Copies 2 and 4: records at Atb_Cnt, listed from the text cursor down to
// just above the animation objects' entries.
struct ListEmit {
    std::uint16_t* list;
    std::uint16_t objects;
    std::uint16_t copyField;
    int cursor = kNormalPrt - 1;
    int dropped = 0;

    void operator()(AnmObjRec&, const Attrs& a, const Glyph& g) {
        if (cursor < int(objects)) {
            ++dropped;
            return;
        }
        VdcAtb rec;
        rec.x = std::uint16_t((g.x & kVdcPosMask) | copyField);
        rec.y = std::uint16_t(g.y & kVdcPosMask);
        rec.sizeX = g.sizeX;
        rec.zoomX = a.zoomX;
        rec.sizeY = g.sizeY;
        rec.zoomY = a.zoomY;
        rec.palette = a.palette;
        rec.bank = g.bank;
        rec.code = g.code;
        const int n = VdcAtbAppend(rec);  // reports when the records are full
        if (n >= 0) list[cursor--] = std::uint16_t(n);
    }
};

void listLayout(const TextCopy<AnmObjRec>& c, const LayoutRules& rules, std::uint16_t* list,
                std::uint16_t objects, std::uint16_t copyField, std::uint16_t& textCount) {
    ListEmit emit{list, objects, copyField};
    layout(c, rules, emit);
    textCount = std::uint16_t(emit.cursor);
    AssertLog(emit.dropped > 0, c.where, "String Priority Work OverFlow", emit.dropped);
}

}  // namespace

void StringManager_2_() {
    ValuePrintDecL_2_(&bg_mem_sta, 0, 12, 0);
    ValuePrintDecL_2_(&bg_mem_end, 0, 0, 0);
    ValuePrintDecL_2_(&sp_mem_sta, 0, 36, 0);
    ValuePrintDecL_2_(&sp_mem_end, 0, 24, 0);
    listLayout(Copy2(), kRules2, Normal_Prt_2_, NormalPrtCnt_2_, kVdcCopy_2_, StringPrtCnt_2_);
}

void StringManager() {
    layout(Copy3(), kRules3, [](AnmObjRec3& r, const Attrs& a, const Glyph& g) {
        // Writer 11 reads only the fields set here.
        r.sprite.x = std::int16_t(g.x & kVdcPosMask);
        r.sprite.y = std::int16_t(g.y & kVdcPosMask);
        r.sprite.sizeX = g.sizeX;
        r.sprite.sizeY = g.sizeY;
        r.sprite.zoomX = a.zoomX;
        r.sprite.zoomY = a.zoomY;
        r.sprite.palette = a.palette;
        r.sprite.bank = g.bank;
        r.sprite.code = g.code;
        SetPriority(r.level, 0);
        VdcObjAtbReg(11, &r.sprite);
    });
}

void StringManager_4_() {
    listLayout(Copy4(), kRules4, Normal_Prt_4_, NormalPrtCnt_4_, kVdcCopy_4_, StringPrtCnt_4_);
}
