#pragma once
// The in-play popup host, the running in-play layer's child with tag 20410.
// Its back-key handling (pause menu, message boxes) and the tutorial steps
// come with the in-play screens; until then they are only logged.
#include "ui/menu_layer.h"

class MainSubmenu : public MenuLayer {
public:
    static constexpr int kTag = 20410;
    void onBackPressed() override;
    // Shows the tutorial step due at this stage frame.
    void setTutorial(int frame);
};
