#include "play/main_layer.h"

bool MainLayer::touchPause = false;

#include "arcade/game/frame_trace.h"

void InitTouchValue() {
    FrameTrace("InitTouchValue");
}

eng::Scene* MainLayer::scene() { return sceneOf<MainLayer>(); }
