/*
 * Starts the play scene for one frame, then takes its game driver off the schedule.
 */
#include "support/play_scene.h"

#include "platform/base/frame_loop.h"
#include "platform/engine/engine.h"
#include "play/main_layer.h"
#include "play/main_layer_game.h"

namespace testing_support {

MainLayer* runPlayStopped(eng::Scene*& scene) {
    MainLayer::touchPause = true;
    auto* play = eng::createAutoreleased<MainLayer>();
    scene = eng::Scene::create();
    scene->addChild(play, 0, 0);
    eng::Director::getInstance()->runWithScene(scene);
    // touchPause is still set during this frame and is cleared only after the driver stops.
    platform::FrameLoop::instance().step(1);
    play->game()->unscheduleUpdate();
    MainLayer::touchPause = false;
    return play;
}

}  // namespace testing_support
