#pragma once
// The card reveal (31010): a new or changed operator's card full screen,
// either revealed in steps (the box, the rank and burst animations, the card
// flying in, its name bar with a shake and its skills; closable from 3.55 s)
// or shown finished at once. PopupNewCard is the reveal as a popup of its
// own; PopupNewCardsubLayer is one of the five card layers of the five-card
// reveal, which hands over to the next card when it is done.
#include <string>

#include "app/rules/operators.h"
#include "ui/menu_layer.h"

// What both forms share: the fields and the whole build.
class NewCardScreen : public MenuLayer {
public:
    static constexpr int kId = 31010;
    // Timed steps of the animated reveal, in seconds from its start.
    static constexpr float kCardAt = 2.0f, kBarAt = 2.55f, kSkillAt = 3.0f, kClosableAt = 3.55f,
                           kHandOverAt = 4.5f;

    void onEnterTransitionDidFinish() override;
    void initNewCard();

    bool m_bAnimate = false;
    bool m_bSBox = false;
    int m_nId = 0;
    int m_nFace = 0;
    OperatorInfo* m_pOperator = nullptr;  // not owned
    std::string m_strCard;                // the card picture's frame
    int m_nCloseTag = 0, m_nEffectTag = 0, m_nCardTag = 0, m_nRankTag = 0, m_nBarTag = 0;

protected:
    // The fields and the face sheet; false for a null operator.
    bool initCard(OperatorInfo* info, bool sBox, bool animate);
    std::string m_strFaceSheet;
    // The popup's form: its close, its sounds, its end.
    virtual bool isCardLayer() const = 0;
    virtual void addCloseButton() = 0;
    virtual void onClosable() {}
    virtual void handOver() {}

private:
    void addCard(bool animate);
    void addNameBar(bool animate);
    void addSkills();
    void shake();
};

class PopupNewCard : public NewCardScreen {
public:
    ~PopupNewCard() override;
    using MenuLayer::init;
    // offerUpgrade with kind 0 (a level-up) leads into the upgrade popup on
    // close while materials are left.
    bool init(OperatorInfo* info, bool sBox, bool animate, bool offerUpgrade, int upgradeKind);
    void onBackPressed() override;
    void onClose(CRSprite*);
    // Ends the animation: the still card in this one's place.
    void onSkip();

    bool m_bOfferUpgrade = false;
    int m_nUpgradeKind = -1;

protected:
    bool isCardLayer() const override { return false; }
    void addCloseButton() override;
    void onClosable() override;

private:
    // Off the stack and out of the scene without the closing animation.
    void leave();
};

class PopupNewCardsubLayer : public NewCardScreen {
public:
    ~PopupNewCardsubLayer() override;
    using MenuLayer::init;
    bool init(OperatorInfo* info, bool animate, bool sBox);
    // The back key goes to the five-card popup on the stack, not to its card
    // layers; a back press handed to a card layer goes on to that popup.
    void onEnter() override;
    void onBackPressed() override;

protected:
    bool isCardLayer() const override { return true; }
    void addCloseButton() override;
    void handOver() override;
};
