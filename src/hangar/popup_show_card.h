#pragma once
// The card detail (10093): one operator's card full screen with its grade
// animation, name, every skill and a lock switch. A re-rolled slot (2 or 3)
// blinks. The whole screen closes it, from 0.55 s after it opened.
#include <string>

#include "app/rules/operators.h"
#include "ui/menu_layer.h"

class PopupShowCard : public MenuLayer {
public:
    static constexpr int kId = 10093;
    ~PopupShowCard() override;
    using MenuLayer::init;
    // The operator (owned by SaveManager, which keeps it while the card shows)
    // and the attack slot to highlight, -1 none.
    bool init(OperatorInfo* card, int slot);
    void onEnterTransitionDidFinish() override;
    void initShowCard();
    void onClose(CRSprite*);
    void onLock_B(CRSprite*);

    OperatorInfo* m_pOperator = nullptr;
    int m_nId = 0;
    int m_nFace = 0;
    std::string m_strCard;  // the card picture's frame
    int m_nSlot = -1;
    int m_nRankTag = 0, m_nEffectTag = 0, m_nCloseTag = 0, m_nLockTag = 0;

private:
    std::string m_strFaceSheet;
};
