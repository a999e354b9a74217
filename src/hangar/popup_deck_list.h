#pragma once
// The plane list popup of the hangar. So far its id, its opening (logged)
// and its filter and sort settings, which the list views read; they live for
// the process and are not saved.
#include <array>
#include <cstdint>

#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupDeckList : public MenuLayer {
public:
    static constexpr int kId = 10260;
    using MenuLayer::init;
    bool init() override {
        platform::log(platform::LogLevel::Debug, "PopupDeckList", "init");
        return MenuLayer::init(kId, false);
    }

    // Entries 0 to 2: nonzero shows planes of that level class (0 levels 1 to 9, 1 level 0, 2 level 10).
    static inline std::array<std::uint8_t, 3> m_baList{1, 1, 1};
    // Nonzero shows locked planes.
    static inline std::uint8_t m_nLock = 1;
    // Nonzero sorts by level highest first, zero lowest first.
    static inline std::uint8_t m_nUpgradeUpdown = 1;
};
