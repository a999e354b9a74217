#pragma once
// The first gift notice (layer 31990): the start gift waits in the mailbox;
// its button leads there. Shown once: opening it moves "daily_check_flag"
// to 2, after which the home tab shows the daily attendance instead.
#include "ui/menu_layer.h"

class PopupFirstGift : public MenuLayer {
public:
    static constexpr int kLayerId = 31990;

    ~PopupFirstGift() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initGift();
    void onMoveMail(CRSprite* sprite);

    int mailTag() const { return m_nMail; }

private:
    int m_nMail = 0;
    bool m_bSheet = false;
};
