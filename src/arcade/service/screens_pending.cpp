// Rows of the service menus whose screens are not here yet: each returns to
// the menu at once, which then fades back in as after any screen.
#include "arcade/service/screens.h"

void StageSelect() {}
void StageSelect_2_() {}
void StageSelect_4_() {}
