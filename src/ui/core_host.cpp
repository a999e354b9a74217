// The scene toolkit's side of the core's port: scene switches, waits, boxes
// and the currency bar.
#include "app/core/host.h"

#include "ui/menu_layer.h"
#include "ui/popup_box.h"

namespace {

// Message 38 with an OK button; not closable, the network wait off.
constexpr int kNoServerTimeBox = PopupBox::kNotClosable | PopupBox::kNetworkOff | PopupBox::kOk | 38;
constexpr int kBoxZ = 10000;

}  // namespace

void closeDoorsTo(int sceneId) { MenuLayer::addDoorClose(sceneId); }

void showNoServerTimeBox() { MenuLayer::addPopup(PopupBox::create(kNoServerTimeBox, 0), kBoxZ); }

void showMessageBox(int code, int value) {
    if (PopupBox* box = PopupBox::create(code, value)) MenuLayer::addPopup(box, kBoxZ);
}

void showNetworkWait() { MenuLayer::networkOn(); }

void restartSignWait() { MenuLayer::signInit(0, false); }

void refreshWingBar() {
    if (MenuLayer::getLayerNoTransition()) MenuLayer::editWing();
}

void refreshGoldBar() {
    if (MenuLayer::getLayerNoTransition()) MenuLayer::editGold();
}

void refreshRubyBar() {
    if (MenuLayer::getLayerNoTransition()) MenuLayer::editRuby();
}
