// The toolkit's side of the online services' calls (online/host.h): the kept room
// invitation, the sign-in wait, and the cloud database's boxes and wait.
#include "online/host.h"

#include "ui/menu_layer.h"
#include "ui/popup_box.h"

bool hasPendingInvitation() {
    return MenuLayer::getInvitationId()[0] != '\0';
}

void clearPendingInvitation() {
    MenuLayer::clearInvitationId();
}

void showSignInWait() { MenuLayer::signOn(); }

void showOnlineBox(int code) { MenuLayer::addPopup(PopupBox::create(code, 0), MenuLayer::kIdBox); }

void stopNetworkWait() { MenuLayer::networkOff(); }

void checkAppVersion(int force, int recommend) { PopupBox::checkVersion(force, recommend); }
