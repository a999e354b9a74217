#pragma once
// The Infinite Duel play purchase (layer 31996), opened by the hub when no
// play is left: one play for 3 rubies, or for watching a rewarded video,
// whose completion gives the play and closes this popup. Engine thread only.
#include "ui/menu_layer.h"

class PopupInfinitePlayBuy : public MenuLayer {
public:
    static constexpr int kLayerId = 31996;
    static constexpr int kPrice = -3;  // rubies

    using MenuLayer::init;
    bool init() override;
    ~PopupInfinitePlayBuy() override;
    void onEnterTransitionDidFinish() override;
    void initInfinitePlayBuy();

    // Either buy button released: the ruby button, or the video button (its tag + 1).
    void onBuy(CRSprite* button);
    // Closes the popup; called with no sprite after a video reward.
    void onClose(CRSprite* sprite);

    int rubyTag() const { return m_nRubyTag; }

private:
    int m_nRubyTag = 0;
    bool m_bBuilt = false;
};
