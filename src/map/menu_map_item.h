#pragma once
// The world map's items tab (child 2051): the thirteen plane materials with
// their counts and the lucky box button with the boxes held. An owned
// material opens its sale, one not owned shows a short tooltip, the lucky box
// button opens one box. The tab changes no value itself: it reads the counts
// when built and after every popup over it.
#include "ui/menu_layer.h"

class MenuMap;

class MenuMapItem : public MenuLayer {
public:
    static constexpr int kId = 2051;
    static constexpr int kMaterials = 13, kBoxes = 16;
    static constexpr int kFirstMaterialItem = 21, kItemBoxes = 43;
    // Popups opened from the tab, by z.
    static constexpr int kZSell = 11150, kZLuckyBox = 11200;
    // Inside the lucky box button.
    static constexpr int kTagLight1 = 1, kTagLight2 = 2, kTagBox = 3, kTagCaption = 4;
    static constexpr int kSoundShake = 803;
    static constexpr float kToolTipHold = 2.5f, kToolTipFade = 0.5f;

    ~MenuMapItem() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void postPopup() override;

    void initItem();
    void enableLuckybox(bool on);
    // Shows the tooltip of material button i; i < 0 only removes the one shown.
    void setToolTip(int i);
    void onItem_P(CRSprite* button);
    void onGift_P(CRSprite*);
    void onHome_P(CRSprite*);

    // The material button whose tooltip is shown, -1 none.
    int m_nToolTip = -1;
    // Tags: the first box, material button and count label (in box 2 on), the
    // lucky box button, its count's node and label, the text on the big box,
    // the tooltip's node (0 none).
    int m_nFirstBox = 0, m_nFirstButton = 0, m_nFirstCount = 0, m_nGiftTag = 0, m_nGiftCountTag = 0,
        m_nGiftCountLabel = 0, m_nBoxTag = 0, m_nDescLabel = 0, m_nToolTipTag = 0;

private:
    MenuMap* map() const;
    // Material button i coloured or grey and its count written, from its count now.
    void showMaterial(int i);
    void removeToolTip();
    bool m_bSheet = false;
};
