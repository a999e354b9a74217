/*
 * Builds the login popup with five shortcuts and a sign-in and a sign-out button, and keeps them
 * in step with the platform's sign-in state. The tags share one array, shortcuts first and the two
 * sign buttons after them, and setButtons turns the state into what is enabled, dimmed or shown.
 * Signing out holds the popup for a moment before the state is read again.
 */
#include "shop/popup_login.h"

#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/texts/texts.h"
#include "online/native_utils.h"

namespace {

constexpr const char* kSheets[] = {"ihd/popup", "ihd/plogin"};
constexpr float kBuildGuard = 0.3f;
constexpr float kSignOutWait = 1.0f;
constexpr std::uint8_t kDimmed = 100;
constexpr LabelAlign kCentred = 0x5;
// Codes 9 to 15 take the size of codes 4 to 8.
constexpr float kCaptionSizes[kLanguages] = {30, 34, 34, 30, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27};
// The caption of each shortcut, a row of popupLoginMsg.
constexpr int kCaptionRow[PopupLogin::kShortcuts] = {2, 1, 0, 3, 4};
const eng::Color3B kShade(162, 153, 123);

}  // namespace

PopupLogin::~PopupLogin() {
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

// The code is clamped into the table, so -1 takes the 30 of code 0.
float PopupLogin::captionSize(int languageCode) { return kCaptionSizes[std::clamp(languageCode, 0, kLanguages - 1)]; }

void PopupLogin::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // The sheet flag doubles as the mark that the popup has been built.
    if (m_bSheets) return;  // built once
    initOn(kBuildGuard);
    scalePopup();
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    addPopupBackground(eng::Vec2(0, -101), eng::Size(523, 742), true);

    CRSprite::m_scaleBigger = 1.05f;
    struct Shortcut {
        const char* frame;
        int z;
        void (PopupLogin::*press)(CRSprite*);
    };
    const Shortcut shortcuts[kShortcuts] = {{"plogin_leader", 401, &PopupLogin::onLeader_B},
                                            {"plogin_achieve", 402, &PopupLogin::onAchieve_B},
                                            {"plogin_quick", 402, &PopupLogin::onQuick_B},
                                            {"plogin_friends", 402, &PopupLogin::onFriends_B},
                                            {"plogin_invitation", 402, &PopupLogin::onInvitation_B}};
    const int language = GameManager::In()->getLanguageCode();
    const float size = captionSize(language);
    for (int n = 0; n < kShortcuts; ++n) {
        const int tag = addButtonCenter(shortcuts[n].frame, shortcuts[n].z, crButton(shortcuts[n].press), nullptr);
        m_anTag[n] = tag;
        const char* caption = multiText(popupLoginMsg, kCaptionRow[n], language);
        // Each caption is drawn twice. This brown copy goes first, 1.4 to the right of and 1.4
        // below the black one, and so shows as its shadow.
        const int shade = addLabelCenter(caption, size, tag, kCentred, eng::Vec2(79.4f, -1.4f), eng::Size::ZERO, kCentred);
        changeLabelColor(tag, shade, kShade);
        changeLabelStroke(tag, shade, 4, eng::Color4B(kShade.r, kShade.g, kShade.b, 255));
        const int text = addLabelCenter(caption, size, tag, kCentred, eng::Vec2(78, 0), eng::Size::ZERO, kCentred);
        changeLabelColor(tag, text, eng::Color3B(0, 0, 0));
        changeLabelStroke(tag, text, 4, eng::Color4B(0, 0, 0, 255));
    }
    // Places 5 and 6 of m_anTag, straight after the shortcuts.
    m_anTag[kShortcuts] = addButtonCenter("plogin_signin", 403, crButton(&PopupLogin::onLogin_B), nullptr);
    m_anTag[kShortcuts + 1] = addButtonCenter("plogin_signout", 404, crButton(&PopupLogin::onLogout_B), nullptr);
    // Comes after all seven tags are stored, since it addresses each of them.
    setButtons(NativeUtils::isSignedIn());
    Popping(0, true);
}

void PopupLogin::setButtons(bool signedIn) {
    for (int n = 0; n < kShortcuts; ++n) {
        // Signed out, the shortcuts stay visible but disabled, at opacity 100 of 255.
        changeEnable(m_anTag[n], signedIn);
        changeOpacity(m_anTag[n], signedIn ? 255 : kDimmed);
    }
    // Opposite conditions, so one of the two sign buttons shows at a time.
    changeVisible(signInTag(), !signedIn);
    changeVisible(signOutTag(), signedIn);
}

void PopupLogin::onLeader_B(CRSprite*) {
    // The state is asked again at the press, as it may have changed since setButtons last ran; a
    // signed-out press then starts the sign-in.
    if (NativeUtils::isSignedIn())
        NativeUtils::showLeaderboards();
    else
        NativeUtils::signIn(0);
}

void PopupLogin::onAchieve_B(CRSprite*) {
    if (NativeUtils::isSignedIn())
        NativeUtils::showAchievements();
    else
        NativeUtils::signIn(0);
}

// The multiplayer shortcuts lead nowhere yet: signed in, they do nothing.
void PopupLogin::onQuick_B(CRSprite*) {
    if (!NativeUtils::isSignedIn()) NativeUtils::signIn(0);
}

void PopupLogin::onFriends_B(CRSprite*) {
    if (!NativeUtils::isSignedIn()) NativeUtils::signIn(0);
}

void PopupLogin::onInvitation_B(CRSprite*) {
    if (!NativeUtils::isSignedIn()) NativeUtils::signIn(0);
}

void PopupLogin::onLogin_B(CRSprite*) { NativeUtils::signIn(0); }

void PopupLogin::onLogout_B(CRSprite*) {
    NativeUtils::signOut();
    // Paired with the networkOff() in updateLogin, which runs one second later; dropping the
    // scheduled call would leave this unmatched.
    networkOn();
    scheduleOnce([this](float) { updateLogin(); }, kSignOutWait, "_update_login");
}

void PopupLogin::updateLogin() {
    networkOff();
    // The state is read, not assumed: if the sign-out has not gone through by now, the sign-out
    // button stays.
    setButtons(NativeUtils::isSignedIn());
}
