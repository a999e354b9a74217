/*
 * Runs copy 4's checksum display on resource images built in memory and reads the outcome back
 * from the text objects it prints. The fixture writes a table into the image and installs it,
 * DispCheckSum_4_ prints a line for an entry of a known kind, and the tests compare those lines,
 * the free-stack index and the report log. Results are kept from one call to the next, so the
 * checksum state is reset before and after each test.
 */
#include "arcade/string/checksum_4.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "arcade/string/string_fixture.h"

using namespace string_test;

namespace {

class CheckSumTest : public StringTest {
  protected:
    void SetUp() override {
        StringTest::SetUp();
        CheckSumReset_4_();
    }
    void TearDown() override {
        CheckSumReset_4_();
        StringTest::TearDown();
    }
    // Copy 4's resource image with a checksum table of these entries
    // (kind, number, area address, length, stored value).
    void table(const std::vector<std::array<std::uint32_t, 5>>& entries) {
        // A 4-byte head holds the entry count in its first two bytes, and 16 bytes follow for each
        // entry: two entries make 36 bytes.
        const std::size_t at = res4.append(4 + 16 * entries.size());
        res4.put16(at, std::uint16_t(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::size_t e = at + 4 + 16 * i;
            res4.put16(e, std::uint16_t(entries[i][0]));
            res4.put16(e + 2, std::uint16_t(entries[i][1]));
            res4.put32(e + 4, entries[i][2]);
            res4.put32(e + 8, entries[i][3]);
            res4.put32(e + 12, entries[i][4]);
        }
        testing_support::ArcadeResourceHeader h;
        h.checksumAt = res4.address(at);
        res4.putResourceHeader(h);
        Install4(res4, seq4);
    }
    // Prints take free-stack entries from index 255 downwards, so back 0 is the first line printed
    // and back 1 the second.
    static std::string line(int back) {
        return reinterpret_cast<const char*>(AnmObjBuf_4_[BufBlank_4_[255 - back]].data);
    }
};

TEST_F(CheckSumTest, ListsEveryEntryWithItsMark) {
    installFonts();
    const std::size_t area = res4.addRecord(10, 1);  // bytes 1..10: sum 55
    const std::uint32_t address = res4.address(area);
    table({{0, 1, address, 10, 55},
           {1, 2, address, 10, 54},
           {0, 3, 0x01000000, 4, 0},
           {7, 4, address, 1, 0},
           {1, 0x1F, address, 4096, 0}});
    AssertLogClear();
    DispCheckSum_4_();
    // Five entries give four lines: the one of kind 7 is reported and takes no text object.
    ASSERT_EQ(StrBlankPtr_4_, 255 - 4);
    // The number shown is the stored value, not the sum taken: the area adds up to 55 (0x37), yet
    // the second line reads 36, its stored 54, and is marked NG.
    EXPECT_EQ(line(0), "CHAR  01 00000037 OK");
    EXPECT_EQ(line(1), "SOUND 02 00000036 NG");
    EXPECT_EQ(line(2), "CHAR  03 00000000 Check");
    EXPECT_EQ(line(3), "SOUND 1F 00000000 Check");
    EXPECT_TRUE(AssertLogHas("Unknown CheckSum Kind"));
    const AnmObjRec& first = AnmObjBuf_4_[BufBlank_4_[255]];
    EXPECT_EQ(first.mode, kStrDebug);
    EXPECT_EQ(first.x, 16);
    EXPECT_EQ(first.y, 296);
    EXPECT_EQ(AnmObjBuf_4_[BufBlank_4_[254]].y, 286);
    // Laid out in the debug font.
    StringManager_4_();
    std::vector<Glyph> g;
    for (const Glyph& k : glyphs(4))
        if (k.y == 296) g.push_back(k);
    ASSERT_EQ(g.size(), 20u);  // every character, spaces included

    EXPECT_EQ(g[0], (Glyph{16, 296, std::uint16_t(kDebugFirst4 + 'C' - 32)}));
    EXPECT_EQ(g[1].x, 22);

    // The next frame shows the same lines; the sums are not taken again.
    StringValueInawake_4_();
    // Kind 7 was reported on the first call; a log that stays empty here shows the table was not
    // walked a second time.
    AssertLogClear();
    DispCheckSum_4_();
    EXPECT_EQ(StrBlankPtr_4_, 255 - 4);
    EXPECT_EQ(line(0), "CHAR  01 00000037 OK");
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(CheckSumTest, ATableCutShortShowsWhatItHolds) {
    installFonts();
    const std::size_t area = res4.addRecord(2, 0);
    table({{0, 1, res4.address(area), 2, 1}, {0, 2, res4.address(area), 2, 1}});
    res4.resize(res4.size() - 1);  // the second entry loses its last byte
    Install4(res4, seq4);
    AssertLogClear();
    DispCheckSum_4_();
    EXPECT_EQ(StrBlankPtr_4_, 254);
    EXPECT_EQ(line(0), "CHAR  01 00000001 OK");
    EXPECT_TRUE(AssertLogHas("runs past the end"));
}

TEST_F(CheckSumTest, NoTableNoLines) {
    DispCheckSum_4_();
    EXPECT_EQ(StrBlankPtr_4_, 255);
    EXPECT_TRUE(AssertLogHas("no resource header"));
}

}  // namespace
