#pragma once
// The recruiting popup (10091): four draws, one or five operators from the
// ruby table (grade S and A) or the gold table (grade A and B), paid in
// rubies, gold or a recruit ticket; the recruits are then revealed. The
// tutorial's first grade-A draw is free and gives the tutorial operator.
#include <vector>

#include "ui/menu_layer.h"

struct OperatorInfo;
namespace eng {
class SkeletonAnimation;
}  // namespace eng

class PopupGacha : public MenuLayer {
public:
    static constexpr int kId = 10091;
    static constexpr int kZReveal = 31010;
    // The draws, in button order.
    enum Draw { kSingleS = 0, kFiveS = 1, kSingleA = 2, kFiveA = 3 };

    ~PopupGacha() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initGacha();
    void onSA_P(CRSprite*);
    void onSA_P_5(CRSprite*);
    void onAB_P(CRSprite*);
    void onAB_P_5(CRSprite*);
    // The tutorial shows the free grade-A draw's price as "0".
    void tutorialUiChange();

    // What a draw of that kind costs now, in hCostSub's sign convention.
    static int costOf(Draw draw);
    // The ids a draw of that kind gives, drawn now (a five-S draw holds a grade-S one).
    static std::vector<int> drawIds(Draw draw);

    int m_nSTag = 0;  // the S five-draw button is the next tag
    int m_nATag = 0;  // the A five-draw button is the next tag
    int m_nALabel = 0;
    eng::SkeletonAnimation* m_pCard = nullptr;  // held by its node

private:
    void pay(Draw draw);
    // After the charge: the recruits added, and the reveal while this popup still shows.
    void drawStep(Draw draw, bool ticket);
    bool m_bSheets = false;
};
