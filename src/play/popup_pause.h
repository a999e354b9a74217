#pragma once
// The pause popup, opened by the HUD at id and z 10071 with the three
// missions' values and targets and whether it is the stage's mission intro.
// Only its opening so far: its buttons, options and resume come with the
// popup.
#include "ui/menu_layer.h"

class PopupPause : public MenuLayer {
public:
    static constexpr int kId = 10071;
    using MenuLayer::init;
    bool init(const int values[3], const int targets[3], bool intro);

    int values[3] = {};
    int targets[3] = {};
    bool intro = false;
};
