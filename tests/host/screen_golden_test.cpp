// Golden screens: the boot screens, a message box, the doors, the in-play
// HUD over an arcade frame and the continue count-down, drawn by the screen
// pictures on the host's built-in assets and compared with baselines under
// tests/golden/screens/ (GOLDEN_UPDATE=1 rewrites them; look at each).
// A changed button place, popup order or label text fails against them.
#include <gtest/gtest.h>

#include <memory>

#include "app/texts/texts.h"
#include "arcade/game_state.h"
#include "host/screen_view.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/video/czemgrp.h"
#include "support/golden.h"
#include "support/play_scene.h"
#include "ui/boot_fixture.h"
#include "ui/logo_layer.h"
#include "ui/popup_box.h"

namespace {

using testing_support::BootFixture;
using testing_support::GoldenCheck;
using testing_support::GoldenPicture;

// The first node under root (depth first) showing the frame.
eng::Node* showing(eng::Node* root, const std::string& frame) {
    if (auto* s = dynamic_cast<eng::Sprite*>(root); s && s->getSpriteFrameName() == frame) return s;
    for (eng::Node* c : root->getChildren())
        if (eng::Node* found = showing(c, frame)) return found;
    return nullptr;
}

eng::Label* labelUnder(eng::Node* root) {
    if (auto* l = dynamic_cast<eng::Label*>(root)) return l;
    for (eng::Node* c : root->getChildren())
        if (eng::Label* found = labelUnder(c)) return found;
    return nullptr;
}

class ScreenGoldenTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        // The texts as the boot loads them, also for screens built without it.
        InitTextData();
        setWindow(720, 1280);
        screen::ResetScreenView();
    }
    void TearDown() override {
        g_pGrp = nullptr;
        arcade_.reset();
        screen::ResetScreenView();
        BootFixture::TearDown();
    }

    static PngImage shot() { return screen::DrawRunningScene(); }

    // The arcade screen of a stage, as the loading screen makes it, and the
    // HUD's frames at places of their own on the canvas.
    void makeArcadeScreen() {
        const struct {
            const char* name;
            eng::Vec2 at;
            eng::Size size;
        } frames[] = {
            {"ingame_state_box", {0, 944}, {640, 80}},    {"ingame_face_box", {10, 950}, {70, 70}},
            {"ingame_hp_center", {100, 990}, {300, 20}},  {"ingame_btn_pause", {570, 950}, {60, 60}},
            {"ingame_btn_bomb_x1", {20, 20}, {100, 100}}, {"ingame_btn_skill00", {520, 20}, {100, 100}},
            {"ingame_btn_hit0", {270, 20}, {100, 100}},   {"inover_count3", {220, 420}, {200, 200}},
            {"inover_count2", {220, 420}, {200, 200}},    {"inover_count1", {220, 420}, {200, 200}},
        };
        for (const auto& f : frames) addFrame(f.name, f.at, f.size);
        // The arcade's records as a test leaves them, past the mission intro.
        GameStateClear();
        SystemMode = 1;
        CheckTimer = 100;
        arcade_ = std::make_unique<CZEMGrp>();
        g_pGrp = arcade_.get();
    }
    std::unique_ptr<CZEMGrp> arcade_;

    // The title, settled: the boot done and the doors open again.
    void toTitle() {
        start(LogoLayer::scene());
        ASSERT_GT(stepUntil("LogoTitle", 400), 0);
        step(200);
    }
    // A box with a message and two buttons over the title (its wait for the
    // network ended), the box's frames at their places on the 640 x 1024 canvas.
    PopupBox* boxOverTitle() {
        toTitle();
        MenuLayer::networkOff();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(PopupBox::kSheet) + ".plist");
        addFrame("popup_box_s", {100, 350}, {440, 320});
        addFrame("popup_btn_cancel_s", {130, 370}, {160, 60});
        addFrame("popup_btn_ok_s", {350, 370}, {160, 60});
        addFrame("popup_btn_close_s", {490, 620}, {40, 40});
        PopupBox* box = PopupBox::create(PopupBox::kCancelOk | 2, 0);
        MenuLayer::addPopup(box, 1000);
        step(30);
        return box;
    }
};

TEST_F(ScreenGoldenTest, TheLogo) {
    start(LogoLayer::scene());
    step(30);
    EXPECT_TRUE(GoldenPicture("screens/logo", shot()));
}

TEST_F(ScreenGoldenTest, TheTitle) {
    toTitle();
    EXPECT_TRUE(GoldenPicture("screens/title", shot()));
}

TEST_F(ScreenGoldenTest, AMessageBoxWithTwoButtons) {
    boxOverTitle();
    EXPECT_TRUE(GoldenPicture("screens/box_two_buttons", shot()));
}

// What a golden screen is for: each of these changes fails it, and it
// passes again once the change is undone. The baseline is never rewritten here.
TEST_F(ScreenGoldenTest, AMovedButtonAReorderedPopupAndAChangedTextFailTheGolden) {
    PopupBox* box = boxOverTitle();
    const std::string golden = "screens/box_two_buttons";
    ASSERT_TRUE(GoldenCheck(golden, shot()));

    eng::Node* ok = showing(box, "popup_btn_ok_s");
    ASSERT_NE(ok, nullptr);
    const eng::Vec2 at = ok->getPosition();
    ok->setPosition(at + eng::Vec2(10, 0));
    EXPECT_FALSE(GoldenCheck(golden, shot())) << "the OK button 10 units to the right";
    ok->setPosition(at);
    EXPECT_TRUE(GoldenCheck(golden, shot()));

    const int z = box->getLocalZOrder();
    box->setLocalZOrder(850);  // under the title's prompt and footer
    EXPECT_FALSE(GoldenCheck(golden, shot())) << "the box under the title's pictures";
    box->setLocalZOrder(z);
    EXPECT_TRUE(GoldenCheck(golden, shot()));

    eng::Label* text = labelUnder(box);
    ASSERT_NE(text, nullptr);
    const std::string said = text->getString();
    text->setString(said + "!");
    EXPECT_FALSE(GoldenCheck(golden, shot())) << "a changed message";
    text->setString(said);
    EXPECT_TRUE(GoldenCheck(golden, shot()));
}

TEST_F(ScreenGoldenTest, TheDoorsHalfClosed) {
    runLayer();
    MenuLayer::addDoorClose(9);
    step(36);
    EXPECT_TRUE(GoldenPicture("screens/door_half_closed", shot()));
}
// The arcade frame: bands of colour a frame pixel wide, a white cross at
// the centre, so a misplaced, turned or mirrored quad shows.
void fillArcadeFrame() {
    ASSERT_NE(g_pGrp, nullptr);
    const int w = g_pGrp->width(), h = g_pGrp->height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = 0xFF000000u | std::uint32_t(x * 255 / w) | std::uint32_t(y * 255 / h) << 8 |
                              std::uint32_t((x / 16 + y / 16) % 2 ? 0x60 : 0x20) << 16;
            if (x == w / 2 || y == h / 2 || (x < 12 && y < 12)) c = 0xFFFFFFFFu;
            g_pGrp->frame()[y * w + x] = c;
        }
    g_pGrp->DisplayPause();
}

TEST_F(ScreenGoldenTest, InPlayTheHudOverTheArcadeFrame) {
    makeArcadeScreen();
    eng::Scene* play = nullptr;
    testing_support::runPlayStopped(play);
    step(5);
    fillArcadeFrame();
    EXPECT_TRUE(GoldenPicture("screens/in_play", shot()));
}

TEST_F(ScreenGoldenTest, TheContinueCountDown) {
    makeArcadeScreen();
    eng::Scene* play = nullptr;
    MainLayer* layer = testing_support::runPlayStopped(play);
    auto* hud = dynamic_cast<MainInplay*>(layer->getChildByTag(MainInplay::kTag));
    ASSERT_NE(hud, nullptr);
    fillArcadeFrame();
    MainLayer::touchPause = true;
    hud->showContinue();
    step(20);
    EXPECT_TRUE(GoldenPicture("screens/continue", shot()));
}

}  // namespace
