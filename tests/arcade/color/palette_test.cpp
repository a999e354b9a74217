/*
 * Loads palettes by each route the colour code offers and reads the colours back from palette
 * memory. The PaletteTest cases build a data image with colour sets and lists, install it for the
 * copy under test, queue a load and run the vblank that carries it out. Lists name their targets
 * by image address, so the image must be complete before Install. The ColorTest cases cover the
 * reports, boot tables and whole-set load of single copies.
 */
#include "arcade/color/palette.h"

#include <gtest/gtest.h>

#include <cstring>

#include "color_fixture.h"

namespace color_testing {
namespace {

using testing_support::ArcadeImage;

class PaletteTest : public ColorCopyTest {
  protected:
    // A colour set in the image; its offset.
    std::size_t AddSet(std::uint32_t w) {
        // An offset is handed back rather than a pointer: Address turns it into a word for a list
        // and At into a pointer for a call.
        const std::size_t at = res_.append(kPaletteBytes);
        const auto set = Uniform(w);
        std::memcpy(res_.data() + at, set.data(), kPaletteBytes);
        return at;
    }
    std::uint32_t Address(std::size_t at) const { return res_.address(at); }
    const std::uint8_t* At(std::size_t at) { return res_.data() + at; }
    // Call this first in a test that needs the image. It replaces res_ with one in the window of
    // the copy under test, so offsets taken earlier no longer apply.
    void Build() {
        res_ = ArcadeImage(ResourceWindow(GetParam()), GetParam().copy == 2 ? 440700 : 64);
        // The two sets differ from each other and from zero, so a colour read back tells which set
        // was loaded, if any.
        a_ = AddSet(0x00A0A0A0);
        b_ = AddSet(0x00B0B0B0);
    }

    ArcadeImage res_{testing_support::ArcadeWindow::Resource2};
    std::size_t a_ = 0, b_ = 0;
};

TEST_P(PaletteTest, PltSetLoadsConsecutivePalettesWithoutWrapping) {
    const ColorApi& c = GetParam();
    std::vector<std::uint8_t> data = Uniform(0x00010203);
    const auto second = Uniform(0x00040506);
    data.insert(data.end(), second.begin(), second.end());
    // Two palettes from 255 on: the second must land at 256 and leave palette 0 alone.
    c.pltSet(255, 2, data.data());
    c.vblank();
    EXPECT_EQ(Color(c, 255, 15), 0x00010203u);
    // Palette 256 lies beyond the 256 palettes, where 8-bit graphics read.
    EXPECT_EQ(Color(c, 256, 0), 0x00040506u);
    EXPECT_EQ(Color(c, 0, 0), 0u);
}

TEST_P(PaletteTest, BlockListSkipsEndsAndWrapsPast255) {
    const ColorApi& c = GetParam();
    Build();
    // From palette 254 the words mean: keep 254, set a to 255, set b to 0, stop. The address after
    // the end word would reach palette 1 if the walk went on.
    const std::uint32_t words[] = {kPltBlockSkip, Address(a_), Address(b_), kPltBlockEnd, Address(a_)};
    const std::size_t list = res_.addWords(words);
    Install(c, res_);
    // A colour of its own, so that a skipped palette can be told from one cleared to zero.
    Fill(c, 254, 0x00123456);
    c.pltBlockSet(254, At(list));
    c.vblank();
    EXPECT_EQ(Color(c, 254, 0), 0x00123456u);  // skipped
    EXPECT_EQ(Color(c, 255, 7), 0x00A0A0A0u);
    EXPECT_EQ(Color(c, 0, 7), 0x00B0B0B0u);  // wrapped
    EXPECT_EQ(Color(c, 1, 0), 0u);           // after the end word
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_P(PaletteTest, ABrokenBlockListStopsAtTheImageEnd) {
    const ColorApi& c = GetParam();
    Build();
    // The image ends with a list that has no end word; its second address
    // names colours that start 32 bytes before the image's end.
    const std::size_t list = res_.addWords(std::vector<std::uint32_t>{Address(a_), 0});
    // The second word can be filled in only now, because the address depends on the final size of
    // the image.
    res_.put32(list + 4, res_.address(res_.size() - 32));
    Install(c, res_);
    c.pltBlockSet(10, At(list));
    c.vblank();
    EXPECT_EQ(Color(c, 10, 0), 0x00A0A0A0u);
    EXPECT_EQ(Color(c, 11, 0), 0u);
    // There are two reports: the 32 bytes left are too few for a palette, so palette 11 stays
    // empty, and the walk then finds no further word.
    EXPECT_TRUE(AssertLogHas("palette block runs past the data image"));
    EXPECT_TRUE(AssertLogHas("palette block list runs past the data image"));
}

TEST_P(PaletteTest, ProgramListQueuesTheBlockListsOfItsTaggedEntries) {
    const ColorApi& c = GetParam();
    Build();
    const std::size_t listA = res_.addWords(std::vector<std::uint32_t>{Address(a_), 0});
    const std::size_t listB = res_.addWords(std::vector<std::uint32_t>{Address(b_), Address(a_), 0});
    const std::size_t prog = res_.append(4 * kPltProgEntry);
    // A tag that belongs to a different copy than the one under test.
    const std::uint16_t other = c.progTag == 0x007B ? 0x00A1 : 0x007B;
    const struct {
        std::uint16_t tag;
        int palette;
        // The third entry has the foreign tag and ends the walk. The fourth is tagged rightly but
        // must not load, which shows that the walk stops there instead of skipping.
        std::size_t list;
    } entries[] = {{c.progTag, 3, listA}, {c.progTag, 40, listB}, {other, 60, listA}, {c.progTag, 61, listA}};
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // An entry is a 16-bit tag, an unused byte, the first palette and the address of a block
        // list.
        const std::size_t at = prog + i * kPltProgEntry;
        res_.put16(at, entries[i].tag);
        res_.data()[at + 2] = 0x5A;  // not used
        res_.data()[at + 3] = std::uint8_t(entries[i].palette);
        res_.putAddress(at + 4, entries[i].list);
    }
    Install(c, res_);
    c.progPltSet(At(prog));
    // One queue entry for each block list, not for each palette: two entries load palettes 3, 40
    // and 41.
    EXPECT_EQ(*c.queued, 2);
    c.vblank();
    EXPECT_EQ(Color(c, 3, 0), 0x00A0A0A0u);
    EXPECT_EQ(Color(c, 40, 0), 0x00B0B0B0u);
    EXPECT_EQ(Color(c, 41, 0), 0x00A0A0A0u);
    EXPECT_EQ(Color(c, 60, 0), 0u);
    EXPECT_EQ(Color(c, 61, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Copies, PaletteTest, ::testing::ValuesIn(kColorCopies));

TEST_F(ColorTest, CopyTwoReportsMoreThanSixteenPalettesAndLoadsThemAll) {
    std::vector<std::uint8_t> data(17 * kPaletteBytes, 0x44);
    PltSet_2_(0, 17, data.data());
    // The count is reported but not cut, so the 17th palette, number 16, still arrives.
    EXPECT_TRUE(AssertLogHas("Color Palette is too many"));
    VblankManager_2_();
    EXPECT_EQ(Color(Copy(2), 16, 0), 0x44444444u);
}

TEST_F(ColorTest, BootTablesLoadAsTheirColourWords) {
    PltSet_2_(0, 1, strcolor_2_.data());
    PltSet_2_(1, 1, redcolor_2_.data());
    PltSet_4_(1, 1, redcolor_4_.data());
    VblankManager_2_();
    VblankManager_4_();
    EXPECT_EQ(Color(Copy(2), 0, 0), 0x0021524Au);
    EXPECT_EQ(Color(Copy(2), 0, 6), 0x007B7BFFu);
    // The lowest byte of the word 0x0021524A lies first in memory.
    EXPECT_EQ(VDCPlt_Addr_2_[0], 0x4A);  // red first
    EXPECT_EQ(Color(Copy(2), 1, 1), 0x000000FFu);
    EXPECT_EQ(Color(Copy(4), 1, 1), 0xFF000000u);  // copy 4's shade sits in the fourth byte
    EXPECT_EQ(redcolor, redcolor_2_);
}

TEST_F(ColorTest, PltInitLoadsEveryPaletteAndStopsCopyTwosBlends) {
    std::vector<std::uint8_t> all(kMixSetBytes);
    // Neighbouring bytes differ and the pattern repeats only after 256 bytes, so data shifted by a
    // few bytes would fail the comparison.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = std::uint8_t(i * 7);
    // Marks one entry as blending, to show that the load resets it.
    FadeWork_2_[9].mode = kMixRepeat;
    PltInit_2_(all.data());
    // No vblank comes before this check: PltInit_2_ writes the palettes and their source copy
    // directly.
    EXPECT_EQ(std::memcmp(VDCPlt_Addr_2_, all.data(), all.size()), 0);
    EXPECT_EQ(std::memcmp(SrcPal_2_, all.data(), all.size()), 0);
    EXPECT_EQ(FadeWork_2_[9].mode, 0);
}

}  // namespace
}  // namespace color_testing
