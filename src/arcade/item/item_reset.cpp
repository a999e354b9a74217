/*
 * Resets the pool by overwriting each ItemBuf entry with a default ItemWork.
 */
#include "arcade/item/item_reset.h"

#include <algorithm>
#include <iterator>

#include "arcade/item/item.h"

void ItemManagerInit() { std::fill(std::begin(ItemBuf), std::end(ItemBuf), ItemWork{}); }
void SetItemColorCicle() {}
