#pragma once
// The Infinite Duel play-purchase popup. So far only its close, logged until
// the popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupInfinitePlayBuy : public MenuLayer {
  public:
    // Closes the popup; called with no sprite after a video reward.
    void onClose(CRSprite* sprite) {
        platform::log(platform::LogLevel::Debug, "PopupInfinitePlayBuy", "onClose %s",
                      sprite ? "sprite" : "none");
    }
};
