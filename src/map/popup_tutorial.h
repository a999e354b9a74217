#pragma once
// The tutorial overlay (31900). So far its type and id: it opens without the
// popup sound.
#include "ui/menu_layer.h"

class PopupTutorial : public MenuLayer {
public:
    static constexpr int kId = 31900;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, false); }
};
