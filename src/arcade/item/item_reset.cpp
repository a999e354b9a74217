#include "arcade/item/item_reset.h"

void ItemManagerInit() {}
void SetItemColorCicle() {}
