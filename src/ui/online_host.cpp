// The toolkit's side of the online services' calls (online/host.h): the kept room
// invitation, the sign-in wait, the transition test, the failed-exchange box,
// and the cloud database's boxes and wait.
#include "online/host.h"

#include "ui/menu_layer.h"
#include "ui/popup_box.h"

namespace {
constexpr int kNetworkFailedBox = 362;  // message 106, OK
}  // namespace

void clearPendingInvitation() {
    MenuLayer::clearInvitationId();
}

void showSignInWait() { MenuLayer::signOn(); }

bool sceneInTransition() { return MenuLayer::getLayerNoTransition() == nullptr; }

void showNetworkFailure() {
    MenuLayer::networkOff();
    MenuLayer::addPopup(PopupBox::create(kNetworkFailedBox, 0), MenuLayer::kIdBox);
}

std::string pendingInvitationId() { return MenuLayer::getInvitationId(); }

void showRoomWait() { MenuLayer::networkOn(); }

void showOnlineBox(int code) { MenuLayer::addPopup(PopupBox::create(code, 0), MenuLayer::kIdBox); }

void stopNetworkWait() { MenuLayer::networkOff(); }

void checkAppVersion(int force, int recommend) { PopupBox::checkVersion(force, recommend); }
