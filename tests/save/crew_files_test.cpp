// The operator and plane files, and the crew a new player starts with.
#include <gtest/gtest.h>

#include <array>

#include "app/core/random.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "save/skill_array.h"
#include "section_fixture.h"
#include "support/save_faults.h"

namespace {

using Skills4 = std::array<std::int16_t, 4>;
using Skills3 = std::array<std::int16_t, 3>;

// The tests put operator and plane lists into the store, either as a JSON file read at start or as
// records built in memory, then save, start again and compare. The lists belong to the shared
// SaveManager and the counters to the shared SyncManager. A start without files leaves a starter
// card and plane behind, so a test that builds its own list clears the old one first.
class CrewFilesTest : public testing_support::SectionFixture {
protected:
    // Flattens the card list into one text, so that a single comparison covers each field, the
    // empty skill places (-1) and the order of the cards. The section's counter closes the text,
    // so a lost or doubled count shows up as well.
    static std::string cards() {
        std::string all;
        for (const auto& c : SaveManager::In()->operatorList) {
            all += std::to_string(c->id) + "/" + std::to_string(c->level) + "/" + std::to_string(c->row) + "/" +
                   std::to_string(c->lock) + "/" + std::to_string(c->use);
            for (auto k : c->askill) all += "," + std::to_string(k);
            for (auto k : c->mskill) all += "," + std::to_string(k);
            all += ";";
        }
        return all + std::to_string(SyncManager::In()->local(SyncSection::Operate));
    }
    // The slot flags come first, then the planes, then the section's counter. For a new player the
    // text begins "1,0,0,1,0,0,1,0,0,0/0/0/": nine flags, then plane 0 at level 0 and index 0.
    static std::string planes() {
        std::string all;
        for (auto f : SaveManager::In()->slotOpen) all += std::to_string(f) + ",";
        for (const auto& p : SaveManager::In()->planeList) {
            all += std::to_string(p->id) + "/" + std::to_string(p->level) + "/" + std::to_string(p->index) + "/" +
                   std::to_string(p->use) + "/" + std::to_string(p->lock) + ";";
        }
        return all + std::to_string(SyncManager::In()->local(SyncSection::Plane));
    }
    // The checked at() turns a list that came out too short into a thrown exception instead of a
    // read past its end. The reference ends with the record, so it must be fetched again after a
    // start or a clear.
    static OperatorInfo& card(std::size_t i) { return *SaveManager::In()->operatorList.at(i); }
    static PlaneInfo& plane(std::size_t i) { return *SaveManager::In()->planeList.at(i); }
    static void addCard(int id, int level, int use, Skills4 a, Skills3 m) {
        auto c = std::make_unique<OperatorInfo>();
        c->id = std::int16_t(id);
        c->level = std::int8_t(level);
        c->use = std::int8_t(use);
        // The row is the distance of the card's entry from the start of operatorData, so the id
        // has to be one the table holds.
        c->row = std::uint8_t(fOperatorInfoToData(id) - operatorData.data());
        c->askill = a;
        c->mskill = m;
        SaveManager::In()->operatorList.push_back(std::move(c));
    }
    static void addPlane(int id, int use) {
        auto p = std::make_unique<PlaneInfo>();
        p->id = std::int16_t(id);
        p->use = std::int8_t(use);
        // The index is taken before the push, so the first plane gets 0. The loader numbers planes
        // by position too, which lets planes() match before and after a start.
        p->index = std::int32_t(SaveManager::In()->planeList.size());
        SaveManager::In()->planeList.push_back(std::move(p));
    }
};

TEST_F(CrewFilesTest, ANewPlayerOwnsTheStarterCardAndPlaneInUse) {
    SaveManager* s = restart();
    ASSERT_EQ(s->operatorList.size(), 1u);
    const OperatorInfo& c = card(0);
    EXPECT_EQ(c.id, 1016);
    EXPECT_EQ(c.level, 9);
    EXPECT_EQ(c.use, kUseCockpit);
    EXPECT_EQ(c.lock, 0);
    // The card's fixed skills, with those a level-9 card has raised eight steps.
    const OperatorData* data = fOperatorInfoToData(1016);
    // A skill is stored as the table's number less one, which leaves -1 free to mean an empty
    // place. The own skill does not move with the level. The base skill does: a table value of 10
    // is stored as 9 and becomes 17 at level 9.
    EXPECT_EQ(c.askill[0], data->ownSkill - 1);
    EXPECT_EQ(c.askill[1], data->baseSkill - 1 + 8);
    EXPECT_EQ(c.askill[2], -1);
    // The make skill is drawn at random, so just its lower bound is known: the lowest stored value
    // 0 raised by eight steps.
    EXPECT_GE(c.mskill[0], 8) << "the drawn make skill raised";
    EXPECT_EQ(c.mskill[1], -1);

    ASSERT_EQ(s->planeList.size(), 1u);
    EXPECT_EQ(plane(0).id, 0);
    EXPECT_EQ(plane(0).level, 0);
    EXPECT_EQ(plane(0).index, 0);
    EXPECT_EQ(plane(0).use, kUseCockpit);
    // Nine flags in three groups of three, in the order devSlot, remodelSlot, decomSlot. The first
    // slot of each group is open.
    EXPECT_EQ(s->slotOpen, (std::array<std::int8_t, 9>{1, 0, 0, 1, 0, 0, 1, 0, 0}));
}

// A skill array is cut after its last filled place. A hole before that place stays as -1 so the
// later skills keep their positions, and an array with nothing in it becomes null. The loader
// fills the cut tail with -1 again, so nothing is lost by cutting.
TEST_F(CrewFilesTest, EverySkillUpToTheLastNonEmptyOneIsWrittenAndComesBack) {
    struct Case {
        Skills4 attack;
        Skills3 make;
        const char* askill;
        const char* mskill;
    };
    const Case cases[] = {
        {{5, -1, 30, 40}, {2, -1, 7}, "[5,-1,30,40]\n", "[2,-1,7]\n"},
        {{5, 6, -1, -1}, {-1, -1, 3}, "[5,6]\n", "[-1,-1,3]\n"},
        {{-1, -1, -1, -1}, {-1, -1, -1}, "null\n", "null\n"},
    };
    for (const Case& c : cases) {
        // The cloud's arrays and the file's are the same.
        EXPECT_EQ(compactJson(skillArray(c.attack)), c.askill);
        EXPECT_EQ(compactJson(skillArray(c.make)), c.mskill);
        SaveManager* s = restart();
        s->operatorList.clear();
        addCard(3001, 4, kUseCockpit, c.attack, c.make);
        ASSERT_TRUE(s->saveOperatorInfo(1));
        const Json::Value o = written("operator.bin")["operatorList"][0];
        EXPECT_EQ(compactJson(o["askill"]), c.askill);
        EXPECT_EQ(compactJson(o["mskill"]), c.mskill);
        restart();
        EXPECT_EQ(card(0).askill, c.attack) << c.askill;
        EXPECT_EQ(card(0).mskill, c.make) << c.mskill;
    }
}

// Each element is judged by itself. One that is no integer or lies outside the table becomes -1 in
// its own place, and the card is still loaded.
TEST_F(CrewFilesTest, SkillArraysAreReadElementByElement) {
    struct Case {
        const char* askill;
        const char* mskill;
        Skills4 attack;
        Skills3 make;
    };
    // The fourth case marks the upper bounds: 156 is accepted as an attack skill and 157 is not,
    // 59 as a make skill and 60 is not.
    const Case cases[] = {
        {"[5]", "[1]", {5, -1, -1, -1}, {1, -1, -1}},                        // a file of the leading run only
        {"[1,2,3,4,5,6]", "[1,2,3,4]", {1, 2, 3, 4}, {1, 2, 3}},           // extra elements ignored
        {R"(["x",{}])", R"([[],1.5])", {-1, -1, -1, -1}, {-1, -1, -1}},     // not integers
        {"[156,157,-2]", "[59,60]", {156, -1, -1, -1}, {59, -1, -1}},       // outside the tables
        {"7", "null", {-1, -1, -1, -1}, {-1, -1, -1}},                       // not arrays
    };
    for (const Case& c : cases) {
        startWith("operator.bin", std::string(R"({"operatorList":[{"id":2001,"level":3,"used":1,"askill":)") +
                                      c.askill + R"(,"mskill":)" + c.mskill + "}]}");
        ASSERT_EQ(store()->operatorList.size(), 1u) << c.askill;
        EXPECT_EQ(card(0).askill, c.attack) << c.askill;
        EXPECT_EQ(card(0).mskill, c.make) << c.mskill;
    }
}

// An entry without a known id is dropped, while a known one is kept with its values corrected.
// Levels of cards run from 1 to 10, so 0 becomes 1 and 12 becomes 10.
TEST_F(CrewFilesTest, OutOfRangeRecordsAreDroppedOrBroughtIntoRange) {
    SaveManager* s = startWith("operator.bin", R"({"operatorList":[)"
                                                R"({"id":7777,"level":3,"used":1},)"
                                                R"({"id":2003,"level":0,"used":99,"lock":1},)"
                                                R"({"id":1004,"level":12,"used":37},)"
                                                R"({"id":1005,"level":5,"used":-1},)"
                                                R"({"level":5},"card"]})");
    ASSERT_EQ(s->operatorList.size(), 3u) << "the unknown card, the card without an id and the text are not loaded";
    EXPECT_TRUE(platform::logContains("card 7777 is unknown"));
    // The kept cards close up in file order, so the second entry of the file is card 0.
    EXPECT_EQ(card(0).id, 2003);
    // The file's record has no row here; the loader finds it from the id.
    EXPECT_EQ(card(0).row, fOperatorInfoToData(2003) - operatorData.data());
    EXPECT_EQ(card(0).level, 1);
    EXPECT_EQ(card(0).lock, 1);
    EXPECT_EQ(card(1).level, 10);
    EXPECT_EQ(card(1).use, 37);
    EXPECT_EQ(card(2).use, kUseAddedLast);
    EXPECT_EQ(card(0).use, 0) << "a mark of 99";

    // Planes start at level 0 where cards start at 1, so -3 becomes 0 and 11 becomes 10. The
    // unknown id 99 and the bare number 5 are dropped.
    s = startWith("plane.bin", R"({"planeList":[{"id":99},{"id":12,"level":-3,"used":99},{"id":13,"level":11,"used":40},5]})");
    ASSERT_EQ(s->planeList.size(), 2u);
    EXPECT_EQ(plane(0).id, 12);
    EXPECT_EQ(plane(0).level, 0);
    EXPECT_EQ(plane(0).use, 0) << "the other plane has a mark";
    EXPECT_EQ(plane(1).level, 10);
    EXPECT_EQ(plane(1).use, 40);
    // The index counts kept planes. Plane 13 is third in the file but second in the list.
    EXPECT_EQ(plane(1).index, 1);
}

TEST_F(CrewFilesTest, PlanesTakeTheirPositionAsIndexAndTheFirstIsPutInUse) {
    SaveManager* s = startWith("plane.bin", R"({"devSlot":[1,1],"remodelSlot":[0,"1",1,1],"decomSlot":5,)"
                                            R"("planeList":[{"id":3,"index":7,"lock":1},{"id":4,"index":7},)"
                                            R"({"id":5,"index":7,"level":2}],"coc":6})");
    // devSlot gives 1,1 and its missing third flag stays 0. In remodelSlot the 0 closes a slot
    // that starts open, the text "1" opens nothing, the third element opens its slot and the
    // fourth is ignored. decomSlot is no array, so its group keeps the starting 1,0,0.
    EXPECT_EQ(s->slotOpen, (std::array<std::int8_t, 9>{1, 1, 0, 0, 0, 1, 1, 0, 0}));
    ASSERT_EQ(s->planeList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(plane(i).index, int(i));
    // No plane in the file carries a mark, so the first one is put in use. The cards below follow
    // the same rule.
    EXPECT_EQ(plane(0).use, kUseCockpit);
    EXPECT_EQ(plane(1).use, 0);
    EXPECT_EQ(plane(0).lock, 1);
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Plane), 6);

    startWith("operator.bin", R"({"operatorList":[{"id":1001,"used":0},{"id":1002,"used":0}],"coc":"9"})");
    EXPECT_EQ(card(0).use, kUseCockpit);
    EXPECT_EQ(card(1).use, 0);
    EXPECT_EQ(card(1).level, 1) << "a card without a level has the lowest";
    EXPECT_EQ(card(1).lock, 0) << "a missing key leaves the record's value";
    // The counter was given as the text "9", which is not taken as a number.
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Operate), 0);
}

TEST_F(CrewFilesTest, OwnedListsComeBackAsSaved) {
    SaveManager* s = restart();
    s->operatorList.clear();
    addCard(4001, 10, kUseCockpit, {1, 2, 3, 4}, {5, 6, 7});
    addCard(2005, 3, 35, {9, -1, -1, -1}, {-1, -1, -1});
    card(1).lock = 1;
    s->planeList.clear();
    // The ids are out of order on purpose of the check: the list must come back in the order it
    // was built, not sorted. Plane id 0 is an ordinary id.
    for (int id : {21, 0, 5}) addPlane(id, 0);
    plane(1).use = kUseCockpit;
    plane(2).use = 41;
    plane(2).level = 7;
    s->slotOpen = {1, 1, 1, 1, 0, 1, 1, 0, 0};
    ASSERT_TRUE(s->saveOperatorInfo(1));
    ASSERT_TRUE(s->savePlaneInfo(1));
    // Taken after the saves, because saving with 1 raises the counter that ends each text.
    const std::string savedCards = cards(), savedPlanes = planes();
    EXPECT_EQ(written("plane.bin")["planeList"][2]["index"].asInt(), 2);
    // The operator file is written as text: it must be what the JSON writer gives.
    EXPECT_EQ(deciphered(bytesOf("operator.bin"), ivOf(kDevice)), compactJson(written("operator.bin")));
    s->operatorList.clear();
    ASSERT_TRUE(s->saveOperatorInfo(0));
    // The first save raised the counter to 1 and a save with 0 leaves it there. An empty list is
    // written as null, not as an empty array.
    EXPECT_EQ(deciphered(bytesOf("operator.bin"), ivOf(kDevice)), "{\"coc\":1,\"operatorList\":null}\n");
    s->operatorList.clear();
    // The same two cards as before, saved with 0 so that the counter stays at 1 and the text can
    // equal savedCards.
    addCard(4001, 10, kUseCockpit, {1, 2, 3, 4}, {5, 6, 7});
    addCard(2005, 3, 35, {9, -1, -1, -1}, {-1, -1, -1});
    card(1).lock = 1;
    ASSERT_TRUE(s->saveOperatorInfo(0));

    restart();
    EXPECT_EQ(cards(), savedCards);
    EXPECT_EQ(planes(), savedPlanes);
}

TEST_F(CrewFilesTest, TheSavesSurviveFaults) {
    // The owned list before the save holds no starter card, so a start that
    // fell back to a new player's crew would be seen.
    auto threeCards = [] {
        SaveManager* s = SaveManager::In();
        s->operatorList.clear();
        addCard(3002, 6, kUseCockpit, {10, 20, 30, -1}, {1, -1, 2});
        addCard(1003, 2, 0, {4, -1, -1, -1}, {-1, -1, -1});
        addCard(2004, 1, 36, {5, 6, -1, 8}, {3, -1, -1});
    };
    restart();
    threeCards();
    SyncManager::In()->local(SyncSection::Operate) = 0;
    ASSERT_TRUE(store()->saveOperatorInfo(1));
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [threeCards] {
            // The list and the counter are set anew on each call, so a repeated save writes the
            // same content whatever an earlier attempt left in memory. The new file differs from
            // the old one in the second card's level, 9 against 2, and in the counter, 2 against
            // 1.
            threeCards();
            card(1).level = 9;
            SyncManager::In()->local(SyncSection::Operate) = 1;
            return SaveManager::In()->saveOperatorInfo(1);
        },
        [] {
            // A start reads the list back from disk; without it the text would just show what is
            // in memory.
            start(kDevice);
            return cards();
        },
        {},
    }));

    restart();
    // The older plane file holds the starter plane alone. The save under test replaces it with
    // planes 1 and 2 and opens slot 4, so an old and a new file cannot be mistaken for each other.
    ASSERT_TRUE(store()->savePlaneInfo(1));
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            SaveManager* s = SaveManager::In();
            s->planeList.clear();
            addPlane(1, kUseCockpit);
            addPlane(2, 0);
            s->slotOpen[4] = 1;
            SyncManager::In()->local(SyncSection::Plane) = 1;
            return s->savePlaneInfo(1);
        },
        [] {
            start(kDevice);
            return planes();
        },
        {},
    }));
}

}  // namespace
