#include "ui/menu_door.h"

#include "platform/engine/director.h"
#include "ui/logo_title.h"
#include "ui/menu_load.h"

PopupDoorClose* PopupDoorClose::create(int sceneId) { return eng::createAutoreleased<PopupDoorClose>(sceneId); }

bool PopupDoorClose::init(int sceneId) {
    if (!MenuLayer::init(kIdDoorClose, true)) return false;
    m_nSceneId = sceneId;
    return true;
}

void PopupDoorClose::onEnter() {
    MenuLayer::onEnter();
    scheduleOnce([this](float) { switchScene(); }, kCloseTime, "_door_close");
}

void PopupDoorClose::switchScene() {
    clearPopup(false);
    swapping();
    eng::Scene* next = m_nSceneId == kTitleScene ? LogoTitle::scene() : MenuLoad::scene(m_nSceneId);
    if (next) eng::Director::getInstance()->replaceScene(next);
}
