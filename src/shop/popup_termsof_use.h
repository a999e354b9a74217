#pragma once
// The terms popup: kind 0 the terms of use, any other value the privacy
// text. So far only the kind it was opened with.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupTermsofUse : public MenuLayer {
public:
    static constexpr int kLayerId = 31982;

    static PopupTermsofUse* create(int kind) { return eng::createAutoreleased<PopupTermsofUse>(kind); }
    using MenuLayer::init;
    bool init(int kind) override {
        if (!MenuLayer::init(kLayerId, false)) return false;
        m_nKind = kind;
        return true;
    }
    int kind() const { return m_nKind; }

private:
    int m_nKind = 0;
};
