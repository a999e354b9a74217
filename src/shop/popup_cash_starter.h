#pragma once
// The pack popup (layer id 31981) in two layouts: the offer of a pack
// (picture, texts, store price, buy button) and, bought, the receipt of
// what the pack gave. Kinds: 0 starter pack, 1 lucky pack 1, 2 lucky pack
// 2, 3 event pack; a kind outside them is shown as the starter pack.
#include <vector>

#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupCashStarter : public MenuLayer {
public:
    static constexpr int kLayerId = 31981;
    static constexpr int kStarterPack = 0, kLuckyPack = 1, kLuckyPack2 = 2, kEventPack = 3, kKinds = 4;

    static PopupCashStarter* create(bool bought, int kind, int a, int b) {
        return eng::createAutoreleased<PopupCashStarter>(bought, kind, a, b);
    }
    using MenuLayer::init;
    // Always succeeds; a receipt lists the pack's rubies, then a and b when above 0.
    virtual bool init(bool bought, int kind, int a, int b);
    ~PopupCashStarter() override;

    void onEnterTransitionDidFinish() override;
    // The offer's picture and texts, then its buttons.
    void initBuyNotOkInfo();
    void initBuyNotOkCloseNBuy();
    // The receipt's box and rows, then its buttons.
    void initBuyOkBox();
    void initBuyOkClose();

    void onClose(CRSprite* button);
    void onBuy_B(CRSprite* button);
    void onDetail_P(CRSprite* button);

    bool bought() const { return m_bBought; }
    int kind() const { return m_nKind; }
    int amountA() const { return m_nA; }
    int amountB() const { return m_nB; }
    // The kind whose pictures and texts are shown: the kind, or the starter pack for one outside 0..3.
    int shownKind() const;
    // The store product the offer buys.
    int product() const;
    const std::vector<int>& contents() const { return m_aContents; }
    int noticeTag() const { return m_nNotice; }
    int moreTag() const { return m_nMore; }

private:
    bool m_bBought = false;
    int m_nKind = 0, m_nA = 0, m_nB = 0;
    std::vector<int> m_aContents;
    int m_nNotice = 0, m_nMore = 0;
    bool m_bBuilt = false;
};
