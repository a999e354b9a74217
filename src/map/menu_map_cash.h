#pragma once
// The currency bar of the world map (child 31000): the wing, gold and ruby
// buttons at the top left, each opening the shop, with the held counts and
// the wing refill countdown, a floating +/- text and a pulse when a count
// changes, and the spent wing flying to the start button.
//
// The counts changed from outside (editGoods) and the wing's flight are
// traced in the log, so that they can be followed.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class MenuMapCash : public MenuLayer {
public:
    static constexpr int kGoods = 3;  // wings, gold, rubies
    static constexpr int kSoundWing = 819;

    static MenuMapCash* create() { return eng::createAutoreleased<MenuMapCash>(); }
    ~MenuMapCash() override = default;
    void onEnter() override;
    // The countdown, every frame until the wings are full.
    void update(float dt) override;
    using MenuLayer::init;
    bool init() override;

    void initCash();
    // Kind 0 wings, 1 gold, 2 rubies: the change since the last shown value.
    void editGoods(int kind);
    // A spent wing flying from the wing button to a point in world coordinates.
    void drawWing(eng::Vec2 target);

    // Tags of the wing, gold and ruby buttons (in a row), of their count
    // labels and of the countdown label inside the wing button.
    int m_nButton = 0;
    int m_anCount[kGoods] = {};
    int m_nCountdown = 0;
    // Seconds to the next wing, -1 when full.
    int m_nWingSec = 0;

private:
    void showWings();
    void showCounts();
};
