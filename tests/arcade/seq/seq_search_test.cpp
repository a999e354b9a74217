/*
 * Checks how the lock point steps through the list of actors in SrchOldLstBuf and how CheckSearch
 * finds an actor's index in it.
 */
#include <gtest/gtest.h>

#include "arcade/assert_log.h"
#include "arcade/seq/seq.h"

namespace {

class SeqSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SeqWorkClear();
        AssertLogClear();
    }
    void TearDown() override { SeqWorkClear(); }
    ActvTask slots[3] = {};
    // Fills the list directly, without running frames; n may be at most 3, the number of slots.
    void list(int n) {
        for (int i = 0; i < n; ++i) SrchOldLstBuf[i] = &slots[i];
        SrchOldLstCnt = std::int16_t(n);
    }
};

TEST_F(SeqSearchTest, TheLockPointTurnsOverLastFramesList) {
    EXPECT_EQ(GetNewSearch(), -1);
    EXPECT_EQ(NowLockPoint, 0);
    list(3);
    for (int want : {1, 2, 0, 1}) EXPECT_EQ(GetNewSearch(), want);
    // The copies share one lock point: copy 2 goes on from 1 to 2, and copy 4 wraps to 0.
    EXPECT_EQ(GetNewSearch_2_(), 2);
    EXPECT_EQ(GetNewSearch_4_(), 0);
}

TEST_F(SeqSearchTest, CheckSearchLooksDownFromItsHint) {
    list(3);
    EXPECT_EQ(CheckSearch(&slots[2], 2), 2);
    EXPECT_EQ(CheckSearch(&slots[2], 1), kSeqNotListed) << "only from the hint down";
    EXPECT_EQ(CheckSearch(&slots[2], 15), 2) << "a hint past the end starts at the last entry";
    EXPECT_EQ(CheckSearch_4_(&slots[0], 9), 0);
    EXPECT_EQ(CheckSearch(&slots[0], -1), kSeqNotListed);
    EXPECT_EQ(AssertLogCount(), 0);
    EXPECT_EQ(CheckSearch_2_(&slots[1], 40), 1);
    EXPECT_TRUE(AssertLogHas("List No Illegal"));
    SrchOldLstCnt = 0;
    EXPECT_EQ(CheckSearch(&slots[0], 0), kSeqNotListed);
}

}  // namespace
