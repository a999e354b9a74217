#pragma once
// The plane upgrade and dismantle set-up popup (10250): the plane on its
// stage, its level, for an upgrade the three materials held and needed with
// the shortfall sold for rubies, the result text, and the way on to the
// operator choice.
#include <array>
#include <cstdint>

#include "hangar/deck_slots.h"
#include "ui/menu_layer.h"

class PopupDeckRemodelingDecomposition : public MenuLayer {
public:
    static constexpr int kId = 10250;
    using MenuLayer::init;
    // popping: open with the pop-in animation.
    bool init(bool popping);
    ~PopupDeckRemodelingDecomposition() override;
    void onEnterTransitionDidFinish() override;
    void postPopup() override;
    // The tutorial shows every material as held.
    void tutorialUiChange();

    void onHammer_B(CRSprite* sprite);
    void onLock_B(CRSprite* sprite);
    void onBuy_B(CRSprite* sprite);
    void onNext_B(CRSprite* sprite);
    void onClose(CRSprite* sprite);
    void pressSlot(int s);
    void pressBuy(int k);

    bool m_bPopping = false;
    std::array<std::int8_t, 3> m_abOpen{};
    std::array<int, 3> m_anMaterial{}, m_anNeeded{}, m_anHeld{};
    std::array<std::uint8_t, 3> m_abShort{1, 1, 1};
    DeckSlotBar m_bar;
    int m_nStageTag = 0, m_nPlaneId = -1, m_nNextTag = 0, m_nTextTag = 0, m_nTextLabel = 0;
    std::array<int, 3> m_anBoxTag{}, m_anCountLabel{}, m_anBuyTag{}, m_anBuyLabel{};

private:
    // The upgrade row's materials, held counts and shortages.
    void readMaterials();
    void setButtons();
    void drawMaterials();
};
