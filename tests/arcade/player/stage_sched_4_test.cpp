/*
 * Checks two steps of copy 4's stage flow: moving on after a finished stage, and waking the script
 * that a map's number selects. The fixture builds a small sequence image whose last 16 bytes are
 * the schedule table. Start stores a number for a map and runs the wake call; started then counts
 * the wakes in the frame trace, while ScheduleScript looks up the same table directly. The map
 * counter, stage record, trace and report log are globals, so they are cleared around tests and
 * between cases.
 */
#include "arcade/player/stage_sched_4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "app/core/stage_part.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/phoneptr.h"
#include "save/step_data.h"
#include "support/arcade_data_test.h"

namespace {

using testing_support::ArcadeDataTest;
using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;

TEST(NextStage4Test, StageGroupsOfSeven) {
    GameStateClear();
    const struct {
        // The result is 3 at the end of a group of seven (6, 13, 20) and past the last group,
        // otherwise 1. Finishing 6 or 13 also raises the round, but finishing 20 leaves it at 2.
        int finished, result, round;
    } cases[] = {{0, 1, 0}, {5, 1, 0}, {6, 3, 1}, {7, 1, 1}, {12, 1, 1}, {13, 3, 2}, {14, 1, 2}, {19, 1, 2},
                 {20, 3, 2}, {21, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finished);
        NowStage = std::int8_t(c.finished);
        // The round before the call is the group of the finished stage; 21 / 7 would be 3, so it
        // is held at 2.
        Round = std::int8_t(c.finished > 20 ? 2 : c.finished / 7);
        difficultyStage = 40 + c.finished;
        EXPECT_EQ(NextStage_4_(), c.result);
        EXPECT_EQ(NowStage, c.finished + 1);
        EXPECT_EQ(difficultyStage, 41 + c.finished);
        EXPECT_EQ(Round, c.round);
    }
    GameStateClear();
}

// Copy 4's sequence image: two scripts, then the schedule table, which ends
// the image: entry 0 and 1 the scripts, 2 the address 0, 3 an address in no
// window of copy 4.
class StageSched4Test : public ArcadeDataTest {
  protected:
    void SetUp() override {
        ArcadeDataTest::SetUp();
        std::fill(std::begin(stepData), std::end(stepData), 0);
        mapCnt = 0;
        FrameTraceReset();
        // Tracing has to be on, because started finds the wakes by reading the trace.
        FrameTraceOn = true;
        seq_.resize(testing_support::kArcadeSeqHeader4 + 64);
        script0_ = seq_.append(16);
        script1_ = seq_.append(16);
        // The table is appended last so that number 4, at byte 16, is the first to fall outside
        // the image.
        const std::size_t table = seq_.append(16);
        seq_.putAddress(table, script0_);
        seq_.putAddress(table + 4, script1_);
        seq_.put32(table + 8, 0);
        seq_.put32(table + 12, 0x7FFF0000);
        // The header word must point at the table, since the wake call finds the schedule through
        // the installed image.
        seq_.putAddress(testing_support::kArcadeSeqHeader4, table);
        res_.resize(64);
        Install4(res_, seq_);
    }
    void TearDown() override {
        std::fill(std::begin(stepData), std::end(stepData), 0);
        mapCnt = 0;
        FrameTraceReset();
        ArcadeDataTest::TearDown();
    }
    static int started() {
        int n = 0;
        // A script start leaves a SequenceAwake_4_ entry in the trace, so counting that name also
        // reveals a double start.
        for (int i = 0; i < FrameTraceCnt; ++i) n += std::string(FrameTraceBuf[i].name) == "SequenceAwake_4_";
        return n;
    }
    static void Start(int map, int number) {
        FrameTraceClear();
        AssertLogClear();
        mapCnt = map;
        // A map's number is the byte at 7 + map. Negative numbers are stored as their low eight
        // bits, so -1 becomes 255.
        stepData[7 + map] = std::uint8_t(number);
        StageSchedAwake_4_();
    }
    const std::uint8_t* ScheduleScript() const {
        return StageScheduleScript(4, seq_.bytes().data() + seq_.size() - 16, "test");
    }

    ArcadeImage seq_{ArcadeWindow::Sequence4};
    ArcadeImage res_{ArcadeWindow::Resource4};
    std::size_t script0_ = 0, script1_ = 0;
};

TEST_F(StageSched4Test, TheMapsNumberPicksTheScript) {
    for (const int map : {0, 1, 3}) {
        SCOPED_TRACE(map);
        Start(map, 1);
        EXPECT_EQ(started(), 1);
        EXPECT_EQ(AssertLogCount(), 0);
        EXPECT_EQ(ScheduleScript(), seq_.data() + script1_);
        // Only the number changes while the map stays, so the switch to the first script comes
        // from that byte alone.
        stepData[7 + map] = 0;
        EXPECT_EQ(ScheduleScript(), seq_.data() + script0_);
    }
}

TEST_F(StageSched4Test, ANumberWithoutAScriptStartsNothing) {
    // Two refusals are told apart: a number outside the four table entries, and an entry inside
    // the table whose address leads to no script.
    const struct {
        int number;
        const char* report;
    } cases[] = {
        {-1, "no stage schedule for this bank"},
        {-128, "no stage schedule for this bank"},
        {4, "no stage schedule for this bank"},  // just past the table
        {100, "no stage schedule for this bank"},
        {2, "stage schedule entry names no script"},
        {3, "stage schedule entry names no script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Start(0, c.number);
        EXPECT_EQ(started(), 0);
        EXPECT_TRUE(AssertLogHas(c.report));
        EXPECT_EQ(ScheduleScript(), nullptr);
    }
}

TEST_F(StageSched4Test, AMapCounterPastTheStageRecordStartsNothing) {
    // These make the index 7 + map one past the record, far past it, and -1 just before it.
    for (const int map : {kStepDataBytes - 7, 1000, -8}) {
        SCOPED_TRACE(map);
        FrameTraceClear();
        AssertLogClear();
        // The counter is set directly because Start would itself write to stepData at that bad
        // index.
        mapCnt = map;
        EXPECT_EQ(StageSchedAwake_4_(), nullptr);
        EXPECT_EQ(started(), 0);
        EXPECT_TRUE(AssertLogHas("map counter past the stage record"));
    }
    // The last byte of the record is still a number.
    mapCnt = kStepDataBytes - 8;
    // Here 7 + map is the last valid index, so the limit must not refuse it.
    stepData[kStepDataBytes - 1] = 1;
    EXPECT_EQ(ScheduleScript(), seq_.data() + script1_);
}

TEST_F(StageSched4Test, NoImageNoSchedule) {
    // Number 0 names a good script in this fixture, so it is the removed images that keep anything
    // from starting.
    DataImagesReset();
    Start(0, 0);
    EXPECT_EQ(started(), 0);
}

}  // namespace
