#pragma once
// The locked notice (layer 11140): a locked plane or operator must be
// unlocked first. Opened by the planes and operators tabs.
#include "ui/menu_layer.h"

class PopupShowLock : public MenuLayer {
public:
    static constexpr int kLayerId = 11140;
    static constexpr int kMessage = 113;

    ~PopupShowLock() override;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kLayerId, false); }
    void onEnterTransitionDidFinish() override;

    int textTag() const { return m_nText; }

private:
    int m_nText = 0;
    bool m_bSheet = false;
};
