// The frame's layout of texts and numbers into sprite records.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "arcade/actv.h"
#include "arcade/boot_state.h"
#include "arcade/color/color.h"
#include "arcade/game/drivers.h"
#include "arcade/key.h"
#include "arcade/string/string_fixture.h"

using namespace string_test;

namespace {

// One copy's entry points under common names, so that a single test body runs against all three
// copies. Calls whose signature differs, such as the debug number prints, stay outside and are
// picked by the copy number.
struct Api {
    const char* name;
    int copy;
    // Bits the copy adds to the x word of its sprite records, above the ten bits of the
    // coordinate.
    std::uint16_t copyField;
    std::uint16_t (*print)(const std::uint8_t*, std::int16_t, std::int16_t);
    std::uint16_t (*debPrint)(const std::uint8_t*, std::int16_t, std::int16_t);
    std::uint16_t (*kanji)(const std::uint8_t*, std::int16_t, std::int16_t);
    std::uint16_t (*decL)(const std::int32_t*, std::int16_t, std::int16_t, std::int16_t);
    std::uint16_t (*decW)(const std::int16_t*, std::int16_t, std::int16_t, std::int16_t);
    std::uint16_t (*decB)(const std::int8_t*, std::int16_t, std::int16_t, std::int16_t);
    std::uint16_t (*hexB)(const std::int8_t*, std::int16_t, std::int16_t, std::int16_t);
    std::uint16_t (*hexW)(const std::int16_t*, std::int16_t, std::int16_t, std::int16_t);
    std::uint16_t (*hexL)(const std::int32_t*, std::int16_t, std::int16_t, std::int16_t);
    void (*crOffset)(std::int16_t);
    void (*manager)();
    void (*release)();
};

const Api kApis[] = {
    {"copy2", 2, kVdcCopy_2_, StringPrint_2_, DebStringPrint_2_, KanjiStringPrint_2_, ValuePrintDecL_2_,
     ValuePrintDecW_2_, ValuePrintDecB_2_, ValuePrintHexB_2_, ValuePrintHexW_2_, ValuePrintHexL_2_,
     StringCrOffsetSet_2_, StringManager_2_, StringValueInawake_2_},
    {"copy3", 3, kVdcCopy_3_, StringPrint, DebStringPrint, KanjiStringPrint, ValuePrintDecL, ValuePrintDecW,
     ValuePrintDecB, ValuePrintHexB, ValuePrintHexW, ValuePrintHexL, StringCrOffsetSet, StringManager,
     StringValueInawake},
    {"copy4", 4, kVdcCopy_4_, StringPrint_4_, DebStringPrint_4_, KanjiStringPrint_4_, ValuePrintDecL_4_,
     ValuePrintDecW_4_, ValuePrintDecB_4_, ValuePrintHexB_4_, ValuePrintHexW_4_, ValuePrintHexL_4_,
     StringCrOffsetSet_4_, StringManager_4_, StringValueInawake_4_},
};

class LayoutTest : public StringTest, public ::testing::WithParamInterface<Api> {
  protected:
    // Lays the frame's texts out and returns the glyphs, then frees them for the next frame.
    std::vector<Glyph> frame() {
        // The glyphs must be read between the layout and nextFrame, because nextFrame sets Atb_Cnt
        // back and records() reads only up to that count.
        GetParam().manager();
        auto g = glyphs(GetParam().copy);
        nextFrame();
        return g;
    }
    // Starts a frame without a new SetUp: the text objects go back to the free stack and record
    // numbers start again at 2, the first one records() reads. Without it the next layout would
    // show the old texts too.
    void nextFrame() {
        GetParam().release();
        Atb_Cnt = 2;
        PriorityInit();
    }
    // Fits the normal font only, where a record's code is the character itself. It lays out and
    // frees a whole frame, so a second call does not see the same texts.
    std::string codes() {
        std::string s;
        for (const Glyph& g : frame()) s += char(g.code);
        return s;
    }
};

INSTANTIATE_TEST_SUITE_P(Copies, LayoutTest, ::testing::ValuesIn(kApis),
                         [](const auto& info) { return std::string(info.param.name); });

// Expected glyphs of one line at a fixed step, for number read-outs, whose digits are evenly
// spaced.
std::vector<Glyph> row(const char* chars, int x, int y, int step) {
    std::vector<Glyph> out;
    for (int i = 0; chars[i]; ++i) out.push_back({x + i * step, y, std::uint16_t(chars[i])});
    return out;
}

TEST_P(LayoutTest, DecimalNumbersAlignedRightAndLeft) {
    const Api& a = GetParam();
    std::int32_t v = -4500;
    a.decL(&v, 100, 50, kValAlignRight);
    // Right alignment makes x the place of the last character: five characters 9 apart start at
    // 100 - 4 * 9 = 64 and end at 100. With flag 0 the same x is the first character's place.
    EXPECT_EQ(frame(), row("-4500", 64, 50, 9));
    a.decL(&v, 100, 50, 0);
    EXPECT_EQ(frame(), row("-4500", 100, 50, 9));
}

TEST_P(LayoutTest, HexadecimalNumbersShowEveryDigit) {
    const Api& a = GetParam();
    std::int16_t w = 0x00AF;
    a.hexW(&w, 20, 30, 0);
    // A 16-bit value keeps its leading zeros and takes four digits, 10 apart where decimal digits
    // are 9 apart.
    EXPECT_EQ(frame(), row("00AF", 20, 30, 10));
}

TEST_P(LayoutTest, NumberValues) {
    const Api& a = GetParam();
    struct Case {
        std::int32_t value;
        const char* shown;
    };
    // Decimal read-outs cover -100000000 to 100000000, both ends included. One step past that,
    // 100000001, shows the word Overflow in place of digits.
    for (const Case& c :
         {Case{0, "0"}, Case{-7, "-7"}, Case{100000000, "100000000"}, Case{-100000000, "-100000000"},
          Case{100000001, "Overflow"}, Case{INT32_MIN, "Overflow"}}) {
        a.decL(&c.value, 0, 0, 0);
        EXPECT_EQ(codes(), c.shown) << c.value;
    }
    // The lowest value of each width is the edge case, since its magnitude does not fit the same
    // signed type: 128 is more than an int8_t holds.
    std::int8_t b = -128;
    a.decB(&b, 0, 0, 0);
    EXPECT_EQ(codes(), "-128");
    std::int16_t w = -32768;
    a.decW(&w, 0, 0, 0);
    EXPECT_EQ(codes(), "-32768");
    // Hexadecimal shows the bit pattern at the variable's own width, without a sign: -1 in 8 bits
    // is FF, -2 in 32 bits is FFFFFFFE.
    b = -1;
    a.hexB(&b, 0, 0, 0);
    EXPECT_EQ(codes(), "FF");
    std::int32_t l = 0x1234ABCD;
    a.hexL(&l, 0, 0, 0);
    EXPECT_EQ(codes(), "1234ABCD");
    l = -2;
    a.hexL(&l, 0, 0, 0);
    EXPECT_EQ(codes(), "FFFFFFFE");
}

TEST_P(LayoutTest, ANumberShowsItsVariableAtTheLayout) {
    const Api& a = GetParam();
    // The print keeps the variable's address and the value is read at the layout, so 61 shows
    // although 5 was there at the call. A variable printed this way has to live until the manager
    // has run.
    std::int32_t v = 5;
    a.decL(&v, 0, 0, 0);
    v = 61;
    EXPECT_EQ(codes(), "61");
}

TEST_P(LayoutTest, OnlyTextsOnOrNearTheScreenAreLaidOut) {
    const Api& a = GetParam();
    // Each of these breaks one limit by a single pixel, x above 224 or y below -16, while the pair
    // further down sits exactly on the limits and is drawn.
    a.print(T("A"), 225, 100);
    a.print(T("A"), 100, -17);
    EXPECT_TRUE(frame().empty());
    a.print(T("A"), 224, 100);
    a.print(T("B"), 0, -16);
    const auto g = frame();
    EXPECT_EQ(g.size(), 2u);
}

TEST_P(LayoutTest, LineBreaksWideSpacesAndEnds) {
    const Api& a = GetParam();
    a.crOffset(20);
    // 0xFD is a 15-pixel space, 0xFE a line break, 0xFF the end. A is 8 wide, so B lands at 10 + 8
    // + 15 = 33; the break returns to x 10 and lowers y by the offset, 100 - 20 = 80; D is never
    // reached. The literal is split because a hex escape would otherwise swallow the letters B, C
    // and D as further digits.
    a.print(T("A\xFD"
              "B\xFE"
              "C\xFF"
              "D"),
            10, 100);
    EXPECT_EQ(frame(), (std::vector<Glyph>{{10, 100, 'A'}, {33, 100, 'B'}, {10, 80, 'C'}}));
    a.print(T("A\0B"), 10, 100);
    EXPECT_EQ(frame().size(), 1u);
}

TEST_P(LayoutTest, ANormalFontCodePastTheWidthTableDrawsNothing) {
    // Code 0x80 adds no width either: B stands at 18, directly after the 8 pixels of A.
    GetParam().print(T("A\x80"
                       "B"),
                     10, 0);
    EXPECT_EQ(frame(), (std::vector<Glyph>{{10, 0, 'A'}, {18, 0, 'B'}}));
}

TEST_P(LayoutTest, LargeFontCodesEndOnlyAtTheirEndCode) {
    const Api& a = GetParam();
    installFonts();
    const bool big = a.copy == 2;
    const std::uint8_t bank = a.copy == 2 ? kKanjiBank2 : a.copy == 3 ? kKanjiBank3 : kKanjiBank4;
    const std::uint16_t first = a.copy == 2 ? kKanjiFirst2 : a.copy == 3 ? kKanjiFirst3 : kKanjiFirst4;
    if (a.copy == 3) SetKanjiCrOffSet(19);
    // Code 0 is an ordinary glyph here, unlike in the byte fonts, where it ends the text. Steps
    // are 15 wide: glyphs at 20 and 35, the 0xFFFD space over 50, the next glyph at 65. After
    // 0xFFFE the line restarts at x 20 and y 200 - 19 = 181, and 0xFFFF stops before the 8.
    const auto text = KanjiCodes({0, 5, 0xFFFD, 6, 0xFFFE, 7, 0xFFFF, 8}, big);
    a.kanji(text.data(), 20, 200);
    // The manager is called directly because the bank check needs the records themselves, which
    // frame() would have given up.
    a.manager();
    const auto recs = records(a.copy);
    ASSERT_EQ(recs.size(), 4u);
    EXPECT_EQ(glyphs(a.copy), (std::vector<Glyph>{{20, 200, std::uint16_t(first)},
                                                  {35, 200, std::uint16_t(first + 5)},
                                                  {65, 200, std::uint16_t(first + 6)},
                                                  {20, 181, std::uint16_t(first + 7)}}));
    for (const VdcAtb& r : recs) EXPECT_EQ(r.bank & 0x0F, bank);
}

TEST_P(LayoutTest, DebugFontTextsAndNumbers) {
    const Api& a = GetParam();
    installFonts();
    const std::uint16_t first = a.copy == 2 ? kDebugFirst2 : a.copy == 3 ? kDebugFirst3 : kDebugFirst4;
    // Copy 2 keeps the object's bank byte; copies 3 and 4 take the record's.
    const std::uint8_t bank = a.copy == 2 ? 0 : a.copy == 3 ? kDebugBank3 : kDebugBank4;
    a.debPrint(T("AB"), 10, 40);
    a.manager();
    // Debug glyphs are 6 apart and numbered from the space character: A is 65 - 32 = 33 codes
    // after the record's first code.
    EXPECT_EQ(glyphs(a.copy), (std::vector<Glyph>{{10, 40, std::uint16_t(first + 'A' - 32)},
                                                  {16, 40, std::uint16_t(first + 'B' - 32)}}));
    for (const VdcAtb& r : records(a.copy)) EXPECT_EQ(r.bank, bank);
    nextFrame();
    std::int16_t w = -5;
    if (a.copy == 2) DebValuePrintDecW_2_(&w, 0, 0);
    if (a.copy == 3) DebValuePrintDecW(&w, 0, 0);
    if (a.copy == 4) DebValuePrintDecW_4_(&w, 0, 0);
    EXPECT_EQ(frame(), (std::vector<Glyph>{{0, 0, std::uint16_t(first + '-' - 32)},
                                           {6, 0, std::uint16_t(first + '5' - 32)}}));
}

TEST_P(LayoutTest, RecordsCarryTheObjectsAttributesAndTheCopy) {
    const Api& a = GetParam();
    const std::uint16_t n = a.print(T("AB"), -3, 700);
    // The fields are changed between print and layout, so what reaches the records is the object's
    // state at the layout. Copy 3 has its own object type, in which the value called attribute
    // elsewhere is named group.
    if (a.copy == 3) {
        AnmObjBuf[n].palette = 12;
        AnmObjBuf[n].alpha = 0x30;
        AnmObjBuf[n].zoomX = 31;
        AnmObjBuf[n].group = 1;
    } else {
        AnmObjRec& r = (a.copy == 2 ? AnmObjBuf_2_ : AnmObjBuf_4_)[n];
        r.palette = 12;
        r.alpha = 0x30;
        r.zoomX = 31;
        r.attribute = 1;
    }
    a.manager();
    const auto recs = records(a.copy);
    ASSERT_EQ(recs.size(), 2u);
    const VdcAtb& r = recs[0];
    // Coordinates are cut to ten bits: -3 becomes 0x3FD, with the copy's bits set above it, and
    // 700 fits unchanged. The group or attribute value 1 arrives as 0x10 in sizeY, and alpha
    // becomes the bank byte.
    EXPECT_EQ(r.x, std::uint16_t((-3 & 0x3FF) | a.copyField));
    EXPECT_EQ(r.y, 700 & 0x3FF);
    EXPECT_EQ(r.sizeX, 0);
    EXPECT_EQ(r.sizeY, 0x10);
    EXPECT_EQ(r.zoomX, 31);
    EXPECT_EQ(r.zoomY, 63);
    EXPECT_EQ(r.palette, 12);
    EXPECT_EQ(r.bank, 0x30);
    EXPECT_EQ(r.code, 'A');
}

TEST_P(LayoutTest, APaletteOfZeroTakesTheDefault) {
    const Api& a = GetParam();
    if (a.copy == 2) StringPltSet_2_(4);
    if (a.copy == 3) StringPltSet(4);
    if (a.copy == 4) StringPltSet_4_(4);
    const std::uint16_t n = a.print(T("A"), 0, 0);
    // Copy 3's print leaves the palette found in the object, so it is cleared by hand to make the
    // default apply.
    if (a.copy == 3) AnmObjBuf[n].palette = 0;
    a.manager();
    ASSERT_EQ(records(a.copy).size(), 1u);
    EXPECT_EQ(records(a.copy)[0].palette, 4);
    // Copy 3 stores the default back into the object.
    const int kept =
        a.copy == 3 ? AnmObjBuf[n].palette : (a.copy == 2 ? AnmObjBuf_2_ : AnmObjBuf_4_)[n].palette;
    EXPECT_EQ(kept, a.copy == 3 ? 4 : 0);
}

TEST_F(StringTest, CopyFourListsItsGlyphsAtTheTextCursor) {
    StringPrint_4_(T("ABC"), 10, 10);
    StringManager_4_();
    const std::vector<int> listedRecords = listed(4);
    // Records start at 2, and the text list fills from entry 1023 downwards, one entry a glyph:
    // three glyphs leave the cursor at 1020.
    EXPECT_EQ(listedRecords, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(StringPrtCnt_4_, 1020);
    for (const VdcAtb& r : records(4)) EXPECT_EQ(r.x & 0x7000, 0x2000);
}

TEST_F(StringTest, CopyThreeChainsItsGlyphsAtTheObjectsLevel) {
    const std::uint16_t n = StringPrint(T("AB"), 10, 10);
    // The level is read at the layout, not at the print. Both glyphs move to chain 40, and 125,
    // the level a normal print gives, stays empty.
    AnmObjBuf[n].level = 40;
    StringManager();
    EXPECT_EQ(level3(40), (std::vector<int>{2, 3}));
    EXPECT_EQ(level3(125), std::vector<int>{});
    for (const VdcAtb& r : records(3)) EXPECT_EQ(r.x & 0x7000, 0x1000);
    // The object holds the last glyph it wrote.
    EXPECT_EQ(AnmObjBuf[n].sprite.code, 'B');
    EXPECT_EQ(AnmObjBuf[n].sprite.x, 18);
}

TEST_F(StringTest, CopyTwoPrintsTheRenderersMarkersEveryFrame) {
    bg_mem_sta = -1;
    bg_mem_end = 300;
    sp_mem_sta = 7;
    sp_mem_end = 0;
    StringManager_2_();
    // Four read-outs take four objects, 255 - 4 = 251, though the test itself prints nothing.
    EXPECT_EQ(StrBlankPtr_2_, 251);
    // The records are read directly because glyphs(2) skips the markers' characters, which are the
    // very thing under test here.
    std::vector<Glyph> all;
    for (int n = 2; n < Atb_Cnt; ++n) {
        const VdcAtb r = VdcAtbLoad(n);
        all.push_back({VdcSigned10(r.x), VdcSigned10(r.y), r.code});
    }
    // Laid out from the lowest entry: the last marker printed comes first.
    EXPECT_EQ(
        all,
        (std::vector<Glyph>{
            {0, 24, '0'}, {0, 36, '7'}, {0, 0, '3'}, {9, 0, '0'}, {18, 0, '0'}, {0, 12, '-'}, {9, 12, '1'}}));
    EXPECT_EQ(listed(2).size(), 7u);
    StringValueInawake_2_();
    EXPECT_EQ(StrBlankPtr_2_, 255);
}

TEST_F(StringTest, CopyTwoReportsEveryCharacterOfAModeItDoesNotKnow) {
    ExtStringPrint_2_(T("AB C"), 0, 0);
    StringManager_2_();
    int unknown = 0;
    // The log is a ring of kAssertRing reports, so the walk ends at its size or at the first empty
    // place. Counting by message keeps other reports out; the space counts too, giving four for
    // "AB C".
    for (int i = 0; i < kAssertRing && AssertLogAt(i); ++i) {
        if (std::string(AssertLogAt(i)->message) == "Unknown String Mode") {
            EXPECT_STREQ(AssertLogAt(i)->location, "StringManager_2_");
            ++unknown;
        }
    }
    EXPECT_EQ(unknown, 4);
    EXPECT_TRUE(glyphs(2).empty());
}

TEST_F(StringTest, ExtendedFontOfCopyThree) {
    installFonts();
    ExtStringPrint(T("WIN"), 50, 60);
    StringManager();
    // A letter's entry is its distance from A: W 22, I 8, N 13. The layout moves 8 pixels for each
    // of them.
    EXPECT_EQ(glyphs(3),
              (std::vector<Glyph>{{50, 60, 0x3000 + 22}, {58, 60, 0x3000 + 8}, {66, 60, 0x3000 + 13}}));
    const VdcAtb r = records(3)[0];
    // W uses table entry 22, but the fixture fills size and group in entry 0 only, so these two
    // bytes come from the table's first entry for any glyph. Copy 3 then replaces bits 4 and 5
    // with the object's group: 0x05 becomes 0x35.
    EXPECT_EQ(r.sizeX, kExtSize);
    EXPECT_EQ(r.sizeY, (kExtGroup & 0xCF) | 0x30);  // the object's group kept
}

TEST_F(StringTest, ExtendedFontOfCopyFour) {
    installFonts();
    ExtStringPrint_4_(T("W-I N?"), 50, 60);
    StringManager_4_();
    // Copy 4 steps by each character's own width: W 10, the dash 9, I 4, the space 9 without a
    // glyph, N 9. The dash is entry 29 and the question mark entry 30, after the 26 letters.
    // Unlike copy 3, it takes the group byte as the table has it.
    EXPECT_EQ(glyphs(4), (std::vector<Glyph>{{50, 60, 0x5000 + 22},
                                             {60, 60, 0x5000 + 29},
                                             {69, 60, 0x5000 + 8},
                                             {82, 60, 0x5000 + 13},
                                             {91, 60, 0x5000 + 30}}));
    EXPECT_EQ(records(4)[0].sizeY, kExtGroup);
}

TEST_F(StringTest, CopyFourDropsGlyphsThatWouldMeetTheObjectsEntries) {
    // Objects fill the list from the bottom and texts from the top. With 1022 entries taken only
    // 1022 and 1023 are free, so A and B are listed, C and D are dropped, and the cursor stops at
    // 1021.
    NormalPrtCnt_4_ = 1022;
    StringPrint_4_(T("ABCD"), 0, 0);
    StringManager_4_();
    EXPECT_EQ(listed(4).size(), 2u);
    EXPECT_EQ(StringPrtCnt_4_, 1021);
    EXPECT_TRUE(AssertLogHas("String Priority Work OverFlow"));
}

TEST_F(StringTest, GlyphsFindingNoRecordLeftAreDropped) {
    // With the record count at its limit no glyph gets a record, and neither the list cursor of
    // copy 2 nor the chain of copy 3 may move for a dropped one.
    Atb_Cnt = kVdcAtbRecords;
    StringPrint_2_(T("AB"), 0, 0);
    StringPrint(T("AB"), 0, 0);
    StringManager_2_();
    StringManager();
    EXPECT_EQ(StringPrtCnt_2_, 1023);
    EXPECT_EQ(level3(125), std::vector<int>{});
    EXPECT_TRUE(AssertLogHas("Sprite Record OverFlow"));
}

TEST_F(StringTest, TextsInADataImageAreReadOnlyToItsEnd) {
    installFonts();
    // The last bytes of copy 3's sequence image: no end code after them.
    const std::size_t at = seq3.append(3, 1);
    seq3.data()[at] = 'A';
    seq3.data()[at + 1] = 'B';
    seq3.data()[at + 2] = 'C';
    Install3(res3, seq3);
    // The image has grown and been installed again, so the font pointers are taken anew from its
    // data.
    SEQPTR_MINFNT = seq3.data() + debug3At;
    SEQPTR_KNJDAT = seq3.data() + kanji3At;
    // Starting at the second byte leaves B and C before the image ends. The width call below
    // starts at A and stops at the same end: three characters of 8 make 24.
    StringPrint(seq3.data() + at + 1, 0, 0);
    StringManager();
    EXPECT_EQ(glyphs(3), (std::vector<Glyph>{{0, 0, 'B'}, {8, 0, 'C'}}));
    EXPECT_TRUE(AssertLogHas("runs past the end of the data image"));
    EXPECT_EQ(StringLength(seq3.data() + at), 24);
    // A large-font text whose last code is cut in half.
    AssertLogClear();
    StringValueInawake();
    // The chain at 125 still holds the glyphs of B and C; cleared, it counts only the large-font
    // text. Three bytes are one whole code and half of another, hence one glyph.
    PriorityInit();
    Atb_Cnt = 2;
    KanjiStringPrint(seq3.data() + at, 0, 0);
    StringManager();
    EXPECT_EQ(level3(125).size(), 1u);
    EXPECT_TRUE(AssertLogHas("runs past the end of the data image"));
}

TEST_F(StringTest, AMissingOrShortFontDrawsNothingReportedOnce) {
    installFonts();
    SEQPTR_MINFNT = nullptr;
    // Two frames of two characters would give four reports if each failure were logged; exactly
    // one is expected.
    for (int f = 0; f < 2; ++f) {
        DebStringPrint(T("AB"), 0, 0);
        StringManager();
        StringValueInawake();
    }
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("Debug Font Data not found"));

    // Copy 4's large-font record cut short by the end of its image.
    seq4.resize(kanji4At + 8);
    Install4(res4, seq4);
    AssertLogClear();
    const auto codes = KanjiCodes({1, 2, 0xFFFF}, false);
    for (int f = 0; f < 2; ++f) {
        KanjiStringPrint_4_(codes.data(), 0, 0);
        StringManager_4_();
        StringValueInawake_4_();
    }
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("Kanji Font Data not found"));
}

// The frame driver lays every copy's texts out before the merge and frees them after it.
TEST_F(StringTest, TheInGameFrameShowsTheTextsOfItsFrameOnly) {
    ActvBlankAlloc();
    ActvStateClear();
    ActvInit_2_();
    ActvInit();
    ActvInit_4_();
    ColorStateClear();
    KeyReset();
    MapVer = 3;
    Prt_Cnt = 0;
    StringPrint_2_(T("A"), 10, 10);
    StringPrint(T("B"), 10, 30);
    StringPrint_4_(T("C"), 10, 50);
    WaitDisplayFrame_G_2_();
    std::string listedCodes;
    for (int i = 2; i < Prt_Cnt; ++i) {
        const VdcAtb r = VdcAtbLoad(VDCPrt_Addr[i]);
        // The merged list also carries the digits of copy 2's marker read-outs, so only the three
        // letters are collected. They are sorted afterwards because the order among the copies is
        // not what this test checks.
        if (r.code == 'A' || r.code == 'B' || r.code == 'C') listedCodes += char(r.code);
    }
    std::sort(listedCodes.begin(), listedCodes.end());
    EXPECT_EQ(listedCodes, "ABC");
    // The driver itself has freed the texts: all three indexes are back at 255 with no release
    // call in the test.
    EXPECT_EQ(StrBlankPtr_2_, 255);
    EXPECT_EQ(StrBlankPtr, 255);
    EXPECT_EQ(StrBlankPtr_4_, 255);
    // This state is global and not covered by the fixture's TearDown, so it is put back here
    // before another test runs.
    ColorStateClear();
    KeyReset();
    ActvBlankFree();
    ActvStateClear();
    MapVer = 0;
}

}  // namespace
