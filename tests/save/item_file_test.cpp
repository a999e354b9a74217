// The item file: counters, pre-stage switches, partner picks and the two text lists.
#include <gtest/gtest.h>

#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/purse.h"
#include "platform/base/frame_loop.h"
#include "section_fixture.h"
#include "support/save_faults.h"

namespace {

// Larger than 4,294,967,295, so it cannot fit a 32-bit counter.
constexpr std::int64_t kBeyond32 = 5'000'000'000;

// The tests work on process-wide tables, so the partner picks and switches are cleared both before
// and after each test; otherwise one test's values would show up in the next.
class ItemFileTest : public testing_support::SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        readyPartner.clear();
        std::fill(std::begin(itemCheck), std::end(itemCheck), 0);
    }
    void TearDown() override {
        readyPartner.clear();
        std::fill(std::begin(itemCheck), std::end(itemCheck), 0);
        SectionFixture::TearDown();
    }
    // Kinds 34 to 42 are 64-bit counters with accessors of their own. A write has to use the same
    // split, as the loop in EverythingSavedComesBack does.
    static std::int64_t held(int kind) {
        return kind >= 34 && kind <= 42 ? getNMS64(itemInfo[kind]) : getNMS(itemInfo[kind]);
    }
    // The starting value of every counter, as a new player has them.
    static std::int64_t starting(int kind) {
        // Kinds 1 and 2 take their start from the price table, so a change to the table does not
        // break these tests.
        switch (kind) {
            case 0: return 5;
            case 1: return getNMS(initTable[0]);
            case 2: return getNMS(initTable[1]);
            case 4: return 3;
            default: return 0;
        }
    }
    // "itemList" of n elements, element i holding value(i).
    template <class F>
    static std::string itemList(int n, F value) {
        // The callback returns JSON text, not a value, so a string element must bring its own
        // quotes. For n = 2 and a callback returning "7" the result is {"itemList":[7,7]}.
        std::string list = "{\"itemList\":[";
        for (int i = 0; i < n; ++i) list += (i ? "," : "") + std::string(value(i));
        return list + "]}";
    }
    // Everything the file carries, as text.
    static std::string state() {
        // Two states are equal when their texts are. The sync counter goes last, so a save that
        // lost its count is noticed as well.
        std::string all;
        for (int i = 0; i < kItemKinds; ++i) all += std::to_string(held(i)) + ",";
        for (int i = 11; i <= 16; ++i) all += std::to_string(itemCheck[i]) + ";";
        for (const auto& [k, v] : readyPartner) all += std::to_string(k) + ":" + std::to_string(v) + ";";
        for (const auto& t : SaveManager::In()->broadcastMailList) all += t + "|";
        for (const auto& t : SaveManager::In()->couponList) all += t + "|";
        return all + std::to_string(SyncManager::In()->local(SyncSection::Item));
    }
};

TEST_F(ItemFileTest, ANewPlayerStartsWithTheStartingCountersAndWritesEmptyListsAsNull) {
    SaveManager* s = restart();
    for (int i = 0; i < kItemKinds; ++i) EXPECT_EQ(held(i), starting(i)) << "counter " << i;

    ASSERT_TRUE(s->saveItemInfo(1));
    Json::Value f = written("item.bin");
    // One element for each counter kind, including those that are zero.
    ASSERT_EQ(f["itemList"].size(), 45u);
    EXPECT_EQ(f["itemList"][0].asInt(), 5);
    EXPECT_EQ(compactJson(f["checkList"]), "[0,0,0,0,0,0]\n");
    EXPECT_TRUE(f["readyList"].isNull());
    EXPECT_TRUE(f["wmailList"].isNull());
    EXPECT_TRUE(f["wcouponList"].isNull());
    // The count starts at 0 for a new player, and saving with 1 raises it before it is written.
    EXPECT_EQ(f["coc"].asInt(), 1);
}

TEST_F(ItemFileTest, ItemListElementsAreTakenByIndexWhenTheyFitTheirCounter) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::pair<int, std::int64_t>> expect;  // kind, value
    };
    // Each case lists just the counters worth checking. In the second, 5,000,000,000 is dropped at
    // 10, a 32-bit counter, but kept at 35, a 64-bit one, and the elements around them still load.
    // In the last, a string, a fraction and an array leave 9, 1.5 and [] unused, so counter 0
    // stays at 5 and counter 4 at 3.
    const Case cases[] = {
        {"thirty elements set 0..29 only", itemList(30, [](int i) { return std::to_string(100 + i); }),
         {{0, 100}, {29, 129}, {30, 0}, {34, 0}, {44, 0}}},
        {"beyond 32 bits: skipped at 10, taken at 35",
         itemList(36, [](int i) { return i == 10 || i == 35 ? std::to_string(kBeyond32) : std::string("7"); }),
         {{10, 0}, {35, kBeyond32}, {9, 7}, {34, 7}}},
        {"elements from 45 on are ignored", itemList(50, [](int i) { return std::to_string(i); }),
         {{44, 44}, {0, 0}}},
        {"other types leave the starting value", itemList(5, [](int i) { return i == 1 ? "\"9\"" : i == 2 ? "1.5" : "[]"; }),
         {{1, starting(1)}, {2, starting(2)}, {0, 5}, {4, 3}}},
    };
    for (const Case& c : cases) {
        // Every case begins from a fresh start, so a counter that the file does not set shows its
        // starting value and not the previous case's.
        startWith("item.bin", c.file);
        for (auto [kind, value] : c.expect) EXPECT_EQ(held(kind), value) << c.name << ", counter " << kind;
    }
}

TEST_F(ItemFileTest, TheCurrencyBarShowsNoRiseForTheLoadedAmounts) {
    startWith("item.bin", R"({"itemList":[12,3400,56]})");
    // The shown amounts must follow the load at once; if they lagged behind, the bar would present
    // the saved money as newly gained.
    EXPECT_EQ(userInfo[kUserShownWings], 12);
    EXPECT_EQ(userInfo[kUserShownGold], 3400);
    EXPECT_EQ(userInfo[kUserShownRubies], 56);
    startWith("item.bin", R"({"coc":1})");
    EXPECT_EQ(userInfo[kUserShownWings], 5) << "without a list: the starting amounts";
    EXPECT_EQ(userInfo[kUserShownGold], getNMS(initTable[0]));
}

TEST_F(ItemFileTest, EverythingSavedComesBack) {
    SaveManager* s = restart();
    for (int i = 0; i < kItemKinds; ++i) {
        if (i >= 7 && i <= 9) continue;  // bookings, applied at load
        // Each counter gets a value of its own, so two swapped elements would be noticed. These
        // need more than 32 bits.
        if (i >= 34 && i <= 42) setNMS64(itemInfo[i], 1'700'000'000'000 + i);
        else setNMS(itemInfo[i], 1000 + i);
    }
    itemCheck[12] = 1;
    // The pick of 0 at stage 7 is there to be left out of the file.
    readyPartner = {{30, 4}, {2, 11}, {7, 0}};
    s->broadcastMailList = {"k1", "k2"};
    s->couponList = {"c"};
    SyncManager::In()->local(SyncSection::Item) = 41;
    ASSERT_TRUE(s->saveItemInfo(1));

    Json::Value f = written("item.bin");
    // The count was 41 and the save adds 1. The state is taken after the save, so it holds 42 too.
    EXPECT_EQ(f["coc"].asInt(), 42);
    EXPECT_EQ(compactJson(f["readyList"]), "[[2,11],[30,4]]\n") << "ascending stages, the pick of 0 left out";
    EXPECT_EQ(f["itemList"][35].asInt64(), 1'700'000'000'035);

    // The file leaves out the pick of 0, so it has to go from memory as well before the states are
    // compared.
    readyPartner.erase(7);
    const std::string saved = state();
    // Emptied so that the picks compared below come from the file.
    readyPartner.clear();
    restart();
    EXPECT_EQ(state(), saved);
    EXPECT_EQ(readyPartner.count(7), 0u);
    EXPECT_EQ(hReadyGetValue(7), 0);
}

TEST_F(ItemFileTest, ReadyListPairsAndTextListsTakeOnlyWhatTheyCanRead) {
    // The file also names stage 5, so this 9 must give way to 3.
    readyPartner[5] = 9;
    startWith("item.bin",
              R"({"readyList":[[1,2],[5,3],[1,4],[6],["x",1],[8,{}],7,[]],)"
              R"("wmailList":["a",1,"b"],"wcouponList":{"c":1}})");
    // The empty pair [] yields stage 0 with pick 0, and [6] yields pick 0. ["x",1], [8,{}] and the
    // bare 7 add nothing, and for stage 1 the later 4 replaces 2.
    const std::map<int, int> want = {{0, 0}, {1, 4}, {5, 3}, {6, 0}};
    EXPECT_EQ(readyPartner, want) << "later pairs overwrite; a missing element reads as 0; other types drop the pair";
    EXPECT_EQ(store()->broadcastMailList, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(store()->couponList.empty());
}

TEST_F(ItemFileTest, TheSwitchesLoadOnlyWhenAskedFor) {
    itemCheck[12] = 1;
    // Memory and file disagree on purpose: item 12 is on in memory and off in the file, items 11
    // and 16 the other way round.
    SaveManager* s = startWith("item.bin", R"({"checkList":[1,0,0,0,0,1,1],"itemList":[3]})");
    EXPECT_EQ(itemCheck[11], 0);
    EXPECT_EQ(itemCheck[12], 1) << "the load leaves the switches";
    // Reads the file again for the switches alone. Element i goes to item 11 + i, so the six used
    // elements fill items 11 to 16.
    s->loadItemCheck();
    const std::uint8_t want[] = {1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(itemCheck[11 + i], want[i]) << "item " << 11 + i;
    EXPECT_EQ(itemCheck[17], 0) << "a seventh element is not a switch";
    EXPECT_EQ(held(0), 3) << "nothing else changes";
}

TEST_F(ItemFileTest, BookingsSavedBeforeARestartAreApplied) {
    // Element 8 holds 25 gold that was booked but not yet added to the 100 in element 1.
    startWith("item.bin", R"({"itemList":[0,100,0,0,0,0,0,0,25]})");
    EXPECT_EQ(held(kItemGold), 100);
    // Bookings are settled by the frame loop, not by the load. After one frame the gold is 125 and
    // the booking is back at 0, so it cannot be added twice.
    platform::FrameLoop::instance().step(1);
    EXPECT_EQ(held(kItemGold), 125);
    EXPECT_EQ(held(kItemPendingGold), 0);
}

TEST_F(ItemFileTest, TheSaveSurvivesFaults) {
    restart();
    ASSERT_TRUE(store()->saveItemInfo(1));
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            // The change touches a 32-bit counter, a 64-bit one, a pick and a text list, so a
            // partly written file would show in the state.
            setNMS(itemInfo[kItemGold], 777);
            setNMS64(itemInfo[36], 1'800'000'000'000);
            readyPartner[3] = 2;
            SaveManager::In()->broadcastMailList = {"key"};
            // Set to a fixed number instead of left to rise, so each run of the change saves the
            // same count.
            SyncManager::In()->local(SyncSection::Item) = 1;
            return SaveManager::In()->saveItemInfo(1);
        },
        [] {
            // A pick left in memory by the change must not pass for one read from the file.
            readyPartner.clear();
            platform::clearLog();
            start(kDevice);
            return state();
        },
        {},
    }));
}

}  // namespace
