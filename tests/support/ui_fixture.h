#pragma once
// Screen-toolkit tests: a clean platform with a GL view of a chosen size, the
// menu metrics measured from it, a running scene whose child 0 is a test
// menu layer taking single touches, a synthetic sheet of trimmed frames,
// touch injection in layer points (the layer sits at the origin, unscaled),
// frame stepping and the menu sounds read back from the audio record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "support/fresh_platform.h"
#include "ui/menu_layer.h"

namespace testing_support {

// p is (x, y) to a hundredth of a unit.
inline void expectPoint(eng::Vec2 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 0.01);
    EXPECT_NEAR(p.y, y, 0.01);
}

// A menu layer whose handlers write "<frame> B <tag>" (press) and
// "<frame> P <tag>" (release) to its record, the tag being the holder's.
class RecordingLayer : public MenuLayer {
public:
    void onTest_B(CRSprite* b);
    void onTest_P(CRSprite* b);
    std::vector<std::string> calls;
    // Run after the record is written, e.g. to remove things from inside a handler.
    std::function<void(CRSprite*)> afterPress, afterRelease;
};

// The class-wide popup stack, scene id, back key, once bits and invitation at their starts.
void clearMenuState();
// A frame of the 640 x 1024 canvas whose visible part has its lower-left
// corner at o and size v (UiFixture::addFrame, for fixtures without it).
void addCanvasFrame(const std::string& name, eng::Vec2 o, eng::Size v);

class UiFixture : public FreshPlatform {
protected:
    void SetUp() override;
    void TearDown() override;

    // The class-wide popup stack, scene id, back key, once bits and invitation at their starts.
    static void resetMenuState();
    // A new view of w x h points, measured by CZEMGrp::AppOn.
    static void setWindow(float w, float h);
    // The running scene with a fresh RecordingLayer (init(200)) under tag 0,
    // entered by one frame.
    RecordingLayer* runLayer();
    // A frame of the 640 x 1024 canvas whose visible part has its lower-left
    // corner at o and size v.
    static void addFrame(const std::string& name, eng::Vec2 o = {100, 900}, eng::Size v = {80, 60});

    static void step(int frames = 1);
    static std::int64_t frame();
    static void tap(eng::Vec2 p, int id = 0);
    static void down(eng::Vec2 p, int id = 0);
    static void move(eng::Vec2 p, int id = 0);
    static void up(eng::Vec2 p, int id = 0);
    static void cancelTouch(eng::Vec2 p, int id = 0);

    // The menu sounds played since the last clear, by name ("eff_btn").
    static std::vector<std::string> sounds();
    static void clearSounds();

    static SEL_CRButton press() { return crButton(&RecordingLayer::onTest_B); }
    static SEL_CRButton release() { return crButton(&RecordingLayer::onTest_P); }
    static SEL_CRButton none() { return crButton(&MenuLayer::onNull); }

    RecordingLayer* layer = nullptr;
    eng::Scene* scene = nullptr;

private:
    float savedScale_ = 0;
};

}  // namespace testing_support
