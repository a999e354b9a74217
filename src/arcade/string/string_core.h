#pragma once
// What the three copies' text code shares: the copy's pool and defaults, the
// bounded reading of texts, the font records and the glyph attributes.
// Internal to the text code.
#include <cstddef>
#include <cstdint>

#include "arcade/anmobj/anmobj.h"
#include "arcade/string/string.h"

namespace string_detail {

// One copy's objects, free stack and defaults.
template <class Rec>
struct TextCopy {
    int copy;  // 2, 3 or 4
    Rec* buf;
    std::uint16_t* blank;
    std::int16_t* count;  // numbers taken by animation objects
    std::int16_t* top;    // StrBlankPtr
    std::uint8_t* prt;
    std::uint8_t* debPrt;
    std::uint8_t* palette;  // default text palette
    std::int16_t* crOff;
    const std::int16_t* widths;
    const std::int16_t* extWidths;  // null: no extended font
    const char* where;              // the manager's report location
};

const TextCopy<AnmObjRec>& Copy2();
const TextCopy<AnmObjRec3>& Copy3();
const TextCopy<AnmObjRec>& Copy4();

// How the two record layouts carry the text fields.
inline int groupOf(const AnmObjRec& r) {
    return r.attribute & 3;
}
inline int groupOf(const AnmObjRec3& r) {
    return r.group & 3;
}
inline void setGroup(AnmObjRec& r, int g) {
    r.attribute = std::uint8_t((r.attribute & ~3) | (g & 3));
}
inline void setGroup(AnmObjRec3& r, int g) {
    r.group = std::uint16_t(g & 3);
}

// A text as far as it may be read: to the end of the data image that holds
// it, or without limit for a text of the program's own.
class TextBytes {
  public:
    explicit TextBytes(const std::uint8_t* text);
    // Byte i, or -1 past the image's end.
    int at(std::size_t i) const { return i < room_ ? p_[i] : -1; }
    // 16-bit code i, or -1 past the image's end.
    long code(std::size_t i, bool bigEndian) const {
        if (2 * i + 1 >= room_) return -1;
        const std::uint8_t* c = p_ + 2 * i;
        return bigEndian ? long((c[0] << 8) | c[1]) : long(c[0] | (c[1] << 8));
    }
    bool bounded() const;

  private:
    const std::uint8_t* p_;
    std::size_t room_;
};

// Width of a normal-font code; codes past the table have none.
inline int fontWidth(const std::int16_t* widths, int ch) {
    return ch >= 0 && ch < kFontWidths ? widths[ch] : 0;
}

enum class Font { Debug, Kanji, Extended };
inline constexpr std::size_t kFontRecordSize = 12;
inline constexpr int kExtEntries = 31;  // 'A'..'Z', three unused, hyphen, any other
inline constexpr int kExtHyphen = 29;
inline constexpr int kExtOther = 30;
// The copy's font record (the extended font: its table), or null when the
// copy has none, when it cannot be found or when the image cuts it short;
// `where` reports that once for each set of images.
const std::uint8_t* FontRecord(int copy, Font font, const char* where);
void FontsReset();

}  // namespace string_detail
