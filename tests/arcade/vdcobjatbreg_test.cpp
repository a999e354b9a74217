/*
 * Checks the sprite record writer and the priority chains that link its records. VdcObjAtbReg
 * turns a kind and a source into the record at Atb_Cnt and moves the count on, while SetPriority
 * links records from that same count into the chain of a level. Both work on global memory and
 * tables, so the fixture resets these before each test and the tests set Atb_Cnt by hand.
 */
#include "arcade/sprite/vdcobjatbreg.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "arcade/assert_log.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "support/anm_data.h"

using testing_support::AnmData;
using testing_support::AnmPartDesc;

// GoogleTest finds this printer through the argument's type, so it stands outside the unnamed
// namespace. Without the int casts the 8-bit fields would print as characters.
void PrintTo(const VdcAtb& r, std::ostream* os) {
    *os << std::hex << "{x " << r.x << " y " << r.y << " sx " << int(r.sizeX) << " zx " << int(r.zoomX)
        << " sy " << int(r.sizeY) << " zy " << int(r.zoomY) << " pal " << int(r.palette) << " bank "
        << int(r.bank) << " code " << r.code << "}";
}

namespace {

class VdcObjAtbRegTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VdcMemoryAlloc();
        PriorityInit();
        // Records 0 and 1 are the ones kinds 0 and 1 write, so the first free record is 2.
        Atb_Cnt = 2;
        AssertLogClear();
    }
    void TearDown() override { VdcMemoryFree(); }
};

// Both positions keep 10 bits and x also carries 0x1000: an x of -4 becomes 0x3FC, then 0x13FC.
VdcAtb rec(int x, int y, int sizeX, int zoomX, int sizeY, int zoomY, int palette, int bank, int code) {
    VdcAtb r;
    r.x = std::uint16_t((x & 0x3FF) | 0x1000);
    r.y = std::uint16_t(y & 0x3FF);
    r.sizeX = std::uint8_t(sizeX), r.zoomX = std::uint8_t(zoomX);
    r.sizeY = std::uint8_t(sizeY), r.zoomY = std::uint8_t(zoomY);
    r.palette = std::uint8_t(palette), r.bank = std::uint8_t(bank), r.code = std::uint16_t(code);
    return r;
}

TEST_F(VdcObjAtbRegTest, TheWritersRecords) {
    const auto part = AnmData({{AnmPartDesc{
        .dx = -6, .dy = 9, .sizeX = 0x61, .sizeY = 0x41, .palette = 0x21, .bank = 0x93, .code = 0x4321}}});
    const auto frame = AnmData({{AnmPartDesc{.code = 0x0777}}});
    auto src = [&] {
        VdcAtbSource s;
        s.part = part.data();
        s.x = 100;
        s.y = 50;
        return s;
    };
    struct Case {
        const char* name;
        int kind;
        VdcAtbSource source;
        VdcAtb expected;
    };
    std::vector<Case> cases;
    {
        // The object ignores the part's offset, and group 2 adds 0x20 to sizeY: 0x41 becomes 0x61.
        VdcAtbSource s = src();
        s.group = 2, s.palette = 5;
        cases.push_back({"object", 2, s, rec(100, 50, 0x61, 63, 0x61, 63, 5, 0x93, 0x4321)});
    }
    {
        // sizeX loses 0x20 and gains 0x80 from the flip, 0x61 to 0xC1. sizeY gains 0x20 from group
        // 2 and 0x80 from the flip, 0x41 to 0xE1.
        VdcAtbSource s = src();
        s.zoomX = 40, s.zoomY = 41, s.flipX = 0x80, s.flipY = 0x40, s.group = 2;
        cases.push_back({"effect", 4, s, rec(100, 50, 0xC1, 40, 0xE1, 41, 0x21, 0x93, 0x4321)});
        s.flipX = s.flipY = 0, s.palette = 9, s.group = 1;
        cases.push_back({"effect with its palette", 4, s, rec(100, 50, 0x41, 40, 0x51, 41, 9, 0x93, 0x4321)});
    }
    {
        VdcAtbSource s = src();
        s.sizeX = 3, s.sizeY = 4, s.zoomX = 10, s.zoomY = 11, s.palette = 6, s.bank = 7;
        cases.push_back({"shot", 5, s, rec(100, 50, 3, 10, 4, 11, 6, 7, 0x4321)});
    }
    {
        // Unflipped bullets add the part's offset: 100 - 6 = 94 and 50 + 9 = 59. Class 2 ignores
        // the flip word. Class 5 obeys it, taking off the offset and 16 more: 100 + 6 - 16 = 90
        // and 50 - 9 - 16 = 25.
        VdcAtbSource s = src();
        s.sizeClass = 2, s.flipWord = 0x8080;
        cases.push_back({"small bullet", 6, s, rec(94, 59, 0, 63, 0x10, 63, 0x21, 0, 0x4321)});
        s.sizeClass = 5;
        cases.push_back({"flipped bullet", 6, s, rec(90, 25, 0x80, 63, 0x90, 63, 0x21, 0, 0x4321)});
        s.flipWord = 0;
        cases.push_back({"large bullet", 6, s, rec(94, 59, 0, 63, 0x10, 63, 0x21, 0, 0x4321)});
    }
    {
        // The item takes its code from codePart; the overlay gets the same source but keeps the
        // part's code.
        VdcAtbSource s = src();
        s.codePart = frame.data();
        cases.push_back({"item", 7, s, rec(94, 59, 0x61, 63, 0x51, 63, 0x21, 0x93, 0x0777)});
        cases.push_back({"overlay", 8, s, rec(94, 59, 0x61, 63, 0x61, 63, 0x21, 0x93, 0x4321)});
    }
    cases.push_back({"marker", 9, VdcAtbSource{}, rec(200, 10, 0, 63, 0x30, 63, 0, 0, 31)});
    {
        // The zoom of 1 and the bank 0x55 must not reach the record.
        VdcAtbSource s = src();
        s.sizeX = 2, s.sizeY = 3, s.palette = 4, s.bank = 0x55, s.zoomX = 1;
        cases.push_back({"hit box", 10, s, rec(100, 50, 2, 63, 3, 63, 4, 0, 15)});
    }
    {
        VdcAtbSource s;
        s.x = -4, s.y = 600, s.sizeX = 1, s.zoomX = 20, s.sizeY = 0x32, s.zoomY = 21, s.palette = 3;
        s.bank = 0x0A, s.code = 0x0ABC;
        cases.push_back({"glyph", 11, s, rec(-4, 600, 1, 20, 0x32, 21, 3, 0x0A, 0x0ABC)});
    }
    for (const Case& c : cases) {
        Atb_Cnt = 2;
        VdcObjAtbReg(c.kind, &c.source);
        ASSERT_EQ(Atb_Cnt, 3) << c.name;
        EXPECT_EQ(VdcAtbLoad(2), c.expected) << c.name;
    }
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(VdcObjAtbRegTest, KindsZeroAndOneRestartTheRecords) {
    Atb_Cnt = 40;
    VdcObjAtbReg(0, nullptr);
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(VdcAtbLoad(0), rec(0x3F0, 0x3F0, 0, 63, 0, 63, 0, 0, 0));
    EXPECT_EQ(VdcAtbLoad(1), rec(0x3F0, 0x3F0, 0, 63, 0, 63, 0, 0, 0));
    Atb_Cnt = 40;
    VdcObjAtbReg(1, nullptr);
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(VdcAtbLoad(0), rec(0x1C0, 0x200, 0, 63, 0, 63, 0, 0, 3));
    EXPECT_EQ(VdcAtbLoad(1), rec(0, 0x200, 13, 63, 0x31, 63, 0, 0, 3));
    VdcObjAtbReg(3, nullptr);
    EXPECT_EQ(Atb_Cnt, 2);
}

TEST_F(VdcObjAtbRegTest, BadCallsWriteNothing) {
    // Two kinds out of range, a source with no part and a null source: one report each.
    VdcAtbSource noPart;
    VdcObjAtbReg(12, &noPart);
    VdcObjAtbReg(-1, &noPart);
    VdcObjAtbReg(4, &noPart);
    VdcObjAtbReg(5, nullptr);
    EXPECT_EQ(Atb_Cnt, 2);
    EXPECT_EQ(AssertLogCount(), 4);
    EXPECT_TRUE(AssertLogHas("Unknown Sprite Writer"));
    EXPECT_TRUE(AssertLogHas("without Data"));
    // The last record is 895: the next one would lie in the merged list.
    Atb_Cnt = kVdcAtbRecords - 1;
    VdcObjAtbReg(9, nullptr);
    EXPECT_EQ(Atb_Cnt, kVdcAtbRecords);
    AssertLogClear();
    // Record 896 would begin exactly at VDCPrt_Addr[0], so a write past the end would show in this
    // word.
    const std::uint16_t before = VDCPrt_Addr[0];
    VdcObjAtbReg(9, nullptr);
    EXPECT_EQ(Atb_Cnt, kVdcAtbRecords);
    EXPECT_TRUE(AssertLogHas("Sprite Record OverFlow"));
    EXPECT_EQ(VDCPrt_Addr[0], before);
}

std::vector<int> chain(int level) {
    std::vector<int> out;
    // Link 0 ends a chain, so record 0 can't be a member. The size limit stops a chain that loops.
    for (int r = PriorityTbl[level]; r && out.size() < 2000; r = AtbLinkTbl[r]) out.push_back(r);
    return out;
}

TEST_F(VdcObjAtbRegTest, SetPriorityLinksBlocksInFrontOfTheLevel) {
    // SetPriority leaves Atb_Cnt alone, so the test moves it. A block goes in front as a whole and
    // keeps its own order.
    Atb_Cnt = 10;
    SetPriority(40, 3);
    Atb_Cnt = 13;
    SetPriority(40, 0);  // a count of 0 links one record
    Atb_Cnt = 14;
    SetPriority(41, 1);
    EXPECT_EQ(chain(40), (std::vector<int>{13, 10, 11, 12}));
    EXPECT_EQ(chain(41), (std::vector<int>{14}));
    ClrPriority(0x100 | 40);  // taken as level 40
    EXPECT_TRUE(chain(40).empty());
    // Levels past 127 go to 127 (never drawn) and are reported.
    SetPriority(300, 1);
    EXPECT_EQ(chain(127), (std::vector<int>{14}));
    EXPECT_TRUE(AssertLogHas("Priority Level out of range"));
    // Records past the last one are not linked.
    Atb_Cnt = kVdcAtbRecords - 2;
    // Starting at 894, the block of 4 is cut to records 894 and 895.
    SetPriority(5, 4);
    EXPECT_EQ(chain(5), (std::vector<int>{kVdcAtbRecords - 2, kVdcAtbRecords - 1}));
    Atb_Cnt = kVdcAtbRecords;
    SetPriority(6, 1);
    EXPECT_TRUE(chain(6).empty());
    PriorityInit();
    EXPECT_TRUE(chain(5).empty());
}

}  // namespace
