// "data4.bin" (the play records) and the legacy server texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/friend_tables.h"
#include "progress_fixture.h"
#include "save/step_file.h"
#include "support/save_faults.h"

namespace {

// Follows the play records through "data4.bin" and through the legacy texts, which carry the
// profile, the records and the working copy as strings. The records live in recoInfo, with two
// mail values in gameInfo that travel in the same file. A typical test sets cells, saves, then
// restarts or resets and compares. The legacy half needs a restart first, as the store gives empty
// texts until its paths are set.
class RecordFileTest : public testing_support::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        resetFbTables();
    }
    void TearDown() override {
        resetFbTables();
        // The last legacy test creates step patterns, which are global, so they are cleared before
        // the base teardown.
        stepInfoClearPatterns();
        ProgressFixture::TearDown();
    }
    // Six modes share one block: scores in cells 4 to 9, stages in 10 to 15. Mode 1 thus has its
    // score in cell 5 and its stage in cell 11.
    static std::int32_t modeScore(int m) { return getNMS(recoInfo[4 + m]); }
    static std::int32_t modeStage(int m) { return getNMS(recoInfo[10 + m]); }
    // Joins the whole record into one string, so a single comparison covers it. Cells 4 to 15 go
    // in decoded through getNMS, the others as they stand.
    static std::string records() {
        std::string all;
        for (int i = 0; i < kRecoInfoCells; ++i) {
            all += std::to_string((i >= 4 && i < 16) ? getNMS(recoInfo[i]) : recoInfo[i]) + ",";
        }
        return all + std::to_string(gameInfo[41]) + "," + std::to_string(gameInfo[42]);
    }
};

TEST_F(RecordFileTest, ANewPlayersFile) {
    for (int i : {16, 17, 22}) recoInfo[i] = 5;  // the totals are not reset
    recoInfo[35] = 3;
    // Nonzero beforehand, so the zeros found under the mail keys must come from the reset.
    gameInfo[41] = gameInfo[42] = 8;
    SaveManager* s = restart();
    ASSERT_TRUE(s->saveDataRecord());
    const Json::Value f = jsonOf("data4.bin", 1);
    EXPECT_EQ(f["cur_part"], -1);
    EXPECT_EQ(f["cur_hero"], 0);
    for (int m = 0; m < 6; ++m) {
        EXPECT_EQ(f["mode0" + std::to_string(m) + "_score"], 0) << m;
        EXPECT_EQ(f["mode0" + std::to_string(m) + "_stage"], -1) << m;
    }
    EXPECT_EQ(f["tutorial"], 0);
    EXPECT_EQ(f["mail_no"], 0);
    EXPECT_EQ(f["mail_new"], 0);
    EXPECT_EQ(f["total_stage"], 5);
    EXPECT_EQ(f["red_baron"], 5);
    EXPECT_EQ(f["sum_reward"], 0);
    EXPECT_EQ(f.size(), 24u);
}

TEST_F(RecordFileTest, TheOldModeListComesBeforeTheModeKeys) {
    putFile("data4.bin",
            R"({"mode_list":[{"score":10,"stage":3},{"score":20,"stage":4}],"mode01_score":50,)"
            R"("mode02_stage":"7","cur_hero":2,"sum_relay":9,"mail_new":1})",
            1);
    // The list sets modes 0 and 1, then the single keys go over it. Mode 1 takes its score 50 from
    // "mode01_score" but keeps stage 4 from the list. The string "7" is not taken, so mode 2 stays
    // at -1.
    restart();
    EXPECT_EQ(modeScore(0), 10);
    EXPECT_EQ(modeStage(0), 3);
    EXPECT_EQ(modeScore(1), 50);
    EXPECT_EQ(modeStage(1), 4);
    EXPECT_EQ(modeStage(2), -1);
    EXPECT_EQ(recoInfo[1], 2);
    EXPECT_EQ(recoInfo[18], 9);
    EXPECT_EQ(gameInfo[42], 1);

    // A list whose elements are not objects, or longer than the modes, is no trouble.
    SaveManager* s = store();
    // The seventh element has index 6, one past the last mode. Without a bound its score would go
    // to cell 4 + 6 = 10, which is the stage of mode 0.
    const std::string odd = R"({"mode_list":[5,{"score":"x"},null,{},{},{},{"score":99}]})";
    EXPECT_TRUE(s->loadCoreRecord(odd.c_str(), unsigned(odd.size())));
    // Element 0 is the number 5, not an object, so mode 0 keeps the 10 from the earlier load.
    EXPECT_EQ(modeScore(0), 10);
    // The reader of the file does what the start-up load does.
    setNMS(recoInfo[5], 0);
    EXPECT_TRUE(s->loadDataRecord(false));
    EXPECT_EQ(modeScore(1), 50);
}

TEST_F(RecordFileTest, ASaveWritesEveryKeyAndALoadGivesItBack) {
    SaveManager* s = restart();
    // Values go to the cells that the file carries. The ones skipped, such as 2 and 3, hold what
    // the first restart left there.
    for (int i = 0; i < kRecoInfoCells; ++i) {
        if (i >= 4 && i < 16) setNMS(recoInfo[i], 100 + i);
        else if (i < 2 || (i >= 16 && i <= 22) || i == 35) recoInfo[i] = 200 + i;
    }
    gameInfo[41] = 3;
    gameInfo[42] = 4;
    const std::string before = records();
    ASSERT_TRUE(s->saveDataRecord());
    restart();
    EXPECT_EQ(records(), before);
    EXPECT_TRUE(store()->loadDataRecord(false));
    EXPECT_EQ(records(), before);
}

TEST_F(RecordFileTest, TheLegacyTextsHoldNoDoubleQuoteAndReadBack) {
    SaveManager* s = SaveManager::In();
    EXPECT_EQ(s->saveStringStruct(), "") << "no text before the paths are set";
    EXPECT_EQ(s->saveStringRecord(), "");
    EXPECT_EQ(s->saveStringStep(), "");
    s = restart();

    // The profile, without the friends' marks.
    s->fbreq = true;
    for (int i = 12; i < kUserInfoCells; ++i) userInfo[i] = i;
    setNMS(userInfo[3], 77);
    fbFriendOne(5, 6);
    const std::string profile = s->saveStringStruct();
    // Keys and strings are quoted with single quotes instead, as in 'lastday':77.
    EXPECT_EQ(profile.find('"'), std::string::npos) << profile;
    EXPECT_EQ(profile.find("fbfriends"), std::string::npos) << profile;
    EXPECT_NE(profile.find("'lastday':77"), std::string::npos) << profile;
    s->initDataStruct();
    // The reset leaves cells 14 and 60 alone, so they are cleared by hand; otherwise their old
    // values would pass for loaded ones.
    userInfo[14] = userInfo[60] = 0;
    resetFbTables();
    ASSERT_TRUE(s->loadStringStruct(profile));
    EXPECT_TRUE(s->fbreq);
    EXPECT_EQ(getNMS(userInfo[3]), 77);
    // The picks include both ends of the tutorial list, 23 and 42, and of the arrows, 43 and 56.
    for (int i : {12, 14, 15, 21, 23, 42, 43, 56, 60, 62}) EXPECT_EQ(userInfo[i], i) << i;
    EXPECT_EQ(fbFriendCnt, 0);

    // The play records.
    recoInfo[0] = 4;
    setNMS(recoInfo[5], 123);
    const std::string reco = s->saveStringRecord();
    EXPECT_EQ(reco.find('"'), std::string::npos) << reco;
    s->initDataRecord();
    ASSERT_TRUE(s->loadStringRecord(reco));
    EXPECT_EQ(recoInfo[0], 4);
    EXPECT_EQ(getNMS(recoInfo[5]), 123);

    // The working copy: one line, whole and by part.
    stepInfo[3] = 4;
    stepInfo[21] = 31;         // hero list 0, part 0
    stepInfo[226] = 32;        // "chest_list", part 3
    stepInfoNewPatterns(2)[1].frame = 9;
    const std::string step = s->saveStringStep();
    EXPECT_EQ(step.find('"'), std::string::npos);
    EXPECT_EQ(step.find('\n'), std::string::npos);
    s->initDataStep();
    // Cleared by hand so that each load below has to bring the values back itself.
    stepInfo[21] = stepInfo[226] = 0;
    // With a part number, that part alone is read: cell 226 of part 3 returns, while cell 21 of
    // part 0 stays 0 and cell 3 keeps the 2 it has after initDataStep.
    ASSERT_TRUE(s->loadStringStep(step, 3));
    EXPECT_EQ(stepInfo[226], 32);
    EXPECT_EQ(stepInfo[21], 0);
    EXPECT_EQ(stepInfo[3], 2);
    ASSERT_TRUE(s->loadStringStep(step));
    EXPECT_EQ(stepInfo[3], 4);
    EXPECT_EQ(stepInfo[21], 31);
    ASSERT_EQ(stepInfoPatterns().size(), 2u);
    EXPECT_EQ(stepInfoPatterns()[1].frame, 9);

    // An empty text or one that does not parse changes nothing.
    for (const std::string& bad : {std::string(), std::string("{'lastday':5"), std::string("{'lastday':5,}x")}) {
        EXPECT_FALSE(s->loadStringStruct(bad)) << bad;
        EXPECT_FALSE(s->loadStringRecord(bad)) << bad;
        EXPECT_FALSE(s->loadStringStep(bad)) << bad;
        EXPECT_FALSE(s->loadStringStep(bad, 0)) << bad;
    }
    EXPECT_EQ(getNMS(userInfo[3]), 77);
    EXPECT_EQ(stepInfo[3], 4);
}

TEST_F(RecordFileTest, TheSaveSurvivesFaults) {
    restart();
    ASSERT_TRUE(store()->saveDataRecord());  // an older file
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            recoInfo[0] = 3;
            setNMS(recoInfo[4], 999);
            return SaveManager::In()->saveDataRecord();
        },
        [] {
            platform::clearLog();
            restart();
            // Reporting the whole record lets a mixture of old and new cells show up as neither
            // state.
            return records();
        },
        {},
    }));
}

}  // namespace
