#pragma once
// The store-review prompt (31970). So far its id, until it is built.
#include "ui/menu_layer.h"

class PopupReview : public MenuLayer {
public:
    static constexpr int kId = 31970;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, false); }
};
