#pragma once
// The skill re-roll popup (10320). So far its id and its mode, logged until
// the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupOperatorSkillChanger : public MenuLayer {
public:
    static constexpr int kId = 10320;
    using MenuLayer::init;
    // result: the outcome of a draw of skill for attack slot `slot`; else the choice.
    bool init(bool result, int skill, int slot) {
        platform::log(platform::LogLevel::Debug, "PopupOperatorSkillChanger", "init %d %d %d", result ? 1 : 0, skill,
                      slot);
        m_bResult = result;
        m_nSkill = skill;
        m_nSlot = slot;
        return MenuLayer::init(kId, true);
    }
    bool m_bResult = false;
    int m_nSkill = -1;
    int m_nSlot = -1;
};
