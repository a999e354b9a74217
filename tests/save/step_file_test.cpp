/*
 * Checks the step file, plain JSON in step.bin that carries the integer array stepInfo and a
 * separately held pattern list. Files are read at start-up or by an explicit load, while
 * loadCoreStep applies a text directly, either whole or limited to one numbered part. The tests
 * fill the global array with marker values first, so that an entry a load leaves alone can be told
 * from one it sets. Some keys are older forms that are translated on reading and no longer
 * written. Patterns are released after each test because they outlive the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/records.h"
#include "save/json_read.h"
#include "save/save_fixture.h"
#include "save/step_file.h"
#include "support/save_faults.h"

namespace {

std::vector<std::int32_t> cells() { return std::vector<std::int32_t>(stepInfo, stepInfo + kStepInfoCells); }

class StepFileTest : public testing_support::SaveFixture {
protected:
    void TearDown() override {
        stepInfoClearPatterns();
        SaveFixture::TearDown();
    }
    // The bytes are parsed without deciphering, as this file is stored as plain text.
    Json::Value written() const {
        const platform::Bytes b = bytesOf("step.bin");
        return parseJson(reinterpret_cast<const char*>(b.data()), b.size()).value_or(Json::Value());
    }
    static bool core(const std::string& text) { return store()->loadCoreStep(text.c_str(), unsigned(text.size())); }
    static bool core(const std::string& text, int part) {
        return store()->loadCoreStep(text.c_str(), unsigned(text.size()), part);
    }
    // Every entry set to its index + 1000, and three patterns.
    static void fill() {
        for (int i = 0; i < kStepInfoCells; ++i) stepInfo[i] = 1000 + i;
        // A load caps this entry at 2, so the 1020 left by the loop would not survive a save and
        // reload.
        stepInfo[step_info::kSelHero] = 1;
        // Made after the loop, which would otherwise overwrite the pattern count held in entry
        // 156.
        auto p = stepInfoNewPatterns(3);
        for (int i = 0; i < 3; ++i) p[std::size_t(i)] = {i, 10 + i, 20 + i, 0, 30 + i, 40 + i, 50 + i, 60 + i};
        stepInfo[158] = stepInfo[159] = 0;
        stepInfo[157] = 0;
    }
};

TEST_F(StepFileTest, WithoutTheFileStartUpLeavesTheResetValues) {
    // The marker 77 separates entries that start-up resets from those it leaves alone.
    for (int i = 0; i < kStepInfoCells; ++i) stepInfo[i] = 77;
    start("device-1");
    struct Cell {
        int at;
        std::int32_t value;
    };
    const Cell cells[] = {
        {0, 1},   {1, 1},    {2, 0},    {3, 2},    {4, 0},    {5, -1},   {7, -1},   {8, 0},   {12, 14},  {15, 14},
        {16, 0},  {20, 0},   {85, 100}, {92, 100}, {93, 15},  {100, 15}, {122, 800}, {127, 800}, {128, 4}, {141, 4},
        {142, 2}, {155, 2},  {160, 1},  {162, 1},  {163, 0},  {164, 0},  {165, -1}, {166, 0},  {171, 0},  {172, 22},
        {173, 80}, {174, 70}, {175, 0}, {176, 0},  {182, 0},  {183, 0},  {201, 0},  {202, 0},  {203, 1},  {204, 0},
        {211, 0}, {212, 1},  {221, 1},  {222, 0},  {253, 0},
        // The hero keys but "spec_x" and "shot", "ai_hero" and "ai_list" keep what they held.
        {21, 77}, {84, 77},  {101, 77}, {121, 77},
    };
    for (const Cell& c : cells) EXPECT_EQ(stepInfo[c.at], c.value) << c.at;
    // The flag is 1 after a start even though no file was found.
    EXPECT_EQ(store()->stepFileFlag, 1);
}

TEST_F(StepFileTest, ASavedCopyLoadsBackWhole) {
    SaveManager* s = start("device-1");
    fill();
    const auto before = cells();
    ASSERT_TRUE(s->saveDataStep());
    EXPECT_EQ(s->stepFileFlag, 1);
    // Entries 157..159 are no key's.
    for (int i = 0; i < kStepInfoCells; ++i) stepInfo[i] = i >= 157 && i <= 159 ? 0 : -5;
    stepInfoClearPatterns();

    ASSERT_TRUE(s->loadDataStep());
    EXPECT_EQ(s->stepFileFlag, 1);
    EXPECT_EQ(cells(), before);
    const auto p = stepInfoPatterns();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].order, 2);
    EXPECT_EQ(p[2].addfrm, 62);
    EXPECT_EQ(p[1].h, 41);
    EXPECT_EQ(p[1].unused, 0);

    const Json::Value f = written();
    EXPECT_EQ(f["map_list"].size(), 4u);
    EXPECT_EQ(f["hero_list_1"].size(), 4u);
    EXPECT_EQ(f["ai_list"].size(), 4u);
    EXPECT_EQ(f["chest_list"].size(), 8u);
    EXPECT_EQ(f["diff_speed_1"].size(), 3u);
    EXPECT_EQ(f["diff_shot_1"].size(), 7u);
    EXPECT_EQ(f["aextend"].size(), 20u);
    EXPECT_EQ(f["askill"].size(), 18u);
    // The old names are accepted on reading, but a save writes the newer keys in their place.
    EXPECT_FALSE(f.isMember("item_attack"));
    EXPECT_FALSE(f.isMember("star0"));

    // A start-up applies the same file.
    for (int i = 0; i < kStepInfoCells; ++i) stepInfo[i] = i >= 157 && i <= 159 ? 0 : -5;
    start("device-1");
    EXPECT_EQ(cells(), before);
}

TEST_F(StepFileTest, TheSkillFieldsTakePartOnlyWhileTheFlagIsDown) {
    SaveManager* s = start("device-1");
    fill();
    ASSERT_TRUE(s->saveDataStepNotLocal());
    EXPECT_FALSE(written().isMember("askill"));
    EXPECT_FALSE(written().isMember("askill_used"));
    ASSERT_TRUE(s->saveDataStep());
    EXPECT_EQ(written()["askill"].size(), 18u);
    // Entry 183 holds 1000 + 183 from fill.
    EXPECT_EQ(written()["askill_used"].asInt(), 1183);

    // Kept in memory by the reader without the flag.
    stepInfo[183] = 5;
    stepInfo[190] = 6;
    // The file does contain the skill keys by now, so keeping 5 and 6 shows that this reader skips
    // them; loadDataStep then takes 1183 and 1190 from the same file.
    EXPECT_TRUE(s->loadDataStepNotLocal());
    EXPECT_EQ(stepInfo[183], 5);
    EXPECT_EQ(stepInfo[190], 6);
    EXPECT_TRUE(s->loadDataStep());
    EXPECT_EQ(stepInfo[183], 1183);
    EXPECT_EQ(stepInfo[190], 1190);
}

TEST_F(StepFileTest, TheOldMissionAndItemKeysGiveWayToTheNewOnes) {
    struct Case {
        std::string text;
        int at;
        std::int32_t value;
    };
    // An old key is used when its newer one is absent: "star0" 12 is translated to 14, but
    // "star2_0" 3 wins over it. The numbers are mapped one by one, so "star1" 22 gives 26 while 23
    // gives 24. "sel_hero" is capped at 2 and has no lower limit at -3.
    const std::vector<Case> cases = {
        {R"({"star0":12})", 166, 14},
        {R"({"star0":12,"star2_0":3})", 166, 3},
        {R"({"item_attack":9})", 161, 9},
        {R"({"item_attack":9,"item_pheavy":4})", 161, 4},
        {R"({"star1":1})", 167, 1},   {R"({"star1":2})", 167, 2},   {R"({"star1":11})", 167, 12},
        {R"({"star1":21})", 167, 22}, {R"({"star1":22})", 167, 26}, {R"({"star1":23})", 167, 24},
        {R"({"star2":26})", 168, 30}, {R"({"star2":31})", 168, 99}, {R"({"star2":41})", 168, 99},
        {R"({"star2":3})", 168, -1},  {R"({"star2":0})", 168, -1},
        {R"({"sel_hero":5})", 20, 2}, {R"({"sel_hero":-3})", 20, -3},
    };
    SaveManager* s = start("device-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reset for each case, so a value translated earlier cannot stand in for this one.
        s->initDataStep();
        ASSERT_TRUE(core(c.text));
        EXPECT_EQ(stepInfo[c.at], c.value);
    }
}

TEST_F(StepFileTest, PartsApplyOnlyTheirKeys) {
    const std::string all = R"({"game":9,"ai_hero":8,
        "hero_list_0":[{"plane":1},{"plane":2},{"plane":3},{"plane":4},{"plane":5}],
        "hero_list_1":[{"shot":6}],
        "ai_list":[{"ai_locate":7}],
        "diff_speed_1":[1,2,3,4],"diff_full_0":[5],"diff_shot_1":[6],
        "chest_list":[{"chest":1},{},{},{},{},{},{},{},{"chest":9}],"pattern_list":[{}]})";
    struct Case {
        int part;
        std::vector<std::pair<int, std::int32_t>> changed;
    };
    // Surplus entries are dropped: the fifth plane would land past 24, and the fourth
    // "diff_speed_1" value would land on 128, which holds the first "diff_full_0" value, 5. "game"
    // and "pattern_list" belong to none of the parts.
    const std::vector<Case> cases = {
        {0, {{21, 1}, {22, 2}, {23, 3}, {24, 4}, {101, 8}}},
        {1, {{97, 6}, {118, 7}}},
        {2, {{125, 1}, {126, 2}, {127, 3}, {128, 5}, {149, 6}}},
        {3, {{222, 1}}},
        {4, {}},
        {-1, {}},
    };
    SaveManager* s = start("device-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        for (int i = 0; i < kStepInfoCells; ++i) stepInfo[i] = -7;
        std::vector<std::int32_t> want = cells();
        for (auto [at, v] : c.changed) want[std::size_t(at)] = v;
        // Parts 0 to 3 succeed; 4 and -1 are refused and leave the array as it was.
        EXPECT_EQ(core(all, c.part), c.part >= 0 && c.part <= 3);
        EXPECT_EQ(cells(), want);
        EXPECT_TRUE(stepInfoPatterns().empty());
    }
    EXPECT_FALSE(s->loadCoreStep("{\"game\"", 7, 0));
}

TEST_F(StepFileTest, ThePatternListIsReplacedOrReleased) {
    start("device-1");
    ASSERT_TRUE(core(R"({"pattern_list":[{"order":1,"frame":2,"kind":3,"v":5,"h":6,"repeat":7,"addfrm":8},{"v":"x"}]})"));
    EXPECT_EQ(stepInfo[156], 2);
    auto p = stepInfoPatterns();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kind, 3);
    EXPECT_EQ(p[0].repeat, 7);
    EXPECT_EQ(p[1].v, 0);

    ASSERT_TRUE(core(R"({"pattern_list":{"order":1}})"));  // of the wrong type: kept
    EXPECT_EQ(stepInfoPatterns().size(), 2u);
    ASSERT_TRUE(core(R"({"pattern_list":[]})"));
    EXPECT_EQ(stepInfo[156], 0);
    // Gives the next load a list to release, since the empty one above already removed the first.
    ASSERT_TRUE(core(R"({"pattern_list":[{}]})"));
    ASSERT_TRUE(core(R"({"game":2})"));  // absent: released
    EXPECT_EQ(stepInfo[156], 0);
    EXPECT_TRUE(stepInfoPatterns().empty());
    EXPECT_EQ(stepInfo[158] | stepInfo[159], 0);
}

TEST_F(StepFileTest, ABadFileIsNotApplied) {
    SaveManager* s = start("device-1");
    EXPECT_FALSE(s->loadDataStep());  // no file
    // The text breaks off after "game", and that value must not be applied, so entry 3 keeps its
    // reset value of 2.
    put("step.bin", std::string(R"({"game":5,)"));
    EXPECT_FALSE(s->loadDataStep());
    EXPECT_EQ(stepInfo[3], 2);
    put("step.bin", std::string(R"({"game":[5],"map_list":{"map":1},"hero_list_0":3,"diff_speed_0":4})"));
    // This text parses, so the load succeeds, but values of the wrong type are skipped and the
    // reset values stay.
    EXPECT_TRUE(s->loadDataStep());
    EXPECT_EQ(stepInfo[3], 2);
    EXPECT_EQ(stepInfo[122], 800);
}

TEST_F(StepFileTest, TheSaveSurvivesFaults) {
    start("device-1");
    fill();
    ASSERT_TRUE(store()->saveDataStep());  // an older copy
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            // The array is filled again because the reading step replaces it. The 4242 in entry 3
            // differs from the older copy's 1003, so the two can be told apart.
            fill();
            stepInfo[3] = 4242;
            return SaveManager::In()->saveDataStep();
        },
        [] {
            platform::clearLog();
            start("device-1");
            // The state is flattened to one text of all entries and each pattern's addfrm, so a
            // mixture of old and new content would match neither copy.
            std::string all;
            for (std::int32_t v : cells()) all += std::to_string(v) + ",";
            for (const StepInfoPattern& p : stepInfoPatterns()) all += std::to_string(p.addfrm) + ";";
            return all;
        },
        {},
    }));
}

}  // namespace
