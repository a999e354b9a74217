// The font tables of the three copies and the look-up of the font records in
// their data images.
#include <cstdint>
#include <limits>

#include "arcade/assert_log.h"
#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/string/string_core.h"

// Codes 0 to 127, sixteen to a row.
// clang-format off
#define QV_FONT_WIDTHS {                                        \
    5, 16, 16, 16, 13, 13, 16, 16, 16, 7, 11, 13, 16, 16, 16, 16, \
    12, 12, 12, 12, 12, 12, 12, 12, 16, 16, 16, 16, 16, 16, 16, 11, \
    5, 8, 8, 8, 8, 8, 8, 6, 8, 8, 8, 8, 7, 7, 7, 7,               \
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 6, 6, 7, 7, 7, 8,               \
    8, 8, 8, 8, 8, 8, 8, 8, 8, 5, 8, 9, 7, 10, 9, 8,              \
    8, 8, 8, 8, 7, 8, 9, 10, 9, 9, 8, 8, 7, 8, 7, 7,              \
    5, 7, 7, 7, 7, 7, 7, 7, 7, 3, 5, 8, 3, 9, 7, 7,               \
    7, 7, 6, 7, 6, 7, 7, 9, 8, 7, 8, 8, 6, 8, 8, 8}
// clang-format on

const std::int16_t FontOffset_2_[kFontWidths] = QV_FONT_WIDTHS;
const std::int16_t FontOffset[kFontWidths] = QV_FONT_WIDTHS;
const std::int16_t FontOffset_4_[kFontWidths] = QV_FONT_WIDTHS;
#undef QV_FONT_WIDTHS

const std::int16_t ExtFontOffset[kExtFontWidths] = {10, 10, 10, 10, 10, 10, 10, 10, 8,  9,  10, 10, 10, 10,
                                                    10, 10, 12, 10, 10, 10, 10, 10, 10, 10, 8,  8,  0};
const std::int16_t ExtFontOffset_4_[kExtFontWidths] = {10, 8, 9,  10, 7, 7,  9, 9,  4,  7, 9, 7, 10, 9,
                                                       11, 9, 11, 9,  7, 10, 9, 10, 10, 8, 8, 7, 0};

namespace string_detail {

namespace {

// Where a copy's font record is found: a pointer to it, or the address in
// word `word` of a table.
struct FontPlace {
    const std::uint8_t* base;
    int word;  // -1: base is the record itself
    std::size_t size;
};

FontPlace placeOf(int copy, Font font) {
    constexpr std::size_t kExtSize = kExtEntries * kFontRecordSize;
    switch (copy) {
        case 2:
            if (font == Font::Debug) return {Sequence_Ptr_2_, 6, kFontRecordSize};
            if (font == Font::Kanji) return {Sequence_Ptr_2_, 14, kFontRecordSize};
            return {nullptr, -1, 0};
        case 3:
            if (font == Font::Debug) return {SEQPTR_MINFNT, -1, kFontRecordSize};
            if (font == Font::Kanji) return {SEQPTR_KNJDAT, -1, kFontRecordSize};
            return {SysGraph, 53, kExtSize};
        case 4:
            if (font == Font::Debug) return {Sequence_Ptr_4_, 6, kFontRecordSize};
            if (font == Font::Kanji) return {Sequence_Ptr_4_, 14, kFontRecordSize};
            return {SysGraph_4_, 17, kExtSize};
        default:
            return {nullptr, -1, 0};
    }
}

// The last look-up of one font of one copy, kept until its table or the
// copy's images change, so that a missing record is reported once.
struct FontCache {
    bool known = false;
    const std::uint8_t* base = nullptr;
    std::uint32_t generation = 0;
    const std::uint8_t* record = nullptr;
    bool reported = false;
};

FontCache g_cache[3][3];

const char* fontName(Font font) {
    switch (font) {
        case Font::Debug:
            return "Debug Font Data not found";
        case Font::Kanji:
            return "Kanji Font Data not found";
        case Font::Extended:
            return "Extended Font Data not found";
    }
    return "";
}

}  // namespace

const std::uint8_t* FontRecord(int copy, Font font, const char* where) {
    if (copy < 2 || copy > 4) return nullptr;
    const FontPlace place = placeOf(copy, font);
    FontCache& c = g_cache[copy - 2][int(font)];
    const std::uint32_t generation = DataImageGeneration(copy);
    if (!c.known || c.base != place.base || c.generation != generation) {
        c = FontCache{true, place.base, generation, nullptr, false};
        const std::uint8_t* rec = place.base;
        if (rec && place.word >= 0) rec = DataImageAddressAt(copy, rec + 4 * place.word);
        if (rec && DataImageHolds(copy, rec, place.size)) c.record = rec;
        // A copy without this font (copy 2's extended one) has nothing to report.
        if (place.size == 0) c.reported = true;
    }
    if (!c.record && !c.reported) {
        AssertLog(1, where, fontName(font), copy);
        c.reported = true;
    }
    return c.record;
}

void FontsReset() {
    for (auto& copy : g_cache)
        for (auto& f : copy) f = FontCache{};
}

TextBytes::TextBytes(const std::uint8_t* text) : p_(text), room_(std::numeric_limits<std::size_t>::max()) {
    for (int copy = 2; copy <= 4; ++copy) {
        if (const std::size_t room = DataImageRoom(copy, text)) {
            room_ = room;
            break;
        }
    }
    if (!text) room_ = 0;
}

bool TextBytes::bounded() const {
    return room_ != std::numeric_limits<std::size_t>::max();
}

}  // namespace string_detail
