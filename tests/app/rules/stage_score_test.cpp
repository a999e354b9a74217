/*
 * Submits play results through fScoreSubmit and checks the packed score words, counters, saves and
 * Java calls that follow. A stage's word holds the score in its low 24 bits, the extra value in
 * the next four and the stars in the top four, with normal stars in the lower two of those bits
 * and hard stars in the upper two. The records are globals that the fixture renews for each test;
 * a test then sets the last stage reached, the mode or the stage number as it needs. Submits
 * within a test build on one another, so their order matters. The last test covers fScoreString,
 * which turns such a word into text.
 */
#include "app/rules/stage_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/rules_fixture.h"
#include "save/step_data.h"

namespace {

class StageScoreTest : public testing_support::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // Tests that set no stage number run with 0, whatever an earlier test left in this global
        // array.
        std::fill(std::begin(stepData), std::end(stepData), 0);
    }
    // The cast keeps words with the top bit set, such as 0xF0007530 with hard stars, comparable to
    // unsigned constants; as signed values they would be negative.
    static std::uint32_t word(int stage) { return static_cast<std::uint32_t>(scoreInfo[kScoreWordBase + stage]); }
    // Stores the number low byte first: 300 (0x012C) becomes 0x2C in stepData[0] and 0x01 in
    // stepData[1].
    static void stageNumber(int n) {
        stepData[0] = static_cast<std::uint8_t>(n & 0xFF);
        stepData[1] = static_cast<std::uint8_t>(n >> 8);
    }
    static int count(const std::vector<std::string>& list, const std::string& text) {
        return static_cast<int>(std::count(list.begin(), list.end(), text));
    }
};

// The rows run in order on the same records, so each one starts from the word and the last stage
// its predecessor left. The result is -1 for the first stars of a stage in the current mode, 1
// when stars or score improve otherwise, and 0 when neither does.
TEST_F(StageScoreTest, ResultsWordsAndCountersOfReplays) {
    scoreInfo[kScoreLimStage] = 4;
    struct Case {
        bool hard;
        int stage, score, stars, extra;
        int result;
        std::uint32_t word;  // of the stage afterwards
        int lim;
        int firstNormal, starsWon, played, firstHard;  // counter changes
    };
    // Row one packs stars 2, extra 5 and score 12345 (0x3039) into 0x25003039. In row three the
    // better score brings its own extra 3 along while the 2 stars stay. In the first hard row, 12
    // is three stars moved up by two bits: joined with the 3 normal stars it gives 0xF, and the
    // star counter grows by 3, not 12.
    const Case cases[] = {
        {false, 4, 12345, 2, 5, -1, 0x25003039, 4, 1, 2, 1, 0},  // first clear
        {false, 4, 10000, 1, 3, 0, 0x25003039, 4, 0, 0, 1, 0},   // fewer stars, lower score
        {false, 4, 20000, 1, 3, 1, 0x23004E20, 4, 0, 0, 1, 0},   // fewer stars, better score
        {false, 4, 30000, -1, 0, 1, 0x20007530, 4, 0, 0, 1, 0},  // failed, better score
        {false, 4, 5000, 3, 0, 1, 0x30007530, 4, 0, 1, 1, 0},    // more stars, lower score
        {true, 4, 100, 12, 0, -1, 0xF0007530, 4, 0, 3, 1, 1},    // first hard stars
        {true, 4, 100, 8, 2, 0, 0xF0007530, 4, 0, 0, 1, 0},      // fewer hard stars
        {false, 5, 700, 1, 0, -1, 0x100002BC, 5, 1, 1, 1, 0},    // a new stage reached
        {false, 6, 900, -1, 0, 1, 0x00000384, 5, 0, 0, 1, 0},    // failed beyond the last reached
    };
    for (const Case& c : cases) {
        userInfo[17] = c.hard ? 1 : 0;
        // The counters run on through the table, so each row is checked by what it adds.
        const int before[4] = {achievements[1], achievements[2], achievements[3], achievements[16]};
        EXPECT_EQ(fScoreSubmit(c.stage, c.score, c.stars, c.extra), c.result) << c.stage << " " << c.score;
        EXPECT_EQ(word(c.stage), c.word) << std::hex << c.score;
        EXPECT_EQ(scoreInfo[kScoreLimStage], c.lim);
        EXPECT_EQ(achievements[1] - before[0], c.firstNormal) << c.score;
        EXPECT_EQ(achievements[2] - before[1], c.starsWon) << c.score;
        EXPECT_EQ(achievements[3] - before[2], c.played) << c.score;
        EXPECT_EQ(achievements[16] - before[3], c.firstHard) << c.score;
    }
    // One save for each of the nine submits, including those with result 0.
    EXPECT_EQ(SaveManager::In()->achievementSaves, 9);
}

// Stages count from 0, so reaching index 15 means sixteen stages, the first number of the 16 to 30
// group.
TEST_F(StageScoreTest, ANewStageSendsTheCohortOfTheStagesReached) {
    scoreInfo[kScoreLimStage] = 14;
    EXPECT_EQ(fScoreSubmit(15, 10, 1, 0), -1);
    EXPECT_EQ(scoreInfo[kScoreLimStage], 15);
    EXPECT_EQ(sent("JniAdbrixCohort"), std::vector<std::string>{"level_16_30"});
    java().clearCalls();
    EXPECT_EQ(fScoreSubmit(15, 20, 1, 0), 1);  // a replay reaches nothing new
    EXPECT_TRUE(sent("JniAdbrixCohort").empty());
}

// Stage -1 would address scoreInfo[75], so a known value there shows any stray write. starVal[3]
// is nonzero because a refused submit that still counted would add it to achievements[13].
TEST_F(StageScoreTest, StagesOutsideTheTableChangeAndCountNothing) {
    scoreInfo[kScoreLimStage] = 104;
    scoreInfo[75] = 0x1234;  // the entry before the first word
    starVal[3] = 5;
    for (int stage : {105, 106, -1, 1000}) {
        EXPECT_EQ(fScoreSubmit(stage, 500, 3, 1), 0) << stage;
    }
    scoreInfo[kScoreMaxStage] = 1000;  // a damaged count of stages does not open the record's end
    EXPECT_EQ(fScoreSubmit(107, 500, 3, 1), 0);
    EXPECT_EQ(scoreInfo[75], 0x1234);
    EXPECT_EQ(scoreInfo[kScoreLimStage], 104);
    for (int c : {1, 2, 3, 13}) EXPECT_EQ(achievements[c], 0) << c;
    EXPECT_EQ(SaveManager::In()->achievementSaves, 0);
}

// The record and its count of stages both have to grow: with 120 stages, 119 is the last index
// accepted and 120 the first refused.
TEST_F(StageScoreTest, AGrownRecordTakesResultsOfItsLaterStages) {
    ASSERT_TRUE(resizeScoreInfo(120));
    scoreInfo[kScoreMaxStage] = 120;
    scoreInfo[kScoreLimStage] = 110;
    EXPECT_EQ(fScoreSubmit(119, 500, 1, 0), -1);
    EXPECT_EQ(word(119), (1u << 28) | 500u);
    EXPECT_EQ(scoreInfo[kScoreLimStage], 119);
    EXPECT_EQ(fScoreSubmit(120, 500, 1, 0), 0) << "past the stages";
}

// The score field ends at 0xFFFFFF (16777215). 20000000 is stored as that limit, and 25000000 is
// cut to the same value, so it is no improvement and returns 0.
TEST_F(StageScoreTest, ScoresAreHeldToWhatTheWordKeeps) {
    scoreInfo[kScoreLimStage] = 0;
    EXPECT_EQ(fScoreSubmit(0, 1000, 1, 0), -1);
    EXPECT_EQ(fScoreSubmit(0, 20'000'000, 1, 0), 1);
    EXPECT_EQ(word(0), 0x10FFFFFFu);
    EXPECT_EQ(fScoreSubmit(0, 25'000'000, 1, 0), 0);
    EXPECT_EQ(fScoreSubmit(0, -5, -1, 0), 0);
    EXPECT_EQ(word(0), 0x10FFFFFFu);

    scoreInfo[kScoreLimStage] = 1;
    EXPECT_EQ(fScoreSubmit(1, -5, 2, 0), -1);  // a negative score counts as 0
    // Packed as it stands, -5 would be 0xFFFFFFFB and set the extra and star bits too.
    EXPECT_EQ(word(1), 0x20000000u);
}

TEST_F(StageScoreTest, FirstNormalClearsOpenTheTutorialStepsInTurn) {
    struct Step {
        std::vector<int> flags;  // userInfo entries 43..56 that are set afterwards
        int freePartner, joinStroke, profileSaves, optionSaves;
    };
    const std::vector<int> second = {43, 44, 45, 46, 50};
    std::vector<int> third = second;
    third.insert(third.end(), {47, 48, 49});
    std::vector<int> fourth = third;
    fourth.insert(fourth.end(), {55, 56});
    std::vector<int> fifth = fourth;
    fifth.insert(fifth.end(), {51, 52, 53, 54});
    // Entry n is the state after clear n + 1, with the flags of earlier clears still set. The
    // first clear opens nothing.
    const Step steps[] = {
        {{}, 0, 0, 0, 0}, {second, 1, 0, 1, 1}, {third, 1, 0, 2, 1}, {fourth, 1, 0, 3, 1}, {fifth, 1, 1, 4, 2},
    };
    for (int stage = 0; stage < 6; ++stage) {
        stageNumber(stage + 1);
        ASSERT_EQ(fScoreSubmit(stage, 100, 1, 0), -1);
        // The sixth clear is held against the fifth entry, as it must open and save nothing more.
        const Step& s = steps[std::min(stage, 4)];
        std::vector<int> flags;
        for (int e = 43; e <= 56; ++e) {
            if (userInfo[e] == 1) flags.push_back(e);
        }
        std::sort(flags.begin(), flags.end());
        std::vector<int> want = s.flags;
        // The wanted flags are listed in the order they open, with 50 ahead of 47, while the scan
        // above collects them ascending.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(flags, want) << "clear " << stage + 1;
        EXPECT_EQ(optionInfo.freePartner, s.freePartner) << stage + 1;
        EXPECT_EQ(optionInfo.joinStroke, s.joinStroke) << stage + 1;
        EXPECT_EQ(SaveManager::In()->dataStructSaves, s.profileSaves) << stage + 1;
        EXPECT_EQ(SaveManager::In()->optionSaves, s.optionSaves) << stage + 1;
        // The event goes out with the fifth clear and stays at one call after the sixth.
        EXPECT_EQ(count(sent("JniFirstTimeExperience"), "NStage5clear"), stage >= 4 ? 1 : 0) << stage + 1;
    }
    EXPECT_EQ(achievements[1], 6);
}

TEST_F(StageScoreTest, ClearEventsByModeAndStageNumber) {
    scoreInfo[kScoreLimStage] = 10;
    // The stage number in stepData names the events, while the index passed to fScoreSubmit picks
    // the word. They differ here on purpose: 15 and 45 both submit stage 5, so 45 is a replay yet
    // still sends Stage45Clear.
    for (int n : {15, 16, 17, 18, 30, 32, 45}) {
        stageNumber(n);
        fScoreSubmit(n % 10, 100, 1, 0);  // first normal clears of stages 5, 6, 7, 8, 0, 2, 5
    }
    const auto firsts = sent("JniFirstTimeExperience");
    for (const char* e : {"Stage15clear", "Stage17clear", "Stage30clear"}) EXPECT_EQ(count(firsts, e), 1) << e;
    for (const char* e : {"Stage16clear", "Stage18clear", "Stage32clear", "Stage45clear"}) {
        EXPECT_EQ(count(firsts, e), 0) << e;  // 45 replays stage 5, which has stars
    }
    const auto retention = sent("JniAdbrixRetention1");
    EXPECT_EQ(count(retention, "Stage45Clear"), 1);
    EXPECT_EQ(count(sent("JniAdbrixRetention2"), "Nstage"), 7);
    // Five first clears reach the first goal; the sixth asks again, no answer having come.
    EXPECT_EQ(sent("JniGameServicesUnlockAchievement"), (std::vector<std::string>{achiInfo[0].id, achiInfo[0].id}));

    // Hard mode: its own first clears, and no first-clear event for a stage
    // that already has normal stars.
    java().clearCalls();
    userInfo[17] = 1;
    // Starting from 4 makes the next hard first clear the fifth, which sends HStage5clear and
    // unlocks achiInfo[4].
    achievements[16] = 4;
    stageNumber(15);
    // Stars 4 is a single hard star, the lowest of the two hard bits.
    EXPECT_EQ(fScoreSubmit(5, 100, 4, 0), -1);
    EXPECT_EQ(achievements[16], 5);
    EXPECT_EQ(sent("JniFirstTimeExperience"), std::vector<std::string>{"HStage5clear"});
    EXPECT_EQ(sent("JniGameServicesUnlockAchievement"), std::vector<std::string>{achiInfo[4].id});
    const auto hard = java().callsTo("JniAdbrixRetention2");
    ASSERT_EQ(hard.size(), 1u);
    EXPECT_EQ(hard[0].stringArg(0), "Hstage");
    EXPECT_EQ(hard[0].stringArg(1), "15Clear");
    EXPECT_EQ(sent("JniAdbrixRetention1"), std::vector<std::string>{"Stage15Clear"});
}

// Every accepted submit adds starVal[3] to achievements[13] and starVal[9] to achievements[14], so
// two failed plays give 2 * 7 = 14 and 2 * 11 = 22.
TEST_F(StageScoreTest, PlaysAddTheirCountersAndSaveTheAchievements) {
    scoreInfo[kScoreLimStage] = 3;
    starVal[3] = 7;
    starVal[9] = 11;
    fScoreSubmit(3, 10, -1, 0);
    fScoreSubmit(3, 5, -1, 0);  // nothing new, still counted
    EXPECT_EQ(achievements[3], 2);
    EXPECT_EQ(achievements[13], 14);
    EXPECT_EQ(achievements[14], 22);
    EXPECT_EQ(SaveManager::In()->achievementSaves, 2);
    EXPECT_EQ(SaveManager::In()->achievementChanges, 2);
    EXPECT_TRUE(sent("JniAdbrixRetention1").empty());  // not cleared: no clear events
}

// The text is hexadecimal: the score, then the extra digit, then the stars digit. 0xE50004D2 has
// score 4d2, extra 5 and stars e, giving 4d25e. Leading zeros are dropped, so an empty word is
// just 0.
TEST(StageScoreStringTest, PacksScoreExtraAndStars) {
    resetTextRing();
    EXPECT_STREQ(fScoreString(0x200004D2), "4d202");
    EXPECT_STREQ(fScoreString(static_cast<std::int32_t>(0xE50004D2u)), "4d25e");
    EXPECT_STREQ(fScoreString(static_cast<std::int32_t>(0xF0FFFFFFu)), "ffffff0f");
    EXPECT_STREQ(fScoreString(0), "0");
}

}  // namespace
