#include "play/main_layer.h"

bool MainLayer::touchPause = false;
