#pragma once
// The lock notice (11140): "Currently locked. Unlock it to proceed." So far
// its id, its opening logged until the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupShowLock : public MenuLayer {
public:
    static constexpr int kId = 11140;
    using MenuLayer::init;
    bool init() override {
        platform::log(platform::LogLevel::Debug, "PopupShowLock", "init");
        return MenuLayer::init(kId, true);
    }
};
