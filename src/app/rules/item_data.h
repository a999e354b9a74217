#pragma once
// The item table: one row per item kind with the TableText numbers of the
// kind's name and description. Rows whose texts are not known yet hold -1
// (no text).
#include <array>
#include <cstdint>

#include "app/rules/purse.h"

struct ItemRow {
    std::int8_t kind;
    std::int8_t reserved;
    std::int16_t nameText;  // TableText number, -1 none
    std::int16_t textText;  // the description's TableText number, -1 none
};
static_assert(sizeof(ItemRow) == 6);

extern const std::array<ItemRow, kItemKinds> itemData;

// The name and description of an item kind; "" for a kind outside the table
// or a row without that text.
const char* itemName(int kind);
const char* itemDescription(int kind);
