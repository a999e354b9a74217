#pragma once
// The world map's home tab (child 2011). So far its id and the refreshes that
// the platform callbacks ask for; each is logged until the tab is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class MenuMapHome : public MenuLayer {
  public:
    static constexpr int kId = 2011;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, true); }
    // The running world map's home tab, null when the map or the tab is not there.
    static MenuMapHome* running();
    // A game-service sign-in change.
    void changePlatformButton(bool signedIn) {
        platform::log(platform::LogLevel::Debug, "MenuMapHome", "changePlatformButton %d", signedIn ? 1 : 0);
    }
    // Relabels the tab's localized pictures after a language change.
    void changeLanguage() { platform::log(platform::LogLevel::Debug, "MenuMapHome", "changeLanguage"); }
    // The new marks of claimable achievements and unread mail.
    void changeSundryNewMark() {
        platform::log(platform::LogLevel::Debug, "MenuMapHome", "changeSundryNewMark");
    }
    // The like button, shown while the social network is signed in and its reward not taken.
    void setFaceBookLike() { platform::log(platform::LogLevel::Debug, "MenuMapHome", "setFaceBookLike"); }
    // Takes the tutorial's arrow off the tab (the mailbox and the achievements
    // list were reached).
    void clearTutoArrow() { platform::log(platform::LogLevel::Debug, "MenuMapHome", "clearTutoArrow"); }
    // The starter and lucky pack buttons, shown or hidden by the pack flags.
    void setPacks() { platform::log(platform::LogLevel::Debug, "MenuMapHome", "setPacks"); }
    // The daily attendance, first gift and arrows offered once the tutorial
    // allows them.
    void dailyCheck() { platform::log(platform::LogLevel::Debug, "MenuMapHome", "dailyCheck"); }
    // The area whose ranking the tab shows, and the entry the panel shows.
    int m_nArea = 0;
    static inline int rankCnt = 0;
    // Redraws the area ranking panel.
    void updateRanking() { platform::log(platform::LogLevel::Debug, "MenuMapHome", "updateRanking %d", m_nArea); }
};
