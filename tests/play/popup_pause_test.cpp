/*
 * Drives the in-play popup through its two forms, the pause with mission gauges, option buttons or
 * a ranking list, and the intro that presents a stage's missions. Tests write missions into the
 * step data and set endlessMode, then call Run to build the scene and Open to put the popup over
 * the HUD; later checks read labels, frames, schedules and positions back from the node tree.
 * Opening sets MainLayer::touchPause, and closing either clears it or leaves it to the count-down.
 * Time passes by step calls at 60 frames a second, so the frame counts stand for the popup's
 * delays.
 */
#include "play/popup_pause.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/records.h"
#include "app/rules/endless.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "online/infinite_ranking.h"
#include "online/store_manager.h"
#include "platform/base/files.h"
#include "platform/engine/engine.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/touch_input.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/main_layer_game.h"
#include "play/main_submenu.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "support/play_scene.h"
#include "support/ui_fixture.h"

namespace {

using testing_support::UiFixture;

// A skeleton file whose animations each last half a second.
void Skeleton(const std::string& file, std::initializer_list<const char*> animations) {
    // Two braces stay open here, the outer object and the animations map; the last append after
    // the loop closes both. Each entry needs only one key at 0.5 to give the animation its length.
    std::string json = R"({"animations":{)";
    bool first = true;
    for (const char* a : animations) {
        // The comma goes before each entry but the first, since JSON allows none after the last.
        if (!first) json += ",";
        first = false;
        json += std::string("\"") + a + R"(":{"bones":{"root":{"translate":[{"time":0.5}]}}})";
    }
    json += "}}";
    platform::Files::instance().registerAsset(file, platform::Bytes(json.begin(), json.end()));
}

class PopupPauseTest : public UiFixture {
protected:
    // The base fixture is set up first. What follows puts globals and statics back to known
    // values, because they outlive a test and would carry one test's missions, options or pause
    // flag into the next.
    void SetUp() override {
        UiFixture::SetUp();
        GameManager::reset();
        InitUserInfo();
        InitTextData();
        GameStateClear();
        stepDataClear();
        Player1 = &Player[0];
        for (PlayerRec& p : Player) p = PlayerRec{};
        endlessMode = endlessStage = 0;
        StoreManager::clearCurrTopRanking();
        MainLayer::touchPause = false;
        InitTouchValue();
        SystemMode = 1;
        CheckTimer = 100;
        optionInfo.sensitivity = 0;
        optionInfo.button = 0;
        // Pictures the HUD and the popup look up by name. Tests compare frame names and node
        // positions, so the shared size here is only a placeholder.
        for (const char* name : {"ingame_btn_bomb_x1", "ingame_btn_skill00", "ingame_btn_hit0", "inpause_gauge",
                                 "inpause_gauge_box", "inpause_box_mission4", "inpause_btn_pad_ul",
                                 "inpause_btn_pad_dl", "inpause_btn_pad_ur", "inpause_btn_pad_dr"})
            addFrame(name, {100, 500}, {90, 20});
        // Kinds 0 to 2 of each picture; the sensitivity button shows the kind equal to the stored
        // setting.
        for (int k = 0; k < 3; ++k)
            for (const char* name : {"inpause_box_mission0", "inpause_btn_sensitive0", "inpause_text_box0"})
                addFrame(strKind(name, k), {100, 500}, {90, 20});
        // The intro picks its animation from these names, and its hand-over waits for the half
        // second that Skeleton gives them.
        Skeleton("anim/misson_ef.json", {"idle_ef", "idle_ef2", "mission_idle", "mission_idle2"});
        Skeleton("anim/tu_ani.json", {"a00", "a01", "a02"});
    }
    void TearDown() override {
        StoreManager::clearCurrTopRanking();
        MainLayer::touchPause = false;
        endlessMode = 0;
        UiFixture::TearDown();
    }

    // Sets the mission types of slots 0 to 2, one byte each from kStar. A type of 0 leaves the
    // slot without a mission.
    static void Missions(int a, int b, int c) {
        setStep8(step_at::kStar, a);
        setStep8(step_at::kStar + 1, b);
        setStep8(step_at::kStar + 2, c);
    }
    // The in-play scene with its engine driver stopped.
    void Run() {
        // Run leaves its results in play and hud instead of returning them, as a fatal gtest
        // assertion needs a function returning void. Step data and endlessMode are set before this
        // call in the tests that depend on them.
        play = testing_support::runPlayStopped(scene);
        hud = dynamic_cast<MainInplay*>(play->getChildByTag(MainInplay::kTag));
        ASSERT_NE(hud, nullptr);
    }
    // The popup opened over the HUD as the pause button opens it.
    PopupPause* Open(const int v[3], const int t[3], bool intro) {
        // The flag is raised before the popup exists, as a closing popup is expected to clear it
        // or hand it to the count-down. The step at the end gives the new popup a frame before the
        // test looks at it.
        MainLayer::touchPause = true;
        auto* p = eng::createAutoreleased<PopupPause>(v, t, intro);
        hud->childPopup(p, PopupPause::kId);
        step();
        return p;
    }
    // The pause form with zero progress and zero targets, for tests that don't look at the gauges.
    PopupPause* OpenPause() {
        const int z[3] = {};
        return Open(z, z, false);
    }
    // The popup opened last, or null when none is open or the last one is of another type.
    static PopupPause* Top() {
        return MenuLayer::popupArray.empty() ? nullptr : dynamic_cast<PopupPause*>(MenuLayer::popupArray.back().get());
    }
    static std::string Frame(PopupPause* p, int tag) {
        CRSprite* s = p->getButton(tag);
        return s ? s->getFrameName() : "<none>";
    }
    // The animation sits two levels down, inside a holder whose tag the popup hands out at run
    // time. Null if either level is absent.
    static eng::SkeletonAnimation* Anim(PopupPause* p) {
        eng::Node* holder = p->getChildByTag(p->animNode());
        return holder ? dynamic_cast<eng::SkeletonAnimation*>(holder->getChildByTag(PopupPause::kTagIntroAnim))
                      : nullptr;
    }
    static std::string Playing(PopupPause* p) {
        eng::SkeletonAnimation* a = Anim(p);
        eng::TrackEntry* t = a ? a->getCurrent(0) : nullptr;
        return t ? t->animation : "<none>";
    }
    // In play: player 1 in the game, the machine in its game mode.
    static void InPlay() {
        NowGameMode_2_ = 9;
        Player[0].PlayFlags = 0x08;
    }

    // Both stay null until Run has been called.
    MainLayer* play = nullptr;
    MainInplay* hud = nullptr;
};

// ---- the pause form ----

TEST_F(PopupPauseTest, TheGaugeWidthNeverConvertsAnInfiniteQuotient) {
    struct Case {
        int v, t, w;
    };
    // The width is 450 * v / t kept within 0 to 450, so 5 of 10 gives 225 and 11 of 10 stops at
    // 450. With a target of 0, a positive value fills the bar and 0 or less leaves it empty.
    // INT_MIN / -1 is 2147483648, which doesn't fit an int, and must still end at 450.
    const Case cases[] = {
        {5, 10, 225}, {9, 10, 405}, {11, 10, 450}, {10, 10, 450}, {1, 3, 150},  {0, 7, 0},
        {5, 0, 450},  {0, 0, 0},    {-3, 0, 0},    {-5, 10, 0},   {INT_MAX, 1, 450}, {INT_MIN, -1, 450},
    };
    for (const Case& c : cases) EXPECT_EQ(PopupPause::gaugeWidth(c.v, c.t), c.w) << c.v << " / " << c.t;
}

TEST_F(PopupPauseTest, MissionRowsShowTheirProgressOrClear) {
    Missions(11, 11, 0);
    Run();
    const int v[3] = {12, 0, 0}, t[3] = {10, 0, 0};
    PopupPause* p = Open(v, t, false);
    ASSERT_EQ(Top(), p);
    struct Expect {
        int width;
        const char* text;
        bool tinted;
    };
    // 12 of 10 is over the target, so the row is full, tinted and reads CLEAR. 0 of 0 is not taken
    // as reached, although the value equals the target.
    const Expect rows[] = {{450, "CLEAR", true}, {0, "( 0 / 0 )", false}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const PopupPause::Row& r = p->row(i);
        EXPECT_EQ(r.width, rows[i].width);
        eng::Label* l = p->getLabel(r.gaugeBox, r.label);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getString(), rows[i].text);
        eng::Node* bar = p->getChildByTag(r.gaugeBox)->getChildByTag(PopupPause::kTagBar);
        ASSERT_NE(bar, nullptr);
        // The bar is stretched by its scale, so the drawn width is scale times content width,
        // whatever the size of the picture.
        EXPECT_NEAR(bar->getScaleX() * bar->getContentSize().width, float(rows[i].width), 1e-3);
        EXPECT_EQ(bar->getColor() == eng::Color3B(255, 105, 180), rows[i].tinted);
    }
    EXPECT_EQ(p->row(2).width, -1) << "no third mission: its slot says so";
}

TEST_F(PopupPauseTest, SensitivityCyclesThroughThreeAndEachPressSaves) {
    Run();
    PopupPause* p = OpenPause();
    // The save counter is compared with its value before the presses, so saves made while the
    // scene was built don't count.
    const int saves = SaveManager::In()->optionSaves;
    // SetUp stored 0, so four presses go once round the three settings and one further.
    const int expected[] = {1, 2, 0, 1};
    for (int e : expected) {
        p->onSensitivity_B(nullptr);
        EXPECT_EQ(optionInfo.sensitivity, e);
        EXPECT_EQ(Frame(p, p->sensitivityButton()), strKind("inpause_btn_sensitive0", e));
    }
    EXPECT_EQ(SaveManager::In()->optionSaves - saves, 4);
    // Stored values outside 0 to 2 must lead back to 0. A plain modulo would not do: (4 + 1) % 3
    // is 2.
    for (int stored : {3, 4}) {
        optionInfo.sensitivity = std::int8_t(stored);
        p->onSensitivity_B(nullptr);
        EXPECT_EQ(optionInfo.sensitivity, 0) << stored;
    }
}

TEST_F(PopupPauseTest, ALayoutPressMovesTheHudButtonsAtOnce) {
    Run();
    PopupPause* p = OpenPause();
    // Taken under layout 0, which SetUp stored.
    const eng::Vec2 before = hud->getChildByTag(hud->bombButton())->getPosition();
    const int saves = SaveManager::In()->optionSaves;
    for (int e : {1, 2, 3, 0}) {
        p->onButton_B(nullptr);
        EXPECT_EQ(optionInfo.button, e);
        // The HUD must already report the new layout here, with no step between the press and the
        // check.
        EXPECT_EQ(hud->layoutIndex(), e);
        EXPECT_EQ(Frame(p, p->layoutButton()), PopupPause::padPicture(e));
    }
    EXPECT_EQ(SaveManager::In()->optionSaves - saves, 4);
    // The loop ended on layout 0, where the bomb button is back at its first place. Starting from
    // 2 makes this press land on 3, so the positions can differ.
    optionInfo.button = 2;
    p->onButton_B(nullptr);
    EXPECT_NE(hud->getChildByTag(hud->bombButton())->getPosition(), before);
}

TEST_F(PopupPauseTest, ResumeCountsDownInPlayAndElseResumesAtOnce) {
    for (int duel = 0; duel < 2; ++duel) {
        for (bool inPlay : {true, false}) {
            SCOPED_TRACE(std::to_string(duel) + (inPlay ? " in play" : " not in play"));
            endlessMode = duel;
            // The pass before may have left player 1 in the game, so the flag is cleared before
            // the scene is built again.
            Player[0].PlayFlags = 0;
            Run();
            PopupPause* p = OpenPause();
            // Closing takes the popup out of its parent, which may hold the last reference; this
            // one keeps it alive for the checks below.
            eng::RefPtr<PopupPause> keep(p);
            if (inPlay) InPlay();
            p->onBackPressed();
            EXPECT_EQ(Top(), nullptr);
            EXPECT_EQ(p->getParent(), nullptr);
            // In play the HUD schedules the count-down and the pause flag stays up until it ends.
            // Otherwise nothing is scheduled and the flag falls at once.
            EXPECT_EQ(hud->isScheduled("_show_continue"), inPlay);
            EXPECT_EQ(MainLayer::touchPause, inPlay) << "the count-down clears it at its end";
            MenuLayer::popupArray.clear();
        }
    }
}

TEST_F(PopupPauseTest, TheRankingRowsReadThroughTheRangeCheck) {
    // A negative rank is a percentage shown without its sign, a positive one a plain place, and 0
    // gives no text. The magnitude of INT_MIN is one more than INT_MAX, so negating it as an int
    // would overflow.
    EXPECT_EQ(PopupPause::rankText(INT_MIN), "2147483648%");
    EXPECT_EQ(PopupPause::rankText(-5), "5%");
    EXPECT_EQ(PopupPause::rankText(12), "12");
    EXPECT_EQ(PopupPause::rankText(0), "");

    auto& list = StoreManager::In()->currTopRanking;
    for (int k = 0; k < 3; ++k) {
        auto e = std::make_unique<InfiniteRanking>();
        e->rank = k + 1;
        e->name = "pilot" + std::to_string(k);
        e->score = 1000 * (k + 1);
        list.push_back(std::move(e));
    }
    // Set before the popup opens, as this mode is what gives the pause its ranking list.
    endlessMode = 1;
    Run();
    PopupPause* p = OpenPause();
    EXPECT_EQ(p->rankRows(), 3);
    // A cloud reply replaces the list with a shorter one while the pause is open.
    StoreManager::clearCurrTopRanking();
    list.push_back(std::make_unique<InfiniteRanking>());
    eng::Node* row = eng::Node::create();
    // Index 2 was valid when the popup counted three rows, but the list now holds one entry. The
    // row must come out visible and empty, not read past the end.
    p->createItem(row, 2);
    EXPECT_TRUE(row->isVisible());
    EXPECT_TRUE(row->getChildren().empty());
    p->createItem(row, 0);
    EXPECT_FALSE(row->getChildren().empty());
    // Destroying an item hides the row and strips its children but leaves the node itself, so it
    // can be filled again.
    p->destroyItem(row);
    EXPECT_FALSE(row->isVisible());
    EXPECT_TRUE(row->getChildren().empty());
}

TEST_F(PopupPauseTest, TheRankingListFlungDownRestsOnAWholeRowUnlessTheBackKeyIsBlocked) {
    auto& list = StoreManager::In()->currTopRanking;
    for (int k = 0; k < 40; ++k) {
        auto e = std::make_unique<InfiniteRanking>();
        e->rank = k + 1;
        list.push_back(std::move(e));
    }
    endlessMode = 1;
    Run();
    PopupPause* p = OpenPause();
    ASSERT_EQ(p->rankRows(), 40);
    eng::ScrollView* view = p->getScrollView();
    ASSERT_NE(view, nullptr);
    // The smallest container offset is the top of the list, and scrolling down raises it.
    // Distances scrolled are therefore offset minus top.
    const float top = view->minContainerOffset().y;
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top) << "the list opens at its top";
    step(60);  // the popup has opened: its scale stands
    // Window points of a point of the view, and of a move of the view's units.
    const eng::Vec2 centre = view->convertToWorldSpace(eng::Vec2(293, 180));
    // The difference of two converted points drops the view's position and keeps its scale, which
    // turns a move in view units into window units.
    const eng::Vec2 unit =
        view->convertToWorldSpace(eng::Vec2(0, 1)) - view->convertToWorldSpace(eng::Vec2(0, 0));
    // Up by five rows (content moving up shows the rows further down), let go while moving.
    auto fling = [&] {
        // Both flings start from the top with the same moves, 189.3 units in all, so the distance
        // of the first predicts where the second would stop without the snap.
        view->setContentOffset(eng::Vec2(0, top));
        eng::Vec2 at = centre;
        eng::input::touchBegan(at);
        for (float move : {20.0f, 40.0f, 40.0f, 40.0f, 40.0f, 9.3f}) {
            at = at + unit * move;
            eng::input::touchMoved(at);
        }
        eng::input::touchEnded(at);
        // Two seconds, enough for the glide and any snap to finish before the offset is read.
        step(120);
        return view->getContentOffset().y;
    };

    MenuLayer::backClick = true;  // the back key held: blocked
    ASSERT_TRUE(MenuLayer::noBack());
    const float left = fling();
    MenuLayer::backClick = false;
    ASSERT_FALSE(MenuLayer::noBack());
    const float down = left - top;
    ASSERT_GT(down, 5 * PopupPause::kRowPitch) << "the glide carried it past the five rows";
    // If the free glide happened to end on a whole row, the snapped fling below could not be told
    // from it.
    ASSERT_NE(std::fmod(down, float(PopupPause::kRowPitch)), 0)
        << "blocked, it rests where the fling left it";

    const float rest = fling();
    // The rest is cut towards the top, not rounded: a glide of 5.6 rows settles at 5.
    EXPECT_FLOAT_EQ(rest, top + PopupPause::kRowPitch * std::trunc(down / PopupPause::kRowPitch));
    EXPECT_FLOAT_EQ(std::fmod(rest - top, float(PopupPause::kRowPitch)), 0) << "whole rows from the top";
    EXPECT_GE(rest - top, 5 * PopupPause::kRowPitch);
    step(10);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, rest) << "and stays";
}

// ---- the intro form ----

TEST_F(PopupPauseTest, ASingleMissionIntroPlaysItsOwnAnimations) {
    Missions(11, 0, 0);
    setStep16(step_at::kExtraText, 225);
    Run();
    const int v[3] = {}, t[3] = {4, 0, 0};
    PopupPause* p = Open(v, t, true);
    eng::RefPtr<PopupPause> keep(p);
    EXPECT_EQ(p->presented(), 1);
    // A lone mission plays idle_ef2, while two missions play idle_ef.
    EXPECT_EQ(Playing(p), "idle_ef2");
    step(60);  // the animation's half second and the hand-over
    EXPECT_EQ(p->introState(), 1);
    EXPECT_TRUE(p->isScheduled("setSpecialMission"));
    // A tap in state 1 brings the special step; 225 has no notice: closed.
    p->onSkip_B(nullptr);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_FALSE(MainLayer::touchPause);
}

TEST_F(PopupPauseTest, SkippingShowsEveryBoxAndTheIdleAnimation) {
    Missions(11, 0, 12);
    Run();
    // Slot 1 has no mission and is passed over, so the second box belongs to slot 2, the mission
    // of type 12 with target 50.
    const int v[3] = {}, t[3] = {4, 0, 50};
    PopupPause* p = Open(v, t, true);
    ASSERT_EQ(p->presented(), 2);
    EXPECT_EQ(Frame(p, p->box(0)), "inpause_box_mission0");
    EXPECT_EQ(Frame(p, p->box(1)), "inpause_box_mission4");
    EXPECT_EQ(Playing(p), "idle_ef");
    CRSprite* second = p->getButton(p->box(1));
    ASSERT_NE(second, nullptr);
    // Before the skip the second box exists but is still fully transparent.
    EXPECT_EQ(second->getOpacity(), 0);
    // The back key acts as a skip here. It completes the presentation in one go and leaves the
    // popup in state 1, waiting for setSpecialMission.
    p->onBackPressed();
    EXPECT_EQ(p->introState(), 1);
    EXPECT_EQ(second->getOpacity(), 255);
    EXPECT_EQ(Playing(p), "mission_idle");
    EXPECT_FALSE(p->isScheduled("_aniBtFlash1_"));
    EXPECT_TRUE(p->isScheduled("setSpecialMission"));
}

TEST_F(PopupPauseTest, TheSpecialNoticeShowsItsTextForTwoSeconds) {
    Missions(11, 0, 0);
    setStep16(step_at::kExtraText, 224);
    Run();
    const int v[3] = {}, t[3] = {4, 0, 0};
    PopupPause* p = Open(v, t, true);
    eng::RefPtr<PopupPause> keep(p);
    p->onSkip_B(nullptr);
    // 180 frames are the delay itself and 2 are spare, so the notice has been up for a frame or
    // two at most when it is checked.
    step(60 * 3 + 2);  // the 3 s before the special step
    ASSERT_EQ(p->introState(), 2);
    ASSERT_NE(p->noticeNode(), 0);
    // The notice's label was the last one made, so its tag is one below the counter.
    eng::Label* text = p->getLabel(p->noticeNode(), p->m_nLabelTag - 1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), TableText[359]);
    EXPECT_FALSE(Anim(p)->isVisible());
    // 110 more frames stay under the notice's 120 even with the spare ones counted; the 20 after
    // that pass it.
    step(60 * 2 - 10);
    EXPECT_NE(p->getParent(), nullptr);
    step(20);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_FALSE(MainLayer::touchPause);
}

TEST_F(PopupPauseTest, TheDuelIntroIgnoresTheBackKeyAndGoesAfterTheReady) {
    endlessMode = 1;
    Run();
    const int z[3] = {};
    PopupPause* p = Open(z, z, true);
    eng::RefPtr<PopupPause> keep(p);
    // Neither the key nor a tap may close this form, which leaves by itself a little over two
    // seconds in.
    p->onBackPressed();
    p->onSkip_B(nullptr);
    EXPECT_NE(p->getParent(), nullptr);
    step(60 * 2 + 20);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_FALSE(MainLayer::touchPause);
}

// ---- the back key during play ----

TEST_F(PopupPauseTest, TheBackKeyOpensThePauseInPlayAndStepsItsIntro) {
    Missions(11, 0, 0);
    Run();
    InPlay();
    auto* host = dynamic_cast<MainSubmenu*>(play->getChildByTag(MainSubmenu::kTag));
    ASSERT_NE(host, nullptr);
    // Unlike Open, this path must raise the flag by itself, so it has to start low.
    MainLayer::touchPause = false;
    host->onBackPressed();
    PopupPause* p = Top();
    ASSERT_NE(p, nullptr);
    eng::RefPtr<PopupPause> keep(p);
    EXPECT_TRUE(MainLayer::touchPause);
    ASSERT_TRUE(p->intro) << "the stage's missions are still to be presented";
    step();
    // The second press skips to state 1, and the third runs the special step, which closes the
    // popup as this stage has nothing more to show.
    host->onBackPressed();
    EXPECT_EQ(p->introState(), 1);
    host->onBackPressed();
    EXPECT_EQ(Top(), nullptr) << "no notice for this stage";
    EXPECT_FALSE(MainLayer::touchPause);
    // Not in play: the key reaches no HUD.
    Player[0].PlayFlags = 0;
    // The machine's mode is unchanged; clearing player 1's flag alone is enough to keep the popup
    // from opening.
    host->onBackPressed();
    EXPECT_EQ(Top(), nullptr);
}

}  // namespace
