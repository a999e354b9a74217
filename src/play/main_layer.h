#pragma once
// The in-play scene root. Only the class-wide pause flag exists so far.
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

// The touch statics back to their reset values. Least form: traced.
void InitTouchValue();

class MainLayer : public MenuLayer {
public:
    // True while play is paused.
    static bool touchPause;

    // A plain scene holding a new in-play root under tag 0; empty when the
    // root cannot be initialised.
    static eng::Scene* scene();
};
