#pragma once
// The rating request (layer 31970): five stars, then the store's review page
// for five, a thank-you box for fewer, or "Later". Opened by the result tab.
#include "ui/menu_layer.h"

class PopupReview : public MenuLayer {
public:
    static constexpr int kLayerId = 31970;
    static constexpr int kStars = 5;
    static constexpr int kThanksBox = 269;  // message 13 with an OK button

    ~PopupReview() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void onStar_B(CRSprite* sprite);
    // OK and Later both: the popup leaves at once; OK rates.
    void onReivewOk_B(CRSprite* sprite);

    int rating() const { return m_nRating; }
    int starTag(int k) const { return m_nStar + k; }
    int litTag(int k) const { return m_nLit + k; }
    int okTag() const { return m_nOk; }
    int laterTag() const { return m_nLater; }

private:
    int m_nRating = 0;
    int m_nStar = 0, m_nLit = 0, m_nOk = 0, m_nLater = 0;
    bool m_bSheets = false;
};
