#pragma once
// The ranking name entry (31920), asked before an area score is sent. So far
// its id, until it is built.
#include "ui/menu_layer.h"

class PopupRankingInput : public MenuLayer {
public:
    static constexpr int kId = 31920;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, false); }
};
