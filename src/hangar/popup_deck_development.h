#pragma once
// The plane development set-up popup (10250): the twelve blueprint pieces
// held or missing, the missing ones sold for rubies, and the way on to the
// operator choice. A busy slot chosen in its slot bar leads to the progress.
#include <array>
#include <cstdint>

#include "hangar/deck_slots.h"
#include "ui/menu_layer.h"

class PopupDeckDevelopment : public MenuLayer {
public:
    static constexpr int kId = 10250;
    using MenuLayer::init;
    // popping: open with the pop-in animation.
    bool init(bool popping);
    ~PopupDeckDevelopment() override;
    void onEnterTransitionDidFinish() override;
    void postPopup() override;
    // The tutorial shows the popup as if one development were held.
    void tutorialUiChange();

    void onHammer_B(CRSprite* sprite);
    void onLock_B(CRSprite* sprite);
    void onBuy_B(CRSprite* sprite);
    void onNext_B(CRSprite* sprite);
    void onClose(CRSprite* sprite);
    void pressSlot(int s);

    // 1 where piece i shows as gained: the first n of the held pieces, shuffled.
    std::array<int, 12> m_anPieces{};
    bool m_bPopping = false;
    std::array<std::int8_t, 3> m_abOpen{};
    DeckSlotBar m_bar;
    int m_nFirstPiece = 0, m_nNextTag = 0, m_nBuyTag = 0, m_nBuyLabel = 0;
    int m_nTextTag = 0, m_nDoneLabel = 0, m_nPartLabel = 0;

private:
    void fillPieces();
    void drawPieces();
    // Labels, buttons and pieces from the pieces held.
    void redraw();
};
