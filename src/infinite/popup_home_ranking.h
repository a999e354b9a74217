#pragma once
// The area ranking board (31910), opened on a board kind. So far its id and
// the kind, until it is built.
#include "ui/menu_layer.h"

class PopupHomeRanking : public MenuLayer {
public:
    static constexpr int kId = 31910;
    using MenuLayer::init;
    bool init(int kind) override {
        if (!MenuLayer::init(kId, false)) return false;
        m_nKind = kind;
        return true;
    }
    int kind() const { return m_nKind; }

private:
    int m_nKind = 0;
};
