#pragma once
// The cash shop popup. So far only what the application core calls: the
// switch to its ruby or gold tab when the player is short.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupCash : public MenuLayer {
public:
    void changeRuby() { platform::log(platform::LogLevel::Debug, "PopupCash", "changeRuby"); }
    void changeGold() { platform::log(platform::LogLevel::Debug, "PopupCash", "changeGold"); }
};
