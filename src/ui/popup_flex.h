#pragma once
// The modal wait box shown while a cloud save or load runs. It cannot be
// closed; the next popup that opens takes its place. So far only its
// initialiser; its picture and the network wait come with the wait boxes.
#include "ui/menu_layer.h"

class PopupFlex : public MenuLayer {
public:
    static PopupFlex* create(bool flag);
    using MenuLayer::init;
    // Closing from the start; the flag is kept and not used.
    virtual bool init(bool flag);
    bool flag() const { return m_bFlag; }

private:
    bool m_bFlag = false;
};
