/*
 * Checks how 32-bit image addresses turn into native pointers and back for the copies numbered 2,
 * 3 and 4. One fixture installs images as large as their address windows, the other leaves each
 * test to install short images or none. Lookups are judged twice, by the pointer returned and by
 * the number of entries in the assert log, so the log has to be cleared before a count is taken.
 */
#include "arcade/phoneptr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "arcade/assert_log.h"
#include "support/arcade_data_test.h"

namespace {

using testing_support::ArcadeDataTest;
using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;

enum class Lands { Res, Seq, Null };

struct WindowCase {
    int copy;
    std::uint32_t address;
    Lands lands;
    std::size_t offset;  // from the image's first byte
    // True where the lookup must add one log entry. Address 0 is the exception among the null
    // results: it gives null without a report.
    bool reported;
};

// The images fill their windows exactly, so the window edges are image edges.
class PhonePtrTest : public ArcadeDataTest {
  protected:
    // The log is cleared last, so that the tests count reports from their own lookups and not from
    // installing. The images are members because the installed pointers point into their bytes and
    // must stay valid for the whole test.
    void SetUp() override {
        ArcadeDataTest::SetUp();
        Install2(res2_);
        Install3(res3_, seq3_);
        Install4(res4_, seq4_);
        AssertLogClear();
    }

    std::uint8_t* expected(const WindowCase& c) {
        // Handled before the switch, so the offset of a Null row is ignored. Copy 2 has one image,
        // which is why its branch does not look at the Seq case.
        if (c.lands == Lands::Null) return nullptr;
        switch (c.copy) {
            case 2:
                return res2_.data() + c.offset;
            case 3:
                return (c.lands == Lands::Res ? res3_.data() : seq3_.data()) + c.offset;
            default:
                return (c.lands == Lands::Res ? res4_.data() : seq4_.data()) + c.offset;
        }
    }

    // The size is the window's end less its start: 0xCC000 bytes, so the last valid offset is
    // 0xCBFFF.
    ArcadeImage res2_{ArcadeWindow::Resource2, 0x100000 - 0x34000};
    ArcadeImage res3_{ArcadeWindow::Resource3, 0x80000};
    ArcadeImage seq3_{ArcadeWindow::Sequence3, 0x100000 - 0x60000};
    ArcadeImage res4_{ArcadeWindow::Resource4, 0x80000};
    ArcadeImage seq4_{ArcadeWindow::Sequence4, 0xE0000 - 0x60000};
};

std::uint8_t* native(int copy, std::uint32_t a) {
    return copy == 2 ? _NativePtr_2_(a) : copy == 3 ? _NativePtr_3_(a) : _NativePtr_4_(a);
}

// The word as it lies in an image: its big-endian bytes.
std::uint8_t* phone(int copy, std::uint32_t a) {
    // Built byte by byte, so the result does not depend on the host's byte order. On a
    // little-endian host 0x00034000 is passed on as 0x00400300, and the lookup has to swap it
    // back.
    const std::uint8_t bytes[4] = {std::uint8_t(a >> 24), std::uint8_t(a >> 16), std::uint8_t(a >> 8),
                                   std::uint8_t(a)};
    std::uint32_t inMemory;
    std::memcpy(&inMemory, bytes, sizeof inMemory);
    return copy == 2 ? _PhonePtr_2_(inMemory) : copy == 3 ? _PhonePtr_3_(inMemory) : _PhonePtr_4_(inMemory);
}

TEST_F(PhonePtrTest, EachAddressLandsInItsWindowOrGivesNullWithAReport) {
    // Rows sit on both sides of the window edges. 0x25000000 is the first resource byte of copy 3
    // but lies outside copy 2's window, so a lookup must use the window of its own copy.
    const WindowCase cases[] = {
        {2, 0x00034000, Lands::Res, 0, false},
        {2, 0x000FFFFF, Lands::Res, 0xCBFFF, false},
        {2, 0x00100000, Lands::Null, 0, true},
        {2, 0x00033FFF, Lands::Null, 0, true},
        {2, 0x25000000, Lands::Null, 0, true},
        {3, 0x25000000, Lands::Res, 0, false},
        {3, 0x2507FFFF, Lands::Res, 0x7FFFF, false},
        {3, 0x25080000, Lands::Null, 0, true},
        {3, 0x00060000, Lands::Seq, 0, false},
        {3, 0x000FFFFF, Lands::Seq, 0x9FFFF, false},
        {3, 0x00100000, Lands::Null, 0, true},
        {3, 0x00034000, Lands::Null, 0, true},
        {4, 0x26080000, Lands::Res, 0, false},
        {4, 0x260FFFFF, Lands::Res, 0x7FFFF, false},
        {4, 0x26100000, Lands::Null, 0, true},
        {4, 0x00060000, Lands::Seq, 0, false},
        {4, 0x00060018, Lands::Seq, 24, false},
        {4, 0x000DFFFF, Lands::Seq, 0x7FFFF, false},
        {4, 0x000E0000, Lands::Null, 0, true},
        {2, 0, Lands::Null, 0, false},
        {3, 0, Lands::Null, 0, false},
        {4, 0, Lands::Null, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "copy " << c.copy << " address 0x" << std::hex << c.address);
        AssertLogClear();
        EXPECT_EQ(native(c.copy, c.address), expected(c));
        EXPECT_EQ(AssertLogCount(), c.reported ? 1 : 0);
        // Cleared again between the two lookups; otherwise a reported row would count 2 on the
        // second check.
        AssertLogClear();
        EXPECT_EQ(phone(c.copy, c.address), expected(c));
        EXPECT_EQ(AssertLogCount(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_TRUE(AssertLogHas("outside"));  // the images fill their windows
        }
    }
    // The sequence pointer starts 24 bytes into its image: 0x60018 - 0x60000 = 0x18.
    EXPECT_EQ(_NativePtr_4_(0x60018), Sequence_Ptr_4_);
    EXPECT_EQ(phone(2, 0x00034000), Resource_Ptr_2_);
    EXPECT_EQ(Sequence_Ptr_2_, Resource_Ptr_2_ + 440620);
}

TEST_F(PhonePtrTest, OriginPointersInvertTheWindows) {
    // 0x34000 + 0x1234 = 0x35234. For the sequence pointer of copy 4 the 24 bytes come on top:
    // 0x60000 + 0x18 + 0x10 = 0x60028.
    EXPECT_EQ(_OriginPtr_2_(Resource_Ptr_2_ + 0x1234), 0x35234u);
    EXPECT_EQ(_OriginPtr_4_(Resource_Ptr_4_ + 0x10), 0x26080010u);
    EXPECT_EQ(_OriginPtr_4_(Sequence_Ptr_4_ + 0x10), 0x60028u);
    EXPECT_EQ(_NativePtr_4_(_OriginPtr_4_(Sequence_Ptr_4_ + 77)), Sequence_Ptr_4_ + 77);
    // A pointer into another copy's image has no address here and gives 0.
    EXPECT_EQ(_OriginPtr_4_(res2_.data()), 0u);
}

TEST_F(PhonePtrTest, RoomAndHoldingStopAtTheImageEnd) {
    // Four bytes before the end, so a request for 4 fits exactly and one for 5 does not.
    std::uint8_t* last = res3_.data() + res3_.size() - 4;
    EXPECT_EQ(DataImageRoom(3, last), 4u);
    EXPECT_TRUE(DataImageHolds(3, last, 4));
    EXPECT_FALSE(DataImageHolds(3, last, 5));
    EXPECT_FALSE(DataImageHolds(2, last, 1));  // not one of copy 2's images
    // Null is not held even for a length of zero.
    EXPECT_FALSE(DataImageHolds(3, nullptr, 0));
    EXPECT_EQ(DataImageRoom(4, seq4_.data() + 24), seq4_.size() - 24);
}

TEST_F(PhonePtrTest, EachCopyListsItsLoadedImagesAsDataImageAtGivesThem) {
    struct Case {
        int copy;
        std::vector<std::uint8_t*> starts;
    };
    for (const Case& c : {Case{2, {res2_.data()}}, Case{3, {res3_.data(), seq3_.data()}},
                          Case{4, {res4_.data(), seq4_.data()}}}) {
        DataImageBounds out[2];
        // Fatal on a mismatch, because the loop below reads as many entries of out as were
        // expected. The order matters too: resource image first, then sequence image.
        ASSERT_EQ(DataImagesOf(c.copy, out), int(c.starts.size())) << c.copy;
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            const DataImageBounds at = DataImageAt(c.copy, c.starts[i]);
            EXPECT_EQ(out[i].from, at.from) << c.copy;
            EXPECT_EQ(out[i].end, at.end) << c.copy;
            EXPECT_EQ(out[i].address, at.address) << c.copy;
            EXPECT_EQ(out[i].reach, at.reach) << c.copy;
        }
    }
    // An image not loaded is left out.
    SetDataImages_3_(res3_.data(), res3_.size(), nullptr, 0);
    DataImageBounds out[2];
    ASSERT_EQ(DataImagesOf(3, out), 1);
    EXPECT_EQ(out[0].from, res3_.data());
    EXPECT_EQ(DataImagesOf(5, out), 0);
}

class ShortImageTest : public ArcadeDataTest {};

TEST_F(ShortImageTest, AnAddressInTheWindowButPastTheLoadedImageGivesNull) {
    // 52 bytes beyond the sequence start are enough to install without a report. The last of them,
    // 51, resolves; 52 is inside the window but past the image.
    ArcadeImage res(ArcadeWindow::Resource2, 440620 + 52);
    ArcadeImage res3(ArcadeWindow::Resource3, 0x100), seq3(ArcadeWindow::Sequence3, 0x100);
    Install2(res);
    Install3(res3, seq3);
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(_NativePtr_2_(0x34000 + 440620 + 51), res.data() + 440620 + 51);
    EXPECT_EQ(_NativePtr_2_(0x34000 + 440620 + 52), nullptr);
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_TRUE(AssertLogHas("past the end"));
    EXPECT_EQ(_NativePtr_3_(0x600FF), seq3.data() + 0xFF);
    EXPECT_EQ(_NativePtr_3_(0x60100), nullptr);
    EXPECT_EQ(AssertLogCount(), 2);
}

TEST_F(ShortImageTest, WithoutImagesEveryAddressIsNull) {
    EXPECT_EQ(_NativePtr_2_(0x34000), nullptr);
    EXPECT_EQ(_NativePtr_4_(0x60018), nullptr);
    EXPECT_EQ(AssertLogCount(), 2);
}

TEST_F(ShortImageTest, ImagesTooShortForTheirSequenceHeaderAreReported) {
    // 1000 bytes end well before offset 440620, so the sequence pointer stays null while the
    // resource pointer is still set.
    ArcadeImage res2(ArcadeWindow::Resource2, 1000);
    Install2(res2);
    EXPECT_EQ(Resource_Ptr_2_, res2.data());
    EXPECT_EQ(Sequence_Ptr_2_, nullptr);
    EXPECT_EQ(AssertLogCount(), 1);

    // 20 bytes do not reach the sequence start at 24. The log is not cleared in between, so the
    // count goes from 1 to 2.
    ArcadeImage res4(ArcadeWindow::Resource4, 100), seq4(ArcadeWindow::Sequence4, 20);
    Install4(res4, seq4);
    EXPECT_EQ(Sequence_Ptr_4_, nullptr);
    EXPECT_EQ(SysGraph_4_, nullptr);
    EXPECT_EQ(AssertLogCount(), 2);
}

TEST_F(ShortImageTest, CopyFourTakesItsSystemGraphicsFromTheSequenceHeader) {
    ArcadeImage res4(ArcadeWindow::Resource4, 0x100), seq4(ArcadeWindow::Sequence4, 0x100);
    // The field lies 28 bytes into the header, which itself starts at 24. Its value leads to 0x80
    // from the image's first byte, not from Sequence_Ptr_4_.
    seq4.putAddress(24 + 28, 0x80);
    Install4(res4, seq4);
    EXPECT_EQ(Sequence_Ptr_4_, seq4.data() + 24);
    EXPECT_EQ(SysGraph_4_, seq4.data() + 0x80);
}

}  // namespace
