#pragma once
// The title scene: the title animation behind the closed doors. It signs in
// to the online services and, on a touch of either door half, opens the
// doors onto the world map. A Korean profile that still has to agree to the
// privacy terms sees the terms first; agreeing clears the flag.
#include "platform/engine/scene.h"
#include "ui/menu_door.h"

namespace eng {
class WebView;
}

class LogoTitle : public MenuDoor {
public:
    static constexpr float kOpenTime = 0.9f;
    static constexpr int kAgreeOn = 18;  // the userInfo word of the pending privacy agreement

    ~LogoTitle() override;
    // A scene holding a new title layer under tag 0, no background snapshot.
    static eng::Scene* scene();
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void postPopup() override;
    void onTouch_B(CRSprite* sprite) override;
    void onAgree(CRSprite* sprite);
    void showTitle();
    void onMulti_B(CRSprite* sprite);
    void onVs_B(CRSprite*) {}

    // The privacy terms are pending: the title cannot be left.
    static bool privacyPending();
    int promptTag() const { return m_nPrompt; }
    int agreeTag() const { return m_nAgree; }
    int footerTag() const { return m_nFooter; }

private:
    eng::WebView* m_pWebView = nullptr;
    int m_nTextBox = 0, m_nAgree = 0, m_nHolder = 0, m_nFooter = 0, m_nButtonBack = 0, m_nPrompt = 0;
    bool m_bMenuBox = false;
};
