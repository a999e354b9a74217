#pragma once
// The material sale (layer id 11150): an amount of one plane material, 1 up
// to the owned count, sold for its unit price in gold each. The pieces are
// taken before the gold is paid, so a sale whose pieces went meanwhile pays
// nothing.
#include <cstdint>

#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

struct PlaneMaterialData;

class PopupItemSell : public MenuLayer {
public:
    static constexpr int kLayerId = 11150;
    static constexpr int kSteps = 6;
    static constexpr int kStep[kSteps] = {-100, -10, -1, 1, 10, 100};

    static PopupItemSell* create(int id) { return eng::createAutoreleased<PopupItemSell>(id); }
    using MenuLayer::init;
    // Fails, logged, for a material outside the table.
    bool init(int id) override;
    ~PopupItemSell() override;

    void onEnterTransitionDidFinish() override;
    void initItemSell();
    // One of the six amount steps released.
    void onItemSellChange_B(CRSprite* button);
    // Cancel (0) or Sell (1) released; either closes.
    void onItemSell_B(CRSprite* button);

    int amount() const { return m_nAmount; }
    std::int64_t price() const;
    const PlaneMaterialData* material() const { return m_pMaterial; }
    // Tags of the built popup: the first step button, Cancel, the holders of the amount and the price.
    int firstStepTag() const { return m_nFirstStep; }
    int cancelTag() const { return m_nCancel; }
    int amountTag() const { return m_nAmountTag; }
    int priceTag() const { return m_nPriceTag; }

private:
    void showAmount();

    const PlaneMaterialData* m_pMaterial = nullptr;
    int m_nAmount = 1;
    int m_nFirstStep = 0, m_nCancel = 0;
    int m_nAmountTag = 0, m_nAmountLabel = 0, m_nPriceTag = 0, m_nPriceLabel = 0;
    bool m_bBuilt = false;
    bool m_bSheets = false;
};
