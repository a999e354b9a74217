#pragma once
// The in-play HUD, the in-play root's child 20000. So far only its type and
// the button queries: a popup over it draws itself in play-area scale, and
// the scene asks it whether a press on the bomb, charge or tame button is
// taken. The HUD's buttons come with the HUD; until then none is taken.
#include "ui/menu_layer.h"

class MainInplay : public MenuLayer {
public:
    static constexpr int kTag = 20000;
    virtual bool showBomb() { return false; }
    virtual bool showCharge() { return false; }
    virtual bool showTame() { return false; }
};
