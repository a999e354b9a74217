#pragma once
// The in-play HUD, the in-play root's child 20000. So far only its type: a
// popup over it draws itself in play-area scale.
#include "ui/menu_layer.h"

class MainInplay : public MenuLayer {
public:
    static constexpr int kTag = 20000;
};
