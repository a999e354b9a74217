#pragma once
// Engine tests start on a fresh platform and engine with a 640 × 960 GL view
// and a running scene, and step frames of 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/engine/engine.h"
#include "support/fresh_platform.h"

namespace engine_test {

// The first bytes of a PNG file of the given size: all the stand-in reads.
inline platform::Bytes pngHeader(std::uint32_t w, std::uint32_t h) {
    platform::Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
    b.resize(33, 0);
    return b;
}

class EngineTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        auto* view = eng::GLView::createWithRect("test", eng::Rect(0, 0, 640, 960));
        eng::Director::getInstance()->setOpenGLView(view);
        startLive = eng::Ref::liveCount();
    }

    // A running scene, entered by the frame that applies it.
    eng::Scene* runScene() {
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step();
        return scene;
    }

    static void step(int frames = 1) { platform::FrameLoop::instance().step(frames); }
    static std::int64_t frame() { return platform::FrameLoop::instance().frames(); }

    std::int64_t startLive = 0;
};

// A node that writes its lifecycle calls, updates and draws to a shared log.
class Probe : public eng::Node {
public:
    static Probe* create(std::vector<std::string>* log, const std::string& name) {
        auto* p = new Probe();
        p->log_ = log;
        p->setName(name);
        p->autorelease();
        return p;
    }
    void onEnter() override {
        eng::Node::onEnter();
        note("onEnter");
    }
    void onEnterTransitionDidFinish() override {
        eng::Node::onEnterTransitionDidFinish();
        note("onEnterTransitionDidFinish");
    }
    void onExitTransitionDidStart() override {
        eng::Node::onExitTransitionDidStart();
        note("onExitTransitionDidStart");
    }
    void onExit() override {
        eng::Node::onExit();
        note("onExit");
    }
    void draw(eng::Renderer& r, const eng::AffineTransform&, std::uint32_t) override {
        std::string n = getName();
        std::vector<std::string>* log = log_;
        r.addCommand(getGlobalZOrder(), [log, n] { log->push_back(n + " draw"); });
    }
    void note(const std::string& what) { log_->push_back(getName() + " " + what); }

private:
    std::vector<std::string>* log_ = nullptr;
};

}  // namespace engine_test
