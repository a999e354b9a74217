// The change counters: the save rule and the load rule every section uses.
#include "save/sync_manager.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <climits>
#include <filesystem>
#include <string>
#include <utility>

#include "save/json_read.h"
#include "save_fixture.h"

namespace {

// Adds nothing to the save fixture; it only gives these tests a suite name of their own.
class SyncManagerTest : public testing_support::SaveFixture {};

// The two limit rows fix the overflow rule: INT32_MAX plus 1 must come out as INT32_MIN, and
// INT32_MIN minus 1 as INT32_MAX. The sum therefore has to wrap in 32 bits, which a plain signed
// addition does not promise in C++.
TEST_F(SyncManagerTest, TheSaveRuleAddsTheIncrementAndWritesItAsCoc) {
    struct Case {
        std::int32_t counter;
        int inc;
        std::int32_t written;
    };
    const Case cases[] = {
        {41, 1, 42}, {41, 0, 41}, {41, -41, 0}, {INT32_MAX, 1, INT32_MIN}, {INT32_MIN, -1, INT32_MAX},
    };
    SyncManager* sync = SyncManager::In();
    for (const Case& c : cases) {
        // Seeded anew for each row, so that no row starts from the sum the previous one left
        // behind.
        sync->local(SyncSection::Item) = c.counter;
        Json::Value file(Json::objectValue);
        EXPECT_EQ(sync->countSave(SyncSection::Item, c.inc, file), c.written);
        // Comparing the whole text also proves that the save rule adds no other key.
        EXPECT_EQ(compactJson(file), "{\"coc\":" + std::to_string(c.written) + "}\n");
        EXPECT_EQ(sync->local(SyncSection::Item), c.written);
    }
    // The profile file carries no counter.
    Json::Value profile(Json::objectValue);
    // The Struct counter still moves in memory, from 0 to 1, although nothing is written.
    sync->countSave(SyncSection::Struct, 1, profile);
    EXPECT_EQ(profile.size(), 0u);
    EXPECT_EQ(sync->local(SyncSection::Struct), 1);
}

// Every refused value leaves the 5 in place. 4294967296 is 2^32, whose low 32 bits are 0, so a cut
// to 32 bits would show up as 0. Jsoncpp would convert true to 1 and null to 0 if simply asked for
// an int, so the type has to be tested first. The rows "[7]" and "\"coc\"" have a root that is not
// an object, where a lookup by key is not allowed.
TEST_F(SyncManagerTest, TheLoadRuleTakesCocOnlyWhenItIsAnInteger) {
    struct Case {
        const char* file;
        std::int32_t after;  // from 5
    };
    const Case cases[] = {
        {"{\"coc\":7}", 7},       {"{\"coc\":-3}", -3},         {"{}", 5},
        {"{\"coc\":\"7\"}", 5},   {"{\"coc\":1.5}", 5},         {"{\"coc\":null}", 5},
        {"{\"coc\":[7]}", 5},     {"{\"coc\":4294967296}", 5},  {"[7]", 5},
        {"{\"coc\":true}", 5},    {"\"coc\"", 5},
    };
    SyncManager* sync = SyncManager::In();
    for (const Case& c : cases) {
        sync->local(SyncSection::Mail) = 5;
        auto root = parseJson(c.file, std::strlen(c.file));
        ASSERT_TRUE(root) << c.file;
        sync->takeCounter(SyncSection::Mail, *root);
        EXPECT_EQ(sync->local(SyncSection::Mail), c.after) << c.file;
    }
    // The second argument is the length of the text, nine characters, and not the counter's value.
    sync->takeCounter(SyncSection::Struct, *parseJson("{\"coc\":9}", 9));
    EXPECT_EQ(sync->local(SyncSection::Struct), 0) << "the profile's counter is in no file";
}

// A mask has to be built from the table's bits and not from a section's index: Plane is the fifth
// counter, index 4, yet its bit is 0x080, which is bit 7.
TEST_F(SyncManagerTest, TheSectionTableKeepsItsBitsAndKeys) {
    std::uint32_t all = 0;
    for (const auto& s : kSyncSectionTable) {
        // Tested before the bit is merged in on the next line; after the merge every section would
        // seem to clash with itself.
        EXPECT_EQ(all & s.bit, 0u) << s.name;
        all |= s.bit;
        EXPECT_EQ(std::string(s.cloudCounterKey), std::string("cocList/") + s.name);
    }
    // Nine low bits set, one for each section, as the loop has already shown that no two share
    // one.
    EXPECT_EQ(all, 0x1FFu);
    EXPECT_EQ(syncSection(SyncSection::Plane).bit, 0x080u);
    EXPECT_STREQ(syncSection(SyncSection::Plane).file, "plane.bin");
    EXPECT_STREQ(syncSection(SyncSection::Achieve).cloudKey, "achieveList");
}

// The argument of each save is the increment. Eight different amounts are used so that a save
// moving another section's counter changes the array; the ninth cell, Struct, has no save here and
// stays 0.
TEST_F(SyncManagerTest, EverySectionSaveMovesItsOwnCounter) {
    SaveManager* s = start("device-1");
    s->saveScoreInfo(1);
    s->saveStrokeInfo(2);
    s->saveAchievementsInfo(3);
    s->saveOperatorInfo(4);
    s->savePlaneInfo(5);
    s->saveItemInfo(6);
    s->saveMailInfo(7);
    s->saveOptionInfo(8);
    EXPECT_EQ(SyncManager::In()->localCounters, (std::array<std::int32_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    SaveManager::resetForTests();
    EXPECT_EQ(SyncManager::In()->localCounters, (std::array<std::int32_t, 9>{})) << "a new start counts from 0";
}

// A counter that moved for a file never written would read 1 here, so the false result, the
// untouched counters and the empty folder are checked together.
TEST_F(SyncManagerTest, ASaveBeforeTheLoadWritesNothingAndMovesNoCounter) {
    SaveManager* s = SaveManager::In();  // load has not run: every path is empty
    const std::pair<const char*, bool (SaveManager::*)(int)> saves[] = {
        {"score", &SaveManager::saveScoreInfo},        {"stroke", &SaveManager::saveStrokeInfo},
        {"achieve", &SaveManager::saveAchievementsInfo}, {"operate", &SaveManager::saveOperatorInfo},
        {"plane", &SaveManager::savePlaneInfo},        {"item", &SaveManager::saveItemInfo},
        {"mail", &SaveManager::saveMailInfo},          {"option", &SaveManager::saveOptionInfo},
    };
    // The parentheses around s->*save are needed, because a call binds tighter than ->*.
    for (const auto& [name, save] : saves) EXPECT_FALSE((s->*save)(1)) << name;
    EXPECT_EQ(SyncManager::In()->localCounters, (std::array<std::int32_t, 9>{}));
    EXPECT_TRUE(std::filesystem::is_empty(writable()));
}

}  // namespace

namespace {

class CloudCountersTest : public testing_support::SaveFixture {};

// Each counter is 10 plus its index, so a value in the text tells which cell it came from:
// "plane":14 is index 4. The keys come out in alphabetical order because jsoncpp keeps object
// members sorted, and "keep" shows that the list is added to the object without replacing what it
// holds.
TEST_F(CloudCountersTest, TheCounterListCarriesTheNineLocalCountersAndSetsOnlyIntegers) {
    SyncManager* sync = SyncManager::In();
    for (int i = 0; i < kSyncSections; ++i) sync->localCounters[std::size_t(i)] = 10 + i;
    Json::Value out(Json::objectValue);
    out["keep"] = 1;
    sync->combineCocAll(out);
    EXPECT_EQ(compactJson(out),
              "{\"cocList\":{\"achieve\":12,\"item\":15,\"mail\":16,\"operate\":13,\"option\":17,\"plane\":14,"
              "\"score\":10,\"stroke\":11,\"struct\":18},\"keep\":1}\n");

    // Only item and plane are integers and get taken. The string, the fraction and the null leave
    // mail at 16, score at 10 and stroke at 11, and the unknown key "other" is passed over.
    const std::string text = R"({"item":9,"mail":"7","score":1.5,"plane":-4,"stroke":null,"other":3})";
    auto list = parseJson(text.c_str(), text.size());
    ASSERT_TRUE(list);
    sync->analyzeCocCore(*list);
    EXPECT_EQ(sync->local(SyncSection::Item), 9);
    EXPECT_EQ(sync->local(SyncSection::Plane), -4);
    EXPECT_EQ(sync->local(SyncSection::Mail), 16);
    EXPECT_EQ(sync->local(SyncSection::Score), 10);
    EXPECT_EQ(sync->local(SyncSection::Stroke), 11);
    EXPECT_EQ(sync->remote(SyncSection::Item), 0);  // the remote counters are not the list's
    sync->analyzeCocCore(Json::Value(5));            // not an object: nothing
    EXPECT_EQ(sync->local(SyncSection::Item), 9);
}

// Everything is set to a nonzero value first, so that each zero below can only come from clearAll.
TEST_F(CloudCountersTest, ClearingZeroesEveryCounterBothMasksAndTheFailureFlag) {
    SyncManager* sync = SyncManager::In();
    sync->localCounters.fill(3);
    sync->remoteCounters.fill(4);
    sync->pushMask = 0x1FF;
    sync->pullMask = 0x020;
    sync->failureShown = true;
    sync->clearAll();
    for (int i = 0; i < kSyncSections; ++i) {
        EXPECT_EQ(sync->localCounters[std::size_t(i)], 0);
        EXPECT_EQ(sync->remoteCounters[std::size_t(i)], 0);
    }
    EXPECT_EQ(sync->pushMask, 0u);
    EXPECT_EQ(sync->pullMask, 0u);
    EXPECT_FALSE(sync->failureShown);
}

}  // namespace
