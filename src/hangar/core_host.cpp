// The hangar's side of the core's port: the list popups' filter and sort
// settings, and whether one of them is on top.
#include "app/core/host.h"

#include <cstddef>

#include "hangar/popup_deck_list.h"
#include "hangar/popup_operator_list.h"

std::uint8_t operatorListGrade(int g) { return PopupOperatorList::m_anGrade[static_cast<std::size_t>(g)]; }

std::uint8_t operatorListLock() { return PopupOperatorList::m_nLock; }

std::uint8_t operatorListSkillButton(int b) {
    return PopupOperatorList::m_anSkillBtEnable[static_cast<std::size_t>(b)];
}

std::uint8_t operatorListLevelUpdown() { return PopupOperatorList::m_nLevelUpdown; }

std::uint8_t deckListClass(int c) { return PopupDeckList::m_baList[static_cast<std::size_t>(c)]; }

std::uint8_t deckListLock() { return PopupDeckList::m_nLock; }

std::uint8_t deckListUpgradeUpdown() { return PopupDeckList::m_nUpgradeUpdown; }

bool operatorListOnTop() {
    MenuLayer* top = MenuLayer::getPopup();
    return dynamic_cast<PopupOperatorList*>(top) || dynamic_cast<PopupOperatorListSkill*>(top);
}

bool deckListOnTop() { return dynamic_cast<PopupDeckList*>(MenuLayer::getPopup()) != nullptr; }
