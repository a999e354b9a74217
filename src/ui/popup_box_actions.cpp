// The message box's buttons. Every press takes the box off the popup stack;
// every release closes it the standard way (node removed, parent told)
// unless its message leaves the screen another way. What a button does is
// chosen by the message number.
#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "arcade/dispatch.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "online/firebase_manager.h"
#include "online/native_utils.h"
#include "platform/engine/director.h"
#include "ui/host.h"
#include "ui/popup_box.h"
#include "ui/popup_flex.h"

namespace {

enum Message {
    kQuitStage = 2,
    kLoginNeeded = 5,
    kCloudSave = 7,
    kCloudLoad = 8,
    kSaveDone = 9,
    kLoadDone = 10,
    kCloudOverwrite = 12,
    kHelpFirst = 20,
    kPermissionAsk = 22,
    kPermissionCancelled = 23,
    kPermissionRefused = 24,
    kSocialSignedIn = 28,
    kLikeReward = 30,
    kUpdateForced = 31,
    kUpdateOffered = 32,
    kDuelResultFailed = 39,
    kDuelConsent = 40,
    kInvitation = 105,
};

constexpr int kHelpSecondBox = 33045;  // message 21, large, OK
constexpr int kHomeScene = 12;
constexpr int kOptionsZ = 11000;
constexpr int kTermsZ = 31982;
constexpr int kTermsPrivacy = 1;
constexpr int kTagIdChange = 31030, kTagDuelLogin = 31991;

bool onStack(const MenuLayer* layer) {
    const auto& stack = MenuLayer::popupArray;
    return std::any_of(stack.begin(), stack.end(), [&](const auto& p) { return p.get() == layer; });
}

void endApp() { eng::Director::getInstance()->end(); }

}  // namespace

void PopupBox::takeOff() {
    m_bClosing = true;
    removePopup();
}

void PopupBox::onButtonOk_B(CRSprite*) {
    takeOff();
    okPress();
}

void PopupBox::onButtonYes_B(CRSprite*) {
    takeOff();
    okPress();
}

void PopupBox::onButtonNo_B(CRSprite*) {
    takeOff();
    cancelPress();
}

void PopupBox::onButtonOk_P(CRSprite*) { okRelease(); }

void PopupBox::onButtonYes_P(CRSprite*) { okRelease(); }

void PopupBox::onButtonNo_P(CRSprite* sprite) { onClose_P(sprite); }

void PopupBox::okPress() {
    switch (m_nMessage) {
        case kCloudSave:
            FirebaseManager::In()->confirmSyncSave();
            addPopup(PopupFlex::create(true), kIdFlex);
            break;
        case kCloudLoad:
            FirebaseManager::In()->confirmSyncLoad();
            addPopup(PopupFlex::create(false), kIdFlex);
            break;
        case kCloudOverwrite:
            FirebaseManager::In()->writeSyncSave();
            addPopup(PopupFlex::create(true), kIdFlex);
            break;
        case kUpdateForced:
            GameManager::In()->OpenMarket();
            endApp();
            break;
        case kUpdateOffered: GameManager::In()->OpenMarket(); break;
        default: break;
    }
}

void PopupBox::cancelPress() {
    switch (m_nMessage) {
        case kPermissionCancelled: endApp(); break;
        case kInvitation: NativeUtils::multiClearInvite(); break;
        default: break;
    }
}

void PopupBox::okRelease() {
    eng::RefPtr<PopupBox> self(this);
    // Those that leave the screen their own way.
    switch (m_nMessage) {
        case kQuitStage: quitStage(); return;
        case kSaveDone:
        case kLoadDone:
            // The game restarts from the map as if for the first time.
            onceIn = 0;
            addDoorClose(kHomeScene);
            return;
        case kPermissionRefused: endApp(); return;
        case kPermissionAsk: NativeUtils::requestPermissionProgress(); break;
        case kPermissionCancelled: NativeUtils::requestPermission(); break;
        case kLikeReward:
            homeFaceBookLike();
            break;
        default: break;
    }
    onClose_P(nullptr);
    // Those that act on what shows after the box.
    switch (m_nMessage) {
        case kLoginNeeded:
            if (m_nValue != 0) openHomeOption(kOptionsZ);
            break;
        case kHelpFirst: addPopup(create(kHelpSecondBox, kHelpFirst), kIdBox); break;
        case kSocialSignedIn: readyFacebookButton(); break;
        case kDuelResultFailed: duelResultFailed(); break;
        case kDuelConsent:
            if (m_nValue == 1)
                idChangeSetUpUser(kTagIdChange);
            else if (m_nValue == 0)
                duelLoginSetUpUser(kTagDuelLogin);
            break;
        default: break;
    }
}

void PopupBox::quitStage() {
    eng::RefPtr<PopupBox> self(this);
    // The pause menu goes with the box, off the stack as well as off the
    // screen, so that the next popup does not open under a menu no longer shown.
    auto* pause = dynamic_cast<MenuLayer*>(getParent());
    if (pause && onStack(pause)) {
        eng::RefPtr<MenuLayer> held(pause);
        pause->removePopup();
        pause->removeFromParent();
    } else {
        // Over no popup: only the box goes; the screen under it stays.
        removeFromParent();
    }
    for (PlayerRec& player : Player)
        if (player.ShipAnti == 0) PlayerDead(&player);
    GameBreak = 1;
    GameExit = 1;
    unfreezePlay();
}

void PopupBox::onLearnMore_B(CRSprite*) {
    loadPList(kTermsSheet);
    ++m_nTermsLoads;
    openTermsPopup(kTermsPrivacy, kTermsZ);
}
