#pragma once
// The tutorial overlay. So far only its type: it opens without the popup sound.
#include "ui/menu_layer.h"

class PopupTutorial : public MenuLayer {};
