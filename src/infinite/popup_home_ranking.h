#pragma once
// The area ranking board (31910), opened on a board kind (0: the board of the
// stage's area). So far its id, the kind and its opening, logged until it is
// built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupHomeRanking : public MenuLayer {
public:
    static constexpr int kId = 31910;
    using MenuLayer::init;
    bool init(int kind) override {
        platform::log(platform::LogLevel::Debug, "PopupHomeRanking", "init %d", kind);
        if (!MenuLayer::init(kId, false)) return false;
        m_nKind = kind;
        return true;
    }
    int kind() const { return m_nKind; }

private:
    int m_nKind = 0;
};
