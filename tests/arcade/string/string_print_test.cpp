// The prints, the free stack, the freeing and the widths of the three copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "arcade/string/string_fixture.h"

using namespace string_test;

namespace {

// One copy's calls, so that what the copies share is tested for each.
struct Api {
    const char* name;
    int copy;
    std::uint16_t (*print)(const std::uint8_t*, std::int16_t, std::int16_t);
    std::uint16_t (*decL)(const std::int32_t*, std::int16_t, std::int16_t, std::int16_t);
    void (*manager)();
    void (*release)();
    // Pointers, because the tests both read the index and set it to reach the edge cases.
    std::int16_t* top;
    std::int16_t* count;
    std::uint16_t* blank;
    // Accessors rather than a buffer pointer, since copy 3's objects are of another type than
    // those of copies 2 and 4.
    std::uint8_t (*state)(int);
    std::uint16_t (*flags)(int);
    std::int16_t (*awake)();
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// Api.
const Api kApis[] = {
    {"copy2", 2, StringPrint_2_, ValuePrintDecL_2_, StringManager_2_, StringValueInawake_2_, &StrBlankPtr_2_,
     &AnmObjCnt_2_, BufBlank_2_, [](int n) { return AnmObjBuf_2_[n].state; },
     [](int n) { return AnmObjBuf_2_[n].flags; }, AnmObjAwake_2_},
    {"copy3", 3, StringPrint, ValuePrintDecL, StringManager, StringValueInawake, &StrBlankPtr, &AnmObjCnt,
     BufBlank, [](int n) { return AnmObjBuf[n].state; }, [](int n) { return AnmObjBuf[n].flags; },
     AnmObjAwake},
    {"copy4", 4, StringPrint_4_, ValuePrintDecL_4_, StringManager_4_, StringValueInawake_4_, &StrBlankPtr_4_,
     &AnmObjCnt_4_, BufBlank_4_, [](int n) { return AnmObjBuf_4_[n].state; },
     [](int n) { return AnmObjBuf_4_[n].flags; }, AnmObjAwake_4_},
};

class PrintTest : public StringTest, public ::testing::WithParamInterface<Api> {};

INSTANTIATE_TEST_SUITE_P(Copies, PrintTest, ::testing::ValuesIn(kApis),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrintTest, PrintsTakeTheTopOfTheFreeStackAndTheFrameFreesThemAll) {
    const Api& a = GetParam();
    std::int32_t v = 7;
    const std::uint16_t first = a.print(T("A"), 10, 20);
    const std::uint16_t second = a.decL(&v, 10, 40, 0);
    // The index names the next free entry and moves down after each take: 255, then 254, leaving
    // 253. Texts and numbers share the one stack.
    EXPECT_EQ(first, a.blank[255]);
    EXPECT_EQ(second, a.blank[254]);
    EXPECT_EQ(*a.top, 253);
    EXPECT_EQ(a.state(first), kAnmText);
    EXPECT_EQ(a.state(second), kAnmValue);
    EXPECT_EQ(a.flags(first) & kAnmHidden, 0);
    a.release();
    EXPECT_EQ(*a.top, 255);
    for (std::uint16_t n : {first, second}) {
        EXPECT_EQ(a.state(n), kAnmFree);
        // Freeing leaves the hidden flag as the only one set, while a print clears it.
        EXPECT_EQ(a.flags(n), kAnmHidden);
    }
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_P(PrintTest, APrintWhoseNumberAnAnimationObjectHoldsIsRefused) {
    const Api& a = GetParam();
    *a.top = 3;
    // Animation objects take numbers from the bottom of the same stack that prints take from the
    // top. With the index at 3, the next print would be handed entry 3, which is now in use.
    for (int i = 0; i < 4; ++i) ASSERT_GE(a.awake(), 0);  // takes entries 0..3
    const std::uint16_t live = a.blank[3];
    AssertLogClear();
    EXPECT_EQ(a.print(T("A"), 0, 0), kStrNone);
    EXPECT_TRUE(AssertLogHas("String Buffer OverFlow"));
    // A refused print must not move the index, or the later release would no longer match what was
    // taken.
    EXPECT_EQ(*a.top, 3);
    EXPECT_NE(a.state(live), kAnmText);
}

TEST_P(PrintTest, ANullTextOrVariableIsRefused) {
    const Api& a = GetParam();
    EXPECT_EQ(a.print(nullptr, 0, 0), kStrNone);
    EXPECT_EQ(a.decL(nullptr, 0, 0, 2), kStrNone);
    // Both refusals happen before an entry is taken; each makes its own report.
    EXPECT_EQ(*a.top, 255);
    EXPECT_EQ(AssertLogCount(), 2);
    EXPECT_TRUE(AssertLogHas("String Data is NULL"));
}

TEST_F(StringTest, WhatEveryPrintSets) {
    StringCrOffsetSet_2_(14);
    // Leftovers are put into the entry the next print will get, so the zeros expected below prove
    // that the print clears them.
    AnmObjBuf_2_[BufBlank_2_[255]].palette = 9;
    AnmObjBuf_2_[BufBlank_2_[255]].alpha = 0x70;
    const std::uint16_t n = StringPrint_2_(T("A"), 30, 40);
    const AnmObjRec& r = AnmObjBuf_2_[n];
    EXPECT_EQ(r.x, 30);
    EXPECT_EQ(r.y, 40);
    EXPECT_EQ(r.mode, kStrNormal);
    EXPECT_EQ(r.lineOffset, 14);
    EXPECT_EQ(r.attribute & 3, 3);
    EXPECT_EQ(r.zoomX, 63);
    EXPECT_EQ(r.zoomY, 63);
    EXPECT_EQ(r.level, 127);
    EXPECT_EQ(r.palette, 0);
    EXPECT_EQ(r.alpha, 0);

    std::int16_t w = 0;
    const std::uint16_t v = ValuePrintDecW_4_(&w, 0, 0, kValAlignRight);
    EXPECT_EQ(AnmObjBuf_4_[v].mode, 8);
    EXPECT_EQ(AnmObjBuf_4_[v].valueFlags, kValRight);
    // A debug number has the mode of the plain one with bit 15 set: 8 becomes 0x8008, which is
    // negative in the signed field and therefore needs the cast to compare equal.
    EXPECT_EQ(AnmObjBuf_4_[DebValuePrintDecW_4_(&w, 0, 0)].mode, std::int16_t(0x8008));
}

TEST_F(StringTest, CopyThreeKeepsThePaletteAndGivesDebugPrintsTheirOwnPriority) {
    // The same leftover palette as in the copy 2 test, but copy 3's print keeps it, so a caller
    // sees the colour of the entry's last use unless it sets one.
    AnmObjBuf[BufBlank[255]].palette = 9;
    const std::uint16_t n = StringPrint(T("A"), 0, 0);
    EXPECT_EQ(AnmObjBuf[n].palette, 9);
    EXPECT_EQ(AnmObjBuf[n].group, 3);
    EXPECT_EQ(AnmObjBuf[n].level, 125);
    // The priority set here reaches debug texts and debug numbers only; the normal number print
    // below stays at 125.
    DebStringPrtSet(100);
    std::int8_t b = 0;
    EXPECT_EQ(AnmObjBuf[DebStringPrint(T("A"), 0, 0)].level, 100);
    EXPECT_EQ(AnmObjBuf[DebValuePrintHexB(&b, 0, 0)].level, 100);
    EXPECT_EQ(AnmObjBuf[ValuePrintHexB(&b, 0, 0, 0)].level, 125);
    // Copies 2 and 4 print debug texts at their text priority.
    EXPECT_EQ(AnmObjBuf_4_[DebStringPrint_4_(T("A"), 0, 0)].level, 127);
}

TEST_F(StringTest, LargeFontLineOffsets) {
    const auto codes = KanjiCodes({1, 0xFFFF}, false);
    SetKanjiCrOffSet(23);
    SetKanjiCrOffSet_4_(25);
    // Copy 2's large font does not follow the line offset of its normal texts: 40 is set, 19 is
    // used.
    StringCrOffsetSet_2_(40);
    EXPECT_EQ(AnmObjBuf_2_[KanjiStringPrint_2_(codes.data(), 0, 0)].lineOffset, 19);
    EXPECT_EQ(AnmObjBuf[KanjiStringPrint(codes.data(), 0, 0)].lineOffset, 23);
    EXPECT_EQ(AnmObjBuf_4_[KanjiStringPrint_4_(codes.data(), 0, 0)].lineOffset, 25);
}

TEST_F(StringTest, FreeingOneTypeKeepsTheOthersTogetherAboveTheTopIndex) {
    std::int32_t v = 1;
    const std::uint16_t t1 = StringPrint(T("A"), 0, 0);
    const std::uint16_t n1 = ValuePrintDecL(&v, 0, 0, 0);
    const std::uint16_t t2 = StringPrint(T("B"), 0, 0);
    const std::uint16_t n2 = ValuePrintDecL(&v, 0, 0, 0);
    // Four prints in turn hold entries 255 down to 252. Freeing the two texts raises the index
    // from 251 to 253, and the numbers must be moved up to 254 and 255 so that everything above
    // the index is still in use.
    StringInawake();
    EXPECT_EQ(StrBlankPtr, 253);
    EXPECT_EQ(AnmObjBuf[t1].state, kAnmFree);
    EXPECT_EQ(AnmObjBuf[t2].state, kAnmFree);
    std::vector<int> kept{BufBlank[254], BufBlank[255]};
    std::sort(kept.begin(), kept.end());
    std::vector<int> numbers{n1, n2};
    // Both lists are sorted because the order of the kept numbers among themselves is not fixed by
    // the test.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(kept, numbers);
    // The freed texts are the next numbers handed out.
    const int next = StringPrint(T("C"), 0, 0);
    EXPECT_TRUE(next == t1 || next == t2);

    std::int16_t w = 0;
    const std::uint16_t a = StringPrint_4_(T("A"), 0, 0);
    const std::uint16_t b = ValuePrintDecW_4_(&w, 0, 0, 0);
    // The reverse case in copy 4: the number is freed and the text, already at 255, stays there.
    ValueInawake_4_();
    EXPECT_EQ(StrBlankPtr_4_, 254);
    EXPECT_EQ(BufBlank_4_[255], a);
    EXPECT_EQ(AnmObjBuf_4_[b].state, kAnmFree);
    EXPECT_EQ(AnmObjBuf_4_[a].state, kAnmText);
}

TEST_F(StringTest, CopyTwoReportsMoreFreedThanTaken) {
    // 255 is the index of a full stack, so 256 stands for one release too many. The release
    // reports it and sets the index back to 255.
    StrBlankPtr_2_ = 256;
    StringValueInawake_2_();
    EXPECT_EQ(StrBlankPtr_2_, 255);
    ASSERT_NE(AssertLogLast(), nullptr);
    EXPECT_STREQ(AssertLogLast()->location, "string.c  StringValueInawake_2_()");
    EXPECT_STREQ(AssertLogLast()->message, "Buf UnderFlow");
}

TEST_F(StringTest, Widths) {
    // Copies 2 and 4: every character up to the end 0, line breaks included.
    EXPECT_EQ(StringLength_2_(T("AB")), 16);
    // The break adds no width and does not start a new count: 8 + 0 + 8 = 16, where copy 3 would
    // measure the lines apart.
    EXPECT_EQ(StringLength_4_(T("A\xFE"
                                "B")),
              16);
    EXPECT_EQ(StringLength_2_(T("")), 0);
    // A code past the width table has no width.
    EXPECT_EQ(StringLength_2_(T("A\x80"
                                "B")),
              16);
    // A sum with bit 15 set gives 0.
    const std::string wide(2048, '\x01');  // 2048 x 16 = 32768
    EXPECT_EQ(StringLength_4_(T(wide.c_str())), 0);
    // Copy 3: the widest line, 250..253 counting 10.
    EXPECT_EQ(StringLength(T("AB\xFE"
                             "ABC\xFF"
                             "ABCDEFG")),
              24);
    EXPECT_EQ(StringLength(T("\xFA\xFD")), 20);
    // The character after a break counts even when it ends the text.
    EXPECT_EQ(StringLength(T("\xFE")), 5);
    // Extended widths: letters their own, others 9.
    EXPECT_EQ(ExStringLength(T("WIN")), 28);
    EXPECT_EQ(ExStringLength_4_(T("WI N\xFE"
                                  "A")),
              10 + 4 + 9 + 9);
    // Large font: 15 per code of the longest line.
    const auto big = KanjiCodes({1, 2, 0xFFFE, 3, 4, 5, 0xFFFF}, true);
    const auto little = KanjiCodes({1, 2, 0xFFFE, 3, 4, 5, 0xFFFF}, false);
    EXPECT_EQ(KanjiLength_2_(big.data()), 45);
    EXPECT_EQ(KanjiLength(little.data()), 45);
    EXPECT_EQ(KanjiLength_4_(little.data()), 45);
    // Read in the wrong byte order the break 0xFFFE becomes 0xFEFF, an ordinary code, while 0xFFFF
    // is the same either way and still ends the text: 6 * 15 = 90.
    EXPECT_EQ(KanjiLength_2_(little.data()), 90);  // 0x0100, 0x0200, 0xFEFF, ...: one line of six
}

TEST_F(StringTest, CentredPrints) {
    // 14 codes of 16 pixels and a 6-pixel one: 230 pixels.
    static const std::string wide = std::string(14, '\x01') + "'";
    // Centring is over 224 pixels: (224 - 230) / 2 = -3, so a text wider than the screen starts
    // left of it. An empty text lands on the middle, 112.
    EXPECT_EQ(AnmObjBuf_2_[CenterStringPrint_2_(T(wide.c_str()), 50)].x, -3);
    EXPECT_EQ(AnmObjBuf_2_[CenterStringPrint_2_(T(""), 50)].x, 112);
    const std::uint16_t n = CenterStringPrint_4_(T("ABC"), 60);
    EXPECT_EQ(AnmObjBuf_4_[n].x, 100);
    EXPECT_EQ(AnmObjBuf_4_[n].y, 60);
    EXPECT_EQ(AnmObjBuf_4_[n].mode, kStrNormal);
    // Rounded down.
    EXPECT_EQ(AnmObjBuf_4_[CenterStringPrint_4_(T((std::string(14, '\x01') + ",").c_str()), 0)].x, -4);
}

TEST_F(StringTest, CentredLinesOfCopyThree) {
    StringCrOffsetSet(12);
    // The second line will take entry 254; its leftover 7 must be gone afterwards, unlike with
    // copy 3's plain print.
    AnmObjBuf[BufBlank[254]].palette = 7;
    const std::uint16_t last = CenterStringPrintCR(T("AB\xFE"
                                                     "C\xFF"),
                                                   100, 16, 6);
    EXPECT_EQ(StrBlankPtr, 253);
    const AnmObjRec3& a = AnmObjBuf[BufBlank[255]];
    const AnmObjRec3& c = AnmObjBuf[BufBlank[254]];
    EXPECT_EQ(last, BufBlank[254]);
    // Each line is an object of its own, centred by its own width: (224 - 16) / 2 = 104 and (224 -
    // 8) / 2 = 108. The distance between lines is the argument, 100 - 16 = 84, not the line offset
    // of 12. The call returns the last line's number.
    EXPECT_EQ(a.x, 104);
    EXPECT_EQ(a.y, 100);
    EXPECT_EQ(c.x, 108);
    EXPECT_EQ(c.y, 84);
    EXPECT_EQ(c.group, 2);
    EXPECT_EQ(c.palette, 0);
    EXPECT_EQ(c.lineOffset, 12);
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data), "AB");
    EXPECT_STREQ(reinterpret_cast<const char*>(c.data), "C");
    // A text ended by 0 prints no object for its last line; nothing at all gives 0.
    StringValueInawake();
    EXPECT_EQ(CenterStringPrintCR(T("AB"), 100, 16, 0), 0);
    EXPECT_EQ(StrBlankPtr, 255);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(StringTest, CentredLinesCutToTheBuffer) {
    std::string text(70, 'A');  // one line too long
    text += '\xFE';
    for (int i = 0; i < 11; ++i) text += "B\xFE";  // eleven more lines
    text += '\xFF';
    CenterStringPrintCR(T(text.c_str()), 300, 10, 0);
    // Twelve lines are given and only kCenterLines of them become objects; the rest are reported
    // as dropped.
    EXPECT_EQ(StrBlankPtr, 255 - kCenterLines);
    const AnmObjRec3& first = AnmObjBuf[BufBlank[255]];
    // The 70 letters are cut to 59, with the text still ended by 0 in its buffer.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.data)), std::string(59, 'A'));
    EXPECT_TRUE(AssertLogHas("line cut"));
    EXPECT_TRUE(AssertLogHas("lines dropped"));
}

}  // namespace
