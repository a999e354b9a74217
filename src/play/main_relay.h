#pragma once
// The continue screen, opened as a popup at z and tag 20300 when player 1 has
// run out of ships: a count-down from 9 to 0, one digit every 1.5 s, a pay
// button that revives the ship for the continue price in rubies, and a
// give-up button. The time-out and the back key give up too.
#include "ui/menu_layer.h"

class MainRelay : public MenuLayer {
public:
    static constexpr int kTag = 20300;
    static constexpr float kDigitTime = 1.5f;
    static constexpr float kLongestStep = 0.1f;

    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void onBackPressed() override;

    void timerFull();
    void onRelay_P(CRSprite* button);
    void onClose_P(CRSprite* button);
    void allDone();

    // The continue price: a value slot's value, negative for rubies.
    static std::int32_t price();

    int count() const { return m_nCount; }
    float timeLeft() const { return m_fTime; }
    int digitTag() const { return m_nDigit; }
    int payButton() const { return m_nPay; }
    int giveUpButton() const { return m_nGiveUp; }
    // A payment was accepted and the revive has not run yet.
    bool paying() const { return m_bPaying; }

private:
    void giveUp();
    void showDigit(int digit);

    int m_nCount = 10;
    float m_fTime = kDigitTime;
    int m_nDigit = 0;
    int m_nPay = 0, m_nGiveUp = 0;
    bool m_bPaying = false;
};
