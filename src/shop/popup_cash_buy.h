#pragma once
// The confirmation of a wing or gold row of the cash shop (layer id 31020):
// the question with amount and price, then Cancel or OK. OK charges the
// price at once and credits the goods a frame later.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupCashBuy : public MenuLayer {
public:
    static constexpr int kLayerId = 31020;
    static const int ITEM_KIND_WING = 1;
    static const int ITEM_KIND_GOLD = 2;

    static PopupCashBuy* create(int kind, int row) { return eng::createAutoreleased<PopupCashBuy>(kind, row); }
    using MenuLayer::init;
    // Fails, logged, for a kind other than the two or a row outside 0..5.
    bool init(int kind, int row);
    ~PopupCashBuy() override;

    void onEnterTransitionDidFinish() override;
    void initCashBuy();
    // Cancel (0) or OK (1) released.
    void onCashBuy_B(CRSprite* button);

    int kind() const { return m_nKind; }
    int row() const { return m_nRow; }
    int cancelTag() const { return m_nCancel; }
    // The goods of the row and their price (gold for wings, rubies as a negative price for gold).
    int amount() const;
    int price() const;
    // The question as shown, its numbers in the language's order.
    std::string question() const;

private:
    // The crediting step of a paid purchase.
    void credit(int amount);
    void close();

    int m_nKind = ITEM_KIND_WING;
    int m_nRow = 0;
    int m_nCancel = 0;
    bool m_bBuilt = false;
    bool m_bSheet = false;
};
