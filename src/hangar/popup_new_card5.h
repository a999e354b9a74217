#pragma once
// The five-card reveal (31010): the five cards of a five-operator recruit
// revealed one after another, 4.5 s apart, each by a card layer of its own;
// then a row of portraits flips between the finished cards. The skip button
// jumps to the finished state.
#include <array>

#include "app/rules/operators.h"
#include "ui/menu_layer.h"

class PopupNewCardsubLayer;

class PopupNewCard5 : public MenuLayer {
public:
    static constexpr int kId = 31010;
    static constexpr int kCards = 5;
    static constexpr int kLayerZ = 201, kFirstLayerTag = 901;
    static constexpr float kCardEvery = 4.5f, kButtonAfter = 2.55f, kSkipUntil = 22.5f;
    // How many card layers have finished; the recruit popup and the skip set it to 0.
    static int s_nAniCount;

    ~PopupNewCard5() override;
    using MenuLayer::init;
    // The five operators, not owned; sBox is handed to each card layer.
    bool init(OperatorInfo* const* five, bool sBox);
    void onEnterTransitionDidFinish() override;
    void onBackPressed() override;
    void initCardBtn();
    void initAnim();
    void onSkip_B(CRSprite*);
    void onSelCard_B(CRSprite* sprite);
    // Shows portrait frame i and card button i.
    void setCardBtn(int i);
    // Hides the selection frames, enables the card buttons, then shows or hides frame i.
    void changeVisibleSelFrame(int i, bool shown);

    bool m_bSBox = false;
    int m_nCloseTag = 0, m_nSkipTag = 0, m_nCardBtnTag = 0, m_nSelTag = 0, m_nFrameTag = 0;
    std::array<OperatorInfo*, kCards> m_apOperator{};
    std::array<PopupNewCardsubLayer*, kCards> m_apLayer{};  // children, null until made

private:
    void makeCard(int i, bool animate);
};
