// The fixed plane, material, upgrade, dismantle and dismantle-reward tables.
#include <array>

#include "app/rules/planes.h"

namespace {

// Six planes make a series. Row 13 is series 2, place 1: id 21, text 89 and last column 3. Ids
// therefore skip from 5 to 10, and a row index is not an id. The text number is cast to 8 bits, so
// it would wrap without a warning past row 179.
constexpr std::array<PlaneData, kPlaneRows> buildPlaneData() {
    std::array<PlaneData, kPlaneRows> rows{};
    for (int r = 0; r < kPlaneRows; ++r) {
        const int series = r / 6;
        rows[std::size_t(r)] = PlaneData{static_cast<std::int16_t>(series * 10 + r % 6), 500,
                                         static_cast<std::uint8_t>(76 + r), static_cast<std::uint8_t>(series + 1)};
    }
    return rows;
}

// Material m is counted by item kind 19 + m and named by texts 181 + m and 195 + m.
constexpr PlaneMaterialData material(int m, int salePrice, int rubyPrice) {
    // Material 5, for instance, is counted by item kind 24 and uses texts 186 and 200. The casts
    // hide narrowing, so arguments must fit in 16 bits.
    return PlaneMaterialData{static_cast<std::int16_t>(m),         static_cast<std::int16_t>(19 + m),
                             static_cast<std::int16_t>(salePrice), static_cast<std::int16_t>(rubyPrice),
                             static_cast<std::int16_t>(181 + m),   0,
                             static_cast<std::int16_t>(195 + m),   0};
}

// The rewards with their per-mille weights; the row numbers follow from the order.
struct Reward {
    std::int32_t reward;
    // Count comes before item kind here, the reverse of the order FdRateData is filled in;
    // buildFdRate swaps them.
    std::int16_t count, itemKind;
    std::int32_t weight;
};
// {8801, 2, 21, 250} reads as reward 8801 giving two of item kind 21, which is material 2, with a
// 25 % chance. The weights of one reward number must add up to 1000. If kFdRateRows grows without
// new entries here, the missing ones are zero-filled and form a group 0 with sum 0, which the
// check below rejects.
constexpr Reward kRewards[kFdRateRows - 1] = {
    {8801, 1, 21, 50},  {8801, 2, 21, 250}, {8801, 3, 21, 50},  {8801, 1, 22, 50},  {8801, 2, 22, 250},
    {8801, 3, 22, 50},  {8801, 1, 23, 50},  {8801, 2, 23, 200}, {8801, 3, 23, 50},
    {8802, 1, 24, 50},  {8802, 2, 24, 250}, {8802, 3, 24, 50},  {8802, 1, 25, 50},  {8802, 2, 25, 250},
    {8802, 3, 25, 50},  {8802, 1, 26, 50},  {8802, 2, 26, 200}, {8802, 3, 26, 50},
    {8803, 1, 21, 135}, {8803, 2, 21, 30},  {8803, 1, 22, 135}, {8803, 2, 22, 30},  {8803, 1, 23, 140},
    {8803, 2, 23, 30},  {8803, 1, 24, 135}, {8803, 2, 24, 30},  {8803, 1, 25, 135}, {8803, 2, 25, 30},
    {8803, 1, 26, 140}, {8803, 2, 26, 30},
    {8804, 3, 21, 130}, {8804, 5, 21, 200}, {8804, 3, 22, 130}, {8804, 5, 22, 200}, {8804, 3, 23, 140},
    {8804, 5, 23, 200},
    {8805, 3, 24, 130}, {8805, 5, 24, 200}, {8805, 3, 25, 130}, {8805, 5, 25, 200}, {8805, 3, 26, 140},
    {8805, 5, 26, 200},
    {8806, 5, 22, 250}, {8806, 3, 25, 250}, {8806, 5, 23, 250}, {8806, 3, 26, 250},
    {8807, 10, 22, 250}, {8807, 5, 25, 250}, {8807, 10, 23, 250}, {8807, 5, 26, 250},
    {8808, 10, 23, 500}, {8808, 10, 26, 500},
    {8809, 50, 2, 1000},  // 50 rubies
    {8810, 1, 10, 1000},  // one recruit ticket
};

constexpr std::array<FdRateData, kFdRateRows> buildFdRate() {
    std::array<FdRateData, kFdRateRows> rows{};  // the closing row stays all zero
    for (int i = 0; i < kFdRateRows - 1; ++i) {
        const Reward& w = kRewards[i];
        // Numbers start at 1, so row 0 carries number 1, and moving an entry in kRewards renumbers
        // the rows after it.
        rows[std::size_t(i)] = FdRateData{i + 1, w.reward, w.itemKind, w.count, w.weight};
    }
    return rows;
}

// Adds up the whole group again for each entry, its own weight included, so the entries of a group
// need not be adjacent. The repeated work happens only at compile time.
constexpr bool eachRewardKindSumsTo1000() {
    for (const Reward& w : kRewards) {
        int sum = 0;
        for (const Reward& o : kRewards)
            if (o.reward == w.reward) sum += o.weight;
        if (sum != 1000) return false;
    }
    return true;
}
static_assert(eachRewardKindSumsTo1000());

}  // namespace

constinit const std::array<PlaneData, kPlaneRows> planeData = buildPlaneData();

// Material m sits at index m - 1. The number passed in also decides its item kind and texts, so it
// has to follow the position when rows are added.
constinit const std::array<PlaneMaterialData, kPlaneMaterialRows> planeMaterialData = {{
    material(1, 100, 2),  material(2, 100, 1),  material(3, 100, 2),  material(4, 500, 3),  material(5, 100, 1),
    material(6, 100, 2),  material(7, 500, 3),  material(8, 100, 1),  material(9, 100, 2),  material(10, 100, 2),
    material(11, 500, 3), material(12, 100, 2), material(13, 500, 3), material(14, 100, 1),
}};

constinit const std::array<UpgradeData, kUpgradeRows> upgradeData = {{
    {0, {{{5, 3}, {8, 5}, {12, 2}}}, 0, 1'000, 57'600},
    {1, {{{5, 5}, {9, 2}, {12, 3}}}, 0, 1'500, 57'600},
    {2, {{{2, 2}, {9, 4}, {13, 3}}}, 0, 2'000, 57'600},
    {3, {{{2, 5}, {9, 4}, {13, 3}}}, 0, 2'500, 57'600},
    {4, {{{3, 4}, {11, 5}, {12, 4}}}, 0, 3'000, 57'600},
    {5, {{{6, 5}, {8, 5}, {12, 5}}}, 0, 3'500, 57'600},
    {6, {{{6, 3}, {9, 6}, {12, 5}}}, 0, 4'000, 57'600},
    {7, {{{3, 5}, {9, 5}, {13, 5}}}, 0, 5'000, 57'600},
    {8, {{{7, 7}, {9, 6}, {13, 4}}}, 0, 7'000, 57'600},
    {9, {{{4, 7}, {11, 4}, {13, 3}}}, 0, 10'000, 57'600},
}};

// The three numbers in the inner braces are reward numbers from kRewards. Nothing at compile time
// ties the two tables together: the weight check looks at kRewards alone, so a renumbered reward
// must be changed in both places. The 0 in the last row matches no entry of kRewards.
constinit const std::array<DisassembleData, kDisassembleRows> disassembleData = {{
    {0, 0, {8801, 8802, 8803}, 2'000, 50'400},
    {1, 0, {8801, 8802, 8806}, 2'000, 50'400},
    {2, 0, {8801, 8802, 8806}, 2'000, 50'400},
    {3, 0, {8801, 8802, 8806}, 2'000, 50'400},
    {4, 0, {8801, 8802, 8807}, 2'000, 50'400},
    {5, 0, {8801, 8802, 8807}, 5'000, 50'400},
    {6, 0, {8801, 8802, 8807}, 5'000, 50'400},
    {7, 0, {8801, 8802, 8807}, 5'000, 50'400},
    {8, 0, {8804, 8805, 8808}, 5'000, 50'400},
    {9, 0, {8804, 8805, 8808}, 5'000, 50'400},
    {10, 0, {8809, 8810, 0}, 10'000, 108'000},
}};

// Built from kRewards at compile time, so the table is ready before any dynamic initialisation
// runs. Its final row has number 0, which no reward row has.
constinit const std::array<FdRateData, kFdRateRows> fdrateData = buildFdRate();
