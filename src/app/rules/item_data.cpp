/*
 * Builds one row per item kind, numbered by its index, and looks up a kind's texts through
 * TableText.
 */
#include "app/rules/item_data.h"

#include "app/texts/texts.h"

namespace {

constexpr std::array<ItemRow, kItemKinds> makeRows() {
    std::array<ItemRow, kItemKinds> rows{};
    for (int k = 0; k < kItemKinds; ++k) rows[std::size_t(k)] = ItemRow{std::int8_t(k), 0, -1, -1};
    return rows;
}

// Covers the -1 that makeRows puts in each row, a table not yet set and a null entry.
const char* tableText(int n) { return n >= 0 && n < kTableTexts && TableText && TableText[n] ? TableText[n] : ""; }

}  // namespace

const std::array<ItemRow, kItemKinds> itemData = makeRows();

const char* itemName(int kind) {
    return kind >= 0 && kind < kItemKinds ? tableText(itemData[std::size_t(kind)].nameText) : "";
}

const char* itemDescription(int kind) {
    return kind >= 0 && kind < kItemKinds ? tableText(itemData[std::size_t(kind)].textText) : "";
}
