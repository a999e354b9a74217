#pragma once
// The lucky box popups. PopupLuckyBoxGet (11180) announces a box just
// received and leaves for the map's home or items tab through the
// interstitial scene; PopupLuckyBoxOpen (11200) opens one held box into one
// prize while it is built, so that closing it in any way keeps the prize.
#include "ui/menu_layer.h"

struct LuckyboxRate;

class PopupLuckyBoxGet : public MenuLayer {
public:
    static constexpr int kLayerId = 11180;
    // The router's scenes: the map on its home tab, and on its items tab.
    static constexpr int kSceneHome = 15, kSceneItems = 16;

    ~PopupLuckyBoxGet() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initLuckGet();
    void onStayHome_B(CRSprite*);
    void onOpenLuckyBox_B(CRSprite*);
    void onBackPressed() override;

    int boxTag() const { return m_nBox; }
    int closeTag() const { return m_nClose; }
    int receiveTag() const { return m_nReceive; }

private:
    // Sets the router's next scene and replaces the scene by the interstitial; once.
    void leave(int scene);
    int m_nBox = 0, m_nClose = 0, m_nReceive = 0;
    bool m_bBuilt = false, m_bSheets = false, m_bLeaving = false;
};

class PopupLuckyBoxOpen : public MenuLayer {
public:
    static constexpr int kLayerId = 11200;
    static constexpr int kItemBoxes = 43;

    ~PopupLuckyBoxOpen() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Takes one box and grants one drawn prize; with no box held nothing is
    // granted and only the box is shown.
    void initLuckBoxOpen();
    void onOk_B(CRSprite*);

    // The prize granted, null when none was.
    const LuckyboxRate* prize() const { return m_pPrize; }
    int iconTag() const { return m_nIcon; }
    int boxTag() const { return m_nBox; }
    int okTag() const { return m_nOk; }
    // The label of the gain text on the box, 0 when none was shown.
    int gainLabel() const { return m_nGain; }

private:
    const LuckyboxRate* m_pPrize = nullptr;
    int m_nBox = 0, m_nIcon = 0, m_nOk = 0, m_nGain = 0;
    bool m_bBuilt = false, m_bSheets = false;
};
