#pragma once
// The badge shop (layer 12200), opened from the Infinite Duel hub: the
// offered rows of the badge shop table, each bought for badges as often as
// the badges last. Engine thread only.
#include <span>
#include <vector>

#include "app/rules/endless.h"
#include "ui/menu_layer.h"
#include "ui/popup_box.h"

class PopupInfiniteShop : public MenuLayer {
public:
    static constexpr int kLayerId = 12200;
    static constexpr int kRowPitch = 85;
    // A row's content node, filled when the row comes into view.
    static constexpr int kTagContent = 2;
    // The buy button of a row: x from the list's left, the offset from the row's top.
    static constexpr float kBuyLeft = 361, kBuyRight = 463, kBuyTop = 17, kBuyBottom = 79;
    // Too few badges: message 36 with OK, no close button.
    static constexpr int kLackBox = PopupBox::kNotClosable | PopupBox::kOk | 36;

    using MenuLayer::init;
    // Over the balance table.
    bool init() override;
    // Over the rows of table; they must outlive the popup.
    bool init(std::span<const IfWarMedalShopRow> table);
    ~PopupInfiniteShop() override;
    void onEnterTransitionDidFinish() override;

    void initInfiniteShop();
    void updateShopScroll();
    // The list's callbacks: a tap in content units (y down from the top), a
    // row coming into view, a row leaving it.
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* row, int index);
    void destroyItem(eng::Node* row);
    void drawShopItemList(eng::Node* content, int index);
    // Buys offered row index: the badges taken now, the goods given a frame later.
    void onBuyItem(int index);
    // The spent amount floating off the badge count, and the count refreshed.
    void changeMedal(int price);

    const std::vector<const IfWarMedalShopRow*>& offered() const { return m_aRows; }
    int medalTag() const { return m_nMedalTag; }
    int medalLabel() const { return m_nMedalLabel; }

private:
    void collectRows(std::span<const IfWarMedalShopRow> table);

    std::vector<const IfWarMedalShopRow*> m_aRows;
    int m_nMedalTag = 0;
    int m_nMedalLabel = 0;
    bool m_bBuilt = false;
};
