#pragma once
// The recruiting popup (10091). So far its id; its opening is logged until
// the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupGacha : public MenuLayer {
public:
    static constexpr int kId = 10091;
    using MenuLayer::init;
    bool init() override {
        platform::log(platform::LogLevel::Debug, "PopupGacha", "init");
        return MenuLayer::init(kId, true);
    }
};
