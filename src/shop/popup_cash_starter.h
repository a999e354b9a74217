#pragma once
// The pack offer (layer id 31981): kind 0 starter pack, 1 lucky pack 1, 2
// lucky pack 2, 3 feature pack; bought shows the bought state with the
// amounts a and b. So far only what it was opened with.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupCashStarter : public MenuLayer {
public:
    static constexpr int kLayerId = 31981;

    static PopupCashStarter* create(bool bought, int kind, int a, int b) {
        return eng::createAutoreleased<PopupCashStarter>(bought, kind, a, b);
    }
    using MenuLayer::init;
    virtual bool init(bool bought, int kind, int a, int b) {
        if (!MenuLayer::init(kLayerId, false)) return false;
        m_bBought = bought;
        m_nKind = kind;
        m_nA = a;
        m_nB = b;
        return true;
    }
    bool bought() const { return m_bBought; }
    int kind() const { return m_nKind; }
    int amountA() const { return m_nA; }
    int amountB() const { return m_nB; }

private:
    bool m_bBought = false;
    int m_nKind = 0, m_nA = 0, m_nB = 0;
};
