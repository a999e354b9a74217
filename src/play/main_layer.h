#pragma once
// The in-play scene root. Only the class-wide pause flag exists so far.
#include "ui/menu_layer.h"

// The touch statics back to their reset values. Least form: traced.
void InitTouchValue();

class MainLayer : public MenuLayer {
public:
    // True while play is paused.
    static bool touchPause;
};
