#pragma once
// Shared set-up of the text tests: video memory, the three copies' objects and
// text defaults reset, and data images holding each copy's font records.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"
#include "support/arcade_data_test.h"

namespace string_test {

inline const std::uint8_t* T(const char* s) {
    return reinterpret_cast<const std::uint8_t*>(s);
}

// Large-font codes as copy 2 (big-endian) or copies 3 and 4 (little-endian) store them.
inline std::vector<std::uint8_t> KanjiCodes(const std::vector<std::uint16_t>& codes, bool bigEndian) {
    std::vector<std::uint8_t> out;
    for (std::uint16_t c : codes) {
        const std::uint8_t hi = std::uint8_t(c >> 8), lo = std::uint8_t(c);
        out.push_back(bigEndian ? hi : lo);
        out.push_back(bigEndian ? lo : hi);
    }
    return out;
}

// Font records of the fixture's images.
inline constexpr std::uint8_t kDebugBank2 = 0x05, kDebugBank3 = 0x06, kDebugBank4 = 0x07;
inline constexpr std::uint16_t kDebugFirst2 = 0x0100, kDebugFirst3 = 0x0200, kDebugFirst4 = 0x0300;
inline constexpr std::uint8_t kKanjiBank2 = 0x02, kKanjiBank3 = 0x03, kKanjiBank4 = 0x04;
inline constexpr std::uint16_t kKanjiFirst2 = 0x1000, kKanjiFirst3 = 0x2000, kKanjiFirst4 = 0x4000;
// Extended glyph i of copy 3 has code 0x3000 + i, of copy 4 0x5000 + i;
// entry 0's size and group bytes:
inline constexpr std::uint8_t kExtSize = 0x11, kExtGroup = 0x05;

// One glyph as written.
struct Glyph {
    int x, y;
    std::uint16_t code;
    bool operator==(const Glyph&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Glyph& g) {
    return os << "(" << g.x << ", " << g.y << ", 0x" << std::hex << g.code << std::dec << ")";
}

inline void putLE16(testing_support::ArcadeImage& img, std::size_t at, std::uint16_t v) {
    img.data()[at] = std::uint8_t(v);
    img.data()[at + 1] = std::uint8_t(v >> 8);
}

// A 12-byte font record: bank at byte 9, first code at byte 10.
inline std::size_t addFontRecord(testing_support::ArcadeImage& img, std::uint8_t bank, std::uint16_t first,
                                 bool bigEndian) {
    const std::size_t at = img.append(12);
    img.data()[at + 9] = bank;
    if (bigEndian)
        img.put16(at + 10, first);
    else
        putLE16(img, at + 10, first);
    return at;
}

// The 31 entries of an extended-font table, entry i with code first + i.
inline std::size_t addExtTable(testing_support::ArcadeImage& img, std::uint16_t first) {
    const std::size_t at = img.append(31 * 12);
    for (int i = 0; i < 31; ++i) putLE16(img, at + 12 * std::size_t(i) + 10, std::uint16_t(first + i));
    img.data()[at + 4] = kExtSize;
    img.data()[at + 6] = kExtGroup;
    return at;
}

// Characters of copy 2's marker read-outs (laid out before every other text).
inline int markerGlyphs() {
    int n = 0;
    for (std::int32_t v : {bg_mem_sta, bg_mem_end, sp_mem_sta, sp_mem_end})
        n += int(std::to_string(v).size());
    return n;
}

class StringTest : public testing_support::ArcadeDataTest {
  protected:
    void SetUp() override {
        ArcadeDataTest::SetUp();
        VdcMemoryAlloc();
        AnmObjInit_2_();
        AnmObjInit();
        AnmObjInit_4_();
        PriorityInit();
        StringReset();
        bg_mem_sta = sp_mem_sta = -1;
        bg_mem_end = sp_mem_end = 0;
        Atb_Cnt = 2;
        NormalPrtCnt_2_ = NormalPrtCnt_4_ = 0;
        AssertLogClear();
    }
    void TearDown() override {
        StringReset();
        SEQPTR_MINFNT = SEQPTR_KNJDAT = nullptr;
        VdcMemoryFree();
        ArcadeDataTest::TearDown();
    }

    // Data images of all three copies with their font records, installed.
    void installFonts() {
        using testing_support::ArcadeSequenceHeader;
        // Copy 2: the sequence header inside the resource image, words 6 and 14.
        res2.resize(testing_support::kArcadeSeqHeader2 + 64);
        const std::size_t d2 = addFontRecord(res2, kDebugBank2, kDebugFirst2, true);
        const std::size_t k2 = addFontRecord(res2, kKanjiBank2, kKanjiFirst2, false);
        res2.putAddress(testing_support::kArcadeSeqHeader2 + 24, d2);
        res2.putAddress(testing_support::kArcadeSeqHeader2 + 56, k2);
        Install2(res2);
        // Copy 3: the directory's records and word 53 of its system graphics.
        res3.resize(68);
        seq3.resize(16);
        debug3At = addFontRecord(seq3, kDebugBank3, kDebugFirst3, true);
        kanji3At = addFontRecord(seq3, kKanjiBank3, kKanjiFirst3, false);
        const std::size_t sys3 = seq3.append(4 * 54);
        ext3At = addExtTable(seq3, 0x3000);
        seq3.putAddress(sys3 + 4 * 53, ext3At);
        Install3(res3, seq3);
        SEQPTR_MINFNT = seq3.data() + debug3At;
        SEQPTR_KNJDAT = seq3.data() + kanji3At;
        SysGraph = seq3.data() + sys3;
        // Copy 4: words 6, 7 and 14 of the sequence header, word 17 of its system graphics.
        res4.resize(68);
        seq4.resize(testing_support::kArcadeSeqHeader4 + 64);
        const std::size_t d4 = addFontRecord(seq4, kDebugBank4, kDebugFirst4, false);
        kanji4At = addFontRecord(seq4, kKanjiBank4, kKanjiFirst4, false);
        const std::size_t sys4 = seq4.append(4 * 18);
        ext4At = addExtTable(seq4, 0x5000);
        seq4.putAddress(sys4 + 4 * 17, ext4At);
        seq4.putAddress(testing_support::kArcadeSeqHeader4 + 24, d4);
        seq4.putAddress(testing_support::kArcadeSeqHeader4 + 28, sys4);
        seq4.putAddress(testing_support::kArcadeSeqHeader4 + 56, kanji4At);
        Install4(res4, seq4);
    }

    // The records written since the frame started (copy 2's marker read-outs left out).
    static std::vector<VdcAtb> records(int copy) {
        std::vector<VdcAtb> out;
        for (int n = 2 + (copy == 2 ? markerGlyphs() : 0); n < Atb_Cnt; ++n) out.push_back(VdcAtbLoad(n));
        return out;
    }
    static std::vector<Glyph> glyphs(int copy) {
        std::vector<Glyph> out;
        for (const VdcAtb& r : records(copy)) out.push_back({VdcSigned10(r.x), VdcSigned10(r.y), r.code});
        return out;
    }
    // Records the text cursor of copy 2 or 4 lists, from entry 1023 down.
    static std::vector<int> listed(int copy) {
        const std::uint16_t* list = copy == 2 ? Normal_Prt_2_ : Normal_Prt_4_;
        const int stop = std::int16_t(copy == 2 ? StringPrtCnt_2_ : StringPrtCnt_4_);
        std::vector<int> out;
        for (int i = kNormalPrt - 1; i > stop; --i) out.push_back(list[i]);
        return out;
    }
    // Copy 3's level, in the order its records were written.
    static std::vector<int> level3(int level) {
        std::vector<int> out;
        for (int r = PriorityTbl[level]; r > 0; r = AtbLinkTbl[r]) out.insert(out.begin(), r);
        return out;
    }

    testing_support::ArcadeImage res2{testing_support::ArcadeWindow::Resource2};
    testing_support::ArcadeImage res3{testing_support::ArcadeWindow::Resource3};
    testing_support::ArcadeImage seq3{testing_support::ArcadeWindow::Sequence3};
    testing_support::ArcadeImage res4{testing_support::ArcadeWindow::Resource4};
    testing_support::ArcadeImage seq4{testing_support::ArcadeWindow::Sequence4};
    std::size_t debug3At = 0, kanji3At = 0, ext3At = 0, ext4At = 0, kanji4At = 0;
};

}  // namespace string_test
