#include "play/main_inplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/endless.h"
#include "app/rules/skill_value.h"
#include "app/text/text_utils.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/item/item.h"
#include "arcade/player/player.h"
#include "arcade/star_val.h"
#include "map/tutorial_data.h"
#include "online/store_manager.h"
#include "platform/base/files.h"
#include "platform/base/handover.h"
#include "platform/engine/engine.h"
#include "platform/engine/tree_dump.h"
#include "play/bridge.h"
#include "play/main_layer.h"
#include "play/main_layer_game.h"
#include "play/popup_pause.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/step_data.h"
#include "support/ui_fixture.h"

namespace {

using testing_support::UiFixture;

// The HUD's pictures as synthetic frames; the gauges are 74 units wide.
const char* const kFrames[] = {
    "ingame_state_box", "ingame_face_box", "ingame_hp_center", "ingame_hp_txt", "ingame_hp_bar",
    "ingame_mission_1", "ingame_mission_2", "ingame_mission_3", "ingame_mission_bar_00", "ingame_mission_bar_01",
    "ingame_mission_bar_02", "ingame_mission_icon_00", "ingame_mission_icon_01", "ingame_mission_icon_02",
    "ingame_mission_clear00", "ingame_mission_clear01", "ingame_mission_clear02", "ingame_skill_off00",
    "ingame_skill_off01", "ingame_skill_off02", "ingame_skill_on00", "ingame_skill_on01", "ingame_skill_on02",
    "+/ingame_skill_gage00", "+/ingame_skill_gage01", "+/ingame_skill_gage02", "ingame_spr_hit", "ingame_btn_pause",
    "ingame_btn_bomb_x1", "ingame_btn_bomb_f1", "ingame_btn_bomb_s1", "ingame_btn_bomb_r1", "ingame_btn_bomb_e1",
    "ingame_btn_skill00", "ingame_btn_skill01", "ingame_btn_skill10", "ingame_btn_skill20", "ingame_btn_skill_x",
    "ingame_btn_hit0", "ingame_btn_hit1", "+/ingame_part_hp_frm", "+/ingame_part_hp_gage", "+/ingame_hp",
    "ingame_over_back", "ingame_over_text", "ingame_clear_back", "ingame_rank_score", "ingame_rank_country",
    "ingame_rank_name", "inover_count3", "inover_count2", "inover_count1",
};

void Skeleton(const std::string& file, const std::string& animation) {
    const std::string json = R"({"animations":{")" + animation + R"(":{"bones":{"root":{"translate":[{"time":0.5}]}}}}})";
    platform::Files::instance().registerAsset(file, platform::Bytes(json.begin(), json.end()));
}

class MainInplayTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameManager::reset();
        InitUserInfo();
        GameStateClear();
        stepDataClear();
        StarValClear();
        Player1 = &Player[0];
        for (PlayerRec& p : Player) {
            p.PlayFlags = 0;
            p.Hp = p.HpMax = p.HpBase = 0;
            p.ChargeValue = 0;
            p.ChargeStep1 = p.ChargeStep2 = p.ChargeStep3 = 0;
        }
        endlessMode = endlessStage = 0;
        multiMode = 0;
        HitEffect = HitPlayer = 0;
        std::fill(std::begin(skillValue), std::end(skillValue), std::int16_t(0));
        StoreManager::clearCurrTopRanking();
        PopupTutorialDataManager::In()->chapter = -1;
        MainLayer::touchPause = false;
        InitTouchValue();
        SystemMode = 1;
        CheckTimer = 100;  // past the mission intro
        for (const char* name : kFrames) addFrame(name, {100, 900}, {74, 20});
    }
    void TearDown() override {
        StoreManager::clearCurrTopRanking();
        PopupTutorialDataManager::In()->chapter = -1;
        MainLayer::touchPause = false;
        endlessMode = 0;
        hud = nullptr;
        play = nullptr;
        UiFixture::TearDown();
    }

    // A running in-play scene whose engine driver is stopped, so that only
    // the HUD reads and writes the records.
    MainInplay* Run() {
        MainLayer::touchPause = true;
        play = eng::createAutoreleased<MainLayer>();
        scene = eng::Scene::create();
        scene->addChild(play, 0, 0);
        eng::Director::getInstance()->runWithScene(scene);
        step();
        play->game()->unscheduleUpdate();
        MainLayer::touchPause = false;
        hud = dynamic_cast<MainInplay*>(play->getChildByTag(MainInplay::kTag));
        EXPECT_NE(hud, nullptr);
        return hud;
    }
    std::string Text(int holder, int label) const {
        eng::Label* l = hud->getLabel(holder, label);
        return l ? l->getString() : "<none>";
    }
    std::string Picture(int tag) const {
        CRSprite* s = hud->getButton(tag);
        return s ? s->getFrameName() : "<none>";
    }
    bool Shown(int tag) const {
        eng::Node* n = hud->getChildByTag(tag);
        return n && n->isVisible();
    }
    static void Missions(int a, int b, int c, int va = 0, int vb = 0, int vc = 0) {
        setStep8(step_at::kStar, a);
        setStep8(step_at::kStar + 1, b);
        setStep8(step_at::kStar + 2, c);
        setStep32(step_at::kStarVal, va);
        setStep32(step_at::kStarVal + 4, vb);
        setStep32(step_at::kStarVal + 8, vc);
    }
    static PopupPause* Pause() {
        return MenuLayer::popupArray.empty() ? nullptr : dynamic_cast<PopupPause*>(MenuLayer::popupArray.back().get());
    }
    static void At(PlayerRec& p, int x, int y) {
        p.PosX = x << 16;
        p.PosY = y << 16;
    }

    MainLayer* play = nullptr;
    MainInplay* hud = nullptr;
};

// ---- construction ----

TEST_F(MainInplayTest, MissionSlotsFollowTheStageRecord) {
    struct Case {
        int star[3], target[3];
        const char* frame;
        bool bars[3];
        const char* progress0;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, "ingame_mission_1", {true, false, false}, "0/1"},
        // Kind 5 is not displayed: the frame still counts it.
        {{11, 5, 0}, {30, 9, 0}, "ingame_mission_2", {true, false, false}, "0/30"},
        {{12, 11, 61}, {80, 4, 2}, "ingame_mission_3", {true, true, true}, "0%/80%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        Missions(c.star[0], c.star[1], c.star[2], c.target[0], c.target[1], c.target[2]);
        Run();
        EXPECT_EQ(Picture(hud->missionFrame()), c.frame);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(hud->mission(k).bar != 0, c.bars[k]) << k;
        EXPECT_EQ(Text(hud->mission(0).bar, hud->mission(0).progressLabel), c.progress0);
        EXPECT_FALSE(Shown(hud->mission(0).clearMark));
        // The pause popup gets zeros for the slots not shown.
        hud->onPause_B(nullptr);
        PopupPause* p = Pause();
        ASSERT_NE(p, nullptr);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(p->targets[k], c.bars[k] ? hud->mission(k).target : 0) << k;
            EXPECT_EQ(p->values[k], 0) << k;
        }
        EXPECT_EQ(p->getLocalZOrder(), MainInplay::kTagPause);
        EXPECT_TRUE(MainLayer::touchPause);
        MenuLayer::popupArray.clear();
    }
}

TEST_F(MainInplayTest, ALayoutChangeMovesTheButtonsOnce) {
    optionInfo.button = 2;
    Run();
    const int tags[] = {hud->bombButton(), hud->skillButton(), hud->tameButton()};
    eng::Vec2 before[3];
    for (int i = 0; i < 3; ++i) before[i] = hud->getChildByTag(tags[i])->getPosition();
    EXPECT_GT(play->rcBomb.size.width, 0) << "the rectangles reach the scene";
    optionInfo.button = 1;
    hud->initButton();
    hud->initButton();
    for (int i = 0; i < 3; ++i) {
        const eng::Vec2 d = hud->getChildByTag(tags[i])->getPosition() - before[i];
        EXPECT_NEAR(d.x, -519, 1e-3) << i;
        EXPECT_NEAR(d.y, -236, 1e-3) << i;
    }
    EXPECT_EQ(hud->layoutIndex(), 1);
    EXPECT_EQ(Picture(hud->bombButton()), "ingame_btn_bomb_x1") << "built once";
}

TEST_F(MainInplayTest, TheTutorialInPlayHasNoPauseAndRefusesIt) {
    PopupTutorialDataManager::In()->chapter = 3;
    Run();
    bool pause = false;
    for (eng::Node* child : hud->getChildren())
        if (CRSprite* b = CoreLayer::buttonOf(child)) pause = pause || b->getFrameName() == "ingame_btn_pause";
    EXPECT_FALSE(pause);
    hud->onPause_B(nullptr);
    EXPECT_EQ(Pause(), nullptr);
    EXPECT_FALSE(MainLayer::touchPause);
}

// ---- pause entry ----

TEST_F(MainInplayTest, TheMissionIntroOpensThePauseOnce) {
    CheckTimer = 60;
    Run();
    step();
    PopupPause* p = Pause();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->intro);
    EXPECT_FALSE(hud->introPending());
    MenuLayer::popupArray.clear();
    CheckTimer = 61;
    step();
    EXPECT_EQ(Pause(), nullptr) << "no second intro";
}

TEST_F(MainInplayTest, TheBackKeyWaitsInADuelAndNothingOpensAfterTheBanner) {
    endlessMode = 1;
    Run();
    MenuLayer::popupArray.clear();
    CheckTimer = 62;
    hud->onBackPressed();
    EXPECT_EQ(Pause(), nullptr) << "a Duel round's first frames";
    CheckTimer = 63;
    hud->onBackPressed();
    ASSERT_NE(Pause(), nullptr);
    EXPECT_TRUE(Pause()->intro) << "no button while the intro is pending";
    MenuLayer::popupArray.clear();

    endlessMode = 0;
    Run();
    StageClear = 1;
    step();
    ASSERT_TRUE(hud->bannerShown());
    MainLayer::touchPause = false;
    hud->onBackPressed();
    hud->onPause_B(nullptr);
    EXPECT_EQ(Pause(), nullptr);
    EXPECT_FALSE(MainLayer::touchPause);
}

TEST_F(MainInplayTest, TheCountDownRunsThreeTicksAndPausingCancelsIt) {
    Run();
    MainLayer::touchPause = true;
    hud->showContinue();
    step(42);
    EXPECT_TRUE(MainLayer::touchPause);
    EXPECT_TRUE(hud->isScheduled("_show_continue"));
    step(42);
    EXPECT_TRUE(MainLayer::touchPause) << "digit 1 at 1.4 s";
    step(42);
    EXPECT_FALSE(MainLayer::touchPause) << "running again after 2.1 s";
    EXPECT_FALSE(hud->isScheduled("_show_continue"));

    hud->showContinue();
    step(10);
    hud->onPause_B(nullptr);
    EXPECT_FALSE(hud->isScheduled("_show_continue"));
    MenuLayer::popupArray.clear();
    step(200);
    EXPECT_TRUE(MainLayer::touchPause) << "the cancelled count-down does not resume";
}

// ---- per-frame refresh ----

TEST_F(MainInplayTest, ChargeLevelsAndSteps) {
    struct Case {
        int t1, t2, t3, g;
        int level, step;
    };
    const Case cases[] = {
        {10, 20, 40, 20, 2, 0}, {10, 20, 40, 30, 2, 13}, {10, 20, 40, 40, 3, 0}, {10, 20, 40, 5, 0, 13},
        {10, 20, 40, 12, 1, 5}, {0, 20, 40, 0, 1, 0},    {0, 20, 40, 19, 1, 25}, {10, 10, 40, 10, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.t1) + "/" + std::to_string(c.t2) + "/" + std::to_string(c.t3) + " at " +
                     std::to_string(c.g));
        Player1->ChargeStep1 = std::uint16_t(c.t1);
        Player1->ChargeStep2 = std::uint16_t(c.t2);
        Player1->ChargeStep3 = std::uint16_t(c.t3);
        Player1->ChargeValue = c.g << 16;
        Run();
        step();
        EXPECT_EQ(hud->chargeLevel(), c.level);
        EXPECT_EQ(hud->chargeStep(), c.step);
        for (int k = 0; k < 3; ++k) {
            const MainInplay::Charge& g = hud->charge(k);
            EXPECT_EQ(g.blink->isPaused(), k >= c.level) << k;
            EXPECT_EQ(Shown(g.on), k < c.level) << k;
            EXPECT_EQ(Shown(g.off), k >= c.level) << k;
        }
        if (c.level < 3) {
            EXPECT_EQ(hud->charge(c.level).bar->getPercentage(), float(c.step * 100 / 27));
        } else {
            for (int k = 0; k < 3; ++k) EXPECT_EQ(hud->charge(k).bar->getPercentage(), 0) << "no bar updated";
        }
        if (c.level > 0) {
            EXPECT_EQ(Picture(hud->skillButton()), "ingame_btn_skill" + std::to_string(c.level - 1) + "0");
        }
    }
}

TEST_F(MainInplayTest, BombButtonPictureAndVisibility) {
    Run();
    gameInfo[kGameBombItemArmed] = 2;
    gameInfo[kGameFreeBombs] = 1;
    step();
    EXPECT_EQ(Picture(hud->bombButton()), "ingame_btn_bomb_s1");
    EXPECT_EQ(Text(hud->bombButton(), hud->bombLabel()), "3");
    EXPECT_TRUE(hud->showBomb());

    setNMS(Player1->BombsSlot, 2);
    step();
    EXPECT_EQ(Picture(hud->bombButton()), "ingame_btn_bomb_f1");
    EXPECT_EQ(Text(hud->bombButton(), hud->bombLabel()), "2");

    setNMS(Player1->BombsSlot, 0);
    gameInfo[kGameBombItemArmed] = gameInfo[kGameFreeBombs] = 0;
    gameInfo[kGameBombsBought] = 3;
    step();
    EXPECT_EQ(Picture(hud->bombButton()), "ingame_btn_bomb_e1") << "no more bought";
    EXPECT_FALSE(hud->showBomb()) << "after the third purchase";

    gameInfo[kGameBombsBought] = 0;
    Player1->BombWait = 5;
    step();
    EXPECT_FALSE(hud->showBomb());
    Player1->BombWait = 0;
    Missions(51, 0, 0);
    step();
    EXPECT_EQ(Picture(hud->bombButton()), "ingame_btn_bomb_x1");
    EXPECT_FALSE(hud->getLabel(hud->bombButton(), hud->bombLabel())->isVisible());
}

TEST_F(MainInplayTest, SkillAndTameButtonsNeedACharge) {
    Player1->ChargeStep1 = 10;
    Player1->ChargeStep2 = 20;
    Player1->ChargeStep3 = 30;
    Player1->Copy = 4;
    Run();
    step();
    EXPECT_FALSE(hud->showCharge());
    EXPECT_FALSE(hud->showTame());
    Player1->ChargeValue = 15 << 16;
    step();
    EXPECT_TRUE(hud->showCharge());
    EXPECT_TRUE(hud->showTame());
    eng::Touch touch(1, eng::Vec2());
    MainLayer::touchTame = &touch;
    step();
    EXPECT_EQ(Picture(hud->tameButton()), "ingame_btn_hit1") << "lit while held";
    MainLayer::touchTame = nullptr;
    Player1->JikiFlags = 0x02;
    step();
    EXPECT_FALSE(hud->showCharge());
    EXPECT_FALSE(hud->showTame());
    hud->disableTouch();
    Player1->JikiFlags = 0;
    step();
    EXPECT_FALSE(hud->showCharge()) << "inactive under a popup";
    EXPECT_FALSE(hud->showBomb());
}

TEST_F(MainInplayTest, ScoreMissionAtTheStageClear) {
    struct Case {
        bool upgrade;
        int skill;
        int score, target;
        int gameOver;
    };
    const Case cases[] = {
        {true, 0, 95000, 100000, 0},
        {false, 0, 95000, 100000, 2},
        {false, 6, 95000, 100000, 0},
        // 2,000,000,000 and its bonuses do not wrap to a negative count.
        {true, 100, 2000000000, 0x7FFFFFFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + (c.upgrade ? " upgrade" : "") + " skill " + std::to_string(c.skill));
        GameOver = StageClear = 0;
        Missions(1, 0, 0, c.target);
        setNMS(itemOpus, c.upgrade ? 1 << 15 : 0);
        skillValue[1] = std::int16_t(c.skill);
        Run();
        setNMS(gameInfo[kGameScore], c.score);
        StageClear = 1;
        step();
        EXPECT_EQ(GameOver, c.gameOver);
        EXPECT_TRUE(hud->bannerShown());
        EXPECT_FALSE(Shown(hud->bombButton()));
        EXPECT_FALSE(Shown(hud->mission(0).bar));
        EXPECT_EQ(getNMS(gameInfo[kGameScore]), c.score) << "a clear keeps its score slot";
    }
}

TEST_F(MainInplayTest, GameOverStoresTheScoreAndFreezesTheLabel) {
    Run();
    setNMS(Player1->ScoreSlot, 1234567);
    step();
    EXPECT_EQ(Text(hud->stateBox(), hud->scoreLabel()), "s1,234,567");
    setNMS(Player1->ScoreSlot, 1300000);
    GameOver = 1;
    step();
    EXPECT_EQ(Text(hud->stateBox(), hud->scoreLabel()), "s1,234,567") << "frozen at the end";
    EXPECT_EQ(getNMS(gameInfo[kGameScore]), 1300000);
    EXPECT_TRUE(hud->bannerShown());
    eng::NodeGrid* grid = nullptr;
    for (eng::Node* child : hud->getChildren())
        if (auto* g = dynamic_cast<eng::NodeGrid*>(child)) grid = g;
    ASSERT_NE(grid, nullptr);
    auto* waves = dynamic_cast<eng::Waves*>(grid->getActionByTag(MainInplay::kActionWave));
    ASSERT_NE(waves, nullptr);
    step(160);
    EXPECT_EQ(waves->getAmplitude(), 0) << "the text settles";
}

TEST_F(MainInplayTest, TheClearBannerBringsItsLettersLightAndFireworks) {
    Run();
    StageClear = 1;
    step();
    ASSERT_TRUE(hud->bannerShown());
    EXPECT_EQ(GameOver, 0);
    EXPECT_TRUE(hud->isScheduled("_ingame_clear"));
    for (int m = 0; m < 10; ++m) EXPECT_TRUE(hud->isScheduled(strKind("_ingame_clear_firework00", m))) << m;
    eng::Node* back = nullptr;
    for (eng::Node* child : hud->getChildren())
        if (CRSprite* b = CoreLayer::buttonOf(child); b && b->getFrameName() == "ingame_clear_back") back = child;
    ASSERT_NE(back, nullptr);
    step(2 * 60 + 20);  // the last firework fires before 2.1 s
    int lights = 0, fireworks = 0;
    for (eng::Node* child : back->getChildren()) {
        auto* s = dynamic_cast<eng::SkeletonAnimation*>(child);
        if (!s) continue;
        if (s->getJsonFile() == "anim/star_light.json") ++lights;
        else if (s->getJsonFile().rfind("anim/fireworks", 0) == 0) ++fireworks;
    }
    EXPECT_EQ(lights, 1);
    EXPECT_EQ(fireworks, 10);
    setNMS(Player1->ScoreSlot, 777);
    StageClear = 0;
    GameOver = 1;
    step();
    EXPECT_EQ(getNMS(gameInfo[kGameScore]), 0) << "one banner only: no game over after the clear";
}

TEST_F(MainInplayTest, AFailedMainMissionEndsTheGameEveryFrame) {
    Missions(51, 0, 0);
    CheckTimer = 60;
    Run();
    step();  // the intro
    MenuLayer::popupArray.clear();
    EXPECT_EQ(GameOver, 0);
    starVal[kStarBombs] = 1;
    step();
    EXPECT_EQ(GameOver, 2);
    EXPECT_EQ(GameExit, 1);
    GameOver = GameExit = 0;
    step();
    EXPECT_EQ(GameOver, 2) << "again while it holds";
}

TEST_F(MainInplayTest, ChainAndMissionProgressChangeWithTheirValues) {
    Missions(11, 0, 0, 5);
    Run();
    step();
    EXPECT_EQ(Text(hud->stateBox(), hud->chainLabel()), "0");
    starVal[kStarChain] = 1;
    step();
    EXPECT_EQ(Text(hud->stateBox(), hud->chainLabel()), "0") << "below 2";
    starVal[kStarChain] = 7;
    starVal[2] = 3;
    step();
    EXPECT_EQ(Text(hud->stateBox(), hud->chainLabel()), "6");
    EXPECT_EQ(Text(hud->mission(0).bar, hud->mission(0).progressLabel), "3/5");
}

TEST_F(MainInplayTest, AClearedMissionShowsItsMarkAfterTheAnimation) {
    Skeleton("anim/ingame_mission.json", "idle");
    Missions(11, 0, 0, 2);
    Run();
    starVal[2] = 2;
    step();
    const MainInplay::Mission& m = hud->mission(0);
    EXPECT_TRUE(m.cleared);
    EXPECT_FALSE(hud->getLabel(m.bar, m.progressLabel)->isVisible());
    EXPECT_FALSE(Shown(m.clearMark));
    step(40);
    EXPECT_TRUE(Shown(m.clearMark));
    for (eng::Node* child : hud->getChildByTag(m.bar)->getChildren())
        EXPECT_EQ(dynamic_cast<eng::SkeletonAnimation*>(child), nullptr) << "the animation is gone";
}

TEST_F(MainInplayTest, ASceneChangeDuringTheClearAnimationIsHarmless) {
    Skeleton("anim/ingame_mission.json", "idle");
    Missions(11, 0, 0, 2);
    Run();
    starVal[2] = 2;
    step(30);  // the animation completes and its work waits for the hand-over
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    hud = nullptr;
    play = nullptr;
    step(3);
    platform::HandoverQueue::instance().drain();
}

TEST_F(MainInplayTest, HpGaugeMidpoint) {
    Player1->HpMax = 0;
    Player1->Hp = 5;
    Run();
    step();
    eng::ProgressTimer* gauge = hud->hpGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_NEAR(gauge->getMidpoint().x, 0.040462, 1e-6) << "no maximum yet: empty, not NaN";
    Player1->HpMax = 10;
    Player1->Hp = 6;
    step();
    EXPECT_NEAR(gauge->getMidpoint().x, 0.6 * 0.959538 + 0.040462, 1e-6);
    EXPECT_NEAR(gauge->getMidpoint().y, 0.99, 1e-6);
    const int rebuilds = gauge->getRebuildCount();
    step(3);
    EXPECT_EQ(gauge->getRebuildCount(), rebuilds) << "no rebuild without a change";
}

TEST_F(MainInplayTest, PartnerMarkersFadeNearPlayerOne) {
    Run();
    Player1->PlayFlags = 0x09;
    At(*Player1, 100, 100);
    struct Case {
        int dx, dy;
        int hp, hpMax;
        int opacity, width;
    };
    const Case cases[] = {
        {64, 64, 5, 10, 255, 37},            // d² = 8192: the edge of the fade
        {90, 1, 10, 10, 253, 74},            // d² = 8101
        {0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 80, 74},  // an indestructible partner is full
        {91, 0, 3, 0, 255, 0},               // no maximum
        {10, 0, -4, 10, 82, 0},           // d² = 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        PlayerRec& p = Player[1];
        p.PlayFlags = 0x09;
        At(p, 100 + c.dx, 100 + 24 + c.dy);
        p.Hp = c.hp;
        p.HpMax = c.hpMax;
        step();
        eng::Sprite* marker = hud->marker(0);
        EXPECT_TRUE(marker->isVisible());
        EXPECT_EQ(marker->getOpacity(), c.opacity);
        auto* gauge = static_cast<eng::Sprite*>(marker->getChildByTag(MainInplay::kTagMarkGauge));
        EXPECT_EQ(gauge->getOpacity(), c.opacity);
        EXPECT_EQ(gauge->getTextureRect().size.width, c.width);
    }
    Player[1].PlayFlags = 0x01;
    step();
    EXPECT_FALSE(hud->marker(0)->isVisible());
    EXPECT_FALSE(hud->marker(1)->isVisible());
}

TEST_F(MainInplayTest, ShieldsShowWhileTheCountLasts) {
    skillValue[10] = 2;
    Run();
    EXPECT_EQ(getNMS(Player1->ShieldSlot), 2) << "the operator's shields";
    Player1->PlayFlags = 0x09;
    step();
    eng::Sprite* shield = hud->shield(0);
    EXPECT_TRUE(shield->isVisible());
    EXPECT_FALSE(shield->isPaused());
    EXPECT_FALSE(hud->shield(1)->isVisible());
    MainLayer::touchPause = true;
    step();
    EXPECT_FALSE(shield->isVisible());
    EXPECT_TRUE(shield->isPaused());
    MainLayer::touchPause = false;
    setNMS(Player1->ShieldSlot, 0);
    step();
    EXPECT_FALSE(shield->isVisible());
}

TEST_F(MainInplayTest, AStrongHitRestartsTheFlash) {
    Run();
    CRSprite* flash = hud->getButton(hud->hitFlash());
    ASSERT_NE(flash, nullptr);
    HitEffect = 1;
    step();
    ASSERT_NE(flash->getActionByTag(MainInplay::kActionFlash), nullptr);
    EXPECT_NEAR(static_cast<eng::FiniteTimeAction*>(flash->getActionByTag(MainInplay::kActionFlash))->getDuration(),
                0.33, 1e-5);
    EXPECT_EQ(HitEffect, 0);
    step(5);
    HitEffect = 2;
    step();
    EXPECT_NEAR(static_cast<eng::FiniteTimeAction*>(flash->getActionByTag(MainInplay::kActionFlash))->getDuration(),
                0.77, 1e-5);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(flash->getOpacity(), 255);
    step(60);
    EXPECT_FALSE(flash->isVisible()) << "hidden once faded";

    CZEMGrp::shakeDot = 2;
    HitPlayer = 3;
    step();
    EXPECT_EQ(HitPlayer, 0);
    EXPECT_LE(std::abs(CZEMGrp::shakeX), 22);
    EXPECT_LE(std::abs(CZEMGrp::shakeY), 22);
    step(30);
    EXPECT_EQ(CZEMGrp::shakeX, 0) << "settled";
}

TEST_F(MainInplayTest, AFrameWithoutChangesSetsNothing) {
    Missions(11, 0, 0, 5);
    Player1->HpMax = Player1->Hp = 10;
    Player1->ChargeStep1 = 10;
    Player1->ChargeStep2 = 20;
    Player1->ChargeStep3 = 30;
    Run();
    for (int i = 0; i < 4; ++i) Player[i].PlayFlags = 0x09;
    setNMS(Player1->ScoreSlot, 500);
    step(2);
    const std::string before = eng::dumpTree(hud);
    const int rebuilds = hud->hpGauge()->getRebuildCount();
    step();
    EXPECT_EQ(eng::dumpTree(hud), before);
    EXPECT_EQ(hud->hpGauge()->getRebuildCount(), rebuilds);
}

// ---- item marks ----

TEST_F(MainInplayTest, ChestsFollowTheirItemsAndEffectsRemoveThemselves) {
    Run();
    eng::Sprite* chest = hud->addEquipItem(7, 2);
    ItemBuf[7].PosX = 50 << 16;
    ItemBuf[7].PosY = 60 << 16;
    eng::Sprite* stray = hud->addEquipItem(kItemBufSize, 1);
    hud->addGotItem(10, 20);
    ASSERT_EQ(hud->items().size(), 3u);
    step();
    EXPECT_TRUE(chest->isVisible());
    EXPECT_FALSE(stray->isVisible()) << "no item record to follow";
    hud->removeEquipItem(stray);
    eng::RefPtr<eng::Sprite> loose(eng::Sprite::create());
    hud->addChild(loose.get());
    hud->removeEquipItem(loose.get());
    EXPECT_EQ(loose->getParent(), nullptr) << "an unlisted sprite is only removed";
    hud->removeEquipItem(nullptr);
    EXPECT_EQ(hud->items().size(), 2u);
    step(50);
    ASSERT_EQ(hud->items().size(), 1u) << "the pick-up effect ends after 0.75 s";
    EXPECT_EQ(hud->items()[0].get(), chest);
    hud->disableTouch();
    step();
    EXPECT_FALSE(chest->isVisible()) << "hidden under a popup";
}

// ---- the rival panel ----

TEST_F(MainInplayTest, RivalsAboveASixtyEntryRanking) {
    std::vector<int> places;
    for (int i = 59; i >= 0; i = MainInplay::nextRankIndex(i)) places.push_back(i + 1);
    std::vector<int> want;
    for (int r = 60; r >= 50; --r) want.push_back(r);
    for (int r = 48; r >= 33; r -= 3) want.push_back(r);
    for (int r = 30; r >= 12; r -= 2) want.push_back(r);
    for (int r = 10; r >= 1; --r) want.push_back(r);
    EXPECT_EQ(places, want);
    EXPECT_EQ(MainInplay::nextRankIndex(0), -1);
}

class RivalTest : public MainInplayTest {
protected:
    static void Ranking(int n) {
        StoreManager::clearCurrTopRanking();
        for (int i = 0; i < n; ++i) {
            auto e = std::make_unique<InfiniteRanking>();
            e->rank = i + 1;
            e->name = "player" + std::to_string(i + 1);
            e->score = (n - i) * 1000;
            e->country[0] = 'k';
            e->country[1] = 'r';
            StoreManager::In()->currTopRanking.push_back(std::move(e));
        }
    }
    std::string Rank() const { return Text(hud->rankScoreBox(), hud->rankRankLabel()); }
    std::string Name() const { return Text(hud->rankNameBox(), hud->rankNameLabel()); }
    std::string RivalScore() const { return Text(hud->rankScoreBox(), hud->rankScoreLabel()); }
};

TEST_F(RivalTest, AnEmptyRankingShowsThePlayer) {
    endlessMode = 1;
    Run();
    EXPECT_EQ(hud->rivalIndex(), -1);
    EXPECT_EQ(Rank(), "1");
    EXPECT_EQ(Name(), "ME");
    setNMS(Player1->ScoreSlot, 4200);
    step(3);
    EXPECT_EQ(RivalScore(), "4,200");
    EXPECT_FALSE(hud->rankUpRunning());
    EXPECT_FALSE(Shown(hud->rankUpBox()));
}

TEST_F(RivalTest, PassingTheRivalMovesToTheNextAndTheNameSlidesAway) {
    Skeleton("anim/rank_up.json", "rank");
    Ranking(3);
    endlessMode = 1;
    Run();
    EXPECT_EQ(hud->rivalIndex(), 2);
    EXPECT_EQ(Rank(), "3");
    EXPECT_EQ(Name(), "player3");
    EXPECT_EQ(RivalScore(), "1,000");
    eng::Node* name = hud->getChildByTag(hud->rankNameBox());
    const eng::Vec2 home = name->getPosition();
    step(6 * 60 + 10);
    EXPECT_NEAR(name->getPosition().x - home.x, 1000, 1e-2) << "gone after 6 s";
    EXPECT_EQ(name->getOpacity(), 0);

    setNMS(Player1->ScoreSlot, 1500);
    step();
    EXPECT_TRUE(hud->rankUpRunning());
    EXPECT_TRUE(Shown(hud->rankUpBox()));
    EXPECT_FALSE(Shown(hud->rankScoreBox()));
    step(31);
    EXPECT_FALSE(hud->rankUpRunning());
    EXPECT_FALSE(Shown(hud->rankUpBox()));
    EXPECT_EQ(hud->rivalIndex(), 1);
    EXPECT_EQ(Rank(), "2");
    EXPECT_EQ(name->getPosition(), home) << "back home for the new rival";
    EXPECT_EQ(name->getOpacity(), 255);
    EXPECT_TRUE(Shown(hud->rankScoreBox()));
}

TEST_F(RivalTest, PausingFreezesTheNameSlide) {
    Ranking(3);
    endlessMode = 1;
    Run();
    eng::Node* name = hud->getChildByTag(hud->rankNameBox());
    const eng::Vec2 home = name->getPosition();
    step(5 * 60 + 30);
    MainLayer::touchPause = true;
    step();
    const eng::Vec2 frozen = name->getPosition();
    EXPECT_GT(frozen.x, home.x);
    step(120);
    EXPECT_EQ(name->getPosition(), frozen);
    MainLayer::touchPause = false;
    step(120);
    EXPECT_NEAR(name->getPosition().x - home.x, 1000, 1e-2);
}

TEST_F(RivalTest, AReplacedListDropsARivalPastItsEnd) {
    Ranking(41);
    endlessMode = 1;
    Run();
    ASSERT_EQ(hud->rivalIndex(), 40);
    Ranking(5);  // a cloud reply; the old entries are freed
    step();
    EXPECT_EQ(hud->rivalIndex(), -1);
    EXPECT_EQ(Rank(), "1");
    EXPECT_EQ(Name(), "ME");
}

TEST_F(RivalTest, ANewRoundShowsItsNumber) {
    endlessMode = 1;
    endlessStage = 4;
    Run();
    EXPECT_EQ(Text(hud->stateBox(), hud->stageLabel()), "s4");
    endlessStage = 5;
    step();
    EXPECT_EQ(Text(hud->stateBox(), hud->stageLabel()), "s5");
    EXPECT_FALSE(Shown(hud->missionFrame())) << "no missions in the Duel";
}

}  // namespace
