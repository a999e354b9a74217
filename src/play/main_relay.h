#pragma once
// The continue screen, opened as a popup at z and tag 20300 when player 1 has
// run out of ships. Only its type and opening so far: the countdown, the paid
// revival and giving up come with the screen.
#include "ui/menu_layer.h"

class MainRelay : public MenuLayer {
public:
    static constexpr int kTag = 20300;
    using MenuLayer::init;
    bool init() override;
};
