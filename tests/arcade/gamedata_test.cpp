/*
 * Checks how the game-data loaders of copies 2, 3 and 4 find their tables in a data image and copy
 * values out of them. Each test builds an image in memory, installs it, runs the byte-order pass
 * and then the address pass and the data pass, and compares the resulting arrays. The order
 * matters, as the data pass depends on the table pointer that the address pass sets.
 */
#include "arcade/gamedata.h"

#include <gtest/gtest.h>

#include <vector>

#include "arcade/assert_log.h"
#include "arcade/boot_state.h"
#include "arcade/byteorder.h"
#include "arcade/directory.h"
#include "support/arcade_data_test.h"

namespace {

using testing_support::ArcadeDataTest;
using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;
using testing_support::kArcadeSeqHeader2;
using testing_support::kArcadeSeqHeader4;

// With word k holding k, each loaded value names the word it was read from, so an expected 27
// means word 27.
std::uint32_t WordIsItsIndex(int k) {
    return std::uint32_t(k);
}

// words first..first+count-1 of a table whose word k is k
std::vector<std::int32_t> Words(int first, int count) {
    std::vector<std::int32_t> w;
    for (int i = 0; i < count; ++i) w.push_back(first + i);
    return w;
}

std::vector<std::int32_t> Join(std::initializer_list<std::vector<std::int32_t>> parts) {
    std::vector<std::int32_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// N is deduced from the array itself, so a comparison also fails when the array's length is not
// the expected one.
template <std::size_t N>
std::vector<std::int32_t> Array(const std::int32_t (&a)[N]) {
    return std::vector<std::int32_t>(a, a + N);
}

class GameDataTest : public ArcadeDataTest {
  protected:
    // The region flag is the engine's own, seen by every later test: leave it
    // as the boot found it.
    void TearDown() override {
        National = 0;
        ArcadeDataTest::TearDown();
    }
    // Copy 2's image ending `words` words (k = k) into its constant table, turned.
    void BuildCopy2(std::size_t words) {
        res2_.resize(kArcadeSeqHeader2 + 52);
        const std::size_t sys = res2_.append(64);
        objects_ = res2_.append(12);
        // The constant table goes in last, so that its end is the image's end and a table that is
        // one word short runs over it.
        consts2_ = res2_.addWords(words, WordIsItsIndex);
        res2_.putSequenceHeader(kArcadeSeqHeader2,
                                {.constTableAt = res2_.address(consts2_), .sysGraphAt = res2_.address(sys)});
        res2_.putResourceHeader({.objectDataAt = res2_.address(objects_)});
        Install2(res2_);
        ByteOrder_2_();
        JikiOrder_2_();
        sys2_ = res2_.data() + sys;
    }

    ArcadeImage res2_{ArcadeWindow::Resource2};
    std::size_t consts2_ = 0, objects_ = 0;
    std::uint8_t* sys2_ = nullptr;
};

// Flags 1 and 2 pick the same set: words 85 to 108 for acceleration, 109, 110, then 111 to 135 for
// defense. Flag 0 picks the lower set, whose 24 accelerations are joined from words 0 to 7 and 53
// to 68.
TEST_F(GameDataTest, CopyTwoTakesTheSetTheNationalFlagSelects) {
    struct Case {
        std::int32_t national;
        std::int32_t decTime, speedLimit;
        std::vector<std::int32_t> defense, accel;
    };
    const Case cases[] = {
        {2, 110, 109, Words(111, 25), Words(85, 24)},
        {1, 110, 109, Words(111, 25), Words(85, 24)},
        {0, 27, 84, Words(28, 25), Join({Words(0, 8), Words(53, 16)})},
    };
    BuildCopy2(144);
    DataAddressInit_2_();
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(SysGraph_2_, sys2_);
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(ConstTbl_2_), res2_.data() + consts2_);
    EXPECT_EQ(anm_tbl_2_, res2_.data() + objects_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.national);
        National = c.national;
        GameDataInit_2_();
        EXPECT_EQ(DefenseDecTime_2_, c.decTime);
        EXPECT_EQ(FireSpeedLimit_2_, c.speedLimit);
        EXPECT_EQ(Array(Defense_2_), c.defense);
        EXPECT_EQ(Array(FireAccel_2_), c.accel);
    }
}

TEST_F(GameDataTest, ATableCutShortByTheImageEndIsRefusedAndTheArraysStay) {
    BuildCopy2(143);
    EXPECT_TRUE(AssertLogHas("table runs past the end"));  // the byte-order pass
    AssertLogClear();
    DataAddressInit_2_();
    EXPECT_EQ(ConstTbl_2_, nullptr);
    EXPECT_TRUE(AssertLogHas("constant table"));
    National = 2;
    GameDataInit_2_();
    // Had the loader read the table, these would be 110 and 85, so the zeros show that nothing was
    // taken from it.
    EXPECT_EQ(DefenseDecTime_2_, 0);
    EXPECT_EQ(FireAccel_2_[0], 0);
}

TEST_F(GameDataTest, CopyThreeTakesItsTablesAndItemHeights) {
    ArcadeImage res(ArcadeWindow::Resource3, 68), seq(ArcadeWindow::Sequence3);
    const std::size_t consts = seq.addWords(158, WordIsItsIndex);
    const std::size_t sys = seq.append(344);
    // Copy 3 reaches its tables through a directory of 14 words in the sequence image, to which
    // the resource header points. Only words 2 and 7 are filled here, for the constant table and
    // SysGraph.
    std::vector<std::uint32_t> dir(14, 0);
    dir[2] = seq.address(consts);
    dir[7] = seq.address(sys);
    const std::size_t dirAt = seq.addWords(dir);
    const std::size_t objects = res.append(12);
    res.putResourceHeader({.seqDirectoryAt = seq.address(dirAt), .objectDataAt = res.address(objects)});
    Install3(res, seq);
    DataOrder();
    ByteOrder();
    JikiOrder();
    DataAddressInit();
    GameDataInit();
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(SysGraph, seq.data() + sys);
    EXPECT_EQ(anm_tbl_3_, res.data() + objects);
    EXPECT_EQ(DefenseDecTime, 19);
    EXPECT_EQ(FireSpeedLimit, 60);
    EXPECT_EQ(Array(Defense), Words(20, 25));
    EXPECT_EQ(Array(FireAccel), Words(70, 80));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ItemMovePoint[i], 61 + i);
}

TEST_F(GameDataTest, CopyFourJoinsThreeRunsOfWordsForItsBulletSpeeds) {
    ArcadeImage res(ArcadeWindow::Resource4, 68), seq(ArcadeWindow::Sequence4, kArcadeSeqHeader4 + 52);
    // The last run, words 145 to 176, ends exactly at the end of the 177 words, and the three runs
    // give 8 + 16 + 32 = 56 speeds.
    const std::size_t consts = seq.addWords(177, WordIsItsIndex);
    const std::size_t sys = seq.append(260);
    seq.putSequenceHeader(kArcadeSeqHeader4,
                          {.constTableAt = seq.address(consts), .sysGraphAt = seq.address(sys)});
    seq.resize(kArcadeSeqHeader4 + 511676 + 8);
    Install4(res, seq);
    ByteOrder_4_();
    DataAddressInit_4_();
    GameDataInit_4_();
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(SysGraph_4_, seq.data() + sys);
    EXPECT_EQ(DefenseDecTime_4_, 27);
    EXPECT_EQ(FireSpeedLimit_4_, 84);
    EXPECT_EQ(Array(Defense_4_), Words(28, 25));
    EXPECT_EQ(Array(FireAccel_4_), Join({Words(0, 8), Words(53, 16), Words(145, 32)}));

    // The arrays are a copy taken at boot: a later change of the image shows at the next boot only.
    seq.put32(consts + 4 * 27, 0);
    // Word 27, the source of this value, has just been zeroed in the image. Zero reads the same in
    // either byte order, so no new byte-order pass is needed.
    EXPECT_EQ(DefenseDecTime_4_, 27);
    GameDataInit_4_();
    EXPECT_EQ(DefenseDecTime_4_, 0);
}

}  // namespace
