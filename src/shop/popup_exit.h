#pragma once
// The exit confirmation (layer 31997), opened by the back key on the home
// tab: more games, continue, or end the application. A tap outside the box
// does nothing.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupExit : public MenuLayer {
public:
    static constexpr int kZ = 31997;
    static constexpr int kMessage = 199;
    // The build's setting holding the maker's more-games address.
    static constexpr const char* kMoreGamesSetting = "settings/more_games.txt";

    static PopupExit* create() { return eng::createAutoreleased<PopupExit>(); }
    ~PopupExit() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void onMoreGame(CRSprite* sprite);
    void onCancel(CRSprite* sprite);
    void onOk(CRSprite* sprite);

    int moreTag() const { return m_nMore; }
    int continueTag() const { return m_nContinue; }
    int closeTag() const { return m_nClose; }

private:
    int m_nMore = 0, m_nContinue = 0, m_nClose = 0;
    bool m_bSheet = false, m_bBuilt = false;
};
