// The area rankings and the friends' stage scores in the cloud database.
#include <gtest/gtest.h>

#include "app/rules/areas.h"
#include "app/rules/stage_score.h"
#include "infinite/ranking_fixture.h"
#include "online/jni_helpers.h"
#include "platform/jni/bridge.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/step_data.h"

namespace testing_support {
namespace {

// Feeds database answers straight into FirebaseManager's result methods, or calls its read and
// write methods, and checks what follows. Effects show in StoreManager's area lists, in the screen
// calls and log lines collected since the last clearLog, and in the requests that reach the fake
// database or the Java side. The first test covers an answer arriving, the second the paths and
// ids of area requests, the third the friends' scores with the tag sent beside the player's own.
class AreaRecordsTest : public RankingFixture {
  protected:
    static FirebaseManager* fm() { return FirebaseManager::In(); }
    // Counts log lines since the last clearLog, so a test must clear the log before the answer it
    // wants to measure.
    static int suspectLines() {
        int n = 0;
        for (const auto& line : platform::logLines()) n += line.text.find("어뷰징") != std::string::npos;
        return n;
    }
    // Dereferences the result unchecked, so pass only text that is known to parse.
    static Json::Value parse(const std::string& text) { return *parseJson(text.data(), text.size()); }
    // The social account signed in as 1001 on the stand-in Java side.
    static void facebookSignedIn() {
        using platform::jni::Answer;
        using platform::jni::Call;
        java().react(ACTIVITY_NAME, "JniFacebookIsSignedIn", "()Z", [](const Call&) -> Answer { return true; }, true);
        java().react(
            ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;",
            [](const Call&) -> Answer { return java().newString("1001").id; }, true);
        java().react(ACTIVITY_NAME, "JniFacebookScoreTag", "(I)V", [](const Call&) -> Answer { return {}; });
    }
};

TEST_F(AreaRecordsTest, AnAreaAnswerReplacesTheAreaAndRedrawsTheMap) {
    runMap();
    auto* main = dynamic_cast<MenuMapMain*>(map->getChildByTag(MenuMap::kTagMain));
    // Both counters start above zero so that their reset to 0 by the answer can be seen below.
    MenuMapHome::rankCnt = 4;
    MenuMapMain::rankCnt = 4;
    // A leftover entry for area 2. If the answer added to the list instead of replacing it, the
    // size below would be 4, not 3.
    auto old = std::make_unique<AreaScore>();
    old->area = 2;
    old->score = 1;
    StoreManager::In()->areaScores.push_back(std::move(old));
    platform::clearLog();

    // Members come out by falling score: 5000000, 400, 300, which gives "me" rank 3. "junk" is no
    // object and is skipped, and "other" lacks a name and country, so it gets the defaults.
    fm()->resultAreasScore(R"({"me": {"sc": 300, "na": "Me", "cc": "kr"}, "cheat": {"sc": 5000000, "na": "Z"},
                              "other": {"sc": 400}, "junk": 3})",
                           2);
    const auto& entries = hAreaGetScores(2);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->score, 5000000) << "kept in the list";
    EXPECT_EQ(entries[1]->name, "PLAYER");
    EXPECT_STREQ(entries[1]->country, "zz");
    EXPECT_EQ(entries[2]->name, "Me");
    EXPECT_STREQ(entries[2]->country, "kr");
    EXPECT_TRUE(entries[2]->mine);
    EXPECT_EQ(entries[2]->rank, 3);
    // The one suspect entry accounts for both marker lines. Its id, name and score follow as three
    // separate lines, counted next.
    EXPECT_EQ(suspectLines(), 2);
    int lines = 0;
    for (const auto& line : platform::logLines())
        lines += line.text == "---- memberId = cheat ----" || line.text == "---- name = Z ----" ||
                 line.text == "---- score = 5000000 ----";
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(home->m_nArea, 2);
    EXPECT_EQ(main->m_nArea, 2);
    EXPECT_EQ(MenuMapHome::rankCnt, 0);
    EXPECT_EQ(MenuMapMain::rankCnt, 0);
    EXPECT_EQ(screenCalls(), (Calls{"MenuMapHome.updateRanking 2", "MenuMapMain.updateRanking 2"}));

    // No object members: the area's entries go and nothing is redrawn.
    platform::clearLog();
    fm()->resultAreasScore(R"({"a": 1, "b": "x"})", 2);
    EXPECT_TRUE(hAreaGetScores(2).empty());
    EXPECT_TRUE(screenCalls().empty());
    // Failed or unreadable answers change nothing.
    fm()->resultAreasScore(R"({"me": {"sc": 1}})", 3);
    fm()->resultAreasScore("", 3);
    fm()->resultAreasScore("[", 3);
    EXPECT_EQ(hAreaGetScores(3).size(), 1u);
}

TEST_F(AreaRecordsTest, AreaScoresAreWrittenAndReadUnderTheStagesArea) {
    // Stage 15 falls in area 2 and stage 89 in area 6, which fits fifteen stages to an area: 89 /
    // 15 = 5, plus 1. The last argument picks the request id, 1143 for true and 1142 for false.
    fm()->writeAreasScore(15, 1234, "Nick", "kr", true);
    fm()->writeAreasScore(89, 7, "N", "us", false);
    auto sets = requestsOf("JniFirebaseSetValue");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].path, "areas/score/2/me");
    EXPECT_EQ(sets[0].id, 1143);
    // Compares parsed values, so the order of the members in the text does not matter.
    EXPECT_EQ(parse(sets[0].json), parse(R"({"sc": 1234, "na": "Nick", "cc": "kr"})"));
    EXPECT_EQ(sets[1].path, "areas/score/6/me");
    EXPECT_EQ(sets[1].id, 1142);

    // After the write with the board, the stage map's stage is read with it.
    stepData[0] = 91;  // stage 90 + 1: the seventh area, numbered 0
    stepData[1] = 0;
    fm()->resultAreasPopup();
    auto reads = platform::jni::Bridge::instance().callsTo("JniFirebaseReadScore");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].stringArg(0), "areas/score/0");
    EXPECT_EQ(reads[0].intArg(1), 143);
    EXPECT_EQ(reads[0].intArg(2), 0);

    // Not signed in: only the network wait goes.
    db->signedIn = false;
    // Earlier requests stay in the list, so the test compares the count before and after rather
    // than expecting none.
    const std::size_t seen = db->requests().size();
    fm()->writeAreasScore(0, 1, "N", "kr", false);
    fm()->readAreasScore(0, false);
    fm()->readFacebookScore(77);
    EXPECT_EQ(db->requests().size(), seen);
}

TEST_F(AreaRecordsTest, FriendScoresAreReadAndTheOwnWrittenWithItsTag) {
    // The friend's id goes into the path and also travels as the extra value of the request.
    fm()->readFacebookScore(4242);
    ASSERT_EQ(db->pending().size(), 1u);
    EXPECT_EQ(db->pending()[0].path, "scores/4242");
    EXPECT_EQ(db->pending()[0].id, 141);
    EXPECT_EQ(db->pending()[0].extra, 4242);

    fm()->writeFacebookScore();
    EXPECT_TRUE(requestsOf("JniFirebaseSetValue").empty()) << "the social account is not signed in";

    facebookSignedIn();
    // With the limit at 2, words 0 to 2 count. Their top digits 3, 2 and 1 add up to the tag 6;
    // the low bit of the first word adds nothing, and the fourth word would raise the sum if it
    // were read.
    scoreInfo[kScoreLimStage] = 2;
    scoreInfo[kScoreWordBase + 0] = std::int32_t(0x30000001u);
    scoreInfo[kScoreWordBase + 1] = std::int32_t(0x20000000u);
    scoreInfo[kScoreWordBase + 2] = std::int32_t(0x10000000u);
    scoreInfo[kScoreWordBase + 3] = std::int32_t(0xF0000000u);  // beyond the highest stage
    fm()->writeFacebookScore();
    auto sets = requestsOf("JniFirebaseSetValue");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].path, "scores/1001");
    EXPECT_EQ(sets[0].id, 0);
    const Json::Value written = parse(sets[0].json);
    ASSERT_TRUE(jsonText(written, "score"));
    EXPECT_EQ(*jsonText(written, "score"), SaveManager::In()->saveScoreString());
    auto tags = java().callsTo("JniFacebookScoreTag");
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].intArg(0), 6);

    // A limit of -1 leaves no stage to add, yet the tag is still sent, as 0.
    scoreInfo[kScoreLimStage] = -1;
    fm()->writeFacebookScore();
    tags = java().callsTo("JniFacebookScoreTag");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[1].intArg(0), 0);
}

}  // namespace
}  // namespace testing_support
