#include "play/main_relay.h"

#include "platform/base/log.h"

bool MainRelay::init() {
    if (!MenuLayer::init(kTag, false)) return false;
    platform::log(platform::LogLevel::Debug, "MainRelay", "init");
    return true;
}
