#pragma once
// The notice that a locked plane or operator cannot be given away. So far its
// id; the opening is logged until the notice is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupShowLock : public MenuLayer {
public:
    static constexpr int kId = 11140;
    using MenuLayer::init;
    bool init() override {
        platform::log(platform::LogLevel::Debug, "PopupShowLock", "init");
        return MenuLayer::init(kId, false);
    }
};
