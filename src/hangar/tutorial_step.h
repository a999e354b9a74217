#pragma once
// The tutorial overlay over a hangar popup at its step.
#include "ui/menu_layer.h"

// A frame later, once the popup is on the stack for the overlay to open
// over: the overlay at 31900 when (chapter, step) is the tutorial's current
// row, the row exists and the chapter is not done.
void openTutorialAt(MenuLayer* popup, int chapter, int step);
