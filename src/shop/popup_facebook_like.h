#pragma once
// The page-like offer (layer 31983): the developer's page opened from its Go
// button, 10 rubies on the first visit only. Opened by the home tab's like
// button while the reward is not taken and the social network is signed in.
#include "ui/menu_layer.h"

class PopupFacebookLike : public MenuLayer {
public:
    static constexpr int kLayerId = 31983;
    static constexpr int kRubies = 10;
    static constexpr int kRewardBox = 286;  // message 30 with an OK button
    // The build's setting holding the developer's page (the publisher's social page).
    static constexpr const char* kPageSetting = "settings/social_page.txt";

    ~PopupFacebookLike() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initFacebookLike();
    void onGo_B(CRSprite* sprite);

    int goTag() const { return m_nGo; }

private:
    int m_nGo = 0;
    bool m_bSheets = false;
};
