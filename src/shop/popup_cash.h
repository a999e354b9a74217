#pragma once
// The cash shop popup (layer id 31010): three tabs of goods (0 wings for
// gold, 1 gold for rubies, 2 rubies from the store), opening on the tab
// userInfo[22] names, and the buttons of the packs on sale.
//
// Every child comes from one tag counter, so each tab's rows and badges are
// the tags right after its radio: 10 for wings and gold, 11 for rubies.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupCash : public MenuLayer {
public:
    static constexpr int kLayerId = 31010;
    static constexpr int kTabCell = 22;  // the userInfo cell of the tab to open on
    static constexpr int kTabWings = 0, kTabGold = 1, kTabRubies = 2, kTabs = 3;
    // The children after each tab's radio that belong to that tab.
    static constexpr int kTabChildren[kTabs] = {10, 10, 11};

    static PopupCash* create() { return eng::createAutoreleased<PopupCash>(); }
    using MenuLayer::init;
    bool init() override;
    ~PopupCash() override;

    void onEnterTransitionDidFinish() override;
    void initCash();

    // The tab last applied (the stored one before the shop is built).
    int tab() const { return m_nTab; }

    // A tab radio's release; null applies the stored tab again.
    void onCashTab_P(CRSprite* radio);
    // Presses on the rows of the three tabs.
    void onBuyWing_B(CRSprite* button);
    void onBuyGold_B(CRSprite* button);
    void onBuyRuby_B(CRSprite* button);
    // Releases on the pack buttons: the pack's offer over the shop.
    void onStartPack_P(CRSprite* button);
    void onLuckyPack_P(CRSprite* button);
    void onLuckyPack2_P(CRSprite* button);

    // The pack buttons shown or hidden by the pack counters.
    void setPacks();
    // The open shop turned to the gold or the ruby tab, with its pop.
    void changeGold();
    void changeRuby();

    // Tags of the built shop (0 before it is built).
    int radioTag(int tab) const { return tab >= 0 && tab < kTabs ? m_aRadio[tab] : 0; }
    int noticeTag() const { return m_nNotice; }
    int starterTag() const { return m_nStarter; }
    int luckyTag() const { return m_nLucky; }
    int lucky2Tag() const { return m_nLucky2; }

private:
    void addTab(int tab);
    void changeTab(int tab);
    // The row of a pressed button of tab `tab`; -1 outside 0..5.
    int rowOf(int tab, CRSprite* button) const;
    void openOffer(int kind);

    int m_nTab = 0;
    int m_aRadio[kTabs] = {};
    int m_nNotice = 0;
    int m_nStarter = 0, m_nLucky = 0, m_nLucky2 = 0;
    bool m_bBuilt = false;
    bool m_bSheets = false;
};
