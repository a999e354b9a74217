#include "arcade/item/item.h"

void ItemManager() {}
