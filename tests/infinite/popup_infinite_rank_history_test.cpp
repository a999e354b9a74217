// The previous day's ranking and the player's own record: the own row, the
// two pages, the year's record read once, and the name change from page 1.
#include <gtest/gtest.h>

#include "app/rules/endless.h"
#include "app/rules/infinite_registration.h"
#include "infinite/country_field.h"
#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_name_input.h"
#include "infinite/popup_infinite_rank_history.h"
#include "infinite/ranking_popup_fixture.h"
#include "online/firebase_manager.h"
#include "online/infinite_ranking.h"
#include "support/fake_cloud_db.h"

namespace testing_support {
namespace {

// Opens the rank history over a hub menu with a fake cloud behind it and reads the list rows, the
// own row and the user info off the nodes. The opening reads the previous day for page 0; the
// player's own record is read when page 1 is first shown. db->settle() delivers an answer, and the
// frames stepped after it let the rows be drawn. The lists and the own entry live in StoreManager
// and outlast a popup, so TearDown clears them.
class RankHistoryTest : public RankingPopupFixture {
protected:
    void SetUp() override {
        RankingPopupFixture::SetUp();
        startCloud();
        // The frames and flags go in before anything is opened, as the popups draw with them; the
        // flags' texture keys are compared later.
        for (const char* name : {"infinite_rankingbt_ranking_history", "infinite_rankingbt_my_ranking",
                                 "infinite_rankingbt_changeInfo", "infinite_rankingbox_my"})
            addFrame(name);
        for (const char* k : ranking::kKeyNames) addFrame(std::string("result_rank_btn_") + k);
        addFlag("zz");
        addFlag("kr");
        addFlag("jp");
        MenuInfinite::endlessPrevTimes = 17400;
        MenuInfinite::endlessCurrTimes = 17401;
        // This is the plain registration, with a two-letter name and a number. The test of a
        // social one stores its own over it before opening the popup.
        registration::store("AB 1234567", ranking::countryCodeOf("kr"), false, 0);
        scene = eng::Scene::create();
        hub = eng::createAutoreleased<MenuInfinite>();
        // The scene takes the hub as its child, and that keeps the plain pointer valid for the
        // test.
        scene->addChild(hub, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        // Calls recorded while the scene was built must not count in the tests.
        platform::clearLog();
    }
    void TearDown() override {
        // The popups go first, so none is left on the stack when the data they show is cleared.
        MenuLayer::clearPopup(true);
        StoreManager::clearPrevTopRanking();
        StoreManager::clearPrevMyRanking();
        StoreManager::In()->prevOwnerRanking.reset();
        RankingPopupFixture::TearDown();
    }

    PopupInfiniteRankHistory* openHistory() {
        // The RefPtr keeps the popup alive after it has left the stack, so a test can still use
        // its pointer once it is closed.
        history = eng::createAutoreleased<PopupInfiniteRankHistory>();
        MenuLayer::addPopup(history.get(), PopupInfiniteRankHistory::kId);
        settle();
        return history.get();
    }
    void page(int m) {
        history->onModeChange(history->getButton(history->pageButton(m)));
        step();
    }
    eng::Node* ownBox() const { return history->getChildByTag(history->ownBoxTag()); }
    std::string ownText(int tag) const {
        auto* label = dynamic_cast<eng::Label*>(ownBox()->getChildByTag(tag));
        return label ? label->getString() : "<none>";
    }
    static void setOwner(std::int32_t rank, std::int32_t score) {
        auto e = std::make_unique<InfiniteRanking>();
        e->rank = rank;
        e->score = score;
        // Name and country differ from the stored registration, so an own row that took them from
        // the entry would show.
        e->name = "Entry name";
        std::memcpy(e->country, "us", 2);
        StoreManager::In()->prevOwnerRanking = std::move(e);
    }
    // The texts of the shown rows of the list, row by row.
    std::vector<std::vector<std::string>> shownRows() const {
        std::vector<std::vector<std::string>> out;
        CoreLayer* inner = history->getScrollViewLayer();
        // Rows that are missing or hidden are left out, so the result can be shorter than rows().
        for (int r = 0; inner && r < history->rows(); ++r)
            if (eng::Node* row = inner->getChildByTag(r); row && row->isVisible()) out.push_back(textsOn(row));
        return out;
    }
    int partReads() const {
        int n = 0;
        // Only reads of a part of a node count. The tests use this for the player's record.
        for (const auto& r : db->requests()) n += r.method == "JniFirebaseReadEndlessPart";
        return n;
    }
    eng::Label* userName() const {
        eng::Node* holder = history->userInfoHolder();
        return holder ? dynamic_cast<eng::Label*>(holder->getChildByTag(PopupInfiniteRankHistory::kTagUserName)) : nullptr;
    }
    std::string userFlag() const {
        eng::Node* holder = history->userInfoHolder();
        auto* flag = holder ? dynamic_cast<eng::Sprite*>(holder->getChildByTag(PopupInfiniteRankHistory::kTagFlag)) : nullptr;
        return flag && flag->getTexture() ? flag->getTexture()->getKey() : "<none>";
    }

    MenuInfinite* hub = nullptr;
    eng::RefPtr<PopupInfiniteRankHistory> history;
};

TEST_F(RankHistoryTest, OpeningReadsThePreviousDayAndShowsItsListAndOwnRow) {
    Json::Value day(Json::objectValue);
    // Scores are stored negated, so ascending order puts the best first: -900 comes before -300,
    // and they are shown as 900 and 300 with ranks 1 and 2.
    day["p1"]["sc"] = -900;
    day["p1"]["na"] = "Top";
    day["p1"]["cc"] = "jp";
    day["me"]["sc"] = -300;
    day["me"]["na"] = "Entry name";
    day["me"]["cc"] = "us";
    db->put("endless/score/17400", day);
    // A leftover entry proves that the opening itself empties the list.
    StoreManager::In()->prevTopRanking.push_back(std::make_unique<InfiniteRanking>());
    PopupInfiniteRankHistory* h = openHistory();
    EXPECT_TRUE(StoreManager::In()->prevTopRanking.empty()) << "emptied at the opening";
    EXPECT_EQ(h->page(), 0);
    // Day 17400 less 17354 is 46.
    EXPECT_EQ(h->getLabel(h->backTag(), h->headerLabel())->getString(), "# 46 times");
    // A single request waits, so the record for page 1 is not fetched ahead of need.
    ASSERT_EQ(db->pending().size(), 1u);
    EXPECT_EQ(db->pending()[0].id, 164);
    db->settle();
    step(2);
    EXPECT_EQ(shownRows(), (std::vector<std::vector<std::string>>{{"1", "Top", "900"}, {"2", "Entry name", "300"}}));
    // The own row: the entry's rank and score, the local name and flag.
    EXPECT_EQ(ownText(PopupInfiniteRankHistory::kTagOwnRank), "2");
    // The entry in the cloud carries another name and the country "us". The own row takes both
    // from the registration, hence this name and the Korean flag below.
    EXPECT_EQ(ownText(PopupInfiniteRankHistory::kTagName), "AB 1234567");
    EXPECT_EQ(ownText(PopupInfiniteRankHistory::kTagOwnScore), "300");
    auto* flag = dynamic_cast<eng::Sprite*>(ownBox()->getChildByTag(PopupInfiniteRankHistory::kTagFlag));
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->getTexture()->getKey(), "flag/f_kr.png");

    // Closing empties both lists and drops the own entry.
    h->onClose_B(nullptr);
    // Closing runs in two calls, and the lists are checked only after the second.
    h->onClose_P(nullptr);
    EXPECT_TRUE(StoreManager::In()->prevTopRanking.empty());
    EXPECT_FALSE(StoreManager::In()->prevOwnerRanking);
}

TEST_F(RankHistoryTest, APercentRankShowsItsPercentAndRankZeroNothing) {
    openHistory();
    // A negative rank is a percentage: -12 is shown as 12%. A positive one is a place, and 0 means
    // no rank to show.
    setOwner(-12, 4000);
    history->drawOwnerRankingInfo();
    EXPECT_EQ(ownText(PopupInfiniteRankHistory::kTagOwnRank), "12%");
    setOwner(0, 4000);
    history->drawOwnerRankingInfo();
    EXPECT_EQ(ownText(PopupInfiniteRankHistory::kTagOwnRank), "");
    StoreManager::In()->prevOwnerRanking.reset();
    history->drawOwnerRankingInfo();
    EXPECT_EQ(ownText(PopupInfiniteRankHistory::kTagOwnScore), "<none>") << "no entry, an empty row";

    Json::Value record(Json::objectValue);
    record["17399"]["sc"] = 5000;
    // The record keeps the rank under "od" with the same meaning of the sign, so the list on page
    // 1 must give the same texts as the own row.
    record["17399"]["od"] = -12;
    record["17400"]["sc"] = 7000;
    record["17400"]["od"] = 0;
    db->put("endless/store/me", record);
    page(1);
    EXPECT_FALSE(history->isVisibled(history->ownBoxTag()));
    EXPECT_EQ(history->getLabel(history->backTag(), history->headerLabel())->getString(), "My previous ranking");
    db->settle();
    step(2);
    // The newest day comes first: 17400 is number 46 and has rank 0, so its rank text is empty;
    // 17399 is number 45.
    EXPECT_EQ(shownRows(), (std::vector<std::vector<std::string>>{{"# 46 times", "", "7,000"}, {"# 45 times", "12%", "5,000"}}));
}

TEST_F(RankHistoryTest, TheYearsRecordIsReadOnceAcrossPageSwitches) {
    Json::Value record(Json::objectValue);
    record["17399"]["sc"] = 5000;
    db->put("endless/store/me", record);
    openHistory();
    db->settle();
    for (int k = 0; k < 3; ++k) {
        page(1);
        // Settling within the loop gives the first answer time to arrive, so the later rounds test
        // a record already held and not a read still under way.
        db->settle();
        page(0);
    }
    EXPECT_EQ(partReads(), 1);
    // One entry after three visits also shows that going back to the page does not add the record
    // again.
    EXPECT_EQ(StoreManager::In()->prevMyRanking.size(), 1u);
    EXPECT_EQ(history->page(), 0);
    EXPECT_TRUE(history->isVisibled(history->ownBoxTag()));
}

TEST_F(RankHistoryTest, ASocialRegistrationShowsItsInfoOnTheBackBoxOnPageOneOnly) {
    registration::store("Pilot", ranking::countryCodeOf("jp"), true, 1001);
    openHistory();
    // A tag of 0 means that no change button was made. The name and flag then sit on the back box
    // itself, which both pages share, so they have to be hidden on page 0.
    EXPECT_EQ(history->changeButtonTag(), 0);
    EXPECT_EQ(history->userInfoHolder(), history->getChildByTag(history->backTag()));
    ASSERT_TRUE(userName());
    EXPECT_EQ(userName()->getString(), "Pilot");
    EXPECT_EQ(userFlag(), "flag/f_jp.png");
    EXPECT_FALSE(userName()->isVisible());
    page(1);
    EXPECT_TRUE(userName()->isVisible());
    EXPECT_TRUE(history->userInfoHolder()->getChildByTag(PopupInfiniteRankHistory::kTagFlag)->isVisible());
    page(0);
    EXPECT_FALSE(userName()->isVisible());
}

TEST_F(RankHistoryTest, ANameChangeFromPageOneKeepsTheNumberAndShowsAtOnce) {
    openHistory();
    // Unlike the social case, a plain registration gets the button, but it stays hidden until page
    // 1.
    ASSERT_NE(history->changeButtonTag(), 0);
    EXPECT_FALSE(history->isVisibled(history->changeButtonTag()));
    page(1);
    EXPECT_TRUE(history->isVisibled(history->changeButtonTag()));
    EXPECT_EQ(userName()->getString(), "AB 1234567");
    history->onUserInfoChange(nullptr);
    settle();
    auto* input = topAs<PopupInfiniteNameInput>();
    ASSERT_TRUE(input);
    // The part after the space is carried over, so only the two letters are typed: "AB 1234567"
    // becomes "CD 1234567".
    EXPECT_EQ(input->numberPart(), "1234567") << "the whole number part";
    ASSERT_NE(input->countryTag(), 0) << "the country field under the rank history";
    EXPECT_EQ(input->country(), ranking::countryCodeOf("kr"));
    const std::string names = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A key's tag comes from its place in the string of names, so C is key 2 and D is key 3.
    for (char c : std::string("CD")) input->onKeyBoard(input->getButton(input->keyTag(int(names.find(c)))));
    // setCountry takes the country's word together with its number in the country table, so the
    // number is looked up from the code first.
    const int jp = hFindCountryNumber(ranking::countryCodeOf("jp"));
    input->setCountry(ranking::countryCodeWord(jp), jp);
    platform::clearLog();
    // The counter runs on across tests, so only its growth is compared.
    const int changes = SaveManager::In()->scoreChanges;
    input->onSend(nullptr);
    EXPECT_EQ(registration::nick(), "CD 1234567");
    EXPECT_EQ(registration::country(), ranking::countryCodeOf("jp"));
    EXPECT_EQ(SaveManager::In()->scoreChanges - changes, 1);
    // The hub below is told to redraw its own row exactly once.
    EXPECT_EQ(recordedCalls({"MenuInfinite"}), std::vector<std::string>{"MenuInfinite.drawOwnerRankingInfo"});
    EXPECT_EQ(userName()->getString(), "CD 1234567");
    EXPECT_EQ(userFlag(), "flag/f_jp.png");
    // The input has closed onto the same history popup, whose labels were changed in place without
    // opening it again.
    EXPECT_EQ(top(), history.get());
}

}  // namespace
}  // namespace testing_support
