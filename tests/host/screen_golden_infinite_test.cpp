// Golden screens of the Infinite Duel: the hub with the day's ranking, the
// run's result over play, and the badge shop, the reward table, the play
// purchase and the hall of fame over the world map, drawn by the screen
// pictures and compared with their baselines under tests/golden/screens/
// (GOLDEN_UPDATE=1 rewrites them; look at each).
//
// The screens are set up as their own tests set them up (the ranking and the
// Infinite Duel popups' fixtures, the fake cloud database answering), their
// frames given places of their own on the 640 x 1024 canvas and the clock
// pinned, so a picture is the same in every run and in any order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/core/game_manager.h"
#include "app/rules/purse.h"
#include "app/rules/skill_value.h"
#include "app/texts/texts.h"
#include "arcade/actv.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "infinite/infinite_popup_fixture.h"
#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_honor.h"
#include "infinite/popup_infinite_play_buy.h"
#include "infinite/popup_infinite_result.h"
#include "infinite/popup_infinite_reward.h"
#include "infinite/popup_infinite_shop.h"
#include "infinite/ranking_fixture.h"
#include "online/infinite_ranking.h"
#include "play/main_layer.h"
#include "play/video/czemgrp.h"
#include "support/golden.h"
#include "support/golden_screens.h"
#include "support/play_scene.h"
#include "support/ui_fixture.h"

namespace testing_support {
namespace {

// ---- the hub and the result -----------------------------------------------------

class InfiniteGoldenTest : public RankingFixture {
protected:
    void SetUp() override {
        RankingFixture::SetUp();
        InitTextData();
        savedScale = CRSprite::m_scaleBigger;
        // The ranking fixture's clock, the pictures' own state forgotten, and
        // a view of the menu tests' size, measured as the app measures it.
        screen::ResetScreenView();
        eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithRect("golden", eng::Rect(0, 0, 768, 1024)));
        CZEMGrp::AppOn();
        defineJava("JniAdbrixRetention1", "(Ljava/lang/String;)V");
        const PlacedFrame frames[] = {
            // The hub.
            {"infinite_main_back", {0, 0}, {640, 1024}},
            {"infinite_main_box_title", {20, 900}, {600, 110}},
            {"en/infinite_main_title_infinite", {140, 925}, {360, 60}},
            {"infinite_main_bt_exit", {560, 930}, {50, 50}},
            {"infinite_main_box_count", {20, 830}, {600, 60}},
            {"infinite_main_box_ranking", {20, 330}, {600, 490}},
            {"infinite_main_title_ranking", {200, 775}, {240, 36}},
            {"infinite_main_bt_world_ranking", {40, 730}, {180, 40}},
            {"infinite_main_bt_my_ranking", {40, 730}, {180, 40}},
            {"infinite_main_bt_history", {440, 730}, {160, 40}},
            {"infinite_main_bt_fighter", {30, 140}, {190, 180}},
            {"infinite_main_bt_fighter_grade", {40, 280}, {40, 30}},
            {"infinite_main_bt_fighter_name", {90, 150}, {120, 30}},
            {"infinite_main_bt_op", {230, 140}, {190, 180}},
            {"infinite_main_bt_op_grade", {240, 280}, {40, 30}},
            {"infinite_main_bt_op_level", {370, 280}, {40, 30}},
            {"infinite_main_bt_op_name", {290, 150}, {120, 30}},
            {"infinite_main_bt_hall", {440, 260}, {170, 56}},
            {"en/infinite_main_txt_img_hall", {460, 270}, {130, 36}},
            {"infinite_main_bt_reward", {440, 200}, {170, 56}},
            {"en/infinite_main_txt_img_reward", {460, 210}, {130, 36}},
            {"infinite_main_bt_shop", {440, 140}, {170, 56}},
            {"infinite_main_bt_start", {120, 20}, {400, 100}},
            {"infinite_main_bt_start_empty", {120, 20}, {400, 100}},
            // The result.
            {"infinite_result_box", {20, 250}, {600, 560}},
            {"infinite_result_title_result", {200, 740}, {240, 50}},
            {"infinite_result_finish", {120, 440}, {400, 140}},
            {"infinite_result_img_txt_newscore", {180, 640}, {280, 50}},
            {"infinite_result_rankup", {440, 580}, {140, 56}},
            {"infinite_result_bt_retry", {90, 270}, {200, 70}},
            {"infinite_result_bt_share", {350, 270}, {200, 70}},
            {"infinite_result_bt_reconnect", {220, 270}, {200, 70}},
        };
        for (const auto& f : frames) addCanvasFrame(f.name, f.at, f.size);
        auto& files = platform::Files::instance();
        for (const char* code : {"kr", "jp", "us", "zz"})
            files.registerAsset(std::string("flag/f_") + code + ".png", engine_test::pngHeader(8, 8));
        platform::clearLog();
    }
    void TearDown() override {
        CRSprite::m_scaleBigger = savedScale;
        skillValue[1] = 0;
        GameOver = 0;
        NowPause = 0;
        MainLayer::touchPause = false;
        screen::ResetScreenView();
        resetTextData();
        RankingFixture::TearDown();
    }

    static PngImage shot() { return goldenShot(); }

    float savedScale = 0;
};

TEST_F(InfiniteGoldenTest, TheHubWithTheDaysRanking) {
    setProfile("Mine", "kr");
    setNMS(itemInfo[4], 3);  // plays left
    MenuInfinite::endlessCurrTimes = 17400;
    flyOnePlane(5, 3);
    auto* store = StoreManager::In();
    store->currTopRanking.emplace_back(entry(1, 1234567, "Ace", "kr"));
    store->currTopRanking.emplace_back(entry(2, 900000, "Bolt", "jp"));
    store->currTopRanking.emplace_back(entry(3, 450000, "Claw", "us"));
    store->currTopRanking.emplace_back(entry(-15, 4200, "Mine", "kr"));
    MenuInfinite* h = runLayer<MenuInfinite>();
    store->currOwnerRanking.reset(entry(-15, 4200, "Mine", "kr"));
    h->drawOwnerRankingInfo();
    frame(30);
    EXPECT_TRUE(GoldenPicture("screens/infinite_hub", shot()));
}

// A new best, the cloud's answer ranking the run fourth, the buttons shown.
TEST_F(InfiniteGoldenTest, TheRunsResultOverPlay) {
    GameManager::In()->setServerTime(kDay * 86'400'000);
    eng::Scene* scene = nullptr;
    runPlayStopped(scene);
    skillValue[1] = 0;
    setNMS(Player1->ScoreSlot, 100'000);
    auto* popup = eng::createAutoreleased<PopupInfiniteResult>(1);
    MenuLayer::addPopup(popup, PopupInfiniteResult::kZ);
    frame(121);
    Json::Value day(Json::objectValue);
    day["me"]["sc"] = -100'000;
    for (int i = 0; i < 3; ++i) day["x" + std::to_string(i)]["sc"] = -(100'001 + i);
    Json::Value booked(Json::objectValue);
    booked["date"] = 17000;
    db->put("endless/dates/me", booked);
    db->put("endless/score/17000", day);
    db->settle();
    frame(200);
    ASSERT_EQ(popup->view(), PopupInfiniteResult::View::Result);
    ASSERT_NE(popup->retryTag(), 0);
    EXPECT_TRUE(GoldenPicture("screens/infinite_result", shot()));
}

// ---- the popups over the world map ------------------------------------------------

class InfinitePopupGoldenTest : public InfinitePopupFixture {
protected:
    void SetUp() override {
        InfinitePopupFixture::SetUp();
        startGoldenScreen();
        // The map behind the popups again, with a plane of its own on the home tab.
        flyOnePlane(5, 3);
        runMap();
        const PlacedFrame frames[] = {
            // The badge shop.
            {"en/infinite_shop_title", {200, 880}, {240, 44}},
            {"infinite_shop_icon_honor_coin", {310, 810}, {40, 40}},
            // The reward table.
            {"en/81_infinite_reward_txt_img_title", {200, 880}, {240, 44}},
            {"81_infinite_reward_title_back_1", {60, 780}, {520, 40}},
            {"81_infinite_reward_title_back_2", {60, 220}, {520, 40}},
            {"81_infinite_reward_box_1", {50, 260}, {540, 510}},
            {"81_infinite_reward_box2", {50, 90}, {540, 120}},
            // The hall of fame.
            {"en/infinite_honor_title", {200, 880}, {240, 44}},
            {"infinite_honor_bt_dropbox", {470, 765}, {50, 50}},
        };
        for (const auto& f : frames) addFrame(f.name, f.at, f.size);
        addWholeFrame("infinite_shop_box_list", 520, 100);
        addWholeFrame("+/mail_item_00", 70, 70);
        addWholeFrame("infinite_shop_bt_buy", 120, 50);
        addWholeFrame("en/infinite_shop_txt_img_buy", 100, 30);
        platform::clearLog();
    }
    void TearDown() override {
        screen::ResetScreenView();
        InfinitePopupFixture::TearDown();
    }

    static PngImage shot() { return goldenShot(); }
};

TEST_F(InfinitePopupGoldenTest, TheBadgeShop) {
    ASSERT_EQ(fItemAdd(3, 450), 1);
    openOnTop<PopupInfiniteShop>();
    EXPECT_TRUE(GoldenPicture("screens/infinite_shop", shot()));
}

TEST_F(InfinitePopupGoldenTest, TheRewardTable) {
    openOnTop<PopupInfiniteReward>();
    EXPECT_TRUE(GoldenPicture("screens/infinite_reward", shot()));
}

TEST_F(InfinitePopupGoldenTest, ThePlayPurchase) {
    openOnTop<PopupInfinitePlayBuy>();
    EXPECT_TRUE(GoldenPicture("screens/infinite_play_buy", shot()));
}

// Two winners of the newest group of days, the own one among them.
TEST_F(InfinitePopupGoldenTest, TheHallOfFame) {
    const struct {
        int day;
        const char* uid;
        const char* name;
        int score;
        const char* country;
    } winners[] = {{17410, "u2", "Ann", 1234567, "de"}, {17412, "me", "Me", 2000, "kr"}, {17413, "u4", "Zed", 88000, "jp"}};
    for (const auto& w : winners) {
        Json::Value v(Json::objectValue);
        v["sc"] = w.score;
        v["na"] = w.name;
        v["cc"] = w.country;
        db->put("endless/halls/" + std::to_string(w.day) + "/" + w.uid, v);
    }
    MenuInfinite::endlessPrevTimes = 17414;
    MenuInfinite::endlessCurrTimes = 17415;
    auto* h = openOnTop<PopupInfiniteHonor>();
    db->settle();
    step(2);
    ASSERT_EQ(h->shown().size(), 3u);
    EXPECT_TRUE(GoldenPicture("screens/infinite_hall_of_fame", shot()));
}

}  // namespace
}  // namespace testing_support
