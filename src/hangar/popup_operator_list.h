#pragma once
// The operator list popup and its skill filter popup. So far only the list's
// id and their filter and sort settings, which the list views read; they
// live for the process and are not saved.
#include <array>
#include <cstdint>

#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupOperatorList : public MenuLayer {
public:
    static constexpr int kId = 10270;
    using MenuLayer::init;
    bool init() override {
        platform::log(platform::LogLevel::Debug, "PopupOperatorList", "init");
        return MenuLayer::init(kId, true);
    }
    // Entries 1 to 4: nonzero shows cards of that grade (entry 0 unused).
    static inline std::array<std::uint8_t, 5> m_anGrade{1, 1, 1, 1, 1};
    // Nonzero shows locked cards.
    static inline std::uint8_t m_nLock = 1;
    // Entries 1 to 16: the skill filter buttons (entry 0 unused).
    static inline std::array<std::uint8_t, 17> m_anSkillBtEnable{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Zero sorts by level highest first, nonzero lowest first.
    static inline std::uint8_t m_nLevelUpdown = 0;
};

// The skill filter's own popup, opened over the operator list.
class PopupOperatorListSkill : public MenuLayer {};
