#pragma once
// The operator sale (11130): asks whether to sell one owned operator for the
// gold of its table row and carries the sale out. Both buttons close it.
#include "app/rules/operators.h"
#include "ui/menu_layer.h"

class PopupOperatorSell : public MenuLayer {
public:
    static constexpr int kId = 11130;
    ~PopupOperatorSell() override;
    using MenuLayer::init;
    // The operator to sell, owned by SaveManager.
    bool init(OperatorInfo* card);
    void onEnterTransitionDidFinish() override;
    void initOperatorSell();
    // Cancel (position 0) and sell (1).
    void onOepratorSell_B(CRSprite* sprite);
    // The question in the text language's argument order.
    static std::string question(const OperatorInfo& card);

    OperatorInfo* m_pOperator = nullptr;  // null once sold
    int m_nCancelTag = 0;                 // the sell button is the next tag

private:
    void sell();
};
