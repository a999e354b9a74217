#pragma once
// The pre-stage item shop (11130): one pre-stage item for its unit price or
// ten for 80 % of ten unit prices, opened by the ready screen for an item of
// which none is held. It stays open after a purchase.
#include <cstdint>

#include "ui/menu_layer.h"

class PopupReadyItemShop : public MenuLayer {
public:
    static constexpr int kId = 11130;
    // Inside the picture box: the count's badge and, in it, the count.
    static constexpr int kTagBadge = 101, kTagCount = 201;

    ~PopupReadyItemShop() override;
    using MenuLayer::init;
    // The pre-stage item slot 0 to 5 it sells.
    bool init(int slot) override;
    void onEnterTransitionDidFinish() override;
    void onItemBuy_B(CRSprite* sprite);

    // The price of pack 0 (one item) or 1 (ten) of a slot; signed as for hCostSub.
    static std::int32_t packPrice(int slot, int pack);
    int slot() const { return m_nSlot; }
    int pictureTag() const { return m_nPicture; }
    int buyTag(int pack) const { return m_nBuy + pack; }

private:
    void initItemShop();
    // The held count into the badge.
    void drawCount();

    bool m_bLoaded = false;
    int m_nSlot = 0;
    int m_nPicture = 0;
    int m_nBuy = 0;
};
