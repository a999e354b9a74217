#pragma once
// The Infinite Duel's hall of fame and its one-day view over it. So far only
// the redraw its records ask for, logged until the popups are built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfiniteHonor : public MenuLayer {
  public:
    void updateHonorScroll() { platform::log(platform::LogLevel::Debug, "PopupInfiniteHonor", "updateHonorScroll"); }
};

// One day of the hall of fame, opened over it: the hall of fame below it
// on the popup stack takes its redraws.
class PopupInfiniteHonorDay : public MenuLayer {};
