// The toolkit's side of the online services' calls (online/host.h): the kept room
// invitation and the sign-in wait.
#include "online/host.h"

#include "ui/menu_layer.h"

bool hasPendingInvitation() {
    return MenuLayer::getInvitationId()[0] != '\0';
}

void clearPendingInvitation() {
    MenuLayer::clearInvitationId();
}

void showSignInWait() { MenuLayer::signOn(); }
