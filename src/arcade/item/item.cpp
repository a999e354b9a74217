#include "arcade/item/item.h"

ItemWork ItemBuf[kItemBufCount];

void ItemManager() {}
