#include "ui/popup_flex.h"

PopupFlex* PopupFlex::create(bool flag) { return eng::createAutoreleased<PopupFlex>(flag); }

bool PopupFlex::init(bool flag) {
    if (!MenuLayer::init(kIdFlex, false)) return false;
    initOn();
    m_bFlag = flag;
    return true;
}
