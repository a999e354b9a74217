/*
 * Prepares the global state that menu code depends on, runs one recording layer in a scene, and
 * turns button calls and audio records into strings a test can compare. Setup begins with the base
 * fixture and ends with the window; teardown puts the menu, sound and option state back before the
 * base's own teardown. The touch and frame helpers forward straight to the injected input and the
 * frame loop.
 */
#include "support/ui_fixture.h"

#include <cstdio>
#include <thread>

#include "app/core/records.h"
#include "app/sound/sound.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/touch_input.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"

namespace testing_support {

namespace {
// A null button or one without a parent is written with tag -1; otherwise a press in frame 12
// under a holder tagged 7 gives "12 B 7".
std::string entry(const char* what, CRSprite* b) {
    const int tag = b && b->getParent() ? b->getParent()->getTag() : -1;
    return std::to_string(platform::FrameLoop::instance().frames()) + " " + what + " " + std::to_string(tag);
}
}  // namespace

// The entry is written first because it reads the button's parent, which afterPress may change or
// remove.
void RecordingLayer::onTest_B(CRSprite* b) {
    calls.push_back(entry("B", b));
    if (afterPress) afterPress(b);
}

void RecordingLayer::onTest_P(CRSprite* b) {
    calls.push_back(entry("P", b));
    if (afterRelease) afterRelease(b);
}

void UiFixture::SetUp() {
    FreshPlatform::SetUp();
    platform::setEngineThread(std::this_thread::get_id());
    resetSound();
    optionInfo = OptionInfo{};
    resetMenuState();
    savedScale_ = CRSprite::m_scaleBigger;
    CRSprite::m_scaleBigger = 1;
    auto& files = platform::Files::instance();
    // The name table may hold nulls; those numbers get no asset.
    for (int n = kFirstMenuSound; n < kEffectCount; ++n)
        if (kEffectNames[n]) files.registerAsset(std::string("snd2/") + kEffectNames[n] + ".ogg", {1});
    setWindow(768, 1024);
}

void UiFixture::TearDown() {
    layer = nullptr;
    scene = nullptr;
    resetMenuState();
    CRSprite::m_scaleBigger = savedScale_;
    resetSound();
    optionInfo = OptionInfo{};
    FreshPlatform::TearDown();
}

void UiFixture::resetMenuState() { clearMenuState(); }

void clearMenuState() {
    MenuLayer::popupArray.clear();
    MenuLayer::popupDelay.clear();
    MenuLayer::nextScene = 0;
    MenuLayer::backClick = false;
    MenuLayer::onceIn = 0;
    MenuLayer::invitationAsk = false;
    MenuLayer::invitationAlias[0] = '\0';
    MenuLayer::clearInvitationId();
}

// The view has to be in place before AppOn, which takes its measurements from it.
void UiFixture::setWindow(float w, float h) {
    eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithRect("test", eng::Rect(0, 0, w, h)));
    CZEMGrp::AppOn();
}

RecordingLayer* UiFixture::runLayer() {
    layer = eng::createAutoreleased<RecordingLayer>(200);
    layer->setTouchMode(eng::TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene = eng::Scene::create();
    scene->addChild(layer, 0, 0);
    eng::Director::getInstance()->runWithScene(scene);
    // One frame is run here so that the scene has been entered by the time the layer is returned.
    step();
    return layer;
}

void UiFixture::addFrame(const std::string& name, eng::Vec2 o, eng::Size v) { addCanvasFrame(name, o, v); }

void addCanvasFrame(const std::string& name, eng::Vec2 o, eng::Size v) {
    // Frames share one sheet, created on first use and found by its key afterwards.
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->getTextureForKey("ui_sheet.png");
    if (!sheet) {
        sheet = eng::Texture2D::create("ui_sheet.png", 2048, 2048);
        eng::TextureCache::getInstance()->addTexture("ui_sheet.png", sheet);
    }
    const eng::Size full(640, 1024);
    // The visible part's centre measured from the full picture's centre.
    const eng::Vec2 offset(o.x + v.width / 2 - full.width / 2, o.y + v.height / 2 - full.height / 2);
    // With o (100, 900) and v 80 x 60 the offset is (100 + 40 - 320, 900 + 30 - 512) = (-180,
    // 418).
    eng::SpriteFrame* frame =
        eng::SpriteFrame::createWithTexture(sheet, eng::Rect(eng::Vec2::ZERO, v), false, offset, full);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

void UiFixture::step(int frames) { platform::FrameLoop::instance().step(frames); }
std::int64_t UiFixture::frame() { return platform::FrameLoop::instance().frames(); }
void UiFixture::tap(eng::Vec2 p, int id) { eng::input::tap(p, id); }
void UiFixture::down(eng::Vec2 p, int id) { eng::input::touchBegan(p, id); }
void UiFixture::move(eng::Vec2 p, int id) { eng::input::touchMoved(p, id); }
void UiFixture::up(eng::Vec2 p, int id) { eng::input::touchEnded(p, id); }
void UiFixture::cancelTouch(eng::Vec2 p, int id) { eng::input::touchesCancelled({{id, p}}); }

std::vector<std::string> UiFixture::sounds() {
    std::vector<std::string> out;
    for (const std::string& call : eng::AudioEngine::calls()) {
        // The scan stops at the first dot, so "play2d snd2/eff_btn.ogg" yields "eff_btn", and
        // calls that do not start this way are left out; 255 characters plus the terminator fill
        // the buffer.
        char path[256];
        if (std::sscanf(call.c_str(), "play2d snd2/%255[^.].ogg", path) == 1) out.push_back(path);
    }
    return out;
}

void UiFixture::clearSounds() { eng::AudioEngine::clearCalls(); }

}  // namespace testing_support
