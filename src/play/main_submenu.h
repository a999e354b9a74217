#pragma once
// The in-play popup host, the running in-play layer's child with tag 20410:
// the popups opened during play hang under it. It starts the scripted
// in-play tutorial steps and routes the back key.
#include "ui/menu_layer.h"

class MainSubmenu : public MenuLayer {
public:
    static constexpr int kTag = 20410;
    using MenuLayer::init;
    bool init() override;
    // Nothing while the stage is ending; under a pause the top pause popup
    // or message box; in play the HUD's (which opens the pause).
    void onBackPressed() override;
    // Shows the tutorial step due at this stage frame.
    void setTutorial(int frame);
};
