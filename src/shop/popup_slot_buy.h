#pragma once
// The workshop slot purchase (layer id 11130): opens slot 0..2 of the
// hangar's current deck kind (g_nDeckType 1 development, 2 upgrade, 3
// dismantle) for 10 rubies. A slot or deck kind outside those asks nothing
// and sells nothing.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupSlotBuy : public MenuLayer {
public:
    static constexpr int kLayerId = 11130;
    static constexpr int kPrice = -10;  // rubies

    static PopupSlotBuy* create(int slot) { return eng::createAutoreleased<PopupSlotBuy>(slot); }
    using MenuLayer::init;
    bool init(int slot) override;
    ~PopupSlotBuy() override;

    void onEnterTransitionDidFinish() override;
    void initSlotBuy();
    // Cancel (0) or OK (1) released.
    void onSlotBuy_B(CRSprite* button);

    int slot() const { return m_nSlot; }
    int cancelTag() const { return m_nCancel; }
    // The question's holder (0 before the popup is built).
    int questionTag() const { return m_nQuestion; }

private:
    // The slot's flag in the plane file's nine, or -1 for a slot or deck kind outside them.
    int flagIndex(int deckType) const;
    // The step after the charge: the slot opened, the event sent, the plane file saved.
    void open(int deckType);

    int m_nSlot = 0;
    int m_nCancel = 0;
    int m_nQuestion = 0;
    bool m_bBuilt = false;
    bool m_bSheet = false;
};
