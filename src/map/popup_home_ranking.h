#pragma once
// The area ranking board (31910). So far its opening, logged until the board
// is built.
#include "platform/base/log.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupHomeRanking : public MenuLayer {
public:
    static constexpr int kId = 31910;
    using MenuLayer::init;
    // tab: 0 the board of the stage's area.
    bool init(int tab) {
        platform::log(platform::LogLevel::Debug, "PopupHomeRanking", "init %d", tab);
        return MenuLayer::init(kId, false);
    }
    static PopupHomeRanking* create(int tab) {
        auto* popup = new PopupHomeRanking();
        popup->init(tab);
        popup->autorelease();
        return popup;
    }
};
