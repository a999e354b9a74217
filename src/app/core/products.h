#pragma once
// The ten store products and their ids in the price table.
#include <string>
#include <string_view>

inline constexpr int kProducts = 10;
inline constexpr int kProductIdBytes = 12;  // three little-endian words, zero-ended text

// The id of product i (empty for an index outside 0..9 or before the table is loaded).
std::string productId(int i);
// The first product whose id equals the text, or -1. An empty text is no product.
int productIndex(std::string_view id);
