#pragma once
// Lookups shared by the fixed balance tables.
#include <array>
#include <cstddef>

// The first row whose field equals key, or null. The key is compared as
// given, so a caller that matches only some bits cuts the key down first.
template <typename Row, std::size_t N, typename Field, typename Key>
const Row* rowWhere(const std::array<Row, N>& table, Field Row::*field, Key key) {
    for (const Row& row : table)
        if (row.*field == key) return &row;
    return nullptr;
}

// A per-mille draw r over the rows that keep accepts: the first row whose
// weight is above what is left of r wins, each row passed taking its weight
// off r. Null when the weights run out first.
template <typename Row, typename Rows, typename Keep>
const Row* perMilleRow(const Rows& rows, int r, Keep keep) {
    for (const Row& row : rows) {
        if (!keep(row)) continue;
        if (r < row.weight) return &row;
        r -= row.weight;
    }
    return nullptr;
}
