#pragma once
// The plane list popup of the hangar. So far only its filter and sort
// settings, which the list views read; they live for the process and are not
// saved.
#include <array>
#include <cstdint>

#include "ui/menu_layer.h"

class PopupDeckList : public MenuLayer {
public:
    // Entries 0 to 2: nonzero shows planes of that level class (0 levels 1 to 9, 1 level 0, 2 level 10).
    static inline std::array<std::uint8_t, 3> m_baList{1, 1, 1};
    // Nonzero shows locked planes.
    static inline std::uint8_t m_nLock = 1;
    // Nonzero sorts by level highest first, zero lowest first.
    static inline std::uint8_t m_nUpgradeUpdown = 1;
};
