/*
 * Checks how maps, register words and copy 2's lists are decoded, by calling the format functions
 * directly with no layers set up. The first tests build maps in plain vectors, which needs no
 * image. The later ones install an image first, because there the end of the installed data limits
 * what may be read.
 */
#include "arcade/bg/bg_format.h"

#include <gtest/gtest.h>

#include <vector>

#include "bg_fixture.h"

namespace bg_testing {
namespace {

// A map in the machine's order, outside any image.
std::vector<std::uint8_t> HostMap(std::uint32_t flags, std::int16_t width, std::int16_t length,
                                  const std::vector<std::uint32_t>& cells) {
    // The header takes width and length as given, while the size comes from the cells, so the
    // caller must pass width times length of them.
    const std::size_t size = flags & kBgMapWide ? 4 : 2;
    std::vector<std::uint8_t> m(kBgMapHeader + size * cells.size());
    WriteHost32(m.data(), flags);
    WriteHost16(m.data() + 4, std::uint16_t(width));
    WriteHost16(m.data() + 6, std::uint16_t(length));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (size == 4)
            WriteHost32(m.data() + 8 + 4 * i, cells[i]);
        else
            WriteHost16(m.data() + 8 + 2 * i, std::uint16_t(cells[i]));
    }
    return m;
}

// A failed read is reported with its line and place, and the test goes on with 0 as the value.
std::uint32_t Read(const BgMap& m, int line, int place) {
    std::uint32_t w = 0;
    EXPECT_TRUE(BgMapCell(m, line, place, &w)) << line << "," << place;
    return w;
}

TEST(BgFormat, SixteenBitEntriesTakeTheMapFlagsAndWideEntriesStayAsTheyAre) {
    // The flags fill the upper half of a 16-bit entry: 0x05000000 with 0x0012 reads as 0x05000012.
    // Entry 0xFFFF must not be sign-extended, or it would overwrite the 5.
    const auto narrow = HostMap(0x05000000, 2, 1, {0x0012, 0xFFFF});
    const BgMap n = BgMapRead(3, narrow.data());
    EXPECT_EQ(Read(n, 0, 0), 0x05000012u);
    EXPECT_EQ(Read(n, 0, 0) >> 24, 5u);
    EXPECT_EQ(Read(n, 0, 1), 0x0500FFFFu);

    const auto wide = HostMap(kBgMapWide | 0x07000000, 1, 2, {0x01234567, 0xFF000001});
    const BgMap w = BgMapRead(3, wide.data());
    EXPECT_EQ(Read(w, 0, 0), 0x01234567u);
    EXPECT_EQ(Read(w, 1, 0), 0xFF000001u);
}

TEST(BgFormat, PlacesWrapToTheWidth) {
    std::vector<std::uint32_t> cells(14 * 2);
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = std::uint32_t(i);
    const auto map = HostMap(kBgMapWide, 14, 2, cells);
    const BgMap m = BgMapRead(3, map.data());
    const struct {
        int place;
        std::uint32_t read;
    } cases[] = {{-1, 13}, {14, 0}, {13, 13}, {-14, 0}, {-15, 13}, {29, 1}};
    // Negative places wrap as well: -15 is one before -14, which is place 0, so it reads 13. A
    // bare C++ remainder would leave it at -1.
    for (const auto& c : cases) {
        EXPECT_EQ(Read(m, 0, c.place), c.read) << c.place;
        EXPECT_EQ(Read(m, 1, c.place), 14 + c.read) << c.place;
    }
}

TEST(BgFormat, WordsOfTheRegisterPage) {
    EXPECT_EQ(BgScrollWord(-1, -1), 0x00FF01FFu);  // 9-bit x, 8-bit y
    // 0x345 cut to 9 bits is 0x145 in the low half, and 0x1F0 cut to 8 bits is 0xF0 in the high
    // half.
    EXPECT_EQ(BgScrollWord(0x345, 0x1F0), 0x00F00145u);
    // Priority 3 goes to the top byte, the 1 to bit 15, the shade 5 to bits 8 and up, and bank 12
    // to the low byte.
    EXPECT_EQ(BgAttrWord(3, 1, 5, 12), 0x0300850Cu);
    EXPECT_EQ(BgTileWord(0x7FFFF, 0xAB), 0xAB07FFFFu);
}

class BgFormatImageTest : public BgTest {};

TEST_F(BgFormatImageTest, EntriesPastTheImageAreNotRead) {
    // Header of a 4 x 4 map with room for five entries only.
    const std::size_t at = res3_.append(kBgMapHeader + 5 * 2);
    WriteHost32(res3_.data() + at, 0);
    WriteHost16(res3_.data() + at + 4, 4);
    WriteHost16(res3_.data() + at + 6, 4);
    Install3(res3_, seq3_);
    const BgMap m = BgMapRead(3, res3_.data() + at);
    EXPECT_EQ(m.entries, 16u);
    EXPECT_EQ(m.readable, 5u);
    std::uint32_t w;
    EXPECT_TRUE(BgMapCell(m, 1, 0, &w));
    EXPECT_FALSE(BgMapCell(m, 1, 1, &w));
    EXPECT_FALSE(BgMapCell(m, 3, 3, &w));
    // A header cut by the image's end gives no map.
    EXPECT_EQ(BgMapRead(3, res3_.data() + res3_.size() - 4).cells, nullptr);
}

TEST_F(BgFormatImageTest, CopyTwoListsEndAtTheirMarkTheImageOrFiftyEntries) {
    std::vector<std::uint32_t> words;
    for (int i = 0; i < 60; ++i) {
        // The second word packs the loop in its high half and the entries per line in its low
        // half, so entry 3 reads back as 3 and 7. No address is 0, so the end mark does not stop
        // this list.
        words.push_back(0x00034000u + 64);
        words.push_back(std::uint32_t(i) << 16 | 7);
    }
    ArcadeImage res2(ArcadeWindow::Resource2, 16);
    const std::size_t list = res2.addWords(words);
    Install2(res2);
    BgList2Entry e{};
    ASSERT_TRUE(BgList2At(2, res2.data() + list, 3, &e));
    EXPECT_EQ(e.address, 0x00034040u);
    EXPECT_EQ(e.loop, 3);
    EXPECT_EQ(e.perLine, 7);
    EXPECT_TRUE(BgList2At(2, res2.data() + list, 49, &e));
    // Entry 50 is present in the image, so it is the limit of fifty that refuses it.
    EXPECT_FALSE(BgList2At(2, res2.data() + list, 50, &e));
    // The last whole entry of the image, then nothing.
    const std::uint8_t* tail = res2.data() + res2.size() - 12;
    // Twelve bytes hold one entry of eight and half of the next, which must not be read in part.
    EXPECT_TRUE(BgList2At(2, tail, 0, &e));
    EXPECT_FALSE(BgList2At(2, tail, 1, &e));
}

}  // namespace
}  // namespace bg_testing
