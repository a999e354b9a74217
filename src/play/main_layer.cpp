#include "play/main_layer.h"

bool MainLayer::touchPause = false;

eng::Scene* MainLayer::scene() { return sceneOf<MainLayer>(); }
