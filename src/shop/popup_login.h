#pragma once
// The game-service box (layer 11300): leaderboards, achievements and three
// multiplayer shortcuts, each starting a sign-in while signed out, and the
// sign-in and sign-out buttons. Opened by MenuLayer::onLogin_B.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupLogin : public MenuLayer {
public:
    static constexpr int kLayerId = 11300;
    static constexpr int kShortcuts = 5;  // leaderboards, achievements, quick game, friends, invitations

    static PopupLogin* create() { return eng::createAutoreleased<PopupLogin>(); }
    ~PopupLogin() override;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kLayerId, false); }
    void onEnterTransitionDidFinish() override;

    void onLeader_B(CRSprite* sprite);
    void onAchieve_B(CRSprite* sprite);
    void onQuick_B(CRSprite* sprite);
    void onFriends_B(CRSprite* sprite);
    void onInvitation_B(CRSprite* sprite);
    void onLogin_B(CRSprite* sprite);
    void onLogout_B(CRSprite* sprite);
    // Reads the sign-in state again and sets the buttons by it.
    void updateLogin();

    // The caption size of a language code; a code outside 0..15 is held to the nearest.
    static float captionSize(int languageCode);
    // Button tags: the five shortcuts in the order above, then sign-in and sign-out.
    int shortcutTag(int n) const { return m_anTag[n]; }
    int signInTag() const { return m_anTag[kShortcuts]; }
    int signOutTag() const { return m_anTag[kShortcuts + 1]; }

private:
    void setButtons(bool signedIn);
    int m_anTag[kShortcuts + 2] = {};
    bool m_bSheets = false;
};
