// Golden screens of the ranking popups over the world map: the area ranking
// board, the area ranking's name entry and its country picker, the Infinite
// Duel's sign-up form and name editor, and its rank history over the hub,
// drawn by the screen pictures and compared with their baselines under
// tests/golden/screens/ (GOLDEN_UPDATE=1 rewrites them; look at each).
//
// The popups are set up as their own tests set them up (the ranking popups'
// fixture, the fake cloud database answering), their frames given places of
// their own on the 640 x 1024 canvas and the clock pinned, so a picture is
// the same in every run and in any order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/core/game_manager.h"
#include "app/rules/areas.h"
#include "app/rules/endless.h"
#include "app/rules/infinite_registration.h"
#include "app/rules/stage_score.h"
#include "infinite/country_field.h"
#include "infinite/menu_infinite.h"
#include "infinite/popup_home_ranking.h"
#include "infinite/popup_infinite_login.h"
#include "infinite/popup_infinite_name_input.h"
#include "infinite/popup_infinite_rank_history.h"
#include "infinite/popup_ranking_country.h"
#include "infinite/popup_ranking_input.h"
#include "infinite/ranking_popup_fixture.h"
#include "online/infinite_ranking.h"
#include "save/step_data.h"
#include "support/golden.h"
#include "support/golden_screens.h"

namespace testing_support {
namespace {

class RankingGoldenTest : public RankingPopupFixture {
protected:
    void SetUp() override {
        RankingPopupFixture::SetUp();
        startGoldenScreen();
        for (const char* code : {"kr", "jp", "us", "de", "zz"}) addFlag(code);
        const PlacedFrame frames[] = {
            // The area ranking board.
            {"rank_box_ranking", {40, 150}, {560, 760}},
            {"rank_box_11", {60, 170}, {520, 54}},
            {"rank_btn_on", {60, 840}, {120, 50}},
            {"rank_btn_off", {60, 840}, {120, 50}},
            {"rank_btn_info", {460, 840}, {120, 50}},
            {"ui_btn_home", {560, 930}, {70, 70}},
            // The name entry and the name editor: the board, the name's frames, the keyboard's box.
            {"result_rank_board", {40, 100}, {560, 820}},
            {"result_rank_box_middle", {60, 560}, {520, 220}},
            {"result_rank_box_country", {140, 580}, {360, 50}},
            {"result_rank_btn_scroll_on", {450, 585}, {40, 40}},
            {"result_rank_box_btn", {60, 110}, {520, 300}},
            {"result_rank_btn_send", {370, 116}, {150, 44}},
            {"result_rank_btn_send_delete", {120, 116}, {150, 44}},
            {"result_btn_close", {540, 860}, {50, 50}},
            {"infinite_rank_bt_exit", {540, 860}, {50, 50}},
            // The country picker's box.
            {"result_rank_box_country_box", {80, 150}, {480, 700}},
            // The sign-up form.
            {"infinite_login_box_sign_up", {60, 250}, {520, 520}},
            {"infinite_login_box_drop_s", {250, 585}, {310, 56}},
            {"infinite_login_bt_dropbox", {505, 588}, {50, 50}},
            {"infinite_login_btn_touch", {250, 485}, {310, 56}},
            {"infinite_login_btn_facebook_log_in", {160, 425}, {320, 50}},
            {"infinite_login_btn_ok", {220, 280}, {200, 70}},
            {"infinite_login_bt_exit", {530, 720}, {40, 40}},
            // The rank history over the hub.
            {"infinite_ranking_box_back", {30, 80}, {580, 860}},
            {"en/infinite_rankingtxt_img_ranking_history", {200, 880}, {240, 40}},
            {"en/infinite_rankingtxt_img_my_ranking", {200, 880}, {240, 40}},
            {"infinite_rankingbt_ranking_history", {50, 720}, {260, 50}},
            {"infinite_rankingbt_my_ranking", {330, 720}, {260, 50}},
            {"infinite_rankingbox_list", {50, 200}, {540, 500}},
            {"infinite_rankingbox_my", {50, 100}, {540, 70}},
            {"infinite_rankingbt_changeInfo", {420, 110}, {160, 50}},
            {"infinite_main_bt_exit", {560, 900}, {40, 40}},
        };
        for (const auto& f : frames) addFrame(f.name, f.at, f.size);
        for (int i = 1; i <= 10; ++i)
            addFrame("rank_box_" + std::to_string(i), {60, 780 - 60.0f * float(i - 1)}, {520, 54});
        for (int i = 0; i < 5; ++i)
            addFrame("result_rank_box_name_" + std::to_string(i), {90 + 95.0f * float(i), 650}, {80, 80});
        for (int i = 0; i < 2; ++i)
            addFrame("infinite_rank_box_name_" + std::to_string(i), {200 + 140.0f * float(i), 650}, {100, 80});
        // The keyboard: nine keys a row, four rows.
        for (int k = 0; k < ranking::kKeys; ++k)
            addFrame(std::string("result_rank_btn_") + ranking::kKeyNames[k],
                     {70 + 56.0f * float(k % 9), 340 - 56.0f * float(k / 9)}, {50, 50});
        addWholeFrame("result_rank_box_country_list", 440, 48);
        platform::clearLog();
    }
    void TearDown() override {
        MenuLayer::clearPopup(true);
        stepData[0] = savedStep[0];
        stepData[1] = savedStep[1];
        StoreManager::clearPrevTopRanking();
        StoreManager::clearPrevMyRanking();
        StoreManager::In()->prevOwnerRanking.reset();
        screen::ResetScreenView();
        RankingPopupFixture::TearDown();
    }

    static PngImage shot() { return goldenShot(); }
    static void setNick(const char* nick) { std::memcpy(scoreBytes() + score_info::kNickByte, nick, std::strlen(nick)); }

    // The area ranking's name entry after a stage of area 2, the name typed so far "AB".
    PopupRankingInput* openInput() {
        savedStep[0] = stepData[0];
        savedStep[1] = stepData[1];
        stepData[0] = 18;
        stepData[1] = 0;
        scoreInfo[kScoreLimStage] = 17;
        scoreInfo[kScoreWordBase + 17] = 4321;
        setNick("AB");
        input = eng::createAutoreleased<PopupRankingInput>();
        MenuLayer::addPopup(input.get(), PopupRankingInput::kId);
        settle();
        return input.get();
    }
    // The sign-up form as the Infinite Duel's entry check opens it, the counter answered.
    PopupInfiniteLogin* signUp() {
        startCloud();
        GameManager::In()->setServerTime(kGoldenMillis);
        registration::store("", 0, false, 0);
        userInfo[19] = 1;
        MenuInfinite::endlessCurrTimes = 0;
        db->put("endless/names/cnt", Json::Value(1233));
        hInfiniteEntryCheck();
        settle();
        db->settle();
        step(2);
        return dynamic_cast<PopupInfiniteLogin*>(screen.map->getChildByTag(PopupInfiniteLogin::kId));
    }

    eng::RefPtr<PopupRankingInput> input;
    std::int32_t savedStep[2] = {0, 0};
};

TEST_F(RankingGoldenTest, TheAreaRankingBoard) {
    const struct {
        std::int32_t score;
        const char* name;
        const char* country;
    } entries[] = {
        {250000, "ACE", "kr"}, {180000, "BOLT", "jp"}, {120000, "CLAW", "us"}, {90000, "DUKE", "de"}, {40000, "EVE", "zz"},
    };
    for (const auto& e : entries) addEntry(1, e.score, e.name, e.country);
    setOwnArea1({60000, 50000});
    setNick("MINE");
    scoreInfo[score_info::kCountry] = ranking::countryCodeOf("kr");
    hAreaScoresSort();
    eng::RefPtr<PopupHomeRanking> board = eng::createAutoreleased<PopupHomeRanking>(1);
    MenuLayer::addPopup(board.get(), PopupHomeRanking::kId);
    settle();
    EXPECT_TRUE(GoldenPicture("screens/area_ranking", shot()));
}

TEST_F(RankingGoldenTest, TheAreaRankingNameEntry) {
    openInput();
    EXPECT_TRUE(GoldenPicture("screens/ranking_name_entry", shot()));
}

TEST_F(RankingGoldenTest, TheCountryPickerOverTheNameEntry) {
    PopupRankingInput* p = openInput();
    p->onCountry(p->getButton(p->countryTag()));
    settle();
    ASSERT_NE(topAs<PopupRankingCountry>(), nullptr);
    EXPECT_TRUE(GoldenPicture("screens/country_picker", shot()));
}

TEST_F(RankingGoldenTest, TheInfiniteDuelSignUpForm) {
    PopupInfiniteLogin* login = signUp();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(GoldenPicture("screens/infinite_sign_up", shot()));
}

TEST_F(RankingGoldenTest, TheInfiniteDuelNameEditorOverTheSignUpForm) {
    PopupInfiniteLogin* login = signUp();
    ASSERT_NE(login, nullptr);
    login->onNameBox(nullptr);
    settle();
    auto* editor = topAs<PopupInfiniteNameInput>();
    ASSERT_NE(editor, nullptr);
    editor->onKeyBoard(editor->getButton(editor->keyTag(0)));  // "A"
    step(2);
    EXPECT_TRUE(GoldenPicture("screens/infinite_name_editor", shot()));
}

// The previous day's list as the cloud answers it, over the hub.
TEST_F(RankingGoldenTest, TheInfiniteDuelRankHistory) {
    startCloud();
    MenuInfinite::endlessPrevTimes = 17400;
    MenuInfinite::endlessCurrTimes = 17401;
    registration::store("AB 1234567", ranking::countryCodeOf("kr"), false, 0);
    for (const char* name : {"infinite_main_back", "infinite_main_box_title"}) addFrame(name, {0, 0}, {640, 1024});
    scene = eng::Scene::create();
    scene->addChild(eng::createAutoreleased<MenuInfinite>(), 0, 0);
    eng::Director::getInstance()->runWithScene(scene);
    step();
    Json::Value day(Json::objectValue);
    const struct {
        const char* uid;
        int score;
        const char* name;
        const char* country;
    } rows[] = {{"p1", 900, "Top", "jp"}, {"p2", 640, "Second", "de"}, {"me", 300, "Entry name", "kr"}};
    for (const auto& r : rows) {
        day[r.uid]["sc"] = -r.score;
        day[r.uid]["na"] = r.name;
        day[r.uid]["cc"] = r.country;
    }
    db->put("endless/score/17400", day);
    eng::RefPtr<PopupInfiniteRankHistory> history = eng::createAutoreleased<PopupInfiniteRankHistory>();
    MenuLayer::addPopup(history.get(), PopupInfiniteRankHistory::kId);
    settle();
    db->settle();
    step(2);
    EXPECT_TRUE(GoldenPicture("screens/infinite_rank_history", shot()));
}

}  // namespace
}  // namespace testing_support
