#pragma once
// The second plane detail popup (10031): the picture and status bars of a
// plane by its code, first the one the stage record gives the player, with
// a button per plane of the plane table that shows that plane instead.
#include <array>

#include "app/rules/planes.h"
#include "ui/menu_layer.h"

class PopupPlane : public MenuLayer {
public:
    static constexpr int kId = 10031;
    using MenuLayer::init;
    // The stage's own plane (player 1's plane byte of the stage record).
    bool init() override;
    bool init(int code) override;
    ~PopupPlane() override;
    void onEnterTransitionDidFinish() override;

    // Closes this popup and opens one for the button's plane in its place.
    void onPlane_B(CRSprite* sprite);
    // The popup sells nothing: the ruby button (and a shortfall) do nothing.
    void onRuby_B(CRSprite* sprite) override;
    void onClose(CRSprite* sprite);

    int m_nCode = 0;
    int m_nSheetId = -1;  // the picture sheet loaded, -1 before the build
    std::array<int, kPlaneRows> m_aPlaneTags{};  // the plane buttons' holders, in plane-table order
    int m_nRubyTag = 0, m_nAttackTag = 0, m_nSpeedTag = 0, m_nStyleTag = 0;
};
