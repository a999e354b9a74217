/*
 * Checks how a stage definition, an enciphered JSON asset chosen by number, becomes the fixed byte
 * record stepData plus a separate pattern list, and how that state is dumped to a file again. Most
 * tests plant a text as an asset, load it through the store and read the record at literal
 * offsets, so the numbers here pin the layout. The record is global and outlives a store, which is
 * why the fixture clears it around each test. Loading works before the store is started, but
 * dumping needs both a started store and a dump folder. A dump has the same enciphered form as an
 * asset, so the last tests feed dumps back through the loader.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/cipher/uses.h"
#include "save/json_read.h"
#include "save/save_fixture.h"
#include "save/step_data.h"
#include "support/save_faults.h"
#include "support/stage_assets.h"
#include "support/stage_fields.h"

namespace {

using testing_support::plantStageAsset;
using testing_support::plantStageDefinition;
using Record = std::array<std::uint8_t, kStepDataBytes>;

// A copy by value, so that a test can load something else and still compare the earlier state.
Record record() {
    Record r{};
    std::memcpy(r.data(), stepData, kStepDataBytes);
    return r;
}

// The record before any file is applied.
Record defaults() {
    // The 0xFF bytes read as -1 through stepI8. They are the four "map_now" bytes at 7 to 10, the
    // hero's "plane" at 41 and the partners' planes at 57 to 59; the rest of the record starts at
    // 0.
    Record r{};
    for (int i = 0; i < 4; ++i) r[std::size_t(7 + i)] = 0xFF;
    for (int at : {41, 57, 58, 59}) r[std::size_t(at)] = 0xFF;
    return r;
}

int i16(int at) { return stepI16(at); }

// Every key of the record with a value of its own, in the asset format.
const char kFull[] = R"({"stage":321,"game":3,
 "map_list":[{"round":5,"map_now":1,"map_kind":2,"map_frame":40000},{"round":6,"map_now":2,"map_kind":3,"map_frame":7},
             {"round":7,"map_now":3,"map_kind":4,"map_frame":8},{"round":8,"map_now":4,"map_kind":5,"map_frame":9}],
 "hero_list":{"plane":11,"attack":12,"option":13,"bomb":14,"special":15,"speed":-300,"power":301,"hpplus":16,"spec_x":302,"shot":17},
 "part_use":1,"part_cnt":3,
 "part_list":[{"plane":21,"attack":22,"option":23,"bomb":24,"special":25,"speed":401,"power":402,"hpplus":26,"spec_x":403,"shot":27},
              {"plane":31,"attack":32,"option":33,"bomb":34,"special":35,"speed":501,"power":502,"hpplus":36,"spec_x":503,"shot":37},
              {"plane":41,"attack":42,"option":43,"bomb":44,"special":45,"speed":601,"power":602,"hpplus":46,"spec_x":603,"shot":47}],
 "ai_list":[{"ai_kind":1,"ai_order":2,"ai_speed":3,"ai_dist":4,"ai_locate":5},{"ai_kind":6,"ai_order":7,"ai_speed":8,"ai_dist":9,"ai_locate":10},
            {"ai_kind":11,"ai_order":12,"ai_speed":13,"ai_dist":14,"ai_locate":15},{"ai_kind":16,"ai_order":17,"ai_speed":18,"ai_dist":19,"ai_locate":20}],
 "diff_speed_0":[801,802,803],"diff_speed_1":[804,805,806],
 "diff_full_0":[1,2,3,4,5,6,7],"diff_full_1":[8,9,10,11,12,13,14],
 "diff_shot_0":[15,16,17,18,19,20,21],"diff_shot_1":[22,23,24,25,26,27,28],
 "pattern_list":[{"order":1,"kind":2,"frame":300,"v":-4,"h":5},{"order":6,"kind":7,"frame":800,"v":9,"h":-10}],
 "item_use":-2147483000,"item_pzako":1,"item_pheavy":2,"item_bomb":3,
 "reward_item":4,"first_item":5,"star_item":6,"reward_count":700,"first_count":701,"star_count":702,
 "extra_text":703,"regold":704,
 "star0":12,"star1":14,"star2":22,"star0_val":100000,"star1_val":2,"star2_val":-3,
 "chest_list":[{"chest":1,"x":10,"y":20,"frm":30},{"chest":2,"x":11,"y":21,"frm":31},{"chest":3,"x":12,"y":22,"frm":32},
               {"chest":4,"x":13,"y":23,"frm":33},{"chest":5,"x":14,"y":24,"frm":34}]})";

// The record and its patterns are globals shared with the other tests, so they are cleared after
// the base set-up and again before the base tear-down.
class StageDefinitionTest : public testing_support::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        stepDataClear();
    }
    void TearDown() override {
        stepDataClear();
        SaveFixture::TearDown();
    }
    // Planting under a number already in use replaces that asset, so a test can call this
    // repeatedly with the default number.
    static void load(const std::string& text, int number = 10001) {
        plantStageDefinition(number, text);
        store()->loadRealStep(number);
    }
    std::filesystem::path dumpFolder() const { return writable() / "dump"; }
    // The dump of number as JSON, null when nothing was written.
    Json::Value dumped(int number) const {
        // The number is padded to five digits, so 10001 gives step10001.bin. The dump is
        // deciphered under the fixed IV, not the device's.
        char name[32];
        std::snprintf(name, sizeof name, "step%05d.bin", number);
        auto bytes = platform::Files::readFile(dumpFolder() / name);
        if (!bytes) return Json::Value();
        return parseJson(deciphered(*bytes, fixedIV()).c_str(), 1 << 20).value_or(Json::Value());
    }
    // The folder is set on the store that start returns, so this has to come after the start; the
    // directory is created before a dump is written to it.
    SaveManager* dumper() const {
        SaveManager* s = start("device-1");
        platform::Files::makeDirs(dumpFolder());
        s->stepDumpFolder = dumpFolder().string();
        return s;
    }
};

TEST_F(StageDefinitionTest, EveryKeyLandsAtItsOffsetAndNothingElseIsWritten) {
    load(kFull);
    struct Cell {
        int at;
        int width;  // 1, 2 (signed 16), -2 (unsigned 16), 4
        std::int32_t value;
    };
    // Lists are stored by column: entry n of a field sits at the field's base plus n times its
    // width. "round" fills 3 to 6, so the fourth entry's 8 is at 6, and "map_frame" starts at 16
    // with two bytes each, so the fourth entry's 9 is at 22. There are eight chest slots but five
    // chests here, so 201 and 246, which belong to the sixth, stay 0.
    const Cell cells[] = {
        {0, -2, 321},  {2, 1, 3},     {3, 1, 5},     {6, 1, 8},      {7, 1, 1},     {10, 1, 4},    {11, 1, 2},
        {14, 1, 5},    {16, -2, 40000}, {22, 2, 9},  {24, 2, 2},     {41, 1, 11},   {45, 1, 15},   {46, 2, -300},
        {48, 2, 301},  {50, 1, 16},   {52, 2, 302},  {54, 1, 17},    {55, 1, 1},    {56, 1, 3},    {57, 1, 21},
        {59, 1, 41},   {60, 1, 22},   {66, 1, 24},   {71, 1, 45},    {72, 2, 401},  {76, 2, 601},  {78, 2, 402},
        {82, 2, 602},  {84, 1, 26},   {86, 1, 46},   {88, 2, 403},   {92, 2, 603},  {94, 1, 27},   {96, 1, 47},
        {97, 1, 1},    {100, 1, 16},  {101, 1, 2},   {113, 1, 5},    {116, 1, 20},  {118, 2, 801}, {122, 2, 803},
        {124, 2, 804}, {128, 2, 806}, {130, 1, 1},   {136, 1, 7},    {137, 1, 8},   {143, 1, 14},  {144, 1, 15},
        {157, 1, 28},  {160, 4, -2147483000}, {164, 1, 1}, {165, 1, 2}, {166, 1, 3}, {167, 1, 4},  {169, 1, 6},
        {170, 2, 700}, {174, 2, 702}, {176, 2, 703}, {178, 2, 704},  {180, 1, 12},  {182, 1, 22},  {184, 4, 100000},
        {188, 4, 2},   {192, 4, -3},  {196, 1, 1},   {200, 1, 5},    {201, 1, 0},   {204, 2, 10},  {212, 2, 14},
        {220, 2, 20},  {236, 2, 30},  {244, 2, 34},  {246, 2, 0},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.at);
        // The negative width marks an unsigned read: "map_frame" 40000 would come back as -25536
        // from the signed one.
        const std::int32_t got = c.width == 1 ? stepI8(c.at) : c.width == 2 ? stepI16(c.at)
                               : c.width == -2 ? stepU16(c.at) : stepI32(c.at);
        EXPECT_EQ(got, c.value);
    }
    // Bytes outside the fields, the pointer's place among them, stay 0.
    const auto fields = testing_support::stageFieldBytes();
    for (int at = 0; at < kStepDataBytes; ++at) {
        if (!fields[std::size_t(at)]) {
            EXPECT_EQ(stepData[at], 0) << at;
        }
    }
    // Patterns live outside the byte record, so they are checked through their own accessor.
    const auto patterns = stepPatterns();
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].order, 1);
    EXPECT_EQ(patterns[0].kind, 2);
    EXPECT_EQ(patterns[0].frame, 300);
    EXPECT_EQ(patterns[0].v, -4);
    EXPECT_EQ(patterns[1].h, -10);
}

TEST_F(StageDefinitionTest, ALoadReplacesTheWholeRecord) {
    load(kFull, 10001);
    load(R"({"stage":7})", 20001);
    Record want = defaults();
    // "stage" takes two bytes, low byte first, so a value of 7 changes byte 0 and leaves byte 1 at
    // zero.
    want[0] = 7;
    EXPECT_EQ(record(), want);
    EXPECT_TRUE(stepPatterns().empty());
    // The store notes the number of each load in order, repeats of the record's content aside.
    EXPECT_EQ(store()->realStepLoads, (std::vector<int>{10001, 20001}));
}

TEST_F(StageDefinitionTest, ListsAreCappedAndValuesOfTheWrongTypeSkipped) {
    load(R"({"map_list":[{"round":1},{"round":2},{"round":3},{"round":4},{"round":5,"map_now":9}]})");
    EXPECT_EQ(stepData[3], 1);
    // The fourth and last "round" is at 6. A fifth would fall on 7, the first "map_now", which
    // must still hold its default.
    EXPECT_EQ(stepData[6], 4);
    EXPECT_EQ(stepI8(7), -1);  // the fifth part lands nowhere

    load(R"({"part_list":[{},{},{},{"plane":9}],"ai_list":[{},{},{},{},{"ai_kind":9}],
             "diff_speed_0":[1,2,3,4],"diff_full_0":[1,2,3,4,5,6,7,8],"chest_list":[{},{},{},{},{},{},{},{},{"chest":9}]})");
    // Each offset checked here is where one entry too many would land: the fourth plane at 57 + 3,
    // the fifth "ai_kind" at 97 + 4, the fourth speed at 118 + 3 * 2, the eighth "diff_full_0"
    // value at 130 + 7 and the ninth chest at 196 + 8.
    EXPECT_EQ(stepI8(60), 0);    // attack of partner 0, not the fourth plane
    EXPECT_EQ(stepI8(101), 0);   // order of AI 0, not the fifth kind
    EXPECT_EQ(i16(124), 0);      // the second list's first speed
    EXPECT_EQ(stepI8(137), 0);
    EXPECT_EQ(stepI8(204), 0);

    // Each of these leaves the whole record at its defaults.
    const char* const wrongTypes[] = {
        R"({"hero_list":[{"plane":3,"speed":5}]})",
        R"({"map_list":{"round":3}})",
        R"({"diff_speed_0":5,"diff_full_0":"x","part_list":7})",
        R"({"stage":"12","game":1.5,"item_use":4294967296,"star0_val":true,"chest_list":[1,[2],null]})",
        R"({"hero_list":{"plane":"1","speed":[2]},"map_list":[3,"a",null],"pattern_list":{"order":1}})",
    };
    // Values are not converted: "12" is no number, 1.5 is not cut to 1, true is not 1, and
    // 4294967296 is 2^32 and does not fit 32 bits. A list where an object is expected, or the
    // reverse, is skipped whole.
    for (const char* text : wrongTypes) {
        SCOPED_TRACE(text);
        load(text);
        EXPECT_EQ(record(), defaults());
        EXPECT_TRUE(stepPatterns().empty());
    }
}

TEST_F(StageDefinitionTest, PatternListsOfEverySize) {
    load(R"({"pattern_list":[{"order":1},{"frame":2},{"kind":3,"v":"x"}]})");
    // The two bytes at 24 hold the pattern count and must agree with the size of the list.
    ASSERT_EQ(stepU16(24), 3);
    const auto p = stepPatterns();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].order, 1);
    EXPECT_EQ(p[1].frame, 2);
    EXPECT_EQ(p[2].kind, 3);
    EXPECT_EQ(p[2].v, 0);

    for (const char* text : {R"({"pattern_list":[]})", R"({"pattern_list":null})", R"({"stage":1})"}) {
        // The empty list is loaded right after the three patterns above, so it has to drop them,
        // not just add none.
        load(text);
        EXPECT_EQ(stepU16(24), 0) << text;
        EXPECT_TRUE(stepPatterns().empty()) << text;
    }

    // A list past the length word's range keeps its first 65,535 entries.
    std::string big = R"({"pattern_list":[)";
    // Each entry's "h" is its index modulo 1000, which lets the last kept entry be recognised. A
    // count that wrapped at 16 bits would give 70000 - 65536 = 4464 instead of 65535.
    for (int i = 0; i < 70000; ++i) big += i ? ",{\"h\":" : "{\"h\":", big += std::to_string(i % 1000) + "}";
    big += "]}";
    load(big);
    EXPECT_EQ(stepU16(24), 65535);
    ASSERT_EQ(stepPatterns().size(), 65535u);
    // The last kept index is 65534, so "h" is 534.
    EXPECT_EQ(stepPatterns().back().h, 65534 % 1000);
}

TEST_F(StageDefinitionTest, MissionGoalsOfThreeStagesAreCorrected) {
    struct Case {
        int stage;
        int goal;
        int loaded;
    };
    // A correction needs both the stage and the exact goal to match: 130000 becomes 90000 in stage
    // 102 but stays in 101, and in stage 100 a goal of 20 becomes 8 while 21 stays.
    const Case cases[] = {{102, 130000, 90000}, {101, 130000, 130000}, {100, 20, 8}, {100, 21, 21},
                          {95, 224, 50},        {96, 224, 224},        {102, 20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        load("{\"stage\":" + std::to_string(c.stage) + ",\"star0_val\":" + std::to_string(c.goal) +
             ",\"star2_val\":" + std::to_string(c.goal) + "}");
        // The same goal was given as "star0_val" and "star2_val", so the correction is seen to
        // apply to the first and the third goal alike.
        EXPECT_EQ(stepI32(184), c.loaded);
        EXPECT_EQ(stepI32(192), c.loaded);
    }
}

TEST_F(StageDefinitionTest, ABadAssetGivesTheDefaultsAndOneWarning) {
    int otherKeyLength = 0;
    const std::string text = R"({"stage":5,"game":2})";
    // Well-formed JSON enciphered with a different routine from the one for stage assets, so what
    // fails is the deciphering and not the text.
    CipherBytes otherKey = encrypt_file2(reinterpret_cast<const std::uint8_t*>(text.data()), int(text.size()), &otherKeyLength);
    struct Case {
        const char* what;
        platform::Bytes bytes;  // empty: no asset
    };
    const Case cases[] = {
        {"missing", {}},
        {"17 bytes", platform::Bytes(17, 0x5A)},
        {"under another key", platform::Bytes(otherKey.get(), otherKey.get() + otherKeyLength)},
        {"not an object with members", testing_support::stageAssetBytes(R"([{"stage":5}])")},
        {"a space before the first key", testing_support::stageAssetBytes(R"({ "stage":5})")},
        {"cut short", testing_support::stageAssetBytes(R"({"stage":5,"game")")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A full record is loaded first, so a failed load that merely left the old state alone
        // would be noticed.
        load(kFull, 10001);
        // Removes the asset planted by the case before; without this the number could still
        // resolve to old bytes.
        platform::Files::instance().unregisterAsset(testing_support::stageAssetName(10002));
        if (!c.bytes.empty()) plantStageAsset(10002, c.bytes);
        // Cleared after the good load, so the warning counted below comes from the failing one.
        platform::clearLog();
        store()->loadRealStep(10002);
        EXPECT_EQ(record(), defaults());
        EXPECT_TRUE(stepPatterns().empty());
        EXPECT_EQ(warnings(), 1);
        bool named = false;
        for (const auto& l : platform::logLines()) named |= l.text.find("10002") != std::string::npos;
        EXPECT_TRUE(named);
    }
}

TEST_F(StageDefinitionTest, TheDumpWritesAtMostTheRecordsPartners) {
    struct Case {
        int partCnt;
        int parts;
        int ais;
        int recorded;
    };
    // The dumped partner count is kept between 1 and 3, and the AI list has one entry more. A
    // count of 9 writes three partners and four AIs but is still recorded as 9, while 0 and -1 are
    // recorded as 1.
    const Case cases[] = {{2, 2, 3, 2}, {0, 1, 2, 1}, {9, 3, 4, 9}, {-1, 1, 2, 1}, {3, 3, 4, 3}};
    SaveManager* s = dumper();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partCnt);
        load(kFull);
        setStep8(56, c.partCnt);
        ASSERT_TRUE(s->saveRealStep(10001));
        const Json::Value dump = dumped(10001);
        EXPECT_EQ(dump["part_list"].size(), Json::ArrayIndex(c.parts));
        EXPECT_EQ(dump["ai_list"].size(), Json::ArrayIndex(c.ais));
        EXPECT_EQ(dump["part_cnt"].asInt(), c.recorded);
        // The dump also changes the record in memory: a count of 0 or -1 reads as 1 afterwards.
        EXPECT_EQ(stepI8(56), c.recorded);
    }

    // Chests of kind 0 are left out; the others keep their order.
    load(kFull);
    // Offset 197 is the kind of the second chest, so the remaining kinds are 1, 3, 4 and 5. The x
    // of 12 below belongs to chest 3, which shows that whole entries move up together.
    setStep8(197, 0);
    ASSERT_TRUE(s->saveRealStep(10001));
    const Json::Value chests = dumped(10001)["chest_list"];
    ASSERT_EQ(chests.size(), 4u);
    for (Json::ArrayIndex j = 0; j < 4; ++j) EXPECT_EQ(chests[j]["chest"].asInt(), int(j == 0 ? 1 : j + 2));
    EXPECT_EQ(chests[1]["x"].asInt(), 12);
}

TEST_F(StageDefinitionTest, ADumpReloadsToTheSameRecord) {
    SaveManager* s = dumper();
    load(kFull);
    const Record before = record();
    // Copied out, since the loads below replace the list that stepPatterns views.
    const std::vector<StepPattern> patterns(stepPatterns().begin(), stepPatterns().end());
    ASSERT_TRUE(s->saveRealStep(30001));
    const Json::Value dump = dumped(30001);
    EXPECT_EQ(dump["chest_list"].size(), 5u);
    EXPECT_EQ(dump["map_list"].size(), 4u);
    EXPECT_TRUE(dump["hero_list"].isObject());

    load(R"({"stage":1})", 30001);  // the dump replaces this asset below
    platform::Bytes bytes = *platform::Files::readFile(dumpFolder() / "step30001.bin");
    // The dump's bytes are planted unchanged under a new number, so this load depends on the dump
    // and the asset sharing one format.
    plantStageAsset(30002, bytes);
    s->loadRealStep(30002);
    const Record got = record();
    // Compared byte by byte so that a failure names its offset.
    for (int at = 0; at < kStepDataBytes; ++at) EXPECT_EQ(got[std::size_t(at)], before[std::size_t(at)]) << at;
    ASSERT_EQ(stepPatterns().size(), patterns.size());
    EXPECT_EQ(std::memcmp(stepPatterns().data(), patterns.data(), patterns.size() * sizeof(StepPattern)), 0);
}

TEST_F(StageDefinitionTest, NoDumpWithoutItsFolderOrTheStoresPaths) {
    load(kFull);
    EXPECT_FALSE(store()->saveRealStep(10001));  // no paths yet
    SaveManager* s = start("device-1");
    EXPECT_FALSE(s->saveRealStep(10001));  // no folder set
    // Neither the dump folder nor the writable root may receive a file; the second would show an
    // unset folder being taken as the root.
    EXPECT_FALSE(platform::Files::exists(dumpFolder() / "step10001.bin"));
    EXPECT_FALSE(platform::Files::exists(writable() / "step10001.bin"));
}

TEST_F(StageDefinitionTest, TheDumpSurvivesFaults) {
    load(kFull);
    // Taken before any fault, because the reading step below overwrites the global record and the
    // save has to start from the same content again.
    const Record state = record();
    dumper();
    // An older dump first.
    ASSERT_TRUE(store()->saveRealStep(10001));
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [state] {
            SaveManager* s = SaveManager::In();
            s->stepDumpFolder = (std::filesystem::path(platform::Files::instance().writablePath()) / "dump").string();
            std::memcpy(stepData, state.data(), kStepDataBytes);
            // The first goal is changed to 424242 so that the new dump can be told from the older
            // one.
            setStep32(184, 424242);
            return s->saveRealStep(10001);
        },
        [this] {
            platform::clearLog();
            SaveManager* s = start("device-1");
            auto bytes = platform::Files::readFile(dumpFolder() / "step10001.bin");
            if (bytes) plantStageAsset(10003, *bytes);
            else platform::Files::instance().unregisterAsset(testing_support::stageAssetName(10003));
            s->loadRealStep(10003);
            const Record r = record();
            return std::string(r.begin(), r.end());
        },
        dumpFolder(),
    }));
}

}  // namespace
