// The world map's result tab: the failure and result views, the reward
// sequence and its skip, the end of the sequence, the lucky-pack offer, the
// share reward, the routes and the mission values.
#include <cstring>
#include <functional>
#include <set>

#include "app/core/random.h"
#include "support/fake_cloud_db.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/areas.h"
#include "app/rules/purse.h"
#include "app/rules/skill_value.h"
#include "arcade/game_info.h"
#include "arcade/game_state.h"
#include "arcade/star_val.h"
#include "infinite/popup_ranking_input.h"
#include "map/map_fixture.h"
#include "map/menu_map_result.h"
#include "map/popup_ready2.h"
#include "online/area_score.h"
#include "online/store_manager.h"
#include "platform/engine/label.h"
#include "platform/engine/skeleton.h"
#include "save/option_info.h"
#include "save/step_data.h"
#include "shop/popup_cash.h"
#include "shop/popup_cash_starter.h"
#include "support/stage_assets.h"
#include "ui/menu_interstitial.h"

namespace testing_support {
namespace {

constexpr int kIndex = 20;  // stage 21, area 2

// The view reads its input from global arrays, so a test fills them with cleared(), chests() and
// direct writes first and calls open() afterwards. Rewards are then driven by rewards() and
// step(), and the step counts run at 60 frames per second from that call.
class ResultTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // A fixed seed makes the chest draws repeat from run to run; TearDown clears it again.
        Seed(77);
        for (int c = 19; c <= 33; ++c) setNMS(gameInfo[c], 0);
        // The chest count is a plain word, while the words around it are written through setNMS.
        // chests() keeps the same distinction.
        gameInfo[kGameEquipCount] = 0;
        for (auto& a : achievements) a = 0;
        // Two finished plays are too few for the lucky pack and for the ad on the back key, so
        // neither gets in the way unless a test raises this count.
        achievements[3] = 2;
        userInfo[15] = 0;
        userInfo[16] = 0;
        userInfo[20] = 0;
        userInfo[21] = 0;
        skillValue[2] = 0;
        GameOver = 0;
        for (auto& w : starVal) w = 0;
        // The signal is static and outlives the view, so it is reset before and after each test.
        MenuMapResult::updateSignal = 0;
        optionInfo.buyLuckyPack = 0;
        optionInfo.buyLuckyPack2 = 0;
        optionInfo.ranking = 0;
        scoreInfo[0] = kIndex;
        scoreInfo[2] = kIndex;
        for (int k = 0; k < 11; ++k) setNMS(itemInfo[k], 0);
        for (int k = 20; k <= 33; ++k) setNMS(itemInfo[k], 0);
        for (const char* n : {"result_box_add", "result_box_box0", "result_box_box1", "result_box_box2",
                              "result_box_box3", "result_box_reward_0", "result_box_reward_1", "result_box_reward_2",
                              "result_img_txt_bonus_clear", "result_img_txt_fist_clear_l",
                              "result_img_txt_star_clear_r", "result_btn_close", "result_btn_next",
                              "+/missover_box_count", "inpause_box"})
            sized(n, 60, 60);
        // Each animation lasts 0.5 s. The y names belong to the normal mode and b01 to the hard
        // one; an animation missing here could not be played by name.
        const std::string stars = R"({"animations":{"y00":{"events":[{"name":"sound","time":0.2}],)"
                                  R"("bones":{"r":{"translate":[{"time":0.5}]}}},)"
                                  R"("y01":{"bones":{"r":{"translate":[{"time":0.5}]}}},)"
                                  R"("y02":{"bones":{"r":{"translate":[{"time":0.5}]}}},)"
                                  R"("b01":{"bones":{"r":{"translate":[{"time":0.5}]}}}}})";
        platform::Files::instance().registerAsset("anim/star_result.json", platform::Bytes(stars.begin(), stars.end()));
    }
    // These globals are shared with other tests in the same program, so they are put back before
    // the base fixture closes down.
    void TearDown() override {
        GameOver = 0;
        skillValue[2] = 0;
        MenuMapResult::updateSignal = 0;
        RandomClear();
        MapFixture::TearDown();
    }

    // The stage's definition in the record, then the map on the result tab.
    MenuMapResult* open(const std::string& fields = "") {
        // The fields are spliced into the object after the stage number: passing "regold":150
        // gives {"stage":21,"regold":150}.
        std::string text = "{\"stage\":" + std::to_string(kIndex + 1) + (fields.empty() ? "" : "," + fields) + "}";
        // The definition is planted under both the normal id, 10021, and the hard id, 20021.
        // userInfo[17] picks the one to load, so a test has to set the mode before calling open().
        plantStageDefinition(10001 + kIndex, text);
        plantStageDefinition(20001 + kIndex, text);
        SaveManager::In()->loadRealStep((userInfo[17] ? 20001 : 10001) + kIndex);
        if (!runMap(5)) return nullptr;
        // The cast gives null when the tab did not open, which is why callers wrap open() in
        // ASSERT_TRUE.
        result = dynamic_cast<MenuMapResult*>(map->getChildByTag(MenuMapResult::kTag));
        return result;
    }
    // If a test leaves this out, the star word stays at 0 from SetUp and the view opens as a
    // failure, even with GameOver at 0.
    static void cleared(int stars, int submitted = 0, int firstThree = 0) {
        setNMS(gameInfo[kGameStars], stars);
        setNMS(gameInfo[kGameSubmitted], submitted);
        setNMS(gameInfo[kGameFirstThree], firstThree);
        setNMS(gameInfo[kGameScore], 1000);
    }
    // Kinds go into consecutive words and the count follows: chests({6, 6}) fills two words and
    // sets the count to 2. It has to run before rewards(), which lays out the boxes.
    static void chests(std::initializer_list<int> kinds) {
        int i = 0;
        for (int k : kinds) setNMS(gameInfo[kGameEquipFirst + i++], k);
        gameInfo[kGameEquipCount] = i;
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        // Walks the whole tree, since labels may sit inside boxes and not directly under the view.
        // The function refers to itself, so it needs a std::function and capture by reference.
        std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
            for (eng::Node* c : n->getChildren()) {
                if (auto* l = dynamic_cast<eng::Label*>(c)) out.push_back(l->getString());
                walk(c);
            }
        };
        walk(result);
        return out;
    }
    bool hasLabel(const std::string& text) const {
        const auto all = labels();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    eng::SkeletonAnimation* starAnimation() const {
        return dynamic_cast<eng::SkeletonAnimation*>(result->getChildByTag(result->starAnimationTag()));
    }
    // The reward sequence started by hand, without the star animation's own start.
    void rewards(bool success, bool firstClear, bool firstStars) {
        // Without this the star animation could start the sequence a second time, and the frame
        // counts in the tests would no longer run from this call.
        result->unschedule("__star_result__");
        result->initResultItem(success, firstClear, firstStars);
    }
    // A missing node also reads as 0. A test that expects 0 must therefore check separately that
    // the box exists.
    std::uint8_t opacity(int tag) const {
        eng::Node* n = result->getChildByTag(tag);
        return n ? n->getOpacity() : 0;
    }

    // Not owned, and replaced by each open(); a pointer saved before a second open() must not be
    // used after it.
    MenuMapResult* result = nullptr;
};

TEST_F(ResultTest, AFailedMainMissionCountsTheFailureAndShowsItsLinesInRed) {
    GameOver = 2;
    const int saves = SaveManager::In()->achievementSaves;
    ASSERT_TRUE(open(R"("star0":1,"star0_val":5000)"));
    EXPECT_TRUE(result->failed());
    EXPECT_EQ(achievements[22], 1);
    // Compared with the count taken before opening, so exactly one save belongs to this failure.
    EXPECT_EQ(SaveManager::In()->achievementSaves, saves + 1);
    EXPECT_TRUE(hasLabel(MessageText[192]));
    EXPECT_TRUE(hasLabel(MessageText[188]));
    // hasLabel compares text alone, so the tree is walked again to find one label with both the
    // mission's failure text and the red colour.
    bool red = false;
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        for (eng::Node* c : n->getChildren()) {
            if (auto* l = dynamic_cast<eng::Label*>(c))
                red = red || (l->getString() == fMissionFail(1, MenuMapResult::resultstarValue(1), 5000) &&
                              l->getTextColor() == eng::Color4B(255, 0, 0, 255));
            walk(c);
        }
    };
    walk(result);
    EXPECT_TRUE(red) << ::testing::PrintToString(labels());
}

TEST_F(ResultTest, TheBackKeyOnAFailureRetriesDirectlyOrThroughTheAdOnceEnoughWasPlayed) {
    ASSERT_TRUE(open());
    EXPECT_TRUE(hasLabel(MessageText[193]));
    back();
    EXPECT_EQ(map->viewTab(), 1);
    bool ready = false;
    // The popup may need several frames to appear. The loop stops as soon as it is there and gives
    // up after ten.
    for (int f = 0; f < 10 && !ready; ++f, step()) ready = topAs<PopupReady2>() != nullptr;
    EXPECT_TRUE(ready);
    EXPECT_EQ(top() ? top()->getLocalZOrder() : 0, 10011);
    MenuLayer::clearPopup(true);

    // With five plays instead of two the same key leads to the ad scene first.
    achievements[3] = 5;
    ASSERT_TRUE(open());
    back();
    EXPECT_EQ(MenuLayer::nextScene, 18);
    bool ad = false;
    for (int f = 0; f < 20 && !ad; ++f, step()) ad = dynamic_cast<MenuInterstitial*>(MenuLayer::getLayer()) != nullptr;
    EXPECT_TRUE(ad);
    // nextScene is static; left at its new value it would carry over into the next test.
    MenuLayer::nextScene = -1;
}

// Two stars in the normal mode play y01, and the hard mode's value 8 plays b01.
TEST_F(ResultTest, TheStarAnimationIsNamedByTheStarsOfTheModeAndTheBestBadgeFollows) {
    struct Case {
        int hard, stars;
        const char* anim;
    } cases[] = {{0, 2, "y01"}, {1, 8, "b01"}};
    for (const Case& c : cases) {
        userInfo[17] = c.hard;
        cleared(c.stars, 1);
        ASSERT_TRUE(open()) << c.anim;
        EXPECT_FALSE(result->failed());
        EXPECT_FALSE(starAnimation());
        // The animation is not there when the view opens; it has appeared by 33 frames, or 0.55 s.
        step(33);
        ASSERT_TRUE(starAnimation()) << c.anim;
        ASSERT_TRUE(starAnimation()->getCurrent());
        EXPECT_EQ(starAnimation()->getCurrent()->animation, c.anim);
        // Two stars: the best-score badge 1.1 s after the view started.
        EXPECT_FALSE(result->bestBadgeTag());
        // Together 68 frames, just past the 66 that make 1.1 s.
        step(35);
        ASSERT_TRUE(result->bestBadgeTag()) << c.anim;
        auto* best = dynamic_cast<eng::SkeletonAnimation*>(result->getChildByTag(result->bestBadgeTag()));
        ASSERT_TRUE(best);
        EXPECT_EQ(best->getJsonFile(), "anim/best_score.json");
    }
}

TEST_F(ResultTest, TheNormalRewardFadesInAndIsGrantedOnTheTimelineThenTheSequenceEnds) {
    cleared(1);
    ASSERT_TRUE(open(R"("reward_item":1,"reward_count":250)"));
    // Sounds from opening the view are dropped, so the count of 814 covers the sequence alone.
    clearSounds();
    rewards(true, false, false);
    EXPECT_EQ(result->boxTag(0), 0);  // no clear gold
    // Needed before the opacity checks, because opacity() gives 0 for a missing box as well.
    ASSERT_NE(result->boxTag(1), 0);
    EXPECT_EQ(result->pair(1).kind, 1);
    EXPECT_EQ(result->pair(1).amount, 250);
    // Slot 1 begins at 0.55 s, which is frame 33: at frame 32 the box is still clear, at 34 it is
    // fading in.
    step(32);
    EXPECT_EQ(opacity(result->boxTag(1)), 0);
    step(2);
    EXPECT_GT(opacity(result->boxTag(1)), 0);
    EXPECT_EQ(played(814), 1);
    // The grant comes when the fade is over, around frame 66: nothing at frame 64, slot 1 at frame
    // 67.
    step(30);
    EXPECT_EQ(result->lastGranted(), -1);
    step(3);
    EXPECT_EQ(result->lastGranted(), 1);
    // The item count is read two frames after the grant is seen, not in the same frame.
    step(2);
    EXPECT_EQ(fItemCountFast(1), 250);
    EXPECT_FALSE(result->ended());
    step(23);  // frame 92
    EXPECT_FALSE(result->ended());
    // The end falls between frames 92 and 94, and from then on the close button shows.
    step(2);
    EXPECT_TRUE(result->ended());
    EXPECT_TRUE(result->isVisibled(result->closeTag()));
}

// The skill is a percentage on top of the stage's gold: 150 with skill 10 gives 150 + 15 = 165,
// and with skill 0 it stays 150.
TEST_F(ResultTest, TheClearGoldTakesTheOperatorsGoldSkillAndShowsItsCaptionOnlyWhenRaised) {
    struct Case {
        int skill, gold;
        bool caption;
    } cases[] = {{10, 165, true}, {0, 150, false}};
    for (const Case& c : cases) {
        skillValue[2] = std::int16_t(c.skill);
        cleared(1);
        ASSERT_TRUE(open(R"("regold":150)"));
        rewards(true, false, false);
        EXPECT_EQ(result->pair(0).kind, 1);
        EXPECT_EQ(result->pair(0).amount, c.gold) << c.skill;
        // The caption node exists in both cases; only its visibility tells whether the gold was
        // raised.
        ASSERT_NE(result->captionTag(0), 0);
        step(70);
        EXPECT_EQ(result->isVisibled(result->captionTag(0)), c.caption) << c.skill;
        EXPECT_EQ(result->lastGranted(), 0);
        step(2);
        EXPECT_EQ(fItemCountFast(1), c.gold) << c.skill;
        // Gold would otherwise add up, and the second row would read 165 + 150 instead of 150.
        setNMS(itemInfo[1], 0);
    }
}

TEST_F(ResultTest, FourChestsAddTheExtensionAndTheFourthBoxAndTheFirstClearSavesTheItems) {
    cleared(1, -1);
    chests({1, 2, 3, 4});
    ASSERT_TRUE(open(R"("first_item":20,"first_count":2)"));
    // Taken after opening, so that only writes made by the reward sequence count.
    const int writes = SaveManager::In()->itemFileWrites;
    rewards(true, true, false);
    EXPECT_GT(SaveManager::In()->itemFileWrites, writes);
    // The first-clear item takes slot 1, the place the normal reward has in other tests. Chests
    // start at slot 3.
    EXPECT_EQ(result->pair(1).kind, 20);
    EXPECT_NE(result->captionTag(1), 0);
    ASSERT_NE(result->chestExtensionTag(), 0);
    EXPECT_TRUE(shows(result->getChildByTag(result->chestExtensionTag())->getChildByTag(CoreLayer::kTagPicture),
                      "result_box_add"));
    for (int j = 0; j < 4; ++j) {
        eng::Node* box = result->getChildByTag(result->boxTag(3 + j));
        ASSERT_TRUE(box) << j;
        EXPECT_TRUE(shows(box->getChildByTag(CoreLayer::kTagPicture), name("result_box_box%d", j))) << j;
        // The boxes are laid out at once but stay transparent until their chest has been opened.
        EXPECT_EQ(box->getOpacity(), 0) << j;
        // Contents are drawn at random, so the checks give lower bounds and not exact items.
        EXPECT_GE(result->pair(3 + j).kind, 2) << j;
        EXPECT_GE(result->pair(3 + j).amount, 1) << j;
    }
}

TEST_F(ResultTest, TheChestTableDrawsWithinEachKindAndAKindFiveChestNeverGivesDevelopmentPieces) {
    for (int kind = 1; kind <= 16; ++kind) {
        int sum = 0;
        // Keeps each row once, however many draws land on it, so the weights can be added without
        // counting a row twice.
        std::set<const ChestRate*> rows;
        for (int r = 0; r < 1000; ++r) {
            const ChestRate* row = chestRowFor(kind, r);
            ASSERT_TRUE(row) << kind << " " << r;
            rows.insert(row);
        }
        for (const ChestRate* row : rows) sum += row->weight;
        // A row that no draw from 0 to 999 reaches would be missing from the set, and the sum
        // would fall short of 1000.
        EXPECT_EQ(sum, 1000) << kind;
    }
    // Kinds run from 1 to 16; the numbers on either side give null.
    EXPECT_FALSE(chestRowFor(0, 0));
    EXPECT_FALSE(chestRowFor(17, 0));
    for (int n = 0; n < 1000; ++n) EXPECT_NE(chestRowFor(5, int(Random(1000)))->kind, 20);
    // Kind 1's rows by the draw.
    EXPECT_EQ(chestRowFor(1, 599)->amount, 2);
    // The border between two rows: draw 599 still belongs to the row with amount 2, and 600 is the
    // first with amount 3.
    EXPECT_EQ(chestRowFor(1, 600)->amount, 3);
    EXPECT_EQ(chestRowFor(1, 999)->amount, 5);
}

TEST_F(ResultTest, ASkipGrantsWhatIsLeftOnceAndATapAfterTheEndDoesNothing) {
    userInfo[23 + 4] = 1;  // the basic course done: the skip is offered
    achievements[3] = 3;   // the lucky pack would be offered at the end
    cleared(3, 1, 1);
    chests({6, 6});
    ASSERT_TRUE(open(R"("regold":100,"reward_item":2,"reward_count":3,"star_item":21,"star_count":4)"));
    ASSERT_NE(result->skipTag(), 0);
    rewards(true, false, true);
    step(66 + 3);  // slot 0 granted, slot 1 not yet
    // Slots follow each other 33 frames apart: slot 0 is granted near frame 66 and slot 1 near 99.
    // At frame 102 slot 2 has begun its fade but is not granted, and both chests are still closed.
    step(33);
    ASSERT_EQ(result->lastGranted(), 1);
    step(2);
    // Held back to prove later that the skip does not pay slots 0 and 1 again.
    const int gold = fItemCountFast(1), rubies = fItemCountFast(2);
    EXPECT_EQ(gold, 100);
    EXPECT_EQ(rubies, 3);
    const int writes = SaveManager::In()->itemFileWrites;
    result->onSkip(nullptr);
    step(2);
    // The star reward in slot 2 was in the middle of its fade, and the skip grants it in full.
    EXPECT_EQ(fItemCountFast(21), 4);
    EXPECT_EQ(fItemCountFast(20), 4);  // two chests of 2 pieces
    EXPECT_EQ(fItemCountFast(2), rubies);
    EXPECT_EQ(fItemCountFast(1), gold);
    EXPECT_GT(SaveManager::In()->itemFileWrites, writes);
    EXPECT_TRUE(result->ended());
    // The button is removed together with the sequence, so its tag falls back to 0.
    EXPECT_EQ(result->skipTag(), 0);
    EXPECT_EQ(userInfo[21], 1);
    ASSERT_TRUE(topAs<PopupCashStarter>());
    MenuLayer::clearPopup(true);

    // Nothing more: neither the timeline nor a later tap grants or offers again.
    const int after = SaveManager::In()->itemFileWrites;
    // Long enough for the rest of the timeline to have run, had the skip left it scheduled.
    step(200);
    result->onSkip(nullptr);
    result->showRankingPopup();
    step(2);
    EXPECT_EQ(fItemCountFast(21), 4);
    EXPECT_EQ(fItemCountFast(20), 4);
    EXPECT_EQ(SaveManager::In()->itemFileWrites, after);
    EXPECT_EQ(userInfo[21], 1);
    EXPECT_FALSE(top());
}

TEST_F(ResultTest, TheLuckyPackIsOfferedByPlaysEarlierOffersAndPurchases) {
    userInfo[23 + 4] = 1;
    // An offer is due when plays equal 10 * offers + 3: the first at 3 plays, the second at 13,
    // while 12 and 14 give none. A value of 10 in bought1 moves the offer on to kind 2, and 10 in
    // both ends the offers.
    struct Case {
        int plays, offers, bought1, bought2, kind;  // kind 0: no offer
    } cases[] = {
        {13, 1, 0, 0, 1}, {12, 1, 0, 0, 0}, {14, 1, 0, 0, 0}, {3, 0, 0, 0, 1}, {2, 0, 0, 0, 0},
        {13, 1, 10, 3, 2}, {13, 1, 10, 10, 0}, {23, -1, 0, 0, 0},
    };
    // Opened once for all rows, since showLuckyPack reads the play, offer and purchase counts
    // afresh on each call.
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        MenuLayer::clearPopup(true);
        achievements[3] = c.plays;
        userInfo[21] = c.offers;
        optionInfo.buyLuckyPack = std::int8_t(c.bought1);
        optionInfo.buyLuckyPack2 = std::int8_t(c.bought2);
        // Raised beforehand to show that the call lowers it whether or not an offer follows.
        MenuMapResult::updateSignal = 1;
        const int profiles = SaveManager::In()->dataStructSaves;
        result->showLuckyPack();
        step(2);
        EXPECT_EQ(MenuMapResult::updateSignal, 0);
        auto* offer = topAs<PopupCashStarter>();
        if (!c.kind) {
            EXPECT_FALSE(offer) << c.plays << " " << c.offers;
            // Without an offer the count must stay put, as it decides at which play the next one
            // is due.
            EXPECT_EQ(userInfo[21], c.offers);
            continue;
        }
        ASSERT_TRUE(offer) << c.plays << " " << c.offers;
        EXPECT_EQ(offer->getLocalZOrder(), 31981);
        EXPECT_EQ(offer->kind(), c.kind);
        EXPECT_EQ(userInfo[21], c.offers + 1);
        EXPECT_EQ(SaveManager::In()->dataStructSaves, profiles + 1);
        // The ruby shop came first, under the offer.
        ASSERT_GE(MenuLayer::popupArray.size(), 2u);
        // The offer is the last entry and the shop the one before it. The size check above keeps
        // the unsigned subtraction from wrapping round.
        auto* shop = dynamic_cast<PopupCash*>(MenuLayer::popupArray[MenuLayer::popupArray.size() - 2].get());
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->tab(), 2);
    }
}

TEST_F(ResultTest, TheShareRewardIsGivenOnceAndLaterSharesOnlyCount) {
    cleared(1);
    ASSERT_TRUE(open());
    // Marks the reward as still open. The first share pays two rubies, clears this word and saves;
    // the second finds it at 0 and raises only the share count.
    userInfo[20] = 1;
    const int profiles = SaveManager::In()->dataStructSaves;
    result->afterShowOff();
    step(2);
    EXPECT_EQ(fItemCountFast(2), 2);
    EXPECT_EQ(userInfo[20], 0);
    EXPECT_EQ(SaveManager::In()->dataStructSaves, profiles + 1);
    EXPECT_FALSE(result->isVisibled(result->shareBadgeTag()));
    EXPECT_EQ(achievements[11], 1);
    auto* box = topAs<PopupBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getLocalZOrder(), 10000);
    MenuLayer::clearPopup(true);

    result->afterShowOff();
    step(2);
    EXPECT_EQ(fItemCountFast(2), 2);
    EXPECT_EQ(achievements[11], 2);
    EXPECT_FALSE(top());
}

TEST_F(ResultTest, ABetterAreaScoreWithoutARankingNameAsksForOneAndItsCloseOffersThePack) {
    userInfo[23 + 4] = 1;
    achievements[3] = 3;
    // The stage's score is 5000 and the best of area 2, in scoreInfo[6 + 2], is 0, so the new area
    // sum is bound to be better.
    scoreInfo[76 + kIndex] = 5000;
    scoreInfo[6 + 2] = 0;
    // The name lies at byte 16 and takes eight bytes. Five blanks count as no name, so the popup
    // asks for one.
    std::memcpy(reinterpret_cast<char*>(scoreInfo) + 16, "     \0\0\0", 8);
    cleared(1);
    ASSERT_TRUE(open());
    const int scores = SaveManager::In()->scoreSaves;
    result->showRankingPopup();
    EXPECT_GT(scoreInfo[6 + 2], 0);
    EXPECT_EQ(SaveManager::In()->scoreSaves, scores + 1);
    auto* input = topAs<PopupRankingInput>();
    ASSERT_TRUE(input);
    EXPECT_EQ(input->getLocalZOrder(), 31920);
    // The signal stays raised while the name is being entered, and the lucky pack waits until that
    // popup has closed.
    EXPECT_EQ(MenuMapResult::updateSignal, 1);
    EXPECT_FALSE(topAs<PopupCashStarter>());
    // Closing takes the popup out of the list, which could free it between the two calls; this
    // reference keeps it alive.
    eng::RefPtr<PopupRankingInput> held(input);
    input->onClose_B(nullptr);
    input->onClose_P(nullptr);
    step(2);
    EXPECT_TRUE(topAs<PopupCashStarter>());
    EXPECT_EQ(MenuMapResult::updateSignal, 0);
}

TEST_F(ResultTest, ABetterAreaScoreAtPlaceElevenWithANameIsSentUnderTheNetworkWait) {
    userInfo[23 + 4] = 1;
    scoreInfo[76 + kIndex] = 5000;
    scoreInfo[6 + 2] = 0;
    std::memcpy(reinterpret_cast<char*>(scoreInfo) + 16, "Ace\0\0\0\0\0", 8);
    std::memcpy(reinterpret_cast<char*>(scoreInfo) + 24, "kr\0\0", 4);
    auto& list = StoreManager::In()->areaScores;
    list.clear();
    // Ten better scores come first and the player's own entry is the eleventh, which gives place
    // 11.
    for (int k = 0; k < 11; ++k) {
        auto e = std::make_unique<AreaScore>();
        e->area = 2;
        e->score = 100000 - k;
        e->mine = k == 10;
        list.push_back(std::move(e));
    }
    cleared(1);
    ASSERT_TRUE(open());
    // Has to exist before showRankingPopup, which sends the score through it. The request stays
    // pending, so it can be looked at.
    testing_support::FakeCloudDb db;
    db.signedIn = true;
    db.uid = "u1";
    platform::clearLog();
    result->showRankingPopup();
    ASSERT_EQ(db.pending().size(), 1u) << "the score is sent";
    EXPECT_EQ(db.pending()[0].path, "areas/score/" + std::to_string(hAreaInStage(kIndex)) + "/u1");
    const int best = scoreInfo[6 + 2];
    EXPECT_GT(best, 0);
    const auto calls = recordedCalls({"FirebaseManager"});
    EXPECT_EQ(calls, std::vector<std::string>{"FirebaseManager.writeAreasScore " + std::to_string(kIndex) + " " +
                                              std::to_string(best) + " Ace kr 1"});
    // The wait shows either as the dimming layer or as the map's lock; one of the two is enough.
    EXPECT_TRUE(map->getChildByTag(MenuLayer::kTagDim) || map->m_bLock);
    EXPECT_FALSE(topAs<PopupRankingInput>());
    // The list belongs to a shared manager, and these entries would appear in later tests. The
    // network wait is ended for the same reason.
    list.clear();
    MenuLayer::networkOff();
}

TEST_F(ResultTest, AChestIsGrantedWhenItsOpeningReachesItsItemEvent) {
    const std::string json = R"({"animations":{"chest_00":{"events":[{"name":"item","time":0.25}],)"
                             R"("bones":{"r":{"translate":[{"time":0.5}]}}}}})";
    platform::Files::instance().registerAsset("anim/ingame_chest.json", platform::Bytes(json.begin(), json.end()));
    cleared(1);
    chests({6});  // always 2 development pieces
    ASSERT_TRUE(open(R"("reward_item":1,"reward_count":10)"));
    rewards(true, false, false);
    // Slot 1 at 0.55 s, the chest opens 0.5 s later and gives its item at 0.25 s.
    EXPECT_NEAR(result->delay(), 1.05f, 1e-4f);
    step(62);
    EXPECT_FALSE(result->getChildByTag(MenuMapResult::kTagChestOpen));
    step(2);
    EXPECT_TRUE(result->getChildByTag(MenuMapResult::kTagChestOpen));
    EXPECT_EQ(opacity(result->boxTag(3)), 0);
    // The item event comes 0.25 s, or 15 frames, after the opening, near frame 78; frame 84 is
    // safely past it. The box then appears at full opacity.
    step(20);
    EXPECT_EQ(result->lastGranted(), 3);
    EXPECT_EQ(opacity(result->boxTag(3)), 255);
    EXPECT_EQ(fItemCountFast(20), 2);
    step(60);
    EXPECT_TRUE(result->ended());
    // The end of the opening must not grant the chest a second time.
    EXPECT_EQ(fItemCountFast(20), 2);
}

TEST_F(ResultTest, ASkipAfterAQuickChestStillGrantsTheSlotWhoseFadeItOvertook) {
    // The chest opens 0.1 s after slot 2's fade began and gives its item at
    // once, before that fade ends.
    const std::string json = R"({"animations":{"chest_00":{"events":[{"name":"item","time":0.0}],)"
                             R"("bones":{"r":{"translate":[{"time":0.1}]}}}}})";
    platform::Files::instance().registerAsset("anim/ingame_chest.json", platform::Bytes(json.begin(), json.end()));
    userInfo[23 + 4] = 1;
    cleared(3, 0, 1);
    chests({6});
    ASSERT_TRUE(open(R"("regold":100,"reward_item":2,"reward_count":3,"star_item":21,"star_count":4)"));
    rewards(true, false, true);
    step(107);  // slot 2 began at 1.65 s; the chest opened at 1.75 s
    ASSERT_TRUE(result->granted(3));
    ASSERT_FALSE(result->granted(2));
    // The last granted slot is 3 although slot 2 is still open. A skip that simply went on from
    // this number would lose slot 2, so each slot has to be asked with granted().
    EXPECT_EQ(result->lastGranted(), 3);
    result->onSkip(nullptr);
    step(2);
    EXPECT_TRUE(result->granted(2));
    EXPECT_EQ(fItemCountFast(21), 4);
    EXPECT_EQ(fItemCountFast(20), 2);
    // Slots 0 and 1 were paid before the skip and keep their amounts.
    EXPECT_EQ(fItemCountFast(1), 100);
    EXPECT_EQ(fItemCountFast(2), 3);
}

TEST_F(ResultTest, MissionValuesComeFromThePlaysCounters) {
    // Kind 12 is a share of 100: 5 * 100 / 20 = 25, and 0 without a divisor. Kind 22 divides by
    // the sum of both words: 3 * 100 / (3 + 1) = 75. Kind 30 is one less than its counter but not
    // below 0, so 4 gives 3 and 0 gives 0. Kind 77 has no counter and gives 0 even with word 0
    // set.
    struct Case {
        int kind;
        // Pairs of an index into starVal and the value to put there.
        std::vector<std::pair<int, int>> words;
        int value;
    } cases[] = {
        {3, {{0, 4}}, 4},
        {11, {{2, 9}}, 9},
        {12, {{2, 5}, {1, 20}}, 25},
        {12, {{2, 5}}, 0},  // no divisor
        {14, {{5, 3}}, 0},
        {14, {{5, 3}, {4, 12}}, 25},
        {22, {{9, 3}, {10, 1}}, 75},
        {22, {{10, 5}}, 0},
        {30, {{18, 0}}, 0},
        {30, {{18, 4}}, 3},
        {43, {{22, 7}}, 7},
        {52, {{21, 2}}, 2},
        {62, {{8, 6}}, 6},
        {98, {{27, 1}}, 1},
        {77, {{0, 5}}, 0},
    };
    for (const Case& c : cases) {
        // A row names only the words it needs; the others must be 0, or a divisor from the row
        // before would still count.
        for (auto& w : starVal) w = 0;
        for (auto [w, v] : c.words) starVal[w] = v;
        EXPECT_EQ(MenuMapResult::resultstarValue(c.kind), c.value) << c.kind;
    }
}

}  // namespace
}  // namespace testing_support
