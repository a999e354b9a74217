#pragma once
// The options popup (layer id 10103). So far only the popup itself and the
// redraws of its sign-in buttons, logged until the popup is built.
#include "platform/base/log.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupHomeOption : public MenuLayer {
  public:
    static constexpr int kLayerId = 10103;
    static PopupHomeOption* create() { return eng::createAutoreleased<PopupHomeOption>(); }
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kLayerId, false); }
    void changeFacebookButton(bool busy) {
        platform::log(platform::LogLevel::Debug, "PopupHomeOption", "changeFacebookButton %d", busy ? 1 : 0);
    }
    void changeFirebaseButton(bool busy) {
        platform::log(platform::LogLevel::Debug, "PopupHomeOption", "changeFirebaseButton %d", busy ? 1 : 0);
    }
    void changePlatformButton(bool signedIn, bool busy) {
        platform::log(platform::LogLevel::Debug, "PopupHomeOption", "changePlatformButton %d %d",
                      signedIn ? 1 : 0, busy ? 1 : 0);
    }
};
