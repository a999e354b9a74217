#include "ui/popup_box.h"

#include "platform/engine/ref.h"

PopupBox* PopupBox::create(int code, int value) { return eng::createAutoreleased<PopupBox>(code, value); }

bool PopupBox::init(int code, int value) {
    if (!MenuLayer::init(kIdBox, false)) return false;
    m_nCode = code;
    m_nValue = value;
    return true;
}
